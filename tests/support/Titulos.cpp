#include "support/Titulos.h"

#include <QPair>

#include <algorithm>

int TramoVisibleDeTitulo(const QList<QRect>& Marcos, qsizetype I, int Alto, const QRect& Area) {
    const QRect barra = QRect(Marcos[I].topLeft(), QSize(Marcos[I].width(), Alto));
    if (barra.top() < Area.top() || barra.bottom() > Area.bottom())
        return 0;
    const int izquierda = std::max(barra.left(), Area.left());
    const int derecha = std::min(barra.right(), Area.right());
    if (derecha < izquierda)
        return 0;
    // The columns of the bar that the frames above cover, as closed intervals.
    QList<QPair<int, int>> tapadas;
    for (qsizetype j = I + 1; j < Marcos.size(); ++j)
        if (Marcos[j].intersects(barra))
            tapadas.append(
                {std::max(izquierda, Marcos[j].left()), std::min(derecha, Marcos[j].right())});
    std::sort(tapadas.begin(), tapadas.end());
    int mayor = 0;
    int libre = izquierda; // the first column not yet known to be covered
    for (const auto& [desde, hasta] : tapadas) {
        mayor = std::max(mayor, desde - libre);
        libre = std::max(libre, hasta + 1);
    }
    return std::max(mayor, derecha + 1 - libre);
}

VistaTitulo VistaDeTitulo(const QList<QRect>& Marcos, qsizetype I, int Alto, int Botones,
                          const QRect& Area) {
    const QRect& marco = Marcos[I];
    auto visto = [&](int ancho) {
        const QRect parte(marco.topLeft(), QSize(std::max(1, ancho), Alto));
        if (!Area.contains(parte))
            return false;
        for (qsizetype j = I + 1; j < Marcos.size(); ++j)
            if (Marcos[j].intersects(parte))
                return false;
        return true;
    };
    if (visto(marco.width()))
        return VistaTitulo::Barra;
    if (!visto(std::min(Alto, marco.width())))
        return VistaTitulo::Nada;
    return visto(marco.width() - Botones) ? VistaTitulo::Etiqueta : VistaTitulo::Icono;
}
