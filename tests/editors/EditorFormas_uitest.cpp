/*
 * Drives the input and output editors through their shape lists, checking that changing the shape
 * of a fuzzy set or of the fuzzifier first asks through an implications dialog and only then
 * rewrites the system. The fixture installs a one-input, one-output system in
 * Kernel::SistemaActual and resets it afterwards. Each test queues a modal handler with
 * AlAparecerModal before the editor opens, and inside it queues a further handler with Responder
 * before each list action that should raise the question. The captions collected in titulos show
 * how many questions were asked and about what.
 */
#include "editors/FrmEntradaModificar.h"
#include "editors/FrmMsgImplicaciones.h"
#include "editors/FrmSalidaModificar.h"
#include "editors/VentanasEditoresQt.h"
#include "support/VentanasPrueba.h"

#include "model/InOut.h"
#include "model/Kernel.h"
#include "support/Dobles.h"
#include "support/Montajes.h"
#include "support/ui/Modales.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using Montajes::Conjunto;

namespace {

class EditorFormas : public ::testing::Test {
protected:
    // Set A is an extended trapezoid 0, 4, 6, 10 with one extended point (2, 0.5), so a change to
    // any other shape has an extended point to drop; both universes reach 0.001 beyond 0 and 60.
    void SetUp() override {
        Sistema s;
        Entrada e;
        e.Nombre = "E";
        e.UniversoDiscurso = {-0.001, 60.001};
        e.Difusor.Tipo = DF_TRAPECIO;
        e.Difusor.PBasicos = {-2, -1, 1, 2};
        e.ConjDifusos = {Conjunto("A", CD_TRAPECIO_EXTENDIDO, 0, 4, 6, 10, {2, 0.5})};
        e.VCrisps = QList<double>(25, 5.0);
        Salida o;
        o.Nombre = "S";
        o.UniversoDiscurso = {-0.001, 60.001};
        o.ConjDifusos = {Conjunto("B", CD_TRAPECIO, 1, 2, 3, 4)};
        s.Entradas = {e};
        s.Salidas = {o};
        Kernel::SistemaActual = s;
    }
    void TearDown() override { Kernel::SistemaActual = Sistema{}; }

    // Clicks the centre of the one row whose text matches exactly, scrolling it into view first so
    // its rectangle lies inside the viewport; zero or several matches fail the test and return
    // from this helper at once.
    static void Pulsar(QTreeWidget* l, const QString& texto) {
        const auto items = l->findItems(texto, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << texto.toStdString();
        l->scrollToItem(items[0]);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items[0]).center());
    }
    // Texts of the top-level rows whose first column is checked, in list order; the tests use it
    // to prove that exactly one shape stays ticked.
    static QStringList Marcados(QTreeWidget* l) {
        QStringList m;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->checkState(0) == Qt::Checked)
                m << l->topLevelItem(i)->text(0);
        return m;
    }
    // The next implications dialog: its caption is recorded and it is answered.
    void Responder(bool Aceptar) {
        AlAparecerModal([this, Aceptar](QWidget* w) {
            auto* d = qobject_cast<FrmMsgImplicaciones*>(w);
            ASSERT_NE(d, nullptr);
            titulos << d->windowTitle();
            (Aceptar ? d->BotAceptar : d->BotCancelar)->click();
        });
    }

    VentanasEditoresQt parte{VentanasDePrueba()};
    QStringList titulos;
};

} // namespace

TEST_F(EditorFormas, UnCambioRechazadoDejaRegistroYMarcas) {
    AlAparecerModal([this](QWidget* w) {
        auto* f = qobject_cast<FrmEntradaModificar*>(w);
        ASSERT_NE(f, nullptr);
        // Snapshot to prove that a refused change leaves the whole system as it was.
        const Sistema antes = Kernel::SistemaActual;
        // The current shape: no question, the tick stays.
        Pulsar(f->LstTConjDif, "Trapecio Extendido");
        EXPECT_TRUE(titulos.isEmpty());
        EXPECT_EQ(Marcados(f->LstTConjDif), QStringList({"Trapecio Extendido"}));
        // Queued before the click so the handler is in place when the question dialog opens
        // modally during it.
        Responder(false);
        Pulsar(f->LstTConjDif, "Gamma");
        EXPECT_EQ(titulos, QStringList({" ¿Desea realmente cambiar el tipo de Conjunto Difuso? "}));
        EXPECT_EQ(Kernel::SistemaActual, antes);
        EXPECT_EQ(Marcados(f->LstTConjDif), QStringList({"Trapecio Extendido"}));

        // Accepted: the defaults on [0, 60], the extended points gone, the boxes cleared.
        f->LstPBConjDif->setCurrentItem(f->LstPBConjDif->topLevelItem(1));
        // The click handler is called directly after setting the current row, selecting corner B
        // so that BotAplicarCD is enabled and its clearing by the accepted change can be seen.
        f->LstPBConjDif_ItemClick(f->LstPBConjDif->topLevelItem(1));
        ASSERT_TRUE(f->BotAplicarCD->isEnabled());
        Responder(true);
        Pulsar(f->LstTConjDif, "Triangulo");
        const ConjuntoDifuso& c = Kernel::SistemaActual.Entradas[0].ConjDifusos[0];
        EXPECT_EQ(c.Tipo, CD_TRIANGULO);
        // 15 and 45 are a quarter and three quarters of the width 60.
        EXPECT_NEAR(c.PBasicos[0], 15, 1e-9);
        EXPECT_NEAR(c.PBasicos[3], 45, 1e-9);
        EXPECT_TRUE(c.PExtendidos.isEmpty());
        EXPECT_EQ(Marcados(f->LstTConjDif), QStringList({"Triangulo"}));
        EXPECT_FALSE(f->BotAplicarCD->isEnabled());
        EXPECT_FALSE(f->BotAñadirPECD->isEnabled());

        // The fuzzifier: kind 3, the fixed defaults.
        f->SeleccionarPestana("D");
        Responder(true);
        Pulsar(f->LstTDifusores, "Trapecio Extendido");
        const Difusor& d = Kernel::SistemaActual.Entradas[0].Difusor;
        EXPECT_EQ(d.Tipo, DF_TRAPECIO_EXTENDIDO);
        EXPECT_EQ(d.PBasicos, (std::array<double, 4>{-10, -2, 2, 10}));
        // Four values are two (x, y) pairs, hence two rows in LstPEDifusor.
        EXPECT_EQ(d.PExtendidos.size(), 4);
        EXPECT_EQ(f->LstPEDifusor->topLevelItemCount(), 2);
        EXPECT_TRUE(f->BotAñadirPED->isEnabled());
        f->close();
    });
    // Opens the editor on tab C with set 0; the handler above runs while it is shown, so titulos
    // is read only after this returns.
    VentanasDePrueba().ModificarEntrada(0, "C", 0);
    EXPECT_EQ(titulos.last(), " ¿Desea realmente cambiar el tipo de Difusor? ");
}

TEST_F(EditorFormas, ElEditorDeSalidaPreguntaPorSiMismoYUsaSuUniverso) {
    AlAparecerModal([this](QWidget* w) {
        auto* f = qobject_cast<FrmSalidaModificar*>(w);
        ASSERT_NE(f, nullptr);
        Responder(true);
        Pulsar(f->LstTConjDif, "L");
        f->close();
    });
    VentanasDePrueba().ModificarSalida(0, "C", 0);
    // Opening the output editor leaves InOut::TipoVariable at 1.
    EXPECT_EQ(InOut::TipoVariable, 1);
    const ConjuntoDifuso& c = Kernel::SistemaActual.Salidas[0].ConjDifusos[0];
    EXPECT_EQ(c.Tipo, CD_L);
    // 20 and 40 are one third and two thirds of the 60-wide universe.
    EXPECT_NEAR(c.PBasicos[2], 20, 1e-9);
    EXPECT_NEAR(c.PBasicos[3], 40, 1e-9);
}

TEST_F(EditorFormas, LaTeclaDeMarcaEligeLaFormaComoUnClic) {
    AlAparecerModal([this](QWidget* w) {
        auto* f = qobject_cast<FrmEntradaModificar*>(w);
        ASSERT_NE(f, nullptr);
        // The row is made current and Space is pressed on the list, with no mouse click at all.
        const auto pulsarEspacio = [](QTreeWidget* l, const QString& texto) {
            l->setFocus();
            l->setCurrentItem(l->findItems(texto, Qt::MatchExactly).value(0));
            QTest::keyClick(l, Qt::Key_Space);
        };
        // Refused: the stored shape keeps the only tick.
        Responder(false);
        pulsarEspacio(f->LstTConjDif, "Gamma");
        EXPECT_EQ(titulos.size(), 1);
        EXPECT_EQ(Kernel::SistemaActual.Entradas[0].ConjDifusos[0].Tipo, CD_TRAPECIO_EXTENDIDO);
        EXPECT_EQ(Marcados(f->LstTConjDif), QStringList({"Trapecio Extendido"}));

        // Accepted: the shape changes and is the only one ticked, in either list.
        Responder(true);
        pulsarEspacio(f->LstTConjDif, "Gamma");
        EXPECT_EQ(Kernel::SistemaActual.Entradas[0].ConjDifusos[0].Tipo, CD_GAMMA);
        EXPECT_EQ(Marcados(f->LstTConjDif), QStringList({"Gamma"}));
        f->SeleccionarPestana("D");
        Responder(true);
        pulsarEspacio(f->LstTDifusores, "Singleton");
        EXPECT_EQ(Kernel::SistemaActual.Entradas[0].Difusor.Tipo, DF_SINGLETON);
        EXPECT_EQ(Marcados(f->LstTDifusores), QStringList({"Singleton"}));
        f->close();
    });
    VentanasDePrueba().ModificarEntrada(0, "C", 0);
    // One refused question and two accepted ones.
    EXPECT_EQ(titulos.size(), 3);
}
