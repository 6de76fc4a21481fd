#pragma once

// Where the main window's "Ve&ntana" commands put its child windows: tiled one above the
// other or side by side, cascaded, and the icons of the minimised ones. Pure geometry on the
// frames' sizes, in the area's pixels; the main window applies it and raises the frames in
// the order they were opened, the active one last, so a later frame lies over an earlier one.
//
// The three commands choose from one pool of candidate arrangements (the tilings both ways,
// the cascades, the bars in rows) and keep the one that leaves the most in sight, judged on the
// frames as they are stacked (as opened, the active one last, on top): first every frame
// inside the area within its limits (wherever the area holds the frames at their smallest
// sizes); then the fewest windows without their icon in sight (the title bar's height from its
// left end); then the fewest windows without their label whole (their icon and their title,
// which the style may centre anywhere in the label, up to where its buttons begin); then the
// form the command gives the windows (a cascade's steps, a tiling's lines) over the others;
// then no frame lying over another; then the fewest frames too narrow for their whole title
// (Marco::Titulo); then every title bar whole, its buttons too. Of equal ones it keeps the first
// tried, trying the command's own form first, and within a form the closest arrangements with
// the largest windows first. So no command leaves fewer labels whole, or fewer icons in sight,
// than another would in the same area with the same active window; each gives the windows its
// own form wherever that shows as much as any other; a tiling lays the windows side by side
// without overlapping wherever the area holds them so at their smallest sizes; and where frames
// must overlap, one lying over another starts at least a title bar lower, or beside it on its
// bar covering only its buttons, or the windows' bars go in rows a title bar apart, each window
// stopping where the next one starts or reaching under it as far as its buttons.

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

// The forms the three commands give the windows.
enum class Forma { MosaicoHorizontal, MosaicoVertical, Cascada };

// Where the command of form F puts frames Marcos (listed in the order they were opened) in an
// area of that size, with Activa the active one (or none, where it is not an index of Marcos):
// the frames are then stacked as opened with the active one last, on top, and the result is in
// the order of Marcos.
//
// Tiled horizontally, the windows stand one above the other in columns across the area's
// width; vertically, side by side in rows down its height; the lines share the windows evenly
// in the order they were opened, or otherwise where only that lays them side by side, and
// each window fills its place within its limits, the last line reaching the area's edge. When
// even that does not hold them, windows overlap below the title bars of the ones before them:
// those of a column each a title bar lower at least, the rows of a vertical tiling each a title
// bar below the one before; or lie beside one another on their bars, each covering no more of
// the one on its left than its buttons.
//
// Cascaded, each window a title bar lower than the one before and a title bar to the right of
// it, or less (down to nothing) where the area is too narrow for that step; at its preferred
// size where the area has room, else shrunk toward its smallest. When the area is not tall
// enough for them all, they go in as few columns as hold them, each column to the right of the
// one before's windows. Where those columns do not fit across the area, a column reaches over
// the next one by no more than its windows' buttons (Titulo::Botones), so every window's label
// stays in sight; with more windows than that holds, further, leaving in sight of each bar it
// covers at least a title bar's height from its left end (the window's icon). The places are
// worked out for whichever window may take each, so that which one is active changes only
// which window takes which place. Only where not even that keeps the icons in sight does a new
// column start where the one before leaves Titulo::Ancho of its bars in sight, or less, down to
// a title bar's height, and beyond even that again from the top left corner.
//
// Where no form of the commands keeps every label whole (a window of a fixed size nearly as
// large as the area, which leaves the others no room beside it), the bars go in rows a title
// bar apart, or the active window stands in the bottom right corner over the others' own
// cascade, whose bars above it stay whole and whose icons left of it stay in sight.
QList<QRect> Ordenar(const QSize& Area, const QList<Marco>& Marcos, qsizetype Activa, Forma F,
                     const Titulo& T);

// The tilings and the cascade: Ordenar with that form.
QList<QRect> Mosaico(const QSize& Area, const QList<Marco>& Marcos, bool Horizontal,
                     const Titulo& T, qsizetype Activa = -1);
QList<QRect> Cascada(const QSize& Area, const QList<Marco>& Marcos, qsizetype Activa,
                     const Titulo& T);

// The icons of minimised windows in a row along the bottom edge from the left, rows going up
// when one is full. The result is in the order of Tamanos.
QList<QRect> Iconos(const QSize& Area, const QList<QSize>& Tamanos);

} // namespace OrdenVentanas
