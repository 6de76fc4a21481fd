#pragma once

// The rule commands of the knowledge-base window and its dialogs without their widgets:
// which rule is shown after a deletion, the confirmation texts, whether a deleted rule still
// fits the system, the states a restored rule gets, activation and semi-activation, the moves
// of the organiser and the text of observations.

#include "model/Registros.h"

#include <QString>

namespace ComandosReglas {

// ---- Deletion ----
// The rule shown after rule r was deleted and n rules remain (n >= 1).
int ReglaTrasEliminar(int r, int n);
// The confirmation of deleting rule r: with HayAnterior an earlier deletion would be lost.
struct Pregunta {
    QString Texto;
    int Estilo = 0;
    QString Titulo;
};
Pregunta ConfirmacionEliminar(int r, bool HayAnterior);
// The warning when the last rule was deleted.
QString TextoBaseSinReglas();
// The text of the question before an added rule is built.
QString TextoNuevaRegla();

// ---- Restoring ----
// Every term of the rule names an existing variable of its side and one of its labels.
bool ReglaEliminadaCompatible(const Sistema& s, const Regla& r);
QString TextoReglaIncompatible();
// Terms take the states of their variables now and the rule's state follows them (no warning).
void CalcularEstadoRegla(const Sistema& s, Regla& r);
// Puts Rules::ReglaEliminada back at Posicion with its states recomputed, clears the undo and
// returns the index the rule went to.
int RestaurarReglaEliminada(Sistema& s, int Posicion);

// ---- State ----
// Collects the passive inputs and outputs named by rule IdRegla into Rules::EntradasActivar /
// SalidasActivar and their counts; true when there is at least one.
bool RecogerVariablesActivar(const Sistema& s, int IdRegla);
// Whether the rule can be semi-activated: neither part is all passive (an empty part is).
bool SemiActivable(const Regla& r);
// Every collected variable becomes active, with its terms in every rule; the rule ends ACTIVA.
void ActivarTodo(Sistema& s, int IdRegla);

// ---- Organiser ----
// Exchanges rule Seleccionada with its neighbour; returns the index where it now stands, or -1
// when it is already at that end (nothing changed).
int BajarRegla(QList<Regla>& Reglas, int Seleccionada);
int SubirRegla(QList<Regla>& Reglas, int Seleccionada);

} // namespace ComandosReglas
