/*
 * Places each node's item as the next child of its parent for Actualizar, then deletes what no
 * node took; also rekeys the index and sets column-0 values only on change. Padres keeps one slot
 * per parent, slot 0 being the top level, each counting the children placed so far. Colocar takes
 * unkept items out of the way, building the kept set at most once, and Recortar deletes them along
 * with every child past each slot's count.
 */
#include "common/ArbolQt.h"

#include <QTreeWidget>

namespace ArbolQt {

namespace Detalle {

Padres::Padres(QTreeWidget* Arbol) : arbol(Arbol) {
    ranuras.append({Arbol->invisibleRootItem(), 0});
}

int Padres::Ranura(const QString& Clave, QTreeWidgetItem* Item) {
    auto it = porClave.constFind(Clave);
    if (it == porClave.constEnd()) {
        it = porClave.insert(Clave, int(ranuras.size()));
        ranuras.append({Item ? Item : arbol->invisibleRootItem(), 0});
    }
    ultimaClave = Clave;
    ultimaRanura = *it;
    return ultimaRanura;
}

bool Padres::Colocar(int Ranura, QTreeWidgetItem* Item, bool Nuevo) {
    auto& [padre, colocados] = ranuras[Ranura];
    // Post-increment: a parent's first placed child goes to position 0, its second to 1, and so
    // on.
    const int posicion = colocados++;
    // What sits in the place and goes makes way, so an item that stays is left where it is.
    for (QTreeWidgetItem* antes = padre->child(posicion); antes && antes != Item;
         antes = padre->child(posicion)) {
        if (!hechos) {
            conservados = hacer();
            hechos = true;
        }
        // A kept item in the way stops the loop, so Item goes in before it and the kept one shifts
        // down without being moved.
        if (conservados.contains(antes))
            break;
        // Only items no node keeps reach here; they wait out of the tree until Recortar deletes
        // them.
        apartados.append(padre->takeChild(posicion));
    }
    if (Nuevo) {
        padre->insertChild(posicion, Item);
        return true;
    }
    if (padre->child(posicion) == Item)
        return false;
    // Moved: out of where it was (its expansion goes with the row) and into its place.
    const bool abierto = Item->isExpanded();
    if (QTreeWidgetItem* de = Item->parent())
        de->removeChild(Item);
    else if (Item->treeWidget())
        arbol->takeTopLevelItem(arbol->indexOfTopLevelItem(Item));
    padre->insertChild(posicion, Item);
    if (abierto)
        Item->setExpanded(true);
    return true;
}

qsizetype Padres::Recortar(const QList<QTreeWidgetItem*>& Candidatos) {
    // Every item still in what was taken out went to another place.
    qsizetype quitados = apartados.size();
    qDeleteAll(apartados);
    apartados.clear();
    auto recortar = [&](QTreeWidgetItem* padre, int quedan) {
        while (padre->childCount() > quedan) {
            delete padre->takeChild(padre->childCount() - 1);
            ++quitados;
        }
    };
    QList<QTreeWidgetItem*> conRanura;
    for (const auto& [padre, colocados] : std::as_const(ranuras)) {
        recortar(padre, colocados);
        conRanura.append(padre);
    }
    // A candidate that is no parent this update loses every child: one that had 3 children adds 3
    // to quitados.
    for (QTreeWidgetItem* item : Candidatos)
        if (!conRanura.contains(item))
            recortar(item, 0);
    return quitados;
}

} // namespace Detalle

void Indice::CambiarClaves(const std::function<QString(const QString&)>& Mapa) {
    QHash<QString, Entrada> nuevas;
    nuevas.reserve(items.size());
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        if (QString clave = Mapa(it.key()); !clave.isEmpty())
            nuevas.insert(std::move(clave), it.value());
    items = std::move(nuevas);
}

void FijarTexto(QTreeWidgetItem* Item, const QString& Texto) {
    if (Item->text(0) != Texto)
        Item->setText(0, Texto);
}

void FijarDato(QTreeWidgetItem* Item, int Rol, const QVariant& Valor) {
    if (Item->data(0, Rol) != Valor)
        Item->setData(0, Rol, Valor);
}

} // namespace ArbolQt
