#include "shell/OrdenVentanas.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <tuple>

namespace OrdenVentanas {

namespace {

// A frame's limits along the direction the windows of a line follow each other (Largo) and
// across it (Ancho).
struct Limites {
    int MinLargo = 0, MaxLargo = 0, MinAncho = 0, MaxAncho = 0;
};

Limites LimitesDe(const Marco& m, bool Horizontal) {
    const QSize minimo = m.Minimo.expandedTo(QSize(1, 1));
    const QSize maximo = m.Maximo.expandedTo(minimo);
    if (Horizontal)
        return {minimo.height(), maximo.height(), minimo.width(), maximo.width()};
    return {minimo.width(), maximo.width(), minimo.height(), maximo.height()};
}

// The smallest sizes along a line: their sum, and the largest of them.
struct Minimos {
    int Suma = 0, Mayor = 0;
};

Minimos MinimosDe(const QList<Limites>& Linea) {
    Minimos m;
    for (const Limites& l : Linea) {
        m.Suma += l.MinLargo;
        m.Mayor = std::max(m.Mayor, l.MinLargo);
    }
    return m;
}

// The sizes along a line whose windows all fit at their smallest: as equal as their limits
// allow, adding up to Largo where their largest sizes reach that far.
QList<int> Repartir(const QList<Limites>& L, int Largo) {
    auto medida = [](const Limites& l, int t) { return std::clamp(t, l.MinLargo, l.MaxLargo); };
    auto suma = [&](int t) {
        long long s = 0;
        for (const Limites& l : L)
            s += medida(l, t);
        return s;
    };
    // The largest share that the line holds.
    int bajo = 0, alto = Largo;
    while (bajo < alto) {
        const int medio = bajo + (alto - bajo + 1) / 2;
        if (suma(medio) <= Largo)
            bajo = medio;
        else
            alto = medio - 1;
    }
    QList<int> r;
    for (const Limites& l : L)
        r << medida(l, bajo);
    // The pixels that do not divide evenly go to the last window that can still grow.
    long long resto = Largo - suma(bajo);
    for (qsizetype i = r.size() - 1; i >= 0 && resto > 0; --i) {
        const int mas = int(std::min<long long>(resto, L[i].MaxLargo - r[i]));
        r[i] += mas;
        resto -= mas;
    }
    return r;
}

// One way of tiling: the windows in lines (columns of a horizontal tiling, rows of a vertical
// one), Orden[0 .. Cuantas[0]) in the first line, the next Cuantas[1] in the second, and so on.
struct Plan {
    QList<int> Orden;           // the windows, line after line
    QList<int> Cuantas;         // windows in each line
    QList<int> Anchos;          // each line's width across, where the lines lie side by side
    bool Solapan = false;       // some window lies over another
    bool SolapanLineas = false; // the lines overlap one another
    int PasoLineas = 0;         // how far one line starts from the one before where they overlap
    int Visible = std::numeric_limits<int>::max(); // the least a window shows of itself
    int Lineas() const { return int(Cuantas.size()); }
};

// The limits across of a line: as wide as its widest window at its smallest, and as far as its
// windows may grow.
Limites LimitesDeLinea(const QList<Limites>& Linea) {
    Limites r{1, 1, 0, 0};
    for (const Limites& l : Linea) {
        r.MinLargo = std::max(r.MinLargo, l.MinAncho);
        r.MaxLargo = std::max(r.MaxLargo, l.MaxAncho);
    }
    r.MaxLargo = std::max(r.MaxLargo, r.MinLargo);
    return r;
}

QList<Limites> LineaDe(const QList<Limites>& L, const QList<int>& Orden, int Primera, int Cuantas) {
    QList<Limites> r;
    for (int k = 0; k < Cuantas; ++k)
        r << L[Orden[Primera + k]];
    return r;
}

Plan Planear(const QList<Limites>& L, const QList<int>& Orden, const QList<int>& Cuantas, int Largo,
             int Ancho) {
    Plan p;
    p.Orden = Orden;
    p.Cuantas = Cuantas;
    const int lineas = p.Lineas();
    auto solapan = [&p](int paso) {
        p.Solapan = true;
        p.Visible = std::min(p.Visible, paso);
    };
    // Side by side, each line as wide as its windows need at least; where they need more than
    // the area, the lines overlap, each starting evenly further across.
    QList<Limites> anchos;
    long long suma = 0;
    int minAncho = 1;
    for (int j = 0, primera = 0; j < lineas; primera += Cuantas[j], ++j) {
        anchos << LimitesDeLinea(LineaDe(L, Orden, primera, Cuantas[j]));
        suma += anchos.last().MinLargo;
        minAncho = std::max(minAncho, anchos.last().MinLargo);
    }
    if (lineas > 1 && suma > Ancho) {
        p.SolapanLineas = true;
        p.PasoLineas = std::max(0, (Ancho - minAncho) / (lineas - 1));
        solapan(p.PasoLineas);
    } else {
        p.Anchos = Repartir(anchos, Ancho);
        p.Visible = std::min(p.Visible, *std::min_element(p.Anchos.begin(), p.Anchos.end()));
    }
    for (int j = 0, primera = 0; j < lineas; primera += Cuantas[j], ++j) {
        const QList<Limites> linea = LineaDe(L, Orden, primera, Cuantas[j]);
        const Minimos minimos = MinimosDe(linea);
        if (minimos.Suma <= Largo || linea.size() < 2) {
            const QList<int> tams = Repartir(linea, Largo);
            p.Visible = std::min(p.Visible, *std::min_element(tams.begin(), tams.end()));
        } else {
            solapan(std::max(0, (Largo - minimos.Mayor) / int(linea.size() - 1)));
        }
    }
    return p;
}

// The windows of L, in the order Orden, shared among the fewest lines in which none overlaps
// another, each line holding windows one after another in that order: of those, the lines
// least wide across in all. Empty where no such lines fit the area. Each window's sizes at
// their smallest along the line (their sum at most Largo) and across it (the widest in the
// line), so a window of one size counts at its size.
QList<int> LineasSinSolape(const QList<Limites>& L, const QList<int>& Orden, int Largo, int Ancho) {
    const int n = int(Orden.size());
    constexpr long long kSinCamino = std::numeric_limits<long long>::max() / 4;
    // Ancho[j][i]: the least width across of the first i windows in j lines; Corte, where the
    // last of those lines starts.
    QList<QList<long long>> ancho(1, QList<long long>(n + 1, kSinCamino));
    QList<QList<int>> corte(1, QList<int>(n + 1, 0));
    ancho[0][0] = 0;
    for (int j = 1; j <= n; ++j) {
        ancho << QList<long long>(n + 1, kSinCamino);
        corte << QList<int>(n + 1, 0);
        for (int i = 1; i <= n; ++i) {
            long long largo = 0;
            int anchoLinea = 0;
            // The line of windows Orden[k .. i), growing toward its start.
            for (int k = i - 1; k >= j - 1; --k) {
                largo += L[Orden[k]].MinLargo;
                anchoLinea = std::max(anchoLinea, L[Orden[k]].MinAncho);
                if (largo > Largo)
                    break;
                if (ancho[j - 1][k] == kSinCamino)
                    continue;
                const long long a = ancho[j - 1][k] + anchoLinea;
                if (a < ancho[j][i]) {
                    ancho[j][i] = a;
                    corte[j][i] = k;
                }
            }
        }
        if (ancho[j][n] <= Ancho) {
            QList<int> cuantas(j);
            for (int l = j, fin = n; l > 0; --l) {
                cuantas[l - 1] = fin - corte[l][fin];
                fin = corte[l][fin];
            }
            return cuantas;
        }
    }
    return {};
}

// The windows of L shared among lines in which none overlaps another, in any order, wherever
// some sharing does so: of those found, the fewest lines, then the least wide across in all.
// The lines are in the order of their first windows, each window after the ones opened before
// it. Empty where none is found. The widest windows are placed first, each in the first line
// with room along it or in a line of its own, which is then as wide as that window; the search
// gives up after a bounded number of steps, so a great many windows cost no more than that.
QList<QList<int>> LineasSueltas(const QList<Limites>& L, int Largo, int Ancho) {
    const int n = int(L.size());
    long long superficie = 0;
    for (const Limites& l : L) {
        if (l.MinLargo > Largo || l.MinAncho > Ancho)
            return {};
        superficie += (long long)l.MinLargo * l.MinAncho;
    }
    if (superficie > (long long)Largo * Ancho)
        return {};
    QList<int> orden(n);
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(), [&L](int a, int b) {
        return std::pair(L[a].MinAncho, L[a].MinLargo) > std::pair(L[b].MinAncho, L[b].MinLargo);
    });
    struct Linea {
        long long Largo = 0;
        int Ancho = 0;
        QList<int> Ventanas;
    };
    QList<Linea> lineas, mejores;
    long long mejorAncho = 0;
    long long pasos = 0;
    constexpr long long kMaximoPasos = 50000;
    std::function<void(int, long long)> colocar = [&](int k, long long ancho) {
        if (++pasos > kMaximoPasos || ancho > Ancho)
            return;
        if (!mejores.isEmpty() && (lineas.size() > mejores.size() ||
                                   (lineas.size() == mejores.size() && ancho >= mejorAncho)))
            return;
        if (k == n) {
            mejores = lineas;
            mejorAncho = ancho;
            return;
        }
        const int i = orden[k];
        for (qsizetype j = 0; j < lineas.size(); ++j) {
            if (lineas[j].Largo + L[i].MinLargo > Largo)
                continue;
            // Lines alike so far give the same sharings: the first of them stands for all.
            bool igual = false;
            for (qsizetype h = 0; h < j && !igual; ++h)
                igual = lineas[h].Largo == lineas[j].Largo && lineas[h].Ancho == lineas[j].Ancho;
            if (igual)
                continue;
            lineas[j].Largo += L[i].MinLargo;
            lineas[j].Ventanas << i;
            colocar(k + 1, ancho);
            lineas[j].Ventanas.removeLast();
            lineas[j].Largo -= L[i].MinLargo;
        }
        lineas << Linea{L[i].MinLargo, L[i].MinAncho, {i}};
        colocar(k + 1, ancho + L[i].MinAncho);
        lineas.removeLast();
    };
    colocar(0, 0);
    QList<QList<int>> r;
    for (Linea& l : mejores) {
        std::sort(l.Ventanas.begin(), l.Ventanas.end());
        r << l.Ventanas;
    }
    std::sort(r.begin(), r.end(),
              [](const QList<int>& a, const QList<int>& b) { return a.first() < b.first(); });
    return r;
}

// The tilings to try, from the closest: those in which no window overlaps another, the fewest
// lines first, the lines sharing the windows evenly in the order given before any other share;
// then the others, those whose windows show the most of themselves first.
QList<Plan> Planes(const QList<Limites>& L, int Largo, int Ancho) {
    const int n = int(L.size());
    QList<int> enOrden(n);
    std::iota(enOrden.begin(), enOrden.end(), 0);
    QList<Plan> planes;
    for (int lineas = 1; lineas <= n; ++lineas) {
        QList<int> cuantas;
        for (int j = 0; j < lineas; ++j)
            cuantas << n / lineas + (j < n % lineas ? 1 : 0);
        planes << Planear(L, enOrden, cuantas, Largo, Ancho);
    }
    // Where even shares overlap, windows of different sizes may still lie side by side in
    // lines of their own: a window of one size nearly as large as the area alone in its line,
    // the others beside it. In the order they were opened where that does it, else in any.
    if (std::all_of(planes.begin(), planes.end(), [](const Plan& p) { return p.Solapan; })) {
        if (const QList<int> cuantas = LineasSinSolape(L, enOrden, Largo, Ancho);
            !cuantas.isEmpty()) {
            planes.prepend(Planear(L, enOrden, cuantas, Largo, Ancho));
        } else if (const QList<QList<int>> lineas = LineasSueltas(L, Largo, Ancho);
                   !lineas.isEmpty()) {
            QList<int> orden, cuantas;
            for (const QList<int>& linea : lineas) {
                orden << linea;
                cuantas << int(linea.size());
            }
            planes.prepend(Planear(L, orden, cuantas, Largo, Ancho));
        }
    }
    std::stable_sort(planes.begin(), planes.end(), [](const Plan& a, const Plan& b) {
        if (a.Solapan != b.Solapan)
            return !a.Solapan;
        return a.Solapan && a.Visible > b.Visible;
    });
    return planes;
}

// The frames of a tiling by plan P, in the order of L.
QList<QRect> Teselas(const Plan& P, const QList<Limites>& L, int Largo, int Ancho, bool Horizontal,
                     const Titulo& T) {
    QList<QRect> r(L.size());
    int a0 = 0;
    for (int j = 0, primera = 0; j < P.Lineas(); primera += P.Cuantas[j], ++j) {
        // Overlapping rows reach the area's far edge, each as far as its windows may grow;
        // overlapping columns reach under the next one no further than their buttons, and the
        // last one to the area's edge.
        int celda;
        if (P.SolapanLineas) {
            a0 = j * P.PasoLineas;
            celda = Ancho - a0;
            if (Horizontal && j + 1 < P.Lineas())
                celda = std::min(celda, P.PasoLineas + T.Botones);
        } else {
            celda = P.Anchos[j];
        }
        const QList<Limites> linea = LineaDe(L, P.Orden, primera, P.Cuantas[j]);
        const int m = int(linea.size());
        const Minimos minimos = MinimosDe(linea);
        QList<int> pos, tam;
        if (minimos.Suma <= Largo || m < 2) {
            tam = Repartir(linea, Largo);
            int p = 0;
            for (int t : tam) {
                pos << p;
                p += t;
            }
        } else {
            // Evenly from the start of the line to its end, the last one flush with it.
            for (int i = 0; i < m; ++i) {
                pos << i * std::max(0, Largo - minimos.Mayor) / (m - 1);
                tam << std::clamp(minimos.Mayor, linea[i].MinLargo, linea[i].MaxLargo);
            }
        }
        for (int i = 0; i < m; ++i) {
            const int a = std::clamp(celda, linea[i].MinAncho, linea[i].MaxAncho);
            r[P.Orden[primera + i]] =
                Horizontal ? QRect(a0, pos[i], a, tam[i]) : QRect(pos[i], a0, tam[i], a);
        }
        if (!P.SolapanLineas)
            a0 += celda;
    }
    return r;
}

QSize MinimoDe(const Marco& m) {
    return m.Minimo.expandedTo(QSize(1, 1));
}
QSize MaximoDe(const Marco& m) {
    return m.Maximo.expandedTo(MinimoDe(m));
}
// The preferred size, at least as wide as shows the whole title.
QSize PreferidoDe(const Marco& m) {
    return m.Preferido.expandedTo(QSize(m.Titulo, 0)).boundedTo(m.Maximo).expandedTo(MinimoDe(m));
}

// ---- What an arrangement shows ----

// What an arrangement is worth to the user, from the frames in the order they are stacked:
// first how far they lie outside the area or outside their limits (nothing, wherever the area
// holds them at their smallest sizes); then how many windows show not even their icon (the
// title bar's height from its left end); then how many do not show their label whole (its icon
// and its title, up to where its buttons begin); then whether the arrangement has the form the
// command gives the windows (a cascade's steps, a tiling's lines); then whether no frame lies
// over another; then how many frames are too narrow for their whole title, which the style
// then shortens; then whether every title bar shows whole, its buttons too.
struct Puntos {
    long long Fuera = 0;
    int SinIcono = 0;
    int SinEtiqueta = 0;
    bool Forma = true;
    bool Sueltas = true;
    int Cortos = 0;
    bool Barras = true;
};

bool Mejor(const Puntos& a, const Puntos& b) {
    if (a.Fuera != b.Fuera)
        return a.Fuera < b.Fuera;
    if (a.SinIcono != b.SinIcono)
        return a.SinIcono < b.SinIcono;
    if (a.SinEtiqueta != b.SinEtiqueta)
        return a.SinEtiqueta < b.SinEtiqueta;
    if (a.Forma != b.Forma)
        return a.Forma;
    if (a.Sueltas != b.Sueltas)
        return a.Sueltas;
    if (a.Cortos != b.Cortos)
        return a.Cortos < b.Cortos;
    return a.Barras && !b.Barras;
}

Puntos Puntuar(const QSize& Area, const QList<Marco>& Marcos, const QList<QRect>& Lugares,
               const Titulo& T) {
    Puntos p;
    const QRect area(QPoint(0, 0), Area);
    const int alto = std::max(1, T.Alto);
    for (qsizetype i = 0; i < Lugares.size(); ++i) {
        const QRect& r = Lugares[i];
        const QSize minimo = MinimoDe(Marcos[i]);
        const QSize maximo = MaximoDe(Marcos[i]);
        auto exceso = [](int a, int b) { return (long long)std::max(0, a - b); };
        p.Fuera += exceso(area.left(), r.left()) + exceso(r.right(), area.right()) +
                   exceso(area.top(), r.top()) + exceso(r.bottom(), area.bottom()) +
                   exceso(minimo.width(), r.width()) + exceso(minimo.height(), r.height()) +
                   exceso(r.width(), maximo.width()) + exceso(r.height(), maximo.height());
        for (qsizetype j = i + 1; j < Lugares.size() && p.Sueltas; ++j)
            p.Sueltas = !Lugares[j].intersects(r);
        // A part of the bar is in sight when it lies inside the area and no frame above it
        // reaches into it.
        auto visto = [&](int ancho) {
            const QRect parte(r.topLeft(), QSize(std::max(1, ancho), alto));
            if (!area.contains(parte))
                return false;
            for (qsizetype j = i + 1; j < Lugares.size(); ++j)
                if (Lugares[j].intersects(parte))
                    return false;
            return true;
        };
        if (r.width() < Marcos[i].Titulo)
            ++p.Cortos;
        if (visto(r.width()))
            continue;
        p.Barras = false;
        const int icono = std::min(alto, r.width());
        if (!visto(icono))
            ++p.SinIcono;
        if (!visto(std::max(icono, r.width() - T.Botones)))
            ++p.SinEtiqueta;
    }
    return p;
}

// The forms of arrangement a candidate may have: those of the three commands, and the bars in
// rows, which is none of them.
enum class Tipo { Horizontal, Vertical, Cascada, Ninguna };

Tipo TipoDe(Forma F) {
    switch (F) {
    case Forma::MosaicoHorizontal:
        return Tipo::Horizontal;
    case Forma::MosaicoVertical:
        return Tipo::Vertical;
    case Forma::Cascada:
        break;
    }
    return Tipo::Cascada;
}

// One search over candidate arrangements of frames Marcos (in the order they are stacked) for
// a command whose own form is Propia: it keeps the best one tried (Mejor), and of equal ones
// the first, so that candidates are tried from the closest and largest arrangement to the
// loosest, the command's own form first.
class Busqueda {
public:
    Busqueda(const QSize& Area, const QList<Marco>& Marcos, const Titulo& T, Tipo Propia)
        : area(Area), marcos(Marcos), titulo(T), propia(Propia) {}

    void Probar(const QList<QRect>& Lugares, Tipo De) {
        if (Lugares.size() != marcos.size())
            return;
        Puntos p = Puntuar(area, marcos, Lugares, titulo);
        p.Forma = De == propia;
        if (mejor.isEmpty() || Mejor(p, puntos)) {
            mejor = Lugares;
            puntos = p;
        }
    }
    // The search stops at a candidate in the command's own form with every frame inside the
    // area within its limits and none over another; or, where they overlap, every bar whole
    // and every frame wide enough for its whole title. A later one could only shorten fewer
    // titles, and the closer form comes first.
    bool Hecha() const {
        return !mejor.isEmpty() && puntos.Fuera == 0 && puntos.Forma &&
               (puntos.Sueltas || (puntos.Barras && puntos.Cortos == 0));
    }
    // No arrangement of another form can be better: one in the command's own form shows every
    // icon and every label.
    bool SinRival() const {
        return !mejor.isEmpty() && puntos.Fuera == 0 && puntos.SinIcono == 0 &&
               puntos.SinEtiqueta == 0 && puntos.Forma;
    }
    const QList<QRect>& Resultado() const { return mejor; }

private:
    QSize area;
    const QList<Marco>& marcos;
    Titulo titulo;
    Tipo propia;
    QList<QRect> mejor;
    Puntos puntos;
};

// ---- The windows' bars in rows ----

// One row of bars: windows Marcos[Primera .. Primera + Cuantas) side by side from the left
// edge, each lying over the one on its left, which keeps in sight the stretch of its bar up to
// the step to the next one (Pasos). Each step starts at nothing and is raised to leave that
// window's icon in sight (the title bar's height from its left end), then its label whole (up
// to where its buttons begin), then to leave the window wide enough for its whole title, the
// cheapest first, as far as every window right of the step still fits the area's width; what
// is left widens the steps still short of a label evenly. The last window's bar is whole.
// A window reaches under the next one as far as its buttons; or, Corta, it stops where the
// next one starts wherever its step holds it at its smallest, its bar whole, and the steps are
// raised to that too before they are raised for whole titles.
struct Fila {
    QList<int> Pasos;
    int SinIcono = 0;
    int SinEtiqueta = 0;
    int Cortos = 0;  // frames too narrow for their whole title
    int Tapadas = 0; // bars whose buttons lie under the next window
};

class FilasDeBarras {
public:
    FilasDeBarras(const QSize& Area, const QList<Marco>& Marcos, const Titulo& T, bool Corta)
        : area(Area), marcos(Marcos), titulo(T), alto(std::max(1, T.Alto)), corta(Corta) {}

    int Icono(int i) const { return std::min(alto, MinimoDe(marcos[i]).width()); }
    int Etiqueta(int i) const {
        return std::max(Icono(i), MinimoDe(marcos[i]).width() - titulo.Botones);
    }
    // The step that holds the whole window, its bar whole.
    int Barra(int i) const { return MinimoDe(marcos[i]).width(); }
    // How wide a window lies whose step to the next one is Paso.
    int Ancho(int i, int Paso) const {
        return corta && Paso >= Barra(i) ? Paso : Paso + titulo.Botones;
    }
    // The step that leaves the window wide enough for its whole title, its label whole.
    int Entero(int i) const {
        if (corta && marcos[i].Titulo >= Barra(i))
            return marcos[i].Titulo;
        return std::max(corta ? Barra(i) : Etiqueta(i), marcos[i].Titulo - titulo.Botones);
    }

    Fila Medir(int Primera, int Cuantas) const {
        Fila f;
        QList<int>& paso = f.Pasos;
        paso.fill(0, Cuantas - 1);
        // How far the windows right of a step may still move right.
        auto holgura = [&](int desde) {
            long long x = 0, menor = std::numeric_limits<long long>::max();
            for (int j = 0; j < Cuantas; ++j) {
                if (j > desde)
                    menor =
                        std::min(menor, area.width() - x - MinimoDe(marcos[Primera + j]).width());
                if (j + 1 < Cuantas)
                    x += paso[j];
            }
            return std::max(0LL, menor);
        };
        auto subir = [&](auto meta) {
            QList<int> orden;
            for (int j = 0; j + 1 < Cuantas; ++j)
                orden << j;
            std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
                return meta(Primera + a) - paso[a] < meta(Primera + b) - paso[b];
            });
            for (const int j : orden)
                if (const int falta = meta(Primera + j) - paso[j]; falta > 0 && falta <= holgura(j))
                    paso[j] += falta;
        };
        subir([this](int i) { return Icono(i); });
        subir([this](int i) { return Etiqueta(i); });
        if (corta)
            subir([this](int i) { return Barra(i); });
        subir([this](int i) { return Entero(i); });
        QList<int> cortos;
        for (int j = 0; j + 1 < Cuantas; ++j)
            if (paso[j] < Etiqueta(Primera + j))
                cortos << j;
        for (qsizetype c = 0; c < cortos.size(); ++c) {
            const int j = cortos[c];
            const long long parte = holgura(j) / (cortos.size() - c);
            paso[j] += int(std::clamp<long long>(parte, 0, Etiqueta(Primera + j) - 1 - paso[j]));
        }
        long long x = 0;
        for (int j = 0; j + 1 < Cuantas; ++j) {
            const int i = Primera + j;
            f.SinIcono += paso[j] < Icono(i) ? 1 : 0;
            f.SinEtiqueta += paso[j] < Etiqueta(i) ? 1 : 0;
            f.Cortos += Ancho(i, paso[j]) < marcos[i].Titulo ? 1 : 0;
            f.Tapadas += Ancho(i, paso[j]) > paso[j] ? 1 : 0;
            x += paso[j];
        }
        // The last one too narrow for its whole title where it lies.
        if (x + marcos[Primera + Cuantas - 1].Titulo > area.width())
            ++f.Cortos;
        return f;
    }

private:
    QSize area;
    const QList<Marco>& marcos;
    Titulo titulo;
    int alto;
    bool corta;
};

// The windows in rows of title bars, in the order they are stacked (Marcos): each row a title
// bar lower than the one before, so that a window lying lower covers the ones above it below
// their bars only, and each row as Fila lays it out. A window of a fixed size nearly as large
// as the area takes a row of its own wherever it comes in the order, the others' bars in rows
// above it (windows it lies over) or below its own bar (windows lying over it). The windows are
// shared among the rows so that the fewest leave their icon out of sight, then the fewest their
// label, then the fewest their whole title, then the fewest their buttons, each in a row where
// the area's height holds it. The rows are worked out once and laid out two ways (Colocar).
class Filas {
public:
    Filas(const QSize& Area, const QList<Marco>& Marcos, const Titulo& T, bool Corta)
        : area(Area), marcos(Marcos), titulo(T), filas(Area, Marcos, T, Corta) {
        const int n = int(Marcos.size());
        const int alto = std::max(1, T.Alto);
        // No more windows in a row than leave each at least a pixel of its bar.
        constexpr int kMaximoPorFila = 64;
        // The lowest row each window may take: where it fits the area's height, and no lower
        // than any window after it, which cannot lie in a row above it.
        QList<int> ultimaFila(n);
        for (int i = n - 1; i >= 0; --i) {
            ultimaFila[i] = std::max(0, Area.height() - MinimoDe(Marcos[i]).height()) / alto;
            if (i + 1 < n)
                ultimaFila[i] = std::min(ultimaFila[i], ultimaFila[i + 1]);
        }
        // The rows that start at each window, by their length.
        QList<QList<Fila>> medidas(n);
        for (int i = 0; i < n; ++i)
            for (int k = 1; k <= std::min(kMaximoPorFila, n - i); ++k)
                medidas[i] << filas.Medir(i, k);
        // Mejor[i]: the least cost of laying out the windows before i in the rows so far, and
        // the length of the row that ends at i. Row by row, each row taking the windows after
        // the last. Windows without their icon in sight, without their label whole, too narrow
        // for their whole title, and with their buttons covered.
        using Coste = std::tuple<int, int, int, int>;
        const Coste sinCamino{std::numeric_limits<int>::max(), 0, 0, 0};
        QList<Coste> mejor(n + 1, sinCamino);
        QList<QList<int>> largo;
        mejor[0] = {0, 0, 0, 0};
        // The least cost of all.
        Coste menor = sinCamino;
        int filasUsadas = 0;
        for (int fila = 0; n > 0 && fila <= ultimaFila[n - 1]; ++fila) {
            QList<Coste> siguiente(n + 1, sinCamino);
            QList<int> largos(n + 1, 0);
            for (int i = 0; i < n; ++i) {
                if (mejor[i] == sinCamino || ultimaFila[i] < fila)
                    continue;
                for (int k = 1; k <= int(medidas[i].size()); ++k) {
                    const Fila& f = medidas[i][k - 1];
                    const auto& [sinIcono, sinEtiqueta, cortos, tapadas] = mejor[i];
                    const Coste c{sinIcono + f.SinIcono, sinEtiqueta + f.SinEtiqueta,
                                  cortos + f.Cortos, tapadas + f.Tapadas};
                    if (c < siguiente[i + k]) {
                        siguiente[i + k] = c;
                        largos[i + k] = k;
                    }
                }
            }
            largo << largos;
            mejor = siguiente;
            if (mejor[n] < menor) {
                menor = mejor[n];
                filasUsadas = fila + 1;
            }
        }
        porFila.resize(filasUsadas);
        for (int fila = filasUsadas - 1, fin = n; fila >= 0; --fila) {
            porFila[fila] = largo[fila][fin];
            fin -= porFila[fila];
        }
    }

    // Llenar, as a tiling does, the windows reach the area's bottom edge and the last of a
    // row its right edge; otherwise they keep their preferred sizes where they have room.
    QList<QRect> Colocar(bool Llenar) const {
        if (porFila.isEmpty())
            return {};
        const int alto = std::max(1, titulo.Alto);
        QList<QRect> r;
        for (int fila = 0, i = 0; fila < porFila.size(); ++fila) {
            const int y = fila * alto;
            const int k = porFila[fila];
            const QList<int> paso = filas.Medir(i, k).Pasos;
            int x = 0;
            for (int j = 0; j < k; ++j) {
                const Marco& m = marcos[i + j];
                const bool ultima = j + 1 == k;
                // The room up to where the next window starts or its label does, or to the
                // area's edge.
                const int hasta =
                    std::min(area.width() - x, ultima ? area.width() : filas.Ancho(i + j, paso[j]));
                QSize tam(hasta, area.height() - y);
                if (!Llenar)
                    tam = PreferidoDe(m).boundedTo(tam);
                r << QRect(QPoint(x, y), tam.boundedTo(MaximoDe(m)).expandedTo(MinimoDe(m)));
                if (!ultima)
                    x += paso[j];
            }
            i += k;
        }
        return r;
    }

private:
    QSize area;
    const QList<Marco>& marcos;
    Titulo titulo;
    FilasDeBarras filas;
    QList<int> porFila;
};

// ---- A cascade in columns ----

// What a place of a cascade has to hold: the smallest size and the preferred width of every
// window that may take it.
struct Hueco {
    QSize Minimo{1, 1};
    int Preferido = 1;
    void Abarcar(const Marco& m) {
        Minimo = Minimo.expandedTo(MinimoDe(m));
        Preferido = std::max(Preferido, PreferidoDe(m).width());
    }
};

// A place of a cascade: its top left corner and the room a window has there.
struct Lugar {
    QPoint Esquina;
    QSize Libre;
};

// The windows of a cascade in Columnas columns, the first ones one more where they do not
// divide evenly.
QList<int> Repartidas(int n, int Columnas) {
    QList<int> r;
    for (int j = 0; j < Columnas; ++j)
        r << n / Columnas + (j < n % Columnas ? 1 : 0);
    return r;
}

// The places of a cascade in columns side by side, Cuantas[j] of Huecos in column j in order,
// each a title bar (Paso) lower than the one before; each column reaching over the next one by
// no more than Solape, the last one by nothing, and as equally wide as the windows' sizes allow.
// The step to the right is the title bar's height where the area is wide enough, else the
// widest that fits, down to none. Empty when the windows do not fit so at their smallest.
QList<Lugar> LugaresEnColumnas(const QSize& Area, const QList<Hueco>& Huecos,
                               const QList<int>& Cuantas, int Paso, int Solape) {
    const int columnas = int(Cuantas.size());
    auto alcance = [&](int j) { return j + 1 < columnas ? Solape : 0; };
    // Each column's width, from where it starts to where the next one does: at least what its
    // windows need at their smallest, at most what they take at their preferred sizes.
    auto anchos = [&](int derecha) {
        QList<Limites> r;
        int primera = 0;
        for (int j = 0; j < columnas; ++j) {
            Limites a;
            for (int k = 0; k < Cuantas[j]; ++k) {
                const Hueco& h = Huecos[primera + k];
                a.MinLargo = std::max(a.MinLargo, k * derecha + h.Minimo.width() - alcance(j));
                a.MaxLargo = std::max(a.MaxLargo, k * derecha + h.Preferido - alcance(j));
            }
            primera += Cuantas[j];
            r << a;
        }
        return r;
    };
    int primera = 0;
    for (int j = 0; j < columnas; ++j) {
        for (int k = 0; k < Cuantas[j]; ++k)
            if (k * Paso + Huecos[primera + k].Minimo.height() > Area.height())
                return {};
        primera += Cuantas[j];
    }
    for (int derecha = Paso; derecha >= 0; --derecha) {
        const QList<Limites> limites = anchos(derecha);
        long long total = 0;
        for (const Limites& l : limites)
            total += l.MinLargo;
        if (total > Area.width())
            continue;
        const QList<int> columna = Repartir(limites, Area.width());
        QList<Lugar> r;
        int x0 = 0;
        for (int j = 0; j < columnas; ++j) {
            for (int k = 0; k < Cuantas[j]; ++k)
                r << Lugar{QPoint(x0 + k * derecha, k * Paso),
                           QSize(std::min(columna[j] + alcance(j), Area.width() - x0) - k * derecha,
                                 Area.height() - k * Paso)};
            x0 += columna[j];
        }
        return r;
    }
    return {};
}

// How far the columns of a cascade may reach over the next ones, from the closest to the
// loosest: not at all, which keeps every bar whole; by the windows' buttons, so that every title
// shows whole; by as much as they must while the icons of the bars they cover stay in sight.
enum class Alcance { Nada, Botones, Iconos };

// The places of a cascade for Huecos in order, its columns reaching over the next ones as far
// as Nivel allows, in as few columns as fit. Empty when none fits.
QList<Lugar> LugaresDeCascada(const QSize& Area, const QList<Hueco>& Huecos, const Titulo& T,
                              Alcance Nivel) {
    const int n = int(Huecos.size());
    const int paso = std::max(1, T.Alto);
    int menor = std::numeric_limits<int>::max();
    for (const Hueco& h : Huecos)
        menor = std::min(menor, h.Minimo.width());
    for (int columnas = 1; columnas <= n; ++columnas) {
        const QList<int> cuantas = Repartidas(n, columnas);
        int solape = 0;
        if (Nivel == Alcance::Botones) {
            if (columnas < 2 || T.Botones <= 0)
                continue;
            solape = T.Botones;
        } else if (Nivel == Alcance::Iconos) {
            if (columnas < 2)
                continue;
            // The least the columns must reach over the next ones for them to fit.
            long long total = 0;
            int primera = 0;
            for (const int c : cuantas) {
                int ancho = 0;
                for (int k = 0; k < c; ++k)
                    ancho = std::max(ancho, Huecos[primera + k].Minimo.width());
                total += ancho;
                primera += c;
            }
            const long long falta = (total - Area.width() + columnas - 2) / (columnas - 1);
            if (falta > menor - paso)
                continue;
            solape = int(std::max(0LL, falta));
        }
        const QList<Lugar> r = LugaresEnColumnas(Area, Huecos, cuantas, paso, solape);
        if (!r.isEmpty())
            return r;
    }
    return {};
}

// The cascade where no columns of the places above fit: each window in turn down a column as
// long as the area's height holds it, and a new column that many pixels to the right of the
// last window of the one before. Without Envolver it fails when the area runs out; with it, the
// next window starts again at the top left corner.
bool CascadaSolapada(const QSize& Area, const QList<Marco>& Marcos, int Paso, int AnchoVisible,
                     bool Envolver, QList<QRect>& r) {
    r.clear();
    int x0 = 0, k = 0, ultimoX = 0;
    for (const Marco& m : Marcos) {
        const QSize minimo = MinimoDe(m);
        const QSize preferido = PreferidoDe(m);
        for (;;) {
            const QPoint p(x0 + k * Paso, k * Paso);
            const QSize libre(Area.width() - p.x(), Area.height() - p.y());
            const QSize tam = preferido.boundedTo(libre).expandedTo(minimo);
            const bool cabe = tam.width() <= libre.width() && tam.height() <= libre.height();
            if (cabe || (k == 0 && x0 == 0)) {
                // At the top left corner a window larger than the whole area still goes there.
                r << QRect(p, tam);
                ultimoX = p.x();
                ++k;
                break;
            }
            if (k > 0) {
                x0 = ultimoX + AnchoVisible;
                k = 0;
                continue;
            }
            if (!Envolver)
                return false;
            x0 = 0;
        }
    }
    return true;
}

// The windows Marcos (in the order they are stacked) in places En, each at its preferred size
// where the place has room, else shrunk toward its smallest.
QList<QRect> EnLugares(const QList<Marco>& Marcos, const QList<Lugar>& En) {
    QList<QRect> r;
    for (qsizetype i = 0; i < En.size() && i < Marcos.size(); ++i) {
        const Marco& m = Marcos[i];
        r << QRect(En[i].Esquina, PreferidoDe(m).boundedTo(En[i].Libre).expandedTo(MinimoDe(m)));
    }
    return r;
}

// ---- The candidates ----

// The frames to arrange as they were opened, and as they are stacked: as opened, with the
// active one (Activa, or none where it is not an index of Marcos) last, on top.
struct Ventanas {
    Ventanas(const QSize& Area, const QList<Marco>& Marcos, qsizetype Activa, const Titulo& T)
        : Area(Area), Marcos(Marcos), Activa(Activa >= 0 && Activa < Marcos.size() ? Activa : -1),
          T(T) {
        for (qsizetype i = 0; i < Marcos.size(); ++i)
            if (i != this->Activa)
                Orden << i;
        if (this->Activa >= 0)
            Orden << this->Activa;
        for (const qsizetype i : std::as_const(Orden))
            Apilados << Marcos[i];
    }
    // Frames listed as opened, listed as they are stacked.
    QList<QRect> Apilar(const QList<QRect>& Lugares) const {
        QList<QRect> r;
        for (const qsizetype i : Orden)
            r << Lugares[i];
        return r;
    }
    // The active window is already the last one opened: both orders are one.
    bool UnSoloOrden() const { return Activa < 0 || Activa == Marcos.size() - 1; }

    QSize Area;
    const QList<Marco>& Marcos;
    qsizetype Activa;
    Titulo T;
    QList<qsizetype> Orden;
    QList<Marco> Apilados;
};

// The tilings one way, the windows taking their places in the order they were opened, then in
// the order they are stacked, so that where lines overlap the active window may take the last
// place. True when the search is done.
bool ProbarMosaicos(Busqueda& B, const Ventanas& V, bool Horizontal) {
    const Tipo tipo = Horizontal ? Tipo::Horizontal : Tipo::Vertical;
    const int largo = Horizontal ? V.Area.height() : V.Area.width();
    const int ancho = Horizontal ? V.Area.width() : V.Area.height();
    for (const bool apiladas : {false, true}) {
        if (apiladas && V.UnSoloOrden())
            break;
        const QList<Marco>& marcos = apiladas ? V.Apilados : V.Marcos;
        QList<Limites> L;
        for (const Marco& m : marcos)
            L << LimitesDe(m, Horizontal);
        for (const Plan& p : Planes(L, largo, ancho)) {
            const QList<QRect> r = Teselas(p, L, largo, ancho, Horizontal, V.T);
            B.Probar(apiladas ? r : V.Apilar(r), tipo);
            if (B.Hecha())
                return true;
        }
    }
    return false;
}

// The cascades, in the order the windows are stacked. True when the search is done.
bool ProbarCascadas(Busqueda& B, const Ventanas& V) {
    const int n = int(V.Marcos.size());
    const int paso = std::max(1, V.T.Alto);
    // Each place holds whichever window may take it: the one opened at that place or the next
    // one (when one opened before them is the active one), and the last place any window.
    // Which window is active then changes which window takes a place, never where it lies.
    QList<Hueco> huecos(n);
    for (int i = 0; i < n; ++i) {
        huecos[i].Abarcar(V.Marcos[i]);
        if (i + 1 < n)
            huecos[i].Abarcar(V.Marcos[i + 1]);
        huecos[n - 1].Abarcar(V.Marcos[i]);
    }
    // Some window much larger than the others may leave no place that keeps it for whichever
    // window may take it, where the windows as they are stacked now still fit as closely.
    QList<Hueco> apilados(n);
    for (int i = 0; i < n; ++i)
        apilados[i].Abarcar(V.Apilados[i]);
    // Columns reaching over the next ones no further than each level allows, the places for
    // whichever window may take them first.
    for (const Alcance nivel : {Alcance::Nada, Alcance::Botones, Alcance::Iconos})
        for (const QList<Hueco>* h : {&huecos, &apilados}) {
            B.Probar(EnLugares(V.Apilados, LugaresDeCascada(V.Area, *h, V.T, nivel)),
                     Tipo::Cascada);
            if (B.Hecha())
                return true;
        }
    // Each in turn down a column while the area's height holds it, a new column starting where
    // the one before leaves a title's stretch in sight, or less, down to a title bar's height;
    // and beyond even that, again from the top left corner.
    QList<QRect> s;
    for (int visible = std::max(V.T.Ancho, paso); visible >= paso; visible = visible * 3 / 4)
        if (CascadaSolapada(V.Area, V.Apilados, paso, visible, false, s)) {
            B.Probar(s, Tipo::Cascada);
            if (B.Hecha())
                return true;
        }
    CascadaSolapada(V.Area, V.Apilados, paso, paso, true, s);
    B.Probar(s, Tipo::Cascada);
    return B.Hecha();
}

// The arrangements of no command's form: the bars in rows, each window stopping where the next
// one starts or reaching under it as far as its buttons, filling the area or at their
// preferred sizes; and the active window in the bottom right corner over the others' own
// cascade, where it leaves their bars above it whole and their icons left of it in sight.
void ProbarOtras(Busqueda& B, const Ventanas& V) {
    for (const bool corta : {true, false}) {
        const Filas filas(V.Area, V.Apilados, V.T, corta);
        for (const bool llenar : {false, true})
            B.Probar(filas.Colocar(llenar), Tipo::Ninguna);
    }
    const int n = int(V.Marcos.size());
    if (n < 2 || V.Activa < 0)
        return;
    QList<Hueco> otros(n - 1);
    for (int i = 0; i + 1 < n; ++i)
        otros[i].Abarcar(V.Apilados[i]);
    const Marco& m = V.Marcos[V.Activa];
    const QSize tam = PreferidoDe(m).boundedTo(V.Area).expandedTo(MinimoDe(m));
    const QRect esquina(QPoint(std::max(0, V.Area.width() - tam.width()),
                               std::max(0, V.Area.height() - tam.height())),
                        tam);
    for (const Alcance nivel : {Alcance::Nada, Alcance::Botones, Alcance::Iconos}) {
        QList<Lugar> lugares = LugaresDeCascada(V.Area, otros, V.T, nivel);
        if (lugares.isEmpty())
            continue;
        lugares << Lugar{esquina.topLeft(), esquina.size()};
        B.Probar(EnLugares(V.Apilados, lugares), Tipo::Ninguna);
    }
}

} // namespace

QList<QRect> Ordenar(const QSize& Area, const QList<Marco>& Marcos, qsizetype Activa, Forma F,
                     const Titulo& T) {
    if (Marcos.isEmpty())
        return {};
    const Ventanas v(Area, Marcos, Activa, T);
    Busqueda busqueda(Area, v.Apilados, T, TipoDe(F));
    auto resultado = [&] {
        QList<QRect> r(Marcos.size());
        for (qsizetype i = 0; i < v.Orden.size(); ++i)
            r[v.Orden[i]] = busqueda.Resultado()[i];
        return r;
    };
    // The command's own form first, so that of equal arrangements it keeps its own; then the
    // others, which win only by showing more.
    const std::function<bool()> formas[] = {
        [&] { return ProbarMosaicos(busqueda, v, true); },
        [&] { return ProbarMosaicos(busqueda, v, false); },
        [&] { return ProbarCascadas(busqueda, v); },
    };
    const int propia = F == Forma::MosaicoHorizontal ? 0 : F == Forma::MosaicoVertical ? 1 : 2;
    if (formas[propia]() || busqueda.SinRival())
        return resultado();
    for (int f = 0; f < 3; ++f)
        if (f != propia)
            formas[f]();
    ProbarOtras(busqueda, v);
    return resultado();
}

QList<QRect> Mosaico(const QSize& Area, const QList<Marco>& Marcos, bool Horizontal,
                     const Titulo& T, qsizetype Activa) {
    return Ordenar(Area, Marcos, Activa,
                   Horizontal ? Forma::MosaicoHorizontal : Forma::MosaicoVertical, T);
}

QList<QRect> Cascada(const QSize& Area, const QList<Marco>& Marcos, qsizetype Activa,
                     const Titulo& T) {
    return Ordenar(Area, Marcos, Activa, Forma::Cascada, T);
}

QList<QRect> Iconos(const QSize& Area, const QList<QSize>& Tamanos) {
    int alto = 0;
    for (const QSize& t : Tamanos)
        alto = std::max(alto, t.height());
    QList<QRect> r;
    int x = 0, fila = 0;
    for (const QSize& t : Tamanos) {
        if (x > 0 && x + t.width() > Area.width()) {
            x = 0;
            ++fila;
        }
        r << QRect(QPoint(x, Area.height() - (fila + 1) * alto), t);
        x += t.width();
    }
    return r;
}

} // namespace OrdenVentanas
