/*
 * Drives the rule-part constructor window the way a user would, then checks both its lists and the
 * rule stored in the system. Each test opens the constructor on one part of a fixture rule,
 * through a FrmReglas built on the fixture's frame. Terms are added by choosing a variable,
 * optionally negating it, choosing a label and pressing ">>". Terms are removed with "<<", and the
 * connector is switched before the window is accepted or cancelled. Message boxes are scripted
 * with GuionMensajes around the click that raises them.
 */
#include "rules/FrmReglasConstructor.h"

#include "common/TextoElididoWidget.h"
#include "rules/FrmReglas.h"
#include "rules/ReglasPrueba.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace ReglasPrueba;

namespace {

class ConstructorTest : public Fixture {
protected:
    // The constructor on part Parte of rule IdRegla, shown as a window of its own.
    std::unique_ptr<FrmReglasConstructor> Abrir(int IdRegla, int Parte) {
        return AbrirConstructor(reglas, IdRegla, Parte);
    }
    // Adds one term in the order the window needs. The variable comes first, because the label
    // list follows it. NOT is clicked only when its state differs from the wanted one. The label
    // comes last, and it must enable ">>"; otherwise the ASSERT stops the helper before the click.
    void Termino(FrmReglasConstructor& c, const char* variable, const char* etiqueta,
                 bool negado = false) {
        Clic(c.LstEoS, FilaConTexto(c.LstEoS, QString::fromUtf8(variable)));
        if (c.OpNot->isChecked() != negado)
            c.OpNot->click();
        Clic(c.LstEtiquetas, FilaConTexto(c.LstEtiquetas, QString::fromUtf8(etiqueta)));
        ASSERT_TRUE(c.BotAgregar->isEnabled());
        c.BotAgregar->click();
    }
    // Built on the fixture's marco and handed to every constructor that Abrir opens.
    FrmReglas reglas{marco};
};

} // namespace

TEST_F(ConstructorTest, ConectorYTerminosQuitados) {
    auto c = Abrir(1, PARTE_ANTECEDENTE);
    EXPECT_EQ(c->windowTitle(), " Constructor del Antecedente en Regla [1]");
    EXPECT_TRUE(c->FraTipoOperador->isVisible());
    EXPECT_FALSE(c->OpNot->isVisible());
    EXPECT_TRUE(c->OpAnd->isChecked());
    EXPECT_EQ(Textos(c->LstEoS), (QStringList{"TEMPERATURA", "PRESIÓN"}));
    // Rule 1 starts as "TEMPERATURA ES BAJA". With AND checked, every term but the last ends in
    // "Y", so two added terms give four rows counting "SI".
    Termino(*c, "PRESIÓN", "BAJA", true);
    // ">>" waits for a label to be chosen again; the used label is no longer offered.
    EXPECT_FALSE(c->BotAgregar->isEnabled());
    EXPECT_EQ(Textos(c->LstEtiquetas), QStringList{"ALTA"});
    Termino(*c, "TEMPERATURA", "ALTA");
    EXPECT_EQ(Textos(c->LstAoC), (QStringList{"SI", "TEMPERATURA ES BAJA Y", "PRESIÓN NO ES BAJA Y",
                                              "TEMPERATURA ES ALTA"}));
    // OR rewrites the connector on the rows already listed, not only on terms added later.
    c->OpOr->click();
    EXPECT_EQ(Textos(c->LstAoC), (QStringList{"SI", "TEMPERATURA ES BAJA O", "PRESIÓN NO ES BAJA O",
                                              "TEMPERATURA ES ALTA"}));

    // The middle term: TEMPERATURA is the chosen variable, PRESIÓN's label stays away.
    Clic(c->LstAoC, c->LstAoC->topLevelItem(2));
    ASSERT_TRUE(c->BotEliminar->isEnabled());
    c->BotEliminar->click();
    EXPECT_EQ(Textos(c->LstAoC),
              (QStringList{"SI", "TEMPERATURA ES BAJA O", "TEMPERATURA ES ALTA"}));
    // Rows after the removed one take keys by position. Row 2 becomes T1, and IdTermino is 1
    // because term index is row minus one for the "SI" row.
    EXPECT_EQ(c->LstAoC->topLevelItem(2)->data(0, Qt::UserRole).toString(), "T1");
    EXPECT_EQ(c->IdTermino, 1);
    EXPECT_EQ(Textos(c->LstEtiquetas), QStringList{"BAJA"});

    // The last term: the label of the chosen variable comes back, once.
    c->BotEliminar->click();
    EXPECT_EQ(Textos(c->LstAoC), (QStringList{"SI", "TEMPERATURA ES BAJA"}));
    EXPECT_EQ(Textos(c->LstEtiquetas), (QStringList{"BAJA", "ALTA"}));
    Termino(*c, "PRESIÓN", "ALTA");
    EXPECT_EQ(Textos(c->LstAoC), (QStringList{"SI", "TEMPERATURA ES BAJA O", "PRESIÓN ES ALTA"}));
    Pulsar(c.get(), "Aceptar");
    // Accepting writes the antecedent and the chosen operator back into rule 1.
    EXPECT_EQ(Rules::TextoRegla(S(), 1),
              "SI TEMPERATURA ES BAJA O PRESIÓN ES ALTA ENTONCES VÁLVULA ES CERRADA ");
    EXPECT_EQ(S().Reglas[1].Operador, OP_OR);
}

TEST_F(ConstructorTest, QuitarElUnicoTerminoYCancelarDejaLaRegla) {
    // Copied before opening, so that the cancel can be checked against the untouched rule.
    const Regla antes = S().Reglas.at(1);
    auto c = Abrir(1, PARTE_ANTECEDENTE);
    Clic(c->LstAoC, c->LstAoC->topLevelItem(1));
    {
        // Scoped to the click: removing the only term raises this warning, and the script answers
        // it.
        GuionMensajes mensajes;
        mensajes.Esperar("¡Es necesario que exista al menos un término!",
                         Plataforma::MB_OK | Plataforma::MB_EXCLAMACION, "Antecedente sin términos",
                         Plataforma::RES_ACEPTAR);
        c->BotEliminar->click();
    }
    // With no term left, both Aceptar and "<<" stay disabled until a term is added again.
    EXPECT_FALSE(c->BotAceptar->isEnabled());
    EXPECT_FALSE(c->BotEliminar->isEnabled());
    Termino(*c, "PRESIÓN", "ALTA");
    EXPECT_TRUE(c->BotAceptar->isEnabled());
    Pulsar(c.get(), "Cancelar");
    EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(S().Reglas.at(1), antes);
}

TEST_F(ConstructorTest, ElConsecuenteNoNiegaYSeUnePorY) {
    // Setting OR on rule 2 beforehand shows that consequents are still joined by "Y", and that
    // accepting them leaves the stored operator as it was.
    S().Reglas[2].Operador = OP_OR;
    auto c = Abrir(2, PARTE_CONSECUENTE);
    EXPECT_EQ(c->windowTitle(), " Constructor del Consecuente en Regla [2]");
    EXPECT_FALSE(c->FraTipoOperador->isVisible());
    EXPECT_EQ(c->LblAoC->text(), "&Consecuente:");
    Clic(c->LstEoS, FilaConTexto(c->LstEoS, "VÁLVULA"));
    EXPECT_FALSE(c->OpNot->isVisible());
    Termino(*c, "VÁLVULA", "CERRADA");
    EXPECT_EQ(Textos(c->LstAoC),
              (QStringList{"ENTONCES", "VÁLVULA ES ABIERTA Y", "VÁLVULA ES CERRADA"}));
    Pulsar(c.get(), "Aceptar");
    EXPECT_EQ(S().Reglas[2].Consecuentes.size(), 2);
    EXPECT_EQ(S().Reglas[2].Operador, OP_OR);
}

TEST_F(ConstructorTest, NegacionSinEtiquetasYEtiquetasDeNuevoOfrecidas) {
    // HUMEDAD is added with no fuzzy sets, so it offers no labels to build a term from.
    Entrada humedad;
    humedad.Nombre = QStringLiteral("HUMEDAD");
    S().Entradas << humedad;
    auto c = Abrir(0, PARTE_ANTECEDENTE);
    Clic(c->LstEoS, FilaConTexto(c->LstEoS, "HUMEDAD"));
    ASSERT_TRUE(c->OpNot->isVisible());
    c->OpNot->click();
    // The click on NOT is refused: the box stays unchecked, and LblMsg explains why until the box
    // loses focus.
    EXPECT_FALSE(c->OpNot->isChecked());
    EXPECT_EQ(c->LblMsg->text(), "¡Debe existir alguna etiqueta para la variable seleccionada "
                                 "si quiere formar un término!");
    QFocusEvent fuera(QEvent::FocusOut);
    QApplication::sendEvent(c->OpNot, &fuera);
    EXPECT_EQ(c->LblMsg->text(), "");

    // Choosing the variable again offers every label, the used one too.
    Termino(*c, "TEMPERATURA", "BAJA");
    Clic(c->LstEoS, FilaConTexto(c->LstEoS, "PRESIÓN"));
    Clic(c->LstEoS, FilaConTexto(c->LstEoS, "TEMPERATURA"));
    EXPECT_EQ(Textos(c->LstEtiquetas), (QStringList{"BAJA", "ALTA"}));
    // Only the row chosen last carries the check mark.
    EXPECT_EQ(c->LstEoS->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(c->LstEoS->topLevelItem(1)->checkState(0), Qt::Unchecked);
}

TEST_F(ConstructorTest, ElTecladoEligeLaFilaComoUnClic) {
    // Rule 0: TEMPERATURA ES ALTA Y, PRESIÓN NO ES BAJA.
    auto c = Abrir(0, PARTE_ANTECEDENTE);
    Clic(c->LstEoS, FilaConTexto(c->LstEoS, "TEMPERATURA"));
    // Down arrow acts as a click on the next row. IdEoS becomes 1, and the check mark and label
    // list follow PRESIÓN.
    QTest::keyClick(c->LstEoS, Qt::Key_Down);
    EXPECT_EQ(c->IdEoS, 1);
    EXPECT_EQ(c->LstEoS->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(c->LstEoS->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(Textos(c->LstEtiquetas), (QStringList{"BAJA", "ALTA"}));
    QTest::keyClick(c->LstEtiquetas, Qt::Key_Down);
    EXPECT_TRUE(c->BotAgregar->isEnabled());
    EXPECT_EQ(c->LblTermino->text(), "PRESIÓN ES BAJA");

    // "<<" removes the term the keyboard moved to, not the one clicked before.
    Clic(c->LstAoC, c->LstAoC->topLevelItem(1));
    // The arrow moves from row 1 to row 2, which is term 1, so "<<" removes "PRESIÓN NO ES BAJA"
    // and not the first term.
    QTest::keyClick(c->LstAoC, Qt::Key_Down);
    EXPECT_EQ(c->IdTermino, 1);
    c->BotEliminar->click();
    EXPECT_EQ(Textos(c->LstAoC), (QStringList{"SI", "TEMPERATURA ES ALTA"}));
}
