#pragma once

// What the knowledge-base window shows, as a function of the system alone: the classification
// tree with its keys, texts and pictures, what a click on a node does, the rows of the rule
// view, the state display, the navigation and the status-bar texts. The window only puts this
// on the screen.

#include "model/ClavesVariables.h"
#include "model/Registros.h"

#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace VistaReglas {

// ---- Classification tree ----
struct Nodo {
    QString Clave;
    QString Padre; // empty for the root
    QString Texto;
    QString Icono;
    bool EsGrupo = false;   // a state group: picture "CC", "CA" while expanded
    bool Expandido = false; // "CL" and the three groups open; the variables stay closed
    bool ConReglas = false; // a variable that some rule names: its node opens on its rules
    bool operator==(const Nodo&) const = default;
};

// Every node in the order it is built: root, "PA", "SE", "AC", the rules under their state
// group, then each input and each output with the rules that name it (each rule once, at its
// first term on that variable). Linear in the number of terms of the rule base.
QList<Nodo> NodosArbol(const Sistema& s);
// The same nodes, with the rules of only the variables whose node keys are in Abiertas (the
// others' lists are left out). A window that shows a variable's rules only while its node is
// open builds this: a large base has far fewer nodes than rule terms.
QList<Nodo> NodosArbol(const Sistema& s, const QSet<QString>& Abiertas);
// For each variable of one kind, whether some rule names it.
QList<bool> VariablesConReglas(const Sistema& s, int Tipo);

// The state groups: a rule of state Estado is listed under the group of key ClaveGrupo
// ("AC", "SE" or "PA"), whose text TextoGrupo gives with its count of rules ("Activas: 12").
QString ClaveGrupo(int Estado);
QString TextoGrupo(const Sistema& s, int Estado);
// The key of rule IdRegla's node in its state group ("12\RE"), and the whole node as
// NodosArbol makes it.
QString ClaveRegla(int IdRegla);
Nodo NodoRegla(const Sistema& s, int IdRegla);
// The key of the node of variable IdVariable of kind Tipo: "2\EN" for an input, "2\SA" for an
// output.
QString ClaveVariable(int Tipo, int IdVariable);

// The key of rule IdRegla's node under the variable whose node key is ClaveVariable ("2\EN"):
// the rule at its first term on that variable ("12\1\AN"); empty when the rule does not name
// it or the key names no variable.
QString ClaveReglaEnVariable(const Sistema& s, int IdRegla, const QString& ClaveVariable);

// What a tree was built from, kept by its window to compare with the system when it is shown
// again: the rules, and the names and states of the inputs and of the outputs.
struct ContenidoArbol {
    QList<Regla> Reglas;
    QList<QPair<QString, int>> Entradas;
    QList<QPair<QString, int>> Salidas;
    bool operator==(const ContenidoArbol&) const = default;
};
ContenidoArbol Contenido(const Sistema& s);

// How the keys of a tree built from Antes name the same nodes in the tree of Ahora. A variable's
// node follows its variable when variables are renumbered (Variables, read with LugarVariable;
// a deleted one has no key any more), and a rule listed under a variable follows the term that
// lists it there (its position changes when an earlier term goes); the groups and the rules'
// nodes in them keep their keys. An empty key: the node is gone.
ClavesVariables::Lugar LugarVariable(const QString& Clave);
ClavesVariables::Renumeracion Renumeracion(const ContenidoArbol& Antes, const Sistema& Ahora);
QString ClaveTrasCambio(const ContenidoArbol& Antes, const Sistema& Ahora,
                        const ClavesVariables::Renumeracion& Variables, const QString& Clave);

// A node key read back: Codigo is its last two characters, Numero the number before its first
// "\" (0 when there is none or it is not a number).
struct ClaveNodo {
    QString Codigo;
    int Numero = 0;
};
ClaveNodo LeerClave(const QString& Clave);

// What a click on a node does: show a help text in panel "Inf", show a rule, or nothing.
struct Seleccion {
    enum Tipo { Nada, Ayuda, Regla };
    Tipo Accion = Nada;
    QString Texto; // the help text
    int IdRegla = -1;
};
Seleccion SeleccionarNodo(const Sistema& s, const QString& Clave);

// ---- The rule shown ----
// The index to show for a wanted one: clamped into the rule list; 0 for an empty base.
int ReglaValida(const Sistema& s, int IdRegla);

struct Fila {
    QString Clave;
    QString Texto;
    QString Icono; // empty when the term's variable no longer exists
    bool Negrita = false;
    bool operator==(const Fila&) const = default;
};
// The antecedent rows: "SI", then one bold row per term with the rule's connective after every
// term but the last. Keys "t\i\e" carry the term, its variable and its label (-1 when missing).
QList<Fila> FilasAntecedente(const Sistema& s, int IdRegla);
// The consequent rows: "ENTONCES" and the terms, always joined with "Y".
QList<Fila> FilasConsecuente(const Sistema& s, int IdRegla);
// The term rows with the longest texts of the rule bases a window shows one after another,
// each as FilasAntecedente or FilasConsecuente give it: what the window needs room for to
// show every rule's terms whole. Leer reads only the rules whose terms or connective it has
// not read (a rule's terms stay one shared list until they change), so a command on a large
// base reads only the rules it changed; a row once read stays among the longest until
// Olvidar, as a window that never gets smaller needs.
class FilasMasLargas {
public:
    // Reads the rules of s not read yet and keeps the N longest rows of each part; true when
    // those changed.
    bool Leer(const Sistema& s, qsizetype N);
    // The longest rows of PARTE_ANTECEDENTE or PARTE_CONSECUENTE, longest first.
    const QList<Fila>& Filas(int Parte) const;
    void Olvidar();

private:
    // A rule's terms and connective, read: the lists' data, which the rules read keep alive.
    struct Leida {
        const void* Antecedentes;
        const void* Consecuentes;
        int Operador;
        bool operator==(const Leida&) const = default;
    };
    friend size_t qHash(const Leida& l, size_t semilla) {
        return qHashMulti(semilla, l.Antecedentes, l.Consecuentes, l.Operador);
    }
    QList<Regla> leidas;
    QSet<Leida> claves;
    QList<Fila> filas[2];
};

struct OpcionEstado {
    QString Clave;
    QString Texto;
    QString Icono;
    bool operator==(const OpcionEstado&) const = default;
};
// Picture and word of a rule state and the state commands it offers. Valido false for a state
// outside 0..2: the display then stays as it was and no command is offered.
struct EstadoMostrado {
    bool Valido = false;
    QString Imagen;
    QString Texto;
    QList<OpcionEstado> Opciones;
};
EstadoMostrado Estado(int EstadoRegla);

// Which toolbar and navigation controls are enabled for rule IdRegla of n rules (n >= 1).
struct Navegacion {
    bool Atras = false;
    bool Siguiente = false;
    bool Organizar = false;
};
Navegacion NavegacionRegla(int IdRegla, int n);

// The text shown instead of the rule view when the base is empty.
QString TextoSinReglas(bool Construibles);
// Entries of the "Ir a Regla" list: "0" .. "n-1", or the single "<Ninguna>".
QStringList EntradasComboReglas(int n);

// Status-bar panels "Reg" and "NReg": as a rule is shown (Mostrando) or as the commands leave
// them after a change of the base.
QString TextoPanelRegla(int RegActual, int n, bool Mostrando);
QString TextoPanelNumero(int n, bool Mostrando);

// One row of the rule lists of the deletion dialog and the organiser: "R" & i, "R[i]: " and
// the rule as one line, the picture of its state.
struct FilaLista {
    QString Clave;
    QString Texto;
    QString Icono;
};
QList<FilaLista> FilasListaReglas(const Sistema& s);
// The rule index written after the first character of a row key; -1 for anything else.
int ReglaDeClave(const QString& Clave);

} // namespace VistaReglas
