/*
 * Measures list views for their rows and raises their smallest size to match. AnchoColumna lets
 * the view measure a list of up to Medidas rows; a longer one reads every row's text and measures
 * only the Medidas longest. AnchoFilas adds up the columns, the tree's indentation, the frame and
 * a scroll bar. AnchoParaFilas and AltoParaFilas only ever raise a minimum, each capped by the
 * window's room on the screen.
 */
#include "common/FilasQt.h"

#include "common/ColocacionQt.h"
#include "common/Textos.h"

#include <QAbstractItemView>
#include <QStringList>
#include <QStyle>
#include <QTreeView>
#include <QWidget>

#include <algorithm>

namespace Filas {

namespace {

// The width a column's rows need. A long list is measured on its longest texts: measuring
// every row of a large rule base would cost more than opening the window.
int AnchoColumna(QAbstractItemView* Lista, int Columna) {
    const QAbstractItemModel* m = Lista->model();
    const int filas = m->rowCount();
    // With 64 rows or fewer the view measures the whole column; with 65 every text is read but
    // only 64 rows are measured.
    if (filas <= Medidas)
        return Lista->sizeHintForColumn(Columna);
    QStringList textos;
    textos.reserve(filas);
    for (int f = 0; f < filas; ++f)
        textos << m->index(f, Columna).data().toString();
    int ancho = 0;
    for (qsizetype f : Textos::MasLargos(textos, Medidas))
        ancho = std::max(ancho, Lista->sizeHintForIndex(m->index(int(f), Columna)).width());
    return ancho;
}

} // namespace

int AnchoFilas(QAbstractItemView* Lista) {
    if (!Lista)
        return 0;
    Lista->ensurePolished();
    int ancho = 0;
    for (int c = 0; Lista->model() && c < Lista->model()->columnCount(); ++c)
        ancho += AnchoColumna(Lista, c);
    // A decorated root takes one indentation's width for the branch indicators.
    if (auto* arbol = qobject_cast<QTreeView*>(Lista); arbol && arbol->rootIsDecorated())
        ancho += arbol->indentation();
    return ancho + 2 * Lista->frameWidth() +
           Lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
}

void AnchoParaFilas(QAbstractItemView* Lista, QWidget* Ventana) {
    if (!Lista || !Ventana)
        return;
    // The 40 pixels leave room beside the list within the window's room.
    const int maximo = Colocacion::SitioEnPantalla(Ventana).width() - 40;
    // std::max keeps any larger minimum already set: the width never shrinks here.
    Lista->setMinimumWidth(std::max(Lista->minimumWidth(), std::min(AnchoFilas(Lista), maximo)));
}

void AltoParaFilas(QAbstractItemView* Lista, QWidget* Ventana) {
    if (!Lista || !Ventana || !Lista->model())
        return;
    int alto = 2 * Lista->frameWidth();
    for (int f = 0; f < Lista->model()->rowCount(); ++f)
        alto += Lista->sizeHintForRow(f);
    // resto is the height the rest of the window asks for: with a window hint of 500 and a list
    // hint of 200, 300 remain, so a room of 700 allows the list 400.
    const int resto =
        Ventana->sizeHint().height() - std::max(Lista->sizeHint().height(), Lista->minimumHeight());
    const int disponible = Colocacion::SitioEnPantalla(Ventana).height() - resto;
    Lista->setMinimumHeight(std::max(Lista->minimumHeight(), std::min(alto, disponible)));
}

} // namespace Filas
