#pragma once

// Where the main window's "Ve&ntana" commands put its child windows: tiled one above the
// other or side by side, cascaded, and the icons of the minimised ones. Pure geometry on the
// frames' sizes, in the area's pixels; the main window applies it and raises the frames in
// the order given (in a cascade, the active one last), so a later frame lies over an earlier
// one.
//
// Each command tries candidate arrangements and keeps the one that leaves the most in sight:
// first every frame inside the area within its limits (wherever the area holds the frames at
// their smallest sizes); then the fewest windows without their icon in sight (the title bar's
// height from its left end); then every window's label whole (its icon and its title, which
// the style may centre anywhere in the label, up to where its buttons begin); then the form the
// command gives the windows (a cascade's steps, a tiling's lines) over the others; then the
// fewest labels not whole; then every title bar whole; then the fewest frames too narrow for
// their whole title (Marco::Titulo). Of equal ones it keeps the first tried,
// and it tries the closest arrangements with the largest windows first. So every bar stays whole
// wherever the command's own form has room for that: a frame that lies over another starts at
// least a title bar lower, and never beside it on its bar. Where it has not, a frame lying
// beside another on its bar covers only its buttons; where not even that fits (more windows at
// their smallest sizes than the area holds, or a window of a fixed size nearly as large as the
// area), the windows' bars go in rows a title bar apart, side by side, each window over the
// buttons of the one on its left, wherever that keeps more labels whole, and every icon in
// sight beyond.

#include <QList>
#include <QRect>
#include <QSize>

namespace OrdenVentanas {

// What an arrangement knows of one child frame.
struct Marco {
    QSize Minimo;    // the frame's smallest size
    QSize Maximo;    // its largest
    QSize Preferido; // the cascade's size for it where the area has room
    int Titulo = 0;  // the least width at which its bar shows its whole title
};

// The parts of a title bar: Alto, the bar's whole height (with the frame's top edge); Ancho,
// the stretch from its left end that a minimised window shows; Botones, the stretch at its
// right end that its buttons take (with the frame's edge), right of the label that holds the
// window's icon and title.
struct Titulo {
    int Alto = 0;
    int Ancho = 0;
    int Botones = 0;
};

// Tiled: Horizontal, the windows stacked one above the other across the area's width, in as
// many columns as keep each at its smallest size or more; vertical, side by side, in rows.
// When even that does not hold them, windows overlap below the title bars of the ones before
// them: those of a column each a title bar lower at least, the rows of a vertical tiling each
// a title bar below the one before; or lie beside one another on their bars, each covering no
// more of the one on its left than its buttons wherever a tiling does that. Where no tiling
// keeps every label whole (or every icon in sight), the bars go in rows, each window reaching
// to the next one's buttons and to the area's bottom edge. The last column (row) reaches the
// area's edge, and the result is in the order of Marcos, which is the order they are stacked.
QList<QRect> Mosaico(const QSize& Area, const QList<Marco>& Marcos, bool Horizontal,
                     const Titulo& T);

// Cascaded, in the order Marcos were opened with the active one (Activa, or none when it is
// not an index of Marcos) last, on top: each window a title bar lower than the one before and a
// title bar to the right of it, or less (down to nothing) where the area is too narrow for that
// step; at its preferred size where the area has room, else shrunk toward its smallest. When the
// area is not tall enough for them all, they go in as few columns as hold them, each column to
// the right of the one before's windows. Where those columns do not fit across the area, a
// column reaches over the next one by no more than its windows' buttons (Titulo::Botones), so
// every window's label, its icon and whole title, stays in sight; with more windows than that
// holds, further, leaving in sight of each bar it covers at least a title bar's height from its
// left end (the window's icon). The places are worked out for whichever window may take each,
// so that which one is active changes only which window takes which place. Where no cascade
// keeps every label whole, or every icon in sight (a window of a fixed size nearly as large as
// the area, which leaves the others no room beside it), the bars go in rows a title bar apart
// instead, each window at its preferred size where it has room; or the active window stands in
// the bottom right corner over the others' own cascade, whose bars above it stay whole and
// whose icons left of it stay in sight. Only where not even that keeps the icons in sight (far
// more windows, or some much larger than the others) does a new column start where the one
// before leaves Titulo::Ancho of its bars in sight, or less, down to a title bar's height, and
// beyond even that again from the top left corner. The result is in the order of Marcos.
QList<QRect> Cascada(const QSize& Area, const QList<Marco>& Marcos, qsizetype Activa,
                     const Titulo& T);

// Whether frame I, brought above all the others, would lie over another's title bar (its top
// AltoTitulo pixels).
bool TapaTitulos(const QList<QRect>& Lugares, qsizetype I, int AltoTitulo);

// The icons of minimised windows in a row along the bottom edge from the left, rows going up
// when one is full. The result is in the order of Tamanos.
QList<QRect> Iconos(const QSize& Area, const QList<QSize>& Tamanos);

} // namespace OrdenVentanas
