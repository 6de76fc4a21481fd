/*
 * Drives the variable commands of VentanasPrograma against a live area: a new input or output
 * through its modal dialog, deleting and restoring a variable, and the same commands from the main
 * window's menus. Each test scripts the modal dialog with AlAparecerModal before the command that
 * opens it, and scripts the message boxes it expects with GuionMensajes. It then checks the system
 * in Kernel, the variable windows registered there and the update calls the frame received. The
 * fixture resets the shared Kernel, Inputs, Outputs and SubMain state around every test, since the
 * commands read and write it directly.
 */
#include "support/VentanasPrueba.h"
#include "windows/FrmEliminarEoS.h"
#include "windows/FrmEntrada.h"
#include "windows/FrmNuevaEoS.h"
#include "windows/FrmSalida.h"
#include "windows/VentanasVariablesQt.h"

#include "common/AreaDibujoWidget.h"
#include "model/Inputs.h"
#include "model/Kernel.h"
#include "model/Outputs.h"
#include "model/Rules.h"
#include "model/SistemaPrueba.h"
#include "resources/Recursos.h"
#include "shell/FrmGeneral.h"
#include "shell/FrmMdi.h"
#include "shell/SubMain.h"
#include "support/Dobles.h"
#include "support/ui/Modales.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The exclamation style flag, combined with other flags in some expected messages.
const int kExclamacion = Plataforma::MB_EXCLAMACION;

// What the commands tell the frame and the general view.
class MarcoGrabado : public ParteDePrueba {
public:
    void ActualizarMenus() override { llamadas << QStringLiteral("Menus"); }
    void ActualizarVentanas() override { llamadas << QStringLiteral("Ventanas"); }
    QStringList llamadas;
};

class ComandosVariables : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from the sample system, whose inputs TEMPERATURA and PRESIÓN and output
        // VÁLVULA the tests below rely on, with an open file.
        Kernel::SistemaActual = SistemaPrueba::Crear();
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
        // No variable window is registered at the start, so a test counts only the ones it opens.
        Kernel::VentanasEntrada.clear();
        Kernel::VentanasSalida.clear();
        Kernel::DialogoEoS = ParametrosEoS{};
        // The deleted-variable flags are global and would otherwise carry one test's deletion into
        // the next.
        Inputs::HayEntradaEliminada = false;
        Outputs::HaySalidaEliminada = false;
        SubMain::OpcionesActuales = Opciones{};
        // The area is shown so that the windows a command opens can be visible, which the tests
        // check.
        area.resize(1200, 900);
        area.show();
    }
    void TearDown() override {
        // The part goes first, while the area and the system it works on still exist.
        parte.reset();
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
        Inputs::HayEntradaEliminada = false;
        Outputs::HaySalidaEliminada = false;
    }
    // Stored names are compared trimmed, so blanks around them do not matter here.
    static QString Nombre(const Entrada& e) { return e.Nombre.trimmed(); }

    QMdiArea area;
    MarcoGrabado marco;
    // Members are built in declaration order, so the area exists before the part placed in it, and
    // destroyed in reverse, so the part goes before its area.
    std::unique_ptr<VentanasVariablesQt> parte =
        std::make_unique<VentanasVariablesQt>(VentanasDePrueba(), &area);
    // Scripted answers to the message boxes; Pendientes counts the ones expected but not yet
    // shown.
    GuionMensajes mensajes;
    VentanasPrograma& v = VentanasDePrueba();
};

} // namespace

TEST_F(ComandosVariables, NuevaEntradaVaciaConElNombreTecleadoAbreSuVentana) {
    // The two fixed draws become the first two of the new input's 25 values, -0.8 and 0.8.
    AleatorioFijo azar(std::vector<double>{0.1, 0.9});
    bool copiaActiva = false;
    QString propuesto, titulo;
    // The action runs inside the dialog's event loop, so what it reads is kept in locals and
    // checked after the command returns; an ASSERT in it leaves only the action.
    AlAparecerModal([&](QWidget* w) {
        auto* d = qobject_cast<FrmNuevaEoS*>(w);
        ASSERT_NE(d, nullptr);
        titulo = d->windowTitle();
        EXPECT_EQ(d->windowIcon().cacheKey(), Recursos::Icono("NUEVA_ENTRADA").cacheKey());
        // The proposed name is E and the next index: the sample has two inputs, so E2.
        propuesto = d->TxtNombre->text();
        // Copying is enabled because variables of this kind exist; with none it is not, as the
        // cancel test shows.
        copiaActiva = d->OBotOtraVble->isEnabled();
        EXPECT_TRUE(d->OBotVacia->isChecked());
        EXPECT_TRUE(d->LstVariables->isHidden());
        EXPECT_FALSE(d->PBoxCuadricula->Operaciones().isEmpty());
        // The list is filled though hidden, one row per variable as "E[i]: NAME".
        EXPECT_EQ(d->LstVariables->item(1)->text(), "E[1]: PRESIÓN");
        QApplication::setActiveWindow(d);
        // The box has the focus when the dialog opens: a first Enter checks, not accepts.
        EXPECT_TRUE(d->TxtNombre->hasFocus());
        EXPECT_FALSE(d->BotAceptar->isDefault());
        d->TxtNombre->setFocus();
        d->TxtNombre->clear();
        QTest::keyClicks(d->TxtNombre, " Caudal ");
        QTest::keyClick(d->TxtNombre, Qt::Key_Return);
        EXPECT_EQ(d->TxtNombre->text(), "Caudal");
        EXPECT_TRUE(d->isVisible());
        // The first Enter checked the name; the second one accepts.
        QTest::keyClick(d->TxtNombre, Qt::Key_Return);
    });
    // Returns only once the dialog has closed, so the action above has run by then.
    v.NuevaEntrada();
    EXPECT_EQ(titulo, " Nueva Variable de Entrada");
    EXPECT_EQ(propuesto, "E2");
    EXPECT_TRUE(copiaActiva);
    EXPECT_TRUE(Kernel::DialogoEoS.NuevaAceptada);
    // The new input is appended at index 2, passive, and the file is marked modified.
    ASSERT_EQ(Kernel::SistemaActual.Entradas.size(), 3);
    const Entrada& e = Kernel::SistemaActual.Entradas[2];
    EXPECT_EQ(Nombre(e), "Caudal");
    EXPECT_EQ(e.Estado, EV_PASIVA);
    EXPECT_EQ(e.VCrisps.size(), 25);
    EXPECT_DOUBLE_EQ(e.VCrisps[0], -0.8);
    EXPECT_DOUBLE_EQ(e.VCrisps[1], 0.8);
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
    // Its window is registered last, shown and filled; then the general view and the menus.
    ASSERT_EQ(Kernel::VentanasEntrada.size(), 1);
    auto* f = qobject_cast<FrmEntrada*>(Kernel::VentanasEntrada[0]);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->IdEntrada(), 2);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), " Caudal - Variable de Entrada [2]");
    EXPECT_EQ(marco.llamadas, (QStringList{"Ventanas", "Menus"}));
}

TEST_F(ComandosVariables, ElNombreSeCompruebaAlSalirDeLaCajaYAlAceptar) {
    // Unaccented upper case makes the warning name VALVULA exactly, while the typed "valvula"
    // differs from it only in case.
    Kernel::SistemaActual.Salidas[0].Nombre = "VALVULA";
    AlAparecerModal([&](QWidget* w) {
        auto* d = qobject_cast<FrmNuevaEoS*>(w);
        ASSERT_NE(d, nullptr);
        QApplication::setActiveWindow(d);
        // Only blanks: the previous name comes back without a message.
        d->TxtNombre->setFocus();
        d->TxtNombre->selectAll();
        QTest::keyClicks(d->TxtNombre, "   ");
        QTest::keyClick(d->TxtNombre, Qt::Key_Return);
        // S1 is the proposed name: the sample has one output.
        EXPECT_EQ(d->TxtNombre->text(), "S1");
        // A name in use in another letter case: the warning, and the previous name again.
        d->TxtNombre->setFocus();
        d->TxtNombre->selectAll();
        mensajes.Esperar("El nombre de la salida <VALVULA> ya existe\r\nen S[0], por favor, "
                         "modifíquelo por otro distinto.",
                         kExclamacion, "¡Atención! - Nombre repetido", Plataforma::RES_ACEPTAR);
        QTest::keyClicks(d->TxtNombre, "valvula");
        // Another window coming to the front (the warning itself) is no leaving of the box:
        // nothing is checked then, so the warning shows once.
        QFocusEvent fuera(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(d->TxtNombre, &fuera);
        QFocusEvent dentro(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(d->TxtNombre, &dentro);
        EXPECT_EQ(d->TxtNombre->text(), "valvula");
        QTest::keyClick(d->TxtNombre, Qt::Key_Return);
        // Enter runs the check: the scripted warning is answered, and the previous name comes back
        // selected for retyping.
        EXPECT_EQ(d->TxtNombre->text(), "S1");
        EXPECT_EQ(d->TxtNombre->selectedText(), "S1");
        // A used name that reached "Aceptar" unchecked keeps the dialog open.
        d->TxtNombre->setText("Valvula");
        // Only part of the text is matched, the full wording having been checked above.
        mensajes.EsperarQueContenga("<VALVULA>", Plataforma::RES_ACEPTAR);
        d->BotAceptar->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->TxtNombre->text(), "S1");
        // The copy option: the list and the preview of the chosen output, in the same room.
        const QSize tam = d->size();
        d->OBotOtraVble->click();
        // Events are processed so the layout settles before the size is compared.
        QApplication::processEvents();
        EXPECT_EQ(d->size(), tam);
        EXPECT_FALSE(d->LstVariables->isHidden());
        EXPECT_TRUE(d->PBoxDifusor->isHidden());
        EXPECT_EQ(d->LblMsg->text(),
                  "Duplica en la nueva variable las características de una ya existente.");
        EXPECT_EQ(d->LblEtiqueta->text(), "C. DIFUSOS - ETIQUETAS LINGÜÍSTICAS");
        EXPECT_FALSE(d->PBoxVariable->Operaciones().isEmpty());
        // Accepting with the copy option and the proposed S1 adds an output with output 0's sets,
        // as checked below.
        d->BotAceptar->click();
    });
    Kernel::DialogoEoS.NuevaEsEntrada = false;
    v.NuevaSalida();
    ASSERT_EQ(Kernel::SistemaActual.Salidas.size(), 2);
    const Salida& copia = Kernel::SistemaActual.Salidas[1];
    EXPECT_EQ(copia.Nombre.trimmed(), "S1");
    EXPECT_EQ(copia.ConjDifusos, Kernel::SistemaActual.Salidas[0].ConjDifusos);
    EXPECT_EQ(copia.Estado, EV_PASIVA);
    // Both scripted warnings were shown.
    EXPECT_EQ(mensajes.Pendientes(), 0);
}

TEST_F(ComandosVariables, CancelarNoAnadeNadaYSinSalidasNoHayCopia) {
    // Without outputs there is nothing to copy; the rules are cleared along with them.
    Kernel::SistemaActual.Salidas.clear();
    Kernel::SistemaActual.Reglas.clear();
    AlAparecerModal([&](QWidget* w) {
        auto* d = qobject_cast<FrmNuevaEoS*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->OBotOtraVble->isEnabled());
        // With no outputs the proposed name is S0.
        EXPECT_EQ(d->TxtNombre->text(), "S0");
        d->TxtNombre->setText("otra");
        d->BotCancelar->click();
    });
    v.NuevaSalida();
    // Cancel leaves the system, the registered windows and the modified flag as they were.
    EXPECT_FALSE(Kernel::DialogoEoS.NuevaAceptada);
    EXPECT_TRUE(Kernel::SistemaActual.Salidas.isEmpty());
    EXPECT_TRUE(Kernel::VentanasSalida.isEmpty());
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
}

TEST_F(ComandosVariables, BorrarConVentanasAbiertasYRestaurarDesdeLaOrden) {
    // Without rules no rule message needs scripting when an input goes.
    Kernel::SistemaActual.Reglas.clear();
    // A third input, a copy of input 0 renamed CAUDAL, so the input deleted lies between the two
    // open windows.
    Kernel::SistemaActual.Entradas << Kernel::SistemaActual.Entradas[0];
    Kernel::SistemaActual.Entradas[2].Nombre = "CAUDAL";
    SubMain::OpcionesActuales.MaxVentanasEntrada = 3;
    v.AbrirVentanaEntrada(0);
    v.AbrirVentanaEntrada(2);
    QString advertencia, titulo;
    QStringList lineas;
    AlAparecerModal([&](QWidget* w) {
        auto* d = qobject_cast<FrmEliminarEoS*>(w);
        ASSERT_NE(d, nullptr);
        // Without a main window the dialog has no parent; from the main window's menu it gets that
        // window, as the next test checks.
        EXPECT_EQ(d->parentWidget(), nullptr);
        titulo = d->windowTitle();
        EXPECT_EQ(d->windowIcon().cacheKey(), Recursos::Icono("ELIMINAR_ENTRADA").cacheKey());
        advertencia = FrmEliminarEoS::TextoAdvertencia;
        for (int i = 0; i < d->LstVariables->count(); ++i)
            lineas << d->LstVariables->item(i)->text();
        // The dialog starts on input 0; row 1 picks PRESIÓN.
        EXPECT_EQ(d->IdVariable, 0);
        d->LstVariables->setCurrentRow(1);
        d->BotAceptar->click();
    });
    v.EliminarEntrada();
    EXPECT_EQ(titulo, " Eliminar Variable de Entrada");
    EXPECT_TRUE(advertencia.startsWith("¡Atención!: La implicación derivada tras la eliminación "
                                       "de una variable del sistema es:\r\n\r\n  - Todos"));
    EXPECT_EQ(lineas, (QStringList{"E[0]: TEMPERATURA", "E[1]: PRESIÓN", "E[2]: CAUDAL"}));
    ASSERT_EQ(Kernel::SistemaActual.Entradas.size(), 2);
    // The window on CAUDAL follows it to index 1 and says so.
    ASSERT_EQ(Kernel::VentanasEntrada.size(), 2);
    // Index 1 in the registry is the window on CAUDAL, opened second.
    auto* caudal = qobject_cast<FrmEntrada*>(Kernel::VentanasEntrada[1]);
    EXPECT_EQ(caudal->IdEntrada(), 1);
    EXPECT_EQ(caudal->windowTitle(), " CAUDAL - Variable de Entrada [1]");
    EXPECT_EQ(caudal->TextoPosicion(), "1 / 2");
    EXPECT_TRUE(Inputs::HayEntradaEliminada);
    EXPECT_EQ(marco.llamadas, (QStringList{"Ventanas", "Menus"}));

    // Cancelling the dialog changes nothing and tells nobody.
    marco.llamadas.clear();
    AlAparecerModal([](QWidget* w) { qobject_cast<FrmEliminarEoS*>(w)->BotCancelar->click(); });
    v.EliminarEntrada();
    EXPECT_EQ(Kernel::SistemaActual.Entradas.size(), 2);
    EXPECT_TRUE(marco.llamadas.isEmpty());

    // Restoring asks first; the scripted answer accepts, and PRESIÓN comes back appended as index
    // 2, not in its old place.
    mensajes.Esperar("¿Desea proceder a restaurar la última entrada <PRESIÓN> eliminada?",
                     Plataforma::MB_OK_CANCELAR | kExclamacion, "¡Atención!",
                     Plataforma::RES_ACEPTAR);
    v.DeshacerEliminarEntrada();
    ASSERT_EQ(Kernel::SistemaActual.Entradas.size(), 3);
    EXPECT_EQ(Nombre(Kernel::SistemaActual.Entradas[2]), "PRESIÓN");
    EXPECT_EQ(marco.llamadas, (QStringList{"Ventanas", "Menus"}));
    // The open windows tell their place among the three inputs now.
    EXPECT_EQ(caudal->TextoPosicion(), "1 / 3");
    // Restoring opens no window.
    EXPECT_EQ(Kernel::VentanasEntrada.size(), 2);
}

TEST_F(ComandosVariables, EnLaVentanaPrincipalBorrarUnaSalidaUsadaEnReglasYLosMenusSiguen) {
    CarpetaProgramaTemporal programa;
    EsperaInstantanea espera;
    VistaProcesoGrabada proceso;
    // The fixture's part on the plain area goes first; the new one is placed in the main window's
    // area.
    parte.reset();
    auto mdi = std::make_unique<FrmMdi>(VentanasDePrueba());
    parte = std::make_unique<VentanasVariablesQt>(VentanasDePrueba(), mdi->Area());
    mdi->show();
    // The main window starts without a system; this one is loaded as the loader leaves it.
    Kernel::ArchivoActual.Abierto = true;
    mdi->CargarSistema();
    auto activo = [&](const char* n) { return mdi->Accion(QString::fromUtf8(n))->isEnabled(); };
    // The loaded system enables deleting (mnuVariablesES) and mnuReglasE; nothing is deleted yet,
    // so restoring (mnuVariablesDES) is off.
    EXPECT_TRUE(activo("mnuVariablesES"));
    EXPECT_FALSE(activo("mnuVariablesDES"));
    EXPECT_TRUE(activo("mnuReglasE"));

    // The only output is named by every rule: its terms go, and with them every rule.
    GuionAdvertencias avisos;
    // GuionAdvertencias gets two answers, both accepting all; the three rule-deletion messages all
    // name rule nº 0, so one pattern serves for each.
    avisos.Responder(GuionAdvertencias::AceptarTodas).Responder(GuionAdvertencias::AceptarTodas);
    for (int k = 0; k < 3; ++k)
        mensajes.EsperarQueContenga("regla nº 0,", Plataforma::RES_ACEPTAR, kExclamacion,
                                    "Eliminación de Regla");
    v.AbrirVentanaSalida(0);
    ASSERT_EQ(Kernel::VentanasSalida.size(), 1);
    AlAparecerModal([&](QWidget* w) {
        auto* d = qobject_cast<FrmEliminarEoS*>(w);
        ASSERT_NE(d, nullptr);
        // Opened from the main window's menu, the dialog is parented to it.
        EXPECT_EQ(d->parentWidget(), mdi.get());
        d->BotAceptar->click();
    });
    // Deleting the only output takes every rule with it, closes its window and switches the menu
    // entries checked below.
    mdi->Accion(QStringLiteral("mnuVariablesES"))->trigger();
    EXPECT_TRUE(Kernel::SistemaActual.Salidas.isEmpty());
    EXPECT_TRUE(Kernel::SistemaActual.Reglas.isEmpty());
    EXPECT_TRUE(Kernel::VentanasSalida.isEmpty());
    EXPECT_FALSE(activo("mnuVariablesES"));
    EXPECT_TRUE(activo("mnuVariablesDES"));
    EXPECT_FALSE(activo("mnuReglasE"));
    EXPECT_FALSE(activo("mnuInferenciaCalcularSalidas"));
    EXPECT_EQ(mensajes.Pendientes(), 0);

    // The general view's double click on an input opens that input's window.
    FrmGeneral* general = FrmGeneral::Instancia();
    ASSERT_NE(general, nullptr);
    // The tree is loaded first so the node keyed ENTRADA\1 exists to be selected.
    general->CargarArbolDatosGenerales();
    general->ArbolDatosGenerales->setCurrentItem(general->Nodo("ENTRADA\\1"));
    general->ArbolDatosGenerales_DblClick();
    ASSERT_EQ(Kernel::VentanasEntrada.size(), 1);
    auto* presion = qobject_cast<FrmEntrada*>(Kernel::VentanasEntrada[0]);
    ASSERT_NE(presion, nullptr);
    EXPECT_EQ(presion->IdEntrada(), 1);
    EXPECT_TRUE(presion->isVisible());
    EXPECT_EQ(presion->windowTitle(), " PRESIÓN - Variable de Entrada [1]");

    // Restored as output 0, without its rules; the restore is no longer offered.
    mensajes.EsperarQueContenga("<VÁLVULA>", Plataforma::RES_ACEPTAR);
    mdi->Accion(QStringLiteral("mnuVariablesDES"))->trigger();
    ASSERT_EQ(Kernel::SistemaActual.Salidas.size(), 1);
    EXPECT_TRUE(Kernel::SistemaActual.Reglas.isEmpty());
    EXPECT_TRUE(activo("mnuVariablesES"));
    EXPECT_FALSE(activo("mnuVariablesDES"));

    // Closing the system closes every variable window.
    v.AbrirVentanaEntrada(0);
    v.AbrirVentanaSalida(0);
    Kernel::ArchivoActual.Modificado = false;
    mdi->Accion(QStringLiteral("mnuArchivoCerrar"))->trigger();
    EXPECT_TRUE(Kernel::VentanasEntrada.isEmpty());
    EXPECT_TRUE(Kernel::VentanasSalida.isEmpty());
    // The part goes before the main window whose area holds it.
    parte.reset();
    mdi.reset();
}
