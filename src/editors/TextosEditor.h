#pragma once

// The letter case of what the user types in the editors: names, units and labels in proper
// case (each word's first letter upper case, the others lower case; words separated by white
// space, accents and ñ included), observations with only their first letter upper case.

#include <QString>

namespace TextosEditor {

QString NombrePropio(const QString& Texto);
QString PrimeraMayuscula(const QString& Texto);

} // namespace TextosEditor
