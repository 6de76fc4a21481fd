/*
 * Builds the main window around an MDI area, with a menu bar and toolbar in which every command is
 * a named QAction kept in acciones. Toolbar buttons reuse those actions and drop-down entries
 * mirror them, so the Habilitar methods switch a menu item, its button and its entries together,
 * using flags that Menus computes from the current situation. Every menu action runs its slot and
 * then FinComando, which asks the shared window set to bring itself up to date. File commands go
 * to Comandos, window commands go to VentanasCompuestas, and ParteMarco lets child windows reach
 * the frame. Closing passes through MDIForm_QueryUnload, which can refuse.
 */
#include "shell/FrmMdi.h"

#include "common/ColocacionQt.h"
#include "common/LimitesMarcoQt.h"
#include "common/Plataforma.h"
#include "common/Utilities.h"
#include "common/UtilitiesQt.h"
#include "common/VentanaPrincipalQt.h"
#include "files/FrmAnalisis.h"
#include "model/Inputs.h"
#include "model/Kernel.h"
#include "model/Outputs.h"
#include "resources/Recursos.h"
#include "shell/FrmAcercade.h"
#include "shell/FrmDescripcion.h"
#include "shell/FrmFinalizacion.h"
#include "shell/FrmGeneral.h"
#include "shell/FrmOpciones.h"
#include "shell/Menus.h"
#include "shell/OrdenVentanasQt.h"
#include "shell/SubMain.h"
#include "shell/VentanasPrograma.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

const QString FrmMdi::NombreProducto = QStringLiteral("Bremlat (QOR) - Tessaly (VLAR)");
const QString FrmMdi::TituloMinimizado = QStringLiteral("QOR - VLAR");

// The frame's own part of the window interface: what the children ask of the main window.
class FrmMdi::ParteMarco final : public ParteVentanas {
public:
    // Each override forwards to the frame, so a child window asking for menus or the tree to be
    // refreshed runs the frame's own methods.
    ParteMarco(VentanasCompuestas& Todas, FrmMdi& Marco) : ParteVentanas(Todas), m(Marco) {}
    QWidget* Propietario() override { return &m; }
    void ActualizarMenus() override { m.ActualizarMenus(); }
    void ActualizarMenuVariables() override { m.ActualizarMenuVariables(); }
    void ActualizarMenuReglas() override { m.ActualizarMenuReglas(); }
    void ActualizarMenuInferencia() override { m.ActualizarMenuInferencia(); }
    void CargarArbolDatosGenerales() override { m.CargarArbolDatosGenerales(); }
    void ActualizarVentanas() override { m.ActualizarGeneral(); }
    void VerGeneral() override { m.mnuVerGeneral_Click(); }
    // The description dialog is modal and owned by the frame; it is destroyed when the call
    // returns.
    void Descripcion() override {
        FrmDescripcion dialogo(Ventanas(), &m);
        dialogo.exec();
    }
    void GuardarComo() override { m.mnuArchivoGuardarComo_Click(); }

private:
    FrmMdi& m;
};

FrmMdi::FrmMdi(VentanasCompuestas& Todas, QWidget* parent) : QMainWindow(parent), ventanas(Todas) {
    setObjectName(QStringLiteral("FrmMdi"));
    setWindowIcon(Recursos::Icono(QStringLiteral("A")));
    // The frame registers itself as the main window before any child window or dialog is made.
    Plataforma::FijarVentanaPrincipal(this);
    AreaMdi = new QMdiArea(this);
    AreaMdi->setObjectName(QStringLiteral("AreaMdi"));
    AreaMdi->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(AreaMdi);
    OrdenVentanasQt::SubirAlPulsar(AreaMdi);
    // The menus must exist before the toolbar, because CrearBarra looks up the menu actions by
    // name and uses what it gets.
    CrearMenus();
    CrearBarra();
    // Until a system is loaded, every command that needs one is off.
    const Menus::Situacion sinSistema;
    // These must follow CrearMenus and CrearBarra: Habilitar looks the actions up by name, and the
    // buttons and entries follow whatever state is set here.
    HabilitarArchivo(sinSistema);
    HabilitarVer(sinSistema);
    HabilitarVariables(sinSistema);
    HabilitarReglas(sinSistema);
    HabilitarInferencia(sinSistema);
    // The part is created once the menus exist, since the calls it forwards reach ActualizarMenus.
    parte = std::make_unique<ParteMarco>(Todas, *this);
    // Loading comes last: it adds the recent-file entries before mnuGuion3, which only exists once
    // the menus are built.
    MDIForm_Load();
}

FrmMdi::~FrmMdi() {
    // Every wait cursor still pushed is popped, one per CursorEspera(false), so none outlives the
    // frame.
    while (cursoresEspera > 0)
        CursorEspera(false);
    // The main-window registration is cleared only if it still points at this frame.
    if (Plataforma::VentanaPrincipal() == this)
        Plataforma::FijarVentanaPrincipal(nullptr);
}

// The action is recorded under its name so that Accion, Habilitar and the toolbar can find it. An
// empty shortcut string leaves it without a shortcut, and a repeated name replaces the earlier
// entry in acciones.
QAction* FrmMdi::NuevaAccion(QMenu* menu, const QString& nombre, const QString& texto,
                             const QString& atajo) {
    auto* a = menu->addAction(texto);
    a->setObjectName(nombre);
    if (!atajo.isEmpty())
        a->setShortcut(QKeySequence(atajo));
    acciones.insert(nombre, a);
    return a;
}

// Separators are recorded by name as well, so they can be found like any other action.
QAction* FrmMdi::NuevoSeparador(QMenu* menu, const QString& nombre) {
    auto* a = menu->addSeparator();
    a->setObjectName(nombre);
    acciones.insert(nombre, a);
    return a;
}

void FrmMdi::CrearMenus() {
    QMenuBar* barra = menuBar();
    // The menu and its menuAction share the name, and the menuAction is stored so the whole menu
    // can be reached by that name.
    auto titulo = [&](const QString& nombre, const QString& texto) {
        QMenu* m = barra->addMenu(texto);
        m->setObjectName(nombre);
        m->menuAction()->setObjectName(nombre);
        acciones.insert(nombre, m->menuAction());
        return m;
    };
    // Qt calls a signal's slots in the order they were connected, so FinComando always runs after
    // the command. The action is returned so that calls can be chained, as with the hidden manual
    // item.
    auto conectar = [this](QAction* a, void (FrmMdi::*slot)()) {
        connect(a, &QAction::triggered, this, slot);
        connect(a, &QAction::triggered, this, &FrmMdi::FinComando);
        return a;
    };

    // &Archivo
    QMenu* m = mnuArchivo = titulo(QStringLiteral("mnuArchivo"), QStringLiteral("&Archivo"));
    conectar(NuevaAccion(m, QStringLiteral("mnuArchivoNuevo"), QStringLiteral("&Nuevo"),
                         QStringLiteral("Ctrl+N")),
             &FrmMdi::mnuArchivoNuevo_Click);
    conectar(NuevaAccion(m, QStringLiteral("mnuArchivoAbrir"), QStringLiteral("&Abrir..."),
                         QStringLiteral("Ctrl+O")),
             &FrmMdi::mnuArchivoAbrir_Click);
    NuevoSeparador(m, QStringLiteral("mnuGuion0"));
    // The submenu is recorded by hand because titulo only adds menus to the menu bar.
    QMenu* analizar = m->addMenu(QStringLiteral("Ana&lizar"));
    analizar->setObjectName(QStringLiteral("mnuArchivoAnalizar"));
    analizar->menuAction()->setObjectName(QStringLiteral("mnuArchivoAnalizar"));
    acciones.insert(QStringLiteral("mnuArchivoAnalizar"), analizar->menuAction());
    conectar(NuevaAccion(analizar, QStringLiteral("mnuArchivoAnalizarActual"),
                         QStringLiteral("&Actual")),
             &FrmMdi::mnuArchivoAnalizarActual_Click);
    conectar(NuevaAccion(analizar, QStringLiteral("mnuArchivoAnalizarDisco"),
                         QStringLiteral("&Del disco...")),
             &FrmMdi::mnuArchivoAnalizarDisco_Click);
    NuevoSeparador(m, QStringLiteral("mnuGuion1"));
    conectar(NuevaAccion(m, QStringLiteral("mnuArchivoOpciones"), QStringLiteral("O&pciones...")),
             &FrmMdi::mnuArchivoOpciones_Click);
    NuevoSeparador(m, QStringLiteral("mnuGuion2"));
    conectar(NuevaAccion(m, QStringLiteral("mnuArchivoGuardar"), QStringLiteral("&Guardar"),
                         QStringLiteral("Ctrl+S")),
             &FrmMdi::mnuArchivoGuardar_Click);
    conectar(
        NuevaAccion(m, QStringLiteral("mnuArchivoGuardarComo"), QStringLiteral("G&uardar como...")),
        &FrmMdi::mnuArchivoGuardarComo_Click);
    // Slot 0 of mnu5UltimosCargados is this hidden separator. Slots 1 and up are the recent-file
    // entries, which AñadirArrayMenuRecientes inserts later, and it shows the separator when the
    // first entry arrives.
    QAction* sep = m->addSeparator();
    sep->setObjectName(QStringLiteral("mnu5UltimosCargados"));
    sep->setVisible(false);
    mnu5UltimosCargados.append(sep);
    // mnuGuion3 is kept as the anchor that the recent-file entries are inserted in front of.
    mnuGuion3 = NuevoSeparador(m, QStringLiteral("mnuGuion3"));
    conectar(NuevaAccion(m, QStringLiteral("mnuArchivoCerrar"), QStringLiteral("&Cerrar")),
             &FrmMdi::mnuArchivoCerrar_Click);
    conectar(NuevaAccion(m, QStringLiteral("mnuArchivoSalir"), QStringLiteral("&Salir"),
                         QStringLiteral("Ctrl+Q")),
             &FrmMdi::mnuArchivoSalir_Click);

    // V&er
    m = titulo(QStringLiteral("mnuVer"), QStringLiteral("V&er"));
    conectar(NuevaAccion(m, QStringLiteral("mnuVerGeneral"), QStringLiteral("Ventana &General..."),
                         QStringLiteral("F7")),
             &FrmMdi::mnuVerGeneral_Click);
    conectar(NuevaAccion(m, QStringLiteral("mnuVerReglas"), QStringLiteral("Ventana &Reglas..."),
                         QStringLiteral("F8")),
             &FrmMdi::mnuVerReglas_Click);

    // &Variables
    m = titulo(QStringLiteral("mnuVariables"), QStringLiteral("&Variables"));
    conectar(NuevaAccion(m, QStringLiteral("mnuVariablesNE"),
                         QStringLiteral("&Nueva variable de entrada..."), QStringLiteral("F2")),
             &FrmMdi::mnuVariablesNE_Click);
    conectar(NuevaAccion(m, QStringLiteral("mnuVariablesEE"),
                         QStringLiteral("&Eliminar variable de entrada..."),
                         QStringLiteral("Ctrl+F2")),
             &FrmMdi::mnuVariablesEE_Click);
    conectar(NuevaAccion(m, QStringLiteral("mnuVariablesDEE"),
                         QStringLiteral("&Deshacer eliminación última variable entrada..."),
                         QStringLiteral("Shift+F2")),
             &FrmMdi::mnuVariablesDEE_Click);
    NuevoSeparador(m, QStringLiteral("mnuGuion4"));
    conectar(NuevaAccion(m, QStringLiteral("mnuVariablesNS"),
                         QStringLiteral("N&ueva variable de salida..."), QStringLiteral("F3")),
             &FrmMdi::mnuVariablesNS_Click);
    conectar(NuevaAccion(m, QStringLiteral("mnuVariablesES"),
                         QStringLiteral("E&liminar variable de salida..."),
                         QStringLiteral("Ctrl+F3")),
             &FrmMdi::mnuVariablesES_Click);
    conectar(NuevaAccion(m, QStringLiteral("mnuVariablesDES"),
                         QStringLiteral("De&shacer eliminación última variable salida..."),
                         QStringLiteral("Shift+F3")),
             &FrmMdi::mnuVariablesDES_Click);

    // &Reglas
    m = titulo(QStringLiteral("mnuReglas"), QStringLiteral("&Reglas"));
    conectar(NuevaAccion(m, QStringLiteral("mnuReglasA"), QStringLiteral("&Nueva regla..."),
                         QStringLiteral("F4")),
             &FrmMdi::mnuReglasA_Click);
    conectar(NuevaAccion(m, QStringLiteral("mnuReglasE"), QStringLiteral("&Eliminar regla..."),
                         QStringLiteral("Ctrl+F4")),
             &FrmMdi::mnuReglasE_Click);
    conectar(NuevaAccion(m, QStringLiteral("mnuReglasDE"),
                         QStringLiteral("&Deshacer eliminación última regla..."),
                         QStringLiteral("Shift+F4")),
             &FrmMdi::mnuReglasDE_Click);
    conectar(
        NuevaAccion(m, QStringLiteral("mnuReglasO"), QStringLiteral("&Organizador de Reglas...")),
        &FrmMdi::mnuReglasO_Click);

    // &Inferencia
    m = titulo(QStringLiteral("mnuInferencia"), QStringLiteral("&Inferencia"));
    conectar(NuevaAccion(m, QStringLiteral("mnuInferenciaCalcularSalidas"),
                         QStringLiteral("Ca&lcular variables de salida..."), QStringLiteral("F5")),
             &FrmMdi::mnuInferenciaCalcularSalidas_Click);
    conectar(NuevaAccion(m, QStringLiteral("mnuInferenciaCalcularSalidasSecuencia"),
                         QStringLiteral("Calcular secuencia de datos de salida..."),
                         QStringLiteral("F6")),
             &FrmMdi::mnuInferenciaCalcularSalidasSecuencia_Click);
    NuevoSeparador(m, QStringLiteral("mnuGuion5"));
    conectar(NuevaAccion(m, QStringLiteral("mnuInferenciaPasoDifuminacion"),
                         QStringLiteral("(1) Paso a paso [Co&mparación] ..."),
                         QStringLiteral("Ctrl+M")),
             &FrmMdi::mnuInferenciaPasoDifuminacion_Click);
    conectar(NuevaAccion(m, QStringLiteral("mnuInferenciaPasoAndOr"),
                         QStringLiteral("(2) Paso a paso [Activación &Reglas (And/Or)] ..."),
                         QStringLiteral("Ctrl+R")),
             &FrmMdi::mnuInferenciaPasoAndOr_Click);
    conectar(NuevaAccion(m, QStringLiteral("mnuInferenciaPasoImplicacion"),
                         QStringLiteral("(3) Paso a paso [&Implicación] ..."),
                         QStringLiteral("Ctrl+I")),
             &FrmMdi::mnuInferenciaPasoImplicacion_Click);
    conectar(NuevaAccion(m, QStringLiteral("mnuInferenciaPasoAgregación"),
                         QStringLiteral("(4) Paso a paso [&Agregación] ..."),
                         QStringLiteral("Ctrl+A")),
             &FrmMdi::mnuInferenciaPasoAgregación_Click);
    conectar(NuevaAccion(m, QStringLiteral("mnuInferenciaPasoConcrecion"),
                         QStringLiteral("(5) Paso a paso [&Concreción]..."),
                         QStringLiteral("Ctrl+C")),
             &FrmMdi::mnuInferenciaPasoConcrecion_Click);
    NuevoSeparador(m, QStringLiteral("mnuGuion6"));
    conectar(NuevaAccion(m, QStringLiteral("mnuInferenciaOpciones"),
                         QStringLiteral("&Opciones de Inferencia..."), QStringLiteral("F9")),
             &FrmMdi::mnuInferenciaOpciones_Click);

    // Ve&ntana: only its four items, no list of the open windows.
    m = titulo(QStringLiteral("mnuVentana"), QStringLiteral("Ve&ntana"));
    conectar(NuevaAccion(m, QStringLiteral("mnuVentanaMhorizontal"),
                         QStringLiteral("Mosaico &horizontal")),
             &FrmMdi::mnuVentanaMhorizontal_Click);
    conectar(
        NuevaAccion(m, QStringLiteral("mnuVentanaMvertical"), QStringLiteral("Mosaico &vertical")),
        &FrmMdi::mnuVentanaMvertical_Click);
    conectar(NuevaAccion(m, QStringLiteral("mnuVentanaCascada"), QStringLiteral("&Cascada")),
             &FrmMdi::mnuVentanaCascada_Click);
    conectar(
        NuevaAccion(m, QStringLiteral("mnuVentanaOrganizar"), QStringLiteral("&Organizar iconos")),
        &FrmMdi::mnuVentanaOrganizar_Click);

    // A&yuda
    m = titulo(QStringLiteral("mnuAyuda"), QStringLiteral("A&yuda"));
    // The manual item is built and connected but kept hidden.
    conectar(NuevaAccion(m, QStringLiteral("mnuAyudaManual"),
                         QStringLiteral("&Manual de Usuario.PDF...")),
             &FrmMdi::mnuAyudaManual_Click)
        ->setVisible(false);
    conectar(NuevaAccion(m, QStringLiteral("mnuAyudaAcercade"), QStringLiteral("&Acerca de... ")),
             &FrmMdi::mnuAyudaAcercade_Click);
}

namespace {
// A tool button and the command it runs: the menu item whose action it shares, or none for a
// button whose command has no menu item of its own (ANALIZAR).
struct Orden {
    const char* clave;
    const char* ayuda;
    // A null accion means the button gets a new action of its own, named by its key.
    const char* accion;
};
// An entry of a drop-down list: it runs the menu item's command and follows its enabling.
struct EntradaLista {
    const char* texto;
    const char* clave;
    // The entry copies the enabled state of the menu action named here and triggers it.
    const char* accion;
};
} // namespace

void FrmMdi::CrearBarra() {
    Menu = addToolBar(QStringLiteral("Menu"));
    Menu->setObjectName(QStringLiteral("Menu"));
    Menu->setMovable(false);
    Menu->setIconSize(QSize(16, 16));
    auto boton = [&](const Orden& o, std::initializer_list<EntradaLista> lista = {}) {
        const QString clave = QString::fromUtf8(o.clave);
        // When a menu action is named, the button shares that same QAction, so icon, tooltip and
        // enabled state are one for both. The icon is kept off the menu item.
        QAction* orden = o.accion ? Accion(QString::fromUtf8(o.accion)) : new QAction(this);
        if (!o.accion)
            orden->setObjectName(clave);
        orden->setIcon(Recursos::Icono(clave));
        orden->setIconVisibleInMenu(false);
        orden->setToolTip(QString::fromUtf8(o.ayuda));
        auto* b = new QToolButton(Menu);
        b->setObjectName(clave);
        b->setAutoRaise(true);
        b->setDefaultAction(orden);
        // Each list entry is a separate action. It takes the target's enabled state now and
        // follows enabledChanged afterwards, and triggering it triggers the target, so the
        // target's slot and FinComando run. MenuButtonPopup makes the button body run the default
        // action and the arrow open the list.
        if (lista.size() > 0) {
            auto* menu = new QMenu(b);
            for (const EntradaLista& e : lista) {
                QAction* destino = Accion(QString::fromUtf8(e.accion));
                QAction* item = menu->addAction(QString::fromUtf8(e.texto));
                item->setObjectName(QString::fromUtf8(e.clave));
                item->setEnabled(destino->isEnabled());
                connect(destino, &QAction::enabledChanged, item, &QAction::setEnabled);
                connect(item, &QAction::triggered, destino, &QAction::trigger);
                itemsLista.insert(item->objectName(), item);
            }
            b->setMenu(menu);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
        Menu->addWidget(b);
        // Buttons are stored by key for Boton and Menu_ButtonClick.
        botones.insert(clave, b);
        return orden;
    };
    boton({"ABRIR", "Abrir sistema (Ctrl+O)", "mnuArchivoAbrir"},
          {{"&Nuevo...", "NUEVO", "mnuArchivoNuevo"}, {"&Abrir...", "ABRIR", "mnuArchivoAbrir"}});
    boton({"GUARDAR", "Guardar sistema (Ctrl+S)", "mnuArchivoGuardar"},
          {{"&Guardar", "GUARDAR", "mnuArchivoGuardar"},
           {"G&uardar como...", "GUARDARCOMO", "mnuArchivoGuardarComo"}});
    QAction* analizar = boton({"ANALIZAR", "Análisis de sistema", nullptr},
                              {{"Analizar &Actual", "ACTUAL", "mnuArchivoAnalizarActual"},
                               {"Analizar del &Disco...", "DISCO", "mnuArchivoAnalizarDisco"}});
    // The ANALIZAR action has no conectar, so it calls FinComando itself. It analyses the current
    // file only when one is open and not new; for example, a new unsaved system goes to the disk
    // analysis.
    connect(analizar, &QAction::triggered, this, [this] {
        if (Kernel::ArchivoActual.Abierto && !Kernel::ArchivoActual.Nuevo)
            mnuArchivoAnalizarActual_Click();
        else
            mnuArchivoAnalizarDisco_Click();
        FinComando();
    });
    Menu->addSeparator();
    // Buttons with no list just share their menu item's action.
    boton({"GENERAL", "Ver ventana General (F7)", "mnuVerGeneral"});
    Menu->addSeparator();
    boton({"AÑADIRE", "Nueva variable de entrada (F2)", "mnuVariablesNE"});
    boton({"ELIMINARE", "Eliminar variable de entrada (Ctrl+F2)", "mnuVariablesEE"});
    boton({"DESHENT", "Deshacer eliminación vble. de entrada (Mayús+F2)", "mnuVariablesDEE"});
    Menu->addSeparator();
    boton({"REGLAS", "Ver ventana de Reglas (F8)", "mnuVerReglas"});
    Menu->addSeparator();
    boton({"AÑADIRS", "Nueva variable de salida (F3)", "mnuVariablesNS"});
    boton({"ELIMINARS", "Eliminar variable de salida (Ctrl+F3)", "mnuVariablesES"});
    boton({"DESHSAL", "Deshacer eliminación vble. de salida (Mayús+F3)", "mnuVariablesDES"});
    Menu->addSeparator();
    boton({"MOTOR", "Opciones del Motor de Inferencia (F9)", "mnuInferenciaOpciones"});
    Menu->addSeparator();
    boton({"CALCULARSALIDA", "Calcular variables de salida (F5)", "mnuInferenciaCalcularSalidas"});
    boton({"SECUENCIA", "Calcular secuencia de datos de salida (F6)",
           "mnuInferenciaCalcularSalidasSecuencia"});
    Menu->addSeparator();
}

// An unknown name gives nullptr, the default of QHash::value; Boton and ItemLista behave the same
// way.
QAction* FrmMdi::Accion(const QString& Nombre) const {
    return acciones.value(Nombre);
}
QToolButton* FrmMdi::Boton(const QString& Clave) const {
    return botones.value(Clave);
}
QAction* FrmMdi::ItemLista(const QString& Clave) const {
    return itemsLista.value(Clave);
}

// The name must be one recorded through NuevaAccion or titulo.
void FrmMdi::Habilitar(const char* accion, bool activo) {
    Accion(QString::fromUtf8(accion))->setEnabled(activo);
}

// ---- Enabling ----
// A tool button shows its menu item's action, and a drop-down entry follows its menu item:
// switching the menu item switches both.

void FrmMdi::ActualizarMenus() {
    // Each menu is computed from a fresh Menus::SituacionActual.
    ActualizarMenuArchivo();
    ActualizarMenuVer();
    ActualizarMenuVariables();
    ActualizarMenuReglas();
    ActualizarMenuInferencia();
}

void FrmMdi::ActualizarMenuArchivo() {
    HabilitarArchivo(Menus::SituacionActual());
}
void FrmMdi::ActualizarMenuVer() {
    HabilitarVer(Menus::SituacionActual());
}
void FrmMdi::ActualizarMenuVariables() {
    HabilitarVariables(Menus::SituacionActual());
}
void FrmMdi::ActualizarMenuReglas() {
    HabilitarReglas(Menus::SituacionActual());
}
void FrmMdi::ActualizarMenuInferencia() {
    HabilitarInferencia(Menus::SituacionActual());
}

void FrmMdi::HabilitarArchivo(const Menus::Situacion& s) {
    // Only these four file items are ever switched; the shown code never disables Nuevo, Abrir,
    // Opciones, Salir, Analizar del disco or the ANALIZAR button's own action.
    const Menus::EstadoArchivo e = Menus::MenuArchivo(s);
    Habilitar("mnuArchivoAnalizarActual", e.AnalizarActual);
    Habilitar("mnuArchivoGuardar", e.Guardar);
    Habilitar("mnuArchivoGuardarComo", e.GuardarComo);
    Habilitar("mnuArchivoCerrar", e.Cerrar);
}

void FrmMdi::HabilitarVer(const Menus::Situacion& s) {
    const Menus::EstadoVer e = Menus::MenuVer(s);
    Habilitar("mnuVerGeneral", e.General);
    Habilitar("mnuVerReglas", e.Reglas);
}

void FrmMdi::HabilitarVariables(const Menus::Situacion& s) {
    const Menus::EstadoVariables e = Menus::MenuVariables(s);
    Habilitar("mnuVariablesNE", e.NE);
    Habilitar("mnuVariablesEE", e.EE);
    Habilitar("mnuVariablesDEE", e.DEE);
    Habilitar("mnuVariablesNS", e.NS);
    Habilitar("mnuVariablesES", e.ES);
    Habilitar("mnuVariablesDES", e.DES);
}

void FrmMdi::HabilitarReglas(const Menus::Situacion& s) {
    const Menus::EstadoReglas e = Menus::MenuReglas(s);
    Habilitar("mnuReglasA", e.A);
    Habilitar("mnuReglasE", e.E);
    Habilitar("mnuReglasDE", e.DE);
    Habilitar("mnuReglasO", e.O);
}

void FrmMdi::HabilitarInferencia(const Menus::Situacion& s) {
    const Menus::EstadoInferencia e = Menus::MenuInferencia(s);
    // Options and the first step follow their own flags, while both calculations and the other
    // four steps all share e.Calcular.
    Habilitar("mnuInferenciaOpciones", e.Opciones);
    Habilitar("mnuInferenciaPasoDifuminacion", e.PasoDifuminacion);
    for (const char* n : {"mnuInferenciaCalcularSalidas", "mnuInferenciaCalcularSalidasSecuencia",
                          "mnuInferenciaPasoAndOr", "mnuInferenciaPasoImplicacion",
                          "mnuInferenciaPasoAgregación", "mnuInferenciaPasoConcrecion"})
        Habilitar(n, e.Calcular);
}

// ---- What the file commands need of the frame ----

FrmAnalisis* FrmMdi::VentanaAnalisis() {
    // The analysis window is created on first need, parented to the frame, and reused until
    // MDIForm_QueryUnload deletes it.
    if (!analisis)
        analisis = new FrmAnalisis(this);
    return analisis;
}

bool FrmMdi::Analisis(bool ConCarga, const QString& Fichero) {
    return VentanaAnalisis()->Analisis(ConCarga, Fichero);
}

void FrmMdi::FinComando() {
    // This runs after every menu command and every toolbar command.
    ventanas.ActualizarVentanas();
}

void FrmMdi::ActualizarGeneral() {
    FrmGeneral* g = FrmGeneral::Instancia();
    // Only a visible general view is refreshed here; a hidden one is left behind until it is
    // shown.
    if (g && g->isVisible())
        g->ActualizarSiAtrasada();
}

void FrmMdi::CargarArbolDatosGenerales() {
    if (FrmGeneral* g = FrmGeneral::Instancia())
        g->CargarArbolDatosGenerales();
}

QMdiSubWindow* FrmMdi::AlojarGeneral(FrmGeneral* General) {
    // A child frame otherwise starts at the view's minimum size.
    const QSize tam = General->size();
    // The size was read before this call because adding the view shrinks it. The frame is then
    // sized to the view plus its margins, so a 400x300 view in a frame with 4-pixel margins on
    // every side gets a 408x308 frame.
    QMdiSubWindow* marco = AreaMdi->addSubWindow(General);
    Colocacion::LimitarMarco(General);
    const QMargins m = marco->contentsMargins();
    marco->resize(tam.width() + m.left() + m.right(), tam.height() + m.top() + m.bottom());
    // The opening size is recorded only after the frame has that size.
    Colocacion::AnotarTamanoApertura(marco);
    return marco;
}

void FrmMdi::MostrarGeneral() {
    FrmGeneral* g = FrmGeneral::Instancia();
    if (!g) {
        g = new FrmGeneral(ventanas);
        AlojarGeneral(g);
    }
    // marco is the sub-window frame when the view is hosted in the MDI area, and the view itself
    // otherwise.
    QWidget* marco = g->parentWidget() && qobject_cast<QMdiSubWindow*>(g->parentWidget())
                         ? g->parentWidget()
                         : static_cast<QWidget*>(g);
    // A view that is already the active child gets no new activation, and it is the
    // activation that rebuilds its tree: ask for the rebuild then.
    const bool yaActiva = AreaMdi->activeSubWindow() && AreaMdi->activeSubWindow() == marco;
    marco->showNormal();
    // The view is always placed at the top-left corner of the area.
    marco->move(0, 0);
    marco->setFocus();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(marco))
        AreaMdi->setActiveSubWindow(sub);
    // Form_Activate is called directly when activation will not do it: when the frame was already
    // active before, or when it still is not the active sub-window after the request.
    if (yaActiva || AreaMdi->activeSubWindow() != marco)
        g->Form_Activate();
}

void FrmMdi::DescargarReglasYGeneral() {
    // The rules windows are unloaded before the view.
    ventanas.DescargarReglas();
    if (FrmGeneral* g = FrmGeneral::Instancia()) {
        QWidget* marco = qobject_cast<QMdiSubWindow*>(g->parentWidget()) ? g->parentWidget() : g;
        // Descargar marks this as a real close, since the close box only hides the view; deleting
        // the frame then deletes the view with it.
        g->Descargar();
        // Gone at once, so the next system gets a fresh view rather than the one on its way out.
        delete marco;
    }
}

void FrmMdi::CerrarVentanaEntrada(int IdEntrada) {
    ventanas.CerrarVentanaEntrada(IdEntrada);
}
void FrmMdi::CerrarVentanaSalida(int IdSalida) {
    ventanas.CerrarVentanaSalida(IdSalida);
}

void FrmMdi::CursorEspera(bool Activo) {
    // The pushes are counted so that each true is matched by one false. A false with nothing
    // pushed does nothing, so a sequence of true, true, false leaves the wait cursor showing with
    // a count of 1.
    if (Activo) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++cursoresEspera;
    } else if (cursoresEspera > 0) {
        QApplication::restoreOverrideCursor();
        --cursoresEspera;
    }
}

// ---- File commands ----

void FrmMdi::CargarSistema() {
    Comandos::CargarSistema(*this);
}

void FrmMdi::GenerarNuevo() {
    Comandos::GenerarNuevo(*this);
}

QString FrmMdi::InvocarAbrir(const QString& Archivo) {
    return Comandos::InvocarAbrir(Archivo);
}

QString FrmMdi::InvocarGuardarComo(const QString& Carpeta, const QString& Nombre) {
    return Comandos::InvocarGuardarComo(Carpeta, Nombre);
}

void FrmMdi::AñadirArrayMenuRecientes(const QString& RutaNombre) {
    // Both values are read before adding, because AñadirReciente changes recientes.
    const bool habiaItems = recientes.NumItems() > 0 || recientes.Completa;
    const int creados = recientes.NumItems();
    const int item = Comandos::AñadirReciente(
        recientes, SubMain::OpcionesActuales.ArchivosRecientes, RutaNombre);
    // A slot of 0 leaves the menu untouched.
    if (item == 0)
        return;
    // The separator in slot 0 appears with the first entry.
    if (!habiaItems)
        mnu5UltimosCargados[0]->setVisible(true);
    // A new action is made only for a slot that has not been created yet. The first path gives
    // slot 1 with one element in the list, so action 1 is made; the lambda captures the slot
    // number while the action's text can change.
    if (item > creados && mnu5UltimosCargados.size() <= item) {
        auto* a = new QAction(mnuArchivo);
        a->setObjectName(QStringLiteral("mnu5UltimosCargados%1").arg(item));
        // Inserting before mnuGuion3 keeps the entries in slot order below their separator.
        mnuArchivo->insertAction(mnuGuion3, a);
        connect(a, &QAction::triggered, this, [this, item] {
            mnu5UltimosCargados_Click(item);
            FinComando();
        });
        mnu5UltimosCargados.append(a);
    }
    // The text is always rewritten, because an existing slot may now hold a different path.
    mnu5UltimosCargados[item]->setText(Comandos::TextoReciente(item, RutaNombre));
}

void FrmMdi::GuardarArchivosRecientes() {
    SubMain::GuardarArchivosRecientes();
}

void FrmMdi::mnuArchivoNuevo_Click() {
    Comandos::Nuevo(*this);
}
void FrmMdi::mnuArchivoAbrir_Click() {
    Comandos::Abrir(*this);
}
void FrmMdi::mnuArchivoAnalizarActual_Click() {
    Comandos::AnalizarActual(*this);
}
void FrmMdi::mnuArchivoAnalizarDisco_Click() {
    Comandos::AnalizarDisco(*this);
}

void FrmMdi::mnuArchivoOpciones_Click() {
    // The options dialog has no owner window.
    FrmOpciones dialogo(ventanas, nullptr);
    dialogo.exec();
}

void FrmMdi::mnuArchivoGuardar_Click() {
    Comandos::Guardar(*this);
}
void FrmMdi::mnuArchivoGuardarComo_Click() {
    Comandos::GuardarComo(*this);
}
void FrmMdi::mnu5UltimosCargados_Click(int Index) {
    Comandos::AbrirReciente(*this, Index);
}
void FrmMdi::mnuArchivoCerrar_Click() {
    Comandos::Cerrar(*this);
}

void FrmMdi::mnuArchivoSalir_Click() {
    // close() then passes through closeEvent, so MDIForm_QueryUnload can still keep the frame
    // open.
    if (Comandos::Salir(*this))
        close();
}

// ---- Windows of the other subsystems ----

void FrmMdi::mnuVerGeneral_Click() {
    // Shown where it stands, not centred.
    FrmGeneral* g = FrmGeneral::Instancia();
    // Unlike MostrarGeneral, an existing view is neither moved nor activated by force;
    // MostrarGeneral is used only to create one.
    if (!g) {
        MostrarGeneral();
        return;
    }
    QWidget* marco = qobject_cast<QMdiSubWindow*>(g->parentWidget()) ? g->parentWidget() : g;
    marco->showNormal();
    marco->raise();
    marco->setFocus();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(marco))
        AreaMdi->setActiveSubWindow(sub);
}

void FrmMdi::mnuVerReglas_Click() {
    ventanas.MostrarReglas();
}
void FrmMdi::mnuVariablesNE_Click() {
    ventanas.NuevaEntrada();
}
void FrmMdi::mnuVariablesEE_Click() {
    ventanas.EliminarEntrada();
}
void FrmMdi::mnuVariablesDEE_Click() {
    ventanas.DeshacerEliminarEntrada();
}
void FrmMdi::mnuVariablesNS_Click() {
    ventanas.NuevaSalida();
}
void FrmMdi::mnuVariablesES_Click() {
    ventanas.EliminarSalida();
}
void FrmMdi::mnuVariablesDES_Click() {
    ventanas.DeshacerEliminarSalida();
}

// The rule commands end as the rules window's own toolbar commands do: the system marked
// modified, the windows and the menus brought up to date.
void FrmMdi::mnuReglasA_Click() {
    ventanas.AñadirRegla();
}

void FrmMdi::mnuReglasE_Click() {
    ventanas.EliminarRegla();
}

void FrmMdi::mnuReglasDE_Click() {
    ventanas.DeshacerEliminarRegla();
}

void FrmMdi::mnuReglasO_Click() {
    ventanas.OrganizarReglas();
}

void FrmMdi::mnuInferenciaCalcularSalidas_Click() {
    // Both calculations run only when Comandos::PruebaInferencia allows it.
    if (Comandos::PruebaInferencia())
        ventanas.CalcularSalidas();
}

void FrmMdi::mnuInferenciaCalcularSalidasSecuencia_Click() {
    if (Comandos::PruebaInferencia())
        ventanas.CalcularSalidaSecuencia();
}

// Each step command shows its window and follows the chain of steps from there.
void FrmMdi::mnuInferenciaPasoDifuminacion_Click() {
    ventanas.PasoAPaso(PASO_COMPARACION);
}
void FrmMdi::mnuInferenciaPasoAndOr_Click() {
    ventanas.PasoAPaso(PASO_ACTIVACION);
}
void FrmMdi::mnuInferenciaPasoImplicacion_Click() {
    ventanas.PasoAPaso(PASO_IMPLICACION);
}
void FrmMdi::mnuInferenciaPasoAgregación_Click() {
    ventanas.PasoAPaso(PASO_AGREGACION);
}
void FrmMdi::mnuInferenciaPasoConcrecion_Click() {
    ventanas.PasoAPaso(PASO_CONCRECION);
}
void FrmMdi::mnuInferenciaOpciones_Click() {
    ventanas.OpcionesInferencia(-1);
}

// ---- Ventana and Ayuda ----

void FrmMdi::mnuVentanaCascada_Click() {
    OrdenVentanasQt::Ordenar(AreaMdi, OrdenVentanas::Forma::Cascada);
}

void FrmMdi::mnuVentanaMhorizontal_Click() {
    OrdenVentanasQt::Ordenar(AreaMdi, OrdenVentanas::Forma::MosaicoHorizontal);
}
void FrmMdi::mnuVentanaMvertical_Click() {
    OrdenVentanasQt::Ordenar(AreaMdi, OrdenVentanas::Forma::MosaicoVertical);
}
void FrmMdi::mnuVentanaOrganizar_Click() {
    OrdenVentanasQt::OrganizarIconos(AreaMdi);
}

void FrmMdi::mnuAyudaManual_Click() {}

void FrmMdi::mnuAyudaAcercade_Click() {
    FrmAcercade dialogo(this);
    dialogo.exec();
}

// ---- Toolbar ----

// A click runs the button's action, the same one its menu item runs; a disabled one does
// nothing, and so does a key that names no button or entry.
void FrmMdi::Menu_ButtonClick(const QString& Clave) {
    // Triggering the shared action also runs FinComando through its connections.
    if (QToolButton* b = Boton(Clave))
        b->defaultAction()->trigger();
}

void FrmMdi::Menu_ButtonMenuClick(const QString& Clave) {
    if (QAction* a = ItemLista(Clave))
        a->trigger();
}

// ---- Window events ----

void FrmMdi::closeEvent(QCloseEvent* e) {
    // A true result cancels the close and leaves the frame open; otherwise the recent files are
    // saved and the close goes ahead.
    if (MDIForm_QueryUnload()) {
        e->ignore();
        return;
    }
    MDIForm_Unload();
    e->accept();
}

void FrmMdi::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // A change of window state switches the title, for example to the short title when minimised.
    if (e->type() == QEvent::WindowStateChange)
        MDIForm_Resize();
    else if (e->type() == QEvent::ActivationChange && isActiveWindow())
        MDIForm_Activate();
}

void FrmMdi::MDIForm_Load() {
    setWindowTitle(NombreProducto);
    // Restored, the frame with its title bar fills the screen's area; where nothing honours
    // the maximised state (no window manager) that is what shows.
    setGeometry(Colocacion::InteriorQueCabe(Colocacion::AreaPantalla(this), this));
    // The maximised state is set after the geometry, so restoring the window returns to the
    // geometry set above.
    setWindowState(windowState() | Qt::WindowMaximized);
    // Copies first: adding a path writes into the slots being read.
    const std::array<QString, 6> leidas = SubMain::OpcionesActuales.ArchivosRecientes;
    // Only slots 1 to 5 are read; slot 0 is never used.
    for (int i = 1; i <= 5; ++i)
        AñadirArrayMenuRecientes(leidas[i]);
    // The loading flags start cleared, with no file open and no deletion to undo.
    Kernel::ArchivoActual.Abierto = false;
    Kernel::ArchivoActual.Modificado = false;
    Inputs::HayEntradaEliminada = false;
    Outputs::HaySalidaEliminada = false;
}

void FrmMdi::MDIForm_Activate() {
    setWindowTitle(NombreProducto);
}

void FrmMdi::MDIForm_Resize() {
    setWindowTitle(isMinimized() ? TituloMinimizado : NombreProducto);
}

bool FrmMdi::MDIForm_QueryUnload() {
    // With a file open, closing it goes through Comandos::Cerrar; if a system is still there
    // afterwards, the close was refused and the program keeps running.
    if (Kernel::ArchivoActual.Abierto) {
        Comandos::Cerrar(*this);
        if (Comandos::HaySistema())
            return true;
    }
    showMinimized();
    MDIForm_Resize();
    FrmFinalizacion final;
    // The finishing window lives on the stack until this method returns. Events are processed so
    // that it is drawn before the teardown that follows.
    final.show();
    Plataforma::ProcesarEventos();
    delete analisis;
    // The pointer is cleared so that any later VentanaAnalisis call creates a new window.
    analisis = nullptr;
    ventanas.DescargarVentanas();
    Utilities::Esperar(2);
    // False lets closeEvent go on to save the recent files and accept.
    return false;
}

void FrmMdi::MDIForm_Unload() {
    GuardarArchivosRecientes();
}
