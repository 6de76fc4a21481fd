#include "shell/FrmGeneral.h"
#include "support/VentanasPrueba.h"

#include "common/AreaDibujoWidget.h"
#include "geometry/Graphs.h"
#include "model/Kernel.h"
#include "shell/FrmDescripcion.h"
#include "shell/SubMain.h"
#include "shell/VentanasPrograma.h"
#include "support/Dobles.h"
#include "support/Montajes.h"
#include "support/ui/Modales.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Records where double clicks go instead of opening windows.
class DestinosGrabados : public ParteDePrueba {
public:
    void AbrirVentanaEntrada(int i) override { llamadas << QStringLiteral("Entrada %1").arg(i); }
    void AbrirVentanaSalida(int i) override { llamadas << QStringLiteral("Salida %1").arg(i); }
    void MostrarRegla(int k) override { llamadas << QStringLiteral("Regla %1").arg(k); }
    void OpcionesInferencia(int f) override { llamadas << QStringLiteral("Operadores %1").arg(f); }
    void Descripcion() override { llamadas << QStringLiteral("Descripcion"); }
    void GuardarComo() override { llamadas << QStringLiteral("GuardarComo"); }
    QStringList llamadas;
};

using Montajes::Term;

ConjuntoDifuso Conjunto(const char* etiqueta, double a, double b, double c, double d) {
    return Montajes::Conjunto(QString::fromUtf8(etiqueta), CD_TRAPECIO, a, b, c, d);
}

Sistema Ejemplo() {
    Sistema s;
    s.Usuario = "Ana";
    s.Titulo = "nivel";
    Entrada e;
    e.Nombre = "NIVEL";
    e.UniversoDiscurso = {-0.001, 10.001};
    e.Difusor.Tipo = DF_TRIANGULO;
    e.Difusor.PBasicos = {-1, 0, 0, 1};
    e.ConjDifusos = {Conjunto("BAJO", 0, 0, 2, 5), Conjunto("ALTO", 5, 8, 10, 10)};
    e.VCrisps = QList<double>(25, 0.0);
    Entrada e2 = e;
    e2.Nombre = "CAUDAL";
    e2.Estado = EV_PASIVA;
    Salida sal;
    sal.Nombre = "VALVULA";
    sal.UniversoDiscurso = {-0.001, 100.001};
    sal.ConjDifusos = {Conjunto("CERRADA", 0, 0, 10, 50), Conjunto("ABIERTA", 50, 90, 100, 100)};
    s.Entradas = {e, e2};
    s.Salidas = {sal};
    s.Reglas = {Montajes::NuevaRegla({Term("NIVEL", "ALTO")}, {Term("VALVULA", "ABIERTA")})};
    s.MotorInferencia.OpImplicacion = 40;
    s.MotorInferencia.OpAgregacion.Codigo = 10;
    s.MotorInferencia.OpOR.Codigo = 10;
    return s;
}

class FrmGeneralTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kernel::SistemaActual = Ejemplo();
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Ruta = QStringLiteral("/tmp/nivel.QOR");
        Kernel::ArchivoActual.Abierto = true;
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
        SubMain::OpcionesActuales = Opciones{};
    }
    QString Ayuda(FrmGeneral& f) {
        return f.StaBarGeneral->findChild<QLabel*>(QStringLiteral("Inf"))->text();
    }
    void Elegir(FrmGeneral& f, const QString& clave) {
        QTreeWidgetItem* nodo = f.Nodo(clave);
        ASSERT_NE(nodo, nullptr) << clave.toStdString();
        f.ArbolDatosGenerales->setCurrentItem(nodo);
    }
    VistaProcesoGrabada proceso;
};

} // namespace

TEST_F(FrmGeneralTest, ReconstruyeElArbolConSusIconosYElAvanceDelProceso) {
    FrmGeneral f(VentanasDePrueba());
    EXPECT_EQ(Ayuda(f), "Bienvenido a QOR - VLAR");
    f.CargarArbolDatosGenerales();

    QTreeWidget* arbol = f.ArbolDatosGenerales;
    ASSERT_EQ(arbol->topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = arbol->topLevelItem(0);
    EXPECT_EQ(raiz->text(0), "QOR (/tmp/nivel.QOR)");
    ASSERT_EQ(raiz->childCount(), 5);
    EXPECT_EQ(raiz->child(1)->text(0), "Variables de Entrada");
    EXPECT_EQ(raiz->child(1)->child(1)->text(0), "E[1]: CAUDAL");
    EXPECT_EQ(raiz->child(4)->child(0)->text(0).left(17), "Op. IMPLICACIÓN: ");
    // Every section is open, bold and shows the open picture; closing it shows the closed one.
    QTreeWidgetItem* entradas = f.Nodo("ENTRADA\\");
    EXPECT_TRUE(raiz->isExpanded());
    for (int i = 0; i < raiz->childCount(); ++i) {
        EXPECT_TRUE(raiz->child(i)->isExpanded());
        EXPECT_TRUE(raiz->child(i)->font(0).bold());
        EXPECT_EQ(raiz->child(i)->icon(0).cacheKey(), f.IconoLista("CA").cacheKey());
    }
    entradas->setExpanded(false);
    EXPECT_EQ(entradas->icon(0).cacheKey(), f.IconoLista("CC").cacheKey());
    EXPECT_EQ(f.Nodo("ENTRADA\\0")->icon(0).cacheKey(), f.IconoLista("ENA").cacheKey());
    EXPECT_EQ(f.Nodo("ENTRADA\\1")->icon(0).cacheKey(), f.IconoLista("ENP").cacheKey());
    EXPECT_FALSE(f.IconoLista("ENP").isNull());

    EXPECT_EQ(proceso.Textos(), QStringList{"Actualizando sistema..."});
    EXPECT_EQ(proceso.Anchos(), (QList<int>{900, 1800, 2700, 4050, 4500}));
    EXPECT_FALSE(proceso.Visible());

    // A second rebuild replaces the tree, it does not add to it.
    Kernel::SistemaActual.Entradas.removeLast();
    f.CargarArbolDatosGenerales();
    EXPECT_EQ(arbol->topLevelItemCount(), 1);
    EXPECT_EQ(f.Nodo("ENTRADA\\")->childCount(), 1);
    EXPECT_EQ(f.Nodo("ENTRADA\\1"), nullptr);
}

TEST_F(FrmGeneralTest, ElegirUnNodoMuestraSuAyudaYSuDetalle) {
    FrmGeneral f(VentanasDePrueba());
    f.show();
    f.CargarArbolDatosGenerales();

    Elegir(f, "ENTRADA\\0");
    EXPECT_EQ(f.SeccionNodo(), "ENTRADA\\");
    EXPECT_EQ(f.ElementoNodo(), "0");
    EXPECT_EQ(Ayuda(f), "Doble click para visualizar los datos sobre NIVEL.");
    EXPECT_TRUE(f.PBoxGeneral->isHidden());
    EXPECT_FALSE(f.PBoxDifusor->isHidden());
    EXPECT_FALSE(f.PBoxVariable->isHidden());
    EXPECT_TRUE(f.TxtBoxAnt->isHidden());
    // The fuzzifier takes about a third of the tree's width and the sets the rest.
    const int ancho = f.ArbolDatosGenerales->width();
    EXPECT_NEAR(f.PBoxDifusor->width(), ancho * 0.35, 2);
    EXPECT_NEAR(f.PBoxVariable->width(), ancho * 0.65, 2);
    EXPECT_EQ(f.LblEtiquetaSeleccionada->text(), "C. DIFUSOS - ETIQUETAS LINGÜÍSTICAS");
    // The sets and the fuzzifier are drawn, each in the colour of its shape, with the scales.
    auto lineasDe = [](const AreaDibujo& a, ColorDibujo c) {
        int n = 0;
        for (const OperacionDibujo& op : a.Operaciones())
            n += op.Tipo == OperacionDibujo::Linea && op.Color == c;
        return n;
    };
    EXPECT_GT(lineasDe(*f.PBoxVariable, Graphs::ColorTipo(CD_TRAPECIO)), 0);
    EXPECT_EQ(lineasDe(*f.PBoxVariable, Graphs::ColorTipo(DF_TRIANGULO)), 0);
    EXPECT_GT(lineasDe(*f.PBoxDifusor, Graphs::ColorTipo(DF_TRIANGULO)), 0);
    EXPECT_EQ(f.LblMinD->text(), "-1,0000");
    EXPECT_EQ(f.LblMaxD->text(), "1,0000");
    EXPECT_EQ(f.LblMed->text(), "5,0000");
    // The captions stand inside their areas, at the bottom edge.
    EXPECT_EQ(f.LblMax->parentWidget(), f.PBoxVariable);
    EXPECT_EQ(f.LblMax->geometry().bottom(), f.PBoxVariable->height() - 1);
    // The heading stands in one place for every variable: centred on top of the sets.
    EXPECT_EQ(f.LblEtiquetaSeleccionada->geometry().center().x(),
              f.PBoxVariable->rect().center().x());
    EXPECT_EQ(f.LblEtiquetaSeleccionada->y(), 0);

    Elegir(f, "SALIDA\\0");
    EXPECT_EQ(Ayuda(f), "Doble click para visualizar los datos sobre VALVULA.");
    EXPECT_TRUE(f.PBoxDifusor->isHidden());
    EXPECT_FALSE(f.PBoxVariable->isHidden());
    EXPECT_EQ(f.PBoxVariable->width(), ancho);
    EXPECT_EQ(f.LblMax->text(), "100,0000");
    EXPECT_EQ(f.LblEtiquetaSeleccionada->geometry().center().x(),
              f.PBoxVariable->rect().center().x());
    EXPECT_EQ(f.LblEtiquetaSeleccionada->y(), 0);
    EXPECT_GT(lineasDe(*f.PBoxVariable, Graphs::ColorTipo(CD_TRAPECIO)), 0);
    // The grid has the divisions of the settings in force when the node is chosen.
    auto verticalesBlancas = [](const AreaDibujo& a) {
        int n = 0;
        for (const OperacionDibujo& op : a.Operaciones())
            n += op.Tipo == OperacionDibujo::Linea && op.Color == Colores::Blanco &&
                 op.FX1 == op.FX2;
        return n;
    };
    const int conDiez = verticalesBlancas(*f.PBoxVariable);
    SubMain::OpcionesActuales.DivisionesVerticales = 4;
    Elegir(f, "ENTRADA\\0");
    Elegir(f, "SALIDA\\0");
    EXPECT_EQ(verticalesBlancas(*f.PBoxVariable), conDiez - 6);

    Elegir(f, "REGLA\\0");
    EXPECT_EQ(Ayuda(f), "Doble click para modificar los datos sobre la regla nº 0");
    EXPECT_TRUE(f.PBoxVariable->isHidden());
    EXPECT_TRUE(f.PBoxGeneral->isHidden());
    EXPECT_FALSE(f.TxtBoxAnt->isHidden());
    EXPECT_TRUE(f.TxtBoxAnt->toPlainText().startsWith("<SI>"));
    EXPECT_TRUE(f.TxtBoxAnt->toPlainText().contains("NIVEL"));
    EXPECT_TRUE(f.TxTBoxCons->toPlainText().startsWith("<ENTONCES>"));
    EXPECT_TRUE(f.TxtBoxAnt->isReadOnly());
    EXPECT_TRUE(f.TxTBoxCons->isReadOnly());

    Elegir(f, "MOTORINFERENCIA\\OPAND");
    EXPECT_EQ(Ayuda(f), "Operador AND (T-Norma), doble click para modificar.");
    EXPECT_FALSE(f.PBoxGeneral->isHidden());
    EXPECT_TRUE(f.TxtBoxAnt->isHidden());
    EXPECT_TRUE(f.PBoxVariable->isHidden());
}

// An editor that changes a variable asks for a rebuild of the view: the detail panel then
// draws the variable as it is now, not as it was when its node was chosen.
TEST_F(FrmGeneralTest, LaReconstruccionRedibujaElDetalleDelNodoElegido) {
    FrmGeneral f(VentanasDePrueba());
    f.show();
    f.CargarArbolDatosGenerales();
    Elegir(f, "SALIDA\\0");
    ASSERT_EQ(f.LblMax->text(), "100,0000");
    Kernel::SistemaActual.Salidas[0].UniversoDiscurso[1] = 200.001;
    f.CargarArbolDatosGenerales();
    EXPECT_EQ(f.LblMax->text(), "200,0000");
    EXPECT_FALSE(f.PBoxVariable->isHidden());
}

TEST_F(FrmGeneralTest, DobleClickYEnterAbrenLoQueCadaNodoCambia) {
    DestinosGrabados destinos;
    FrmGeneral f(VentanasDePrueba());
    f.show();
    f.CargarArbolDatosGenerales();
    QTreeWidget* arbol = f.ArbolDatosGenerales;

    const QStringList claves = {"RAIZ\\",     "DESCRIPCION\\",     "DESCRIPCION\\TITULO",
                                "ENTRADA\\1", "SALIDA\\",          "SALIDA\\0",
                                "REGLA\\0",   "MOTORINFERENCIA\\", "MOTORINFERENCIA\\OPAG"};
    for (const QString& clave : claves) {
        QTreeWidgetItem* nodo = f.Nodo(clave);
        ASSERT_NE(nodo, nullptr);
        // A double click on a section also folds it: open the way to the next node again.
        for (QTreeWidgetItem* p = nodo->parent(); p; p = p->parent())
            p->setExpanded(true);
        arbol->scrollToItem(nodo);
        const QRect r = arbol->visualItemRect(nodo);
        // A real double click starts with a press on the node.
        QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(arbol->viewport(), Qt::LeftButton, {}, r.center());
    }
    EXPECT_EQ(destinos.llamadas, (QStringList{"GuardarComo", "Descripcion", "Entrada 1", "Salida 0",
                                              "Regla 0", "Operadores -1", "Operadores 4"}));

    // Enter on a node does what the double click does.
    destinos.llamadas.clear();
    Elegir(f, "ENTRADA\\0");
    QTest::keyClick(arbol, Qt::Key_Return);
    Elegir(f, "MOTORINFERENCIA\\DIF");
    QTest::keyClick(arbol, Qt::Key_Enter);
    EXPECT_EQ(destinos.llamadas, (QStringList{"Entrada 0", "Operadores 0"}));
}

TEST_F(FrmGeneralTest, UnaClaveQueYaNoExisteMuestraElEstadoGeneralYNoHaceNada) {
    DestinosGrabados destinos;
    FrmGeneral f(VentanasDePrueba());
    f.show();
    f.CargarArbolDatosGenerales();
    Elegir(f, "ENTRADA\\1");
    ASSERT_FALSE(f.PBoxVariable->isHidden());

    // The input goes away elsewhere; the view has not been rebuilt yet.
    Kernel::SistemaActual.Entradas.removeLast();
    QTest::keyClick(f.ArbolDatosGenerales, Qt::Key_Return);
    EXPECT_TRUE(destinos.llamadas.isEmpty());
    EXPECT_FALSE(f.PBoxGeneral->isHidden());
    EXPECT_TRUE(f.PBoxVariable->isHidden());
    EXPECT_TRUE(f.PBoxDifusor->isHidden());
    // The rebuild records no input in its place: an input added later at the same index is
    // not the one the user chose.
    f.CargarArbolDatosGenerales();
    EXPECT_EQ(f.SeccionNodo(), "ENTRADA\\");
    EXPECT_EQ(f.ElementoNodo(), "");
    Kernel::SistemaActual.Entradas.append(Kernel::SistemaActual.Entradas.at(0));
    Kernel::SistemaActual.Entradas[1].Nombre = "NUEVA";
    f.CargarArbolDatosGenerales();
    EXPECT_EQ(f.ElementoNodo(), "");
    f.MostrarDetalle();
    EXPECT_FALSE(f.PBoxGeneral->isHidden());
    QTest::keyClick(f.ArbolDatosGenerales, Qt::Key_Return);
    EXPECT_TRUE(destinos.llamadas.isEmpty());
}

TEST_F(FrmGeneralTest, SeReconstruyeAlActivarseYElCierreSoloLaOculta) {
    QMdiArea area;
    area.resize(800, 700);
    area.show();
    auto* f = new FrmGeneral(VentanasDePrueba());
    QMdiSubWindow* marco = area.addSubWindow(f);
    marco->show();
    area.setActiveSubWindow(marco);
    ASSERT_EQ(FrmGeneral::Instancia(), f);
    ASSERT_NE(f->Nodo("ENTRADA\\1"), nullptr);
    EXPECT_EQ(f->Nodo("ENTRADA\\1")->text(0), "E[1]: CAUDAL");

    // Another window takes the activation; the system changes meanwhile.
    auto* otra = area.addSubWindow(new QWidget);
    otra->show();
    area.setActiveSubWindow(otra);
    Kernel::SistemaActual.Entradas[1].Nombre = "PRESION";
    Kernel::SistemaCambiado();
    area.setActiveSubWindow(marco);
    ASSERT_NE(f->Nodo("ENTRADA\\1"), nullptr);
    EXPECT_EQ(f->Nodo("ENTRADA\\1")->text(0), "E[1]: PRESION");

    // The close box hides the view; it stays the program's general view.
    marco->close();
    EXPECT_TRUE(marco->isHidden());
    EXPECT_EQ(FrmGeneral::Instancia(), f);
    Kernel::SistemaActual.Salidas.clear();
    Kernel::SistemaCambiado();
    marco->show();
    area.setActiveSubWindow(otra);
    area.setActiveSubWindow(marco);
    ASSERT_NE(f->Nodo("SALIDA\\VACIO"), nullptr);
    EXPECT_EQ(f->Nodo("SALIDA\\VACIO")->text(0), "< VACIO >");

    // Closing the system closes it for good.
    f->Descargar();
    delete marco;
    EXPECT_EQ(FrmGeneral::Instancia(), nullptr);
}

namespace {
// The main window's commands as the captions of the view reach them.
class ComandosGrabados : public ParteDePrueba {
public:
    void NuevaEntrada() override { llamadas << "NuevaEntrada"; }
    void NuevaSalida() override { llamadas << "NuevaSalida"; }
    void MostrarReglas() override { llamadas << "MostrarReglas"; }
    void OpcionesInferencia(int) override { llamadas << "OpcionesInferencia"; }
    QStringList llamadas;
};
} // namespace

// No main window: the captions reach the commands through the window interface alone.
TEST_F(FrmGeneralTest, LosRotulosBotonLanzanLasOrdenesDeLaVentanaPrincipal) {
    ComandosGrabados comandos;
    FrmGeneral f(VentanasDePrueba());
    f.show();
    EXPECT_EQ(f.LblEntradas->text(), "ENTRADAS");
    EXPECT_EQ(f.LblSalidas->text(), "SALIDAS");
    EXPECT_EQ(f.LblReglas->text(), "B. CONOCIMIENTO -REGLAS-");
    EXPECT_EQ(f.LblInferencia->text(), "MOTOR DE INFERENCIA");
    for (QLabel* l : {f.LblEntradas, f.LblSalidas, f.LblReglas, f.LblInferencia})
        QTest::mouseClick(l, Qt::LeftButton);
    EXPECT_EQ(comandos.llamadas,
              (QStringList{"NuevaEntrada", "NuevaSalida", "MostrarReglas", "OpcionesInferencia"}));
}

TEST_F(FrmGeneralTest, UnaActivacionDuranteLaReconstruccionNoEmpiezaOtra) {
    FrmGeneral f(VentanasDePrueba());
    int activaciones = 0;
    // The rebuild lets pending events run; an activation of the view arrives among them.
    Plataforma::InstalarProcesarEventos([&] {
        ++activaciones;
        f.Form_Activate();
    });
    f.CargarArbolDatosGenerales();
    Plataforma::InstalarProcesarEventos(nullptr);
    EXPECT_EQ(activaciones, 1);
    EXPECT_EQ(proceso.VecesMostrada(), 1);
    EXPECT_EQ(f.ArbolDatosGenerales->topLevelItemCount(), 1);
    EXPECT_EQ(f.Nodo("RAIZ\\")->childCount(), 5);
}

namespace {
// What the frame does for the view: the description dialog, and the rebuild it asks for.
class MarcoDescripcion : public ParteDePrueba {
public:
    explicit MarcoDescripcion(FrmGeneral& General) : general(General) {}
    void Descripcion() override {
        FrmDescripcion dialogo(VentanasDePrueba());
        dialogo.exec();
    }
    void CargarArbolDatosGenerales() override { general.CargarArbolDatosGenerales(); }

private:
    FrmGeneral& general;
};
} // namespace

TEST_F(FrmGeneralTest, DobleClickEnLaDescripcionAbreElDialogoYMuestraElCambio) {
    CarpetaProgramaTemporal carpeta;
    FrmGeneral f(VentanasDePrueba());
    MarcoDescripcion marco(f);
    f.show();
    f.CargarArbolDatosGenerales();
    Elegir(f, "DESCRIPCION\\TITULO");
    QString titulo;
    AlAparecerModal([&titulo](QWidget* w) {
        auto* d = qobject_cast<FrmDescripcion*>(w);
        ASSERT_NE(d, nullptr);
        titulo = d->windowTitle();
        d->CBoxTitulo->setEditText("caldera");
        d->BotAceptar->click();
    });
    QTest::keyClick(f.ArbolDatosGenerales, Qt::Key_Return);
    EXPECT_EQ(titulo, " Descripción del Sistema");
    ASSERT_NE(f.Nodo("DESCRIPCION\\TITULO"), nullptr);
    EXPECT_EQ(f.Nodo("DESCRIPCION\\TITULO")->text(0), "Título: CALDERA");
}

TEST_F(FrmGeneralTest, UnDobleClicJustoTrasActivarseAbreLaVariableYElArbolSigueComoEstaba) {
    DestinosGrabados destinos;
    QMdiArea area;
    area.resize(900, 800);
    area.show();
    auto* f = new FrmGeneral(VentanasDePrueba());
    QMdiSubWindow* marco = area.addSubWindow(f);
    marco->resize(500, 700);
    marco->show();
    area.setActiveSubWindow(marco);
    ASSERT_EQ(f->Reconstrucciones(), 1);
    // The user closes a section and leaves the view for another window.
    f->Nodo("REGLA\\")->setExpanded(false);
    auto* otra = area.addSubWindow(new QLineEdit);
    otra->show();
    area.setActiveSubWindow(otra);
    otra->widget()->setFocus();
    ASSERT_NE(area.activeSubWindow(), marco);

    // The first press of a double click activates the view, while the rest of the double click
    // already waits to be handled: nothing changed, so nothing is rebuilt (a rebuild would let
    // those events run against a tree being built again), and the double click opens the node.
    QTreeWidgetItem* nodo = f->Nodo("ENTRADA\\1");
    ASSERT_NE(nodo, nullptr);
    QWidget* vista = f->ArbolDatosGenerales->viewport();
    const QPoint donde = f->ArbolDatosGenerales->visualItemRect(nodo).center();
    auto raton = [&](QEvent::Type tipo, Qt::MouseButtons botones) {
        return new QMouseEvent(tipo, donde, vista->mapToGlobal(donde), Qt::LeftButton, botones,
                               Qt::NoModifier);
    };
    QCoreApplication::postEvent(vista, raton(QEvent::MouseButtonRelease, Qt::NoButton));
    QCoreApplication::postEvent(vista, raton(QEvent::MouseButtonDblClick, Qt::LeftButton));
    QCoreApplication::postEvent(vista, raton(QEvent::MouseButtonRelease, Qt::NoButton));
    QTest::mousePress(vista, Qt::LeftButton, {}, donde);
    QCoreApplication::processEvents();
    EXPECT_EQ(area.activeSubWindow(), marco);
    EXPECT_EQ(destinos.llamadas, QStringList{"Entrada 1"});
    EXPECT_EQ(f->Reconstrucciones(), 1);

    // A change elsewhere brings the tree up to date in place: the section the user closed
    // stays closed and the chosen node stays chosen.
    Kernel::SistemaActual.Entradas[1].Nombre = "PRESION";
    Kernel::SistemaCambiado();
    area.setActiveSubWindow(otra);
    area.setActiveSubWindow(marco);
    EXPECT_EQ(f->Reconstrucciones(), 2);
    ASSERT_EQ(f->Nodo("ENTRADA\\1"), nodo);
    EXPECT_EQ(nodo->text(0), "E[1]: PRESION");
    EXPECT_EQ(f->ArbolDatosGenerales->currentItem(), nodo);
    EXPECT_FALSE(f->Nodo("REGLA\\")->isExpanded());
    EXPECT_TRUE(f->Nodo("ENTRADA\\")->isExpanded());
    // The status line names the variable as it is now.
    EXPECT_EQ(Ayuda(*f), "Doble click para visualizar los datos sobre PRESION.");
    f->Descargar();
    delete marco;
}
