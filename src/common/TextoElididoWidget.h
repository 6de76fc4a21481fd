#pragma once

// A label that shows as much of its text as fits and ends it with "…" when the rest does not:
// status texts and values that would otherwise be cut mid-word, or would make their window
// grow. It shows one line, or up to a number of lines broken at blanks, and asks for the
// height of all of them, so its window keeps its size while the text changes. text() keeps
// the whole text; the tool tip shows it (FijarTexto makes it the tool tip; a text set
// otherwise shows as the tool tip whenever it is shortened). It asks for the width that shows
// its text whole: on one line, or in its lines broken at blanks.

#include <QLabel>

class TextoElididoWidget : public QLabel {
    Q_OBJECT
public:
    explicit TextoElididoWidget(const QString& Texto = QString(), QWidget* parent = nullptr);

    void FijarTexto(const QString& Texto);
    // The most lines it shows (1 unless told).
    void FijarRenglones(int Renglones);
    // What is on screen at the present width, its lines separated by "\n".
    QString TextoVisible() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int renglones = 1;
    // The height of its lines and margins.
    int Alto() const;
    // The width its lines need to show the text whole.
    int AnchoRenglones() const;
};
