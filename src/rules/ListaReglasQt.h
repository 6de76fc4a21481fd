#pragma once

// The list of every rule shared by the deletion dialog and the organiser: one row per rule,
// keyed "R" & i, with its text and the picture of its state.

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace ListaReglas {

QTreeWidget* Crear(QWidget* Padre, bool ConCasillas);
void Cargar(QTreeWidget* Lista, bool ConCasillas);
// The rule index of a row; -1 for none.
int Regla(const QTreeWidgetItem* Fila);
// Only this row is bold (and, with boxes, ticked), and it becomes the selected row.
void Resaltar(QTreeWidget* Lista, QTreeWidgetItem* Fila, bool ConCasillas);

} // namespace ListaReglas
