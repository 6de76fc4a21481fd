#include "geometry/Arrays.h"

namespace Arrays {

void IgualarExtremos(QList<double>& XA, QList<double>& YA, QList<double>& XB, QList<double>& YB) {
    if (XA.isEmpty() || XB.isEmpty())
        return;
    // An end that must reach further gets a new point there with the ordinate of the old end,
    // so no polyline changes inside its own range (moving the old end point would turn a steep
    // side at the bound into a gentler slope).
    YA.resize(XA.size());
    YB.resize(XB.size());
    if (XA.first() < XB.first()) {
        const double y = YB.first();
        XB.prepend(XA.first());
        YB.prepend(y);
    } else if (XA.first() > XB.first()) {
        const double y = YA.first();
        XA.prepend(XB.first());
        YA.prepend(y);
    }
    if (XA.last() < XB.last()) {
        const double y = YA.last();
        XA.append(XB.last());
        YA.append(y);
    } else if (XA.last() > XB.last()) {
        const double y = YB.last();
        XB.append(XA.last());
        YB.append(y);
    }
}

void AñadirPunto(QList<double>& X, double x, QList<double>& Y, double y) {
    if (!X.isEmpty() && !(X.constLast() < x))
        return;
    // Y follows the size of X, whatever it held before; the sweeps keep them equal, and
    // then the resize call is spared on every point.
    if (Y.size() != X.size())
        Y.resize(X.size());
    X.append(x);
    Y.append(y);
}

void CopiarArray(const QList<double>& Origen, QList<double>& Destino) {
    if (Origen.isEmpty())
        return;
    Destino.resize(Origen.size());
    std::copy(Origen.cbegin(), Origen.cend(), Destino.begin());
}

void SepararPuntos(const QList<double>& Puntos, QList<double>& X, QList<double>& Y) {
    const qsizetype u = Puntos.isEmpty() ? 0 : Puntos.size() - 1;
    const qsizetype n = u / 2 + 1;
    X.resize(n);
    Y.resize(n);
    // Only whole pairs are copied: an unpaired last value is dropped and its point stays (0, 0).
    for (qsizetype k = 0; k < n; ++k) {
        const bool par = 2 * k + 1 < Puntos.size();
        X[k] = par ? Puntos[2 * k] : 0.0;
        Y[k] = par ? Puntos[2 * k + 1] : 0.0;
    }
}

} // namespace Arrays
