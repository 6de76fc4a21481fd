#pragma once

// Brings a tree widget to a new list of nodes without building it again. An item whose key is
// still in the list stays, and with it its expansion, its selection, the current item and the
// scroll position; an item whose key is gone goes; a new key gets a new item; every item
// takes its place in the list's order. The nodes come parents first, each naming its parent by
// key (empty for a top-level node). So a window that refreshes after a change elsewhere looks
// as the user left it, a click already under way still finds its item, and a large tree costs
// little more than reading the list when little changed.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <functional>
#include <utility>

namespace ArbolQt {

// The items of a tree by key, kept by its window between updates.
class Indice {
public:
    QTreeWidgetItem* Nodo(const QString& Clave) const {
        const auto it = items.constFind(Clave);
        return it == items.constEnd() ? nullptr : it->Item;
    }
    // For a window that changes a few items itself: an item made, an item taken away.
    void Poner(const QString& Clave, QTreeWidgetItem* Item) { items[Clave].Item = Item; }
    void Quitar(const QString& Clave) { items.remove(Clave); }
    // The nodes were renamed (variables renumbered): each key becomes Mapa(key), and a key
    // mapped to an empty one leaves the index, so its item goes at the next update. An item
    // keeps its expansion, selection and place under its new key; the next update gives it
    // the node's data.
    void CambiarClaves(const std::function<QString(const QString&)>& Mapa);

private:
    template <typename Lista, typename F>
    friend qsizetype Actualizar(QTreeWidget*, Indice&, const Lista&, F);
    struct Entrada {
        QTreeWidgetItem* Item = nullptr;
        quint32 Vuelta = 0; // the last update that found its key in the list
    };
    QHash<QString, Entrada> items;
    quint32 vuelta = 0;
};

namespace Detalle {
// The parents of an update: for each, its item and how many children it has been given.
class Padres {
public:
    explicit Padres(QTreeWidget* Arbol);
    // The slot of the parent with key Clave, whose item is Item (nullptr: the top level).
    int Ranura(const QString& Clave, QTreeWidgetItem* Item);
    // Nodes come in runs under one parent: its key is looked up once a run.
    bool EsLaUltima(const QString& Clave) const { return Clave == ultimaClave; }
    int Ultima() const { return ultimaRanura; }
    // The items this update keeps, which every other item of the tree makes way for; made by
    // Hacer the first time an item is found out of its place (on most updates, never).
    void Conservar(std::function<QSet<QTreeWidgetItem*>()> Hacer) { hacer = std::move(Hacer); }
    // Puts Item as the next child of slot Ranura; returns whether it had to be made or moved.
    bool Colocar(int Ranura, QTreeWidgetItem* Item, bool Nuevo);
    // What no node took: the items taken out of the way, the children after the placed ones
    // of each parent, and every child of an item of Candidatos that is no parent.
    qsizetype Recortar(const QList<QTreeWidgetItem*>& Candidatos);

private:
    QTreeWidget* arbol;
    std::function<QSet<QTreeWidgetItem*>()> hacer;
    QSet<QTreeWidgetItem*> conservados;
    bool hechos = false;
    QList<QTreeWidgetItem*> apartados; // out of the tree, deleted at the end
    QHash<QString, int> porClave;
    QList<std::pair<QTreeWidgetItem*, int>> ranuras; // item, children placed
    QString ultimaClave;
    int ultimaRanura = 0;
};
} // namespace Detalle

// Rellenar(item, node, nuevo) gives the item the node's text, picture and data; nuevo tells an
// item made now (already in the tree, so it may be expanded). Returns how many items were
// made, moved or taken away.
template <typename Lista, typename F>
qsizetype Actualizar(QTreeWidget* Arbol, Indice& Items, const Lista& Nodos, F Rellenar) {
    const qsizetype n = Nodos.size();
    // Nothing to keep (another system, a first showing): building afresh is quicker.
    bool algunaQueda = false;
    for (qsizetype i = 0; i < n && !algunaQueda && !Items.items.isEmpty(); ++i)
        algunaQueda = Items.items.contains(Nodos[i].Clave);
    if (!algunaQueda) {
        Arbol->clear();
        Items.items.clear();
    }
    const bool pintaba = Arbol->updatesEnabled();
    Arbol->setUpdatesEnabled(false);
    const quint32 vuelta = ++Items.vuelta;
    Items.items.reserve(n);
    Detalle::Padres padres(Arbol);
    // An item that goes is taken out of the place of one that stays, rather than the one that
    // stays being moved: a moved item loses the expansion of its branches, its selection and
    // the current node inside it.
    padres.Conservar([&Items, &Nodos, n] {
        QSet<QTreeWidgetItem*> quedan;
        quedan.reserve(n);
        for (qsizetype i = 0; i < n; ++i)
            if (QTreeWidgetItem* item = Items.Nodo(Nodos[i].Clave))
                quedan.insert(item);
        return quedan;
    });
    QList<QTreeWidgetItem*> conHijos; // items that had children before
    qsizetype cambios = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto& nodo = Nodos[i];
        // Parents come before their children: a parent is already in the index.
        const int ranura = nodo.Padre.isEmpty() ? 0
                           : padres.EsLaUltima(nodo.Padre)
                               ? padres.Ultima()
                               : padres.Ranura(nodo.Padre, Items.Nodo(nodo.Padre));
        auto& entrada = Items.items[nodo.Clave];
        const bool nuevo = !entrada.Item;
        if (nuevo)
            entrada.Item = new QTreeWidgetItem;
        entrada.Vuelta = vuelta;
        QTreeWidgetItem* item = entrada.Item;
        if (padres.Colocar(ranura, item, nuevo))
            ++cambios;
        if (!nuevo && item->childCount() > 0)
            conHijos.append(item);
        Rellenar(item, nodo, nuevo);
    }
    cambios += padres.Recortar(conHijos);
    // The items no node took are gone with their parents' children.
    Items.items.removeIf([vuelta](const std::pair<const QString&, Indice::Entrada&>& e) {
        return e.second.Vuelta != vuelta;
    });
    Arbol->setUpdatesEnabled(pintaba);
    return cambios;
}

// Sets a column-0 text, data or picture (by its key, kept in RolIcono) only when it differs, so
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
