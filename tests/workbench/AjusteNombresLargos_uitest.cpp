// Names of 40 characters in the workbench, on every screen: the step windows' variable and
// label boxes, step 2's possibilities, the output computation's lists and the sequence
// table show whole names where the screen has room, and "…" with the whole text elsewhere.
#include "common/ComboElididoWidget.h"
#include "engine/Construccion.h"
#include "model/Kernel.h"
#include "support/Dobles.h"
#include "support/VentanasPrueba.h"
#include "support/ui/Capturas.h"
#include "support/ui/Modales.h"
#include "workbench/FrmCalcularSalidas.h"
#include "workbench/FrmPasoAndOr.h"
#include "workbench/FrmSecuenciaTabla.h"
#include "workbench/Secuencias.h"
#include "workbench/VentanasPasosQt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Construccion;

namespace {

// Two inputs and two outputs of 40-character names with 40-character labels; rules of two
// terms name them all.
class AjusteNombresLargos : public ::testing::Test {
protected:
    void SetUp() override {
        Sistema s = NombresLargos();
        for (Entrada& e : s.Entradas)
            Secuencias::GenerarLineal(0, 10, e.VCrisps);
        Kernel::SistemaActual = s;
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
        Kernel::PasoSiguiente = PASO_NINGUNO;
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::EntradaPaso.clear();
        Kernel::SalidaPaso.clear();
        Kernel::PasoSiguiente = PASO_NINGUNO;
    }
    // Every row of the list shows whole in its column.
    static ::testing::AssertionResult FilasEnteras(const QAbstractItemView* l) {
        for (int i = 0; i < l->model()->rowCount(); ++i) {
            const QModelIndex fila = l->model()->index(i, 0);
            if (l->sizeHintForIndex(fila).width() > l->viewport()->width())
                return ::testing::AssertionFailure() << l->objectName().toStdString() << ": "
                                                     << fila.data().toString().toStdString() << " ("
                                                     << l->sizeHintForIndex(fila).width() << " > "
                                                     << l->viewport()->width() << ")";
        }
        return ::testing::AssertionSuccess();
    }
};

} // namespace

// Steps 1, 3, 4 and 5 through the chain: each window fits, its boxes show whole names where
// the screen has room and "…" with the whole name in their tool tip elsewhere (the fit check
// sees both), and each box's list shows every name whole.
TEST_F(AjusteNombresLargos, LasListasDeLosPasosMuestranNombresEnteros) {
    VentanasPasosQt pasos{VentanasDePrueba()};
    ConAmbasLetras([&](const QString& letra) {
        for (const QSize& tam : PantallasDePrueba()) {
            PantallaSimulada pantalla(tam);
            QStringList vistas;
            std::function<void(QWidget*)> revisar = [&](QWidget* w) {
                vistas << w->objectName();
                EXPECT_TRUE(Ajusta(w, w->objectName() + letra));
                const QList<ComboElididoWidget*> cajas = w->findChildren<ComboElididoWidget*>();
                if (w->objectName() != QLatin1String("FrmPasoAndOr")) {
                    EXPECT_FALSE(cajas.isEmpty()) << w->objectName().toStdString();
                }
                for (ComboElididoWidget* c : cajas) {
                    if (tam.width() >= 1600 && letra.isEmpty()) {
                        EXPECT_EQ(c->TextoVisible(), c->TextoMostrado())
                            << c->objectName().toStdString();
                    }
                    c->showPopup();
                    EXPECT_TRUE(FilasEnteras(c->view())) << w->objectName().toStdString();
                    c->hidePopup();
                }
                QPushButton* siguiente = nullptr;
                for (const char* b : {"BotPasoSgte", "BotPasoPosterior"})
                    if (!siguiente)
                        siguiente = w->findChild<QPushButton*>(QString::fromLatin1(b));
                if (siguiente) {
                    AlAparecerModal(revisar);
                    siguiente->click();
                } else {
                    QTest::keyClick(w, Qt::Key_Escape);
                }
            };
            AlAparecerModal(revisar);
            VentanasDePrueba().PasoAPaso(1);
            EXPECT_EQ(vistas,
                      (QStringList{"FrmPasoDifuminacion", "FrmPasoAndOr", "FrmPasoImplicacion",
                                   "FrmPasoAgregacion", "FrmPasoConcrecion"}));
        }
    });
}

// Step 2 on the small screen: a term's possibility never lies past the box's right edge.
TEST_F(AjusteNombresLargos, LasPosibilidadesDelPaso2SeVenSinDesplazar) {
    for (const QSize& tam : PantallasDePrueba()) {
        PantallaSimulada pantalla(tam);
        FrmPasoAndOr w(VentanasDePrueba());
        w.show();
        QApplication::processEvents();
        ASSERT_TRUE(w.TxtBoxAnt->toPlainText().contains(QStringLiteral("POSS = ")));
        EXPECT_EQ(w.TxtBoxAnt->horizontalScrollBar()->maximum(), 0) << tam.width();
        EXPECT_TRUE(Ajusta(&w, QStringLiteral("FrmPasoAndOr-largo")));
    }
}

// The output computation's lists widen with the window: maximised on the large screen they
// show "name: value [units]" whole.
TEST_F(AjusteNombresLargos, LasListasDelCalculoTomanElAnchoDeLaVentana) {
    PantallaSimulada pantalla(QSize(1600, 1000));
    FrmCalcularSalidas w(VentanasDePrueba());
    w.show();
    QApplication::processEvents();
    const int antes = w.LstEntradas->width();
    w.resize(1560, 900);
    QApplication::processEvents();
    EXPECT_GT(w.LstEntradas->width(), antes + 200);
    EXPECT_TRUE(FilasEnteras(w.LstEntradas));
    EXPECT_TRUE(FilasEnteras(w.LstSalidas));
    EXPECT_TRUE(Ajusta(&w, QStringLiteral("FrmCalcularSalidas-ancha")));
}

// The sequence table opens as wide as its lines need where the screen has room, and fits
// every screen.
TEST_F(AjusteNombresLargos, LaTablaDeSecuenciasAbreTanAnchaComoSusLineas) {
    Secuencias::CompletarEntradas(Kernel::SistemaActual);
    Secuencias::CalcularEstados(Kernel::SistemaActual);
    for (const QSize& tam : PantallasDePrueba()) {
        PantallaSimulada pantalla(tam);
        FrmSecuenciaTabla w;
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(Ajusta(&w, QStringLiteral("FrmSecuenciaTabla-largo")));
        if (tam.width() < 1024)
            continue;
        for (int estado : {0, 23}) {
            w.LstEstados->setCurrentRow(estado);
            EXPECT_TRUE(FilasEnteras(w.LstEntradas)) << tam.width();
            EXPECT_TRUE(FilasEnteras(w.LstSalidas)) << tam.width();
        }
    }
}
