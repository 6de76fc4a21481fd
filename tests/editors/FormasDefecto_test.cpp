/*
 * Checks the points that ConjDifPorDefecto and DifusorPorDefecto give for each shape name. Every
 * case starts from stale extended points, so each one also shows whether the shape replaces them
 * or empties them.
 */
#include "editors/FormasDefecto.h"

#include <gtest/gtest.h>

using namespace FormasDefecto;

// The universe {-0.001, 60.001} is shown as [0, 60]. The Triangulo peaks at the centre 30 with a
// 0.001-wide top, and the Trapecio spans 10 to 50 with its top from 20 to 40.
TEST(FormasDefecto, LosConjuntosSeCentranEnElUniversoMostrado) {
    struct Caso {
        const char* Forma;
        int Tipo;
        std::array<double, 4> P;
        QList<double> E;
    };
    const Caso casos[] = {
        {"L", CD_L, {-0.001, 0, 20, 40}, {}},
        {"Gamma", CD_GAMMA, {20, 40, 60, 60.001}, {}},
        {"Singleton", CD_SINGLETON, {29.999, 30, 30, 30.001}, {}},
        {"Intervalo", CD_INTERVALO, {19.999, 20, 40, 40.001}, {}},
        {"Triangulo", CD_TRIANGULO, {15, 29.9995, 30.0005, 45}, {}},
        {"Trapecio", CD_TRAPECIO, {10, 20, 40, 50}, {}},
        {"Trapecio Extendido", CD_TRAPECIO_EXTENDIDO, {0, 24, 36, 60}, {12, 0.3, 48, 0.3}},
    };
    for (const Caso& c : casos) {
        ConjuntoDifuso cd;
        // Stale extended points that every shape must either replace or clear.
        cd.PExtendidos = {1, 0.5, 2, 0.7};
        ConjDifPorDefecto(c.Forma, cd, {-0.001, 60.001});
        EXPECT_EQ(cd.Tipo, c.Tipo) << c.Forma;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(cd.PBasicos[i], c.P[i], 1e-9) << c.Forma << " " << i;
        ASSERT_EQ(cd.PExtendidos.size(), c.E.size()) << c.Forma;
        for (int i = 0; i < c.E.size(); ++i)
            EXPECT_NEAR(cd.PExtendidos[i], c.E[i], 1e-9) << c.Forma;
    }
    // A name outside the table only erases the extended points.
    ConjuntoDifuso cd;
    cd.Tipo = CD_TRAPECIO;
    cd.PBasicos = {1, 2, 3, 4};
    cd.PExtendidos = {1.5, 0.5};
    // The type and the basic points stay as they were.
    ConjDifPorDefecto("Campana", cd, {0, 10});
    EXPECT_EQ(cd.Tipo, CD_TRAPECIO);
    EXPECT_EQ(cd.PBasicos, (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(cd.PExtendidos.isEmpty());
}

// The fuzzifier takes no universe, and each shape uses a span from -10 to 10, cut into thirds for
// the Intervalo and the Trapecio.
TEST(FormasDefecto, ElDifusorUsaSiempreElIntervaloFijo) {
    struct Caso {
        const char* Forma;
        int Tipo;
        std::array<double, 4> P;
        QList<double> E;
    };
    const Caso casos[] = {
        {"Singleton", DF_SINGLETON, {-0.0015, -0.0005, 0.0005, 0.0015}, {}},
        {"Intervalo", DF_INTERVALO, {-10.0 / 3 - 0.001, -10.0 / 3, 10.0 / 3, 10.0 / 3 + 0.001}, {}},
        {"Triangulo", DF_TRIANGULO, {-5, -0.0005, 0.0005, 5}, {}},
        {"Trapecio", DF_TRAPECIO, {-20.0 / 3, -10.0 / 3, 10.0 / 3, 20.0 / 3}, {}},
        {"Trapecio Extendido", DF_TRAPECIO_EXTENDIDO, {-10, -2, 2, 10}, {-6, 0.3, 6, 0.3}},
    };
    for (const Caso& c : casos) {
        Difusor d;
        // Stale extended points that only the Trapecio Extendido replaces; every other case must
        // leave the list empty.
        d.PExtendidos = {1, 0.5};
        DifusorPorDefecto(c.Forma, d);
        EXPECT_EQ(d.Tipo, c.Tipo) << c.Forma;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(d.PBasicos[i], c.P[i], 1e-9) << c.Forma << " " << i;
        ASSERT_EQ(d.PExtendidos.size(), c.E.size()) << c.Forma;
        for (int i = 0; i < c.E.size(); ++i)
            EXPECT_NEAR(d.PExtendidos[i], c.E[i], 1e-9) << c.Forma;
    }
}
