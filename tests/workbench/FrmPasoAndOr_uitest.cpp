/*
 * Tests for the rule activation (And/Or) step window over the shared Kernel system. On opening,
 * the window lists only the rules that take part, selects the first one and computes its
 * activation degree from the current input values. Each later selection recomputes the degree and
 * writes it into the rule. The fixture resets SistemaActual and PasoSiguiente around each test
 * because the window reads the system and sets the next step globally.
 */
#include "support/VentanasPrueba.h"
#include "workbench/FrmPasoAndOr.h"

#include "Pasos.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"
#include "support/Dobles.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class FrmPasoAndOrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kernel::SistemaActual = Pasos::SistemaPasos();
        Kernel::PasoSiguiente = PASO_NINGUNO;
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::PasoSiguiente = PASO_NINGUNO;
    }
};

} // namespace

TEST_F(FrmPasoAndOrTest, ListaLasReglasQueParticipanYMuestraLaPrimera) {
    FrmPasoAndOr w(VentanasDePrueba());
    w.show();
    EXPECT_EQ(w.windowTitle(), "(2) Paso a paso [Activación Reglas (And/Or)]");
    ASSERT_EQ(w.LstReglas->topLevelItemCount(), 3); // the passive R[3] is not listed
    EXPECT_EQ(w.LstReglas->topLevelItem(1)->text(0),
              "R[1]: SI T ES TEMPLADA Y H ES HUMEDA ENTONCES P ES MEDIA ");
    // Each list item keeps the rule's identifier under Qt::UserRole, apart from its displayed
    // text.
    EXPECT_EQ(w.LstReglas->topLevelItem(2)->data(0, Qt::UserRole).toString(), "R2");
    // Icons are compared by cacheKey, which matches only when the item holds the same pixmap
    // Recursos::Icono returns.
    EXPECT_EQ(w.LstReglas->topLevelItem(0)->icon(0).cacheKey(),
              Recursos::Icono("Activa").cacheKey());
    EXPECT_EQ(w.LblOpAnd->text(), " Op. And: Minimo");
    EXPECT_EQ(w.LblOpOr->text(), " Op. Or: Maximo");
    EXPECT_EQ(w.ReglaActual, 0);
    EXPECT_TRUE(w.LstReglas->topLevelItem(0)->isSelected());
    // Rule 0 has one antecedent, so its degree equals that term's possibility, 0,2222, printed
    // with a decimal comma.
    EXPECT_EQ(w.TxtBoxAnt->toPlainText(), "REGLA [0]\n<SI>\nT ES FRIA  -->  POSS = 0,2222");
    EXPECT_EQ(w.LblGActivacion->text(), "0,2222");
}

TEST_F(FrmPasoAndOrTest, CadaSeleccionRecalculaDesdeLosValoresActuales) {
    FrmPasoAndOr w(VentanasDePrueba());
    w.show();
    // Calls the click handler directly on the item for rule 1, bypassing mouse events.
    w.LstReglas_ItemClick(w.ItemRegla(1));
    EXPECT_EQ(w.ReglaActual, 1);
    // AND with the Minimo operator gives min(0,5714, 1) = 0,5714.
    EXPECT_EQ(w.LblGActivacion->text(), "0,5714");
    EXPECT_EQ(w.TxtBoxAnt->toPlainText(), "REGLA [1]\n<SI>\nT ES TEMPLADA Y  --> POSS = 0,5714\n"
                                          "H ES HUMEDA  -->  POSS = 1");
    // Another input value: the same rule shows the new possibilities and degree.
    Kernel::SistemaActual.Entradas[0].VCrisps[0] = 24.5;
    w.LstReglas_ItemClick(w.ItemRegla(1));
    // At T = 24.5, TEMPLADA gives 2.5/7 ≈ 0,3571, the smaller of the two terms, and the exact
    // value is stored in the rule itself.
    EXPECT_EQ(w.LblGActivacion->text(), "0,3571");
    EXPECT_NEAR(Kernel::SistemaActual.Reglas[1].GradoActivacion, 2.5 / 7, 1e-12);
    w.LstReglas_ItemClick(w.ItemRegla(2)); // OR of CALIENTE 0,5 and SECA 0
    EXPECT_EQ(w.LblGActivacion->text(), "0,5");
}

TEST_F(FrmPasoAndOrTest, UnaReglaSemiActivaNoRecalculaSusTerminosPasivos) {
    Sistema& s = Kernel::SistemaActual;
    // Rule 1 is made semi-active with its H term passive, and that term's possibility is preset to
    // 0,125.
    s.Reglas[1].Estado = ER_SEMIACTIVA;
    s.Reglas[1].Antecedentes[1].Estado = ET_PASIVO;
    s.Entradas[1].ConjDifusos[1].Posibilidad = 0.125;
    FrmPasoAndOr w(VentanasDePrueba());
    w.show();
    EXPECT_EQ(w.ItemRegla(1)->icon(0).cacheKey(), Recursos::Icono("Semi-Activa").cacheKey());
    w.LstReglas_ItemClick(w.ItemRegla(1));
    // The preset is not overwritten, and it does not lower the degree: min with 0,125 would give
    // 0,125, but the degree stays 0,5714 from T TEMPLADA.
    EXPECT_EQ(s.Entradas[1].ConjDifusos[1].Posibilidad, 0.125);
    EXPECT_EQ(w.LblGActivacion->text(), "0,5714");
    EXPECT_TRUE(w.TxtBoxAnt->toPlainText().endsWith("POSS = 0,125 [variable PASIVA]"));
}

TEST_F(FrmPasoAndOrTest, SinReglasQueParticipenLosBotonesDePasoSiguenFuncionando) {
    // With every rule passive, the list and the text boxes stay empty.
    for (Regla& r : Kernel::SistemaActual.Reglas)
        r.Estado = ER_PASIVA;
    const struct {
        QPushButton* FrmPasoAndOr::*Boton;
        int Paso;
    } casos[] = {{&FrmPasoAndOr::BotPasoAnterior, PASO_COMPARACION},
                 {&FrmPasoAndOr::BotPasoSgte, PASO_IMPLICACION}};
    for (const auto& c : casos) {
        FrmPasoAndOr w(VentanasDePrueba());
        w.show();
        EXPECT_EQ(w.LstReglas->topLevelItemCount(), 0);
        EXPECT_EQ(w.TxtBoxAnt->toPlainText(), "");
        EXPECT_EQ(w.LblGActivacion->text(), "");
        (w.*c.Boton)->click();
        EXPECT_EQ(Kernel::PasoSiguiente, c.Paso);
        EXPECT_FALSE(w.isVisible());
    }
}
