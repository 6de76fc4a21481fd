// Every window built so far, opened as the program opens it, on a small and a large screen:
// nothing outside its window or the screen, no text cut without "…".
#include "common/APIsQt.h"
#include "common/AreaDibujoWidget.h"
#include "common/FrmMsgAdvertencia.h"
#include "common/FrmProceso.h"
#include "common/LimitesMarcoQt.h"
#include "common/Messages.h"
#include "files/Analisis.h"
#include "files/Files.h"
#include "files/FrmAnalisis.h"
#include "files/SistemasPrueba.h"
#include "model/Kernel.h"
#include "rules/VentanasReglasQt.h"
#include "shell/FrmAcercade.h"
#include "shell/FrmDescripcion.h"
#include "shell/FrmFinalizacion.h"
#include "shell/FrmGeneral.h"
#include "shell/FrmInicializacion.h"
#include "shell/FrmMdi.h"
#include "shell/FrmOpciones.h"
#include "shell/SubMain.h"
#include "support/Dobles.h"
#include "support/VentanasPrueba.h"
#include "support/ui/Capturas.h"
#include "support/ui/PrincipalEnPantalla.h"
#include "support/ui/Modales.h"
#include "windows/FrmEliminarEoS.h"
#include "windows/FrmNuevaEoS.h"
#include "windows/VentanaVariableWidget.h"
#include "windows/VentanasVariablesQt.h"
#include "workbench/VentanasCalculoQt.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using Kernel::ArchivoActual;

namespace {

class AjusteVentanas : public ::testing::Test {
protected:
    // Options are reset before CargarINI so that the INI's values land on defaults. The file
    // record is emptied before loading, and Ruta and Abierto are set only after the load succeeds.
    // ASSERT_TRUE ends the test here if the example cannot be read, since every test below needs
    // its variables.
    void SetUp() override {
        SubMain::OpcionesActuales = Opciones{};
        SubMain::CargarINI();
        ArchivoActual = ArchivoSistema{};
        // QOR_EXAMPLES is a string literal joined to the file name at compile time, so the path is
        // fixed by the build. The path is kept in ejemplo because the analysis test reads and
        // rewrites this same file.
        ejemplo = QStringLiteral(QOR_EXAMPLES "/calefactor.QOR");
        ASSERT_TRUE(Analisis::CargarSistema(ejemplo, Kernel::SistemaActual));
        ArchivoActual.Ruta = ejemplo;
        ArchivoActual.Abierto = true;
    }
    // Called after each test, whether or not its expectations held. The system is emptied through
    // the kernel's own routine rather than by assigning a blank one.
    void TearDown() override {
        Kernel::LimpiarSistema(Kernel::SistemaActual);
        ArchivoActual = ArchivoSistema{};
    }
    // Both members are constructed with the fixture before SetUp and destroyed after TearDown, so
    // they are in place for every window opened in the test.
    CarpetaProgramaTemporal carpeta;
    EsperaInstantanea espera;
    QString ejemplo;
};

} // namespace

// The main window with its general view, then the view once for each kind of tree node selected,
// on every test screen.
TEST_F(AjusteVentanas, VentanaPrincipalConLaVistaGeneral) {
    // The lambda receives a string that is appended to every capture name, so runs under different
    // letters keep distinct names.
    ConAmbasLetras([](const QString& letra) {
        for (const QSize& tam : PantallasDePrueba()) {
            // The simulated screen lives for one loop pass, so each size is set up and torn down
            // around a main window of its own.
            PantallaSimulada pantalla(tam);
            VistaProcesoGrabada proceso;
            FrmMdi mdi(VentanasDePrueba());
            // The window is made to fill the screen before the system is loaded, so the general
            // view is laid out inside a window of the final size.
            OcuparPantalla(&mdi, tam);
            mdi.CargarSistema();
            QApplication::processEvents();
            // The general view exists only after CargarSistema and the pending events. ASSERT_NE
            // stops the pass rather than dereferencing null below.
            FrmGeneral* g = FrmGeneral::Instancia();
            ASSERT_NE(g, nullptr);
            EXPECT_TRUE(Ajusta(&mdi, QStringLiteral("FrmMdi-General") + letra));
            // Only the key's first character goes into the name: "ENTRADA\\0" gives
            // "FrmGeneral-E", and the others give S, R and M.
            for (const char* clave : {"ENTRADA\\0", "SALIDA\\0", "REGLA\\0", "MOTORINFERENCIA\\"}) {
                QTreeWidgetItem* n = g->Nodo(QString::fromLatin1(clave));
                ASSERT_NE(n, nullptr) << clave;
                g->ArbolDatosGenerales->setCurrentItem(n);
                EXPECT_TRUE(Ajusta(g, QStringLiteral("FrmGeneral-%1").arg(clave[0]) + letra))
                    << clave;
            }
            // The rules and general view are unloaded while mdi still exists, before it is
            // destroyed at the end of the pass.
            mdi.DescargarReglasYGeneral();
        }
    });
}

// Every variable, rule and calculation window, and the modal dialogs reached from them, on each
// screen.
TEST_F(AjusteVentanas, VentanasDeVariablesYDeCalculo) {
    ConAmbasLetras([](const QString& letra) {
        for (const QSize& tam : PantallasDePrueba()) {
            PantallaSimulada pantalla(tam);
            VistaProcesoGrabada proceso;
            FrmMdi mdi(VentanasDePrueba());
            // The variable, calculation and rule windows are built before the main window fills
            // the screen and loads the system, all on the same VentanasDePrueba object that opens
            // them below.
            VentanasVariablesQt variables(VentanasDePrueba(), mdi.Area());
            VentanasCalculoQt calculo(VentanasDePrueba());
            calculo.CrearVentanasInferencia();
            VentanasReglasQt reglas(VentanasDePrueba(), mdi.Area());
            reglas.CrearVentanasReglas();
            OcuparPantalla(&mdi, tam);
            mdi.CargarSistema();
            VentanasPrograma& v = VentanasDePrueba();
            v.AbrirVentanaEntrada(0);
            v.AbrirVentanaSalida(0);
            v.MostrarReglas();
            QApplication::processEvents();
            EXPECT_TRUE(Ajusta(&mdi, QStringLiteral("FrmMdi-Variables") + letra));
            // Each visible frame other than the general view is checked alone, named by its
            // widget's objectName.
            for (QMdiSubWindow* sub : mdi.Area()->subWindowList()) {
                if (sub->isVisible() && sub->widget() != FrmGeneral::Instancia()) {
                    EXPECT_TRUE(
                        Ajusta(sub->widget(),
                               QStringLiteral("Variable-%1").arg(sub->widget()->objectName())));
                }
            }
            // The handler is registered before the call that opens the dialog, because that call
            // blocks until the dialog closes. Closing it inside the handler is what lets
            // CalcularSalidas return.
            AlAparecerModal([letra](QWidget* w) {
                EXPECT_TRUE(Ajusta(w, QStringLiteral("FrmCalcularSalidas") + letra));
                w->close();
            });
            v.CalcularSalidas();
            AlAparecerModal([letra](QWidget* w) {
                EXPECT_TRUE(Ajusta(w, QStringLiteral("FrmOpcionesInferencia") + letra));
                w->close();
            });
            v.OpcionesInferencia(-1);
            {
                // Each dialog sits in its own block, so it is destroyed before the next one is
                // shown and the two are never on screen together.
                FrmNuevaEoS d;
                d.show();
                EXPECT_TRUE(Ajusta(&d, QStringLiteral("FrmNuevaEoS") + letra));
            }
            {
                FrmEliminarEoS d;
                d.show();
                EXPECT_TRUE(Ajusta(&d, QStringLiteral("FrmEliminarEoS") + letra));
            }
            // Every input and output window is closed by index over the loaded system. The
            // calculation, general and rule windows are then unloaded before the objects that hold
            // them go out of scope.
            for (int i = 0; i < int(Kernel::SistemaActual.Entradas.size()); ++i)
                v.CerrarVentanaEntrada(i);
            for (int i = 0; i < int(Kernel::SistemaActual.Salidas.size()); ++i)
                v.CerrarVentanaSalida(i);
            calculo.DescargarVentanas();
            mdi.DescargarReglasYGeneral();
            reglas.DescargarReglas();
        }
    });
}

// The variable windows inside the main window as the user sizes them: at their smallest, as
// large as the user drags them, maximised, tiled both ways and cascaded. Their frames keep
// the limits of what they hold, and no caption lies over a drawing or another caption.
TEST_F(AjusteVentanas, VentanasDeVariablesEnCadaTamano) {
    // The variable windows at each size a user can give them, checked through the whole main
    // window and through each frame.
    ConAmbasLetras([](const QString& letra) {
        for (const QSize& tam : PantallasDePrueba()) {
            // This builds the main window on a screen of this size and exposes its mdi and its
            // rule windows, which are unloaded at the end of the pass.
            PrincipalEnPantalla programa(tam, true);
            FrmMdi& mdi = programa.mdi;
            mdi.CargarSistema();
            VentanasPrograma& v = VentanasDePrueba();
            v.AbrirVentanaEntrada(0);
            v.AbrirVentanaSalida(0);
            v.MostrarReglas();
            QApplication::processEvents();
            // Only frames holding a VentanaVariableWidget are kept. Exactly two are expected: the
            // input and the output opened above.
            QList<QMdiSubWindow*> marcos;
            for (QMdiSubWindow* sub : mdi.Area()->subWindowList())
                if (qobject_cast<VentanaVariableWidget*>(sub->widget()))
                    marcos.append(sub);
            ASSERT_EQ(marcos.size(), 2);
            // The main window with every frame, and the windows of those frames named.
            auto revisar = [&](QString estado, const QList<QMdiSubWindow*>& vistos) {
                estado += letra;
                QApplication::processEvents();
                EXPECT_TRUE(Ajusta(&mdi, QStringLiteral("FrmMdi-%1").arg(estado)));
                for (QMdiSubWindow* sub : vistos)
                    EXPECT_TRUE(Ajusta(sub->widget(), QStringLiteral("%1-%2").arg(
                                                          sub->widget()->objectName(), estado)));
            };
            for (QMdiSubWindow* sub : marcos) {
                // The frame is asked for 1 x 1; the size it really gets is left to its own limits,
                // and that smallest size is what is checked. raise keeps the frame in front.
                sub->resize(1, 1);
                sub->raise();
                revisar(QStringLiteral("minima"), {sub});
                // Dragged out to the whole area.
                sub->setGeometry(mdi.Area()->viewport()->rect());
                revisar(QStringLiteral("estirada"), {sub});
                sub->showMaximized();
                revisar(QStringLiteral("maximizada"), {sub});
                // The frame is restored before the next one is tried, so no frame is checked
                // behind a maximised one.
                sub->showNormal();
            }
            // Horizontal tiling, vertical tiling and cascading are each checked with both frames
            // named.
            mdi.mnuVentanaMhorizontal_Click();
            revisar(QStringLiteral("mosaico-horizontal"), marcos);
            mdi.mnuVentanaMvertical_Click();
            revisar(QStringLiteral("mosaico-vertical"), marcos);
            mdi.mnuVentanaCascada_Click();
            revisar(QStringLiteral("cascada"), marcos);
            v.CerrarVentanaEntrada(0);
            v.CerrarVentanaSalida(0);
            mdi.DescargarReglasYGeneral();
            programa.reglas->DescargarReglas();
        }
    });
}

// A good file is shown at start and during checking. A file whose E0 UniversoDiscurso is replaced
// with "x" is shown failing and then being corrected.
TEST_F(AjusteVentanas, VentanaDeAnalisisEnSusTresEstados) {
    // The broken copy is written inside a temporary directory that is removed when dir is
    // destroyed, so the example itself is never changed.
    QTemporaryDir dir;
    const QString malo = dir.filePath(QStringLiteral("malo.QOR"));
    const QString texto = SistemasPrueba::LeerTexto(ejemplo);
    ASSERT_TRUE(SistemasPrueba::EscribirTexto(
        malo, SistemasPrueba::CambiarClave(texto, "E0", "UniversoDiscurso", "x").toUtf8()));
    for (const QSize& tam : PantallasDePrueba()) {
        PantallaSimulada pantalla(tam);
        FrmAnalisis frm;
        // While the analysis of the good file shows its modal, BotOpciones is clicked twice: once
        // to move from the start state to checking, and once more to leave it.
        AlAparecerModal([&](QWidget*) {
            EXPECT_TRUE(Ajusta(&frm, QStringLiteral("FrmAnalisis-inicio")));
            QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
            EXPECT_TRUE(Ajusta(&frm, QStringLiteral("FrmAnalisis-chequeo")));
            QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
        });
        EXPECT_TRUE(frm.Analisis(false, ejemplo));

        // The script answers Sí to the message containing "desea salir". The second analysis is
        // expected to return false for the broken file, after its error box has been seen and
        // captured.
        GuionMensajes mensajes;
        mensajes.EsperarQueContenga(QStringLiteral("desea salir"), Plataforma::RES_SI);
        AlAparecerModal([&](QWidget*) {
            EXPECT_TRUE(frm.TxtBoxMensajes_Error->isVisible());
            EXPECT_TRUE(Ajusta(&frm, QStringLiteral("FrmAnalisis-fallo")));
            QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
            EXPECT_TRUE(Ajusta(&frm, QStringLiteral("FrmAnalisis-correccion")));
            frm.close();
        });
        EXPECT_FALSE(frm.Analisis(true, malo));
    }
}

// The dialogs and notices, on both screens.
static void RevisarDialogos() {
    // Each dialog is built, shown and checked inside its own block, so it is gone before the next
    // one opens.
    for (const QSize& tam : PantallasDePrueba()) {
        PantallaSimulada pantalla(tam);
        {
            FrmOpciones d(VentanasDePrueba());
            d.show();
            EXPECT_TRUE(Ajusta(&d, QStringLiteral("FrmOpciones")));
        }
        {
            FrmDescripcion d(VentanasDePrueba());
            d.show();
            EXPECT_TRUE(Ajusta(&d, QStringLiteral("FrmDescripcion")));
        }
        {
            FrmAcercade d;
            d.show();
            EXPECT_TRUE(Ajusta(&d, QStringLiteral("FrmAcercade")));
        }
        {
            // The warning window takes its text from this global, so the text is set before
            // construction. It is cleared afterwards so that later warnings do not repeat it.
            Messages::MensajeAdvertencia = QStringLiteral(
                "La variable de entrada TEMPERATURA no tiene conjuntos difusos definidos y no "
                "interviene en el proceso de inferencia: las reglas que la nombran quedan "
                "semiactivas hasta que se le defina al menos un conjunto difuso.");
            FrmMsgAdvertencia d;
            d.show();
            EXPECT_TRUE(Ajusta(&d, QStringLiteral("FrmMsgAdvertencia")));
            Messages::MensajeAdvertencia.clear();
        }
        {
            // The progress window is shown with Mostrar and given a text before the check, then
            // closed with Cerrar.
            FrmProceso p;
            p.Mostrar();
            p.FijarTexto(QStringLiteral("Cargando conjunto de entradas..."));
            EXPECT_TRUE(Ajusta(&p, QStringLiteral("FrmProceso")));
            p.Cerrar();
        }
        // The system information dialog is modal: the handler checks it and closes it so that
        // MostrarDialogoInfoSistema can return true.
        AlAparecerModal([](QWidget* w) {
            EXPECT_TRUE(Ajusta(w, QStringLiteral("InfoSistema")));
            w->close();
        });
        EXPECT_TRUE(APIs::MostrarDialogoInfoSistema());
        {
            FrmInicializacion i;
            i.show();
            EXPECT_TRUE(Ajusta(&i, QStringLiteral("FrmInicializacion")));
        }
        {
            FrmFinalizacion f;
            f.show();
            EXPECT_TRUE(Ajusta(&f, QStringLiteral("FrmFinalizacion")));
        }
    }
}

TEST_F(AjusteVentanas, DialogosYAvisos) {
    RevisarDialogos();
}

// A desktop with a larger font: the windows laid out in twips grow to their texts.
TEST_F(AjusteVentanas, DialogosYAvisosConLetraGrande) {
    // The LetraGrande object lasts for the whole call, so every dialog is built and laid out under
    // the larger font.
    LetraGrande grande;
    RevisarDialogos();
}

// The checker itself: it sees a child outside its window and a text cut without "…".
TEST(Capturas, VeLoQueNoCabe) {
    // Three faults on a 300 x 100 window. The child at x 250 with width 100 ends at 350, past 300.
    // The label and the button are each far narrower than their text. The expected order of the
    // three reports is the order of the asserts that follow.
    PantallaSimulada pantalla(QSize(1024, 700));
    QWidget v;
    v.resize(300, 100);
    auto* fuera = new QWidget(&v);
    fuera->setGeometry(250, 10, 100, 20);
    auto* cortado = new QLabel(QStringLiteral("Un texto bastante más largo que su sitio"), &v);
    cortado->setGeometry(0, 40, 60, 20);
    auto* boton = new QPushButton(QStringLiteral("Aceptar todas las advertencias"), &v);
    boton->setGeometry(0, 70, 50, 25);
    v.show();
    const QStringList problemas = ProblemasDeAjuste(&v, QStringLiteral("prueba"));
    ASSERT_EQ(problemas.size(), 3) << problemas.join(u'\n').toStdString();
    EXPECT_TRUE(problemas.at(0).contains(QStringLiteral("sale de")));
    EXPECT_TRUE(problemas.at(1).contains(QStringLiteral("Un texto")));
    EXPECT_TRUE(problemas.at(2).contains(QStringLiteral("Aceptar todas")));
    // The child now ends at 110 and the texts have 290 and 295 pixels, all within the 300 window.
    // After widening the window to 1100 on a 1024 screen, exactly one fault is expected.
    fuera->setGeometry(10, 10, 100, 20);
    cortado->setGeometry(0, 40, 290, 20);
    boton->setGeometry(0, 70, 295, 25);
    EXPECT_TRUE(Ajusta(&v, QStringLiteral("prueba")));
    v.resize(1100, 100);
    EXPECT_EQ(ProblemasDeAjuste(&v, QStringLiteral("prueba")).size(), 1)
        << ProblemasDeAjuste(&v, QStringLiteral("prueba")).join(u'\n').toStdString();
}

// The checker's other rules, each on a small window that breaks it and then mends it: a
// caption over a drawing and over another caption, a row cut without its whole text in a
// tool tip, a number box too narrow or showing its tail, a word alone on a line, and a child
// frame outside its window's limits.
TEST(Capturas, VeRotulosFilasCajasRenglonesYMarcos) {
    // Each fault is built first and checked together; the fixes follow, and then an empty list is
    // required.
    PantallaSimulada pantalla(QSize(1024, 700));
    auto contiene = [](const QStringList& problemas, const char* texto) {
        return problemas.join(u'\n').contains(QString::fromUtf8(texto));
    };
    QWidget v;
    v.resize(600, 400);
    auto* area = new AreaDibujoWidget(&v);
    area->setGeometry(10, 10, 200, 100);
    // The line runs along y 5, so the caption moved to y 0 lies over it. After the caption moves
    // to y 40 and the drawing is cleared, they no longer meet.
    area->Linea(0, 5, 200, 5, Colores::Blanco); // in pixels: a line along the top
    EtiquetaValorWidget* rotulo = area->NuevoRotulo(QStringLiteral("Rotulo"));
    rotulo->FijarTexto(QStringLiteral("Cabecera"));
    rotulo->move(20, 0);
    auto* a = new QLabel(QStringLiteral("Primero"), &v);
    // The first label covers y 10 to 29 and the second starts at y 15, so they overlap. Once the
    // second is moved to y 30 they only touch.
    a->setGeometry(250, 10, 100, 20);
    auto* b = new QLabel(QStringLiteral("Segundo"), &v);
    b->setGeometry(260, 15, 100, 20);
    auto* lista = new QTreeWidget(&v);
    lista->setGeometry(250, 50, 80, 80);
    lista->setHeaderHidden(true);
    lista->setTextElideMode(Qt::ElideNone);
    new QTreeWidgetItem(lista, {QStringLiteral("Una fila mucho más larga que su lista")});
    // Seventeen characters in 60 pixels makes the number box too narrow; widening it to 300 mends
    // that. The name box, built with its text, has its cursor at the end, so its start is hidden
    // until the cursor is moved to 0.
    auto* caja = new QLineEdit(QStringLiteral("-3,33333333333333"), &v);
    caja->setGeometry(250, 140, 60, 24);
    caja->setCursorPosition(0);
    auto* nombre = new QLineEdit(QStringLiteral("Un nombre bastante largo para esta caja"), &v);
    nombre->setGeometry(250, 170, 60, 24);
    // Wrapped at 230 pixels, the sentence leaves a word alone on a line. Two words fit on one
    // line.
    auto* parrafo = new QLabel(QStringLiteral("Unas cuantas palabras que acaban solas"), &v);
    parrafo->setWordWrap(true);
    parrafo->setGeometry(10, 200, 230, 60);
    v.show();
    QStringList problemas = ProblemasDeAjuste(&v, QStringLiteral("reglas"));
    EXPECT_TRUE(contiene(problemas, "\"Cabecera\" tapa el dibujo"))
        << problemas.join(u'\n').toStdString();
    EXPECT_TRUE(contiene(problemas, "\"Primero\" se solapa con QLabel \"Segundo\""));
    EXPECT_TRUE(contiene(problemas, "corta la fila"));
    EXPECT_TRUE(contiene(problemas, "no muestra el principio"));
    EXPECT_TRUE(contiene(problemas, "caja de número"));
    EXPECT_TRUE(contiene(problemas, "sola en un renglón"));

    rotulo->move(20, 40);
    area->Limpiar();
    b->move(260, 30);
    lista->setTextElideMode(Qt::ElideRight);
    lista->topLevelItem(0)->setToolTip(0, lista->topLevelItem(0)->text(0));
    caja->setGeometry(250, 140, 300, 24);
    nombre->setCursorPosition(0);
    parrafo->setText(QStringLiteral("Pocas palabras"));
    problemas = ProblemasDeAjuste(&v, QStringLiteral("reglas"));
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(u'\n').toStdString();

    // A child frame larger than its window may be.
    QWidget principal;
    principal.resize(800, 600);
    auto* mdi = new QMdiArea(&principal);
    mdi->setGeometry(0, 0, 800, 600);
    // The child may be at most 200 x 150, but its frame is resized to 500 x 400. The same resize
    // is asked for again after LimitarMarco, and this time no fault is expected.
    auto* hijo = new QWidget;
    hijo->setMaximumSize(200, 150);
    QMdiSubWindow* marco = mdi->addSubWindow(hijo);
    principal.show();
    marco->show();
    marco->resize(500, 400);
    EXPECT_TRUE(contiene(ProblemasDeAjuste(&principal, QStringLiteral("marcos")), "fuera de"));
    Colocacion::LimitarMarco(hijo);
    marco->resize(500, 400);
    EXPECT_TRUE(ProblemasDeAjuste(&principal, QStringLiteral("marcos")).isEmpty())
        << ProblemasDeAjuste(&principal, QStringLiteral("marcos")).join(u'\n').toStdString();
}
