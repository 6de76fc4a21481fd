#pragma once

// Which lines of a text a corrected text keeps: the lines the user did not touch, so that they
// are written back as they were read wherever they now stand.

#include <QList>
#include <QStringView>

namespace DiferenciaLineas {

// For each line of Nuevas, the index of the line of Antiguas it keeps unchanged, or -1 for a
// line that is new or changed; the lines kept follow the same order in both texts.
//
// A line with something other than blanks in it counts before any number of blank lines: keeping
// it keeps its bytes and its line end, keeping a blank line only its end. So the lines with text
// are aligned first, as if the blank ones were not there, and then the blank lines between each
// two kept. Each alignment keeps the common head and tail, then searches for the fewest lines
// added and taken away (Myers' difference), exact where that takes no more than Maximo edits. A
// part that takes more (a block of thousands of lines removed, a text pasted over another) is
// split at the lines found once in each text and in the same order in both, which are kept, and
// each piece is aligned the same way: one block removed costs one step, whatever its size. Only a
// piece past Maximo edits with no such line keeps no more than its common head and tail. A piece
// whose lines missing from the other text are already more than Maximo is not searched at all.
constexpr qsizetype MaximoCambios = 2000;
QList<qsizetype> Conservadas(const QList<QStringView>& Antiguas, const QList<QStringView>& Nuevas,
                             qsizetype Maximo = MaximoCambios);

// Whether the line holds only blanks and tabs (an empty line among them).
bool EnBlanco(QStringView Linea);

} // namespace DiferenciaLineas
