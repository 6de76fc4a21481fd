#include "shell/OrdenVentanasQt.h"

#include "common/ColocacionQt.h"
#include "common/TextosPintadosQt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>

namespace OrdenVentanasQt {

namespace {

// The frames that tiling and cascading move: shown and not minimised, in the order they were
// opened; a maximised one is restored first.
QList<QMdiSubWindow*> MarcosAOrdenar(QMdiArea* Area) {
    QList<QMdiSubWindow*> r;
    for (QMdiSubWindow* w : Area->subWindowList(QMdiArea::CreationOrder))
        if (w->isVisible() && !w->isMinimized())
            r << w;
    for (QMdiSubWindow* w : std::as_const(r))
        if (w->isMaximized())
            w->showNormal();
    return r;
}

// A frame's title bar Ancho pixels wide as the frame lays it out for painting: inside a border
// of 4 pixels wherever the style draws one, as high as the style's bar less that border.
QStyleOptionTitleBar BarraDe(const QMdiSubWindow* w, int Ancho) {
    const QStyle* estilo = w->style();
    QStyleOptionTitleBar o;
    o.initFrom(w);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = w->windowFlags();
    o.titleBarState = w->windowState() & ~Qt::WindowMinimized;
    o.icon = w->windowIcon();
    const int borde = estilo->styleHint(QStyle::SH_TitleBar_NoBorder, &o, w) ? 0 : 4;
    o.rect = QRect(borde, borde, Ancho - 2 * borde,
                   estilo->pixelMetric(QStyle::PM_TitleBarHeight, &o, w) - borde);
    return o;
}

// Where the style puts the label of a frame's title bar, for its icon and its title (it may
// centre the title anywhere in it).
QRect EtiquetaDe(const QMdiSubWindow* w) {
    const QStyleOptionTitleBar o = BarraDe(w, w->width());
    return w->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarLabel, w);
}

// The area that tiling and cascading fill: the whole area less the rows of icons, which stay
// in sight along its bottom edge.
QSize AreaSinIconos(QMdiArea* Area) {
    const QRect area = Area->viewport()->rect();
    int arriba = area.height();
    for (QMdiSubWindow* w : Area->subWindowList())
        if (w->isVisible() && w->isMinimized())
            arriba = std::min(arriba, w->y());
    return QSize(area.width(), std::max(0, arriba));
}

// Brings the frame it watches for a press to the top of the area's frames.
class Subir : public QObject {
public:
    explicit Subir(QMdiArea* Area) : QObject(Area), area(Area) {}

    bool eventFilter(QObject* Objeto, QEvent* Evento) override {
        if (Evento->type() != QEvent::MouseButtonPress || !Objeto->isWidgetType())
            return false;
        for (QWidget* w = static_cast<QWidget*>(Objeto); w; w = w->parentWidget()) {
            auto* marco = qobject_cast<QMdiSubWindow*>(w);
            if (!marco)
                continue;
            if (marco->mdiArea() != area)
                return false;
            const QList<QMdiSubWindow*> pila = area->subWindowList(QMdiArea::StackingOrder);
            if (!pila.isEmpty() && pila.last() != marco)
                marco->raise();
            return false;
        }
        return false;
    }

private:
    QMdiArea* area;
};

} // namespace

int AnchoTituloEntero(const QMdiSubWindow* w) {
    const QString titulo = w->windowTitle();
    if (titulo.isEmpty())
        return 0;
    const QStyle* estilo = w->style();
    const QFont letra = QApplication::font("QMdiSubWindowTitleBar");
    const QFontMetrics medidas(letra);
    // The bar as the frame lays it out for painting, active: the frame gives the style its
    // title already shortened to the label, and the style may shorten it further.
    auto entero = [&](int Ancho) {
        QStyleOptionTitleBar o = BarraDe(w, Ancho);
        o.titleBarState |= Qt::WindowActive;
        o.state |= QStyle::State_Active;
        o.fontMetrics = medidas;
        o.text = titulo;
        const int etiqueta =
            estilo->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarLabel, w).width();
        o.text = medidas.elidedText(titulo, Qt::ElideRight, etiqueta);
        if (o.text != titulo)
            return false;
        return TextosPintados::De(QSize(Ancho, o.rect.bottom() + 1),
                                  [&](QPainter& Pintor) {
                                      Pintor.setFont(letra);
                                      estilo->drawComplexControl(QStyle::CC_TitleBar, &o, &Pintor,
                                                                 w);
                                  })
            .contains(titulo);
    };
    // From wide enough for the title in bold with room around it, the least width that still
    // paints it whole.
    QFont negrita = letra;
    negrita.setBold(true);
    const QRect etiqueta = EtiquetaDe(w);
    const int resto = etiqueta.isValid() ? w->width() - etiqueta.width() : 0;
    int alto = resto + QFontMetrics(negrita).horizontalAdvance(titulo) + 2 * etiqueta.height() + 16;
    for (int vez = 0; vez < 4 && !entero(alto); ++vez)
        alto *= 2;
    int bajo = resto;
    while (bajo + 1 < alto) {
        const int medio = bajo + (alto - bajo) / 2;
        (entero(medio) ? alto : bajo) = medio;
    }
    return alto;
}

namespace {

OrdenVentanas::Titulo TituloDe(const QList<QMdiSubWindow*>& Marcos) {
    // The title bar's height with the frame's top edge; the stretch of it that names a window:
    // as wide as the window's icon when minimised; and the stretch its buttons take at its
    // right end, from where the label ends.
    OrdenVentanas::Titulo t;
    for (const QMdiSubWindow* w : Marcos) {
        t.Alto = std::max(t.Alto, w->contentsMargins().top());
        t.Ancho = std::max(
            t.Ancho, w->style()->pixelMetric(QStyle::PM_MdiSubWindowMinimizedWidth, nullptr, w));
        if (const QRect etiqueta = EtiquetaDe(w); etiqueta.isValid())
            t.Botones = std::max(t.Botones, w->width() - (etiqueta.x() + etiqueta.width()));
    }
    return t;
}

OrdenVentanas::Marco MarcoDe(const QMdiSubWindow* w) {
    // Its limits; the size it prefers: the size it has, or the one it opened at if the user
    // made it smaller since; and the least width at which its bar shows its whole title.
    QSize preferido = w->size();
    if (const QSize apertura = Colocacion::TamanoAperturaAnotado(w); apertura.isValid())
        preferido = preferido.expandedTo(apertura);
    return {Colocacion::MinimoMarco(w), w->maximumSize(), preferido, AnchoTituloEntero(w)};
}

} // namespace

void Ordenar(QMdiArea* Area, OrdenVentanas::Forma F) {
    OrganizarIconos(Area);
    const QList<QMdiSubWindow*> marcos = MarcosAOrdenar(Area);
    QList<OrdenVentanas::Marco> datos;
    for (const QMdiSubWindow* w : marcos)
        datos << MarcoDe(w);
    const qsizetype activa = marcos.indexOf(Area->activeSubWindow());
    const QList<QRect> lugares =
        OrdenVentanas::Ordenar(AreaSinIconos(Area), datos, activa, F, TituloDe(marcos));
    for (qsizetype i = 0; i < marcos.size() && i < lugares.size(); ++i)
        marcos[i]->setGeometry(lugares[i]);
    // Stacked as the arrangement judged them: as opened, the active one on top.
    for (QMdiSubWindow* w : marcos)
        if (w != Area->activeSubWindow())
            w->raise();
    if (activa >= 0)
        marcos[activa]->raise();
}

void OrganizarIconos(QMdiArea* Area) {
    QList<QMdiSubWindow*> iconos;
    QList<QSize> tamanos;
    for (QMdiSubWindow* w : Area->subWindowList())
        if (w->isVisible() && w->isMinimized()) {
            iconos << w;
            tamanos << w->size();
        }
    // Lined up and brought above the windows that may lie over them, so that every one shows.
    const QList<QRect> lugares = OrdenVentanas::Iconos(Area->viewport()->size(), tamanos);
    for (qsizetype i = 0; i < iconos.size(); ++i) {
        iconos[i]->move(lugares[i].topLeft());
        iconos[i]->raise();
    }
}

void SubirAlPulsar(QMdiArea* Area) {
    // The press may land on the frame or on any widget of the window in it: the application
    // sees it first, wherever it lands.
    qApp->installEventFilter(new Subir(Area));
}

} // namespace OrdenVentanasQt
