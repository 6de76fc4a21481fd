/*
 * Keeps the inference operator dialog as one long-lived window, created on first need and reused
 * at each opening. The output computation window is instead a local, built anew at each call. Both
 * windows run modal through exec().
 */
#include "workbench/VentanasCalculoQt.h"

#include "workbench/FrmCalcularSalidas.h"
#include "workbench/FrmOpcionesInferencia.h"

VentanasCalculoQt::VentanasCalculoQt(VentanasCompuestas& Todas) : ParteVentanas(Todas) {}
VentanasCalculoQt::~VentanasCalculoQt() {
    // If the main window already destroyed the dialog, the QPointer is null here and the delete
    // does nothing.
    delete opciones;
}

void VentanasCalculoQt::CrearVentanasInferencia() {
    if (!opciones)
        opciones = new FrmOpcionesInferencia(Ventanas(), Ventanas().Propietario());
}

void VentanasCalculoQt::DescargarVentanas() {
    // Unloading at shut-down asks nothing.
    delete opciones;
}

void VentanasCalculoQt::CalcularSalidas() {
    // A new window at each opening: every field starts at zero.
    FrmCalcularSalidas ventana(Ventanas(), Ventanas().Propietario());
    ventana.exec();
}

void VentanasCalculoQt::OpcionesInferencia(int Fase) {
    CrearVentanasInferencia();
    // A negative Fase leaves the dialog on the operator it last had selected.
    if (Fase >= 0)
        opciones->OpSeleccionado = Fase;
    opciones->exec();
}
