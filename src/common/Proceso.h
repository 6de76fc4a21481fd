#pragma once

// The progress window as the core sees it: long operations on the one thread show it,
// name their step and widen its bar (in twips, 15 to 4500). The user interface installs the
// real window; without one nothing is shown.

#include <QString>

namespace Proceso {

constexpr int AnchoMinimo = 15;
constexpr int AnchoCompleto = 4500;

class Vista {
public:
    virtual ~Vista() = default;
    virtual void Mostrar() = 0;                        // empty step line, bar at 15
    virtual void FijarTexto(const QString& texto) = 0; // LblCargando
    virtual void FijarAncho(int twips) = 0;            // ShapeRectangulo
    virtual void Cerrar() = 0;
};

void Mostrar();
void FijarTexto(const QString& texto);
void FijarAncho(int twips);
void Cerrar();
// Installs the view (not owned); nullptr removes it. Returns the view it replaces.
Vista* Instalar(Vista* vista);
Vista* VistaInstalada();

} // namespace Proceso
