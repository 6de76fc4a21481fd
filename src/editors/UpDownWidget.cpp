#include "editors/UpDownWidget.h"

#include <QToolButton>
#include <QVBoxLayout>

// Two small arrow buttons stacked with no margin or gap, each click relayed as the Arriba or Abajo
// signal.
UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent) {
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    BotArriba = new QToolButton(this);
    BotArriba->setObjectName(QStringLiteral("BotArriba"));
    BotArriba->setArrowType(Qt::UpArrow);
    BotAbajo = new QToolButton(this);
    BotAbajo->setObjectName(QStringLiteral("BotAbajo"));
    BotAbajo->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {BotArriba, BotAbajo}) {
        b->setFixedSize(16, 11);
        // A held arrow repeats its click, and NoFocus keeps the focus in the box beside it.
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        columna->addWidget(b);
    }
    connect(BotArriba, &QToolButton::clicked, this, &UpDownWidget::Arriba);
    connect(BotAbajo, &QToolButton::clicked, this, &UpDownWidget::Abajo);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}
