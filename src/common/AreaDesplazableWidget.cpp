#include "common/AreaDesplazableWidget.h"

#include <QEvent>
#include <QLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The least room the area keeps for itself, when the content needs more: enough to see a few
// controls and both scroll bars.
constexpr int kAnchoMinimo = 200;
constexpr int kAltoMinimo = 150;
} // namespace

AreaDesplazableWidget::AreaDesplazableWidget(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("AreaDesplazable"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The content lies on the window's own background.
    viewport()->setAutoFillBackground(false);
}

AreaDesplazableWidget* AreaDesplazableWidget::Nueva(QWidget* Padre, QLayout* Contenido) {
    auto* interior = new QWidget;
    interior->setObjectName(QStringLiteral("Contenido"));
    // The layout takes its widgets along into the content.
    interior->setLayout(Contenido);
    auto* area = new AreaDesplazableWidget(Padre);
    area->setWidget(interior);
    interior->installEventFilter(area);
    return area;
}

AreaDesplazableWidget* AreaDesplazableWidget::Envolver(QWidget* Ventana, QLayout* Contenido,
                                                       QLayout* Pie) {
    AreaDesplazableWidget* area = Nueva(Ventana, Contenido);
    auto* capa = new QVBoxLayout(Ventana);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    capa->addWidget(area, 1);
    if (Pie) {
        QStyle* s = Ventana->style();
        Pie->setContentsMargins(s->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, Ventana),
                                s->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, Ventana),
                                s->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, Ventana),
                                s->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, Ventana));
        capa->addLayout(Pie);
    }
    return area;
}

QSize AreaDesplazableWidget::sizeHint() const {
    const int f = 2 * frameWidth();
    QSize s(f, f);
    if (const QWidget* w = widget())
        s += w->sizeHint().expandedTo(w->minimumSizeHint());
    return s;
}

QSize AreaDesplazableWidget::minimumSizeHint() const {
    const int f = 2 * frameWidth();
    QSize s(kAnchoMinimo, kAltoMinimo);
    if (const QWidget* w = widget())
        s = s.boundedTo(w->minimumSizeHint() + QSize(f, f));
    return s;
}

bool AreaDesplazableWidget::eventFilter(QObject* Objeto, QEvent* Evento) {
    // The content changed what it asks for: the window's layout asks again.
    if (Objeto == widget() && Evento->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(Objeto, Evento);
}
