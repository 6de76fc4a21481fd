// Membership polylines of sets, level lines and placed fuzzifiers.

#include "geometry/FuzzyOpSets.h"
#include "geometry/FuzzySets.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Lista = QList<double>;

// Uses ASSERT on the size so that a length mismatch ends the helper before the loop can index past
// the shorter list; every value is then compared within 1e-9, and each failure is tagged with the
// case name and the index.
void EsperarCerca(const Lista& obtenido, const Lista& esperado, const std::string& que) {
    ASSERT_EQ(obtenido.size(), esperado.size()) << que;
    for (qsizetype k = 0; k < esperado.size(); ++k)
        EXPECT_NEAR(obtenido[k], esperado[k], 1e-9) << que << " value " << k;
}

// Sets only the shape code, the four basic abscissas and the extended list, and leaves every other
// field at its default.
ConjuntoDifuso Conjunto(int tipo, std::array<double, 4> p, Lista ext = {}) {
    ConjuntoDifuso c;
    c.Tipo = tipo;
    c.PBasicos = p;
    c.PExtendidos = ext;
    return c;
}

TEST(FuzzySets, PoligonalConjuntoOfEveryShapeExtendedOverTheUniverse) {
    // Each expected list is a flat run of x, y pairs, and u0 and u1 appear as zero points at its
    // two ends. A basic point that already sits on a bound is not merged with it: the L case
    // starts u0, 0, u0, 0, and the Gamma case ends u1, 0, u1, 0.
    const double u0 = -1.001, u1 = 4.001;
    struct Caso {
        ConjuntoDifuso c;
        Lista esperado;
    } casos[] = {
        {Conjunto(CD_SINGLETON, {0.9985, 0.9995, 1.0005, 1.0015}),
         {u0, 0, 0.9985, 0, 0.9995, 1, 1.0005, 1, 1.0015, 0, u1, 0}},
        {Conjunto(CD_INTERVALO, {0.999, 1, 2, 2.001}),
         {u0, 0, 0.999, 0, 1, 1, 2, 1, 2.001, 0, u1, 0}},
        {Conjunto(CD_L, {u0, -1, 2, 3}), {u0, 0, u0, 0, -1, 1, 2, 1, 3, 0, u1, 0}},
        {Conjunto(CD_TRIANGULO, {0, 1.9995, 2.0005, 3}),
         {u0, 0, 0, 0, 1.9995, 1, 2.0005, 1, 3, 0, u1, 0}},
        {Conjunto(CD_TRAPECIO, {0, 1, 2, 3}), {u0, 0, 0, 0, 1, 1, 2, 1, 3, 0, u1, 0}},
        {Conjunto(CD_GAMMA, {0, 1, 4, u1}), {u0, 0, 0, 0, 1, 1, 4, 1, u1, 0, u1, 0}},
        {Conjunto(CD_TRAPECIO_EXTENDIDO, {0, 1, 2, 3}, {0.5, 0.3, 2.5, 0.6}),
         {u0, 0, 0, 0, 0.5, 0.3, 1, 1, 2, 1, 2.5, 0.6, 3, 0, u1, 0}},
        // Extended points count for shape 16 only.
        {Conjunto(CD_TRAPECIO, {0, 1, 2, 3}, {0.5, 0.3}), {u0, 0, 0, 0, 1, 1, 2, 1, 3, 0, u1, 0}},
        // A shape code outside the table is drawn as its trapezoid.
        {Conjunto(99, {0, 1, 2, 3}), {u0, 0, 0, 0, 1, 1, 2, 1, 3, 0, u1, 0}},
    };
    for (const Caso& c : casos) {
        // The list starts with junk so the test shows that PoligonalConjunto replaces its output
        // rather than appending to it.
        Lista p{7, 7, 7};
        FuzzySets::PoligonalConjunto(c.c, p, true, u0, u1);
        EsperarCerca(p, c.esperado, "shape " + std::to_string(c.c.Tipo));
        // Without the universe the first and last points are absent.
        FuzzySets::PoligonalConjunto(c.c, p, false, 100, 200);
        EsperarCerca(p, c.esperado.mid(2, c.esperado.size() - 4),
                     "shape " + std::to_string(c.c.Tipo) + " not extended");
    }
}

// Extended values are read as x, y pairs. Only a pair whose x lies strictly between A and B, or
// strictly between C and D, is kept, and it lands on its side in the order listed. An x equal to
// A, B or D, in the core, or outside [A, D] is dropped, and so is a trailing unpaired value.
TEST(FuzzySets, ExtendedPointsAreSortedIntoSidesInListOrder) {
    struct Caso {
        const char* que;
        Lista ext, esperado;
    } casos[] = {
        {"on A, B, core and D: left out",
         {0, 0.2, 1, 0.5, 1.5, 0.7, 3, 0.1},
         {0, 0, 1, 1, 2, 1, 3, 0}},
        {"left out among kept",
         {-0.5, 0.1, 0.5, 0.3, 1.5, 0.9, 2.5, 0.6},
         {0, 0, 0.5, 0.3, 1, 1, 2, 1, 2.5, 0.6, 3, 0}},
        {"descending kept as listed",
         {0.8, 0.6, 0.2, 0.2},
         {0, 0, 0.8, 0.6, 0.2, 0.2, 1, 1, 2, 1, 3, 0}},
        {"same abscissa: vertical edge",
         {0.5, 0.2, 0.5, 0.7},
         {0, 0, 0.5, 0.2, 0.5, 0.7, 1, 1, 2, 1, 3, 0}},
        {"falling listed first",
         {2.5, 0.6, 0.5, 0.3},
         {0, 0, 0.5, 0.3, 1, 1, 2, 1, 2.5, 0.6, 3, 0}},
        {"unpaired last value", {0.5, 0.3, 2.5}, {0, 0, 0.5, 0.3, 1, 1, 2, 1, 3, 0}},
        {"empty list", {}, {0, 0, 1, 1, 2, 1, 3, 0}},
    };
    for (const Caso& c : casos) {
        Lista p;
        // Extension is off, so the bounds 0, 0 passed here play no part in the result.
        FuzzySets::PoligonalConjunto(Conjunto(CD_TRAPECIO_EXTENDIDO, {0, 1, 2, 3}, c.ext), p, false,
                                     0, 0);
        EsperarCerca(p, c.esperado, c.que);
    }
}

// The feet lie 0.001 outside the bounds at membership 0, and the top runs between the bounds at
// the level. Level 0 still gives four points, all of them at zero.
TEST(FuzzySets, PoligonalNivelIsFourPointsWithFeetOutsideTheBounds) {
    Lista p;
    FuzzySets::PoligonalNivel(0.4, -1.001, 1.001, p);
    EsperarCerca(p, {-1.002, 0, -1.001, 0.4, 1.001, 0.4, 1.002, 0}, "level 0.4");
    FuzzySets::PoligonalNivel(0, -1.001, 1.001, p);
    EsperarCerca(p, {-1.002, 0, -1.001, 0, 1.001, 0, 1.002, 0}, "level 0");
}

// Builds an input whose fuzzifier has the given shape and points, whose universe is ud, and which
// holds exactly one crisp value v.
Entrada EntradaCon(int tipo, std::array<double, 4> p, std::array<double, 2> ud, double v,
                   Lista ext = {}) {
    Entrada e;
    e.Difusor.Tipo = tipo;
    e.Difusor.PBasicos = p;
    e.Difusor.PExtendidos = ext;
    e.UniversoDiscurso = ud;
    e.VCrisps = {v};
    return e;
}

// The fuzzifier is shifted by (value - core centre). For the trapezoid at 0.8, the core centre is
// 0, so the points become 0.3, 0.6, 1.0, 1.3. D = 1.3 lies past 1.001, so the closing point is
// 1.301 rather than the bound. With id -1, the shape is centred on 0 and no universe points are
// added: {1, 2, 4, 5} has centre 3 and becomes -2, -1, 1, 2.
TEST(FuzzySets, PoligonalDifusorPlacesTheCoreCentreOnTheValue) {
    const std::array<double, 2> ud{-1.001, 1.001};
    const std::array<double, 4> singleton{-0.0015, -0.0005, 0.0005, 0.0015};
    const std::array<double, 4> trapecio{-0.5, -0.2, 0.2, 0.5};
    struct Caso {
        const char* que;
        Entrada e;
        int id;
        Lista esperado;
    } casos[] = {
        {"singleton inside",
         EntradaCon(DF_SINGLETON, singleton, ud, 0.3),
         0,
         {-1.001, 0, 0.2985, 0, 0.2995, 1, 0.3005, 1, 0.3015, 0, 1.001, 0}},
        {"centred on 0, no universe points",
         EntradaCon(DF_SINGLETON, singleton, ud, 0.3),
         -1,
         {-0.0015, 0, -0.0005, 1, 0.0005, 1, 0.0015, 0}},
        // The foot on the bound or past it gets a zero point 0.001 further out.
        {"singleton on the bound the user sees",
         EntradaCon(DF_SINGLETON, singleton, ud, 1),
         0,
         {-1.001, 0, 0.9985, 0, 0.9995, 1, 1.0005, 1, 1.0015, 0, 1.0025, 0}},
        {"trapezoid past the upper bound",
         EntradaCon(DF_TRAPECIO, trapecio, ud, 0.8),
         0,
         {-1.001, 0, 0.3, 0, 0.6, 1, 1.0, 1, 1.3, 0, 1.301, 0}},
        {"trapezoid past the lower bound",
         EntradaCon(DF_TRAPECIO, trapecio, ud, -0.8),
         0,
         {-1.301, 0, -1.3, 0, -1.0, 1, -0.6, 1, -0.3, 0, 1.001, 0}},
        {"both feet past",
         EntradaCon(DF_TRAPECIO, trapecio, {-0.301, 0.301}, 0),
         0,
         {-0.501, 0, -0.5, 0, -0.2, 1, 0.2, 1, 0.5, 0, 0.501, 0}},
        {"only the form counts",
         EntradaCon(DF_TRAPECIO, {1, 2, 4, 5}, {-9, 9}, 0),
         -1,
         {-2, 0, -1, 1, 1, 1, 2, 0}},
        {"extended",
         EntradaCon(DF_TRAPECIO_EXTENDIDO, trapecio, ud, 0.1, {-0.3, 0.5}),
         0,
         {-1.001, 0, -0.4, 0, -0.2, 0.5, -0.1, 1, 0.3, 1, 0.6, 0, 1.001, 0}},
        {"extended points of a trapezoid ignored",
         EntradaCon(DF_TRAPECIO, trapecio, ud, 0.1, {-0.3, 0.5}),
         0,
         {-1.001, 0, -0.4, 0, -0.1, 1, 0.3, 1, 0.6, 0, 1.001, 0}},
        {"interval of half-width h",
         EntradaCon(DF_INTERVALO, {0.999, 1, 1.4, 1.401}, {-9, 9}, -2),
         0,
         {-9, 0, -2.201, 0, -2.2, 1, -1.8, 1, -1.799, 0, 9, 0}},
        {"triangle peak on the value",
         EntradaCon(DF_TRIANGULO, {1, 1.9995, 2.0005, 4}, {-9, 9}, 0),
         0,
         {-9, 0, -1, 0, -0.0005, 1, 0.0005, 1, 2, 0, 9, 0}},
    };
    for (const Caso& c : casos) {
        Lista p;
        FuzzySets::PoligonalDifusor(c.e, p, c.id);
        EsperarCerca(p, c.esperado, c.que);
    }
}

// The writers into a caller's buffer give, value for value, the lists that the list builders
// give, and never pass the room their bound announces: extended points on both sides, some
// on neither side (ignored), and extended shapes longer than any stack buffer.
TEST(FuzzySets, EscribirGivesThePolylineWithinItsBound) {
    // Builds 40 pairs: x runs 0.05 to 1.0 and then 2.045 to 2.9, and y is 0.02 * k. This is enough
    // points to exceed any fixed-size buffer.
    Lista muchos;
    for (int k = 0; k < 40; ++k) // 20 on the rising side, 20 on the falling side
        muchos << (k < 20 ? 0.05 * (k + 1) : 2 + 0.045 * (k - 19)) << 0.02 * k;
    const ConjuntoDifuso conjuntos[] = {
        Conjunto(CD_TRIANGULO, {0, 1, 1, 3}),
        Conjunto(CD_INTERVALO, {1, 1, 2, 2}),
        Conjunto(CD_TRAPECIO_EXTENDIDO, {0, 1, 2, 3}, {0.5, 0.3, 2.5, 0.6, 9, 0.5, 1.5, 0.2}),
        Conjunto(CD_TRAPECIO_EXTENDIDO, {0, 1, 2, 3}, muchos),
        Conjunto(CD_TRAPECIO, {0, 1, 2, 3}, muchos),
    };
    for (const ConjuntoDifuso& c : conjuntos)
        for (bool extender : {true, false}) {
            Lista esperado;
            FuzzySets::PoligonalConjunto(c, esperado, extender, -1.001, 4.001);
            const qsizetype maximo = FuzzySets::MaximoPuntosConjunto(c, extender);
            // The buffer is filled with the sentinel 123. It has room for maximo points plus one
            // spare pair, and the first slot of that spare pair shows whether anything was written
            // past the announced bound.
            Lista buffer(2 * maximo + 2, 123.0);
            const qsizetype n =
                FuzzySets::EscribirConjunto(c, buffer.data(), extender, -1.001, 4.001);
            const std::string que = "shape " + std::to_string(c.Tipo) + " with " +
                                    std::to_string(c.PExtendidos.size()) + " extended values";
            ASSERT_LE(n, maximo) << que;
            // The comparison is exact, not near: the writer must produce the very doubles that the
            // list builder produces.
            EXPECT_EQ(buffer.mid(0, 2 * n), esperado) << que;
            EXPECT_EQ(buffer[2 * maximo], 123.0) << que; // nothing written past the bound
        }
    const Entrada entradas[] = {
        EntradaCon(DF_TRIANGULO, {-0.5, 0, 0, 0.5}, {-1.001, 1.001}, 0.8),
        EntradaCon(DF_SINGLETON, {0, 0, 0, 0}, {-1.001, 1.001}, -1.001),
        EntradaCon(DF_TRAPECIO_EXTENDIDO, {-0.5, -0.2, 0.2, 0.5}, {-1.001, 1.001}, 0.1,
                   {-0.3, 0.5}),
        EntradaCon(DF_TRAPECIO_EXTENDIDO, {0, 1, 2, 3}, {-9, 9}, 0.3, muchos),
    };
    for (const Entrada& e : entradas)
        for (int id : {0, -1, 3}) {
            Lista esperado;
            FuzzySets::PoligonalDifusor(e, esperado, id);
            const qsizetype maximo = FuzzySets::MaximoPuntosDifusor(e);
            Lista buffer(2 * maximo + 2, 123.0);
            const qsizetype n = FuzzySets::EscribirDifusor(e, buffer.data(), id);
            const std::string que = "fuzzifier " + std::to_string(e.Difusor.Tipo) + " value " +
                                    std::to_string(id);
            ASSERT_LE(n, maximo) << que;
            EXPECT_EQ(buffer.mid(0, 2 * n), esperado) << que;
            EXPECT_EQ(buffer[2 * maximo], 123.0) << que;
        }
}

TEST(FuzzySets, PoligonalesEntradaGivesPlacedFuzzifierAndExtendedLabel) {
    // With id 1, the second crisp value (6) places the fuzzifier, so the triangle centred on 0
    // moves to 5.8, 5.9995, 6.0005, 6.2 between the universe ends.
    Entrada e = EntradaCon(DF_TRIANGULO, {-0.2, -0.0005, 0.0005, 0.2}, {-0.001, 10.001}, 4);
    e.VCrisps = {4, 6};
    e.ConjDifusos = {Conjunto(CD_TRAPECIO, {0, 1, 2, 3}),
                     Conjunto(CD_TRIANGULO, {5, 5.9995, 6.0005, 7})};
    // XC and YC start non-empty, so the later isEmpty check proves that a missing label clears
    // them.
    Lista XD, YD, XC{1}, YC{1};
    FuzzySets::PoligonalesEntrada(e, 1, 1, XD, YD, XC, YC);
    EsperarCerca(XD, {-0.001, 5.8, 5.9995, 6.0005, 6.2, 10.001}, "fuzzifier X");
    EsperarCerca(YD, {0, 0, 1, 1, 0, 0}, "fuzzifier Y");
    EsperarCerca(XC, {-0.001, 5, 5.9995, 6.0005, 7, 10.001}, "label X");
    EsperarCerca(YC, {0, 0, 1, 1, 0, 0}, "label Y");
    // A label that does not exist gives no label polyline.
    FuzzySets::PoligonalesEntrada(e, 0, 5, XD, YD, XC, YC);
    EXPECT_TRUE(XC.isEmpty());
    EXPECT_EQ(XD.size(), 6);
}

TEST(FuzzySets, PoligonalesSalidaGivesLevelLineAndExtendedLabel) {
    Salida s;
    s.UniversoDiscurso = {-0.001, 10.001};
    s.ConjDifusos = {Conjunto(CD_TRAPECIO, {2, 4, 5, 7})};
    s.ConjDifusos[0].GradoActivacion = 0.7;
    Lista XN, YN, XC, YC;
    // The level line takes label 0's GradoActivacion of 0.7, with feet 0.001 outside the universe,
    // as PoligonalNivel builds it.
    FuzzySets::PoligonalesSalida(s, 0, XN, YN, XC, YC);
    EsperarCerca(XN, {-0.002, -0.001, 10.001, 10.002}, "level X");
    EsperarCerca(YN, {0, 0.7, 0.7, 0}, "level Y");
    EsperarCerca(XC, {-0.001, 2, 4, 5, 7, 10.001}, "label X");
    EsperarCerca(YC, {0, 0, 1, 1, 0, 0}, "label Y");
}

// A Gamma label near the upper bound and a singleton fuzzifier on that bound: the label's
// possibility is 1 there. The placed fuzzifier ends past the stored bound, on a slope.
TEST(FuzzySets, PossibilityNearTheUpperBoundIsKept) {
    // With a shift of 0.9995, the singleton becomes 0.998, 0.999, 1.0, 1.001. Its core [0.999,
    // 1.0] lies inside the Gamma core [0.8, 1.0], so the intersection must reach 1. D equals the
    // bound 1.001, so the placed fuzzifier closes at 1.002.
    Entrada e =
        EntradaCon(DF_SINGLETON, {-0.0015, -0.0005, 0.0005, 0.0015}, {-1.001, 1.001}, 0.9995);
    e.ConjDifusos = {Conjunto(CD_GAMMA, {0.5, 0.8, 1.0, 1.001})};
    Lista XD, YD, XC, YC, XR, YR;
    FuzzySets::PoligonalesEntrada(e, 0, 0, XD, YD, XC, YC);
    FuzzyOpSets::InterseccionConjuntos(XD, YD, XC, YC, XR, YR);
    ASSERT_FALSE(YR.isEmpty());
    EXPECT_NEAR(*std::max_element(YR.cbegin(), YR.cend()), 1.0, 1e-9);
}

} // namespace
