#pragma once

// Placing and showing windows. Positions given by callers are in twips (15 to a pixel).

class QWidget;

namespace Utilities {

// Modo 0 centres the window on its screen, 1 places it at a random place of the screen;
// other values leave it where it is.
void CentrarFormulario(QWidget* Formulario, int Modo);
// As CentrarFormulario, but against the outer size of the main window (only its size, not its
// position); Modo 2 puts the window at Izquierda, Arriba (twips).
void PosicionarFormulario(QWidget* Formulario, int Modo, int Izquierda = 0, int Arriba = 0);
// Normal state, shown modeless, focused, and centred on the screen unless SinCentrar.
void MostrarFormulario(QWidget* Formulario, bool SinCentrar = false);

} // namespace Utilities
