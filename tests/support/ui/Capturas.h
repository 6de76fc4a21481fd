#pragma once

// Whether a window fits: on the screen, every child inside its window, every text whole.
//
// A window test calls it for each screen size, on the window opened as the program opens it:
//
//     for (const QSize& tam : PantallasDePrueba()) {
//         PantallaSimulada pantalla(tam);       // the windows size themselves for this screen
//         FrmMiVentana ventana;
//         ventana.show();
//         EXPECT_TRUE(Ajusta(&ventana, QStringLiteral("FrmMiVentana")));
//     }
//
// Ajusta fails with the list of problems that ProblemasDeAjuste finds. ProblemasDeAjuste renders
// the window and lists, one line each, what does not fit: the window with its frame larger than the
// screen or outside it (a frame no thinner than the usual title bar and borders of a desktop,
// unless the window has the whole screen), a control lying outside the screen (outside a part that
// scrolls), a combo box whose text is cut without "…" and its whole text as its tool tip, a drawing
// that hides the caption of its minimum or its maximum, a part that scrolls (whose content asks for
// more than its room, or whose scroll bars travel) though the screen leaves its window room to
// grow, a visible child widget lying outside its parent (a child window of the main window outside
// the frame's area), a label whose text is cut without "…" (a wrapping label's word wider than the
// label included, or a label that shortens its own lines with more lines than its height holds) or
// shortened with "…" without showing the whole text as its tool tip, a button or check box whose
// caption is cut, a caption whose letters lie over something drawn in a picture area or over
// another caption, a row of a list or tree cut without "…" and its whole text as its tool tip, a
// text box that does not show the start of its text, a box holding a number narrower than 17
// significant digits with a sign (or the digits its property "qorCifras" names), a running text
// that wraps with one word alone on a line, and a child frame of the main window's area that its
// window does not fill or whose inside lies outside the window's smallest and largest sizes. Texts
// inside a part that scrolls are checked as anywhere else. With the environment variable
// QOR_CAPTURAS naming a folder, the rendering is saved there as <nombre>-<ancho>x<alto>.png.

#include <QFont>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

class QWidget;

// The screens every window is checked on: 1024x700, 1600x1000, and 1024x700 at 125 % (819x560).
QList<QSize> PantallasDePrueba();

// While it lives, the program's windows see a screen of that size (Colocacion::AreaPantalla).
class PantallaSimulada {
public:
    explicit PantallaSimulada(const QSize& Tamano);
    ~PantallaSimulada();
    PantallaSimulada(const PantallaSimulada&) = delete;
    PantallaSimulada& operator=(const PantallaSimulada&) = delete;
    QSize Tamano() const { return tamano; }

private:
    QSize tamano;
};

// While it lives, the application's font is the desktop's at 13 points: the windows laid out
// for the usual font are checked with a larger one. The font is put back at its end.
class LetraGrande {
public:
    LetraGrande();
    ~LetraGrande();
    LetraGrande(const LetraGrande&) = delete;
    LetraGrande& operator=(const LetraGrande&) = delete;

private:
    QFont antes;
};

// Runs Revisar with the desktop's font and again under LetraGrande; it gets a suffix for the
// names of its renderings (empty, then "-13pt").
void ConAmbasLetras(const std::function<void(const QString&)>& Revisar);

// Shows the main window filling a simulated screen of that size with its frame, as it is
// maximised there (the test platform's own screen has another size).
void OcuparPantalla(QWidget* Principal, const QSize& Tamano);

// The tool tip W shows when the pointer rests on it (at Punto, else at its centre), asked as
// the window system asks; empty when it shows none.
QString AyudaMostrada(QWidget* W, std::optional<QPoint> Punto = std::nullopt);

QStringList ProblemasDeAjuste(QWidget* Ventana, const QString& Nombre);
::testing::AssertionResult Ajusta(QWidget* Ventana, const QString& Nombre);

// For a window laid out to the screen's width, beyond Ajusta: no part of it that scrolls has
// a sideways scroll bar, since what such a bar hides at the right edge is met only by
// scrolling. Fails naming each part and the width it lacks.
::testing::AssertionResult SinDesplazarDeLado(QWidget* Ventana);
