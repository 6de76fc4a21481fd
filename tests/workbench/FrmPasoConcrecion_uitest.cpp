/*
 * Tests for the defuzzification step window against a full reference evaluation of the same Kernel
 * system. The window must leave a single crisp value, the same aggregated set and the same
 * per-label characteristics that the engine computes. It draws the aggregated set in yellow with a
 * red mark at the crisp value, and draws a label curve only when asked. It also remembers the
 * output between openings through Kernel::SalidaPaso. The fixture resets the shared globals around
 * every test.
 */
#include "support/VentanasPrueba.h"
#include "workbench/FrmPasoConcrecion.h"

#include "Pasos.h"
#include "common/AreaDibujoWidget.h"
#include "common/Numeros.h"
#include "engine/Defuzzy.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"
#include "model/Kernel.h"
#include "support/Dobles.h"
#include "workbench/PasoAPaso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FrmPasoConcrecionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kernel::SistemaActual = Pasos::SistemaPasos();
        Kernel::PasoSiguiente = PASO_NINGUNO;
        Kernel::SalidaPaso.clear();
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::PasoSiguiente = PASO_NINGUNO;
        Kernel::SalidaPaso.clear();
    }
    // The whole evaluation of the system as it stands.
    static Sistema Evaluado() {
        // Runs the whole pipeline on a copy, from Difuminar through CalcularParametrosEtiquetas,
        // so Kernel::SistemaActual is untouched until the window runs.
        Sistema s = Kernel::SistemaActual;
        Fuzzy::Difuminar(s, 0, true, 0);
        InferEngine::Inferir(s);
        Defuzzy::Concretar(s, 0, true, 0);
        Defuzzy::CalcularParametrosEtiquetas(s, 0);
        return s;
    }
    static int LineasDeColor(const AreaDibujo& a, ColorDibujo c) {
        int n = 0;
        for (const OperacionDibujo& op : a.Operaciones())
            n += op.Tipo == OperacionDibujo::Linea && op.Color == c;
        return n;
    }
    static bool HayColorAleatorio(const AreaDibujo& a) {
        // Treats any colour beyond Colores::Blanco as one from ColorAleatorio, which the label
        // curves use.
        for (const OperacionDibujo& op : a.Operaciones())
            if (op.Color > Colores::Blanco)
                return true;
        return false;
    }
};

} // namespace

TEST_F(FrmPasoConcrecionTest, DejaUnSoloValorIgualAlDeLaEvaluacionYLasCaracteristicas) {
    Kernel::SistemaActual.Salidas[0].VCrisps = QList<double>(25, 3.0); // a sequence left before
    const Sistema evaluado = Evaluado();
    const Salida& e = evaluado.Salidas[0];
    FrmPasoConcrecion w(VentanasDePrueba());
    w.show();
    EXPECT_EQ(w.windowTitle(), "(5) Paso a paso [Concreción]");
    const Salida& p = Kernel::SistemaActual.Salidas[0];
    // The 25 values left in VCrisps must be replaced by exactly one, equal to the engine's value.
    ASSERT_EQ(p.VCrisps.size(), 1);
    EXPECT_EQ(p.VCrisps[0], e.VCrisps[0]);
    EXPECT_EQ(p.XAgregacion, e.XAgregacion);
    EXPECT_EQ(w.LblValor->text(),
              "VALOR ACTUAL (V.CRISP): " + Numeros::General(e.VCrisps[0]) + " [%]");
    EXPECT_EQ(w.LblOp->text(), "CONCRESOR o DEFUZZIFICADOR: Centro de Gravedad (CoG)");
    EXPECT_EQ(w.LblMin->text(), "0 [%]");
    EXPECT_EQ(w.LblMax->text(), "100");
    EXPECT_EQ(w.CBoxEtiqueta->currentText(), "BAJA");
    // Index 0 is the label shown at opening, and index 2 is reached through the activated signal.
    // The four characteristic labels must follow each switch.
    for (int k : {0, 2}) {
        SCOPED_TRACE(k);
        if (k) {
            w.CBoxEtiqueta->setCurrentIndex(k);
            Q_EMIT w.CBoxEtiqueta->activated(k);
        }
        const CaracteristicasConjunto& c = e.ConjDifusos[k].Caracteristicas;
        EXPECT_EQ(p.ConjDifusos[k].Caracteristicas, c);
        EXPECT_EQ(w.LblG->text(), Numeros::General(c.PMC));
        EXPECT_EQ(w.LblS->text(), Numeros::General(c.Area));
        EXPECT_EQ(w.LblW->text(), Numeros::General(c.CoG));
        EXPECT_EQ(w.LblH->text(), Numeros::General(c.Altura));
    }
    EXPECT_EQ(w.LblH->text(), "0,2222"); // ALTA cut at its activation
}

TEST_F(FrmPasoConcrecionTest, DibujaElAgregadoConSuMarcaYLaEtiquetaSoloSiSePide) {
    FrmPasoConcrecion w(VentanasDePrueba());
    w.show();
    EXPECT_FALSE(w.CheckMostrar->isChecked());
    EXPECT_GT(LineasDeColor(*w.PBoxGrafico, Colores::Amarillo), 0);
    // Only the red line segments are checked below.
    EXPECT_EQ(LineasDeColor(*w.PBoxGrafico, Colores::Rojo), 4); // the crisp value's mark
    EXPECT_FALSE(HayColorAleatorio(*w.PBoxGrafico));
    // The mark stands at the crisp value.
    const double valor = Kernel::SistemaActual.Salidas[0].VCrisps[0];
    for (const OperacionDibujo& op : w.PBoxGrafico->Operaciones()) {
        if (op.Color != Colores::Rojo)
            continue;
        // Each red segment must span the crisp value, within a 1e-9 margin for rounding.
        EXPECT_LE(std::min(op.X1, op.X2), valor + 1e-9);
        EXPECT_GE(std::max(op.X1, op.X2), valor - 1e-9);
    }
    // A real mouse click toggles the box and triggers the redraw that adds the label curve.
    QTest::mouseClick(w.CheckMostrar, Qt::LeftButton);
    EXPECT_TRUE(w.CheckMostrar->isChecked());
    EXPECT_TRUE(HayColorAleatorio(*w.PBoxGrafico));
    // The label curve lies under the aggregated set.
    const QList<OperacionDibujo>& ops = w.PBoxGrafico->Operaciones();
    EXPECT_GT(ops.first().Color, Colores::Blanco);
}

TEST_F(FrmPasoConcrecionTest, UnConcresorSinMetodoMuestraElValorQueDejaElMotor) {
    // This concretor index, set only in this test, leaves VCrisps at {0}, and the window shows
    // that value.
    Kernel::SistemaActual.Salidas[0].Concresor = 1;
    FrmPasoConcrecion w(VentanasDePrueba());
    w.show();
    EXPECT_EQ(Kernel::SistemaActual.Salidas[0].VCrisps, QList<double>{0});
    EXPECT_EQ(w.LblValor->text(), "VALOR ACTUAL (V.CRISP): 0 [%]");
}

TEST_F(FrmPasoConcrecionTest, VuelveALaSalidaRecordadaConSuPrimeraEtiqueta) {
    Sistema& s = Kernel::SistemaActual;
    // Gives output Q a second label and a rule that uses it, so Q is listed with labels UNICA and
    // OTRA.
    s.Salidas[1].ConjDifusos.append(Construccion::Triangulo("OTRA", 0.5, 1, 1));
    s.Reglas.append(
        Construccion::Si({Construccion::Term("H", "SECA")}, Construccion::Term("Q", "OTRA")));
    {
        FrmPasoConcrecion w(VentanasDePrueba());
        w.show();
        // Label 2 is chosen on P first, so the test can show that switching output resets it.
        w.CBoxEtiqueta->setCurrentIndex(2);
        Q_EMIT w.CBoxEtiqueta->activated(2);
        w.CBoxSalidas->setCurrentIndex(1);
        Q_EMIT w.CBoxSalidas->activated(1);
        EXPECT_EQ(w.CBoxEtiqueta->count(), 2);
        EXPECT_EQ(w.CBoxEtiqueta->currentText(), "UNICA");
        EXPECT_EQ(w.IdEtiqueta, 0);
        // Shows Q's universe maximum, 1, in place of P's.
        EXPECT_EQ(w.LblMax->text(), "1");
        w.BotPasoAnterior->click();
        EXPECT_EQ(Kernel::PasoSiguiente, PASO_AGREGACION);
        // The previous-step button records the aggregation step and the output shown.
        EXPECT_EQ(Kernel::SalidaPaso, "Q");
    }
    FrmPasoConcrecion w(VentanasDePrueba());
    w.show();
    // The new window reopens on the remembered output with its first label.
    EXPECT_EQ(w.IdSalida, 1);
    EXPECT_EQ(w.CBoxSalidas->currentText(), "Q");
    EXPECT_EQ(w.CBoxEtiqueta->currentText(), "UNICA");
}

TEST_F(FrmPasoConcrecionTest, SinSalidasListadasNadaFalla) {
    Kernel::SistemaActual.Reglas.clear();
    // With no rules, nothing is listed, and the crisp value 5 must survive both the opening and a
    // direct call to Dibujar.
    Kernel::SistemaActual.Salidas[0].VCrisps = {5};
    FrmPasoConcrecion w(VentanasDePrueba());
    w.show();
    EXPECT_EQ(w.CBoxSalidas->count(), 0);
    EXPECT_FALSE(w.CBoxEtiqueta->isEnabled());
    EXPECT_FALSE(w.CheckMostrar->isEnabled());
    EXPECT_EQ(w.LblG->text(), "valor...");
    w.Dibujar();
    EXPECT_TRUE(w.PBoxGrafico->Operaciones().isEmpty());
    EXPECT_EQ(Kernel::SistemaActual.Salidas[0].VCrisps, QList<double>{5});
}
