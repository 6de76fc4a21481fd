#include "shell/DialogosArchivo.h"

#include "common/Plataforma.h"
#include "model/Kernel.h"
#include "shell/SubMain.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Plataforma;

namespace DialogosArchivo {

namespace {
QString gUltimaCarpeta;

const QString kExtensionSistema = QStringLiteral("QOR");
const QString kExtensionTabla = QStringLiteral("HTML");

bool EsPlantilla(const QString& ruta) {
    return QFileInfo(ruta).absoluteFilePath() ==
           QFileInfo(SubMain::RutaPlantilla()).absoluteFilePath();
}

// The system file the dialogs start from: none while the system is new (the template).
QString RutaSistemaActual() {
    const ArchivoSistema& a = Kernel::ArchivoActual;
    if (a.Nuevo || a.Ruta.isEmpty() || EsPlantilla(a.Ruta))
        return QString();
    return a.Ruta;
}

QString Elegida(const QString& ruta) {
    if (!ruta.isEmpty())
        RecordarCarpeta(ruta);
    return ruta;
}

// The dialog asked about replacing the name it returned; a name the extension changed is
// another file, asked about here.
QString ConExtensionConfirmada(const QString& ruta, const QString& extension) {
    const QString completa = ConExtension(ruta, extension);
    if (completa != ruta && QFileInfo::exists(completa) &&
        MsgBox(QStringLiteral("El archivo ") + completa +
                   QStringLiteral(" ya existe. ¿Desea reemplazarlo?"),
               MB_SI_NO + MB_EXCLAMACION + MB_BOTON2, QStringLiteral("¡Atención!")) != RES_SI)
        return QString();
    return Elegida(completa);
}
} // namespace

QString CarpetaInicial() {
    const QString actual = RutaSistemaActual();
    if (!actual.isEmpty()) {
        const QString carpeta = QFileInfo(actual).absolutePath();
        if (QFileInfo(carpeta).isDir())
            return carpeta;
    }
    if (!gUltimaCarpeta.isEmpty() && QFileInfo(gUltimaCarpeta).isDir())
        return gUltimaCarpeta;
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documentos.isEmpty() && QFileInfo(documentos).isDir())
        return documentos;
    return QDir::homePath();
}

void RecordarCarpeta(const QString& Ruta) {
    if (!Ruta.isEmpty())
        gUltimaCarpeta = QFileInfo(Ruta).absolutePath();
}

void OlvidarCarpeta() {
    gUltimaCarpeta.clear();
}

QString ConExtension(const QString& Ruta, const QString& Extension) {
    if (Ruta.isEmpty() || Extension.isEmpty())
        return Ruta;
    const QString sufijo = QLatin1Char('.') + Extension;
    if (QFileInfo(Ruta).fileName().endsWith(sufijo, Qt::CaseInsensitive))
        return Ruta;
    return Ruta + sufijo;
}

QString AbrirSistema(const QString& Archivo) {
    PeticionArchivo p;
    p.Titulo = QStringLiteral("Archivo de QOR");
    p.Filtro = QStringLiteral("Archivos de QOR (*.QOR);; Copias de Seguridad (*.BAK)");
    // A file to start on is offered where it is, unless it is the template.
    if (!Archivo.isEmpty() && !EsPlantilla(Archivo) && QFileInfo(Archivo).absoluteDir().exists()) {
        const QFileInfo info(Archivo);
        p.Carpeta = info.absolutePath();
        p.Nombre = info.fileName();
    } else {
        p.Carpeta = CarpetaInicial();
    }
    return Elegida(DialogoAbrir(p));
}

QString GuardarSistema() {
    // A new system has no name yet: the template's name is not the user's.
    const QString actual = RutaSistemaActual();
    return GuardarSistema(QString(), actual.isEmpty() ? QString() : QFileInfo(actual).fileName());
}

QString GuardarSistema(const QString& Carpeta, const QString& Nombre) {
    PeticionArchivo p;
    p.Titulo = QStringLiteral("Guardar QOR como...");
    p.Filtro = QStringLiteral("Archivos de QOR (*.QOR)");
    p.Extension = kExtensionSistema;
    p.Carpeta = Carpeta.isEmpty() ? CarpetaInicial() : Carpeta;
    p.Nombre = Nombre;
    return ConExtensionConfirmada(DialogoGuardar(p), kExtensionSistema);
}

QString GuardarTablaHtml() {
    PeticionArchivo p;
    p.Titulo = QStringLiteral("Guardar Tabla de valores en formato HTML como...");
    p.Filtro = QStringLiteral("Archivos de HTML (*.HTML)");
    p.Extension = kExtensionTabla;
    p.Carpeta = CarpetaInicial();
    p.Nombre = QStringLiteral("Tabla");
    // A page typed with the short extension of web pages keeps it too.
    const QString ruta = DialogoGuardar(p);
    return QFileInfo(ruta).fileName().endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive)
               ? Elegida(ruta)
               : ConExtensionConfirmada(ruta, kExtensionTabla);
}

} // namespace DialogosArchivo
