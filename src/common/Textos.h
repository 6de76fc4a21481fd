#pragma once

// Letter case of what the user types: the one place that decides it, so names, units,
// labels and observations come out the same in every window. And the paragraphs of a message,
// and which texts of a long list are the longest.

#include <QString>
#include <QStringList>

namespace Textos {

// Proper case: the first letter of each word upper case, every other letter lower case.
// Words are separated by white space; accents and ñ change case like any other letter.
QString NombrePropio(const QString& Texto);
// The first character upper case and every other character lower case.
QString PrimeraMayuscula(const QString& Texto);

// The paragraphs of a message as a message box shows them. The texts carry line breaks (CR
// LF) placed for a box of one fixed width; a line that begins, after any blanks, with a
// lower-case letter goes on with the sentence of the line before and is joined to it with one
// blank, so the box can break the paragraph where its own width falls. Every other break, and
// an empty line, stays.
QStringList ParrafosMensaje(const QString& Texto);

// The places of the N longest texts (in characters), longest first and, of texts as long, in
// their order; every place, in order, when there are no more than N. A long list is measured
// on these alone.
QList<qsizetype> MasLargos(const QStringList& Textos, qsizetype N);

} // namespace Textos
