/*
 * Checks the functions in Menus that turn a Situacion into the enabled state of each menu.
 * SituacionDe builds the Situacion from a Sistema, its ArchivoSistema and three undo flags. Hacer
 * makes systems with chosen counts of inputs, outputs and rules, and a table fixes the expected
 * states per case.
 */
#include "shell/Menus.h"

#include <gtest/gtest.h>

using namespace Menus;

namespace {

ConjuntoDifuso Conjunto() { return ConjuntoDifuso{}; }

// A system with the given counts; labels only where asked.
Sistema Hacer(int entradas, int salidas, int reglas, bool conEtiquetas) {
    // With conEtiquetas each input and output gets one default fuzzy set; without it they have
    // none, which the table's "sin etiquetas" case uses.
    Sistema s;
    for (int i = 0; i < entradas; ++i) {
        Entrada e;
        if (conEtiquetas)
            e.ConjDifusos.append(Conjunto());
        s.Entradas.append(e);
    }
    for (int i = 0; i < salidas; ++i) {
        Salida o;
        if (conEtiquetas)
            o.ConjDifusos.append(Conjunto());
        s.Salidas.append(o);
    }
    for (int i = 0; i < reglas; ++i) {
        Regla r;
        r.Estado = ER_PASIVA; // passive rules count as rules
        s.Reglas.append(r);
    }
    return s;
}

// An open file with a path, the condition that makes a system present in the table cases.
ArchivoSistema Abierto() {
    ArchivoSistema a;
    a.Abierto = true;
    a.Ruta = QStringLiteral("/x/A.QOR");
    return a;
}

} // namespace

// A default ArchivoSistema means no system, so every menu must equal its default-constructed state
// even though the system has data and all three undo flags are set.
TEST(Menus, SinSistemaTodoApagadoAunqueQuedenDatosODeshacer) {
    // Closing leaves the undo buffers; nothing may be on without a system.
    const Situacion s = SituacionDe(Hacer(2, 2, 2, true), ArchivoSistema{}, true, true, true);
    EXPECT_EQ(MenuArchivo(s), EstadoArchivo{});
    EXPECT_EQ(MenuVer(s), EstadoVer{});
    EXPECT_EQ(MenuVariables(s), EstadoVariables{});
    EXPECT_EQ(MenuReglas(s), EstadoReglas{});
    EXPECT_EQ(MenuInferencia(s), EstadoInferencia{});
}

// The cases differ by one ingredient each; for example "dos reglas" differs from "una regla" only
// in the fourth EstadoReglas flag, which therefore needs at least two rules.
TEST(Menus, TablaDeHabilitacionSegunElEstadoDelSistema) {
    const struct {
        const char* caso;
        int entradas, salidas, reglas;
        bool etiquetas, deshacerE, deshacerS, deshacerR;
        EstadoVariables variables;
        EstadoReglas reglasEsperadas;
        EstadoInferencia inferencia;
    } casos[] = {
        {"vacio", 0, 0, 0, false, false, false, false,
         {true, false, false, true, false, false}, {false, false, false, false},
         {true, false, false}},
        {"entradas sin salida", 2, 0, 0, true, false, false, false,
         {true, true, false, true, false, false}, {false, false, false, false},
         {true, true, false}},
        {"sin etiquetas", 1, 1, 0, false, false, false, false,
         {true, true, false, true, true, false}, {false, false, false, false},
         {true, true, false}},
        {"una regla", 1, 1, 1, true, false, false, false,
         {true, true, false, true, true, false}, {true, true, false, false},
         {true, true, true}},
        {"dos reglas", 1, 1, 2, true, false, false, false,
         {true, true, false, true, true, false}, {true, true, false, true},
         {true, true, true}},
        {"deshacer", 0, 0, 0, false, true, true, true,
         {true, false, true, true, false, true}, {false, false, true, false},
         {true, false, false}},
        {"salidas y reglas sin entrada", 0, 1, 1, true, false, false, false,
         {true, false, false, true, true, false}, {false, true, false, false},
         {true, false, false}},
    };
    // Every case uses an open file, so the Archivo and Ver menus are fully on whatever the system
    // holds.
    for (const auto& c : casos) {
        const Situacion s = SituacionDe(Hacer(c.entradas, c.salidas, c.reglas, c.etiquetas),
                                        Abierto(), c.deshacerE, c.deshacerS, c.deshacerR);
        EXPECT_EQ(MenuArchivo(s), (EstadoArchivo{true, true, true, true})) << c.caso;
        EXPECT_EQ(MenuVer(s), (EstadoVer{true, true})) << c.caso;
        EXPECT_EQ(MenuVariables(s), c.variables) << c.caso;
        EXPECT_EQ(MenuReglas(s), c.reglasEsperadas) << c.caso;
        EXPECT_EQ(MenuInferencia(s), c.inferencia) << c.caso;
    }
}

TEST(Menus, UnSistemaNuevoCuentaComoPresente) {
    ArchivoSistema nuevo;
    nuevo.Nuevo = true;
    nuevo.Abierto = true;
    // An empty new system still counts as present, so Guardar is on.
    const Situacion s = SituacionDe(Sistema{}, nuevo, false, false, false);
    EXPECT_TRUE(s.HaySistema);
    EXPECT_TRUE(MenuArchivo(s).Guardar);
}
