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

// What the apply of a typed bound did.
enum Aplicacion {
    LIMITE_GUARDADO,    // the bound is stored, or the text names the bound already stored
    LIMITE_RECHAZADO,   // not a number a box accepts, the other shown bound reached, or the
                        // purge cancelled: the box is put back without a word
    LIMITE_NO_GUARDABLE // the variable would no longer save into a file that opens again:
                        // the box is put back and the user is told why
};

// Applies the text typed as the minimum (maximum): the sets follow the mode (moved when
// Fijar is false; in the fix mode L / Gamma sets stretched on widening, the purge on
// narrowing), an input's crisp values are mapped onto the new universe, and the bound is
// stored. A text is read as every box reads a number (Numeros::LeerValor) and a bound must
// stay off the other shown bound (compared with ToleranciaLimite). Unless the bound is
// stored, the box must show TextoMinimo (TextoMaximo) again, and neither the bound nor the
// crisp values nor the sets still present have changed.
Aplicacion AplicarMinimo(Sistema& s, int Tipo, int Id, const QString& Texto, bool Fijar,
                         const InOut::ConfirmarEliminacionConjDif& Confirmar);
Aplicacion AplicarMaximo(Sistema& s, int Tipo, int Id, const QString& Texto, bool Fijar,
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
