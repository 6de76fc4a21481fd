/*
 * Forwards each progress call to the one installed view, held as a raw pointer that is not owned;
 * with no view installed, every call does nothing.
 */
#include "common/Proceso.h"

#include <algorithm>
#include <utility>

namespace Proceso {

namespace {
Vista* gVista = nullptr;
}

void Mostrar() {
    if (gVista)
        gVista->Mostrar();
}

void FijarTexto(const QString& texto) {
    if (gVista)
        gVista->FijarTexto(texto);
}

void FijarAncho(int twips) {
    if (gVista)
        gVista->FijarAncho(std::clamp(twips, AnchoMinimo, AnchoCompleto));
}

void Cerrar() {
    if (gVista)
        gVista->Cerrar();
}

Vista* Instalar(Vista* vista) {
    return std::exchange(gVista, vista);
}

Vista* VistaInstalada() {
    return gVista;
}

} // namespace Proceso
