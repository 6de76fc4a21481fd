#pragma once

// The controls the workbench's windows share, each created with its name as objectName: a
// plain-text label, a list with check boxes and one "Tipos" column, and a picture area.

#include <QString>

class AreaDibujoWidget;
class QLabel;
class QSize;
class QTreeWidget;
class QWidget;

namespace ControlesQt {

// A label that shows its text as typed (a name such as "<B>" stays as it is).
QLabel* Etiqueta(QWidget* Padre, const char* Nombre, const QString& Texto = QString(),
                 bool Negrita = false);
// The same for a text that changes with what the window shows and can be long (a name, a
// bound, a value): it ends in "…" where its place is short and never widens its window.
QLabel* EtiquetaAcortable(QWidget* Padre, const char* Nombre, const QString& Texto = QString(),
                          bool Negrita = false);
// A list of items with check boxes, one at a time chosen, under one column "Tipos" as wide as
// the list, with the header picture of key IconoCabecera.
QTreeWidget* ListaMarcable(QWidget* Padre, const char* Nombre, const QString& IconoCabecera,
                           int AnchoMinimo);
AreaDibujoWidget* Dibujo(QWidget* Padre, const char* Nombre, const QSize& Minimo);

} // namespace ControlesQt
