#pragma once

// What inputs and outputs share: the caller names the kind of variable (ClaseEoS: 0 input,
// 1 output) and the variable by position. Every look-up compares names through NombreClave.

#include "model/Registros.h"

namespace InOut {

// Which variable editor the implications dialog serves: 0 the input editor, 1 the output one.
extern int TipoVariable;

// Open view windows of that kind (VentanasEntrada / VentanasSalida).
int NumVentanasEoS(int Tipo);
// Counts: 0 for a kind or position that names no variable.
int NumEtiquetasEoS(const Sistema& s, int Tipo, int IdVariable);
int NumVCrispsEoS(const Sistema& s, int Tipo, int IdVariable);

// Texts: empty for another kind (and, defensively, for a position that names nothing).
QString NombreEoS(const Sistema& s, int Tipo, int IdVariable);
QString EtiquetaEoS(const Sistema& s, int Tipo, int IdVariable, int IdConjDif);
QString TipoConjDifEoS(const Sistema& s, int Tipo, int IdVariable, int IdConjDif);
// Display name of a fuzzy-set shape code (10 to 16); empty for any other code.
QString NombreTipoConjDif(int Tipo);
// "[min; max]" as the user sees the universe (the stored bounds brought MargenUniverso inwards).
QString TextoUDiscursoEoS(const Sistema& s, int Tipo, int IdVariable);
// "[abbreviation]", or empty when the abbreviation is blank.
QString TextoUnidadesEoS(const Sistema& s, int Tipo, int IdVariable);
// Kind 0/1: "Activa" or "Pasiva"; kind 2 takes a rule: "Activa", "Semi-Activa", "Pasiva".
QString TextoEstado(const Sistema& s, int Tipo, int Id);
int EstadoEoS(const Sistema& s, int Tipo, int IdVariable);

// Position of the first variable / label with that name; -1 when none.
int IndiceEoS(const Sistema& s, int Tipo, const QString& Nombre);
int IndiceEtiquetaEoS(const Sistema& s, int Tipo, int IdVariable, const QString& Etiqueta);

// True when a variable of that kind already has the name; with Avisar, the user is told
// where through a message box.
bool ExisteNombreEoS(const Sistema& s, int Tipo, const QString& Nombre, bool Avisar);
// True when the variable already has a set with that label; the user is always told.
bool ExisteEtiquetaEoS(const Sistema& s, int Tipo, int IdVariable, const QString& Etiqueta);

// Removes set Posicion into Eliminado (false and nothing changed outside the list).
bool EliminarConjDif(QList<ConjuntoDifuso>& ConjDif, int Posicion, ConjuntoDifuso& Eliminado);
void AñadirConjDif(QList<ConjuntoDifuso>& ConjDif, const ConjuntoDifuso& Registro);

// Step of the editors' spin buttons for the range Menor..Mayor.
double IncrementoUpDown(double Mayor, double Menor);

} // namespace InOut
