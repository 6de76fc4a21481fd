#include "files/DiferenciaLineas.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace DiferenciaLineas {

namespace {

// Lines compared by a hash first: a file of two megabytes has a great many lines, and most
// comparisons of the search are between lines that differ.
struct Lineas {
    const QList<QStringView>& Texto;
    std::vector<size_t> Hash;
    qsizetype Desde;
    int Cuantas;

    Lineas(const QList<QStringView>& T, qsizetype D, qsizetype N)
        : Texto(T), Desde(D), Cuantas(int(N)) {
        Hash.reserve(size_t(N));
        for (qsizetype i = 0; i < N; ++i)
            Hash.push_back(qHash(T[D + i]));
    }
    QStringView operator[](int i) const { return Texto[Desde + i]; }
};

bool Iguales(const Lineas& a, int i, const Lineas& b, int j) {
    return a.Hash[size_t(i)] == b.Hash[size_t(j)] && a[i] == b[j];
}

// The greedy forward search: for each number of edits d, the furthest point reached on each
// diagonal k = x - y (x lines of A and y lines of B consumed). Each d's row is kept, which costs
// about d² entries in all, to walk the path back. Marks in Kept, for each line of B it keeps,
// the line of A. False when more than Maximo edits are needed.
bool Buscar(const Lineas& a, const Lineas& b, qsizetype Maximo, QList<qsizetype>& Kept) {
    const int n = a.Cuantas, m = b.Cuantas;
    const int tope = int(std::min<qsizetype>(Maximo, qsizetype(n) + m));
    std::vector<int> v(size_t(2 * tope + 3), 0);
    const int centro = tope + 1;
    std::vector<std::vector<int>> filas;
    int fin = -1;
    for (int d = 0; d <= tope && fin < 0; ++d) {
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[size_t(centro + k - 1)] < v[size_t(centro + k + 1)]))
                        ? v[size_t(centro + k + 1)]
                        : v[size_t(centro + k - 1)] + 1;
            int y = x - k;
            while (x < n && y < m && Iguales(a, x, b, y)) {
                ++x;
                ++y;
            }
            v[size_t(centro + k)] = x;
            if (x >= n && y >= m) {
                fin = d;
                break;
            }
        }
        filas.emplace_back(v.begin() + (centro - d), v.begin() + (centro + d + 1));
    }
    if (fin < 0)
        return false;
    // Back from the end: each step is one edit followed by a run of kept lines.
    int x = n, y = m;
    for (int d = fin; d > 0; --d) {
        const std::vector<int>& antes = filas[size_t(d - 1)];
        auto en = [&](int k) { return antes[size_t(k + d - 1)]; };
        const int k = x - y;
        const bool baja = k == -d || (k != d && en(k - 1) < en(k + 1));
        const int kPrevio = baja ? k + 1 : k - 1;
        const int xPrevio = en(kPrevio), yPrevio = xPrevio - kPrevio;
        const int xMedio = baja ? xPrevio : xPrevio + 1;
        for (; x > xMedio; --x, --y)
            Kept[b.Desde + y - 1] = a.Desde + x - 1;
        x = xPrevio;
        y = yPrevio;
    }
    for (; x > 0; --x, --y)
        Kept[b.Desde + y - 1] = a.Desde + x - 1;
    return true;
}

} // namespace

QList<qsizetype> Conservadas(const QList<QStringView>& Antiguas, const QList<QStringView>& Nuevas,
                             qsizetype Maximo) {
    const qsizetype na = Antiguas.size(), nn = Nuevas.size();
    QList<qsizetype> r(nn, -1);
    // The common head and tail first: a correction changes a few lines of a long file. The tail
    // never reaches into the head, so a line repeated around the change counts once.
    const qsizetype comunes = std::min(na, nn);
    qsizetype cabeza = 0;
    while (cabeza < comunes && Antiguas[cabeza] == Nuevas[cabeza]) {
        r[cabeza] = cabeza;
        ++cabeza;
    }
    qsizetype cola = 0;
    while (cola < comunes - cabeza && Antiguas[na - 1 - cola] == Nuevas[nn - 1 - cola]) {
        r[nn - 1 - cola] = na - 1 - cola;
        ++cola;
    }
    const Lineas a(Antiguas, cabeza, na - cabeza - cola);
    const Lineas b(Nuevas, cabeza, nn - cabeza - cola);
    if (a.Cuantas > 0 && b.Cuantas > 0) {
        QList<qsizetype> medio = r;
        if (Buscar(a, b, Maximo, medio))
            r = std::move(medio);
    }
    return r;
}

} // namespace DiferenciaLineas
