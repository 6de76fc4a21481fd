// The Qt side of the seams and the window helpers, offscreen.
#include "common/APIs.h"
#include "common/APIsQt.h"
#include "common/ColocacionQt.h"
#include "common/FrmMensaje.h"
#include "common/FrmMsgAdvertencia.h"
#include "common/FrmProceso.h"
#include "common/Plataforma.h"
#include "common/PlataformaQt.h"
#include "common/Utilities.h"
#include "common/UtilitiesQt.h"
#include "common/VentanaPrincipalQt.h"
#include "support/Dobles.h"
#include "support/Geometria.h"
#include "support/ui/Modales.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Plataforma;

namespace {

TEST(PlataformaQt, CajaDeMensajeConBotonesEnEspanolYTextoLiteral) {
    const struct {
        int estilo;
        QStringList botones;
        const char* pulsar;
        int respuesta;
        QStyle::StandardPixmap icono;
    } casos[] = {
        {MB_OK, {QStringLiteral("Aceptar")}, "Aceptar", RES_ACEPTAR, QStyle::SP_CustomBase},
        {MB_OK_CANCELAR | MB_INFORMACION,
         {QStringLiteral("Aceptar"), QStringLiteral("Cancelar")},
         "Cancelar",
         RES_CANCELAR,
         QStyle::SP_MessageBoxInformation},
        {MB_SI_NO_CANCELAR | MB_PREGUNTA,
         {QStringLiteral("Sí"), QStringLiteral("No"), QStringLiteral("Cancelar")},
         "No",
         RES_NO,
         QStyle::SP_MessageBoxQuestion},
        {MB_SI_NO | MB_EXCLAMACION,
         {QStringLiteral("Sí"), QStringLiteral("No")},
         "Sí",
         RES_SI,
         QStyle::SP_MessageBoxWarning},
        {MB_REINTENTAR_CANCELAR | MB_CRITICO,
         {QStringLiteral("Reintentar"), QStringLiteral("Cancelar")},
         "Reintentar",
         RES_REINTENTAR,
         QStyle::SP_MessageBoxCritical},
    };
    for (const auto& c : casos) {
        QStringList vistos;
        QString texto;
        Qt::TextFormat formato = Qt::AutoText;
        QStyle::StandardPixmap icono = QStyle::SP_CustomBase;
        AlAparecerModal([&](QWidget* w) {
            auto* caja = qobject_cast<FrmMensaje*>(w);
            ASSERT_NE(caja, nullptr);
            vistos = TextosDeBotones(caja);
            texto = caja->LblTexto->text();
            formato = caja->LblTexto->textFormat();
            icono = caja->Icono();
            QTest::mouseClick(BotonConTexto(caja, QString::fromUtf8(c.pulsar)), Qt::LeftButton);
        });
        EXPECT_EQ(MostrarMensajeQt(QStringLiteral("<b>Motor</b>"), c.estilo,
                                   QStringLiteral("¡Atención!")),
                  c.respuesta)
            << c.estilo;
        std::sort(vistos.begin(), vistos.end());
        QStringList esperados = c.botones;
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(vistos, esperados) << c.estilo;
        EXPECT_EQ(texto, QStringLiteral("<b>Motor</b>"));
        EXPECT_EQ(formato, Qt::PlainText);
        EXPECT_EQ(icono, c.icono) << c.estilo;
    }
    QString conSalto;
    AlAparecerModal([&](QWidget* w) {
        conSalto = qobject_cast<FrmMensaje*>(w)->LblTexto->text();
        QTest::keyClick(w, Qt::Key_Return);
    });
    MostrarMensajeQt(QStringLiteral("a\r\nB"), MB_OK, QString());
    EXPECT_EQ(conSalto, QStringLiteral("a\nB"));

    // Escape is Cancel where there is one; Enter takes the default button.
    const struct {
        int estilo;
        Qt::Key tecla;
        int respuesta;
    } teclas[] = {{MB_SI_NO_CANCELAR, Qt::Key_Escape, RES_CANCELAR},
                  {MB_OK_CANCELAR, Qt::Key_Return, RES_ACEPTAR},
                  {MB_SI_NO | MB_BOTON2, Qt::Key_Return, RES_NO},
                  {MB_ANULAR_REINTENTAR_IGNORAR | MB_BOTON3, Qt::Key_Return, RES_IGNORAR}};
    for (const auto& t : teclas) {
        AlAparecerModal([&t](QWidget* w) { QTest::keyClick(w, t.tecla); });
        EXPECT_EQ(MostrarMensajeQt(QStringLiteral("x"), t.estilo, QString()), t.respuesta)
            << t.estilo;
    }
}

TEST(PlataformaQt, SiempreEncimaConservaSitioYTamano) {
    QWidget w;
    w.setGeometry(Pixeles(1500), Pixeles(750), Pixeles(4500), Pixeles(1500));
    w.show();
    EXPECT_EQ(w.geometry(), QRect(100, 50, 300, 100));
    EXPECT_NE(APIs::SiempreEncima(&w, true), 0);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), QRect(100, 50, 300, 100));
    APIs::SiempreEncima(&w, false);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(APIs::SiempreEncima(nullptr, true), 0);
}

// A message or a warning shown while the waiting window is up comes in front of it, whole:
// the windows kept above the others step aside while it shows, and come back after it unless
// they were closed meanwhile.
TEST(PlataformaQt, UnMensajeQuedaDelanteDeLaVentanaDeEspera) {
    const std::function<void()> mostrar[] = {
        [] {
            MostrarMensajeQt(Utilities::MensajeDemasiadoGrande(QStringLiteral("/tmp/enorme.QOR")),
                             MB_OK | MB_EXCLAMACION, QStringLiteral("¡Atención!"));
        },
        [] { FrmMsgAdvertencia::Mostrar(); },
    };
    for (const auto& m : mostrar) {
        FrmProceso proceso;
        proceso.Mostrar();
        proceso.FijarTexto(QStringLiteral("Cargando archivo..."));
        ASSERT_TRUE(proceso.isVisible());
        ASSERT_TRUE(proceso.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const auto encima = [](QWidget* salvo) {
            QStringList v;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != salvo && w->isVisible() &&
                    w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                    v << w->objectName();
            return v;
        };
        QStringList vistas{QStringLiteral("?")};
        AlAparecerModal([&](QWidget* w) {
            vistas = encima(w);
            QTest::keyClick(w, Qt::Key_Return);
        });
        m();
        EXPECT_EQ(vistas, QStringList());
        EXPECT_TRUE(proceso.isVisible());
        EXPECT_TRUE(proceso.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        // Closed while the message showed: it stays closed.
        AlAparecerModal([&](QWidget* w) {
            proceso.Cerrar();
            QTest::keyClick(w, Qt::Key_Return);
        });
        m();
        EXPECT_FALSE(proceso.isVisible());
    }
}

TEST(PlataformaQt, CentrarYPosicionarFormularios) {
    QWidget w;
    w.resize(200, 100);
    w.show();
    const QRect pantalla = w.screen()->availableGeometry();
    const QSize marco = w.frameGeometry().size();
    Utilities::CentrarFormulario(&w, 0);
    EXPECT_EQ(w.frameGeometry().topLeft(),
              pantalla.topLeft() + QPoint((pantalla.width() - marco.width()) / 2,
                                          (pantalla.height() - marco.height()) / 2));
    {
        AleatorioFijo azar({0.5, 0.25});
        Utilities::CentrarFormulario(&w, 1);
        EXPECT_EQ(w.frameGeometry().topLeft(),
                  pantalla.topLeft() + QPoint(int((pantalla.width() - marco.width()) * 0.5),
                                              int((pantalla.height() - marco.height()) * 0.25)));
    }
    const QPoint antes = w.frameGeometry().topLeft();
    Utilities::CentrarFormulario(&w, 2);
    Utilities::PosicionarFormulario(&w, 3);
    EXPECT_EQ(w.frameGeometry().topLeft(), antes);

    // On the main window's frame where it stands.
    QMainWindow principal;
    principal.setGeometry(300, 200, 400, 300);
    principal.show();
    Plataforma::FijarVentanaPrincipal(&principal);
    const QRect fuera = principal.frameGeometry();
    Utilities::PosicionarFormulario(&w, 0);
    EXPECT_EQ(w.frameGeometry().topLeft(),
              fuera.topLeft() + QPoint((fuera.width() - marco.width()) / 2,
                                       (fuera.height() - marco.height()) / 2));
    {
        AleatorioFijo azar({0.75, 0.5});
        Utilities::PosicionarFormulario(&w, 1);
        EXPECT_EQ(w.frameGeometry().topLeft(),
                  fuera.topLeft() + QPoint(int((fuera.width() - marco.width()) * 0.75),
                                           int((fuera.height() - marco.height()) * 0.5)));
    }
    Utilities::PosicionarFormulario(&w, 2, 1500, 750);
    EXPECT_EQ(w.frameGeometry().topLeft(), fuera.topLeft() + QPoint(100, 50));
    // Offsets that would take it past the screen's edge leave it inside, near the corner.
    Utilities::PosicionarFormulario(&w, 2, 150000, 150000);
    EXPECT_TRUE(pantalla.contains(w.frameGeometry())) << ComoTexto(w.frameGeometry());
    EXPECT_GT(w.frameGeometry().right(), pantalla.right() - 50) << ComoTexto(w.frameGeometry());
    // A main window partly past the screen's corner: the window centred on it stays on the
    // screen.
    principal.move(pantalla.right() - 100, pantalla.bottom() - 50);
    Utilities::PosicionarFormulario(&w, 0);
    EXPECT_TRUE(pantalla.contains(w.frameGeometry())) << ComoTexto(w.frameGeometry());
    EXPECT_GT(w.frameGeometry().bottom(), pantalla.bottom() - 50) << ComoTexto(w.frameGeometry());
    Plataforma::FijarVentanaPrincipal(nullptr);

    w.move(100, 50);
    w.showMinimized();
    Utilities::MostrarFormulario(&w, true);
    EXPECT_FALSE(w.isMinimized());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.pos(), QPoint(100, 50)); // SinCentrar keeps it where it was
}

// With the main window on the second screen, the windows it opens open there: centred on that
// screen, or on the main window, and inside that screen even where the main window is partly
// off it.
TEST(PlataformaQt, LasVentanasSeAbrenEnLaPantallaDeLaVentanaPrincipal) {
    const QList<QScreen*> pantallas = QGuiApplication::screens();
    ASSERT_EQ(pantallas.size(), 2) << "las pruebas de ventanas ven dos pantallas";
    const QRect segunda = pantallas[1]->availableGeometry();
    ASSERT_GT(segunda.left(), pantallas[0]->availableGeometry().right());
    QMainWindow principal;
    principal.setGeometry(segunda.left() + 500, segunda.top() + 100, 500, 400);
    principal.show();
    ASSERT_EQ(principal.screen(), pantallas[1]);
    Plataforma::FijarVentanaPrincipal(&principal);

    // Before it shows, a window already sizes itself for the main window's screen.
    QDialog dialogo;
    dialogo.resize(300, 200);
    EXPECT_EQ(Colocacion::AreaPantalla(&dialogo), segunda);
    Utilities::CentrarFormulario(&dialogo, 0);
    dialogo.show();
    EXPECT_EQ(dialogo.screen(), pantallas[1]);
    // Once shown, by the frame it has.
    Utilities::CentrarFormulario(&dialogo, 0);
    const QSize marco = dialogo.frameGeometry().size();
    EXPECT_EQ(dialogo.frameGeometry().topLeft(),
              segunda.topLeft() + QPoint((segunda.width() - marco.width()) / 2,
                                         (segunda.height() - marco.height()) / 2));

    Utilities::PosicionarFormulario(&dialogo, 0);
    EXPECT_EQ(dialogo.frameGeometry().topLeft(),
              principal.frameGeometry().topLeft() +
                  QPoint((principal.frameGeometry().width() - marco.width()) / 2,
                         (principal.frameGeometry().height() - marco.height()) / 2));
    EXPECT_EQ(dialogo.screen(), pantallas[1]);

    // Half off the screen's right edge: the window comes back inside it.
    principal.move(segunda.right() - 150, segunda.top() + 100);
    Utilities::PosicionarFormulario(&dialogo, 0);
    EXPECT_TRUE(segunda.contains(dialogo.frameGeometry())) << ComoTexto(dialogo.frameGeometry());
    EXPECT_GT(dialogo.frameGeometry().right(), segunda.right() - 50)
        << ComoTexto(dialogo.frameGeometry());
    dialogo.hide();
    Plataforma::FijarVentanaPrincipal(nullptr);
}

TEST(PlataformaQt, InformacionDelSistemaEnUnDialogoPropio) {
    InstalarPlataformaQt();
    QString detalles;
    AlAparecerModal([&](QWidget* w) {
        auto* texto = w->findChild<QPlainTextEdit*>(QStringLiteral("TxtInfoSistema"));
        ASSERT_NE(texto, nullptr);
        detalles = texto->toPlainText();
        QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("BotAceptar")),
                          Qt::LeftButton);
    });
    APIs::MostrarInfoSistema();
    EXPECT_TRUE(detalles.contains(QSysInfo::kernelType())) << detalles.toStdString();
    InstalarMensajes(nullptr);
    APIs::InstalarInfoSistema(nullptr);
}

// How long a socket wait may take before the test gives up: a bound for a stalled machine,
// not a measure; every wait ends as soon as what it waits for has happened.
constexpr int kPlazo = 30000;

class Instancia : public ::testing::Test {
protected:
    void SetUp() override {
        nombre = QStringLiteral("qor-prueba-%1").arg(QCoreApplication::applicationPid());
        APIs::FijarNombreInstancia(nombre);
        anterior = APIs::InstalarTerminacion([this] { ++terminada; });
    }
    void TearDown() override {
        APIs::FijarEsperaPeticion(0);
        APIs::LiberarInstancia();
        APIs::InstalarTerminacion(anterior);
        APIs::FijarNombreInstancia(QString());
        Plataforma::FijarVentanaPrincipal(nullptr);
    }
    QString nombre;
    int terminada = 0;
    std::function<void()> anterior;
};

TEST_F(Instancia, LaSegundaCopiaAvisaPideActivarYTermina) {
    // This test plays the first copy: it holds the lock and listens.
    const QString ruta = APIs::RutaInstancia();
    ASSERT_FALSE(ruta.isEmpty());
    QLockFile cerrojo(ruta + QStringLiteral(".lock"));
    ASSERT_TRUE(cerrojo.tryLock(0));
    QLocalServer::removeServer(ruta);
    QLocalServer servidor;
    ASSERT_TRUE(servidor.listen(ruta));

    GuionMensajes guion;
    guion.Esperar(QStringLiteral("¡No se puede arrancar copias extras de la aplicación dado que "
                                 "podría ocasionar conflictos de memoria!"),
                  48, QStringLiteral("¡Atención!"), RES_ACEPTAR);
    const QString nombreApp = QCoreApplication::applicationName();
    const QString tituloApp = QGuiApplication::applicationDisplayName();
    QString titulo = QStringLiteral("QOR");
    APIs::ComprobarInstanciaPrevia(titulo);
    EXPECT_EQ(terminada, 1);
    EXPECT_EQ(titulo, QStringLiteral("Nueva Copia"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Nueva Copia"));
    EXPECT_EQ(QCoreApplication::applicationName(), nombreApp); // the data folder stays put
    QGuiApplication::setApplicationDisplayName(tituloApp);

    ASSERT_TRUE(servidor.waitForNewConnection(kPlazo));
    QLocalSocket* s = servidor.nextPendingConnection();
    ASSERT_NE(s, nullptr);
    if (s->bytesAvailable() == 0)
        s->waitForReadyRead(kPlazo);
    EXPECT_EQ(s->readAll(), QByteArray("QOR-ACTIVAR\n"));
}

TEST_F(Instancia, LaPrimeraCopiaSoloAtiendeLaPeticionDeActivar) {
    QString titulo = QStringLiteral("QOR");
    {
        GuionMensajes ninguno; // the first copy shows nothing and goes on
        APIs::ComprobarInstanciaPrevia(titulo);
    }
    EXPECT_EQ(terminada, 0);
    EXPECT_EQ(titulo, QStringLiteral("QOR"));

    QMainWindow principal;
    Plataforma::FijarVentanaPrincipal(&principal);
    principal.showMinimized();
    // The first copy reads one request and hangs up: waiting for that is waiting until the
    // request has been dealt with.
    const auto enviar = [this](const QByteArray& bytes) {
        QLocalSocket s;
        s.connectToServer(APIs::RutaInstancia());
        ASSERT_TRUE(s.waitForConnected(kPlazo));
        s.write(bytes);
        s.flush();
        EXPECT_TRUE(
            QTest::qWaitFor([&s] { return s.state() == QLocalSocket::UnconnectedState; }, kPlazo));
    };
    enviar("CERRAR\n!!!!!!");
    EXPECT_TRUE(principal.isMinimized());
    enviar("QOR-ACTIVAR\n");
    EXPECT_FALSE(principal.isMinimized());
    EXPECT_TRUE(principal.isVisible());
}

// The lock and the socket live in the user's private runtime folder: a lock held and a server
// listening under the name in the shared temporary folder (anyone can make those) neither
// stop this copy nor receive its requests.
TEST_F(Instancia, UnCerrojoAjenoEnLaCarpetaTemporalNoImporta) {
    const QString ruta = APIs::RutaInstancia();
    ASSERT_FALSE(ruta.isEmpty());
    EXPECT_FALSE(ruta.startsWith(QDir::tempPath() + QLatin1Char('/') + nombre));
    QFileInfo carpeta(QFileInfo(ruta).absolutePath());
    EXPECT_EQ(carpeta.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    QLockFile ajeno(QDir::temp().filePath(nombre + QStringLiteral(".lock")));
    ASSERT_TRUE(ajeno.tryLock(0));
    const QString suplantador = QDir::temp().filePath(nombre);
    QLocalServer::removeServer(suplantador);
    QLocalServer impostor;
    ASSERT_TRUE(impostor.listen(suplantador));

    QString titulo = QStringLiteral("QOR");
    {
        GuionMensajes ninguno;
        APIs::ComprobarInstanciaPrevia(titulo);
    }
    EXPECT_EQ(terminada, 0);
    EXPECT_EQ(titulo, QStringLiteral("QOR"));
    QLocalSocket s;
    s.connectToServer(ruta);
    EXPECT_TRUE(s.waitForConnected(kPlazo));
    EXPECT_FALSE(impostor.hasPendingConnections());
    QLocalServer::removeServer(suplantador);
}

// A client that connects and says nothing is dropped once the wait is over.
TEST_F(Instancia, UnaConexionMudaSeCorta) {
    APIs::FijarEsperaPeticion(100);
    QString titulo = QStringLiteral("QOR");
    APIs::ComprobarInstanciaPrevia(titulo);
    ASSERT_EQ(terminada, 0);
    QLocalSocket s;
    s.connectToServer(APIs::RutaInstancia());
    ASSERT_TRUE(s.waitForConnected(kPlazo));
    EXPECT_TRUE(
        QTest::qWaitFor([&s] { return s.state() == QLocalSocket::UnconnectedState; }, kPlazo));
}

} // namespace
