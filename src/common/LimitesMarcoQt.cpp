#include "common/LimitesMarcoQt.h"

#include "common/ColocacionQt.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QWidget>

namespace Colocacion {

namespace {

class LimitesMarco : public QObject {
public:
    explicit LimitesMarco(QMdiSubWindow* Marco) : QObject(Marco), marco(Marco) {
        setObjectName(QStringLiteral("qorLimitesMarco"));
        Marco->installEventFilter(this);
        if (QWidget* area = Marco->parentWidget())
            area->installEventFilter(this);
        // Restored, the limits come back once the frame has taken its normal place, and the
        // frame fits an area that got smaller while it was maximised or an icon.
        connect(Marco, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates Antes, Qt::WindowStates Ahora) {
                    Aplicar();
                    if ((Antes & (Qt::WindowMinimized | Qt::WindowMaximized)) &&
                        !(Ahora & (Qt::WindowMinimized | Qt::WindowMaximized)))
                        CaberEnArea();
                });
        Aplicar();
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == marco->parentWidget()) {
            // Smaller either way, the frame comes inside; larger, a window of one size held to
            // the smaller area grows back.
            if (evento->type() == QEvent::Resize) {
                const auto* r = static_cast<QResizeEvent*>(evento);
                if (r->size() != r->oldSize())
                    CaberEnArea();
            }
            return false;
        }
        if (objeto != marco)
            return false;
        const QEvent::Type t = evento->type();
        if (t == QEvent::WindowStateChange) {
            // A change of state reaches this filter before the frame acts on it, so a frame
            // being minimised or maximised is free of the limits when it takes its new size.
            if (!static_cast<QWindowStateChangeEvent*>(evento)->isOverride() &&
                (marco->isMinimized() || marco->isMaximized()))
                Aplicar();
        } else if (t == QEvent::LayoutRequest || t == QEvent::ContentsRectChange ||
                   t == QEvent::Show) {
            Aplicar();
        }
        return false;
    }

    void Aplicar() {
        QWidget* c = marco->widget();
        if (!c)
            return;
        const QSize sinLimite(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (marco->isMinimized()) {
            // An icon: as small as the frame makes it, whatever the window's limits.
            marco->setMinimumSize(0, 0);
            marco->setMaximumSize(sinLimite);
            return;
        }
        if (marco->isMaximized()) {
            // The whole area, the window's largest size set aside until it is restored.
            if (c->maximumSize() != sinLimite) {
                maximoNormal = c->maximumSize();
                c->setMaximumSize(sinLimite);
            }
            marco->setMaximumSize(sinLimite);
        } else if (maximoNormal.isValid()) {
            c->setMaximumSize(maximoNormal);
            maximoNormal = QSize();
        }
        const QMargins m = marco->contentsMargins();
        const QSize borde(m.left() + m.right(), m.top() + m.bottom());
        QSize minimo = c->minimumSize();
        if (minimo.width() == 0)
            minimo.setWidth(c->minimumSizeHint().width());
        if (minimo.height() == 0)
            minimo.setHeight(c->minimumSizeHint().height());
        marco->setMinimumSize(minimo.expandedTo(QSize(0, 0)) + borde);
        if (marco->isMaximized())
            return;
        const QSize maximo = c->maximumSize();
        auto mas = [](int v, int b) { return v >= QWIDGETSIZE_MAX - b ? QWIDGETSIZE_MAX : v + b; };
        marco->setMaximumSize(mas(maximo.width(), borde.width()),
                              mas(maximo.height(), borde.height()));
    }

private:
    // The window measures its room again, then its frame fits the area.
    void CaberEnArea() {
        QWidget* c = marco->widget();
        if (!c || !marco->isVisible() || marco->isMinimized() || marco->isMaximized())
            return;
        QEvent sitio(SitioCambiado());
        QCoreApplication::sendEvent(c, &sitio);
        MantenerEnPantalla(c);
    }

    QMdiSubWindow* marco;
    // The window's largest size while its frame is maximised, to give back on restoring.
    QSize maximoNormal;
};

} // namespace

QEvent::Type SitioCambiado() {
    static const QEvent::Type tipo = QEvent::Type(QEvent::registerEventType());
    return tipo;
}

void LimitarMarco(QWidget* Ventana) {
    auto* marco = Ventana ? qobject_cast<QMdiSubWindow*>(Ventana->parentWidget()) : nullptr;
    if (!marco)
        return;
    // Only LimitesMarco goes by that name among the frame's children.
    if (QObject* limites = marco->findChild<QObject*>(QStringLiteral("qorLimitesMarco"),
                                                      Qt::FindDirectChildrenOnly)) {
        static_cast<LimitesMarco*>(limites)->Aplicar();
        return;
    }
    new LimitesMarco(marco);
}

} // namespace Colocacion
