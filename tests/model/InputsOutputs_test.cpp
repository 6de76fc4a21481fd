/*
 * Tests the Inputs and Outputs helpers that count variables by state, name an input's fuzzifier,
 * and remove or insert elements in a list of variables. Removal copies the element out so it can
 * be put back. The undo test drives the static EntradaEliminada and HayEntradaEliminada by hand,
 * and the tests that touch globals hold a SistemaPrueba::GlobalesGuardados for their whole body.
 */
#include "model/Inputs.h"
#include "model/Kernel.h"
#include "model/Outputs.h"
#include "model/SistemaPrueba.h"

#include <gtest/gtest.h>

namespace {

// Builds a bare input with only a name and a state, active unless a state is given.
Entrada Llamada(const char* nombre, int estado = EV_ACTIVA) {
    Entrada e;
    e.Nombre = QString::fromUtf8(nombre);
    e.Estado = estado;
    return e;
}

// Names are kept in fixed-width padded form, so they are trimmed before comparison.
QStringList Nombres(const QList<Entrada>& l) {
    QStringList r;
    for (const Entrada& e : l)
        r << e.Nombre.trimmed();
    return r;
}

} // namespace

TEST(Inputs, ContarPorEstado) {
    Sistema s;
    // An empty system counts zero of each kind.
    EXPECT_EQ(Inputs::NumEntradas(s), 0);
    EXPECT_EQ(Inputs::NumEntradasActivas(s), 0);
    EXPECT_EQ(Inputs::NumEntradasPasivas(s), 0);
    // Any state other than 0 counts as passive.
    s.Entradas << Llamada("E0") << Llamada("E1", EV_PASIVA) << Llamada("E2") << Llamada("E3", 7);
    EXPECT_EQ(Inputs::NumEntradas(s), 4);
    EXPECT_EQ(Inputs::NumEntradasActivas(s), 2);
    EXPECT_EQ(Inputs::NumEntradasPasivas(s), 2);

    // The outputs added by resize count as active, so a default-built output is in the active
    // state.
    s.Salidas.resize(3);
    s.Salidas[1].Estado = EV_PASIVA;
    EXPECT_EQ(Outputs::NumSalidas(s), 3);
    EXPECT_EQ(Outputs::NumSalidasActivas(s), 2);
    EXPECT_EQ(Outputs::NumSalidasPasivas(s), 1);
}

TEST(Inputs, LosRecuentosSinArgumentosLeenElSistemaCargado) {
    SistemaPrueba::GlobalesGuardados guardados;
    // The argument-free counts read Kernel::SistemaActual; the fixture has two inputs and one
    // output.
    Kernel::SistemaActual = SistemaPrueba::Crear();
    EXPECT_EQ(Inputs::NumEntradas(), 2);
    EXPECT_EQ(Outputs::NumSalidas(), 1);
    // After LimpiarSistema the same call sees an empty list.
    Kernel::LimpiarSistema(Kernel::SistemaActual);
    EXPECT_EQ(Inputs::NumEntradas(), 0);
}

TEST(Inputs, NombreDelDifusor) {
    Sistema s = SistemaPrueba::Crear();
    const std::pair<int, const char*> casos[] = {
        {20, "Singleton"},          {21, "Intervalo"}, {22, "Triangulo"}, {23, "Trapecio"},
        {24, "Trapecio Extendido"}, {25, ""},          {19, ""}};
    // Codes 20 to 24 each have a name; 19 and 25, just outside that range, give an empty one.
    for (const auto& [codigo, nombre] : casos) {
        s.Entradas[1].Difusor.Tipo = codigo;
        EXPECT_EQ(Inputs::NombreDifusorEntrada(s, 1), QString::fromUtf8(nombre)) << codigo;
    }
    // Input 5 is past the two in the fixture and also gives an empty name.
    EXPECT_EQ(Inputs::NombreDifusorEntrada(s, 5), QString());
}

TEST(Inputs, EliminarCopiaElElementoYCierraElHueco) {
    struct Caso {
        int posicion;
        QStringList quedan;
        QString eliminada;
    } casos[] = {{1, {"E0", "E2"}, "E1"}, {2, {"E0", "E1"}, "E2"}, {0, {"E1", "E2"}, "E0"}};
    for (const Caso& c : casos) {
        // Each case starts from a fresh three-element list, so the cases do not affect one
        // another.
        QList<Entrada> l{Llamada("E0"), Llamada("E1"), Llamada("E2")};
        Entrada fuera;
        // Removal returns true, closes the gap and leaves a copy of the removed input in fuera.
        EXPECT_TRUE(Inputs::EliminarEntrada(l, c.posicion, fuera));
        EXPECT_EQ(Nombres(l), c.quedan);
        EXPECT_EQ(fuera.Nombre.trimmed(), c.eliminada);
    }
    QList<Entrada> una{Llamada("SOLA")};
    Entrada fuera;
    // Removing the only element leaves an empty list.
    Inputs::EliminarEntrada(una, 0, fuera);
    EXPECT_TRUE(una.isEmpty());
    // A position outside the list is refused without touching anything.
    QList<Entrada> dos{Llamada("A"), Llamada("B")};
    EXPECT_FALSE(Inputs::EliminarEntrada(dos, 2, fuera));
    EXPECT_FALSE(Inputs::EliminarEntrada(dos, -1, fuera));
    EXPECT_EQ(Nombres(dos), (QStringList{"A", "B"}));
    // fuera still holds the input removed before the refused calls.
    EXPECT_EQ(fuera.Nombre.trimmed(), QStringLiteral("SOLA"));
}

TEST(Inputs, AnadirEnUnaPosicion) {
    struct Caso {
        bool alFinal;
        int posicion;
        QStringList resultado;
        int posicionFinal;
    } casos[] = {
        {false, 0, {"X", "E0", "E1"}, 0}, {false, -5, {"X", "E0", "E1"}, 0},
        {false, 1, {"E0", "X", "E1"}, 1}, {false, 2, {"E0", "E1", "X"}, 2},
        {false, 9, {"E0", "E1", "X"}, 2}, {true, 0, {"E0", "E1", "X"}, 0},
    };
    // The position is clamped into 0..size: -5 inserts at 0 and 9 appends, and pos is written back
    // with the index used. With alFinal set, the element goes last and pos stays as passed.
    for (const Caso& c : casos) {
        QList<Entrada> l{Llamada("E0"), Llamada("E1")};
        int pos = c.posicion;
        Inputs::AñadirEntrada(l, Llamada("X"), c.alFinal, pos);
        EXPECT_EQ(Nombres(l), c.resultado) << c.posicion;
        EXPECT_EQ(pos, c.posicionFinal) << c.posicion;
    }
    QList<Entrada> vacia;
    int pos = 0;
    // An empty list accepts an append.
    Inputs::AñadirEntrada(vacia, Llamada("X"), true, pos);
    EXPECT_EQ(Nombres(vacia), QStringList{"X"});
}

TEST(Inputs, DeshacerLaEliminacionDevuelveUnaCopiaIndependienteAlFinal) {
    SistemaPrueba::GlobalesGuardados guardados;
    Sistema s = SistemaPrueba::Crear();
    // The undo buffer is the static Inputs::EntradaEliminada, and the test sets
    // HayEntradaEliminada itself around the remove and the restore.
    Inputs::EliminarEntrada(s.Entradas, 0, Inputs::EntradaEliminada);
    Inputs::HayEntradaEliminada = true;
    ASSERT_EQ(Inputs::NumEntradas(s), 1);

    int pos = 0;
    // Restoring appends at the end, so the input that was first comes back at index 1, equal to a
    // fresh fixture's first input.
    Inputs::AñadirEntrada(s.Entradas, Inputs::EntradaEliminada, true, pos);
    Inputs::HayEntradaEliminada = false;
    ASSERT_EQ(Inputs::NumEntradas(s), 2);
    EXPECT_EQ(s.Entradas.at(1), SistemaPrueba::Crear().Entradas.at(0));
    // The restored input shares nothing with the undo copy.
    s.Entradas[1].ConjDifusos[1].PExtendidos[1] = 0.9;
    // 0.2 is the fixture's value, unchanged by the edit made above.
    EXPECT_EQ(Inputs::EntradaEliminada.ConjDifusos.at(1).PExtendidos.at(1), 0.2);

    Outputs::EliminarSalida(s.Salidas, 0, Outputs::SalidaEliminada);
    EXPECT_TRUE(s.Salidas.isEmpty());
    // The output helpers follow the same remove-and-append pattern; here the position is passed as
    // a literal 0.
    Outputs::AñadirSalida(s.Salidas, Outputs::SalidaEliminada, true, 0);
    EXPECT_EQ(s.Salidas, SistemaPrueba::Crear().Salidas);
}
