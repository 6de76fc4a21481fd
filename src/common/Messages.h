#pragma once

// Batch warnings with "Aceptar TODAS": the propagation of changes into the rules tells the
// user about each change through one dialog, and "Aceptar TODAS" silences the rest of that
// kind until the pass resets the flags.

#include <QString>
#include <functional>

namespace Messages {

extern bool AceptarTodasEliminacion;
extern bool AceptarTodasEstadoTermino;
extern bool AceptarTodasEstadoRegla;
extern int TipoAdvertencia; // ClaseAdvertencia
extern QString TituloAdvertencia;
extern QString MensajeAdvertencia;

// Stores the texts and shows the warning dialog modally; returns when it has closed.
void MostrarAdvertencia(const QString& Mensaje, const QString& Titulo);
// Sets the flag of the kind TipoAdvertencia (the dialog's buttons call it).
void AceptarTodas(bool Valor);
// The user interface installs the dialog; tests install a script. The presenter shows the
// dialog, which calls AceptarTodas from its buttons. Without a presenter nothing is shown.
// Returns the presenter it replaces.
std::function<void()> InstalarPresentador(std::function<void()> presentador);

} // namespace Messages
