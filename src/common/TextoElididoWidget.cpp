#include "common/TextoElididoWidget.h"

#include "common/ElisionQt.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

TextoElididoWidget::TextoElididoWidget(const QString& Texto, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setText(Texto);
}

void TextoElididoWidget::FijarTexto(const QString& Texto) {
    setText(Texto);
    setToolTip(Texto);
    update();
}

void TextoElididoWidget::FijarRenglones(int Renglones) {
    renglones = std::max(1, Renglones);
    updateGeometry();
    update();
}

QString TextoElididoWidget::TextoVisible() const {
    const int ancho = contentsRect().width() - 2 * margin();
    if (renglones == 1)
        return Elision::Acortar(fontMetrics(), text(), ancho);
    return Elision::Renglones(font(), text(), ancho, renglones).join(QLatin1Char('\n'));
}

int TextoElididoWidget::Alto() const {
    const QFontMetrics fm = fontMetrics();
    const QMargins m = contentsMargins();
    return fm.height() + (renglones - 1) * fm.lineSpacing() + m.top() + m.bottom() + 2 * margin();
}

int TextoElididoWidget::AnchoRenglones() const {
    // The fewest pixels at which its lines show every word whole: wrapped lines need fewer
    // lines as they widen, so the least such width is found by halving.
    const QFontMetrics fm = fontMetrics();
    const QString t = text();
    auto entero = [&](int ancho) {
        return !Elision::Acortado(
            t, Elision::Renglones(font(), t, ancho, renglones).join(QLatin1Char('\n')));
    };
    // No narrower than its widest unbreakable piece (its lines at no width at all); at that
    // width most texts already fit their lines.
    int bajo = 0;
    for (const QString& pieza : Elision::Renglones(font(), t, 0))
        bajo = std::max(bajo, fm.horizontalAdvance(pieza));
    if (entero(bajo))
        return bajo;
    int alto = std::max(bajo, fm.horizontalAdvance(t.simplified()));
    while (bajo < alto) {
        const int medio = (bajo + alto) / 2;
        if (entero(medio))
            alto = medio;
        else
            bajo = medio + 1;
    }
    return alto;
}

QSize TextoElididoWidget::sizeHint() const {
    const QSize h = QLabel::sizeHint();
    if (renglones == 1 || text().isEmpty())
        return QSize(h.width(), std::max(h.height(), Alto()));
    // Its lines, not its whole text on one line.
    const QMargins m = contentsMargins();
    return QSize(AnchoRenglones() + m.left() + m.right() + 2 * margin(),
                 std::max(h.height(), Alto()));
}

QSize TextoElididoWidget::minimumSizeHint() const {
    // Any width will do: the text shortens itself.
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2 * margin(),
                 std::max(QLabel::minimumSizeHint().height(), Alto()));
}

bool TextoElididoWidget::event(QEvent* e) {
    if (Elision::AyudaConTextoEntero(this, e, text(), TextoVisible()))
        return true;
    return QLabel::event(e);
}

void TextoElididoWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    style()->drawItemText(&p, contentsRect().adjusted(margin(), margin(), -margin(), -margin()),
                          int(alignment()), palette(), isEnabled(), TextoVisible(),
                          foregroundRole());
}
