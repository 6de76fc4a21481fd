/*
 * Unit tests for the window registry in ManagementWindows. Kernel::VentanasEntrada and
 * Kernel::VentanasSalida hold one window per slot, and each window carries its variable id and its
 * slot number. A factory installed by the fixture makes VentanaFalsa objects that log Mostrar,
 * Actualizar and Cerrar to a shared diary, so each test can check which windows were shown,
 * refreshed or closed, and in what order. The fixture saves the options and the previous factory
 * and puts them back afterwards. Scripted messages check the window-limit dialog.
 */
#include "windows/ManagementWindows.h"

#include "common/Plataforma.h"
#include "model/InOut.h"
#include "model/Kernel.h"
#include "shell/SubMain.h"
#include "support/Dobles.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace ManagementWindows;

namespace {

// A window that only records what the registry asks of it; closing takes it out of the
// registry the way a real window does.
class VentanaFalsa : public QObject, public VentanaVariable {
public:
    // Tipo 0 stands for inputs and 1 for outputs, as Ranuras reads it. The diary is shared with
    // the fixture and outlives the window.
    VentanaFalsa(int Tipo, QStringList& Diario) : tipo(Tipo), diario(Diario) {}
    int IdVariable() const override { return id; }
    void FijarIdVariable(int Id) override { id = Id; }
    int IdVentana() const override { return ranura; }
    void FijarIdVentana(int Ranura) override { ranura = Ranura; }
    void Mostrar() override { diario << QStringLiteral("Mostrar %1").arg(id); }
    void ActualizarMe() override { diario << QStringLiteral("Actualizar %1").arg(id); }
    // Like a real window, closing takes this window out of its registry list using its own slot
    // number, unless terca is set.
    void Descargar() override {
        diario << QStringLiteral("Cerrar %1").arg(id);
        cerrada = true;
        if (!terca)
            QuitarVentanaPropia(tipo, this, ranura);
    }
    int tipo;
    int id = -1;
    int ranura = -1;
    bool cerrada = false;
    bool terca = false; // closes without leaving the registry
    QStringList& diario;
};

class RegistroTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kernel::VentanasEntrada.clear();
        Kernel::VentanasSalida.clear();
        opciones = SubMain::OpcionesActuales;
        SubMain::OpcionesActuales.MaxVentanasEntrada = 3;
        SubMain::OpcionesActuales.MaxVentanasSalida = 3;
        // The fixture's vector owns the fake windows. The registry only keeps the raw pointer
        // returned here.
        anterior = InstalarFabrica([this](int tipo) {
            ventanas.push_back(std::make_unique<VentanaFalsa>(tipo, diario));
            return ventanas.back().get();
        });
    }
    void TearDown() override {
        InstalarFabrica(anterior);
        // The lists are cleared here, before the fixture's members are destroyed, so the Kernel
        // globals are left holding no pointers to freed fakes.
        Kernel::VentanasEntrada.clear();
        Kernel::VentanasSalida.clear();
        SubMain::OpcionesActuales = opciones;
    }
    // Variable shown in each slot, in slot order, with each window's own slot number checked.
    std::vector<int> Ranuras(int tipo) {
        std::vector<int> ids;
        const QList<QObject*>& lista = tipo == 0 ? Kernel::VentanasEntrada : Kernel::VentanasSalida;
        for (int k = 0; k < lista.size(); ++k) {
            // The cast relies on every registered window having come from the fixture's factory.
            auto* v = static_cast<VentanaFalsa*>(lista[k]);
            EXPECT_EQ(v->ranura, k);
            ids.push_back(v->id);
        }
        return ids;
    }

    QStringList diario;
    std::vector<std::unique_ptr<VentanaFalsa>> ventanas;
    Fabrica anterior;
    Opciones opciones;
    GuionMensajes mensajes;
};

// The window-limit message uses this style. Every Esperar on MensajeLimite below expects it.
const int kEstiloLimite = Plataforma::MB_OK | Plataforma::MB_EXCLAMACION;

} // namespace

TEST_F(RegistroTest, AbrirCreaUnaVentanaPorVariableYReabrirLaTraeAlFrente) {
    AbrirVentanaEntrada(3);
    EXPECT_EQ(Ranuras(0), std::vector<int>{3});
    // A new window is shown first and refreshed second.
    EXPECT_EQ(diario, (QStringList{"Mostrar 3", "Actualizar 3"}));

    AbrirVentanaEntrada(1);
    AbrirVentanaEntrada(0);
    diario.clear();
    AbrirVentanaEntrada(1);
    // Reopening variable 1 makes no new window: only three fakes exist, and the existing window is
    // shown and refreshed again.
    EXPECT_EQ(ventanas.size(), 3u);
    EXPECT_EQ(Ranuras(0), (std::vector<int>{3, 1, 0}));
    EXPECT_EQ(diario, (QStringList{"Mostrar 1", "Actualizar 1"}));
    EXPECT_EQ(InOut::NumVentanasEoS(0), 3);
    EXPECT_EQ(InOut::NumVentanasEoS(1), 0);
    EXPECT_EQ(mensajes.Mostrados().size(), 0);
}

TEST_F(RegistroTest, AlLimiteSeCierraLaMasAntiguaTrasElMensaje) {
    SubMain::OpcionesActuales.MaxVentanasSalida = 2;
    AbrirVentanaSalida(0);
    AbrirVentanaSalida(1);
    // Windows already open come forward without the message.
    AbrirVentanaSalida(0);
    EXPECT_EQ(mensajes.Mostrados().size(), 0);

    mensajes.Esperar(MensajeLimite(1), kEstiloLimite, "¡Atención!", Plataforma::RES_ACEPTAR);
    diario.clear();
    // At the limit of 2, opening a third variable closes the window in slot 0, shifts the others
    // left and appends the new one. The result is slots {1, 2}.
    AbrirVentanaSalida(2);
    EXPECT_EQ(Ranuras(1), (std::vector<int>{1, 2}));
    EXPECT_TRUE(ventanas[0]->cerrada);
    EXPECT_EQ(diario, (QStringList{"Cerrar 0", "Mostrar 2", "Actualizar 2"}));
    EXPECT_TRUE(MensajeLimite(1).startsWith("El número de ventanas de salida abiertas "
                                            "simultaneamente excede la cantidad límite\r\n"));
    EXPECT_TRUE(MensajeLimite(0).endsWith(
        "Memoria.\r\n\r\nSe procede a descargar de memoria la inicialmente cargada"));

    // Limit 1: the new window ends alone in slot 0.
    SubMain::OpcionesActuales.MaxVentanasEntrada = 1;
    AbrirVentanaEntrada(0);
    mensajes.Esperar(MensajeLimite(0), kEstiloLimite, "¡Atención!", Plataforma::RES_ACEPTAR);
    // With a limit of 1, opening input 1 closes input 0's window, and the new window is left alone
    // in slot 0.
    AbrirVentanaEntrada(1);
    EXPECT_EQ(Ranuras(0), std::vector<int>{1});
}

TEST_F(RegistroTest, CerrarPorVariableRenumeraLasPosterioresYBuscarDaMenosUnoSinVentana) {
    AbrirVentanaEntrada(4);
    AbrirVentanaEntrada(7);
    AbrirVentanaEntrada(2);
    // Buscar returns the slot number, not the variable: variable 2 was opened third and is in slot
    // 2. A variable with no window gives -1.
    EXPECT_EQ(BuscarVentanaEntrada(2), 2);
    EXPECT_EQ(BuscarVentanaEntrada(5), -1);
    EXPECT_EQ(BuscarVentanaSalida(4), -1);

    CerrarVentanaEntrada(7);
    EXPECT_EQ(Ranuras(0), (std::vector<int>{4, 2}));
    // Closing the window in slot 1 moves variable 2 from slot 2 down to slot 1.
    EXPECT_EQ(BuscarVentanaEntrada(2), 1);

    // No window on 5: nothing happens, nothing is said.
    diario.clear();
    CerrarVentanaEntrada(5);
    EXPECT_TRUE(diario.isEmpty());
    EXPECT_EQ(Ranuras(0), (std::vector<int>{4, 2}));

    CerrarVentanaEntrada(4);
    CerrarVentanaEntrada(2);
    EXPECT_EQ(InOut::NumVentanasEoS(0), 0);
    EXPECT_EQ(BuscarVentanaEntrada(2), -1);
}

TEST_F(RegistroTest, UnaVentanaQueSaleConOtraRanuraNoQuitaAOtra) {
    AbrirVentanaEntrada(0);
    AbrirVentanaEntrada(1);
    VentanaFalsa ajena(0, diario);
    ajena.ranura = 0;
    // A window that is not in the list is ignored, even though it claims slot 0.
    QuitarVentanaPropia(0, &ajena, 0);
    EXPECT_EQ(Ranuras(0), (std::vector<int>{0, 1}));
    // A slot number out of step: the window itself is found and taken out.
    QuitarVentanaPropia(0, ventanas[1].get(), 0);
    EXPECT_EQ(Ranuras(0), std::vector<int>{0});
    // A slot number past the end of the list, 5 here, leaves the list untouched.
    QuitarVentana(0, 5);
    EXPECT_EQ(Ranuras(0), std::vector<int>{0});
}

TEST_F(RegistroTest, BorrarUnaVariableBajaElIndiceDeLasVentanasPosteriores) {
    // Inputs 0 and 2 of three have windows; input 1 is deleted.
    AbrirVentanaEntrada(0);
    AbrirVentanaEntrada(2);
    diario.clear();
    // Deleting input 1 lowers the variable index of later windows: variable 2 becomes 1 and is
    // refreshed under its new id.
    VariableEliminada(0, 1);
    EXPECT_EQ(Ranuras(0), (std::vector<int>{0, 1}));
    EXPECT_EQ(diario, QStringList{"Actualizar 1"});

    // The window of the deleted variable itself, if still open, is closed.
    diario.clear();
    // The window of the deleted variable 0 is closed first. Then the window for variable 1 becomes
    // variable 0 and is refreshed.
    VariableEliminada(0, 0);
    EXPECT_EQ(Ranuras(0), std::vector<int>{0});
    EXPECT_EQ(diario, (QStringList{"Cerrar 0", "Actualizar 0"}));
}

TEST_F(RegistroTest, RegistrarUnaVentanaNuevaNoLaMuestraYRespetaElLimite) {
    SubMain::OpcionesActuales.MaxVentanasEntrada = 2;
    AbrirVentanaEntrada(0);
    AbrirVentanaEntrada(1);
    diario.clear();
    mensajes.Esperar(MensajeLimite(0), kEstiloLimite, "¡Atención!", Plataforma::RES_ACEPTAR);
    // Registering at the limit closes the oldest window, just as opening does, but never shows the
    // new one. Only "Cerrar 0" is logged.
    VentanaVariable* v = RegistrarVentana(0, 2);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Ventana(0, 1), v);
    EXPECT_EQ(Ranuras(0), (std::vector<int>{1, 2}));
    EXPECT_EQ(diario, QStringList{"Cerrar 0"});

    // Without a window maker nothing is registered and no window is closed for it.
    InstalarFabrica(nullptr);
    // Without a factory nothing is made, so no window is closed to make room and both slots are
    // left unchanged.
    EXPECT_EQ(RegistrarVentana(0, 3), nullptr);
    AbrirVentanaEntrada(3);
    EXPECT_EQ(Ranuras(0), (std::vector<int>{1, 2}));
}

TEST_F(RegistroTest, CerrarTodasVaciaSoloSuListaAunqueUnaVentanaNoSalgaSola) {
    for (int i : {0, 1, 2})
        AbrirVentanaEntrada(i);
    AbrirVentanaSalida(0);
    ventanas[1]->terca = true;
    diario.clear();
    // Window 1 does not take itself out of the list, but the input list is still emptied. The
    // output window is not touched.
    CerrarTodas(0);
    EXPECT_TRUE(Kernel::VentanasEntrada.isEmpty());
    EXPECT_EQ(diario, (QStringList{"Cerrar 0", "Cerrar 1", "Cerrar 2"}));
    EXPECT_EQ(Ranuras(1), std::vector<int>{0});
}
