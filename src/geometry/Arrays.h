#pragma once

// List helpers of membership polylines. A polyline comes either flat (x0, y0, x1, y1, ...)
// or as two parallel lists X and Y. The engine calls these on every evaluation, so they
// write into the caller's lists and reuse their storage.

#include <QList>

namespace Arrays {

// Both polylines get the smaller first abscissa and the larger last one: an end that must
// reach further gets a new point at the new end with the ordinate of its old end point, so
// neither polyline changes within its own abscissa range. Y must be as long as X.
void IgualarExtremos(QList<double>& XA, QList<double>& YA, QList<double>& XB, QList<double>& YB);

// Appends (x, y) when X is empty or x is beyond its last abscissa; otherwise nothing changes.
void AñadirPunto(QList<double>& X, double x, QList<double>& Y, double y);

// Destino becomes a copy of Origen; an empty Origen leaves Destino as it was.
void CopiarArray(const QList<double>& Origen, QList<double>& Destino);

// Splits a flat polyline into X and Y. An empty list gives the point (0, 0); an unpaired
// last value gives a final point (0, 0).
void SepararPuntos(const QList<double>& Puntos, QList<double>& X, QList<double>& Y);

} // namespace Arrays
