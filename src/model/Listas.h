#pragma once

// Deletion with copy-out and insertion at a position, shared by the lists of inputs,
// outputs, fuzzy sets and rules: they all behave alike, so they are written once.

#include <QList>

namespace Listas {

// Copies the element at Posicion into Quitado and closes the gap. A position outside the
// list changes nothing and gives false (no caller passes one, but a stale index must not
// corrupt the list).
template <class T> bool Quitar(QList<T>& lista, int Posicion, T& Quitado) {
    if (Posicion < 0 || Posicion >= lista.size())
        return false;
    Quitado = lista.at(Posicion);
    lista.removeAt(Posicion);
    return true;
}

// Inserts a copy of Registro at Posicion. A negative position becomes 0 and one past the end
// appends; either way the caller's variable is left holding the index actually used, so no
// window ends up pointing at an element that does not exist.
template <class T> void Insertar(QList<T>& lista, const T& Registro, int& Posicion) {
    if (Posicion < 0)
        Posicion = 0;
    if (Posicion > lista.size())
        Posicion = int(lista.size());
    lista.insert(Posicion, Registro);
}

} // namespace Listas
