// The rules window, of one size, in a document area that leaves it little room: held to the
// area, it leaves the title bar of a window arranged with it in sight.
#include "rules/ReglasPrueba.h"
#include "support/Geometria.h"
#include "support/ui/Capturas.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <string>

using namespace ReglasPrueba;

namespace {

class FrmReglasSitio : public Fixture {};

} // namespace

// An area no shorter than the window but shorter than it and one more title bar holds it to the
// area less that bar, as an area shorter than the window does; an area a bar taller than it or
// more gives it its whole size back, whichever height it had.
TEST_F(FrmReglasSitio, DejaLibreUnaBarraDondeElAreaNoTieneSitioParaElla) {
    PantallaSimulada pantalla(QSize(1600, 1000));
    ReglasEnArea enArea(QSize(1600, 900));
    enArea.parte.MostrarReglas();
    QApplication::processEvents();
    auto* marco = qobject_cast<QMdiSubWindow*>(enArea.Reglas()->parentWidget());
    ASSERT_NE(marco, nullptr);
    const QSize natural = marco->size();
    const int barra = marco->contentsMargins().top();
    ASSERT_GT(barra, 1);
    QWidget* vista = enArea.area.viewport();
    // How much taller than the window the area is, and whether that leaves room for a bar.
    const std::pair<int, bool> casos[] = {
        {barra / 2, false}, {barra, true}, {barra - 1, false}, {barra + 40, true}, {0, false}};
    for (const auto& [sobra, hayBarra] : casos) {
        SCOPED_TRACE("area " + std::to_string(sobra) + " px mas alta que la ventana");
        const QSize area = natural + QSize(100, sobra);
        enArea.area.resize(enArea.area.size() - vista->size() + area);
        QApplication::processEvents();
        ASSERT_EQ(vista->size(), area);
        EXPECT_TRUE(vista->rect().contains(marco->geometry())) << ComoTexto(marco->geometry());
        if (hayBarra) {
            EXPECT_EQ(marco->size(), natural);
        } else {
            EXPECT_LE(marco->height(), area.height() - barra);
            EXPECT_EQ(marco->width(), natural.width());
        }
    }
}
