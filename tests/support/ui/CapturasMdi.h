#pragma once

// Whether the child windows of a main window's area are whole in their states.
//
// RevisarEstadosMdi, which ProblemasDeAjuste (Capturas.h) runs on every window it checks,
// lists a maximised child frame that does not fill its area, and a minimised one that is
// more than an icon (an empty frame around its title bar) or does not lie in the rows of
// icons along the bottom edge, or lies over another icon.
//
// TitulosTapados lists each part of a child frame's title bar that is out of sight: its title
// (the label the style lays it out in) or one of its buttons covered by a frame above it (in the
// order the area stacks them) or lying outside the area; and a frame whose title is shortened
// though it is as wide as the arrangements count on for its whole title, or whole though it is
// narrower (OrdenVentanasQt::AnchoTituloEntero against what the frame paints). It is the check
// after tiling and cascading; AjustaOrdenada runs it with ProblemasDeAjuste. Where the area has
// no room for every bar whole, EtiquetasALaVista runs ProblemasDeAjuste and the part of
// TitulosTapados about titles: every label in sight, buttons allowed under others.
// TitulosAcortados lists each open frame that paints its title shortened with "…", for the
// cases where every title has room.

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Whether a child frame paints its whole title on its bar, not shortened with "…".
bool TituloPintadoEntero(QMdiSubWindow* Marco);

void RevisarEstadosMdi(QWidget* Ventana, QStringList& Problemas);
QStringList TitulosTapados(QWidget* Ventana);
QStringList TitulosAcortados(QWidget* Ventana);
::testing::AssertionResult AjustaOrdenada(QWidget* Ventana, const QString& Nombre);
::testing::AssertionResult EtiquetasALaVista(QWidget* Ventana, const QString& Nombre);

// The area's active frame is on top of its frames, and no other frame lies over any part of it:
// at every point of it the area shows that frame.
::testing::AssertionResult ActivaEncima(QMdiArea* Area);
