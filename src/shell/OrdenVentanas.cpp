#include "shell/OrdenVentanas.h"

#include <algorithm>
#include <limits>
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

// One way of tiling: the windows in Lineas lines (columns of a horizontal tiling, rows of a
// vertical one), the first lines holding one window more when they do not divide evenly.
struct Plan {
    int Lineas = 0;
    QList<int> Cuantas;         // windows in each line
    bool Solapan = false;       // some window lies over another
    bool SolapanLineas = false; // the lines overlap one another
    int PasoLineas = 0;         // how far one line starts from the one before where they overlap
    int Visible = std::numeric_limits<int>::max(); // the least a window shows of itself
};

Plan Planear(const QList<Limites>& L, int Lineas, int Largo, int Ancho) {
    Plan p;
    p.Lineas = Lineas;
    const int n = int(L.size());
    for (int j = 0; j < Lineas; ++j)
        p.Cuantas << n / Lineas + (j < n % Lineas ? 1 : 0);
    auto solapan = [&p](int paso) {
        p.Solapan = true;
        p.Visible = std::min(p.Visible, paso);
    };
    int minAncho = 1;
    for (const Limites& l : L)
        minAncho = std::max(minAncho, l.MinAncho);
    if (Lineas > 1 && Lineas * minAncho > Ancho) {
        p.SolapanLineas = true;
        p.PasoLineas = std::max(0, (Ancho - minAncho) / (Lineas - 1));
        solapan(p.PasoLineas);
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
            solapan(std::max(0, (Largo - minimos.Mayor) / int(linea.size() - 1)));
        }
    }
    return p;
}

// The frames of a tiling by plan P, in the order of L.
QList<QRect> Teselas(const Plan& P, const QList<Limites>& L, int Largo, int Ancho, bool Horizontal,
                     const Titulo& T) {
    QList<QRect> r;
    int primera = 0;
    for (int j = 0; j < P.Lineas; ++j) {
        // Overlapping rows reach the area's far edge, each as far as its windows may grow;
        // overlapping columns reach under the next one no further than their buttons, and the
        // last one to the area's edge.
        const int a0 = P.SolapanLineas ? j * P.PasoLineas : j * Ancho / P.Lineas;
        int celda = P.SolapanLineas ? Ancho - a0 : (j + 1) * Ancho / P.Lineas - a0;
        if (P.SolapanLineas && Horizontal && j + 1 < P.Lineas)
            celda = std::min(celda, P.PasoLineas + T.Botones);
        const QList<Limites> linea = L.mid(primera, P.Cuantas[j]);
        primera += P.Cuantas[j];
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
            r << (Horizontal ? QRect(a0, pos[i], a, tam[i]) : QRect(pos[i], a0, tam[i], a));
        }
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
// title bar's height from its left end); then whether every window's label (its icon and its
// title, up to where its buttons begin) shows whole; then whether the arrangement has the form
// the command gives the windows (a cascade's steps, a tiling's lines); then how many labels do
// not show whole; then whether every title bar shows whole; then how many frames are too narrow
// for their whole title, which the style then shortens.
struct Puntos {
    long long Fuera = 0;
    int SinIcono = 0;
    int SinEtiqueta = 0;
    bool Forma = true;
    bool Barras = true;
    int Cortos = 0;
};

bool Mejor(const Puntos& a, const Puntos& b) {
    if (a.Fuera != b.Fuera)
        return a.Fuera < b.Fuera;
    if (a.SinIcono != b.SinIcono)
        return a.SinIcono < b.SinIcono;
    if ((a.SinEtiqueta == 0) != (b.SinEtiqueta == 0))
        return a.SinEtiqueta == 0;
    if (a.Forma != b.Forma)
        return a.Forma;
    if (a.SinEtiqueta != b.SinEtiqueta)
        return a.SinEtiqueta < b.SinEtiqueta;
    if (a.Barras != b.Barras)
        return a.Barras;
    return a.Cortos < b.Cortos;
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

// One search over candidate arrangements of frames Marcos (in the order they are stacked): it
// keeps the best one tried (Mejor), and of equal ones the first, so that candidates are tried
// from the closest and largest arrangement to the loosest.
class Busqueda {
public:
    Busqueda(const QSize& Area, const QList<Marco>& Marcos, const Titulo& T)
        : area(Area), marcos(Marcos), titulo(T) {}

    // Forma: whether the candidate has the form the command gives the windows.
    void Probar(const QList<QRect>& Lugares, bool Forma = true) {
        if (Lugares.size() != marcos.size())
            return;
        Puntos p = Puntuar(area, marcos, Lugares, titulo);
        p.Forma = Forma;
        if (mejor.isEmpty() || Mejor(p, puntos)) {
            mejor = Lugares;
            puntos = p;
        }
    }
    // The search stops at a candidate in the command's own form with every frame inside the
    // area within its limits and every bar whole: a later one could only shorten fewer titles,
    // and the closer form comes first.
    bool Hecha() const {
        return !mejor.isEmpty() && puntos.Fuera == 0 && puntos.Forma && puntos.Barras;
    }
    const QList<QRect>& Resultado() const { return mejor; }

private:
    QSize area;
    const QList<Marco>& marcos;
    Titulo titulo;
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
struct Fila {
    QList<int> Pasos;
    int SinIcono = 0;
    int SinEtiqueta = 0;
    int Cortos = 0; // frames too narrow for their whole title
};

class FilasDeBarras {
public:
    FilasDeBarras(const QSize& Area, const QList<Marco>& Marcos, const Titulo& T)
        : area(Area), marcos(Marcos), titulo(T), alto(std::max(1, T.Alto)) {}

    int Icono(int i) const { return std::min(alto, MinimoDe(marcos[i]).width()); }
    int Etiqueta(int i) const {
        return std::max(Icono(i), MinimoDe(marcos[i]).width() - titulo.Botones);
    }
    // The step that leaves the window wide enough for its whole title, its label whole.
    int Entero(int i) const { return std::max(Etiqueta(i), marcos[i].Titulo - titulo.Botones); }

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
            f.SinIcono += paso[j] < Icono(Primera + j) ? 1 : 0;
            f.SinEtiqueta += paso[j] < Etiqueta(Primera + j) ? 1 : 0;
            f.Cortos += paso[j] < Entero(Primera + j) ? 1 : 0;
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
};

// The windows in rows of title bars, in the order they are stacked (Marcos): each row a title
// bar lower than the one before, so that a window lying lower covers the ones above it below
// their bars only, and each row as Fila lays it out. A window of a fixed size nearly as large
// as the area takes a row of its own wherever it comes in the order, the others' bars in rows
// above it (windows it lies over) or below its own bar (windows lying over it). The windows are
// shared among the rows so that the fewest leave their icon out of sight, then the fewest their
// label, then the fewest their buttons, then the fewest their whole title, each in a row where
// the area's height holds it.
// Llenar, as a tiling does, the windows reach to the next one's buttons, the last of a row to
// the area's right edge and every window to its bottom edge; otherwise they keep their preferred
// sizes where they have room.
QList<QRect> Filas(const QSize& Area, const QList<Marco>& Marcos, const Titulo& T, bool Llenar) {
    const int n = int(Marcos.size());
    const int alto = std::max(1, T.Alto);
    // No more windows in a row than leave each at least a pixel of its bar.
    constexpr int kMaximoPorFila = 64;
    // The lowest row each window may take: where it fits the area's height, and no lower than
    // any window after it, which cannot lie in a row above it.
    QList<int> ultimaFila(n);
    for (int i = n - 1; i >= 0; --i) {
        ultimaFila[i] = std::max(0, Area.height() - MinimoDe(Marcos[i]).height()) / alto;
        if (i + 1 < n)
            ultimaFila[i] = std::min(ultimaFila[i], ultimaFila[i + 1]);
    }
    const FilasDeBarras filas(Area, Marcos, T);
    // The rows that start at each window, by their length.
    QList<QList<Fila>> medidas(n);
    for (int i = 0; i < n; ++i)
        for (int k = 1; k <= std::min(kMaximoPorFila, n - i); ++k)
            medidas[i] << filas.Medir(i, k);
    // Best[i]: the least cost of laying out the windows before i in the rows so far, and the
    // length of the row that ends at i. Row by row, each row taking the windows after the last.
    // Windows without their icon in sight, without their label whole, with their buttons covered
    // (each but the last of a row), and too narrow for their whole title.
    using Coste = std::tuple<int, int, int, int>;
    const Coste sinCamino{std::numeric_limits<int>::max(), 0, 0, 0};
    QList<Coste> mejor(n + 1, sinCamino);
    QList<QList<int>> largo;
    mejor[0] = {0, 0, 0, 0};
    // The least cost of all.
    Coste menor = sinCamino;
    int filasUsadas = 0;
    for (int fila = 0; fila <= ultimaFila[n - 1]; ++fila) {
        QList<Coste> siguiente(n + 1, sinCamino);
        QList<int> largos(n + 1, 0);
        for (int i = 0; i < n; ++i) {
            if (mejor[i] == sinCamino || ultimaFila[i] < fila)
                continue;
            for (int k = 1; k <= int(medidas[i].size()); ++k) {
                const Fila& f = medidas[i][k - 1];
                const auto& [sinIcono, sinEtiqueta, tapadas, cortos] = mejor[i];
                const Coste c{sinIcono + f.SinIcono, sinEtiqueta + f.SinEtiqueta, tapadas + k - 1,
                              cortos + f.Cortos};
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
    if (filasUsadas == 0)
        return {};
    QList<int> porFila(filasUsadas);
    for (int fila = filasUsadas - 1, fin = n; fila >= 0; --fila) {
        porFila[fila] = largo[fila][fin];
        fin -= porFila[fila];
    }
    QList<QRect> r;
    for (int fila = 0, i = 0; fila < filasUsadas; ++fila) {
        const int y = fila * alto;
        const int k = porFila[fila];
        const QList<int> paso = filas.Medir(i, k).Pasos;
        int x = 0;
        for (int j = 0; j < k; ++j) {
            const Marco& m = Marcos[i + j];
            const bool ultima = j + 1 == k;
            // The room up to the next window's label, or to the area's edge.
            const int hasta =
                std::min(Area.width() - x, ultima ? Area.width() : paso[j] + T.Botones);
            QSize tam(hasta, Area.height() - y);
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
    // The tilings in one to n lines: those in which no window overlaps another first, the
    // fewest lines first; then the others, those whose windows show the most of themselves
    // first.
    QList<Plan> planes;
    for (int lineas = 1; lineas <= n; ++lineas)
        planes << Planear(L, lineas, largo, ancho);
    std::stable_sort(planes.begin(), planes.end(), [](const Plan& a, const Plan& b) {
        if (a.Solapan != b.Solapan)
            return !a.Solapan;
        return a.Solapan && a.Visible > b.Visible;
    });
    Busqueda busqueda(Area, Marcos, T);
    for (const Plan& p : planes) {
        busqueda.Probar(Teselas(p, L, largo, ancho, Horizontal, T));
        if (busqueda.Hecha())
            return busqueda.Resultado();
    }
    // Then the bars in rows, as a tiling fills the area with them.
    busqueda.Probar(Filas(Area, Marcos, T, true), false);
    return busqueda.Resultado();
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
    QList<Marco> enOrden;
    for (const qsizetype i : orden)
        enOrden << Marcos[i];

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
        apilados[i].Abarcar(enOrden[i]);

    Busqueda busqueda(Area, enOrden, T);
    auto colocar = [&](const QList<Lugar>& en) {
        QList<QRect> r;
        for (qsizetype i = 0; i < en.size(); ++i) {
            const Marco& m = enOrden[i];
            r << QRect(en[i].Esquina,
                       PreferidoDe(m).boundedTo(en[i].Libre).expandedTo(MinimoDe(m)));
        }
        return r;
    };
    auto resultado = [&] {
        QList<QRect> r(n);
        for (qsizetype i = 0; i < n; ++i)
            r[orden[i]] = busqueda.Resultado()[i];
        return r;
    };
    // Columns reaching over the next ones no further than each level allows, the places for
    // whichever window may take them first.
    for (const Alcance nivel : {Alcance::Nada, Alcance::Botones, Alcance::Iconos})
        for (const QList<Hueco>* h : {&huecos, &apilados}) {
            busqueda.Probar(colocar(LugaresDeCascada(Area, *h, T, nivel)));
            if (busqueda.Hecha())
                return resultado();
        }
    // The bars in rows, the windows at their preferred sizes where they have room.
    busqueda.Probar(Filas(Area, enOrden, T, false), false);
    // The active window in the bottom right corner over the others' own cascade, where it
    // leaves their bars above it whole and their icons left of it in sight.
    if (n > 1 && Activa >= 0 && Activa < n) {
        const QList<Hueco> otros = apilados.mid(0, n - 1);
        const Marco& m = Marcos[Activa];
        const QSize tam = PreferidoDe(m).boundedTo(Area).expandedTo(MinimoDe(m));
        const QRect esquina(QPoint(std::max(0, Area.width() - tam.width()),
                                   std::max(0, Area.height() - tam.height())),
                            tam);
        for (const Alcance nivel : {Alcance::Nada, Alcance::Botones, Alcance::Iconos}) {
            QList<Lugar> lugares = LugaresDeCascada(Area, otros, T, nivel);
            if (lugares.isEmpty())
                continue;
            lugares << Lugar{esquina.topLeft(), esquina.size()};
            busqueda.Probar(colocar(lugares), false);
        }
    }
    // Each in turn down a column while the area's height holds it, a new column starting where
    // the one before leaves a title's stretch in sight, or less, down to a title bar's height;
    // and beyond even that, again from the top left corner.
    QList<QRect> s;
    for (int visible = std::max(T.Ancho, paso); visible >= paso; visible = visible * 3 / 4)
        if (CascadaSolapada(Area, enOrden, paso, visible, false, s))
            busqueda.Probar(s);
    CascadaSolapada(Area, enOrden, paso, paso, true, s);
    busqueda.Probar(s);
    return resultado();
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
