/*
 * Holds the input and output sequence windows across openings: each is created on first need and
 * told its variable's index before each exec(). The computation and table windows are locals,
 * built anew at each call. Before the input or output window opens, Kernel::DesdeCalculoSecuencia
 * is set to say whether the request came from the sequence computation.
 */
#include "workbench/VentanasSecuenciasQt.h"

#include "model/Kernel.h"
#include "workbench/FrmCalcularSalidaSecuencia.h"
#include "workbench/FrmSecuenciaEntrada.h"
#include "workbench/FrmSecuenciaSalida.h"
#include "workbench/FrmSecuenciaTabla.h"

VentanasSecuenciasQt::VentanasSecuenciasQt(VentanasCompuestas& Todas) : ParteVentanas(Todas) {}

VentanasSecuenciasQt::~VentanasSecuenciasQt() {
    // A window already taken along by the main window leaves its QPointer null, and deleting null
    // does nothing.
    delete entrada;
    delete salida;
}

void VentanasSecuenciasQt::CrearVentanasEntrada() {
    if (!entrada)
        entrada = new FrmSecuenciaEntrada(Ventanas(), Ventanas().Propietario());
}

void VentanasSecuenciasQt::CrearVentanasSalida() {
    if (!salida)
        salida = new FrmSecuenciaSalida(Ventanas().Propietario());
}

void VentanasSecuenciasQt::DescargarVentanas() {
    delete entrada;
    delete salida;
}

void VentanasSecuenciasQt::CalcularSalidaSecuencia() {
    // The modified flag is read before the window opens so that a change made inside it can be
    // detected afterwards.
    const bool modificado = Kernel::ArchivoActual.Modificado;
    {
        // A new window at each opening: every field starts afresh.
        FrmCalcularSalidaSecuencia ventana(Ventanas(), Ventanas().Propietario());
        // The inner braces destroy the window before the menus are refreshed.
        ventana.exec();
    }
    // A sequence edited there is a change of the system.
    if (Kernel::ArchivoActual.Modificado != modificado)
        Ventanas().ActualizarMenus();
}

void VentanasSecuenciasQt::SecuenciaEntrada(int IdEntrada) {
    // The menu command reaches the same window as the computation, only with the flag false.
    Kernel::DesdeCalculoSecuencia = false;
    AbrirEntrada(IdEntrada);
}

void VentanasSecuenciasQt::MostrarSecuenciaEntrada(int IdEntrada) {
    Kernel::DesdeCalculoSecuencia = true;
    AbrirEntrada(IdEntrada);
}

void VentanasSecuenciasQt::AbrirEntrada(int IdEntrada) {
    CrearVentanasEntrada();
    // The index must be set before exec(), because the window shows whichever input it holds when
    // it opens.
    entrada->IdEntrada = IdEntrada;
    entrada->exec();
}

void VentanasSecuenciasQt::MostrarSecuenciaSalida(int IdSalida) {
    Kernel::DesdeCalculoSecuencia = true;
    CrearVentanasSalida();
    salida->IdSalida = IdSalida;
    salida->exec();
}

void VentanasSecuenciasQt::TablaSecuencia() {
    // A new window at each opening.
    FrmSecuenciaTabla tabla(Ventanas().Propietario());
    tabla.exec();
}
