/*
 * Tests how the inference engine turns input label possibilities into rule degrees
 * (EvaluarAntecedentes, GradoTermino) and rule degrees into output label degrees
 * (ActivarConsecuentes). Small hand-built systems give exact numbers for connectors, negation,
 * passive parts and name matching. Randomised rule bases, some edited between rounds, then require
 * the whole-base forms and Inferir to give exactly what the one-rule and one-label forms give, so
 * whatever the whole-base forms keep between calls has to follow renames, reorders, edits and
 * copies.
 */
#include "engine/InferEngine.h"
#include "support/Montajes.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// A label with no shape, only a possibility; the tests expect a term's degree to be read straight
// from Posibilidad, so no input value is needed.
ConjuntoDifuso Etiqueta(const char* nombre, double posibilidad = 0) {
    ConjuntoDifuso c;
    c.Etiqueta = nombre;
    c.Posibilidad = posibilidad;
    return c;
}

// Term helper: not negated and active unless stated; both names pass through UTF-8 into QString.
Termino T(const char* variable, const char* etiqueta, bool no = false, int estado = ET_ACTIVO) {
    return Montajes::Term(QString::fromUtf8(variable), QString::fromUtf8(etiqueta), no, estado);
}

// Rule helper: AND connector and active state unless stated.
Regla R(QList<Termino> antecedentes, QList<Termino> consecuentes, int conector = OP_AND,
        int estado = ER_ACTIVA) {
    return Montajes::NuevaRegla(antecedentes, consecuentes, conector, estado);
}

// Inputs A (labels X 0.6, Q 0.25) and B (label Y 0.3); output S with labels L, M.
Sistema Base() {
    Sistema s;
    Entrada a;
    a.Nombre = "A";
    a.ConjDifusos = {Etiqueta("X", 0.6), Etiqueta("Q", 0.25)};
    Entrada b;
    b.Nombre = "B";
    b.ConjDifusos = {Etiqueta("Y", 0.3)};
    s.Entradas = {a, b};
    Salida o;
    o.Nombre = "S";
    o.ConjDifusos = {Etiqueta("L"), Etiqueta("M")};
    s.Salidas = {o};
    s.MotorInferencia.OpAND = {0, 0};
    s.MotorInferencia.OpOR = {10, 0};
    return s;
}

// Aggregation passed to ActivarConsecuentes: with it each label takes the largest degree among the
// rules concluding it, e.g. M gets max(0.3, 0.25) = 0.3 in ActivacionDeEtiquetas.
const Operador kMaximo{10, 0};

// Evaluates every rule (true, -1) and returns the degree of one; each call re-evaluates the whole
// base.
double GradoTodas(Sistema& s, int regla) {
    InferEngine::EvaluarAntecedentes(s, true, -1);
    return s.Reglas[regla].GradoActivacion;
}

} // namespace

TEST(Activacion, GradoDeReglaConConectoresYTerminos) {
    // With X = 0.6, Y = 0.3, Q = 0.25: product 0.6 × 0.3 = 0.18, minimum 0.3, sum-product 0.6 +
    // 0.3 − 0.18 = 0.72 for OR or any nonzero connector such as 7; negated Q gives 1 − 0.25 =
    // 0.75; a passive term is skipped, leaving X alone; a missing variable or label gives 0; names
    // match after trimming and without case. Code 9 gives 0 with two terms, yet a single term
    // needs no operator and keeps 0.6.
    const struct {
        const char* caso;
        Regla regla;
        Operador opAnd, opOr;
        double esperado;
    } casos[] = {
        {"AND producto", R({T("A", "X"), T("B", "Y")}, {}), {1, 0}, {10, 0}, 0.18},
        {"AND minimo", R({T("A", "X"), T("B", "Y")}, {}), {0, 0}, {10, 0}, 0.3},
        {"OR suma producto", R({T("A", "X"), T("B", "Y")}, {}, OP_OR), {0, 0}, {11, 0}, 0.72},
        {"conector distinto de 0 es OR",
         R({T("A", "X"), T("B", "Y")}, {}, 7),
         {0, 0},
         {11, 0},
         0.72},
        {"termino pasivo fuera",
         R({T("A", "X"), T("B", "Y", false, ET_PASIVO)}, {}),
         {1, 0},
         {10, 0},
         0.6},
        {"un termino sin operador", R({T("A", "X")}, {}), {9, 0}, {10, 0}, 0.6},
        {"negado", R({T("A", "Q", true)}, {}), {0, 0}, {10, 0}, 0.75},
        {"etiqueta inexistente", R({T("A", "X"), T("A", "Z")}, {}), {0, 0}, {10, 0}, 0},
        {"variable inexistente", R({T("C", "X")}, {}), {0, 0}, {10, 0}, 0},
        {"nombres con blancos y minusculas", R({T(" a ", "x  ")}, {}), {0, 0}, {10, 0}, 0.6},
        {"sin terminos", R({}, {}), {0, 0}, {10, 0}, 0},
        {"todos pasivos", R({T("A", "X", false, ET_PASIVO)}, {}), {0, 0}, {10, 0}, 0},
        {"regla pasiva", R({T("A", "X")}, {}, OP_AND, ER_PASIVA), {0, 0}, {10, 0}, 0},
        {"regla semiactiva", R({T("A", "X")}, {}, OP_AND, ER_SEMIACTIVA), {0, 0}, {10, 0}, 0.6},
        {"codigo sin formula", R({T("A", "X"), T("B", "Y")}, {}), {9, 0}, {10, 0}, 0},
    };
    // Each case runs on a fresh base, first through the whole-base form and then through the
    // one-rule form (false, 0).
    for (const auto& c : casos) {
        Sistema s = Base();
        s.Reglas = {c.regla};
        s.Reglas[0].GradoActivacion = 0.99; // never left from an earlier evaluation
        s.MotorInferencia.OpAND = c.opAnd;
        s.MotorInferencia.OpOR = c.opOr;
        EXPECT_NEAR(GradoTodas(s, 0), c.esperado, 1e-12) << c.caso;
        // Reset again so the one-rule form must write its own result, 0 included.
        s.Reglas[0].GradoActivacion = 0.99;
        InferEngine::EvaluarAntecedentes(s, false, 0);
        EXPECT_NEAR(s.Reglas[0].GradoActivacion, c.esperado, 1e-12) << c.caso << " (una)";
    }
}

// Lookup stops at the first input whose name matches and at that input's first matching label.
TEST(Activacion, PrimeraCoincidenciaDeEntradaYEtiqueta) {
    Sistema s = Base();
    // A second input named "a " and a second label "X" of A are never reached.
    Entrada otra = s.Entradas[1];
    otra.Nombre = "a ";
    otra.ConjDifusos = {Etiqueta("X", 0.9), Etiqueta("W", 0.9)};
    s.Entradas.append(otra);
    // A later lowercase x in A would also match X, but the earlier X with 0.6 wins.
    s.Entradas[0].ConjDifusos.append(Etiqueta("x", 0.8));
    s.Reglas = {R({T("A", "X")}, {}), R({T("A", "W")}, {})};
    EXPECT_EQ(GradoTodas(s, 0), 0.6);
    EXPECT_EQ(GradoTodas(s, 1), 0); // W belongs to the second "A" only
    EXPECT_EQ(InferEngine::GradoTermino(s, 1, 0, "A", "W"), 0);
    // Trimmed, case-free names reach the same first X of input A.
    EXPECT_EQ(InferEngine::GradoTermino(s, 0, 0, "a", " x"), 0.6);
}

TEST(Activacion, ActivacionDeEtiquetas) {
    Sistema s = Base();
    // L: rule 0 gives 0.6 and rule 1's second term ' l ' on 's' gives 0.3, so max 0.6; rule 2 is
    // passive. M: rule 1 gives 0.3, rule 3's term is passive, semi-active rule 4 gives 0.25, so
    // max 0.3.
    s.Reglas = {
        R({T("A", "X")}, {T("S", "L")}),                                     // 0.6
        R({T("B", "Y")}, {T("S", "M"), T("s", " l ")}),                      // 0.3, second term
        R({T("A", "X")}, {T("S", "L")}, OP_AND, ER_PASIVA),                  // passive
        R({T("A", "X")}, {T("S", "M", false, ET_PASIVO)}),                   // passive term
        R({T("A", "Q")}, {T("S", "M"), T("S", "M")}, OP_AND, ER_SEMIACTIVA), // counts once
    };
    s.Reglas[2].Antecedentes[0].Estado = ET_ACTIVO;
    // Presets show that the degrees are rewritten, not kept.
    s.Salidas[0].ConjDifusos[0].GradoActivacion = 0.99;
    s.Salidas[0].ConjDifusos[1].GradoActivacion = 0.99;
    InferEngine::EvaluarAntecedentes(s, true, -1);
    InferEngine::ActivarConsecuentes(s, kMaximo, true, {}, {});
    EXPECT_EQ(s.Salidas[0].ConjDifusos[0].GradoActivacion, 0.6);
    EXPECT_EQ(s.Salidas[0].ConjDifusos[1].GradoActivacion, 0.3);

    // With the sum-product each concluding rule counts once: 0.3 + 0.25 - 0.075.
    InferEngine::ActivarConsecuentes(s, {11, 0}, true, {}, {});
    EXPECT_NEAR(s.Salidas[0].ConjDifusos[1].GradoActivacion, 0.475, 1e-12);
    s.Salidas[0].ConjDifusos[1].GradoActivacion = 0;
    // The one-label form finds output S and label M through 's' and 'M ', and reaches the same
    // 0.475 from zero.
    InferEngine::ActivarConsecuentes(s, {11, 0}, false, "s", "M ");
    EXPECT_NEAR(s.Salidas[0].ConjDifusos[1].GradoActivacion, 0.475, 1e-12);

    // A label that nothing concludes any more gets 0.
    s.Reglas[0].Estado = ER_PASIVA;
    // Without rule 1's ' l ' term and with rules 0 and 2 passive, no active rule concludes L.
    s.Reglas[1].Consecuentes.removeLast();
    InferEngine::ActivarConsecuentes(s, kMaximo, true, {}, {});
    EXPECT_EQ(s.Salidas[0].ConjDifusos[0].GradoActivacion, 0);

    // A passive output keeps its degrees with Todas; the one-label form ignores the state.
    s.Salidas[0].Estado = EV_PASIVA;
    s.Salidas[0].ConjDifusos[1].GradoActivacion = 0.99;
    InferEngine::ActivarConsecuentes(s, kMaximo, true, {}, {});
    EXPECT_EQ(s.Salidas[0].ConjDifusos[1].GradoActivacion, 0.99);
    InferEngine::ActivarConsecuentes(s, kMaximo, false, "S", "M");
    // Recomputed as max(0.3, 0.25) from rules 1 and 4.
    EXPECT_EQ(s.Salidas[0].ConjDifusos[1].GradoActivacion, 0.3);
}

// The whole-base forms keep their name resolution between evaluations; every edit that
// renames, adds or removes something must be seen by the next one, exactly as the
// one-rule and one-label forms see it.
TEST(Activacion, LasFormasCompletasVenCadaCambioDeNombres) {
    // Fixed seed: every run builds the same systems and the same sequence of edits.
    QRandomGenerator rng(20261212);
    // ' a' and 'x ' match 'A' and 'X' when names are compared, so some inputs, outputs and labels
    // share names; 'Z' is never an input label at first.
    const char* nombres[] = {"A", "B", " a", "C"};
    const char* etiquetas[] = {"X", "Y", "x ", "Z"};
    Sistema s;
    // Three inputs A, B, ' a' with labels X, Y, 'x ' and random possibilities; three outputs B, '
    // a', C whose labels rotate through all four names.
    for (int i = 0; i < 3; ++i) {
        Entrada e;
        e.Nombre = nombres[i];
        for (int k = 0; k < 3; ++k)
            e.ConjDifusos.append(Etiqueta(etiquetas[k], rng.generateDouble()));
        s.Entradas.append(e);
        Salida o;
        o.Nombre = nombres[i + 1];
        for (int k = 0; k < 3; ++k)
            o.ConjDifusos.append(Etiqueta(etiquetas[(k + i) % 4]));
        s.Salidas.append(o);
    }
    // 40 rules with 0 to 3 antecedents and 0 to 2 consequents, random connector, state, negation
    // and term state; antecedents may name C, which no input has.
    for (int r = 0; r < 40; ++r) {
        Regla regla;
        regla.Operador = rng.bounded(2);
        regla.Estado = rng.bounded(3);
        for (int j = 0, n = rng.bounded(4); j < n; ++j)
            regla.Antecedentes.append(T(nombres[rng.bounded(4)], etiquetas[rng.bounded(4)],
                                        rng.bounded(2) == 1, rng.bounded(4) == 0));
        for (int j = 0, n = rng.bounded(3); j < n; ++j)
            regla.Consecuentes.append(
                T(nombres[rng.bounded(4)], etiquetas[rng.bounded(4)], false, rng.bounded(4) == 0));
        s.Reglas.append(regla);
    }
    s.MotorInferencia.OpAND = {1, 0};
    s.MotorInferencia.OpOR = {11, 0};

    // Copies s before evaluating it, then evaluates s with the whole-base forms and the copy rule
    // by rule, requiring identical degrees.
    auto comparar = [&](int paso) {
        Sistema uno = s;
        InferEngine::EvaluarAntecedentes(s, true, -1);
        InferEngine::ActivarConsecuentes(s, {11, 0}, true, {}, {});
        for (int r = 0; r < uno.Reglas.size(); ++r)
            InferEngine::EvaluarAntecedentes(uno, false, r);
        for (int r = 0; r < s.Reglas.size(); ++r)
            ASSERT_EQ(s.Reglas[r].GradoActivacion, uno.Reglas[r].GradoActivacion)
                << "paso " << paso << " regla " << r;
        // The one-label form reaches the first output and label of each name; a repeated
        // name must get the same degree from the whole-base form.
        auto primera = [](const auto& lista, const QString& nombre, auto clave) {
            for (int i = 0; i < lista.size(); ++i)
                if (MismoNombre(clave(lista[i]), nombre))
                    return i;
            return -1;
        };
        for (int o = 0; o < s.Salidas.size(); ++o) {
            // Passive outputs are skipped, as the whole-base form leaves their degrees alone.
            if (s.Salidas[o].Estado != EV_ACTIVA)
                continue;
            for (int k = 0; k < s.Salidas[o].ConjDifusos.size(); ++k) {
                const QString salida = s.Salidas[o].Nombre,
                              etiqueta = s.Salidas[o].ConjDifusos[k].Etiqueta;
                InferEngine::ActivarConsecuentes(uno, {11, 0}, false, salida, etiqueta);
                const int o1 = primera(uno.Salidas, salida,
                                       [](const Salida& x) -> QString { return x.Nombre; });
                const int k1 =
                    primera(uno.Salidas[o1].ConjDifusos, etiqueta,
                            [](const ConjuntoDifuso& x) -> QString { return x.Etiqueta; });
                if (k1 < 0)
                    continue; // an earlier output of that name lacks the label: unreachable
                ASSERT_EQ(s.Salidas[o].ConjDifusos[k].GradoActivacion,
                          uno.Salidas[o1].ConjDifusos[k1].GradoActivacion)
                    << "paso " << paso << " salida " << o << " etiqueta " << k;
            }
        }
    };
    // 60 rounds, each a comparison followed by one random edit.
    for (int paso = 0; paso < 60; ++paso) {
        comparar(paso);
        // An ASSERT inside comparar only leaves the lambda, so a fatal failure is checked here to
        // stop the loop.
        if (testing::Test::HasFatalFailure())
            return;
        switch (rng.bounded(7)) {
        case 0:
            s.Entradas[rng.bounded(3)].Nombre = nombres[rng.bounded(4)];
            break;
        case 1:
            s.Entradas[rng.bounded(3)].ConjDifusos[rng.bounded(3)].Etiqueta =
                etiquetas[rng.bounded(4)];
            break;
        case 2:
            s.Salidas[rng.bounded(3)].Nombre = nombres[rng.bounded(4)];
            break;
        case 3:
            s.Salidas[rng.bounded(3)].ConjDifusos[rng.bounded(3)].Etiqueta =
                etiquetas[rng.bounded(4)];
            break;
        case 4: {
            // A term of an active rule names another variable and label.
            Regla& r = s.Reglas[rng.bounded(40)];
            r.Estado = ER_ACTIVA;
            // Prepending a term and dropping the last keeps the count, and an empty list stays
            // empty; the rule is made active so the new term takes part.
            r.Antecedentes.prepend(T(nombres[rng.bounded(4)], etiquetas[rng.bounded(4)]));
            r.Antecedentes.removeLast();
            if (!r.Consecuentes.isEmpty())
                r.Consecuentes.first().Etiqueta = etiquetas[rng.bounded(4)];
            break;
        }
        case 5:
            // Reorders the rules, which the whole-base form must follow; both indices may be
            // equal.
            s.Reglas.swapItemsAt(rng.bounded(40), rng.bounded(40));
            break;
        case 6:
            s.Entradas[rng.bounded(3)].ConjDifusos[rng.bounded(3)].Posibilidad =
                rng.generateDouble();
            // An output's state becomes 0 or 1, a rule's any of 0 to 2.
            s.Salidas[rng.bounded(3)].Estado = rng.bounded(2);
            s.Reglas[rng.bounded(40)].Estado = rng.bounded(3);
            break;
        }
    }
}

// The whole-base forms keep what they compiled from a rule list between evaluations: a copy
// of the system keeps its own degrees, and an edit of the rules after an evaluation is seen
// by the next one. The driver's label activation agrees with the label-by-label form.
TEST(Activacion, CopiasYEdicionesDeLasReglasTrasEvaluar) {
    Sistema s = Base();
    s.Reglas = {R({T("A", "X"), T("B", "Y")}, {T("S", "L")}),
                R({T("A", "Q")}, {T("S", "M"), T("S", "L")}, OP_OR),
                R({T("B", "Y", true)}, {T("S", "M")})};
    const Sistema copia = s;
    InferEngine::Inferir(s);
    // Rule 0 is min(0.6, 0.3) = 0.3 and rule 2, negated Y, is 1 − 0.3 = 0.7; the copy taken before
    // keeps 0 for every rule.
    EXPECT_EQ(s.Reglas[0].GradoActivacion, 0.3);
    EXPECT_EQ(s.Reglas[2].GradoActivacion, 0.7);
    for (const Regla& r : copia.Reglas)
        EXPECT_EQ(r.GradoActivacion, 0);
    // L is max(0.3, 0.25) = 0.3 from rules 0 and 1; M is max(0.25, 0.7) = 0.7 from rules 1 and 2.
    EXPECT_EQ(s.Salidas[0].ConjDifusos[0].GradoActivacion, 0.3);
    EXPECT_EQ(s.Salidas[0].ConjDifusos[1].GradoActivacion, 0.7);

    // After the edits, rule 2 loses its negation (0.3) and rule 0 goes passive (0), so L falls to
    // rule 1's 0.25 and M is max(0.25, 0.3) = 0.3.
    s.Reglas[2].Antecedentes[0].OpNot = false;
    s.Reglas[0].Estado = ER_PASIVA;
    InferEngine::Inferir(s);
    EXPECT_EQ(s.Reglas[0].GradoActivacion, 0);
    EXPECT_EQ(s.Reglas[2].GradoActivacion, 0.3);
    EXPECT_EQ(s.Salidas[0].ConjDifusos[0].GradoActivacion, 0.25);
    EXPECT_EQ(s.Salidas[0].ConjDifusos[1].GradoActivacion, 0.3);
    // Redoing both labels one at a time with the maximum must give the degrees Inferir left.
    Sistema unaPorUna = s;
    for (const char* etiqueta : {"L", "M"})
        InferEngine::ActivarConsecuentes(unaPorUna, kMaximo, false, "S", etiqueta);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(unaPorUna.Salidas[0].ConjDifusos[k].GradoActivacion,
                  s.Salidas[0].ConjDifusos[k].GradoActivacion);
}

// The driver's rule and label activation against the one-rule and one-label forms, on random
// rule bases, with the operators the driver treats apart (minimum and maximum) and others.
TEST(Activacion, ElMotorCompletoIgualaALasFormasDeUnaReglaYUnaEtiqueta) {
    // 200 random systems from a fixed seed.
    QRandomGenerator rng(12122026);
    // Possibilities are either random or one of these exact values, so ties and the ends 0 and 1
    // occur.
    const double posibilidades[] = {0, 1, 0.25, 0.5, 0.75};
    // Codes 0, 10, 1, 11 are minimum, maximum, product and sum-product in the case table above;
    // AND and OR each draw one.
    const int operadores[] = {0, 10, 1, 11};
    for (int caso = 0; caso < 200; ++caso) {
        Sistema s;
        for (const char* nombre : {"A", "B", "C"}) {
            Entrada e;
            e.Nombre = nombre;
            for (const char* k : {"X", "Y", "Z"})
                e.ConjDifusos.append(Etiqueta(k, rng.bounded(2) ? rng.generateDouble()
                                                                : posibilidades[rng.bounded(5)]));
            s.Entradas.append(e);
        }
        for (const char* nombre : {"S", "T"}) {
            Salida o;
            o.Nombre = nombre;
            // About one output in five is passive and left out of the comparison.
            o.Estado = rng.bounded(5) == 0 ? EV_PASIVA : EV_ACTIVA;
            o.ConjDifusos = {Etiqueta("L"), Etiqueta("M"), Etiqueta("N")};
            s.Salidas.append(o);
        }
        // Variable D, label W among the terms, and W among the conclusions name nothing in the
        // system.
        const char* variables[] = {"A", "B", "C", "D"};
        const char* etiquetas[] = {"X", "Y", "Z", "W"};
        const char* salidas[] = {"S", "T"};
        const char* conclusiones[] = {"L", "M", "N", "W"};
        for (int r = 0; r < 30; ++r) {
            QList<Termino> ant, con;
            for (int j = 0, n = rng.bounded(5); j < n; ++j)
                ant.append(T(variables[rng.bounded(4)], etiquetas[rng.bounded(4)],
                             rng.bounded(3) == 0, rng.bounded(6) == 0 ? ET_PASIVO : ET_ACTIVO));
            for (int j = 0, n = rng.bounded(3); j < n; ++j)
                con.append(T(salidas[rng.bounded(2)], conclusiones[rng.bounded(4)], false,
                             rng.bounded(6) == 0 ? ET_PASIVO : ET_ACTIVO));
            s.Reglas.append(R(ant, con, rng.bounded(2) ? OP_AND : OP_OR, rng.bounded(3)));
        }
        s.MotorInferencia.OpAND = {operadores[rng.bounded(4)], 0};
        s.MotorInferencia.OpOR = {operadores[rng.bounded(4)], 0};

        // uno is copied before inference, so it starts from the same unevaluated degrees.
        Sistema uno = s;
        InferEngine::Inferir(s);
        // Each rule's degree from Inferir must equal the one-rule form exactly.
        for (int r = 0; r < uno.Reglas.size(); ++r) {
            InferEngine::EvaluarAntecedentes(uno, false, r);
            ASSERT_EQ(s.Reglas[r].GradoActivacion, uno.Reglas[r].GradoActivacion)
                << "caso " << caso << " regla " << r;
        }
        for (int o = 0; o < uno.Salidas.size(); ++o) {
            if (uno.Salidas[o].Estado != EV_ACTIVA)
                continue;
            // Labels are activated one at a time with the maximum, whatever OpOR the case drew,
            // and Inferir's label degrees must match them exactly.
            for (const char* k : {"L", "M", "N"})
                InferEngine::ActivarConsecuentes(uno, kMaximo, false, salidas[o], k);
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(s.Salidas[o].ConjDifusos[k].GradoActivacion,
                          uno.Salidas[o].ConjDifusos[k].GradoActivacion)
                    << "caso " << caso << " salida " << o << " etiqueta " << k;
        }
    }
}
