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

QStringList ParrafosMensaje(const QString& Texto) {
    QString texto = Texto;
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList parrafos;
    for (const QString& linea : texto.split(QLatin1Char('\n'))) {
        const QString resto = linea.trimmed();
        const bool sigue = !parrafos.isEmpty() && !parrafos.constLast().trimmed().isEmpty() &&
                           !resto.isEmpty() && resto.at(0).isLower();
        if (!sigue) {
            parrafos.append(linea);
            continue;
        }
        QString& anterior = parrafos.last();
        while (anterior.endsWith(QLatin1Char(' ')))
            anterior.chop(1);
        anterior += QLatin1Char(' ') + resto;
    }
    return parrafos;
}

} // namespace Textos
