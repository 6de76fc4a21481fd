#pragma once

#include <QList>

#include <algorithm>
#include <limits>

// Walks a polyline along increasing abscissas, giving at each abscissa u the value just
// before it, the value just after it and the highest value at it (they differ where a
// vertical edge stands at u). Outside its range the polyline is 0.
struct CursorPoligonal {
    const double* X; // abscissa of point i at X[i * paso], its ordinate at Y[i * paso]
    const double* Y;
    qsizetype n;
    qsizetype paso;
    qsizetype p = 0; // first point not yet passed

    static CursorPoligonal Paralela(const QList<double>& X, const QList<double>& Y) {
        return {X.constData(), Y.constData(), std::min(X.size(), Y.size()), 1};
    }
    static CursorPoligonal Plana(const QList<double>& P) {
        return {P.constData(), P.constData() + 1, P.size() / 2, 2};
    }
    static CursorPoligonal Plana(const double* P, qsizetype Puntos) {
        return {P, P + 1, Puntos, 2};
    }
    double x(qsizetype i) const { return X[i * paso]; }
    double y(qsizetype i) const { return Y[i * paso]; }

    double Siguiente() const { return p < n ? x(p) : std::numeric_limits<double>::infinity(); }

    // Returns whether u is a breakpoint of the polyline.
    bool En(double u, double& antes, double& despues, double& alto) {
        if (p < n && x(p) == u) {
            qsizetype q = p;
            alto = y(p);
            for (; q < n && x(q) == u; ++q)
                alto = std::max(alto, y(q));
            antes = p > 0 ? y(p) : 0;
            despues = q < n ? y(q - 1) : 0;
            p = q;
            return true;
        }
        if (p == 0 || p >= n) {
            antes = despues = alto = 0;
        } else {
            const double v = y(p - 1) + (y(p) - y(p - 1)) * (u - x(p - 1)) / (x(p) - x(p - 1));
            antes = despues = alto = v;
        }
        return false;
    }
};

// Room for a flat polyline of up to n points: on the stack for every usual shape, so building
// one per label costs no list bookkeeping; a long extended shape goes to Reserva, whose
// storage is kept from one evaluation to the next.
template <qsizetype N> struct PilaPuntos {
    double pila[2 * N];
    double* Reservar(qsizetype n, QList<double>& Reserva) {
        if (n <= N)
            return pila;
        Reserva.resize(2 * n);
        return Reserva.data();
    }
};
