#pragma once

// The inference workbench's part of the window interface: the output computation window and
// the inference operator dialog, both modal over the main window.

#include "shell/VentanasPrograma.h"

#include <QPointer>

#include "workbench/FrmOpcionesInferencia.h"

class VentanasCalculoQt : public ParteVentanas {
public:
    explicit VentanasCalculoQt(VentanasCompuestas& Todas);
    ~VentanasCalculoQt() override;

    void CrearVentanasInferencia() override;
    void DescargarVentanas() override;
    void CalcularSalidas() override;
    void OpcionesInferencia(int Fase) override;

    // The long-lived operator dialog (nullptr before start-up created it).
    FrmOpcionesInferencia* Opciones() const { return opciones; }

private:
    // Owned here, but a child of the main window, which may go first and take it along.
    QPointer<FrmOpcionesInferencia> opciones;
};
