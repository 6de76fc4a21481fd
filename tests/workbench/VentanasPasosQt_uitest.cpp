/*
 * Walks the step-by-step windows through their buttons and checks their titles, the kernel's step
 * globals, and how each window is built. The fixture loads the steps system into the kernel and
 * clears PasoSiguiente, EntradaPaso and SalidaPaso afterwards. Recorrer queues one modal handler
 * per button name. Each handler records the window's title and queues the handler for the next
 * window before it clicks, because the click opens the next modal window from inside the current
 * handler. Other tests build windows directly with CrearVentana and inspect their drawing and
 * position.
 */
#include "support/VentanasPrueba.h"
#include "workbench/VentanasPasosQt.h"

#include "Pasos.h"
#include "common/AreaDibujoWidget.h"
#include "model/Kernel.h"
#include "support/Dobles.h"
#include "support/ui/Modales.h"
#include "workbench/VentanaPasoQt.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class VentanasPasosTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kernel::SistemaActual = Pasos::SistemaPasos();
        Kernel::PasoSiguiente = PASO_NINGUNO;
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::PasoSiguiente = PASO_NINGUNO;
        // The windows leave the remembered input and output here, as the first test shows, so they
        // are cleared for the next test.
        Kernel::EntradaPaso.clear();
        Kernel::SalidaPaso.clear();
    }
    // Each window shown is recorded, then left by the button named (or by Esc, the close box,
    // when the name is empty).
    void Recorrer(std::vector<const char*> botones) {
        if (botones.empty())
            return;
        // The list is captured by value and the lambda is mutable, so each handler owns what
        // remains. With five names, the first handler takes one and registers a handler for the
        // other four.
        AlAparecerModal([this, botones](QWidget* w) mutable {
            titulos.append(w->windowTitle());
            const char* boton = botones.front();
            botones.erase(botones.begin());
            Recorrer(botones);
            // An empty name means the window is left with Escape instead of a button.
            if (*boton)
                w->findChild<QPushButton*>(QString::fromLatin1(boton))->click();
            else
                QTest::keyClick(w, Qt::Key_Escape);
        });
    }
    QStringList titulos;
};

} // namespace

TEST_F(VentanasPasosTest, LosBotonesDeAvanceLlevanDelPaso1AlPaso5YElCierreAcaba) {
    VentanasPasosQt pasos{VentanasDePrueba()};
    // Three BotPasoSgte clicks take steps 1 to 4, and BotPasoPosterior takes step 4 to step 5, as
    // the titles show. The empty name closes step 5.
    Recorrer({"BotPasoSgte", "BotPasoSgte", "BotPasoSgte", "BotPasoPosterior", ""});
    VentanasDePrueba().PasoAPaso(1);
    EXPECT_EQ(titulos, (QStringList{"(1) Paso a paso [Comparación]",
                                    "(2) Paso a paso [Activación Reglas (And/Or)]",
                                    "(3) Paso a paso [Implicación]", "(4) Paso a paso [Agregación]",
                                    "(5) Paso a paso [Concreción]"}));
    // After the close, no step is pending and no modal window remains. The output and input the
    // windows used stay remembered.
    EXPECT_EQ(Kernel::PasoSiguiente, PASO_NINGUNO);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Kernel::SalidaPaso, "P");
    EXPECT_EQ(Kernel::EntradaPaso, "T");
}

TEST_F(VentanasPasosTest, HaciaAtrasYOtraVezAdelante) {
    VentanasPasosQt pasos{VentanasDePrueba()};
    // From step 3 the walk goes back twice to step 1, then forward once to step 2, where Escape
    // ends it.
    Recorrer({"BotPasoAnterior", "BotPasoAnterior", "BotPasoSgte", ""});
    VentanasDePrueba().PasoAPaso(3);
    EXPECT_EQ(titulos, (QStringList{"(3) Paso a paso [Implicación]",
                                    "(2) Paso a paso [Activación Reglas (And/Or)]",
                                    "(1) Paso a paso [Comparación]",
                                    "(2) Paso a paso [Activación Reglas (And/Or)]"}));
    EXPECT_EQ(Kernel::PasoSiguiente, PASO_NINGUNO);
}

TEST_F(VentanasPasosTest, CadaPasoEsUnaVentanaNueva) {
    for (int paso = 1; paso <= 5; ++paso) {
        // Two calls for the same step give two distinct windows, so no window is reused, and each
        // is modal.
        auto a = VentanasPasosQt::CrearVentana(paso, VentanasDePrueba(), nullptr);
        auto b = VentanasPasosQt::CrearVentana(paso, VentanasDePrueba(), nullptr);
        ASSERT_TRUE(a && b);
        EXPECT_NE(a.get(), b.get());
        EXPECT_TRUE(a->isModal());
    }
    // Step numbers outside 1 to 5 give no window.
    EXPECT_EQ(VentanasPasosQt::CrearVentana(0, VentanasDePrueba(), nullptr), nullptr);
    EXPECT_EQ(VentanasPasosQt::CrearVentana(6, VentanasDePrueba(), nullptr), nullptr);
}

// A remembered output whose labels are all gone: the windows show it without drawing.
TEST_F(VentanasPasosTest, UnaSalidaSinEtiquetasNoSeDibuja) {
    Sistema& s = Kernel::SistemaActual;
    // Output 1 keeps its aggregation points but loses every label.
    s.Salidas[1].ConjDifusos.clear();
    s.Salidas[1].XAgregacion = {0, 0.5, 1};
    s.Salidas[1].YAgregacion = {0, 1, 0};
    Kernel::SalidaPaso = "Q";
    Kernel::VistaAgregacion = {1, 0};
    for (int paso : {PASO_IMPLICACION, PASO_AGREGACION, PASO_CONCRECION}) {
        SCOPED_TRACE(paso);
        auto w = VentanasPasosQt::CrearVentana(paso, VentanasDePrueba(), nullptr);
        w->show();
        auto* dibujo = w->findChild<AreaDibujoWidget*>("PBoxGrafico");
        ASSERT_TRUE(dibujo);
        // Nothing is drawn, and closing the window does not replace the remembered output.
        EXPECT_TRUE(dibujo->Operaciones().isEmpty());
        w->close();
        EXPECT_EQ(Kernel::SalidaPaso, "Q");
    }
    // This kernel global is not reset by TearDown, so the test restores it itself.
    Kernel::VistaAgregacion = {};
}

TEST_F(VentanasPasosTest, UnaVentanaMayorQueLaPrincipalNoSaleDeLaPantalla) {
    auto w = VentanasPasosQt::CrearVentana(PASO_COMPARACION, VentanasDePrueba(), nullptr);
    const QRect libre = w->screen()->availableGeometry();
    // The window is made 300 wider and 200 taller than the free area; after show, its frame must
    // still start inside that area.
    w->resize(libre.width() + 300, libre.height() + 200);
    w->show();
    EXPECT_GE(w->frameGeometry().left(), libre.left());
    EXPECT_GE(w->frameGeometry().top(), libre.top());
}
