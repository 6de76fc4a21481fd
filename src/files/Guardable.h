#pragma once

// Whether what an edit leaves saves into a file that opens again: a universe, crisp values, a
// fuzzifier or a fuzzy set, each written as the writer writes it and read back through the
// same list checks the file check runs. The editing procedures try what they change with it
// and refuse an edit that would fail, so a rescale, a rounding or a value near the largest
// magnitude never leaves a system that its own file check refuses.

#include "model/Registros.h"

#include <QString>
#include <array>

namespace Guardable {

bool UniversoGuardable(const std::array<double, 2>& UD);
// Every value within the universe UD as the file holds it.
bool CrispsGuardables(const QList<double>& Valores, const std::array<double, 2>& UD);
bool DifusorGuardable(const Difusor& D);
// A set of a variable whose universe is UD.
bool ConjuntoGuardable(const ConjuntoDifuso& C, const std::array<double, 2>& UD);
// The universe of the variable Id of kind Clase (ClaseEoS) with its crisp values (an input's)
// and every set: what a change of the universe changes. False for a variable that does not
// exist.
bool UniversoYConjuntosGuardables(const Sistema& s, int Clase, int Id);

// What a refused edit that has no box of its own tells the user.
QString MensajeNoGuardable();

} // namespace Guardable
