// Segment arithmetic, list helpers and the pointwise minimum and maximum of polylines.

#include "geometry/Arrays.h"
#include "geometry/FuzzyOpSets.h"
#include "geometry/FuzzySets.h"
#include "geometry/Segments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using Lista = QList<double>;

struct Punto {
    double x, y;
};
using Puntos = std::vector<Punto>;

void Dividir(const Puntos& p, Lista& X, Lista& Y) {
    X.clear();
    Y.clear();
    for (const Punto& q : p) {
        X.append(q.x);
        Y.append(q.y);
    }
}

void EsperarPoligonal(const Lista& X, const Lista& Y, const Puntos& esperado, const char* que) {
    ASSERT_EQ(X.size(), qsizetype(esperado.size())) << que;
    ASSERT_EQ(Y.size(), X.size()) << que;
    for (size_t k = 0; k < esperado.size(); ++k) {
        EXPECT_NEAR(X[k], esperado[k].x, 1e-9) << que << " point " << k;
        EXPECT_NEAR(Y[k], esperado[k].y, 1e-9) << que << " point " << k;
    }
}

// ---- Segments --------------------------------------------------------------------------

TEST(Segments, ValorSegmentoInsideOutsideAndSpecialSegments) {
    struct Caso {
        double x1, y1, x2, y2, x, vertical;
        bool dentro;
        double valor;
    } casos[] = {
        {0, 0, 2, 1, 1, 9, true, 0.5},       // oblique
        {0, 0, 2, 1, 0, 9, true, 0},         // left end included
        {0, 0, 2, 1, 2, 9, true, 1},         // right end included
        {2, 1, 0, 0, 0.5, 9, true, 0.25},    // ends given right to left
        {0, 0.3, 5, 0.3, 4, 9, true, 0.3},   // horizontal: no division
        {1, 0, 1, 1, 1, 0.7, true, 0.7},     // vertical at its abscissa
        {1, 0.4, 1, 0.4, 1, 0.9, true, 0.4}, // one point: flat test first
        {0, 0, 2, 1, 2.0000001, 9, false, 0}, {2, 1, 0, 0, -1e-9, 9, false, 0},
    };
    for (const Caso& c : casos) {
        bool dentro = !c.dentro;
        const double v = Segments::ValorSegmento(c.x1, c.y1, c.x2, c.y2, c.x, c.vertical, dentro);
        EXPECT_EQ(dentro, c.dentro) << c.x1 << " " << c.x2 << " at " << c.x;
        if (c.dentro) {
            EXPECT_DOUBLE_EQ(v, c.valor) << c.x1 << " " << c.x2 << " at " << c.x;
        }
    }
}

TEST(Segments, InterseccionSegmentosFixedAnswersAndTiltedParallels) {
    struct Caso {
        double s[8];
        double xi, yi;
    } casos[] = {
        {{1, 0, 1, 1, 0, 0.5, 3, 0.5}, 1, 0.5},      // vertical, horizontal
        {{0, 0.5, 3, 0.5, 1, 0, 1, 1}, 1, 0.5},      // horizontal, vertical
        {{1, 0, 1, 1, 0, 0, 2, 1}, 1, 0.5},          // vertical, oblique
        {{0, 0, 2, 1, 1, 0, 1, 1}, 1, 0.5},          // oblique, vertical
        {{0, 0.25, 3, 0.25, 0, 0, 2, 1}, 0.5, 0.25}, // horizontal, oblique
        {{0, 0, 2, 1, 0, 0.25, 3, 0.25}, 0.5, 0.25}, // oblique, horizontal
        {{2, 0.3, 2, 0.3, 0, 0, 4, 1}, 2, 0.3},      // first a point
        {{0, 0, 4, 1, 3, 0.6, 3, 0.6}, 3, 0.6},      // second a point
        {{0, 0, 1, 1, 0, 1, 1, 2}, 1000, 1001},      // parallel obliques, m1 tilted
        {{2, 0, 3, 0, 0, 0.5, 1, 0.5}, 502, 0.5},    // two horizontals
        {{0, 0, 2, 1, 4, 2, 6, 3}, 0, 0},            // one line: the first start
        {{0, 0, 4, 1, 0, 1, 4, 0}, 2, 0.5},          // a true crossing
    };
    for (const Caso& c : casos) {
        double xi = -1, yi = -1;
        const double* s = c.s;
        Segments::InterseccionSegmentos(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], xi, yi);
        EXPECT_NEAR(xi, c.xi, 1e-6) << s[0] << "," << s[1] << " " << s[4] << "," << s[5];
        EXPECT_NEAR(yi, c.yi, 1e-6) << s[0] << "," << s[1] << " " << s[4] << "," << s[5];
    }
}

// ---- Arrays ----------------------------------------------------------------------------

TEST(Arrays, AñadirPuntoKeepsAbscissasStrictlyIncreasing) {
    Lista X, Y;
    Arrays::AñadirPunto(X, 1, Y, 0.5);
    EXPECT_EQ(X, Lista({1}));
    EXPECT_EQ(Y, Lista({0.5}));
    Arrays::AñadirPunto(X, 1, Y, 0.9); // equal abscissa: dropped
    Arrays::AñadirPunto(X, 0.5, Y, 0.9);
    Arrays::AñadirPunto(X, 2, Y, 0);
    EXPECT_EQ(X, Lista({1, 2}));
    EXPECT_EQ(Y, Lista({0.5, 0}));
}

// An end that must reach further gets a new point with its old end's ordinate; a steep end
// side (an L label at the bound, here the rise from (0, 0.2) to (1, 1)) keeps its slope.
TEST(Arrays, IgualarExtremosAddsPointsAndKeepsEachPolylineWithinItsRange) {
    Lista XA{0, 1, 10}, YA{0.2, 1, 0}, XB{-0.001, 5, 10.001}, YB{0, 0.5, 0};
    Arrays::IgualarExtremos(XA, YA, XB, YB);
    EXPECT_EQ(XA, Lista({-0.001, 0, 1, 10, 10.001}));
    EXPECT_EQ(YA, Lista({0.2, 0.2, 1, 0, 0}));
    EXPECT_EQ(XB, Lista({-0.001, 5, 10.001}));
    EXPECT_EQ(YB, Lista({0, 0.5, 0}));

    Lista XC{-1, 5, 12}, YC{0, 1, 0}, XD{0, 5, 10}, YD{0.3, 1, 0.4};
    Arrays::IgualarExtremos(XC, YC, XD, YD);
    EXPECT_EQ(XC, Lista({-1, 5, 12}));
    EXPECT_EQ(XD, Lista({-1, 0, 5, 10, 12}));
    EXPECT_EQ(YD, Lista({0.3, 0.3, 1, 0.4, 0.4}));
}

TEST(Arrays, CopiarYSepararPuntos) {
    Lista destino{7, 8};
    Arrays::CopiarArray({}, destino);
    EXPECT_EQ(destino, Lista({7, 8}));
    Arrays::CopiarArray({1, 2, 3}, destino);
    EXPECT_EQ(destino, Lista({1, 2, 3}));

    struct Caso {
        Lista plana, X, Y;
    } casos[] = {
        {{0, 0, 1, 1, 2, 0}, {0, 1, 2}, {0, 1, 0}},
        {{}, {0}, {0}},
        {{0.5, 0.3, 2.5}, {0.5, 0}, {0.3, 0}}, // unpaired last value unused
    };
    for (const Caso& c : casos) {
        Lista X{9, 9, 9, 9}, Y{9};
        Arrays::SepararPuntos(c.plana, X, Y);
        EXPECT_EQ(X, c.X);
        EXPECT_EQ(Y, c.Y);
    }
}

// ---- Minimum and maximum: the worked examples --------------------------------------------

enum class Operacion { Minimo, Maximo };

void Operar(Operacion op, Lista& X1, Lista& Y1, Lista& X2, Lista& Y2, Lista& XR, Lista& YR) {
    if (op == Operacion::Minimo)
        FuzzyOpSets::InterseccionConjuntos(X1, Y1, X2, Y2, XR, YR);
    else
        FuzzyOpSets::UnionConjuntos(X1, Y1, X2, Y2, XR, YR);
}

TEST(FuzzyOpSets, WorkedExamples) {
    const Puntos nivel{{-0.001, 0}, {0, 0.5}, {10, 0.5}, {10.001, 0}};
    const Puntos etiqueta{{0, 0}, {2, 0}, {4, 1}, {6, 0}, {10, 0}};
    const Puntos tri1{{-0.001, 0}, {1, 0}, {2, 0.7}, {3, 0}, {10.001, 0}};
    const Puntos tri2{{-0.001, 0}, {5, 0}, {6, 0.4}, {7, 0}, {10.001, 0}};
    const Puntos sol1{{-0.001, 0}, {1, 0}, {3, 1}, {5, 0}, {10.001, 0}};
    const Puntos sol2{{-0.001, 0}, {2, 0}, {4, 1}, {6, 0}, {10.001, 0}};
    struct Caso {
        const char* que;
        Operacion op;
        Puntos p1, p2, esperado;
    } casos[] = {
        // The label keeps its own end points (0, 0) and (10, 0): aligning the ends adds a
        // point beyond each instead of moving them.
        {"level min label",
         Operacion::Minimo,
         nivel,
         etiqueta,
         {{-0.001, 0}, {0, 0}, {2, 0}, {3, 0.5}, {5, 0.5}, {6, 0}, {10, 0}, {10.001, 0}}},
        {"level max label",
         Operacion::Maximo,
         nivel,
         etiqueta,
         {{-0.001, 0}, {0, 0.5}, {3, 0.5}, {4, 1}, {5, 0.5}, {10, 0.5}, {10.001, 0}}},
        {"separate max",
         Operacion::Maximo,
         tri1,
         tri2,
         {{-0.001, 0}, {1, 0}, {2, 0.7}, {3, 0}, {5, 0}, {6, 0.4}, {7, 0}, {10.001, 0}}},
        {"separate min", Operacion::Minimo, tri1, tri2, {{-0.001, 0}, {10.001, 0}}},
        {"overlap min",
         Operacion::Minimo,
         sol1,
         sol2,
         {{-0.001, 0}, {2, 0}, {3.5, 0.75}, {5, 0}, {10.001, 0}}},
        {"overlap max",
         Operacion::Maximo,
         sol1,
         sol2,
         {{-0.001, 0}, {1, 0}, {3, 1}, {3.5, 0.75}, {4, 1}, {6, 0}, {10.001, 0}}},
    };
    for (const Caso& c : casos) {
        // The first example is the one whose result does not depend on the order.
        for (bool invertido : {false, true}) {
            if (invertido && &c != &casos[0])
                continue;
            Lista X1, Y1, X2, Y2, XR{42}, YR{42, 43};
            Dividir(invertido ? c.p2 : c.p1, X1, Y1);
            Dividir(invertido ? c.p1 : c.p2, X2, Y2);
            Operar(c.op, X1, Y1, X2, Y2, XR, YR);
            EsperarPoligonal(XR, YR, c.esperado,
                             (std::string(c.que) + (invertido ? " (swapped)" : "")).c_str());
        }
    }
}

// One polyline falls vertically to a plateau at 0.75, the other dips to 0.75 at x = 3 and
// falls vertically at 4: the minimum keeps both vertical sides, in either order.
TEST(FuzzyOpSets, MinimumWithVerticalSides) {
    const Puntos a{{0, 0}, {2, 1}, {2, 0.75}, {4, 0.75}, {5, 0}};
    const Puntos b{{0, 0}, {2, 1}, {3, 0.75}, {4, 1}, {4, 0}, {5, 0}};
    for (bool invertido : {false, true}) {
        Lista X1, Y1, X2, Y2, XR, YR;
        Dividir(invertido ? b : a, X1, Y1);
        Dividir(invertido ? a : b, X2, Y2);
        FuzzyOpSets::InterseccionConjuntos(X1, Y1, X2, Y2, XR, YR);
        // (3, 0.75): where the dip touches the plateau.
        EsperarPoligonal(XR, YR, {{0, 0}, {2, 1}, {2, 0.75}, {3, 0.75}, {4, 0.75}, {4, 0}, {5, 0}},
                         invertido ? "swapped" : "as given");
    }
}

TEST(FuzzyOpSets, InputsKeepTheirAlignedEnds) {
    Lista X1{-0.001, 0, 10, 10.001}, Y1{0, 0.5, 0.5, 0};
    Lista X2{0, 2, 4, 6, 10}, Y2{0, 0, 1, 0, 0};
    Lista XR, YR;
    FuzzyOpSets::InterseccionConjuntos(X1, Y1, X2, Y2, XR, YR);
    EXPECT_EQ(X2.first(), -0.001);
    EXPECT_EQ(X2.last(), 10.001);
    EXPECT_EQ(X1, Lista({-0.001, 0, 10, 10.001}));
}

TEST(FuzzyOpSets, ShortPolylinesGiveNoIntersectionAndTheOtherAsUnion) {
    Lista X1{0, 1, 2}, Y1{0, 1, 0}, X2{5}, Y2{1}, XR{3}, YR{3};
    FuzzyOpSets::InterseccionConjuntos(X1, Y1, X2, Y2, XR, YR);
    EXPECT_TRUE(XR.isEmpty());
    EXPECT_TRUE(YR.isEmpty());
    FuzzyOpSets::UnionConjuntos(X2, Y2, X1, Y1, XR, YR);
    EXPECT_EQ(XR, X1);
    EXPECT_EQ(YR, Y1);
}

// ---- Minimum and maximum: against a brute-force envelope ----------------------------------

// Membership of a polyline at x; 0 outside its abscissas (the polylines start and end at 0).
double Evaluar(const Lista& X, const Lista& Y, double x) {
    if (X.isEmpty() || x < X.first() || x > X.last())
        return 0;
    for (qsizetype k = 1; k < X.size(); ++k) {
        if (x <= X[k]) {
            if (X[k] == X[k - 1])
                return Y[k];
            return Y[k - 1] + (x - X[k - 1]) * (Y[k] - Y[k - 1]) / (X[k] - X[k - 1]);
        }
    }
    return Y.last();
}

std::string Texto(const Lista& X, const Lista& Y) {
    std::string t;
    for (qsizetype k = 0; k < X.size(); ++k)
        t += "(" + std::to_string(X[k]) + ", " + std::to_string(Y[k]) + ") ";
    return t;
}

class Generador {
public:
    explicit Generador(unsigned semilla) : r(semilla) {}

    double U(double a, double b) { return std::uniform_real_distribution<double>(a, b)(r); }
    int N(int a, int b) { return std::uniform_int_distribution<int>(a, b)(r); }

    // A value on a coarse grid half of the time, so that breakpoints and heights coincide.
    double Valor(double a, double b) {
        if (Rejilla)
            return std::clamp(a + std::round(U(0, b - a) / 0.25) * 0.25, a, b);
        return U(a, b);
    }

    // Four ordered abscissas in [a, b], neighbours at least 0.001 apart.
    std::array<double, 4> Cuatro(double a, double b) {
        std::array<double, 4> p;
        for (double& v : p)
            v = Valor(a, b - 0.003);
        std::sort(p.begin(), p.end());
        for (int k = 1; k < 4; ++k)
            p[k] = std::max(p[k], p[k - 1] + 0.001);
        return p;
    }

    QList<double> Extendidos(const std::array<double, 4>& p) {
        QList<double> e;
        for (auto [a, b] : {std::pair{p[0], p[1]}, std::pair{p[2], p[3]}}) {
            double x = a;
            const int n = N(0, 2);
            for (int k = 0; k < n; ++k) {
                // One point in three shares the abscissa of the one before: a vertical edge.
                if (e.isEmpty() || e[e.size() - 2] <= a || N(0, 2) != 0)
                    x += 0.001 + U(0, (b - x) / 2);
                if (x < b - 0.001) {
                    e.append(x);
                    e.append(Rejilla ? 0.25 * N(1, 3) : U(0.01, 0.99));
                }
            }
        }
        return e;
    }

    ConjuntoDifuso Conjunto(double lo, double hi) {
        ConjuntoDifuso c;
        c.Tipo = FormaFija ? FormaFija : N(10, 16);
        auto p = Cuatro(lo, hi);
        switch (c.Tipo) {
        case CD_SINGLETON: {
            const double m = Valor(lo + 0.0015, hi - 0.0015);
            p = {m - 0.0015, m - 0.0005, m + 0.0005, m + 0.0015};
            break;
        }
        case CD_INTERVALO:
            p = {p[1] - 0.001, p[1], p[2], p[2] + 0.001};
            break;
        case CD_L:
            p = {lo - 0.001, lo, std::max(p[2], lo + 0.001), std::max(p[3], lo + 0.002)};
            break;
        case CD_TRIANGULO:
            p = {p[0], p[1] - 0.0005, p[1] + 0.0005, std::max(p[3], p[1] + 0.0015)};
            break;
        case CD_GAMMA:
            p = {std::min(p[0], hi - 0.002), std::min(p[1], hi - 0.001), hi, hi + 0.001};
            break;
        case CD_TRAPECIO_EXTENDIDO:
            c.PExtendidos = Extendidos(p);
            break;
        }
        c.PBasicos = p;
        return c;
    }

    // One polyline as the engine meets them, over the universe [lo, hi] as the user sees it.
    void Poligonal(double lo, double hi, Lista& X, Lista& Y) {
        const double u0 = lo - 0.001, u1 = hi + 0.001;
        QList<double> plana;
        switch (FormaFija ? 0 : N(0, 3)) {
        case 0: // a label extended over the universe
            FuzzySets::PoligonalConjunto(Conjunto(lo, hi), plana, true, u0, u1);
            Arrays::SepararPuntos(plana, X, Y);
            return;
        case 1: // a level line
            FuzzySets::PoligonalNivel(Rejilla ? Valor(0, 1) : U(0, 1), u0, u1, plana);
            Arrays::SepararPuntos(plana, X, Y);
            return;
        case 2: { // a fuzzifier placed on a value, its feet possibly past the bounds
            Entrada e;
            e.UniversoDiscurso = {u0, u1};
            const double ancho = U(0.01, 0.6) * (hi - lo);
            ConjuntoDifuso forma = Conjunto(-ancho, ancho);
            e.Difusor.Tipo =
                forma.Tipo == CD_TRAPECIO_EXTENDIDO ? DF_TRAPECIO_EXTENDIDO : N(20, 23);
            e.Difusor.PBasicos = forma.PBasicos;
            e.Difusor.PExtendidos = forma.PExtendidos;
            e.VCrisps = {Valor(lo, hi)};
            FuzzySets::PoligonalDifusor(e, plana, 0);
            Arrays::SepararPuntos(plana, X, Y);
            return;
        }
        default: { // an implied or aggregated set: a result of the sweep itself
            Lista X1, Y1, X2, Y2;
            Poligonal(lo, hi, X1, Y1);
            Poligonal(lo, hi, X2, Y2);
            if (N(0, 1))
                FuzzyOpSets::InterseccionConjuntos(X1, Y1, X2, Y2, X, Y);
            else
                FuzzyOpSets::UnionConjuntos(X1, Y1, X2, Y2, X, Y);
            if (X.size() < 2)
                Poligonal(lo, hi, X, Y);
            return;
        }
        }
    }

    bool Rejilla = false;
    int FormaFija = 0; // a shape code that every label takes, 0 for any

private:
    std::mt19937 r;
};

// Two L labels share their sloped side (and two Gamma labels theirs): the two segments of
// one line meet only in the tilted general case, and the point must stay on the shared
// stretch, so every point of the result lies on the lower (upper) label.
TEST(FuzzyOpSets, SharedSlopedSideKeepsPointsOnTheEnvelope) {
    struct Caso {
        int tipo;
        std::array<double, 4> ancho, estrecho;
    } casos[] = {
        {CD_L, {-1.001, -1, 0.2, 0.5}, {-1.001, -1, -0.5, 0.3}},
        {CD_GAMMA, {-0.3, 0.1, 1, 1.001}, {0.2, 0.5, 1, 1.001}},
    };
    for (const Caso& c : casos) {
        ConjuntoDifuso ancho, estrecho;
        ancho.Tipo = estrecho.Tipo = c.tipo;
        ancho.PBasicos = c.ancho;
        estrecho.PBasicos = c.estrecho;
        Lista plana, XA, YA, XE, YE;
        FuzzySets::PoligonalConjunto(ancho, plana, true, -1.001, 1.001);
        Arrays::SepararPuntos(plana, XA, YA);
        FuzzySets::PoligonalConjunto(estrecho, plana, true, -1.001, 1.001);
        Arrays::SepararPuntos(plana, XE, YE);
        for (Operacion op : {Operacion::Minimo, Operacion::Maximo}) {
            for (bool invertido : {false, true}) {
                Lista a = invertido ? XE : XA, b = invertido ? YE : YA;
                Lista d1 = invertido ? XA : XE, d2 = invertido ? YA : YE, XR, YR;
                Operar(op, a, b, d1, d2, XR, YR);
                ASSERT_GE(XR.size(), 4);
                const Lista& XV = op == Operacion::Minimo ? XE : XA;
                const Lista& YV = op == Operacion::Minimo ? YE : YA;
                for (qsizetype k = 0; k < XR.size(); ++k) {
                    EXPECT_GE(XR[k], -1.001);
                    EXPECT_LE(XR[k], 1.001);
                    EXPECT_NEAR(YR[k], Evaluar(XV, YV, XR[k]), 1e-9) << c.tipo << " point " << k;
                }
            }
        }
    }
}

TEST(FuzzyOpSets, SweepEqualsPointwiseEnvelopeOnRandomPolylines) {
    Generador g(20261212);
    int fallos = 0;
    for (int caso = 0; caso < 10000 && fallos < 5; ++caso) {
        g.Rejilla = caso % 2 == 0;
        const double lo = g.Rejilla ? g.N(-4, 0) : g.U(-10, 0);
        const double hi = lo + (g.Rejilla ? g.N(1, 5) : g.U(0.5, 20));
        // Two L or two Gamma labels share a sloped side: one case in five is such a pair.
        g.FormaFija = caso % 5 == 1 ? (caso % 2 ? CD_L : CD_GAMMA) : 0;
        Lista X1, Y1, X2, Y2;
        g.Poligonal(lo, hi, X1, Y1);
        g.Poligonal(lo, hi, X2, Y2);
        for (Operacion op : {Operacion::Minimo, Operacion::Maximo}) {
            Lista a = X1, b = Y1, c = X2, d = Y2, XR, YR;
            Operar(op, a, b, c, d, XR, YR);
            std::vector<double> xs(a.cbegin(), a.cend());
            xs.insert(xs.end(), c.cbegin(), c.cend());
            std::sort(xs.begin(), xs.end());
            const size_t n = xs.size();
            for (size_t k = 0; k + 1 < n; ++k)
                xs.push_back((xs[k] + xs[k + 1]) / 2);
            // The sweep works on the inputs with their ends aligned (in place), so the envelope
            // is that of the aligned polylines.
            for (double x : xs) {
                const double v1 = Evaluar(a, b, x), v2 = Evaluar(c, d, x);
                const double esperado =
                    op == Operacion::Minimo ? std::min(v1, v2) : std::max(v1, v2);
                const double obtenido = Evaluar(XR, YR, x);
                if (std::abs(obtenido - esperado) > 1e-9) {
                    ++fallos;
                    ADD_FAILURE() << "case " << caso << (op == Operacion::Minimo ? " min" : " max")
                                  << " at x=" << x << ": " << obtenido << " instead of " << esperado
                                  << "\n  1: " << Texto(a, b) << "\n  2: " << Texto(c, d)
                                  << "\n  r: " << Texto(XR, YR);
                    break;
                }
            }
        }
    }
}

} // namespace
