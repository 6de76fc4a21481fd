#include "common/ElisionQt.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace Elision {

QString Acortar(const QFontMetrics& Letra, const QString& Texto, int Ancho) {
    return Letra.elidedText(Texto, Qt::ElideRight, std::max(0, Ancho));
}

QStringList Renglones(const QFontMetrics& Letra, const QString& Texto, int Ancho, int Maximo) {
    const QStringList palabras = Texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lineas;
    for (const QString& p : palabras) {
        const QString junto = lineas.isEmpty() ? QString() : lineas.last() + QLatin1Char(' ') + p;
        if (!lineas.isEmpty() && Letra.horizontalAdvance(junto) <= Ancho)
            lineas.last() = junto;
        else
            lineas << p;
    }
    const int maximo = std::max(1, Maximo);
    if (lineas.size() > maximo) {
        // The last line takes all the words that follow: it shortens to what fits.
        const QStringList resto = lineas.mid(maximo - 1);
        lineas = lineas.mid(0, maximo - 1);
        lineas << resto.join(QLatin1Char(' '));
    }
    for (QString& l : lineas)
        l = Acortar(Letra, l, Ancho);
    return lineas;
}

bool Acortado(const QString& Texto, const QString& Visible) {
    if (Visible == Texto)
        return false;
    // Lines broken at blanks show every word: only a word cut short hides part of the text.
    return QString(Visible).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified() !=
           Texto.simplified();
}

bool AyudaConTextoEntero(QWidget* W, QEvent* Evento, const QString& Texto, const QString& Visible) {
    if (Evento->type() != QEvent::ToolTip || !W->toolTip().isEmpty() || !Acortado(Texto, Visible))
        return false;
    QToolTip::showText(static_cast<QHelpEvent*>(Evento)->globalPos(), Texto, W);
    return true;
}

} // namespace Elision
