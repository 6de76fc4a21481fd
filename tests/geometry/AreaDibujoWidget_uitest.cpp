// A variable view rendered offscreen and probed at pixels computed from the data.

#include "common/AreaDibujoWidget.h"
#include "geometry/Graphs.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

Sistema UnaEntrada() {
    Sistema s;
    Entrada e;
    e.Nombre = "Altura";
    e.UniversoDiscurso = {-0.001, 10.001};
    ConjuntoDifuso l, t;
    l.Tipo = CD_L;
    l.PBasicos = {-0.001, 0, 2, 4};
    t.Tipo = CD_TRAPECIO;
    t.PBasicos = {2, 4, 6, 8};
    e.ConjDifusos = {l, t};
    s.Entradas = {e};
    return s;
}

// True when some pixel within one of (px, py) has the colour (each channel within 60).
bool ColorCerca(const QImage& img, double px, double py, QColor c) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint p(int(px) + dx, int(py) + dy);
            if (!img.rect().contains(p))
                continue;
            const QColor q = img.pixelColor(p);
            if (std::abs(q.red() - c.red()) < 60 && std::abs(q.green() - c.green()) < 60 &&
                std::abs(q.blue() - c.blue()) < 60)
                return true;
        }
    return false;
}

TEST(AreaDibujoWidget, VariableViewPaintsItsCurvesWhereTheDataSays) {
    const Sistema s = UnaEntrada();
    AreaDibujoWidget area;
    area.resize(400, 250);
    Graphs::DibujarVariable(s, 0, 0, area);

    for (QSize tam : {QSize(400, 250), QSize(640, 300)}) {
        area.resize(tam);
        const QImage img = area.grab().toImage();
        ASSERT_EQ(img.size(), tam);
        const auto px = [&](double x) { return area.FraccionX(x) * tam.width(); };
        const auto py = [&](double y) { return area.FraccionY(y) * tam.height(); };
        // The trapezoid's plateau is green, the L's plateau and the trapezoid's sides blue
        // and green, and there is nothing under the plateau.
        EXPECT_TRUE(ColorCerca(img, px(5), py(1), Qt::green)) << tam.width();
        EXPECT_TRUE(ColorCerca(img, px(1), py(1), Qt::blue)) << tam.width();
        EXPECT_TRUE(ColorCerca(img, px(7), py(0.5), Qt::green)) << tam.width();
        EXPECT_TRUE(ColorCerca(img, px(5), py(0.5), Qt::black)) << tam.width();
        EXPECT_FALSE(ColorCerca(img, px(5), py(0.5), Qt::green)) << tam.width();
        // The data rectangle sits inside the margins: x = 0 at 5/100 of the width.
        EXPECT_NEAR(px(0), 0.05 * tam.width(), 1e-9);
    }
}

TEST(AreaDibujoWidget, ValueLabelsKeepTheirPlaceWhenTheAreaResizes) {
    AreaDibujoWidget area;
    area.resize(400, 200);
    area.Escala(0, 1, 10, -1);
    EtiquetaValorWidget lbl(&area);
    lbl.FijarTexto("5,0000");
    lbl.FijarIzquierda(5);
    EXPECT_EQ(lbl.text(), QStringLiteral("5,0000"));
    EXPECT_EQ(lbl.x(), 200);
    EXPECT_EQ(lbl.Izquierda(), 5.0);
    area.resize(800, 200);
    area.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(lbl.x(), 400);
    // A later scale of the area does not move the label.
    area.Escala(-10, 1, 20, -1);
    EXPECT_EQ(lbl.x(), 400);
}

TEST(AreaDibujoWidget, DotsAreAsWideAsTheLineWidthOnTheBackground) {
    AreaDibujoWidget area;
    area.resize(100, 100);
    area.FijarColorFondo(0x808080);
    area.Escala(0, 0, 100, 100);
    area.FijarAnchoLinea(10);
    area.Punto(50, 50, Colores::Rojo);
    const QImage img = area.grab().toImage();
    EXPECT_EQ(img.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(53, 50), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(57, 50), QColor(0x80, 0x80, 0x80));
}

} // namespace

// The captions of a drawing: the heading centred on top, the scale captions on the bottom
// edge, whole inside the area and never over one another; where there is no room the ones
// between the ends give way, the two ends share the width, and a text wider than its place
// ends in "…".
TEST(AreaDibujoWidget, RotulosSinSolaparseYCabeceraCentrada) {
    AreaDibujoWidget area;
    area.Escala(0.001, 1, 9.998, -1);
    EtiquetaValorWidget cabecera(&area), min(&area), med(&area), max(&area);
    cabecera.FijarTexto(QStringLiteral("C. DIFUSOS - ETIQUETAS LINGÜÍSTICAS"));
    const struct {
        EtiquetaValorWidget* l;
        double x;
        const char* texto;
    } escala[] = {{&min, 0.001, "0,0010 [m]"}, {&med, 5, "5,0000"}, {&max, 10, "10,0000"}};
    for (const auto& e : escala) {
        e.l->FijarTexto(QString::fromUtf8(e.texto));
        e.l->FijarIzquierda(e.x);
    }
    area.ColocarRotulos(&cabecera, {&min, &med, &max});
    area.show();
    for (int ancho : {600, 200, 120, 60}) {
        area.resize(ancho, 150);
        QCoreApplication::processEvents();
        QList<QRect> vistos;
        for (EtiquetaValorWidget* l : {&min, &med, &max}) {
            if (l->isHidden())
                continue;
            EXPECT_TRUE(area.rect().contains(l->geometry())) << ancho;
            EXPECT_EQ(l->geometry().bottom(), area.height() - 1);
            for (const QRect& r : vistos)
                EXPECT_FALSE(r.intersects(l->geometry())) << ancho;
            vistos << l->geometry();
        }
        // Both ends always show, shortened where they must be; all three where there is room.
        EXPECT_FALSE(min.isHidden()) << ancho;
        EXPECT_FALSE(max.isHidden()) << ancho;
        for (EtiquetaValorWidget* l : {&min, &max})
            if (l->fontMetrics().horizontalAdvance(l->text()) > l->width()) {
                EXPECT_TRUE(l->TextoVisible().endsWith(QStringLiteral("…"))) << ancho;
            }
        if (ancho == 600) {
            EXPECT_EQ(vistos.size(), 3);
        }
        if (ancho == 120) {
            EXPECT_TRUE(med.isHidden());
        }
        EXPECT_EQ(cabecera.geometry().top(), 0);
        // The accents of the capitals (Ü, Í) are drawn inside the caption, not cut at its top.
        const QFontMetrics fm = cabecera.fontMetrics();
        EXPECT_GE(cabecera.contentsRect().top() + fm.ascent() +
                      fm.boundingRect(cabecera.text()).top(),
                  0)
            << ancho;
        EXPECT_GE(cabecera.height(), cabecera.contentsRect().top() + fm.height());
        EXPECT_EQ(cabecera.geometry().center().x(), area.rect().center().x()) << ancho;
        if (cabecera.fontMetrics().horizontalAdvance(cabecera.text()) > ancho) {
            EXPECT_TRUE(cabecera.TextoVisible().endsWith(QStringLiteral("…"))) << ancho;
        } else {
            EXPECT_EQ(cabecera.TextoVisible(), cabecera.text());
        }
    }
}

// The two ends of the scale at every width around the one where they just fit side by side:
// never closer than the gap the captions keep, never outside the area, and shortened only
// where the width cannot hold both whole with that gap.
TEST(AreaDibujoWidget, LosExtremosDeLaEscalaGuardanSuSeparacion) {
    constexpr int Separacion = 4;
    AreaDibujoWidget area;
    area.Escala(0, 1, 10, -1);
    EtiquetaValorWidget min(&area), med(&area), max(&area);
    const struct {
        EtiquetaValorWidget* l;
        double x;
        const char* texto;
    } escala[] = {{&min, -0.3, "0,0000 [m]"}, {&med, 4.7, "5,0000"}, {&max, 9.7, "10,0000"}};
    for (const auto& e : escala) {
        e.l->FijarTexto(QString::fromUtf8(e.texto));
        e.l->FijarIzquierda(e.x);
    }
    area.ColocarRotulos(nullptr, {&min, &med, &max});
    area.show();
    const int t1 = min.sizeHint().width(), t2 = max.sizeHint().width();
    for (int ancho = t1 + t2 - 6; ancho <= t1 + t2 + Separacion + 6; ++ancho) {
        area.resize(ancho, 100);
        QCoreApplication::processEvents();
        EXPECT_GE(max.x() - (min.x() + min.width()), Separacion) << ancho;
        EXPECT_TRUE(area.rect().contains(min.geometry())) << ancho;
        EXPECT_TRUE(area.rect().contains(max.geometry())) << ancho;
        if (ancho >= t1 + t2 + Separacion) {
            EXPECT_EQ(min.TextoVisible(), min.text()) << ancho;
            EXPECT_EQ(max.TextoVisible(), max.text()) << ancho;
        }
    }
}
