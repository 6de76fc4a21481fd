#pragma once

// A pair of arrow buttons beside a box: the up arrow raises the value, the down arrow lowers
// it; the box's owner decides the step and the limits.

#include <QWidget>

class QToolButton;

class UpDownWidget : public QWidget {
    Q_OBJECT
public:
    explicit UpDownWidget(QWidget* parent = nullptr);

    QToolButton* BotArriba;
    QToolButton* BotAbajo;

Q_SIGNALS:
    void Arriba();
    void Abajo();
};
