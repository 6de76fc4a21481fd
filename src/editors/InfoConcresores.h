#pragma once

// What the defuzzifier tab of the output editor offers and shows: the twelve methods in the
// order of its list, and for each method the formula picture and the description. Names come
// from the engine's table (Defuzzy::NombreConcresor).

#include <QList>
#include <QString>

namespace InfoConcresores {

// The codes the list offers, in its order (ListasEditor::CodigosConcresor).
const QList<int>& CodigosLista();
// Their display names, in the same order.
QStringList NombresLista();
// The formula picture of a method; empty for a code without one (1, 10, 12, 20, 21 and any
// code outside the table).
QString ImagenConcresor(int Codigo);
// The description of a method; empty for code 1 and any code outside the table.
QString DescripcionConcresor(int Codigo);

} // namespace InfoConcresores
