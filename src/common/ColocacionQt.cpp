#include "common/ColocacionQt.h"

#include "common/AreaDesplazableWidget.h"
#include "common/Plataforma.h"
#include "common/VentanaPrincipalQt.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace Colocacion {

namespace {

QRect gAreaSimulada;
constexpr char kTamanoApertura[] = "qorTamanoApertura";

// The usual title bar and borders around a window.
constexpr QSize kDecoracionUsual(16, 40);

// The widget that actually moves: a window inside the main window's MDI area is framed by
// its sub-window.
QWidget* Marco(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        return sub;
    return w;
}

// The outer size of a window, with the frame it has or will have.
QSize TamanoConMarco(const QWidget* marco) {
    return marco->size() + DecoracionVentana(marco);
}

// The part of the window that scrolls where the content does not fit, if it has one.
AreaDesplazableWidget* Desplazable(const QWidget* Formulario) {
    return Formulario ? Formulario->findChild<AreaDesplazableWidget*>(QString(),
                                                                      Qt::FindDirectChildrenOnly)
                      : nullptr;
}

// What the window asks of its layout now: an area that scrolls caches the content's size in
// its window's layout until told that the content changed.
void ReleerDesplazable(QWidget* Ventana) {
    if (AreaDesplazableWidget* a = Desplazable(Ventana))
        a->updateGeometry();
}

// The place nearest to p at which a window of that outer size lies inside the area, as far
// as it fits there.
QPoint Dentro(QPoint p, QSize Tamano, const QRect& Area) {
    return {std::max(Area.left(), std::min(p.x(), Area.left() + Area.width() - Tamano.width())),
            std::max(Area.top(), std::min(p.y(), Area.top() + Area.height() - Tamano.height()))};
}

// Mode 0 centres the window on Sobre, mode 1 places it at random inside it; either way it stays
// inside Pantalla as far as it fits there.
void Colocar(QWidget* marco, int Modo, const QRect& Sobre, const QRect& Pantalla) {
    if (Modo != 0 && Modo != 1)
        return;
    // A child of the main window has no frame of the window system's. A window of its own is
    // placed by the frame it shows with, or by the usual one before it shows; it is kept on
    // the screen with the frame it may still get.
    const bool hijo = qobject_cast<QMdiSubWindow*>(marco);
    const QSize tamano =
        hijo ? marco->size()
             : (marco->isVisible() ? marco->frameGeometry().size() : TamanoConMarco(marco));
    const QSize limite = hijo ? tamano : TamanoConMarco(marco);
    QPoint p = Sobre.topLeft() +
               QPoint((Sobre.width() - tamano.width()) / 2, (Sobre.height() - tamano.height()) / 2);
    if (Modo == 1) {
        // One generator for the run (seeded once); seeding from the clock here would give
        // equal places to windows placed within the same second.
        const QSize libre = (Sobre.size() - tamano).expandedTo(QSize(0, 0));
        const double fx = Plataforma::Aleatorio(), fy = Plataforma::Aleatorio();
        p = Sobre.topLeft() + QPoint(int(libre.width() * fx), int(libre.height() * fy));
    }
    marco->move(Dentro(p, limite, Pantalla));
}

class CentroAlCrecer : public QObject {
public:
    explicit CentroAlCrecer(QWidget* Ventana)
        : QObject(Ventana), ventana(Ventana), conocido(Ventana->size()) {
        Ventana->installEventFilter(this);
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // Measured against the size last seen here, so a resize made before the window was
        // placed (whose event may come later) moves nothing.
        if (objeto == ventana && evento->type() == QEvent::Resize) {
            const QSize ahora = static_cast<QResizeEvent*>(evento)->size();
            const QSize crece = (ahora - conocido).expandedTo(QSize(0, 0));
            conocido = ahora;
            if (ventana->isVisible() && !crece.isNull()) {
                ventana->move(ventana->pos() - QPoint(crece.width() / 2, crece.height() / 2));
                MantenerEnPantalla(ventana);
            }
        }
        return false;
    }

private:
    QWidget* ventana;
    QSize conocido;
};

// The size grown by a scroll bar across the way in which the window's room holds it, so that
// its content does not have to scroll both ways.
QSize ConBarras(QSize Tamano, const QWidget* Formulario, QSize Limite) {
    const AreaDesplazableWidget* a = Desplazable(Formulario);
    if (!a)
        return Tamano;
    const int barra = a->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, a);
    const bool alto = Tamano.height() > Limite.height(), ancho = Tamano.width() > Limite.width();
    if (alto)
        Tamano.rwidth() += barra;
    if (ancho)
        Tamano.rheight() += barra;
    return Tamano;
}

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

// Lays the window out as it will show, with its style's sizes, and with the limits its parts
// were given just now (a list's smallest height inside a frame) in force.
void Medir(QWidget* Ventana) {
    Ventana->ensurePolished();
    // A hidden window's layouts wait for it to show: the inner ones first, then the window's.
    QList<std::pair<int, QLayout*>> capas;
    for (QWidget* w : Ventana->findChildren<QWidget*>()) {
        int fondo = 0;
        for (QWidget* p = w; p && p != Ventana; p = p->parentWidget())
            ++fondo;
        if (w->layout() && !w->isWindow())
            capas.append({fondo, w->layout()});
    }
    std::sort(capas.begin(), capas.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [fondo, capa] : capas) {
        capa->invalidate();
        capa->activate();
    }
    ReleerDesplazable(Ventana);
    if (QLayout* l = Ventana->layout()) {
        l->invalidate();
        l->activate();
    }
}

// What the window's layout asks for: a window of one fixed size may answer sizeHint with that
// size instead.
QSize PedidoDeCapa(const QWidget* Ventana) {
    const QLayout* l = Ventana->layout();
    return l ? l->totalSizeHint() : Ventana->sizeHint();
}

// What the window's content asks for at its smallest: for a window whose content scrolls
// where it does not fit, the content's smallest size with what lies around it.
QSize MinimoContenido(QWidget* Ventana) {
    const QSize contenido = Ventana->minimumSizeHint();
    const AreaDesplazableWidget* a = Desplazable(Ventana);
    if (!a || !a->widget())
        return contenido;
    // What lies around it as the window asks for it.
    return a->widget()->minimumSizeHint() + PedidoDeCapa(Ventana) - a->sizeHint();
}

// The width a part holds for itself, and that width changed: a part of fixed width keeps it
// fixed.
int AnchoPropio(const QWidget* Parte) {
    return Parte->minimumWidth();
}

void PonerAncho(QWidget* Parte, int Ancho) {
    if (Parte->minimumWidth() == Parte->maximumWidth())
        Parte->setFixedWidth(Ancho);
    else
        Parte->setMinimumWidth(Ancho);
}

} // namespace

QRect AreaPantalla(const QWidget* Formulario) {
    if (!gAreaSimulada.isEmpty())
        return gAreaSimulada;
    // A window that shows sees its own screen; one about to open opens on the main window's.
    const QWidget* principal = Plataforma::VentanaPrincipal();
    const QWidget* donde =
        Formulario && (Formulario->isVisible() || !principal) ? Formulario : principal;
    QScreen* s = donde ? donde->screen() : nullptr;
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 800, 600);
}

QRect AreaPrincipal(const QWidget* Formulario) {
    const QWidget* principal = Plataforma::VentanaPrincipal();
    return AreaPantalla(principal && principal != Formulario ? principal : Formulario);
}

QRect InteriorQueCabe(const QRect& Area, const QWidget* Formulario) {
    // Before the window system frames the window its frame is not known: the usual one, its
    // borders as wide as its bottom edge and the title bar taking the rest.
    const QSize d = DecoracionVentana(Formulario);
    const int borde = d.width() / 2;
    return Area.adjusted(borde, std::max(borde, d.height() - borde), -(d.width() - borde), -borde);
}

void FijarAreaPantalla(const QRect& Area) {
    gAreaSimulada = Area;
}

QSize DecoracionVentana(const QWidget* Formulario) {
    if (!Formulario)
        return kDecoracionUsual;
    const QSize medida =
        (Formulario->frameGeometry().size() - Formulario->size()).expandedTo(QSize(0, 0));
    if (!Formulario->isWindow())
        return Formulario->isVisible() ? medida : kDecoracionUsual;
    if (Formulario->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return medida;
    // A window of its own may get a larger frame than the one reported so far.
    return medida.expandedTo(kDecoracionUsual);
}

QSize SitioEnPantalla(const QWidget* Formulario) {
    const QSize sitio = AreaPantalla(Formulario).size() - DecoracionVentana(Formulario);
    // A child of the main window has the area that shows it, less its frame's title and
    // borders (the frame's margins).
    auto* sub = Formulario ? qobject_cast<QMdiSubWindow*>(Formulario->parentWidget()) : nullptr;
    QWidget* area = sub ? sub->parentWidget() : nullptr;
    if (!area || !area->isVisible())
        return sitio;
    const QMargins m = sub->contentsMargins();
    return sitio.boundedTo(area->size() - QSize(m.left() + m.right(), m.top() + m.bottom()));
}

QSize SitioSinArea(const QWidget* Formulario) {
    auto* sub = Formulario ? qobject_cast<QMdiSubWindow*>(Formulario->parentWidget()) : nullptr;
    if (!sub)
        return AreaPantalla(Formulario).size() - DecoracionVentana(Formulario);
    const QMargins m = sub->contentsMargins();
    return AreaPantalla(Formulario).size() - QSize(m.left() + m.right(), m.top() + m.bottom());
}

void Centrar(QWidget* Formulario, int Modo) {
    if (!Formulario)
        return;
    QWidget* marco = Marco(Formulario);
    // The screen of a child of the main window is the area that shows it.
    if (qobject_cast<QMdiSubWindow*>(marco)) {
        Posicionar(Formulario, Modo);
        return;
    }
    const QRect area = AreaPrincipal(marco);
    Colocar(marco, Modo, area, area);
}

void Posicionar(QWidget* Formulario, int Modo, int Izquierda, int Arriba) {
    if (!Formulario)
        return;
    QWidget* marco = Marco(Formulario);
    // A child of the main window goes by the area that shows it, in the area's own pixels.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(marco)) {
        const QRect area = sub->parentWidget() ? sub->parentWidget()->rect() : QRect();
        if (Modo == 2)
            marco->move(Plataforma::Pixeles(Izquierda), Plataforma::Pixeles(Arriba));
        else if (!area.isEmpty())
            Colocar(marco, Modo, area, area);
        return;
    }
    // A window of its own goes by the main window's frame where it stands, on its screen.
    QWidget* principal = Plataforma::VentanaPrincipal();
    const QRect pantalla = AreaPrincipal(marco);
    const QRect sobre = principal && principal != marco ? principal->frameGeometry() : pantalla;
    if (Modo == 2) {
        const QPoint p =
            sobre.topLeft() + QPoint(Plataforma::Pixeles(Izquierda), Plataforma::Pixeles(Arriba));
        marco->move(Dentro(p, TamanoConMarco(marco), pantalla));
        return;
    }
    Colocar(marco, Modo, sobre, pantalla);
}

void Mostrar(QWidget* Formulario, bool SinCentrar) {
    if (!Formulario)
        return;
    QWidget* marco = Marco(Formulario);
    marco->setWindowState(marco->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    marco->show();
    marco->raise();
    marco->activateWindow();
    Formulario->setFocus();
    if (!SinCentrar)
        Centrar(Formulario, 0);
}

QSize MinimoMarco(const QWidget* Marco) {
    QSize m = Marco->minimumSize();
    if (m.width() <= 0)
        m.setWidth(Marco->minimumSizeHint().width());
    if (m.height() <= 0)
        m.setHeight(Marco->minimumSizeHint().height());
    return m;
}

void MantenerEnPantalla(QWidget* Formulario) {
    if (!Formulario)
        return;
    QWidget* marco = Marco(Formulario);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(marco)) {
        // A child of the main window stays inside the area that shows it, as far as it fits:
        // larger than the area (a main window made smaller), it is first as small as the area,
        // or as its smallest size allows.
        QWidget* area = sub->parentWidget();
        if (!area || sub->isMaximized() || sub->isMinimized())
            return;
        const QSize tamano = sub->size().boundedTo(area->size()).expandedTo(MinimoMarco(sub));
        if (tamano != sub->size())
            sub->resize(tamano);
        sub->move(Dentro(sub->pos(), sub->size(), area->rect()));
        return;
    }
    if (!marco->isWindow())
        return;
    const QRect area = AreaPantalla(marco);
    // Larger than the screen (opened on a larger one, or in a larger font): as small as the
    // screen, or as its smallest size allows; its content scrolls where it has a part that does.
    const QSize tamano = TamanoConMarco(marco);
    if ((tamano.width() > area.width() || tamano.height() > area.height()) &&
        !(marco->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        marco->resize(
            TamanoApertura(marco->size(), marco->size(), marco).expandedTo(marco->minimumSize()));
    const QPoint antes = marco->frameGeometry().topLeft();
    const QPoint p = Dentro(antes, TamanoConMarco(marco), area);
    if (p != antes)
        marco->move(p);
}

void CentrarAlCrecer(QWidget* Ventana) {
    if (Ventana && Ventana->isWindow())
        new CentroAlCrecer(Ventana);
}

QSize TamanoApertura(QSize Disenado, QSize Contenido, const QWidget* Formulario) {
    const QSize limite = SitioEnPantalla(Formulario).expandedTo(QSize(1, 1));
    return ConBarras(Disenado.expandedTo(Contenido), Formulario, limite).boundedTo(limite);
}

QSize TamanoQueCabe(const QWidget* Formulario, QSize Tamano, QSize Sitio) {
    const QSize sitio = Sitio.isValid() ? Sitio : SitioEnPantalla(Formulario);
    QSize tam = Tamano.boundedTo(sitio);
    // The bar left free is as tall as the window's own frame's; the others are framed alike.
    auto* sub = Formulario ? qobject_cast<QMdiSubWindow*>(Formulario->parentWidget()) : nullptr;
    if (!sub)
        return tam;
    const int barra = sub->contentsMargins().top();
    if (Tamano.height() + barra > sitio.height())
        tam.setHeight(std::max(1, sitio.height() - barra));
    return tam;
}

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
    const QSize necesario =
        QSize(todo.right() + 1 + margen.width(), todo.bottom() + 1 + margen.height())
            .expandedTo(Formulario->size());
    const QSize tam = necesario.boundedTo(SitioEnPantalla(Formulario));
    if (tam == Formulario->size())
        return;
    if (Formulario->minimumSize() == Formulario->maximumSize())
        Formulario->setFixedSize(tam);
    else
        Formulario->resize(tam);
}

QSize TamanoParaTextos(QWidget* Ventana, const QList<std::pair<QWidget*, QStringList>>& Textos) {
    auto texto = [](QWidget* w) {
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            return g->title();
        return QString();
    };
    auto poner = [](QWidget* w, const QString& t) {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(t);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(t);
    };
    // The widest is the one that asks its widget for the most width: a label that breaks its
    // text into lines asks for its longest line, not for the whole text.
    auto ancho = [](const QWidget* w) { return w->sizeHint().expandedTo(w->minimumSizeHint()); };
    QList<QString> antes;
    for (const auto& [w, candidatos] : Textos) {
        antes << texto(w);
        QString largo;
        int mayor = -1;
        for (const QString& c : candidatos) {
            poner(w, c);
            if (const int a = ancho(w).width(); a > mayor) {
                mayor = a;
                largo = c;
            }
        }
        poner(w, largo);
    }
    Medir(Ventana);
    const QSize tam = PedidoDeCapa(Ventana);
    for (qsizetype k = 0; k < Textos.size(); ++k)
        poner(Textos[k].first, antes[k]);
    Medir(Ventana);
    return tam;
}

void AjustarAlContenido(QWidget* Ventana, QSize Minimo) {
    Medir(Ventana);
    Ventana->resize(TamanoApertura(Minimo.isValid() ? Minimo : Ventana->size(),
                                   Ventana->sizeHint().expandedTo(Ventana->minimumSize()),
                                   Ventana));
}

void AjustarAlMinimo(QWidget* Ventana, QSize Minimo, QSize Sitio) {
    Medir(Ventana);
    const QSize limite =
        (Sitio.isValid() ? Sitio : SitioEnPantalla(Ventana)).expandedTo(QSize(1, 1));
    const QSize contenido = MinimoContenido(Ventana).expandedTo(Ventana->minimumSize());
    Ventana->resize(ConBarras((Minimo.isValid() ? Minimo : Ventana->size()).expandedTo(contenido),
                              Ventana, limite)
                        .boundedTo(limite));
}

QSize TamanoQueFalta(QWidget* Ventana, QSize Sitio) {
    Medir(Ventana);
    const QSize limite = Sitio.isValid() ? Sitio : SitioEnPantalla(Ventana);
    return (ConBarras(MinimoContenido(Ventana), Ventana, limite) - limite).expandedTo(QSize(0, 0));
}

int AnchoQueFalta(QWidget* Ventana, QSize Sitio) {
    return TamanoQueFalta(Ventana, Sitio).width();
}

void CederAncho(QWidget* Ventana, const QList<std::pair<QWidget*, int>>& Partes, QSize Sitio) {
    // A part's share is not always what the content gains (two lists one above the other give
    // up their width together): the window is measured again after each round.
    for (int vuelta = 0; vuelta < 8; ++vuelta) {
        const int falta = AnchoQueFalta(Ventana, Sitio);
        int sobra = 0;
        for (const auto& [parte, piso] : Partes)
            sobra += std::max(0, AnchoPropio(parte) - piso);
        if (falta <= 0 || sobra <= 0)
            return;
        for (const auto& [parte, piso] : Partes) {
            const int tiene = std::max(0, AnchoPropio(parte) - piso);
            const int cede = std::min(tiene, int((qint64(falta) * tiene + sobra - 1) / sobra));
            if (cede > 0)
                PonerAncho(parte, AnchoPropio(parte) - cede);
        }
    }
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

} // namespace Colocacion
