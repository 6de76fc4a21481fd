/*
 * Tests the helpers for adding an extended point to a trapezoid whose basic points are A=0, B=2,
 * C=4, D=10: PasoX steps an abscissa with the arrows, ValidarNuevoPunto checks a candidate against
 * the vertices, the degree range and the existing points, and Simetricos mirrors existing points
 * across the core. Messages use a comma as the decimal separator.
 */
#include "editors/NuevoPunto.h"

#include <gtest/gtest.h>

using namespace NuevoPunto;

namespace {
// A, B, C, D in order; the core is [2, 4] with its centre at 3.
const std::array<double, 4> kPB{0, 2, 4, 10};
} // namespace

TEST(NuevoPunto, LasFlechasSaltanElNucleoYSeDetienenEnLosExtremos) {
    struct Caso {
        double X;
        bool Arriba;
        double Nuevo;
        Lado L;
        double Paso;
    };
    // Traced: 1.8 up jumps over the core to C=4 on side CD, 4.5 down jumps back to B=2; steps are
    // 0.5 on [A,B] and 1 on [C,D]; 9.5 up stops at D=10 and 0.3 down stops at A=0.
    const Caso casos[] = {
        {1.8, true, 4, LADO_CD, 1},   {9.5, true, 10, LADO_CD, 1},   {4.5, true, 5.5, LADO_CD, 1},
        {0.5, true, 1, LADO_AB, 0.5}, {4.5, false, 2, LADO_AB, 0.5}, {0.3, false, 0, LADO_AB, 0.5},
        {6, false, 5, LADO_CD, 1},    {1.5, false, 1, LADO_AB, 0.5},
    };
    for (const Caso& c : casos) {
        double nuevo = -1, paso = -1;
        Lado l = LADO_NINGUNO;
        ASSERT_TRUE(PasoX(c.X, c.Arriba, kPB, nuevo, l, paso)) << c.X;
        EXPECT_DOUBLE_EQ(nuevo, c.Nuevo) << c.X << " " << c.Arriba;
        EXPECT_EQ(l, c.L) << c.X;
        EXPECT_EQ(paso, c.Paso) << c.X;
    }
    EXPECT_EQ(TextoLado(LADO_NINGUNO), "X no válido");
}

TEST(NuevoPunto, ElPuntoSeCompruebaConSusVecinos) {
    QString m;
    EXPECT_TRUE(ValidarNuevoPunto(1, 0, 1.5, 0.4, kPB, {}, m));
    EXPECT_TRUE(m.isEmpty());
    // On a vertex or closer than 0.001 to one: refused with the limit.
    for (double x : {2.0, 0.0, 4.0, 1.9995}) {
        EXPECT_FALSE(ValidarNuevoPunto(1, 0, x, 0.5, kPB, {}, m)) << x;
        EXPECT_TRUE(m.startsWith("El punto E(")) << m.toStdString();
        EXPECT_TRUE(m.contains("limitador")) << m.toStdString();
    }
    EXPECT_FALSE(ValidarNuevoPunto(1, 0, 1, 1.5, kPB, {}, m));
    EXPECT_EQ(m, "El punto (1:1,5) NO ES VÁLIDO pues \r\nsu coordenada Y: 1,5 está fuera del "
                 "intervalo válido [0.0, 1.0]");
    // Next to an existing point with its degree: the same coordinates.
    EXPECT_FALSE(ValidarNuevoPunto(1, 0, 1.001, 0.5, kPB, {1, 0.5}, m));
    EXPECT_TRUE(m.endsWith("existe un punto con las mismas coordenadas.")) << m.toStdString();
}

TEST(NuevoPunto, LosSimetricosReflejanSobreElCentroDelNucleo) {
    // Existing points come as flat x, y pairs: (1, 0.5), (3, 0.2), (6, 0.25); Indice is the offset
    // of x in that list. Mirrored about 3, x=1 gives 5 and x=6 gives 0; x=3 lies in the core and
    // is skipped.
    const QList<Simetrico> s = Simetricos(kPB, {1, 0.5, 3, 0.2, 6, 0.25});
    ASSERT_EQ(s.size(), 2); // the point in the core has no item
    EXPECT_EQ(s[0].Indice, 0);
    EXPECT_EQ(s[0].Texto, "E0->(1:0,5) entre [A,B]");
    EXPECT_DOUBLE_EQ(s[0].X, 5);
    EXPECT_DOUBLE_EQ(s[0].Y, 0.5);
    EXPECT_EQ(s[1].Indice, 4);
    EXPECT_EQ(s[1].Texto, "E4->(6:0,25) entre [C,D]");
    EXPECT_DOUBLE_EQ(s[1].X, 0);
    EXPECT_EQ(TextoPunto(1.5, 0.25), " E (1,5 : 0,25) ");
}
