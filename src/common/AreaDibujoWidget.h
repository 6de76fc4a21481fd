#pragma once

// The widget side of the picture-area surface: it keeps what was drawn (in fractions of its
// size) and paints it again on every expose and resize; value labels placed inside it keep
// their place relative to its width.

#include "common/AreaDibujo.h"

#include <QLabel>
#include <QWidget>

class EtiquetaValorWidget;

class AreaDibujoWidget : public QWidget, public AreaDibujo {
    Q_OBJECT
public:
    explicit AreaDibujoWidget(QWidget* parent = nullptr);

    int AnchoPixeles() const override;
    int AltoPixeles() const override;

    // Background painted under the drawing (0x00BBGGRR); black unless the window says.
    void FijarColorFondo(ColorDibujo c);
    ColorDibujo ColorFondo() const { return Fondo_; }

    QSize sizeHint() const override { return {300, 200}; }

    // The captions of the drawing, placed the same way in every window and again after each
    // resize: the heading centred along the top edge; the scale captions along the bottom
    // edge at their own left edges, kept whole inside the area. The first and the last (the
    // minimum and the maximum) always show: where they would run into each other they move
    // to the two edges, and where even then there is no room, each ends in "…" within its
    // share of the width. A caption between them that would run into one already placed is
    // hidden, so fewer captions show where there is no room for all. Cabecera may be null.
    void ColocarRotulos(EtiquetaValorWidget* Cabecera, const QList<EtiquetaValorWidget*>& Escala);
    const QList<EtiquetaValorWidget*>& RotulosEscala() const { return Escala_; }
    // A new caption inside this area with that objectName, light on the dark background.
    EtiquetaValorWidget* NuevoRotulo(const QString& Nombre);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    int AltoTextoPixeles() const override;
    void Cambiado() override;

private:
    void RecolocarEtiquetas();
    void OrganizarRotulos();
    ColorDibujo Fondo_ = Colores::Negro;
    EtiquetaValorWidget* Cabecera_ = nullptr;
    QList<EtiquetaValorWidget*> Escala_;
};

// A value label inside a picture area: the drawings set its text and its left edge in the
// area's user units; the owning window sets its font, colours and vertical place.
class EtiquetaValorWidget : public QLabel, public EtiquetaValor {
    Q_OBJECT
public:
    explicit EtiquetaValorWidget(AreaDibujoWidget* area);

    void FijarTexto(const QString& Texto) override;
    QString Texto() const override { return text(); }
    void FijarIzquierda(double x) override;
    double Izquierda() const override { return Izquierda_; }

    // Moves the label to its left edge at the area's present width.
    void Recolocar();
    // The left edge as a fraction of the area's width.
    double Fraccion() const { return Fraccion_; }
    // What is on screen: the text, shortened with "…" when the label is narrower.
    QString TextoVisible() const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    AreaDibujoWidget* Area_;
    double Izquierda_ = 0;
    double Fraccion_ = 0;
};
