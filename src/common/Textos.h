#pragma once

// Letter case of what the user types: the one place that decides it, so names, units,
// labels and observations come out the same in every window.

#include <QString>

namespace Textos {

// Proper case: the first letter of each word upper case, every other letter lower case.
// Words are separated by white space; accents and ñ change case like any other letter.
QString NombrePropio(const QString& Texto);
// The first character upper case and every other character lower case.
QString PrimeraMayuscula(const QString& Texto);

} // namespace Textos
