/*
 * Builds the controls the workbench windows share. Each factory creates its widget as a child of
 * Padre, so Padre owns and deletes it. It sets the objectName from Nombre read as Latin-1, applies
 * the options asked for, and returns the widget. The caller places the widget in a layout.
 */
#include "workbench/ControlesQt.h"

#include "common/AreaDibujoWidget.h"
#include "common/TextoElididoWidget.h"
#include "resources/Recursos.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace ControlesQt {

QLabel* Etiqueta(QWidget* Padre, const char* Nombre, const QString& Texto, bool Negrita) {
    auto* l = new QLabel(Texto, Padre);
    l->setObjectName(QString::fromLatin1(Nombre));
    l->setTextFormat(Qt::PlainText);
    if (Negrita) {
        // Starts from the label's current font and changes only its weight, so the family and size
        // it takes from Padre stay as they are.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QLabel* EtiquetaAcortable(QWidget* Padre, const char* Nombre, const QString& Texto, bool Negrita) {
    auto* l = new TextoElididoWidget(Texto, Padre);
    l->setObjectName(QString::fromLatin1(Nombre));
    if (Negrita) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QTreeWidget* ListaMarcable(QWidget* Padre, const char* Nombre, const QString& IconoCabecera,
                           int AnchoMinimo) {
    auto* l = new QTreeWidget(Padre);
    l->setObjectName(QString::fromLatin1(Nombre));
    l->setColumnCount(1);
    // The items are flat, so no room is kept on the left for branch decorations.
    l->setRootIsDecorated(false);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    // A new header item replaces the default numbered header. The tree takes ownership of it
    // through setHeaderItem.
    auto* cabecera = new QTreeWidgetItem();
    cabecera->setText(0, QStringLiteral("Tipos"));
    cabecera->setIcon(0, Recursos::Icono(IconoCabecera));
    l->setHeaderItem(cabecera);
    l->header()->setStretchLastSection(true);
    l->setMinimumWidth(AnchoMinimo);
    return l;
}

AreaDibujoWidget* Dibujo(QWidget* Padre, const char* Nombre, const QSize& Minimo) {
    auto* a = new AreaDibujoWidget(Padre);
    a->setObjectName(QString::fromLatin1(Nombre));
    a->setMinimumSize(Minimo);
    return a;
}

} // namespace ControlesQt
