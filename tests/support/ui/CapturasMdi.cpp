#include "support/ui/CapturasMdi.h"

#include "common/ColocacionQt.h"
#include "support/Titulos.h"
#include "support/ui/Capturas.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QWidget>

namespace {

QString Nombre(const QMdiSubWindow* w) {
    return QStringLiteral("\"%1\"").arg(w->windowTitle().trimmed());
}

QString Medida(const QSize& t) {
    return QStringLiteral("%1x%2").arg(t.width()).arg(t.height());
}

// The shown child frames of an area from the lowest to the one on top.
QList<QMdiSubWindow*> EnOrdenDeApilado(const QMdiArea* Area) {
    QList<QMdiSubWindow*> r;
    for (QObject* o : Area->viewport()->children())
        if (auto* w = qobject_cast<QMdiSubWindow*>(o); w && w->isVisible())
            r << w;
    return r;
}

} // namespace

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
        const QList<QMdiSubWindow*> marcos = EnOrdenDeApilado(area);
        QList<QRect> lugares;
        for (const QMdiSubWindow* w : marcos) {
            // A maximised frame hides the others as it should.
            if (w->isMaximized() && !w->isMinimized())
                return problemas;
            lugares << w->geometry();
        }
        for (qsizetype i = 0; i < marcos.size(); ++i) {
            const QMdiSubWindow* w = marcos[i];
            // An icon is all title bar.
            const int alto = w->isMinimized() ? w->height() : w->contentsMargins().top();
            const int hace =
                std::min(w->width(), w->style()->pixelMetric(QStyle::PM_MdiSubWindowMinimizedWidth,
                                                             nullptr, w));
            const int visto = TramoVisibleDeTitulo(lugares, i, alto, area->viewport()->rect());
            if (visto < hace)
                problemas << QStringLiteral("la barra de título de %1 en %2,%3 queda tapada: se "
                                            "ven %4 px de los %5 que la nombran")
                                 .arg(Nombre(w))
                                 .arg(w->x())
                                 .arg(w->y())
                                 .arg(visto)
                                 .arg(hace);
        }
    }
    const QRect pantalla = Utilities::AreaPantalla(Ventana);
    for (QString& p : problemas)
        p.prepend(QStringLiteral("[%1x%2] ").arg(pantalla.width()).arg(pantalla.height()));
    return problemas;
}

::testing::AssertionResult AjustaOrdenada(QWidget* Ventana, const QString& Nombre) {
    const QStringList problemas = ProblemasDeAjuste(Ventana, Nombre) + TitulosTapados(Ventana);
    if (problemas.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Nombre.toStdString() << ":\n"
                                         << problemas.join(QLatin1Char('\n')).toStdString();
}
