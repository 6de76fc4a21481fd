#include "common/UtilitiesQt.h"

#include "common/Plataforma.h"
#include "common/PlataformaQt.h"

#include <QGuiApplication>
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
