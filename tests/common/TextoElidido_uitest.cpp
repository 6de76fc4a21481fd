// A status text narrower than its words ends in "…" and keeps the whole text for the tooltip.
#include "common/TextoElididoWidget.h"

#include <QStatusBar>
#include <gtest/gtest.h>

TEST(TextoElidido, AcortaConPuntosSuspensivosYConservaElTexto) {
    const QString ayuda = QStringLiteral(
        "Ubicación del archivo actualmente cargado (doble click para modificarla).");
    QStatusBar barra;
    auto* texto = new TextoElididoWidget(QString(), &barra);
    barra.addWidget(texto, 1);
    texto->FijarTexto(ayuda);
    const int completo = texto->fontMetrics().horizontalAdvance(ayuda);
    // The bar does not grow for the text: it may be narrower than the text.
    EXPECT_LT(texto->minimumSizeHint().width(), completo / 4);
    for (int ancho : {completo / 3, completo + 40}) {
        barra.resize(ancho, 30);
        barra.show();
        texto->resize(ancho, texto->height());
        EXPECT_EQ(texto->text(), ayuda);
        EXPECT_EQ(texto->toolTip(), ayuda);
        if (ancho < completo) {
            EXPECT_TRUE(texto->TextoVisible().endsWith(QStringLiteral("…")));
            EXPECT_TRUE(ayuda.startsWith(texto->TextoVisible().chopped(1)));
            EXPECT_LE(texto->fontMetrics().horizontalAdvance(texto->TextoVisible()), ancho);
        } else {
            EXPECT_EQ(texto->TextoVisible(), ayuda);
        }
    }
}
