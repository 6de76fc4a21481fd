#include "geometry/FuzzyOpSets.h"

#include "geometry/Arrays.h"
#include "geometry/CursorPoligonal.h"
#include "geometry/Segments.h"

#include <algorithm>
#include <cmath>

namespace FuzzyOpSets {

namespace {

// Ordinate of the line through a segment at x; a vertical segment gives the ordinate
// Sugerida brought into its own range, a one-point segment its ordinate.
double OrdenadaRecta(double xa, double ya, double xb, double yb, double x, double Sugerida) {
    if (xa == xb)
        return std::clamp(Sugerida, std::min(ya, yb), std::max(ya, yb));
    return ya + (x - xa) * ((yb - ya) / (xb - xa));
}

bool Horizontal(double xa, double ya, double xb, double yb) {
    return ya == yb && xa != xb;
}

// One sweep, the minimum or the maximum. Polylines are numbered 1 and 2 as the caller passes
// them; index 0 of the small arrays is unused so the numbers read as they do in the text.
template <bool Minimo> class Barrido {
public:
    Barrido(const QList<double>& X1, const QList<double>& Y1, const QList<double>& X2,
            const QList<double>& Y2, QList<double>& XR, QList<double>& YR)
        : X{nullptr, &X1, &X2}, Y{nullptr, &Y1, &Y2}, XR(XR), YR(YR) {
        Ultimo[1] = X1.size() - 1;
        Ultimo[2] = X2.size() - 1;
    }

    void Ejecutar() {
        Arrays::AñadirPunto(XR, x(1, 0), YR, y(1, 0));
        Indice[1] = 1;
        Indice[2] = 1;
        Seguida = x(1, 1) > x(2, 1) ? 2 : 1;
        // Every turn advances an index within two turns; the bound only guards against a loop
        // that malformed input (abscissas out of order) could cause.
        qsizetype guarda = 4 * (Ultimo[1] + Ultimo[2]) + 8;
        while (Indice[2] < Ultimo[2] && Indice[1] < Ultimo[1] && guarda-- > 0) {
            if (Seguida == 1)
                Paso(1, 2);
            if (Seguida == 2)
                Paso(2, 1);
        }
        Final();
    }

private:
    double x(int p, qsizetype k) const { return (*X[p])[k]; }
    double y(int p, qsizetype k) const { return (*Y[p])[k]; }

    // One step with A the followed polyline and B the other.
    void Paso(int A, int B) {
        qsizetype& a = Indice[A];
        qsizetype& b = Indice[B];
        const double xa = x(A, a), ya = y(A, a);
        const double xb = x(B, b), yb = y(B, b);
        bool dentro = false;
        if (xa <= xb) {
            const double v =
                Segments::ValorSegmento(x(B, b - 1), y(B, b - 1), xb, yb, xa, ya, dentro);
            const bool cruce = Minimo ? ya >= v : ya <= v;
            if (dentro && cruce) {
                Cruzar(A, a, B, b);
                Seguida = B;
            } else {
                Arrays::AñadirPunto(XR, xa, YR, ya);
            }
            ++a;
        } else {
            const double v =
                Segments::ValorSegmento(x(A, a - 1), y(A, a - 1), xa, ya, xb, yb, dentro);
            if (!dentro) {
                Cruzar(B, b, A, a);
                Seguida = B;
                ++a;
                return;
            }
            const bool salta = Minimo ? (A == 1 ? yb > v : yb >= v) : (A == 1 ? yb < v : yb <= v);
            if (salta) {
                ++b;
            } else {
                Cruzar(B, b, A, a);
                Seguida = B;
            }
        }
    }

    // Appends the meeting point of segment kp of polyline P (first) and segment kq of Q.
    void Cruzar(int P, qsizetype kp, int Q, qsizetype kq) {
        const double px0 = x(P, kp - 1), py0 = y(P, kp - 1), px1 = x(P, kp), py1 = y(P, kp);
        const double qx0 = x(Q, kq - 1), qy0 = y(Q, kq - 1), qx1 = x(Q, kq), qy1 = y(Q, kq);
        double xi = 0, yi = 0;
        Segments::InterseccionSegmentos(px0, py0, px1, py1, qx0, qy0, qx1, qy1, xi, yi);
        // Two segments on one sloped line (two L or two Gamma labels share one) or parallel
        // ones meet only after a tilt, far away: the point is kept within the abscissas both
        // segments cover, and its ordinate is then the lower (upper) of the two there, so it
        // always lies on the result.
        const double lo = std::max(std::min(px0, px1), std::min(qx0, qx1));
        const double hi = std::min(std::max(px0, px1), std::max(qx0, qx1));
        xi = lo <= hi ? std::clamp(xi, lo, hi) : std::clamp(xi, hi, lo);
        // A crossing with a horizontal segment lies at that segment's ordinate exactly: read
        // back from a steep line it would come out a few units in the last place off the
        // level, and the breakpoints that follow would be listed differently.
        const bool hp = Horizontal(px0, py0, px1, py1), hq = Horizontal(qx0, qy0, qx1, qy1);
        const bool puntoP = px0 == px1 && py0 == py1, puntoQ = qx0 == qx1 && qy0 == qy1;
        if ((hp && !hq && !puntoQ) || (hq && !hp && !puntoP)) {
            Arrays::AñadirPunto(XR, xi, YR, hp ? py0 : qy0);
            return;
        }
        const double vp = OrdenadaRecta(px0, py0, px1, py1, xi, yi);
        const double vq = OrdenadaRecta(qx0, qy0, qx1, qy1, xi, yi);
        yi = Minimo ? std::min(vp, vq) : std::max(vp, vq);
        Arrays::AñadirPunto(XR, xi, YR, yi);
    }

    // The sweep stops when either polyline reaches its last breakpoint, and the other may
    // still have breakpoints ahead: appending only the last point (or the rest of one
    // polyline, for the maximum) is right only when the stopped polyline ends on a stretch
    // at 0. A level line ends on a slope, and any polyline whose end was moved outwards
    // does too, so the stretch left is finished breakpoint by breakpoint, with the crossings
    // in between, as the lower (upper) of the two.
    void Final() {
        const double xs = XR.last();
        const qsizetype inicioCola = XR.size();
        qsizetype k1 = std::upper_bound(X[1]->cbegin(), X[1]->cend(), xs) - X[1]->cbegin();
        qsizetype k2 = std::upper_bound(X[2]->cbegin(), X[2]->cend(), xs) - X[2]->cbegin();
        double x0 = xs;
        double d0 = Valor(1, xs) - Valor(2, xs);
        while (k1 <= Ultimo[1] || k2 <= Ultimo[2]) {
            double xk;
            if (k2 > Ultimo[2] || (k1 <= Ultimo[1] && x(1, k1) <= x(2, k2)))
                xk = x(1, k1);
            else
                xk = x(2, k2);
            while (k1 <= Ultimo[1] && x(1, k1) == xk)
                ++k1;
            while (k2 <= Ultimo[2] && x(2, k2) == xk)
                ++k2;
            // Value just at xk: the last point of a vertical edge there, seen from the left.
            const double v1 = Valor(1, xk), v2 = Valor(2, xk);
            const double dk = v1 - v2;
            if ((d0 < 0 && dk > 0) || (d0 > 0 && dk < 0)) {
                const double xc = x0 + (xk - x0) * (d0 / (d0 - dk));
                // A polyline flat over the stretch gives the crossing its ordinate exactly.
                const double xm = (x0 + xk) / 2;
                double yc;
                if (Valor(1, x0) == v1 && Valor(1, xm) == v1)
                    yc = v1;
                else if (Valor(2, x0) == v2 && Valor(2, xm) == v2)
                    yc = v2;
                else {
                    const double v1c = Valor(1, xc), v2c = Valor(2, xc);
                    yc = Minimo ? std::min(v1c, v2c) : std::max(v1c, v2c);
                }
                AñadirCola(xc, yc, inicioCola);
            }
            AñadirCola(xk, Minimo ? std::min(v1, v2) : std::max(v1, v2), inicioCola);
            x0 = xk;
            d0 = dk;
        }
    }

    // Ordinate of polyline p at x (its first point with an abscissa at or beyond x).
    double Valor(int p, double xv) const {
        const QList<double>& XP = *X[p];
        if (xv <= XP.first())
            return y(p, 0);
        if (xv >= XP.last())
            return y(p, Ultimo[p]);
        const qsizetype k = std::lower_bound(XP.cbegin(), XP.cend(), xv) - XP.cbegin();
        if (XP[k] == xv)
            return y(p, k);
        return y(p, k - 1) + (xv - XP[k - 1]) * ((y(p, k) - y(p, k - 1)) / (XP[k] - XP[k - 1]));
    }

    // Appends a point of the finished stretch; a point of that stretch left in the middle of
    // a straight run is replaced, so the stretch holds only its corners.
    void AñadirCola(double xv, double yv, qsizetype inicioCola) {
        const qsizetype n = XR.size();
        if (n - 1 >= inicioCola && n >= 2) {
            const double ax = XR[n - 2], ay = YR[n - 2], bx = XR[n - 1], by = YR[n - 1];
            const double giro = (bx - ax) * (yv - ay) - (by - ay) * (xv - ax);
            if (xv > bx && std::abs(giro) <= 1e-12 * (std::abs(xv - ax) + 1)) {
                XR.removeLast();
                YR.removeLast();
            }
        }
        Arrays::AñadirPunto(XR, xv, YR, yv);
    }

    const QList<double>* X[3];
    const QList<double>* Y[3];
    QList<double>& XR;
    QList<double>& YR;
    qsizetype Ultimo[3] = {0, 0, 0};
    qsizetype Indice[3] = {0, 0, 0};
    int Seguida = 1;
};

bool Valida(const QList<double>& X, const QList<double>& Y) {
    return X.size() >= 2 && Y.size() >= X.size();
}

bool TieneLadoVertical(const QList<double>& X, const QList<double>& Y) {
    const qsizetype n = std::min(X.size(), Y.size());
    for (qsizetype i = 0; i + 1 < n; ++i)
        if (X[i] == X[i + 1] && Y[i] != Y[i + 1])
            return true;
    return false;
}

// Appends a point unless it repeats the last one exactly; a vertical side, two points at one
// abscissa, is kept.
void Anadir(QList<double>& X, QList<double>& Y, double x, double y) {
    if (!X.isEmpty() && X.constLast() == x && Y.constLast() == y)
        return;
    X.append(x);
    Y.append(y);
}

// Whether a polyline with a vertical side at a breakpoint meets the result there only at one
// end of that side: the result arrives along it and the other polyline takes over, or the
// other way round, which makes a corner.
bool Relevo(bool punto, double antes, double alto, double tras, double v) {
    return punto && alto != v && (antes == v || tras == v);
}

// Pointwise minimum (maximum) of two polylines of which at least one rises or falls
// vertically. The sweep keeps strictly increasing abscissas and so would turn a vertical side
// into a slope (a rectangle into a triangle) or lose it; here a vertical side stays vertical:
// at each breakpoint the result is given as it arrives, at its highest and as it leaves.
// Elsewhere it keeps what the sweep keeps: the breakpoints of the polyline followed and the
// crossings.
template <bool Minimo>
void Envolvente(const QList<double>& X1, const QList<double>& Y1, const QList<double>& X2,
                const QList<double>& Y2, QList<double>& XR, QList<double>& YR) {
    auto elegir = [](double p, double q) { return Minimo ? std::min(p, q) : std::max(p, q); };
    CursorPoligonal a = CursorPoligonal::Paralela(X1, Y1), b = CursorPoligonal::Paralela(X2, Y2);
    double uAntes = 0, aDespues = 0, bDespues = 0;
    bool primero = true;
    while (a.p < a.n || b.p < b.n) {
        const double u = std::min(a.Siguiente(), b.Siguiente());
        double aAntes, aTras, aAlto, bAntes, bTras, bAlto;
        const bool pa = a.En(u, aAntes, aTras, aAlto);
        const bool pb = b.En(u, bAntes, bTras, bAlto);
        if (!primero) {
            const double d0 = aDespues - bDespues, d1 = aAntes - bAntes;
            if ((d0 < 0 && d1 > 0) || (d0 > 0 && d1 < 0)) {
                const double t = d0 / (d0 - d1);
                Anadir(XR, YR, uAntes + (u - uAntes) * t, aDespues + (aAntes - aDespues) * t);
            }
        }
        const double vAntes = elegir(aAntes, bAntes), vAlto = elegir(aAlto, bAlto),
                     vTras = elegir(aTras, bTras);
        if (vAntes != vAlto || vAlto != vTras) {
            Anadir(XR, YR, u, vAntes);
            Anadir(XR, YR, u, vAlto);
            Anadir(XR, YR, u, vTras);
        } else if ((pa && aAlto == vAlto) || (pb && bAlto == vAlto) ||
                   Relevo(pa, aAntes, aAlto, aTras, vAlto) ||
                   Relevo(pb, bAntes, bAlto, bTras, vAlto)) {
            // A breakpoint of the polyline followed; the other's breakpoints add nothing.
            Anadir(XR, YR, u, vAlto);
        }
        aDespues = aTras;
        bDespues = bTras;
        uAntes = u;
        primero = false;
    }
}

} // namespace

void InterseccionConjuntos(QList<double>& X1, QList<double>& Y1, QList<double>& X2,
                           QList<double>& Y2, QList<double>& XR, QList<double>& YR) {
    XR.clear();
    YR.clear();
    if (!Valida(X1, Y1) || !Valida(X2, Y2))
        return;
    Arrays::IgualarExtremos(X1, Y1, X2, Y2);
    if (TieneLadoVertical(X1, Y1) || TieneLadoVertical(X2, Y2))
        Envolvente<true>(X1, Y1, X2, Y2, XR, YR);
    else
        Barrido<true>(X1, Y1, X2, Y2, XR, YR).Ejecutar();
}

void UnionConjuntos(QList<double>& X1, QList<double>& Y1, QList<double>& X2, QList<double>& Y2,
                    QList<double>& XR, QList<double>& YR) {
    XR.clear();
    YR.clear();
    const bool v1 = Valida(X1, Y1), v2 = Valida(X2, Y2);
    if (!v1 || !v2) {
        if (v1 || v2) {
            const QList<double>& XO = v1 ? X1 : X2;
            const QList<double>& YO = v1 ? Y1 : Y2;
            for (qsizetype k = 0; k < XO.size(); ++k)
                Arrays::AñadirPunto(XR, XO[k], YR, YO[k]);
        }
        return;
    }
    Arrays::IgualarExtremos(X1, Y1, X2, Y2);
    if (TieneLadoVertical(X1, Y1) || TieneLadoVertical(X2, Y2))
        Envolvente<false>(X1, Y1, X2, Y2, XR, YR);
    else
        Barrido<false>(X1, Y1, X2, Y2, XR, YR).Ejecutar();
}

} // namespace FuzzyOpSets
