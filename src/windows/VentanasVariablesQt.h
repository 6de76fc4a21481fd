#pragma once

// The variable windows' part of the program's window interface: opening, refreshing and
// closing the window of a variable through the registry, and the six variable commands of the
// main window with their dialogs. While it lives, the registry makes its windows as children of
// the frame's multiple-document area (or as windows of their own without one).

#include "shell/VentanasPrograma.h"
#include "windows/ManagementWindows.h"

#include <QPointer>

class QMdiArea;

class VentanasVariablesQt : public ParteVentanas {
public:
    VentanasVariablesQt(VentanasCompuestas& Todas, QMdiArea* Area);
    ~VentanasVariablesQt() override;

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
    void DescargarVentanas() override;
    void ActualizarVentanas() override;

    // A new, hidden window of that kind in the area.
    QObject* CrearVentana(int Tipo);

private:
    void Nueva(bool Entrada);
    void Eliminar(bool Entrada);
    void Deshacer(int Tipo);
    void Refrescar();

    QPointer<QMdiArea> area;
    ManagementWindows::Fabrica anterior;
};
