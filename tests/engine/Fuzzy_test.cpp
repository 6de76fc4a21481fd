#include "engine/Fuzzy.h"

#include "Construccion.h"
#include "geometry/FuzzyOpSets.h"
#include "geometry/FuzzySets.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Construccion;

TEST(Fuzzy, MaximoArray) {
    const struct {
        QList<double> valores;
        int indiceInicial;
        double maximo;
        int indice;
    } casos[] = {
        {{0.2, 0.7, 0.7, 0.1}, -1, 0.7, 2},
        {{0, 0, 0}, -1, 0, 2},   // the last of equal ones
        {{-0.5, -0.1}, 7, 0, 7}, // nothing reaches 0: index untouched
        {{}, 3, 0, 3},
    };
    for (const auto& c : casos) {
        int indice = c.indiceInicial;
        EXPECT_EQ(Fuzzy::MaximoArray(c.valores, false, indice), c.maximo);
        EXPECT_EQ(indice, c.indice);
    }
}

TEST(Fuzzy, PruebaRapida) {
    // Mostly fuzzifier (-1, 0, 0, 1), placed on the value, and label trapezoid (2, 3, 5, 6).
    using P = std::array<double, 4>;
    const P dif{-1, 0, 0, 1}, conj{2, 3, 5, 6};
    const struct {
        P dif, conj;
        double valor;
        bool resuelto;
        double grado;
    } casos[] = {
        // The supports touch, on either side.
        {dif, conj, 1, true, 0},
        {dif, conj, 0.5, true, 0},
        {dif, conj, 7, true, 0},
        // The cores touch or overlap.
        {dif, conj, 3, true, 1},
        {dif, conj, 4, true, 1},
        {dif, conj, 5, true, 1},
        // Overlapping sides: left alone.
        {dif, conj, 2.5, false, -1},
        {dif, conj, 5.5, false, -1},
        // Supports that touch where both sides are vertical touch at the cores, both 1 there:
        // a vertical side of the fuzzifier on a vertical side of the label, at any magnitude.
        {{0, 0, 0, 0}, {3, 3, 5, 6}, 3, true, 1},
        {{0, 0, 1, 1}, {2, 3, 5, 5}, 5.5, true, 1},
        {{-1, 0, 0, 0}, {0, 0, 5, 6}, 0, true, 1},
        // One vertical side against a sloped one: 0 where they touch.
        {{0, 0, 0, 0}, conj, 2, true, 0},
        {{0, 0, 0, 1}, {2, 2, 5, 6}, 1, true, 0},
    };
    for (const auto& c : casos) {
        bool resuelto = !c.resuelto;
        double grado = -1;
        Fuzzy::DescartarDifuminacion(c.dif, c.conj, c.valor, resuelto, grado);
        EXPECT_EQ(resuelto, c.resuelto) << c.valor;
        EXPECT_EQ(grado, c.grado) << c.valor;
    }
}

TEST(Fuzzy, PosibilidadEsLaAlturaDelCruce) {
    // Fuzzifier rising from 3.5 to 4.5 meets the label's falling side (2, 1)-(6, 0) at
    // x - 3.5 = (6 - x) / 4, x = 4: possibility 0.5. The label ALTO rises (4, 0)-(8, 1) and
    // meets the fuzzifier's falling side 5.5 - x at x = 5.2: 0.3.
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    s.Entradas = {UnaEntrada("E", 0, 10, 4.5,
                             {Triangulo("BAJO", 0, 2, 6), Triangulo("ALTO", 4, 8, 10),
                              Triangulo("LEJOS", 6, 8, 10), Trapecio("DENTRO", 3, 4, 5, 7)})};
    Fuzzy::Difuminar(s, 0, true, -1);
    const auto& cd = s.Entradas[0].ConjDifusos;
    EXPECT_NEAR(cd[0].Posibilidad, 0.5, 1e-12);
    EXPECT_NEAR(cd[1].Posibilidad, 0.3, 1e-12);
    EXPECT_EQ(cd[2].Posibilidad, 0);
    EXPECT_EQ(cd[3].Posibilidad, 1);

    // A comparison code without its own computation compares as "Minimo".
    s.MotorInferencia.OpDifuminacion = {3, 0.5};
    s.Entradas[0].ConjDifusos[0].Posibilidad = 0.99;
    Fuzzy::Difuminar(s, 0, false, 0);
    EXPECT_NEAR(cd[0].Posibilidad, 0.5, 1e-12);

    // State values: index 3 of the crisp values.
    s.Entradas[0].VCrisps[3] = 8;
    Fuzzy::Difuminar(s, 3, true, -1);
    EXPECT_NEAR(cd[1].Posibilidad, 1, 1e-12);
    EXPECT_EQ(cd[0].Posibilidad, 0);
}

// Shapes with vertical sides: the comparison reaches the point of the vertical side that lies
// on the other shape (a singleton fuzzifier reads the label's height at the value).
TEST(Fuzzy, FormasConLadosVerticales) {
    const std::array<double, 4> singleton{0, 0, 0, 0}, intervalo{-0.5, -0.5, 0.5, 0.5},
        triangulo{-1, 0, 0, 1};
    const struct {
        const char* caso;
        std::array<double, 4> difusor;
        double valor;
        ConjuntoDifuso etiqueta;
        double esperado;
    } casos[] = {
        {"singleton en bajada", singleton, 4.5, Triangulo("BAJO", 0, 2, 6), 0.375},
        {"singleton en subida", singleton, 5, Triangulo("ALTO", 4, 8, 10), 0.25},
        {"singleton fuera", singleton, 7, Triangulo("BAJO", 0, 2, 6), 0},
        {"intervalo en bajada", intervalo, 4.5, Triangulo("BAJO", 0, 2, 6), 0.5},
        {"intervalo en subida", intervalo, 4.5, Triangulo("ALTO", 4, 8, 10), 0.25},
        {"etiqueta intervalo", triangulo, 4.5, Trapecio("I", 5.2, 5.2, 7, 7), 0.3},
        {"singleton en etiqueta intervalo", singleton, 6, Trapecio("I", 5.2, 5.2, 7, 7), 1},
        // A vertical side on a vertical side: both are 1 where they stand.
        {"singleton en su lado izquierdo", singleton, 5.2, Trapecio("I", 5.2, 5.2, 7, 7), 1},
        {"singleton en su lado derecho", singleton, 7, Trapecio("T", 5, 6, 7, 7), 1},
        {"intervalo tocando su lado izquierdo", intervalo, 4.7, Trapecio("I", 5.2, 5.2, 7, 7),
         1},
        {"singleton al pie de una subida", singleton, 5.2, Trapecio("T", 5.2, 6, 7, 8), 0},
    };
    for (const auto& c : casos) {
        Sistema s;
        s.MotorInferencia = MotorEstandar();
        s.Entradas = {UnaEntrada("E", 0, 10, c.valor, {c.etiqueta}, c.difusor)};
        Fuzzy::Difuminar(s, 0, true, -1);
        EXPECT_NEAR(s.Entradas[0].ConjDifusos[0].Posibilidad, c.esperado, 1e-12) << c.caso;
        EXPECT_NEAR(Fuzzy::GradoPosibilidad({0, 0}, s.Entradas[0], 0, 0), c.esperado, 1e-12)
            << c.caso;
        // The walk of the two polylines alone gives the same.
        QList<double> xd, yd, xc, yc;
        FuzzySets::PoligonalesEntrada(s.Entradas[0], 0, 0, xd, yd, xc, yc);
        EXPECT_NEAR(Fuzzy::AlturaInterseccion(xd, yd, xc, yc), c.esperado, 1e-12) << c.caso;
    }
}

TEST(Fuzzy, EntradasPasivasConservanSusPosibilidades) {
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    s.Entradas = {UnaEntrada("E", 0, 10, 4.5, {Triangulo("BAJO", 0, 2, 6)}),
                  UnaEntrada("F", 0, 10, 4.5, {Triangulo("BAJO", 0, 2, 6)})};
    s.Entradas[1].Estado = EV_PASIVA;
    s.Entradas[1].ConjDifusos[0].Posibilidad = 0.77;
    Fuzzy::Difuminar(s, 0, true, -1);
    EXPECT_EQ(s.Entradas[1].ConjDifusos[0].Posibilidad, 0.77);
    Fuzzy::PasoDifuminacion(s, 1, 0, 0, nullptr, nullptr, nullptr, nullptr, false);
    EXPECT_EQ(s.Entradas[1].ConjDifusos[0].Posibilidad, 0.77);
    Fuzzy::Difuminar(s, 0, false, 1);
    EXPECT_EQ(s.Entradas[1].ConjDifusos[0].Posibilidad, 0.77);
    s.Entradas[1].Estado = EV_ACTIVA;
    Fuzzy::Difuminar(s, 0, true, -1);
    EXPECT_NEAR(s.Entradas[1].ConjDifusos[0].Posibilidad, 0.5, 1e-12);
}

TEST(Fuzzy, PasoDifuminacionGuardaYRotulaSoloAlDibujar) {
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    s.Entradas = {UnaEntrada("E", 0, 10, 4.5, {Triangulo(" BAJO", 0, 2, 6)})};
    QString difusor = "x", etiqueta = "x", comparacion = "x";
    Fuzzy::PasoDifuminacion(s, 0, 0, 0, &difusor, &etiqueta, &comparacion, nullptr, false);
    EXPECT_NEAR(s.Entradas[0].ConjDifusos[0].Posibilidad, 0.5, 1e-12);
    EXPECT_EQ(difusor + etiqueta + comparacion, "xxx");

    s.Entradas[0].VCrisps[2] = 4.56789;
    Fuzzy::PasoDifuminacion(s, 0, 0, 2, &difusor, &etiqueta, &comparacion, nullptr, true);
    EXPECT_EQ(difusor, "DIFUMINADOR EN: 4,5679 [m]");
    EXPECT_EQ(etiqueta, "<< ETIQ. BAJO >>");
    // x - 3.56789 = (6 - x) / 4 at x = 4.054312: 0.486422
    EXPECT_EQ(comparacion, QString::fromUtf8("OP. COMPARACIÓN: Minimo (POSS=0,4864)"));

    // A label beyond the input's labels: nothing happens.
    Fuzzy::PasoDifuminacion(s, 0, 1, 0, &difusor, &etiqueta, &comparacion, nullptr, true);
    EXPECT_EQ(etiqueta, "<< ETIQ. BAJO >>");
}

// The quick test only spares polyline work: it must settle exactly the value the comparison
// of the polylines gives, also where the fuzzifier reaches past a bound of the universe.
TEST(Fuzzy, LaPruebaRapidaNuncaCambiaUnaPosibilidad) {
    QRandomGenerator rng(4102);
    auto u = [&](double a, double b) { return a + (b - a) * rng.generateDouble(); };
    int resueltos = 0, calculados = 0;
    for (int caso = 0; caso < 400; ++caso) {
        const double min = u(-10, 0), max = min + u(2, 20), ancho = max - min;
        // Fuzzifier: singleton, interval, triangle or trapezoid, around 0.
        std::array<double, 4> dif{0, 0, 0, 0};
        switch (caso % 4) {
        case 1:
            dif = {-0.1 * ancho, -0.1 * ancho, 0.1 * ancho, 0.1 * ancho};
            break;
        case 2: {
            const double w = u(0.01, 0.3) * ancho;
            dif = {-w, 0, 0, w};
            break;
        }
        case 3: {
            const double c = u(0, 0.1) * ancho;
            dif = {-c - u(0.001, 0.2) * ancho, -c, c, c + u(0.001, 0.2) * ancho};
            break;
        }
        }
        QList<ConjuntoDifuso> etiquetas;
        for (int k = 0; k < 4; ++k) {
            double p[4];
            for (double& x : p)
                x = u(min - 0.001, max + 0.001);
            std::sort(p, p + 4);
            for (int i = 1; i < 4; ++i)
                p[i] = std::max(p[i], p[i - 1] + 0.001);
            if (k == 3) // an interval label: vertical sides
                etiquetas.append(Trapecio("I", p[0], p[0], p[3], p[3]));
            else
                etiquetas.append(Trapecio("T", p[0], p[1], p[2], p[3]));
        }
        // Values near both bounds and anywhere between.
        const double valor = caso % 3 == 0   ? min + u(0, 0.05) * ancho
                             : caso % 3 == 1 ? max - u(0, 0.05) * ancho
                                             : u(min, max);
        Sistema s;
        s.MotorInferencia = MotorEstandar();
        s.Entradas = {UnaEntrada("E", min, max, valor, etiquetas, dif)};
        Fuzzy::Difuminar(s, 0, true, -1);
        for (int k = 0; k < etiquetas.size(); ++k) {
            bool resuelto = false;
            double grado = 0;
            Fuzzy::DescartarDifuminacion(dif, etiquetas[k].PBasicos, valor, resuelto, grado);
            (resuelto ? resueltos : calculados)++;
            // The walk of the two polylines alone, without the quick test.
            QList<double> xd, yd, xc, yc;
            FuzzySets::PoligonalesEntrada(s.Entradas[0], 0, k, xd, yd, xc, yc);
            ASSERT_NEAR(s.Entradas[0].ConjDifusos[k].Posibilidad,
                        Fuzzy::AlturaInterseccion(xd, yd, xc, yc), 1e-9)
                << "caso " << caso << " etiqueta " << k << " valor " << valor;
        }
    }
    // Both paths were exercised.
    EXPECT_GT(resueltos, 100);
    EXPECT_GT(calculados, 100);
}

// An evaluation writes the fuzzifier and each label on the stack when they fit; an extended
// shape longer than that room takes another way, which must compare as the lists do.
TEST(Fuzzy, FormasExtendidasLargasComparanComoLasListas) {
    QList<double> muchos;
    for (int k = 0; k < 50; ++k) // 25 on each side
        muchos << (k < 25 ? -2 + 0.07 * (k + 1) : 0.5 + 0.06 * (k - 24)) << (k % 3) * 0.3;
    ConjuntoDifuso largo = Trapecio("LARGO", 2, 4, 5, 9);
    largo.Tipo = CD_TRAPECIO_EXTENDIDO;
    for (qsizetype k = 0; k < muchos.size(); k += 2)
        largo.PExtendidos << muchos[k] + 5.5 << muchos[k + 1];
    for (int difusor : {0, 1}) {
        Entrada e = UnaEntrada("E", 0, 10, 0, {largo, Triangulo("T", 3, 6, 9)},
                               {-2, 0.4, 0.6, 3});
        if (difusor == 1) {
            e.Difusor.Tipo = DF_TRAPECIO_EXTENDIDO;
            e.Difusor.PExtendidos = muchos;
        }
        for (double valor : {1.0, 3.3, 4.6, 6.2, 8.9}) {
            Sistema s;
            s.MotorInferencia = MotorEstandar();
            e.VCrisps[0] = valor;
            s.Entradas = {e};
            Fuzzy::Difuminar(s, 0, true, -1);
            for (int k = 0; k < 2; ++k) {
                const double evaluada = s.Entradas[0].ConjDifusos[k].Posibilidad;
                EXPECT_EQ(evaluada, Fuzzy::GradoPosibilidad(s.MotorInferencia.OpDifuminacion,
                                                            s.Entradas[0], 0, k))
                    << "difusor " << difusor << " valor " << valor << " etiqueta " << k;
            }
        }
    }
}

// Possibilities are the largest ordinate of the pointwise minimum: on polylines without
// vertical edges that is the highest point of the minimum polyline the geometry builds.
TEST(Fuzzy, AlturaInterseccionEsElMaximoDelMinimo) {
    QRandomGenerator rng(3102);
    auto poligonal = [&](QList<double>& X, QList<double>& Y) {
        X.clear();
        Y.clear();
        double x = rng.bounded(4.0);
        const int n = 5 + rng.bounded(6);
        for (int i = 0; i < n; ++i) {
            X.append(x);
            // Each starts and ends on a stretch at 0, as the polylines of the system do.
            Y.append(i <= 1 || i >= n - 2 ? 0 : rng.generateDouble());
            x += 0.01 + rng.bounded(3.0);
        }
    };
    for (int caso = 0; caso < 2000; ++caso) {
        QList<double> X1, Y1, X2, Y2, XR, YR;
        poligonal(X1, Y1);
        poligonal(X2, Y2);
        double x = -1;
        const double altura = Fuzzy::AlturaInterseccion(X1, Y1, X2, Y2, &x);
        QList<double> x1 = X1, y1 = Y1, x2 = X2, y2 = Y2;
        FuzzyOpSets::InterseccionConjuntos(x1, y1, x2, y2, XR, YR);
        int i = 0;
        ASSERT_NEAR(altura, Fuzzy::MaximoArray(YR, false, i), 1e-9) << "caso " << caso;
        // The abscissa given lies where both reach that height.
        auto valor = [](const QList<double>& X, const QList<double>& Y, double x) {
            for (qsizetype k = 0; k + 1 < X.size(); ++k)
                if (X[k] <= x && x <= X[k + 1])
                    return Y[k] + (Y[k + 1] - Y[k]) * (x - X[k]) / (X[k + 1] - X[k]);
            return 0.0;
        };
        if (altura > 0) {
            ASSERT_GE(valor(X1, Y1, x), altura - 1e-9) << "caso " << caso;
            ASSERT_GE(valor(X2, Y2, x), altura - 1e-9) << "caso " << caso;
        }
    }
}
