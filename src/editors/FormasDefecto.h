#pragma once

// The default points a confirmed shape change writes: the fuzzifier on the fixed range
// [-10, 10] (it is placed on a crisp value by the centre of its core, so only its widths
// matter), a fuzzy set symmetric inside its variable's shown universe. The old extended
// points are always erased. A name outside the tables erases and writes nothing else.

#include "model/Registros.h"

#include <QString>
#include <array>

namespace FormasDefecto {

void DifusorPorDefecto(const QString& Forma, Difusor& D);
// UD is the variable's stored universe (MargenUniverso outside the shown bounds).
void ConjDifPorDefecto(const QString& Forma, ConjuntoDifuso& C, const std::array<double, 2>& UD);

} // namespace FormasDefecto
