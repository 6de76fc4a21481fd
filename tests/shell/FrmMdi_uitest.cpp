/*
 * UI tests for the main MDI window, FrmMdi, run against the shared globals Kernel::SistemaActual,
 * Kernel::ArchivoActual and SubMain::OpcionesActuales, which the fixture resets around each test.
 * SetUp writes a system with one input, no outputs and no rules to Motor.QOR in a temporary
 * folder; Crear then loads the INI and builds and shows the window. AbrirDesdeLaBarra opens that
 * file through the ABRIR button, so it may only run after Crear. The tests cover several areas:
 * which menu items and toolbar buttons are enabled with and without a system, and that each button
 * shares one enabled state with its menu item. They also cover open, new, close and exit, and the
 * routing of rule and step commands to a recorded ParteDePrueba. The rest check tiling, cascading,
 * stacking of child windows and rebuilding of the general view.
 */
#include "common/APIs.h"
#include "common/ColocacionQt.h"
#include "files/Analisis.h"
#include "files/Files.h"
#include "model/Kernel.h"
#include "shell/FrmAcercade.h"
#include "shell/FrmFinalizacion.h"
#include "shell/FrmGeneral.h"
#include "shell/FrmMdi.h"
#include "shell/FrmOpciones.h"
#include "shell/SubMain.h"
#include "shell/VentanasPrograma.h"
#include "support/Dobles.h"
#include "support/Geometria.h"
#include "support/VentanasPrueba.h"
#include "support/ui/Capturas.h"
#include "support/ui/CapturasMdi.h"
#include "support/ui/Modales.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>

using namespace Plataforma;
using Kernel::ArchivoActual;

namespace {

// Fixture owning the temporary program folder, an instant wait, the data folder and the window.
// mdi stays null until Crear or CrearConHijas runs, so every test calls one of them before
// touching the window.
class VentanaPrincipal : public ::testing::Test {
protected:
    // The globals are cleared before the file is written so nothing from an earlier test leaks in.
    // The file's content (one input, no output, no rule) is what the enabling checks in later
    // tests rely on. A failed write stops the test here.
    void SetUp() override {
        ArchivoActual = ArchivoSistema{};
        Kernel::SistemaActual = Sistema{};
        SubMain::OpcionesActuales = Opciones{};
        // The file lives inside datos, so it goes away with the fixture.
        ruta = datos.filePath(QStringLiteral("Motor.QOR"));
        Sistema s;
        s.Usuario = QStringLiteral("ANA");
        s.MotorInferencia.OpImplicacion = 40;
        s.MotorInferencia.OpAgregacion.Codigo = 10;
        s.MotorInferencia.OpOR.Codigo = 10;
        Entrada e;
        e.Nombre = QStringLiteral("TEMPERATURA");
        e.UniversoDiscurso = {-0.001, 10.001};
        e.Difusor.Tipo = DF_SINGLETON;
        e.VCrisps = QList<double>(25, 0.0);
        s.Entradas.append(e);
        ASSERT_TRUE(Files::EscribirSistema(s, ruta));
    }
    // The window is destroyed first, while ArchivoActual and SistemaActual still hold the test's
    // values. OpcionesActuales is left for the next SetUp to reset.
    void TearDown() override {
        mdi.reset();
        ArchivoActual = ArchivoSistema{};
        Kernel::SistemaActual = Sistema{};
    }
    // The INI is read before the window is built, so the window starts from the settings found in
    // the temporary program folder. The window is shown so that visibility and geometry checks
    // apply.
    void Crear() {
        SubMain::CargarINI();
        mdi = std::make_unique<FrmMdi>(VentanasDePrueba());
        mdi->show();
    }
    // The main window, not maximised, with that many plain child windows shown in it.
    QList<QMdiSubWindow*> CrearConHijas(int Cuantas) {
        // Leaving the maximised state and fixing 900 by 700 gives a known area for the tiling
        // arithmetic. The final processEvents lets the new children take their geometry before a
        // test reads it.
        Crear();
        mdi->setWindowState(Qt::WindowNoState);
        mdi->resize(900, 700);
        QList<QMdiSubWindow*> r;
        for (int i = 0; i < Cuantas; ++i) {
            r << mdi->Area()->addSubWindow(new QWidget);
            // Titles V0, V1 and so on name each window in the SCOPED_TRACE messages of the
            // stacking test.
            r.last()->setWindowTitle(QStringLiteral("V%1").arg(i));
            r.last()->resize(200, 150);
            r.last()->show();
        }
        QApplication::processEvents();
        return r;
    }
    // EXPECT is used rather than ASSERT because a fatal assertion cannot return a bool. A missing
    // action both fails the test and counts as switched off.
    bool Activo(const char* nombre) const {
        QAction* a = mdi->Accion(QString::fromUtf8(nombre));
        EXPECT_NE(a, nullptr) << nombre;
        return a && a->isEnabled();
    }
    bool BotonActivo(const char* clave) const {
        QToolButton* b = mdi->Boton(QString::fromUtf8(clave));
        EXPECT_NE(b, nullptr) << clave;
        return b && b->isEnabled();
    }
    // The scripted file dialog answers with ruta, so the click loads Motor.QOR. A failed ASSERT
    // here ends only this helper, not the calling test.
    void AbrirDesdeLaBarra() {
        GuionArchivos archivos;
        archivos.ResponderAbrir(ruta);
        mdi->Boton(QStringLiteral("ABRIR"))->click();
        ASSERT_TRUE(ArchivoActual.Abierto);
    }

    // Members are destroyed in reverse order, so mdi goes before the wait and the folders it may
    // have used.
    CarpetaProgramaTemporal programa;
    EsperaInstantanea espera;
    QTemporaryDir datos;
    QString ruta;
    std::unique_ptr<FrmMdi> mdi;
};

} // namespace

namespace {

// The windows of the later subsystems, recorded.
class VentanasGrabadas : public ParteDePrueba {
public:
    QStringList Llamadas;
    // Answer EliminarRegla gives. It is false by default, so a deletion is first reported as
    // refused.
    bool AceptarEliminacion = false;
    void AñadirRegla() override { Llamadas << "AñadirRegla"; }
    bool EliminarRegla() override {
        Llamadas << "EliminarRegla";
        return AceptarEliminacion;
    }
    void OrganizarReglas() override { Llamadas << "OrganizarReglas"; }
    void CalcularSalidas() override { Llamadas << "CalcularSalidas"; }
    void CalcularSalidaSecuencia() override { Llamadas << "CalcularSalidaSecuencia"; }
    void PasoAPaso(int Paso) override { Llamadas << QStringLiteral("Paso %1").arg(Paso); }
    void NuevaSalida() override { Llamadas << "NuevaSalida"; }
};

} // namespace

namespace {
// Every named action of the menu bar, submenus included; separators left out.
QList<QAction*> AccionesDeMenus(const QList<QAction*>& acciones) {
    // Actions with an empty object name are skipped along with separators. A submenu's own action
    // is kept and its items follow it, so the list is depth-first.
    QList<QAction*> todas;
    for (QAction* a : acciones) {
        if (a->isSeparator() || a->objectName().isEmpty())
            continue;
        todas << a;
        if (a->menu())
            todas << AccionesDeMenus(a->menu()->actions());
    }
    return todas;
}
} // namespace

// With no system, only the listed items, the submenu titles, two buttons and three drop-down
// entries stay enabled.
TEST_F(VentanaPrincipal, SinSistemaSoloQuedanLasOrdenesQueNoLoNecesitan) {
    Crear();
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("Bremlat (QOR) - Tessaly (VLAR)"));
    // What is never switched off: the menu titles and these items, the buttons ABRIR and
    // ANALIZAR and the entries NUEVO, ABRIR and DISCO. Everything else needs a system.
    const QSet<QString> libres{"mnuArchivoNuevo",         "mnuArchivoAbrir",
                               "mnuArchivoAnalizarDisco", "mnuArchivoOpciones",
                               "mnuArchivoSalir",         "mnuVentanaMhorizontal",
                               "mnuVentanaMvertical",     "mnuVentanaCascada",
                               "mnuVentanaOrganizar",     "mnuAyudaAcercade"};
    const QList<QAction*> items = AccionesDeMenus(mdi->menuBar()->actions());
    int apagados = 0;
    for (QAction* a : items) {
        // Hidden items are neither checked nor counted.
        if (!a->isVisible())
            continue; // the manual item, hidden and never used
        const bool libre = a->menu() != nullptr || libres.contains(a->objectName());
        EXPECT_EQ(a->isEnabled(), libre) << qPrintable(a->objectName());
        apagados += !a->isEnabled();
    }
    // The exact count of disabled items catches one that is neither listed as free nor switched
    // off.
    EXPECT_EQ(apagados, 24);
    const QSet<QString> botonesLibres{"ABRIR", "ANALIZAR"},
        entradasLibres{"NUEVO", "ABRIR", "DISCO"};
    int botones = 0, entradas = 0;
    for (QToolButton* b :
         mdi->findChild<QToolBar*>(QStringLiteral("Menu"))->findChildren<QToolButton*>()) {
        // findChildren also returns buttons the toolbar creates for itself, such as its overflow
        // button. Only buttons that Boton returns under their own name are counted.
        if (mdi->Boton(b->objectName()) != b)
            continue;
        ++botones;
        EXPECT_EQ(b->isEnabled(), botonesLibres.contains(b->objectName()))
            << qPrintable(b->objectName());
        if (b->menu())
            for (QAction* e : b->menu()->actions()) {
                ++entradas;
                EXPECT_EQ(e->isEnabled(), entradasLibres.contains(e->objectName()))
                    << qPrintable(e->objectName());
            }
    }
    // 14 buttons, together with the 6 entries of their drop-down menus.
    EXPECT_EQ(botones, 14);
    EXPECT_EQ(entradas, 6);
    EXPECT_FALSE(mdi->Accion(QStringLiteral("mnuAyudaManual"))->isVisible());
    // The first entry of the recent-files list, which comes before the numbered files, stays
    // hidden while nothing has been opened.
    EXPECT_FALSE(mdi->ItemsRecientes().at(0)->isVisible());
}

// After the one-input file is opened, some pairs are on and some off, so both states are compared.
TEST_F(VentanaPrincipal, CadaBotonEsLaOrdenDeSuMenuConSuMismoEstado) {
    Crear();
    AbrirDesdeLaBarra(); // one input, no output, no rule
    // Each button, or drop-down entry, with the menu item whose enabling it shares.
    const std::pair<const char*, const char*> pares[] = {
        {"GUARDAR", "mnuArchivoGuardar"},
        {"GENERAL", "mnuVerGeneral"},
        {"AÑADIRE", "mnuVariablesNE"},
        {"ELIMINARE", "mnuVariablesEE"},
        {"DESHENT", "mnuVariablesDEE"},
        {"REGLAS", "mnuVerReglas"},
        {"AÑADIRS", "mnuVariablesNS"},
        {"ELIMINARS", "mnuVariablesES"},
        {"DESHSAL", "mnuVariablesDES"},
        {"MOTOR", "mnuInferenciaOpciones"},
        {"CALCULARSALIDA", "mnuInferenciaCalcularSalidas"},
        {"SECUENCIA", "mnuInferenciaCalcularSalidasSecuencia"},
    };
    // Drop-down entries whose enabled state follows a menu item; GUARDAR also appears as a plain
    // button above.
    const std::pair<const char*, const char*> entradas[] = {
        {"ACTUAL", "mnuArchivoAnalizarActual"},
        {"GUARDARCOMO", "mnuArchivoGuardarComo"},
        {"GUARDAR", "mnuArchivoGuardar"},
    };
    int encendidos = 0;
    for (auto [clave, menu] : pares) {
        QAction* a = mdi->Accion(QString::fromUtf8(menu));
        QToolButton* b = mdi->Boton(QString::fromUtf8(clave));
        ASSERT_NE(b, nullptr) << clave;
        EXPECT_EQ(b->isEnabled(), a->isEnabled()) << clave;
        encendidos += a->isEnabled();
        // Switching the menu item switches the button: there is one state.
        for (bool estado : {!a->isEnabled(), a->isEnabled()}) {
            a->setEnabled(estado);
            EXPECT_EQ(b->isEnabled(), estado) << clave;
        }
    }
    // Bounds rather than an exact count. Both bounds hold only if the file left some pairs on and
    // some off.
    EXPECT_GT(encendidos, 3);
    EXPECT_LT(encendidos, 12);
    for (auto [clave, menu] : entradas) {
        QAction* a = mdi->Accion(QString::fromUtf8(menu));
        QAction* e = mdi->ItemLista(QString::fromUtf8(clave));
        // The last pass sets true, so each of these items ends up enabled.
        for (bool estado : {false, true}) {
            a->setEnabled(estado);
            EXPECT_EQ(e->isEnabled(), estado) << clave;
        }
    }

    // A click runs the menu item's command once; a key whose command is off runs nothing
    // (no message box, no window).
    VentanasGrabadas ventanas;
    // Each click must fire its menu item's triggered signal exactly once.
    for (auto [clave, menu] :
         {std::pair{"AÑADIRE", "mnuVariablesNE"}, std::pair{"AÑADIRS", "mnuVariablesNS"},
          std::pair{"MOTOR", "mnuInferenciaOpciones"}}) {
        QSignalSpy disparos(mdi->Accion(QString::fromUtf8(menu)), &QAction::triggered);
        mdi->Boton(QString::fromUtf8(clave))->click();
        EXPECT_EQ(disparos.size(), 1) << clave;
    }
    // CALCULARSALIDA's item is off (no output, no rule) and OTRA names no button. Of all the
    // commands reached here, only NuevaSalida is recorded by VentanasGrabadas, so the single
    // record shows that neither call opened a window.
    mdi->Menu_ButtonClick(QStringLiteral("CALCULARSALIDA"));
    mdi->Menu_ButtonClick(QStringLiteral("OTRA"));
    mdi->Menu_ButtonMenuClick(QStringLiteral("OTRA"));
    EXPECT_EQ(ventanas.Llamadas, (QStringList{"NuevaSalida"}));
}

// Checks the toolbar layout, the icons, a tooltip that names its shortcut, and the shortcuts on
// the menu items.
TEST_F(VentanaPrincipal, BarraConSusBotonesSeparadoresYAtajos) {
    Crear();
    QStringList orden;
    for (QAction* a : mdi->findChild<QToolBar*>(QStringLiteral("Menu"))->actions()) {
        // Separators are written as "|"; actions without a widget are skipped.
        if (a->isSeparator())
            orden << QStringLiteral("|");
        else if (auto* w = mdi->findChild<QToolBar*>(QStringLiteral("Menu"))->widgetForAction(a))
            orden << w->objectName();
    }
    EXPECT_EQ(orden.join(' '),
              QStringLiteral("ABRIR GUARDAR ANALIZAR | GENERAL | AÑADIRE ELIMINARE DESHENT | "
                             "REGLAS | AÑADIRS ELIMINARS DESHSAL | MOTOR | CALCULARSALIDA "
                             "SECUENCIA |"));
    // Only buttons registered under their own name must carry an icon.
    for (QToolButton* b : mdi->findChildren<QToolButton*>()) {
        if (!b->objectName().isEmpty() && mdi->Boton(b->objectName()) == b) {
            EXPECT_FALSE(b->icon().isNull()) << qPrintable(b->objectName());
        }
    }
    EXPECT_EQ(mdi->Boton(QStringLiteral("DESHENT"))->toolTip(),
              QStringLiteral("Deshacer eliminación vble. de entrada (Mayús+F2)"));
    EXPECT_EQ(mdi->Accion(QStringLiteral("mnuVariablesDEE"))->shortcut(),
              QKeySequence(Qt::SHIFT | Qt::Key_F2));
    EXPECT_EQ(mdi->Accion(QStringLiteral("mnuInferenciaPasoConcrecion"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_C));
    // The window menu lists only its four items, never the open windows.
    EXPECT_EQ(mdi->findChild<QMenu*>(QStringLiteral("mnuVentana"))->actions().size(), 4);
}

// Opening shows the general view as the only child window. The enabling then follows the content:
// one input, no output, no rule.
TEST_F(VentanaPrincipal, AbrirMuestraLaVistaGeneralYLosMenusSiguenAlSistema) {
    Crear();
    AbrirDesdeLaBarra();
    EXPECT_EQ(Kernel::SistemaActual.Usuario.trimmed(), QStringLiteral("ANA"));
    ASSERT_NE(FrmGeneral::Instancia(), nullptr);
    EXPECT_TRUE(FrmGeneral::Instancia()->isVisible());
    EXPECT_EQ(mdi->Area()->subWindowList().size(), 1);

    EXPECT_TRUE(Activo("mnuArchivoGuardar"));
    EXPECT_TRUE(BotonActivo("GUARDAR"));
    EXPECT_TRUE(Activo("mnuVariablesEE"));  // one input
    EXPECT_FALSE(Activo("mnuVariablesES")); // no output
    EXPECT_TRUE(Activo("mnuInferenciaPasoDifuminacion"));
    EXPECT_FALSE(BotonActivo("CALCULARSALIDA")); // no output, no rule
    EXPECT_FALSE(Activo("mnuReglasA"));          // no labels
    EXPECT_TRUE(mdi->ItemLista(QStringLiteral("ACTUAL"))->isEnabled());

    // The leading entry becomes visible and the opened file is listed first, with the accelerator
    // &1.
    ASSERT_EQ(mdi->ItemsRecientes().size(), 2);
    EXPECT_TRUE(mdi->ItemsRecientes().at(0)->isVisible());
    EXPECT_TRUE(mdi->ItemsRecientes().at(1)->text().startsWith(QStringLiteral("&1 ")));

    // Closing puts every menu back off and takes the general view away.
    mdi->Accion(QStringLiteral("mnuArchivoCerrar"))->trigger();
    // Closing clears the open flag, switches the menus off again and removes the general view.
    EXPECT_FALSE(ArchivoActual.Abierto);
    EXPECT_FALSE(Activo("mnuArchivoGuardar"));
    EXPECT_FALSE(Activo("mnuVariablesNE"));
    EXPECT_EQ(FrmGeneral::Instancia(), nullptr);
    EXPECT_TRUE(mdi->Area()->subWindowList().isEmpty());
}

// Two New commands in a row must leave exactly one general view.
TEST_F(VentanaPrincipal, NuevoDosVecesSeguidasDejaUnaSolaVistaGeneral) {
    Crear();
    mdi->ItemLista(QStringLiteral("NUEVO"))->trigger();
    ASSERT_TRUE(ArchivoActual.Nuevo);
    mdi->Accion(QStringLiteral("mnuArchivoNuevo"))->trigger();
    EXPECT_TRUE(ArchivoActual.Nuevo);
    // Pending events run before the view count, so the count reflects the settled window list.
    QApplication::processEvents();
    ASSERT_NE(FrmGeneral::Instancia(), nullptr);
    EXPECT_TRUE(FrmGeneral::Instancia()->isVisible());
    EXPECT_EQ(mdi->Area()->subWindowList().size(), 1);

    // On a new system the ANALIZAR button asks for a file from disk, starting empty.
    GuionArchivos archivos;
    // The dialog's answer is empty; the test only checks what was asked for. On a new system the
    // suggested file name is empty.
    archivos.ResponderAbrir(QString());
    mdi->Boton(QStringLiteral("ANALIZAR"))->click();
    ASSERT_EQ(archivos.Pedidas().size(), 1);
    EXPECT_TRUE(archivos.Pedidas().at(0).Peticion.Nombre.isEmpty());
}

// The caption is shorter while the window is minimised and returns in full when it is restored.
TEST_F(VentanaPrincipal, ElTituloCambiaAlMinimizarYRestaurar) {
    Crear();
    mdi->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("QOR - VLAR"));
    mdi->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("Bremlat (QOR) - Tessaly (VLAR)"));
}

// Restored, the main window with a desktop's usual frame around it (its borders on every side
// and the title bar above) fills the screen's area, on every test screen: a window system that
// does not honour the maximised state, or frames the window only once it is restored, leaves
// its title bar and its edges in reach.
TEST_F(VentanaPrincipal, RestauradaConSuMarcoLlenaLaPantalla) {
    // Half the decoration's width is taken as each side border, and the rest of its height as the
    // title bar plus the top border. For a decoration of 16 by 38, the frame starts 8 to the left
    // and 30 above the window and is 16 wider and 38 taller.
    const QSize decoracion = Colocacion::DecoracionVentana(nullptr);
    const int borde = decoracion.width() / 2;
    for (const QSize& tam : PantallasDePrueba()) {
        SCOPED_TRACE(std::to_string(tam.width()) + "x" + std::to_string(tam.height()));
        // Each screen size gets a fresh window; the reset at the end of the loop lets Crear build
        // the next one.
        PantallaSimulada pantalla(tam);
        Crear();
        // The window opens maximised; the check is made on the restored state.
        EXPECT_TRUE(mdi->isMaximized());
        mdi->showNormal();
        QApplication::processEvents();
        ASSERT_FALSE(mdi->isMaximized());
        const QRect marco(mdi->geometry().topLeft() - QPoint(borde, decoracion.height() - borde),
                          mdi->size() + decoracion);
        const QRect area(QPoint(0, 0), tam);
        EXPECT_TRUE(area.contains(marco)) << ComoTexto(marco);
        EXPECT_EQ(marco.size(), area.size()) << ComoTexto(marco);
        mdi.reset();
    }
}

// Cancelling the save question keeps the window open with the file still open and modified. No
// wait runs and no farewell window exists.
TEST_F(VentanaPrincipal, CerrarConCambiosYCancelarNoSaleNiMuestraLaDespedida) {
    Crear();
    AbrirDesdeLaBarra();
    ArchivoActual.Modificado = true;
    GuionMensajes mensajes;
    // The question names the file without its folder or extension.
    mensajes.Esperar(QStringLiteral("¿Desea guardar los cambios efectuados en Motor?"),
                     MB_SI_NO_CANCELAR + MB_PREGUNTA, QStringLiteral("QOR"), RES_CANCELAR);
    EXPECT_FALSE(mdi->close());
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_TRUE(ArchivoActual.Abierto);
    EXPECT_TRUE(ArchivoActual.Modificado);
    EXPECT_TRUE(espera.Esperas().isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<FrmFinalizacion*>(w), nullptr);
}

// The INI is seeded with a deleted file in slot 1 and Motor.QOR in slot 2. The deleted one is not
// listed, so the list holds the leading entry and one file.
TEST_F(VentanaPrincipal, AlSalirSeMuestraLaDespedidaYSeEscribenLosRecientes) {
    // A first slot naming a deleted file and a second naming an existing one.
    SubMain::GenerarINIPorDefecto();
    const QString ini = SubMain::RutaINI();
    APIs::EscribirINI(ini, QStringLiteral("RECIENTES"), QStringLiteral("ARCHIVO#1"),
                      datos.filePath(QStringLiteral("Borrado.QOR")));
    APIs::EscribirINI(ini, QStringLiteral("RECIENTES"), QStringLiteral("ARCHIVO#2"), ruta);
    Crear();
    ASSERT_EQ(mdi->ItemsRecientes().size(), 2);
    EXPECT_TRUE(mdi->ItemsRecientes().at(1)->text().endsWith(QStringLiteral("/Motor.QOR")));

    bool despedidaVisible = false;
    // The hook runs during each wait of the exit sequence and notes whether the farewell window is
    // visible at that moment. The previous hook is put back afterwards.
    auto anterior = InstalarEspera([&](int) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmFinalizacion*>(w) && w->isVisible())
                despedidaVisible = true;
    });
    mdi->Accion(QStringLiteral("mnuArchivoSalir"))->trigger();
    InstalarEspera(anterior);
    EXPECT_TRUE(despedidaVisible);
    EXPECT_FALSE(mdi->isVisible());
    // After exit, both recent slots read back as Motor.QOR.
    for (int i : {1, 2})
        EXPECT_EQ(APIs::LeerINI(ini, QStringLiteral("RECIENTES"),
                                QStringLiteral("ARCHIVO#%1").arg(i), QStringLiteral("?")),
                  ruta);
}

// The rule commands hand off to the rule part, which decides the outcome. Calling the Click
// handlers directly bypasses the disabled menu item.
TEST_F(VentanaPrincipal, LasOrdenesDeReglasPasanASuParteQueLasTermina) {
    Crear();
    AbrirDesdeLaBarra();
    VentanasGrabadas ventanas;

    mdi->Accion(QStringLiteral("mnuReglasE"))->trigger(); // no rule: the item is off, nothing runs
    mdi->mnuReglasE_Click();
    mdi->mnuReglasO_Click();
    ventanas.AceptarEliminacion = true;
    // The first delete was refused. This one is accepted, yet the file is still not marked as
    // modified.
    mdi->mnuReglasE_Click();
    // The rule part ends its commands itself (the rules window's tests show how): the frame
    // marks nothing of its own.
    EXPECT_FALSE(ArchivoActual.Modificado);
    EXPECT_EQ(ventanas.Llamadas,
              (QStringList{"EliminarRegla", "OrganizarReglas", "EliminarRegla"}));

    // The toolbar hands its keys to the same commands; a step item carries its number.
    mdi->Boton(QStringLiteral("AÑADIRS"))->click();
    mdi->Accion(QStringLiteral("mnuInferenciaPasoDifuminacion"))->trigger();
    // mid(3) skips the three rule calls recorded above.
    EXPECT_EQ(ventanas.Llamadas.mid(3), (QStringList{"NuevaSalida", "Paso 1"}));
}

// Each step command starts the chain at its own step, from its menu item and called alone.
TEST_F(VentanaPrincipal, CadaOrdenDePasoAPasoEmpiezaEnSuPaso) {
    // Without a system the step items are off, so each one is enabled by hand. The trigger and the
    // direct call each record the step, so every step number appears twice, 1 through 5.
    Crear();
    VentanasGrabadas ventanas;
    const struct {
        const char* accion;
        void (FrmMdi::*orden)();
    } pasos[] = {
        {"mnuInferenciaPasoDifuminacion", &FrmMdi::mnuInferenciaPasoDifuminacion_Click},
        {"mnuInferenciaPasoAndOr", &FrmMdi::mnuInferenciaPasoAndOr_Click},
        {"mnuInferenciaPasoImplicacion", &FrmMdi::mnuInferenciaPasoImplicacion_Click},
        {"mnuInferenciaPasoAgregación", &FrmMdi::mnuInferenciaPasoAgregación_Click},
        {"mnuInferenciaPasoConcrecion", &FrmMdi::mnuInferenciaPasoConcrecion_Click},
    };
    QStringList esperadas;
    int paso = 0;
    for (const auto& p : pasos) {
        QAction* a = mdi->Accion(QString::fromUtf8(p.accion));
        ASSERT_NE(a, nullptr) << p.accion;
        a->setEnabled(true);
        a->trigger();
        (mdi.get()->*p.orden)();
        ++paso;
        esperadas << QStringLiteral("Paso %1").arg(paso) << QStringLiteral("Paso %1").arg(paso);
    }
    EXPECT_EQ(ventanas.Llamadas, esperadas);
}

// Running the sequence with no output and no rule shows a warning and reaches no window.
TEST_F(VentanaPrincipal, CalcularSinSalidaNiReglaAvisaYNoAbreNada) {
    Crear();
    AbrirDesdeLaBarra();
    VentanasGrabadas ventanas;
    GuionMensajes mensajes;
    mensajes.EsperarQueContenga(QStringLiteral("¡El proceso de inferencia sólo podrá"), RES_ACEPTAR,
                                MB_OK + MB_EXCLAMACION, QStringLiteral("Proceso de Inferencia"));
    mdi->mnuInferenciaCalcularSalidasSecuencia_Click();
    EXPECT_TRUE(ventanas.Llamadas.isEmpty());
}

// The Options dialog has no parent, while About is parented to the main window.
TEST_F(VentanaPrincipal, OpcionesSinDuenoYAcercaDeSobreLaVentanaPrincipal) {
    Crear();
    QWidget* opciones = nullptr;
    // A non-null marker that is never dereferenced, so the nullptr check fails if the dialog never
    // appeared.
    QWidget* duenoOpciones = reinterpret_cast<QWidget*>(1);
    AlAparecerModal([&](QWidget* w) {
        opciones = qobject_cast<FrmOpciones*>(w);
        duenoOpciones = w->parentWidget();
        w->close();
    });
    mdi->Accion(QStringLiteral("mnuArchivoOpciones"))->trigger();
    EXPECT_NE(opciones, nullptr);
    EXPECT_EQ(duenoOpciones, nullptr);

    QWidget* acerca = nullptr;
    QWidget* duenoAcerca = nullptr;
    AlAparecerModal([&](QWidget* w) {
        acerca = qobject_cast<FrmAcercade*>(w);
        duenoAcerca = w->parentWidget();
        w->close();
    });
    mdi->Accion(QStringLiteral("mnuAyudaAcercade"))->trigger();
    EXPECT_NE(acerca, nullptr);
    EXPECT_EQ(duenoAcerca, mdi.get());
}

// With three windows, horizontal tiling gives each the full width at y = i × (height / 3). For
// example, a height of 600 gives 0, 200 and 400. Vertical tiling does the same along x.
TEST_F(VentanaPrincipal, MosaicosYOrganizarIconos) {
    const QList<QMdiSubWindow*> v = CrearConHijas(3);
    const QRect area = mdi->Area()->viewport()->rect();

    mdi->Accion(QStringLiteral("mnuVentanaMhorizontal"))->trigger();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v[i]->width(), area.width());
        EXPECT_EQ(v[i]->y(), i * (area.height() / 3));
    }
    mdi->Accion(QStringLiteral("mnuVentanaMvertical"))->trigger();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v[i]->height(), area.height());
        EXPECT_EQ(v[i]->x(), i * (area.width() / 3));
    }
    // Minimised windows line up along the bottom edge, left to right.
    v[0]->showMinimized();
    v[2]->showMinimized();
    // Minimised windows are arranged left to right along the bottom, so v[2] starts where v[0]
    // ends.
    mdi->Accion(QStringLiteral("mnuVentanaOrganizar"))->trigger();
    EXPECT_EQ(v[0]->x(), 0);
    EXPECT_EQ(v[2]->x(), v[0]->width());
    EXPECT_EQ(v[0]->geometry().bottom(), area.bottom());
    EXPECT_EQ(v[2]->geometry().bottom(), area.bottom());
}

// Side by side, tiling again with another window active leaves every window where it was. Each
// command leaves the active window active, on top of the others and under none; where the
// windows overlap they are stacked as opened with the active one last.
TEST_F(VentanaPrincipal, CadaOrdenDejaLaActivaEncima) {
    const QList<QMdiSubWindow*> v = CrearConHijas(4);
    auto lugares = [&] {
        QList<QRect> r;
        for (QMdiSubWindow* w : v)
            r << w->geometry();
        return r;
    };
    // Activates one window, runs the command and checks that the window stays active and on top.
    // The stacking order must be the opening order with the active window moved last.
    auto ordenar = [&](const char* Orden, QMdiSubWindow* Activa) {
        mdi->Area()->setActiveSubWindow(Activa);
        mdi->Accion(QString::fromUtf8(Orden))->trigger();
        QApplication::processEvents();
        EXPECT_EQ(mdi->Area()->activeSubWindow(), Activa);
        EXPECT_TRUE(ActivaEncima(mdi->Area()));
        QList<QMdiSubWindow*> apiladas = mdi->Area()->subWindowList(QMdiArea::StackingOrder);
        QList<QMdiSubWindow*> esperadas = v;
        // For example, with V1 active the expected order is V0, V2, V3, V1.
        esperadas.move(esperadas.indexOf(Activa), esperadas.size() - 1);
        EXPECT_EQ(apiladas, esperadas);
    };
    for (const char* orden : {"mnuVentanaMhorizontal", "mnuVentanaMvertical"}) {
        SCOPED_TRACE(orden);
        ordenar(orden, v[3]);
        const QList<QRect> antes = lugares();
        // With four windows, tiling leaves no two windows overlapping.
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                EXPECT_FALSE(antes[i].intersects(antes[j])) << i << " y " << j;
        // Tiling again with another window active must not move any window.
        ordenar(orden, v[0]);
        EXPECT_EQ(lugares(), antes);
    }
    ordenar("mnuVentanaCascada", v[0]);
    // With v[0] active, its cascade step comes after v[3]'s, so v[0] sits lower.
    EXPECT_GT(v[0]->y(), v[3]->y());

    // Too tall for two rows, the windows overlap, and the active one is on top whichever it is.
    for (QMdiSubWindow* w : v)
        w->setMinimumSize(400, mdi->Area()->viewport()->height() * 2 / 3);
    // Every command is tried with each window in turn as the active one. Any string from
    // TitulosTapados that mentions "el título" fails the case.
    for (const char* orden : {"mnuVentanaMhorizontal", "mnuVentanaMvertical", "mnuVentanaCascada"})
        for (QMdiSubWindow* activa : v) {
            SCOPED_TRACE(std::string(orden) + " con " + activa->windowTitle().toStdString());
            ordenar(orden, activa);
            for (const QString& p : TitulosTapados(mdi.get()))
                EXPECT_FALSE(p.contains(QStringLiteral("el título"))) << p.toStdString();
        }
}

// A press on the bar, the border or the inside of a window that lies under another brings it to
// the top, also when it is already the active one.
TEST_F(VentanaPrincipal, PulsarUnaVentanaTapadaLaSubeAunqueSeaLaActiva) {
    // The two windows overlap, with v[1] raised over v[0] before each press.
    const QList<QMdiSubWindow*> v = CrearConHijas(2);
    v[0]->setGeometry(0, 0, 300, 250);
    v[1]->setGeometry(150, 100, 300, 250);
    // The top margin of the subwindow is the height of its title bar, used to place the points.
    const int barra = v[0]->contentsMargins().top();
    // Each point lies left of or above v[1]'s rectangle, so the press lands on v[0] even while
    // v[1] is on top.
    const std::pair<const char*, QPoint> sitios[] = {
        {"barra", QPoint(60, barra / 2)},
        {"borde", QPoint(1, 120)},
        {"interior", QPoint(40, barra + 60)}};
    for (const auto& [sitio, punto] : sitios) {
        SCOPED_TRACE(sitio);
        mdi->Area()->setActiveSubWindow(v[0]);
        v[1]->raise();
        ASSERT_EQ(mdi->Area()->activeSubWindow(), v[0]);
        ASSERT_EQ(mdi->Area()->subWindowList(QMdiArea::StackingOrder).last(), v[1]);
        // childAt finds the deepest child at the point. Where there is none, such as on the bar or
        // the border, the press goes to the subwindow itself, in that widget's own coordinates.
        QWidget* destino = v[0]->childAt(punto);
        if (!destino)
            destino = v[0];
        QTest::mousePress(destino, Qt::LeftButton, {}, destino->mapFrom(v[0], punto));
        QTest::mouseRelease(destino, Qt::LeftButton, {}, destino->mapFrom(v[0], punto));
        EXPECT_EQ(mdi->Area()->subWindowList(QMdiArea::StackingOrder).last(), v[0]);
        EXPECT_EQ(mdi->Area()->activeSubWindow(), v[0]);
        EXPECT_TRUE(ActivaEncima(mdi->Area()));
    }
}

// A window the user made smaller since it opened gets its opening size back where there is room.
TEST_F(VentanaPrincipal, CascadaDevuelveElTamanoDeAperturaDondeHaySitio) {
    // The opening sizes 420, 440 and 460 by 380 are recorded for the three windows. v[1] is then
    // shrunk to 150 by 100, and after cascading each window must be back to at least its opening
    // size, inside the area.
    Crear();
    mdi->setWindowState(Qt::WindowNoState);
    mdi->resize(1024, 700);
    QList<QMdiSubWindow*> v;
    for (int i = 0; i < 3; ++i) {
        v << mdi->Area()->addSubWindow(new QWidget);
        v.last()->resize(420 + 20 * i, 380);
        Colocacion::AnotarTamanoApertura(v.last());
        v.last()->show();
    }
    v[1]->resize(150, 100); // the user made one smaller since
    QApplication::processEvents();
    const QRect area = mdi->Area()->viewport()->rect();
    mdi->Accion(QStringLiteral("mnuVentanaCascada"))->trigger();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(v[i]->width(), 420 + 20 * i) << i;
        EXPECT_GE(v[i]->height(), 380) << i;
        EXPECT_TRUE(area.contains(v[i]->geometry())) << i;
        if (i > 0) {
            // Each window is offset to the right of and below the one before it.
            EXPECT_GT(v[i]->x(), v[i - 1]->x());
            EXPECT_GT(v[i]->y(), v[i - 1]->y());
        }
    }
}

// The view is already the active child, so no activation change would trigger a rebuild.
// CargarSistema must rebuild the tree by itself.
TEST_F(VentanaPrincipal, CargarUnSistemaConLaVistaGeneralYaActivaRehaceSuArbol) {
    Crear();
    mdi->MostrarGeneral();
    QApplication::processEvents();
    ASSERT_NE(FrmGeneral::Instancia(), nullptr);
    // The view is already the active child: showing the new system must still rebuild it.
    Kernel::SistemaActual.Usuario = QStringLiteral("LUISA");
    Kernel::SistemaCambiado(); // as the loader does
    mdi->CargarSistema();
    QTreeWidgetItem* usuario =
        FrmGeneral::Instancia()->Nodo(QStringLiteral("DESCRIPCION\\USUARIO"));
    ASSERT_NE(usuario, nullptr);
    EXPECT_EQ(usuario->text(0), QStringLiteral("Usuario: LUISA"));
}

// The same example file is opened in two window sizes, and the frame must fit inside the MDI area
// each time.
TEST_F(VentanaPrincipal, LaVistaGeneralSeAbreMostrandoTodasSusSeccionesDentroDelMarco) {
    Crear();
    mdi->setWindowState(Qt::WindowNoState);
    for (const QSize tam : {QSize(1600, 1000), QSize(1024, 700)}) {
        mdi->resize(tam);
        const QString ejemplo = QStringLiteral(QOR_EXAMPLES "/calefactor.QOR");
        ASSERT_TRUE(Analisis::CargarSistema(ejemplo, Kernel::SistemaActual));
        ArchivoActual.Ruta = ejemplo;
        ArchivoActual.Abierto = true;
        mdi->MostrarGeneral();
        QApplication::processEvents();
        FrmGeneral* g = FrmGeneral::Instancia();
        ASSERT_NE(g, nullptr);
        QWidget* marco = g->parentWidget();
        const QRect area = mdi->Area()->viewport()->rect();
        EXPECT_TRUE(area.contains(marco->geometry())) << tam.width();
        // Never below the size it was laid out for (5850 by 8200 twips), where there is room.
        EXPECT_GE(g->width(), 5850 / 15);
        if (area.height() >= 8200 / 15 + 40) {
            EXPECT_GE(g->height(), 8200 / 15);
        }
        if (tam.height() == 1000) {
            // Every section row of the tree in sight, the engine's last.
            QTreeWidget* arbol = g->ArbolDatosGenerales;
            const QRect visible = arbol->viewport()->rect();
            // In the taller window, every top-level section row must lie fully inside the tree's
            // viewport.
            for (const char* clave :
                 {"DESCRIPCION\\", "ENTRADA\\", "SALIDA\\", "REGLA\\", "MOTORINFERENCIA\\"}) {
                QTreeWidgetItem* n = g->Nodo(QString::fromLatin1(clave));
                ASSERT_NE(n, nullptr) << clave;
                EXPECT_TRUE(visible.contains(arbol->visualItemRect(n))) << clave;
            }
        }
        // Unloading the view after each pass makes the next pass open a fresh one.
        mdi->DescargarReglasYGeneral();
    }
}
