#pragma once

// The inference workbench's part of the window interface for the step windows: each step
// command runs the chain of step windows, each one new, modal over the main window.

#include "shell/VentanasPrograma.h"

#include <memory>

class VentanaPasoQt;

class VentanasPasosQt : public ParteVentanas {
public:
    explicit VentanasPasosQt(VentanasCompuestas& Todas) : ParteVentanas(Todas) {}
    void PasoAPaso(int Paso) override;

    // A new window of step Paso (1 to 5) owned by Propietario; nullptr for another code.
    static std::unique_ptr<VentanaPasoQt> CrearVentana(int Paso, VentanasPrograma& Ventanas,
                                                       QWidget* Propietario);

private:
    bool enCadena = false;
};
