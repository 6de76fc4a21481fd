#include "support/ui/Capturas.h"
#include "support/ui/CapturasMdi.h"

#include "common/AreaDesplazableWidget.h"
#include "common/AreaDibujoWidget.h"
#include "common/ColocacionQt.h"
#include "common/ComboElididoWidget.h"
#include "common/TextoElididoWidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

QList<QSize> PantallasDePrueba() {
    // 819x560 is the 1024x700 screen with the desktop scaled by 125 %, as Qt's units see it:
    // the font keeps its size in those units, so only the room shrinks.
    return {QSize(1024, 700), QSize(1600, 1000), QSize(819, 560)};
}

PantallaSimulada::PantallaSimulada(const QSize& Tamano) : tamano(Tamano) {
    Colocacion::FijarAreaPantalla(QRect(QPoint(0, 0), Tamano));
}

PantallaSimulada::~PantallaSimulada() {
    Colocacion::FijarAreaPantalla(QRect());
}

void OcuparPantalla(QWidget* Principal, const QSize& Tamano) {
    Principal->show();
    Principal->setWindowState(Qt::WindowNoState);
    Principal->resize(Tamano - (Principal->frameGeometry().size() - Principal->size()));
    Principal->move(0, 0);
}

LetraGrande::LetraGrande() : antes(QApplication::font()) {
    QFont grande = antes;
    grande.setPointSize(13);
    QApplication::setFont(grande);
}

LetraGrande::~LetraGrande() {
    QApplication::setFont(antes);
}

void ConAmbasLetras(const std::function<void(const QString&)>& Revisar) {
    Revisar(QString());
    LetraGrande grande;
    Revisar(QStringLiteral("-13pt"));
}

QString AyudaMostrada(QWidget* W, std::optional<QPoint> Punto) {
    const QPoint p = Punto.value_or(W->rect().center());
    QHelpEvent evento(QEvent::ToolTip, p, W->mapToGlobal(p));
    QApplication::sendEvent(W, &evento);
    const QString texto = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return texto;
}

namespace {

QString Nombre(const QWidget* w) {
    QString n = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        n += QLatin1Char(' ') + w->objectName();
    return n;
}

// Children of a scrolling area's viewport move with its contents and may lie outside it,
// except the child windows of the main window's area.
bool DentroDeContenidoDesplazable(const QWidget* w, const QWidget* ventana) {
    for (const QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget()) {
        auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (area && area->viewport() == p && !qobject_cast<const QMdiArea*>(area))
            return true;
    }
    return false;
}

bool TextoEnriquecido(const QLabel* l) {
    return l->textFormat() == Qt::RichText ||
           (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// A label that shortens its own text with "…" shows the whole text in its tool tip.
QString AcortadoSinAyuda(const QLabel* l) {
    QString visible;
    if (auto* e = qobject_cast<const EtiquetaValorWidget*>(l))
        visible = e->TextoVisible();
    else if (auto* e = qobject_cast<const TextoElididoWidget*>(l))
        visible = e->TextoVisible();
    else
        return QString();
    // Lines broken at blanks hide no word; a word cut short does.
    if (QString(visible).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified() ==
        l->text().simplified())
        return QString();
    if (AyudaMostrada(const_cast<QLabel*>(l)).contains(l->text()))
        return QString();
    return QStringLiteral("acorta \"%1\" sin dar el texto entero en su ayuda").arg(l->text());
}

// What a label shows, cut or not: empty when it shows no text or shortens its own text.
QString RotuloCortado(const QLabel* l) {
    const QString acortado = AcortadoSinAyuda(l);
    if (!acortado.isEmpty())
        return acortado;
    if (l->text().isEmpty() || !l->pixmap().isNull() || TextoEnriquecido(l))
        return QString();
    const QRect r =
        l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetrics fm = l->fontMetrics();
    if (auto* e = qobject_cast<const TextoElididoWidget*>(l)) {
        // It shortens itself with "…"; its lines must fit its width and height.
        const QStringList lineas = e->TextoVisible().split(QLatin1Char('\n'));
        for (const QString& linea : lineas)
            if (fm.horizontalAdvance(linea) > r.width())
                return QStringLiteral("ancho %1 > %2")
                    .arg(fm.horizontalAdvance(linea))
                    .arg(r.width());
        const int alto = fm.height() + int(lineas.size() - 1) * fm.lineSpacing();
        return alto > r.height() + 1 ? QStringLiteral("alto %1 > %2").arg(alto).arg(r.height())
                                     : QString();
    }
    if (l->wordWrap()) {
        // Wrapped at word boundaries, a word wider than the label runs past its edge.
        const int ancho = r.width() - std::max(0, l->indent());
        for (const QString& parrafo : l->text().split(QLatin1Char('\n'))) {
            QTextLayout capa(parrafo, l->font());
            QTextOption opcion;
            opcion.setWrapMode(QTextOption::WordWrap);
            capa.setTextOption(opcion);
            capa.beginLayout();
            qreal mayor = 0;
            for (QTextLine linea = capa.createLine(); linea.isValid(); linea = capa.createLine()) {
                linea.setLineWidth(ancho);
                mayor = std::max(mayor, linea.naturalTextWidth());
            }
            capa.endLayout();
            if (mayor > ancho + 0.5)
                return QStringLiteral("ancho %1 > %2").arg(std::ceil(mayor)).arg(ancho);
        }
        return l->heightForWidth(l->width()) > l->height() ? QStringLiteral("alto") : QString();
    }
    if (qobject_cast<const EtiquetaValorWidget*>(l)) {
        // It shortens itself with "…"; only its height can cut it.
        return fm.height() > r.height() + 1 ? QStringLiteral("alto") : QString();
    }
    QString texto = l->text();
    if (l->buddy()) {
        // A label with a buddy shows "&x" as an underlined x and "&&" as "&".
        texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        texto.remove(QLatin1Char('&'));
        texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    const QStringList lineas = texto.split(QLatin1Char('\n'));
    int ancho = 0;
    for (const QString& linea : lineas)
        ancho = std::max(ancho, fm.horizontalAdvance(linea));
    if (l->indent() > 0)
        ancho += l->indent();
    if (ancho > r.width())
        return QStringLiteral("ancho %1 > %2").arg(ancho).arg(r.width());
    if (int(lineas.size()) * fm.height() > r.height() + 1)
        return QStringLiteral("alto %1 > %2").arg(lineas.size() * fm.height()).arg(r.height());
    return QString();
}

QString BotonCortado(const QAbstractButton* b) {
    if (b->text().isEmpty() || qobject_cast<const QToolButton*>(b))
        return QString();
    const QFontMetrics fm = b->fontMetrics();
    QString texto = b->text();
    texto.remove(QLatin1Char('&'));
    int ancho = fm.horizontalAdvance(texto);
    if (!b->icon().isNull())
        ancho += b->iconSize().width() + 4;
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b))
        ancho += b->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                 b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    else
        ancho += 6; // the button's bevel
    if (ancho > b->width())
        return QStringLiteral("ancho %1 > %2").arg(ancho).arg(b->width());
    if (fm.height() > b->height())
        return QStringLiteral("alto %1 > %2").arg(fm.height()).arg(b->height());
    return QString();
}

// What a label shows: the part that fits for the labels that shorten their own text.
QString TextoMostrado(const QLabel* l) {
    if (auto* e = qobject_cast<const EtiquetaValorWidget*>(l))
        return e->TextoVisible();
    if (auto* e = qobject_cast<const TextoElididoWidget*>(l))
        return e->TextoVisible();
    QString texto = l->text();
    if (l->buddy()) {
        texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        texto.remove(QLatin1Char('&'));
        texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    return texto;
}

// Where a label's letters lie, in its parent's coordinates: the lines of its text as the
// label aligns them, without the blanks at either end of a one-line text. Empty when it shows
// no text.
QRect RectTexto(const QLabel* l) {
    if (l->text().trimmed().isEmpty() || !l->pixmap().isNull() || TextoEnriquecido(l))
        return {};
    const QString texto = TextoMostrado(l);
    if (texto.trimmed().isEmpty())
        return {};
    const int m = l->margin();
    QRect cr = l->contentsRect().adjusted(m, m, -m, -m);
    if (l->indent() > 0)
        cr.setLeft(cr.left() + l->indent());
    const QFontMetrics fm = l->fontMetrics();
    int banderas = int(l->alignment());
    if (l->wordWrap())
        banderas |= Qt::TextWordWrap;
    QRect r = fm.boundingRect(cr, banderas, texto);
    if (!l->wordWrap() && !texto.contains(QLatin1Char('\n'))) {
        const qsizetype delante =
            texto.size() -
            QString(texto).remove(QRegularExpression(QStringLiteral("^\\s+"))).size();
        const qsizetype detras =
            texto.size() -
            QString(texto).remove(QRegularExpression(QStringLiteral("\\s+$"))).size();
        r.setLeft(r.left() + fm.horizontalAdvance(texto.left(delante)));
        r.setRight(r.right() - fm.horizontalAdvance(texto.right(detras)));
    }
    return r.intersected(cr).translated(l->pos());
}

// Whether anything drawn in the area (a line, a dot, a text) passes through the rectangle,
// given in the area's coordinates.
bool TocaDibujo(const AreaDibujoWidget* a, const QRectF& r) {
    const double w = a->width(), h = a->height();
    const QFontMetricsF fm(a->font());
    for (const OperacionDibujo& op : a->Operaciones()) {
        const QPointF p1(op.FX1 * w, op.FY1 * h);
        const double medio = std::max(1, op.Ancho) / 2.0;
        switch (op.Tipo) {
        case OperacionDibujo::Linea: {
            const QRectF z = r.adjusted(-medio, -medio, medio, medio);
            const QLineF segmento(p1, QPointF(op.FX2 * w, op.FY2 * h));
            if (z.contains(segmento.p1()) || z.contains(segmento.p2()))
                return true;
            const QLineF lados[] = {{z.topLeft(), z.topRight()},
                                    {z.topRight(), z.bottomRight()},
                                    {z.bottomRight(), z.bottomLeft()},
                                    {z.bottomLeft(), z.topLeft()}};
            for (const QLineF& lado : lados)
                if (segmento.intersects(lado, nullptr) == QLineF::BoundedIntersection)
                    return true;
            break;
        }
        case OperacionDibujo::Punto:
            if (r.intersects(QRectF(p1 - QPointF(medio, medio), QSizeF(2 * medio, 2 * medio))))
                return true;
            break;
        case OperacionDibujo::Texto:
            if (r.intersects(QRectF(p1, QSizeF(fm.horizontalAdvance(op.Cadena), fm.height()))))
                return true;
            break;
        }
    }
    return false;
}

// Captions that lie over a drawing or over another caption: the labels of one parent whose
// letters overlap, and the labels inside or beside a picture area whose letters cover
// something drawn there.
void RevisarRotulos(QWidget* padre, const QWidget* ventana, QStringList& problemas) {
    QList<QPair<QLabel*, QRect>> rotulos;
    QList<AreaDibujoWidget*> areas;
    for (QObject* o : padre->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisibleTo(ventana))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const QRect r = RectTexto(l);
            if (!r.isEmpty())
                rotulos.append({l, r});
        } else if (auto* a = qobject_cast<AreaDibujoWidget*>(w)) {
            areas.append(a);
        }
    }
    for (qsizetype i = 0; i < rotulos.size(); ++i)
        for (qsizetype j = i + 1; j < rotulos.size(); ++j)
            if (rotulos[i]
                    .second.adjusted(1, 1, -1, -1)
                    .intersects(rotulos[j].second.adjusted(1, 1, -1, -1)))
                problemas << QStringLiteral("%1 \"%2\" se solapa con %3 \"%4\"")
                                 .arg(Nombre(rotulos[i].first), rotulos[i].first->text(),
                                      Nombre(rotulos[j].first), rotulos[j].first->text());
    auto sobreDibujo = [&](AreaDibujoWidget* a, QLabel* l, QRect r) {
        const QRectF dentro = QRectF(r.adjusted(1, 1, -1, -1)).intersected(QRectF(a->rect()));
        if (!dentro.isEmpty() && TocaDibujo(a, dentro))
            problemas << QStringLiteral("%1 \"%2\" tapa el dibujo de %3")
                             .arg(Nombre(l), TextoMostrado(l), Nombre(a));
    };
    // Captions beside an area, in the same parent.
    for (AreaDibujoWidget* a : areas)
        for (const auto& [l, r] : rotulos)
            sobreDibujo(a, l, r.translated(-a->pos()));
    // Captions inside the area itself: checked when the area is the parent.
    if (auto* a = qobject_cast<AreaDibujoWidget*>(padre))
        for (const auto& [l, r] : rotulos)
            sobreDibujo(a, l, r);
}

// A row of a list or tree whose text does not fit its column must end in "…" and carry the
// whole text in its tool tip.
void RevisarVista(const QAbstractItemView* v, QStringList& problemas) {
    const QAbstractItemModel* m = v->model();
    if (!m)
        return;
    auto* arbol = qobject_cast<const QTreeView*>(v);
    const QRect vista = v->viewport()->rect();
    int vistos = 0;
    std::function<void(const QModelIndex&)> recorrer = [&](const QModelIndex& padre) {
        for (int f = 0; f < m->rowCount(padre) && vistos < 5000; ++f) {
            for (int c = 0; c < m->columnCount(padre); ++c) {
                const QModelIndex i = m->index(f, c, padre);
                const QRect r = v->visualRect(i);
                if (r.isEmpty() || !r.intersects(vista))
                    continue;
                ++vistos;
                const QString texto = i.data(Qt::DisplayRole).toString();
                if (texto.trimmed().isEmpty() || v->sizeHintForIndex(i).width() <= r.width() + 2)
                    continue;
                if (v->textElideMode() == Qt::ElideNone)
                    problemas << QStringLiteral("%1 corta la fila \"%2\"").arg(Nombre(v), texto);
                else if (!AyudaMostrada(v->viewport(), r.center()).contains(texto.trimmed()))
                    problemas << QStringLiteral("%1 acorta la fila \"%2\" sin dar el texto "
                                                "entero en su ayuda")
                                     .arg(Nombre(v), texto);
            }
            const QModelIndex primera = m->index(f, 0, padre);
            if (arbol && arbol->isExpanded(primera))
                recorrer(primera);
        }
    };
    recorrer(arbol ? arbol->rootIndex() : v->rootIndex());
}

// A one-line text box shows the start of its text; a box holding a number is wide enough
// for the digits it is meant to hold (17 significant digits, a sign and the decimal sign,
// unless the box says how many digits it holds in its property "qorCifras").
QString CajaCortada(const QLineEdit* e) {
    if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal ||
        !(e->alignment() & Qt::AlignLeft))
        return QString();
    QLineEdit sonda;
    sonda.setFont(e->font());
    sonda.setFrame(e->hasFrame());
    sonda.setTextMargins(e->textMargins());
    sonda.resize(e->size());
    sonda.setText(QStringLiteral("0"));
    sonda.setCursorPosition(0);
    const int inicio = sonda.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    const QFontMetrics fm = e->fontMetrics();
    const int cursor = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    const int x0 = cursor - fm.horizontalAdvance(e->displayText().left(e->cursorPosition()));
    if (x0 < inicio - 1)
        return QStringLiteral("no muestra el principio de \"%1\"").arg(e->text());
    static const QRegularExpression numero(
        QStringLiteral("^\\s*[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][-+]?\\d+)?\\s*$"));
    if (!numero.match(e->text()).hasMatch())
        return QString();
    const int cifras = e->property("qorCifras").isValid() ? e->property("qorCifras").toInt() : 17;
    const QString muestra = QStringLiteral("-8,") + QString(std::max(1, cifras - 1), u'8');
    const int necesario = fm.horizontalAdvance(muestra);
    const int disponible = e->width() - 2 * inicio;
    if (necesario > disponible)
        return QStringLiteral("caja de número de %1 px para %2 cifras que piden %3 px")
            .arg(disponible)
            .arg(cifras)
            .arg(necesario);
    return QString();
}

// A running text that wraps over several lines never leaves one word alone on a line. (A
// centred caption of a few words under a picture is no running text.)
QString RenglonSuelto(const QLabel* l) {
    if (!l->wordWrap() || l->text().isEmpty() || TextoEnriquecido(l) ||
        (l->alignment() & Qt::AlignHCenter))
        return QString();
    const int m = l->margin();
    const int ancho = l->contentsRect().width() - 2 * m - std::max(0, l->indent());
    if (ancho <= 0)
        return QString();
    for (const QString& parrafo : l->text().split(QLatin1Char('\n'))) {
        QTextLayout capa(parrafo, l->font());
        QTextOption opcion;
        opcion.setWrapMode(QTextOption::WordWrap);
        capa.setTextOption(opcion);
        QStringList renglones;
        capa.beginLayout();
        for (QTextLine r = capa.createLine(); r.isValid(); r = capa.createLine()) {
            r.setLineWidth(ancho);
            renglones << parrafo.mid(r.textStart(), r.textLength()).trimmed();
        }
        capa.endLayout();
        if (renglones.size() < 2)
            continue;
        for (const QString& r : renglones)
            if (!r.isEmpty() && !r.contains(QLatin1Char(' ')))
                return r;
    }
    return QString();
}

// A child frame of the main window's area fits what it holds: the content fills the frame and
// the frame's inside lies within the content's smallest and largest size.
void RevisarMarcos(QWidget* Ventana, QStringList& problemas) {
    for (QMdiArea* area : Ventana->findChildren<QMdiArea*>()) {
        for (QMdiSubWindow* sub : area->subWindowList()) {
            QWidget* c = sub->widget();
            if (!c || !sub->isVisible() || sub->isMinimized())
                continue;
            const QSize dentro = sub->contentsRect().size();
            QSize minimo = c->minimumSize();
            if (minimo.width() == 0)
                minimo.setWidth(c->minimumSizeHint().width());
            if (minimo.height() == 0)
                minimo.setHeight(c->minimumSizeHint().height());
            const QSize maximo = c->maximumSize();
            const QString nombre = Nombre(c);
            if (dentro.width() < minimo.width() || dentro.height() < minimo.height() ||
                dentro.width() > maximo.width() || dentro.height() > maximo.height())
                problemas << QStringLiteral("el marco de %1 mide %2x%3 por dentro, fuera de "
                                            "%4x%5 .. %6x%7")
                                 .arg(nombre)
                                 .arg(dentro.width())
                                 .arg(dentro.height())
                                 .arg(minimo.width())
                                 .arg(minimo.height())
                                 .arg(std::min(maximo.width(), 99999))
                                 .arg(std::min(maximo.height(), 99999));
            else if (c->geometry() != sub->contentsRect())
                problemas << QStringLiteral("%1 no llena su marco").arg(nombre);
        }
    }
}

// The frame a window of its own will have on a desktop: the one the platform reports, but no
// thinner than the usual title bar and borders (the tests' offscreen platform reports two
// pixels a side, and a window manager may report none until it has drawn one): a window that
// fits only without them leaves the screen once it gets them. A maximised window, or one
// given the whole screen where nothing honours that state, keeps what the window system
// leaves it. The window's position is its frame's, as the program places it.
QRect MarcoEnPantalla(const QWidget* Ventana, const QRect& pantalla) {
    const QRect marco = Ventana->frameGeometry();
    if ((Ventana->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) ||
        Ventana->geometry() == pantalla || marco == pantalla)
        return marco;
    return QRect(marco.topLeft(),
                 marco.size().expandedTo(Ventana->size() + Colocacion::DecoracionVentana(nullptr)));
}

// A window of its own lies inside the screen with its frame.
void RevisarVentanaEnPantalla(QWidget* Ventana, const QString& NombreVentana, const QRect& pantalla,
                              QStringList& problemas) {
    if (!Ventana->isWindow())
        return;
    const QRect marco = MarcoEnPantalla(Ventana, pantalla);
    if (marco.width() > pantalla.width() || marco.height() > pantalla.height())
        problemas << QStringLiteral("%1 mide %2x%3, más que la pantalla %4x%5")
                         .arg(NombreVentana)
                         .arg(marco.width())
                         .arg(marco.height())
                         .arg(pantalla.width())
                         .arg(pantalla.height());
    else if (!pantalla.contains(marco))
        problemas << QStringLiteral("%1 queda fuera de la pantalla: %2,%3 %4x%5")
                         .arg(NombreVentana)
                         .arg(marco.x())
                         .arg(marco.y())
                         .arg(marco.width())
                         .arg(marco.height());
}

// Every control the window shows lies on the screen, where the user can reach it (a control
// in a part that scrolls is reached by scrolling). Only the outermost control that leaves
// the screen is named, not each of its children.
void RevisarControlesEnPantalla(QWidget* Ventana, const QRect& pantalla, QStringList& problemas) {
    auto fuera = [&pantalla](const QWidget* w) {
        return !pantalla.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    };
    for (QWidget* w : Ventana->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(Ventana) || w->size().isEmpty() ||
            DentroDeContenidoDesplazable(w, Ventana) || !fuera(w))
            continue;
        const QWidget* padre = w->parentWidget();
        if (padre && padre != Ventana && fuera(padre))
            continue;
        const QPoint p = w->mapToGlobal(QPoint(0, 0));
        problemas << QStringLiteral("%1 queda fuera de la pantalla: %2,%3 %4x%5")
                         .arg(Nombre(w))
                         .arg(p.x())
                         .arg(p.y())
                         .arg(w->width())
                         .arg(w->height());
    }
}

// A combo box shows the text it stands for whole, or shortened with "…" and whole in its
// tool tip.
QString ComboCortado(QComboBox* c) {
    if (c->isEditable())
        return QString();
    if (auto* e = qobject_cast<ComboElididoWidget*>(c)) {
        if (e->TextoVisible() == e->TextoMostrado())
            return QString();
        return AyudaMostrada(c).contains(e->TextoMostrado())
                   ? QString()
                   : QStringLiteral("acorta \"%1\" sin dar el texto entero en su ayuda")
                         .arg(e->TextoMostrado());
    }
    const QString texto = c->currentIndex() < 0 ? c->placeholderText() : c->currentText();
    if (texto.isEmpty())
        return QString();
    QStyleOptionComboBox opcion;
    opcion.initFrom(c);
    opcion.currentText = texto;
    opcion.currentIcon = c->itemIcon(c->currentIndex());
    opcion.iconSize = c->iconSize();
    int hueco = c->style()
                    ->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, c)
                    .width() -
                2;
    if (!opcion.currentIcon.isNull())
        hueco -= c->iconSize().width() + 4;
    const int ancho = c->fontMetrics().horizontalAdvance(texto);
    return ancho > hueco
               ? QStringLiteral("corta \"%1\" (ancho %2 > %3)").arg(texto).arg(ancho).arg(hueco)
               : QString();
}

void RevisarCombos(QWidget* Ventana, QStringList& problemas) {
    for (QComboBox* c : Ventana->findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(Ventana))
            continue;
        const QString corte = ComboCortado(c);
        if (!corte.isEmpty())
            problemas << QStringLiteral("%1 %2").arg(Nombre(c), corte);
    }
}

// A drawing shows the captions of both ends of its scale (its minimum and its maximum),
// shortened if need be, never one of them hidden.
void RevisarEscalas(QWidget* Ventana, QStringList& problemas) {
    for (AreaDibujoWidget* a : Ventana->findChildren<AreaDibujoWidget*>()) {
        const QList<EtiquetaValorWidget*>& escala = a->RotulosEscala();
        if (!a->isVisibleTo(Ventana) || escala.size() < 2)
            continue;
        for (EtiquetaValorWidget* l : {escala.first(), escala.last()})
            if (l && l->parentWidget() == a && !l->text().trimmed().isEmpty() &&
                !l->isVisibleTo(Ventana))
                problemas << QStringLiteral("%1 oculta el rótulo %2 \"%3\" de su escala")
                                 .arg(Nombre(a), Nombre(l), l->text());
    }
}

// A part that scrolls does so only where the screen leaves its window no room: a window that
// could grow within the screen and still scrolls opened smaller than its content.
void RevisarDesplazamientos(QWidget* Ventana, const QRect& pantalla, QStringList& problemas) {
    if (!Ventana->isWindow())
        return;
    const QRect marco = MarcoEnPantalla(Ventana, pantalla);
    for (AreaDesplazableWidget* a : Ventana->findChildren<AreaDesplazableWidget*>()) {
        bool enMarco = false;
        for (QWidget* p = a->parentWidget(); p && !enMarco; p = p->parentWidget())
            enMarco = qobject_cast<QMdiSubWindow*>(p) != nullptr;
        if (!a->widget() || !a->isVisibleTo(Ventana) || a->window() != Ventana || enMarco)
            continue;
        // What the content asks for beyond the room it has, and what the scroll bars travel:
        // a content whose height follows its width may scroll though its smallest size fits.
        QSize falta = a->widget()->minimumSizeHint() - a->viewport()->size();
        falta = falta.expandedTo(
            QSize(a->horizontalScrollBar()->maximum(), a->verticalScrollBar()->maximum()));
        if ((falta.width() > 0 && marco.width() + falta.width() <= pantalla.width()) ||
            (falta.height() > 0 && marco.height() + falta.height() <= pantalla.height()))
            problemas << QStringLiteral("%1 desplaza su contenido (le faltan %2x%3) aunque la "
                                        "pantalla deja sitio a su ventana")
                             .arg(Nombre(a))
                             .arg(std::max(0, falta.width()))
                             .arg(std::max(0, falta.height()));
    }
}

} // namespace

// Asking a widget for its tooltip shows one, and showing a tooltip deletes the label of the
// previous one, which is a child of the window being checked: the walk holds guarded pointers.
static QList<QPointer<QWidget>> Hijos(QWidget* Ventana) {
    QList<QPointer<QWidget>> hijos;
    for (QWidget* w : Ventana->findChildren<QWidget*>())
        hijos << w;
    return hijos;
}

QStringList ProblemasDeAjuste(QWidget* Ventana, const QString& NombreVentana) {
    QStringList problemas;
    if (!Ventana)
        return {QStringLiteral("no hay ventana")};
    QApplication::processEvents();
    const QRect pantalla = Colocacion::AreaPantalla(Ventana);
    RevisarVentanaEnPantalla(Ventana, NombreVentana, pantalla, problemas);
    RevisarControlesEnPantalla(Ventana, pantalla, problemas);
    for (const QPointer<QWidget>& w : Hijos(Ventana)) {
        if (!w || w->isWindow() || !w->isVisibleTo(Ventana))
            continue;
        // What scrolls may lie outside its parent; its texts must show as anywhere else.
        QWidget* padre = w->parentWidget();
        if (padre && !DentroDeContenidoDesplazable(w, Ventana) &&
            !padre->rect().contains(w->geometry()))
            problemas << QStringLiteral("%1 sale de %2: %3,%4 %5x%6 en %7x%8")
                             .arg(Nombre(w), Nombre(padre))
                             .arg(w->x())
                             .arg(w->y())
                             .arg(w->width())
                             .arg(w->height())
                             .arg(padre->width())
                             .arg(padre->height());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const QString corte = RotuloCortado(l);
            if (!corte.isEmpty())
                problemas
                    << QStringLiteral("%1 corta \"%2\" (%3)").arg(Nombre(l), l->text(), corte);
            const QString suelto = RenglonSuelto(l);
            if (!suelto.isEmpty())
                problemas
                    << QStringLiteral("%1 deja \"%2\" sola en un renglón").arg(Nombre(l), suelto);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QString corte = CajaCortada(e);
            if (!corte.isEmpty())
                problemas << QStringLiteral("%1: %2").arg(Nombre(e), corte);
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            RevisarVista(v, problemas);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const QString corte = BotonCortado(b);
            if (!corte.isEmpty())
                problemas
                    << QStringLiteral("%1 corta \"%2\" (%3)").arg(Nombre(b), b->text(), corte);
        }
    }
    RevisarRotulos(Ventana, Ventana, problemas);
    for (const QPointer<QWidget>& w : Hijos(Ventana))
        if (w && !w->isWindow() && w->isVisibleTo(Ventana) &&
            !DentroDeContenidoDesplazable(w, Ventana))
            RevisarRotulos(w, Ventana, problemas);
    RevisarMarcos(Ventana, problemas);
    RevisarCombos(Ventana, problemas);
    RevisarEscalas(Ventana, problemas);
    RevisarDesplazamientos(Ventana, pantalla, problemas);
    RevisarEstadosMdi(Ventana, problemas);
    const QPixmap imagen = Ventana->grab();
    const QString carpeta = qEnvironmentVariable("QOR_CAPTURAS");
    if (!carpeta.isEmpty() && QDir().mkpath(carpeta))
        imagen.save(QDir(carpeta).filePath(QStringLiteral("%1-%2x%3.png")
                                               .arg(NombreVentana)
                                               .arg(pantalla.width())
                                               .arg(pantalla.height())));
    for (QString& p : problemas)
        p.prepend(QStringLiteral("[%1x%2] ").arg(pantalla.width()).arg(pantalla.height()));
    return problemas;
}

::testing::AssertionResult Ajusta(QWidget* Ventana, const QString& NombreVentana) {
    const QStringList problemas = ProblemasDeAjuste(Ventana, NombreVentana);
    if (problemas.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problemas.join(QLatin1Char('\n')).toStdString();
}

::testing::AssertionResult SinDesplazarDeLado(QWidget* Ventana) {
    QApplication::processEvents();
    QStringList problemas;
    for (const AreaDesplazableWidget* a : Ventana->findChildren<AreaDesplazableWidget*>())
        if (a->isVisibleTo(Ventana) && a->horizontalScrollBar()->maximum() > 0)
            problemas << QStringLiteral("%1 desplaza su contenido de lado (le faltan %2)")
                             .arg(Nombre(a))
                             .arg(a->horizontalScrollBar()->maximum());
    if (problemas.isEmpty())
        return ::testing::AssertionSuccess();
    const QRect pantalla = Colocacion::AreaPantalla(Ventana);
    return ::testing::AssertionFailure()
           << QStringLiteral("[%1x%2] ").arg(pantalla.width()).arg(pantalla.height()).toStdString()
           << problemas.join(QLatin1Char('\n')).toStdString();
}
