/*
 * Drives the rule dialogs against a rules window on the fixture system: undoing a deletion at a
 * chosen position, adding a rule at a position, activating or semi-activating a rule, choosing a
 * rule to delete, reordering rules, and the rules part inside an MDI area. The dialogs read and
 * write the shared system S(), the rules module globals (deleted rule and its index, new rule,
 * acceptance flag) and the window's RegActual, PosicionDeshacer and UNDO action. Expected messages
 * and warnings are scripted before the command that raises them, and each modal dialog is handled
 * by a callback registered with AlAparecerModal before the click that opens it.
 */
#include "rules/ComandosReglas.h"
#include "rules/FrmReglaEliminar.h"
#include "rules/FrmReglas.h"
#include "rules/FrmReglasActivarSemiActivar.h"
#include "rules/FrmReglasOrganizar.h"
#include "rules/FrmReglasPosicion.h"
#include "rules/ReglasPrueba.h"
#include "rules/VentanasReglasQt.h"
#include "support/VentanasPrueba.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace ReglasPrueba;

namespace {

// Every test shares one rules window, reglas, built on the fixture's frame.
class DialogosReglasTest : public Fixture {
protected:
    // Five rules "A" to "E" (by their observations), the one at Indice deleted into the undo.
    void CincoReglasYUnaEliminada(int Indice) {
        // The copies of R0 and R1 become D and E, so D names TEMPERATURA, PRESIÓN and VÁLVULA like
        // R0.
        S().Reglas << S().Reglas.at(0) << S().Reglas.at(1);
        for (int i = 0; i < 5; ++i)
            S().Reglas[i].Observaciones = QString(QChar('A' + i));
        // The index is set before the removal so the dialog can offer the rule's former position;
        // UNDO is enabled by hand because no toolbar command runs here.
        Rules::IdReglaEliminada = Indice;
        Rules::QuitarRegla(S().Reglas, Indice, Rules::ReglaEliminada);
        reglas.Accion("UNDO")->setEnabled(true);
    }
    QString Orden() {
        QString o;
        for (const Regla& r : S().Reglas)
            o += r.Observaciones.trimmed();
        return o;
    }
    FrmReglas reglas{marco};
};

} // namespace

TEST_F(DialogosReglasTest, PosicionesDeLaReglaRestaurada) {
    struct Caso {
        const char* opcion;
        int entrada; // entry chosen in the list, -1 none
        const char* orden;
        int posicion;
    };
    // Example: rule C comes from index 2; "Anterior" puts it back there (ABCDE), while
    // "EnPosicion" with no entry chosen behaves like "Principio" (CABDE).
    const Caso casos[] = {{"OpAnterior", -1, "ABCDE", 2},
                          {"OpPrincipio", -1, "CABDE", 0},
                          {"OpFinal", -1, "ABDEC", 4},
                          {"OpEnPosicion", 3, "ABDCE", 3},
                          {"OpEnPosicion", -1, "CABDE", 0}};
    for (const Caso& c : casos) {
        // Each case calls the fixture's SetUp again to start from the fixture's system, while
        // reglas stays the same window across cases.
        SetUp();
        CincoReglasYUnaEliminada(2);
        FrmReglasDeshacerEliminar d(reglas);
        d.show();
        EXPECT_EQ(d.windowTitle(), " Deshacer última eliminación de regla");
        EXPECT_EQ(d.OpAnterior->text(), "Anterior posición: Regla [2]");
        EXPECT_EQ(d.OpFinal->text(), "Al final: Regla [4]");
        // One entry per remaining rule, four after C is removed, and no free typing.
        EXPECT_EQ(d.CBoxRangoReglas->count(), 4);
        EXPECT_FALSE(d.CBoxRangoReglas->isEditable());
        auto* op = d.findChild<QRadioButton*>(QString::fromLatin1(c.opcion));
        ASSERT_NE(op, nullptr);
        op->click();
        if (c.entrada >= 0)
            d.CBoxRangoReglas->setCurrentIndex(c.entrada);
        // Accepting restores the rule, records the position in the window, clears the flag and
        // disables UNDO.
        Pulsar(&d, "Aceptar");
        EXPECT_EQ(Orden(), c.orden) << c.opcion << c.entrada;
        EXPECT_EQ(reglas.PosicionDeshacer, c.posicion) << c.opcion;
        EXPECT_FALSE(Rules::HayReglaEliminada);
        EXPECT_FALSE(reglas.Accion("UNDO")->isEnabled());
    }
}

TEST_F(DialogosReglasTest, RestaurarTrasPerderReglasYCancelar) {
    CincoReglasYUnaEliminada(3);
    S().Reglas.removeLast();
    // From ABCE only AB are left, so the former index 3 lies past the end.
    S().Reglas.removeLast();            // two left: the former index lies past the end
    S().Entradas[1].Estado = EV_PASIVA; // PRESIÓN, named by the deleted rule (a copy of R0)
    {
        FrmReglasDeshacerEliminar d(reglas);
        // Cancel keeps the deleted rule waiting and UNDO enabled, with nothing inserted.
        Pulsar(&d, "Cancelar");
    }
    EXPECT_TRUE(Rules::HayReglaEliminada);
    EXPECT_TRUE(reglas.Accion("UNDO")->isEnabled());
    EXPECT_EQ(S().Reglas.size(), 2);

    FrmReglasDeshacerEliminar d(reglas);
    Pulsar(&d, "Aceptar");
    // With the old index past the end, D is appended at index 2.
    EXPECT_EQ(Orden(), "ABD");
    EXPECT_EQ(reglas.PosicionDeshacer, 2);
    // Its states follow the variables now, not the ones it had when deleted.
    EXPECT_EQ(S().Reglas[2].Estado, ER_SEMIACTIVA);
    EXPECT_EQ(S().Reglas[2].Antecedentes[1].Estado, ET_PASIVO);
}

TEST_F(DialogosReglasTest, AñadirEnUnaPosicion) {
    reglas.RegActual = 1;
    // The dialog inserts the global new rule, so it is reset at the start and again at the end for
    // the next test.
    Rules::ReglaNueva = Regla{};
    Rules::ReglaNueva.Observaciones = QStringLiteral("N");
    for (int i = 0; i < 3; ++i)
        S().Reglas[i].Observaciones = QString(QChar('A' + i));
    {
        FrmReglasAñadir d(reglas);
        EXPECT_EQ(d.OpActual->text(), "Actual posición: Regla [1]");
        // The end is the default choice, so accepting without a click appends N (ABCN).
        EXPECT_TRUE(d.OpFinal->isChecked());
        d.BotAceptar_Click();
    }
    EXPECT_EQ(Orden(), "ABCN");
    FrmReglasAñadir d(reglas);
    d.show();
    d.OpActual->click();
    // "Actual position" inserts at RegActual 1: ABCN becomes ANBCN.
    d.BotAceptar_Click();
    EXPECT_EQ(Orden(), "ANBCN");
    Rules::ReglaNueva = Regla{};
}

TEST_F(DialogosReglasTest, ActivarTodoCuandoNoCabeSemiActivar) {
    // TEMPERATURA passive: R1 names only it in its antecedent.
    S().Entradas[0].Estado = EV_PASIVA;
    // Every TEMPERATURA term goes passive, which leaves R1 with no active antecedent term, so it
    // cannot be semi-activated.
    for (int r : {0, 1, 2})
        for (Termino& t : S().Reglas[r].Antecedentes)
            if (MismoNombre(t.Variable, "TEMPERATURA"))
                t.Estado = ET_PASIVO;
    S().Reglas[0].Estado = S().Reglas[2].Estado = ER_SEMIACTIVA;
    S().Reglas[1].Estado = ER_PASIVA;
    reglas.RegActual = 1;
    reglas.Form_Activate();

    GuionMensajes mensajes;
    // The window's question about changing the state is answered yes before the dialog opens.
    mensajes.EsperarQueContenga("cambiar el estado", Plataforma::RES_SI);
    GuionAdvertencias avisos;
    avisos.Responder(GuionAdvertencias::AceptarTodas).Responder(GuionAdvertencias::AceptarTodas);
    AlAparecerModal([&](QWidget* w) {
        auto* d = static_cast<FrmReglasActivarSemiActivar*>(w);
        EXPECT_EQ(d->windowTitle(), " ¿ACTIVAR o SEMI-ACTIVAR Regla [1]?");
        EXPECT_EQ(d->LstE->count(), 1);
        EXPECT_EQ(d->LstE->item(0)->text(), "E0 -> TEMPERATURA");
        EXPECT_EQ(d->LstS->count(), 0);
        EXPECT_FALSE(d->BotSemiActivar->isEnabled());
        EXPECT_TRUE(d->LblNoSemiActivar->isVisible());
        // Only activating everything is possible: TEMPERATURA and all three rules become active.
        Pulsar(d, "ACTIVAR TODO (Regla y Variables)");
    });
    Clic(reglas.LstOpcEstado, FilaConTexto(reglas.LstOpcEstado, "Activar/Semi-Activar"));
    EXPECT_EQ(S().Entradas[0].Estado, EV_ACTIVA);
    for (int r : {0, 1, 2})
        EXPECT_EQ(S().Reglas[r].Estado, ER_ACTIVA) << r;
    EXPECT_EQ(reglas.LblEstadoTxt->text(), "ACTIVA");
    EXPECT_EQ(avisos.Mostradas().size(), 2); // "Aceptar TODAS" silenced the rest
}

TEST_F(DialogosReglasTest, SemiActivarSinTocarLasVariables) {
    // PRESIÓN passive: R0 keeps an active antecedent term.
    S().Entradas[1].Estado = EV_PASIVA;
    S().Reglas[0].Antecedentes[1].Estado = ET_PASIVO;
    S().Reglas[0].Estado = ER_PASIVA;
    reglas.Form_Activate();
    // The dialog lists what this call collected, so it must run before the dialog is built.
    ASSERT_TRUE(ComandosReglas::RecogerVariablesActivar(S(), 0));
    {
        FrmReglasActivarSemiActivar cancelar(reglas);
        // Cancelling leaves the rule passive.
        Pulsar(&cancelar, "Cancelar");
    }
    EXPECT_EQ(S().Reglas[0].Estado, ER_PASIVA);
    FrmReglasActivarSemiActivar d(reglas);
    d.show();
    EXPECT_EQ(d.LstE->item(0)->text(), "E1 -> PRESIÓN");
    EXPECT_FALSE(d.LblNoSemiActivar->isVisible());
    // Semi-activating changes only the rule: the variable and its term stay passive.
    Pulsar(&d, "SEMI-ACTIVAR (Regla)");
    EXPECT_EQ(S().Reglas[0].Estado, ER_SEMIACTIVA);
    EXPECT_EQ(S().Entradas[1].Estado, EV_PASIVA);
    EXPECT_EQ(S().Reglas[0].Antecedentes[1].Estado, ET_PASIVO);
}

TEST_F(DialogosReglasTest, DialogoDeEliminacion) {
    FrmReglaEliminar d(reglas);
    d.show();
    EXPECT_EQ(d.windowTitle(), " Eliminar regla");
    EXPECT_EQ(d.minimumSize(), d.maximumSize()); // a fixed dialog
    ASSERT_EQ(d.LstReglas->topLevelItemCount(), 3);
    EXPECT_EQ(d.LstReglas->topLevelItem(1)->text(0),
              "R[1]: SI TEMPERATURA ES BAJA ENTONCES VÁLVULA ES CERRADA ");
    EXPECT_FALSE(d.BotAceptar->isEnabled());
    // Ticking row 2, then clicking row 1 and unticking it, leaves only row 1 ticked: one tick
    // follows the selection and cannot be removed.
    ClicCasilla(d.LstReglas, d.LstReglas->topLevelItem(2));
    Clic(d.LstReglas, d.LstReglas->topLevelItem(1));
    ClicCasilla(d.LstReglas, d.LstReglas->topLevelItem(1)); // unticking ticks it again
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem* f = d.LstReglas->topLevelItem(i);
        EXPECT_EQ(f->checkState(0), i == 1 ? Qt::Checked : Qt::Unchecked) << i;
        EXPECT_EQ(f->font(0).bold(), i == 1) << i;
    }
    EXPECT_TRUE(d.LstReglas->topLevelItem(1)->isSelected());
    // The keyboard moves the tick with the selection.
    QTest::keyClick(d.LstReglas, Qt::Key_Down);
    EXPECT_EQ(d.LstReglas->topLevelItem(2)->checkState(0), Qt::Checked);
    EXPECT_EQ(d.LstReglas->topLevelItem(1)->checkState(0), Qt::Unchecked);
    // Up brings the tick back to row 1, so accepting sets RegActual to 1.
    QTest::keyClick(d.LstReglas, Qt::Key_Up);
    Pulsar(&d, "Aceptar");
    EXPECT_EQ(reglas.RegActual, 1);
    EXPECT_TRUE(Rules::EliminarReglaAceptado);

    // An acceptance left by an earlier opening is not this opening's: the close box cancels.
    FrmReglaEliminar otra(reglas);
    otra.show();
    otra.close();
    EXPECT_FALSE(Rules::EliminarReglaAceptado);
}

TEST_F(DialogosReglasTest, OrganizadorEnAmbosExtremos) {
    for (int i = 0; i < 3; ++i)
        S().Reglas[i].Observaciones = QString(QChar('A' + i));
    const Regla a = S().Reglas.at(0);
    FrmReglasOrganizar o;
    o.show();
    EXPECT_EQ(o.windowTitle(), "Organizador de Reglas");
    EXPECT_EQ(o.minimumSize(), o.maximumSize());
    // Both buttons stay disabled until a row is selected.
    EXPECT_FALSE(o.BotSubir->isEnabled());
    EXPECT_FALSE(o.BotBajar->isEnabled());
    Clic(o.LstReglas, o.LstReglas->topLevelItem(0));
    // The first rule cannot go up, so the order stays ABC.
    o.BotSubir->click();
    EXPECT_EQ(Orden(), "ABC");
    o.BotBajar->click();
    o.BotBajar->click();
    EXPECT_EQ(Orden(), "BCA");
    EXPECT_EQ(S().Reglas.at(2), a);
    QTreeWidgetItem* movida = o.LstReglas->topLevelItem(2);
    EXPECT_TRUE(movida->isSelected());
    EXPECT_TRUE(movida->font(0).bold());
    EXPECT_FALSE(o.LstReglas->topLevelItem(0)->font(0).bold());
    // The moved row's text is rebuilt with its new index.
    EXPECT_TRUE(movida->text(0).startsWith("R[2]: SI TEMPERATURA ES ALTA Y"));
    // At the last position, down changes nothing.
    o.BotBajar->click();
    EXPECT_EQ(Orden(), "BCA");
}

TEST_F(DialogosReglasTest, LaParteDeReglasDelInterfaz) {
    ReglasEnArea enArea(QSize(1000, 700));
    VentanasReglasQt& parte = enArea.parte;
    FrmReglas* f = enArea.Reglas();
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
    // The window sits in an MDI subwindow that stays hidden until a rule is shown.
    EXPECT_FALSE(f->parentWidget()->isVisible());

    parte.MostrarRegla(2);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->RegActual, 2);
    EXPECT_EQ(f->FraRegla->title(), " REGLA [2] : ");

    // The menu's deletion: the dialog, then the window's own question.
    GuionMensajes mensajes;
    // The dialog picks rule 0 and the window's question is answered yes, so the rule is deleted
    // and the file is marked modified.
    mensajes.EsperarQueContenga("eliminar la actual regla [0]", Plataforma::RES_SI);
    AlAparecerModal([](QWidget* w) {
        auto* d = static_cast<FrmReglaEliminar*>(w);
        Clic(d->LstReglas, d->LstReglas->topLevelItem(0));
        Pulsar(d, "Aceptar");
    });
    EXPECT_TRUE(parte.EliminarRegla());
    EXPECT_EQ(S().Reglas.size(), 2);
    // It ends as the window's own toolbar command does.
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
    Kernel::ArchivoActual.Modificado = false;
    // Closing the dialog ends the command with false, nothing deleted and the file left
    // unmodified.
    AlAparecerModal([](QWidget* w) { w->close(); });
    EXPECT_FALSE(parte.EliminarRegla());
    EXPECT_EQ(S().Reglas.size(), 2);
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
    // A rule chosen and then kept at the window's question: the choice was still accepted.
    mensajes.EsperarQueContenga("eliminar la actual regla [1]", Plataforma::RES_NO);
    AlAparecerModal([](QWidget* w) {
        auto* d = static_cast<FrmReglaEliminar*>(w);
        Clic(d->LstReglas, d->LstReglas->topLevelItem(1));
        Pulsar(d, "Aceptar");
    });
    EXPECT_TRUE(parte.EliminarRegla());
    EXPECT_EQ(S().Reglas.size(), 2);

    // Closing the system resets the window; the deleted rule stays restorable.
    f->QConstruir = 1;
    parte.DescargarReglas();
    EXPECT_FALSE(f->parentWidget()->isVisible());
    EXPECT_EQ(f->RegActual, 0);
    EXPECT_EQ(f->QConstruir, 0);
    EXPECT_FALSE(f->Accion("UNDO")->isEnabled());
    EXPECT_TRUE(f->Accion("ER")->isEnabled());
    EXPECT_TRUE(Rules::HayReglaEliminada);
    // The next system, without rules, does not see the count of the one closed.
    S().Reglas.clear();
    Kernel::SistemaCambiado();
    parte.MostrarReglas();
    EXPECT_EQ(f->Panel("Reg"), " Actual: Ninguna ");
    EXPECT_EQ(f->Panel("NReg"), " Nº Reglas: 0 ");
    EXPECT_EQ(f->Panel("Inf"), "Base de Conocimiento");
    EXPECT_TRUE(f->FraRegla->isHidden());
}
