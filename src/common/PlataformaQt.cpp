#include "common/PlataformaQt.h"

#include "common/APIs.h"
#include "common/APIsQt.h"
#include "common/ColocacionQt.h"
#include "common/FrmMensaje.h"
#include "common/FrmMsgAdvertencia.h"
#include "common/FrmProceso.h"
#include "common/Messages.h"
#include "common/Plataforma.h"
#include "common/Proceso.h"
#include "common/VentanaPrincipalQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>

#include <vector>

namespace Plataforma {

namespace {

// The progress window is loaded afresh for each showing and unloaded when closed; it
// sets the busy pointer while it is up, since the core that drives it cannot.
class VistaProcesoQt : public Proceso::Vista {
public:
    void Mostrar() override {
        Cerrar();
        ventana = new FrmProceso(Plataforma::VentanaPrincipal());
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

// The kind of a row of a file dialog, in Spanish: Qt's own catalogue leaves "Folder" in
// English, and the kind of a file follows the desktop's language.
class IconosArchivo : public QFileIconProvider {
public:
    QString type(const QFileInfo& Info) const override {
        if (Info.isRoot())
            return QStringLiteral("Unidad");
        if (Info.isDir())
            return QStringLiteral("Carpeta");
        if (Info.isSymLink() && !Info.exists())
            return QStringLiteral("Acceso directo");
        const QString extension = Info.suffix();
        return extension.isEmpty() ? QStringLiteral("Archivo")
                                   : QStringLiteral("Archivo ") + extension.toUpper();
    }
};

// The detailed view shows each column whole: every caption ("Última modificación") and the
// size, kind and date of every row, whatever widths the dialog's saved state gives them; the
// dialog grows to hold them where the screen has room, and the names, last, take the rest
// (a long name ends in "…" and shows whole as its tool tip). Checked each time the dialog
// shows and each time a folder has been read.
class ColumnasEnteras : public QObject {
public:
    explicit ColumnasEnteras(QFileDialog* Dialogo) : QObject(Dialogo), dialogo(Dialogo) {
        Dialogo->installEventFilter(this);
    }
    bool eventFilter(QObject* Objeto, QEvent* Evento) override {
        if (Objeto == dialogo && Evento->type() == QEvent::Show) {
            // The dialog's own widgets and model exist once it is about to show.
            auto* modelo = dialogo->findChild<QFileSystemModel*>();
            if (modelo && modelo != conectado) {
                conectado = modelo;
                connect(modelo, &QFileSystemModel::directoryLoaded, this, [this] { Ajustar(); });
            }
            Ajustar();
        }
        return false;
    }

private:
    QFileSystemModel* conectado = nullptr;
    void Ajustar() {
        auto* vista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!vista || !vista->model())
            return;
        QHeaderView* cabecera = vista->header();
        const QFontMetrics fm = cabecera->fontMetrics();
        QStyle* estilo = cabecera->style();
        // Each side's margin, and room for the sort arrow beside the caption.
        const int margen = 2 * estilo->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera) +
                           estilo->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, cabecera);
        QList<int> necesita;
        for (int c = 0; c < cabecera->count(); ++c) {
            const QString titulo = vista->model()->headerData(c, Qt::Horizontal).toString();
            int n = fm.horizontalAdvance(titulo) + margen;
            if (c > 0)
                n = std::max(n, static_cast<QAbstractItemView*>(vista)->sizeHintForColumn(c));
            necesita << n;
        }
        int otras = 0;
        for (int c = 1; c < cabecera->count(); ++c) {
            cabecera->resizeSection(c, necesita[c]);
            otras += necesita[c];
        }
        const int nombres = std::max(necesita.value(0), cabecera->sectionSize(0));
        const int falta = otras + nombres - vista->viewport()->width();
        if (falta > 0 && dialogo->isVisible()) {
            const int maximo = Colocacion::SitioEnPantalla(dialogo).width();
            const int ancho =
                std::min(dialogo->width() + falta, std::max(maximo, dialogo->width()));
            if (ancho != dialogo->width()) {
                dialogo->resize(ancho, dialogo->height());
                if (QLayout* capa = dialogo->layout())
                    capa->activate();
                Colocacion::MantenerEnPantalla(dialogo);
            }
        }
        cabecera->resizeSection(0, std::max(necesita.value(0), vista->viewport()->width() - otras));
    }
    QFileDialog* dialogo;
};

QString RutaInicial(const PeticionArchivo& p) {
    if (p.Carpeta.isEmpty())
        return p.Nombre;
    return p.Nombre.isEmpty() ? p.Carpeta : QDir(p.Carpeta).filePath(p.Nombre);
}

// The save dialog adds the extension itself to a name typed without one, so its question
// before replacing a file is about the file that will be written.
QString DialogoGuardarQt(const PeticionArchivo& p) {
    QFileDialog dialogo(Plataforma::VentanaPrincipal(), p.Titulo, p.Carpeta, p.Filtro);
    PrepararDialogoArchivo(dialogo);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    if (!p.Extension.isEmpty())
        dialogo.setDefaultSuffix(p.Extension);
    if (!p.Nombre.isEmpty())
        dialogo.selectFile(RutaInicial(p));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().constFirst();
}

QString DialogoAbrirQt(const PeticionArchivo& p) {
    QFileDialog dialogo(Plataforma::VentanaPrincipal(), p.Titulo, RutaInicial(p), p.Filtro);
    PrepararDialogoArchivo(dialogo);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().constFirst();
}

// The input box over the main window, with Spanish buttons; a null text for Cancel.
QString PedirTextoQt(const QString& mensaje, const QString& titulo, const QString& propuesto) {
    // Over the modal window that asks (an editor), else over the main window.
    QWidget* padre = QApplication::activeModalWidget();
    const APIs::ApartarVentanasEncima delante;
    QInputDialog caja(padre ? padre : Plataforma::VentanaPrincipal());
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

void PrepararDialogoArchivo(QFileDialog& Dialogo) {
    // Qt's own dialog speaks Spanish with its translations whatever the desktop's language.
    Dialogo.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog does not own its provider, and its model may still ask it while the dialog
    // goes away: one provider serves every dialog of the run.
    static IconosArchivo iconos;
    Dialogo.setIconProvider(&iconos);
    new ColumnasEnteras(&Dialogo);
}

int MostrarMensajeQt(const QString& texto, int estilo, const QString& titulo) {
    const APIs::ApartarVentanasEncima delante;
    FrmMensaje caja(texto, estilo, titulo, Plataforma::VentanaPrincipal());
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
    InstalarDialogosArchivo([](const PeticionArchivo& p) { return DialogoAbrirQt(p); },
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
