#pragma once

// A one-line label that shows as much of its text as fits and ends it with "…" when the
// rest does not: status texts that would otherwise be cut mid-word. text() keeps the whole
// text and the tooltip shows it.

#include <QLabel>

class TextoElididoWidget : public QLabel {
    Q_OBJECT
public:
    explicit TextoElididoWidget(const QString& Texto = QString(), QWidget* parent = nullptr);

    void FijarTexto(const QString& Texto);
    // What is on screen at the present width.
    QString TextoVisible() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
};
