// A small screen and long texts: the fit check itself on windows that break its rules about
// the screen, combo boxes and scale captions; the general view's command captions at every
// width; and a drawing's end captions for bounds of fourteen digits.
#include "common/AreaDesplazableWidget.h"
#include "common/AreaDibujoWidget.h"
#include "common/ComboElididoWidget.h"
#include "common/TextoElididoWidget.h"
#include "model/Kernel.h"
#include "shell/FrmGeneral.h"
#include "support/Dobles.h"
#include "support/Montajes.h"
#include "support/VentanasPrueba.h"
#include "support/ui/Capturas.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

bool Contiene(const QStringList& Problemas, const char* Texto) {
    return Problemas.join(u'\n').contains(QString::fromUtf8(Texto));
}

} // namespace

// A window that fits the screen only without the title bar and borders a desktop adds, one
// placed so that its frame would leave the screen, and a control outside the screen fail the
// check; a window given the whole screen (as the main window is) keeps it.
TEST(Capturas, VeLaVentanaConSuMarcoYLosControlesFueraDeLaPantalla) {
    PantallaSimulada pantalla(QSize(819, 560));
    QWidget v;
    auto* boton = new QPushButton(QStringLiteral("Aceptar"), &v);
    boton->setGeometry(10, 10, 100, 30);
    v.setGeometry(100, 0, 600, 530);
    v.show();
    // The platform's frame is thinner than a desktop's: the usual one (16 x 40) makes the
    // window taller than the screen.
    const QMargins marco(v.geometry().left() - v.frameGeometry().left(),
                         v.geometry().top() - v.frameGeometry().top(),
                         v.frameGeometry().right() - v.geometry().right(),
                         v.frameGeometry().bottom() - v.geometry().bottom());
    ASSERT_LT(marco.top() + marco.bottom(), 40);
    EXPECT_TRUE(Contiene(ProblemasDeAjuste(&v, QStringLiteral("alta")), "más que la pantalla"));
    // With its frame it has the whole screen, as a maximised window has.
    v.setGeometry(QRect(0, 0, 819, 560) - marco);
    EXPECT_TRUE(Ajusta(&v, QStringLiteral("entera")));
    v.setGeometry(0, 0, 600, 400);
    v.move(200, 150);
    QStringList problemas = ProblemasDeAjuste(&v, QStringLiteral("baja"));
    EXPECT_TRUE(Contiene(problemas, "baja queda fuera de la pantalla"))
        << problemas.join(u'\n').toStdString();
    v.move(-50, 0);
    problemas = ProblemasDeAjuste(&v, QStringLiteral("izquierda"));
    EXPECT_TRUE(Contiene(problemas, "QPushButton queda fuera de la pantalla"))
        << problemas.join(u'\n').toStdString();
    v.move(100, 100);
    EXPECT_TRUE(Ajusta(&v, QStringLiteral("dentro")));
}

// A combo box cut mid-letter fails; one that ends its text in "…" and gives the whole in its
// tool tip passes. A drawing that hides the caption of its maximum fails.
TEST(Capturas, VeListasCortadasYEscalasSinUnExtremo) {
    PantallaSimulada pantalla(QSize(1024, 700));
    const QString nombre = QStringLiteral("ENTRADA_0_NOMBRE_MUY_LARGO_DE_CUARENTA_CA");
    QWidget v;
    v.resize(500, 300);
    auto* corto = new QComboBox(&v);
    corto->addItem(nombre);
    corto->setGeometry(10, 10, 150, 28);
    auto* acortado = new ComboElididoWidget(&v);
    acortado->addItem(nombre);
    acortado->setGeometry(10, 50, 150, 28);
    auto* area = new AreaDibujoWidget(&v);
    area->setGeometry(10, 100, 300, 150);
    area->Escala(0, 1, 10, -1);
    EtiquetaValorWidget* min = area->NuevoRotulo(QStringLiteral("Min"));
    EtiquetaValorWidget* max = area->NuevoRotulo(QStringLiteral("Max"));
    min->FijarTexto(QStringLiteral("0,0000"));
    max->FijarTexto(QStringLiteral("10,0000"));
    min->FijarIzquierda(0);
    max->FijarIzquierda(9);
    area->ColocarRotulos(nullptr, {min, max});
    v.show();
    QApplication::processEvents();
    max->hide();
    const QStringList problemas = ProblemasDeAjuste(&v, QStringLiteral("listas"));
    EXPECT_TRUE(Contiene(problemas, "QComboBox corta \"ENTRADA_0_NOMBRE"))
        << problemas.join(u'\n').toStdString();
    EXPECT_FALSE(Contiene(problemas, "ComboElididoWidget"));
    EXPECT_TRUE(Contiene(problemas, "oculta el rótulo EtiquetaValorWidget Max \"10,0000\""));
    EXPECT_TRUE(acortado->TextoVisible().endsWith(QStringLiteral("…")));
    corto->setGeometry(10, 10, 480, 28);
    max->show();
    EXPECT_TRUE(Ajusta(&v, QStringLiteral("listas")));
}

// A part that scrolls although its window could grow within the screen fails; held to a
// screen too small for its content, it passes, as it does once its window is large enough.
// Scrolling sideways is a fault of its own for the windows checked for it.
TEST(Capturas, VeUnContenidoQueDesplazaConSitioEnLaPantalla) {
    PantallaSimulada pantalla(QSize(1024, 700));
    QWidget v;
    auto* capa = new QVBoxLayout;
    auto* grande = new QWidget;
    grande->setMinimumSize(500, 400);
    capa->addWidget(grande);
    AreaDesplazableWidget::Envolver(&v, capa);
    v.resize(300, 200);
    v.move(10, 10);
    v.show();
    QApplication::processEvents();
    EXPECT_TRUE(
        Contiene(ProblemasDeAjuste(&v, QStringLiteral("pequena")), "desplaza su contenido"));
    v.resize(520, 420);
    EXPECT_TRUE(Ajusta(&v, QStringLiteral("holgada")));
    EXPECT_TRUE(SinDesplazarDeLado(&v));
    grande->setMinimumSize(1100, 400);
    v.move(0, 0);
    v.resize(1024 - 16, 460);
    EXPECT_TRUE(Ajusta(&v, QStringLiteral("sujeta")));
    // Held to the screen it passes, but it scrolls sideways.
    EXPECT_FALSE(SinDesplazarDeLado(&v));
}

namespace {

class AjustePantallaPequena : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace Montajes;
        Sistema s;
        Entrada e;
        e.Nombre = "E";
        // Bounds of fourteen digits: each end caption alone is most of a small drawing.
        e.UniversoDiscurso = {-30000000000000.001, 30000000000000.001};
        e.ConjDifusos = {Conjunto(QStringLiteral("TODO"), CD_TRAPECIO, -3e13, -1e13, 1e13, 3e13)};
        e.VCrisps = QList<double>(25, 0.0);
        s.Entradas = {e};
        Kernel::SistemaActual = s;
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Ruta = QStringLiteral("/tmp/grande.QOR");
        Kernel::ArchivoActual.Abierto = true;
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
    }
    VistaProcesoGrabada proceso;
};

} // namespace

// The four command captions of the general view: whole where the view has room for them,
// shortened with "…" and whole in their tool tip where it has not, never over one another.
TEST_F(AjustePantallaPequena, LosRotulosDeLaVistaGeneralSeAcortanSinCortarse) {
    PantallaSimulada pantalla(QSize(1600, 1000));
    FrmGeneral g(VentanasDePrueba());
    g.show();
    g.CargarArbolDatosGenerales();
    QLabel* rotulos[] = {g.LblEntradas, g.LblSalidas, g.LblReglas, g.LblInferencia};
    for (int ancho : {900, 560, 420, 300, 200}) {
        g.resize(ancho, g.height());
        QApplication::processEvents();
        const QString nombre = QStringLiteral("FrmGeneral-%1").arg(ancho);
        EXPECT_TRUE(Ajusta(&g, nombre));
        for (QLabel* l : rotulos) {
            auto* e = qobject_cast<TextoElididoWidget*>(l);
            ASSERT_NE(e, nullptr) << l->objectName().toStdString();
            if (ancho >= 560) {
                EXPECT_EQ(e->TextoVisible(), l->text()) << nombre.toStdString();
            } else if (e->TextoVisible() != l->text()) {
                EXPECT_TRUE(e->TextoVisible().endsWith(QStringLiteral("…")));
                EXPECT_EQ(AyudaMostrada(l), l->text()) << nombre.toStdString();
            }
        }
    }
    // The longest caption is the first to shorten.
    EXPECT_NE(qobject_cast<TextoElididoWidget*>(g.LblReglas)->TextoVisible(), g.LblReglas->text());
}

// The drawing of an input with bounds of fourteen digits shows both its minimum and its
// maximum at every width of the general view, shortened where they do not fit side by side.
TEST_F(AjustePantallaPequena, LaVistaGeneralMuestraAmbosExtremosDeUnaEscalaLarga) {
    PantallaSimulada pantalla(QSize(1600, 1000));
    FrmGeneral g(VentanasDePrueba());
    g.show();
    g.CargarArbolDatosGenerales();
    QTreeWidgetItem* nodo = g.Nodo(QStringLiteral("ENTRADA\\0"));
    ASSERT_NE(nodo, nullptr);
    g.ArbolDatosGenerales->setCurrentItem(nodo);
    ASSERT_FALSE(g.PBoxVariable->isHidden());
    for (int ancho : {1200, 700, 450}) {
        g.resize(ancho, g.height());
        QApplication::processEvents();
        EXPECT_TRUE(Ajusta(&g, QStringLiteral("FrmGeneral-escala-%1").arg(ancho)));
        EXPECT_TRUE(g.LblMin->isVisible()) << ancho;
        EXPECT_TRUE(g.LblMax->isVisible()) << ancho;
        EXPECT_TRUE(g.LblMin->text().startsWith(QStringLiteral("-30000000000000")));
        EXPECT_TRUE(g.LblMax->text().startsWith(QStringLiteral("30000000000000")));
        EXPECT_FALSE(g.LblMin->geometry().intersects(g.LblMax->geometry())) << ancho;
    }
}
