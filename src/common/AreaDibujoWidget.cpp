#include "common/AreaDibujoWidget.h"

#include "common/ElisionQt.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>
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
    OrganizarRotulos();
}

void AreaDibujoWidget::ColocarRotulos(EtiquetaValorWidget* Cabecera,
                                      const QList<EtiquetaValorWidget*>& Escala) {
    Cabecera_ = Cabecera;
    Escala_ = Escala;
    OrganizarRotulos();
}

EtiquetaValorWidget* AreaDibujoWidget::NuevoRotulo(const QString& Nombre) {
    auto* l = new EtiquetaValorWidget(this);
    l->setObjectName(Nombre);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

void AreaDibujoWidget::OrganizarRotulos() {
    const int W = width(), H = height();
    if (Cabecera_ && Cabecera_->parentWidget() == this) {
        Cabecera_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The accent of a capital (Í) rises above the font's ascent: room for it on top.
        const QFontMetrics fm = Cabecera_->fontMetrics();
        const int encima = std::max(0, -(fm.ascent() + fm.boundingRect(Cabecera_->text()).top()));
        Cabecera_->setContentsMargins(0, encima, 0, 0);
        Cabecera_->setGeometry(0, 0, W, Cabecera_->sizeHint().height());
        Cabecera_->show();
    }
    if (Escala_.isEmpty())
        return;
    constexpr int Separacion = 4;
    auto propio = [this](EtiquetaValorWidget* l) { return l && l->parentWidget() == this; };
    auto sitio = [W, H](EtiquetaValorWidget* l, int ancho) {
        const QSize t = l->sizeHint();
        ancho = std::min(ancho, W);
        const int x = std::max(0, std::min(int(std::lround(l->Fraccion() * W)), W - ancho));
        return QRect(x, std::max(0, H - t.height()), ancho, t.height());
    };
    QList<QRect> ocupados;
    auto poner = [&ocupados](EtiquetaValorWidget* l, const QRect& r) {
        l->setGeometry(r);
        l->setVisible(true);
        ocupados << r;
    };
    // The ends first, and both always: when they do not fit side by side where they belong,
    // the first keeps the left edge and the last the right one, and where even that is too
    // narrow each is shortened with "…" to its share of the width.
    EtiquetaValorWidget* primero = Escala_.first();
    EtiquetaValorWidget* ultimo = Escala_.size() > 1 ? Escala_.last() : nullptr;
    if (propio(primero) && propio(ultimo)) {
        const int t1 = primero->sizeHint().width(), t2 = ultimo->sizeHint().width();
        QRect r1 = sitio(primero, t1), r2 = sitio(ultimo, t2);
        if (r1.adjusted(-Separacion, 0, Separacion, 0).intersects(r2)) {
            const int hueco = std::max(0, W - Separacion);
            int a1 = t1, a2 = t2;
            if (a1 + a2 > hueco) {
                const int mitad = hueco / 2;
                a1 = std::min(t1, std::max(mitad, hueco - t2));
                a2 = std::min(t2, hueco - a1);
            }
            r1 = QRect(0, r1.y(), a1, r1.height());
            r2 = QRect(W - a2, r2.y(), a2, r2.height());
        }
        poner(primero, r1);
        poner(ultimo, r2);
    } else if (propio(primero)) {
        poner(primero, sitio(primero, primero->sizeHint().width()));
    }
    // Then the ones between, each where it belongs unless it would run into one already
    // placed: fewer show where there is no room for all.
    for (qsizetype i = 1; i + 1 < Escala_.size(); ++i) {
        EtiquetaValorWidget* l = Escala_.at(i);
        if (!propio(l))
            continue;
        const QRect donde = sitio(l, l->sizeHint().width());
        bool choca = false;
        for (const QRect& r : ocupados)
            choca = choca || donde.adjusted(-Separacion, 0, Separacion, 0).intersects(r);
        l->setGeometry(donde);
        l->setVisible(!choca);
        if (!choca)
            ocupados << donde;
    }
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

QString EtiquetaValorWidget::TextoVisible() const {
    return Elision::Acortar(fontMetrics(), text(), contentsRect().width());
}

bool EtiquetaValorWidget::event(QEvent* e) {
    if (Elision::AyudaConTextoEntero(this, e, text(), TextoVisible()))
        return true;
    return QLabel::event(e);
}

void EtiquetaValorWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    style()->drawItemText(&p, contentsRect(), int(alignment()), palette(), isEnabled(),
                          TextoVisible(), foregroundRole());
}

void EtiquetaValorWidget::Recolocar() {
    if (!Area_)
        return;
    move(int(std::lround(Fraccion_ * Area_->width())), y());
}
