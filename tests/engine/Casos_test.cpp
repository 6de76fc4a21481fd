// Small systems with outputs worked out by hand, loaded and evaluated as the evaluation tool
// does: each one hangs on a single rounding or alignment rule of the geometry.

#include "engine/Defuzzy.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"
#include "files/Analisis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Caso {
    const char* fichero;
    double entrada;
    double esperado;
    const char* porque;
};

TEST(Casos, EvaluacionExactaDeSistemasPequenos) {
    const Caso casos[] = {
        // The fuzzifier's core starts one unit in the last place past the label's core: the
        // possibility is just under 1, NOT X activates label A a little, and the mean of
        // PMCs averages both labels.
        {"placement.QOR", 18.6696, 6.25, "fuzzifier placed at V + (x - c)"},
        // Crossings with the level keep its ordinate exactly; the maximum has two plateaus.
        {"plateau.QOR", 4.7606, 102.058918216357, "crossing on a horizontal segment"},
        {"plateau.QOR", 4.7624, 102.060357928414, "same, no extra point beyond the plateau"},
        // The aggregated set is the pointwise maximum of the implied sets: the L label's
        // steep side at the universe bound stays steep.
        {"endalign.QOR", 2.5, 3.72249374681006, "aligning ends adds a point"},
    };
    for (const Caso& c : casos) {
        Sistema s;
        ASSERT_TRUE(Analisis::CargarSistema(QStringLiteral(QOR_TEST_DATA "/") + c.fichero, s))
            << c.fichero;
        ASSERT_EQ(s.Entradas.size(), 1);
        ASSERT_EQ(s.Salidas.size(), 1);
        s.Entradas[0].VCrisps[0] = c.entrada;
        Fuzzy::Difuminar(s, 0, true, 0);
        InferEngine::Inferir(s);
        Defuzzy::Concretar(s, 0, true, 0);
        const double v = s.Salidas[0].VCrisps.value(0);
        EXPECT_LE(std::abs(v - c.esperado), 1e-9 * std::abs(c.esperado))
            << c.fichero << " " << c.entrada << " (" << c.porque << "): " << v;
    }
}

} // namespace
