#include "engine/InferEngine.h"

#include "common/Numeros.h"
#include "engine/CursorPoligonal.h"
#include "engine/IndiceNombres.h"
#include "geometry/Arrays.h"
#include "geometry/FuzzyOpSets.h"
#include "geometry/FuzzySets.h"
#include "geometry/Graphs.h"
#include "model/Kernel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace InferEngine {

namespace {

// Names are written without accents, as the system files store them.
const QList<FilaOperador> kOperadoresTS = {
    {0, u"Minimo", "TN_MINIMO", false},
    {1, u"Producto Algebraico", "TN_PRODUCTO", false},
    {2, u"Producto Drastico", "TN_PRODUCTO_DRASTICO", false},
    {3, u"Producto Acotado", "TN_PRODUCTO_ACOTADO", true},
    {4, u"Producto Hamacher", "TN_PRODUCTO_HAMACHER", true},
    {5, u"T-Familia Yager", "TN_FAMILIA_YAGER", true},
    {6, u"T-Familia Dubois Prade", "TN_FAMILIA_DUBOIS_PRADE", true},
    {7, u"T-Familia Frank", "TN_FAMILIA_FRANK", true},
    {8, u"Producto Einstein", "TN_PRODUCTO_EINSTEIN", false},
    {10, u"Maximo", "SN_MAXIMO", false},
    {11, u"Suma Producto", "SN_SUMA_PRODUCTO", false},
    {12, u"Suma Drastica", "SN_SUMA_DRASTICA", false},
    {13, u"Suma Acotada", "SN_SUMA_ACOTADA", true},
    {14, u"S-Familia Sugeno", "SN_FAMILIA_SUGENO", true},
    {15, u"S-Familia Yager", "SN_FAMILIA_YAGER", true},
    {16, u"S-Familia Dubois Prade", "SN_FAMILIA_DUBOIS_PRADE", true},
    {17, u"S-Familia Frank", "SN_FAMILIA_FRANK", true},
};

// Only 40 computes; the rest are names a system file may carry.
const QList<FilaOperador> kImplicaciones = {
    {0, u"S-Diene", "", false},
    {1, u"S-DuboisPrade", "", false},
    {2, u"S-Mizumoto", "", false},
    {10, u"R-Goguen", "", false},
    {11, u"R-Godel", "", false},
    {12, u"R-Gaines", "", false},
    {20, u"RS-Lukasiewicz", "", false},
    {30, u"QM-EarlyZadeh", "", false},
    {40, u"T-Minimo", "", false},
    {41, u"T-Producto Algebraico", "", false},
    {42, u"T-Producto Acotado", "", false},
};

const FilaOperador* Buscar(const QList<FilaOperador>& tabla, int codigo) {
    for (const FilaOperador& f : tabla)
        if (f.Codigo == codigo)
            return &f;
    return nullptr;
}

int BuscarNombre(const QList<FilaOperador>& tabla, const QString& nombre) {
    for (const FilaOperador& f : tabla)
        if (nombre == QStringView(f.Nombre))
            return f.Codigo;
    return -1;
}

QList<int> Codigos(const QList<FilaOperador>& tabla) {
    QList<int> r;
    r.reserve(tabla.size());
    for (const FilaOperador& f : tabla)
        r.append(f.Codigo);
    return r;
}

// The drastic forms are the limits of the Yager families as p falls to 0; a file may carry
// p <= 0, where the printed formula divides by zero or raises 0 to a negative power.
double ProductoDrastico(double a, double b) {
    if (b == 1)
        return a;
    if (a == 1)
        return b;
    return 0;
}

double SumaDrastica(double a, double b) {
    if (b == 0)
        return a;
    if (a == 0)
        return b;
    return 1;
}

// ln(1 + (p^x - 1)(p^y - 1) / (p - 1)) / ln p, with the limits at p = 1 and p <= 0 (where
// the logarithm base is not defined) taken from the family itself.
double Frank(double x, double y, double p) {
    if (p <= 0)
        return Menor(x, y);
    if (p == 1)
        return x * y;
    return std::log(1 + (std::pow(p, x) - 1) * (std::pow(p, y) - 1) / (p - 1)) / std::log(p);
}

double Calcular(double a, double b, int codigo, double p) {
    switch (codigo) {
    case 0:
        return Menor(a, b);
    case 1:
        return a * b;
    case 2:
        return ProductoDrastico(a, b);
    case 3:
        return Mayor(0, (a + b - 1) * (1 + p) - p * a * b);
    case 4: {
        if (a * b == 0)
            return 0;
        const double divisor = p + (1 - p) * (a + b - a * b);
        return divisor == 0 ? 0 : a * b / divisor;
    }
    case 5:
        if (p <= 0)
            return ProductoDrastico(a, b);
        return 1 - Menor(1, std::pow(std::pow(1 - a, p) + std::pow(1 - b, p), 1 / p));
    case 6:
        if (a * b == 0)
            return 0;
        return a * b / Mayor(Mayor(a, b), p);
    case 7:
        return Frank(a, b, p);
    case 8:
        // Divided by (1 - a) + 1 + (1 - b) as the formula picture shows, not the textbook
        // 1 + (1 - a)(1 - b).
        if (a * b == 0)
            return 0;
        return a * b / ((1 - a) + 1 + (1 - b));
    case 10:
        return Mayor(a, b);
    case 11:
        return (a + b) - a * b;
    case 12:
        return SumaDrastica(a, b);
    case 13:
        return Menor(1, a + b + p * a * b);
    case 14:
        // p itself is added, as the formula picture shows.
        return Menor(1, a + b + p - a * b);
    case 15:
        if (p <= 0)
            return SumaDrastica(a, b);
        return Menor(1, std::pow(std::pow(a, p) + std::pow(b, p), 1 / p));
    case 16: {
        // The quotient itself, not its complement, as the formula picture shows.
        const double q = (1 - a) * (1 - b);
        if (q == 0)
            return 0;
        return q / Mayor(Mayor(1 - a, 1 - b), p);
    }
    case 17:
        // The logarithm itself, not its complement, as the formula picture shows; at p = 1
        // the family's limit is (1 - a)(1 - b).
        return Frank(1 - a, 1 - b, p);
    default:
        return 0;
    }
}

} // namespace

const QList<FilaOperador>& TablaOperadoresTS() {
    return kOperadoresTS;
}
const QList<FilaOperador>& TablaImplicaciones() {
    return kImplicaciones;
}
QList<int> CodigosOperadorTS() {
    return Codigos(kOperadoresTS);
}
QList<int> CodigosImplicacion() {
    return Codigos(kImplicaciones);
}

QString NombreOperadorTS(int Codigo) {
    const FilaOperador* f = Buscar(kOperadoresTS, Codigo);
    return f ? QString::fromUtf16(f->Nombre) : QString();
}

QString NombreImplicacion(int Codigo) {
    const FilaOperador* f = Buscar(kImplicaciones, Codigo);
    return f ? QString::fromUtf16(f->Nombre) : QString();
}

int CodigoOperadorTS(const QString& Nombre) {
    return BuscarNombre(kOperadoresTS, Nombre);
}
int CodigoImplicacion(const QString& Nombre) {
    return BuscarNombre(kImplicaciones, Nombre);
}

QString FormulaOperadorTS(int Codigo) {
    const FilaOperador* f = Buscar(kOperadoresTS, Codigo);
    return f ? QString::fromLatin1(f->Formula) : QString();
}

bool UsaParametroP(int Codigo) {
    const FilaOperador* f = Buscar(kOperadoresTS, Codigo);
    return f && f->UsaP;
}

bool EsTNorma(int Codigo) {
    return Codigo >= 0 && Codigo <= 8;
}
bool EsSNorma(int Codigo) {
    return Codigo >= 10 && Codigo <= 17;
}

double Menor(double a, double b) {
    return a <= b ? a : b;
}
double Mayor(double a, double b) {
    return b <= a ? a : b;
}

double OperadorTS(double a, double b, const Operador& Op) {
    const double r = Calcular(a, b, Op.Codigo, Op.P);
    // A parameter outside its printed range may still give an overflow or a value off the
    // unit interval; the inference goes on with a degree.
    if (!std::isfinite(r))
        return 0;
    return r < 0 ? 0 : (r > 1 ? 1 : r);
}

// ---- Rule activation -------------------------------------------------------------------

namespace {

const Operador& OperadorConector(const Sistema& s, const Regla& r) {
    return r.Operador == OP_AND ? s.MotorInferencia.OpAND : s.MotorInferencia.OpOR;
}

// OperadorTS with the two operators of nearly every rule base written out, so the loops over
// the rules need no call for them; the same value as OperadorTS for degrees in [0, 1].
// The library is built position-independent, so the exported Menor and Mayor are called,
// not inlined; these run once per term and per rule and are written out here, identically.
inline double Combinar(double a, double b, const Operador& op) {
    if (op.Codigo == 0)
        return a <= b ? a : b; // Menor
    if (op.Codigo == 10)
        return b <= a ? a : b; // Mayor
    return OperadorTS(a, b, op);
}

// The degree of one rule, with the degree of its j-th antecedent term given by grado(j).
template <class FGrado> double GradoRegla(const Sistema& s, const Regla& r, FGrado grado) {
    if (r.Estado == ER_PASIVA)
        return 0;
    const Operador& op = OperadorConector(s, r);
    bool primero = true;
    double g = 0;
    for (qsizetype j = 0; j < r.Antecedentes.size(); ++j) {
        if (r.Antecedentes[j].Estado != ET_ACTIVO)
            continue;
        const double d = grado(j);
        g = primero ? d : Combinar(g, d, op);
        primero = false;
    }
    return g;
}

// Whether the term is negated; a term that does not exist is taken as it reads.
bool Negado(const Sistema& s, int IdRegla, int IdTermino) {
    if (IdRegla < 0 || IdRegla >= s.Reglas.size())
        return false;
    const QList<Termino>& a = s.Reglas[IdRegla].Antecedentes;
    return IdTermino >= 0 && IdTermino < a.size() && a[IdTermino].OpNot;
}

double Grado(const Entrada& e, int etiqueta, bool negado) {
    const double p = e.ConjDifusos[etiqueta].Posibilidad;
    return negado ? 1 - p : p;
}

// Every rule, through the resolved names; each rule's names are checked as it is read. Returns
// the resolution, valid for the whole rule base afterwards.
const IndiceNombres::Indice& EvaluarTodas(Sistema& s) {
    const IndiceNombres::Indice* indice = &IndiceNombres::PrepararVariables(s);
    // Written through one pointer: indexing the list for writing would check for sharing at
    // every rule.
    Regla* reglas = s.Reglas.data();
    const Sistema& cs = s;
    for (qsizetype i = 0; i < cs.Reglas.size(); ++i) {
        const Regla& r = cs.Reglas[i];
        // A changed rule rebuilds the whole resolution; the variables were checked before, so
        // the rules already evaluated resolve as they did.
        if (!IndiceNombres::ReglaVigente(*indice, int(i), r))
            indice = &IndiceNombres::Reconstruir(cs);
        const IndiceNombres::Referencia* refs =
            indice->Antecedentes.constData() + indice->InicioAntecedentes[i];
        const double g = GradoRegla(cs, r, [&](qsizetype j) {
            const IndiceNombres::Referencia& ref = refs[j];
            if (ref.Entrada < 0)
                return 0.0;
            return Grado(cs.Entradas[ref.Entrada], ref.Etiqueta, r.Antecedentes[j].OpNot);
        });
        reglas[i].GradoActivacion = g;
    }
    return *indice;
}

} // namespace

double GradoTermino(const Sistema& s, int IdRegla, int IdTermino, const QString& Variable,
                    const QString& Etiqueta) {
    const QString variable = NombreClave(Variable);
    for (const Entrada& e : s.Entradas) {
        if (NombreClave(e.Nombre) != variable)
            continue;
        const QString etiqueta = NombreClave(Etiqueta);
        for (qsizetype k = 0; k < e.ConjDifusos.size(); ++k)
            if (NombreClave(e.ConjDifusos[k].Etiqueta) == etiqueta)
                return Grado(e, int(k), Negado(s, IdRegla, IdTermino));
        return 0;
    }
    return 0;
}

void EvaluarAntecedentes(Sistema& s, bool Todas, int IdRegla) {
    if (!Todas) {
        if (IdRegla < 0 || IdRegla >= s.Reglas.size())
            return;
        const Regla& r = s.Reglas[IdRegla];
        s.Reglas[IdRegla].GradoActivacion = GradoRegla(s, r, [&](qsizetype j) {
            const Termino& t = r.Antecedentes[j];
            return GradoTermino(s, IdRegla, int(j), t.Variable, t.Etiqueta);
        });
        return;
    }
    EvaluarTodas(s);
}

// ---- Label activation ------------------------------------------------------------------

namespace {

bool Concluye(const Regla& r) {
    return r.Estado == ER_ACTIVA || r.Estado == ER_SEMIACTIVA;
}

// Every label of every active output, through a resolution valid for the whole rule base.
void ActivarTodas(Sistema& s, const IndiceNombres::Indice& indice, const Operador& Op) {
    const Sistema& cs = s;
    for (qsizetype o = 0; o < s.Salidas.size(); ++o) {
        if (cs.Salidas[o].Estado != EV_ACTIVA)
            continue;
        const qsizetype n = cs.Salidas[o].ConjDifusos.size();
        ConjuntoDifuso* etiquetas = s.Salidas[o].ConjDifusos.data();
        for (qsizetype k = 0; k < n; ++k) {
            const int plana = indice.BaseSalida[o] + int(k);
            const int fin = indice.InicioConclusiones[plana + 1];
            bool primero = true;
            double a = 0;
            // The terms of one rule are contiguous: the rule counts once when any is active.
            for (int c = indice.InicioConclusiones[plana]; c < fin;) {
                const int regla = indice.Conclusiones[c].Regla;
                const Regla& r = cs.Reglas[regla];
                bool activa = false;
                for (; c < fin && indice.Conclusiones[c].Regla == regla; ++c)
                    activa = activa ||
                             r.Consecuentes[indice.Conclusiones[c].Termino].Estado == ET_ACTIVO;
                if (!activa || !Concluye(r))
                    continue;
                a = primero ? r.GradoActivacion : Combinar(a, r.GradoActivacion, Op);
                primero = false;
            }
            etiquetas[k].GradoActivacion = a;
        }
    }
}

} // namespace

void ActivarConsecuentes(Sistema& s, const Operador& Op, bool Todas, const QString& NombreSalida,
                         const QString& NombreEtiqueta) {
    if (!Todas) {
        const QString clave = NombreClave(NombreSalida);
        for (Salida& o : s.Salidas) {
            if (NombreClave(o.Nombre) != clave)
                continue;
            const QString etiqueta = NombreClave(NombreEtiqueta);
            for (ConjuntoDifuso& c : o.ConjDifusos) {
                if (NombreClave(c.Etiqueta) != etiqueta)
                    continue;
                bool primero = true;
                double a = 0;
                for (const Regla& r : std::as_const(s.Reglas)) {
                    if (!Concluye(r))
                        continue;
                    const bool nombra = std::any_of(
                        r.Consecuentes.begin(), r.Consecuentes.end(), [&](const Termino& t) {
                            return t.Estado == ET_ACTIVO && NombreClave(t.Variable) == clave &&
                                   NombreClave(t.Etiqueta) == etiqueta;
                        });
                    if (!nombra)
                        continue;
                    a = primero ? r.GradoActivacion : OperadorTS(a, r.GradoActivacion, Op);
                    primero = false;
                }
                c.GradoActivacion = a;
                return;
            }
            return;
        }
        return;
    }
    ActivarTodas(s, IndiceNombres::Preparar(s), Op);
}

// ---- Implication and aggregation -------------------------------------------------------

namespace {

// Scratch polylines reused from one evaluation to the next, so that implication and
// aggregation allocate nothing once the lists have grown to their size.
struct Trabajo {
    QList<double> XNivel, YNivel, XConj, YConj, XA, YA;
    QList<double> PConj, PCorte; // flat forms, for shapes too long for the stack
};

Trabajo& Espacio() {
    thread_local Trabajo t;
    return t;
}

// Destino becomes a copy of Origen in its own storage; an empty Origen empties it, so no
// polyline of an earlier evaluation survives.
void Copiar(const QList<double>& Origen, QList<double>& Destino) {
    if (Origen.isEmpty())
        Destino.clear();
    else
        Arrays::CopiarArray(Origen, Destino);
}

void DibujarImplicacion(const Salida& o, const ConjuntoDifuso& c, const Trabajo& t,
                        AreaDibujo& Picture);

// Appends a point unless it repeats the last one exactly; a vertical side, two points at one
// abscissa, is kept.
void Anadir(QList<double>& X, QList<double>& Y, double x, double y) {
    if (!X.isEmpty() && X.last() == x && Y.last() == y)
        return;
    X.append(x);
    Y.append(y);
}

// Parallel lists written through raw pointers, for a caller that has made room for the
// longest cut (see Cortar).
struct PuntosBrutos {
    double* X;
    double* Y;
    qsizetype n = 0;
    void operator()(double x, double y) {
        if (n > 0 && X[n - 1] == x && Y[n - 1] == y)
            return;
        X[n] = x;
        Y[n] = y;
        ++n;
    }
};

// The cut of CortarANivel on a polyline of n points whose point i is (X[i * paso],
// Y[i * paso]); each segment adds at most a crossing and its end, so the result holds at
// most 2n + 2 points.
template <class Sumidero>
void Cortar(const double* X, const double* Y, qsizetype paso, qsizetype n, double h, double Desde,
            double Hasta, Sumidero& anadir) {
    anadir(Desde, 0);
    for (qsizetype i = 1; i < n; ++i) {
        const double x0 = X[(i - 1) * paso], x1 = X[i * paso];
        const double y0 = Y[(i - 1) * paso], y1 = Y[i * paso];
        if ((y0 < h && y1 > h) || (y0 > h && y1 < h)) {
            const double x = x1 == x0 ? x1 : x0 + (h - y0) * (x1 - x0) / (y1 - y0);
            anadir(x, h);
        }
        if (i < n - 1 && y1 <= h)
            anadir(x1, y1);
    }
    anadir(Hasta, 0);
}

// Destino becomes the n values of Origen, in its own storage.
void CopiarPuntos(const double* Origen, qsizetype paso, qsizetype n, QList<double>& Destino) {
    Destino.resize(n);
    double* d = Destino.data();
    for (qsizetype i = 0; i < n; ++i)
        d[i] = Origen[i * paso];
}

// ImplicarEtiqueta without a picture for an activated label: the label is written on the
// stack and cut straight into the implied set, which is the only list it touches.
void ImplicarActivada(const Salida& o, ConjuntoDifuso& c) {
    Trabajo& t = Espacio();
    const double udMin = o.UniversoDiscurso[0], udMax = o.UniversoDiscurso[1];
    PilaPuntos<16> pilaConj;
    double* conj = pilaConj.Reservar(FuzzySets::MaximoPuntosConjunto(c, true), t.PConj);
    const qsizetype n = FuzzySets::EscribirConjunto(c, conj, true, udMin, udMax);
    const double h = c.GradoActivacion;
    bool debajo = true;
    for (qsizetype i = 0; i < n; ++i)
        debajo = debajo && !(conj[2 * i + 1] > h);
    if (debajo) {
        CopiarPuntos(conj, 2, n, c.XImplicacion);
        CopiarPuntos(conj + 1, 2, n, c.YImplicacion);
        return;
    }
    // The ends of the level line at that degree, which bound the cut.
    const double desde = udMin - SeparacionPuntos, hasta = udMax + SeparacionPuntos;
    PilaPuntos<34> pilaCorte;
    double* corte = pilaCorte.Reservar(2 * n + 2, t.PCorte);
    PuntosBrutos r{corte, corte + 2 * n + 2};
    Cortar(conj, conj + 1, 2, n, h, desde, hasta, r);
    CopiarPuntos(r.X, 1, r.n, c.XImplicacion);
    CopiarPuntos(r.Y, 1, r.n, c.YImplicacion);
}

} // namespace

void CortarANivel(const QList<double>& X, const QList<double>& Y, double h, double Desde,
                  double Hasta, QList<double>& XR, QList<double>& YR) {
    XR.clear();
    YR.clear();
    const qsizetype n = std::min(X.size(), Y.size());
    auto anadir = [&](double x, double y) { Anadir(XR, YR, x, y); };
    Cortar(X.constData(), Y.constData(), 1, n, h, Desde, Hasta, anadir);
}

bool TodosMenoresOIguales(const QList<double>& Valores, double x) {
    for (double v : Valores)
        if (v > x)
            return false;
    return true;
}

void ImplicarEtiqueta(int OpImp, Salida& o, int IdEtiqueta, bool Dibujar, QString* LblEtiqueta,
                      QString* LblActivacion, QString* LblImplicacion, AreaDibujo* Picture) {
    if (IdEtiqueta < 0 || IdEtiqueta >= o.ConjDifusos.size())
        return;
    Trabajo& t = Espacio();
    ConjuntoDifuso& c = o.ConjDifusos[IdEtiqueta];
    // Every implication code is computed as "T-Minimo": the label cut at its degree. At
    // degree 0 that minimum is the level line itself, zero over the whole range: most labels
    // of a large system are not activated, and this spares them the label and the sweep.
    // (A picture shows the label with the ends the sweep gives it, so drawing takes the
    // sweep.)
    if (c.GradoActivacion <= 0 && !Dibujar) {
        // The level line at 0, written in place: its four points are fixed.
        const double udMin = o.UniversoDiscurso[0], udMax = o.UniversoDiscurso[1];
        c.XImplicacion.resize(4);
        c.YImplicacion.resize(4);
        double* x = c.XImplicacion.data();
        double* y = c.YImplicacion.data();
        x[0] = udMin - SeparacionPuntos;
        x[1] = udMin;
        x[2] = udMax;
        x[3] = udMax + SeparacionPuntos;
        y[0] = y[1] = y[2] = y[3] = 0;
        return;
    }
    if (!Dibujar) {
        ImplicarActivada(o, c);
        return;
    }
    FuzzySets::PoligonalesSalida(o, IdEtiqueta, t.XNivel, t.YNivel, t.XConj, t.YConj);
    c.XImplicacion.clear();
    c.YImplicacion.clear();
    if (TodosMenoresOIguales(t.YConj, c.GradoActivacion)) {
        Copiar(t.XConj, c.XImplicacion);
        Copiar(t.YConj, c.YImplicacion);
    } else {
        CortarANivel(t.XConj, t.YConj, c.GradoActivacion, t.XNivel.first(), t.XNivel.last(),
                     c.XImplicacion, c.YImplicacion);
    }
    if (!Dibujar)
        return;
    if (Picture)
        DibujarImplicacion(o, c, t, *Picture);
    if (LblEtiqueta)
        *LblEtiqueta = QStringLiteral("<< ETIQ. ") + c.Etiqueta.trimmed() + QStringLiteral(" >>");
    if (LblActivacion)
        *LblActivacion = QString::fromUtf8("G.ACTIVACIÓN = ") + Numeros::General(c.GradoActivacion);
    if (LblImplicacion)
        *LblImplicacion =
            QString::fromUtf8("OP. IMPLICACIÓN: ") + NombreImplicacion(OpImp).trimmed();
}

void Implicar(Sistema& s, int OpImp, bool Todas, int IdSalida) {
    auto una = [&](Salida& o) {
        for (qsizetype k = 0; k < o.ConjDifusos.size(); ++k)
            ImplicarEtiqueta(OpImp, o, int(k));
    };
    if (Todas) {
        for (Salida& o : s.Salidas)
            if (o.Estado == EV_ACTIVA)
                una(o);
    } else if (IdSalida >= 0 && IdSalida < s.Salidas.size()) {
        una(s.Salidas[IdSalida]);
    }
}

bool RequiereAgregacion(const Sistema& s, int IdSalida) {
    return IdSalida >= 0 && IdSalida < s.Salidas.size() && s.Salidas[IdSalida].Concresor < 100;
}

namespace {

bool TieneLadoVertical(const QList<double>& X, const QList<double>& Y) {
    const qsizetype n = std::min(X.size(), Y.size());
    for (qsizetype i = 0; i + 1 < n; ++i)
        if (X[i] == X[i + 1] && Y[i] != Y[i + 1])
            return true;
    return false;
}

// Pointwise maximum of two polylines of which at least one rises or falls vertically. The
// sweep of the pointwise maximum keeps strictly increasing abscissas and so turns a vertical
// side into a slope (a rectangle into a triangle); here a vertical side stays vertical: at
// each breakpoint the maximum is given as it arrives, at its highest and as it leaves.
// Elsewhere it keeps what the sweep keeps: the breakpoints of the polyline on top and the
// crossings.
void MaximoConVerticales(QList<double>& X1, QList<double>& Y1, QList<double>& X2, QList<double>& Y2,
                         QList<double>& XR, QList<double>& YR) {
    XR.clear();
    YR.clear();
    if (std::min(X1.size(), Y1.size()) == 0 || std::min(X2.size(), Y2.size()) == 0) {
        const bool uno = std::min(X1.size(), Y1.size()) > 0;
        Arrays::CopiarArray(uno ? X1 : X2, XR);
        Arrays::CopiarArray(uno ? Y1 : Y2, YR);
        return;
    }
    Arrays::IgualarExtremos(X1, Y1, X2, Y2);
    CursorPoligonal a = CursorPoligonal::Paralela(X1, Y1), b = CursorPoligonal::Paralela(X2, Y2);
    auto anadir = [&](double x, double y) { Anadir(XR, YR, x, y); };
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
                anadir(uAntes + (u - uAntes) * t, aDespues + (aAntes - aDespues) * t);
            }
        }
        const double vAntes = std::max(aAntes, bAntes), vAlto = std::max(aAlto, bAlto),
                     vTras = std::max(aTras, bTras);
        if (vAntes != vAlto || vAlto != vTras) {
            // The maximum rises or falls vertically here: as it arrives, at its highest and
            // as it leaves.
            anadir(u, vAntes);
            anadir(u, vAlto);
            anadir(u, vTras);
        } else if ((pa && aAlto == vAlto) || (pb && bAlto == vAlto)) {
            // A breakpoint of a polyline on top; the interior points of the one on top over
            // the other's breakpoints add nothing.
            anadir(u, vAlto);
        }
        aDespues = aTras;
        bDespues = bTras;
        uAntes = u;
        primero = false;
    }
}

} // namespace

void AgregarDos(const Operador& OpAg, QList<double>& X1, QList<double>& Y1, QList<double>& X2,
                QList<double>& Y2, QList<double>& XR, QList<double>& YR) {
    // Every aggregation code is computed as "Maximo".
    Q_UNUSED(OpAg);
    if (TieneLadoVertical(X1, Y1) || TieneLadoVertical(X2, Y2))
        MaximoConVerticales(X1, Y1, X2, Y2, XR, YR);
    else
        FuzzyOpSets::UnionConjuntos(X1, Y1, X2, Y2, XR, YR);
}

namespace {

void AgregarSalida(const Operador& OpAg, Salida& o) {
    QList<ConjuntoDifuso>& cd = o.ConjDifusos;
    qsizetype f = 0;
    while (f < cd.size() && !(cd[f].GradoActivacion > 0))
        ++f;
    if (f == cd.size()) {
        Copiar(cd[0].XImplicacion, o.XAgregacion);
        Copiar(cd[0].YImplicacion, o.YAgregacion);
        return;
    }
    Copiar(cd[f].XImplicacion, o.XAgregacion);
    Copiar(cd[f].YImplicacion, o.YAgregacion);
    Trabajo& t = Espacio();
    for (qsizetype l = f + 1; l < cd.size(); ++l) {
        if (!(cd[l].GradoActivacion > 0))
            continue;
        Copiar(o.XAgregacion, t.XA);
        Copiar(o.YAgregacion, t.YA);
        // The implied set itself, not a copy: it takes the common ends, its ordinates stay.
        AgregarDos(OpAg, t.XA, t.YA, cd[l].XImplicacion, cd[l].YImplicacion, o.XAgregacion,
                   o.YAgregacion);
    }
}

} // namespace

void Agregar(Sistema& s, const Operador& OpAg, bool Todas, int IdSalida) {
    if (Todas) {
        for (Salida& o : s.Salidas)
            if (o.Estado == EV_ACTIVA && !o.ConjDifusos.isEmpty())
                AgregarSalida(OpAg, o);
    } else if (IdSalida >= 0 && IdSalida < s.Salidas.size() &&
               !s.Salidas[IdSalida].ConjDifusos.isEmpty()) {
        AgregarSalida(OpAg, s.Salidas[IdSalida]);
    }
}

void Inferir(Sistema& s) {
    // The names are resolved once for both phases.
    const IndiceNombres::Indice& indice = EvaluarTodas(s);
    ActivarTodas(s, indice, Operador{CodigoAgregacionCalculado, 0});
    Implicar(s, s.MotorInferencia.OpImplicacion, true, -1);
    for (qsizetype o = 0; o < s.Salidas.size(); ++o)
        if (s.Salidas[o].Estado == EV_ACTIVA && RequiereAgregacion(s, int(o)))
            Agregar(s, s.MotorInferencia.OpAgregacion, false, int(o));
}

namespace {

void DibujarImplicacion(const Salida& o, const ConjuntoDifuso& c, const Trabajo& t,
                        AreaDibujo& Picture) {
    Picture.Limpiar();
    Graphs::DibujarPoligonal(t.XConj, t.YConj, 0x0000FF, 4, Picture, false, 0, 0); // red
    const double h = c.GradoActivacion;
    Graphs::DibujarPoligonal({o.UniversoDiscurso[0], o.UniversoDiscurso[1]}, {h, h}, 0xFF8080, 4,
                             Picture, false, 0, 0); // light blue
    Graphs::DibujarPoligonal(c.XImplicacion, c.YImplicacion, 0x00FFFF, 2, Picture, false, 0,
                             0); // yellow
}

} // namespace

// ---- On the loaded system ---------------------------------------------------------------

double GradoTermino(int IdRegla, int IdTermino, const QString& Variable, const QString& Etiqueta) {
    return GradoTermino(Kernel::SistemaActual, IdRegla, IdTermino, Variable, Etiqueta);
}
void EvaluarAntecedentes(bool Todas, int IdRegla) {
    EvaluarAntecedentes(Kernel::SistemaActual, Todas, IdRegla);
}
void ActivarConsecuentes(const Operador& Op, bool Todas, const QString& NombreSalida,
                         const QString& NombreEtiqueta) {
    ActivarConsecuentes(Kernel::SistemaActual, Op, Todas, NombreSalida, NombreEtiqueta);
}
void Implicar(int OpImp, bool Todas, int IdSalida) {
    Implicar(Kernel::SistemaActual, OpImp, Todas, IdSalida);
}
bool RequiereAgregacion(int IdSalida) {
    return RequiereAgregacion(Kernel::SistemaActual, IdSalida);
}
void Agregar(const Operador& OpAg, bool Todas, int IdSalida) {
    Agregar(Kernel::SistemaActual, OpAg, Todas, IdSalida);
}
void Inferir() {
    Inferir(Kernel::SistemaActual);
}

} // namespace InferEngine
