#pragma once

// How much of a child window's title bar stays in sight among overlapping frames, worked out
// from the stretches of the bar that the frames above cover (not from whether a part of the bar
// meets a frame, as the arrangements judge it), so that the two readings check each other.

#include <QList>
#include <QRect>

// The widest stretch of frame I's title bar (its top Alto pixels) that no frame listed after
// it (lying over it) covers at any height of the bar, counted within Area; 0 when the bar is
// not wholly inside the area's height.
int TramoVisibleDeTitulo(const QList<QRect>& Marcos, qsizetype I, int Alto, const QRect& Area);

// How much of frame I's title bar (its top Alto pixels) stays in sight, inside Area and under
// no frame listed after it: nothing; its icon, the bar's height from its left end; its label,
// from its left end to where its buttons begin (Botones from its right end); or all of it.
enum class VistaTitulo { Nada, Icono, Etiqueta, Barra };
VistaTitulo VistaDeTitulo(const QList<QRect>& Marcos, qsizetype I, int Alto, int Botones,
                          const QRect& Area);
