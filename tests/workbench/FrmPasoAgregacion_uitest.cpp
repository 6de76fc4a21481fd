/*
 * Tests for the aggregation step window, run against the shared Kernel state. Each test loads the
 * Pasos system, opens the window, and checks three things: which radio button and operator text it
 * shows, the colours of the curves it draws, and the aggregated set it writes back into
 * Kernel::SistemaActual. The fixture resets SistemaActual, PasoSiguiente, SalidaPaso and
 * VistaAgregacion before and after every test. The window reads and writes these globals, so the
 * view mode or label chosen in one test would otherwise carry into the next. Curves are compared
 * as colour sequences, not as exact coordinates.
 */
#include "support/VentanasPrueba.h"
#include "workbench/FrmPasoAgregacion.h"

#include "Pasos.h"
#include "common/AreaDibujoWidget.h"
#include "common/ComboElididoWidget.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"
#include "model/Kernel.h"
#include "support/Dobles.h"
#include "support/ui/Capturas.h"
#include "workbench/PasoAPaso.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <set>

namespace {

class FrmPasoAgregacionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kernel::SistemaActual = Pasos::SistemaPasos();
        Kernel::PasoSiguiente = PASO_NINGUNO;
        Kernel::SalidaPaso.clear();
        Kernel::VistaAgregacion = VisualizacionAgregacion{};
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::PasoSiguiente = PASO_NINGUNO;
        Kernel::SalidaPaso.clear();
        Kernel::VistaAgregacion = VisualizacionAgregacion{};
    }
    // The colours of the lines drawn, in drawing order, one entry per curve.
    static QList<ColorDibujo> Curvas(const AreaDibujo& a) {
        // Only consecutive line operations are collapsed, so a curve made of many segments counts
        // once. For example, Amarillo, Amarillo, c1, c1 gives {Amarillo, c1}, and two adjacent
        // curves of the same colour would also merge into one entry.
        QList<ColorDibujo> c;
        for (const OperacionDibujo& op : a.Operaciones())
            if (op.Tipo == OperacionDibujo::Linea && (c.isEmpty() || c.last() != op.Color))
                c.append(op.Color);
        return c;
    }
    // These are the colours ColorAleatorio returns for 0.25, 0.5 and 0.75, the same values
    // AleatorioFijo feeds the window in the view test, so the expected label curves match the
    // drawn ones in order.
    const ColorDibujo c1 = PasoAPaso::ColorAleatorio(0.25);
    const ColorDibujo c2 = PasoAPaso::ColorAleatorio(0.5);
    const ColorDibujo c3 = PasoAPaso::ColorAleatorio(0.75);
};

} // namespace

TEST_F(FrmPasoAgregacionTest, ElResultadoEsElConjuntoAgregadoDeLaEvaluacion) {
    // A reference evaluation on a copy (Difuminar, then Inferir) gives the aggregated set the
    // window must leave in the Kernel system.
    Sistema evaluado = Kernel::SistemaActual;
    Fuzzy::Difuminar(evaluado, 0, true, 0);
    InferEngine::Inferir(evaluado);
    FrmPasoAgregacion w(VentanasDePrueba());
    w.show();
    EXPECT_EQ(w.windowTitle(), "(4) Paso a paso [Agregación]");
    // VistaAgregacion is reset to its default in SetUp, so the window opens in mode 0, with the
    // radio button for the result alone checked and only the yellow aggregated set drawn.
    EXPECT_TRUE(w.OBotEN->isChecked());
    EXPECT_EQ(w.LblOp->text(), "OP. AGREGACIÓN: Maximo");
    EXPECT_EQ(Curvas(*w.PBoxGrafico), (QList<ColorDibujo>{Colores::Amarillo}));
    const Salida& p = Kernel::SistemaActual.Salidas[0];
    EXPECT_EQ(p.XAgregacion, evaluado.Salidas[0].XAgregacion);
    EXPECT_EQ(p.YAgregacion, evaluado.Salidas[0].YAgregacion);
}

TEST_F(FrmPasoAgregacionTest, CadaVistaDibujaSusCurvasYSoloElResultadoEscribeElOperador) {
    // Fixes the random colours to c1, c2 and c3 for as long as this object lives.
    AleatorioFijo aleatorio({0.25, 0.5, 0.75});
    FrmPasoAgregacion w(VentanasDePrueba());
    w.show();
    // A sentinel text shows whether a view command rewrites the operator label: modes 3 and 1
    // leave it as it was, modes 2 and 0 write the operator.
    w.LblOp->setText("anterior");
    const struct {
        QRadioButton* FrmPasoAgregacion::*Opcion;
        void (FrmPasoAgregacion::*Comando)();
        int Modo;
        QList<ColorDibujo> Curvas;
        const char* Op;
    } casos[] = {
        {&FrmPasoAgregacion::ObotEA, &FrmPasoAgregacion::ObotEA_Click, 3, {c1, c2, c3}, "anterior"},
        // Every label before the result, so the yellow set lies on top.
        {&FrmPasoAgregacion::OBotET,
         &FrmPasoAgregacion::OBotET_Click,
         2,
         {c1, c2, c3, Colores::Amarillo},
         "OP. AGREGACIÓN: Maximo"},
        {&FrmPasoAgregacion::OBotEU, &FrmPasoAgregacion::OBotEU_Click, 1, {c1}, "x"},
        {&FrmPasoAgregacion::OBotEN,
         &FrmPasoAgregacion::OBotEN_Click,
         0,
         {Colores::Amarillo},
         "OP. AGREGACIÓN: Maximo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Modo);
        w.LblOp->setText("x");
        if (c.Modo == 3)
            w.LblOp->setText("anterior");
        (w.*c.Opcion)->setChecked(true);
        (w.*c.Comando)();
        EXPECT_EQ(Kernel::VistaAgregacion.Modo, c.Modo);
        EXPECT_EQ(Curvas(*w.PBoxGrafico), c.Curvas);
        EXPECT_EQ(w.LblOp->text(), QString::fromUtf8(c.Op));
        // The label box is enabled only in mode 1, the single-label view, whose one curve is c1.
        EXPECT_EQ(w.CBoxEtiqueta->isEnabled(), c.Modo == 1);
    }
}

TEST_F(FrmPasoAgregacionTest, LaVistaYLaEtiquetaSeRecuerdanEntreAperturas) {
    {
        FrmPasoAgregacion w(VentanasDePrueba());
        w.show();
        w.OBotEU->setChecked(true);
        w.OBotEU_Click();
        // Output P has three labels, and the single-label view starts on the first one.
        EXPECT_EQ(w.CBoxEtiqueta->count(), 3);
        EXPECT_EQ(w.CBoxEtiqueta->currentText(), "BAJA");
        w.CBoxEtiqueta->setCurrentIndex(2);
        // setCurrentIndex alone does not emit activated, so the signal is raised by hand to reach
        // the window's handler, which stores the index in VistaAgregacion.
        Q_EMIT w.CBoxEtiqueta->activated(2);
        EXPECT_EQ(Kernel::VistaAgregacion.Etiqueta, 2);
        // The next-step button records the aggregation step's successor and the name of the output
        // shown, so the following window can reopen on it.
        w.BotPasoPosterior->click();
        EXPECT_EQ(Kernel::PasoSiguiente, PASO_CONCRECION);
        EXPECT_EQ(Kernel::SalidaPaso, "P");
    }
    {
        FrmPasoAgregacion w(VentanasDePrueba());
        w.show();
        // A new window restores mode 1 and label index 2, and draws it at once.
        EXPECT_TRUE(w.OBotEU->isChecked());
        EXPECT_EQ(w.CBoxEtiqueta->currentText(), "ALTA");
        EXPECT_EQ(w.PBoxGrafico->Operaciones().isEmpty(), false);
        w.BotPasoAnterior->click();
        EXPECT_EQ(Kernel::PasoSiguiente, PASO_IMPLICACION);
    }
    // A label index past the labels of the output shown falls back to the first label.
    Kernel::VistaAgregacion.Etiqueta = 4;
    FrmPasoAgregacion w(VentanasDePrueba());
    w.show();
    EXPECT_TRUE(w.OBotEU->isChecked());
    EXPECT_EQ(w.CBoxEtiqueta->currentText(), "BAJA");
    // The reset index is written back to the shared view state, not just shown.
    EXPECT_EQ(Kernel::VistaAgregacion.Etiqueta, 0);
}

TEST_F(FrmPasoAgregacionTest, OtraSalidaEnModoEtiquetaLlenaSusEtiquetas) {
    Sistema& s = Kernel::SistemaActual;
    // Output Q gets a second label, and the added rule uses Q, so Q is listed beside P. Q then has
    // two labels, UNICA and OTRA.
    s.Salidas[1].ConjDifusos.append(Construccion::Triangulo("OTRA", 0.5, 1, 1));
    s.Reglas.append(
        Construccion::Si({Construccion::Term("H", "SECA")}, Construccion::Term("Q", "UNICA")));
    // Mode 1 with label index 2, which on P is ALTA.
    Kernel::VistaAgregacion = {1, 2};
    FrmPasoAgregacion w(VentanasDePrueba());
    w.show();
    EXPECT_EQ(w.CBoxEtiqueta->currentText(), "ALTA");
    w.CBoxSalidas->setCurrentIndex(1);
    Q_EMIT w.CBoxSalidas->activated(1);
    EXPECT_EQ(w.IdSalida, 1);
    EXPECT_EQ(w.CBoxEtiqueta->count(), 2);
    EXPECT_EQ(w.CBoxEtiqueta->currentText(), "UNICA");
    // Switching output resets the label to the new output's first one and stores index 0.
    EXPECT_EQ(Kernel::VistaAgregacion.Etiqueta, 0);
}

// The label box opens wide enough for the labels of every output listed: on the large screen,
// the longer label of another output shows whole after switching, in a window of the same size.
TEST_F(FrmPasoAgregacionTest, LaEtiquetaDeOtraSalidaSeVeEntera) {
    const char* larga = "ETIQUETA DE SALIDA CON UN NOMBRE MUY LARG";
    Sistema& s = Kernel::SistemaActual;
    s.Salidas[1].ConjDifusos[0].Etiqueta = QString::fromLatin1(larga);
    s.Reglas.append(
        Construccion::Si({Construccion::Term("H", "SECA")}, Construccion::Term("Q", larga)));
    Kernel::VistaAgregacion = {1, 0};
    // Simulates a large screen so the window has room to size the label box for the 41-character
    // label of output Q.
    PantallaSimulada pantalla(QSize(1600, 1000));
    FrmPasoAgregacion w(VentanasDePrueba());
    w.show();
    // Lets layout and resize events run before the shown and visible texts are read.
    QApplication::processEvents();
    auto* caja = qobject_cast<ComboElididoWidget*>(w.CBoxEtiqueta);
    ASSERT_NE(caja, nullptr);
    EXPECT_EQ(caja->TextoMostrado(), "BAJA");
    const QSize antes = w.size();
    w.CBoxSalidas->setCurrentIndex(1);
    Q_EMIT w.CBoxSalidas->activated(1);
    QApplication::processEvents();
    // TextoVisible equal to TextoMostrado means the label is not elided, and the unchanged window
    // size shows no resize was needed after switching.
    EXPECT_EQ(caja->TextoMostrado().toStdString(), larga);
    EXPECT_EQ(caja->TextoVisible().toStdString(), larga);
    EXPECT_EQ(w.size(), antes);
}

TEST_F(FrmPasoAgregacionTest, SinActivacionElAgregadoEsLaPrimeraEtiquetaImplicada) {
    // Only R2 (T CALIENTE OR H SECA), with T = 17 and H = 100: nothing is activated.
    Sistema& s = Kernel::SistemaActual;
    s.Reglas = {s.Reglas[2]};
    s.Entradas[1].VCrisps[0] = 100;
    FrmPasoAgregacion w(VentanasDePrueba());
    w.show();
    const Salida& p = Kernel::SistemaActual.Salidas[0];
    for (const ConjuntoDifuso& c : p.ConjDifusos)
        EXPECT_EQ(c.GradoActivacion, 0);
    EXPECT_EQ(p.XAgregacion, p.ConjDifusos[0].XImplicacion);
    EXPECT_EQ(p.YAgregacion, p.ConjDifusos[0].YImplicacion);
}

TEST_F(FrmPasoAgregacionTest, SinSalidasListadasNadaFalla) {
    Kernel::SistemaActual.Reglas.clear();
    Kernel::VistaAgregacion = {1, 1};
    FrmPasoAgregacion w(VentanasDePrueba());
    w.show();
    // With no rules, no output is listed, so the combos stay empty, the view options are disabled
    // and nothing is drawn. The stored label index 1 is kept because there are no labels to check
    // it against.
    EXPECT_EQ(w.CBoxSalidas->count(), 0);
    EXPECT_FALSE(w.OBotEN->isEnabled());
    EXPECT_EQ(w.CBoxEtiqueta->count(), 0);
    EXPECT_TRUE(w.PBoxGrafico->Operaciones().isEmpty());
    EXPECT_EQ(Kernel::VistaAgregacion.Etiqueta, 1);
}
