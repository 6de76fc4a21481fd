#pragma once

// A combo box of names that may be long (a variable's or a label's, up to 40 characters): it
// asks for the width of its longest name, so its window shows names whole where the screen
// has room, but needs only its least number of characters (minimumContentsLength, of average
// width), so it never makes its window larger than the screen. Narrower than its text, it ends the
// text in "…" and shows it whole as its tool tip; its list is as wide as its longest name, within
// the screen.

#include <QComboBox>

class ComboElididoWidget : public QComboBox {
    Q_OBJECT
public:
    explicit ComboElididoWidget(QWidget* parent = nullptr);

    // Texts it may come to hold besides its items (the labels of another variable): it asks
    // for their width too, so its window keeps its size as the items change.
    void Reservar(const QStringList& Textos);
    // The text the box stands for: the chosen item's, or the placeholder's when none is.
    QString TextoMostrado() const;
    // What is on screen at the present width.
    QString TextoVisible() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QStringList reservados;
    // The width the label of the box has for its text.
    int AnchoTexto() const;
    // The box's size for a text of that width (and an icon beside it).
    QSize Medida(int AnchoTexto, bool Iconos) const;
    bool ConIconos() const;
};
