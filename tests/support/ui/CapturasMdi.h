#pragma once

// Whether the child windows of a main window's area are whole in their states.
//
// RevisarEstadosMdi, which ProblemasDeAjuste (Capturas.h) runs on every window it checks,
// lists a maximised child frame that does not fill its area, and a minimised one that is
// more than an icon (an empty frame around its title bar) or does not lie in the rows of
// icons along the bottom edge, or lies over another icon.
//
// TitulosTapados lists the child frames whose title bar is out of sight: covered by the
// frames above it, or outside the area, except for a stretch narrower than the frame's
// minimised icon. It is the check after tiling and cascading; AjustaOrdenada runs it with
// ProblemasDeAjuste.

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class QWidget;

void RevisarEstadosMdi(QWidget* Ventana, QStringList& Problemas);
QStringList TitulosTapados(QWidget* Ventana);
::testing::AssertionResult AjustaOrdenada(QWidget* Ventana, const QString& Nombre);
