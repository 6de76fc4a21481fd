#pragma once

// How much of a child window's title bar stays in sight among overlapping frames.

#include <QList>
#include <QRect>

// The widest stretch of frame I's title bar (its top Alto pixels) that no frame listed after
// it (lying over it) covers at any height of the bar, counted within Area; 0 when the bar is
// not wholly inside the area's height.
int TramoVisibleDeTitulo(const QList<QRect>& Marcos, qsizetype I, int Alto, const QRect& Area);
