#pragma once

// The windows the main window opens but does not own the code of: variable windows and their
// dialogs, the inference windows, the variable editors and the rule windows. The main window
// reaches them only through this interface; each subsystem installs its implementation at
// start-up. Until one is installed every command does nothing, so the menus can already call
// them. Dialogs are shown with FrmMdi::Instancia() as their owner.

#include <QString>

class VentanasPrograma {
public:
    virtual ~VentanasPrograma() = default;

    // Start-up creates the long-lived windows of each module without showing them, in the
    // order Entradas, Salidas, Inferencia, Reglas; shut-down unloads them.
    virtual void CrearVentanasEntrada() {}     // FrmEntrada, FrmEntradaModificar, FrmSecuenciaEntrada
    virtual void CrearVentanasSalida() {}      // FrmSalida, FrmSalidaModificar, FrmSecuenciaSalida
    virtual void CrearVentanasInferencia() {}  // FrmOpcionesInferencia
    virtual void CrearVentanasReglas() {}      // FrmReglas
    virtual void DescargarVentanas() {}        // every window created above but FrmReglas

    // Closing a system: the window of a variable, when one is open, and the rules window.
    virtual void CerrarVentanaEntrada(int /*IdEntrada*/) {}
    virtual void CerrarVentanaSalida(int /*IdSalida*/) {}
    virtual void DescargarReglas() {}

    // "Ventana &Reglas...": the rules window, normal state, with the focus, centred.
    virtual void MostrarReglas() {}
    // Rule commands. EliminarRegla shows the deletion dialog and, when it was accepted,
    // deletes the rule; it returns whether it was accepted.
    virtual void AñadirRegla() {}
    virtual bool EliminarRegla() { return false; }
    virtual void DeshacerEliminarRegla() {}
    // The organizer dialog, then the rules window shows its current rule and tree again.
    virtual void OrganizarReglas() {}

    // Variable commands (each ends by updating the menus itself).
    virtual void NuevaEntrada() {}
    virtual void EliminarEntrada() {}
    virtual void DeshacerEliminarEntrada() {}
    virtual void NuevaSalida() {}
    virtual void EliminarSalida() {}
    virtual void DeshacerEliminarSalida() {}

    // Inference windows, modal over the main window.
    virtual void CalcularSalidas() {}
    virtual void CalcularSalidaSecuencia() {}
    virtual void OpcionesInferencia() {}
    // Step windows 1 to 5.
    virtual void PasoAPaso(int /*Paso*/) {}

    // The installed implementation; a do-nothing one when none is installed.
    static VentanasPrograma& Actual();
    // Not owned; nullptr goes back to the do-nothing one. Returns the one it replaces.
    static VentanasPrograma* Instalar(VentanasPrograma* Ventanas);
};
