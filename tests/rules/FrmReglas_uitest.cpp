#include "rules/FrmReglas.h"

#include "common/TextoElididoWidget.h"
#include "rules/ComandosReglas.h"
#include "rules/FrmReglasConstructor.h"
#include "rules/FrmReglasPosicion.h"
#include "rules/ReglasPrueba.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <ostream>

using namespace ReglasPrueba;
using Plataforma::MB_EXCLAMACION;
using Plataforma::MB_OK;

namespace {

class FrmReglasTest : public Fixture {
protected:
    bool Activa(FrmReglas& f, const char* clave) {
        return f.Accion(QString::fromLatin1(clave))->isEnabled();
    }
    QStringList Hijos(FrmReglas& f, const char* clave) {
        QStringList l;
        QTreeWidgetItem* n = f.Nodo(QString::fromUtf8(clave));
        for (int i = 0; n && i < n->childCount(); ++i)
            l << n->child(i)->text(0);
        return l;
    }
};

// Where the user stands in the rules tree: the current node, the nodes open, the scroll.
struct Lugar {
    QString actual;
    QStringList abiertos;
    int desplazamiento = 0;
    bool operator==(const Lugar&) const = default;
};

void PrintTo(const Lugar& l, std::ostream* os) {
    *os << l.actual.toStdString() << " [" << l.abiertos.join(' ').toStdString() << "] "
        << l.desplazamiento;
}

Lugar LugarDe(const FrmReglas& f) {
    Lugar l;
    if (QTreeWidgetItem* n = f.ArbolReglas->currentItem())
        l.actual = n->data(0, Qt::UserRole).toString();
    for (QTreeWidgetItemIterator it(f.ArbolReglas); *it; ++it)
        if ((*it)->isExpanded())
            l.abiertos << (*it)->data(0, Qt::UserRole).toString();
    l.desplazamiento = f.ArbolReglas->verticalScrollBar()->value();
    return l;
}

bool Visible(const FrmReglas& f, QTreeWidgetItem* n) {
    return n && f.ArbolReglas->viewport()->rect().contains(f.ArbolReglas->visualItemRect(n));
}

} // namespace

TEST_F(FrmReglasTest, ArbolReglaYNavegacion) {
    FrmReglas f(marco);
    f.Form_Activate();
    EXPECT_TRUE(marco.llamadas.contains("MenuReglas"));
    ASSERT_EQ(f.ArbolReglas->topLevelItemCount(), 1);
    EXPECT_EQ(f.ArbolReglas->topLevelItem(0)->text(0), "Clasificación de Reglas:");
    EXPECT_EQ(Hijos(f, "CL"), (QStringList{"Pasivas: 0", "Semi-Activas: 0", "Activas: 3",
                                           "TEMPERATURA en:", "PRESIÓN en:", "VÁLVULA en:"}));
    EXPECT_TRUE(f.Nodo("AC")->isExpanded());
    EXPECT_FALSE(f.Nodo("0\\EN")->isExpanded());

    EXPECT_EQ(f.RegActual, 0);
    EXPECT_FALSE(f.BotAtras->isEnabled());
    EXPECT_TRUE(f.BotSgte->isEnabled());
    EXPECT_EQ(Textos(f.LstVistaAntecedente),
              (QStringList{"SI", "TEMPERATURA ES ALTA Y", "PRESIÓN NO ES BAJA"}));
    EXPECT_TRUE(f.LstVistaAntecedente->topLevelItem(1)->font(0).bold());
    EXPECT_EQ(f.LblEstadoTxt->text(), "ACTIVA");
    EXPECT_EQ(Textos(f.LstOpcEstado), QStringList{"Desactivar"});

    f.BotSgte->click();
    f.BotSgte->click();
    EXPECT_EQ(f.RegActual, 2);
    EXPECT_FALSE(f.BotSgte->isEnabled());
    EXPECT_TRUE(f.BotAtras->isEnabled());
    EXPECT_EQ(f.FraRegla->title(), " REGLA [2] : ");
    EXPECT_EQ(Textos(f.LstVistaAntecedente),
              (QStringList{"SI", "PRESIÓN ES ALTA O", "TEMPERATURA ES ALTA"}));
    EXPECT_EQ(Textos(f.LstVistaConsecuente), (QStringList{"ENTONCES", "VÁLVULA ES ABIERTA"}));
    EXPECT_EQ(f.Panel("Reg"), "Regla [2] ");
    EXPECT_EQ(f.Panel("NReg"), "Nº Reglas: 3");
    f.ActualizarBarraEstadoReglas();
    EXPECT_EQ(f.Panel("Reg"), " Regla [2] ");
    EXPECT_EQ(f.Panel("NReg"), " Nº Reglas: 3 ");
    EXPECT_EQ(f.Panel("Inf"), "");

    // "Ir a Regla" and the tree follow the rule shown, whichever way it was reached.
    ASSERT_EQ(f.CBoxNReglas->count(), 3);
    EXPECT_EQ(f.CBoxNReglas->currentIndex(), 2);
    EXPECT_EQ(f.ArbolReglas->currentItem(), f.Nodo("2\\RE"));
    f.BotAtras->click();
    EXPECT_EQ(f.CBoxNReglas->currentText(), "1");
    EXPECT_EQ(f.ArbolReglas->currentItem(), f.Nodo("1\\RE"));

    // "Ir a Regla", then the tree: a variable node only explains, a rule node shows the rule.
    f.CBoxNReglas->setCurrentIndex(0);
    f.CBoxNReglas_Click(0);
    EXPECT_EQ(f.RegActual, 0);
    EXPECT_EQ(f.ArbolReglas->currentItem(), f.Nodo("0\\RE"));
    f.CBoxNReglas->setCurrentIndex(1);
    f.CBoxNReglas_Click(1);
    EXPECT_EQ(f.RegActual, 1);
    f.ArbolReglas_NodeClick(f.Nodo("1\\EN"));
    EXPECT_EQ(f.Panel("Inf"), "Reglas que contienen la variable de entrada PRESIÓN");
    EXPECT_EQ(f.RegActual, 1);
    // A variable's rules are listed once its node is opened.
    EXPECT_EQ(f.Nodo("1\\EN")->childCount(), 0);
    f.Nodo("1\\EN")->setExpanded(true);
    EXPECT_EQ(Hijos(f, "1\\EN"), (QStringList{"Regla [0]", "Regla [2]"}));
    EXPECT_EQ(f.Nodo("0\\EN")->childCount(), 0);
    f.Nodo("0\\EN")->setExpanded(true);
    EXPECT_EQ(Hijos(f, "0\\EN"), (QStringList{"Regla [0]", "Regla [1]", "Regla [2]"}));
    Clic(f.ArbolReglas, f.Nodo("2\\1\\AN"));
    EXPECT_EQ(f.RegActual, 2);
}

TEST_F(FrmReglasTest, BaseVaciaConYSinReglasConstruibles) {
    S().Reglas.clear();
    FrmReglas f(marco);
    f.Form_Activate();
    EXPECT_TRUE(f.FraRegla->isHidden());
    EXPECT_FALSE(f.LblSinReglas->isHidden());
    EXPECT_EQ(f.LblSinReglas->text(), "BASE DE CONOCIMIENTO SIN REGLAS");
    EXPECT_TRUE(Activa(f, "AR"));
    EXPECT_FALSE(Activa(f, "ER"));
    EXPECT_FALSE(Activa(f, "ORG"));
    EXPECT_EQ(f.CBoxNReglas->count(), 1);
    EXPECT_EQ(f.CBoxNReglas->currentText(), "<Ninguna>");
    EXPECT_EQ(f.Nodo("PA")->text(0), "Pasivas: 0");
    EXPECT_EQ(f.Nodo("0\\SA")->childCount(), 0);

    // An output without labels: no rule can be built.
    S().Salidas[0].ConjDifusos.clear();
    Kernel::SistemaCambiado();
    f.Form_Activate();
    EXPECT_FALSE(Activa(f, "AR"));
    EXPECT_TRUE(f.LblSinReglas->text().endsWith("para poder añadir reglas al sistema."));
    S().Salidas[0].ConjDifusos = SistemaPrueba::Crear().Salidas[0].ConjDifusos;
    Kernel::SistemaCambiado();
    f.Form_Activate();
    EXPECT_TRUE(Activa(f, "AR"));
}

TEST_F(FrmReglasTest, UnIndiceFueraDeLaListaSeAjustaYLaCruzSoloOculta) {
    FrmReglas f(marco);
    f.RegActual = 9;
    f.Form_Activate();
    EXPECT_EQ(f.RegActual, 2);
    EXPECT_EQ(f.FraRegla->title(), " REGLA [2] : ");
    S().Reglas.removeLast();
    f.CargarRegla(f.RegActual);
    EXPECT_EQ(f.RegActual, 1);
    EXPECT_FALSE(f.BotSgte->isEnabled());

    f.show();
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.RegActual, 1);
}

TEST_F(FrmReglasTest, AñadirUnaReglaEnSusDosPartes) {
    FrmReglas f(marco);
    f.Form_Activate();
    GuionMensajes mensajes;
    mensajes
        .Esperar(ComandosReglas::TextoNuevaRegla(), MB_OK | Plataforma::MB_INFORMACION,
                 "Nueva Regla", Plataforma::RES_ACEPTAR)
        .EsperarQueContenga("en su Antecedente.!", Plataforma::RES_ACEPTAR, MB_OK | MB_EXCLAMACION,
                            "Nueva Regla")
        .EsperarQueContenga("en su Consecuente.!", Plataforma::RES_ACEPTAR, MB_OK | MB_EXCLAMACION,
                            "Nueva Regla");
    GuionAdvertencias avisos;
    avisos.Responder(GuionAdvertencias::Aceptar);

    QStringList vistos;
    // At every step the tree marks the rule on show: the one shown before while the
    // antecedent is built, the new one from then on.
    QStringList marcadas;
    auto marcada = [&f] {
        const QTreeWidgetItem* n = f.ArbolReglas->currentItem();
        return (n ? n->data(0, Qt::UserRole).toString() : QString()) + " " + f.FraRegla->title();
    };
    AlAparecerModal([&](QWidget* ant) {
        auto* c = static_cast<FrmReglasConstructor*>(ant);
        vistos << c->windowTitle();
        marcadas << marcada();
        Clic(c->LstEoS, FilaConTexto(c->LstEoS, "TEMPERATURA"));
        Clic(c->LstEtiquetas, FilaConTexto(c->LstEtiquetas, "BAJA"));
        EXPECT_EQ(c->LblTermino->text(), "TEMPERATURA ES BAJA");
        c->BotAgregar->click();
        AlAparecerOtroModal(ant, [&](QWidget* con) {
            auto* d = static_cast<FrmReglasConstructor*>(con);
            vistos << d->windowTitle();
            marcadas << marcada();
            EXPECT_FALSE(d->OpNot->isVisible());
            Clic(d->LstEoS, FilaConTexto(d->LstEoS, "VÁLVULA"));
            Clic(d->LstEtiquetas, FilaConTexto(d->LstEtiquetas, "CERRADA"));
            d->BotAgregar->click();
            Pulsar(d, "Aceptar");
        });
        Pulsar(c, "Aceptar");
    });
    f.AñadirRegla();

    EXPECT_EQ(vistos, (QStringList{" Constructor del Antecedente en Regla [3]",
                                   " Constructor del Consecuente en Regla [3]"}));
    EXPECT_EQ(marcadas, (QStringList{"0\\RE  REGLA [0] : ", "3\\RE  REGLA [3] : "}));
    EXPECT_EQ(marcada(), "3\\RE  REGLA [3] : ");
    ASSERT_EQ(S().Reglas.size(), 4);
    EXPECT_EQ(Rules::TextoRegla(S(), 3), "SI TEMPERATURA ES BAJA ENTONCES VÁLVULA ES CERRADA ");
    EXPECT_EQ(S().Reglas[3].Estado, ER_ACTIVA);
    EXPECT_EQ(S().Reglas[3].Observaciones.trimmed(),
              "Aquí van las observaciones sobre ésta regla.");
    // Passive while only its antecedent existed; accepted whole it is written active, so the
    // second acceptance has nothing to announce.
    ASSERT_EQ(avisos.Mostradas().size(), 1);
    EXPECT_EQ(avisos.Mostradas()[0].Mensaje, "REGLA Nº 3 >> [DESACTIVADA]");
    EXPECT_EQ(f.RegActual, 3);
    EXPECT_EQ(f.CBoxNReglas->count(), 4);
    EXPECT_EQ(f.CBoxNReglas->currentText(), "3");
    EXPECT_TRUE(Activa(f, "ER"));
    EXPECT_EQ(f.Panel("Reg"), " Regla [3] ");
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
}

TEST_F(FrmReglasTest, AbandonarElAntecedenteDeUnaReglaNuevaNoLaAñade) {
    S().Reglas.clear();
    FrmReglas f(marco);
    f.Form_Activate();
    GuionMensajes mensajes;
    const QString sinTerminos = "¡Si no introduce al menos un término en la nueva regla ésta será "
                                "eliminada!\r\n\r\n  - Si desea añadir algún término pulse "
                                "Aceptar\r\n  - Si desea eliminar la regla pulse Cancelar";
    const int estilo = Plataforma::MB_OK_CANCELAR | MB_EXCLAMACION;
    mensajes.EsperarQueContenga("se añadirá al final", Plataforma::RES_ACEPTAR)
        .EsperarQueContenga("en su Antecedente.!", Plataforma::RES_ACEPTAR)
        .Esperar(sinTerminos, estilo, "Regla sin términos", Plataforma::RES_ACEPTAR)
        .Esperar(sinTerminos, estilo, "Regla sin términos", Plataforma::RES_CANCELAR);
    AlAparecerModal([&](QWidget* ant) {
        auto* c = static_cast<FrmReglasConstructor*>(ant);
        // The empty rule is on show behind the constructor.
        EXPECT_FALSE(f.FraRegla->isHidden());
        EXPECT_FALSE(c->BotAceptar->isEnabled());
        Pulsar(c, "Cancelar"); // "Aceptar": the constructor stays open
        EXPECT_TRUE(c->isVisible());
        c->close(); // the close box asks the same
    });
    f.AñadirRegla();
    EXPECT_TRUE(S().Reglas.isEmpty());
    EXPECT_TRUE(f.NuevaReglaSinTerminos);
    EXPECT_TRUE(f.FraRegla->isHidden());
    EXPECT_FALSE(Activa(f, "ER"));
    EXPECT_EQ(mensajes.Pendientes(), 0);
}

TEST_F(FrmReglasTest, EliminarConSusDosConfirmacionesYDeshacer) {
    FrmReglas f(marco);
    f.Form_Activate();
    EXPECT_FALSE(Activa(f, "UNDO"));
    const Regla r0 = S().Reglas.at(0);
    const Regla r2 = S().Reglas.at(2);
    {
        GuionMensajes mensajes;
        const auto p = ComandosReglas::ConfirmacionEliminar(0, false);
        mensajes.Esperar(p.Texto, p.Estilo, p.Titulo, Plataforma::RES_SI);
        EXPECT_TRUE(f.EliminarRegla());
    }
    // Rule 0 of three deleted: the window shows index 1, the former rule 2.
    EXPECT_EQ(f.RegActual, 1);
    EXPECT_EQ(S().Reglas.at(1), r2);
    EXPECT_TRUE(Activa(f, "UNDO"));
    EXPECT_TRUE(Rules::HayReglaEliminada);
    EXPECT_EQ(f.CBoxNReglas->count(), 2);
    EXPECT_EQ(f.Panel("NReg"), " Nº Reglas: 2 ");
    {
        // A second deletion warns that the first one would be lost; "No" keeps everything.
        GuionMensajes mensajes;
        const auto p = ComandosReglas::ConfirmacionEliminar(1, true);
        mensajes.Esperar(p.Texto, p.Estilo, p.Titulo, Plataforma::RES_NO);
        EXPECT_FALSE(f.EliminarRegla());
    }
    EXPECT_EQ(S().Reglas.size(), 2);

    AlAparecerModal([&](QWidget* w) {
        auto* d = static_cast<FrmReglasDeshacerEliminar*>(w);
        EXPECT_EQ(d->OpAnterior->text(), "Anterior posición: Regla [0]");
        EXPECT_TRUE(d->OpAnterior->isChecked());
        EXPECT_EQ(d->OpFinal->text(), "Al final: Regla [2]");
        EXPECT_EQ(d->CBoxRangoReglas->count(), 2);
        Pulsar(d, "Aceptar");
    });
    f.DeshacerEliminarRegla();
    EXPECT_EQ(S().Reglas.at(0), r0);
    EXPECT_EQ(f.RegActual, 0);
    EXPECT_FALSE(Activa(f, "UNDO"));
    EXPECT_FALSE(Rules::HayReglaEliminada);
    EXPECT_EQ(f.CBoxNReglas->count(), 3);
}

TEST_F(FrmReglasTest, LaBarraMarcaElSistemaYPoneAlDiaLasVentanasComoElMenu) {
    FrmReglas f(marco);
    f.show();
    f.Form_Activate();
    // Each toolbar button, as the user clicks it, whatever the command's outcome: the system is
    // marked modified and every other window told to catch up.
    const struct {
        const char* clave;
        int respuesta; // to the deletion's confirmation; 0: no question
        int reglas;    // rules afterwards
    } casos[] = {
        {"ER", Plataforma::RES_NO, 3}, // kept: nothing changes, still a command
        {"ER", Plataforma::RES_SI, 2},
        {"UNDO", 0, 3}, // the position dialog, accepted
        {"ORG", 0, 3},  // the organizer, closed at once
    };
    for (const auto& c : casos) {
        Kernel::ArchivoActual.Modificado = false;
        marco.llamadas.clear();
        GuionMensajes mensajes;
        if (c.respuesta)
            mensajes.EsperarQueContenga("eliminar la actual regla", c.respuesta);
        else if (QString::fromLatin1(c.clave) == "UNDO")
            AlAparecerModal([](QWidget* w) { Pulsar(w, "Aceptar"); });
        else
            AlAparecerModal([](QWidget* w) { w->close(); });
        QToolButton* boton = nullptr;
        for (QToolButton* b : f.ToolbarReglas->findChildren<QToolButton*>())
            if (b->defaultAction() == f.Accion(QString::fromLatin1(c.clave)))
                boton = b;
        ASSERT_NE(boton, nullptr) << c.clave;
        boton->click();
        EXPECT_EQ(S().Reglas.size(), c.reglas) << c.clave;
        EXPECT_TRUE(Kernel::ArchivoActual.Modificado) << c.clave;
        EXPECT_TRUE(marco.llamadas.contains("Ventanas")) << c.clave;
        EXPECT_TRUE(marco.llamadas.contains("Menus")) << c.clave;
        // The window showed its own change as it made it: no second refresh of its own.
        const int antes = f.Reconstrucciones();
        f.Form_Activate();
        EXPECT_EQ(f.Reconstrucciones(), antes) << c.clave;
    }
}

TEST_F(FrmReglasTest, DeshacerUnaReglaQueYaNoEncaja) {
    FrmReglas f(marco);
    f.RegActual = 1;
    f.Form_Activate();
    {
        GuionMensajes mensajes;
        mensajes.EsperarQueContenga("eliminar la actual regla [1]", Plataforma::RES_SI);
        ASSERT_TRUE(f.EliminarRegla());
    }
    S().Salidas[0].ConjDifusos.removeAt(0); // "CERRADA", named by the deleted rule
    GuionMensajes mensajes;
    mensajes.Esperar(ComandosReglas::TextoReglaIncompatible(), MB_OK, "Bremlat",
                     Plataforma::RES_ACEPTAR);
    f.DeshacerEliminarRegla();
    EXPECT_EQ(S().Reglas.size(), 2);
    EXPECT_FALSE(Activa(f, "UNDO"));
    EXPECT_TRUE(Rules::HayReglaEliminada); // the menu's restore stays offered
}

TEST_F(FrmReglasTest, EliminarLaUnicaRegla) {
    S().Reglas = {S().Reglas.at(0)};
    FrmReglas f(marco);
    f.Form_Activate();
    GuionMensajes mensajes;
    mensajes.EsperarQueContenga("eliminar la actual regla [0]", Plataforma::RES_SI)
        .Esperar(ComandosReglas::TextoBaseSinReglas(), MB_OK | MB_EXCLAMACION,
                 "Base de Conocimiento", Plataforma::RES_ACEPTAR);
    EXPECT_TRUE(f.EliminarRegla());
    EXPECT_TRUE(S().Reglas.isEmpty());
    EXPECT_TRUE(f.FraRegla->isHidden());
    EXPECT_FALSE(Activa(f, "ER"));
    EXPECT_EQ(f.Panel("Reg"), " Actual: Ninguna ");
    EXPECT_EQ(f.Panel("NReg"), " Nº Reglas: 0 ");
}

TEST_F(FrmReglasTest, ListaDeEstados) {
    FrmReglas f(marco);
    f.RegActual = 1;
    f.Form_Activate();
    const QString pregunta = "¿Desea realmente cambiar el estado de la actual regla?";
    const int estilo = Plataforma::MB_SI_NO | Plataforma::MB_PREGUNTA | Plataforma::MB_BOTON2;
    {
        GuionMensajes mensajes;
        mensajes.Esperar(pregunta, estilo, "¡Atención!", Plataforma::RES_NO);
        ClicCasilla(f.LstOpcEstado, f.LstOpcEstado->topLevelItem(0));
        EXPECT_EQ(S().Reglas[1].Estado, ER_ACTIVA);
        EXPECT_EQ(f.LstOpcEstado->topLevelItem(0)->checkState(0), Qt::Unchecked);
    }
    {
        // One question for a click on the box, which also counts as a click on the row.
        GuionMensajes mensajes;
        mensajes.Esperar(pregunta, estilo, "¡Atención!", Plataforma::RES_SI);
        ClicCasilla(f.LstOpcEstado, f.LstOpcEstado->topLevelItem(0));
    }
    EXPECT_EQ(S().Reglas[1].Estado, ER_PASIVA);
    EXPECT_EQ(f.Nodo("1\\RE")->parent(), f.Nodo("PA"));
    EXPECT_EQ(f.Nodo("PA")->text(0), "Pasivas: 1");
    EXPECT_EQ(f.Nodo("1\\RE")->text(0), "Regla [1]");
    EXPECT_EQ(f.LblEstadoTxt->text(), "PASIVA");
    EXPECT_EQ(Textos(f.LstOpcEstado), QStringList{"Activar/Semi-Activar"});
    EXPECT_TRUE(marco.llamadas.contains("Ventanas"));
    {
        // Its variables are all active: active again at once, without the dialog.
        GuionMensajes mensajes;
        mensajes.Esperar(pregunta, estilo, "¡Atención!", Plataforma::RES_SI);
        Clic(f.LstOpcEstado, f.LstOpcEstado->topLevelItem(0));
    }
    EXPECT_EQ(S().Reglas[1].Estado, ER_ACTIVA);
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
}

TEST_F(FrmReglasTest, ObservacionesConSuPregunta) {
    FrmReglas f(marco);
    f.show();
    f.Form_Activate();
    auto salir = [&] {
        QFocusEvent fuera(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(f.TxtObservaciones, &fuera);
    };
    // Arrows alone mark the file but ask nothing.
    QTest::keyClick(f.TxtObservaciones, Qt::Key_Left);
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
    salir();

    f.TxtObservaciones->clear();
    QTest::keyClicks(f.TxtObservaciones, "hola MUNDO");
    {
        GuionMensajes mensajes;
        mensajes.Esperar("Han cambiado las Observaciones, ¿desea mantener dicho cambio?",
                         Plataforma::MB_SI_NO | Plataforma::MB_PREGUNTA, "¡Atención!",
                         Plataforma::RES_SI);
        salir();
    }
    EXPECT_EQ(S().Reglas[0].Observaciones.trimmed(), "Hola mundo");
    EXPECT_EQ(f.TxtObservaciones->toPlainText(), "hola MUNDO");

    QTest::keyClicks(f.TxtObservaciones, " y mas");
    {
        GuionMensajes mensajes;
        mensajes.EsperarQueContenga("Han cambiado", Plataforma::RES_NO);
        salir();
    }
    EXPECT_EQ(S().Reglas[0].Observaciones.trimmed(), "Hola mundo");
    EXPECT_EQ(f.TxtObservaciones->toPlainText(), "Hola mundo");

    // The box takes no more than the 200 characters the field holds, typed or pasted.
    f.TxtObservaciones->clear();
    QTest::keyClicks(f.TxtObservaciones, QString(195, 'a'));
    QTest::keyClicks(f.TxtObservaciones, "bcdefghij");
    EXPECT_EQ(f.TxtObservaciones->toPlainText(), QString(195, 'a') + "bcdef");
    f.TxtObservaciones->selectAll();
    f.TxtObservaciones->insertPlainText(QString(250, 'z'));
    EXPECT_EQ(f.TxtObservaciones->toPlainText(), QString(200, 'z'));
    {
        GuionMensajes mensajes;
        mensajes.EsperarQueContenga("Han cambiado", Plataforma::RES_SI);
        salir();
    }
    EXPECT_EQ(S().Reglas[0].Observaciones.trimmed(), "Z" + QString(199, 'z'));
}

TEST_F(FrmReglasTest, ElMenuContextualNoSaleDeLasObservacionesYLoQueCambiaSePregunta) {
    FrmReglas f(marco);
    f.show();
    f.Form_Activate();
    QClipboard* portapapeles = QApplication::clipboard();
    const QString guardado = portapapeles->text();
    auto foco = [&](QEvent::Type tipo, Qt::FocusReason razon) {
        QFocusEvent e(tipo, razon);
        QApplication::sendEvent(f.TxtObservaciones, &e);
    };
    const QString pregunta = "Han cambiado las Observaciones, ¿desea mantener dicho cambio?";
    const int estilo = Plataforma::MB_SI_NO | Plataforma::MB_PREGUNTA;

    // The context menu takes the focus from a box already typed in and gives it back: nothing
    // is asked (an unscripted question fails the test); what its "Pegar" put in the box is
    // asked about on leaving.
    QTest::keyClicks(f.TxtObservaciones, "x");
    portapapeles->setText("pegado del menú");
    foco(QEvent::FocusOut, Qt::PopupFocusReason);
    f.TxtObservaciones->selectAll();
    f.TxtObservaciones->paste();
    foco(QEvent::FocusIn, Qt::PopupFocusReason);
    // Another window coming forward is no leaving either.
    foco(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    foco(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(S().Reglas[0].Observaciones, SistemaPrueba::Crear().Reglas[0].Observaciones);
    {
        GuionMensajes mensajes;
        mensajes.Esperar(pregunta, estilo, "¡Atención!", Plataforma::RES_SI);
        foco(QEvent::FocusOut, Qt::TabFocusReason);
    }
    EXPECT_EQ(S().Reglas[0].Observaciones.trimmed(), "Pegado del menú");
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);

    // Cut and undone with the menu: an edit too; "No" puts the stored text back.
    f.TxtObservaciones->selectAll();
    f.TxtObservaciones->cut();
    f.TxtObservaciones->undo();
    {
        GuionMensajes mensajes;
        mensajes.Esperar(pregunta, estilo, "¡Atención!", Plataforma::RES_NO);
        foco(QEvent::FocusOut, Qt::MouseFocusReason);
    }
    EXPECT_EQ(f.TxtObservaciones->toPlainText(), "Pegado del menú");
    EXPECT_EQ(S().Reglas[0].Observaciones.trimmed(), "Pegado del menú");

    // Showing another rule sets the box's text: that is no edit, and nothing is asked.
    f.BotSgte->click();
    foco(QEvent::FocusOut, Qt::MouseFocusReason);
    portapapeles->setText(guardado);
}

TEST_F(FrmReglasTest, DosClicsSeguidosEnLaVistaAbrenUnSoloConstructor) {
    FrmReglas f(marco);
    f.show();
    f.Form_Activate();
    // Every modal window that comes up is cancelled and its title recorded.
    QStringList abiertas;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        abiertas << modal->windowTitle();
        if (QAbstractButton* b = BotonConTexto(modal, "Cancelar"))
            b->click();
    });
    vigia.start();
    // Both clicks are waiting before the first constructor comes up.
    QWidget* vista = f.LstVistaAntecedente->viewport();
    QTest::mouseClick(vista, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(vista, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::qWait(300);
    vigia.stop();
    EXPECT_EQ(abiertas, QStringList{" Constructor del Antecedente en Regla [0]"});
    EXPECT_EQ(S().Reglas, SistemaPrueba::Crear().Reglas);
}

TEST_F(FrmReglasTest, UnTicQueAbreElDialogoDeActivacionSobreviveAUnaActivacionDeLaVentana) {
    // TEMPERATURA passive: rule 1 names only it, so activating it opens the dialog.
    S().Entradas[0].Estado = EV_PASIVA;
    for (Regla& r : S().Reglas)
        for (Termino& t : r.Antecedentes)
            if (MismoNombre(t.Variable, "TEMPERATURA"))
                t.Estado = ET_PASIVO;
    S().Reglas[0].Estado = S().Reglas[2].Estado = ER_SEMIACTIVA;
    S().Reglas[1].Estado = ER_PASIVA;
    FrmReglas f(marco);
    f.RegActual = 1;
    f.Form_Activate();
    GuionMensajes mensajes;
    mensajes.EsperarQueContenga("cambiar el estado", Plataforma::RES_SI);
    GuionAdvertencias avisos;
    avisos.Responder(GuionAdvertencias::AceptarTodas).Responder(GuionAdvertencias::AceptarTodas);
    AlAparecerModal([&](QWidget* w) {
        // The window catches up (as on its activation) while the dialog is open: the row
        // ticked is reloaded under the tick still being handled.
        f.Form_Activate();
        Pulsar(w, "ACTIVAR TODO (Regla y Variables)");
    });
    ClicCasilla(f.LstOpcEstado, f.LstOpcEstado->topLevelItem(0));
    QApplication::processEvents();
    EXPECT_EQ(S().Reglas[1].Estado, ER_ACTIVA);
    EXPECT_EQ(Textos(f.LstOpcEstado), QStringList{"Desactivar"});
}

// The activation dialog cancelled changes nothing: the system keeps its revision (no window
// refreshes) and a tick from the keyboard leaves the file unmodified; a click on the row
// marks the file whatever came of it, as any click on a row of the list does.
TEST_F(FrmReglasTest, CancelarLaActivacionNoCambiaElSistema) {
    // A tick from the keyboard that is cancelled leaves the file as it was; a mouse click on the
    // row, on its box or on its text, marks it whatever the answer.
    enum Como { Teclado, Casilla, Texto };
    for (const Como como : {Teclado, Casilla, Texto}) {
        const bool conRaton = como != Teclado;
        SCOPED_TRACE(como == Teclado ? "teclado" : como == Casilla ? "casilla" : "texto");
        S() = SistemaPrueba::Crear();
        S().Entradas[0].Estado = EV_PASIVA;
        for (Regla& r : S().Reglas)
            for (Termino& t : r.Antecedentes)
                if (MismoNombre(t.Variable, "TEMPERATURA"))
                    t.Estado = ET_PASIVO;
        S().Reglas[1].Estado = ER_PASIVA;
        Kernel::ArchivoActual.Modificado = false;
        const Sistema antes = S();
        FrmReglas f(marco);
        f.RegActual = 1;
        f.show();
        f.Form_Activate();
        marco.llamadas.clear();
        const quint64 revision = Kernel::RevisionSistema();
        GuionMensajes mensajes;
        mensajes.EsperarQueContenga("cambiar el estado", Plataforma::RES_SI);
        QString titulo;
        AlAparecerModal([&](QWidget* w) {
            titulo = w->windowTitle();
            Pulsar(w, "Cancelar");
        });
        QTreeWidgetItem* fila = FilaConTexto(f.LstOpcEstado, "Activar/Semi-Activar");
        if (como == Casilla) {
            ClicCasilla(f.LstOpcEstado, fila);
        } else if (como == Texto) {
            Clic(f.LstOpcEstado, fila);
        } else {
            f.LstOpcEstado->setFocus();
            f.LstOpcEstado->setCurrentItem(fila);
            QTest::keyClick(f.LstOpcEstado, Qt::Key_Space);
        }
        QApplication::processEvents();
        EXPECT_EQ(titulo, " ¿ACTIVAR o SEMI-ACTIVAR Regla [1]?");
        EXPECT_TRUE(S() == antes);
        EXPECT_EQ(Kernel::RevisionSistema(), revision);
        EXPECT_FALSE(marco.llamadas.contains("Ventanas"));
        EXPECT_EQ(bool(Kernel::ArchivoActual.Modificado), conRaton);
        EXPECT_EQ(Textos(f.LstOpcEstado), QStringList{"Activar/Semi-Activar"});
        EXPECT_EQ(f.LblEstadoTxt->text(), "PASIVA");
    }
}

// The tree is the user's: a refresh leaves the node the user stands on, what is open and the
// scroll as they were; navigation makes the rule shown the current node, under the variable
// whose rules the user goes through while that variable lists it, else in its state group.
TEST_F(FrmReglasTest, ElArbolGuardaElSitioDelUsuarioYSoloLaNavegacionLoMueve) {
    // Forty rules, rule k as the fixture's rule k % 3: PRESIÓN lists rule k at its second
    // term when k % 3 is 0, at its first when it is 2, and not at all when it is 1.
    const QList<Regla> tres = SistemaPrueba::Crear().Reglas;
    auto añadir = [&](FrmReglas& f) {
        GuionMensajes mensajes;
        mensajes.EsperarQueContenga("se añadirá al final", Plataforma::RES_ACEPTAR)
            .EsperarQueContenga("en su Antecedente.!", Plataforma::RES_ACEPTAR)
            .EsperarQueContenga("en su Consecuente.!", Plataforma::RES_ACEPTAR);
        GuionAdvertencias avisos;
        avisos.Responder(GuionAdvertencias::Aceptar);
        AlAparecerModal([&](QWidget* ant) {
            auto* c = static_cast<FrmReglasConstructor*>(ant);
            Clic(c->LstEoS, FilaConTexto(c->LstEoS, "PRESIÓN"));
            Clic(c->LstEtiquetas, FilaConTexto(c->LstEtiquetas, "ALTA"));
            c->BotAgregar->click();
            AlAparecerOtroModal(ant, [&](QWidget* con) {
                auto* d = static_cast<FrmReglasConstructor*>(con);
                Clic(d->LstEoS, FilaConTexto(d->LstEoS, "VÁLVULA"));
                Clic(d->LstEtiquetas, FilaConTexto(d->LstEtiquetas, "ABIERTA"));
                d->BotAgregar->click();
                Pulsar(d, "Aceptar");
            });
            Pulsar(c, "Aceptar");
        });
        f.AñadirRegla();
    };
    auto borrarYRestaurar = [&](FrmReglas& f) {
        {
            GuionMensajes mensajes;
            mensajes.EsperarQueContenga("eliminar la actual regla [20]", Plataforma::RES_SI);
            ASSERT_TRUE(f.EliminarRegla());
        }
        AlAparecerModal([](QWidget* w) { Pulsar(w, "Aceptar"); }); // at its former place
        f.DeshacerEliminarRegla();
    };
    auto cambiado = [&](std::function<void()> cambio) {
        return [cambio](FrmReglas& f) {
            cambio();
            Kernel::SistemaCambiado();
            f.ActualizarSiAtrasada();
        };
    };
    struct Caso {
        const char* nombre;
        bool enVariable; // the user clicked rule 20 under PRESIÓN; else in its state group
        std::function<void(FrmReglas&)> hacer;
        const char* actual; // the current node afterwards; nullptr: the place untouched
        int regla;          // the rule on show afterwards
    };
    const Caso casos[] = {
        {"nada cambió", true, [](FrmReglas& f) { f.Form_Activate(); }, nullptr, 20},
        {"un valor actual", true, cambiado([&] { S().Entradas[0].VCrisps[0] = 50; }), nullptr, 20},
        {"un nombre", true, cambiado([&] {
             S().Entradas[1].Nombre = "CAUDAL";
             Rules::RenombrarVariableEnReglas(S(), CLASE_ENTRADA, "PRESIÓN", "CAUDAL");
         }),
         nullptr, 20},
        {"R. Siguiente", true, [](FrmReglas& f) { f.BotSgte->click(); }, "21\\1\\AN", 21},
        // Rule 19 is not listed under PRESIÓN; the next rule that is goes back there.
        {"R. Anterior", true, [](FrmReglas& f) { f.BotAtras->click(); }, "19\\RE", 19},
        {"R. Anterior dos veces", true,
         [](FrmReglas& f) {
             f.BotAtras->click();
             f.BotAtras->click();
         },
         "18\\1\\AN", 18},
        {"Ir a Regla", true,
         [](FrmReglas& f) {
             f.CBoxNReglas->setCurrentIndex(5);
             f.CBoxNReglas_Click(5);
         },
         "5\\0\\AN", 5},
        {"R. Siguiente en los grupos", false, [](FrmReglas& f) { f.BotSgte->click(); }, "21\\RE",
         21},
        {"una regla añadida", true, añadir, "40\\0\\AN", 40},
        {"una regla borrada y restaurada", true, borrarYRestaurar, "20\\0\\AN", 20},
        {"reglas organizadas", true,
         [](FrmReglas& f) {
             AlAparecerModal([](QWidget* w) { w->close(); });
             f.OrganizarReglas();
         },
         "20\\0\\AN", 20},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        S() = SistemaPrueba::Crear();
        S().Reglas.clear();
        for (int k = 0; k < 40; ++k)
            S().Reglas << tres.at(k % 3);
        Kernel::SistemaCambiado();
        FrmReglas f(marco);
        f.show();
        f.Form_Activate();
        f.Nodo("1\\EN")->setExpanded(true);
        QTreeWidgetItem* elegido = f.Nodo(c.enVariable ? "20\\0\\AN" : "20\\RE");
        Clic(f.ArbolReglas, elegido);
        ASSERT_EQ(f.RegActual, 20);
        // The click leaves the user where they clicked.
        EXPECT_EQ(f.ArbolReglas->currentItem(), elegido);
        QScrollBar* barra = f.ArbolReglas->verticalScrollBar();
        if (c.actual) {
            barra->setValue(barra->maximum());
        } else {
            // The user walks on to the last node, at the bottom of the tree.
            f.ArbolReglas->setFocus();
            QTest::keyClick(f.ArbolReglas, Qt::Key_End);
            ASSERT_EQ(f.ArbolReglas->currentItem(), f.Nodo("0\\SA"));
        }
        ASSERT_GT(barra->value(), 0);
        const Lugar antes = LugarDe(f);

        c.hacer(f);
        EXPECT_EQ(f.RegActual, c.regla);
        EXPECT_EQ(f.FraRegla->title(), QStringLiteral(" REGLA [%1] : ").arg(c.regla));
        // The tree shows the system as it is now.
        ASSERT_NE(f.Nodo("1\\EN"), nullptr);
        EXPECT_EQ(f.Nodo("1\\EN")->text(0), NombreClave(S().Entradas[1].Nombre) + " en:");
        if (!c.actual) {
            EXPECT_EQ(LugarDe(f), antes);
            continue;
        }
        const Lugar despues = LugarDe(f);
        EXPECT_EQ(despues.actual, c.actual);
        EXPECT_TRUE(Visible(f, f.ArbolReglas->currentItem()));
        EXPECT_EQ(despues.abiertos, antes.abiertos);
    }
}

// A press on a rule's node takes the focus from the observations typed in: the question comes
// first, and the button is released over it, so no click reaches the tree. Whatever the
// answer, the node the press made current and the rule on show are the same.
TEST_F(FrmReglasTest, TrasLaPreguntaDeLasObservacionesElArbolYLaReglaCoinciden) {
    for (int respuesta : {Plataforma::RES_SI, Plataforma::RES_NO}) {
        SCOPED_TRACE(respuesta);
        S() = SistemaPrueba::Crear();
        FrmReglas f(marco);
        f.show();
        f.Form_Activate();
        ASSERT_EQ(f.RegActual, 0);
        QTest::keyClicks(f.TxtObservaciones, "nota");
        QTreeWidgetItem* nodo = f.Nodo("2\\RE");
        const QPoint donde = f.ArbolReglas->visualItemRect(nodo).center();
        {
            GuionMensajes mensajes;
            mensajes.EsperarQueContenga("Han cambiado las Observaciones", respuesta);
            QFocusEvent fuera(QEvent::FocusOut, Qt::MouseFocusReason);
            QApplication::sendEvent(f.TxtObservaciones, &fuera);
        }
        QTest::mousePress(f.ArbolReglas->viewport(), Qt::LeftButton, {}, donde);
        QTest::mouseRelease(f.StaBarReglas, Qt::LeftButton);
        EXPECT_EQ(f.ArbolReglas->currentItem(), nodo);
        EXPECT_EQ(f.RegActual, 2);
        EXPECT_EQ(f.FraRegla->title(), " REGLA [2] : ");
        EXPECT_EQ(f.Panel("Reg"), "Regla [2] ");
        // The observations were rule 0's, and stay there only when kept.
        EXPECT_EQ(S().Reglas[0].Observaciones.trimmed() == "Nota", respuesta == Plataforma::RES_SI);
    }
}

// An input deleted before the one whose rules the user goes through: that input's node, now
// under a new key, stays open with the user's rule current, and the view where it was.
TEST_F(FrmReglasTest, BorrarUnaEntradaAnteriorNoCierraNiDesplazaElArbol) {
    // Forty rules that name both inputs: no rule goes with TEMPERATURA.
    const QList<Regla> tres = S().Reglas;
    S().Reglas.clear();
    for (int k = 0; k < 40; ++k)
        S().Reglas << tres.at(k % 2 ? 2 : 0);
    FrmReglas f(marco);
    f.show();
    f.Form_Activate();
    f.Nodo("1\\EN")->setExpanded(true);
    f.Nodo("0\\SA")->setExpanded(true);
    QTreeWidgetItem* regla = f.Nodo("20\\1\\AN"); // PRESIÓN is rule 20's second term
    Clic(f.ArbolReglas, regla);
    QScrollBar* barra = f.ArbolReglas->verticalScrollBar();
    barra->setValue(barra->maximum() / 2);
    const int desplazamiento = barra->value();
    ASSERT_GT(desplazamiento, 0);

    {
        GuionAdvertencias avisos;
        avisos.Responder(GuionAdvertencias::AceptarTodas);
        Rules::EliminarTerminosVariable(S(), CLASE_ENTRADA, 0);
    }
    S().Entradas.removeFirst();
    Kernel::SistemaCambiado();
    f.ActualizarSiAtrasada();

    ASSERT_EQ(f.Nodo("20\\0\\AN"), regla);
    EXPECT_EQ(f.ArbolReglas->currentItem(), regla);
    EXPECT_EQ(LugarDe(f).abiertos, (QStringList{"CL", "PA", "SE", "AC", "0\\EN", "0\\SA"}));
    ASSERT_NE(f.Nodo("0\\EN"), nullptr);
    EXPECT_EQ(f.Nodo("0\\EN")->text(0), "PRESIÓN en:");
    EXPECT_EQ(f.Nodo("0\\EN")->childCount(), 40);
    EXPECT_EQ(barra->value(), desplazamiento);

    // The user goes on through PRESIÓN's rules, under its new key.
    f.BotSgte->click();
    EXPECT_EQ(f.RegActual, 21);
    EXPECT_EQ(f.ArbolReglas->currentItem(), f.Nodo("21\\0\\AN"));
    ASSERT_NE(f.ArbolReglas->currentItem(), nullptr);
    EXPECT_EQ(f.ArbolReglas->currentItem()->parent(), f.Nodo("0\\EN"));
}
