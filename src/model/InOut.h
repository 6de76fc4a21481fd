#pragma once

// What inputs and outputs share: the caller names the kind of variable (ClaseEoS: 0 input,
// 1 output) and the variable by position. Every look-up compares names through NombreClave.

#include "model/Registros.h"

#include <QStringList>

#include <functional>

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

// Where each variable of an earlier list of names of one kind (what a window last showed)
// stands in the list as it is now, -1 for none. A variable is found by its name, so one
// deleted before it moves it down; a name no longer there is a variable renamed in place when
// the number of variables is the same and no other variable took its position.
QList<int> PosicionesTrasCambio(const QStringList& Antes, const QStringList& Ahora);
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

// ---- A new bound of the universe of discourse ----
// Nuevo* is the new stored bound (MargenUniverso outside the bound the user typed). The stored
// bounds are read as they are before the change and never written here: the caller stores the new
// bound once these have run. The caller ensures that min < max, that a new minimum lies below max
// and a new maximum above min, and that the index names a variable of that kind (any other index
// changes nothing).

// Every crisp value of an input, sequence states included, mapped linearly from [min, max]
// onto [NuevoMin, max] / [min, NuevoMax]. Tipo is not used: an output's crisp values are
// results of the inference and never rescaled.
void EscalarVCrispsMin(Sistema& s, int Tipo, int IdEntrada, double NuevoMin);
void EscalarVCrispsMax(Sistema& s, int Tipo, int IdEntrada, double NuevoMax);
// The same map on A, B, C, D and on the X of every extended point of every set (move mode).
void EscalarConjDifMin(Sistema& s, int Tipo, int IdVariable, double NuevoMin);
void EscalarConjDifMax(Sistema& s, int Tipo, int IdVariable, double NuevoMax);
// Fix mode, widened universe: every L set gets A = B = NuevoMin; every Gamma set
// C = D = NuevoMax.
void AjustarConjDifLMin(Sistema& s, int Tipo, int IdVariable, double NuevoMin);
void AjustarConjDifGammaMax(Sistema& s, int Tipo, int IdVariable, double NuevoMax);

// The implications dialog of the editor of that kind (0 input, 1 output), asked about the
// deletion of a fuzzy set; true only when the user accepted.
using ConfirmarEliminacionConjDif = std::function<bool(int Tipo)>;
// Fix mode, narrowed universe. Every set the new bound cuts is offered for deletion, one at a
// time, first in a message box and then through Confirmar; an accepted set goes with its rule
// terms and the scan starts again. The L sets whose falling slope the new minimum does not
// reach (N < C) are cut back to A = B = N, and the Gamma sets whose rising slope the new
// maximum does not reach (B < N) to C = D = N, but only once a scan ends with nothing more to
// ask: a cancel leaves every set that was not deleted as it was. Cancelado tells the caller
// that the user stopped, so the bound must stay.
void DepurarConjDifMin(Sistema& s, int Tipo, int IdVariable, double NuevoMin, bool& Cancelado,
                       const ConfirmarEliminacionConjDif& Confirmar);
void DepurarConjDifMax(Sistema& s, int Tipo, int IdVariable, double NuevoMax, bool& Cancelado,
                       const ConfirmarEliminacionConjDif& Confirmar);
// What the purge leaves when every question is accepted, computed without asking and without
// touching the rules: every set the bound cuts removed, the L (Gamma) sets cut back. A caller
// tries the new bound on a copy with it before anything is asked or deleted.
void DepurarConjDifMinAceptado(Sistema& s, int Tipo, int IdVariable, double NuevoMin);
void DepurarConjDifMaxAceptado(Sistema& s, int Tipo, int IdVariable, double NuevoMax);

} // namespace InOut
