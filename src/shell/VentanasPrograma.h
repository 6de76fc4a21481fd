#pragma once

// The one window interface. Every window reaches another window, and every child reaches the
// frame, through it: whoever creates a window hands it the interface by reference. The
// program's interface is a composite (VentanasCompuestas) of parts, one per part of the
// program (the frame itself, the variable windows, the inference workbench, the editors, the
// rule windows), each overriding only the calls it owns; a call goes to every installed part
// in the order they were installed, so a call that no part owns does nothing. The start-up
// code, which stands above every part, owns the composite and installs the parts into it.
// Dialogs are shown with Propietario() as their owner.

#include <QList>
#include <QString>

class QWidget;

class VentanasPrograma {
public:
    virtual ~VentanasPrograma() = default;

    // ----- The frame (main window) -----
    // Owner of the modal dialogs; the first installed part that has one gives it.
    virtual QWidget* Propietario() { return nullptr; }
    // Enabling of the commands from the state of the loaded system.
    virtual void ActualizarMenus() {}
    virtual void ActualizarMenuVariables() {}
    virtual void ActualizarMenuReglas() {}
    virtual void ActualizarMenuInferencia() {}
    // The general view rebuilds its tree (after every change of the system).
    virtual void CargarArbolDatosGenerales() {}
    // "Ventana &General...": the general view, normal state, with the focus, where it stands.
    virtual void VerGeneral() {}
    // The description dialog, modal over the main window.
    virtual void Descripcion() {}
    // The main window's "G&uardar como..." command.
    virtual void GuardarComo() {}

    // ----- Every window that shows the system -----
    // The end of a command, menu item, toolbar button or dialog that may have changed the
    // system: every open window that shows an older revision of the system than the one
    // loaded now refreshes as its activation does; a window that is current does nothing.
    virtual void ActualizarVentanas() {}

    // ----- Start-up and shut-down -----
    // Start-up creates the long-lived windows of each module without showing them, in the
    // order Entradas, Salidas, Inferencia, Reglas; shut-down unloads them.
    virtual void CrearVentanasEntrada() {} // FrmEntrada, FrmEntradaModificar, FrmSecuenciaEntrada
    virtual void CrearVentanasSalida() {}  // FrmSalida, FrmSalidaModificar, FrmSecuenciaSalida
    virtual void CrearVentanasInferencia() {} // FrmOpcionesInferencia
    virtual void CrearVentanasReglas() {}     // FrmReglas
    virtual void DescargarVentanas() {}       // every window created above but FrmReglas

    // ----- Variable windows -----
    // The window of a variable, opened (or brought forward) through the registry.
    virtual void AbrirVentanaEntrada(int /*IdEntrada*/) {}
    virtual void AbrirVentanaSalida(int /*IdSalida*/) {}
    // The window of a variable, when one is open, refreshed from its record (ActualizarMe).
    virtual void ActualizarVentanaEntrada(int /*IdEntrada*/) {}
    virtual void ActualizarVentanaSalida(int /*IdSalida*/) {}
    // Closing a system: the window of a variable, when one is open.
    virtual void CerrarVentanaEntrada(int /*IdEntrada*/) {}
    virtual void CerrarVentanaSalida(int /*IdSalida*/) {}
    // Variable commands (each ends by updating the menus itself).
    virtual void NuevaEntrada() {}
    virtual void EliminarEntrada() {}
    virtual void DeshacerEliminarEntrada() {}
    virtual void NuevaSalida() {}
    virtual void EliminarSalida() {}
    virtual void DeshacerEliminarSalida() {}

    // ----- Variable editors -----
    // The editor of a variable, modal over the main window, on the tab with key ClavePestaña
    // ("G", "D", "O", "C"); IdConjDif is the set to show, or -1 to keep the editor's own.
    // Returns when the editor is closed.
    virtual void ModificarEntrada(int /*IdEntrada*/, const QString& /*ClavePestaña*/,
                                  int /*IdConjDif*/) {}
    virtual void ModificarSalida(int /*IdSalida*/, const QString& /*ClavePestaña*/,
                                 int /*IdConjDif*/) {}

    // ----- Inference workbench -----
    // Inference windows, modal over the main window.
    virtual void CalcularSalidas() {}
    virtual void CalcularSalidaSecuencia() {}
    // The operator dialog on phase Fase (FaseInferencia) or, with -1, on the phase viewed last.
    virtual void OpcionesInferencia(int /*Fase*/) {}
    // Step windows 1 to 5.
    virtual void PasoAPaso(int /*Paso*/) {}
    // The value sequence of an input, modal, from its editor (DesdeCalculoSecuencia False).
    virtual void SecuenciaEntrada(int /*IdEntrada*/) {}
    // From the sequence computation (DesdeCalculoSecuencia True), modal, returning when
    // closed: an input's value sequence, an output's results, the table of all states.
    virtual void MostrarSecuenciaEntrada(int /*IdEntrada*/) {}
    virtual void MostrarSecuenciaSalida(int /*IdSalida*/) {}
    virtual void TablaSecuencia() {}

    // ----- Rule base editor -----
    // "Ventana &Reglas...": the rules window, normal state, with the focus, centred.
    virtual void MostrarReglas() {}
    // The rules window on rule IdRegla (RegActual := IdRegla), shown as MostrarReglas does.
    virtual void MostrarRegla(int /*IdRegla*/) {}
    // Closing a system: the rules window is reset.
    virtual void DescargarReglas() {}
    // Rule commands. EliminarRegla shows the deletion dialog and, when it was accepted,
    // deletes the rule; it returns whether it was accepted. Each one ends as the rules
    // window's own toolbar command does: the system marked modified and the windows brought
    // up to date.
    virtual void AñadirRegla() {}
    virtual bool EliminarRegla() { return false; }
    virtual void DeshacerEliminarRegla() {}
    // The organizer dialog, then the rules window shows its current rule and tree again.
    virtual void OrganizarReglas() {}
};

// The program's window interface: every installed part, in the order of installation. A part
// may install or retire parts while it runs (a window created by a command): each call walks
// the parts installed when it started that are still installed.
class VentanasCompuestas final : public VentanasPrograma {
public:
    VentanasCompuestas() = default;
    VentanasCompuestas(const VentanasCompuestas&) = delete;
    VentanasCompuestas& operator=(const VentanasCompuestas&) = delete;

    // Adds a part (not owned); a part installed twice is called once.
    void Instalar(VentanasPrograma* Parte);
    // Takes a part out again.
    void Retirar(VentanasPrograma* Parte);
    bool Instalada(const VentanasPrograma* Parte) const;

    QWidget* Propietario() override;
    void ActualizarMenus() override;
    void ActualizarMenuVariables() override;
    void ActualizarMenuReglas() override;
    void ActualizarMenuInferencia() override;
    void CargarArbolDatosGenerales() override;
    void VerGeneral() override;
    void Descripcion() override;
    void GuardarComo() override;
    void ActualizarVentanas() override;
    void CrearVentanasEntrada() override;
    void CrearVentanasSalida() override;
    void CrearVentanasInferencia() override;
    void CrearVentanasReglas() override;
    void DescargarVentanas() override;
    void AbrirVentanaEntrada(int IdEntrada) override;
    void AbrirVentanaSalida(int IdSalida) override;
    void ActualizarVentanaEntrada(int IdEntrada) override;
    void ActualizarVentanaSalida(int IdSalida) override;
    void CerrarVentanaEntrada(int IdEntrada) override;
    void CerrarVentanaSalida(int IdSalida) override;
    void NuevaEntrada() override;
    void EliminarEntrada() override;
    void DeshacerEliminarEntrada() override;
    void NuevaSalida() override;
    void EliminarSalida() override;
    void DeshacerEliminarSalida() override;
    void ModificarEntrada(int IdEntrada, const QString& ClavePestaña, int IdConjDif) override;
    void ModificarSalida(int IdSalida, const QString& ClavePestaña, int IdConjDif) override;
    void CalcularSalidas() override;
    void CalcularSalidaSecuencia() override;
    void OpcionesInferencia(int Fase) override;
    void PasoAPaso(int Paso) override;
    void SecuenciaEntrada(int IdEntrada) override;
    void MostrarSecuenciaEntrada(int IdEntrada) override;
    void MostrarSecuenciaSalida(int IdSalida) override;
    void TablaSecuencia() override;
    void MostrarReglas() override;
    void MostrarRegla(int IdRegla) override;
    void DescargarReglas() override;
    void AñadirRegla() override;
    bool EliminarRegla() override;
    void DeshacerEliminarRegla() override;
    void OrganizarReglas() override;

private:
    template <typename... P, typename... A>
    void Cada(void (VentanasPrograma::*Llamada)(P...), A&&... Args);

    QList<VentanasPrograma*> partes;
};

// A part installed into the program's interface for its lifetime. The windows it creates
// receive the whole interface (Ventanas()), never the part alone.
class ParteVentanas : public VentanasPrograma {
public:
    explicit ParteVentanas(VentanasCompuestas& Todas) : todas(Todas) { todas.Instalar(this); }
    ~ParteVentanas() override { todas.Retirar(this); }
    ParteVentanas(const ParteVentanas&) = delete;
    ParteVentanas& operator=(const ParteVentanas&) = delete;

    VentanasPrograma& Ventanas() const { return todas; }

private:
    VentanasCompuestas& todas;
};
