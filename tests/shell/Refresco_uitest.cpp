// The windows that stay open while a command elsewhere changes the system show the system as
// it is once the command ends, without being activated again, and a window that already shows
// it does not rebuild.

#include "editors/FrmEntradaModificar.h"
#include "editors/Implicaciones.h"
#include "editors/VentanasEditoresQt.h"
#include "files/Analisis.h"
#include "files/Files.h"
#include "model/Kernel.h"
#include "model/SistemaPrueba.h"
#include "rules/FrmReglaEliminar.h"
#include "rules/FrmReglas.h"
#include "rules/ReglasPrueba.h"
#include "rules/VentanasReglasQt.h"
#include "rules/VistaReglas.h"
#include "shell/ArbolGeneral.h"
#include "shell/FrmGeneral.h"
#include "shell/FrmMdi.h"
#include "shell/SubMain.h"
#include "support/Dobles.h"
#include "support/VentanasPrueba.h"
#include "support/ui/Modales.h"
#include "windows/ArbolVariable.h"
#include "windows/FrmEliminarEoS.h"
#include "windows/FrmEntrada.h"
#include "windows/VentanaVariableWidget.h"
#include "windows/VentanasVariablesQt.h"
#include "workbench/CalculoSalidas.h"
#include "workbench/FrmCalcularSalidas.h"
#include "workbench/VentanasCalculoQt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

using Kernel::SistemaActual;

// A tree as parent key -> its children as "key=text", in order, so two trees compare whole.
using Forma = std::map<QString, QStringList>;

// Walks each top-level item depth first and files every node as "key=text" under its parent's key,
// with top-level items under the empty key; the key is column 0's data for role Rol. Siblings keep
// their on-screen order, so the same nodes in another order compare unequal, and two nodes sharing
// a key pool their children under one entry.
Forma FormaDe(const QTreeWidget* Arbol, int Rol) {
    Forma f;
    // Held in a std::function so the lambda can call itself through the reference it captures.
    std::function<void(const QTreeWidgetItem*, const QString&)> recorrer =
        [&](const QTreeWidgetItem* n, const QString& padre) {
            const QString clave = n->data(0, Rol).toString();
            f[padre] << clave + QLatin1Char('=') + n->text(0);
            for (int i = 0; i < n->childCount(); ++i)
                recorrer(n->child(i), clave);
        };
    for (int i = 0; i < Arbol->topLevelItemCount(); ++i)
        recorrer(Arbol->topLevelItem(i), QString());
    return f;
}

// Builds the same map from a flat list computed from the system, so the expected tree needs no
// widget; each Nodo must carry Padre, Clave and Texto, and the list order sets the order within
// each parent.
template <typename Nodo> Forma FormaDe(const QList<Nodo>& Nodos) {
    Forma f;
    for (const Nodo& n : Nodos)
        f[n.Padre] << n.Clave + QLatin1Char('=') + n.Texto;
    return f;
}

// The fixture system with what a file needs to pass its check: every input with its
// fuzzifier and its 25 values.
Sistema Completo(Sistema s) {
    // Every input gets a singleton fuzzifier with four zero parameters and 25 crisp values, each
    // 0.001 above the first bound of its universe.
    for (Entrada& e : s.Entradas) {
        e.Difusor.Tipo = DF_SINGLETON;
        e.Difusor.PBasicos = {0, 0, 0, 0};
        e.VCrisps = QList<double>(25, e.UniversoDiscurso[0] + 0.001);
    }
    // The engine settings are set once after the loop since they belong to the whole system, not
    // to each input.
    s.MotorInferencia.OpImplicacion = 40;
    s.MotorInferencia.OpAgregacion.Codigo = 10;
    s.MotorInferencia.OpOR.Codigo = 10;
    return s;
}

// Deletes variable Fila of the deletion dialog that the command opens.
void BorrarEnElDialogo(int Fila) {
    // Only registers the answer, which runs when the next modal appears, so it must be called
    // before the command that opens the dialog; a failing ASSERT_NE leaves just this handler, not
    // the test.
    AlAparecerModal([Fila](QWidget* w) {
        auto* d = qobject_cast<FrmEliminarEoS*>(w);
        ASSERT_NE(d, nullptr);
        d->LstVariables->setCurrentRow(Fila);
        d->BotAceptar->click();
    });
}

class Refresco : public ::testing::Test {
protected:
    // The two files differ where a reload must show: rutaB has another title, its second input is
    // CAUDAL instead of PRESIÓN, it has one rule fewer, and its antecedents are renamed to match.
    void SetUp() override {
        rutaA = carpeta.filePath(QStringLiteral("Prueba.QOR"));
        rutaB = carpeta.filePath(QStringLiteral("Otro.QOR"));
        Sistema otro = Completo(SistemaPrueba::Crear());
        ASSERT_TRUE(Files::EscribirSistema(otro, rutaA));
        otro.Titulo = QStringLiteral("Otro");
        otro.Entradas[1].Nombre = QStringLiteral("CAUDAL");
        otro.Reglas.removeLast();
        // Antecedent names are compared trimmed, so padded names still match and the remaining
        // rules keep pointing at the renamed input.
        for (Regla& r : otro.Reglas)
            for (Termino& t : r.Antecedentes)
                if (t.Variable.trimmed() == QStringLiteral("PRESIÓN"))
                    t.Variable = QStringLiteral("CAUDAL");
        ASSERT_TRUE(Files::EscribirSistema(otro, rutaB));
        // Each file is loaded through the same check an open runs; any row whose state is set and
        // differs from "Satisfactorio" goes into the failure text, so a broken fixture names the
        // rows that did not pass.
        for (const QString& ruta : {rutaA, rutaB}) {
            Sistema leido;
            QList<Analisis::Fila> filas;
            const bool cargado = Analisis::CargarSistema(ruta, leido, &filas);
            QString mal;
            for (const Analisis::Fila& f : filas)
                if (!f.Estado.isEmpty() && f.Estado != QStringLiteral("Satisfactorio"))
                    mal += f.Clave + QLatin1Char(' ') + f.Texto + QLatin1Char(' ') + f.Estado +
                           QLatin1Char(';');
            ASSERT_TRUE(cargado) << mal.toStdString();
        }

        // The main window is built first because the variable and rule window sets place their
        // windows in its MDI area.
        mdi = std::make_unique<FrmMdi>(VentanasDePrueba());
        variables = std::make_unique<VentanasVariablesQt>(VentanasDePrueba(), mdi->Area());
        reglas = std::make_unique<VentanasReglasQt>(VentanasDePrueba(), mdi->Area());
        calculo = std::make_unique<VentanasCalculoQt>(VentanasDePrueba());
        editores = std::make_unique<VentanasEditoresQt>(VentanasDePrueba());
        mdi->resize(1400, 1000);
        mdi->show();
        {
            GuionArchivos archivos;
            archivos.ResponderAbrir(rutaA);
            mdi->Accion(QStringLiteral("mnuArchivoAbrir"))->trigger();
        }
        ASSERT_TRUE(Kernel::ArchivoActual.Abierto);
        VentanasPrograma& v = VentanasDePrueba();
        // Set once the file is open and before the input window opens.
        SubMain::OpcionesActuales.MaxVentanasEntrada = 2;
        v.AbrirVentanaEntrada(1); // PRESIÓN
        v.AbrirVentanaSalida(0);  // VÁLVULA
        v.MostrarReglas();
        v.VerGeneral();
        // Kept in QPointers so a window the program deletes reads as null rather than dangling;
        // Reconstrucciones then gives -1 for it.
        general = FrmGeneral::Instancia();
        ASSERT_TRUE(general && general->isVisible());
        // The node whose help the status line shows.
        general->ArbolDatosGenerales->setCurrentItem(general->Nodo(QStringLiteral("ENTRADA\\1")));
        // value(0) yields null on an empty list and qobject_cast passes null through, so a missing
        // window fails the assertion below instead of crashing here.
        entrada = qobject_cast<VentanaVariableWidget*>(Kernel::VentanasEntrada.value(0));
        salida = qobject_cast<VentanaVariableWidget*>(Kernel::VentanasSalida.value(0));
        ventanaReglas = reglas->Reglas();
        // The rules that name PRESIÓN, listed under its node.
        if (QTreeWidgetItem* presion = ventanaReglas->Nodo(QStringLiteral("1\\EN")))
            presion->setExpanded(true);
        ASSERT_TRUE(entrada && salida && ventanaReglas && ventanaReglas->isVisible());
    }
    // Destroyed in reverse order of creation, the main window last, since the other window sets
    // were built on its area.
    void TearDown() override {
        editores.reset();
        calculo.reset();
        reglas.reset();
        variables.reset();
        mdi.reset();
    }

    // Triggers the main window's action found by object name, the same path a menu click takes.
    void Orden(const char* Accion) { mdi->Accion(QString::fromLatin1(Accion))->trigger(); }

    // TEMPERATURA, the first input, deleted from the menu: rule 1 named only it and goes.
    void BorrarTemperatura() {
        // Both warnings are accepted and the message naming the dropped rule is answered; every
        // script and the dialog answer are set up before the command, since it shows them while it
        // runs.
        GuionAdvertencias avisos;
        avisos.Responder(GuionAdvertencias::AceptarTodas)
            .Responder(GuionAdvertencias::AceptarTodas);
        GuionMensajes mensajes;
        mensajes.EsperarQueContenga("regla nº 1,", Plataforma::RES_ACEPTAR);
        BorrarEnElDialogo(0);
        Orden("mnuVariablesEE");
    }

    // What each open window shows against what the system asks it to show; the first
    // difference, or an empty text.
    QString Desfase() const {
        // Each visible window is checked against what ArbolGeneral, ArbolVariable and VistaReglas
        // build from SistemaActual right now; hidden windows are skipped, so after a close only
        // what is still on screen must agree.
        const Sistema& s = SistemaActual;
        FrmGeneral* general = FrmGeneral::Instancia();
        if (general && general->isVisible()) {
            if (FormaDe(general->ArbolDatosGenerales, Qt::UserRole) !=
                FormaDe(ArbolGeneral::NodosArbol(s, Kernel::ArchivoActual)))
                return QStringLiteral("el árbol de la vista general");
            // The help text the status line should show comes from the section and element of the
            // general tree's current node.
            const QString ayuda =
                ArbolGeneral::TextoAyuda(s, general->SeccionNodo(), general->ElementoNodo());
            if (general->StaBarGeneral->findChild<QLabel*>(QStringLiteral("Inf"))->text() != ayuda)
                return QStringLiteral("la línea de estado de la vista general");
        }
        // Input and output windows are checked alike; an entry that is not a
        // VentanaVariableWidget, or is hidden, is skipped.
        for (int tipo : {CLASE_ENTRADA, CLASE_SALIDA})
            for (QObject* o :
                 tipo == CLASE_ENTRADA ? Kernel::VentanasEntrada : Kernel::VentanasSalida) {
                auto* w = qobject_cast<VentanaVariableWidget*>(o);
                if (!w || !w->isVisible())
                    continue;
                // Both the title and the whole data tree must match, so a window still keyed by
                // its old variable index fails here.
                if (w->windowTitle() != ArbolVariable::Titulo(s, tipo, w->IdVariable()) ||
                    FormaDe(w->ArbolDatos, Qt::UserRole) !=
                        FormaDe(ArbolVariable::Nodos(s, tipo, w->IdVariable())))
                    return QStringLiteral("la ventana de ") + w->windowTitle();
            }
        if (ventanaReglas && ventanaReglas->isVisible()) {
            // A variable's rules are listed while its node is open.
            QSet<QString> abiertas;
            // Only the children of the first top-level item count as variable nodes, and the loop
            // condition checks that a top-level item exists before reading it; the expected tree
            // is built with the same open set, so collapsed nodes are expected empty.
            QTreeWidget* arbol = ventanaReglas->ArbolReglas;
            for (int i = 0; arbol->topLevelItemCount() && i < arbol->topLevelItem(0)->childCount();
                 ++i)
                if (QTreeWidgetItem* n = arbol->topLevelItem(0)->child(i); n->isExpanded())
                    abiertas.insert(n->data(0, Qt::UserRole).toString());
            if (FormaDe(arbol, Qt::UserRole) != FormaDe(VistaReglas::NodosArbol(s, abiertas)))
                return QStringLiteral("el árbol de la ventana de reglas");
            // With n rules the rule frame shows only when n > 0 and the panel reads "Nº Reglas:
            // n"; for example, after one of three rules is deleted it must read "Nº Reglas: 2".
            const int n = int(s.Reglas.size());
            if (ventanaReglas->FraRegla->isVisible() != (n > 0))
                return QStringLiteral("la regla de la ventana de reglas");
            if (ventanaReglas->Panel(QStringLiteral("NReg")).trimmed() !=
                QStringLiteral("Nº Reglas: %1").arg(n))
                return QStringLiteral("la cuenta de reglas de la ventana de reglas");
            // RegActual is the rule the window holds as shown; the combo's index, its item count
            // and the antecedent list must all agree with it.
            if (n > 0 && ventanaReglas->CBoxNReglas->currentIndex() != ventanaReglas->RegActual)
                return QStringLiteral("el número de regla de la ventana de reglas");
            if (n > 0) {
                QStringList filas;
                // Antecedent rows are compared by their text only, in order.
                for (const VistaReglas::Fila& f :
                     VistaReglas::FilasAntecedente(s, ventanaReglas->RegActual))
                    filas << f.Texto;
                QStringList mostradas;
                for (int i = 0; i < ventanaReglas->LstVistaAntecedente->topLevelItemCount(); ++i)
                    mostradas << ventanaReglas->LstVistaAntecedente->topLevelItem(i)->text(0);
                if (filas != mostradas || ventanaReglas->CBoxNReglas->count() != n)
                    return QStringLiteral("la regla de la ventana de reglas");
            }
        }
        return QString();
    }

    // The rebuilds of every window still open.
    QList<int> Reconstrucciones() const {
        // Fixed order general, input, output, rules, with -1 for a window already deleted, so two
        // lists taken before and after a command compare slot by slot.
        QList<int> r;
        r << (general ? general->Reconstrucciones() : -1);
        r << (entrada ? entrada->Reconstrucciones() : -1);
        r << (salida ? salida->Reconstrucciones() : -1);
        r << (ventanaReglas ? ventanaReglas->Reconstrucciones() : -1);
        return r;
    }

    // Every open child window activated in turn.
    void ActivarCadaVentana() {
        // Activation is what a window could react to with a rebuild, so counts taken before and
        // after this show whether an up-to-date window rebuilt anyway; hidden subwindows are left
        // alone.
        for (QMdiSubWindow* w : mdi->Area()->subWindowList())
            if (w->isVisible())
                mdi->Area()->setActiveSubWindow(w);
    }

    // Declared before the window members, so they are destroyed after them.
    CarpetaProgramaTemporal programa;
    EsperaInstantanea espera;
    VistaProcesoGrabada proceso;
    SistemaPrueba::GlobalesGuardados guardados;
    // Holds rutaA and rutaB; each SetUp writes both files into it again.
    QTemporaryDir carpeta;
    QString rutaA, rutaB;
    std::unique_ptr<FrmMdi> mdi;
    std::unique_ptr<VentanasVariablesQt> variables;
    std::unique_ptr<VentanasReglasQt> reglas;
    std::unique_ptr<VentanasCalculoQt> calculo;
    std::unique_ptr<VentanasEditoresQt> editores;
    QPointer<FrmGeneral> general;
    QPointer<VentanaVariableWidget> entrada;
    QPointer<VentanaVariableWidget> salida;
    QPointer<FrmReglas> ventanaReglas;
};

} // namespace

TEST_F(Refresco, CadaVentanaMuestraElSistemaTrasUnaOrdenHechaEnOtraParte) {
    // One command: hacer runs it through the user interface, hecho checks its effect on the
    // system, and quedanAbiertas is false for the commands that close the system.
    struct Cambio {
        const char* nombre;
        std::function<void()> hacer;
        // What the command did, and whether the windows stay open after it.
        std::function<bool(const Sistema&)> hecho;
        bool quedanAbiertas = true;
    };
    // Each hecho measures against the fixture's two inputs and three rules; for example, deleting
    // TEMPERATURA must leave one input and two rules, since rule 1 goes with it.
    const Cambio cambios[] = {
        {"una orden que no cambia nada", [&] { Orden("mnuVerGeneral"); },
         [](const Sistema& s) { return s.Entradas.size() == 2 && s.Reglas.size() == 3; }},
        {"borrar una entrada", [&] { BorrarTemperatura(); },
         [](const Sistema& s) { return s.Entradas.size() == 1 && s.Reglas.size() == 2; }},
        {"borrar la salida",
         [&] {
             GuionAdvertencias avisos;
             avisos.Responder(GuionAdvertencias::AceptarTodas)
                 .Responder(GuionAdvertencias::AceptarTodas);
             GuionMensajes mensajes;
             // Three messages are scripted, one for each of the fixture's three rules, and hecho
             // then expects the rule list empty.
             for (int k = 0; k < 3; ++k)
                 mensajes.EsperarQueContenga("regla nº 0,", Plataforma::RES_ACEPTAR);
             BorrarEnElDialogo(0);
             Orden("mnuVariablesES");
         },
         [](const Sistema& s) { return s.Salidas.isEmpty() && s.Reglas.isEmpty(); }},
        {"cambiar el nombre de una variable en su editor",
         [&] {
             // The previous presenter is kept and put back after the click, so later cases get it
             // back; this one accepts any implications prompt.
             auto anterior = Implicaciones::InstalarPresentador(
                 [] { Implicaciones::Responder(Implicaciones::RD_ACEPTAR); });
             AlAparecerModal([](QWidget* w) {
                 auto* f = qobject_cast<FrmEntradaModificar*>(w);
                 ASSERT_NE(f, nullptr);
                 f->TxtNombre->setFocus();
                 f->TxtNombre->selectAll();
                 // Typed in lower case; hecho compares trimmed and upper-cased, so the stored case
                 // does not matter, and rule 0's second antecedent must follow the new name.
                 QTest::keyClicks(f->TxtNombre, "caudal");
                 QTest::keyClick(f->TxtNombre, Qt::Key_Return);
                 f->BotAceptar->click();
             });
             entrada->BotModParametros->click();
             Implicaciones::InstalarPresentador(anterior);
         },
         [](const Sistema& s) {
             return s.Entradas[1].Nombre.trimmed().toUpper() == QStringLiteral("CAUDAL") &&
                    s.Reglas[0].Antecedentes[1].Variable.trimmed() == QStringLiteral("CAUDAL");
         }},
        {"cambiar un valor actual",
         [&] {
             AlAparecerModal([](QWidget* w) {
                 auto* c = qobject_cast<FrmCalcularSalidas*>(w);
                 ASSERT_NE(c, nullptr);
                 c->LstEntradas_ItemClick(c->LstEntradas->topLevelItem(1)); // PRESIÓN
                 // Typed with a decimal comma; hecho expects PRESIÓN's first crisp value to read
                 // 0.5, and value(0) gives 0 on an empty list, so a lost value fails too.
                 c->TboxValor->setText(QStringLiteral("0,5"));
                 QTest::keyClick(c->TboxValor, Qt::Key_Return);
                 c->close();
             });
             Orden("mnuInferenciaCalcularSalidas");
         },
         [](const Sistema& s) { return s.Entradas[1].VCrisps.value(0) == 0.5; }},
        {"borrar una regla",
         [&] {
             GuionMensajes mensajes;
             // Answered yes, and hecho expects three rules to become two.
             mensajes.EsperarQueContenga("eliminar la actual regla [0]", Plataforma::RES_SI);
             AlAparecerModal([](QWidget* w) {
                 auto* d = qobject_cast<FrmReglaEliminar*>(w);
                 ASSERT_NE(d, nullptr);
                 ReglasPrueba::Clic(d->LstReglas, d->LstReglas->topLevelItem(0));
                 ReglasPrueba::Pulsar(d, "Aceptar");
             });
             Orden("mnuReglasE");
         },
         [](const Sistema& s) { return s.Reglas.size() == 2; }},
        {"cerrar el sistema", [&] { Orden("mnuArchivoCerrar"); },
         [](const Sistema& s) { return !Kernel::ArchivoActual.Abierto && s.Entradas.isEmpty(); },
         false},
        {"abrir otro sistema",
         [&] {
             GuionMensajes mensajes;
             mensajes.EsperarQueContenga("Previamente debe ser cerrado", Plataforma::RES_SI);
             GuionArchivos archivos;
             archivos.ResponderAbrir(rutaB);
             Orden("mnuArchivoAbrir");
         },
         [](const Sistema& s) { return s.Titulo.trimmed() == QStringLiteral("Otro"); }, false},
    };
    // Each case starts from freshly built windows; TearDown and SetUp are called by hand because
    // all cases share one test body.
    for (const Cambio& c : cambios) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        // Before the command every window must already agree, so any later difference comes from
        // the command.
        ASSERT_TRUE(Desfase().isEmpty()) << Desfase().toStdString();
        // Copied so the rebuild bound below can tell whether the command changed the system at
        // all.
        const Sistema antes = SistemaActual;
        const QList<int> previas = Reconstrucciones();
        c.hacer();
        ASSERT_TRUE(c.hecho(SistemaActual));
        // The windows that show the system stay open through the command, or the command
        // closed them all; either way every window on the screen shows the system as it is
        // now, though none was activated.
        EXPECT_EQ(ventanaReglas->isVisible(), c.quedanAbiertas);
        EXPECT_EQ(entrada && entrada->isVisible(), c.quedanAbiertas);
        EXPECT_TRUE((FrmGeneral::Instancia() && FrmGeneral::Instancia()->isVisible()) ||
                    !Kernel::ArchivoActual.Abierto);
        EXPECT_EQ(Desfase(), QString());
        const QList<int> tras = Reconstrucciones();
        // A window may rebuild at most once when the system changed and not at all when it equals
        // the copy; for example, the rules window going from 1 to 2 rebuilds passes after a rule
        // is deleted but fails after the command that changes nothing. Slots at -1, deleted
        // windows, are skipped.
        for (int i = 0; i < previas.size(); ++i) {
            if (tras[i] >= 0) {
                EXPECT_LE(tras[i] - previas[i], SistemaActual == antes ? 0 : 1) << "ventana " << i;
            }
        }
        // A window that shows the system as it is does nothing when activated again.
        ActivarCadaVentana();
        EXPECT_EQ(Reconstrucciones(), tras);
        EXPECT_EQ(Desfase(), QString());
    }
}

TEST_F(Refresco, BorrarUnaEntradaAnteriorDejaCadaArbolComoElUsuarioLoTenia) {
    // PRESIÓN's window: "Valores" open, "Universo de Discurso" chosen, scrolled down a row.
    QTreeWidget* datos = entrada->ArbolDatos;
    entrada->Nodo("15\\1")->setExpanded(true);
    QTreeWidgetItem* universo = entrada->Nodo("16\\1");
    datos->setCurrentItem(universo);
    // Scrolling to 1 needs a scroll range of at least one step, so that is asserted first.
    ASSERT_GE(datos->verticalScrollBar()->maximum(), 1);
    datos->verticalScrollBar()->setValue(1);
    // The rules window: PRESIÓN's rules (opened by the fixture) and VÁLVULA's listed, rule 0
    // chosen under PRESIÓN, where it is listed at its second term.
    ventanaReglas->Nodo("0\\SA")->setExpanded(true);
    QTreeWidgetItem* regla = ventanaReglas->Nodo("0\\1\\AN");
    ReglasPrueba::Clic(ventanaReglas->ArbolReglas, regla);
    ASSERT_EQ(ventanaReglas->ArbolReglas->currentItem(), regla);
    // The general view: PRESIÓN chosen (by the fixture).
    QTreeWidgetItem* presion = general->Nodo("ENTRADA\\1");
    ASSERT_EQ(general->ArbolDatosGenerales->currentItem(), presion);

    BorrarTemperatura();
    ASSERT_EQ(SistemaActual.Entradas.size(), 1);

    // The same window now shows input 0; its item keys carry the new index ("16\\1" becomes
    // "16\\0"), but the items are the same objects, so expansion, selection and scroll position
    // survive.
    ASSERT_EQ(entrada->IdVariable(), 0);
    EXPECT_EQ(entrada->Nodo("16\\0"), universo);
    ASSERT_NE(entrada->Nodo("15\\0"), nullptr);
    EXPECT_TRUE(entrada->Nodo("15\\0")->isExpanded());
    EXPECT_EQ(datos->currentItem(), universo);
    EXPECT_TRUE(universo->isSelected());
    EXPECT_EQ(datos->verticalScrollBar()->value(), 1);

    // PRESIÓN is input 0 now, and rule 0 names it in its first term.
    QTreeWidgetItem* variable = ventanaReglas->Nodo("0\\EN");
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->text(0), "PRESIÓN en:");
    EXPECT_TRUE(variable->isExpanded());
    EXPECT_EQ(ventanaReglas->Nodo("1\\EN"), nullptr);
    // The output's node, moved up a place, stays open.
    ASSERT_NE(ventanaReglas->Nodo("0\\SA"), nullptr);
    EXPECT_TRUE(ventanaReglas->Nodo("0\\SA")->isExpanded());
    // The rule item keeps its object while the input index inside its key drops from 1 to 0.
    EXPECT_EQ(ventanaReglas->Nodo("0\\0\\AN"), regla);
    EXPECT_EQ(ventanaReglas->ArbolReglas->currentItem(), regla);

    // The general tree re-keys its node in place too, and ElementoNodo reports the new index.
    EXPECT_EQ(general->Nodo("ENTRADA\\0"), presion);
    EXPECT_EQ(general->ArbolDatosGenerales->currentItem(), presion);
    EXPECT_EQ(general->ElementoNodo(), "0");
    EXPECT_EQ(Desfase(), QString());
}

TEST_F(Refresco, OtroSistemaAbiertoMuestraSuArbolDeReglasDesdeCero) {
    // Every variable's rules listed (PRESIÓN's by the fixture).
    for (const char* clave : {"0\\EN", "0\\SA"})
        ventanaReglas->Nodo(QString::fromLatin1(clave))->setExpanded(true);
    {
        GuionMensajes mensajes;
        mensajes.EsperarQueContenga("Previamente debe ser cerrado", Plataforma::RES_SI);
        GuionArchivos archivos;
        archivos.ResponderAbrir(rutaB);
        Orden("mnuArchivoAbrir");
    }
    ASSERT_EQ(SistemaActual.Titulo.trimmed(), QStringLiteral("Otro"));
    // Opening another system closes the windows, so the rules window is shown again; the QPointer
    // still targets a visible window, so the same window object is reused.
    VentanasDePrueba().MostrarReglas();
    ASSERT_TRUE(ventanaReglas->isVisible());
    // Closed as in a window just made, and each opens on its rules.
    for (const char* clave : {"0\\EN", "1\\EN", "0\\SA"}) {
        // Keys like "0\\EN" exist in both systems, yet none keeps its earlier open state: each
        // starts collapsed and childless and gets its rules only once opened.
        QTreeWidgetItem* n = ventanaReglas->Nodo(QString::fromLatin1(clave));
        ASSERT_NE(n, nullptr) << clave;
        EXPECT_FALSE(n->isExpanded()) << clave;
        EXPECT_EQ(n->childCount(), 0) << clave;
        n->setExpanded(true);
        // Looked up again after expanding instead of reusing n.
        ASSERT_NE(ventanaReglas->Nodo(QString::fromLatin1(clave)), nullptr) << clave;
        EXPECT_GT(ventanaReglas->Nodo(QString::fromLatin1(clave))->childCount(), 0) << clave;
    }
    // The second input is shown under the name it has in rutaB.
    EXPECT_EQ(ventanaReglas->Nodo("1\\EN")->text(0), "CAUDAL en:");
    EXPECT_EQ(Desfase(), QString());
}
