#include "common/PlataformaQt.h"

#include "common/APIs.h"
#include "common/APIsQt.h"
#include "common/FrmMensaje.h"
#include "common/FrmMsgAdvertencia.h"
#include "common/FrmProceso.h"
#include "common/Messages.h"
#include "common/Plataforma.h"
#include "common/Proceso.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QUrl>

#include <vector>

namespace Plataforma {

namespace {

QPointer<QWidget> gPrincipal;

// The progress window is loaded afresh for each showing and unloaded when closed; it
// sets the busy pointer while it is up, since the core that drives it cannot.
class VistaProcesoQt : public Proceso::Vista {
public:
    void Mostrar() override {
        Cerrar();
        ventana = new FrmProceso(VentanaPrincipal());
        ventana->setAttribute(Qt::WA_DeleteOnClose);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursor = true;
        ventana->Mostrar();
    }
    void FijarTexto(const QString& texto) override {
        if (ventana)
            ventana->FijarTexto(texto);
    }
    void FijarAncho(int twips) override {
        if (ventana)
            ventana->FijarAncho(twips);
    }
    void Cerrar() override {
        if (ventana) {
            ventana->Cerrar();
            ventana->close();
            ventana = nullptr;
        }
        if (cursor) {
            QApplication::restoreOverrideCursor();
            cursor = false;
        }
    }

private:
    QPointer<FrmProceso> ventana;
    bool cursor = false;
};

QString RutaInicial(const PeticionArchivo& p) {
    if (p.Carpeta.isEmpty())
        return p.Nombre;
    return p.Nombre.isEmpty() ? p.Carpeta : QDir(p.Carpeta).filePath(p.Nombre);
}

// The save dialog adds the extension itself to a name typed without one, so its question
// before replacing a file is about the file that will be written.
QString DialogoGuardarQt(const PeticionArchivo& p) {
    QFileDialog dialogo(VentanaPrincipal(), p.Titulo, p.Carpeta, p.Filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog speaks Spanish with its translations whatever the desktop's language.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    if (!p.Extension.isEmpty())
        dialogo.setDefaultSuffix(p.Extension);
    if (!p.Nombre.isEmpty())
        dialogo.selectFile(RutaInicial(p));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().constFirst();
}

// The input box over the main window, with Spanish buttons; a null text for Cancel.
QString PedirTextoQt(const QString& mensaje, const QString& titulo, const QString& propuesto) {
    // Over the modal window that asks (an editor), else over the main window.
    QWidget* padre = QApplication::activeModalWidget();
    const APIs::ApartarVentanasEncima delante;
    QInputDialog caja(padre ? padre : VentanaPrincipal());
    caja.setWindowTitle(titulo);
    caja.setLabelText(QString(mensaje).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    caja.setTextValue(propuesto);
    caja.setOkButtonText(QStringLiteral("Aceptar"));
    caja.setCancelButtonText(QStringLiteral("Cancelar"));
    if (caja.exec() != QDialog::Accepted)
        return QString();
    const QString texto = caja.textValue();
    return texto.isNull() ? QStringLiteral("") : texto;
}

} // namespace

void FijarVentanaPrincipal(QWidget* ventana) {
    gPrincipal = ventana;
}

QWidget* VentanaPrincipal() {
    return gPrincipal.data();
}

int MostrarMensajeQt(const QString& texto, int estilo, const QString& titulo) {
    const APIs::ApartarVentanasEncima delante;
    FrmMensaje caja(texto, estilo, titulo, VentanaPrincipal());
    caja.exec();
    return caja.Respuesta();
}

namespace {
// The menus show the Shift key as "Mayús", as the tooltips of the program name it; Qt's own
// catalogue writes the whole word.
class TeclasQt : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* contexto, const char* texto, const char* desambiguacion,
                      int n) const override {
        if (qstrcmp(contexto, "QShortcut") == 0 && qstrcmp(texto, "Shift") == 0)
            return QStringLiteral("Mayús");
        return QTranslator::translate(contexto, texto, desambiguacion, n);
    }
    bool isEmpty() const override { return false; }
};
} // namespace

bool InstalarTraduccionesQt() {
    static QTranslator* traductor = nullptr;
    if (traductor)
        return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    // "qt" is the catalogue that pulls in qtbase and the other modules' texts.
    if (!t->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qt"),
                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    // Installed last, asked first.
    QCoreApplication::installTranslator(new TeclasQt(QCoreApplication::instance()));
    traductor = t;
    return true;
}

void InstalarPlataformaQt() {
    InstalarMensajes(&MostrarMensajeQt);
    InstalarDialogosArchivo(
        [](const PeticionArchivo& p) {
            return QFileDialog::getOpenFileName(VentanaPrincipal(), p.Titulo, RutaInicial(p),
                                                p.Filtro, nullptr,
                                                QFileDialog::DontUseNativeDialog);
        },
        [](const PeticionArchivo& p) { return DialogoGuardarQt(p); });
    InstalarAbrirConEscritorio(
        [](const QString& ruta) { return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta)); });
    InstalarPedirTexto(&PedirTextoQt);
    InstalarProcesarEventos([] { QCoreApplication::processEvents(); });
    InstalarEspera(nullptr); // the real wait, which keeps processing events
    Messages::InstalarPresentador(&FrmMsgAdvertencia::Mostrar);
    static VistaProcesoQt vistaProceso;
    Proceso::Instalar(&vistaProceso);
    APIs::InstalarInfoSistema(&APIs::MostrarDialogoInfoSistema);
}

} // namespace Plataforma
