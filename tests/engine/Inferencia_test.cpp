#include "common/AreaDibujo.h"
#include "engine/Defuzzy.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"

#include "Construccion.h"
#include "geometry/Arrays.h"
#include "geometry/FuzzyOpSets.h"
#include "geometry/FuzzySets.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Construccion;

namespace {

// Ordinate of a polyline at x (the highest where a vertical edge stands there).
double Valor(const QList<double>& X, const QList<double>& Y, double x) {
    double v = 0;
    for (qsizetype i = 0; i + 1 < X.size(); ++i)
        if (X[i] <= x && x <= X[i + 1])
            v = std::max(v, X[i] == X[i + 1]
                                ? std::max(Y[i], Y[i + 1])
                                : Y[i] + (Y[i + 1] - Y[i]) * (x - X[i]) / (X[i + 1] - X[i]));
    return v;
}

// Output S over [0, 10] with the triangles PEQ (0, 2, 4), MED (2, 4, 6) and GRANDE (6, 8, 10).
Salida SalidaS(int concresor = 0) {
    return UnaSalida(
        "S", 0, 10,
        {Triangulo("PEQ", 0, 2, 4), Triangulo("MED", 2, 4, 6), Triangulo("GRANDE", 6, 8, 10)},
        concresor);
}

void Activar(Salida& o, double peq, double med, double grande) {
    o.ConjDifusos[0].GradoActivacion = peq;
    o.ConjDifusos[1].GradoActivacion = med;
    o.ConjDifusos[2].GradoActivacion = grande;
}

} // namespace

TEST(Inferencia, TodosMenoresOIguales) {
    EXPECT_TRUE(InferEngine::TodosMenoresOIguales({0, 1, 1, 0}, 1));
    EXPECT_FALSE(InferEngine::TodosMenoresOIguales({0, 1, 1, 0}, 0.999));
    EXPECT_TRUE(InferEngine::TodosMenoresOIguales({}, -5));
}

TEST(Inferencia, ImplicacionCortaLaEtiquetaASuGrado) {
    Salida o = SalidaS();
    const struct {
        double grado;
        QList<std::pair<double, double>> puntos; // (x, expected ordinate)
    } casos[] = {
        {0.5, {{1, 0}, {2.5, 0.25}, {3, 0.5}, {4, 0.5}, {5, 0.5}, {5.5, 0.25}, {8, 0}}},
        {0, {{0, 0}, {4, 0}, {10, 0}}},
        {1, {{2, 0}, {3, 0.5}, {4, 1}, {5, 0.5}, {6, 0}}},
        {1.5, {{2, 0}, {3, 0.5}, {4, 1}, {5, 0.5}, {6, 0}}},
    };
    for (const auto& c : casos) {
        o.ConjDifusos[1].GradoActivacion = c.grado;
        o.ConjDifusos[1].XImplicacion = {99};
        o.ConjDifusos[1].YImplicacion = {99};
        InferEngine::ImplicarEtiqueta(40, o, 1);
        const QList<double>& X = o.ConjDifusos[1].XImplicacion;
        const QList<double>& Y = o.ConjDifusos[1].YImplicacion;
        ASSERT_EQ(X.size(), Y.size());
        // Over the whole stored universe.
        EXPECT_LE(X.first(), -0.001) << c.grado;
        EXPECT_GE(X.last(), 10.001) << c.grado;
        EXPECT_LE(*std::max_element(Y.begin(), Y.end()), std::min(c.grado, 1.0));
        for (auto [x, y] : c.puntos)
            EXPECT_NEAR(Valor(X, Y, x), y, 1e-12) << "grado " << c.grado << " x " << x;
    }
    // At full activation the implied set is the label's own polyline over the universe.
    o.ConjDifusos[1].GradoActivacion = 1;
    InferEngine::ImplicarEtiqueta(40, o, 1);
    EXPECT_EQ(o.ConjDifusos[1].XImplicacion, (QList<double>{-0.001, 2, 4, 4, 6, 10.001}));
    EXPECT_EQ(o.ConjDifusos[1].YImplicacion, (QList<double>{0, 0, 1, 1, 0, 0}));
}

TEST(Inferencia, CodigosSinCalculoPropioNoDejanResultadosViejos) {
    // Implication 41 and aggregation 13 are computed as 40 and 10.
    Salida o = SalidaS();
    Activar(o, 0.3, 0, 0.8);
    Salida referencia = o;
    for (Salida* x : {&o, &referencia})
        for (ConjuntoDifuso& c : x->ConjDifusos) {
            c.XImplicacion = {1, 2};
            c.YImplicacion = {0.9, 0.9};
        }
    for (int k = 0; k < 3; ++k) {
        InferEngine::ImplicarEtiqueta(41, o, k);
        InferEngine::ImplicarEtiqueta(40, referencia, k);
        EXPECT_EQ(o.ConjDifusos[k].XImplicacion, referencia.ConjDifusos[k].XImplicacion) << k;
        EXPECT_EQ(o.ConjDifusos[k].YImplicacion, referencia.ConjDifusos[k].YImplicacion) << k;
    }
    Sistema s, r;
    s.Salidas = {o};
    r.Salidas = {referencia};
    s.Salidas[0].XAgregacion = {5};
    InferEngine::Agregar(s, {13, 0.5}, true, -1);
    InferEngine::Agregar(r, {10, 0}, true, -1);
    EXPECT_EQ(s.Salidas[0].XAgregacion, r.Salidas[0].XAgregacion);
    EXPECT_EQ(s.Salidas[0].YAgregacion, r.Salidas[0].YAgregacion);
}

TEST(Inferencia, Agregacion) {
    Sistema s;
    s.Salidas = {SalidaS()};
    Salida& o = s.Salidas[0];

    // Nothing activated: the implied set of label 0, all zero.
    Activar(o, 0, 0, 0);
    InferEngine::Implicar(s, 40, true, -1);
    InferEngine::Agregar(s, {10, 0}, false, 0);
    EXPECT_EQ(o.XAgregacion, o.ConjDifusos[0].XImplicacion);
    EXPECT_EQ(o.YAgregacion, o.ConjDifusos[0].YImplicacion);
    EXPECT_EQ(*std::max_element(o.YAgregacion.begin(), o.YAgregacion.end()), 0);

    // PEQ at 0.3 and GRANDE at 0.8: the pointwise maximum of both cuts; MED (0) takes no part.
    Activar(o, 0.3, 0, 0.8);
    InferEngine::Implicar(s, 40, true, -1);
    InferEngine::Agregar(s, {10, 0}, true, -1);
    for (double x : {0.3, 0.6, 1.0, 2.0, 3.5, 4.0, 5.0, 6.2, 6.8, 7.5, 8.0, 9.0, 9.8})
        EXPECT_NEAR(
            Valor(o.XAgregacion, o.YAgregacion, x),
            std::max(Valor(o.ConjDifusos[0].XImplicacion, o.ConjDifusos[0].YImplicacion, x),
                     Valor(o.ConjDifusos[2].XImplicacion, o.ConjDifusos[2].YImplicacion, x)),
            1e-12)
            << x;
    EXPECT_NEAR(Valor(o.XAgregacion, o.YAgregacion, 2), 0.3, 1e-12);
    EXPECT_NEAR(Valor(o.XAgregacion, o.YAgregacion, 8), 0.8, 1e-12);
    EXPECT_NEAR(Defuzzy::AreaPoligonal(o.XAgregacion, o.YAgregacion),
                0.3 * (4 + 2.8) / 2 + 0.8 * (4 + 0.8) / 2, 1e-12);
}

TEST(Inferencia, InferirRespetaEstadosYConcresores) {
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    s.Entradas = {UnaEntrada("E", 0, 10, 0, {Triangulo("A", 0, 5, 10)})};
    s.Entradas[0].ConjDifusos[0].Posibilidad = 0.6;
    s.Salidas = {SalidaS(0), SalidaS(100), SalidaS(0)};
    s.Salidas[2].Estado = EV_PASIVA;
    s.Salidas[1].Nombre = "T";
    s.Salidas[2].Nombre = "U";
    s.Reglas = {Si({Term("E", "A")}, Term("S", "MED")), Si({Term("E", "A")}, Term("T", "MED")),
                Si({Term("E", "A")}, Term("U", "MED"))};
    const QList<double> marca{7, 7};
    for (Salida& o : s.Salidas) {
        o.XAgregacion = marca;
        o.YAgregacion = marca;
    }
    s.Salidas[2].ConjDifusos[1].XImplicacion = marca;
    s.Salidas[2].ConjDifusos[1].GradoActivacion = 0.1;

    InferEngine::Inferir(s);
    EXPECT_EQ(s.Reglas[0].GradoActivacion, 0.6);
    EXPECT_EQ(s.Salidas[0].ConjDifusos[1].GradoActivacion, 0.6);
    EXPECT_NEAR(Defuzzy::AlturaMaxima(s.Salidas[0].XAgregacion, s.Salidas[0].YAgregacion), 0.6,
                1e-12);
    // Code 100 works on the implied sets: they are built, the aggregated set is left alone.
    EXPECT_EQ(s.Salidas[1].ConjDifusos[1].GradoActivacion, 0.6);
    EXPECT_NEAR(Defuzzy::AlturaMaxima(s.Salidas[1].ConjDifusos[1].XImplicacion,
                                      s.Salidas[1].ConjDifusos[1].YImplicacion),
                0.6, 1e-12);
    EXPECT_EQ(s.Salidas[1].XAgregacion, marca);
    // A passive output keeps everything.
    EXPECT_EQ(s.Salidas[2].ConjDifusos[1].GradoActivacion, 0.1);
    EXPECT_EQ(s.Salidas[2].ConjDifusos[1].XImplicacion, marca);
    EXPECT_EQ(s.Salidas[2].XAgregacion, marca);

    // The windows may imply and aggregate a passive output.
    InferEngine::Implicar(s, 40, false, 2);
    InferEngine::Agregar(s, {10, 0}, false, 2);
    EXPECT_NE(s.Salidas[2].XAgregacion, marca);
    EXPECT_NE(s.Salidas[2].ConjDifusos[1].XImplicacion, marca);
}

namespace {

// Two inputs, three rules, one output; see the test below for the hand computation.
Sistema Controlador() {
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    s.Entradas = {
        UnaEntrada("E1", 0, 10, 4.5, {Triangulo("BAJO", 0, 2, 6), Triangulo("ALTO", 4, 8, 10)}),
        UnaEntrada("E2", 0, 10, 7, {Triangulo("FRIO", 0, 3, 8), Trapecio("CALOR", 5, 9, 9.5, 10)})};
    s.Salidas = {UnaSalida("S", 0, 10, {Triangulo("PEQ", 0, 2, 4), Triangulo("GRANDE", 6, 8, 10)})};
    s.Reglas = {Si({Term("E1", "BAJO"), Term("E2", "FRIO")}, Term("S", "PEQ")),
                Si({Term("E1", "ALTO"), Term("E2", "CALOR")}, Term("S", "GRANDE")),
                Si({Term("E1", "BAJO"), Term("E2", "CALOR")}, Term("S", "GRANDE"))};
    return s;
}

void Evaluar(Sistema& s, int j) {
    Fuzzy::Difuminar(s, j, true, -1);
    InferEngine::Inferir(s);
    Defuzzy::Concretar(s, j, true, -1);
}

} // namespace

TEST(Inferencia, ControladorPequenoDeExtremoAExtremo) {
    // Fuzzification, with the triangular fuzzifier (-1, 0, 0, 1) placed on each value:
    //   E1 = 4.5, fuzzifier (3.5, 4.5, 5.5). BAJO falls (2, 1)-(6, 0): x - 3.5 = (6 - x) / 4
    //   at x = 4, 0.5. ALTO rises (4, 0)-(8, 1): (x - 4) / 4 = 5.5 - x at x = 5.2, 0.3.
    //   E2 = 7, fuzzifier (6, 7, 8). FRIO falls (3, 1)-(8, 0): x - 6 = (8 - x) / 5 at
    //   x = 19/3, 1/3. CALOR rises (5, 0)-(9, 1): (x - 5) / 4 = 8 - x at x = 7.4, 0.6.
    // Rules (AND = minimum): BAJO & FRIO -> PEQ: 1/3; ALTO & CALOR -> GRANDE: 0.3;
    //   BAJO & CALOR -> GRANDE: 0.5. Labels (maximum): PEQ 1/3, GRANDE 0.5.
    // Implication (T-Minimo): PEQ (0, 2, 4) cut at 1/3 is the trapezoid (0, 2/3, 10/3, 4),
    //   area (1/3)(4 + 8/3)/2 = 10/9, centre 2; GRANDE (6, 8, 10) cut at 0.5 is
    //   (6, 7, 9, 10), area 0.5 (4 + 2) / 2 = 1.5, centre 8. They do not overlap, so the
    //   aggregated set (maximum) is both.
    // Centre of gravity: (10/9 * 2 + 1.5 * 8) / (10/9 + 1.5) = (128/9) / (47/18) = 256/47.
    Sistema s = Controlador();
    Evaluar(s, 0);
    EXPECT_NEAR(s.Entradas[0].ConjDifusos[0].Posibilidad, 0.5, 1e-12);
    EXPECT_NEAR(s.Entradas[0].ConjDifusos[1].Posibilidad, 0.3, 1e-12);
    EXPECT_NEAR(s.Entradas[1].ConjDifusos[0].Posibilidad, 1.0 / 3, 1e-12);
    EXPECT_NEAR(s.Entradas[1].ConjDifusos[1].Posibilidad, 0.6, 1e-12);
    EXPECT_NEAR(s.Salidas[0].ConjDifusos[0].GradoActivacion, 1.0 / 3, 1e-12);
    EXPECT_NEAR(s.Salidas[0].ConjDifusos[1].GradoActivacion, 0.5, 1e-12);
    ASSERT_EQ(s.Salidas[0].VCrisps.size(), 1);
    EXPECT_NEAR(s.Salidas[0].VCrisps[0], 256.0 / 47, 1e-12);

    // The same sets through the other methods: the mean of maxima takes the higher plateau
    // (7 to 9); the area-weighted centres give the same 256/47 for sets apart.
    for (auto [codigo, esperado] : {std::pair{11, 8.0}, {100, 256.0 / 47}, {115, 8.0}}) {
        s.Salidas[0].Concresor = codigo;
        Evaluar(s, 0);
        EXPECT_NEAR(s.Salidas[0].VCrisps[0], esperado, 1e-12) << codigo;
    }
}

// An output whose labels were all deleted aggregates to nothing, whichever way it is asked:
// its defuzzification never works from the set left by the last evaluation.
TEST(Inferencia, SalidaSinEtiquetasNoConservaSuAgregacionAnterior) {
    Sistema s = Controlador();
    Evaluar(s, 0);
    ASSERT_FALSE(s.Salidas[0].XAgregacion.isEmpty());
    s.Salidas[0].ConjDifusos.clear();
    Evaluar(s, 0);
    EXPECT_TRUE(s.Salidas[0].XAgregacion.isEmpty());
    EXPECT_TRUE(s.Salidas[0].YAgregacion.isEmpty());
    ASSERT_EQ(s.Salidas[0].VCrisps.size(), 1);
    EXPECT_NE(s.Salidas[0].VCrisps[0], 256.0 / 47);

    s = Controlador();
    Evaluar(s, 0);
    s.Salidas[0].ConjDifusos.clear();
    InferEngine::Agregar(s, s.MotorInferencia.OpAgregacion, false, 0);
    EXPECT_TRUE(s.Salidas[0].XAgregacion.isEmpty());
}

TEST(Inferencia, SecuenciaYCodigoDeImplicacionDeArchivo) {
    Sistema s = Controlador();
    for (int j = 1; j <= 24; ++j) {
        s.Entradas[0].VCrisps[j] = 0.4 * j;
        s.Entradas[1].VCrisps[j] = 10 - 0.4 * j;
    }
    for (int j = 1; j <= 24; ++j)
        Evaluar(s, j);
    ASSERT_EQ(s.Salidas[0].VCrisps.size(), 25);
    // Each state equals an evaluation of its values as the current ones, also when the file
    // names implication 41: nothing of the previous state shows through.
    for (int j = 1; j <= 24; ++j) {
        Sistema una = Controlador();
        una.MotorInferencia.OpImplicacion = 41;
        una.Entradas[0].VCrisps[0] = s.Entradas[0].VCrisps[j];
        una.Entradas[1].VCrisps[0] = s.Entradas[1].VCrisps[j];
        Evaluar(una, 0);
        EXPECT_NEAR(una.Salidas[0].VCrisps[0], s.Salidas[0].VCrisps[j], 1e-12) << j;
    }
    Sistema archivo = Controlador();
    archivo.MotorInferencia.OpImplicacion = 41;
    Evaluar(archivo, 0);
    const double primero = archivo.Salidas[0].VCrisps[0];
    archivo.Entradas[0].VCrisps[0] = 1;
    Evaluar(archivo, 0);
    EXPECT_NE(archivo.Salidas[0].VCrisps[0], primero);
    Sistema nuevo = Controlador();
    nuevo.Entradas[0].VCrisps[0] = 1;
    Evaluar(nuevo, 0);
    EXPECT_EQ(archivo.Salidas[0].VCrisps[0], nuevo.Salidas[0].VCrisps[0]);
    EXPECT_EQ(archivo.Salidas[0].XAgregacion, nuevo.Salidas[0].XAgregacion);
    EXPECT_EQ(archivo.Salidas[0].YAgregacion, nuevo.Salidas[0].YAgregacion);
}

// Whatever the system lacks, an evaluation goes on and every output gets a number.
TEST(Inferencia, SistemasIncompletosNoDetienenLaEvaluacion) {
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    s.MotorInferencia.OpImplicacion = 12;
    s.MotorInferencia.OpDifuminacion = {7, 0};
    s.Entradas = {UnaEntrada("SIN", 0, 1, 0.5, {}),
                  UnaEntrada("E", 0, 10, 4, {Triangulo("A", 0, 5, 10)})};
    s.Entradas[1].VCrisps = {}; // no crisp values at all
    s.Salidas = {UnaSalida("VACIA", 0, 1, {}), SalidaS(), SalidaS(100)};
    s.Salidas[2].Nombre = "T";
    s.Reglas = {Si({}, Term("S", "MED")), Si({Term("NADA", "A")}, Term("NADA", "X")),
                Si({Term("E", "A")}, Term("T", "PEQ"))};
    for (int codigo : Defuzzy::CodigosConcresor()) {
        s.Salidas[0].Concresor = codigo;
        Evaluar(s, 0);
        for (const Salida& o : std::as_const(s.Salidas)) {
            ASSERT_EQ(o.VCrisps.size(), 1) << codigo;
            EXPECT_TRUE(std::isfinite(o.VCrisps[0])) << codigo;
        }
    }
    // The value that is missing reads as 0: the fuzzifier (-1, 0, 1) there meets the rising
    // side of A (0, 5, 10) at x / 5 = 1 - x, 1/6.
    EXPECT_NEAR(s.Entradas[1].ConjDifusos[0].Posibilidad, 1.0 / 6, 1e-12);
    EXPECT_EQ(s.Reglas[0].GradoActivacion, 0);
}

// Labels with vertical sides keep them when cut: an interval label cut at 0.5 is a rectangle,
// a singleton a spike, an L label a plateau from the universe's start.
TEST(Inferencia, ImplicacionConservaLosLadosVerticales) {
    auto con = [](int tipo, std::array<double, 4> p) {
        ConjuntoDifuso c = Trapecio("X", p[0], p[1], p[2], p[3]);
        c.Tipo = tipo;
        return c;
    };
    // L: plateau at 0.5 from -0.001 to 3, then down to (4, 0).
    const double aL = 0.5 * 3.001, aT = 0.25;
    const struct {
        const char* caso;
        ConjuntoDifuso etiqueta;
        double area, cog, pmc;
    } casos[] = {
        {"intervalo", con(CD_INTERVALO, {2, 2, 4, 4}), 1, 3, 3},
        {"singleton", con(CD_SINGLETON, {6, 6, 6, 6}), 0, 0, 6},
        {"L", con(CD_L, {-0.001, -0.001, 2, 4}), aL + aT,
         (aL * (3 - 0.001) / 2 + aT * (3 + 1.0 / 3)) / (aL + aT), (3 - 0.001) / 2},
        {"gamma", con(CD_GAMMA, {6, 8, 10.001, 10.001}), 0.5 * 3.001 + 0.25,
         (0.5 * 3.001 * (7 + 10.001) / 2 + 0.25 * (7 - 1.0 / 3)) / (0.5 * 3.001 + 0.25),
         (7 + 10.001) / 2},
    };
    for (const auto& c : casos) {
        Salida o = UnaSalida("S", 0, 10, {c.etiqueta});
        o.ConjDifusos[0].GradoActivacion = 0.5;
        InferEngine::ImplicarEtiqueta(40, o, 0);
        const QList<double>& X = o.ConjDifusos[0].XImplicacion;
        const QList<double>& Y = o.ConjDifusos[0].YImplicacion;
        EXPECT_NEAR(Defuzzy::AreaPoligonal(X, Y), c.area, 1e-12) << c.caso;
        EXPECT_NEAR(Defuzzy::CentroGravedad(X, Y), c.cog, 1e-12) << c.caso;
        EXPECT_NEAR(Defuzzy::MediaMaximos(X, Y), c.pmc, 1e-12) << c.caso;
        EXPECT_EQ(Defuzzy::AlturaMaxima(X, Y), 0.5) << c.caso;
    }
}

// For labels without vertical sides the cut is the pointwise minimum with the level line,
// point for point.
TEST(Inferencia, ImplicacionEsElMinimoConLaLineaDeNivel) {
    QRandomGenerator rng(4104);
    for (int caso = 0; caso < 500; ++caso) {
        double p[4];
        for (double& x : p)
            x = 0.5 + 9 * rng.generateDouble();
        std::sort(p, p + 4);
        for (int i = 1; i < 4; ++i)
            p[i] = std::max(p[i], p[i - 1] + 0.01);
        ConjuntoDifuso c = Trapecio("X", p[0], p[1], p[2], p[3]);
        if (caso % 3 == 0) { // extended points on both sides
            c.Tipo = CD_TRAPECIO_EXTENDIDO;
            c.PExtendidos = {(p[0] + p[1]) / 2, rng.generateDouble(), (p[2] + p[3]) / 2,
                             rng.generateDouble()};
        }
        Salida o = UnaSalida("S", 0, 10, {c});
        const double h = 0.01 + 0.98 * rng.generateDouble();
        o.ConjDifusos[0].GradoActivacion = h;
        InferEngine::ImplicarEtiqueta(40, o, 0);

        QList<double> XN, YN, XC, YC, XR, YR;
        FuzzySets::PoligonalesSalida(o, 0, XN, YN, XC, YC);
        FuzzyOpSets::InterseccionConjuntos(XN, YN, XC, YC, XR, YR);
        const QList<double>& X = o.ConjDifusos[0].XImplicacion;
        const QList<double>& Y = o.ConjDifusos[0].YImplicacion;
        ASSERT_EQ(X.size(), XR.size()) << "caso " << caso;
        for (qsizetype i = 0; i < X.size(); ++i) {
            ASSERT_NEAR(X[i], XR[i], 1e-9) << "caso " << caso << " punto " << i;
            ASSERT_NEAR(Y[i], YR[i], 1e-9) << "caso " << caso << " punto " << i;
        }
    }
}

// Aggregation keeps vertical sides too: the maximum of a rectangle and anything else is
// still a rectangle where it is on top.
TEST(Inferencia, AgregacionConservaLosLadosVerticales) {
    auto con = [](const char* nombre, int tipo, std::array<double, 4> p) {
        ConjuntoDifuso c = Trapecio(nombre, p[0], p[1], p[2], p[3]);
        c.Tipo = tipo;
        return c;
    };
    // Apart: L (plateau 0.5 to 3, down to 4), interval [6, 8] at 0.3 and a triangle at 0.8
    // over (8.5, 9, 9.5): the aggregated set is the three of them, area and moment added.
    Sistema s;
    s.Salidas = {UnaSalida("S", 0, 10,
                           {con("L", CD_L, {-0.001, -0.001, 2, 4}),
                            con("I", CD_INTERVALO, {6, 6, 8, 8}), Triangulo("T", 8.5, 9, 9.5)})};
    Salida& o = s.Salidas[0];
    Activar(o, 0.5, 0.3, 0.8);
    InferEngine::Implicar(s, 40, true, -1);
    InferEngine::Agregar(s, {10, 0}, true, -1);
    double area = 0, momento = 0;
    for (const ConjuntoDifuso& c : std::as_const(o.ConjDifusos)) {
        area += Defuzzy::AreaPoligonal(c.XImplicacion, c.YImplicacion);
        momento += Defuzzy::MomentoPoligonal(c.XImplicacion, c.YImplicacion);
    }
    EXPECT_NEAR(area, 0.5 * 3.001 + 0.25 + 0.6 + 0.8 * (1 + 0.2) / 2, 1e-12);
    EXPECT_NEAR(Defuzzy::AreaPoligonal(o.XAgregacion, o.YAgregacion), area, 1e-12);
    EXPECT_NEAR(Defuzzy::CentroGravedad(o.XAgregacion, o.YAgregacion), momento / area, 1e-12);

    // Overlapping, on random shapes with and without vertical sides: the aggregated set is
    // the maximum of the implied sets wherever it is read.
    QRandomGenerator rng(4105);
    for (int caso = 0; caso < 300; ++caso) {
        QList<ConjuntoDifuso> etiquetas;
        for (int k = 0; k < 3; ++k) {
            double p[4];
            for (double& x : p)
                x = 10 * rng.generateDouble();
            std::sort(p, p + 4);
            const int forma = rng.bounded(4);
            if (forma == 0)
                etiquetas.append(con("V", CD_INTERVALO, {p[0], p[0], p[3], p[3]}));
            else if (forma == 1)
                etiquetas.append(con("V", CD_SINGLETON, {p[1], p[1], p[1], p[1]}));
            else if (forma == 2)
                etiquetas.append(con("V", CD_L, {-0.001, -0.001, p[2], p[3]}));
            else
                etiquetas.append(Trapecio("V", p[0], p[1], p[2], p[3]));
        }
        Sistema t;
        t.Salidas = {UnaSalida("S", 0, 10, etiquetas)};
        Salida& x = t.Salidas[0];
        Activar(x, rng.generateDouble(), rng.generateDouble(), rng.generateDouble());
        InferEngine::Implicar(t, 40, true, -1);
        InferEngine::Agregar(t, {10, 0}, true, -1);
        for (int m = 0; m < 50; ++m) {
            const double u = 10 * rng.generateDouble();
            double esperado = 0;
            for (const ConjuntoDifuso& c : std::as_const(x.ConjDifusos))
                esperado = std::max(esperado, Valor(c.XImplicacion, c.YImplicacion, u));
            ASSERT_NEAR(Valor(x.XAgregacion, x.YAgregacion, u), esperado, 1e-9)
                << "caso " << caso << " x " << u;
        }
    }
}

// A picture records what the implication computed; it must not change the implied set, also
// for an extended label longer than the room an evaluation keeps on the stack, and at degree 0.
TEST(Inferencia, ImplicacionSinDibujoIgualALaDelDibujo) {
    QList<double> muchos;
    for (int k = 0; k < 60; ++k) // 30 on each side, zig-zagging
        muchos << (k < 30 ? 2 + 0.03 * (k + 1) : 5 + 0.06 * (k - 29)) << (k % 2 ? 0.9 : 0.2);
    ConjuntoDifuso largo = Trapecio("LARGO", 2, 3, 5, 7);
    largo.Tipo = CD_TRAPECIO_EXTENDIDO;
    largo.PExtendidos = muchos;
    ConjuntoDifuso corto = Trapecio("CORTO", 1, 3, 5, 8);
    corto.Tipo = CD_TRAPECIO_EXTENDIDO;
    corto.PExtendidos = {2, 0.7, 6, 0.4};
    const ConjuntoDifuso etiquetas[] = {largo, corto, Trapecio("I", 4, 4, 6, 6),
                                        Triangulo("T", 0, 5, 10)};
    for (const ConjuntoDifuso& c : etiquetas)
        for (double h : {0.0, 0.2, 0.55, 0.9, 1.0, 1.5}) {
            Salida rapida = UnaSalida("S", 0, 10, {c});
            rapida.ConjDifusos[0].GradoActivacion = h;
            Salida dibujada = rapida;
            InferEngine::ImplicarEtiqueta(40, rapida, 0);
            AreaDibujoRegistro area;
            InferEngine::ImplicarEtiqueta(40, dibujada, 0, true, nullptr, nullptr, nullptr, &area);
            EXPECT_EQ(area.Limpiezas(), 1);
            const ConjuntoDifuso& r = rapida.ConjDifusos[0];
            const ConjuntoDifuso& d = dibujada.ConjDifusos[0];
            ASSERT_FALSE(r.XImplicacion.isEmpty());
            const std::string que = c.Etiqueta.texto().toStdString() + " " + std::to_string(h);
            EXPECT_EQ(r.XImplicacion, d.XImplicacion) << que;
            EXPECT_EQ(r.YImplicacion, d.YImplicacion) << que;
        }
}

// A label with an extended point on its rising side, cut at the point's own height: the
// implied set passes through the point and keeps the plateau up to the falling side.
TEST(Inferencia, ImplicacionDeUnaEtiquetaConPuntoExtendido) {
    ConjuntoDifuso c = Trapecio("E", 2, 5, 6, 8);
    c.Tipo = CD_TRAPECIO_EXTENDIDO;
    c.PExtendidos = {3, 0.5};
    for (bool dibujar : {false, true}) {
        Salida o = UnaSalida("S", 0, 10, {c});
        o.ConjDifusos[0].GradoActivacion = 0.5;
        AreaDibujoRegistro area;
        InferEngine::ImplicarEtiqueta(40, o, 0, dibujar, nullptr, nullptr, nullptr, &area);
        const ConjuntoDifuso& r = o.ConjDifusos[0];
        const qsizetype k = r.XImplicacion.indexOf(3.0);
        ASSERT_GE(k, 0) << dibujar;
        EXPECT_EQ(r.YImplicacion[k], 0.5);
        EXPECT_NEAR(Defuzzy::AreaPoligonal(r.XImplicacion, r.YImplicacion), 2.5, 1e-12);
        EXPECT_EQ(Valor(r.XImplicacion, r.YImplicacion, 7), 0.5);
    }
}
