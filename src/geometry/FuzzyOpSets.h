#pragma once

// Pointwise minimum (intersection) and maximum (union) of two membership polylines in
// parallel form, built in one sweep over the breakpoints of both.

#include <QList>

namespace FuzzyOpSets {

// XR, YR receive the pointwise minimum of polyline 1 (X1, Y1) and polyline 2 (X2, Y2), with
// strictly increasing abscissas, unless a polyline rises or falls vertically: such a side is
// kept, as two points at one abscissa. What XR, YR held is discarded but their storage is
// reused.
// Both inputs get common end abscissas in place (the smaller start, the larger end), so a
// caller that must keep them passes copies. A polyline of fewer than two points gives an
// empty result.
void InterseccionConjuntos(QList<double>& X1, QList<double>& Y1, QList<double>& X2,
                           QList<double>& Y2, QList<double>& XR, QList<double>& YR);

// The same for the pointwise maximum, vertical sides included. When one polyline has fewer than two
// points the result is the other one (empty when neither has two).
void UnionConjuntos(QList<double>& X1, QList<double>& Y1, QList<double>& X2, QList<double>& Y2,
                    QList<double>& XR, QList<double>& YR);

} // namespace FuzzyOpSets
