#include "common/TextoElididoWidget.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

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

QString TextoElididoWidget::TextoVisible() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width() - 2 * margin());
}

QSize TextoElididoWidget::minimumSizeHint() const {
    // Any width will do: the text shortens itself.
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2 * margin(),
                 QLabel::minimumSizeHint().height());
}

bool TextoElididoWidget::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty() && TextoVisible() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(e);
}

void TextoElididoWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    style()->drawItemText(&p, contentsRect().adjusted(margin(), margin(), -margin(), -margin()),
                          int(alignment()), palette(), isEnabled(), TextoVisible(),
                          foregroundRole());
}
