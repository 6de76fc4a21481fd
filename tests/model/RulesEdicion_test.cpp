/*
 * Exercises the rule-editing helpers of Rules on plain lists and on the sample system from
 * SistemaPrueba. It covers inserting a rule at a clamped position that is written back to the
 * caller, removing a rule into a copy, restoring a removed rule through the ReglaEliminada global,
 * and deleting terms. It also covers the case-insensitive queries on the rule base and the check
 * of whether rules can be built at all. Rules are told apart by a mark in their observations, so
 * each list can be compared as a plain string list. Tests that touch the Rules globals hold a
 * GlobalesGuardados guard for their whole body.
 */
#include "model/Rules.h"
#include "model/SistemaPrueba.h"

#include <gtest/gtest.h>

using SistemaPrueba::Regl;
using SistemaPrueba::Term;

namespace {

// Rules told apart by their observations.
Regla Marcada(const char* marca) {
    // Every marked rule has the same single antecedent and consequent, so only the observation
    // text differs between them.
    Regla r = Regl({Term("TEMPERATURA", "ALTA")}, {Term("VÁLVULA", "ABIERTA")});
    r.Observaciones = QString::fromUtf8(marca);
    return r;
}

// Marks are trimmed, so the comparison depends only on the mark text and not on any blanks stored
// around it.
QStringList Marcas(const QList<Regla>& l) {
    QStringList m;
    for (const Regla& r : l)
        m << r.Observaciones.trimmed();
    return m;
}

// A fresh R0..R3 list is built for each case, so every case starts from the same four rules.
QList<Regla> Cuatro() {
    return {Marcada("R0"), Marcada("R1"), Marcada("R2"), Marcada("R3")};
}

} // namespace

// InsertarRegla takes the position by reference and clamps it to the list: -3 becomes 0, and 7
// becomes 4, the list size, which puts X last. The clamped index is written back so the caller
// learns where the rule went.
TEST(RulesEdicion, InsertarEnUnaPosicion) {
    const struct {
        int posicion;
        QStringList resultado;
        int posicionFinal;
    } casos[] = {
        {-3, {"X", "R0", "R1", "R2", "R3"}, 0}, {0, {"X", "R0", "R1", "R2", "R3"}, 0},
        {2, {"R0", "R1", "X", "R2", "R3"}, 2},  {3, {"R0", "R1", "R2", "X", "R3"}, 3},
        {4, {"R0", "R1", "R2", "R3", "X"}, 4},  {7, {"R0", "R1", "R2", "R3", "X"}, 4},
    };
    for (const auto& c : casos) {
        QList<Regla> l = Cuatro();
        // The position is copied because InsertarRegla overwrites the variable it is given.
        int pos = c.posicion;
        Rules::InsertarRegla(l, pos, Marcada("X"));
        EXPECT_EQ(Marcas(l), c.resultado) << c.posicion;
        EXPECT_EQ(pos, c.posicionFinal) << c.posicion;
    }
    // An empty base gets the rule at 0, and the caller is told so.
    QList<Regla> vacia;
    // 5 is past the end of the empty list, so it clamps to the list size, which is 0.
    int pos = 5;
    Rules::InsertarRegla(vacia, pos, Marcada("X"));
    EXPECT_EQ(Marcas(vacia), QStringList{"X"});
    EXPECT_EQ(pos, 0);
}

// QuitarRegla returns true and copies the removed rule into its third argument. HayReglaEliminada
// is raised only when that argument is Rules::ReglaEliminada itself, so a removal into any other
// Regla offers no undo.
TEST(RulesEdicion, QuitarCopiaLaReglaYSoloElBorradorDelEditorPermiteDeshacer) {
    SistemaPrueba::GlobalesGuardados guardados;
    const struct {
        int indice;
        QStringList quedan;
    } casos[] = {{0, {"R1", "R2", "R3"}}, {2, {"R0", "R1", "R3"}}, {3, {"R0", "R1", "R2"}}};
    for (const auto& c : casos) {
        QList<Regla> l = Cuatro();
        Regla propia;
        // The flag is lowered before each case, so a flag left over from an earlier case cannot
        // pass for one raised here.
        Rules::HayReglaEliminada = false;
        ASSERT_TRUE(Rules::QuitarRegla(l, c.indice, propia));
        EXPECT_EQ(Marcas(l), c.quedan);
        EXPECT_EQ(propia.Observaciones.trimmed(), QStringLiteral("R%1").arg(c.indice));
        EXPECT_FALSE(Rules::HayReglaEliminada);
    }

    // The rule has a negated term and the OR connector, so the equality check on the held copy
    // covers more than the default fields.
    QList<Regla> una{Regl({Term("T", "A"), Term("P", "B", true)}, {Term("V", "C")}, OP_OR)};
    const Regla original = una.at(0);
    Rules::HayReglaEliminada = false;
    ASSERT_TRUE(Rules::QuitarRegla(una, 0, Rules::ReglaEliminada));
    EXPECT_TRUE(una.isEmpty());
    EXPECT_TRUE(Rules::HayReglaEliminada);
    EXPECT_EQ(Rules::ReglaEliminada, original);

    QList<Regla> l = Cuatro();
    Regla nada;
    // Index 4 is one past the last of the four rules: the call fails and the list is left exactly
    // as it was.
    EXPECT_FALSE(Rules::QuitarRegla(l, 4, nada));
    EXPECT_EQ(Marcas(l), (QStringList{"R0", "R1", "R2", "R3"}));
}

// Each case removes R2 into the undo slot and reinserts it at another index; the index written
// back into pos must then hold R2.
TEST(RulesEdicion, DeshacerLaEliminacionEnCadaPosicion) {
    SistemaPrueba::GlobalesGuardados guardados;
    // Restore at the start, the former place, the end and a chosen index.
    const struct {
        const char* caso;
        int posicion;
        QStringList resultado;
    } casos[] = {{"inicio", 0, {"R2", "R0", "R1", "R3"}},
                 {"lugar anterior", 2, {"R0", "R1", "R2", "R3"}},
                 {"final", 3, {"R0", "R1", "R3", "R2"}},
                 {"indice elegido", 1, {"R0", "R2", "R1", "R3"}}};
    for (const auto& c : casos) {
        QList<Regla> l = Cuatro();
        Rules::IdReglaEliminada = 2;
        Rules::QuitarRegla(l, 2, Rules::ReglaEliminada);
        // The held copy is independent of the list it came from.
        l[1].Antecedentes.clear();
        ASSERT_EQ(Rules::ReglaEliminada.Antecedentes.size(), 1);
        int pos = c.posicion;
        Rules::InsertarRegla(l, pos, Rules::ReglaEliminada);
        Rules::HayReglaEliminada = false;
        EXPECT_EQ(Marcas(l), c.resultado) << c.caso;
        EXPECT_EQ(l.at(pos).Observaciones.trimmed(), QStringLiteral("R2")) << c.caso;
    }
}

// EliminarTermino fails for an index equal to the size (2 in a two-term list) and changes nothing;
// removing index 0 twice then empties the list.
TEST(RulesEdicion, EliminarTermino) {
    QList<Termino> t{Term("A", "X"), Term("B", "Y"), Term("C", "Z")};
    EXPECT_TRUE(Rules::EliminarTermino(t, 1));
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t.at(1).Variable.trimmed(), QStringLiteral("C"));
    EXPECT_FALSE(Rules::EliminarTermino(t, 2));
    Rules::EliminarTermino(t, 0);
    Rules::EliminarTermino(t, 0);
    EXPECT_TRUE(t.isEmpty());
}

// The queries trim and ignore case, so " temperatura " matches TEMPERATURA in rule 1. A name that
// appears only in the consequent does not count as an entry, and the label check needs both the
// variable and the label of the same consequent.
TEST(RulesEdicion, PreguntasSobreLaBaseDeReglas) {
    Sistema s = SistemaPrueba::Crear();
    EXPECT_TRUE(Rules::ReglaContieneEntrada(s, 1, QStringLiteral(" temperatura ")));
    EXPECT_FALSE(Rules::ReglaContieneEntrada(s, 1, QStringLiteral("PRESIÓN")));
    EXPECT_FALSE(Rules::ReglaContieneEntrada(s, 1, QStringLiteral("VÁLVULA")));
    EXPECT_TRUE(Rules::ReglaContieneSalida(s, 1, QStringLiteral("válvula")));
    EXPECT_TRUE(
        Rules::ReglaConcluyeEtiqueta(s, 0, QStringLiteral("Válvula"), QStringLiteral("abierta")));
    EXPECT_FALSE(
        Rules::ReglaConcluyeEtiqueta(s, 1, QStringLiteral("VÁLVULA"), QStringLiteral("ABIERTA")));
    EXPECT_TRUE(Rules::SalidaEnReglas(s, 0));

    // SalidaEnReglas works by output index, so the new output at index 1, which no rule names, is
    // false. Index 0 stays true until the rules are cleared.
    Salida otra;
    otra.Nombre = QStringLiteral("CAUDAL");
    s.Salidas << otra;
    EXPECT_FALSE(Rules::SalidaEnReglas(s, 1));
    s.Reglas.clear();
    EXPECT_FALSE(Rules::SalidaEnReglas(s, 0));
}

// Rules can be built only when at least one input and at least one output each have a label. The
// cases take labels away one side at a time.
TEST(RulesEdicion, ReglasConstruibles) {
    const Sistema base = SistemaPrueba::Crear();
    EXPECT_TRUE(Rules::ReglasConstruibles(base));

    Sistema sinSalidas = base;
    sinSalidas.Salidas.clear();
    EXPECT_FALSE(Rules::ReglasConstruibles(sinSalidas));

    Sistema salidasSinEtiquetas = base;
    salidasSinEtiquetas.Salidas[0].ConjDifusos.clear();
    // The emptied output is duplicated so that there are two outputs and neither has a label:
    // having outputs is not enough.
    salidasSinEtiquetas.Salidas << salidasSinEtiquetas.Salidas.at(0);
    EXPECT_FALSE(Rules::ReglasConstruibles(salidasSinEtiquetas));

    // Only the second input has labels: enough.
    Sistema segunda = base;
    // Clearing the first input's labels still leaves the second input with labels.
    segunda.Entradas[0].ConjDifusos.clear();
    EXPECT_TRUE(Rules::ReglasConstruibles(segunda));

    Sistema minimo;
    minimo.Entradas.resize(1);
    minimo.Salidas.resize(1);
    minimo.Entradas[0].ConjDifusos.resize(1);
    // The system has one labelled input but its only output has no label, so it fails until that
    // output gets one.
    EXPECT_FALSE(Rules::ReglasConstruibles(minimo));
    minimo.Salidas[0].ConjDifusos.resize(1);
    EXPECT_TRUE(Rules::ReglasConstruibles(minimo));
}
