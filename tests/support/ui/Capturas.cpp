#include "support/ui/Capturas.h"

#include "common/AreaDibujoWidget.h"
#include "common/TextoElididoWidget.h"
#include "common/UtilitiesQt.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

QList<QSize> PantallasDePrueba() {
    return {QSize(1024, 700), QSize(1600, 1000)};
}

PantallaSimulada::PantallaSimulada(const QSize& Tamano) : tamano(Tamano) {
    Utilities::FijarAreaPantalla(QRect(QPoint(0, 0), Tamano));
}

PantallaSimulada::~PantallaSimulada() {
    Utilities::FijarAreaPantalla(QRect());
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

// What a label shows, cut or not: empty when it shows no text or shortens its own text.
QString RotuloCortado(const QLabel* l) {
    if (l->text().isEmpty() || !l->pixmap().isNull() || TextoEnriquecido(l) ||
        qobject_cast<const TextoElididoWidget*>(l))
        return QString();
    const QRect r =
        l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetrics fm = l->fontMetrics();
    if (l->wordWrap())
        return l->heightForWidth(l->width()) > l->height() ? QStringLiteral("alto") : QString();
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

} // namespace

QStringList ProblemasDeAjuste(QWidget* Ventana, const QString& NombreVentana) {
    QStringList problemas;
    if (!Ventana)
        return {QStringLiteral("no hay ventana")};
    QApplication::processEvents();
    const QRect pantalla = Utilities::AreaPantalla(Ventana);
    if (Ventana->isWindow()) {
        const QRect marco = Ventana->frameGeometry();
        if (marco.width() > pantalla.width() || marco.height() > pantalla.height())
            problemas << QStringLiteral("%1 mide %2x%3, más que la pantalla %4x%5")
                             .arg(NombreVentana)
                             .arg(marco.width())
                             .arg(marco.height())
                             .arg(pantalla.width())
                             .arg(pantalla.height());
        else if (!pantalla.contains(marco))
            problemas << QStringLiteral("%1 queda fuera de la pantalla").arg(NombreVentana);
    }
    for (QWidget* w : Ventana->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(Ventana) || DentroDeContenidoDesplazable(w, Ventana))
            continue;
        QWidget* padre = w->parentWidget();
        if (padre && !padre->rect().contains(w->geometry()))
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
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const QString corte = BotonCortado(b);
            if (!corte.isEmpty())
                problemas
                    << QStringLiteral("%1 corta \"%2\" (%3)").arg(Nombre(b), b->text(), corte);
        }
    }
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
