#include "engine/InferEngine.h"

#include "common/Numeros.h"
#include "engine/IndiceNombres.h"
#include "geometry/Arrays.h"
#include "geometry/CursorPoligonal.h"
#include "geometry/FuzzyOpSets.h"
#include "geometry/FuzzySets.h"
#include "geometry/Graphs.h"
#include "model/Kernel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace InferEngine {

namespace {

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

double TMinimo(double a, double b, double) {
    return Menor(a, b);
}
double TProducto(double a, double b, double) {
    return a * b;
}
double TProductoDrastico(double a, double b, double) {
    return ProductoDrastico(a, b);
}
double TProductoAcotado(double a, double b, double p) {
    return Mayor(0, (a + b - 1) * (1 + p) - p * a * b);
}
double TProductoHamacher(double a, double b, double p) {
    if (a * b == 0)
        return 0;
    const double divisor = p + (1 - p) * (a + b - a * b);
    return divisor == 0 ? 0 : a * b / divisor;
}
double TFamiliaYager(double a, double b, double p) {
    if (p <= 0)
        return ProductoDrastico(a, b);
    return 1 - Menor(1, std::pow(std::pow(1 - a, p) + std::pow(1 - b, p), 1 / p));
}
double TFamiliaDuboisPrade(double a, double b, double p) {
    if (a * b == 0)
        return 0;
    return a * b / Mayor(Mayor(a, b), p);
}
double TFamiliaFrank(double a, double b, double p) {
    return Frank(a, b, p);
}
// Divided by (1 - a) + 1 + (1 - b) as the formula picture shows, not the textbook
// 1 + (1 - a)(1 - b).
double TProductoEinstein(double a, double b, double) {
    if (a * b == 0)
        return 0;
    return a * b / ((1 - a) + 1 + (1 - b));
}
double SMaximo(double a, double b, double) {
    return Mayor(a, b);
}
double SSumaProducto(double a, double b, double) {
    return (a + b) - a * b;
}
double SSumaDrastica(double a, double b, double) {
    return SumaDrastica(a, b);
}
double SSumaAcotada(double a, double b, double p) {
    return Menor(1, a + b + p * a * b);
}
// p itself is added, as the formula picture shows.
double SFamiliaSugeno(double a, double b, double p) {
    return Menor(1, a + b + p - a * b);
}
double SFamiliaYager(double a, double b, double p) {
    if (p <= 0)
        return SumaDrastica(a, b);
    return Menor(1, std::pow(std::pow(a, p) + std::pow(b, p), 1 / p));
}
// The quotient itself, not its complement, as the formula picture shows.
double SFamiliaDuboisPrade(double a, double b, double p) {
    const double q = (1 - a) * (1 - b);
    if (q == 0)
        return 0;
    return q / Mayor(Mayor(1 - a, 1 - b), p);
}
// The logarithm itself, not its complement, as the formula picture shows; at p = 1 the
// family's limit is (1 - a)(1 - b).
double SFamiliaFrank(double a, double b, double p) {
    return Frank(1 - a, 1 - b, p);
}

// Names are written without accents, as the system files store them.
const QList<FilaOperador> kOperadoresTS = {
    {0, u"Minimo", "TN_MINIMO", false, TMinimo},
    {1, u"Producto Algebraico", "TN_PRODUCTO", false, TProducto},
    {2, u"Producto Drastico", "TN_PRODUCTO_DRASTICO", false, TProductoDrastico},
    {3, u"Producto Acotado", "TN_PRODUCTO_ACOTADO", true, TProductoAcotado},
    {4, u"Producto Hamacher", "TN_PRODUCTO_HAMACHER", true, TProductoHamacher},
    {5, u"T-Familia Yager", "TN_FAMILIA_YAGER", true, TFamiliaYager},
    {6, u"T-Familia Dubois Prade", "TN_FAMILIA_DUBOIS_PRADE", true, TFamiliaDuboisPrade},
    {7, u"T-Familia Frank", "TN_FAMILIA_FRANK", true, TFamiliaFrank},
    {8, u"Producto Einstein", "TN_PRODUCTO_EINSTEIN", false, TProductoEinstein},
    {10, u"Maximo", "SN_MAXIMO", false, SMaximo},
    {11, u"Suma Producto", "SN_SUMA_PRODUCTO", false, SSumaProducto},
    {12, u"Suma Drastica", "SN_SUMA_DRASTICA", false, SSumaDrastica},
    {13, u"Suma Acotada", "SN_SUMA_ACOTADA", true, SSumaAcotada},
    {14, u"S-Familia Sugeno", "SN_FAMILIA_SUGENO", true, SFamiliaSugeno},
    {15, u"S-Familia Yager", "SN_FAMILIA_YAGER", true, SFamiliaYager},
    {16, u"S-Familia Dubois Prade", "SN_FAMILIA_DUBOIS_PRADE", true, SFamiliaDuboisPrade},
    {17, u"S-Familia Frank", "SN_FAMILIA_FRANK", true, SFamiliaFrank},
};

// An implication cuts a polyline rather than combining two degrees, so its rows hold no
// formula: ImplicarEtiqueta computes every code as "T-Minimo".
const QList<FilaOperador> kImplicaciones = {
    {0, u"S-Diene", "", false, nullptr},
    {1, u"S-DuboisPrade", "", false, nullptr},
    {2, u"S-Mizumoto", "", false, nullptr},
    {10, u"R-Goguen", "", false, nullptr},
    {11, u"R-Godel", "", false, nullptr},
    {12, u"R-Gaines", "", false, nullptr},
    {20, u"RS-Lukasiewicz", "", false, nullptr},
    {30, u"QM-EarlyZadeh", "", false, nullptr},
    {40, u"T-Minimo", "", false, nullptr},
    {41, u"T-Producto Algebraico", "", false, nullptr},
    {42, u"T-Producto Acotado", "", false, nullptr},
};

const FilaOperador* Buscar(const QList<FilaOperador>& tabla, int codigo) {
    for (const FilaOperador& f : tabla)
        if (f.Codigo == codigo)
            return &f;
    return nullptr;
}

// The row of each t-norm / s-norm code, found without a search: the evaluator runs once per
// term and per rule.
const FilaOperador* FilaTS(int codigo) {
    static const auto indice = [] {
        std::array<const FilaOperador*, 18> r{};
        for (const FilaOperador& f : kOperadoresTS)
            r[size_t(f.Codigo)] = &f;
        return r;
    }();
    return codigo >= 0 && codigo < int(indice.size()) ? indice[size_t(codigo)] : nullptr;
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
    const FilaOperador* f = FilaTS(Op.Codigo);
    if (!f)
        return 0;
    const double r = f->Funcion(a, b, Op.P);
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

// The flat values the compiled rules read and the degrees they give, kept from one
// evaluation to the next so that their storage is reused. Limpios: every value and every
// degree is a number other than -0 (see EvaluarTodas).
struct Activacion {
    QList<double> Valores, Grados, Etiquetas;
    bool Limpios = false;
};

Activacion& EspacioActivacion() {
    thread_local Activacion a;
    return a;
}

// The degrees of the active terms at t .. fin joined in order by f.
template <class F> inline double Juntar(const double* v, const int* t, const int* fin, F f) {
    double g = v[*t];
    for (++t; t < fin; ++t)
        g = f(g, v[*t]);
    return g;
}

inline double JuntarCon(const double* v, const int* t, const int* fin, const Operador& op) {
    switch (op.Codigo) {
    case 0:
        return Juntar(v, t, fin, [](double a, double b) { return a <= b ? a : b; }); // Menor
    case 10:
        return Juntar(v, t, fin, [](double a, double b) { return b <= a ? a : b; }); // Mayor
    default:
        return Juntar(v, t, fin, [&op](double a, double b) { return OperadorTS(a, b, op); });
    }
}

// Menor and Mayor differ from the processor's minimum and maximum only on a tie of two zeros
// of opposite sign and on NaN; among values without either, these give the same bits in one
// instruction each, and the result does not depend on the order of the values.
inline double MenorLimpio(double a, double b) {
    return a < b ? a : b;
}
inline double MayorLimpio(double a, double b) {
    return a > b ? a : b;
}

bool Limpio(double v) {
    return v == v && !(v == 0 && std::signbit(v));
}

// Every rule, through the compiled rule base; the degrees are also left in order in
// EspacioActivacion().Grados. Returns the compilation.
const IndiceNombres::Indice& EvaluarTodas(Sistema& s) {
    const IndiceNombres::Indice& indice = IndiceNombres::Preparar(s);
    Activacion& a = EspacioActivacion();
    const qsizetype n = indice.NumEtiquetasEntrada;
    a.Valores.resize(2 * n + 1);
    double* v = a.Valores.data();
    bool limpios = true;
    for (qsizetype i = 0; i < s.Entradas.size(); ++i) {
        const QList<ConjuntoDifuso>& cd = std::as_const(s.Entradas[i].ConjDifusos);
        double* p = v + indice.BaseEntrada[i];
        for (qsizetype k = 0; k < cd.size(); ++k) {
            p[k] = cd[k].Posibilidad;
            p[n + k] = 1 - cd[k].Posibilidad;
            limpios = limpios && Limpio(p[k]) && Limpio(p[n + k]);
        }
    }
    v[2 * n] = 0;
    const qsizetype reglas = indice.Tipo.size();
    a.Grados.resize(reglas);
    double* grados = a.Grados.data();
    const Operador opAnd = s.MotorInferencia.OpAND, opOr = s.MotorInferencia.OpOR;
    const unsigned char* tipo = indice.Tipo.constData();
    const int* inicio = indice.InicioTerminos.constData();
    const int* terminos = indice.Terminos.constData();
    auto minmax = [](const Operador& op) { return op.Codigo == 0 || op.Codigo == 10; };
    // The minimum and maximum of clean values are clean, and so are the degrees 0.
    a.Limpios = limpios && minmax(opAnd) && minmax(opOr);
    if (a.Limpios) {
        const bool andMenor = opAnd.Codigo == 0, orMenor = opOr.Codigo == 0;
        for (qsizetype r = 0; r < reglas; ++r) {
            const unsigned char t = tipo[r];
            const int* b = terminos + inicio[r];
            const int* e = terminos + inicio[r + 1];
            grados[r] = t == 0                          ? 0.0
                        : (t == 1 ? andMenor : orMenor) ? Juntar(v, b, e, MenorLimpio)
                                                        : Juntar(v, b, e, MayorLimpio);
        }
    } else {
        for (qsizetype r = 0; r < reglas; ++r) {
            const unsigned char t = tipo[r];
            grados[r] = t == 0 ? 0.0
                               : JuntarCon(v, terminos + inicio[r], terminos + inicio[r + 1],
                                           t == 1 ? opAnd : opOr);
        }
    }
    Regla* escritas = IndiceNombres::ReglasParaGrados(s);
    for (qsizetype r = 0; r < reglas; ++r)
        escritas[r].GradoActivacion = grados[r];
    return indice;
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

// Every label of every active output, through the compiled rule base; grados holds the
// degree of every rule in order.
void ActivarTodas(Sistema& s, const IndiceNombres::Indice& indice, const Operador& Op,
                  const double* grados) {
    const int* concluyentes = indice.Concluyentes.constData();
    for (qsizetype o = 0; o < s.Salidas.size(); ++o) {
        if (std::as_const(s.Salidas)[o].Estado != EV_ACTIVA)
            continue;
        const qsizetype n = std::as_const(s.Salidas)[o].ConjDifusos.size();
        ConjuntoDifuso* etiquetas = s.Salidas[o].ConjDifusos.data();
        for (qsizetype k = 0; k < n; ++k) {
            const int plana = indice.BaseSalida[o] + int(k);
            const int* c = concluyentes + indice.InicioConcluyentes[plana];
            const int* fin = concluyentes + indice.InicioConcluyentes[plana + 1];
            double a = 0;
            if (c < fin) {
                a = grados[*c];
                for (++c; c < fin; ++c)
                    a = Combinar(a, grados[*c], Op);
            }
            etiquetas[k].GradoActivacion = a;
        }
    }
}

// ActivarTodas with "Maximo" on clean degrees (see EvaluarTodas): the largest degree of the
// rules concluding a label does not depend on their order, so each rule that fires raises
// the labels it concludes, and a rule with degree 0, nearly every rule of a large base, costs
// nothing here. A label no rule raises is 0, as the largest of zeros or of no degree at all.
void ActivarPorReglas(Sistema& s, const IndiceNombres::Indice& indice, Activacion& a) {
    const qsizetype planas = indice.BaseSalida.isEmpty() ? 0 : indice.BaseSalida.constLast();
    a.Etiquetas.resize(planas);
    double* etiquetas = a.Etiquetas.data();
    std::fill(etiquetas, etiquetas + planas, 0.0);
    const double* grados = a.Grados.constData();
    const int* inicio = indice.InicioConcluidas.constData();
    const int* concluidas = indice.Concluidas.constData();
    for (qsizetype r = 0; r < a.Grados.size(); ++r) {
        const double g = grados[r];
        if (!(g > 0))
            continue;
        for (const int* c = concluidas + inicio[r]; c < concluidas + inicio[r + 1]; ++c)
            etiquetas[*c] = MayorLimpio(etiquetas[*c], g);
    }
    for (qsizetype o = 0; o < s.Salidas.size(); ++o) {
        if (std::as_const(s.Salidas)[o].Estado != EV_ACTIVA)
            continue;
        const qsizetype n = std::as_const(s.Salidas)[o].ConjDifusos.size();
        ConjuntoDifuso* cd = s.Salidas[o].ConjDifusos.data();
        const double* valores = etiquetas + indice.BaseSalida[o];
        for (qsizetype k = 0; k < n; ++k)
            cd[k].GradoActivacion = valores[k];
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
    const IndiceNombres::Indice& indice = IndiceNombres::Preparar(s);
    Activacion& a = EspacioActivacion();
    a.Grados.resize(s.Reglas.size());
    for (qsizetype r = 0; r < s.Reglas.size(); ++r)
        a.Grados[r] = std::as_const(s.Reglas)[r].GradoActivacion;
    ActivarTodas(s, indice, Op, a.Grados.constData());
}

// ---- Implication and aggregation -------------------------------------------------------

namespace {

// Scratch polylines reused from one evaluation to the next, so that implication and
// aggregation allocate nothing once the lists have grown to their size.
struct Trabajo {
    QList<double> XA, YA;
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

struct Registro;
void DibujarImplicacion(const ConjuntoDifuso& c, const Registro& r, AreaDibujo& Picture);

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
    if (n > 0 && Y[0] <= h)
        anadir(X[0], Y[0]);
    for (qsizetype i = 1; i < n; ++i) {
        const double x0 = X[(i - 1) * paso], x1 = X[i * paso];
        const double y0 = Y[(i - 1) * paso], y1 = Y[i * paso];
        if ((y0 < h && y1 > h) || (y0 > h && y1 < h)) {
            // Where the side meets the level, by its slope, as two crossing segments meet.
            const double x = x1 == x0 ? x1 : x0 + (h - y0) / ((y1 - y0) / (x1 - x0));
            anadir(x, h);
        }
        if (y1 <= h)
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

// What one implication computed, kept for its picture: the label and the level line it cut.
struct Registro {
    QList<double> XNivel, YNivel, XConj, YConj;
};

// The implied set of one label, the one computation behind the evaluation, the windows and
// the pictures; a picture passes Registro to keep the polylines it was computed from. The
// label is written on the stack and cut straight into the implied set. At degree 0 the cut is
// the level line itself, zero over its whole range: most labels of a large system are not
// activated, and this spares them the label.
void Implicacion(const Salida& o, ConjuntoDifuso& c, Registro* registro) {
    Trabajo& t = Espacio();
    const double udMin = o.UniversoDiscurso[0], udMax = o.UniversoDiscurso[1];
    const double h = c.GradoActivacion;
    // The ends of the level line, which bound the cut.
    const double desde = udMin - SeparacionPuntos, hasta = udMax + SeparacionPuntos;
    PilaPuntos<16> pilaConj;
    double* conj = nullptr;
    qsizetype n = 0;
    auto escribirEtiqueta = [&] {
        conj = pilaConj.Reservar(FuzzySets::MaximoPuntosConjunto(c, true), t.PConj);
        n = FuzzySets::EscribirConjunto(c, conj, true, udMin, udMax);
    };
    if (registro) {
        escribirEtiqueta();
        CopiarPuntos(conj, 2, n, registro->XConj);
        CopiarPuntos(conj + 1, 2, n, registro->YConj);
        QList<double> nivel;
        FuzzySets::PoligonalNivel(h, udMin, udMax, nivel);
        Arrays::SepararPuntos(nivel, registro->XNivel, registro->YNivel);
    }
    if (h <= 0) {
        c.XImplicacion.resize(4);
        c.YImplicacion.resize(4);
        double* x = c.XImplicacion.data();
        double* y = c.YImplicacion.data();
        x[0] = desde;
        x[1] = udMin;
        x[2] = udMax;
        x[3] = hasta;
        y[0] = y[1] = y[2] = y[3] = 0;
        return;
    }
    if (!conj)
        escribirEtiqueta();
    bool debajo = true;
    for (qsizetype i = 0; i < n; ++i)
        debajo = debajo && !(conj[2 * i + 1] > h);
    if (debajo) {
        CopiarPuntos(conj, 2, n, c.XImplicacion);
        CopiarPuntos(conj + 1, 2, n, c.YImplicacion);
        return;
    }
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
    ConjuntoDifuso& c = o.ConjDifusos[IdEtiqueta];
    // Every implication code is computed as "T-Minimo": the label cut at its degree.
    if (!Dibujar) {
        Implicacion(o, c, nullptr);
        return;
    }
    Registro registro;
    Implicacion(o, c, &registro);
    if (Picture)
        DibujarImplicacion(c, registro, *Picture);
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

void AgregarDos(const Operador& OpAg, QList<double>& X1, QList<double>& Y1, QList<double>& X2,
                QList<double>& Y2, QList<double>& XR, QList<double>& YR) {
    // Every aggregation code is computed as "Maximo".
    Q_UNUSED(OpAg);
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

namespace {

// An output without labels aggregates to nothing: a set left from before its labels were
// deleted must not reach its defuzzification.
void AgregarSalidaOVaciar(const Operador& OpAg, Salida& o) {
    if (o.ConjDifusos.isEmpty()) {
        o.XAgregacion.clear();
        o.YAgregacion.clear();
    } else {
        AgregarSalida(OpAg, o);
    }
}

} // namespace

void Agregar(Sistema& s, const Operador& OpAg, bool Todas, int IdSalida) {
    if (Todas) {
        for (Salida& o : s.Salidas)
            if (o.Estado == EV_ACTIVA)
                AgregarSalidaOVaciar(OpAg, o);
    } else if (IdSalida >= 0 && IdSalida < s.Salidas.size()) {
        AgregarSalidaOVaciar(OpAg, s.Salidas[IdSalida]);
    }
}

void Inferir(Sistema& s) {
    // The names are resolved once for both phases.
    const IndiceNombres::Indice& indice = EvaluarTodas(s);
    Activacion& a = EspacioActivacion();
    if (a.Limpios)
        ActivarPorReglas(s, indice, a);
    else
        ActivarTodas(s, indice, Operador{CodigoAgregacionCalculado, 0}, a.Grados.constData());
    Implicar(s, s.MotorInferencia.OpImplicacion, true, -1);
    for (qsizetype o = 0; o < s.Salidas.size(); ++o)
        if (s.Salidas[o].Estado == EV_ACTIVA && RequiereAgregacion(s, int(o)))
            Agregar(s, s.MotorInferencia.OpAgregacion, false, int(o));
}

namespace {

void DibujarImplicacion(const ConjuntoDifuso& c, const Registro& r, AreaDibujo& Picture) {
    Picture.Limpiar();
    Graphs::DibujarPoligonal(r.XConj, r.YConj, 0x0000FF, 4, Picture, false, 0, 0); // red
    // The plateau of the level line, from its point 1 to its point 2.
    Graphs::DibujarPoligonal(r.XNivel.mid(1, 2), r.YNivel.mid(1, 2), 0xFF8080, 4, Picture, false, 0,
                             0); // light blue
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
