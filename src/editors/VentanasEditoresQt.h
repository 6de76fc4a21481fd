#pragma once

// The variable editors' part of the window interface: the two long-lived editors, created
// once at start-up, opened modally on a tab by the variable windows; and the implications
// dialog shown over the main window whenever an editor change needs confirming.

#include "shell/VentanasPrograma.h"

#include <QPointer>
#include <functional>

#include "editors/FrmEntradaModificar.h"
#include "editors/FrmSalidaModificar.h"

class VentanasEditoresQt : public ParteVentanas {
public:
    explicit VentanasEditoresQt(VentanasCompuestas& Todas);
    ~VentanasEditoresQt() override;

    void CrearVentanasEntrada() override;
    void CrearVentanasSalida() override;
    void DescargarVentanas() override;
    void ModificarEntrada(int IdEntrada, const QString& ClavePestana, int IdConjDif) override;
    void ModificarSalida(int IdSalida, const QString& ClavePestana, int IdConjDif) override;

    // The long-lived editors (nullptr before start-up created them).
    FrmEntradaModificar* EditorEntrada() const { return entrada; }
    FrmSalidaModificar* EditorSalida() const { return salida; }

private:
    // Owned here, but children of the main window, which may go first and take them along.
    QPointer<FrmEntradaModificar> entrada;
    QPointer<FrmSalidaModificar> salida;
    std::function<void()> presentadorAnterior;
};
