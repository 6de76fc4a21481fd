#include "shell/FrmMdi.h"

#include "shell/VentanasPrograma.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

const QString FrmMdi::NombreProducto = QStringLiteral("Bremlat (QOR) - Tessaly (VLAR)");
const QString FrmMdi::TituloMinimizado = QStringLiteral("QOR - VLAR");

namespace {
FrmMdi* gInstancia = nullptr;
}

FrmMdi* FrmMdi::Instancia() { return gInstancia; }

FrmMdi::FrmMdi(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FrmMdi"));
    gInstancia = this;
    AreaMdi = new QMdiArea(this);
    AreaMdi->setObjectName(QStringLiteral("AreaMdi"));
    setCentralWidget(AreaMdi);
    CrearMenus();
    CrearBarra();
    MDIForm_Load();
}

FrmMdi::~FrmMdi() {
    if (gInstancia == this)
        gInstancia = nullptr;
}

QAction* FrmMdi::NuevaAccion(QMenu* menu, const QString& nombre, const QString& texto,
                             const QString& atajo) {
    auto* a = menu->addAction(texto);
    a->setObjectName(nombre);
    if (!atajo.isEmpty())
        a->setShortcut(QKeySequence(atajo));
    acciones.insert(nombre, a);
    return a;
}

QAction* FrmMdi::NuevoSeparador(QMenu* menu, const QString& nombre) {
    auto* a = menu->addSeparator();
    a->setObjectName(nombre);
    acciones.insert(nombre, a);
    return a;
}

void FrmMdi::CrearMenus() {}
void FrmMdi::CrearBarra() {}

QAction* FrmMdi::Accion(const QString& Nombre) const { return acciones.value(Nombre); }
QToolButton* FrmMdi::Boton(const QString& Clave) const { return botones.value(Clave); }
QAction* FrmMdi::ItemLista(const QString& Clave) const { return itemsLista.value(Clave); }

void FrmMdi::Habilitar(const QString& accion, const QString& boton, bool activo) {
    if (auto* a = Accion(accion))
        a->setEnabled(activo);
    if (auto* b = Boton(boton))
        b->setEnabled(activo);
}

void FrmMdi::ActualizarMenus() {
    ActualizarMenuArchivo();
    ActualizarMenuVer();
    ActualizarMenuVariables();
    ActualizarMenuReglas();
    ActualizarMenuInferencia();
}
void FrmMdi::ActualizarMenuArchivo() {}
void FrmMdi::ActualizarMenuVer() {}
void FrmMdi::ActualizarMenuVariables() {}
void FrmMdi::ActualizarMenuReglas() {}
void FrmMdi::ActualizarMenuInferencia() {}
void FrmMdi::CargarSistema() {}
void FrmMdi::GenerarNuevo() {}
QString FrmMdi::InvocarAbrir(const QString&) { return {}; }
QString FrmMdi::InvocarGuardarComo(const QString&, const QString&) { return {}; }
void FrmMdi::AñadirArrayMenuRecientes(const QString&) {}
void FrmMdi::GuardarArchivosRecientes() {}

void FrmMdi::mnuArchivoNuevo_Click() {}
void FrmMdi::mnuArchivoAbrir_Click() {}
void FrmMdi::mnuArchivoAnalizarActual_Click() {}
void FrmMdi::mnuArchivoAnalizarDisco_Click() {}
void FrmMdi::mnuArchivoOpciones_Click() {}
void FrmMdi::mnuArchivoGuardar_Click() {}
void FrmMdi::mnuArchivoGuardarComo_Click() {}
void FrmMdi::mnu5UltimosCargados_Click(int) {}
void FrmMdi::mnuArchivoCerrar_Click() {}
void FrmMdi::mnuArchivoSalir_Click() { close(); }
void FrmMdi::mnuVerGeneral_Click() {}
void FrmMdi::mnuVerReglas_Click() { VentanasPrograma::Actual().MostrarReglas(); }
void FrmMdi::mnuVariablesNE_Click() { VentanasPrograma::Actual().NuevaEntrada(); }
void FrmMdi::mnuVariablesEE_Click() { VentanasPrograma::Actual().EliminarEntrada(); }
void FrmMdi::mnuVariablesDEE_Click() { VentanasPrograma::Actual().DeshacerEliminarEntrada(); }
void FrmMdi::mnuVariablesNS_Click() { VentanasPrograma::Actual().NuevaSalida(); }
void FrmMdi::mnuVariablesES_Click() { VentanasPrograma::Actual().EliminarSalida(); }
void FrmMdi::mnuVariablesDES_Click() { VentanasPrograma::Actual().DeshacerEliminarSalida(); }
void FrmMdi::mnuReglasA_Click() {}
void FrmMdi::mnuReglasE_Click() {}
void FrmMdi::mnuReglasDE_Click() {}
void FrmMdi::mnuReglasO_Click() {}
void FrmMdi::mnuInferenciaCalcularSalidas_Click() {}
void FrmMdi::mnuInferenciaCalcularSalidasSecuencia_Click() {}
void FrmMdi::mnuInferenciaPaso_Click(int Paso) { VentanasPrograma::Actual().PasoAPaso(Paso); }
void FrmMdi::mnuInferenciaOpciones_Click() { VentanasPrograma::Actual().OpcionesInferencia(); }
void FrmMdi::mnuVentanaCascada_Click() { AreaMdi->cascadeSubWindows(); }
void FrmMdi::mnuVentanaMhorizontal_Click() {}
void FrmMdi::mnuVentanaMvertical_Click() {}
void FrmMdi::mnuVentanaOrganizar_Click() {}
void FrmMdi::mnuAyudaManual_Click() {}
void FrmMdi::mnuAyudaAcercade_Click() {}
void FrmMdi::Menu_ButtonClick(const QString&) {}
void FrmMdi::Menu_ButtonMenuClick(const QString&) {}

void FrmMdi::closeEvent(QCloseEvent* e) {
    if (MDIForm_QueryUnload()) {
        e->ignore();
        return;
    }
    MDIForm_Unload();
    e->accept();
}

void FrmMdi::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        MDIForm_Resize();
    else if (e->type() == QEvent::ActivationChange && isActiveWindow())
        MDIForm_Activate();
}

void FrmMdi::MDIForm_Load() { setWindowTitle(NombreProducto); }
void FrmMdi::MDIForm_Activate() { setWindowTitle(NombreProducto); }
void FrmMdi::MDIForm_Resize() {
    setWindowTitle(isMinimized() ? TituloMinimizado : NombreProducto);
}
bool FrmMdi::MDIForm_QueryUnload() { return false; }
void FrmMdi::MDIForm_Unload() {}
