#include "geometry/Arrays.h"

namespace Arrays {

void IgualarExtremos(QList<double>& XA, QList<double>& YA, QList<double>& XB, QList<double>& YB) {
    Q_UNUSED(YA);
    Q_UNUSED(YB);
    if (XA.isEmpty() || XB.isEmpty())
        return;
    if (XA.first() < XB.first())
        XB.first() = XA.first();
    else if (XA.first() > XB.first())
        XA.first() = XB.first();
    if (XA.last() < XB.last())
        XA.last() = XB.last();
    else if (XA.last() > XB.last())
        XB.last() = XA.last();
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
