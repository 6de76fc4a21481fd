/*
 * Normalises the letter case of typed text, rejoins message lines that were broken for a fixed
 * width, and picks the longest texts by their index. Every function works on a copy and leaves its
 * input untouched.
 */
#include "common/Textos.h"

#include <algorithm>

namespace Textos {

QString NombrePropio(const QString& Texto) {
    QString r;
    r.reserve(Texto.size());
    bool inicioPalabra = true;
    for (const QChar c : Texto) {
        // Any white-space character is kept as it is and makes the next character start a word, so
        // "ana  MARÍA" becomes "Ana  María".
        if (c.isSpace()) {
            r.append(c);
            inicioPalabra = true;
            continue;
        }
        r.append(inicioPalabra ? c.toUpper() : c.toLower());
        inicioPalabra = false;
    }
    return r;
}

QString PrimeraMayuscula(const QString& Texto) {
    if (Texto.isEmpty())
        return Texto;
    return Texto.left(1).toUpper() + Texto.mid(1).toLower();
}

QStringList ParrafosMensaje(const QString& Texto) {
    QString texto = Texto;
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList parrafos;
    for (const QString& linea : texto.split(QLatin1Char('\n'))) {
        const QString resto = linea.trimmed();
        // A line joins the previous one only when that line is not blank and this line, trimmed,
        // starts with a lower-case letter. "Hay un error\r\n  en el archivo" becomes "Hay un error
        // en el archivo". The first line never joins anything.
        const bool sigue = !parrafos.isEmpty() && !parrafos.constLast().trimmed().isEmpty() &&
                           !resto.isEmpty() && resto.at(0).isLower();
        if (!sigue) {
            parrafos.append(linea);
            continue;
        }
        QString& anterior = parrafos.last();
        // Trailing blanks are removed first, so exactly one blank separates the joined parts.
        while (anterior.endsWith(QLatin1Char(' ')))
            anterior.chop(1);
        anterior += QLatin1Char(' ') + resto;
    }
    return parrafos;
}

QList<qsizetype> MasLargos(const QStringList& Textos, qsizetype N) {
    QList<qsizetype> lugares(Textos.size());
    for (qsizetype i = 0; i < Textos.size(); ++i)
        lugares[i] = i;
    // When N is at least the number of texts, every index is returned in order without sorting.
    if (Textos.size() <= N)
        return lugares;
    // A negative N counts as zero and gives an empty list.
    const qsizetype n = std::max<qsizetype>(0, N);
    // Of texts as long, the earlier: the choice is the same whatever follows them.
    std::partial_sort(lugares.begin(), lugares.begin() + n, lugares.end(),
                      [&Textos](qsizetype a, qsizetype b) {
                          const qsizetype la = Textos[a].size(), lb = Textos[b].size();
                          // Ties go to the lower index. For lengths [3, 5, 3] with N = 2, the
                          // result is [1, 0].
                          return la > lb || (la == lb && a < b);
                      });
    lugares.resize(n);
    return lugares;
}

} // namespace Textos
