#pragma once

// New variables, and deleting and restoring them: the records the new-variable dialog builds,
// the check of the name it is given, and the deletion and restore of a variable with the undo
// copy of the data model. Kind (ClaseEoS): 0 input, 1 output.

#include "model/Registros.h"

#include <QString>

namespace NuevaVariable {

// "E"&k / "S"&k, the first k from the number of variables of that kind upward whose name no
// variable of the kind has.
QString NombreLibre(const Sistema& s, int Tipo);

// A name typed for a new variable, trimmed and cut to the 40 characters of the field. It is
// accepted when not blank and not used by a variable of the same kind (compared as names
// are); a used name is told to the user when Avisar.
QString NombreNormalizado(const QString& Texto);
bool NombreAceptable(const Sistema& s, int Tipo, const QString& Texto, bool Avisar);

inline const QString ObservacionesNueva =
    QStringLiteral("Anote aquí sus observaciones acerca de la variable.");

// An empty input: passive, universe [-1, 1] as shown, default texts, a random sequence, 25
// random crisp values inside the shown universe, a singleton fuzzifier at 0, no sets.
Entrada EntradaVacia(const QString& Nombre);
// An empty output: passive, universe [-1, 1], default texts, one crisp value 0, CoG, no sets.
Salida SalidaVacia(const QString& Nombre);
// Copies under a new name: passive; an input's sets lose their last possibility and activation.
Entrada CopiaEntrada(const Entrada& Origen, const QString& Nombre);
Salida CopiaSalida(const Salida& Origen, const QString& Nombre);

// Appends the new variable the new-variable dialog builds on "Aceptar": a copy of variable
// Origen of that kind, or an empty one when Origen names none, under Nombre (as typed; it is
// normalised here). Returns its index, the last of its kind.
int AñadirVariable(Sistema& s, int Tipo, const QString& Nombre, int Origen);

// Deletes variable IdVariable of the loaded system: its window is closed, the rule terms that
// name it are removed (with their warnings, rules left empty deleted), the record goes into the
// undo copy of its kind, the windows of later variables follow them down, and the file is
// marked modified. False, and nothing changed, for an index that names no variable.
bool EliminarVariable(int Tipo, int IdVariable);

// Puts the last deleted variable of that kind back at the end of its list, after the user's
// confirmation, or under a free name after a message when its name is taken meanwhile. True
// when a variable came back.
bool RestaurarVariable(int Tipo);

} // namespace NuevaVariable
