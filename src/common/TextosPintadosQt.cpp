/*
 * Collects the texts a painting draws by pointing a QPainter at an off-screen device whose paint
 * engine records each text item and ignores every other kind of drawing. Both De and DeVentana
 * build a Lienzo, paint into it, and only then read back the recorded strings. The engine is a
 * mutable member of the device, so the const paintEngine() can hand it out and the same engine
 * gathers everything drawn on that device.
 */
#include "common/TextosPintadosQt.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QWidget>

namespace TextosPintados {

namespace {

// A paint engine that keeps the texts drawn with it and draws nothing.
class Motor : public QPaintEngine {
public:
    Motor() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    // Each text item comes after layout and elision, so the string kept is the one actually drawn,
    // in drawing order.
    void drawTextItem(const QPointF&, const QTextItem& Texto) override { Textos << Texto.text(); }
    Type type() const override { return QPaintEngine::User; }
    QStringList Textos;
};

// A surface of the screen's usual resolution for that engine.
class Lienzo : public QPaintDevice {
public:
    explicit Lienzo(const QSize& Tamano) : tamano(Tamano) {}
    QPaintEngine* paintEngine() const override { return &motor; }
    QStringList Textos() const { return motor.Textos; }

protected:
    int metric(PaintDeviceMetric Medida) const override {
        constexpr int kPuntosPorPulgada = 96;
        switch (Medida) {
        case PdmWidth:
            return tamano.width();
        case PdmHeight:
            return tamano.height();
        case PdmWidthMM:
            // Millimetres follow from 96 dots per inch: a 960-pixel width gives 960 * 254 / 960 =
            // 254 mm.
            return tamano.width() * 254 / (10 * kPuntosPorPulgada);
        case PdmHeightMM:
            return tamano.height() * 254 / (10 * kPuntosPorPulgada);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return kPuntosPorPulgada;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    mutable Motor motor;
    QSize tamano;
};

} // namespace

QStringList De(const QSize& Tamano, const std::function<void(QPainter&)>& Pintar) {
    // At least 1×1, so an empty or zero size still gives a surface with both dimensions to paint
    // on.
    Lienzo lienzo(Tamano.expandedTo(QSize(1, 1)));
    {
        // The painter lives only in this block; its destruction ends painting before the texts are
        // read.
        QPainter pintor(&lienzo);
        Pintar(pintor);
    }
    return lienzo.Textos();
}

QStringList DeVentana(QWidget* Ventana) {
    Lienzo lienzo(Ventana->size().expandedTo(QSize(1, 1)));
    // Without DrawChildren, only the widget's own painting reaches the engine.
    Ventana->render(&lienzo, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return lienzo.Textos();
}

} // namespace TextosPintados
