#pragma once

// The limits of a child frame of the main window, and its place when the area that shows it
// changes size.

#include <QEvent>

class QWidget;

namespace Colocacion {

// A window put in a child frame of the main window gives that frame its own limits: the
// frame, whoever sizes it (the user's drag, tiling, cascading), is never smaller than the
// window's smallest size nor larger than its largest, plus the frame's borders and title, and
// it follows the window's limits when they change. The limits hold in the normal state only:
// maximised, frame and window fill the whole area (the window's largest size comes back when
// it is restored); minimised, the frame is an icon. Called again, the frame takes the window's
// limits at once (a window that has just changed its fixed size), not when Qt next lays it out.
// The frame also keeps to the area that shows it: when that area changes size, and when the
// frame comes back to its normal state, the window first receives an event of type
// SitioCambiado (a window of one size measures its room again on it, smaller or larger), and
// the frame then fits the area (MantenerEnPantalla).
void LimitarMarco(QWidget* Ventana);
QEvent::Type SitioCambiado();

} // namespace Colocacion
