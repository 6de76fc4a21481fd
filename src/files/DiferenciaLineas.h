#pragma once

// Which lines of a text a corrected text keeps: the lines the user did not touch, found by the
// fewest lines added and taken away (Myers' difference), so that they are written back as
// they were read wherever they now stand.

#include <QList>
#include <QStringView>

namespace DiferenciaLineas {

// For each line of Nuevas, the index of the line of Antiguas it keeps unchanged, or -1 for a
// line that is new or changed; the lines kept follow the same order in both texts. Beyond
// MaximoCambios lines added and taken away (a text pasted whole over another), the search
// stops and only the common head and tail count as kept.
constexpr qsizetype MaximoCambios = 2000;
QList<qsizetype> Conservadas(const QList<QStringView>& Antiguas, const QList<QStringView>& Nuevas,
                             qsizetype Maximo = MaximoCambios);

} // namespace DiferenciaLineas
