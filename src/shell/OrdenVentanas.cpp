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

// How the windows of a tiling may lie over one another in one direction: one that lies lower
// keeps the other's title bar whole when it starts a title bar lower at least (Paso); one that
// lies further right covers the other's buttons, and leaves its title in sight when it starts
// as far right as the other's label reaches (Paso).
struct Solape {
    bool Entero = false; // overlapping this way can keep the title bars whole
    int Paso = 0;
};

// One way of tiling: the windows in Lineas lines (columns of a horizontal tiling, rows of a
// vertical one), the first lines holding one window more when they do not divide evenly.
struct Plan {
    int Lineas = 0;
    QList<int> Cuantas;         // windows in each line
    bool Solapan = false;       // some window lies over another
    bool SolapanLineas = false; // the lines overlap one another
    int PasoLineas = 0;         // how far one line starts from the one before where they overlap
    bool Enteros = true;        // every title bar stays whole
    bool Vistos = true;         // every title's stretch at least stays in sight
    int Visible = std::numeric_limits<int>::max();       // the least a window shows of itself
    double Holgura = std::numeric_limits<double>::max(); // how near the worst overlap comes
};

Plan Planear(const QList<Limites>& L, int Lineas, int Largo, int Ancho, const Solape& PorLargo,
             const Solape& PorAncho) {
    Plan p;
    p.Lineas = Lineas;
    const int n = int(L.size());
    for (int j = 0; j < Lineas; ++j)
        p.Cuantas << n / Lineas + (j < n % Lineas ? 1 : 0);
    auto solapan = [&p](int paso, const Solape& s) {
        p.Solapan = true;
        p.Visible = std::min(p.Visible, paso);
        p.Holgura = std::min(p.Holgura, double(paso) / std::max(1, s.Paso));
        p.Enteros = p.Enteros && s.Entero && paso >= s.Paso;
        p.Vistos = p.Vistos && paso >= s.Paso;
    };
    int minAncho = 1;
    for (const Limites& l : L)
        minAncho = std::max(minAncho, l.MinAncho);
    if (Lineas > 1 && Lineas * minAncho > Ancho) {
        p.SolapanLineas = true;
        p.PasoLineas = std::max(0, (Ancho - minAncho) / (Lineas - 1));
        solapan(p.PasoLineas, PorAncho);
    } else {
        p.Visible = std::min(p.Visible, Ancho / Lineas);
    }
    int primera = 0;
    for (int j = 0; j < Lineas; ++j) {
        const QList<Limites> linea = L.mid(primera, p.Cuantas[j]);
        primera += p.Cuantas[j];
        const Minimos minimos = MinimosDe(linea);
        if (minimos.Suma <= Largo || linea.size() < 2) {
            const QList<int> tams = Repartir(linea, Largo);
            p.Visible = std::min(p.Visible, *std::min_element(tams.begin(), tams.end()));
        } else {
            solapan(std::max(0, (Largo - minimos.Mayor) / int(linea.size() - 1)), PorLargo);
        }
    }
    return p;
}

// The plan to use: the fewest lines in which no window overlaps another; else, of those that
// keep every title bar whole, the one whose windows show the most of themselves; else, with
// lines side by side, the one that names every window showing the most; else the fewest
// overlapping lines that name them all; else the one that comes nearest to it.
Plan Elegir(const QList<Plan>& planes) {
    for (const Plan& p : planes)
        if (!p.Solapan)
            return p;
    auto mayorVisible = [&planes](auto admite) {
        const Plan* mejor = nullptr;
        for (const Plan& p : planes)
            if (admite(p) && (!mejor || p.Visible > mejor->Visible))
                mejor = &p;
        return mejor;
    };
    if (const Plan* p = mayorVisible([](const Plan& q) { return q.Enteros; }))
        return *p;
    if (const Plan* p = mayorVisible([](const Plan& q) { return q.Vistos && !q.SolapanLineas; }))
        return *p;
    for (const Plan& p : planes)
        if (p.Vistos)
            return p;
    const Plan* mejor = &planes.front();
    for (const Plan& p : planes)
        if (p.Holgura > mejor->Holgura)
            mejor = &p;
    return *mejor;
}

QSize MinimoDe(const Marco& m) {
    return m.Minimo.expandedTo(QSize(1, 1));
}
QSize PreferidoDe(const Marco& m) {
    return m.Preferido.boundedTo(m.Maximo).expandedTo(MinimoDe(m));
}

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
                           QSize(columna[j] + alcance(j) - k * derecha, Area.height() - k * Paso)};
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

// The places of the first cascade that fits, from the closest level to the loosest, each level
// tried for every list of Huecos in turn before the next. Empty when none fits.
QList<Lugar> LugaresPorNiveles(const QSize& Area, const QList<const QList<Hueco>*>& Huecos,
                               const Titulo& T) {
    for (const Alcance nivel : {Alcance::Nada, Alcance::Botones, Alcance::Iconos})
        for (const QList<Hueco>* h : Huecos)
            if (QList<Lugar> r = LugaresDeCascada(Area, *h, T, nivel); !r.isEmpty())
                return r;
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
    // Windows one above the other keep the upper one's title bar whole a title bar apart;
    // side by side, the left one's buttons are covered, and its label (the icon and the title,
    // which the style may centre in it) stays whole where the next one starts no nearer than
    // the label's end. A window covered so is no wider than the widest smallest width, or than
    // the step to the next one and its buttons, so a step of that width less the buttons keeps
    // every label whole.
    int anchoMinimo = 1;
    for (const Marco& m : Marcos)
        anchoMinimo = std::max(anchoMinimo, m.Minimo.width());
    const Solape abajo{true, std::max(1, T.Alto)};
    const Solape aLaDerecha{false, std::max(1, anchoMinimo - T.Botones)};
    QList<Plan> planes;
    for (int lineas = 1; lineas <= n; ++lineas)
        planes << Planear(L, lineas, largo, ancho, Horizontal ? abajo : aLaDerecha,
                          Horizontal ? aLaDerecha : abajo);
    const Plan plan = Elegir(planes);

    QList<QRect> r;
    int primera = 0;
    for (int j = 0; j < plan.Lineas; ++j) {
        // Overlapping rows reach the area's far edge, each as far as its windows may grow;
        // overlapping columns reach under the next one no further than their buttons, and the
        // last one to the area's edge.
        const int a0 = plan.SolapanLineas ? j * plan.PasoLineas : j * ancho / plan.Lineas;
        int celda = plan.SolapanLineas ? ancho - a0 : (j + 1) * ancho / plan.Lineas - a0;
        if (plan.SolapanLineas && Horizontal && j + 1 < plan.Lineas)
            celda = std::min(celda, plan.PasoLineas + T.Botones);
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

QList<QRect> Cascada(const QSize& Area, const QList<Marco>& Marcos, qsizetype Activa,
                     const Titulo& T) {
    const int n = int(Marcos.size());
    if (n == 0)
        return {};
    const int paso = std::max(1, T.Alto);
    // The windows in the order they are stacked: as opened, the active one last.
    QList<qsizetype> orden;
    for (qsizetype i = 0; i < n; ++i)
        if (i != Activa)
            orden << i;
    if (Activa >= 0 && Activa < n)
        orden << Activa;

    // Each place holds whichever window may take it: the one opened at that place or the next
    // one (when one opened before them is the active one), and the last place any window.
    // Which window is active then changes which window takes a place, never where it lies.
    QList<Hueco> huecos(n);
    for (int i = 0; i < n; ++i) {
        huecos[i].Abarcar(Marcos[i]);
        if (i + 1 < n)
            huecos[i].Abarcar(Marcos[i + 1]);
        huecos[n - 1].Abarcar(Marcos[i]);
    }
    // Some window much larger than the others may leave no place that keeps it for whichever
    // window may take it, where the windows as they are stacked now still fit as closely.
    QList<Hueco> apilados(n);
    for (int i = 0; i < n; ++i)
        apilados[i].Abarcar(Marcos[orden[i]]);
    QList<Lugar> lugares = LugaresPorNiveles(Area, {&huecos, &apilados}, T);

    QList<QRect> r(n);
    auto colocar = [&](const QList<Lugar>& en) {
        for (qsizetype i = 0; i < en.size(); ++i) {
            const Marco& m = Marcos[orden[i]];
            r[orden[i]] =
                QRect(en[i].Esquina, PreferidoDe(m).boundedTo(en[i].Libre).expandedTo(MinimoDe(m)));
        }
    };
    if (!lugares.isEmpty()) {
        colocar(lugares);
        return r;
    }
    // The active window alone too large to share the area with the others' bars (a window of
    // one size nearly as large as the area), on top of them all: the others keep a cascade of
    // their own, and it stands in the bottom right corner, where it leaves the bars above it
    // whole and the icons left of it in sight.
    if (n > 1 && Activa >= 0 && Activa < n) {
        const QList<Hueco> otros = apilados.mid(0, n - 1);
        lugares = LugaresPorNiveles(Area, {&otros}, T);
        if (!lugares.isEmpty()) {
            colocar(lugares);
            const Marco& m = Marcos[Activa];
            const QSize tam = PreferidoDe(m).boundedTo(Area).expandedTo(MinimoDe(m));
            r[Activa] = QRect(QPoint(std::max(0, Area.width() - tam.width()),
                                     std::max(0, Area.height() - tam.height())),
                              tam);
            return r;
        }
    }
    // More windows than that, or some much larger than the others: each in turn, a new column
    // starting where the one before leaves a title's stretch in sight, or less, down to a title
    // bar's height; and beyond even that, again from the top left corner.
    QList<Marco> enOrden;
    for (const qsizetype i : orden)
        enOrden << Marcos[i];
    QList<QRect> s;
    bool hecho = false;
    for (int visible = std::max(T.Ancho, paso); !hecho && visible >= paso;
         visible = visible * 3 / 4)
        hecho = CascadaSolapada(Area, enOrden, paso, visible, false, s);
    if (!hecho)
        CascadaSolapada(Area, enOrden, paso, paso, true, s);
    for (qsizetype i = 0; i < n; ++i)
        r[orden[i]] = s[i];
    return r;
}

bool TapaTitulos(const QList<QRect>& Lugares, qsizetype I, int AltoTitulo) {
    for (qsizetype j = 0; j < Lugares.size(); ++j)
        if (j != I && Lugares[I].intersects(
                          QRect(Lugares[j].topLeft(), QSize(Lugares[j].width(), AltoTitulo))))
            return true;
    return false;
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
