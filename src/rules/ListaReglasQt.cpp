#include "rules/ListaReglasQt.h"

#include "model/Kernel.h"
#include "rules/IconosReglasQt.h"
#include "rules/VistaReglas.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace ListaReglas {

QTreeWidget* Crear(QWidget* Padre, bool ConCasillas) {
    auto* l = new QTreeWidget(Padre);
    l->setObjectName(QStringLiteral("LstReglas"));
    l->setColumnCount(1);
    l->setRootIsDecorated(false);
    l->setHeaderLabels({ConCasillas
                            ? QStringLiteral("¿Qué regla desea eliminar?")
                            : QStringLiteral("- Lista de Reglas en Base de Conocimiento - ")});
    l->headerItem()->setIcon(0, IconosReglas::Icono(QStringLiteral("NADA")));
    l->header()->setStretchLastSection(true);
    return l;
}

void Cargar(QTreeWidget* Lista, bool ConCasillas) {
    Lista->clear();
    for (const VistaReglas::FilaLista& f : VistaReglas::FilasListaReglas(Kernel::SistemaActual)) {
        auto* item = new QTreeWidgetItem(Lista, QStringList{f.Texto});
        item->setData(0, Qt::UserRole, f.Clave);
        item->setIcon(0, IconosReglas::Icono(f.Icono));
        item->setToolTip(0, f.Texto);
        if (ConCasillas) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        }
    }
}

int Regla(const QTreeWidgetItem* Fila) {
    return Fila ? VistaReglas::ReglaDeClave(Fila->data(0, Qt::UserRole).toString()) : -1;
}

void Resaltar(QTreeWidget* Lista, QTreeWidgetItem* Fila, bool ConCasillas) {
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
