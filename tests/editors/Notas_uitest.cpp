/*
 * UI tests for two informational windows: the note on how sets react when the universe changes,
 * checked for its texts, bold headings, drawings and layout, and the "Más información" legend,
 * checked for its title and size. Both are shown modally through Mostrar; AlAparecerModal gives
 * the test the shown window, and the callback must close it or Mostrar would not return.
 */
#include "editors/FrmMasInf.h"
#include "editors/FrmMsgVariacionUDiscurso.h"
#include "support/ui/Modales.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// A label counts as drawn when more than 50 pixels have non-zero alpha; a null pixmap converts to
// an empty image, so n stays 0 and the label fails.
bool Pintado(const QLabel* l) {
    const QImage img = l->pixmap().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 0;
    return n > 50;
}
} // namespace

TEST(FrmMsgVariacionUDiscurso, TextosYDibujosDeLaNota) {
    FrmMsgVariacionUDiscurso nota;
    EXPECT_EQ(nota.windowTitle(),
              " Implicaciones sobre los C.Difusos en la variación del U.Discurso");
    EXPECT_EQ(nota.Label3->text(), "Si varia el U.Discurso");
    EXPECT_EQ(nota.Label5->text(), "Al FIJAR C.Difusos:");
    EXPECT_TRUE(nota.Label5->font().bold());
    EXPECT_EQ(nota.Label4->text(), "Al MOVER C.Difusos:");
    EXPECT_TRUE(nota.Label4->font().bold());
    EXPECT_FALSE(nota.Label8->font().bold());
    EXPECT_TRUE(nota.Label8->text().startsWith("Estos quedan fijos sobre el universo discurso."));
    EXPECT_TRUE(nota.Label9->text().startsWith("     En el caso de que el universo discurso "
                                               "disminuya"));
    EXPECT_TRUE(nota.Label10->text().endsWith("quedando reducida su parte superior."));
    EXPECT_EQ(nota.LblMsg->text(),
              "Estos mantienen la proporcionalidad anterior a la variación, de forma que se "
              "adaptan al nuevo universo discurso.");
    // The five labels that carry drawings instead of text; each must be visibly painted and no
    // larger than its label.
    for (QLabel* dibujo :
         {nota.LblTipoIconoDifusor, nota.Label1, nota.Label2, nota.Label6, nota.Label7}) {
        SCOPED_TRACE(dibujo->objectName().toStdString());
        EXPECT_TRUE(Pintado(dibujo));
        // Each drawing fits the place it was given.
        EXPECT_LE(dibujo->pixmap().width(), dibujo->width());
        EXPECT_LE(dibujo->pixmap().height(), dibujo->height());
    }
    // Every text and picture lies inside the window.
    for (QWidget* w : nota.findChildren<QWidget*>())
        EXPECT_TRUE(nota.rect().contains(w->geometry())) << w->objectName().toStdString();
}

TEST(FrmMsgVariacionUDiscurso, AceptarLaCierra) {
    bool visto = false;
    AlAparecerModal([&](QWidget* w) {
        auto* nota = qobject_cast<FrmMsgVariacionUDiscurso*>(w);
        ASSERT_NE(nota, nullptr);
        visto = true;
        // The click on Aceptar is what ends the modal loop, letting Mostrar return and the
        // expectation below run.
        nota->BotAceptar->click();
    });
    FrmMsgVariacionUDiscurso::Mostrar(nullptr);
    EXPECT_TRUE(visto);
}

TEST(FrmMasInf, LaLeyendaOcupaLaVentana) {
    QSize tamano;
    QString titulo;
    AlAparecerModal([&](QWidget* w) {
        auto* v = qobject_cast<FrmMasInf*>(w);
        ASSERT_NE(v, nullptr);
        titulo = v->windowTitle();
        // The legend picture sets the window size: the window must equal it exactly, 727 by 335 as
        // checked after Mostrar returns.
        tamano = v->PBoxEquation->pixmap().size();
        EXPECT_EQ(v->size(), tamano);
        v->close();
    });
    FrmMasInf::Mostrar(nullptr);
    EXPECT_EQ(titulo, "Más información");
    EXPECT_EQ(tamano, QSize(727, 335));
}
