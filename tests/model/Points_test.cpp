/*
 * Tests the Points helpers that describe and edit the points of a fuzzy set or fuzzifier: a
 * trapezoid A, B, C, D given as four abscissas, plus a flat list of extended points stored as x, y
 * pairs. LimitesPunto fills the limiter fields of a selected point from its neighbours.
 * ValidarPunto then checks a candidate position against those limits, the universe of discourse
 * and the existing vertices, so each validation case calls LimitesPunto first. Numbers in texts
 * follow the default locale, and ConPuntoDecimal switches it to the C locale for the cases that
 * expect a decimal point.
 */
#include "model/Points.h"
#include "model/SistemaPrueba.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using P4 = std::array<double, 4>;
using UD2 = std::array<double, 2>;

// Texts built while the locale uses a decimal point, as some users have it.
class ConPuntoDecimal {
public:
    // Saves the current default locale and installs the C locale; the destructor puts the saved
    // one back, so the change lasts for the object's scope.
    ConPuntoDecimal() : anterior(QLocale()) { QLocale::setDefault(QLocale::c()); }
    ~ConPuntoDecimal() { QLocale::setDefault(anterior); }

private:
    QLocale anterior;
};

// Builds a selected point with the given vertex kind, object kind and current coordinates; its
// limiter fields are left for LimitesPunto to fill.
PuntoSeleccionado Punto(int punto, int objeto = OBJ_CONJUNTO, double x = 0, double y = 0) {
    PuntoSeleccionado p;
    p.Punto = punto;
    p.Objeto = objeto;
    p.X = x;
    p.Y = y;
    return p;
}

void ExpectLimites(const PuntoSeleccionado& p, double xMin, double yMin, double xMax, double yMax,
                   const char* caso) {
    // X limits come from adding or subtracting 0.001, so they are compared with a tolerance; Y
    // limits are vertex heights and are compared exactly.
    EXPECT_NEAR(p.XLimitadorMin, xMin, 1e-12) << caso;
    EXPECT_EQ(p.YLimitadorMin, yMin) << caso;
    EXPECT_NEAR(p.XLimitadorMax, xMax, 1e-12) << caso;
    EXPECT_EQ(p.YLimitadorMax, yMax) << caso;
}

} // namespace

TEST(Points, RecuentoYTextosDeLosPuntos) {
    Sistema s = SistemaPrueba::Crear();
    // A plain trapezoid has no extended points.
    EXPECT_EQ(Points::NumPExtendidos(s, CLASE_SALIDA, 0, OBJ_DIFUSOR, 0), 0);
    // An empty extended list gives an empty text, not "[]".
    EXPECT_EQ(Points::CadenaPuntosExtendidos(s, CLASE_SALIDA, 0, OBJ_CONJUNTO, 0), QString());
    // Input 0 set 1 has three extended points, six numbers; set index 7 does not exist and gives
    // 0.
    EXPECT_EQ(Points::NumPExtendidos(s, CLASE_ENTRADA, 0, OBJ_CONJUNTO, 1), 3);
    EXPECT_EQ(Points::NumPExtendidos(s, CLASE_ENTRADA, 0, OBJ_CONJUNTO, 7), 0);
    // Class code 2 gives 0.
    EXPECT_EQ(Points::NumPExtendidos(s, 2, 0, OBJ_CONJUNTO, 1), 0);
    // An odd list (never written by the program) counts whole pairs only.
    s.Entradas[0].Difusor.PExtendidos = {0.1, 0.5, 0.2};
    // Three numbers hold one whole pair, so the count is 1.
    EXPECT_EQ(Points::NumPExtendidos(s, CLASE_ENTRADA, 0, OBJ_DIFUSOR, 0), 1);

    // For an input the object kind chooses the fuzzifier or the set; an output ignores it.
    EXPECT_EQ(Points::CadenaPuntosBasicos(s, CLASE_ENTRADA, 0, OBJ_DIFUSOR, 1),
              QStringLiteral("[(-1:0); (-0,0005:1); (0,0005:1); (1:0)]"));
    // Object kind 5 is neither fuzzifier nor set, so for an input the text is empty.
    EXPECT_EQ(Points::CadenaPuntosBasicos(s, CLASE_ENTRADA, 0, 5, 1), QString());
    // For the output the OBJ_DIFUSOR kind is ignored and set 1 is printed; each vertex shows as
    // (x:y) with heights 0, 1, 1, 0.
    EXPECT_EQ(Points::CadenaPuntosBasicos(s, CLASE_SALIDA, 0, OBJ_DIFUSOR, 1),
              QStringLiteral("[(100:0); (150:1); (200:1); (250:0)]"));

    // e refers to the stored list of input 0 set 1, so each assignment below changes what the next
    // call reads.
    QList<double>& e = s.Entradas[0].ConjDifusos[1].PExtendidos;
    const struct {
        QList<double> puntos;
        const char* texto;
    } casos[] = {{{-0.8, 0.4}, "[(-0,8:0,4)]"},
                 {{-0.8, 0.4, 0.7, 0.6}, "[(-0,8:0,4); (0,7:0,6)]"},
                 {{-0.8, 0.4, 0.7, 0.6, 0.9, 0.2}, "[(-0,8:0,4); ... ;(0,9:0,2)]"},
                 {{1.23456, 0.33335, 2, 0.5, 3, 0.1, 4.00004, 1}, "[(1,2346:0,3334); ... ;(4:1)]"}};
    // One or two extended points are listed in full; three or more show only the first and last
    // around "...". Values are rounded to four decimals: 1.23456 gives 1,2346 and 4.00004 gives 4.
    for (const auto& c : casos) {
        e = c.puntos;
        EXPECT_EQ(Points::CadenaPuntosExtendidos(s, CLASE_ENTRADA, 0, OBJ_CONJUNTO, 1),
                  QString::fromUtf8(c.texto));
    }

    // From here to the end of the test the C locale is in force, so texts use a decimal point.
    ConPuntoDecimal punto;
    s.Salidas[0].ConjDifusos[0].PBasicos = {-1, -0.5, 0.5, 1};
    EXPECT_EQ(Points::CadenaPuntosBasicos(s, CLASE_SALIDA, 0, OBJ_CONJUNTO, 0),
              QStringLiteral("[(-1:0); (-0.5:1); (0.5:1); (1:0)]"));
    // Under the C locale three points are still shortened to the first and last.
    e = {-0.8, 0.4, 0.7, 0.6, 0.9, 0.2};
    EXPECT_EQ(Points::CadenaPuntosExtendidos(s, CLASE_ENTRADA, 0, OBJ_CONJUNTO, 1),
              QStringLiteral("[(-0.8:0.4); ... ;(0.9:0.2)]"));
}

TEST(Points, PoligonoDelTrapecioConSusPuntosExtendidos) {
    const struct {
        P4 p;
        QList<double> e;
        QList<double> poligono;
    } casos[] = {
        {{0, 1, 2, 3}, {}, {0, 0, 1, 1, 2, 1, 3, 0}},
        {{0, 1, 2, 3}, {0.5, 0.3, 2.5, 0.6}, {0, 0, 0.5, 0.3, 1, 1, 2, 1, 2.5, 0.6, 3, 0}},
        // Inside the core or outside the trapezoid: left out.
        {{0, 1, 2, 3},
         {0.5, 0.3, 1.5, 0.5, 2.5, 0.6, 4, 0.1},
         {0, 0, 0.5, 0.3, 1, 1, 2, 1, 2.5, 0.6, 3, 0}},
        // Falling-side points are kept in list order after C, even when listed first.
        {{0, 1, 2, 3},
         {2.7, 0.2, 0.5, 0.3, 2.2, 0.9},
         {0, 0, 0.5, 0.3, 1, 1, 2, 1, 2.7, 0.2, 2.2, 0.9, 3, 0}},
        // With B = C a point at that abscissa belongs to the rising side.
        {{0, 1, 1, 3}, {1, 0.5}, {0, 0, 1, 0.5, 1, 1, 1, 1, 3, 0}},
    };
    for (const auto& c : casos) {
        // r starts with two values so the test shows the polygon replaces the list rather than
        // being appended to it.
        QList<double> r{42, 42};
        Points::PoligonoPuntos(c.p, c.e, r);
        EXPECT_EQ(r, c.poligono);
    }
}

TEST(Points, InsertarYEliminarPuntosExtendidos) {
    const QList<double> base{1, 0.2, 3, 0.7};
    const struct {
        double x, y;
        QList<double> resultado;
    } casos[] = {{2, 0.5, {1, 0.2, 2, 0.5, 3, 0.7}},
                 {1, 0.9, {1, 0.2, 1, 0.9, 3, 0.7}},
                 {4, 0, {1, 0.2, 3, 0.7, 4, 0}},
                 {0, 0.1, {0, 0.1, 1, 0.2, 3, 0.7}}};
    // The polygon is a flat x, y list: A at height 0, B and C at 1, D at 0, with rising-side
    // extended points placed between A and B and falling-side ones between C and D.
    for (const auto& c : casos) {
        QList<double> e = base;
        // Points stay ordered by x: 2 lands between 1 and 3, 4 goes last, 0 first, and a new point
        // at x = 1 goes after the existing (1, 0.2).
        Points::InsertarPExtendido(c.x, c.y, e);
        EXPECT_EQ(e, c.resultado) << c.x;
    }
    // Equal abscissas: the new point goes right after the first one with that x.
    QList<double> iguales{1, 0.2, 1, 0.4};
    Points::InsertarPExtendido(1, 0.3, iguales);
    EXPECT_EQ(iguales, (QList<double>{1, 0.2, 1, 0.3, 1, 0.4}));
    QList<double> vacia;
    Points::InsertarPExtendido(2, 0.5, vacia);
    // An empty list receives the pair as its only point.
    EXPECT_EQ(vacia, (QList<double>{2, 0.5}));

    QList<double> e{1, 0.2, 2, 0.5, 3, 0.7};
    double x = 0, y = 0;
    // The index is that of the x in the flat list: index 2 removes (2, 0.5) and returns its
    // coordinates through x and y.
    ASSERT_TRUE(Points::EliminarPExtendido(e, 2, x, y));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 0.5);
    EXPECT_EQ(e, (QList<double>{1, 0.2, 3, 0.7}));
    // After the removal the next point has moved to index 2, so the same index now removes (3,
    // 0.7).
    ASSERT_TRUE(Points::EliminarPExtendido(e, 2, x, y));
    EXPECT_EQ(e, (QList<double>{1, 0.2}));
    ASSERT_TRUE(Points::EliminarPExtendido(e, 0, x, y));
    EXPECT_TRUE(e.isEmpty());
    // Not the index of an x: refused, nothing changes.
    QList<double> f{1, 0.2, 3, 0.7};
    x = y = -1;
    // -2 is negative, 1 is the position of a y, and 4 is past the end; each is refused and x keeps
    // -1.
    for (int k : {-2, 1, 4})
        EXPECT_FALSE(Points::EliminarPExtendido(f, k, x, y)) << k;
    EXPECT_EQ(f, (QList<double>{1, 0.2, 3, 0.7}));
    EXPECT_EQ(x, -1);
}

TEST(Points, LimitesDeCadaPunto) {
    const P4 p{0, 1, 2, 3};
    const UD2 ud{-0.001, 4.001};
    const QList<double> sin;
    // ambos has one rising-side point (0.5, 0.3) and one falling-side point (2.5, 0.6); an
    // extended neighbour bounds a vertex in place of the next vertex, so A's maximum becomes 0.5 -
    // 0.001 = 0.499 at height 0.3.
    const QList<double> ambos{0.5, 0.3, 2.5, 0.6};
    const QList<double> subida{0.5, 0.3};
    // Limits sit 0.001 inside the neighbouring points, with the neighbour's height as the Y limit.
    // Traced for A on (0, 1, 2, 3) with universe (-0.001, 4.001): the minimum is -0.001 + 0.001 =
    // 0, and the maximum is B - 0.001 = 0.999 at B's height 1. D's maximum is 4.001 - 0.001 = 4.
    const struct {
        const char* caso;
        int punto;
        const QList<double>& e;
        double x, y; // the edited extended point
        double xMin, yMin, xMax, yMax;
    } casos[] = {
        {"A", PP_A, sin, 0, 0, 0, 0, 0.999, 1},
        {"B", PP_B, sin, 0, 0, 0.001, 0, 1.999, 1},
        {"C", PP_C, sin, 0, 0, 1.001, 1, 2.999, 0},
        {"D", PP_D, sin, 0, 0, 2.001, 1, 4, 1},
        {"A ext", PP_A, ambos, 0, 0, 0, 0, 0.499, 0.3},
        {"B ext", PP_B, ambos, 0, 0, 0.501, 0.3, 1.999, 1},
        {"C ext", PP_C, ambos, 0, 0, 1.001, 1, 2.499, 0.6},
        {"D ext", PP_D, ambos, 0, 0, 2.501, 0.6, 4, 1},
        {"E bajada", PP_EXTENDIDO, ambos, 2.5, 0.6, 2.001, 1, 2.999, 0},
        {"E subida", PP_EXTENDIDO, ambos, 0.5, 0.3, 0.001, 0, 0.999, 1},
        // A rising-side point alone does not bound D.
        {"D solo subida", PP_D, subida, 0, 0, 2.001, 1, 4, 1},
    };
    // Each case shares p and ud; only the extended list and the selected point change.
    for (const auto& c : casos) {
        PuntoSeleccionado ps = Punto(c.punto, OBJ_CONJUNTO, c.x, c.y);
        Points::LimitesPunto(ps, p, c.e, ud);
        ExpectLimites(ps, c.xMin, c.yMin, c.xMax, c.yMax, c.caso);
    }

    // B takes the nearest rising-side point from the left; on a tie the later one.
    PuntoSeleccionado b = Punto(PP_B);
    // The rising-side points left of B = 1 are at 0.2, 0.6, 0.6 and 0.3; the nearest x is 0.6, and
    // the later of that pair gives the limit (0.601, 0.4).
    Points::LimitesPunto(b, p, {0.2, 0.1, 0.6, 0.7, 0.6, 0.4, 0.3, 0.9}, ud);
    ExpectLimites(b, 0.601, 0.4, 1.999, 1, "B empate");

    // Coordinates that match no vertex leave the limits as they were.
    PuntoSeleccionado perdido = Punto(PP_EXTENDIDO, OBJ_CONJUNTO, 2.4, 0.6);
    // Values the code would not produce, so any write by LimitesPunto would show; (2.4, 0.6)
    // matches neither E at 2.5 nor any vertex.
    perdido.XLimitadorMin = -7;
    perdido.YLimitadorMin = -7;
    perdido.XLimitadorMax = 7;
    perdido.YLimitadorMax = 7;
    Points::LimitesPunto(perdido, p, ambos, ud);
    ExpectLimites(perdido, -7, -7, 7, 7, "sin coincidencia");
}

// The Y range [0, 1] is checked before X, so the first case is refused for its height although x =
// 1 is B's own position. Bounds are inclusive: a candidate exactly on its limiter, such as A at
// 0.499 with height 0, is accepted.
TEST(Points, ValidacionDeUnPuntoEditado) {
    const P4 p{0, 1, 2, 3};
    const UD2 ud{-0.001, 4.001};
    const QList<double> ambos{0.5, 0.3, 2.5, 0.6};
    const struct {
        const char* caso;
        int punto;
        int objeto;
        double px, py;       // the edited point as it stands
        double x, y;         // the candidate
        const char* mensaje; // empty: accepted
    } casos[] = {
        {"Y fuera", PP_B, OBJ_CONJUNTO, 1, 1, 1, 1.2,
         "El punto (1:1,2) NO ES VÁLIDO pues \r\nsu coordenada Y: 1,2 está fuera del intervalo "
         "válido [0.0, 1.0]"},
        {"Y negativa", PP_EXTENDIDO, OBJ_CONJUNTO, 0.5, 0.3, 0.4, -0.1,
         "El punto (0,4:-0,1) NO ES VÁLIDO pues \r\nsu coordenada Y: -0,1 está fuera del "
         "intervalo válido [0.0, 1.0]"},
        {"A bajo el universo", PP_A, OBJ_CONJUNTO, 0, 0, -0.002, 0,
         "El punto A(-0,002:0) NO ES VÁLIDO pues \r\nsu coordenada X: -0,002 está fuera del "
         "U.Discurso por su mínimo -0,001"},
        {"A del difusor sin tope inferior", PP_A, OBJ_DIFUSOR, 0, 0, -0.002, 0, ""},
        {"A sobre su limitador", PP_A, OBJ_CONJUNTO, 0, 0, 0.6, 0,
         "El punto A(0,6:0) NO ES VÁLIDO pues \r\nsu coordenada X: 0,6 supera su limitador "
         "máximo 0,499"},
        {"A sobre el punto E", PP_A, OBJ_CONJUNTO, 0, 0, 0.499, 0.3,
         "El punto A(0,499:0,3) NO ES VÁLIDO pues \r\nexiste un punto extendido E con las "
         "mismas coordenadas."},
        {"A en su limitador", PP_A, OBJ_CONJUNTO, 0, 0, 0.499, 0, ""},
        {"B bajo su limitador", PP_B, OBJ_CONJUNTO, 1, 1, 0.5, 1,
         "El punto B(0,5:1) NO ES VÁLIDO pues \r\nsu coordenada X: 0,5 es inferior a su "
         "limitador mínimo 0,501"},
        {"B sobre el punto E", PP_B, OBJ_CONJUNTO, 1, 1, 0.501, 0.3,
         "El punto B(0,501:0,3) NO ES VÁLIDO pues \r\nexiste un punto extendido E con las "
         "mismas coordenadas."},
        {"B en su limitador", PP_B, OBJ_CONJUNTO, 1, 1, 0.501, 1, ""},
        {"B sobre su maximo", PP_B, OBJ_CONJUNTO, 1, 1, 2, 1,
         "El punto B(2:1) NO ES VÁLIDO pues \r\nsu coordenada X: 2 supera su limitador máximo "
         "1,999"},
        {"C sobre el punto E", PP_C, OBJ_CONJUNTO, 2, 1, 2.499, 0.6,
         "El punto C(2,499:0,6) NO ES VÁLIDO pues \r\nexiste un punto extendido E con las "
         "mismas coordenadas."},
        {"C bajo su limitador", PP_C, OBJ_CONJUNTO, 2, 1, 1, 1,
         "El punto C(1:1) NO ES VÁLIDO pues \r\nsu coordenada X: 1 es inferior a su limitador "
         "mínimo 1,001"},
        {"D sobre el universo", PP_D, OBJ_CONJUNTO, 3, 0, 4.0015, 0,
         "El punto D(4,0015:0) NO ES VÁLIDO pues \r\nsu coordenada X: 4,0015 está fuera del "
         "U.Discurso por su máximo 4,001"},
        {"D del difusor sin tope superior", PP_D, OBJ_DIFUSOR, 3, 0, 4.0015, 0, ""},
        {"D sobre el punto E", PP_D, OBJ_CONJUNTO, 3, 0, 2.501, 0.6,
         "El punto D(2,501:0,6) NO ES VÁLIDO pues \r\nexiste un punto extendido E con las "
         "mismas coordenadas."},
        {"E bajo su limitador", PP_EXTENDIDO, OBJ_CONJUNTO, 2.5, 0.6, 2, 0.6,
         "El punto E(2:0,6) NO ES VÁLIDO pues \r\nsu coordenada X: 2 es inferior a su "
         "limitador mínimo 2,001"},
        {"E sobre su limitador", PP_EXTENDIDO, OBJ_CONJUNTO, 2.5, 0.6, 3, 0.6,
         "El punto E(3:0,6) NO ES VÁLIDO pues \r\nsu coordenada X: 3 supera su limitador "
         "máximo 2,999"},
        {"E sobre su vecino izquierdo", PP_EXTENDIDO, OBJ_CONJUNTO, 2.5, 0.6, 2.001, 1,
         "El punto E(2,001:1) NO ES VÁLIDO pues \r\nexiste un punto con las mismas "
         "coordenadas."},
        {"E sobre su vecino derecho", PP_EXTENDIDO, OBJ_CONJUNTO, 2.5, 0.6, 2.999, 0,
         "El punto E(2,999:0) NO ES VÁLIDO pues \r\nexiste un punto con las mismas "
         "coordenadas."},
        {"E en su limitador", PP_EXTENDIDO, OBJ_CONJUNTO, 2.5, 0.6, 2.001, 0.9, ""},
        {"E dentro", PP_EXTENDIDO, OBJ_CONJUNTO, 2.5, 0.6, 2.7, 0.3, ""},
    };
    for (const auto& c : casos) {
        PuntoSeleccionado ps = Punto(c.punto, c.objeto, c.px, c.py);
        Points::LimitesPunto(ps, p, ambos, ud);
        // The sentinel text shows that an accepted candidate leaves mensaje untouched.
        QString mensaje = QStringLiteral("sin tocar");
        // A candidate equal to a limiter's whole (x, y) pair is refused as overlapping that
        // neighbour; for A the pair is (0.499, 0.3), which stands for the extended point at 0.5.
        // The universe bounds apply to set points only: for the fuzzifier A may go below -0.001
        // and D above 4.001.
        const bool valido = Points::ValidarPunto(ps, c.x, c.y, p, ambos, ud, mensaje);
        const QString esperado = QString::fromUtf8(c.mensaje);
        EXPECT_EQ(valido, esperado.isEmpty()) << c.caso;
        EXPECT_EQ(mensaje, esperado.isEmpty() ? QStringLiteral("sin tocar") : esperado) << c.caso;
    }
}

TEST(Points, UnSegundoSegmentoVerticalSeRechaza) {
    // The limits are set as the editor left them; the vertical test counts the vertices of the
    // shape as it stands at the abscissa of the limit reached.
    PuntoSeleccionado ps = Punto(PP_EXTENDIDO, OBJ_CONJUNTO, 0.7, 0.8);
    ps.XLimitadorMin = 0.5;
    ps.YLimitadorMin = 0.3;
    ps.XLimitadorMax = 0.9;
    ps.YLimitadorMax = 1;
    const UD2 ud{-0.001, 4.001};
    const QList<double> vertical{0.5, 0.3, 0.5, 0.6, 0.7, 0.8};
    QString mensaje;
    // x = 0.5 equals XLimitadorMin, and the list already has (0.5, 0.3) and (0.5, 0.6) at that
    // abscissa, so a further point there would make a second vertical segment.
    EXPECT_FALSE(Points::ValidarPunto(ps, 0.5, 0.45, {0, 1, 2, 3}, vertical, ud, mensaje));
    EXPECT_EQ(mensaje, QStringLiteral("El punto E(0,5:0,45) NO ES VÁLIDO pues \r\nexiste ya un "
                                      "segmento vertical definido por dos puntos extendidos."));
    // With B = C the core is itself vertical; only a third vertex at that abscissa is refused.
    mensaje.clear();
    EXPECT_TRUE(Points::ValidarPunto(ps, 0.5, 0.45, {0, 1, 1, 3}, vertical, ud, mensaje));
    EXPECT_TRUE(mensaje.isEmpty());
    // Three extended points at x = 0.5 are more than B = C allows, and the refusal uses the
    // shorter message.
    const QList<double> tres{0.5, 0.3, 0.5, 0.6, 0.5, 0.7, 0.7, 0.8};
    EXPECT_FALSE(Points::ValidarPunto(ps, 0.5, 0.45, {0, 1, 1, 3}, tres, ud, mensaje));
    EXPECT_EQ(mensaje, QStringLiteral("El punto E(0,5:0,45) NO ES VÁLIDO pues \r\nexiste ya un "
                                      "segmento vertical definido."));
}

TEST(Points, ElLimiteMostradoSeAceptaAlEscribirlo) {
    // B - 0.001 and A + 0.001 come out of the double arithmetic a hair beyond the value the
    // editor shows (5.099, -0.937); typing the shown value back must be accepted.
    const UD2 ud{-1.001, 10.001};
    const QList<double> sin;
    {
        const P4 p{0, 5.1, 6, 7};
        PuntoSeleccionado a = Punto(PP_A);
        Points::LimitesPunto(a, p, sin, ud);
        // Confirms the condition the test rests on: the computed limit 5.1 - 0.001 lies below the
        // shown 5.099.
        ASSERT_LT(a.XLimitadorMax, 5.099);
        QString mensaje;
        EXPECT_TRUE(Points::ValidarPunto(a, 5.099, 0, p, sin, ud, mensaje))
            << mensaje.toStdString();
        // A value 0.0001 beyond the shown limit is still refused, so any allowance for rounding is
        // smaller than that.
        EXPECT_FALSE(Points::ValidarPunto(a, 5.0991, 0, p, sin, ud, mensaje));
    }
    {
        const P4 p{-0.938, 0, 1, 2};
        PuntoSeleccionado b = Punto(PP_B);
        Points::LimitesPunto(b, p, sin, ud);
        // Likewise -0.938 + 0.001 computes above the shown -0.937.
        ASSERT_GT(b.XLimitadorMin, -0.937);
        QString mensaje;
        EXPECT_TRUE(Points::ValidarPunto(b, -0.937, 1, p, sin, ud, mensaje))
            << mensaje.toStdString();
        EXPECT_FALSE(Points::ValidarPunto(b, -0.9371, 1, p, sin, ud, mensaje));
    }
}
