// The random colours of label curves (from white upwards) as a picture area paints them.

#include "common/AreaDibujoWidget.h"
#include "workbench/PasoAPaso.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(ColoresCurvas, LosColoresMasAllaDelBlancoSePintanClarosYDistintos) {
    AreaDibujoWidget area;
    area.resize(60, 40);
    area.Escala(0, 0, 3, 1);
    area.FijarAnchoLinea(8);
    const double rs[] = {0, 0.3, 0.999};
    for (int i = 0; i < 3; ++i)
        area.Linea(i + 0.5, 0.1, i + 0.5, 0.9, PasoAPaso::ColorAleatorio(rs[i]));
    const QImage img = area.grab().toImage();
    QList<QRgb> vistos;
    for (int i = 0; i < 3; ++i) {
        const QColor c = img.pixelColor(int((i + 0.5) * 20), 20);
        SCOPED_TRACE(i);
        // Light on the black background, whatever the number drawn.
        EXPECT_GE(c.red(), 96);
        EXPECT_GE(c.green(), 96);
        EXPECT_GE(c.blue(), 96);
        EXPECT_FALSE(vistos.contains(c.rgb()));
        vistos.append(c.rgb());
    }
    // Ordinary colours are painted as they are.
    area.Limpiar();
    area.Linea(1.5, 0.1, 1.5, 0.9, Colores::Rojo);
    EXPECT_EQ(area.grab().toImage().pixelColor(30, 20), QColor(255, 0, 0));
}
