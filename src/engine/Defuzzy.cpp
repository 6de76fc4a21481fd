#include "engine/Defuzzy.h"

#include "model/Kernel.h"

#include <algorithm>
#include <cmath>

namespace Defuzzy {

namespace {

// Points of a polyline: the two lists should match; a shorter one bounds what is read.
qsizetype Puntos(const QList<double>& X, const QList<double>& Y) {
    return std::min(X.size(), Y.size());
}

// The minimum of the universe as the user sees it.
double MinimoMostrado(const Salida& s) {
    return ::MinimoMostrado(s.UniversoDiscurso);
}

enum class Magnitud { Area, Altura };
enum class Valor { CoG, PMC };

double Leer(const CaracteristicasConjunto& c, Magnitud m) {
    return m == Magnitud::Area ? c.Area : c.Altura;
}
double Leer(const CaracteristicasConjunto& c, Valor v) {
    return v == Valor::CoG ? c.CoG : c.PMC;
}

// Σ(weight · value) / Σ weight over all labels; the shown minimum when the weights add up
// to 0 (no label activated, or no labels).
double Ponderado(const Salida& s, Magnitud peso, Valor valor) {
    double suma = 0, sumaPesos = 0;
    for (const ConjuntoDifuso& c : s.ConjDifusos) {
        suma += Leer(c.Caracteristicas, peso) * Leer(c.Caracteristicas, valor);
        sumaPesos += Leer(c.Caracteristicas, peso);
    }
    if (sumaPesos == 0)
        return MinimoMostrado(s);
    return suma / sumaPesos;
}

// The value of the label with the largest weight; label 0 wins ties and the all-zero case.
// Without labels there is nothing to read: the shown minimum, as for the weighted methods.
double DelMayor(const Salida& s, Magnitud peso, Valor valor) {
    if (s.ConjDifusos.isEmpty())
        return MinimoMostrado(s);
    qsizetype mejor = 0;
    for (qsizetype k = 1; k < s.ConjDifusos.size(); ++k)
        if (Leer(s.ConjDifusos[k].Caracteristicas, peso) >
            Leer(s.ConjDifusos[mejor].Caracteristicas, peso))
            mejor = k;
    return Leer(s.ConjDifusos[mejor].Caracteristicas, valor);
}

// A method called on its own (not through Concretar) may find the list shorter: it grows,
// new elements 0, so the result always has its place.
bool Valida(Sistema& s, int IdSalida, int IdValor) {
    if (IdSalida < 0 || IdSalida >= s.Salidas.size() || IdValor < 0)
        return false;
    QList<double>& v = s.Salidas[IdSalida].VCrisps;
    if (v.size() <= IdValor)
        v.resize(IdValor + 1);
    return true;
}

void Escribir(Sistema& s, int IdSalida, int IdValor, double v) {
    s.Salidas[IdSalida].VCrisps[IdValor] = v;
}

} // namespace

// ---- Measures ------------------------------------------------------------------------------
// The end points add nothing: every polyline the system builds starts and ends at 0.

double AreaPoligonal(const QList<double>& X, const QList<double>& Y) {
    const qsizetype n = Puntos(X, Y);
    double a = 0;
    for (qsizetype i = 1; i + 1 < n; ++i)
        a += Y[i] * (X[i + 1] - X[i - 1]) / 2;
    return a;
}

double MomentoPoligonal(const QList<double>& X, const QList<double>& Y) {
    const qsizetype n = Puntos(X, Y);
    double m = 0;
    for (qsizetype i = 1; i + 1 < n; ++i)
        m += Y[i] *
             (X[i + 1] * X[i + 1] - X[i - 1] * X[i - 1] + X[i + 1] * X[i] - X[i - 1] * X[i]) / 6;
    return m;
}

double CentroGravedad(const QList<double>& X, const QList<double>& Y) {
    const double a = AreaPoligonal(X, Y);
    if (a == 0)
        return 0;
    return MomentoPoligonal(X, Y) / a;
}

// Mean of the points of maximum criterion. Points within 0.05 of the last kept point belong
// to the same level; a drop below it followed by a return opens a new plateau of that level.
// The mean divides by twice the number of plateaus, the rule the method states (ΣX / 2c).
double MediaMaximos(const QList<double>& X, const QList<double>& Y) {
    const qsizetype n = Puntos(X, Y);
    if (n == 0)
        return 0;
    qsizetype primero = 0, ultimo = 0; // first and last kept index
    double sumaX = X[0];
    int mesetas = 1;
    bool hueco = false;
    bool algunoPositivo = Y[0] > 0;
    for (qsizetype i = 1; i < n; ++i) {
        if (Y[i] > 0)
            algunoPositivo = true;
        const double d = std::abs(Y[i] - Y[ultimo]);
        if (d < 0.05) {
            ultimo = i;
            sumaX += X[i];
            if (hueco) {
                hueco = false;
                ++mesetas;
            }
        } else if (Y[i] > Y[ultimo]) {
            primero = ultimo = i;
            sumaX = X[i];
            mesetas = 1;
            hueco = false;
        } else if (i != n - 1) {
            hueco = true;
        }
    }
    if (!algunoPositivo)
        return 0;
    if (mesetas == 1)
        return (X[primero] + X[ultimo]) / 2;
    return sumaX / (2.0 * mesetas);
}

double AlturaMaxima(const QList<double>& X, const QList<double>& Y) {
    Q_UNUSED(X);
    if (Y.isEmpty())
        return 0;
    double maximo = 0;
    qsizetype indice = 0;
    for (qsizetype k = 0; k < Y.size(); ++k)
        if (Y[k] > maximo) {
            indice = k;
            maximo = Y[k];
        }
    return Y[indice];
}

// ---- Characteristics -------------------------------------------------------------------

void ParametrosEtiqueta(Sistema& s, int IdSalida, int IdEtiqueta) {
    if (IdSalida < 0 || IdSalida >= s.Salidas.size() || IdEtiqueta < 0 ||
        IdEtiqueta >= s.Salidas[IdSalida].ConjDifusos.size())
        return;
    ConjuntoDifuso& c = s.Salidas[IdSalida].ConjDifusos[IdEtiqueta];
    const QList<double>& X = c.XImplicacion;
    const QList<double>& Y = c.YImplicacion;
    c.Caracteristicas.PMC = MediaMaximos(X, Y);
    c.Caracteristicas.Area = AreaPoligonal(X, Y);
    c.Caracteristicas.CoG = CentroGravedad(X, Y);
    c.Caracteristicas.Altura = AlturaMaxima(X, Y);
}

void CalcularParametrosEtiquetas(Sistema& s, int IdSalida) {
    if (IdSalida < 0 || IdSalida >= s.Salidas.size())
        return;
    const qsizetype n = s.Salidas[IdSalida].ConjDifusos.size();
    for (qsizetype k = 0; k < n; ++k)
        ParametrosEtiqueta(s, IdSalida, int(k));
}

// ---- Methods ---------------------------------------------------------------------------

void ConcretarCoG(Sistema& s, int IdSalida, int IdValor) {
    if (!Valida(s, IdSalida, IdValor))
        return;
    const Salida& o = s.Salidas[IdSalida];
    Escribir(s, IdSalida, IdValor, CentroGravedad(o.XAgregacion, o.YAgregacion));
}

void ConcretarMoM(Sistema& s, int IdSalida, int IdValor) {
    if (!Valida(s, IdSalida, IdValor))
        return;
    const Salida& o = s.Salidas[IdSalida];
    Escribir(s, IdSalida, IdValor, MediaMaximos(o.XAgregacion, o.YAgregacion));
}

void ConcretarCoGPonderadoArea(Sistema& s, int IdSalida, int IdValor) {
    if (!Valida(s, IdSalida, IdValor))
        return;
    CalcularParametrosEtiquetas(s, IdSalida);
    Escribir(s, IdSalida, IdValor, Ponderado(s.Salidas[IdSalida], Magnitud::Area, Valor::CoG));
}

void ConcretarCoGPonderadoAltura(Sistema& s, int IdSalida, int IdValor) {
    if (!Valida(s, IdSalida, IdValor))
        return;
    CalcularParametrosEtiquetas(s, IdSalida);
    Escribir(s, IdSalida, IdValor, Ponderado(s.Salidas[IdSalida], Magnitud::Altura, Valor::CoG));
}

void ConcretarCoGMayorArea(Sistema& s, int IdSalida, int IdValor) {
    if (!Valida(s, IdSalida, IdValor))
        return;
    CalcularParametrosEtiquetas(s, IdSalida);
    Escribir(s, IdSalida, IdValor, DelMayor(s.Salidas[IdSalida], Magnitud::Area, Valor::CoG));
}

void ConcretarCoGMayorAltura(Sistema& s, int IdSalida, int IdValor) {
    if (!Valida(s, IdSalida, IdValor))
        return;
    CalcularParametrosEtiquetas(s, IdSalida);
    Escribir(s, IdSalida, IdValor, DelMayor(s.Salidas[IdSalida], Magnitud::Altura, Valor::CoG));
}

void ConcretarMediaPMC(Sistema& s, int IdSalida, int IdValor) {
    if (!Valida(s, IdSalida, IdValor))
        return;
    CalcularParametrosEtiquetas(s, IdSalida);
    const Salida& o = s.Salidas[IdSalida];
    double suma = 0;
    int m = 0;
    for (const ConjuntoDifuso& c : o.ConjDifusos)
        if (c.Caracteristicas.PMC > 0) {
            suma += c.Caracteristicas.PMC;
            ++m;
        }
    // No label with a positive PMC leaves no mean: the shown minimum, as the weighted
    // methods give when nothing was activated.
    Escribir(s, IdSalida, IdValor, m == 0 ? MinimoMostrado(o) : suma / m);
}

void ConcretarMediaMinMaxPMC(Sistema& s, int IdSalida, int IdValor) {
    if (!Valida(s, IdSalida, IdValor))
        return;
    CalcularParametrosEtiquetas(s, IdSalida);
    const Salida& o = s.Salidas[IdSalida];
    if (o.ConjDifusos.isEmpty()) {
        Escribir(s, IdSalida, IdValor, 0);
        return;
    }
    // Both ends start at label 0's PMC, so the result is the midpoint of the labels' PMCs
    // that the method's formula shows, not a midpoint with 0.
    double gMin = o.ConjDifusos[0].Caracteristicas.PMC;
    double gMax = gMin;
    for (const ConjuntoDifuso& c : o.ConjDifusos) {
        gMax = std::max(gMax, c.Caracteristicas.PMC);
        gMin = std::min(gMin, c.Caracteristicas.PMC);
    }
    Escribir(s, IdSalida, IdValor, (gMin + gMax) / 2);
}

void ConcretarPMCPonderadoArea(Sistema& s, int IdSalida, int IdValor) {
    if (!Valida(s, IdSalida, IdValor))
        return;
    CalcularParametrosEtiquetas(s, IdSalida);
    Escribir(s, IdSalida, IdValor, Ponderado(s.Salidas[IdSalida], Magnitud::Area, Valor::PMC));
}

void ConcretarPMCPonderadoAltura(Sistema& s, int IdSalida, int IdValor) {
    if (!Valida(s, IdSalida, IdValor))
        return;
    CalcularParametrosEtiquetas(s, IdSalida);
    Escribir(s, IdSalida, IdValor, Ponderado(s.Salidas[IdSalida], Magnitud::Altura, Valor::PMC));
}

void ConcretarPMCMayorArea(Sistema& s, int IdSalida, int IdValor) {
    if (!Valida(s, IdSalida, IdValor))
        return;
    CalcularParametrosEtiquetas(s, IdSalida);
    Escribir(s, IdSalida, IdValor, DelMayor(s.Salidas[IdSalida], Magnitud::Area, Valor::PMC));
}

void ConcretarPMCMayorAltura(Sistema& s, int IdSalida, int IdValor) {
    if (!Valida(s, IdSalida, IdValor))
        return;
    CalcularParametrosEtiquetas(s, IdSalida);
    Escribir(s, IdSalida, IdValor, DelMayor(s.Salidas[IdSalida], Magnitud::Altura, Valor::PMC));
}

// ---- Defuzzifier table -------------------------------------------------------------------

namespace {

// Names exactly as the system files store them: "Area" without its accent in four of them.
// Each row holds its method; a code without one is a name a system file may carry.
const QList<FilaConcresor> kConcresores = {
    {0, u"Centro de Gravedad (CoG)", ConcretarCoG},
    {1, u"CoG de Valores Importantes", nullptr},
    {10, u"Primer Máximo", nullptr},
    {11, u"Media de Máximos (MoM)", ConcretarMoM},
    {12, u"Último Máximo", nullptr},
    {20, u"Centro de Área (CoA)", nullptr},
    {21, u"CoA de Valores Importantes", nullptr},
    {100, u"CoG ponderado por el Area", ConcretarCoGPonderadoArea},
    {101, u"CoG ponderado por la Altura", ConcretarCoGPonderadoAltura},
    {102, u"CoG de Mayor Area", ConcretarCoGMayorArea},
    {103, u"CoG de Mayor Altura", ConcretarCoGMayorAltura},
    {110, u"Media de los Puntos de Máximo Criterio (PMC)", ConcretarMediaPMC},
    {111, u"Media del Mínimo y Máximo PMC", ConcretarMediaMinMaxPMC},
    {112, u"PMC ponderado por el Area", ConcretarPMCPonderadoArea},
    {113, u"PMC ponderado por la Altura", ConcretarPMCPonderadoAltura},
    {114, u"PMC de Mayor Area", ConcretarPMCMayorArea},
    {115, u"PMC de Mayor Altura", ConcretarPMCMayorAltura},
};

const FilaConcresor* Buscar(int codigo) {
    for (const FilaConcresor& f : kConcresores)
        if (f.Codigo == codigo)
            return &f;
    return nullptr;
}

} // namespace

const QList<FilaConcresor>& TablaConcresores() {
    return kConcresores;
}

QList<int> CodigosConcresor() {
    QList<int> r;
    r.reserve(kConcresores.size());
    for (const FilaConcresor& f : kConcresores)
        r.append(f.Codigo);
    return r;
}

QString NombreConcresor(int Codigo) {
    const FilaConcresor* f = Buscar(Codigo);
    return f ? QString::fromUtf16(f->Nombre) : QString();
}

int BuscarConcresor(const QString& Nombre) {
    for (const FilaConcresor& f : kConcresores)
        if (Nombre == QStringView(f.Nombre))
            return f.Codigo;
    return -1;
}

int CodigoConcresor(const QString& Nombre) {
    const int c = BuscarConcresor(Nombre);
    return c < 0 ? 0 : c;
}

bool TieneMetodo(int Codigo) {
    const FilaConcresor* f = Buscar(Codigo);
    return f && f->Metodo;
}

// ---- Dispatcher --------------------------------------------------------------------------

namespace {

void ConcretarUna(Sistema& s, int IdSalida, int IdValor) {
    if (!Valida(s, IdSalida, IdValor))
        return;
    QList<double>& v = s.Salidas[IdSalida].VCrisps;
    // Index 0 discards the results of an earlier sequence; a state index keeps the states
    // before it. resize() keeps the storage, so a sequence of evaluations allocates nothing.
    if (IdValor == 0)
        v.resize(1);
    else
        v.resize(IdValor + 1);
    // Codes without a method give 0 (an element kept from an earlier run would pass for a
    // result).
    v[IdValor] = 0;
    if (const FilaConcresor* f = Buscar(s.Salidas[IdSalida].Concresor); f && f->Metodo)
        f->Metodo(s, IdSalida, IdValor);
}

} // namespace

void Concretar(Sistema& s, int IdValor, bool Todas, int IdSalida) {
    if (IdValor < 0)
        return;
    if (Todas) {
        for (qsizetype i = 0; i < s.Salidas.size(); ++i)
            ConcretarUna(s, int(i), IdValor);
    } else if (IdSalida >= 0 && IdSalida < s.Salidas.size()) {
        ConcretarUna(s, IdSalida, IdValor);
    }
}

void ParametrosEtiqueta(int IdSalida, int IdEtiqueta) {
    ParametrosEtiqueta(Kernel::SistemaActual, IdSalida, IdEtiqueta);
}
void CalcularParametrosEtiquetas(int IdSalida) {
    CalcularParametrosEtiquetas(Kernel::SistemaActual, IdSalida);
}
void Concretar(int IdValor, bool Todas, int IdSalida) {
    Concretar(Kernel::SistemaActual, IdValor, Todas, IdSalida);
}

} // namespace Defuzzy
