/*
 * Tests the rule commands as plain functions on the three-rule fixture system, without windows:
 * which rule is shown after a deletion, the two wordings of the deletion question, whether a
 * deleted rule still fits the system, putting it back at a position with its states worked out
 * again, collecting the passive variables a rule names, when semi-activation is possible,
 * activating everything, and moving a rule up or down. The deleted rule, its flag and the
 * activation lists are module globals shared between calls, so a rule must go through QuitarRegla
 * before RestaurarReglaEliminada, and RecogerVariablesActivar must fill the lists before
 * ActivarTodo reads them.
 */
#include "rules/ComandosReglas.h"

#include "common/Plataforma.h"
#include "model/SistemaPrueba.h"
#include "support/Dobles.h"

#include <gtest/gtest.h>

using SistemaPrueba::Regl;
using SistemaPrueba::Term;

namespace {

// The deleted rule and the activation lists are globals of the rules module: every test
// leaves them as it found them.
class ComandosReglasTest : public ::testing::Test {
protected:
    // RecogerVariablesActivar fills these lists and counts, so they are emptied after each test to
    // keep one test's rule from showing up in the next.
    void TearDown() override {
        Rules::EntradasActivar.clear();
        Rules::SalidasActivar.clear();
        Rules::NumEntradasActivar = Rules::NumSalidasActivar = 0;
    }
    // Lives exactly as long as each test, next to the TearDown reset, and carries the other module
    // globals such as the deleted rule.
    SistemaPrueba::GlobalesGuardados guardados;
    // A fresh copy of the fixture system for each test, so edits to s never carry over.
    Sistema s = SistemaPrueba::Crear();
};

// The tests give rules one-letter observations, so joining these names reads the rule order as a
// string such as "ABDEC".
QStringList Nombres(const QList<Regla>& reglas) {
    QStringList l;
    for (const Regla& r : reglas)
        l << r.Observaciones.trimmed();
    return l;
}

} // namespace

// Example {2, 2, 1}: the last of three rules is deleted, and the shown index drops to 1, the new
// last; {1, 2, 0} shows the rule before the deleted one.
TEST_F(ComandosReglasTest, ReglaMostradaTrasEliminar) {
    // (deleted index, rules left) -> index shown
    const int casos[][3] = {{0, 2, 1}, {2, 2, 1}, {1, 2, 0}, {0, 1, 0}, {1, 1, 0}, {4, 4, 3}};
    for (const auto& c : casos)
        EXPECT_EQ(ComandosReglas::ReglaTrasEliminar(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

TEST_F(ComandosReglasTest, DosVariantesDeConfirmacion) {
    using namespace Plataforma;
    // No rule is waiting in the undo yet: a yes/no question that mentions the undo option.
    const auto primera = ComandosReglas::ConfirmacionEliminar(3, false);
    EXPECT_EQ(primera.Texto, "       ¿Desea realmente eliminar la actual regla [3]?\r\n\r\nSi es "
                             "así podrá recuperarla mediante la opción deshacer eliminación de "
                             "regla.");
    EXPECT_EQ(primera.Estilo, MB_SI_NO | MB_PREGUNTA);
    EXPECT_EQ(primera.Titulo, "Eliminar Regla");
    // A rule is already waiting in the undo: the text warns it will be lost, and the exclamation
    // style replaces the question style, with MB_BOTON2 added.
    const auto segunda = ComandosReglas::ConfirmacionEliminar(0, true);
    EXPECT_EQ(segunda.Texto, "¡ Existe ya una regla eliminada !, si procede a eliminar la actual "
                             "no podrá recuperar la anterior.\r\n\r\n" +
                                 QString(31, ' ') +
                                 "¿Desea realmente eliminar la actual regla [0]?");
    EXPECT_EQ(segunda.Estilo, MB_SI_NO | MB_EXCLAMACION | MB_BOTON2);
}

// A deleted rule fits only if every variable and label it names still exists in the system.
TEST_F(ComandosReglasTest, CompatibilidadDeLaReglaEliminada) {
    Regla r = s.Reglas.at(0);
    EXPECT_TRUE(ComandosReglas::ReglaEliminadaCompatible(s, r));
    r.Antecedentes[1].Etiqueta = QStringLiteral("MEDIA"); // label gone
    EXPECT_FALSE(ComandosReglas::ReglaEliminadaCompatible(s, r));
    r = s.Reglas.at(0);
    r.Consecuentes[0].Variable = QStringLiteral("BOMBA"); // output gone
    EXPECT_FALSE(ComandosReglas::ReglaEliminadaCompatible(s, r));
    r = s.Reglas.at(0);
    // The variable name is trimmed and upper-cased before the comparison, so " temperatura" still
    // matches TEMPERATURA.
    r.Antecedentes[0].Variable = QStringLiteral(" temperatura"); // compared trimmed, upper case
    EXPECT_TRUE(ComandosReglas::ReglaEliminadaCompatible(s, r));
    // A rule with no terms names nothing missing, so it fits.
    EXPECT_TRUE(ComandosReglas::ReglaEliminadaCompatible(s, Regla{}));
}

TEST_F(ComandosReglasTest, LaReglaRestauradaTomaLosEstadosActuales) {
    // R0 names TEMPERATURA and PRESIÓN in its antecedent and VÁLVULA in its consequent.
    struct Caso {
        int temperatura, presion, valvula, estado;
    };
    // One passive input out of two gives semi-active, both passive give passive, and a passive
    // output makes the rule passive even with both inputs active.
    const Caso casos[] = {{EV_ACTIVA, EV_ACTIVA, EV_ACTIVA, ER_ACTIVA},
                          {EV_PASIVA, EV_ACTIVA, EV_ACTIVA, ER_SEMIACTIVA},
                          {EV_PASIVA, EV_PASIVA, EV_ACTIVA, ER_PASIVA},
                          {EV_ACTIVA, EV_ACTIVA, EV_PASIVA, ER_PASIVA}};
    for (const Caso& c : casos) {
        Sistema sis = SistemaPrueba::Crear();
        // Moves rule 0 into the global deleted rule and raises HayReglaEliminada, as the assertion
        // below confirms.
        Rules::QuitarRegla(sis.Reglas, 0, Rules::ReglaEliminada);
        Rules::ReglaEliminada.Estado = ER_PASIVA; // the state it had when deleted is not kept
        sis.Entradas[0].Estado = c.temperatura;
        sis.Entradas[1].Estado = c.presion;
        sis.Salidas[0].Estado = c.valvula;
        ASSERT_TRUE(Rules::HayReglaEliminada);
        // The return value is the index where the rule was placed, and the flag is cleared so the
        // same rule cannot be restored twice.
        EXPECT_EQ(ComandosReglas::RestaurarReglaEliminada(sis, 0), 0);
        EXPECT_FALSE(Rules::HayReglaEliminada);
        const Regla& r = sis.Reglas.at(0);
        EXPECT_EQ(r.Estado, c.estado);
        EXPECT_EQ(r.Antecedentes[0].Estado, c.temperatura == EV_PASIVA ? ET_PASIVO : ET_ACTIVO);
        EXPECT_EQ(r.Consecuentes[0].Estado, c.valvula == EV_PASIVA ? ET_PASIVO : ET_ACTIVO);
    }
}

// The fixture's three rules plus copies of R0 and R1 give five, named A to E.
TEST_F(ComandosReglasTest, PosicionesDeLaRestauracion) {
    // Five rules, rule 2 deleted: each position puts it where the options say.
    for (int i = 0; i < 2; ++i)
        s.Reglas << s.Reglas.at(i);
    for (int i = 0; i < 5; ++i)
        s.Reglas[i].Observaciones = QString(QChar('A' + i));
    struct Caso {
        int posicion, colocada;
        const char* orden;
    };
    // Out-of-range positions are clamped: -1 puts the rule first, and 9 puts it last at index 4
    // once the four remaining rules are back to five.
    const Caso casos[] = {{2, 2, "ABCDE"},  {0, 0, "CABDE"}, {4, 4, "ABDEC"},
                          {-1, 0, "CABDE"}, {9, 4, "ABDEC"}, {3, 3, "ABDCE"}};
    for (const Caso& c : casos) {
        Sistema sis = s;
        // Removes C, leaving ABDE before each restoration.
        Rules::QuitarRegla(sis.Reglas, 2, Rules::ReglaEliminada);
        EXPECT_EQ(ComandosReglas::RestaurarReglaEliminada(sis, c.posicion), c.colocada);
        EXPECT_EQ(Nombres(sis.Reglas).join(""), c.orden) << c.posicion;
    }
}

TEST_F(ComandosReglasTest, VariablesPasivasDeUnaRegla) {
    // A second PRESIÓN term makes rule 0 name the passive input twice.
    s.Reglas[0].Antecedentes << Term("PRESIÓN", "ALTA");
    s.Entradas[1].Estado = EV_PASIVA;
    EXPECT_TRUE(ComandosReglas::RecogerVariablesActivar(s, 0));
    EXPECT_EQ(Rules::EntradasActivar, (QList<int>{1, 1})); // once per term
    EXPECT_EQ(Rules::NumEntradasActivar, 2);
    EXPECT_EQ(Rules::NumSalidasActivar, 0);
    // Rule 1 names only the active TEMPERATURA: the call returns false and still empties the lists
    // filled by the previous call.
    EXPECT_FALSE(ComandosReglas::RecogerVariablesActivar(s, 1));
    EXPECT_TRUE(Rules::EntradasActivar.isEmpty());
    EXPECT_EQ(Rules::NumEntradasActivar, 0);
}

// Semi-activable needs at least one active term in the antecedent and at least one in the
// consequent.
TEST_F(ComandosReglasTest, SemiActivacionSoloConAlgunTerminoActivoEnCadaParte) {
    Regla r = Regl({Term("A", "X"), Term("B", "Y")}, {Term("C", "Z")});
    EXPECT_TRUE(ComandosReglas::SemiActivable(r));
    r.Antecedentes[0].Estado = ET_PASIVO;
    EXPECT_TRUE(ComandosReglas::SemiActivable(r));
    r.Antecedentes[1].Estado = ET_PASIVO;
    EXPECT_FALSE(ComandosReglas::SemiActivable(r));
    r.Antecedentes[1].Estado = ET_ACTIVO;
    r.Consecuentes[0].Estado = ET_PASIVO;
    EXPECT_FALSE(ComandosReglas::SemiActivable(r));
    r.Consecuentes.clear();
    EXPECT_FALSE(ComandosReglas::SemiActivable(r)); // an empty part counts as all passive
}

TEST_F(ComandosReglasTest, ActivarTodoActivaLasVariablesYSusTerminosEnCadaRegla) {
    // PRESIÓN passive: R0 and R2 semi-active through it.
    s.Entradas[1].Estado = EV_PASIVA;
    s.Reglas[0].Antecedentes[1].Estado = ET_PASIVO;
    s.Reglas[2].Antecedentes[0].Estado = ET_PASIVO;
    s.Reglas[0].Estado = s.Reglas[2].Estado = ER_SEMIACTIVA;
    // ActivarTodo works from the list this call fills, so it must run first.
    ASSERT_TRUE(ComandosReglas::RecogerVariablesActivar(s, 0));

    GuionAdvertencias avisos;
    // Two "accept all" answers cover the two kinds of warning; the asserts below show that only
    // one warning of each kind appears, not one per changed term or rule.
    avisos.Responder(GuionAdvertencias::AceptarTodas).Responder(GuionAdvertencias::AceptarTodas);
    ComandosReglas::ActivarTodo(s, 0);
    EXPECT_EQ(s.Entradas[1].Estado, EV_ACTIVA);
    EXPECT_EQ(s.Reglas[0].Antecedentes[1].Estado, ET_ACTIVO);
    EXPECT_EQ(s.Reglas[2].Antecedentes[0].Estado, ET_ACTIVO);
    EXPECT_EQ(s.Reglas[0].Estado, ER_ACTIVA);
    EXPECT_EQ(s.Reglas[2].Estado, ER_ACTIVA); // the other rule follows
    ASSERT_EQ(avisos.Mostradas().size(), 2);
    EXPECT_EQ(avisos.Mostradas()[0].Titulo, "¡Aviso!: Cambio de estado en término");
    EXPECT_EQ(avisos.Mostradas()[1].Titulo, "¡Aviso!: Cambio de estado en regla");
}

// Each move swaps a rule with its neighbour and returns the rule's new index, or -1 when it is
// already at that end.
TEST_F(ComandosReglasTest, ElOrganizadorIntercambiaVecinas) {
    for (int i = 0; i < 3; ++i)
        s.Reglas[i].Observaciones = QString(QChar('A' + i));
    // A goes down to 1 (BAC), then down again to 2 (BCA).
    EXPECT_EQ(ComandosReglas::BajarRegla(s.Reglas, 0), 1);
    EXPECT_EQ(ComandosReglas::BajarRegla(s.Reglas, 1), 2);
    EXPECT_EQ(Nombres(s.Reglas).join(""), "BCA");
    EXPECT_EQ(ComandosReglas::BajarRegla(s.Reglas, 2), -1);
    EXPECT_EQ(ComandosReglas::SubirRegla(s.Reglas, 0), -1);
    EXPECT_EQ(Nombres(s.Reglas).join(""), "BCA");
    EXPECT_EQ(ComandosReglas::SubirRegla(s.Reglas, 2), 1);
    EXPECT_EQ(Nombres(s.Reglas).join(""), "BAC");
    // Whole rules move, consequents included, not only their observations.
    EXPECT_EQ(s.Reglas[1].Consecuentes, SistemaPrueba::Crear().Reglas[0].Consecuentes);
    EXPECT_EQ(ComandosReglas::SubirRegla(s.Reglas, -1), -1);
}
