/*
 * Builds and fills the one-column QTreeWidget lists of the rule windows. NuevaLista makes an empty
 * list, and MostrarFilas or Cargar replace its rows, storing each row's key under RolClave. Clave
 * and Regla read that key back, and Resaltar marks one row. AnchoFilas measures rows in a hidden
 * copy, so the shown list keeps its own rows.
 */
#include "rules/ListaReglasQt.h"

#include "common/FilasQt.h"
#include "model/Kernel.h"
#include "rules/IconosReglasQt.h"
#include "rules/VistaReglas.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace ListaReglas {

QTreeWidget* NuevaLista(QWidget* Padre, const QString& Nombre, const QString& Cabecera,
                        const QString& Icono) {
    auto* l = new QTreeWidget(Padre);
    l->setObjectName(Nombre);
    l->setColumnCount(1);
    // No root decoration: the rows are flat, so no branch indicators are drawn beside them.
    l->setRootIsDecorated(false);
    l->setHeaderLabels({Cabecera});
    l->headerItem()->setIcon(0, IconosReglas::Icono(Icono));
    l->header()->setStretchLastSection(true);
    // One row height for all: a list of a large base is laid out without measuring each row.
    l->setUniformRowHeights(true);
    return l;
}

void MostrarFilas(QTreeWidget* Lista, const QList<VistaReglas::Fila>& Filas) {
    // The old rows go first, so calling this twice with the same rows leaves one copy of them.
    Lista->clear();
    for (const VistaReglas::Fila& f : Filas) {
        auto* item = new QTreeWidgetItem(Lista, QStringList{f.Texto});
        item->setData(0, RolClave, f.Clave);
        item->setToolTip(0, f.Texto); // the whole text of a row the list's width elides
        if (!f.Icono.isEmpty())
            item->setIcon(0, IconosReglas::Icono(f.Icono));
        // The item's own font is changed in weight only, so the list's family and size still hold.
        // Bold is set on or off for every row, following f.Negrita.
        QFont fuente = item->font(0);
        fuente.setBold(f.Negrita);
        item->setFont(0, fuente);
    }
}

int AnchoFilas(QTreeWidget* Lista, const QList<VistaReglas::Fila>& Filas) {
    // A list of its own, never shown, with the look of Lista: it measures as Lista shows.
    QTreeWidget medida;
    // Font, icon size and root decoration are copied from Lista so the measured rows get the
    // widths Lista would give them. The hidden list is destroyed on return.
    medida.setFont(Lista->font());
    medida.setIconSize(Lista->iconSize());
    medida.setRootIsDecorated(Lista->rootIsDecorated());
    MostrarFilas(&medida, Filas);
    return Filas::AnchoFilas(&medida);
}

QString Clave(const QTreeWidgetItem* Fila) {
    return Fila ? Fila->data(0, RolClave).toString() : QString();
}

QTreeWidget* Crear(QWidget* Padre, bool ConCasillas) {
    return NuevaLista(Padre, QStringLiteral("LstReglas"),
                      ConCasillas ? QStringLiteral("¿Qué regla desea eliminar?")
                                  : QStringLiteral("- Lista de Reglas en Base de Conocimiento - "),
                      QStringLiteral("NADA"));
}

void Cargar(QTreeWidget* Lista, bool ConCasillas) {
    Lista->clear();
    // The rows come from the current system, one per rule, in rule order. With ConCasillas, each
    // row also gets an unticked check box.
    for (const VistaReglas::FilaLista& f : VistaReglas::FilasListaReglas(Kernel::SistemaActual)) {
        auto* item = new QTreeWidgetItem(Lista, QStringList{f.Texto});
        item->setData(0, RolClave, f.Clave);
        item->setIcon(0, IconosReglas::Icono(f.Icono));
        item->setToolTip(0, f.Texto);
        if (ConCasillas) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        }
    }
}

int Regla(const QTreeWidgetItem* Fila) {
    // A list row's key is "R" followed by the index, and ReglaDeClave reads the number after that
    // first character.
    return Fila ? VistaReglas::ReglaDeClave(Clave(Fila)) : -1;
}

void Resaltar(QTreeWidget* Lista, QTreeWidgetItem* Fila, bool ConCasillas) {
    // Every top-level row is visited, so a row made bold by an earlier call loses its bold face.
    // With a null Fila, no row is left bold or ticked.
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* f = Lista->topLevelItem(i);
        QFont fuente = f->font(0);
        fuente.setBold(f == Fila);
        f->setFont(0, fuente);
        if (ConCasillas)
            f->setCheckState(0, f == Fila ? Qt::Checked : Qt::Unchecked);
    }
    Lista->setCurrentItem(Fila);
    if (Fila)
        Fila->setSelected(true);
}

} // namespace ListaReglas
