#pragma once

// A one-line label that shows as much of its text as fits and ends it with "…" when the
// rest does not: status texts and values that would otherwise be cut mid-word, or would make
// their window grow. text() keeps the whole text; the tool tip shows it (FijarTexto makes it
// the tool tip; a text set otherwise shows as the tool tip whenever it is shortened).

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
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
