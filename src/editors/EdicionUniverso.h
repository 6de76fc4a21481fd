#pragma once

// The universe of discourse as the variable editors edit it: the shown bounds, the apply of
// a typed bound in the move or the fix mode, and the up-down steps. The stored universe lies
// MargenUniverso outside the bounds the user sees and types.

#include "model/InOut.h"
#include "model/Registros.h"

#include <QString>

namespace EdicionUniverso {

// The bounds the boxes show, as numbers and as an edit box writes them (no rounding to
// 4 decimals). 0 and an empty text for an index that names no variable.
double MinimoMostrado(const Sistema& s, int Tipo, int Id);
double MaximoMostrado(const Sistema& s, int Tipo, int Id);
QString TextoMinimo(const Sistema& s, int Tipo, int Id);
QString TextoMaximo(const Sistema& s, int Tipo, int Id);

// Applies the text typed as the minimum (maximum): the sets follow the mode (moved when
// Fijar is false; in the fix mode L / Gamma sets stretched on widening, the purge on
// narrowing), an input's crisp values are mapped onto the new universe, and the bound is
// stored. True when the bound is stored, or the text names the bound already stored (then
// nothing changes); false when the text is not a number a box accepts (Numeros::LeerValor),
// reaches the other shown bound (compared with ToleranciaLimite), the purge was cancelled, or
// the variable would no longer save into a file that opens again: the box must show
// TextoMinimo (TextoMaximo) again, and neither the bound nor the crisp values nor the sets
// still present have changed.
bool AplicarMinimo(Sistema& s, int Tipo, int Id, const QString& Texto, bool Fijar,
                   const InOut::ConfirmarEliminacionConjDif& Confirmar);
bool AplicarMaximo(Sistema& s, int Tipo, int Id, const QString& Texto, bool Fijar,
                   const InOut::ConfirmarEliminacionConjDif& Confirmar);

// The current value typed in the input editor's box, checked and stored by "Aceptar": a number
// a box accepts, inside the shown universe (with ToleranciaLimite). Nothing is stored
// otherwise.
enum ValorActual { VALOR_ACTUAL_GUARDADO, VALOR_ACTUAL_NO_NUMERO, VALOR_ACTUAL_FUERA };
ValorActual GuardarValorActual(Sistema& s, int IdEntrada, const QString& Texto);

// One click of an up-down on a box: the step of the shown universe, the label that shows it
// ("Incr.: +/- 0,5") and the box's number moved by the step (Signo +1 or −1). A box whose
// text is not a number keeps its text; the apply that follows puts the bound back.
struct Paso {
    double Incremento = 0;
    QString Etiqueta;
    QString Texto;
};
Paso PasoUpDown(const Sistema& s, int Tipo, int Id, const QString& TextoCaja, int Signo);

} // namespace EdicionUniverso
