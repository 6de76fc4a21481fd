#include "common/APIsQt.h"
#include "model/Kernel.h"
#include "programa/AplicacionQt.h"
#include "shell/FrmGeneral.h"
#include "shell/FrmInicializacion.h"
#include "shell/FrmMdi.h"
#include "shell/SubMain.h"
#include "support/Dobles.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Plataforma;

namespace {

QByteArray Contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ArranqueReal : public ::testing::Test {
protected:
    void SetUp() override {
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::SistemaActual = Sistema{};
        SubMain::OpcionesActuales = Opciones{};
        APIs::FijarNombreInstancia(
            QStringLiteral("qor-prueba-arranque-%1").arg(QCoreApplication::applicationPid()));
        anterior = APIs::InstalarTerminacion([this] { ++terminada; });
    }
    void TearDown() override {
        APIs::LiberarInstancia();
        APIs::InstalarTerminacion(anterior);
        APIs::FijarNombreInstancia(QString());
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::SistemaActual = Sistema{};
    }
    CarpetaProgramaTemporal programa;
    EsperaInstantanea espera;
    QTemporaryDir datos;
    int terminada = 0;
    std::function<void()> anterior;
};

} // namespace

// The whole road: start with a system on the command line, save it with a backup, leave.
TEST_F(ArranqueReal, ArrancaConUnEjemploLoGuardaConCopiaYSale) {
    const QString ruta = datos.filePath(QStringLiteral("calefactor.QOR"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QOR_EXAMPLES "/calefactor.QOR"), ruta));
    const QByteArray original = Contenido(ruta);

    AplicacionQt app;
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
    EXPECT_TRUE(mdi->Accion(QStringLiteral("mnuArchivoGuardar"))->isEnabled());

    Kernel::SistemaActual.Usuario = QStringLiteral("OTRO USUARIO");
    Kernel::ArchivoActual.Modificado = true;
    {
        GuionMensajes mensajes;
        mensajes.Esperar(QStringLiteral("El fichero ya existe, ¿desea modificarlo?"),
                         MB_OK_CANCELAR + MB_PREGUNTA, QStringLiteral(" ¡Atención!"), RES_ACEPTAR);
        mdi->Accion(QStringLiteral("mnuArchivoGuardar"))->trigger();
    }
    EXPECT_EQ(Contenido(programa.Ruta(QStringLiteral("COPSEG/calefactor.BAK"))), original);
    EXPECT_TRUE(Contenido(ruta).contains("OTRO USUARIO"));
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);

    mdi->Accion(QStringLiteral("mnuArchivoSalir"))->trigger();
    EXPECT_FALSE(mdi->isVisible());
    EXPECT_FALSE(Kernel::ArchivoActual.Abierto);
    EXPECT_EQ(espera.Esperas(), QList<int>{2});
}

TEST(Inicializacion, MuestraNombreVersionYUnaBarraQueCrece) {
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
