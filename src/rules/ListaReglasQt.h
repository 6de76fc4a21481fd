#pragma once

// The lists of the rule windows: one-column lists with a header text and picture, the rows
// computed by VistaReglas put into them, and the list of every rule shared by the deletion
// dialog and the organiser (one row per rule, keyed "R" & i, with its text and the picture of
// its state).

#include "rules/VistaReglas.h"

#include <QList>
#include <QString>
#include <QtCore/qnamespace.h>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace ListaReglas {

// The role under which every row keeps its key.
constexpr int RolClave = Qt::UserRole;

// A one-column list named Nombre (its objectName), its header text and picture.
QTreeWidget* NuevaLista(QWidget* Padre, const QString& Nombre, const QString& Cabecera,
                        const QString& Icono);
// The list holds these rows only: key, text, picture and bold face of each.
void MostrarFilas(QTreeWidget* Lista, const QList<VistaReglas::Fila>& Filas);
// The width Lista needs to show these rows whole as MostrarFilas shows them (frame and scroll
// bar included), measured in a list of its own so that what Lista shows is left as it is.
int AnchoFilas(QTreeWidget* Lista, const QList<VistaReglas::Fila>& Filas);
// The key of a row; empty for none.
QString Clave(const QTreeWidgetItem* Fila);

QTreeWidget* Crear(QWidget* Padre, bool ConCasillas);
void Cargar(QTreeWidget* Lista, bool ConCasillas);
// The rule index of a row; -1 for none.
int Regla(const QTreeWidgetItem* Fila);
// Only this row is bold (and, with boxes, ticked), and it becomes the selected row.
void Resaltar(QTreeWidget* Lista, QTreeWidgetItem* Fila, bool ConCasillas);

} // namespace ListaReglas
