#pragma once

// Membership polylines of fuzzy sets, of the level line and of an input's fuzzifier placed
// on a crisp value, and the polyline pairs handed to fuzzification and implication.

#include "model/Registros.h"

#include <QList>

namespace FuzzySets {

// Puntos becomes the set's polyline in flat form (x0, y0, x1, y1, ...): (A, 0), the rising
// extended points, (B, 1), (C, 1), the falling extended points, (D, 0); with Extender it
// begins with (UDMin, 0) and ends with (UDMax, 0). Extended points count for shape 16 only.
void PoligonalConjunto(const ConjuntoDifuso& Conjunto, QList<double>& Puntos, bool Extender,
                       double UDMin, double UDMax);

// Puntos becomes the level line of height Altura: (UDMin - SeparacionPuntos, 0), (UDMin, Altura),
// (UDMax, Altura), (UDMax + SeparacionPuntos, 0).
void PoligonalNivel(double Altura, double UDMin, double UDMax, QList<double>& Puntos);

// Puntos becomes the input's fuzzifier with its core centre placed on VCrisps(IdValor), or
// on 0 for IdValor -1 (then without universe points). A side whose foot lies strictly
// inside the stored universe gets the universe point; a side whose foot does not gets a zero
// point SeparacionPuntos beyond the foot, so the polyline always ends on a stretch at 0. An IdValor
// that names no crisp value is taken as -1.
void PoligonalDifusor(const Entrada& Variable, QList<double>& Puntos, int IdValor);

// The same two polylines written flat into a caller's buffer, which must hold twice
// MaximoPuntosConjunto (MaximoPuntosDifusor) values; they return the number of points.
// Fuzzification and implication build one of these per label at every evaluation, and a
// buffer on the caller's stack spares the list bookkeeping of each appended value.
qsizetype MaximoPuntosConjunto(const ConjuntoDifuso& Conjunto, bool Extender);
qsizetype MaximoPuntosDifusor(const Entrada& Variable);
qsizetype EscribirConjunto(const ConjuntoDifuso& Conjunto, double* Puntos, bool Extender,
                           double UDMin, double UDMax);
qsizetype EscribirDifusor(const Entrada& Variable, double* Puntos, int IdValor);

// The placed fuzzifier and the label IdConjunto extended over the input's stored universe,
// both in parallel form. A label that does not exist leaves XConj, YConj empty.
void PoligonalesEntrada(const Entrada& Variable, int IdValor, int IdConjunto, QList<double>& XDif,
                        QList<double>& YDif, QList<double>& XConj, QList<double>& YConj);

// The level line at the label's GradoActivacion and the label IdEtiqueta, both over the
// output's stored universe, in parallel form. A label that does not exist leaves all four
// lists empty.
void PoligonalesSalida(const Salida& Variable, int IdEtiqueta, QList<double>& XNivel,
                       QList<double>& YNivel, QList<double>& XConj, QList<double>& YConj);

} // namespace FuzzySets
