#include "common/Utilities.h"

#include "common/Plataforma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <utility>

namespace Utilities {

namespace {

SondaCarpeta gSonda;

int SondaReal(const QString& carpeta) {
    struct stat st {};
    if (::stat(QFile::encodeName(carpeta).constData(), &st) != 0)
        return errno;
    return 0;
}

// The failures of a device that is not there right now (a removed medium, a network folder
// that dropped), as opposed to a path that simply does not exist.
bool DispositivoInaccesible(int error) {
    switch (error) {
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ESTALE:
    case ENOTCONN:
    case EHOSTDOWN:
    case ETIMEDOUT:
        return true;
    default:
        return false;
    }
}

} // namespace

SondaCarpeta InstalarSondaCarpeta(SondaCarpeta sonda) {
    return std::exchange(gSonda, std::move(sonda));
}

bool ExisteArchivo(const QString& Ruta, bool Avisar) {
    // A path that ends in "/" names a folder, never a file.
    if (Ruta.isEmpty() || Ruta.endsWith(QLatin1Char('/')))
        return false;
    const qsizetype barra = Ruta.lastIndexOf(QLatin1Char('/'));
    const QString nombre = Ruta.mid(barra + 1).toUpper();
    if (nombre.contains(QLatin1Char('*')) || nombre.contains(QLatin1Char('?')))
        return false;
    const QString carpeta = barra < 0 ? QStringLiteral(".") : Ruta.left(barra + 1);

    for (;;) {
        const int error = gSonda ? gSonda(carpeta) : SondaReal(carpeta);
        if (error == 0)
            break;
        if (!Avisar || !DispositivoInaccesible(error))
            return false;
        const QString texto = QStringLiteral("No se puede tener acceso a ") + carpeta +
                              QStringLiteral("\r\nCompruebe que el dispositivo está disponible");
        if (Plataforma::MsgBox(texto, Plataforma::MB_REINTENTAR_CANCELAR | Plataforma::MB_CRITICO,
                               QStringLiteral("Explorando")) != Plataforma::RES_REINTENTAR)
            return false;
    }

    // The usual case costs one look at the path; only a name in other capitals needs the
    // folder listed.
    const QFileInfo directo(Ruta);
    if (directo.isFile() && directo.fileName().toUpper() == nombre)
        return true;
    const QStringList archivos =
        QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString& a : archivos)
        if (a.toUpper() == nombre)
            return true;
    return false;
}

QString AbreviarRuta(const QString& Ruta) {
    const qsizetype a = Ruta.indexOf(QLatin1Char('/'));
    if (a < 0)
        return Ruta;
    qsizetype b = Ruta.indexOf(QLatin1Char('/'), a + 1);
    if (b < 0)
        b = a;
    const qsizetype n = Ruta.size() > 1 ? Ruta.lastIndexOf(QLatin1Char('/'), -2) : a;
    if (n > b)
        return Ruta.left(b + 1) + QStringLiteral(" ... ") + Ruta.mid(n);
    return Ruta;
}

void DescomponerRuta(const QString& Ruta, QString& Carpeta, QString& Archivo, QString& Extension) {
    if (Ruta.isEmpty())
        return;
    const qsizetype n = Ruta.lastIndexOf(QLatin1Char('/'));
    Carpeta = Ruta.left(n + 1);
    Archivo = Ruta.mid(n + 1);
    Extension = Archivo.right(3);
}

QString NombreSinExtension(const QString& Ruta) {
    QString carpeta, archivo, extension;
    DescomponerRuta(Ruta, carpeta, archivo, extension);
    const qsizetype punto = archivo.lastIndexOf(QLatin1Char('.'));
    return punto < 0 ? archivo : archivo.left(punto);
}

QString RutaCopiaSeguridad(const QString& Ruta) {
    const QString carpeta = Plataforma::CarpetaPrograma() + QStringLiteral("/COPSEG");
    QDir().mkpath(carpeta);
    return carpeta + QLatin1Char('/') + NombreSinExtension(Ruta) + QStringLiteral(".BAK");
}

void Esperar(int Segundos) {
    if (Segundos > 0)
        Plataforma::EsperarSegundos(Segundos);
}

} // namespace Utilities
