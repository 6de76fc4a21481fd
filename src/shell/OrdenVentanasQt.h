#pragma once

// The "Ve&ntana" commands on the child frames of a multiple-document area: what the
// arrangement (OrdenVentanas) knows of each frame is measured here from the frame and its
// style, and the frames are then moved and stacked as it says.

#include "shell/OrdenVentanas.h"

class QMdiArea;
class QMdiSubWindow;

namespace OrdenVentanasQt {

// The frames that are shown and not minimised (a maximised one restored first), tiled or
// cascaded in the area above the rows of icons, then stacked in the order they were opened
// with the active one last, on top: it stays the active one and no other frame lies over it.
void Ordenar(QMdiArea* Area, OrdenVentanas::Forma F);

// The icons of the minimised frames lined up in rows along the bottom edge, above the frames
// that may lie over them.
void OrganizarIconos(QMdiArea* Area);

// A press of a mouse button on a child frame of the area (its title bar, its border or the
// window in it) that lies under another brings the frame to the top, also when it is already
// the active one, whatever left it under the other.
void SubirAlPulsar(QMdiArea* Area);

// The least width at which the frame paints its whole title on its bar, as its style paints it
// there (active: a style that paints the active title in bold needs the most then).
int AnchoTituloEntero(const QMdiSubWindow* Marco);

} // namespace OrdenVentanasQt
