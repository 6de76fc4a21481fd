#pragma once

// The rule every box of the options dialog keeps to; no widget here, so the core tests hold it.

#include "common/Numeros.h"

#include <QString>
#include <cmath>

namespace FrmOpcionesValores {

// A box's text is accepted when it is numeric and, rounded to a whole number with halves to
// the even one, lies between 1 and the largest 16-bit number. Anything beyond that range is
// refused like any other invalid value, so no typed text can end the program.
inline bool ValorOpcionValido(const QString& texto, int& valor) {
    double v = 0;
    if (!Numeros::Leer(texto, v) || !std::isfinite(v))
        return false;
    const double redondeado = std::nearbyint(v); // the default rounding mode: halves to even
    if (redondeado < 1 || redondeado > 32767)
        return false;
    valor = static_cast<int>(redondeado);
    return true;
}

} // namespace FrmOpcionesValores
