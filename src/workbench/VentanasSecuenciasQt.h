#pragma once

// The value sequences' part of the window interface: the long-lived input and output sequence
// windows, created at start-up, and the sequence computation and table windows, new at each
// opening; all modal over the main window.

#include "shell/VentanasPrograma.h"
#include "workbench/FrmCalcularSalidaSecuencia.h"
#include "workbench/FrmSecuenciaEntrada.h"
#include "workbench/FrmSecuenciaSalida.h"

#include <QPointer>

class VentanasSecuenciasQt : public ParteVentanas {
public:
    explicit VentanasSecuenciasQt(VentanasCompuestas& Todas);
    ~VentanasSecuenciasQt() override;

    void CrearVentanasEntrada() override;
    void CrearVentanasSalida() override;
    void DescargarVentanas() override;
    void CalcularSalidaSecuencia() override;
    void SecuenciaEntrada(int IdEntrada) override;

    void MostrarSecuenciaEntrada(int IdEntrada) override;
    void MostrarSecuenciaSalida(int IdSalida) override;
    void TablaSecuencia() override;

    // The long-lived windows (nullptr before start-up created them).
    FrmSecuenciaEntrada* Entrada() const { return entrada; }
    FrmSecuenciaSalida* Salida() const { return salida; }

private:
    void AbrirEntrada(int IdEntrada);

    // Owned here, but children of the main window, which may go first and take them along.
    QPointer<FrmSecuenciaEntrada> entrada;
    QPointer<FrmSecuenciaSalida> salida;
};
