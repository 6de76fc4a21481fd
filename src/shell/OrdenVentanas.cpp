#include "shell/OrdenVentanas.h"

#include <algorithm>
#include <limits>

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

// One way of tiling: the windows in Lineas lines (columns of a horizontal tiling, rows of a
// vertical one), the first lines holding one window more when they do not divide evenly.
struct Plan {
    int Lineas = 0;
    QList<int> Cuantas;         // windows in each line
    bool SolapanLineas = false; // the lines overlap one another
    bool SolapanDentro = false; // the windows of some line overlap
    int PasoLineas = 0;         // how far one line starts from the one before
    int AnchoLinea = 0;         // the lines' width where they overlap
    int Visible = 0;            // the least a window of a line shows along it
    bool TitulosVistos = false; // every title bar stays in sight
    double Holgura = 0;         // how near the worst overlap comes to keeping titles in sight
};

Plan Planear(const QList<Limites>& L, int Lineas, int Largo, int Ancho, int PasoLargo,
             int PasoAncho) {
    Plan p;
    p.Lineas = Lineas;
    const int n = int(L.size());
    for (int j = 0; j < Lineas; ++j)
        p.Cuantas << n / Lineas + (j < n % Lineas ? 1 : 0);
    int minAncho = 1;
    for (const Limites& l : L)
        minAncho = std::max(minAncho, l.MinAncho);
    double holgura = std::numeric_limits<double>::max();
    bool vistos = true;
    if (Lineas > 1 && Lineas * minAncho > Ancho) {
        p.SolapanLineas = true;
        p.AnchoLinea = minAncho;
        p.PasoLineas = std::max(0, (Ancho - minAncho) / (Lineas - 1));
        holgura = std::min(holgura, double(p.PasoLineas) / std::max(1, PasoAncho));
        vistos = p.PasoLineas >= PasoAncho;
    }
    p.Visible = std::numeric_limits<int>::max();
    int primera = 0;
    for (int j = 0; j < Lineas; ++j) {
        const QList<Limites> linea = L.mid(primera, p.Cuantas[j]);
        primera += p.Cuantas[j];
        const Minimos minimos = MinimosDe(linea);
        if (minimos.Suma <= Largo || linea.size() < 2) {
            const QList<int> tams = Repartir(linea, Largo);
            p.Visible = std::min(p.Visible, *std::min_element(tams.begin(), tams.end()));
            continue;
        }
        p.SolapanDentro = true;
        const int paso = std::max(0, (Largo - minimos.Mayor) / int(linea.size() - 1));
        p.Visible = std::min(p.Visible, paso);
        holgura = std::min(holgura, double(paso) / std::max(1, PasoLargo));
        vistos = vistos && paso >= PasoLargo;
    }
    p.TitulosVistos = vistos;
    p.Holgura = holgura;
    return p;
}

// The plan to use: the fewest lines in which no window overlaps another; else, with lines
// side by side, the one whose windows show the most of themselves; else the fewest
// overlapping lines that keep every title in sight; else the one that comes nearest to it.
Plan Elegir(const QList<Plan>& planes) {
    for (const Plan& p : planes)
        if (!p.SolapanLineas && !p.SolapanDentro)
            return p;
    const Plan* mejor = nullptr;
    for (const Plan& p : planes)
        if (!p.SolapanLineas && p.TitulosVistos && (!mejor || p.Visible > mejor->Visible))
            mejor = &p;
    if (mejor)
        return *mejor;
    for (const Plan& p : planes)
        if (p.TitulosVistos)
            return p;
    for (const Plan& p : planes)
        if (!mejor || p.Holgura > mejor->Holgura)
            mejor = &p;
    return *mejor;
}

// A cascade with new columns that many pixels to the right of the last window of the one
// before. Without Envolver it fails when the area runs out; with it, the next window starts
// again at the top left corner.
bool IntentarCascada(const QSize& Area, const QList<Marco>& Marcos, int Paso, int AnchoVisible,
                     bool Envolver, QList<QRect>& r) {
    r.clear();
    int x0 = 0, k = 0, ultimoX = 0;
    for (const Marco& m : Marcos) {
        const QSize minimo = m.Minimo.expandedTo(QSize(1, 1));
        const QSize preferido = m.Preferido.boundedTo(m.Maximo).expandedTo(minimo);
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

} // namespace

QList<QRect> Mosaico(const QSize& Area, const QList<Marco>& Marcos, bool Horizontal,
                     const Titulo& T) {
    const int n = int(Marcos.size());
    if (n == 0)
        return {};
    QList<Limites> L;
    for (const Marco& m : Marcos)
        L << LimitesDe(m, Horizontal);
    const int largo = Horizontal ? Area.height() : Area.width();
    const int ancho = Horizontal ? Area.width() : Area.height();
    // Overlapping along a line a window leaves the one before it a title bar's height above
    // it (one above the other) or a title's stretch to its left (side by side); overlapping
    // lines leave the other.
    const int pasoLargo = Horizontal ? T.Alto : T.Ancho;
    const int pasoAncho = Horizontal ? T.Ancho : T.Alto;
    QList<Plan> planes;
    for (int lineas = 1; lineas <= n; ++lineas)
        planes << Planear(L, lineas, largo, ancho, pasoLargo, pasoAncho);
    const Plan plan = Elegir(planes);

    QList<QRect> r;
    int primera = 0;
    for (int j = 0; j < plan.Lineas; ++j) {
        int a0 = 0, celda = 0;
        if (plan.SolapanLineas) {
            a0 = j * plan.PasoLineas;
            celda = plan.AnchoLinea;
        } else {
            a0 = j * ancho / plan.Lineas;
            celda = (j + 1) * ancho / plan.Lineas - a0;
        }
        const QList<Limites> linea = L.mid(primera, plan.Cuantas[j]);
        primera += plan.Cuantas[j];
        const int m = int(linea.size());
        const Minimos minimos = MinimosDe(linea);
        QList<int> pos, tam;
        if (minimos.Suma <= largo || m < 2) {
            tam = Repartir(linea, largo);
            int p = 0;
            for (int t : tam) {
                pos << p;
                p += t;
            }
        } else {
            // Evenly from the start of the line to its end, the last one flush with it.
            for (int i = 0; i < m; ++i) {
                pos << i * std::max(0, largo - minimos.Mayor) / (m - 1);
                tam << std::clamp(minimos.Mayor, linea[i].MinLargo, linea[i].MaxLargo);
            }
        }
        for (int i = 0; i < m; ++i) {
            const int a = std::clamp(celda, linea[i].MinAncho, linea[i].MaxAncho);
            r << (Horizontal ? QRect(a0, pos[i], a, tam[i]) : QRect(pos[i], a0, tam[i], a));
        }
    }
    return r;
}

QList<QRect> Cascada(const QSize& Area, const QList<Marco>& Marcos, const Titulo& T) {
    const int paso = std::max(1, T.Alto);
    QList<QRect> r;
    // Where the title's stretch leaves too little room for another column, a narrower one
    // (down to a title bar's height) still names the window by its icon and a few letters.
    for (int visible = std::max(T.Ancho, paso); visible >= paso; visible = visible * 3 / 4)
        if (IntentarCascada(Area, Marcos, paso, visible, false, r))
            return r;
    IntentarCascada(Area, Marcos, paso, paso, true, r);
    return r;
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
