#pragma once

// The letter case of what the user types in the editors: names, units and labels in proper
// case (each word's first letter upper case, the others lower case; words separated by white
// space, accents and ñ included), observations with only their first letter upper case.

#include <QString>
#include <functional>

namespace TextosEditor {

QString NombrePropio(const QString& Texto);
QString PrimeraMayuscula(const QString& Texto);

// A one-line question with a proposed answer; an empty answer for Cancel. The user interface
// installs the dialog, tests a script; without one the answer is empty.
QString PedirTexto(const QString& Titulo, const QString& Pregunta, const QString& Propuesta);
std::function<QString(const QString&, const QString&, const QString&)>
InstalarPedirTexto(std::function<QString(const QString&, const QString&, const QString&)> f);

} // namespace TextosEditor
