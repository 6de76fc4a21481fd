/*
 * Drives the inference options dialog and the output computation window through the test frame,
 * and checks that an AND operator chosen in the dialog changes the result the window shows next.
 * The fixture puts a two-input, one-rule system into Kernel::SistemaActual with an open file, and
 * clears both globals afterwards. ResultadoMostrado catches the modal output window, reads its
 * value label and closes it. Esperado computes the same text directly on a copy of the system with
 * a given AND operator. Each modal handler is registered with AlAparecerModal before the call that
 * opens its window.
 */
#include "support/VentanasPrueba.h"
#include "workbench/VentanasCalculoQt.h"

#include "engine/Construccion.h"
#include "model/Kernel.h"
#include "support/Dobles.h"
#include "support/ui/Modales.h"
#include "workbench/CalculoSalidas.h"
#include "workbench/FrmCalcularSalidas.h"
#include "workbench/FrmOpcionesInferencia.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Construccion;

namespace {

// IF X IS A AND W IS A THEN Y IS B, both inputs at 2.5 (A = 0.5 each): the minimum gives the
// rule 0.5, the algebraic product 0.25.
class VentanasCalculoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sistema s;
        s.MotorInferencia = MotorEstandar();
        const QList<ConjuntoDifuso> a = {Triangulo("A", 0, 5, 10)};
        s.Entradas = {UnaEntrada("X", 0, 10, 2.5, a, {0, 0, 0, 0}),
                      UnaEntrada("W", 0, 10, 2.5, a, {0, 0, 0, 0})};
        s.Salidas = {UnaSalida("Y", 0, 10, {Triangulo("B", 0, 4, 10)}, 0)};
        s.Reglas = {Si({Term("X", "A"), Term("W", "A")}, Term("Y", "B"))};
        // The windows read the system from the kernel, so the fixture installs it there rather
        // than keeping it in the test.
        Kernel::SistemaActual = s;
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
    }
    // Opens the output window through the interface and reads the shown result.
    static QString ResultadoMostrado() {
        QString texto;
        // The handler runs while the modal window is open; closing it lets CalcularSalidas return
        // with the copied text.
        AlAparecerModal([&texto](QWidget* w) {
            auto* ventana = qobject_cast<FrmCalcularSalidas*>(w);
            ASSERT_NE(ventana, nullptr);
            texto = ventana->LblValorSalida->text();
            ventana->close();
        });
        VentanasDePrueba().CalcularSalidas();
        return texto;
    }
    static QString Esperado(const Operador& And) {
        // A copy, so the kernel's system is left untouched and only OpAND differs from what the
        // window used.
        Sistema s = Kernel::SistemaActual;
        s.MotorInferencia.OpAND = And;
        CalculoSalidas::CalcularSalidas(s);
        return CalculoSalidas::TextosSalida(s, 0).Valor;
    }
};

} // namespace

TEST_F(VentanasCalculoTest, UnOperadorCambiadoCambiaElSiguienteResultado) {
    VentanasCalculoQt parte{VentanasDePrueba()};
    parte.CrearVentanasInferencia();
    ASSERT_NE(parte.Opciones(), nullptr);
    const QString conMinimo = ResultadoMostrado();
    EXPECT_EQ(conMinimo, Esperado({0, 0}));

    // The general view's double click on the AND node: the dialog on that phase.
    AlAparecerModal([](QWidget* w) {
        auto* d = qobject_cast<FrmOpcionesInferencia*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->LblSeleccionado->text(), " Op. AND:");
        const auto items = d->LstOp->findItems("Producto Algebraico", Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        d->LstOp_ItemClick(items[0]);
        d->BotAceptar->click();
    });
    // Argument 1 opens the dialog on the AND phase, as the label check shows; choosing the
    // algebraic product and accepting stores {1, 0} in the kernel's engine.
    VentanasDePrueba().OpcionesInferencia(1);
    EXPECT_EQ(Kernel::SistemaActual.MotorInferencia.OpAND, (Operador{1, 0}));

    const QString conProducto = ResultadoMostrado();
    EXPECT_EQ(conProducto, Esperado({1, 0}));
    // With the product the rule fires at 0.25 instead of 0.5, so the shown value must change.
    EXPECT_NE(conProducto, conMinimo);

    // The main window's command shows the phase viewed last.
    AlAparecerModal([](QWidget* w) {
        auto* d = qobject_cast<FrmOpcionesInferencia*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->LblSeleccionado->text(), " Op. AND:");
        d->BotCancelar->click();
    });
    // Argument -1 reopens the phase viewed last, still AND; cancelling leaves the operator as it
    // was.
    VentanasDePrueba().OpcionesInferencia(-1);
    parte.DescargarVentanas();
    // Unloading the windows releases the options dialog, so the part no longer hands it out.
    EXPECT_EQ(parte.Opciones(), nullptr);
}
