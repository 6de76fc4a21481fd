#pragma once

// The rule base editor's part of the window interface: the one knowledge-base window, kept
// inside the frame's document area for the whole run, and the main window's rule commands.

#include "shell/VentanasPrograma.h"

#include <QPointer>

class FrmReglas;
class QMdiArea;

class VentanasReglasQt : public ParteVentanas {
public:
    // Area: where the window lives (the frame's document area); without one it is a window of
    // its own.
    VentanasReglasQt(VentanasCompuestas& Todas, QMdiArea* Area);
    ~VentanasReglasQt() override;

    void CrearVentanasReglas() override;
    void MostrarReglas() override;
    void MostrarRegla(int IdRegla) override;
    void DescargarReglas() override;
    void AñadirRegla() override;
    bool EliminarRegla() override;
    void DeshacerEliminarRegla() override;
    void OrganizarReglas() override;
    void ActualizarVentanas() override;

    // The window, created when first needed.
    FrmReglas* Reglas();

private:
    QPointer<QMdiArea> area;
    QPointer<FrmReglas> reglas;
};
