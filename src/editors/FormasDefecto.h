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

// A pick of shape Forma in the shape list of the fuzzifier (TipoObjeto 0, an input's) or of set
// IdConjDif (1) of the variable. The shape it has already changes nothing; another one is put
// to the implications dialog (fuzzifier or set shape change) and, once accepted, the object
// gets the default points of Forma in place of its own. Nothing is asked and nothing changes
// when the variable would then no longer save into a file that opens again (a universe too
// narrow for the shape's gaps), for an object that does not exist or a name outside the lists.
enum CambioForma {
    FORMA_IGUAL,
    FORMA_CANCELADA,
    FORMA_CAMBIADA,
    FORMA_NO_GUARDABLE,
    FORMA_INVALIDA
};
CambioForma CambiarForma(Sistema& s, int Clase, int IdVariable, int TipoObjeto, int IdConjDif,
                         const QString& Forma);

} // namespace FormasDefecto
