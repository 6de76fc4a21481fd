/*
 * Checks how deleting, renaming and changing the state of labels and variables propagates into the
 * rule base, and exactly which warnings and message boxes appear, in what order. The Pantalla
 * helper replaces the platform message hook and the warning presenter for its lifetime. It logs
 * each box and warning as one line and answers warnings from a scripted queue. Helper functions
 * rebuild the expected lines from the same titles and texts. Each Propagacion test starts with the
 * three "Aceptar TODAS" flags lowered, and most check that a batch pass leaves them lowered again.
 */
#include "common/Messages.h"
#include "common/Plataforma.h"
#include "model/Rules.h"
#include "model/SistemaPrueba.h"
#include "support/Dobles.h"

#include <deque>
#include <gtest/gtest.h>

using SistemaPrueba::Regl;
using SistemaPrueba::Term;

namespace {

// Titles of the three warning kinds, whose type numbers 0, 1 and 2 the helpers below write into
// each expected line.
const QString kTituloTermino = QStringLiteral("¡Aviso!: Eliminación de término");
const QString kTituloEstadoTermino = QStringLiteral("¡Aviso!: Cambio de estado en término");
const QString kTituloEstadoRegla = QStringLiteral("¡Aviso!: Cambio de estado en regla");

// Warnings and message boxes in the one order the user saw them, which matters here: a rule
// emptied by a variable deletion is first made passive and only then announced and removed.
// Warnings are answered from a script ("Aceptar" when it runs out); boxes with OK.
class Pantalla {
public:
    // Both hooks are installed here and the previous ones are kept, so the destructor can put them
    // back when the fixture goes.
    Pantalla() {
        anteriorMensajes = Plataforma::InstalarMensajes(
            [this](const QString& texto, int estilo, const QString& titulo) {
                // Style and title go into the logged line, so a box with the wrong style or title
                // fails the comparison.
                vistos << QStringLiteral("CAJA %1 %2: %3").arg(estilo).arg(titulo, texto);
                // Every box is answered as accepted.
                return int(Plataforma::RES_ACEPTAR);
            });
        anteriorPresentador = Messages::InstalarPresentador([this] {
            vistos << QStringLiteral("AVISO %1 %2: %3")
                          .arg(Messages::TipoAdvertencia)
                          .arg(Messages::TituloAdvertencia, Messages::MensajeAdvertencia);
            // An empty script answers plain "Aceptar". Otherwise the front answer is used and
            // consumed, with true meaning "Aceptar TODAS".
            const bool todas = !respuestas.empty() && respuestas.front();
            if (!respuestas.empty())
                respuestas.pop_front();
            // The answer is handed back through AceptarTodas; the tests then observe its effect in
            // the Messages flags.
            Messages::AceptarTodas(todas);
        });
    }
    // The previous hooks are moved back in, so later tests see the handlers that were installed
    // before this fixture.
    ~Pantalla() {
        Plataforma::InstalarMensajes(std::move(anteriorMensajes));
        Messages::InstalarPresentador(std::move(anteriorPresentador));
    }
    // Answers of the next warnings, in order: true "Aceptar TODAS", false "Aceptar".
    void Responder(std::initializer_list<bool> r) { respuestas.insert(respuestas.end(), r); }

    // Log of every box and warning in the order shown, public so tests can compare and clear it.
    QStringList vistos;

private:
    // Scripted answers, consumed from the front, one per warning.
    std::deque<bool> respuestas;
    Plataforma::ManejadorMensaje anteriorMensajes;
    std::function<void()> anteriorPresentador;
};

// Expected term-removal warning, type 0. r is the rule index as passed, so rule 0 reads as nº 0.
QString AvisoTermino(int r, const char* termino) {
    return QStringLiteral("AVISO 0 ") + kTituloTermino +
           QStringLiteral(": Término eliminado en regla nº %1: \r\n\r\n        ").arg(r) +
           QString::fromUtf8(termino);
}

// Expected term-state warning, type 1. The two-string arg call fills %1 and %2 first, and the rule
// number then fills %3.
QString AvisoEstadoTermino(int r, const char* termino, const char* estado) {
    return QStringLiteral("AVISO 1 ") + kTituloEstadoTermino +
           QStringLiteral(": TÉRMINO: [%1] PASA A ESTADO >> [%2] EN REGLA Nº %3.")
               .arg(QString::fromUtf8(termino), QString::fromUtf8(estado))
               .arg(r);
}

// Expected rule-state warning, type 2, naming the new state word.
QString AvisoEstadoRegla(int r, const char* palabra) {
    return QStringLiteral("AVISO 2 ") + kTituloEstadoRegla +
           QStringLiteral(": REGLA Nº %1 >> [%2]").arg(r).arg(QString::fromUtf8(palabra));
}

// Expected box shown when a rule loses its last term and is removed, with the CR LF breaks it
// carries.
QString CajaReglaVaciada(int r) {
    return QStringLiteral("CAJA 48 Eliminación de Regla: A consecuencia de la eliminación del "
                          "único término que contenía la\r\nregla nº %1, se procede a la "
                          "eliminación de la misma pues\r\nsin al menos un término en su "
                          "antecedente y/o consecuente la regla\r\nno tiene sentido en la "
                          "B.Conocimiento.")
        .arg(r);
}

void ExpectBanderasLimpias() {
    EXPECT_FALSE(Messages::AceptarTodasEliminacion);
    EXPECT_FALSE(Messages::AceptarTodasEstadoTermino);
    EXPECT_FALSE(Messages::AceptarTodasEstadoRegla);
}

// One trimmed line per remaining rule, so a whole base can be compared after a pass.
QStringList Textos(const Sistema& s) {
    QStringList t;
    for (int r = 0; r < s.Reglas.size(); ++r)
        t << Rules::TextoRegla(s, r).trimmed();
    return t;
}

// Members are built in order (guard, sample system, screen hooks) and destroyed in reverse, so the
// hooks are restored first.
class Propagacion : public ::testing::Test {
protected:
    // Lowering the flags means an "Aceptar TODAS" left by an earlier test cannot silence warnings
    // here.
    void SetUp() override {
        Messages::AceptarTodasEliminacion = false;
        Messages::AceptarTodasEstadoTermino = false;
        Messages::AceptarTodasEstadoRegla = false;
    }
    SistemaPrueba::GlobalesGuardados guardados;
    Sistema s = SistemaPrueba::Crear();
    Pantalla pantalla;
};

} // namespace

// Deleting label 0 of input 0 empties rule 0, which is announced and removed. The pass then starts
// over at rule 0, now the former rule 1, whose "temperatura"/" baja" term matches despite its case
// and blanks, so its warning also reads rule 0.
TEST_F(Propagacion, BorrarUnaEtiquetaQueVaciaUnaReglaLaQuitaYReiniciaElRecorrido) {
    // Rule 0 names TEMPERATURA BAJA alone; rule 1 names it beside another term.
    s.Reglas = {Regl({Term("TEMPERATURA", "BAJA")}, {Term("VÁLVULA", "CERRADA")}),
                Regl({Term("TEMPERATURA", "ALTA"), Term("temperatura ", " baja")},
                     {Term("VÁLVULA", "ABIERTA")})};
    Rules::HayReglaEliminada = false;
    Rules::ReglaEliminada = Regla();

    Rules::EliminarTerminosEtiqueta(s, CLASE_ENTRADA, 0, 0);

    EXPECT_EQ(pantalla.vistos,
              (QStringList{AvisoTermino(0, "TEMPERATURA ES BAJA"), CajaReglaVaciada(0),
                           AvisoTermino(0, "TEMPERATURA ES BAJA")}));
    EXPECT_EQ(Textos(s), QStringList{"SI TEMPERATURA ES ALTA ENTONCES VÁLVULA ES ABIERTA"});
    // The rule removed by the pass is not offered for undo.
    EXPECT_FALSE(Rules::HayReglaEliminada);
    // ReglaEliminada still holds the default rule it was reset to above.
    EXPECT_EQ(Rules::ReglaEliminada, Regla());
    ExpectBanderasLimpias();
}

// Both the plain and the negated PRESIÓN BAJA terms match, so the rule gets two warnings. It keeps
// TEMPERATURA ALTA, so it is not emptied and no box shows.
TEST_F(Propagacion, UnaEtiquetaRepetidaEnLaReglaSeQuitaDosVeces) {
    s.Reglas = {
        Regl({Term("PRESIÓN", "BAJA"), Term("TEMPERATURA", "ALTA"), Term("PRESIÓN", "BAJA", true)},
             {Term("VÁLVULA", "ABIERTA")})};
    Rules::EliminarTerminosEtiqueta(s, CLASE_ENTRADA, 1, 0);
    EXPECT_EQ(pantalla.vistos, (QStringList{AvisoTermino(0, "PRESIÓN ES BAJA"),
                                            AvisoTermino(0, "PRESIÓN NO ES BAJA")}));
    EXPECT_EQ(Textos(s), QStringList{"SI TEMPERATURA ES ALTA ENTONCES VÁLVULA ES ABIERTA"});
}

TEST_F(Propagacion, BorrarUnaEtiquetaActualizaElEstadoDeLaRegla) {
    // Rule 0 keeps a passive PRESIÓN term and loses its active TEMPERATURA ALTA: all that is
    // left is passive, so the rule goes passive after the removal warning.
    s.Reglas[0].Antecedentes[1].Estado = ET_PASIVO;
    s.Reglas[0].Estado = ER_SEMIACTIVA;
    // The last two sample rules are dropped, so only rule 0 is affected by the pass.
    s.Reglas.removeLast();
    s.Reglas.removeLast();
    Rules::EliminarTerminosEtiqueta(s, CLASE_ENTRADA, 0, 1);
    EXPECT_EQ(pantalla.vistos, (QStringList{AvisoTermino(0, "TEMPERATURA ES ALTA"),
                                            AvisoEstadoRegla(0, "DESACTIVADA")}));
    EXPECT_EQ(s.Reglas.at(0).Estado, ER_PASIVA);
}

// Deleting input 0 removes all three TEMPERATURA terms of rule 1 in turn, plain or negated, each
// with its own warning; rule 0 has none of them and stays. With its antecedent empty, rule 1 is
// first reported as deactivated and only then announced and removed.
TEST_F(Propagacion, BorrarUnaVariableDesactivaLaReglaAntesDeQuitarla) {
    s.Reglas = {Regl({Term("PRESIÓN", "ALTA")}, {Term("VÁLVULA", "ABIERTA")}),
                Regl({Term("TEMPERATURA", "ALTA"), Term("TEMPERATURA", "BAJA", true),
                      Term("TEMPERATURA", "ALTA")},
                     {Term("VÁLVULA", "CERRADA")})};
    Rules::EliminarTerminosVariable(s, CLASE_ENTRADA, 0);
    EXPECT_EQ(pantalla.vistos,
              (QStringList{AvisoTermino(1, "TEMPERATURA ES ALTA"),
                           AvisoTermino(1, "TEMPERATURA NO ES BAJA"),
                           AvisoTermino(1, "TEMPERATURA ES ALTA"),
                           AvisoEstadoRegla(1, "DESACTIVADA"), CajaReglaVaciada(1)}));
    EXPECT_EQ(Textos(s), QStringList{"SI PRESIÓN ES ALTA ENTONCES VÁLVULA ES ABIERTA"});
    ExpectBanderasLimpias();
}

TEST_F(Propagacion, BorrarUnaSalidaQuitaLosConsecuentes) {
    // Every rule concludes only VÁLVULA: all go, each restarting the visit at rule 0.
    Rules::EliminarTerminosVariable(s, CLASE_SALIDA, 0);
    EXPECT_TRUE(s.Reglas.isEmpty());
    EXPECT_EQ(
        pantalla.vistos,
        (QStringList{AvisoTermino(0, "VÁLVULA ES ABIERTA"), AvisoEstadoRegla(0, "DESACTIVADA"),
                     CajaReglaVaciada(0), AvisoTermino(0, "VÁLVULA ES CERRADA"),
                     AvisoEstadoRegla(0, "DESACTIVADA"), CajaReglaVaciada(0),
                     AvisoTermino(0, "VÁLVULA ES ABIERTA"), AvisoEstadoRegla(0, "DESACTIVADA"),
                     CajaReglaVaciada(0)}));
}

// The "Aceptar TODAS" answer on the first term warning hides the later term warnings of this pass,
// but not the box or the rule-state warning. Once rule 0 is removed, the former rule 1, left with
// only its passive PRESIÓN term, is reported at its new index 0.
TEST_F(Propagacion, AceptarTodasSilenciaSoloLosAvisosDeEsaEliminacion) {
    s.Reglas = {
        Regl({Term("TEMPERATURA", "ALTA")}, {Term("VÁLVULA", "ABIERTA")}),
        Regl({Term("TEMPERATURA", "ALTA"), Term("PRESIÓN", "ALTA")}, {Term("VÁLVULA", "ABIERTA")}),
        Regl({Term("TEMPERATURA", "ALTA", true), Term("PRESIÓN", "BAJA")},
             {Term("VÁLVULA", "CERRADA")})};
    s.Reglas[1].Antecedentes[1].Estado = ET_PASIVO;
    s.Reglas[1].Estado = ER_SEMIACTIVA;
    pantalla.Responder({true});
    Rules::EliminarTerminosEtiqueta(s, CLASE_ENTRADA, 0, 1);
    // One term warning only; the emptied-rule box and the rule-state warning still show.
    EXPECT_EQ(pantalla.vistos,
              (QStringList{AvisoTermino(0, "TEMPERATURA ES ALTA"), CajaReglaVaciada(0),
                           AvisoEstadoRegla(0, "DESACTIVADA")}));
    EXPECT_EQ(Textos(s), (QStringList{"SI PRESIÓN ES ALTA ENTONCES VÁLVULA ES ABIERTA",
                                      "SI PRESIÓN ES BAJA ENTONCES VÁLVULA ES CERRADA"}));
    ExpectBanderasLimpias();

    // The next deletion warns again.
    pantalla.vistos.clear();
    // The flags were lowered when the earlier pass ended. Deleting PRESIÓN BAJA therefore warns
    // again before rule 1, left with nothing else, is removed.
    Rules::EliminarTerminosEtiqueta(s, CLASE_ENTRADA, 1, 0);
    EXPECT_EQ(pantalla.vistos,
              (QStringList{AvisoTermino(1, "PRESIÓN ES BAJA"), CajaReglaVaciada(1)}));
}

TEST_F(Propagacion, CambiarElEstadoDeUnaEntradaMueveLasReglas) {
    // TEMPERATURA is the only antecedent variable of rule 1 and one of two in rules 0 and 2.
    Rules::CambiarEstadoTerminos(s, CLASE_ENTRADA, 0, ET_PASIVO);
    // Each changed term is reported, followed by its rule's new state. Rules 0 and 2 keep an
    // active PRESIÓN term and go semi-active; rule 1, with only TEMPERATURA, goes passive.
    EXPECT_EQ(pantalla.vistos, (QStringList{AvisoEstadoTermino(0, "TEMPERATURA ES ALTA", "PASIVO"),
                                            AvisoEstadoRegla(0, "SEMI-ACTIVADA"),
                                            AvisoEstadoTermino(1, "TEMPERATURA ES BAJA", "PASIVO"),
                                            AvisoEstadoRegla(1, "DESACTIVADA"),
                                            AvisoEstadoTermino(2, "TEMPERATURA ES ALTA", "PASIVO"),
                                            AvisoEstadoRegla(2, "SEMI-ACTIVADA")}));
    EXPECT_EQ(s.Reglas.at(0).Estado, ER_SEMIACTIVA);
    EXPECT_EQ(s.Reglas.at(1).Estado, ER_PASIVA);
    EXPECT_EQ(s.Reglas.at(0).Antecedentes.at(0).Estado, ET_PASIVO);
    EXPECT_EQ(s.Reglas.at(0).Antecedentes.at(1).Estado, ET_ACTIVO);
    ExpectBanderasLimpias();

    pantalla.vistos.clear();
    // Making the input active again brings each of the three rules back to ACTIVADA.
    Rules::CambiarEstadoTerminos(s, CLASE_ENTRADA, 0, ET_ACTIVO);
    EXPECT_EQ(pantalla.vistos, (QStringList{AvisoEstadoTermino(0, "TEMPERATURA ES ALTA", "ACTIVO"),
                                            AvisoEstadoRegla(0, "ACTIVADA"),
                                            AvisoEstadoTermino(1, "TEMPERATURA ES BAJA", "ACTIVO"),
                                            AvisoEstadoRegla(1, "ACTIVADA"),
                                            AvisoEstadoTermino(2, "TEMPERATURA ES ALTA", "ACTIVO"),
                                            AvisoEstadoRegla(2, "ACTIVADA")}));
    EXPECT_EQ(Rules::NumReglasActivas(s), 3);
}

TEST_F(Propagacion, CambiarEstadoReactivaUnaReglaPasivaAMano) {
    // A rule set passive by hand while all its terms are active comes back, even though the
    // pass changed no term of it; a rule already in its state shows nothing.
    s.Reglas[1].Estado = ER_PASIVA;
    // Output 0 is already active, so no term warning shows; only rule 1's state is recomputed and
    // reported.
    Rules::CambiarEstadoTerminos(s, CLASE_SALIDA, 0, ET_ACTIVO);
    EXPECT_EQ(pantalla.vistos, QStringList{AvisoEstadoRegla(1, "ACTIVADA")});
    EXPECT_EQ(s.Reglas.at(1).Estado, ER_ACTIVA);
}

TEST_F(Propagacion, AceptarTodasEnEstadosDeTerminos) {
    pantalla.Responder({true});
    // The silenced term warnings still change the terms, as the check of rule 2's first term below
    // shows; only rule-state warnings keep showing.
    Rules::CambiarEstadoTerminos(s, CLASE_ENTRADA, 1, ET_PASIVO);
    // PRESIÓN appears in rules 0 and 2; only the first term warning shows.
    EXPECT_EQ(pantalla.vistos, (QStringList{AvisoEstadoTermino(0, "PRESIÓN NO ES BAJA", "PASIVO"),
                                            AvisoEstadoRegla(0, "SEMI-ACTIVADA"),
                                            AvisoEstadoRegla(2, "SEMI-ACTIVADA")}));
    EXPECT_EQ(s.Reglas.at(2).Antecedentes.at(0).Estado, ET_PASIVO);
    ExpectBanderasLimpias();
}

TEST_F(Propagacion, AceptarTodasFueraDeUnaPasadaDuraHastaLaSiguiente) {
    // From the rule constructor: "Aceptar TODAS" on a rule-state warning silences later ones
    // until a batch pass ends.
    s.Reglas[0].Antecedentes[0].Estado = ET_PASIVO;
    s.Reglas[1].Antecedentes[0].Estado = ET_PASIVO;
    pantalla.Responder({true});
    // Called outside any batch pass, the answer raises the rule-state flag and it stays raised, so
    // rule 1 goes passive with no warning.
    Rules::ActualizarEstadoRegla(s, 0);
    Rules::ActualizarEstadoRegla(s, 1);
    EXPECT_EQ(pantalla.vistos, QStringList{AvisoEstadoRegla(0, "SEMI-ACTIVADA")});
    EXPECT_EQ(s.Reglas.at(1).Estado, ER_PASIVA);
    EXPECT_TRUE(Messages::AceptarTodasEstadoRegla);

    // A rename does not lower the flag: renaming X, which no rule names, leaves it raised.
    Rules::RenombrarVariableEnReglas(s, CLASE_ENTRADA, QStringLiteral("X"), QStringLiteral("Y"));
    EXPECT_TRUE(Messages::AceptarTodasEstadoRegla);
    // A label deletion pass, even for label index 7, lowers all three flags when it ends.
    Rules::EliminarTerminosEtiqueta(s, CLASE_SALIDA, 0, 7);
    ExpectBanderasLimpias();
}

// Terms are listed by state value. A rule is active when every term is 0, and passive when all its
// antecedents or all its consequents are 1 or either side is empty. Any other mix makes it
// semi-active.
TEST_F(Propagacion, EstadoDeUnaReglaSegunSusTerminos) {
    const struct {
        QList<int> antecedentes, consecuentes;
        int estado;
    } casos[] = {
        {{0, 0}, {0}, ER_ACTIVA}, {{0, 1}, {0}, ER_SEMIACTIVA}, {{1, 1}, {0}, ER_PASIVA},
        {{0}, {1}, ER_PASIVA},    {{0}, {0, 1}, ER_SEMIACTIVA}, {{}, {0}, ER_PASIVA},
        {{0}, {}, ER_PASIVA},
    };
    GuionAdvertencias silencio;
    // The raised flag keeps the state changes of these cases from logging rule-state warnings in
    // sequence with answers.
    Messages::AceptarTodasEstadoRegla = true;
    for (const auto& c : casos) {
        Regla r;
        // 7 is not one of the rule states, so each case must set the state itself.
        r.Estado = 7;
        for (int e : c.antecedentes) {
            r.Antecedentes << Term("TEMPERATURA", "ALTA");
            r.Antecedentes.last().Estado = e;
        }
        for (int e : c.consecuentes) {
            r.Consecuentes << Term("VÁLVULA", "ABIERTA");
            r.Consecuentes.last().Estado = e;
        }
        s.Reglas = {r};
        Rules::ActualizarEstadoRegla(s, 0);
        EXPECT_EQ(s.Reglas.at(0).Estado, c.estado);
    }
    Messages::AceptarTodasEstadoRegla = false;
}

TEST_F(Propagacion, RenombrarSoloTocaLaVariableNombrada) {
    // Both inputs have a label BAJA; only the terms of TEMPERATURA follow.
    s.Reglas << Regl({Term("PRESIÓN", "baja"), Term("TEMPERATURA", " baja ", true)},
                     {Term("VÁLVULA", "CERRADA")});
    // The old label is matched ignoring case, and the new name shows trimmed in capitals as FRÍA.
    Rules::RenombrarEtiquetaEnReglas(s, CLASE_ENTRADA, 0, QStringLiteral("Baja"),
                                     QStringLiteral(" fría "));
    EXPECT_EQ(Rules::TextoRegla(s, 1).trimmed(),
              QStringLiteral("SI TEMPERATURA ES FRÍA ENTONCES VÁLVULA ES CERRADA"));
    EXPECT_EQ(Rules::TextoRegla(s, 3).trimmed(),
              QStringLiteral("SI PRESIÓN ES BAJA Y TEMPERATURA NO ES FRÍA ENTONCES VÁLVULA ES "
                             "CERRADA"));
    // Rule 0's PRESIÓN BAJA keeps its label, since only the terms of input 0 are renamed.
    EXPECT_EQ(s.Reglas.at(0).Antecedentes.at(1).Etiqueta.trimmed(), QStringLiteral("BAJA"));

    // A variable name in antecedents only: an output of the same name would keep its own.
    Rules::RenombrarVariableEnReglas(s, CLASE_ENTRADA, QStringLiteral("presión"),
                                     QStringLiteral("  presión de línea"));
    EXPECT_EQ(Rules::TextoRegla(s, 0).trimmed(),
              QStringLiteral("SI TEMPERATURA ES ALTA Y PRESIÓN DE LÍNEA NO ES BAJA ENTONCES "
                             "VÁLVULA ES ABIERTA"));
    // A rename in outputs never touches antecedents, so TEMPERATURA is still an entry of rule 0.
    Rules::RenombrarVariableEnReglas(s, CLASE_SALIDA, QStringLiteral("TEMPERATURA"),
                                     QStringLiteral("OTRA"));
    EXPECT_TRUE(Rules::ReglaContieneEntrada(s, 0, QStringLiteral("TEMPERATURA")));
    // With class value 2 nothing is renamed.
    Rules::RenombrarEtiquetaEnReglas(s, 2, 0, QStringLiteral("ALTA"), QStringLiteral("X"));
    EXPECT_EQ(s.Reglas.at(0).Antecedentes.at(0).Etiqueta.trimmed(), QStringLiteral("ALTA"));
    // None of the renames shows a warning or box.
    EXPECT_TRUE(pantalla.vistos.isEmpty());

    // On a base with no rules, a rename does nothing and shows nothing.
    Sistema sinReglas = SistemaPrueba::Crear();
    sinReglas.Reglas.clear();
    Rules::RenombrarVariableEnReglas(sinReglas, CLASE_ENTRADA, QStringLiteral("TEMPERATURA"),
                                     QStringLiteral("T"));
    EXPECT_TRUE(sinReglas.Reglas.isEmpty());
    EXPECT_TRUE(pantalla.vistos.isEmpty());
}

// Class values 2, 5 and -1 leave the system unchanged and show nothing, yet each pass still lowers
// every flag it was given raised.
TEST_F(Propagacion, UnTipoAjenoNoTocaReglasPeroLimpiaLasBanderas) {
    const Sistema antes = s;
    Messages::AceptarTodasEliminacion = true;
    Messages::AceptarTodasEstadoRegla = true;
    Rules::EliminarTerminosEtiqueta(s, 2, 0, 0);
    ExpectBanderasLimpias();
    Messages::AceptarTodasEliminacion = true;
    Rules::EliminarTerminosVariable(s, 5, 0);
    ExpectBanderasLimpias();
    Messages::AceptarTodasEstadoTermino = true;
    Rules::CambiarEstadoTerminos(s, -1, 0, ET_PASIVO);
    ExpectBanderasLimpias();
    EXPECT_EQ(s, antes);
    EXPECT_TRUE(pantalla.vistos.isEmpty());
}
