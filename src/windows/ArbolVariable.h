#pragma once

// What a variable window shows, as a function of the system alone: its title, its position
// text, the nodes of its data tree, and what a click on a node means (help line, editor tab,
// chosen set, drawing). The windows only put this on the screen. Every function takes the
// kind of variable (ClaseEoS: 0 input, 1 output).

#include "model/ClavesVariables.h"
#include "model/Registros.h"

#include <QList>
#include <QString>

namespace ArbolVariable {

struct Nodo {
    QString Clave; // node code "\" index, or for a set's nodes code "\" set "\" index
    QString Padre; // key of the parent; empty for the root
    QString Texto;
    QString Icono; // picture key
};

// The nodes in the order the tree is filled; empty when the index names no variable.
QList<Nodo> Nodos(const Sistema& s, int Tipo, int IdVariable);
// " NAME - Variable de Entrada [i]" / " NAME - Salida [i]".
QString Titulo(const Sistema& s, int Tipo, int IdVariable);
// "i / n": the 0-based index and the number of variables of the kind.
QString TextoPosicion(const Sistema& s, int Tipo, int IdVariable);
// The window's icon key by the variable's state.
QString IconoTitulo(const Sistema& s, int Tipo, int IdVariable);
// Every picture key the tree of that kind can use.
QStringList ClavesIconos(int Tipo);

// Where a key of the tree of a variable of that kind carries the variable's index: after its
// last "\\", so the nodes follow the variable when variables are renumbered.
ClavesVariables::Lugar LugarVariable(int Tipo, const QString& Clave);

// CodigoNodo: Parte 0 gives the node code (10 to 26 for an input, 10 to 16 and 20 to 24 for an
// output, 0 for anything else); Parte 1 the set index of a set's key (0 when it has none).
int CodigoNodo(int Tipo, int Parte, const QString& Clave);

// Where a clicked node stands in the tree.
enum class Posicion { Raiz, HojaBajoRaiz, RamaBajoRaiz, HojaProfunda };
Posicion PosicionNodo(bool EsRaiz, bool PadreEsRaiz, bool TieneHijos);

enum class Dibujo { Ninguno, Difusor, Conjunto };
struct Pulsacion {
    bool Valida = false; // a code its position does not list does nothing
    QString Ayuda;
    QString Pestaña;  // empty: the remembered tab stays
    int ConjDif = -1; // -1: the remembered set stays
    Dibujo Redibujar = Dibujo::Ninguno;
};
Pulsacion PulsarNodo(int Tipo, Posicion Donde, const QString& Clave);

inline const QString AyudaInicial = QStringLiteral("Seleccione el parámetro a modificar.");

} // namespace ArbolVariable
