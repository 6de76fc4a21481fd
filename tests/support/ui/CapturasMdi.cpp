/*
 * Checks windows whose main area holds child frames (QMdiArea): the sizes and places of minimised
 * and maximised frames, title bars that are covered or cut, and whether the active frame is the
 * one on top. Each check walks the shown frames of each area from the lowest to the top one.
 * TitulosTapados lays out each title bar as the style does and compares it with the frames stacked
 * above it. The checks return lines of problems, which AjustaOrdenada and EtiquetasALaVista join
 * with ProblemasDeAjuste into one test result. ActivaEncima instead samples what the area shows
 * over the active frame.
 */
#include "support/ui/CapturasMdi.h"

#include "common/ColocacionQt.h"
#include "common/TextosPintadosQt.h"
#include "shell/OrdenVentanasQt.h"
#include "support/ui/Capturas.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>

namespace {

// Every message names a frame by its trimmed title in quotes.
QString Nombre(const QMdiSubWindow* w) {
    return QStringLiteral("\"%1\"").arg(w->windowTitle().trimmed());
}

QString Medida(const QSize& t) {
    return QStringLiteral("%1x%2").arg(t.width()).arg(t.height());
}

// The shown child frames of an area from the lowest to the one on top, as the area stacks them.
QList<QMdiSubWindow*> EnOrdenDeApilado(const QMdiArea* Area) {
    // Hidden frames are left out, so they neither cover other frames nor get checked themselves.
    QList<QMdiSubWindow*> r;
    for (QMdiSubWindow* w : Area->subWindowList(QMdiArea::StackingOrder))
        if (w->isVisible())
            r << w;
    return r;
}

} // namespace

// An empty title always counts as whole. Otherwise the title is whole only when the full text is
// among what TextosPintados::DeVentana reports painted on the frame, so a title painted shortened
// does not match.
bool TituloPintadoEntero(QMdiSubWindow* Marco) {
    const QString titulo = Marco->windowTitle();
    return titulo.isEmpty() || TextosPintados::DeVentana(Marco).contains(titulo);
}

namespace {

// What a frame's title bar shows, laid out as the frame lays it out for painting: the label,
// where the style puts the title (anywhere within it: some styles centre it), and each button
// it has, in the frame's own coordinates; and whether the title painted on it is shortened.
struct BarraDeTitulo {
    QList<QPair<QString, QRect>> Partes;
    bool Recortado = false;
};

// The option is filled as the frame fills it for painting, and each part's rectangle comes from
// the style. Parts for which the style gives an invalid rectangle, such as buttons the frame's
// flags leave out, are not listed.
BarraDeTitulo BarraDe(QMdiSubWindow* w) {
    QStyleOptionTitleBar o;
    o.initFrom(w);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = w->windowFlags();
    o.titleBarState = w->windowState();
    const QStyle* estilo = w->style();
    // The frame lays its bar out inside a border of 4 pixels wherever the style draws one.
    const int borde = estilo->styleHint(QStyle::SH_TitleBar_NoBorder, &o, w) ? 0 : 4;
    const int alto = estilo->pixelMetric(QStyle::PM_TitleBarHeight, &o, w);
    // For example, a frame 300 px wide with a border gets a bar at 4,4 that is 292 px wide and as
    // tall as the style's title bar height.
    o.rect = QRect(borde, borde, w->width() - 2 * borde, alto);
    o.text = w->windowTitle();
    // The font is the application font for the title bar class, so the measurements match what is
    // painted.
    o.fontMetrics = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"));
    BarraDeTitulo r;
    const std::pair<QStyle::SubControl, const char*> partes[] = {
        {QStyle::SC_TitleBarLabel, "el título"},
        {QStyle::SC_TitleBarMinButton, "el botón de minimizar"},
        {QStyle::SC_TitleBarNormalButton, "el botón de restaurar"},
        {QStyle::SC_TitleBarMaxButton, "el botón de maximizar"},
        {QStyle::SC_TitleBarCloseButton, "el botón de cerrar"}};
    for (const auto& [control, nombre] : partes) {
        const QRect lugar = estilo->subControlRect(QStyle::CC_TitleBar, &o, control, w);
        if (lugar.isValid())
            r.Partes.append({QString::fromUtf8(nombre), lugar});
    }
    r.Recortado = !TituloPintadoEntero(w);
    return r;
}

} // namespace

// For a minimised frame, the size must equal its minimum size hint, which is the icon's size. Its
// position must be a whole number of icon heights above the area's bottom edge. A maximised frame
// must cover the viewport exactly.
void RevisarEstadosMdi(QWidget* Ventana, QStringList& Problemas) {
    for (const QMdiArea* area : Ventana->findChildren<QMdiArea*>()) {
        const QRect dentro = area->viewport()->rect();
        QList<QMdiSubWindow*> iconos;
        for (QMdiSubWindow* w : EnOrdenDeApilado(area)) {
            if (w->isMinimized()) {
                iconos << w;
                if (w->size() != w->minimumSizeHint())
                    Problemas << QStringLiteral("%1 minimizada deja un marco de %2 en vez de un "
                                                "icono de %3")
                                     .arg(Nombre(w), Medida(w->size()),
                                          Medida(w->minimumSizeHint()));
                // Rows of icons, the first along the bottom edge.
                const int desdeAbajo = dentro.height() - (w->y() + w->height());
                // For example, an area 560 high with an icon 30 high at y=500 leaves 30 px below
                // it, and 30 % 30 = 0 passes. At y=510 it leaves 20 px and is reported. The max
                // guards against a zero height.
                if (!dentro.contains(w->geometry()) || desdeAbajo % std::max(1, w->height()) != 0)
                    Problemas << QStringLiteral("el icono de %1 queda en %2,%3, fuera de las "
                                                "filas de iconos del borde inferior de %4")
                                     .arg(Nombre(w))
                                     .arg(w->x())
                                     .arg(w->y())
                                     .arg(Medida(dentro.size()));
            } else if (w->isMaximized() && w->geometry() != dentro) {
                Problemas << QStringLiteral("%1 maximizada mide %2 en %3,%4 y no llena el área "
                                            "de %5")
                                 .arg(Nombre(w), Medida(w->size()))
                                 .arg(w->x())
                                 .arg(w->y())
                                 .arg(Medida(dentro.size()));
            }
        }
        // Each pair of icons is compared once.
        for (qsizetype i = 0; i < iconos.size(); ++i)
            for (qsizetype j = i + 1; j < iconos.size(); ++j)
                if (iconos[i]->geometry().intersects(iconos[j]->geometry()))
                    Problemas << QStringLiteral("el icono de %1 se solapa con el de %2")
                                     .arg(Nombre(iconos[i]), Nombre(iconos[j]));
    }
}

QStringList TitulosTapados(QWidget* Ventana) {
    QStringList problemas;
    for (const QMdiArea* area : Ventana->findChildren<QMdiArea*>()) {
        // While a shown frame is maximised and not minimised, covered titles are expected, and the
        // function returns what it has gathered so far.
        const QList<QMdiSubWindow*> marcos = EnOrdenDeApilado(area);
        for (const QMdiSubWindow* w : marcos)
            // A maximised frame hides the others as it should.
            if (w->isMaximized() && !w->isMinimized())
                return problemas;
        const QRect dentro = area->viewport()->rect();
        for (qsizetype i = 0; i < marcos.size(); ++i) {
            QMdiSubWindow* w = marcos[i];
            const BarraDeTitulo barra = BarraDe(w);
            // The width the arrangements count on for a whole title is the width at which the
            // frame paints it whole. (An icon shortens its title by design.)
            if (!w->isMinimized()) {
                // The check runs both ways. With a counted width of 240 px, a 250 px frame
                // painting its title shortened is reported, and so is a 230 px frame painting it
                // whole.
                const int entero = OrdenVentanasQt::AnchoTituloEntero(w);
                if (barra.Recortado && w->width() >= entero)
                    problemas << QStringLiteral("el título de %1 no cabe en su barra de %2 px, "
                                                "que debía bastar (%3 px)")
                                     .arg(Nombre(w))
                                     .arg(w->width())
                                     .arg(entero);
                else if (!barra.Recortado && w->width() < entero)
                    problemas << QStringLiteral("el título de %1 cabe entero en su barra de %2 "
                                                "px, menos de los %3 px que se le cuentan")
                                     .arg(Nombre(w))
                                     .arg(w->width())
                                     .arg(entero);
            }
            for (const auto& [parte, lugar] : barra.Partes) {
                // Bar parts are in the frame's coordinates. Moving them by the frame's position
                // gives area coordinates: a label at 4,4 in a frame at 100,50 lies at 104,54.
                const QRect enArea = lugar.translated(w->pos());
                QStringList encima;
                // Only frames later in the stacking order lie above frame i.
                for (qsizetype j = i + 1; j < marcos.size(); ++j)
                    if (marcos[j]->geometry().intersects(enArea))
                        encima << Nombre(marcos[j]);
                // A part reaching past the viewport counts as covered by the area's edge.
                if (!dentro.contains(enArea))
                    encima << QStringLiteral("el borde del área");
                if (!encima.isEmpty())
                    problemas << QStringLiteral("%1 de %2 en %3,%4 queda tapado por %5")
                                     .arg(parte, Nombre(w))
                                     .arg(enArea.x())
                                     .arg(enArea.y())
                                     .arg(encima.join(QStringLiteral(", ")));
            }
        }
    }
    // Each line is prefixed with the simulated screen size, as "[1024x700] ", so the failures of
    // several screens can be told apart.
    const QRect pantalla = Colocacion::AreaPantalla(Ventana);
    for (QString& p : problemas)
        p.prepend(QStringLiteral("[%1x%2] ").arg(pantalla.width()).arg(pantalla.height()));
    return problemas;
}

// Unlike TitulosTapados, this reports any shortened title of a frame that is not an icon, whatever
// its width.
QStringList TitulosAcortados(QWidget* Ventana) {
    QStringList r;
    for (const QMdiArea* area : Ventana->findChildren<QMdiArea*>())
        for (QMdiSubWindow* w : EnOrdenDeApilado(area))
            if (!w->isMinimized() && !TituloPintadoEntero(w))
                r << QStringLiteral("el título de %1 se acorta en su barra de %2 px")
                         .arg(Nombre(w))
                         .arg(w->width());
    return r;
}

namespace {

::testing::AssertionResult SinProblemas(const QStringList& Problemas, const QString& Nombre) {
    // On failure, the message is the window's name followed by one problem per line.
    if (Problemas.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Nombre.toStdString() << ":\n"
                                         << Problemas.join(QLatin1Char('\n')).toStdString();
}

} // namespace

::testing::AssertionResult AjustaOrdenada(QWidget* Ventana, const QString& Nombre) {
    return SinProblemas(ProblemasDeAjuste(Ventana, Nombre) + TitulosTapados(Ventana), Nombre);
}

::testing::AssertionResult EtiquetasALaVista(QWidget* Ventana, const QString& Nombre) {
    // Only the lines of TitulosTapados that mention "el título" are kept: covered title labels and
    // mismatched title widths. Covered buttons are dropped.
    QStringList problemas = ProblemasDeAjuste(Ventana, Nombre);
    for (const QString& p : TitulosTapados(Ventana))
        if (p.contains(QStringLiteral("el título")))
            problemas << p;
    return SinProblemas(problemas, Nombre);
}

::testing::AssertionResult ActivaEncima(QMdiArea* Area) {
    QMdiSubWindow* activa = Area->activeSubWindow();
    if (!activa)
        return ::testing::AssertionFailure() << "ninguna ventana activa";
    const QList<QMdiSubWindow*> pila = EnOrdenDeApilado(Area);
    // The active frame must also be the last shown frame in the stacking order.
    if (pila.isEmpty() || pila.last() != activa)
        return ::testing::AssertionFailure()
               << Nombre(activa).toStdString() << " activa no es la última de la pila ("
               << (pila.isEmpty() ? std::string() : Nombre(pila.last()).toStdString()) << ")";
    // What the area shows at each point of the active frame, inside the area, is that frame
    // (but at its outermost pixels, which a style may round off at the corners).
    const QRect marco = activa->geometry().adjusted(3, 3, -3, -3) & Area->viewport()->rect();
    for (int x = marco.left(); x <= marco.right(); x += std::max(1, marco.width() / 12))
        for (int y = marco.top(); y <= marco.bottom(); y += std::max(1, marco.height() / 12)) {
            // childAt returns the deepest widget at the point, so the loop climbs its parents to
            // the frame holding it. A null result means the area itself shows there.
            const QWidget* visto = Area->viewport()->childAt(x, y);
            while (visto && !qobject_cast<const QMdiSubWindow*>(visto))
                visto = visto->parentWidget();
            if (visto != activa)
                return ::testing::AssertionFailure()
                       << "en " << x << "," << y << " se ve "
                       << (visto ? Nombre(static_cast<const QMdiSubWindow*>(visto)).toStdString()
                                 : std::string("el área"))
                       << " sobre " << Nombre(activa).toStdString();
        }
    return ::testing::AssertionSuccess();
}
