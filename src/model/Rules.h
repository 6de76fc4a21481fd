#pragma once

// The rule base: counts and texts of rules, insertion and deletion with a one-level undo, and
// the passes that carry deletions, renames and state changes of variables and labels into
// every rule that names them. Terms name their variable and label by name.

#include "model/Registros.h"

namespace Rules {

// The last rule deleted by the rule base editor, whether it can be restored and where it was.
extern Regla ReglaEliminada;
extern bool HayReglaEliminada;
extern int IdReglaEliminada;
// The delete dialog was accepted.
extern bool EliminarReglaAceptado;
// The rule the add-at-position dialog inserts (an empty rule).
extern Regla ReglaNueva;
// Outcome of the activation dialog: 0 activated with its variables, 1 semi-activated.
extern int ResultadoActivarRegla;
// Passive inputs and outputs named by the current rule, for the activation dialog.
extern int NumEntradasActivar;
extern int NumSalidasActivar;
extern QList<int> EntradasActivar;
extern QList<int> SalidasActivar;

// ---- Counts (0 for an empty list or an index outside it) ----
int NumReglas(const Sistema& s);
int NumReglasActivas(const Sistema& s);
int NumReglasSemiActivas(const Sistema& s);
// Every rule neither active nor semi-active counts as passive.
int NumReglasPasivas(const Sistema& s);
int NumReglas();
int NumReglasActivas();
int NumReglasSemiActivas();
int NumReglasPasivas();
int NumTerminosAntecedente(const Sistema& s, int IdRegla);
int NumTerminosConsecuente(const Sistema& s, int IdRegla);
// Parte: 0 antecedent, 1 consequent; 0 for any other part.
int NumTerminos(const Sistema& s, int Parte, int IdRegla);

// ---- Texts ----
// "VARIABLE ES ETIQUETA" or "VARIABLE NO ES ETIQUETA", trimmed and in capitals.
QString TextoTermino(const Termino& t);
QString TextoTerminoAntecedente(const Sistema& s, int IdRegla, int IdTermino);
QString TextoTerminoConsecuente(const Sistema& s, int IdRegla, int IdTermino);
// "TA" / "TP" by the state of the term's variable (not the term's copy); empty otherwise.
QString ClaveImagenTerminoAntecedente(const Sistema& s, int IdRegla, int IdTermino);
QString ClaveImagenTerminoConsecuente(const Sistema& s, int IdRegla, int IdTermino);
// "Si" / "No" for the system file, by the state of the term's variable; empty otherwise.
QString ActivoTerminoAntecedente(const Sistema& s, int IdRegla, int IdTermino);
QString ActivoTerminoConsecuente(const Sistema& s, int IdRegla, int IdTermino);
// "Y" for AND, "O" for OR, empty for anything else.
QString TextoConector(int Operador);
QString TextoSiNo(bool Valor);
// "SI ... ENTONCES ... " on one line, ending with one blank.
QString TextoRegla(const Sistema& s, int IdRegla);
// The first Caracteres characters of TextoRegla, without building the rest.
QString InicioTextoRegla(const Sistema& s, int IdRegla, int Caracteres);
// "<SI>" and "<ENTONCES>" each followed by one line per term.
void TextoReglaLineas(const Sistema& s, int IdRegla, QString& Antecedente, QString& Consecuente);
// The antecedent with the possibility of each term's label from the last fuzzification.
void TextoReglaPosibilidades(const Sistema& s, int IdRegla, QString& Texto);

// ---- Questions about the rule base ----
bool ReglaContieneEntrada(const Sistema& s, int IdRegla, const QString& Nombre);
bool ReglaContieneSalida(const Sistema& s, int IdRegla, const QString& Nombre);
bool ReglaConcluyeEtiqueta(const Sistema& s, int IdRegla, const QString& Salida,
                           const QString& Etiqueta);
bool SalidaEnReglas(const Sistema& s, int IdSalida);
// Some input and some output have at least one label each.
bool ReglasConstruibles(const Sistema& s);

// ---- Edits ----
// Inserts a copy of Registro at Posicion: a negative position becomes 0 and one past the end
// appends. Posicion is left holding the index the rule went to (0 for an empty base).
void InsertarRegla(QList<Regla>& Reglas, int& Posicion, const Regla& Registro);
// For a caller that does not need the position back.
inline void InsertarRegla(QList<Regla>& Reglas, int&& Posicion, const Regla& Registro) {
    int p = Posicion;
    InsertarRegla(Reglas, p, Registro);
}
// Copies rule Indice into Eliminada and removes it. Deleting into ReglaEliminada itself (the
// rule base editor's deletion) makes it restorable. False, nothing changed, for a bad index.
bool QuitarRegla(QList<Regla>& Reglas, int Indice, Regla& Eliminada);
bool EliminarTermino(QList<Termino>& Terminos, int Indice);

// ---- Propagation of variable and label changes (Tipo: 0 inputs/antecedents, 1 outputs/
// consequents). Called while the variable and the set are still in place. ----
void EliminarTerminosEtiqueta(Sistema& s, int Tipo, int IdVariable, int IdConjDif);
void EliminarTerminosVariable(Sistema& s, int Tipo, int IdVariable);
void CambiarEstadoTerminos(Sistema& s, int Tipo, int IdVariable, int NuevoEstado);
// Derives the rule's state from its terms' states, warning when it changes.
void ActualizarEstadoRegla(Sistema& s, int IdRegla);
void RenombrarVariableEnReglas(Sistema& s, int Tipo, const QString& Anterior, const QString& Nuevo);
// Only the terms of variable IdVariable follow the new label.
void RenombrarEtiquetaEnReglas(Sistema& s, int Tipo, int IdVariable, const QString& Anterior,
                               const QString& Nueva);

} // namespace Rules
