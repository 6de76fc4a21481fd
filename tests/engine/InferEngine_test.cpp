#include "engine/InferEngine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct CasoOperador {
    int codigo;
    double p, a, b, esperado;
};

// Every value the operator table is known for, plus the finite forms of parameters outside
// the printed ranges. Each row is also checked with a and b exchanged.
const CasoOperador kCasos[] = {
    {0, 0, 0.5, 0.5, 0.5},
    {1, 0, 0.5, 0.5, 0.25},
    {2, 0, 0.5, 0.5, 0},
    {2, 0, 0.3, 1, 0.3},
    {3, 0, 0.5, 0.7, 0.2},
    {3, 1, 0.5, 0.7, 0.05}, // (0.2)(2) - 0.35
    {4, 0, 0.5, 0.5, 0.25 / 0.75},
    {4, 1, 0.5, 0.5, 0.25}, // p = 1 is the product
    {5, 1, 0.5, 0.7, 0.2},  // p = 1 is the bounded product
    {6, 1, 0.5, 0.7, 0.35},
    {6, 0, 0.5, 0.7, 0.5}, // p = 0 is the minimum
    {7, 0.25, 1, 1, 1},
    {7, 0.25, 0.5, 0.5, std::log(2.0 / 3.0) / std::log(0.25)},
    {8, 0, 0.5, 0.5, 0.125},
    {8, 0, 0.3, 1, 0.3 / 1.7},
    {8, 0, 1, 1, 1},
    {8, 0, 0, 0.7, 0},
    {10, 0, 0.2, 0.6, 0.6},
    {11, 0, 0.2, 0.6, 0.68},
    {12, 0, 0.2, 0.6, 1},
    {12, 0, 0, 0.6, 0.6},
    {13, 0.5, 0.2, 0.6, 0.86},
    {14, 0.5, 0, 0, 0.5},
    {14, 0.5, 0.2, 0.6, 1},
    {15, 1, 0.2, 0.6, 0.8},
    {15, 2, 0.6, 0.8, 1},
    {16, 0.5, 0, 0, 1},
    {16, 0.5, 1, 1, 0},
    {16, 0.5, 0.2, 0.6, 0.4},
    {16, 0, 1, 1, 0},
    {17, 0.25, 0, 0, 1},
    {17, 0.25, 1, 1, 0},
    {9, 0, 0.5, 0.5, 0},
    {18, 0, 0.5, 0.5, 0},
    {-1, 0, 0.5, 0.5, 0},
    // Parameters outside the printed ranges.
    {5, 0, 0.3, 1, 0.3}, // Yager p <= 0: drastic product
    {5, -2, 0.5, 0.5, 0},
    {15, 0, 0.3, 0, 0.3}, // drastic sum
    {15, -1, 0.5, 0.5, 1},
    {7, 1, 0.5, 0.4, 0.2},  // Frank p = 1: product
    {17, 1, 0.5, 0.4, 0.3}, // (1 - a)(1 - b)
    {7, 0, 0.3, 0.6, 0.3},  // Frank p <= 0: min(a, b)
    {7, -2, 0.3, 0.6, 0.3},
    {17, 0, 0.3, 0.6, 0.4}, // min(1 - a, 1 - b)
    {4, -3, 0.5, 0.5, 0},   // Hamacher divisor 0.25p + 0.75 is 0
    {13, -5, 0.5, 0.5, 0},  // clamped to the unit interval
    {3, -3, 0, 0, 1},
    {7, std::numeric_limits<double>::infinity(), 0.5, 0.5, 0}, // not finite
    {3, std::numeric_limits<double>::quiet_NaN(), 0.5, 0.5, 0},
};

} // namespace

TEST(InferEngine, OperadorTSDaElValorDeCadaFormulaEnAmbosOrdenes) {
    for (const CasoOperador& c : kCasos) {
        const Operador op{c.codigo, c.p};
        EXPECT_NEAR(InferEngine::OperadorTS(c.a, c.b, op), c.esperado, 1e-12)
            << "codigo " << c.codigo << " p " << c.p << " a " << c.a << " b " << c.b;
        EXPECT_NEAR(InferEngine::OperadorTS(c.b, c.a, op), c.esperado, 1e-12)
            << "codigo " << c.codigo << " p " << c.p << " (b, a)";
    }
}

TEST(InferEngine, OperadorTSEsFinitoYAcotadoParaCualquierParametro) {
    const double ps[] = {-1e9, -3, -1, -0.5, 0, 1e-300, 0.5, 1, 1 + 1e-12, 2, 1e9, 1e308};
    for (int codigo : InferEngine::CodigosOperadorTS())
        for (double p : ps)
            for (int i = 0; i <= 10; ++i)
                for (int j = 0; j <= 10; ++j) {
                    const double r = InferEngine::OperadorTS(i / 10.0, j / 10.0, {codigo, p});
                    ASSERT_TRUE(std::isfinite(r) && r >= 0 && r <= 1)
                        << "codigo " << codigo << " p " << p << " = " << r;
                }
}

TEST(InferEngine, MenorYMayorDevuelvenElPrimeroEnEmpate) {
    EXPECT_EQ(InferEngine::Menor(0.2, 0.3), 0.2);
    EXPECT_EQ(InferEngine::Menor(0.3, 0.2), 0.2);
    EXPECT_EQ(InferEngine::Mayor(0.2, 0.3), 0.3);
    EXPECT_EQ(InferEngine::Mayor(0.3, 0.2), 0.3);
    // -0 and 0 compare equal: the first argument is the one returned.
    EXPECT_TRUE(std::signbit(InferEngine::Menor(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(InferEngine::Mayor(-0.0, 0.0)));
}

TEST(InferEngine, TablasDeNombresYBusquedaExacta) {
    const QList<int> normas = InferEngine::CodigosOperadorTS();
    EXPECT_EQ(normas.size(), 17);
    for (int c : normas) {
        const QString n = InferEngine::NombreOperadorTS(c);
        ASSERT_FALSE(n.isEmpty()) << c;
        EXPECT_EQ(InferEngine::CodigoOperadorTS(n), c);
        EXPECT_EQ(InferEngine::CodigoOperadorTS(n.toUpper()), n == n.toUpper() ? c : -1);
    }
    EXPECT_EQ(InferEngine::NombreOperadorTS(0), QStringLiteral("Minimo"));
    EXPECT_EQ(InferEngine::NombreOperadorTS(10), QStringLiteral("Maximo"));
    EXPECT_EQ(InferEngine::NombreOperadorTS(12), QStringLiteral("Suma Drastica"));
    EXPECT_EQ(InferEngine::CodigoOperadorTS(QStringLiteral(" Minimo")), -1);
    for (int c : {9, 18, -1})
        EXPECT_TRUE(InferEngine::NombreOperadorTS(c).isEmpty()) << c;
    EXPECT_TRUE(InferEngine::UsaParametroP(7));
    EXPECT_FALSE(InferEngine::UsaParametroP(8));
    EXPECT_EQ(InferEngine::FormulaOperadorTS(16), QStringLiteral("SN_FAMILIA_DUBOIS_PRADE"));

    const QList<int> imp = InferEngine::CodigosImplicacion();
    EXPECT_EQ(imp, (QList<int>{0, 1, 2, 10, 11, 12, 20, 30, 40, 41, 42}));
    for (int c : imp)
        EXPECT_EQ(InferEngine::CodigoImplicacion(InferEngine::NombreImplicacion(c)), c);
    EXPECT_EQ(InferEngine::NombreImplicacion(40), QStringLiteral("T-Minimo"));
    EXPECT_EQ(InferEngine::NombreImplicacion(41), QStringLiteral("T-Producto Algebraico"));
    for (int c : {3, 43})
        EXPECT_TRUE(InferEngine::NombreImplicacion(c).isEmpty()) << c;
}

// Every t-norm and s-norm of the table obeys the laws of its kind on a grid of degrees,
// with p inside every family's range: 1 (t-norm) or 0 (s-norm) is neutral, and the operator
// is commutative, associative and non-decreasing. The exceptions are exactly the four
// operators computed as their formula pictures show.
TEST(InferEngine, LeyesAlgebraicasDeLosOperadores) {
    const QList<int> excepciones{8, 14, 16, 17};
    const int n = 10;
    for (double p : {0.25, 0.5}) {
        QList<int> infractores;
        for (const InferEngine::FilaOperador& f : InferEngine::TablaOperadoresTS()) {
            const Operador op{f.Codigo, p};
            auto T = [&](double a, double b) { return InferEngine::OperadorTS(a, b, op); };
            const double neutro = InferEngine::EsTNorma(f.Codigo) ? 1 : 0;
            auto igual = [](double x, double y) { return std::abs(x - y) <= 1e-9; };
            bool cumple = true;
            for (int i = 0; i <= n; ++i) {
                const double a = double(i) / n;
                cumple = cumple && igual(T(a, neutro), a);
                for (int j = 0; j <= n; ++j) {
                    const double b = double(j) / n;
                    cumple = cumple && igual(T(a, b), T(b, a));
                    if (j < n)
                        cumple = cumple && T(a, b) <= T(a, double(j + 1) / n) + 1e-9;
                    for (int k = 0; k <= n; ++k) {
                        const double c = double(k) / n;
                        cumple = cumple && igual(T(T(a, b), c), T(a, T(b, c)));
                    }
                }
            }
            if (!cumple)
                infractores.append(f.Codigo);
        }
        EXPECT_EQ(infractores, excepciones) << "p = " << p;
    }
}
