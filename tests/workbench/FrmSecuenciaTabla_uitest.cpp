/*
 * Checks the table window. It lists the 24 states and, for the chosen state, each active input's
 * and each output's value with its unit. It also exports the table as an HTML page and then opens
 * that page. File dialogs and the desktop opener are scripted through GuionArchivos and
 * GuionEscritorio. The fixture keeps a temporary folder for the system file and a
 * CarpetaProgramaTemporal. At state j the inputs hold j and the output holds j / 2, and input B is
 * passive.
 */
#include "workbench/FrmSecuenciaTabla.h"

#include "engine/Construccion.h"
#include "model/Kernel.h"
#include "support/Dobles.h"
#include "workbench/TablaHtml.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Construccion;

namespace {

// Reads the item texts of a list widget in row order.
QStringList Textos(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// Inputs 0 and 2 active around a passive one, state j holding j; one output holding j / 2,
// without an abbreviation.
class FrmSecuenciaTablaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sistema s;
        s.Titulo = QStringLiteral("Tabla");
        s.MotorInferencia = MotorEstandar();
        s.Entradas = {UnaEntrada("A", 0, 30, 0, {}), UnaEntrada("B", 0, 30, 0, {}),
                      UnaEntrada("C", 0, 30, 0, {})};
        // B is passive and must appear neither in the input list nor in the exported page.
        s.Entradas[1].Estado = EV_PASIVA;
        s.Salidas = {UnaSalida("Y", 0, 30, {})};
        s.Salidas[0].VCrisps = QList<double>(25, 0);
        for (int j = 1; j <= 24; ++j) {
            for (Entrada& e : s.Entradas)
                e.VCrisps[j] = j;
            s.Salidas[0].VCrisps[j] = j / 2.0;
        }
        Kernel::SistemaActual = s;
        Kernel::ArchivoActual = ArchivoSistema{};
        // The system file path points into the temporary folder, which QTemporaryDir removes when
        // the fixture is destroyed.
        Kernel::ArchivoActual.Ruta = carpeta.filePath(QStringLiteral("tabla.QOR"));
        Kernel::ArchivoActual.Abierto = true;
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
    }
    CarpetaProgramaTemporal programa;
    QTemporaryDir carpeta;
};

} // namespace

TEST_F(FrmSecuenciaTablaTest, ListaLosValoresDelEstadoElegido) {
    // A copy of the system, used below to check that browsing states only reads it.
    const Sistema antes = Kernel::SistemaActual;
    FrmSecuenciaTabla w;
    w.show();
    EXPECT_EQ(w.windowTitle(), " Tabla de valores");
    const QStringList estados = Textos(w.LstEstados);
    ASSERT_EQ(estados.size(), 24);
    EXPECT_EQ(estados[0], "ESTADO [1]");
    // The first state is chosen on opening, so EstadoActual is 1, one above the row index.
    EXPECT_EQ(w.LstEstados->currentRow(), 0);
    EXPECT_EQ(w.EstadoActual(), 1);
    EXPECT_EQ(Textos(w.LstEntradas), (QStringList{"A (1) [m]", "C (1) [m]"}));
    EXPECT_EQ(Textos(w.LstSalidas), (QStringList{"Y (0,5) []"}));

    w.LstEstados->setCurrentRow(23);
    EXPECT_EQ(w.EstadoActual(), 24);
    EXPECT_EQ(Textos(w.LstEntradas), (QStringList{"A (24) [m]", "C (24) [m]"}));
    EXPECT_EQ(Textos(w.LstSalidas), (QStringList{"Y (12) []"}));
    EXPECT_EQ(Kernel::SistemaActual, antes);
}

TEST_F(FrmSecuenciaTablaTest, ElBotonExportaYAbreLaPagina) {
    FrmSecuenciaTabla w;
    w.show();
    GuionArchivos dialogos;
    GuionEscritorio escritorio;
    dialogos.ResponderGuardar(QString()); // Cancel: nothing written, nothing opened
    w.BotHtml->click();
    EXPECT_TRUE(escritorio.Abiertos().isEmpty());

    const QString ruta = carpeta.filePath(QStringLiteral("Tabla.HTML"));
    // A chosen path is written and then handed to the desktop opener exactly once.
    dialogos.ResponderGuardar(ruta);
    w.BotHtml->click();
    EXPECT_EQ(escritorio.Abiertos(), QStringList{ruta});
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString pagina = QString::fromUtf8(f.readAll());
    // C is the second active input and holds 1 at state 1. The page must also carry today's date
    // as formatted by TablaHtml::TextoFecha.
    EXPECT_TRUE(pagina.contains("<tr><td><center>E(2) C [m]:<td><center>1<td>"));
    EXPECT_FALSE(pagina.contains("E(1)"));
    EXPECT_TRUE(pagina.contains(TablaHtml::TextoFecha(QDate::currentDate())));
}
