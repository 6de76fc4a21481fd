#pragma once

// Trees key the nodes of a variable by its index. When variables are renumbered (one deleted
// before another), a tree that keeps its items gives each the key it has now, so what the user
// opened and chose stays where it was. Each tree reads its own keys; the variables are found
// again by their names (InOut::PosicionesTrasCambio), so one renamed in place keeps its index.

#include "model/Registros.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace ClavesVariables {

// The names of the inputs and of the outputs a tree was built with, kept by its window.
struct Nombres {
    QStringList Entradas;
    QStringList Salidas;
    bool operator==(const Nombres&) const = default;
};
Nombres NombresDe(const Sistema& s);

// Where a key carries a variable's index: the variable's kind (CLASE_ENTRADA, CLASE_SALIDA;
// -1 when the key names no variable) and the place of the index's digits in the key.
struct Lugar {
    int Tipo = -1;
    qsizetype Desde = 0;
    qsizetype Largo = 0;
};
using Lector = std::function<Lugar(const QString& Clave)>;

class Renumeracion {
public:
    // Leer finds the variable's index in a key of the tree built with the variables Antes.
    Renumeracion(const Nombres& Antes, const Sistema& Ahora, Lector Leer);
    // Whether a variable that stays changed its index, or one went; one added at the end
    // renames nothing.
    bool Cambiada() const { return cambiada; }
    // Where the variable of kind Tipo that was at index Antes stands now; -1 when it is gone.
    int Posicion(int Tipo, int Antes) const;
    // Clave with its variable's index as it is now; empty when the variable is gone. A key
    // that carries no index, or no number where its index goes, stays as it is.
    QString operator()(const QString& Clave) const;

private:
    QList<int> entradas; // earlier index -> index now, -1 when gone
    QList<int> salidas;
    bool cambiada = false;
    Lector leer;
};

} // namespace ClavesVariables
