#pragma once

// The main window on a simulated screen of that size, as the program starts it there: its
// document area with the variable windows' part and, when asked, the rules window's, the main
// window filling the screen. The caller loads the system (mdi.CargarSistema()), after setting
// the file's state where the test needs it.

#include "rules/VentanasReglasQt.h"
#include "shell/FrmMdi.h"
#include "support/Dobles.h"
#include "support/VentanasPrueba.h"
#include "support/ui/Capturas.h"
#include "windows/VentanasVariablesQt.h"

#include <optional>

struct PrincipalEnPantalla {
    explicit PrincipalEnPantalla(const QSize& Tamano, bool ConReglas = false)
        : pantalla(Tamano), mdi(VentanasDePrueba()), variables(VentanasDePrueba(), mdi.Area()) {
        if (ConReglas) {
            reglas.emplace(VentanasDePrueba(), mdi.Area());
            reglas->CrearVentanasReglas();
        }
        OcuparPantalla(&mdi, Tamano);
    }

    PantallaSimulada pantalla;
    VistaProcesoGrabada proceso;
    FrmMdi mdi;
    VentanasVariablesQt variables;
    std::optional<VentanasReglasQt> reglas;
};
