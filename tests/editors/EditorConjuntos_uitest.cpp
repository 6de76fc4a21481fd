/*
 * UI tests for the input and output set editors, run against the global Kernel::SistemaActual that
 * SetUp fills and TearDown empties. Each test opens an editor through VentanasDePrueba(), having
 * first registered with AlAparecerModal what to do once the window appears; the checks inside that
 * handler run while the editor is open, and the checks after it read the system the editor left
 * behind. Dialogs that the editor opens in turn (implications, new set, message boxes) are
 * answered the same way, or by GuionMensajes and GuionAdvertencias scripts set up beforehand.
 */
#include "editors/FrmEntradaModificar.h"
#include "editors/FrmMsgImplicaciones.h"
#include "editors/FrmNuevoCDifuso.h"
#include "editors/FrmSalidaModificar.h"
#include "editors/Implicaciones.h"
#include "editors/VentanasEditoresQt.h"
#include "support/VentanasPrueba.h"

#include "model/Kernel.h"
#include "support/Dobles.h"
#include "support/Montajes.h"
#include "support/ui/Modales.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using Montajes::Conjunto;
using Montajes::NuevaRegla;
using Montajes::Term;

namespace {

class EditorConjuntos : public ::testing::Test {
protected:
    // TEMP has three trapezoids so navigation has a first, a middle and a last set; VACIA has
    // none, so adding creates its first set; VALVULA's single set makes deleting it the last-set
    // case.
    void SetUp() override {
        Sistema s;
        Entrada e;
        e.Nombre = "TEMP";
        e.UniversoDiscurso = {-0.001, 12.001};
        e.ConjDifusos = {Conjunto("FRIO", CD_TRAPECIO, 0, 1, 2, 3),
                         Conjunto("TIBIO", CD_TRAPECIO, 3, 4, 5, 6),
                         Conjunto("CALOR", CD_TRAPECIO, 6, 7, 8, 9)};
        e.VCrisps = QList<double>(25, 1.0);
        Entrada vacia;
        vacia.Nombre = "VACIA";
        vacia.UniversoDiscurso = {-0.001, 12.001};
        vacia.VCrisps = QList<double>(25, 1.0);
        Salida o;
        o.Nombre = "VALVULA";
        o.UniversoDiscurso = {-0.001, 10.001};
        o.ConjDifusos = {Conjunto("ABIERTA", CD_TRAPECIO, 0, 1, 2, 3)};
        s.Entradas = {e, vacia};
        s.Salidas = {o};
        // Rule 0 names only TIBIO and rule 1 only FRIO, so renaming TIBIO must reach rule 0, and
        // deleting FRIO must take all of rule 1 with it, leaving one rule.
        s.Reglas = {NuevaRegla({Term("TEMP", "TIBIO")}, {Term("VALVULA", "ABIERTA")}),
                    NuevaRegla({Term("TEMP", "FRIO")}, {Term("VALVULA", "ABIERTA")})};
        Kernel::SistemaActual = s;
    }
    // Resetting the global system keeps one test's edits out of the next.
    void TearDown() override { Kernel::SistemaActual = Sistema{}; }

    // The handler is queued before ModificarEntrada opens the window. It closes the window only if
    // Accion left it open, so the call can return either way. A failed ASSERT_NE leaves only the
    // lambda, not the test.
    void EnEntrada(int Id, int Conj, std::function<void(FrmEntradaModificar*)> Accion) {
        AlAparecerModal([Accion](QWidget* w) {
            auto* f = qobject_cast<FrmEntradaModificar*>(w);
            ASSERT_NE(f, nullptr);
            Accion(f);
            if (f->isVisible())
                f->close();
        });
        VentanasDePrueba().ModificarEntrada(Id, "C", Conj);
    }
    // Queues the answer to the implications dialog, so it must be called before the click that
    // brings that dialog up.
    static void Confirmar(bool Aceptar) {
        AlAparecerModal([Aceptar](QWidget* w) {
            auto* d = qobject_cast<FrmMsgImplicaciones*>(w);
            ASSERT_NE(d, nullptr);
            (Aceptar ? d->BotAceptar : d->BotCancelar)->click();
        });
    }
    // Reads the global system, so it shows what the editor committed, also after the window has
    // closed.
    const QList<ConjuntoDifuso>& Conjuntos(int i = 0) {
        return Kernel::SistemaActual.Entradas[i].ConjDifusos;
    }

    VentanasEditoresQt parte{VentanasDePrueba()};
    // Scripted message boxes shared by the whole fixture; a test can check Pendientes() to see
    // that every expected box appeared.
    GuionMensajes mensajes;
};

} // namespace

// With three sets, two clicks on "next" reach index 2, where "next" hides, just as "previous" is
// hidden at index 0.
TEST_F(EditorConjuntos, LaNavegacionTieneExtremosYElTituloCuentaDesdeCero) {
    EnEntrada(0, 0, [](FrmEntradaModificar* f) {
        EXPECT_EQ(f->FraIdConjDif->title(), " Conjunto Difuso Nº 0 ");
        EXPECT_FALSE(f->BotAnteriorCD->isVisible());
        EXPECT_TRUE(f->BotSgteCD->isVisible());
        f->BotSgteCD->click();
        EXPECT_TRUE(f->BotAnteriorCD->isVisible());
        EXPECT_EQ(f->TxtEtiqueta->text(), "TIBIO");
        f->BotSgteCD->click();
        EXPECT_FALSE(f->BotSgteCD->isVisible());
        EXPECT_EQ(f->IdConjDif, 2);
        f->BotAnteriorCD->click();
        EXPECT_EQ(f->IdConjDif, 1);
    });
}

// The box shows the typed label in proper case before the warning or the question appears.
TEST_F(EditorConjuntos, LaEtiquetaRenombradaLlegaALasReglas) {
    // "frio" in proper case is "Frio", which collides with FRIO, so the warning appears and the
    // box falls back to TIBIO. "templado suave" is new, so it goes to the implications dialog,
    // which accepts it. The set keeps the proper-case label, while the rule term is stored in
    // upper case.
    EnEntrada(0, 1, [](FrmEntradaModificar* f) {
        QString alAvisar;
        auto anterior =
            Plataforma::InstalarMensajes([&](const QString& Texto, int, const QString& Titulo) {
                EXPECT_EQ(Texto, "La etiqueta <FRIO> ya existe en la actual entrada, por "
                                 "favor\r\nmodifíquela por otra distinta");
                EXPECT_EQ(Titulo, "¡Atención!");
                alAvisar = f->TxtEtiqueta->text();
                return Plataforma::RES_ACEPTAR;
            });
        f->TxtEtiqueta->selectAll();
        QTest::keyClicks(f->TxtEtiqueta, "frio");
        QTest::keyClick(f->TxtEtiqueta, Qt::Key_Return);
        // Puts back the previous message handler before the next step relies on it.
        Plataforma::InstalarMensajes(anterior);
        EXPECT_EQ(alAvisar, "Frio");
        EXPECT_EQ(f->TxtEtiqueta->text(), "TIBIO");

        QString alPreguntar;
        AlAparecerModal([&alPreguntar, f](QWidget* w) {
            auto* d = qobject_cast<FrmMsgImplicaciones*>(w);
            ASSERT_NE(d, nullptr);
            alPreguntar = f->TxtEtiqueta->text();
            d->BotAceptar->click();
        });
        f->TxtEtiqueta->selectAll();
        QTest::keyClicks(f->TxtEtiqueta, "templado suave");
        QTest::keyClick(f->TxtEtiqueta, Qt::Key_Return);
        EXPECT_EQ(alPreguntar, "Templado Suave");
        EXPECT_EQ(f->TxtEtiqueta->text(), "Templado Suave");
        EXPECT_TRUE(f->isVisible());
    });
    EXPECT_EQ(Conjuntos()[1].Etiqueta.trimmed(), "Templado Suave");
    EXPECT_EQ(Kernel::SistemaActual.Reglas[0].Antecedentes[0].Etiqueta.trimmed(), "TEMPLADO SUAVE");
}

TEST_F(EditorConjuntos, EliminarQuitaTerminosYElUltimoAvisa) {
    GuionAdvertencias advertencias;
    advertencias.Responder(GuionAdvertencias::Aceptar);
    mensajes.EsperarQueContenga("A consecuencia", Plataforma::RES_ACEPTAR);
    EnEntrada(0, 0, [](FrmEntradaModificar* f) {
        // Cancelled: nothing changes.
        Confirmar(false);
        // The first deletion is cancelled, so the editor stays on set 0; the second is accepted.
        f->BotEliminarConjDif->click();
        EXPECT_EQ(f->IdConjDif, 0);
        Confirmar(true);
        f->BotEliminarConjDif->click();
        EXPECT_EQ(f->IdConjDif, 1); // set 0 of three: the former third
        EXPECT_EQ(f->TxtEtiqueta->text(), "CALOR");
        // Undo becomes available as soon as a set has been deleted.
        EXPECT_TRUE(f->BotDeshacerECD->isEnabled());
    });
    ASSERT_EQ(Conjuntos().size(), 2);
    // The rule whose only antecedent named FRIO went with it.
    EXPECT_EQ(Kernel::SistemaActual.Reglas.size(), 1);

    // Restoring appends it as the last set.
    mensajes.EsperarQueContenga("¿Desea proceder a restaurar", Plataforma::RES_SI);
    // The undo button is used in a new editor session, so the deleted set can still be restored
    // after the window has been closed. Afterwards, undo is disabled again.
    EnEntrada(0, 0, [](FrmEntradaModificar* f) {
        f->BotDeshacerECD->click();
        EXPECT_EQ(f->IdConjDif, 2);
        EXPECT_EQ(f->TxtEtiqueta->text(), "FRIO");
        EXPECT_FALSE(f->BotDeshacerECD->isEnabled());
    });
    EXPECT_EQ(Conjuntos().last().Etiqueta.trimmed(), "FRIO");

    // The output's only set: the message and a passive output.
    advertencias.Responder(GuionAdvertencias::Aceptar);
    mensajes.EsperarQueContenga("A consecuencia", Plataforma::RES_ACEPTAR);
    // Deleting the output's only set shows this exact box after the implications message. The
    // output then becomes EV_PASIVA, as the check after ModificarSalida shows.
    mensajes.Esperar("Dado que no existen conjuntos difusos, la variable pasa a ser desactivada",
                     Plataforma::MB_OK + Plataforma::MB_EXCLAMACION, " ¡Atención! ",
                     Plataforma::RES_ACEPTAR);
    AlAparecerModal([](QWidget* w) {
        auto* f = qobject_cast<FrmSalidaModificar*>(w);
        ASSERT_NE(f, nullptr);
        Confirmar(true);
        f->BotEliminarConjDif->click();
        // With no sets left, the set frame hides, the no-sets label shows and delete is disabled.
        EXPECT_FALSE(f->FraIdConjDif->isVisible());
        EXPECT_TRUE(f->LblSinConjDif->isVisible());
        EXPECT_FALSE(f->BotEliminarConjDif->isEnabled());
        f->close();
    });
    VentanasDePrueba().ModificarSalida(0, "C", 0);
    EXPECT_EQ(Kernel::SistemaActual.Salidas[0].Estado, EV_PASIVA);
    EXPECT_EQ(mensajes.Pendientes(), 0);
}

// Adding to VACIA: delete starts disabled because there is nothing to delete. The new set's
// default label counts the existing sets ("ETIQUETA 0" here, "ETIQUETA 3" for TEMP below). The
// first basic point starts at the universe's lower bound of -0.001.
TEST_F(EditorConjuntos, UnConjuntoNuevoSeAnadeAlFinalConSuEtiquetaEnNombrePropio) {
    EnEntrada(1, 0, [](FrmEntradaModificar* f) {
        EXPECT_FALSE(f->BotEliminarConjDif->isEnabled());
        AlAparecerModal([](QWidget* w) {
            auto* d = qobject_cast<FrmNuevoCDifuso*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->TxtEtiqueta->text(), "ETIQUETA 0");
            EXPECT_EQ(d->LstTConjDif->currentItem()->text(0), "L");
            EXPECT_EQ(d->ConjDifNuevo.PBasicos[0], -0.001);
            EXPECT_EQ(d->ConjDifNuevo.PBasicos[1], 0);
            d->TxtEtiqueta->setFocus();
            d->TxtEtiqueta->selectAll();
            QTest::keyClicks(d->TxtEtiqueta, "frio alto");
            // The first Enter checks the label, the second accepts.
            QTest::keyClick(d->TxtEtiqueta, Qt::Key_Return);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->TxtEtiqueta->text(), "Frio Alto");
            // Lets pending events run between the two Enters, so the first one is fully handled
            // before the second arrives.
            QCoreApplication::processEvents();
            QTest::keyClick(d->TxtEtiqueta, Qt::Key_Return);
        });
        f->BotAñadirConjDif->click();
        EXPECT_TRUE(f->FraIdConjDif->isVisible());
        EXPECT_TRUE(f->BotEliminarConjDif->isEnabled());
        EXPECT_EQ(f->TxtEtiqueta->text(), "Frio Alto");
        EXPECT_EQ(f->IdConjDif, 0);
    });
    ASSERT_EQ(Conjuntos(1).size(), 1);
    EXPECT_EQ(Conjuntos(1)[0].Tipo, CD_L);
    // The state is not touched by adding.
    EXPECT_EQ(Kernel::SistemaActual.Entradas[1].Estado, EV_ACTIVA);

    // Cancel: nothing added and the editor keeps its set.
    EnEntrada(0, 2, [](FrmEntradaModificar* f) {
        AlAparecerModal([](QWidget* w) {
            auto* d = qobject_cast<FrmNuevoCDifuso*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->TxtEtiqueta->text(), "ETIQUETA 3");
            EXPECT_EQ(d->LstTConjDif->currentItem()->text(0), "Triangulo");
            // The key that toggles a tick chooses the shape, as a click does.
            d->LstTConjDif->setFocus();
            // Selecting Gamma and pressing Space must leave exactly one item checked and set
            // ConjDifNuevo.Tipo, just as a click would.
            d->LstTConjDif->setCurrentItem(
                d->LstTConjDif->findItems("Gamma", Qt::MatchExactly).value(0));
            QTest::keyClick(d->LstTConjDif, Qt::Key_Space);
            int marcados = 0;
            for (int i = 0; i < d->LstTConjDif->topLevelItemCount(); ++i)
                marcados += d->LstTConjDif->topLevelItem(i)->checkState(0) == Qt::Checked;
            EXPECT_EQ(marcados, 1);
            EXPECT_EQ(d->LstTConjDif->currentItem()->checkState(0), Qt::Checked);
            EXPECT_EQ(d->ConjDifNuevo.Tipo, CD_GAMMA);
            d->BotCancelar->click();
        });
        f->BotAñadirConjDif->click();
        // After the cancel, the editor stays on the set it was showing, and the list still has
        // three sets.
        EXPECT_EQ(f->IdConjDif, 2);
    });
    EXPECT_EQ(Conjuntos().size(), 3);
}

TEST_F(EditorConjuntos, ElMenuContextualNoSaleDeLaEtiqueta) {
    int preguntas = 0;
    // Replaces the implications presenter with one that counts each showing and answers accept.
    // The old presenter is put back at the end.
    auto anterior = Implicaciones::InstalarPresentador([&] {
        ++preguntas;
        Implicaciones::Responder(Implicaciones::RD_ACEPTAR);
    });
    EnEntrada(0, 1, [&](FrmEntradaModificar* f) {
        f->TxtEtiqueta->setFocus();
        f->TxtEtiqueta->selectAll();
        QTest::keyClicks(f->TxtEtiqueta, "templado suave");
        // The box's context menu takes the focus: the label is neither asked about nor lost.
        QFocusEvent menu(QEvent::FocusOut, Qt::PopupFocusReason);
        // A focus-out caused by a popup must neither apply nor reset the typed text.
        QApplication::sendEvent(f->TxtEtiqueta, &menu);
        EXPECT_EQ(preguntas, 0);
        EXPECT_EQ(f->TxtEtiqueta->text(), "templado suave");
        // Leaving the box for another control applies it.
        QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
        // A tab focus-out applies the label, which asks about its implications exactly once.
        QApplication::sendEvent(f->TxtEtiqueta, &fuera);
        EXPECT_EQ(preguntas, 1);
    });
    Implicaciones::InstalarPresentador(anterior);
    EXPECT_EQ(Conjuntos()[1].Etiqueta.trimmed(), "Templado Suave");
}
