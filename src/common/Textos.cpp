#include "common/Textos.h"

namespace Textos {

QString NombrePropio(const QString& Texto) {
    QString r;
    r.reserve(Texto.size());
    bool inicioPalabra = true;
    for (const QChar c : Texto) {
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

} // namespace Textos
