#include "common/AreaDibujo.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"

#include "Construccion.h"

#include <gtest/gtest.h>

using namespace Construccion;

namespace {

constexpr ColorDibujo kRojo = 0x0000FF, kAzulClaro = 0xFF8080, kAmarillo = 0x00FFFF;

bool Todas(const QList<OperacionDibujo>& ops, int ancho) {
    return !ops.isEmpty() && std::all_of(ops.begin(), ops.end(), [&](const OperacionDibujo& o) {
        return o.Ancho == ancho;
    });
}

} // namespace

TEST(Dibujos, ComparacionDeUnaEtiqueta) {
    const struct {
        const char* caso;
        std::array<double, 4> difusor;
        double x, y; // the highest point of the comparison
    } casos[] = {
        {"triangular", {-1, 0, 0, 1}, 4, 0.5},
        // A singleton on the falling side: the mark stands on the label, at the value.
        {"singleton", {0, 0, 0, 0}, 4.5, 0.375},
    };
    for (const auto& c : casos) {
        Sistema s;
        s.MotorInferencia = MotorEstandar();
        s.Entradas = {UnaEntrada("E", 0, 10, 4.5, {Triangulo("BAJO", 0, 2, 6)}, c.difusor)};
        AreaDibujoRegistro area;
        area.Linea(0, 0, 1, 1, Colores::Verde); // cleared first
        QString d, e, k;
        Fuzzy::PasoDifuminacion(s, 0, 0, 0, &d, &e, &k, &area, true);
        EXPECT_EQ(area.Limpiezas(), 1) << c.caso;
        EXPECT_TRUE(area.Lineas(Colores::Verde).isEmpty()) << c.caso;
        EXPECT_TRUE(Todas(area.Lineas(kRojo), 4)) << c.caso;
        EXPECT_TRUE(Todas(area.Lineas(kAmarillo), 2)) << c.caso;
        // The placed fuzzifier and the four dashes of the value marker.
        const QList<OperacionDibujo> azul = area.Lineas(kAzulClaro);
        EXPECT_TRUE(Todas(azul, 4)) << c.caso;
        EXPECT_EQ(std::count_if(azul.begin(), azul.end(),
                                [](const OperacionDibujo& o) {
                                    return o.X1 == 4.5 && o.X2 == 4.5 &&
                                           std::abs(o.Y2 - o.Y1 - 1 / 7.0) < 1e-12;
                                }),
                  4)
            << c.caso;
        const QList<OperacionDibujo> puntos = area.Puntos();
        ASSERT_EQ(puntos.size(), 1) << c.caso;
        EXPECT_EQ(puntos[0].Color, kAmarillo);
        EXPECT_NEAR(puntos[0].X1, c.x, 1e-12) << c.caso;
        EXPECT_NEAR(puntos[0].Y1, c.y, 1e-12) << c.caso;
        EXPECT_NEAR(s.Entradas[0].ConjDifusos[0].Posibilidad, c.y, 1e-12) << c.caso;
    }
}

TEST(Dibujos, DifuminacionDeUnaEntrada) {
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    s.Entradas = {UnaEntrada(
        "E", 0, 10, 4.5,
        {Triangulo("BAJO", 0, 2, 6), Triangulo("ALTO", 4, 8, 10), Triangulo("LEJOS", 7, 9, 10)})};
    AreaDibujoRegistro area;
    area.FijarAnchoLinea(3);
    Fuzzy::DibujarDifuminacion(s, {1, 0}, 0, area);
    // The labels as the variable shows them, the fuzzifier once, and one point per label at
    // the height of its comparison, 6 pixels wide.
    EXPECT_FALSE(area.Lineas(Colores::Rojo).isEmpty()); // triangles are drawn in red
    EXPECT_TRUE(Todas(area.Lineas(kAzulClaro), 2));
    const QList<OperacionDibujo> puntos = area.Puntos();
    ASSERT_EQ(puntos.size(), 3);
    const double alturas[] = {0.5, 0.3, 0};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(puntos[k].Color, kAmarillo);
        EXPECT_EQ(puntos[k].Ancho, 6);
        EXPECT_NEAR(puntos[k].Y1, alturas[k], 1e-12) << k;
    }
    EXPECT_EQ(area.AnchoLinea(), 2); // restored to what the last drawing left
}

TEST(Dibujos, ImplicacionDeUnaEtiquetaConSusRotulos) {
    Salida o = UnaSalida("S", 0, 10, {Triangulo("PEQ", 0, 2, 4), Triangulo(" MED ", 2, 4, 6)});
    o.ConjDifusos[1].GradoActivacion = 0.5;
    for (int codigo : {40, 41}) {
        AreaDibujoRegistro area;
        QString etiqueta, activacion, implicacion;
        InferEngine::ImplicarEtiqueta(codigo, o, 1, true, &etiqueta, &activacion, &implicacion,
                                      &area);
        EXPECT_EQ(area.Limpiezas(), 1);
        EXPECT_TRUE(Todas(area.Lineas(kRojo), 4));
        const QList<OperacionDibujo> nivel = area.Lineas(kAzulClaro);
        ASSERT_EQ(nivel.size(), 1);
        EXPECT_EQ(nivel[0].Ancho, 4);
        EXPECT_EQ(nivel[0].X1, o.UniversoDiscurso[0]);
        EXPECT_EQ(nivel[0].X2, o.UniversoDiscurso[1]);
        EXPECT_EQ(nivel[0].Y1, 0.5);
        EXPECT_EQ(nivel[0].Y2, 0.5);
        const QList<OperacionDibujo> implicado = area.Lineas(kAmarillo);
        EXPECT_TRUE(Todas(implicado, 2));
        EXPECT_EQ(implicado.size(), o.ConjDifusos[1].XImplicacion.size() - 1);
        EXPECT_EQ(etiqueta, "<< ETIQ. MED >>");
        EXPECT_EQ(activacion, QString::fromUtf8("G.ACTIVACIÓN = 0,5"));
        EXPECT_EQ(implicacion,
                  QString::fromUtf8("OP. IMPLICACIÓN: ") + InferEngine::NombreImplicacion(codigo));
    }
    // Without drawing nothing is drawn and no caption changes.
    AreaDibujoRegistro area;
    QString etiqueta = "x";
    o.ConjDifusos[1].GradoActivacion = 0;
    InferEngine::ImplicarEtiqueta(40, o, 1, false, &etiqueta, nullptr, nullptr, &area);
    EXPECT_TRUE(area.Operaciones().isEmpty());
    EXPECT_EQ(etiqueta, "x");
}

// The comparison reaches its height along a plateau (the label's core [4, 5] inside the
// fuzzifier's [3.5, 5.5]): the mark stands at the last of the equal maxima, in the step picture
// and in the picture of the whole input alike.
TEST(Dibujos, LaMarcaDeLaComparacionVaAlUltimoDeLosMaximosIguales) {
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    s.Entradas = {UnaEntrada("E", 0, 10, 4.5, {Trapecio("MEDIO", 3, 4, 5, 6)}, {-2, -1, 1, 2})};
    AreaDibujoRegistro paso;
    Fuzzy::PasoDifuminacion(s, 0, 0, 0, nullptr, nullptr, nullptr, &paso, true);
    AreaDibujoRegistro entrada;
    Fuzzy::DibujarDifuminacion(s, {0, 0}, 0, entrada);
    for (const AreaDibujoRegistro* area : {&paso, &entrada}) {
        const QList<OperacionDibujo> puntos = area->Puntos();
        ASSERT_EQ(puntos.size(), 1);
        EXPECT_EQ(puntos[0].X1, 5);
        EXPECT_EQ(puntos[0].Y1, 1);
    }
}
