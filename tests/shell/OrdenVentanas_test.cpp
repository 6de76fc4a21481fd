#include "shell/OrdenVentanas.h"
#include "support/Geometria.h"
#include "support/Titulos.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace OrdenVentanas;

namespace {

const Titulo kTitulo{26, 196, 60};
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

// What every arrangement keeps where the area has room: each frame within its limits and
// inside the area, and every title bar whole, frames lying over the ones before them.
void RevisarOrden(const QList<QRect>& r, const QList<Marco>& m, const QSize& area,
                  const std::string& caso, const Titulo& T = kTitulo) {
    ASSERT_EQ(r.size(), m.size()) << caso;
    const QRect dentro(QPoint(0, 0), area);
    for (qsizetype i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(caso + " ventana " + std::to_string(i));
        EXPECT_TRUE(dentro.contains(r[i]))
            << r[i].x() << "," << r[i].y() << " " << r[i].width() << "x" << r[i].height();
        EXPECT_GE(r[i].width(), m[i].Minimo.width());
        EXPECT_GE(r[i].height(), m[i].Minimo.height());
        EXPECT_LE(r[i].height(), m[i].Maximo.height());
        EXPECT_GE(TramoVisibleDeTitulo(r, i, T.Alto, dentro), r[i].width());
    }
}

// The general view's frame and a variable window's at 125 % on a 1024x700 screen, and their
// title bar, as the running program measures them; the area they share there is 819x495.
const Titulo kTitulo125{24, 196, 60};
Marco General125() {
    return {QSize(275, 348), QSize(kSinLimite, kSinLimite), QSize(398, 495)};
}
Marco Variable125() {
    return {QSize(305, 361), QSize(kSinLimite, 476), QSize(597, 476)};
}
QList<Marco> Ventanas125(int n) {
    QList<Marco> r{General125()};
    while (r.size() < n)
        r << Variable125();
    return r;
}

// A cascade: each window a title bar lower than the one before and no further left, or the
// first of a column at the top edge, right of where the column before it starts.
void RevisarCascada(const QList<QRect>& r, const Titulo& T, const std::string& caso) {
    int columna = 0;
    for (qsizetype i = 1; i < r.size(); ++i) {
        SCOPED_TRACE(caso + " ventana " + std::to_string(i));
        if (r[i].y() == 0) {
            EXPECT_GT(r[i].x(), columna);
            columna = r[i].x();
        } else {
            EXPECT_EQ(r[i].y(), r[i - 1].y() + T.Alto);
            EXPECT_GE(r[i].x(), r[i - 1].x());
        }
    }
}

// Where the area holds no arrangement with every bar whole: every frame inside the area within
// its limits, and of each bar, its label (the window's icon and its title, from the left end to
// where the buttons begin) in sight, only buttons lying under other frames; or, SoloIcono, no
// less than a title bar's height from its left end, the window's icon.
void RevisarTitulosALaVista(const QList<QRect>& r, const QList<Marco>& m, const QSize& area,
                            const Titulo& T, const std::string& caso, bool SoloIcono = false) {
    const QRect dentro(QPoint(0, 0), area);
    for (qsizetype i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(caso + " ventana " + std::to_string(i));
        EXPECT_TRUE(dentro.contains(r[i])) << ::testing::PrintToString(r[i]);
        EXPECT_GE(r[i].width(), m[i].Minimo.width());
        EXPECT_GE(r[i].height(), m[i].Minimo.height());
        EXPECT_LE(r[i].height(), m[i].Maximo.height());
        const QRect etiqueta(r[i].topLeft(),
                             QSize(SoloIcono ? T.Alto : r[i].width() - T.Botones, T.Alto));
        for (qsizetype j = i + 1; j < r.size(); ++j)
            EXPECT_FALSE(r[j].intersects(etiqueta))
                << "ventana " << j << " en " << ::testing::PrintToString(r[j]) << " tapa "
                << ::testing::PrintToString(etiqueta);
    }
}

} // namespace

// Eleven and twelve windows at 125 % on 1024x700 (the general view and variable windows) fit in
// two columns with every title bar whole, the columns a title bar lower each time and a smaller
// step to the right. The main window cascades them in the order they were opened with the
// active one last, on top; which one that is changes only which window takes the last place,
// never where the places are.
TEST(OrdenVentanas, CascadaDeOnceYDoceConservaCadaBarraSeaCualSeaLaActiva) {
    for (const QSize area : {QSize(819, 494), QSize(819, 495)})
        for (const int n : {11, 12}) {
            const QList<Marco> abiertas = Ventanas125(n);
            QList<QPoint> lugares;
            for (int activa = 0; activa < n; ++activa) {
                const std::string caso = std::to_string(n) + " en " +
                                         std::to_string(area.height()) + " con la " +
                                         std::to_string(activa) + " activa";
                // Stacked as opened, the active one last.
                QList<Marco> m = abiertas;
                QList<QRect> r = Cascada(area, abiertas, activa, kTitulo125);
                m.move(activa, n - 1);
                r.move(activa, n - 1);
                RevisarOrden(r, m, area, caso, kTitulo125);
                RevisarCascada(r, kTitulo125, caso);
                QList<QPoint> esquinas;
                for (const QRect& q : r)
                    esquinas << q.topLeft();
                if (activa == 0)
                    lugares = esquinas;
                EXPECT_EQ(esquinas, lugares) << caso;
            }
        }
}

// More windows than the area holds with every bar whole: the columns overlap, each reaching no
// further into the next than its windows' buttons, so every title shows whole; far more, and
// every icon stays in sight; and with two hundred, every window still lies inside the area.
TEST(OrdenVentanas, CascadaSinSitioDejaVerCadaTitulo) {
    for (int n = 13; n <= 18; ++n) {
        const QList<Marco> m = Ventanas125(n);
        const QList<QRect> r = Cascada(QSize(819, 495), m, -1, kTitulo125);
        RevisarTitulosALaVista(r, m, QSize(819, 495), kTitulo125, std::to_string(n) + " al 125");
        RevisarCascada(r, kTitulo125, std::to_string(n) + " al 125");
    }
    // Far more, and the bars in rows may show more labels than any cascade: the command keeps
    // what shows more, every icon in sight.
    for (const int n : {19, 40, 60}) {
        const QList<Marco> m = Ventanas125(n);
        const QList<QRect> r = Cascada(QSize(819, 495), m, -1, kTitulo125);
        RevisarTitulosALaVista(r, m, QSize(819, 495), kTitulo125, std::to_string(n), true);
    }
    const QList<Marco> m = Ventanas125(200);
    const QList<QRect> r = Cascada(QSize(819, 495), m, -1, kTitulo125);
    ASSERT_EQ(r.size(), m.size());
    for (const QRect& q : r)
        EXPECT_TRUE(QRect(0, 0, 819, 495).contains(q)) << ::testing::PrintToString(q);
}

// Tiled, more windows than the area holds with every bar whole leave each title in sight as
// well: where windows lie beside one another on their bars, the one on the left is covered no
// further than its buttons.
TEST(OrdenVentanas, MosaicoSinSitioDejaVerCadaTitulo) {
    for (int n = 13; n <= 18; ++n)
        for (const bool horizontal : {true, false}) {
            const std::string caso =
                std::to_string(n) + (horizontal ? " en columnas" : " en filas");
            const QList<Marco> m = Ventanas125(n);
            RevisarTitulosALaVista(Mosaico(QSize(819, 495), m, horizontal, kTitulo125), m,
                                   QSize(819, 495), kTitulo125, caso);
        }
}

// The rules window's frame, of a fixed size far wider than the others, opened second, with the
// general view and eleven variable windows on 1024x700 (an area of 1024x631, where the frames
// measure as at 125 %): whichever window is active, every title shows whole, only buttons lying
// under the column to the right.
TEST(OrdenVentanas, CascadaConUnaVentanaMuchoMayorDejaVerCadaTitulo) {
    const QSize area(1024, 631);
    QList<Marco> abiertas = Ventanas125(12);
    abiertas.insert(1, Marco{QSize(762, 444), QSize(762, 444), QSize(762, 444)});
    for (int activa = 0; activa < abiertas.size(); ++activa) {
        const std::string caso = "la " + std::to_string(activa) + " activa";
        QList<Marco> m = abiertas;
        QList<QRect> r = Cascada(area, abiertas, activa, kTitulo125);
        m.move(activa, m.size() - 1);
        r.move(activa, r.size() - 1);
        RevisarTitulosALaVista(r, m, area, kTitulo125, caso);
        RevisarCascada(r, kTitulo125, caso);
    }
}

// The rules window's frame at 125 % on 1024x700: of one size, 762x444, in an area of 819x495.
Marco Reglas125() {
    return {QSize(762, 444), QSize(762, 444), QSize(762, 444)};
}

// At 125 % the rules window leaves the others no room beside it, and only 51 px above or below
// its bar. Opened first (as the main window creates it) or second, with the general view and
// variable windows: up to seven windows cascaded whichever is active, and six tiled either way,
// show every label whole (the icon and the title); up to fourteen, every icon.
TEST(OrdenVentanas, ConLaVentanaDeReglasCadaEtiquetaOCadaIconoALaVista) {
    const QSize area(819, 495);
    for (const int donde : {0, 1})
        for (int n = 2; n <= 14; ++n) {
            QList<Marco> abiertas = Ventanas125(n - 1);
            abiertas.insert(donde, Reglas125());
            const std::string caso =
                std::to_string(n) + " con la de reglas en " + std::to_string(donde);
            for (int activa = 0; activa < n; ++activa) {
                QList<Marco> m = abiertas;
                QList<QRect> r = Cascada(area, abiertas, activa, kTitulo125);
                m.move(activa, n - 1);
                r.move(activa, n - 1);
                RevisarTitulosALaVista(r, m, area, kTitulo125,
                                       "cascada de " + caso + ", activa " + std::to_string(activa),
                                       n > 7);
            }
            for (const bool horizontal : {true, false})
                RevisarTitulosALaVista(Mosaico(area, abiertas, horizontal, kTitulo125), abiertas,
                                       area, kTitulo125,
                                       (horizontal ? "columnas de " : "filas de ") + caso, n > 6);
        }
}

namespace {

// A window of one size nearly as large as an area Ancho x 400 (50 px narrower, 352 px tall),
// opened first, and three of at least 250x350 with titles of these widths: the others' bars can
// lie only in the two rows below its bar (24 and 48 px down), over it, so one row holds two of
// them side by side, whichever window is active.
QList<Marco> UnaGrandeYTres(const QList<int>& Titulos, int Ancho = 700) {
    const QSize grande(Ancho - 50, 352);
    QList<Marco> m{{grande, grande, grande, 300}};
    for (const int titulo : Titulos)
        m << Marco{QSize(250, 350), QSize(kSinLimite, kSinLimite), QSize(250, 350), titulo};
    return m;
}

// Frames R of M, listed as opened, stacked as opened with Activa last: how many are narrower
// than their whole title and how many bars show whole, after checking that every label shows.
std::pair<int, int> CortosYBarras(QList<QRect> R, QList<Marco> M, qsizetype Activa,
                                  const std::string& Caso, int Ancho = 700) {
    if (Activa >= 0) {
        R.move(Activa, R.size() - 1);
        M.move(Activa, M.size() - 1);
    }
    RevisarTitulosALaVista(R, M, QSize(Ancho, 400), kTitulo125, Caso);
    int cortos = 0, barras = 0;
    for (qsizetype i = 0; i < R.size(); ++i) {
        cortos += R[i].width() < M[i].Titulo ? 1 : 0;
        barras += VistaDeTitulo(R, i, kTitulo125.Alto, kTitulo125.Botones,
                                QRect(0, 0, Ancho, 400)) == VistaTitulo::Barra
                      ? 1
                      : 0;
    }
    return {cortos, barras};
}

} // namespace

// Two windows sharing a row of 700 px, each at least 250 px wide with its label whole (its step
// at least 250 - 60), cannot both be wide enough for titles of 150 and 520 px, nor of 520 and
// 520: so one title at least is shortened, and no more than one is, whichever window is
// active, every label in sight.
TEST(OrdenVentanas, FilasDondeCadaTituloCabeEntero) {
    const QList<Marco> m = UnaGrandeYTres({150, 520, 520});
    for (qsizetype activa = -1; activa < m.size(); ++activa) {
        const std::string caso = "activa " + std::to_string(activa);
        const auto [cortos, barras] =
            CortosYBarras(Cascada(QSize(700, 400), m, activa, kTitulo125), m, activa, caso);
        EXPECT_EQ(cortos, 1) << caso;
    }
}

// Titles of 300, 450 and 500 px: the windows of 300 and 450 share a row, the first reaching under
// the second as far as its buttons, so that every title shows whole, the one of 500 alone in the
// other row. (Stopping where the next one starts would keep every bar whole, but shorten a
// title: a whole title counts first.) With titles of 400 px no two fit a row of 700 px whole
// either way, so the windows of a row stop where the next one starts: one title shortened, every
// bar whole.
TEST(OrdenVentanas, FilasConTitulosEnterosYConBarrasEnteras) {
    const QList<Marco> distintos = UnaGrandeYTres({300, 450, 500});
    for (const qsizetype activa : {qsizetype(-1), qsizetype(0), qsizetype(3)}) {
        const std::string caso = "activa " + std::to_string(activa);
        const QList<QRect> r = Cascada(QSize(700, 400), distintos, activa, kTitulo125);
        for (qsizetype i = 0; i < r.size(); ++i)
            EXPECT_GE(r[i].width(), distintos[i].Titulo) << caso << ", ventana " << i;
        CortosYBarras(r, distintos, activa, caso);
    }
    const QList<Marco> iguales = UnaGrandeYTres({400, 400, 400});
    const auto [cortos, barras] =
        CortosYBarras(Cascada(QSize(700, 400), iguales, -1, kTitulo125), iguales, -1, "400");
    EXPECT_EQ(cortos, 1);
    EXPECT_EQ(barras, 4);
    // In 520 px, two windows sharing a row with titles of 450 px are both shortened either way,
    // and there is room for the first to stop where the second starts, both at least 250 px.
    const QList<Marco> estrechos = UnaGrandeYTres({450, 450, 450}, 520);
    const auto [cortos520, barras520] = CortosYBarras(
        Cascada(QSize(520, 400), estrechos, -1, kTitulo125), estrechos, -1, "520", 520);
    EXPECT_EQ(cortos520, 2);
    EXPECT_EQ(barras520, 4);
}

// Of arrangements that show as much, the first tried: the command's own form, then the other
// tiling, then a cascade, then the bars in rows. Tiled in columns, three windows (352x226,
// 347x160 and 684x247) in 743x294 show every label only in two rows: the rows of the other
// tiling, the first two sharing the width evenly and the third a step of 294 - 247 px lower,
// rather than the bars in rows, which show as much. And a small area where every window's place
// counts: at most one bar not whole.
TEST(OrdenVentanas, DeLasQueMuestranLoMismoLaPrimeraProbada) {
    const QList<Marco> tres{{QSize(352, 226), QSize(kSinLimite, kSinLimite), QSize(352, 226)},
                            {QSize(347, 160), QSize(kSinLimite, kSinLimite), QSize(347, 160)},
                            {QSize(684, 247), QSize(kSinLimite, kSinLimite), QSize(684, 247)}};
    EXPECT_EQ(Mosaico(QSize(743, 294), tres, true, kTitulo125),
              (QList<QRect>{{0, 0, 371, 294}, {371, 0, 372, 294}, {0, 47, 743, 247}}));

    const QList<Marco> fijas{{QSize(106, 98), QSize(kSinLimite, kSinLimite), QSize(106, 98)},
                             {QSize(118, 82), QSize(118, 82), QSize(118, 82)},
                             {QSize(178, 253), QSize(178, 253), QSize(178, 253)}};
    const Titulo T{24, 179, 50};
    const QList<QRect> r = Mosaico(QSize(352, 264), fijas, true, T);
    int barras = 0;
    for (qsizetype i = 0; i < r.size(); ++i)
        barras +=
            VistaDeTitulo(r, i, T.Alto, T.Botones, QRect(0, 0, 352, 264)) == VistaTitulo::Barra ? 1
                                                                                                : 0;
    EXPECT_GE(barras, 2);
}

// Twelve windows with the rules window active, on top of them all: it shows whole, and every
// other window its icon. The others' bars lie in the two rows above its bar and left of it on
// its own row; a row of 819 px holds at most three whole labels (each 215 to 245 px wide, the
// last window at least 305 px), so six of the eleven show whole, and the others their icons.
TEST(OrdenVentanas, CascadaConLaVentanaDeReglasActivaDejaVerCadaIcono) {
    const QSize area(819, 495);
    QList<Marco> m = Ventanas125(11);
    m.insert(1, Reglas125());
    QList<QRect> r = Cascada(area, m, 1, kTitulo125);
    ASSERT_EQ(r.size(), 12);
    m.move(1, 11);
    r.move(1, 11);
    RevisarTitulosALaVista(r, m, area, kTitulo125, "reglas activa", true);
    int etiquetas = 0;
    for (qsizetype i = 0; i < 11; ++i)
        if (VistaDeTitulo(r, i, kTitulo125.Alto, kTitulo125.Botones, QRect(QPoint(0, 0), area)) >=
            VistaTitulo::Etiqueta)
            ++etiquetas;
    EXPECT_EQ(etiquetas, 6);
    EXPECT_EQ(VistaDeTitulo(r, 11, kTitulo125.Alto, kTitulo125.Botones, QRect(QPoint(0, 0), area)),
              VistaTitulo::Barra);
}

namespace {

// What the user sees of an arrangement, frames in the order they are stacked: how many show
// not even their icon, and whether every label shows whole. Fuera: some frame lies outside the
// area or outside its limits.
struct LoQueSeVe {
    bool Fuera = false;
    int SinIcono = 0;
    int SinEtiqueta = 0;
    bool Etiquetas = true;
};

LoQueSeVe Ver(const QList<QRect>& r, const QList<Marco>& m, const QSize& area, const Titulo& T) {
    LoQueSeVe v;
    const QRect dentro(QPoint(0, 0), area);
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QSize t = r[i].size();
        v.Fuera = v.Fuera || !dentro.contains(r[i]) || t.width() < m[i].Minimo.width() ||
                  t.height() < m[i].Minimo.height() || t.width() > m[i].Maximo.width() ||
                  t.height() > m[i].Maximo.height();
        const VistaTitulo vista = VistaDeTitulo(r, i, T.Alto, T.Botones, dentro);
        v.SinIcono += vista == VistaTitulo::Nada ? 1 : 0;
        v.SinEtiqueta += vista < VistaTitulo::Etiqueta ? 1 : 0;
        v.Etiquetas = v.Etiquetas && vista >= VistaTitulo::Etiqueta;
    }
    return v;
}

// Simple arrangements of frames M (in the order they are stacked) at their smallest sizes: a
// staircase a title bar down and right each time; all along the top edge, or down the left
// edge, evenly; a grid of Columnas columns; the bars in rows a title bar apart, each window a
// label's width (or, SoloIconos, a title bar's height) right of the one before.
QList<QList<QRect>> Sencillas(const QSize& A, const QList<Marco>& M, const Titulo& T) {
    const int n = int(M.size());
    int anchoMayor = 0, altoMayor = 0;
    for (const Marco& m : M) {
        anchoMayor = std::max(anchoMayor, m.Minimo.width());
        altoMayor = std::max(altoMayor, m.Minimo.height());
    }
    QList<QList<QRect>> r(4);
    for (int k = 0; k < n; ++k) {
        const int pasoX = n > 1 ? std::max(0, A.width() - anchoMayor) / (n - 1) : 0;
        const int pasoY = n > 1 ? std::max(0, A.height() - altoMayor) / (n - 1) : 0;
        r[0] << QRect(QPoint(k * T.Alto, k * T.Alto), M[k].Minimo);
        r[1] << QRect(QPoint(k * pasoX, 0), M[k].Minimo);
        r[2] << QRect(QPoint(0, k * pasoY), M[k].Minimo);
    }
    r.removeAt(3);
    for (int columnas = 1; columnas <= n; ++columnas) {
        const int filas = (n + columnas - 1) / columnas;
        QList<QRect> rejilla;
        for (int k = 0; k < n; ++k)
            rejilla << QRect(
                QPoint(k % columnas * A.width() / columnas, k / columnas * A.height() / filas),
                M[k].Minimo);
        r << rejilla;
    }
    for (const bool soloIconos : {false, true}) {
        QList<QRect> filas;
        int x = 0, y = 0;
        for (int k = 0; k < n; ++k) {
            if (x > 0 && x + M[k].Minimo.width() > A.width()) {
                x = 0;
                y += T.Alto;
            }
            filas << QRect(QPoint(x, y), M[k].Minimo);
            x += soloIconos ? T.Alto : std::max(1, M[k].Minimo.width() - T.Botones);
        }
        r << filas;
    }
    return r;
}

} // namespace

// Random frames (some of one size, each with a title of its own width), areas and title bars,
// with each command and a random active window, the frames stacked as opened with the active one
// last: every arrangement lies inside the area within the frames' limits; shows no less than
// any simple arrangement of the same frames does (no more windows without their icon in sight,
// and every label whole wherever the simple one shows every label whole with as many icons);
// and the three commands leave as many icons in sight and as many labels whole as one another.
TEST(OrdenVentanas, NingunOrdenPeorQueUnoSencillo) {
    // Narrow frames, each as tall as the area allows one title bar above it, beside their
    // buttons' width: the columns of a cascade must still end at the area's edge.
    for (int n = 1; n <= 30; ++n) {
        const QList<Marco> m(n,
                             Marco{QSize(67, 395), QSize(kSinLimite, kSinLimite), QSize(300, 417)});
        const Titulo T{28, 160, 80};
        for (const QRect& q : Cascada(QSize(1155, 417), m, -1, T))
            EXPECT_TRUE(QRect(0, 0, 1155, 417).contains(q))
                << n << ": " << ::testing::PrintToString(q);
    }
    std::mt19937 azar(45);
    auto entre = [&azar](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    for (int caso = 0; caso < 3000; ++caso) {
        const QSize area(entre(150, 1600), entre(120, 1000));
        const Titulo T{entre(18, 30), entre(100, 200), entre(30, 90)};
        const int n = entre(1, 12);
        QList<Marco> m;
        std::string descripcion = "area " + std::to_string(area.width()) + "x" +
                                  std::to_string(area.height()) + ", titulo " +
                                  std::to_string(T.Alto) + "/" + std::to_string(T.Botones) + ":";
        for (int i = 0; i < n; ++i) {
            const QSize minimo(entre(40, area.width()), entre(40, area.height()));
            const bool fijo = entre(0, 3) == 0;
            const QSize maximo =
                fijo
                    ? minimo
                    : QSize(kSinLimite, entre(0, 1) ? kSinLimite : minimo.height() + entre(0, 300));
            m << Marco{minimo, maximo, minimo + QSize(entre(0, 400), entre(0, 400)),
                       entre(60, 600)};
            descripcion += " " + std::to_string(minimo.width()) + "x" +
                           std::to_string(minimo.height()) + (fijo ? "f" : "") + "/" +
                           std::to_string(m.last().Titulo);
        }
        const qsizetype activa = entre(-1, n - 1);
        descripcion += ", activa " + std::to_string(activa);
        QList<Marco> apilados = m;
        if (activa >= 0)
            apilados.move(activa, n - 1);
        QList<LoQueSeVe> vistos;
        for (const Forma forma :
             {Forma::MosaicoHorizontal, Forma::MosaicoVertical, Forma::Cascada}) {
            QList<QRect> r = Ordenar(area, m, activa, forma, T);
            SCOPED_TRACE(std::to_string(int(forma)) + " de " + descripcion);
            ASSERT_EQ(r.size(), n);
            if (activa >= 0)
                r.move(activa, n - 1);
            const LoQueSeVe visto = Ver(r, apilados, area, T);
            EXPECT_FALSE(visto.Fuera);
            for (const QList<QRect>& sencilla : Sencillas(area, apilados, T)) {
                const LoQueSeVe otro = Ver(sencilla, apilados, area, T);
                if (otro.Fuera)
                    continue;
                EXPECT_LE(visto.SinIcono, otro.SinIcono);
                if (visto.SinIcono == otro.SinIcono && otro.Etiquetas) {
                    EXPECT_TRUE(visto.Etiquetas);
                }
            }
            vistos << visto;
        }
        for (const LoQueSeVe& v : vistos) {
            SCOPED_TRACE(descripcion);
            EXPECT_EQ(v.SinIcono, vistos[0].SinIcono);
            EXPECT_EQ(v.SinEtiqueta, vistos[0].SinEtiqueta);
        }
        if (HasFailure())
            return;
    }
}

namespace {

// Whether windows of these smallest sizes, each along a line (width) and across it (height), can
// lie side by side without overlapping in lines across an area of that length and width: each
// line as long as its windows together and as wide as its widest one. Every way of sharing them.
bool CabenEnLineas(const QList<QSize>& Tamanos, int Largo, int Ancho) {
    const int n = int(Tamanos.size());
    QList<int> linea(n, 0);
    // Each window in a line numbered at most one more than the highest before it.
    std::function<bool(int, int)> probar = [&](int i, int lineas) {
        if (i == n) {
            long long ancho = 0;
            for (int l = 0; l < lineas; ++l) {
                long long largo = 0;
                int mayor = 0;
                for (int k = 0; k < n; ++k)
                    if (linea[k] == l) {
                        largo += Tamanos[k].width();
                        mayor = std::max(mayor, Tamanos[k].height());
                    }
                if (largo > Largo)
                    return false;
                ancho += mayor;
            }
            return ancho <= Ancho;
        }
        for (int l = 0; l <= lineas; ++l) {
            linea[i] = l;
            if (probar(i + 1, std::max(lineas, l + 1)))
                return true;
        }
        return false;
    };
    return probar(0, 0);
}

} // namespace

// Random frames, some of one size: wherever the area holds them side by side in lines at their
// smallest sizes, shared among the lines in any way, a tiling lays them out so, none lying over
// another, whichever window is active.
TEST(OrdenVentanas, MosaicoSinSolaparDondeCabenUnaJuntoAOtra) {
    std::mt19937 azar(48);
    auto entre = [&azar](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    int sinSolapar = 0;
    for (int caso = 0; caso < 2000; ++caso) {
        const QSize area(entre(300, 1600), entre(250, 1000));
        const Titulo T{entre(18, 30), entre(100, 200), entre(30, 90)};
        const int n = entre(2, 7);
        QList<Marco> m;
        std::string descripcion =
            "area " + std::to_string(area.width()) + "x" + std::to_string(area.height()) + ":";
        for (int i = 0; i < n; ++i) {
            const QSize minimo(entre(40, area.width() * 2 / 3), entre(40, area.height() * 2 / 3));
            const bool fijo = entre(0, 2) == 0;
            m << Marco{minimo, fijo ? minimo : QSize(kSinLimite, kSinLimite), minimo,
                       entre(60, 400)};
            descripcion += " " + std::to_string(minimo.width()) + "x" +
                           std::to_string(minimo.height()) + (fijo ? "f" : "");
        }
        for (const bool horizontal : {true, false}) {
            QList<QSize> tamanos;
            for (const Marco& q : m)
                tamanos << (horizontal ? q.Minimo.transposed() : q.Minimo);
            if (!CabenEnLineas(tamanos, horizontal ? area.height() : area.width(),
                               horizontal ? area.width() : area.height()))
                continue;
            ++sinSolapar;
            const qsizetype activa = entre(-1, n - 1);
            const QList<QRect> r = Mosaico(area, m, horizontal, T, activa);
            SCOPED_TRACE((horizontal ? "horizontal, " : "vertical, ") + descripcion + ", activa " +
                         std::to_string(activa));
            for (qsizetype i = 0; i < n; ++i) {
                EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(r[i]))
                    << ::testing::PrintToString(r[i]);
                for (qsizetype j = i + 1; j < n; ++j)
                    EXPECT_FALSE(r[i].intersects(r[j]))
                        << i << " " << ::testing::PrintToString(r[i]) << " y " << j << " "
                        << ::testing::PrintToString(r[j]);
            }
        }
        if (HasFailure())
            return;
    }
    EXPECT_GT(sinSolapar, 200) << "too few cases that fit side by side: a test of nothing";
}

// An area exactly one window and two title bars tall, too narrow for two side by side, holds
// three windows each a title bar lower than the one before, every bar whole: in one column, and
// in three rows, also where two rows of overlapping windows would leave every title in sight.
TEST(OrdenVentanas, MosaicoConAltoJustoParaDosBarrasMas) {
    const QList<Marco> tres(3, Marco{QSize(283, 150), QSize(kSinLimite, kSinLimite), QSize()});
    for (const int ancho : {500, 520, 540, 560}) {
        const QSize area(ancho, 150 + 2 * kTitulo.Alto);
        const std::string caso = std::to_string(ancho);
        RevisarOrden(Mosaico(area, tres, true, kTitulo), tres, area, "horizontal " + caso);
        RevisarOrden(Mosaico(area, tres, false, kTitulo), tres, area, "vertical " + caso);
    }
}

// Cascaded, the windows keep their places whichever one is active: each place is sized for
// every window that may take it. A narrow window and a wide one side by side, the narrow one
// active, keep both bars whole where the wide one would not fit the narrow one's column.
TEST(OrdenVentanas, CascadaConLosMismosLugaresSeaCualSeaLaActiva) {
    const QList<Marco> dos{{QSize(100, 100), QSize(kSinLimite, kSinLimite), QSize(100, 100)},
                           {QSize(300, 100), QSize(kSinLimite, kSinLimite), QSize(300, 100)}};
    const QSize area(620, 110);
    QList<QPoint> lugares;
    for (const int activa : {0, 1}) {
        const std::string caso = "la " + std::to_string(activa) + " activa";
        QList<Marco> m = dos;
        QList<QRect> r = Cascada(area, dos, activa, kTitulo);
        m.move(activa, 1);
        r.move(activa, 1);
        RevisarOrden(r, m, area, caso);
        const QList<QPoint> esquinas{r[0].topLeft(), r[1].topLeft()};
        if (activa == 0)
            lugares = esquinas;
        EXPECT_EQ(esquinas, lugares) << caso;
    }
}

// An area exactly one window and two title bars tall holds three cascaded windows in one
// column, each a title bar lower and a title bar further right than the one before, every bar
// whole: also where the area is wide enough for two columns, which are more than they need.
TEST(OrdenVentanas, CascadaConAltoJustoParaDosBarrasMas) {
    const QList<Marco> tres(3, Marco{QSize(283, 150), QSize(kSinLimite, kSinLimite), QSize()});
    for (const int ancho : {500, 700}) {
        const QSize area(ancho, 150 + 2 * kTitulo.Alto);
        const std::string caso = std::to_string(ancho);
        const QList<QRect> r = Cascada(area, tres, -1, kTitulo);
        RevisarOrden(r, tres, area, caso);
        ASSERT_EQ(r.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(r[i].topLeft(), QPoint(i * kTitulo.Alto, i * kTitulo.Alto)) << caso;
    }
}

// From one window to twelve, on the areas the three test screens leave, every arrangement
// keeps each window whole, inside the area and its title bar whole. Only eleven windows or
// more on the smallest area have no arrangement at all that keeps every bar whole: any two of
// these frames overlap in height, so the upper one must start a title bar lower, and 474 px
// hold five such steps at most above a frame at least 350 px tall; every frame at least
// 283 px wide within 819 px covers x = 282 or x = 536, so at most ten fit. There every
// arrangement still shows every title whole, covering only buttons.
TEST(OrdenVentanas, CadaOrdenDejaTodasLasVentanasEnteras) {
    for (const QSize area : {QSize(1024, 614), QSize(1600, 914), QSize(819, 474)}) {
        for (int n = 1; n <= 12; ++n) {
            const QList<Marco> m = Ventanas(n);
            const std::string caso = std::to_string(area.width()) + "x" +
                                     std::to_string(area.height()) + " con " + std::to_string(n);
            const bool sinSitio = area.width() < 1024 && n > 10;
            auto revisar = [&](const QList<QRect>& r, const std::string& orden) {
                if (sinSitio)
                    RevisarTitulosALaVista(r, m, area, kTitulo, orden + " " + caso);
                else
                    RevisarOrden(r, m, area, orden + " " + caso);
            };
            revisar(Mosaico(area, m, true, kTitulo), "horizontal");
            revisar(Mosaico(area, m, false, kTitulo), "vertical");
            const QList<QRect> cascada = Cascada(area, m, -1, kTitulo);
            revisar(cascada, "cascada");
            RevisarCascada(cascada, kTitulo, "cascada " + caso);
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
    EXPECT_EQ(Cascada(QSize(1024, 614), tres, -1, kTitulo),
              (QList<QRect>{{0, 0, 420, 380}, {26, 26, 440, 380}, {52, 52, 460, 380}}));

    const QList<Marco> cinco = Ventanas(5);
    const QList<QRect> baja = Cascada(QSize(819, 474), cinco, -1, kTitulo);
    EXPECT_EQ(baja[0], QRect(0, 0, 398, 474)) << "held to the area's height";
    EXPECT_EQ(baja[3].topLeft(), QPoint(78, 78));
    EXPECT_EQ(baja[3].height(), 474 - 78) << "shrunk to the room below its step";

    const QList<Marco> siete = Ventanas(7);
    const QList<QRect> r = Cascada(QSize(819, 474), siete, -1, kTitulo);
    // Seven do not fit down one column even at their smallest: two columns side by side, as
    // wide as each other, hold four and three, and no window of the first reaches further right
    // than where the second starts.
    EXPECT_EQ(r[0], QRect(0, 0, 398, 474));
    EXPECT_EQ(r[3], QRect(78, 78, 409 - 78, 474 - 78));
    EXPECT_EQ(r[4], QRect(409, 0, 819 - 409, 474));
    EXPECT_EQ(r[6], QRect(409 + 52, 52, 819 - 409 - 52, 474 - 52));
}

TEST(OrdenVentanas, IconosEnFilasDesdeElBordeInferior) {
    const QList<QSize> iconos(5, QSize(196, 30));
    EXPECT_EQ(Iconos(QSize(600, 400), iconos), (QList<QRect>{{0, 370, 196, 30},
                                                             {196, 370, 196, 30},
                                                             {392, 370, 196, 30},
                                                             {0, 340, 196, 30},
                                                             {196, 340, 196, 30}}));
}
