#pragma once

// What the general view shows, as a function of the system alone: the nodes of its tree with
// their keys, texts and pictures, the help text of a node, what the detail panel shows for a
// recorded node and what a double click on it does. The window only puts this on the screen.

#include "model/ClavesVariables.h"
#include "model/Registros.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ArbolGeneral {

// The keys of the pictures of the tree, in the order of its image list.
QStringList ClavesListaIconos();

struct Nodo {
    QString Clave; // section word and "\" then the item
    QString Padre; // key of the parent; empty for the root
    QString Texto;
    QString Icono; // key of ClavesListaIconos; "CC" for a section (shown "CA" while open)
    bool EsSeccion = false;
};

// Every node of the tree in the order it is built: root, description, inputs, outputs, rules,
// engine. Ruta is the current file's path as it will be shown.
QList<Nodo> NodosArbol(const Sistema& sistema, const ArchivoSistema& archivo);
// The rules and the beginnings of their texts from an earlier build, kept by the view: a rule
// that did not change (or that only moved one place, a rule before it deleted or added) keeps
// its text, so a large base costs a comparison per rule rather than a text.
struct TextosReglas {
    QList<Regla> Reglas;
    QList<QString> Textos;
};
QList<Nodo> NodosArbol(const Sistema& sistema, const ArchivoSistema& archivo,
                       TextosReglas& Anteriores);

// Where a key of the tree carries an input's or an output's index (after "ENTRADA\" or
// "SALIDA\"), for the nodes that follow their variables when variables are renumbered.
ClavesVariables::Lugar LugarVariable(const QString& Clave);

// Splits a key at its first "\": the section keeps the "\", the item is the rest.
void PartirClave(const QString& Clave, QString& Seccion, QString& Elemento);
// An item is an index when it is numeric; it is rounded to a 16-bit whole number.
bool LeerIndice(const QString& Elemento, int& Indice);

// The status-bar help of a node; empty for a key of no known section.
QString TextoAyuda(const Sistema& sistema, const QString& Seccion, const QString& Elemento);

// What the detail panel shows for the recorded node. A key that names an input, output or
// rule that no longer exists shows the general state.
enum class Panel { General, Entrada, Salida, Regla };
struct Detalle {
    Panel Tipo = Panel::General;
    int Indice = -1;
};
Detalle DetalleNodo(const Sistema& sistema, const QString& Seccion, const QString& Elemento);

// What a double click (or Enter) on the recorded node does. Indice is the variable or rule
// for the window commands and the inference phase (FaseInferencia) for the operator dialog.
enum class Accion {
    Nada,
    GuardarComo,
    Descripcion,
    AbrirEntrada,
    AbrirSalida,
    MostrarRegla,
    OpcionesInferencia,      // on phase Indice
    OpcionesInferenciaUltima // on the phase viewed last
};
struct Orden {
    Accion Tipo = Accion::Nada;
    int Indice = -1;
    bool operator==(const Orden&) const = default;
};
Orden OrdenNodo(const Sistema& sistema, const QString& Seccion, const QString& Elemento);

} // namespace ArbolGeneral
