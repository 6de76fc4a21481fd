#pragma once

// A new extended point of an extended trapezoid A ≤ B ≤ C ≤ D: the limits its neighbours on
// the polyline give it, its check, the steps of its X arrows across the core, and the mirror
// images of the existing extended points about the centre of the core.

#include "model/Registros.h"

#include <QList>
#include <QString>
#include <array>

namespace NuevoPunto {

// Fills the limits of P (whose X is the candidate's abscissa) from the polyline's vertices:
// the first vertex from the start with x ≥ X, the first from the end with x ≤ X. A limit no
// vertex gives is 0.
void LimitesNuevoPunto(PuntoSeleccionado& P, const std::array<double, 4>& PB,
                       const QList<double>& PE);
// True for an admissible new point; otherwise false with the reason in Mensaje.
bool ValidarNuevoPunto(int Objeto, int IdConjDif, double X, double Y,
                       const std::array<double, 4>& PB, const QList<double>& PE, QString& Mensaje);

// Side of an abscissa.
enum Lado { LADO_AB, LADO_CD, LADO_NINGUNO };
QString TextoLado(Lado L); // "X entre [A,B]", "X entre [C,D]", "X no válido"
// The side of a typed X (read as every box reads a number), given in X; LADO_NINGUNO for a text
// that is no such number or an abscissa on neither side.
Lado LadoTecleado(const QString& Texto, const std::array<double, 4>& PB, double& X);
// A typed Y: a number in [0, 1].
bool GradoTecleado(const QString& Texto, double& Y);

// One X arrow from X: the new X, its side and the step shown. False when the rules leave X
// unchanged.
bool PasoX(double X, bool Arriba, const std::array<double, 4>& PB, double& Nuevo, Lado& L,
           double& Paso);

// The mirror candidates: for each extended point (index of its x in the flat list) on a side,
// its image x' = B + C − x with the same degree, and the list text.
struct Simetrico {
    int Indice;
    QString Texto; // "E0->(1:0,5) entre [A,B]"
    double X;
    double Y;
};
QList<Simetrico> Simetricos(const std::array<double, 4>& PB, const QList<double>& PE);

// Text of the shown point: " E (x : y) ".
QString TextoPunto(double X, double Y);

} // namespace NuevoPunto
