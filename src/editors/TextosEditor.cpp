/*
 * Case helpers: NombrePropio capitalises each letter after white space and lower-cases the rest;
 * PrimeraMayuscula capitalises only the text's first character.
 */
#include "editors/TextosEditor.h"

namespace TextosEditor {

QString NombrePropio(const QString& Texto) {
    QString r = Texto;
    bool inicio = true;
    for (QChar& c : r) {
        if (c.isSpace()) {
            inicio = true;
            continue;
        }
        c = inicio ? c.toUpper() : c.toLower();
        inicio = false;
    }
    return r;
}

QString PrimeraMayuscula(const QString& Texto) {
    return Texto.left(1).toUpper() + Texto.mid(1).toLower();
}

} // namespace TextosEditor
