#pragma once

// The program's frame: a multiple-document window that holds every child window, owns the
// modal dialogs, and carries the menus and the toolbar from which every command starts.

#include "shell/Comandos.h"
#include "shell/Menus.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>

class FrmAnalisis;
class QAction;
class QMdiArea;
class QMenu;
class QToolBar;
class QToolButton;

class FrmGeneral;
class QMdiSubWindow;
class VentanasCompuestas;
class VentanasPrograma;

class FrmMdi : public QMainWindow, public Comandos::Marco {
    Q_OBJECT
public:
    // "Bremlat (QOR) - Tessaly (VLAR)" and the title while minimised.
    static const QString NombreProducto;
    static const QString TituloMinimizado;

    // Todas: the program's window interface, into which the frame installs its own part and
    // through which it reaches every other window.
    explicit FrmMdi(VentanasCompuestas& Todas, QWidget* parent = nullptr);
    ~FrmMdi() override;

    // The multiple-document area in which child windows are placed.
    QMdiArea* Area() const { return AreaMdi; }
    // Puts a new general view into its child frame at the size the view was laid out for.
    QMdiSubWindow* AlojarGeneral(FrmGeneral* General);

    // Enabling of commands from the state of the loaded system.
    void ActualizarMenus() override;
    void ActualizarMenuArchivo() override;
    void ActualizarMenuVer();
    void ActualizarMenuVariables();
    void ActualizarMenuReglas();
    void ActualizarMenuInferencia();

    // Shows a system just loaded (general view, menus).
    void CargarSistema() override;
    // Writes the template of a new system and loads it.
    void GenerarNuevo();
    // The open dialog; Archivo is a path to start on, or empty. Empty result: cancelled.
    QString InvocarAbrir(const QString& Archivo);
    // The save dialog in Carpeta with Nombre filled in. Empty result: cancelled.
    QString InvocarGuardarComo(const QString& Carpeta, const QString& Nombre);
    // Adds a path to the recent-file list and its menu items.
    void AñadirArrayMenuRecientes(const QString& RutaNombre) override;
    // Writes the recent-file slots to the settings file.
    void GuardarArchivosRecientes();

    // What the file commands need of the frame.
    bool Analisis(bool ConCarga, const QString& Fichero) override;
    void CargarArbolDatosGenerales() override;
    void MostrarGeneral() override;
    void DescargarReglasYGeneral() override;
    void CerrarVentanaEntrada(int IdEntrada) override;
    void CerrarVentanaSalida(int IdSalida) override;
    void CursorEspera(bool Activo) override;

    // The end of every command of the menus and the toolbar: each open window that shows an
    // older system than the one loaded now refreshes.
    void FinComando();
    // The general view, while it is open, refreshes when the system changed since it drew.
    void ActualizarGeneral();

    // The check window, owned by the frame; created when first asked for.
    FrmAnalisis* VentanaAnalisis();

    // Menu and toolbar elements, by name, for the tests and the other windows.
    QAction* Accion(const QString& Nombre) const;
    QToolButton* Boton(const QString& Clave) const;
    QAction* ItemLista(const QString& Clave) const;
    QList<QAction*> ItemsRecientes() const { return mnu5UltimosCargados; }

public Q_SLOTS:
    void mnuArchivoNuevo_Click();
    void mnuArchivoAbrir_Click();
    void mnuArchivoAnalizarActual_Click();
    void mnuArchivoAnalizarDisco_Click();
    void mnuArchivoOpciones_Click();
    void mnuArchivoGuardar_Click();
    void mnuArchivoGuardarComo_Click();
    void mnu5UltimosCargados_Click(int Index);
    void mnuArchivoCerrar_Click();
    void mnuArchivoSalir_Click();
    void mnuVerGeneral_Click();
    void mnuVerReglas_Click();
    void mnuVariablesNE_Click();
    void mnuVariablesEE_Click();
    void mnuVariablesDEE_Click();
    void mnuVariablesNS_Click();
    void mnuVariablesES_Click();
    void mnuVariablesDES_Click();
    void mnuReglasA_Click();
    void mnuReglasE_Click();
    void mnuReglasDE_Click();
    void mnuReglasO_Click();
    void mnuInferenciaCalcularSalidas_Click();
    void mnuInferenciaCalcularSalidasSecuencia_Click();
    void mnuInferenciaOpciones_Click();
    void mnuVentanaCascada_Click();
    void mnuVentanaMhorizontal_Click();
    void mnuVentanaMvertical_Click();
    void mnuVentanaOrganizar_Click();
    void mnuAyudaManual_Click();
    void mnuAyudaAcercade_Click();
    void Menu_ButtonClick(const QString& Clave);
    void Menu_ButtonMenuClick(const QString& Clave);

public:
    // The five step commands: plain members, since the meta-object compiler takes no accented
    // names; their actions reach them by pointer.
    void mnuInferenciaPasoDifuminacion_Click();
    void mnuInferenciaPasoAndOr_Click();
    void mnuInferenciaPasoImplicacion_Click();
    void mnuInferenciaPasoAgregación_Click();
    void mnuInferenciaPasoConcrecion_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void MDIForm_Load();
    void MDIForm_Activate();
    void MDIForm_Resize();
    // Returns true when the unload must be refused.
    bool MDIForm_QueryUnload();
    void MDIForm_Unload();

    QAction* NuevaAccion(QMenu* menu, const QString& nombre, const QString& texto,
                         const QString& atajo = QString());
    QAction* NuevoSeparador(QMenu* menu, const QString& nombre);
    void CrearMenus();
    void CrearBarra();
    void Habilitar(const char* accion, bool activo);
    // The enabling rules applied to a given situation (the public procedures pass the current
    // one; the constructor passes the one with no system).
    void HabilitarArchivo(const Menus::Situacion& s);
    void HabilitarVer(const Menus::Situacion& s);
    void HabilitarVariables(const Menus::Situacion& s);
    void HabilitarReglas(const Menus::Situacion& s);
    void HabilitarInferencia(const Menus::Situacion& s);

    class ParteMarco;
    VentanasPrograma& ventanas;
    std::unique_ptr<ParteMarco> parte;
    QMdiArea* AreaMdi = nullptr;
    FrmAnalisis* analisis = nullptr;
    QToolBar* Menu = nullptr;
    QHash<QString, QAction*> acciones;
    QHash<QString, QToolButton*> botones;
    QHash<QString, QAction*> itemsLista;
    QMenu* mnuArchivo = nullptr;
    Comandos::ListaRecientes recientes;
    int cursoresEspera = 0;
    QList<QAction*> mnu5UltimosCargados; // 0 the separator, 1 to 5 the recent files
    QAction* mnuGuion3 = nullptr;
};
