/*
 * Drives the real application start through SubMain::Main on an AplicacionQt, with the system path
 * given as a command-line string. The fixture empties the global Kernel system and file and the
 * current options, names the instance after the process id, and installs a termination hook that
 * only counts calls; TearDown releases the instance and restores the previous hook. One test loads
 * an example, saves it over itself with a backup and exits. Another moves the restored main window
 * to a second screen and checks where four modal windows open, and the last checks the splash
 * form.
 */
#include "common/APIsQt.h"
#include "model/Kernel.h"
#include "programa/AplicacionQt.h"
#include "shell/FrmGeneral.h"
#include "shell/FrmInicializacion.h"
#include "shell/FrmMdi.h"
#include "shell/SubMain.h"
#include "support/Dobles.h"
#include "support/Geometria.h"
#include "support/ui/Modales.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Plataforma;

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so an absent backup compares
// as empty.
QByteArray Contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ArranqueReal : public ::testing::Test {
protected:
    void SetUp() override {
        // The Kernel globals outlive each test, so they are cleared both here and in TearDown.
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::SistemaActual = Sistema{};
        SubMain::OpcionesActuales = Opciones{};
        // The process id keeps the instance name distinct for each test process.
        APIs::FijarNombreInstancia(
            QStringLiteral("qor-prueba-arranque-%1").arg(QCoreApplication::applicationPid()));
        // The previous hook is kept so TearDown can reinstall it, and terminada lets a test assert
        // that the program did not terminate.
        anterior = APIs::InstalarTerminacion([this] { ++terminada; });
    }
    void TearDown() override {
        // Undoes SetUp mostly in reverse: the instance is released before its name is cleared, and
        // the hook is restored before the globals are reset.
        APIs::LiberarInstancia();
        APIs::InstalarTerminacion(anterior);
        APIs::FijarNombreInstancia(QString());
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::SistemaActual = Sistema{};
    }
    // Program folder for this test; backups land in its COPSEG subfolder.
    CarpetaProgramaTemporal programa;
    EsperaInstantanea espera;
    // Holds copies of the examples, so saving never writes to the examples themselves.
    QTemporaryDir datos;
    int terminada = 0;
    std::function<void()> anterior;
};

} // namespace

// The whole road: start with a system on the command line, save it with a backup, leave.
TEST_F(ArranqueReal, ArrancaConUnEjemploLoGuardaConCopiaYSale) {
    const QString ruta = datos.filePath(QStringLiteral("calefactor.QOR"));
    // QOR_EXAMPLES is a macro path prefix joined to the literal at compile time; the copy is the
    // file saved below.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QOR_EXAMPLES "/calefactor.QOR"), ruta));
    const QByteArray original = Contenido(ruta);

    AplicacionQt app;
    // The path is quoted and surrounded by spaces as on a command line, so Main must strip both to
    // open it.
    ASSERT_EQ(SubMain::Main(app, QStringLiteral(" \"") + ruta + QStringLiteral("\" ")),
              SubMain::MAIN_ARRANCADO);
    FrmMdi* mdi = app.Principal();
    ASSERT_NE(mdi, nullptr);
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_EQ(terminada, 0);
    EXPECT_TRUE(Kernel::ArchivoActual.Abierto);
    EXPECT_EQ(Kernel::ArchivoActual.Ruta, ruta);
    EXPECT_FALSE(Kernel::SistemaActual.Entradas.isEmpty());
    ASSERT_NE(FrmGeneral::Instancia(), nullptr);
    EXPECT_TRUE(FrmGeneral::Instancia()->isVisible());
    // Saving is offered as soon as the file is loaded.
    EXPECT_TRUE(mdi->Accion(QStringLiteral("mnuArchivoGuardar"))->isEnabled());

    // A change in memory plus the modified flag gives the save something to write.
    Kernel::SistemaActual.Usuario = QStringLiteral("OTRO USUARIO");
    Kernel::ArchivoActual.Modificado = true;
    {
        // The scripted box expects the overwrite question with these buttons, icon and title and
        // answers accept; its scope ends right after the save.
        GuionMensajes mensajes;
        mensajes.Esperar(QStringLiteral("El fichero ya existe, ¿desea modificarlo?"),
                         MB_OK_CANCELAR + MB_PREGUNTA, QStringLiteral(" ¡Atención!"), RES_ACEPTAR);
        mdi->Accion(QStringLiteral("mnuArchivoGuardar"))->trigger();
    }
    // The backup, named after the file with .BAK under the program folder, keeps the bytes the
    // file had before the save.
    EXPECT_EQ(Contenido(programa.Ruta(QStringLiteral("COPSEG/calefactor.BAK"))), original);
    EXPECT_TRUE(Contenido(ruta).contains("OTRO USUARIO"));
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);

    mdi->Accion(QStringLiteral("mnuArchivoSalir"))->trigger();
    EXPECT_FALSE(mdi->isVisible());
    EXPECT_FALSE(Kernel::ArchivoActual.Abierto);
    // Exit goes through exactly one wait, recorded with the value 2.
    EXPECT_EQ(espera.Esperas(), QList<int>{2});
}

// The windows the main window opens over itself open over it where it stands: restored and
// moved to the right half of the second screen, they open centred on it there, inside that
// screen. Restored, its frame lies inside the screen it started on.
TEST_F(ArranqueReal, LasVentanasSeAbrenSobreLaVentanaPrincipalDondeEste) {
    const QList<QScreen*> pantallas = QGuiApplication::screens();
    // The test needs exactly two screens and stops here with any other count.
    ASSERT_EQ(pantallas.size(), 2) << "las pruebas de ventanas ven dos pantallas";
    const QString ruta = datos.filePath(QStringLiteral("formas.QOR"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QOR_EXAMPLES "/formas.QOR"), ruta));
    AplicacionQt app;
    ASSERT_EQ(SubMain::Main(app, QStringLiteral(" \"") + ruta + QStringLiteral("\" ")),
              SubMain::MAIN_ARRANCADO);
    FrmMdi* mdi = app.Principal();
    ASSERT_NE(mdi, nullptr);
    EXPECT_TRUE(mdi->isMaximized());
    // The window starts maximised, so it is restored first to be moved and sized.
    mdi->showNormal();
    EXPECT_TRUE(pantallas[0]->availableGeometry().contains(mdi->frameGeometry()))
        << ComoTexto(mdi->frameGeometry());

    const QRect segunda = pantallas[1]->availableGeometry();
    // Frame size minus client size is the border; subtracting it makes the frame, not the client
    // area, fill the half. With a 1920-wide second screen, the frame is 960 wide and starts 960
    // pixels from the screen's left edge.
    const QSize borde = mdi->frameGeometry().size() - mdi->size();
    mdi->resize(QSize(segunda.width() / 2, segunda.height()) - borde);
    mdi->move(segunda.left() + segunda.width() / 2, segunda.top());
    const QRect principal = mdi->frameGeometry();
    // The move must actually place the window on the second screen, or the checks below would
    // exercise the first.
    ASSERT_EQ(mdi->screen(), pantallas[1]);

    // Each of these menu commands opens a modal window over the main one.
    const char* ordenes[] = {"mnuInferenciaPasoDifuminacion", "mnuInferenciaPasoAgregación",
                             "mnuInferenciaCalcularSalidasSecuencia", "mnuArchivoOpciones"};
    for (const char* orden : ordenes) {
        SCOPED_TRACE(orden);
        QRect marco;
        QScreen* pantalla = nullptr;
        // Records the modal's frame and screen as it appears, then closes it so that trigger
        // returns.
        AlAparecerModal([&](QWidget* w) {
            marco = w->frameGeometry();
            pantalla = w->screen();
            w->close();
        });
        mdi->Accion(QString::fromUtf8(orden))->trigger();
        // Lets pending events run so the callback has fired before the checks.
        QCoreApplication::processEvents();
        // An invalid frame means no modal appeared.
        ASSERT_TRUE(marco.isValid());
        EXPECT_EQ(pantalla, pantallas[1]);
        EXPECT_TRUE(segunda.contains(marco)) << ComoTexto(marco);
        // Centred on the main window, as far as the screen lets it, by the frame it has or,
        // before it shows, the usual one.
        const auto centrada = [](int Inicio, int Largo, int Centro, int Desde, int Hasta,
                                 int Marco) {
            // The ideal start is the main window's centre minus half the modal's length, clamped
            // so the modal fits between Desde and Hasta. For centre 1440, length 400 and a screen
            // from 960 to 1920, that gives 1240, and the real start may differ from it by up to
            // Marco pixels.
            const int ideal = std::clamp(Centro - Largo / 2, Desde, Hasta - Largo);
            return std::abs(Inicio - ideal) <= Marco;
        };
        // right() + 1 is the exclusive end, since QRect::right() is left() + width() - 1. The
        // vertical tolerance (40) is wider than the horizontal one (16).
        EXPECT_TRUE(centrada(marco.x(), marco.width(), principal.center().x(), segunda.left(),
                             segunda.right() + 1, 16))
            << ComoTexto(marco) << " sobre " << ComoTexto(principal);
        EXPECT_TRUE(centrada(marco.y(), marco.height(), principal.center().y(), segunda.top(),
                             segunda.bottom() + 1, 40))
            << ComoTexto(marco) << " sobre " << ComoTexto(principal);
    }
    mdi->Accion(QStringLiteral("mnuArchivoSalir"))->trigger();
    EXPECT_FALSE(mdi->isVisible());
}

TEST(Inicializacion, MuestraNombreVersionYUnaBarraQueCrece) {
    // The splash texts and the stay-on-top flag are fixed, and FijarAncho scales the bar, so
    // doubling the value from 2250 to 4500 doubles its width.
    FrmInicializacion splash;
    EXPECT_EQ(splash.LblNombreAplicacion->text(), QStringLiteral("Bremlat (QOR)\nTessaly (VLAR)"));
    EXPECT_EQ(splash.LblVersion->text(), QStringLiteral("Versión 1.0, para Linux"));
    EXPECT_EQ(splash.LblCargando->text(), QStringLiteral("Cargando..."));
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    splash.FijarAncho(2250);
    const int mitad = splash.ShapeRectangulo->width();
    splash.FijarAncho(4500);
    EXPECT_EQ(splash.ShapeRectangulo->width(), 2 * mitad);
}
