#pragma once

// The inputs of a system: counts, the name of the fuzzifier shape, deletion with a copy for
// the one-level undo, and insertion.

#include "model/Registros.h"

namespace Inputs {

// Copy of the last input deleted by the delete-variable dialog, and whether it can be put back.
extern Entrada EntradaEliminada;
extern bool HayEntradaEliminada;
// The new-fuzzy-set dialog was opened by the input editor (true) or the output editor (false).
extern bool QEntradaCD;

int NumEntradas(const Sistema& s);
int NumEntradasActivas(const Sistema& s);
// Every state other than active counts as passive.
int NumEntradasPasivas(const Sistema& s);
// The same counts on the loaded system.
int NumEntradas();
int NumEntradasActivas();
int NumEntradasPasivas();

// Display name of the fuzzifier shape of input IdEntrada; empty for an unknown code.
QString NombreDifusorEntrada(const Sistema& s, int IdEntrada);
QString NombreDifusor(int Tipo);

// Removes element Posicion into Eliminada; false (and nothing changed) for a position
// outside the list.
bool EliminarEntrada(QList<Entrada>& Entradas, int Posicion, Entrada& Eliminada);
// AlFinal appends; otherwise the record goes to Posicion (negative -> 0, past the end ->
// appended), and Posicion is left holding the index used.
void AñadirEntrada(QList<Entrada>& Entradas, const Entrada& Registro, bool AlFinal, int& Posicion);
// The restore command appends and has no position to read back.
inline void AñadirEntrada(QList<Entrada>& Entradas, const Entrada& Registro, bool AlFinal,
                          int&& Posicion) {
    int p = Posicion;
    AñadirEntrada(Entradas, Registro, AlFinal, p);
}

} // namespace Inputs
