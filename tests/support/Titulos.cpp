#include "support/Titulos.h"

#include <QPair>

#include <algorithm>

namespace {

// The columns of frame I's bar that lie outside the area or under a frame listed after it, as
// sorted closed intervals that do not overlap; every column when the bar is not wholly inside
// the area's height.
QList<QPair<int, int>> ColumnasTapadas(const QList<QRect>& Marcos, qsizetype I, int Alto,
                                       const QRect& Area) {
    const QRect barra(Marcos[I].topLeft(), QSize(Marcos[I].width(), Alto));
    if (barra.top() < Area.top() || barra.bottom() > Area.bottom())
        return {{barra.left(), barra.right()}};
    QList<QPair<int, int>> tapadas;
    if (barra.left() < Area.left())
        tapadas.append({barra.left(), Area.left() - 1});
    if (barra.right() > Area.right())
        tapadas.append({Area.right() + 1, barra.right()});
    for (qsizetype j = I + 1; j < Marcos.size(); ++j) {
        const QRect& m = Marcos[j];
        // A frame lies over the bar where their rows and their columns both meet.
        if (m.bottom() < barra.top() || m.top() > barra.bottom() || m.right() < barra.left() ||
            m.left() > barra.right())
            continue;
        tapadas.append({std::max(m.left(), barra.left()), std::min(m.right(), barra.right())});
    }
    std::sort(tapadas.begin(), tapadas.end());
    QList<QPair<int, int>> unidas;
    for (const auto& t : tapadas) {
        if (!unidas.isEmpty() && t.first <= unidas.last().second + 1)
            unidas.last().second = std::max(unidas.last().second, t.second);
        else
            unidas.append(t);
    }
    return unidas;
}

// Whether columns Desde to Hasta (closed) are all clear of Tapadas.
bool Libres(const QList<QPair<int, int>>& Tapadas, int Desde, int Hasta) {
    for (const auto& [a, b] : Tapadas)
        if (a <= Hasta && b >= Desde)
            return false;
    return true;
}

} // namespace

int TramoVisibleDeTitulo(const QList<QRect>& Marcos, qsizetype I, int Alto, const QRect& Area) {
    const QRect barra(Marcos[I].topLeft(), QSize(Marcos[I].width(), Alto));
    int mayor = 0;
    int libre = barra.left(); // the first column not yet known to be covered
    for (const auto& [desde, hasta] : ColumnasTapadas(Marcos, I, Alto, Area)) {
        mayor = std::max(mayor, desde - libre);
        libre = std::max(libre, hasta + 1);
    }
    return std::max(mayor, barra.right() + 1 - libre);
}

VistaTitulo VistaDeTitulo(const QList<QRect>& Marcos, qsizetype I, int Alto, int Botones,
                          const QRect& Area) {
    const QRect& marco = Marcos[I];
    const QList<QPair<int, int>> tapadas = ColumnasTapadas(Marcos, I, Alto, Area);
    const int izquierda = marco.left();
    if (tapadas.isEmpty())
        return VistaTitulo::Barra;
    if (!Libres(tapadas, izquierda, izquierda + std::min(Alto, marco.width()) - 1))
        return VistaTitulo::Nada;
    const int etiqueta = std::max(std::min(Alto, marco.width()), marco.width() - Botones);
    return Libres(tapadas, izquierda, izquierda + etiqueta - 1) ? VistaTitulo::Etiqueta
                                                                : VistaTitulo::Icono;
}
