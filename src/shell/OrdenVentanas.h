#pragma once

// Where the main window's "Ve&ntana" commands put its child windows: tiled one above the
// other or side by side, cascaded, and the icons of the minimised ones. Pure geometry on the
// frames' sizes, in the area's pixels; the main window applies it and raises the frames in
// the order given, so a later frame lies over an earlier one.
//
// Every arrangement keeps each window's title bar whole (its title and its buttons) wherever
// the area has room for that: a frame that lies over another starts at least a title bar
// lower, and never beside it on its bar. Where no such arrangement exists (more windows at
// their smallest sizes than the area holds), a frame lying over another leaves it a stretch
// of its bar at least Titulo::Ancho wide at its left end (the window's icon and the start of
// its title), so every window can still be named and clicked.

#include <QList>
#include <QRect>
#include <QSize>

namespace OrdenVentanas {

// What an arrangement knows of one child frame.
struct Marco {
    QSize Minimo;    // the frame's smallest size
    QSize Maximo;    // its largest
    QSize Preferido; // the cascade's size for it where the area has room
};

// How much of a title bar has to stay in sight: Alto, the bar's whole height (with the
// frame's top edge); Ancho, the stretch from its left end that names the window.
struct Titulo {
    int Alto = 0;
    int Ancho = 0;
};

// Tiled: Horizontal, the windows stacked one above the other across the area's width, in as
// many columns as keep each at its smallest size or more; vertical, side by side, in rows.
// When even that does not hold them, windows overlap below the title bars of the ones before
// them: those of a column each a title bar lower at least, the rows of a vertical tiling each
// a title bar below the one before. Only where no such tiling exists do windows lie beside one
// another on their bars. The last column (row) reaches the area's edge, and the result is in
// the order of Marcos.
QList<QRect> Mosaico(const QSize& Area, const QList<Marco>& Marcos, bool Horizontal,
                     const Titulo& T);

// Cascaded: each window a title bar lower and to the right of the one before, at its
// preferred size where the area has room, else shrunk toward its smallest; when the area is
// not tall enough for them all, in as few columns side by side as hold them, each column to
// the right of the one before's windows. Where not even that fits, a new column starts at
// the top, far enough to the right of the last one to leave its windows' titles named. The
// result is in the order of Marcos.
QList<QRect> Cascada(const QSize& Area, const QList<Marco>& Marcos, const Titulo& T);

// Whether frame I, brought above all the others, would lie over another's title bar (its top
// AltoTitulo pixels).
bool TapaTitulos(const QList<QRect>& Lugares, qsizetype I, int AltoTitulo);

// The icons of minimised windows in a row along the bottom edge from the left, rows going up
// when one is full. The result is in the order of Tamanos.
QList<QRect> Iconos(const QSize& Area, const QList<QSize>& Tamanos);

} // namespace OrdenVentanas
