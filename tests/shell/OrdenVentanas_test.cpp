#include "shell/OrdenVentanas.h"
#include "support/Titulos.h"

#include <gtest/gtest.h>

using namespace OrdenVentanas;

// Rectangles read as the test's failures name them.
static void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace {

const Titulo kTitulo{26, 196};
constexpr int kSinLimite = 16777215;

// The general view's frame and a variable window's, as the main window sizes them.
Marco General() {
    return {QSize(283, 350), QSize(kSinLimite, kSinLimite), QSize(398, 577)};
}
Marco Variable() {
    return {QSize(305, 363), QSize(kSinLimite, 478), QSize(597, 478)};
}
QList<Marco> Ventanas(int n) {
    QList<Marco> r{General()};
    while (r.size() < n)
        r << Variable();
    return r;
}

// What every arrangement keeps: each frame within its limits and inside the area, and every
// title bar whole (Nombrado 0) or, where the area holds no such arrangement, at least its
// first Nombrado pixels in sight, frames lying over the ones before them.
void RevisarOrden(const QList<QRect>& r, const QList<Marco>& m, const QSize& area,
                  const std::string& caso, int Nombrado = 0) {
    ASSERT_EQ(r.size(), m.size()) << caso;
    const QRect dentro(QPoint(0, 0), area);
    for (qsizetype i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(caso + " ventana " + std::to_string(i));
        EXPECT_TRUE(dentro.contains(r[i]))
            << r[i].x() << "," << r[i].y() << " " << r[i].width() << "x" << r[i].height();
        EXPECT_GE(r[i].width(), m[i].Minimo.width());
        EXPECT_GE(r[i].height(), m[i].Minimo.height());
        EXPECT_LE(r[i].height(), m[i].Maximo.height());
        EXPECT_GE(TramoVisibleDeTitulo(r, i, kTitulo.Alto, dentro),
                  Nombrado > 0 ? std::min(Nombrado, r[i].width()) : r[i].width());
    }
}

} // namespace

// From one window to twelve, on the areas the three test screens leave, every arrangement
// keeps each window whole, inside the area and its title bar whole. Only eleven windows or
// more on the smallest area have no arrangement at all that keeps every bar whole: any two of
// these frames overlap in height, so the upper one must start a title bar lower, and 474 px
// hold five such steps at most above a frame at least 350 px tall; every frame at least
// 283 px wide within 819 px covers x = 282 or x = 536, so at most ten fit. There the tilings
// still name every window by its title's stretch, and the cascade by its icon and a few letters.
TEST(OrdenVentanas, CadaOrdenDejaTodasLasVentanasEnteras) {
    for (const QSize area : {QSize(1024, 614), QSize(1600, 914), QSize(819, 474)}) {
        for (int n = 1; n <= 12; ++n) {
            const QList<Marco> m = Ventanas(n);
            const std::string caso = std::to_string(area.width()) + "x" +
                                     std::to_string(area.height()) + " con " + std::to_string(n);
            const bool sinSitio = area.width() < 1024 && n > 10;
            RevisarOrden(Mosaico(area, m, true, kTitulo), m, area, "horizontal " + caso,
                         sinSitio ? kTitulo.Ancho : 0);
            RevisarOrden(Mosaico(area, m, false, kTitulo), m, area, "vertical " + caso,
                         sinSitio ? kTitulo.Ancho : 0);
            RevisarOrden(Cascada(area, m, kTitulo), m, area, "cascada " + caso,
                         sinSitio ? 3 * kTitulo.Alto : 0);
        }
    }
}

// Where the windows fit without overlapping, tiling fills the area: one above the other across
// its width, or side by side down its height; and with more than fit in one column, the columns
// hold as many each as they can share, every one down to the bottom edge.
TEST(OrdenVentanas, MosaicoLlenaElAreaYRepartePorColumnas) {
    const QList<Marco> tres(3, Marco{QSize(100, 80), QSize(kSinLimite, kSinLimite), QSize()});
    const QList<QRect> h = Mosaico(QSize(900, 601), tres, true, kTitulo);
    EXPECT_EQ(h, (QList<QRect>{{0, 0, 900, 200}, {0, 200, 900, 200}, {0, 400, 900, 201}}));
    const QList<QRect> v = Mosaico(QSize(900, 601), tres, false, kTitulo);
    EXPECT_EQ(v, (QList<QRect>{{0, 0, 300, 601}, {300, 0, 300, 601}, {600, 0, 300, 601}}));

    // Seven at 1024x700: three columns of 3, 2 and 2 windows, none left half empty.
    const QSize area(1024, 614);
    const QList<QRect> siete = Mosaico(area, Ventanas(7), true, kTitulo);
    QList<int> columnas;
    for (const QRect& r : siete)
        if (!columnas.contains(r.x()))
            columnas << r.x();
    EXPECT_EQ(columnas.size(), 3);
    for (int x : columnas) {
        int fondo = 0;
        for (const QRect& r : siete)
            if (r.x() == x)
                fondo = std::max(fondo, r.bottom() + 1);
        EXPECT_EQ(fondo, area.height()) << "columna en x = " << x;
    }
}

// Overlapping or not, a tiling's last column reaches the area's right edge and its last row
// the bottom edge, wherever the windows may grow that far.
TEST(OrdenVentanas, MosaicoLlegaAlBordeDelArea) {
    const Marco variable{QSize(305, 363), QSize(kSinLimite, kSinLimite), QSize()};
    for (const QSize area : {QSize(1024, 614), QSize(1600, 914), QSize(819, 474), QSize(1001, 617)})
        for (int n = 1; n <= 12; ++n)
            for (const bool horizontal : {true, false}) {
                QRect todas;
                for (const QRect& r : Mosaico(area, QList<Marco>(n, variable), horizontal, kTitulo))
                    todas |= r;
                EXPECT_EQ(todas, QRect(QPoint(0, 0), area))
                    << (horizontal ? "horizontal " : "vertical ") << n << " en " << area.width()
                    << "x" << area.height();
            }
}

// A cascade keeps each window at its size where the area has room; when the next step would
// not fit, the window shrinks toward its smallest size, and when not even that fits, the
// windows go in as few columns side by side as hold them, clear of one another's titles.
TEST(OrdenVentanas, CascadaEncogeYAbreColumnas) {
    const QList<Marco> tres{{QSize(100, 100), QSize(kSinLimite, kSinLimite), QSize(420, 380)},
                            {QSize(100, 100), QSize(kSinLimite, kSinLimite), QSize(440, 380)},
                            {QSize(100, 100), QSize(kSinLimite, kSinLimite), QSize(460, 380)}};
    EXPECT_EQ(Cascada(QSize(1024, 614), tres, kTitulo),
              (QList<QRect>{{0, 0, 420, 380}, {26, 26, 440, 380}, {52, 52, 460, 380}}));

    const QList<Marco> cinco = Ventanas(5);
    const QList<QRect> baja = Cascada(QSize(819, 474), cinco, kTitulo);
    EXPECT_EQ(baja[0], QRect(0, 0, 398, 474)) << "held to the area's height";
    EXPECT_EQ(baja[3].topLeft(), QPoint(78, 78));
    EXPECT_EQ(baja[3].height(), 474 - 78) << "shrunk to the room below its step";

    const QList<Marco> siete = Ventanas(7);
    const QList<QRect> r = Cascada(QSize(819, 474), siete, kTitulo);
    // Seven do not fit down one column even at their smallest: two columns side by side, as
    // wide as each other, hold four and three, and no window of the first reaches further right
    // than where the second starts.
    EXPECT_EQ(r[0], QRect(0, 0, 398, 474));
    EXPECT_EQ(r[3], QRect(78, 78, 409 - 78, 474 - 78));
    EXPECT_EQ(r[4], QRect(409, 0, 819 - 409, 474));
    EXPECT_EQ(r[6], QRect(409 + 52, 52, 819 - 409 - 52, 474 - 52));
}

// A frame brought to the top covers another's title when it reaches into that one's bar.
TEST(OrdenVentanas, TapaTitulosDeLasDemas) {
    // Seven side by side at 819x474 take rows of two that overlap below the titles.
    const QList<QRect> r = Mosaico(QSize(819, 474), Ventanas(7), false, kTitulo);
    EXPECT_TRUE(TapaTitulos(r, 0, kTitulo.Alto)) << "the first row reaches down the others";
    EXPECT_FALSE(TapaTitulos(r, 6, kTitulo.Alto)) << "the last row lies below every title";
    const QList<QRect> juntas{{0, 0, 100, 100}, {100, 0, 100, 100}, {0, 100, 200, 50}};
    for (qsizetype i = 0; i < juntas.size(); ++i)
        EXPECT_FALSE(TapaTitulos(juntas, i, 26)) << "touching is not covering: " << i;
}

TEST(OrdenVentanas, IconosEnFilasDesdeElBordeInferior) {
    const QList<QSize> iconos(5, QSize(196, 30));
    EXPECT_EQ(Iconos(QSize(600, 400), iconos), (QList<QRect>{{0, 370, 196, 30},
                                                             {196, 370, 196, 30},
                                                             {392, 370, 196, 30},
                                                             {0, 340, 196, 30},
                                                             {196, 340, 196, 30}}));
}
