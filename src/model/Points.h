#pragma once

// Points of fuzzy sets and fuzzifiers: the four basic abscissas A, B, C, D and the extended
// points (flat x0, y0, x1, y1, ... in ascending x) of the extended trapezoid.

#include "model/Registros.h"

#include <array>

namespace Points {

// The new-extended-point dialog adds to the fuzzifier (true) or to a fuzzy set (false), of an
// input (QEntrada true) or an output.
extern bool QDifusor;
extern bool QEntrada;

// The object is named by kind of variable, variable, kind of object (0 fuzzifier, 1 set) and
// set. For an output the set is meant whatever the kind of object.
int NumPExtendidos(const Sistema& s, int TipoVariable, int IdVariable, int TipoObjeto,
                   int IdConjDif);
// "[(A:0); (B:1); (C:1); (D:0)]"; empty when the object does not exist.
QString CadenaPuntosBasicos(const Sistema& s, int TipoVariable, int IdVariable, int TipoObjeto,
                            int IdConjDif);
// The extended points; for three or more only the first and the last are written.
QString CadenaPuntosExtendidos(const Sistema& s, int TipoVariable, int IdVariable, int TipoObjeto,
                               int IdConjDif);

// Replaces R by the membership polyline (flat x, y) of the trapezoid P with its extended
// points E; extended points inside the core or outside the trapezoid are left out.
void PoligonoPuntos(const std::array<double, 4>& P, const QList<double>& E, QList<double>& R);

// Inserts (X, Y) in ascending x, right after the first point with the same x.
void InsertarPExtendido(double X, double Y, QList<double>& E);
// Removes the point whose x stands at index K, giving its coordinates back in X and Y. False
// (and nothing changed) when K is not the index of an x in the list.
bool EliminarPExtendido(QList<double>& E, int K, double& X, double& Y);

// Fills the four limits of the edited point from the shape and the stored universe UD.
void LimitesPunto(PuntoSeleccionado& Punto, const std::array<double, 4>& P, const QList<double>& E,
                  const std::array<double, 2>& UD);
// True when (x, y) is admissible for the point; otherwise false with the reason in Mensaje
// (left untouched on success). Comparisons with the limits allow ToleranciaLimite, so a limit that
// the editor shows rounded from its own arithmetic is accepted when typed back.
bool ValidarPunto(const PuntoSeleccionado& Punto, double x, double y,
                  const std::array<double, 4>& P, const QList<double>& E,
                  const std::array<double, 2>& UD, QString& Mensaje);

} // namespace Points
