/*
 * Holds the warning's texts and the per-kind flags as globals that the installed presenter's
 * dialog reads and sets.
 */
#include "common/Messages.h"

#include <utility>

namespace Messages {

bool AceptarTodasEliminacion = false;
bool AceptarTodasEstadoTermino = false;
bool AceptarTodasEstadoRegla = false;
int TipoAdvertencia = 0;
QString TituloAdvertencia;
QString MensajeAdvertencia;

namespace {
std::function<void()> gPresentador;
}

void MostrarAdvertencia(const QString& Mensaje, const QString& Titulo) {
    // The texts are stored before the presenter runs, since the dialog reads them when it loads.
    TituloAdvertencia = Titulo;
    MensajeAdvertencia = Mensaje;
    if (gPresentador)
        gPresentador();
}

void AceptarTodas(bool Valor) {
    // Kinds 0, 1 and 2 map to the three flags; any other kind changes none.
    switch (TipoAdvertencia) {
    case 0:
        AceptarTodasEliminacion = Valor;
        break;
    case 1:
        AceptarTodasEstadoTermino = Valor;
        break;
    case 2:
        AceptarTodasEstadoRegla = Valor;
        break;
    default:
        break;
    }
}

std::function<void()> InstalarPresentador(std::function<void()> presentador) {
    return std::exchange(gPresentador, std::move(presentador));
}

} // namespace Messages
