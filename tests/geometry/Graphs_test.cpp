// Drawings checked on the recording surface: which lines, in which colour and width, with
// which captions.

#include "geometry/FuzzySets.h"
#include "geometry/Graphs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Lista = QList<double>;
using Op = OperacionDibujo;

ConjuntoDifuso Etiqueta(const char* nombre, int tipo, std::array<double, 4> p) {
    ConjuntoDifuso c;
    c.Etiqueta = nombre;
    c.Tipo = tipo;
    c.PBasicos = p;
    return c;
}

// One input shown on [0, 10] m with three labels and a trapezoid fuzzifier, one output.
Sistema Fixture() {
    // The stored universe runs 0.001 past each end, yet the captions read 0 and 10, so the view
    // shows the bounds without that margin.
    Sistema s;
    Entrada e;
    e.Nombre = "Altura";
    e.UndSigla = "m";
    e.UniversoDiscurso = {-0.001, 10.001};
    e.Difusor.Tipo = DF_TRAPECIO;
    e.Difusor.PBasicos = {-0.5, -0.2, 0.2, 0.5};
    e.ConjDifusos = {Etiqueta("Bajo", CD_L, {-0.001, 0, 2, 4}),
                     Etiqueta("Medio", CD_TRAPECIO, {2, 4, 6, 8}),
                     Etiqueta(" alto ", CD_GAMMA, {6, 8, 10, 10.001})};
    e.VCrisps = {3};
    s.Entradas = {e};
    Salida o;
    o.Nombre = "Potencia";
    o.UniversoDiscurso = {-100.001, 100.001};
    o.ConjDifusos = {Etiqueta("Poca", CD_TRIANGULO, {-100, -50.0005, -49.9995, 0})};
    s.Salidas = {o};
    return s;
}

// A zero-length line is both horizontal and vertical. Clasificar tests Horizontal first, so such a
// line is counted as horizontal.
bool Horizontal(const Op& o) {
    return o.Tipo == Op::Linea && o.Y1 == o.Y2;
}
bool Vertical(const Op& o) {
    return o.Tipo == Op::Linea && o.X1 == o.X2;
}

// The white lines of a drawing sorted by what they are.
struct Blancas {
    QList<Op> horizontales, verticales;
};
// Only white lines are sorted. Lines of other colours, and white lines that are neither horizontal
// nor vertical, are ignored.
Blancas Clasificar(const AreaDibujoRegistro& a) {
    Blancas b;
    for (const Op& o : a.Lineas(Colores::Blanco)) {
        if (Horizontal(o))
            b.horizontales.append(o);
        else if (Vertical(o))
            b.verticales.append(o);
    }
    return b;
}

// Holds the two recording areas and the seven caption targets that DibujarConjuntosDifusos writes
// into, so each test can read back what was drawn.
struct Vista {
    AreaDibujoRegistro conjuntos{500, 300}, difusor{200, 200};
    EtiquetaValorRegistro cab, min, med, max, minD, medD, maxD;
    // The fuzzifier area and its three captions are passed only for tipo 0. Any other tipo gets
    // null pointers, which is why the output view leaves minD untouched.
    void Dibujar(const Sistema& s, int tipo, int id, int sel, bool marcar,
                 Graphs::AjustesDibujo ajustes = {}) {
        Graphs::DibujarConjuntosDifusos(s, tipo, id, conjuntos, cab, min, med, max,
                                        tipo == 0 ? &difusor : nullptr, tipo == 0 ? &minD : nullptr,
                                        tipo == 0 ? &medD : nullptr, tipo == 0 ? &maxD : nullptr,
                                        sel, marcar, ajustes);
    }
};

class GraphsTest : public ::testing::Test {};

TEST_F(GraphsTest, ColorTipoOfEveryShapeCode) {
    // Codes from the two ranges share colours in pairs, with 12 and 15 also matching. Codes 17, 19
    // and 0 all give 0.
    const std::pair<int, ColorDibujo> casos[] = {
        {10, 0xFFFFFF}, {20, 0xFFFFFF}, {11, 0xFFFF00}, {21, 0xFFFF00}, {12, 0xFF0000},
        {15, 0xFF0000}, {13, 0x0000FF}, {22, 0x0000FF}, {14, 0x00FF00}, {23, 0x00FF00},
        {16, 0xFF00FF}, {24, 0xFF00FF}, {17, 0},        {19, 0},        {0, 0},
    };
    for (auto [codigo, color] : casos)
        EXPECT_EQ(Graphs::ColorTipo(codigo), color) << codigo;
}

TEST_F(GraphsTest, MarginFitDependsOnlyOnTheFractions) {
    AreaDibujoRegistro a(400, 300);
    // The fit is repeated with no prior scale, an ordinary prior scale and an inverted one. The
    // results must not depend on any of them.
    for (int previa = 0; previa < 3; ++previa) {
        if (previa == 1)
            a.Escala(-50, 7, 3, 12);
        if (previa == 2)
            a.Escala(1000, -3, -0.01, -2000);
        // The arguments give an x range from 2 spanning 8 and a y range from 0 spanning 1, with
        // fractions 0.07 left, 0.02 right, 0.13 bottom and 0.12 top. The data therefore fills 0.91
        // of the width and 0.75 of the height. Each margin in data units is its fraction times the
        // span over that share: 0.07 * 8 / 0.91 on the left.
        const Graphs::Margenes m = Graphs::AjustarMargenes(a, 2, 8, 0, 1, 0.07, 0.02, 0.13, 0.12);
        EXPECT_NEAR(a.FraccionX(2), 0.07, 1e-12);
        EXPECT_NEAR(a.FraccionX(10), 0.98, 1e-12);
        EXPECT_NEAR(a.FraccionY(0), 0.87, 1e-12); // y grows upwards
        EXPECT_NEAR(a.FraccionY(1), 0.12, 1e-12);
        EXPECT_NEAR(m.Izquierdo, 0.07 * 8 / 0.91, 1e-12);
        EXPECT_NEAR(m.Inferior, 0.13 / 0.75, 1e-12);
    }
}

TEST_F(GraphsTest, FullViewOfAnInputGridCaptionsAndCurves) {
    const Sistema s = Fixture();
    Vista v;
    v.Dibujar(s, 0, 0, -1, false);
    // Each area is cleared exactly once per draw.
    EXPECT_EQ(v.conjuntos.Limpiezas(), 1);
    EXPECT_EQ(v.difusor.Limpiezas(), 1);

    // Captions: four decimals with the locale's sign, units after the minimum.
    EXPECT_EQ(v.cab.Texto(), QStringLiteral("C. DIFUSOS - ETIQUETAS LINGÜÍSTICAS"));
    EXPECT_EQ(v.min.Texto(), QStringLiteral("0,0000 [m]"));
    EXPECT_EQ(v.med.Texto(), QStringLiteral("5,0000"));
    EXPECT_EQ(v.max.Texto(), QStringLiteral("10,0000"));
    // With the default ten divisions the step is 1, and each caption starts 1 * 1.9 / 10 = 0.19
    // units left of its value. The fuzzifier range [-0.5, 0.5] has a step of 0.1 and an offset of
    // 0.1 * 3 / 10 = 0.03.
    EXPECT_NEAR(v.min.Izquierda(), 0 - 1 * 1.9 / 10, 1e-9);
    EXPECT_NEAR(v.med.Izquierda(), 5 - 1 * 1.9 / 10, 1e-9);
    EXPECT_NEAR(v.max.Izquierda(), 10 - 1 * 1.9 / 10, 1e-9);
    EXPECT_EQ(v.minD.Texto(), QStringLiteral("-0,5000"));
    EXPECT_EQ(v.maxD.Texto(), QStringLiteral("0,5000"));
    EXPECT_NEAR(v.minD.Izquierda(), -0.5 - 0.1 * 3 / 10, 1e-9);

    // Grid of the sets area: 5 horizontal lines and 5 membership ticks, 11 vertical lines
    // and 3 value ticks; the axes stick out by a seventh of the left margin and a third of
    // the bottom margin.
    const double mL = 0.07 * 10 / 0.91, mB = 0.13 / 0.75;
    const Blancas b = Clasificar(v.conjuntos);
    // There are 10 horizontal lines: the axis at 0, four grid lines at 0.25 steps and five ticks
    // left of x = 0. There are 14 vertical lines: 11 grid lines and 3 ticks.
    ASSERT_EQ(b.horizontales.size(), 10);
    ASSERT_EQ(b.verticales.size(), 14);
    EXPECT_NEAR(b.horizontales[0].X2, 10 + mL / 7, 1e-9);
    for (int i = 1; i < 5; ++i) {
        EXPECT_NEAR(b.horizontales[i].Y1, i * 0.25, 1e-6);
        EXPECT_NEAR(b.horizontales[i].X2, 10, 1e-9);
    }
    for (int i = 5; i < 10; ++i) {
        EXPECT_NEAR(b.horizontales[i].X1, -mL / 7, 1e-9);
        EXPECT_NEAR(b.horizontales[i].X2, 0, 1e-9);
    }
    EXPECT_NEAR(b.verticales[0].Y2, 1 + mB / 3, 1e-9);
    EXPECT_NEAR(b.verticales[10].X1, 10, 1e-9);
    // Value ticks drop below the axis by a sixth of the bottom margin. Index 12 is the tick at the
    // middle value 5.
    EXPECT_NEAR(b.verticales[11].Y1, -mB / 6, 1e-9);
    EXPECT_NEAR(b.verticales[12].X1, 5, 1e-9);
    for (const Op& o : v.conjuntos.Lineas(Colores::Blanco))
        EXPECT_EQ(o.Ancho, 1);

    // Curves: L (blue), trapezoid (green), Gamma (blue), three segments each, width 2.
    EXPECT_EQ(v.conjuntos.Lineas(Colores::Azul).size(), 6);
    ASSERT_EQ(v.conjuntos.Lineas(Colores::Verde).size(), 3);
    // The trapezoid's middle segment is its core, from (4, 1) to (6, 1).
    const Op medio = v.conjuntos.Lineas(Colores::Verde)[1];
    EXPECT_EQ(medio.Ancho, 2);
    EXPECT_EQ(std::tuple(medio.X1, medio.Y1, medio.X2, medio.Y2), std::tuple(4.0, 1.0, 6.0, 1.0));
    EXPECT_TRUE(v.conjuntos.Lineas(Colores::Amarillo).isEmpty());
    // AnchoLinea reports the width of the last line drawn, which is a width-2 curve.
    EXPECT_EQ(v.conjuntos.AnchoLinea(), 2);

    // Fuzzifier: green trapezoid from its stored points, its own grid on [A, D].
    const QList<Op> dif = v.difusor.Lineas(Colores::Verde);
    ASSERT_EQ(dif.size(), 3);
    EXPECT_EQ(std::tuple(dif[0].X1, dif[0].X2), std::tuple(-0.5, -0.2));
    const Blancas bd = Clasificar(v.difusor);
    // The fuzzifier area uses its own fractions: 0.12 of the width over a 0.83 data share, with
    // the axis overhang at a fifth of that margin. Its bottom margin is 0.12 / 0.76, and its ticks
    // drop by a seventh of it.
    EXPECT_NEAR(bd.horizontales[0].X2, 0.5 + (0.12 * 1 / 0.83) / 5, 1e-9);
    EXPECT_NEAR(bd.verticales[11].Y1, -(0.12 / 0.76) / 7, 1e-9);
    EXPECT_TRUE(v.difusor.Puntos().isEmpty());
}

// An area too low for the proportional margins keeps room for a line of captions below the
// plot and for the heading above it, clear of the ticks and of the axis past 1.
TEST_F(GraphsTest, LowAreasKeepRoomForTheirCaptions) {
    const Sistema s = Fixture();
    for (int alto : {90, 120, 160, 400}) {
        Vista v;
        v.conjuntos = AreaDibujoRegistro(500, alto);
        v.difusor = AreaDibujoRegistro(200, alto);
        v.Dibujar(s, 0, 0, -1, false);
        // MargenesRotulos gives, in pixels, the room that the captions need for the area's text
        // line height.
        const Graphs::RotulosVista r = Graphs::MargenesRotulos(v.conjuntos.AltoLineaTexto());
        // Fractions from the top: 1 (the plot's top) and 0 (its bottom).
        const double arriba = v.conjuntos.FraccionY(1) * alto;
        const double abajo = alto - v.conjuntos.FraccionY(0) * alto;
        EXPECT_GE(arriba + 1e-9, std::min(double(r.Arriba), 0.4 * alto)) << alto;
        EXPECT_GE(abajo + 1e-9, std::min(double(r.Abajo), 0.4 * alto)) << alto;
        EXPECT_GE(arriba + 1e-9, 0.12 * alto) << alto;
        EXPECT_GE(abajo + 1e-9, 0.13 * alto) << alto;
        EXPECT_GE(alto - v.difusor.FraccionY(0) * alto + 1e-9,
                  std::min(double(r.Abajo), 0.4 * alto))
            << alto;
        // Room enough for both: the ticks below 0 and the axis past 1 stay out of it.
        if (r.Abajo + r.Arriba <= 0.6 * alto) {
            const Blancas b = Clasificar(v.conjuntos);
            const double alturaLinea = v.conjuntos.AltoLineaTexto();
            EXPECT_LE((1 - v.conjuntos.FraccionY(b.verticales[0].Y2)) * alto,
                      alto - 1.25 * alturaLinea)
                << alto;
            EXPECT_GE((1 - v.conjuntos.FraccionY(b.verticales[11].Y1)) * alto, alturaLinea) << alto;
        }
    }
}

TEST_F(GraphsTest, SelectedLabelOrFuzzifierIsYellowWithDots) {
    const Sistema s = Fixture();
    Vista v;
    // sel = 2 picks the third label. Its three Gamma segments turn yellow, starting at x = 6, and
    // six yellow dots of width 6 are added.
    v.Dibujar(s, 0, 0, 2, false);
    EXPECT_EQ(v.cab.Texto(), QStringLiteral("ETIQUETA SELECCIONADA: << ALTO >>"));
    const QList<Op> amarillas = v.conjuntos.Lineas(Colores::Amarillo);
    ASSERT_EQ(amarillas.size(), 3);
    EXPECT_EQ(amarillas[0].X1, 6.0);
    EXPECT_EQ(amarillas[0].Ancho, 2);
    const QList<Op> puntos = v.conjuntos.Puntos();
    ASSERT_EQ(puntos.size(), 6);
    for (const Op& p : puntos) {
        EXPECT_EQ(p.Ancho, 6);
        EXPECT_EQ(p.Color, Colores::Amarillo);
    }
    EXPECT_EQ(v.conjuntos.Lineas(Colores::Azul).size(), 3); // only the L stays blue

    // The fuzzifier selected: four yellow dots on it, no label highlighted.
    Vista w;
    // With marcar set, the highlight moves to the fuzzifier: its three segments turn yellow, with
    // dots on its four points, the last at D = 0.5. No label is highlighted.
    w.Dibujar(s, 0, 0, 2, true);
    EXPECT_TRUE(w.conjuntos.Lineas(Colores::Amarillo).isEmpty());
    EXPECT_TRUE(w.conjuntos.Puntos().isEmpty());
    EXPECT_EQ(w.difusor.Lineas(Colores::Amarillo).size(), 3);
    ASSERT_EQ(w.difusor.Puntos().size(), 4);
    EXPECT_EQ(w.difusor.Puntos()[3].X1, 0.5);
    EXPECT_EQ(w.difusor.Puntos()[3].Ancho, 6);
    EXPECT_EQ(w.difusor.AnchoLinea(), 2);
}

TEST_F(GraphsTest, NarrowFuzzifiersShowOnMinusOneToOne) {
    Sistema s = Fixture();
    Difusor& d = s.Entradas[0].Difusor;
    // The singleton is narrow, so its area is shown on [-1, 1] with captions -1, 0 and 1, and x =
    // -1 sits at the 0.12 left fraction.
    d.Tipo = DF_SINGLETON;
    d.PBasicos = {2.9985, 2.9995, 3.0005, 3.0015};
    Vista v;
    v.Dibujar(s, 0, 0, -1, false);
    EXPECT_EQ(v.minD.Texto(), QStringLiteral("-1,0000"));
    EXPECT_EQ(v.medD.Texto(), QStringLiteral("0,0000"));
    EXPECT_EQ(v.maxD.Texto(), QStringLiteral("1,0000"));
    EXPECT_NEAR(v.difusor.FraccionX(-1), 0.12, 1e-12);
    // The singleton is drawn at its stored abscissas, white.
    ASSERT_EQ(v.difusor.Lineas(Colores::Blanco).isEmpty(), false);

    // An extended trapezoid whose core centre is not 0 is drawn centred on 0, while the
    // area's range and labels run from A to D.
    d.Tipo = DF_TRAPECIO_EXTENDIDO;
    // The core centre is 3, so the shift is -3 and the points become -2, -1, 1, 2. The extended
    // pair (1.5, 0.4) becomes (-1.5, 0.4), giving four magenta segments from -2 to 2.
    d.PBasicos = {1, 2, 4, 5};
    d.PExtendidos = {1.5, 0.4};
    v.Dibujar(s, 0, 0, -1, false);
    EXPECT_EQ(v.minD.Texto(), QStringLiteral("1,0000"));
    const QList<Op> curva = v.difusor.Lineas(Colores::Magenta);
    ASSERT_EQ(curva.size(), 4);
    EXPECT_EQ(std::tuple(curva[0].X1, curva[0].X2, curva[0].Y2), std::tuple(-2.0, -1.5, 0.4));
    EXPECT_EQ(curva[3].X2, 2.0);
}

TEST_F(GraphsTest, DivisionCountsShapeTheGridAndTheCaptionOffsets) {
    const Sistema s = Fixture();
    struct Caso {
        int dv, dh;
        int horizontales, verticales; // grid lines without the ticks
        double desplazamiento, desplazamientoD;
    } casos[] = {
        {1, 1, 1, 1, 10 * 0.25 / 10, 1 * 0.5 / 10},
        {3, 2, 3, 4, 10.0 / 3 * 0.25 / 10, 1.0 / 3 * 0.5 / 10},
        {4, 4, 5, 5, 2.5 * 1.9 / 10, 0.25 * 3 / 10},
        {0, -2, 1, 1, 10 * 0.25 / 10, 1 * 0.5 / 10}, // below 1 taken as 1
    };
    for (const Caso& c : casos) {
        Vista v;
        v.Dibujar(s, 0, 0, -1, false, {c.dv, c.dh});
        const Blancas b = Clasificar(v.conjuntos);
        EXPECT_EQ(b.horizontales.size(), c.horizontales + 5) << c.dv << "x" << c.dh;
        EXPECT_EQ(b.verticales.size(), c.verticales + 3) << c.dv << "x" << c.dh;
        EXPECT_NEAR(v.max.Izquierda(), 10 - c.desplazamiento, 1e-9) << c.dv;
        EXPECT_NEAR(v.maxD.Izquierda(), 0.5 - c.desplazamientoD, 1e-9) << c.dv;
    }
}

TEST_F(GraphsTest, OutputViewLeavesTheFuzzifierSideAlone) {
    const Sistema s = Fixture();
    Vista v;
    v.minD.FijarTexto("sin tocar");
    // The output has no UndSigla set. Its minimum caption has no bracketed unit and ends with a
    // space, and -100.001 is shown as -100. marcar does not move the highlight here: label 0 turns
    // yellow.
    v.Dibujar(s, 1, 0, 0, true);
    EXPECT_EQ(v.min.Texto(), QStringLiteral("-100,0000 "));
    EXPECT_EQ(v.cab.Texto(), QStringLiteral("ETIQUETA SELECCIONADA: << POCA >>"));
    EXPECT_EQ(v.conjuntos.Lineas(Colores::Amarillo).size(), 3);
    EXPECT_EQ(v.minD.Texto(), QStringLiteral("sin tocar"));
    // A variable that does not exist draws nothing.
    AreaDibujoRegistro otra;
    // Neither an absent variable index nor tipo 2 draws or clears anything.
    Graphs::DibujarVariable(s, 1, 5, otra);
    Graphs::DibujarVariable(s, 2, 0, otra);
    EXPECT_TRUE(otra.Operaciones().isEmpty());
    EXPECT_EQ(otra.Limpiezas(), 0);
}

TEST_F(GraphsTest, BareViewIsRepeatableAndCarriesOverlays) {
    const Sistema s = Fixture();
    AreaDibujoRegistro a(400, 250);
    // DibujarVariable must set its own scale and clear what is drawn. Drawing twice gives the same
    // nine operations and the same fractions, whatever scale the grid left behind.
    Graphs::DibujarRejillaMuestra(a, 3, 3); // leaves a scale of its own behind
    Graphs::DibujarVariable(s, 0, 0, a);
    const QList<Op> primera = a.Operaciones();
    Graphs::DibujarVariable(s, 0, 0, a);
    ASSERT_EQ(a.Operaciones().size(), primera.size());
    EXPECT_EQ(primera.size(), 9); // three curves of three segments, no grid, no text
    for (qsizetype k = 0; k < primera.size(); ++k) {
        EXPECT_DOUBLE_EQ(a.Operaciones()[k].FX1, primera[k].FX1);
        EXPECT_DOUBLE_EQ(a.Operaciones()[k].FY2, primera[k].FY2);
    }

    // A polyline over the same range falls on the label curves.
    const Lista X{0, 4, 6, 10}, Y{0, 1, 1, 0};
    // The polyline is drawn without a mark on the scale left by DibujarVariable. Its fraction
    // coordinates coincide with the trapezoid's core segment.
    Graphs::DibujarPoligonal(X, Y, 0x123456, 3, a, false, 0, 0);
    const QList<Op> poligonal = a.Lineas(0x123456);
    ASSERT_EQ(poligonal.size(), 3);
    const Op medio = a.Lineas(Colores::Verde)[1]; // (4, 1)-(6, 1) of the trapezoid
    EXPECT_NEAR(poligonal[1].FX1, medio.FX1, 1e-12);
    EXPECT_NEAR(poligonal[1].FY1, medio.FY1, 1e-12);
    EXPECT_TRUE(a.Puntos().isEmpty());
}

TEST_F(GraphsTest, GridsCountTheirLines) {
    struct Caso {
        int dv, dh, verticales, horizontales;
    } casos[] = {{10, 4, 11, 5}, {5, 2, 6, 3}, {2, 2, 3, 3}, {1, 1, 1, 1}, {0, 0, 1, 1}};
    for (const Caso& c : casos) {
        AreaDibujoRegistro a;
        Graphs::DibujarRejillaMuestra(a, c.dv, c.dh);
        const Blancas b = Clasificar(a);
        EXPECT_EQ(b.verticales.size(), c.verticales) << c.dv;
        EXPECT_EQ(b.horizontales.size(), c.horizontales) << c.dh;
        EXPECT_EQ(a.Operaciones().size(), c.verticales + c.horizontales);
        // The last horizontal line sits at y = 1, or at 0 when there is a single line. The grid
        // always leaves 0.05 of the width on the left and 0.18 of the height on top.
        EXPECT_NEAR(b.horizontales.last().Y1, c.horizontales == 1 ? 0 : 1, 1e-6);
        EXPECT_NEAR(a.FraccionX(0), 0.05, 1e-12);
        EXPECT_NEAR(a.FraccionY(1), 0.18, 1e-12);
    }
    // The settings grid takes the divisions of the settings it is given.
    AreaDibujoRegistro a;
    a.Linea(0, 0, 1, 1, 0x42);
    Graphs::DibujarRejilla(a, {5, 2});
    EXPECT_TRUE(a.Lineas(0x42).isEmpty()); // cleared first
    EXPECT_EQ(Clasificar(a).verticales.size(), 6);
    EXPECT_EQ(Clasificar(a).horizontales.size(), 3);
}

TEST_F(GraphsTest, PolylineMarkAndValueMarker) {
    AreaDibujoRegistro a;
    const Lista X{2, 3, 4}, Y{0, 1, 0};
    // The mark at (3, 1) is one dot of width 10. The x range 2..4 maps onto the fractions
    // 0.05..0.95.
    Graphs::DibujarPoligonal(X, Y, Colores::Rojo, 3, a, true, 3, 1);
    ASSERT_EQ(a.Lineas(Colores::Rojo).size(), 2);
    EXPECT_EQ(a.Lineas(Colores::Rojo)[0].Ancho, 3);
    ASSERT_EQ(a.Puntos().size(), 1);
    EXPECT_EQ(a.Puntos()[0].Ancho, 10);
    EXPECT_EQ(std::tuple(a.Puntos()[0].X1, a.Puntos()[0].Y1), std::tuple(3.0, 1.0));
    EXPECT_EQ(a.AnchoLinea(), 3);
    EXPECT_NEAR(a.FraccionX(2), 0.05, 1e-12);
    EXPECT_NEAR(a.FraccionX(4), 0.95, 1e-12);

    AreaDibujoRegistro m;
    Graphs::DibujarMarcaValor(2, 4, 2, Colores::Verde, 2, m);
    const QList<Op> rayas = m.Lineas(Colores::Verde);
    // The marker at x = 2 is four dashes splitting y in [0, 1] into sevenths: each dash runs from
    // 2k / 7 to (2k + 1) / 7, and the gaps between them are left empty.
    ASSERT_EQ(rayas.size(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(rayas[k].X1, 2.0);
        EXPECT_NEAR(rayas[k].Y1, 2 * k / 7.0, 1e-12);
        EXPECT_NEAR(rayas[k].Y2, (2 * k + 1) / 7.0, 1e-12);
    }
    EXPECT_NEAR(m.FraccionX(2), 0.05, 1e-12); // on the left edge of the data rectangle
    EXPECT_TRUE(m.Puntos().isEmpty());
}

TEST_F(GraphsTest, SequencePlots) {
    // V starts with 99 at index 0, which is never drawn. The 24 points use V[1]..V[24], giving 23
    // segments.
    Lista X, V{99};
    for (int k = 0; k < 24; ++k) {
        X.append(k / 23.0);
        V.append(k % 5);
    }
    enum { Secuencia, Valores, Variable };
    for (int clase : {Secuencia, Valores, Variable}) {
        AreaDibujoRegistro a;
        if (clase == Secuencia)
            Graphs::DibujarSecuencia(0, 4, X, V, Colores::Cian, 2, a, true, X[5], V[6]);
        else if (clase == Valores)
            Graphs::DibujarSecuenciaValores(0, 4, X, V, Colores::Cian, 2, a);
        else
            Graphs::DibujarSecuenciaVariable(0, 4, X, V, Colores::Cian, 2, a);
        const QList<Op> segmentos = a.Lineas(Colores::Cian);
        ASSERT_EQ(segmentos.size(), 23) << clase;
        EXPECT_EQ(std::tuple(segmentos[0].X1, segmentos[0].Y1), std::tuple(0.0, V[1]));
        EXPECT_EQ(std::tuple(segmentos[22].X2, segmentos[22].Y2), std::tuple(1.0, V[24]));
        EXPECT_EQ(a.Lineas(Colores::Blanco).size(), 2); // the two axes
        QList<Op> puntos = a.Puntos();
        if (clase == Variable) {
            EXPECT_TRUE(puntos.isEmpty());
            continue;
        }
        // DibujarSecuencia adds a red marker dot of width 10 at (X[5], V[6]) to its 24 points,
        // making 25. DibujarSecuenciaValores gives the 24 points alone, and
        // DibujarSecuenciaVariable gives no dots.
        ASSERT_EQ(puntos.size(), clase == Secuencia ? 25 : 24);
        EXPECT_EQ(puntos[0].Ancho, 8);
        EXPECT_EQ(std::tuple(puntos[0].X1, puntos[0].Y1), std::tuple(0.0, V[1]));
        // The plain sequence leaves 0.10 of the width on the left, the other two 0.05, and all
        // three put y = 0 at 0.88 from the top.
        EXPECT_NEAR(a.FraccionX(0), clase == Secuencia ? 0.10 : 0.05, 1e-12);
        EXPECT_NEAR(a.FraccionY(0), 0.88, 1e-12);
        EXPECT_EQ(a.AnchoLinea(), 2);
        if (clase == Secuencia) {
            EXPECT_EQ(puntos.last().Color, Colores::Rojo);
            EXPECT_EQ(puntos.last().Ancho, 10);
            EXPECT_EQ(puntos.last().X1, X[5]);
        }
    }
    // Only the current value and one state: the axes and one dot.
    AreaDibujoRegistro a;
    // With only one state there are no segments, and a single dot is drawn.
    Graphs::DibujarSecuenciaValores(0, 1, X, {0.3, 0.7}, Colores::Cian, 1, a);
    EXPECT_TRUE(a.Lineas(Colores::Cian).isEmpty());
    EXPECT_EQ(a.Puntos().size(), 1);
}

TEST(AreaDibujo, ScaleTextAndFractionsOfTheRecordingSurface) {
    AreaDibujoRegistro a(200, 100);
    EXPECT_EQ(a.Ancho(), 200);
    a.Escala(-1, 1, 2, -2);
    a.FijarColor(Colores::Verde);
    a.FijarPosicion(-1, 1);
    a.Imprimir("uno");
    a.Imprimir("dos");
    ASSERT_EQ(a.Operaciones().size(), 2);
    EXPECT_EQ(a.Operaciones()[1].Cadena, QStringLiteral("dos"));
    EXPECT_EQ(a.Operaciones()[1].Color, Colores::Verde);
    // The second string is printed one text line lower: 15 pixels of a 100-pixel height over a y
    // span of 2 is 0.3 units.
    EXPECT_NEAR(a.Operaciones()[1].Y1, 1 - 15 * 2.0 / 100, 1e-12); // one text line lower
    a.Linea(-1, 1, 1, -1, 1);
    // The line ends at (1, -1), which maps to the fractions (1, 1): x = 1 is the right edge and y
    // = -1 the bottom, counted from the top.
    EXPECT_EQ(std::tuple(a.Operaciones()[2].FX2, a.Operaciones()[2].FY2), std::tuple(1.0, 1.0));
    // A later scale leaves what is drawn in its place.
    a.Escala(0, 0, 10, 10);
    // Fractions are stored when the operation is recorded, so rescaling does not change them.
    EXPECT_EQ(a.Operaciones()[2].FX2, 1.0);
    a.Escala(0, 0, 0, 10); // refused: no width
    // Ancho still reads 10 from the previous scale, showing that the zero-width scale was not
    // applied.
    EXPECT_EQ(a.Ancho(), 10);
    a.Limpiar();
    EXPECT_TRUE(a.Operaciones().isEmpty());
    // Limpiar empties the recorded operations and counts the clear.
    EXPECT_EQ(a.Limpiezas(), 1);
}

} // namespace
