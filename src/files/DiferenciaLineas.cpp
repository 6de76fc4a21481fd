#include "files/DiferenciaLineas.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace DiferenciaLineas {

namespace {

using Pares = std::vector<std::pair<int, int>>; // (line of A, line of B) kept

// Lines as numbers, equal lines the same number: a file of two megabytes has a great many lines,
// and the searches below compare them over and over.
struct Numeradas {
    std::vector<int> a, b;
    std::vector<bool> enBlanco; // by number
};

// The lines of Antiguas from Desde up to the last Cola and of Nuevas likewise, numbered.
Numeradas Numerar(const QList<QStringView>& Antiguas, const QList<QStringView>& Nuevas,
                  qsizetype Desde, qsizetype Cola) {
    Numeradas r;
    QHash<QStringView, int> numeros;
    numeros.reserve(Antiguas.size() + Nuevas.size() - 2 * (Desde + Cola));
    auto numero = [&](QStringView linea) {
        const auto it = numeros.constFind(linea);
        if (it != numeros.constEnd())
            return it.value();
        const int n = int(numeros.size());
        numeros.insert(linea, n);
        r.enBlanco.push_back(EnBlanco(linea));
        return n;
    };
    for (qsizetype i = Desde; i < Antiguas.size() - Cola; ++i)
        r.a.push_back(numero(Antiguas[i]));
    for (qsizetype j = Desde; j < Nuevas.size() - Cola; ++j)
        r.b.push_back(numero(Nuevas[j]));
    return r;
}

// Aligns two sequences of line numbers, keeping pairs of equal lines in the same order in both.
class Alineacion {
public:
    Alineacion(const std::vector<int>& A, const std::vector<int>& B, int Numeros, qsizetype Maximo)
        : a(A), b(B), maximo(Maximo), cuentaA(size_t(Numeros), 0), cuentaB(size_t(Numeros), 0),
          posA(size_t(Numeros), 0) {}

    // The lines of a[x0, x1) and b[y0, y1) kept, added to Kept in no particular order.
    void Alinear(int x0, int x1, int y0, int y1, Pares& Kept) {
        std::vector<Rango> pendientes{{x0, x1, y0, y1}};
        while (!pendientes.empty()) {
            Rango r = pendientes.back();
            pendientes.pop_back();
            // The common head and tail first: a correction changes a few lines of a long file.
            // The tail never reaches into the head, so a line repeated around the change counts
            // once.
            while (r.x0 < r.x1 && r.y0 < r.y1 && a[size_t(r.x0)] == b[size_t(r.y0)])
                Kept.emplace_back(r.x0++, r.y0++);
            while (r.x0 < r.x1 && r.y0 < r.y1 && a[size_t(r.x1 - 1)] == b[size_t(r.y1 - 1)])
                Kept.emplace_back(--r.x1, --r.y1);
            if (r.x0 == r.x1 || r.y0 == r.y1)
                continue;
            Contar(r);
            // Each line not found in the other text is one edit at least: a part with more than
            // maximo of them (a text pasted over another) is not searched in vain.
            const qsizetype minimo = qsizetype(r.x1 - r.x0) + (r.y1 - r.y0) - 2 * comunes;
            if (minimo <= maximo && Buscar(r, Kept)) {
                Descontar();
                continue;
            }
            // Too many edits to search: the lines found once in each, in the same order in
            // both, are kept, and each part between two of them is aligned on its own.
            const Pares anclas = Unicas(r);
            Descontar();
            int x = r.x0, y = r.y0;
            for (const auto& [ax, ay] : anclas) {
                pendientes.push_back({x, ax, y, ay});
                Kept.emplace_back(ax, ay);
                x = ax + 1;
                y = ay + 1;
            }
            if (!anclas.empty())
                pendientes.push_back({x, r.x1, y, r.y1});
        }
    }

private:
    struct Rango {
        int x0, x1, y0, y1;
    };

    // The greedy forward search: for each number of edits d, the furthest point reached on each
    // diagonal k = x - y (x lines of A and y lines of B consumed). False when more than maximo
    // edits are needed. Once the end is found within maximo, the search runs again keeping each
    // d's row (about d² entries in all) to walk the path back, so a search in vain keeps nothing.
    bool Buscar(const Rango& r, Pares& Kept) const {
        const int* const pa = a.data() + r.x0;
        const int* const pb = b.data() + r.y0;
        const int n = r.x1 - r.x0, m = r.y1 - r.y0;
        const int tope = int(std::min<qsizetype>(maximo, qsizetype(n) + m));
        std::vector<int> v(size_t(2 * tope + 3), 0);
        const int centro = tope + 1;
        std::vector<std::vector<int>> filas;
        // The fewest edits, or -1 when they are more than tope.
        auto avanzar = [&](bool guardar) {
            for (int d = 0; d <= tope; ++d) {
                for (int k = -d; k <= d; k += 2) {
                    int x = (k == -d ||
                             (k != d && v[size_t(centro + k - 1)] < v[size_t(centro + k + 1)]))
                                ? v[size_t(centro + k + 1)]
                                : v[size_t(centro + k - 1)] + 1;
                    int y = x - k;
                    while (x < n && y < m && pa[x] == pb[y]) {
                        ++x;
                        ++y;
                    }
                    v[size_t(centro + k)] = x;
                    if (x >= n && y >= m)
                        return d;
                }
                if (guardar)
                    filas.emplace_back(v.begin() + (centro - d), v.begin() + (centro + d + 1));
            }
            return -1;
        };
        const int fin = avanzar(false);
        if (fin < 0)
            return false;
        std::fill(v.begin(), v.end(), 0);
        filas.reserve(size_t(fin));
        avanzar(true);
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
                Kept.emplace_back(r.x0 + x - 1, r.y0 + y - 1);
            x = xPrevio;
            y = yPrevio;
        }
        for (; x > 0; --x, --y)
            Kept.emplace_back(r.x0 + x - 1, r.y0 + y - 1);
        return true;
    }

    // How often each line occurs in a[x0, x1) and in b[y0, y1), and how many lines the two have
    // in common counted with repetition (no alignment keeps more). Descontar sets the counts back
    // to zero.
    void Contar(const Rango& r) {
        comunes = 0;
        for (int x = r.x0; x < r.x1; ++x) {
            const size_t n = size_t(a[size_t(x)]);
            if (cuentaA[n]++ == 0)
                vistos.push_back(int(n));
            posA[n] = x;
        }
        for (int y = r.y0; y < r.y1; ++y) {
            const size_t n = size_t(b[size_t(y)]);
            if (cuentaB[n]++ < cuentaA[n])
                ++comunes;
            if (cuentaA[n] == 0 && cuentaB[n] == 1)
                vistos.push_back(int(n));
        }
    }
    void Descontar() {
        for (const int n : vistos)
            cuentaA[size_t(n)] = cuentaB[size_t(n)] = 0;
        vistos.clear();
    }

    // The lines that occur once in a[x0, x1) and once in b[y0, y1), the most of them that keep
    // the same order in both (the longest increasing run of their places in A, taken in B's
    // order), in B's order. Needs the counts of Contar.
    Pares Unicas(const Rango& r) const {
        Pares candidatos;
        for (int y = r.y0; y < r.y1; ++y) {
            const size_t n = size_t(b[size_t(y)]);
            if (cuentaA[n] == 1 && cuentaB[n] == 1)
                candidatos.emplace_back(posA[n], y);
        }

        // Patience: colas[i] is the candidate ending the best run of i + 1 found so far, the
        // one with the smallest place in A.
        std::vector<int> colas, previo(candidatos.size(), -1);
        for (size_t i = 0; i < candidatos.size(); ++i) {
            const auto sitio =
                std::lower_bound(colas.begin(), colas.end(), candidatos[i].first,
                                 [&](int c, int x) { return candidatos[size_t(c)].first < x; });
            if (sitio != colas.begin())
                previo[i] = *(sitio - 1);
            if (sitio == colas.end())
                colas.push_back(int(i));
            else
                *sitio = int(i);
        }
        Pares anclas;
        for (int i = colas.empty() ? -1 : colas.back(); i >= 0; i = previo[size_t(i)])
            anclas.push_back(candidatos[size_t(i)]);
        std::reverse(anclas.begin(), anclas.end());
        return anclas;
    }

    const std::vector<int>& a;
    const std::vector<int>& b;
    const qsizetype maximo;
    std::vector<int> cuentaA, cuentaB, posA; // by line number, zero between two calls
    std::vector<int> vistos;                 // the line numbers counted
    qsizetype comunes = 0;
};

} // namespace

bool EnBlanco(QStringView Linea) {
    return std::all_of(Linea.begin(), Linea.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

QList<qsizetype> Conservadas(const QList<QStringView>& Antiguas, const QList<QStringView>& Nuevas,
                             qsizetype Maximo) {
    QList<qsizetype> r(Nuevas.size(), -1);
    // The common head and tail at once, before anything is numbered: a correction changes a few
    // lines of a long file. (Keeping them never keeps fewer lines with text.)
    const qsizetype na = Antiguas.size(), nn = Nuevas.size(), comunes = std::min(na, nn);
    qsizetype cabeza = 0, cola = 0;
    for (; cabeza < comunes && Antiguas[cabeza] == Nuevas[cabeza]; ++cabeza)
        r[cabeza] = cabeza;
    for (; cola < comunes - cabeza && Antiguas[na - 1 - cola] == Nuevas[nn - 1 - cola]; ++cola)
        r[nn - 1 - cola] = na - 1 - cola;
    const Numeradas l = Numerar(Antiguas, Nuevas, cabeza, cola);
    const int numeros = int(l.enBlanco.size());
    // The lines of a text with text in them, or the blank ones: their numbers and places.
    struct Parte {
        std::vector<int> numeros, lineas;
    };
    auto parte = [&](const std::vector<int>& texto, bool enBlanco) {
        Parte p;
        for (size_t i = 0; i < texto.size(); ++i)
            if (l.enBlanco[size_t(texto[i])] == enBlanco) {
                p.numeros.push_back(texto[i]);
                p.lineas.push_back(int(i));
            }
        return p;
    };

    // The lines with text in them first, as if the blank ones were not there: keeping one keeps
    // its bytes and its line end, keeping a blank line only its end.
    const Parte llenasA = parte(l.a, false), llenasB = parte(l.b, false);
    Pares llenas;
    Alineacion(llenasA.numeros, llenasB.numeros, numeros, Maximo)
        .Alinear(0, int(llenasA.numeros.size()), 0, int(llenasB.numeros.size()), llenas);
    std::sort(llenas.begin(), llenas.end());
    for (auto& [i, j] : llenas) {
        i = llenasA.lineas[size_t(i)];
        j = llenasB.lineas[size_t(j)];
        r[cabeza + j] = cabeza + i;
    }

    // Then the blank lines between each two lines kept (and before the first, after the last).
    const Parte blancasA = parte(l.a, true), blancasB = parte(l.b, true);
    Alineacion blancas(blancasA.numeros, blancasB.numeros, numeros, Maximo);
    auto desde = [](const Parte& p, int linea) {
        return int(std::lower_bound(p.lineas.begin(), p.lineas.end(), linea) - p.lineas.begin());
    };
    llenas.emplace_back(int(l.a.size()), int(l.b.size()));
    int x = 0, y = 0;
    Pares kept;
    for (const auto& [i, j] : llenas) {
        blancas.Alinear(desde(blancasA, x), desde(blancasA, i), desde(blancasB, y),
                        desde(blancasB, j), kept);
        x = i + 1;
        y = j + 1;
    }
    for (const auto& [i, j] : kept)
        r[cabeza + blancasB.lineas[size_t(j)]] = cabeza + blancasA.lineas[size_t(i)];
    return r;
}

} // namespace DiferenciaLineas
