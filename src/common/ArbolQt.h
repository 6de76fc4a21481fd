#pragma once

// Brings a tree widget to a new list of nodes without building it again. An item whose key is
// still in the list stays, and with it its expansion, its selection, the current item and the
// scroll position; an item whose key is gone goes; a new key gets a new item; every item
// takes its place in the list's order. The nodes come parents first, each naming its parent by
// key (empty for a top-level node). So a window that refreshes after a change elsewhere looks
// as the user left it, and a click already under way still finds its item.

#include <QHash>
#include <QString>
#include <QTreeWidgetItem>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace ArbolQt {

// Items: the tree's items by key, kept by the caller and brought up to date here. Rellenar
// gives item the text, picture and data of node i; Nuevo tells an item made now (already in
// the tree, so it may be expanded). Returns how many items were made or moved.
qsizetype Actualizar(QTreeWidget* Arbol, QHash<QString, QTreeWidgetItem*>& Items, qsizetype N,
                     const std::function<QString(qsizetype)>& Clave,
                     const std::function<QString(qsizetype)>& Padre,
                     const std::function<void(QTreeWidgetItem*, qsizetype, bool Nuevo)>& Rellenar);

template <typename Lista, typename F>
qsizetype Actualizar(QTreeWidget* Arbol, QHash<QString, QTreeWidgetItem*>& Items,
                     const Lista& Nodos, F Rellenar) {
    return Actualizar(
        Arbol, Items, Nodos.size(), [&](qsizetype i) { return Nodos[i].Clave; },
        [&](qsizetype i) { return Nodos[i].Padre; },
        [&](QTreeWidgetItem* item, qsizetype i, bool nuevo) { Rellenar(item, Nodos[i], nuevo); });
}

// Sets a column-0 text, picture (by its key, kept in RolIcono) or data only when it differs, so
// an item that did not change raises no repaint.
void FijarTexto(QTreeWidgetItem* Item, const QString& Texto);
void FijarDato(QTreeWidgetItem* Item, int Rol, const QVariant& Valor);
constexpr int RolIcono = Qt::UserRole + 40;
template <typename F> void FijarIcono(QTreeWidgetItem* Item, const QString& Clave, F Icono) {
    if (Item->data(0, RolIcono).toString() == Clave)
        return;
    Item->setData(0, RolIcono, Clave);
    Item->setIcon(0, Icono(Clave));
}

} // namespace ArbolQt
