#include "common/UtilitiesQt.h"

#include "common/Plataforma.h"
#include "common/PlataformaQt.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Utilities {

namespace {

// The widget that actually moves: a window inside the main window's MDI area is framed by
// its sub-window.
QWidget* Marco(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        return sub;
    return w;
}

QRect gAreaSimulada;

QRect Pantalla(QWidget* w) {
    if (!gAreaSimulada.isEmpty())
        return gAreaSimulada;
    QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 800, 600);
}

// Mode 0 centres the window in an area of the given size, mode 1 places it at random within
// it; the origin is added by the caller.
bool Colocar(QWidget* marco, int Modo, QSize area, QPoint origen) {
    const QSize tamano = marco->frameGeometry().size();
    const int libreX = area.width() - tamano.width();
    const int libreY = area.height() - tamano.height();
    if (Modo == 0) {
        marco->move(origen + QPoint(libreX / 2, libreY / 2));
        return true;
    }
    if (Modo == 1) {
        // One generator for the run (seeded once); seeding from the clock here would give
        // equal places to windows placed within the same second.
        const double r1 = Plataforma::Aleatorio();
        const double r2 = Plataforma::Aleatorio();
        marco->move(origen + QPoint(int(libreX * r1), int(libreY * r2)));
        return true;
    }
    return false;
}

} // namespace

QRect AreaPantalla(const QWidget* Formulario) {
    if (!gAreaSimulada.isEmpty())
        return gAreaSimulada;
    QScreen* s = Formulario && Formulario->screen() ? Formulario->screen()
                                                    : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 800, 600);
}

void FijarAreaPantalla(const QRect& Area) {
    gAreaSimulada = Area;
}

QSize TamanoApertura(QSize Disenado, QSize Contenido, const QWidget* Formulario, QSize Decoracion) {
    const QSize limite = AreaPantalla(Formulario).size() - Decoracion;
    return Disenado.expandedTo(Contenido).boundedTo(limite.expandedTo(QSize(1, 1)));
}

namespace {
// The size a child's text needs, or its own size when it needs no more.
QSize TamanoTexto(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return w->size();
        if (l->wordWrap())
            return {w->width(), std::max(w->height(), l->heightForWidth(w->width()))};
        const QStringList lineas = l->text().split(QLatin1Char('\n'));
        int ancho = 0;
        for (const QString& linea : lineas)
            ancho = std::max(ancho, fm.horizontalAdvance(linea));
        const int marco = 2 * (l->frameWidth() + l->margin());
        return {std::max(w->width(), ancho + marco),
                std::max(w->height(), int(lineas.size()) * fm.height() + marco)};
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty())
            return w->size();
        const int ancho = fm.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) +
                          (b->icon().isNull() ? 0 : b->iconSize().width() + 4) + 12;
        return {std::max(w->width(), ancho), std::max(w->height(), fm.height() + 6)};
    }
    return w->size();
}
} // namespace

void AjustarAlTexto(QWidget* Formulario) {
    if (!Formulario)
        return;
    const QList<QWidget*> hijos = Formulario->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    auto ocupado = [&hijos] {
        QRect todo;
        for (QWidget* c : hijos)
            if (!c->isHidden())
                todo |= c->geometry();
        return todo;
    };
    // The window keeps the margins it was laid out with around what grows.
    const QRect antesTodo = ocupado();
    const QSize margen(std::max(0, Formulario->width() - antesTodo.right() - 1),
                       std::max(0, Formulario->height() - antesTodo.bottom() - 1));
    for (QWidget* c : hijos) {
        const QSize falta = TamanoTexto(c) - c->size();
        if (falta.width() <= 0 && falta.height() <= 0)
            continue;
        const QRect antes = c->geometry();
        for (QWidget* o : hijos) {
            if (o == c)
                continue;
            const QRect g = o->geometry();
            if (falta.height() > 0 && g.top() > antes.bottom())
                o->move(o->x(), o->y() + falta.height());
            else if (falta.width() > 0 && g.left() > antes.right() && g.top() <= antes.bottom() &&
                     g.bottom() >= antes.top())
                o->move(o->x() + falta.width(), o->y());
        }
        c->resize(c->size().expandedTo(antes.size() + falta));
    }
    const QRect todo = ocupado();
    const QSize necesario = QSize(todo.right() + 1 + margen.width(),
                                  todo.bottom() + 1 + margen.height())
                                .expandedTo(Formulario->size());
    const QSize tam = necesario.boundedTo(AreaPantalla(Formulario).size());
    if (tam == Formulario->size())
        return;
    if (Formulario->minimumSize() == Formulario->maximumSize())
        Formulario->setFixedSize(tam);
    else
        Formulario->resize(tam);
}

namespace {

// Follows a window's frame: a child frame is known only once the window is shown or moved
// into it, and each frame is connected once.
class Activacion : public QObject {
public:
    Activacion(QWidget* Ventana, std::function<void()> Activar)
        : QObject(Ventana), ventana(Ventana), activar(std::move(Activar)) {
        Ventana->installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == ventana) {
            const QEvent::Type t = evento->type();
            if (t == QEvent::Show || t == QEvent::ParentChange)
                Conectar();
            else if (t == QEvent::ActivationChange && ventana->isWindow() &&
                     ventana->isActiveWindow())
                activar();
        }
        return false;
    }

private:
    void Conectar() {
        auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
        if (!marco || marco == conectado)
            return;
        conectado = marco;
        connect(marco, &QMdiSubWindow::aboutToActivate, this, [this] { activar(); });
    }

    QWidget* ventana;
    std::function<void()> activar;
    QMdiSubWindow* conectado = nullptr;
};

} // namespace

void AlActivarse(QWidget* Ventana, std::function<void()> Activar) {
    new Activacion(Ventana, std::move(Activar));
}

void MantenerEnPantalla(QWidget* Formulario) {
    if (!Formulario)
        return;
    QWidget* marco = Marco(Formulario);
    if (!marco->isWindow())
        return;
    const QRect area = AreaPantalla(marco);
    const QRect f = marco->frameGeometry();
    QPoint p = f.topLeft();
    if (f.right() > area.right())
        p.setX(area.right() - f.width() + 1);
    if (f.bottom() > area.bottom())
        p.setY(area.bottom() - f.height() + 1);
    p.setX(std::max(p.x(), area.left()));
    p.setY(std::max(p.y(), area.top()));
    if (p != f.topLeft())
        marco->move(p);
}

namespace {
constexpr char kTamanoApertura[] = "qorTamanoApertura";
}

void AnotarTamanoApertura(QWidget* Formulario) {
    if (!Formulario)
        return;
    QWidget* marco = Marco(Formulario);
    marco->setProperty(kTamanoApertura, marco->size());
}

QSize TamanoAperturaAnotado(const QWidget* Marco) {
    return Marco ? Marco->property(kTamanoApertura).toSize() : QSize();
}

void CentrarFormulario(QWidget* Formulario, int Modo) {
    if (!Formulario)
        return;
    QWidget* marco = Marco(Formulario);
    const QRect pantalla = Pantalla(marco);
    Colocar(marco, Modo, pantalla.size(), pantalla.topLeft());
}

void PosicionarFormulario(QWidget* Formulario, int Modo, int Izquierda, int Arriba) {
    if (!Formulario)
        return;
    QWidget* marco = Marco(Formulario);
    if (Modo == 2) {
        marco->move(Plataforma::Pixeles(Izquierda), Plataforma::Pixeles(Arriba));
        return;
    }
    QWidget* principal = Plataforma::VentanaPrincipal();
    const QSize area = principal ? principal->frameGeometry().size() : Pantalla(marco).size();
    Colocar(marco, Modo, area, QPoint(0, 0));
}

void MostrarFormulario(QWidget* Formulario, bool SinCentrar) {
    if (!Formulario)
        return;
    QWidget* marco = Marco(Formulario);
    marco->setWindowState(marco->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    marco->show();
    marco->raise();
    marco->activateWindow();
    Formulario->setFocus();
    if (!SinCentrar)
        CentrarFormulario(Formulario, 0);
}

} // namespace Utilities
