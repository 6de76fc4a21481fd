#include "common/ElisionQt.h"

#include <QFont>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace Elision {

QString Acortar(const QFontMetrics& Letra, const QString& Texto, int Ancho) {
    return Letra.elidedText(Texto, Qt::ElideRight, std::max(0, Ancho));
}

namespace {

// The lines as Qt's text layout wraps them, by where each starts in Texto and how long it is.
QList<std::pair<qsizetype, qsizetype>> Lineas(const QFont& Letra, const QString& Texto, int Ancho) {
    QTextLayout capa(Texto, Letra);
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WordWrap);
    capa.setTextOption(opcion);
    QList<std::pair<qsizetype, qsizetype>> lineas;
    capa.beginLayout();
    for (QTextLine r = capa.createLine(); r.isValid(); r = capa.createLine()) {
        r.setLineWidth(std::max(0, Ancho));
        lineas.append({r.textStart(), r.textLength()});
    }
    capa.endLayout();
    return lineas;
}

} // namespace

QStringList Renglones(const QFont& Letra, const QString& Texto, int Ancho) {
    QStringList renglones;
    for (const auto& [desde, largo] : Lineas(Letra, Texto, Ancho))
        renglones << Texto.mid(desde, largo).trimmed();
    return renglones;
}

QStringList Renglones(const QFont& Letra, const QString& Texto, int Ancho, int Maximo) {
    const QList<std::pair<qsizetype, qsizetype>> lineas = Lineas(Letra, Texto, Ancho);
    const qsizetype maximo = std::max(1, Maximo);
    const QFontMetrics fm(Letra);
    QStringList renglones;
    for (qsizetype i = 0; i < lineas.size() && i < maximo; ++i) {
        // The last line takes all the text that follows: it shortens to what fits.
        const QString linea = i + 1 == maximo ? Texto.mid(lineas[i].first)
                                              : Texto.mid(lineas[i].first, lineas[i].second);
        renglones << Acortar(fm, linea.trimmed(), Ancho);
    }
    return renglones;
}

bool Acortado(const QString& Texto, const QString& Visible) {
    if (Visible == Texto)
        return false;
    // Lines broken where the text may break show all of it: only a word cut short hides part
    // of the text. The blanks at the breaks are not shown, so blanks do not count.
    auto sinBlancos = [](QString t) {
        t.removeIf([](QChar c) { return c.isSpace(); });
        return t;
    };
    return sinBlancos(Visible) != sinBlancos(Texto);
}

bool AyudaConTextoEntero(QWidget* W, QEvent* Evento, const QString& Texto, const QString& Visible) {
    if (Evento->type() != QEvent::ToolTip || !W->toolTip().isEmpty() || !Acortado(Texto, Visible))
        return false;
    QToolTip::showText(static_cast<QHelpEvent*>(Evento)->globalPos(), Texto, W);
    return true;
}

} // namespace Elision
