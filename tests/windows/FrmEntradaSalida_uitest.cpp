/*
 * UI tests that drive the input and output variable windows inside a real QMdiArea and check what
 * the user sees. Before each test the fixture loads the Ejemplo system into the Kernel globals,
 * marks the file open, and empties both window registries. Windows are opened through
 * VentanasDePrueba(), the same way the application opens them. The tests then click, double click
 * and press keys on the data tree and inspect its nodes, the help and position texts, the drawing
 * operations, the labels and the geometry. Requests to open an editor are read back from the
 * llamadas list of the EditoresGrabados member.
 */
#include "support/VentanasPrueba.h"
#include "windows/FrmEntrada.h"
#include "windows/FrmSalida.h"

#include "common/AreaDibujoWidget.h"
#include "common/Plataforma.h"
#include "geometry/Graphs.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"
#include "shell/SubMain.h"
#include "support/Dobles.h"
#include "support/Montajes.h"
#include "windows/ManagementWindows.h"
#include "windows/VentanasVariablesQt.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using Montajes::Conjunto;
using Plataforma::Pixeles;

namespace {

// Records where the windows send the user instead of opening the editors.
class EditoresGrabados : public ParteDePrueba {
public:
    // Each request becomes one text line, for example "Entrada 1 C 2" for input 1, tab C, fuzzy
    // set 2, so a test can compare the whole sequence of requests with a single QStringList.
    void ModificarEntrada(int i, const QString& tab, int cd) override {
        llamadas << QStringLiteral("Entrada %1 %2 %3").arg(i).arg(tab).arg(cd);
    }
    void ModificarSalida(int i, const QString& tab, int cd) override {
        llamadas << QStringLiteral("Salida %1 %2 %3").arg(i).arg(tab).arg(cd);
    }
    // In these tests every editor request is followed by a "Menus" entry, which is why the
    // expected lists come in pairs.
    void ActualizarMenus() override { llamadas << QStringLiteral("Menus"); }
    QStringList llamadas;
};

// Input 0, "SIN", has no fuzzy sets and a singleton fuzzifier. Input 1, "nivel", has three sets
// over 0..10 and an extended trapezoid fuzzifier. The single output, "VALVULA", is passive and has
// one set. Each universe reaches 0.001 beyond the range its sets cover.
Sistema Ejemplo() {
    Sistema s;
    Entrada vacia;
    vacia.Nombre = "SIN";
    vacia.UniversoDiscurso = {-1.001, 1.001};
    vacia.Difusor.Tipo = DF_SINGLETON;
    vacia.Difusor.PBasicos = {-0.0015, -0.0005, 0.0005, 0.0015};
    vacia.VCrisps = QList<double>(25, 0.0);
    Entrada e;
    e.Nombre = "nivel";
    e.UniversoDiscurso = {-0.001, 10.001};
    e.Difusor.Tipo = DF_TRAPECIO_EXTENDIDO;
    e.Difusor.PBasicos = {-1, -0.5, 0.5, 1};
    e.Difusor.PExtendidos = {-0.75, 0.5};
    e.ConjDifusos = {Conjunto("BAJO", CD_L, -0.001, 0, 2, 5),
                     Conjunto("MEDIO", CD_TRIANGULO, 2, 5, 5, 8),
                     Conjunto("ALTO", CD_TRAPECIO, 5, 8, 10, 10.001)};
    // Input 1 gets 25 crisp values, all equal to 5.0.
    e.VCrisps = QList<double>(25, 5.0);
    s.Entradas = {vacia, e};
    Salida o;
    o.Nombre = "VALVULA";
    o.Estado = EV_PASIVA;
    o.UniversoDiscurso = {-0.001, 100.001};
    o.ConjDifusos = {Conjunto("CERRADA", CD_TRAPECIO, 0, 0, 10, 50)};
    s.Salidas = {o};
    return s;
}

class VentanasVariable : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from the same example system, with the file marked open, no registered
        // windows and default options, so window slots and titles are predictable.
        Kernel::SistemaActual = Ejemplo();
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
        Kernel::VentanasEntrada.clear();
        Kernel::VentanasSalida.clear();
        SubMain::OpcionesActuales = Opciones{};
        // The area is shown at a fixed size so the subwindows are visible and the mouse clicks
        // land on laid-out items.
        area.resize(1200, 900);
        area.show();
    }
    void TearDown() override {
        // The windows part is destroyed before the system and the file are cleared.
        parte.reset();
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
    }
    FrmEntrada* Entrada(int ranura) {
        // QList::value gives nullptr for an empty slot, and qobject_cast gives nullptr for a
        // window of the other kind. The callers test for that with ASSERT_NE.
        return qobject_cast<FrmEntrada*>(Kernel::VentanasEntrada.value(ranura));
    }
    FrmSalida* Salida(int ranura) {
        return qobject_cast<FrmSalida*>(Kernel::VentanasSalida.value(ranura));
    }
    // A click on the node with that key, as the user does it.
    void Pulsar(VentanaVariableWidget* v, const QString& clave) {
        QTreeWidgetItem* n = v->Nodo(clave);
        ASSERT_NE(n, nullptr) << clave.toStdString();
        // A node under a collapsed parent has an empty visual rectangle, so every ancestor is
        // expanded first and the click has somewhere to land.
        for (QTreeWidgetItem* p = n->parent(); p; p = p->parent())
            p->setExpanded(true);
        v->ArbolDatos->scrollToItem(n);
        const QRect r = v->ArbolDatos->visualItemRect(n);
        // The click goes to the viewport at the centre of the item, so it passes through Qt's
        // normal mouse handling and not through a direct call.
        QTest::mouseClick(v->ArbolDatos->viewport(), Qt::LeftButton, {}, r.center());
    }
    void DobleClick(VentanaVariableWidget* v, QPoint donde) {
        QTest::mouseDClick(v->ArbolDatos->viewport(), Qt::LeftButton, {}, donde);
        // Events posted while the double click is handled are processed before the test checks the
        // result.
        QCoreApplication::processEvents();
    }
    QPoint ZonaVacia(VentanaVariableWidget* v) {
        // This point is 5 px from the left edge and 3 px above the bottom of the viewport, below
        // the last item of these trees, so a double click there hits no node.
        return QPoint(5, v->ArbolDatos->viewport()->height() - 3);
    }

    QMdiArea area;
    EditoresGrabados editores;
    // The area member is declared before this one, so it already exists when the windows part is
    // built on it.
    std::unique_ptr<VentanasVariablesQt> parte =
        std::make_unique<VentanasVariablesQt>(VentanasDePrueba(), &area);
    GuionMensajes mensajes;
};

// Counts the line operations drawn in colour c. An ancho of -1 means any width. Each matching
// operation adds its bool, 1, to n.
int Lineas(const AreaDibujo& a, ColorDibujo c, int ancho = -1) {
    int n = 0;
    for (const OperacionDibujo& op : a.Operaciones())
        n += op.Tipo == OperacionDibujo::Linea && op.Color == c && (ancho < 0 || op.Ancho == ancho);
    return n;
}

} // namespace

TEST_F(VentanasVariable, LaVentanaDeEntradaMuestraSuArbolSusDibujosYSuPosicion) {
    // Input 1 is opened first, so it lands in slot 0: its variable id is 1 and its window id is 0.
    VentanasDePrueba().AbrirVentanaEntrada(1);
    FrmEntrada* f = Entrada(0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->IdEntrada(), 1);
    EXPECT_EQ(f->property("IdEntrada").toInt(), 1);
    EXPECT_EQ(f->IdVentanaEntrada(), 0);
    auto* marco = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(marco, nullptr);
    EXPECT_TRUE(marco->isVisible());
    EXPECT_EQ(area.activeSubWindow(), marco);
    EXPECT_EQ(marco->windowTitle(), " nivel - Variable de Entrada [1]");
    // The frame shows the icon of the variable's state.
    EXPECT_EQ(marco->windowIcon().cacheKey(), Recursos::Icono("ENTRADA_ACTIVA").cacheKey());
    EXPECT_EQ(f->BotModParametros->text(), " Modificar Parámetros");
    // The position text is the variable index over the number of inputs: index 1 of 2 inputs gives
    // "1 / 2".
    EXPECT_EQ(f->TextoPosicion(), "1 / 2");
    EXPECT_EQ(f->TextoAyuda(), "Seleccione el parámetro a modificar.");
    // The tree taking the focus is no click on a node: the help line stays.
    QFocusEvent foco(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    // A focus event is sent straight to the tree to show that gaining focus alone does not change
    // the help text.
    QApplication::sendEvent(f->ArbolDatos, &foco);
    EXPECT_EQ(f->TextoAyuda(), "Seleccione el parámetro a modificar.");
    EXPECT_EQ(f->StaBarEntradas->objectName(), "StaBarEntradas");

    // Root expanded, the rest closed; the sets and their details below it.
    QTreeWidget* arbol = f->ArbolDatos;
    ASSERT_EQ(arbol->topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = arbol->topLevelItem(0);
    EXPECT_TRUE(raiz->isExpanded());
    EXPECT_EQ(raiz->text(0), "Entrada [1]: ");
    EXPECT_EQ(raiz->childCount(), 10);
    EXPECT_EQ(raiz->child(9)->text(0), "C.Difuso [2]: ALTO");
    EXPECT_FALSE(f->Nodo("17\\1")->isExpanded());
    EXPECT_EQ(f->Nodo("20\\1")->text(0), "P.Extendidos: [(-0,75:0,5)]");
    EXPECT_EQ(f->Nodo("20\\0\\1")->icon(0).cacheKey(), f->IconosEntrada.value("L").cacheKey());
    EXPECT_FALSE(f->IconosEntrada.value("Trapecio Extendido").isNull());

    // Both drawings, in the shapes' colours, with their scales and the membership labels.
    EXPECT_GT(Lineas(*f->PBoxConjDif, Graphs::ColorTipo(CD_TRIANGULO)), 0);
    EXPECT_GT(Lineas(*f->PBoxDifusor, Graphs::ColorTipo(DF_TRAPECIO_EXTENDIDO)), 0);
    EXPECT_EQ(f->LblEtiquetaSeleccionada->text(), "C. DIFUSOS - ETIQUETAS LINGÜÍSTICAS");
    // Decimals are shown with a comma, with four places on the axis labels and two on the
    // membership scale.
    EXPECT_EQ(f->LblMax->text(), "10,0000");
    EXPECT_EQ(f->LblMinD->text(), "-1,0000");
    // There are ten scale labels for an input window, five for each of its two drawings. An output
    // window has no fuzzifier drawing and has five.
    ASSERT_EQ(f->Lbl.size(), 10);
    EXPECT_EQ(f->Lbl[0]->text(), "1,00");
    EXPECT_EQ(f->Lbl[4]->text(), "0,00");
    EXPECT_EQ(f->Lbl[7]->text(), "0,50");
    // Label 0 ("1,00") sits above label 4 ("0,00"), so the membership scale runs downward from 1
    // to 0.
    EXPECT_LT(f->Lbl[0]->y(), f->Lbl[4]->y());
    EXPECT_EQ(f->LblGDifusor->text(), "DIFUMINADOR");
    // Layout: tree top left, button below it as wide, fuzzifier to the right, sets below.
    EXPECT_EQ(f->BotModParametros->width(), arbol->width());
    EXPECT_GT(f->BotModParametros->y(), arbol->geometry().bottom());
    EXPECT_GT(f->PBoxDifusor->x(), arbol->geometry().right());
    EXPECT_GT(f->PBoxConjDif->y(), f->BotModParametros->geometry().bottom());
    EXPECT_LE(f->PBoxConjDif->geometry().right(), f->width());
    EXPECT_LE(f->PBoxDifusor->geometry().right(), f->width());
}

TEST_F(VentanasVariable, PulsacionesDobleClickYTeclasAbrenElEditorEnSuPestana) {
    VentanasDePrueba().AbrirVentanaEntrada(1);
    FrmEntrada* f = Entrada(0);
    ASSERT_NE(f, nullptr);
    // Nothing clicked yet that names a tab: a double click (on the root) opens nothing.
    const QPoint raiz = f->ArbolDatos->visualItemRect(f->Nodo("10\\1")).center();
    DobleClick(f, raiz);
    EXPECT_TRUE(editores.llamadas.isEmpty());
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);

    // Set 2: help, highlight and heading; a double click on the empty area opens it.
    Pulsar(f, "20\\2\\1");
    EXPECT_EQ(f->TextoAyuda(), "Conjunto Difuso [2] (doble click para modificar)");
    EXPECT_EQ(f->LblEtiquetaSeleccionada->text(), "ETIQUETA SELECCIONADA: << ALTO >>");
    EXPECT_EQ(f->PestañaEditor(), "C");
    EXPECT_EQ(f->ConjDifSeleccionado(), 2);
    DobleClick(f, ZonaVacia(f));
    EXPECT_EQ(editores.llamadas, (QStringList{"Entrada 1 C 2", "Menus"}));
    // Opening the editor also marks the file as modified.
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);

    // The fuzzifier's extended points (code 20 below the fuzzifier): tab D, same set.
    Pulsar(f, "20\\1");
    EXPECT_EQ(f->TextoAyuda(),
              "Parámetros Extendidos del Difuminador (doble click para modificar)");
    EXPECT_EQ(f->PestañaEditor(), "D");
    // The fuzzifier node changes the tab to "D" but keeps the set chosen before, 2.
    EXPECT_EQ(f->ConjDifSeleccionado(), 2);
    // The root keeps the remembered tab; Enter and Space act like a double click.
    Pulsar(f, "10\\1");
    EXPECT_EQ(f->TextoAyuda(), "Variable de entrada al sistema");
    editores.llamadas.clear();
    // The record and the modified flag are reset, so each key can be seen producing its own
    // request pair.
    Kernel::ArchivoActual.Modificado = false;
    QTest::keyClick(f->ArbolDatos, Qt::Key_Return);
    QTest::keyClick(f->ArbolDatos, Qt::Key_Space);
    EXPECT_EQ(editores.llamadas, (QStringList{"Entrada 1 D 2", "Menus", "Entrada 1 D 2", "Menus"}));

    // The fuzzifier node draws the fuzzifier marked; a detail of set 0 does not redraw.
    Pulsar(f, "17\\1");
    EXPECT_EQ(f->LblEtiquetaSeleccionada->text(), "C. DIFUSOS - ETIQUETAS LINGÜÍSTICAS");
    // The operation count is taken after the fuzzifier click, so the next click can be shown to
    // add no drawing operations.
    const int operaciones = int(f->PBoxConjDif->Operaciones().size());
    Pulsar(f, "22\\0\\1");
    EXPECT_EQ(f->ConjDifSeleccionado(), 0);
    EXPECT_EQ(f->PestañaEditor(), "C");
    EXPECT_EQ(f->PBoxConjDif->Operaciones().size(), operaciones);

    // The button: general tab, the set left as the editor has it.
    editores.llamadas.clear();
    Kernel::ArchivoActual.Modificado = false;
    f->BotModParametros->click();
    // The button always asks for tab "G" and passes -1 as the set.
    EXPECT_EQ(editores.llamadas, (QStringList{"Entrada 1 G -1", "Menus"}));
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
}

TEST_F(VentanasVariable, LaVentanaDeSalidaAbreElConcresorYSeRefrescaAlActivarse) {
    VentanasDePrueba().AbrirVentanaSalida(0);
    FrmSalida* f = Salida(0);
    ASSERT_NE(f, nullptr);
    // Output titles read "Salida [n]", while input titles read "Variable de Entrada [n]". The icon
    // of the frame comes from EV_PASIVA.
    EXPECT_EQ(f->windowTitle(), " VALVULA - Salida [0]");
    EXPECT_EQ(f->parentWidget()->windowIcon().cacheKey(),
              Recursos::Icono("SALIDA_PASIVA").cacheKey());
    EXPECT_EQ(f->PBoxDifusor, nullptr);
    EXPECT_EQ(f->Lbl.size(), 5);
    EXPECT_EQ(f->StaBarSalidas->objectName(), "StaBarSalidas");
    // The position text for index 0 of the single output is "0 / 1".
    EXPECT_EQ(f->TextoPosicion(), "0 / 1");
    EXPECT_EQ(f->ArbolDatos->width(), f->BotModParametros->width());
    Pulsar(f, "16\\0");
    EXPECT_EQ(f->TextoAyuda(),
              "Concresor o defuzzificador de la variable de salida (doble click para modificar)");
    DobleClick(f, f->ArbolDatos->visualItemRect(f->Nodo("16\\0")).center());
    // The defuzzifier node requests tab "O" for output 0.
    EXPECT_EQ(editores.llamadas, (QStringList{"Salida 0 O 0", "Menus"}));

    // A change made elsewhere shows when the window comes to the front again.
    Kernel::SistemaActual.Salidas[0].Nombre = "CAUDAL";
    VentanasDePrueba().AbrirVentanaEntrada(0);
    VentanasDePrueba().AbrirVentanaSalida(0);
    EXPECT_EQ(f->windowTitle(), " CAUDAL - Salida [0]");
    EXPECT_EQ(f->Nodo("11\\0")->text(0), "Nombre: CAUDAL");
    Kernel::SistemaActual.Salidas[0].ConjDifusos.clear();
    // After the sets are cleared and the window is refreshed, the root has six children, with no
    // fuzzy-set nodes.
    VentanasDePrueba().ActualizarVentanaSalida(0);
    EXPECT_EQ(f->ArbolDatos->topLevelItem(0)->childCount(), 6);
}

TEST_F(VentanasVariable, TamanoAcotadoYCierreQueDejaElRegistroEnElActo) {
    // This window is built without a frame or a registry slot, only to check its size bounds.
    FrmEntrada suelta(VentanasDePrueba());
    suelta.resize(Pixeles(3000), Pixeles(8000));
    // A width of 3000 is raised to 4450, and a height of 8000 is lowered to 6720.
    EXPECT_EQ(suelta.width(), Pixeles(4450));
    EXPECT_EQ(suelta.height(), Pixeles(6720));
    suelta.resize(Pixeles(9000), Pixeles(4000));
    EXPECT_EQ(suelta.width(), Pixeles(9000));
    // A width of 9000 is kept, and a height of 4000 is raised to 5000. So width has a minimum of
    // 4450, and height is held between 5000 and 6720, in Pixeles units.
    EXPECT_EQ(suelta.height(), Pixeles(5000));

    // A limit of three keeps the two inputs opened here below the window limit.
    SubMain::OpcionesActuales.MaxVentanasEntrada = 3;
    for (int i : {0, 1})
        VentanasDePrueba().AbrirVentanaEntrada(i);
    VentanasDePrueba().AbrirVentanaSalida(0);
    // The close box: the window leaves the registry before it is destroyed.
    QPointer<FrmEntrada> primera = Entrada(0);
    // Closing the MDI frame removes the window from the registry at once. The remaining window
    // moves down to slot 0.
    primera->parentWidget()->close();
    ASSERT_EQ(Kernel::VentanasEntrada.size(), 1);
    EXPECT_EQ(Entrada(0)->IdEntrada(), 1);
    EXPECT_EQ(Entrada(0)->IdVentanaEntrada(), 0);
    // The QPointer only becomes null once the deferred delete is processed, so the window outlives
    // its registry entry until then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primera.isNull());

    // Closing the system's windows by variable empties both lists.
    VentanasDePrueba().CerrarVentanaEntrada(1);
    VentanasDePrueba().CerrarVentanaSalida(0);
    EXPECT_TRUE(Kernel::VentanasEntrada.isEmpty());
    EXPECT_TRUE(Kernel::VentanasSalida.isEmpty());
}

// Every caption of the window (membership scale, abscissas, headings) shows whole and apart
// from the others, from the narrowest to the widest window.
TEST_F(VentanasVariable, LosRotulosNoSeSolapanEnNingunAncho) {
    VentanasDePrueba().AbrirVentanaEntrada(1);
    VentanasDePrueba().AbrirVentanaSalida(0);
    for (VentanaVariableWidget* f :
         std::initializer_list<VentanaVariableWidget*>{Entrada(0), Salida(0)}) {
        ASSERT_NE(f, nullptr);
        // Every window is tried at the minimum width, two intermediate widths and a width larger
        // than the design width, always at the design height.
        for (int ancho : {VentanaVariableWidget::AnchoMinimo, 6000,
                          VentanaVariableWidget::AnchoDiseño, 14000}) {
            f->resize(Pixeles(ancho), Pixeles(VentanaVariableWidget::AltoDiseño));
            QList<QLabel*> rotulos = f->Lbl;
            // Besides the scale labels, the check covers every value label and the fuzzifier
            // heading when it exists.
            for (QLabel* l : f->findChildren<EtiquetaValorWidget*>())
                rotulos << l;
            if (f->LblGDifusor)
                rotulos << f->LblGDifusor;
            QList<QRect> vistos;
            for (QLabel* l : rotulos) {
                // Labels that are hidden or empty are skipped, so only captions that are actually
                // shown count.
                if (l->isHidden() || l->text().isEmpty())
                    continue;
                // The label rectangle is mapped to window coordinates, so labels on different
                // child widgets can be compared with each other.
                const QRect r(l->mapTo(f, QPoint(0, 0)), l->size());
                const int texto = l->fontMetrics().horizontalAdvance(l->text());
                // Each failure is tagged with the window name, the label text and the width being
                // tried.
                SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                                 .arg(f->objectName(), l->text())
                                 .arg(ancho)
                                 .toStdString());
                EXPECT_TRUE(f->rect().contains(r));
                // A label must be as wide as its text, unless its parent is narrower. In that case
                // the parent's width is the bound.
                EXPECT_GE(r.width(), std::min(texto, l->parentWidget()->width()));
                for (const QRect& otro : vistos)
                    EXPECT_FALSE(otro.intersects(r));
                vistos << r;
            }
            // The scale, the heading and at least the two ends of each abscissa show.
            EXPECT_GE(vistos.size(), f->Lbl.size() + (f->PBoxDifusor ? 6 : 3));
        }
    }
}
