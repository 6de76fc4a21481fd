#include "common/AreaDibujoWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace {

QColor AColor(ColorDibujo c) {
    if (c > Colores::Blanco) {
        // Values past white are the random colours of label curves (from 16777215 upwards):
        // what lies past white picks a light colour, so every curve shows on the dark
        // background.
        const ColorDibujo r = (c - Colores::Blanco) & Colores::Blanco;
        auto claro = [](int v) { return 96 + v * 159 / 255; };
        return QColor(claro(Colores::Rojo8(r)), claro(Colores::Verde8(r)),
                      claro(Colores::Azul8(r)));
    }
    return QColor(Colores::Rojo8(c), Colores::Verde8(c), Colores::Azul8(c));
}

Qt::PenStyle Estilo(int e) {
    switch (e) {
    case LINEA_DISCONTINUA:
        return Qt::DashLine;
    case LINEA_PUNTEADA:
        return Qt::DotLine;
    default:
        return Qt::SolidLine;
    }
}

} // namespace

AreaDibujoWidget::AreaDibujoWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int AreaDibujoWidget::AnchoPixeles() const {
    return qMax(1, width());
}
int AreaDibujoWidget::AltoPixeles() const {
    return qMax(1, height());
}

void AreaDibujoWidget::FijarColorFondo(ColorDibujo c) {
    Fondo_ = c;
    update();
}

int AreaDibujoWidget::AltoTextoPixeles() const {
    return fontMetrics().height();
}

void AreaDibujoWidget::Cambiado() {
    update();
}

void AreaDibujoWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), AColor(Fondo_));
    const double w = width(), h = height();
    for (const OperacionDibujo& op : Operaciones()) {
        const QPointF a(op.FX1 * w, op.FY1 * h);
        const QColor c = AColor(op.Color);
        switch (op.Tipo) {
        case OperacionDibujo::Linea: {
            QPen pluma(c, op.Ancho, Estilo(op.Estilo), Qt::RoundCap);
            p.setRenderHint(QPainter::Antialiasing, op.Ancho > 1);
            p.setPen(pluma);
            p.drawLine(a, QPointF(op.FX2 * w, op.FY2 * h));
            break;
        }
        case OperacionDibujo::Punto:
            // A dot as wide as the line width it was drawn with.
            if (op.Ancho <= 1) {
                p.setRenderHint(QPainter::Antialiasing, false);
                p.setPen(c);
                p.drawPoint(a);
            } else {
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(Qt::NoPen);
                p.setBrush(c);
                p.drawEllipse(a, op.Ancho / 2.0, op.Ancho / 2.0);
                p.setBrush(Qt::NoBrush);
            }
            break;
        case OperacionDibujo::Texto:
            p.setPen(c);
            p.drawText(a + QPointF(0, fontMetrics().ascent()), op.Cadena);
            break;
        }
    }
}

void AreaDibujoWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    RecolocarEtiquetas();
    update();
}

void AreaDibujoWidget::RecolocarEtiquetas() {
    for (EtiquetaValorWidget* l : findChildren<EtiquetaValorWidget*>(Qt::FindDirectChildrenOnly))
        l->Recolocar();
}

EtiquetaValorWidget::EtiquetaValorWidget(AreaDibujoWidget* area) : QLabel(area), Area_(area) {
    setTextFormat(Qt::PlainText);
}

void EtiquetaValorWidget::FijarTexto(const QString& Texto) {
    setText(Texto);
    adjustSize();
}

void EtiquetaValorWidget::FijarIzquierda(double x) {
    // Kept as a fraction of the area, as the drawing is: a later scale leaves it in place.
    Izquierda_ = x;
    Fraccion_ = Area_ ? Area_->FraccionX(x) : 0;
    Recolocar();
}

void EtiquetaValorWidget::Recolocar() {
    if (!Area_)
        return;
    move(int(std::lround(Fraccion_ * Area_->width())), y());
}
