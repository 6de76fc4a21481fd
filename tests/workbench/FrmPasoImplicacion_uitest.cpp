/*
 * Drives the implication step window over the example system from Pasos, reading its widgets after
 * clicks and emitted signals and comparing them with the kernel's shared state. The fixture resets
 * Kernel::SistemaActual, PasoSiguiente and SalidaPaso before and after each test, because the
 * window reads and writes those globals. The tests cover several cases: the label cycle with its
 * drawn implied set, recomputation on each label change, the output remembered across two windows,
 * and a system with no listed outputs.
 */
#include "support/VentanasPrueba.h"
#include "workbench/FrmPasoImplicacion.h"

#include "Pasos.h"
#include "common/AreaDibujoWidget.h"
#include "model/Kernel.h"
#include "support/Dobles.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FrmPasoImplicacionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from a fresh example system, because later tests edit its input values
        // and rules in place.
        Kernel::SistemaActual = Pasos::SistemaPasos();
        Kernel::PasoSiguiente = PASO_NINGUNO;
        Kernel::SalidaPaso.clear();
    }
    void TearDown() override {
        // An empty system is left so that no later test sees the example's rules or a step left
        // behind.
        Kernel::SistemaActual = Sistema{};
        Kernel::PasoSiguiente = PASO_NINGUNO;
        Kernel::SalidaPaso.clear();
    }
};

} // namespace

TEST_F(FrmPasoImplicacionTest, AbreEnLaSegundaEtiquetaYRecorreLasEtiquetasEnCirculo) {
    // The window opens on label 1, not 0, as the first row of pasos records with no click before
    // it.
    FrmPasoImplicacion w(VentanasDePrueba());
    w.show();
    EXPECT_EQ(w.windowTitle(), "(3) Paso a paso [Implicación]");
    EXPECT_EQ(w.CBoxSalidas->count(), 1); // Q is concluded by no rule
    EXPECT_EQ(w.CBoxSalidas->currentText(), "P");
    // Each row is a click (or none) followed by the label index and texts it must then show.
    // BotSgte goes from 1 to 2 and wraps to 0, and BotAnt goes back from 0 to 2.
    const struct {
        QPushButton* Boton;
        int Etiqueta;
        const char* Texto;
        const char* Grado;
    } pasos[] = {
        {nullptr, 1, "<< ETIQ. MEDIA >>", "G.ACTIVACIÓN = 0,5714"},
        {w.BotSgte, 2, "<< ETIQ. ALTA >>", "G.ACTIVACIÓN = 0,2222"},
        // Concluded only by R2, whose degree is 0, and by the passive R3.
        {w.BotSgte, 0, "<< ETIQ. BAJA >>", "G.ACTIVACIÓN = 0"},
        {w.BotAnt, 2, "<< ETIQ. ALTA >>", "G.ACTIVACIÓN = 0,2222"},
    };
    for (const auto& p : pasos) {
        if (p.Boton)
            QTest::mouseClick(p.Boton, Qt::LeftButton);
        EXPECT_EQ(w.IdEtiqueta, p.Etiqueta);
        EXPECT_EQ(w.LblEtq->text(), p.Texto);
        EXPECT_EQ(w.LblGActivacion->text(), QString::fromUtf8(p.Grado));
        EXPECT_EQ(w.LblPoss->text(), "OP. IMPLICACIÓN: T-Minimo");
        // The yellow implied set is drawn at the label's degree.
        double alto = 0;
        // The highest Y among the yellow operations is the height of the implied set, and it must
        // equal the activation degree stored for that label in the output.
        for (const OperacionDibujo& op : w.PBoxGrafico->Operaciones())
            if (op.Color == Colores::Amarillo)
                alto = std::max({alto, op.Y1, op.Y2});
        EXPECT_NEAR(alto, Kernel::SistemaActual.Salidas[0].ConjDifusos[p.Etiqueta].GradoActivacion,
                    1e-12);
    }
}

TEST_F(FrmPasoImplicacionTest, NadaSeGuardaDeUnaVezAOtra) {
    FrmPasoImplicacion w(VentanasDePrueba());
    w.show();
    EXPECT_EQ(w.LblGActivacion->text(), "G.ACTIVACIÓN = 0,5714");
    // The input changes after opening. A click forward and back must recompute from the kernel, so
    // for 24.5 the degree shows 0,3571 instead of the 0,5714 shown at opening.
    Kernel::SistemaActual.Entradas[0].VCrisps[0] = 24.5;
    QTest::mouseClick(w.BotSgte, Qt::LeftButton);
    QTest::mouseClick(w.BotAnt, Qt::LeftButton);
    EXPECT_EQ(w.LblGActivacion->text(), "G.ACTIVACIÓN = 0,3571");
}

TEST_F(FrmPasoImplicacionTest, DejaLaSalidaAlCerrarYVuelveAElla) {
    Sistema& s = Kernel::SistemaActual;
    // Q becomes a listed output too.
    s.Reglas.append(
        Construccion::Si({Construccion::Term("H", "SECA")}, Construccion::Term("Q", "UNICA")));
    {
        FrmPasoImplicacion w(VentanasDePrueba());
        w.show();
        EXPECT_EQ(w.CBoxSalidas->count(), 2);
        w.CBoxSalidas->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated, so the signal is sent by hand, as a
        // user's choice would send it.
        Q_EMIT w.CBoxSalidas->activated(1);
        EXPECT_EQ(w.IdSalida, 1);
        EXPECT_EQ(w.LblEtq->text(), ""); // nothing drawn until a label command
        EXPECT_TRUE(w.PBoxGrafico->Operaciones().isEmpty());
        QTest::mouseClick(w.BotSgte, Qt::LeftButton); // the only label
        EXPECT_EQ(w.LblEtq->text(), "<< ETIQ. UNICA >>");
        // Going on to the next step records the step and the chosen output's name in the kernel,
        // which the second window below reads back.
        w.BotPasoSgte->click();
        EXPECT_EQ(Kernel::PasoSiguiente, PASO_AGREGACION);
        EXPECT_EQ(Kernel::SalidaPaso, "Q");
    }
    // A new window takes the output named in SalidaPaso, index 1, rather than the first listed
    // output.
    FrmPasoImplicacion w(VentanasDePrueba());
    w.show();
    EXPECT_EQ(w.IdSalida, 1);
    EXPECT_EQ(w.CBoxSalidas->currentText(), "Q");
    w.BotPasoAnterior->click();
    EXPECT_EQ(Kernel::PasoSiguiente, PASO_ACTIVACION);
}

TEST_F(FrmPasoImplicacionTest, SinSalidasListadasNadaFalla) {
    // With no rules, no output is concluded, so the list is empty and both label buttons are
    // disabled. Calling the click handler directly must still draw nothing.
    Kernel::SistemaActual.Reglas.clear();
    FrmPasoImplicacion w(VentanasDePrueba());
    w.show();
    EXPECT_EQ(w.CBoxSalidas->count(), 0);
    EXPECT_FALSE(w.BotSgte->isEnabled());
    EXPECT_FALSE(w.BotAnt->isEnabled());
    w.BotSgte_Click();
    EXPECT_TRUE(w.PBoxGrafico->Operaciones().isEmpty());
    // Escape closes the window without naming an output, so SalidaPaso stays empty.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(Kernel::SalidaPaso, "");
}
