#include "workbench/VentanasPasosQt.h"

#include "workbench/FrmPasoAgregacion.h"
#include "workbench/FrmPasoAndOr.h"
#include "workbench/FrmPasoConcrecion.h"
#include "workbench/FrmPasoDifuminacion.h"
#include "workbench/FrmPasoImplicacion.h"
#include "workbench/PasoAPaso.h"

std::unique_ptr<VentanaPasoQt> VentanasPasosQt::CrearVentana(int Paso, VentanasPrograma& Ventanas,
                                                             QWidget* Propietario) {
    switch (Paso) {
    case PASO_COMPARACION:
        return std::make_unique<FrmPasoDifuminacion>(Ventanas, Propietario);
    case PASO_ACTIVACION:
        return std::make_unique<FrmPasoAndOr>(Ventanas, Propietario);
    case PASO_IMPLICACION:
        return std::make_unique<FrmPasoImplicacion>(Ventanas, Propietario);
    case PASO_AGREGACION:
        return std::make_unique<FrmPasoAgregacion>(Ventanas, Propietario);
    case PASO_CONCRECION:
        return std::make_unique<FrmPasoConcrecion>(Ventanas, Propietario);
    default:
        return nullptr;
    }
}

void VentanasPasosQt::PasoAPaso(int Paso) {
    // The windows are modal, so a second chain cannot start from the menus; the guard keeps
    // it so for any other caller.
    if (enCadena)
        return;
    enCadena = true;
    VentanasPrograma& ventanas = Ventanas();
    ::PasoAPaso::EjecutarCadena(Paso, [&ventanas](int n) {
        // Each showing is a new window, destroyed when it closes.
        std::unique_ptr<VentanaPasoQt> ventana = CrearVentana(n, ventanas, ventanas.Propietario());
        if (ventana)
            ventana->exec();
    });
    enCadena = false;
}
