#include "common/ArbolQt.h"

#include <QTreeWidget>

namespace ArbolQt {

qsizetype Actualizar(QTreeWidget* Arbol, QHash<QString, QTreeWidgetItem*>& Items, qsizetype N,
                     const std::function<QString(qsizetype)>& Clave,
                     const std::function<QString(qsizetype)>& Padre,
                     const std::function<void(QTreeWidgetItem*, qsizetype, bool)>& Rellenar) {
    // Nothing to keep (another system, a first showing): building afresh is quicker.
    bool algunaQueda = false;
    for (qsizetype i = 0; i < N && !algunaQueda && !Items.isEmpty(); ++i)
        algunaQueda = Items.contains(Clave(i));
    if (!algunaQueda) {
        Arbol->clear();
        Items.clear();
    }
    const bool pintar = Arbol->updatesEnabled();
    Arbol->setUpdatesEnabled(false);
    QTreeWidgetItem* raiz = Arbol->invisibleRootItem();
    QHash<QString, QTreeWidgetItem*> nuevos;
    nuevos.reserve(N);
    QHash<QTreeWidgetItem*, int> ocupados; // children placed so far, by parent
    qsizetype cambios = 0;
    for (qsizetype i = 0; i < N; ++i) {
        const QString clave = Clave(i);
        const QString clavePadre = Padre(i);
        QTreeWidgetItem* padre = clavePadre.isEmpty() ? raiz : nuevos.value(clavePadre, raiz);
        int& posicion = ocupados[padre];
        QTreeWidgetItem* item = Items.take(clave);
        const bool nuevo = !item;
        if (nuevo) {
            item = new QTreeWidgetItem;
            padre->insertChild(posicion, item);
            ++cambios;
        } else if (padre->child(posicion) != item) {
            // Moved: out of where it was (its expansion goes with the row) and into its place.
            const bool abierto = item->isExpanded();
            if (QTreeWidgetItem* de = item->parent())
                de->removeChild(item);
            else if (item->treeWidget())
                Arbol->takeTopLevelItem(Arbol->indexOfTopLevelItem(item));
            padre->insertChild(posicion, item);
            if (abierto)
                item->setExpanded(true);
            ++cambios;
        }
        ++posicion;
        nuevos.insert(clave, item);
        Rellenar(item, i, nuevo);
    }
    // What no node took is now after the placed children of its parent, or below an item that
    // goes too.
    auto recortar = [&](QTreeWidgetItem* padre) {
        const int quedan = ocupados.value(padre, 0);
        while (padre->childCount() > quedan) {
            delete padre->takeChild(padre->childCount() - 1);
            ++cambios;
        }
    };
    recortar(raiz);
    for (QTreeWidgetItem* item : std::as_const(nuevos))
        recortar(item);
    Items = std::move(nuevos);
    Arbol->setUpdatesEnabled(pintar);
    return cambios;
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
