#pragma once

// Whether the child windows of a main window's area are whole in their states.
//
// RevisarEstadosMdi, which ProblemasDeAjuste (Capturas.h) runs on every window it checks,
// lists a maximised child frame that does not fill its area, and a minimised one that is
// more than an icon (an empty frame around its title bar) or does not lie in the rows of
// icons along the bottom edge, or lies over another icon.
//
// TitulosTapados lists each part of a child frame's title bar that is out of sight: its title
// (the label the style lays it out in) or one of its buttons covered by a frame above it or
// lying outside the area, and an open frame's title shortened to fit its bar. It is the check
// after tiling and cascading; AjustaOrdenada runs it with ProblemasDeAjuste. Where the area
// has no room for every bar whole, EtiquetasALaVista runs ProblemasDeAjuste and the part of
// TitulosTapados about titles: every title whole and in sight, buttons allowed under others.

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class QWidget;

void RevisarEstadosMdi(QWidget* Ventana, QStringList& Problemas);
QStringList TitulosTapados(QWidget* Ventana);
::testing::AssertionResult AjustaOrdenada(QWidget* Ventana, const QString& Nombre);
::testing::AssertionResult EtiquetasALaVista(QWidget* Ventana, const QString& Nombre);
