#include "engine/Defuzzy.h"

#include <gtest/gtest.h>

namespace {

struct Poligonal {
    QList<double> x, y;
};

Poligonal P(std::initializer_list<std::pair<double, double>> puntos) {
    Poligonal p;
    for (auto [x, y] : puntos) {
        p.x.append(x);
        p.y.append(y);
    }
    return p;
}

} // namespace

TEST(Defuzzy, MedidasDeUnaPoligonal) {
    const struct {
        const char* caso;
        Poligonal p;
        double area, cog, pmc, altura;
    } casos[] = {
        {"trapecio", P({{0, 0}, {1, 1}, {3, 1}, {4, 0}}), 3, 2, 2, 1},
        {"triangulo", P({{0, 0}, {1, 1}, {2, 0}}), 1, 1, 1, 1},
        {"recortado", P({{0, 0}, {2, 0}, {3, 0.5}, {5, 0.5}, {6, 0}, {10, 0}}), 1.5, 4, 4, 0.5},
        {"dos mesetas", P({{0, 0}, {1, 1}, {2, 1}, {3, 0}, {4, 1}, {5, 1}, {6, 0}}), 4, 3, 3, 1},
        {"meseta de tres puntos",
         P({{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 0}, {6, 1}, {7, 1}, {8, 0}}), 5.5, 21.5 / 5.5, 4.75,
         1},
        {"niveles cercanos", P({{0, 0}, {1, 0.97}, {2, 1}, {3, 0}}), 1.97, 2.97 / 1.97, 1.5, 1},
        {"todo cero", P({{0, 0}, {1, 0}, {2, 0}}), 0, 0, 0, 0},
        {"un punto", P({{3, 0.5}}), 0, 0, 3, 0.5},
        {"vacia", P({}), 0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(Defuzzy::AreaPoligonal(c.p.x, c.p.y), c.area, 1e-12) << c.caso;
        EXPECT_NEAR(Defuzzy::CentroGravedad(c.p.x, c.p.y), c.cog, 1e-12) << c.caso;
        EXPECT_NEAR(Defuzzy::MediaMaximos(c.p.x, c.p.y), c.pmc, 1e-12) << c.caso;
        EXPECT_EQ(Defuzzy::AlturaMaxima(c.p.x, c.p.y), c.altura) << c.caso;
    }
    const Poligonal t = P({{0, 0}, {1, 1}, {3, 1}, {4, 0}});
    EXPECT_DOUBLE_EQ(Defuzzy::MomentoPoligonal(t.x, t.y), 6);
}

TEST(Defuzzy, MediaMaximosSigueElUltimoPuntoGuardado) {
    // A slow rise in steps below 0.05 keeps every step: one plateau from 1 to 4.
    const Poligonal subida = P({{0, 0}, {1, 0.9}, {2, 0.94}, {3, 0.98}, {4, 1.0}, {5, 0}});
    EXPECT_DOUBLE_EQ(Defuzzy::MediaMaximos(subida.x, subida.y), 2.5);
    // A higher level later replaces the first plateau.
    const Poligonal mayor = P({{0, 0}, {1, 0.5}, {2, 0.5}, {3, 0}, {4, 1}, {6, 1}, {7, 0}});
    EXPECT_DOUBLE_EQ(Defuzzy::MediaMaximos(mayor.x, mayor.y), 5);
    // A level belongs to the plateau only within 0.05 of it: 0.93 is left out, 0.97 kept.
    const Poligonal lejos = P({{0, 0}, {1, 1}, {2, 0.93}, {3, 0.93}, {4, 0}});
    EXPECT_DOUBLE_EQ(Defuzzy::MediaMaximos(lejos.x, lejos.y), 1);
    const Poligonal cerca = P({{0, 0}, {1, 1}, {2, 0.97}, {3, 0.97}, {4, 0}});
    EXPECT_DOUBLE_EQ(Defuzzy::MediaMaximos(cerca.x, cerca.y), 2);
}

TEST(Defuzzy, TablaDeConcresores) {
    const QList<int> codigos = Defuzzy::CodigosConcresor();
    EXPECT_EQ(codigos, (QList<int>{0, 1, 10, 11, 12, 20, 21, 100, 101, 102, 103, 110, 111, 112, 113,
                                   114, 115}));
    for (int c : codigos)
        EXPECT_EQ(Defuzzy::CodigoConcresor(Defuzzy::NombreConcresor(c)), c);
    EXPECT_EQ(Defuzzy::NombreConcresor(20), QString::fromUtf8("Centro de Área (CoA)"));
    EXPECT_EQ(Defuzzy::NombreConcresor(102), QString::fromUtf8("CoG de Mayor Area"));
    EXPECT_EQ(Defuzzy::NombreConcresor(12), QString::fromUtf8("Último Máximo"));
    for (int c : {2, 116, -1})
        EXPECT_TRUE(Defuzzy::NombreConcresor(c).isEmpty()) << c;
    EXPECT_EQ(Defuzzy::CodigoConcresor(QStringLiteral("PMC de Mayor Altura")), 115);
    EXPECT_EQ(Defuzzy::CodigoConcresor(QStringLiteral("pmc de mayor altura")), 0);
    EXPECT_EQ(Defuzzy::BuscarConcresor(QStringLiteral("pmc de mayor altura")), -1);
    EXPECT_EQ(Defuzzy::CodigoConcresor(QStringLiteral("PMC de Mayor Altura ")), 0);
    for (int c : {1, 10, 12, 20, 21, 2})
        EXPECT_FALSE(Defuzzy::TieneMetodo(c)) << c;
    for (int c : {0, 11, 100, 115})
        EXPECT_TRUE(Defuzzy::TieneMetodo(c)) << c;
}

namespace {

const double kMinimoMostrado = -1.001 + 0.001;

// An output of universe [-1, 9] (stored with its 0.001 margins, so the shown minimum is -1)
// whose labels carry the given implied sets.
Sistema ConEtiquetas(std::initializer_list<Poligonal> implicados) {
    Sistema s;
    Salida o;
    o.Nombre = "S";
    o.UniversoDiscurso = {-1.001, 9.001};
    for (const Poligonal& p : implicados) {
        ConjuntoDifuso c;
        c.XImplicacion = p.x;
        c.YImplicacion = p.y;
        o.ConjDifusos.append(c);
    }
    s.Salidas.append(o);
    return s;
}

double Concretar(Sistema& s, int codigo) {
    s.Salidas[0].Concresor = codigo;
    Defuzzy::Concretar(s, 0, true, 0);
    return s.Salidas[0].VCrisps.value(0, -999);
}

} // namespace

TEST(Defuzzy, MetodosSobreLasCaracteristicasDeLasEtiquetas) {
    // A: area 2, CoG 3, height 0.5, PMC 2.5 (an asymmetric trapezoid cut at 0.5);
    // B: area 1, CoG 6, height 1, PMC 6.
    Sistema s =
        ConEtiquetas({P({{-0.2, 0}, {2, 0.5}, {3, 0.5}, {6.8, 0}}), P({{5, 0}, {6, 1}, {7, 0}})});
    Defuzzy::CalcularParametrosEtiquetas(s, 0);
    const CaracteristicasConjunto& a = s.Salidas[0].ConjDifusos[0].Caracteristicas;
    EXPECT_NEAR(a.Area, 2, 1e-12);
    EXPECT_NEAR(a.CoG, 3, 1e-12);
    EXPECT_EQ(a.Altura, 0.5);
    EXPECT_EQ(a.PMC, 2.5);

    const struct {
        int codigo;
        double esperado;
    } casos[] = {{100, 4},        {101, 5},   {102, 3}, {103, 6},    {112, 11.0 / 3},
                 {113, 29.0 / 6}, {114, 2.5}, {115, 6}, {110, 4.25}, {111, 4.25},
                 {1, 0},          {10, 0},    {21, 0},  {999, 0}};
    for (const auto& c : casos)
        EXPECT_NEAR(Concretar(s, c.codigo), c.esperado, 1e-12) << c.codigo;
}

TEST(Defuzzy, SinActivacionYCasosLimite) {
    const Poligonal cero = P({{-1.001, 0}, {2, 0}, {9.001, 0}});
    Sistema s = ConEtiquetas({cero, cero});
    s.Salidas[0].XAgregacion = cero.x;
    s.Salidas[0].YAgregacion = cero.y;
    const struct {
        int codigo;
        double esperado;
    } sinActivar[] = {{0, 0},
                      {11, 0},
                      {111, 0},
                      {100, kMinimoMostrado},
                      {101, kMinimoMostrado},
                      {112, kMinimoMostrado},
                      {113, kMinimoMostrado},
                      {110, kMinimoMostrado}, // no label with a positive PMC
                      {102, 0},
                      {103, 0},
                      {114, 0},
                      {115, 0}};
    for (const auto& c : sinActivar)
        EXPECT_NEAR(Concretar(s, c.codigo), c.esperado, 1e-12) << "sin activar " << c.codigo;

    // One label whose centre of gravity is exactly 0: the weighted sum is 0 and so is the
    // result, by area and by height alike.
    Sistema centrado = ConEtiquetas({P({{-1, 0}, {0, 1}, {1, 0}}), cero});
    EXPECT_EQ(Concretar(centrado, 100), 0);
    EXPECT_EQ(Concretar(centrado, 101), 0);

    // Equal largest areas: the lower index wins.
    Sistema iguales = ConEtiquetas({P({{0, 0}, {1, 1}, {2, 0}}), P({{4, 0}, {5, 1}, {6, 0}})});
    EXPECT_EQ(Concretar(iguales, 102), 1);
    EXPECT_EQ(Concretar(iguales, 114), 1);

    // Midpoint of the lowest and highest PMC, negative ones included.
    Sistema negativos =
        ConEtiquetas({P({{-1, 0}, {-0.5, 1}, {0, 0}}), P({{3, 0}, {4, 1}, {5, 0}})});
    EXPECT_NEAR(Concretar(negativos, 111), 1.75, 1e-12);
    EXPECT_NEAR(Concretar(negativos, 110), 4, 1e-12); // only PMC > 0 counts

    // Without labels and with empty sets every method still writes a number: the weighted
    // methods and the mean of PMCs have nothing to weigh and give the shown minimum; the
    // largest-area and largest-height methods read label 0 when there is one (its measures of
    // an empty set are 0) and give the shown minimum without labels; 111 gives 0 without
    // labels; the aggregated-set methods measure an empty polyline as 0, and codes without a
    // method write 0.
    const struct {
        int codigo;
        double vacia, sinConjuntos;
    } vacios[] = {{0, 0, 0},
                  {1, 0, 0},
                  {10, 0, 0},
                  {11, 0, 0},
                  {12, 0, 0},
                  {20, 0, 0},
                  {21, 0, 0},
                  {100, kMinimoMostrado, kMinimoMostrado},
                  {101, kMinimoMostrado, kMinimoMostrado},
                  {102, kMinimoMostrado, 0},
                  {103, kMinimoMostrado, 0},
                  {110, kMinimoMostrado, kMinimoMostrado},
                  {111, 0, 0},
                  {112, kMinimoMostrado, kMinimoMostrado},
                  {113, kMinimoMostrado, kMinimoMostrado},
                  {114, kMinimoMostrado, 0},
                  {115, kMinimoMostrado, 0}};
    ASSERT_EQ(std::size(vacios), size_t(Defuzzy::CodigosConcresor().size()));
    Sistema vacia = ConEtiquetas({});
    Sistema sinConjuntos = ConEtiquetas({P({}), P({})});
    for (const auto& c : vacios) {
        EXPECT_EQ(Concretar(vacia, c.codigo), c.vacia) << c.codigo;
        EXPECT_EQ(Concretar(sinConjuntos, c.codigo), c.sinConjuntos) << c.codigo;
    }
}

TEST(Defuzzy, ConcretarDimensionaVCrispsYRecorreTodasLasSalidas) {
    Sistema s = ConEtiquetas({P({{0, 0}, {1, 1}, {2, 0}})});
    s.Salidas[0].XAgregacion = {0, 1, 2};
    s.Salidas[0].YAgregacion = {0, 1, 0};
    s.Salidas.append(s.Salidas[0]);
    s.Salidas[1].Estado = EV_PASIVA; // passive: still defuzzified from its old sets
    s.Salidas[1].Concresor = 10;     // no method
    QList<double> secuencia(25);
    for (int i = 0; i < 25; ++i)
        secuencia[i] = 100 + i;
    s.Salidas[0].VCrisps = secuencia;
    s.Salidas[1].VCrisps = secuencia;

    Defuzzy::Concretar(s, 5, true, -1);
    EXPECT_EQ(s.Salidas[0].VCrisps, (QList<double>{100, 101, 102, 103, 104, 1}));
    // A code without a method writes 0, never a value left from an earlier run.
    EXPECT_EQ(s.Salidas[1].VCrisps, (QList<double>{100, 101, 102, 103, 104, 0}));

    Defuzzy::Concretar(s, 8, false, 0);
    EXPECT_EQ(s.Salidas[0].VCrisps, (QList<double>{100, 101, 102, 103, 104, 1, 0, 0, 1}));
    EXPECT_EQ(s.Salidas[1].VCrisps.size(), 6); // not processed

    Defuzzy::Concretar(s, 0, true, -1);
    EXPECT_EQ(s.Salidas[0].VCrisps, QList<double>{1});
    EXPECT_EQ(s.Salidas[1].VCrisps, QList<double>{0});
}
