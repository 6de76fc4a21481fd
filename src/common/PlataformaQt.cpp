#include "common/PlataformaQt.h"

#include "common/APIs.h"
#include "common/APIsQt.h"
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
#include <QMessageBox>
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
    QMessageBox caja(VentanaPrincipal());
    caja.setTextFormat(Qt::PlainText); // a name such as "<B>" shows as typed
    // Message texts carry CR LF line breaks; a lone CR would show as a glyph.
    caja.setText(QString(texto).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    caja.setWindowTitle(titulo.isEmpty() ? QCoreApplication::applicationName() : titulo);
    switch (estilo & 0x70) {
    case MB_CRITICO:
        caja.setIcon(QMessageBox::Critical);
        break;
    case MB_PREGUNTA:
        caja.setIcon(QMessageBox::Question);
        break;
    case MB_EXCLAMACION:
        caja.setIcon(QMessageBox::Warning);
        break;
    case MB_INFORMACION:
        caja.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    struct Boton {
        const char* texto;
        QMessageBox::ButtonRole papel;
        int respuesta;
    };
    static const Boton aceptar{"Aceptar", QMessageBox::AcceptRole, RES_ACEPTAR};
    static const Boton cancelar{"Cancelar", QMessageBox::RejectRole, RES_CANCELAR};
    static const Boton anular{"Anular", QMessageBox::RejectRole, RES_ANULAR};
    static const Boton reintentar{"Reintentar", QMessageBox::AcceptRole, RES_REINTENTAR};
    static const Boton ignorar{"Ignorar", QMessageBox::AcceptRole, RES_IGNORAR};
    static const Boton si{"Sí", QMessageBox::YesRole, RES_SI};
    static const Boton no{"No", QMessageBox::NoRole, RES_NO};
    std::vector<Boton> botones;
    switch (estilo & 7) {
    case MB_OK_CANCELAR:
        botones = {aceptar, cancelar};
        break;
    case MB_ANULAR_REINTENTAR_IGNORAR:
        botones = {anular, reintentar, ignorar};
        break;
    case MB_SI_NO_CANCELAR:
        botones = {si, no, cancelar};
        break;
    case MB_SI_NO:
        botones = {si, no};
        break;
    case MB_REINTENTAR_CANCELAR:
        botones = {reintentar, cancelar};
        break;
    default:
        botones = {aceptar};
        break;
    }
    std::vector<QPushButton*> creados;
    for (const Boton& b : botones)
        creados.push_back(caja.addButton(QString::fromUtf8(b.texto), b.papel));
    // The default button: the first, or the second / third when the style asks for it.
    const size_t porDefecto = std::min<size_t>(size_t((estilo >> 8) & 3), creados.size() - 1);
    caja.setDefaultButton(creados[porDefecto]);
    // Escape answers Cancel where there is one, and the only button of a one-button box.
    for (size_t i = 0; i < botones.size(); ++i)
        if (botones[i].respuesta == RES_CANCELAR || botones.size() == 1)
            caja.setEscapeButton(creados[i]);
    caja.exec();
    for (size_t i = 0; i < creados.size(); ++i)
        if (caja.clickedButton() == creados[i])
            return botones[i].respuesta;
    // Closed without a button (only possible without an escape button): the negative answer.
    return (estilo & 7) == MB_SI_NO ? RES_NO : botones.back().respuesta;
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
