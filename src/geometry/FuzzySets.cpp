#include "geometry/FuzzySets.h"

namespace FuzzySets {

namespace {

// The polylines are written through a sink so the engine's parallel lists are filled
// directly, without a flat list in between.
struct Plana {
    QList<double>& P;
    void Inicio() { P.clear(); }
    void operator()(double x, double y) {
        P.append(x);
        P.append(y);
    }
};

struct Paralela {
    QList<double>& X;
    QList<double>& Y;
    void Inicio() {
        X.clear();
        Y.clear();
    }
    void operator()(double x, double y) {
        X.append(x);
        Y.append(y);
    }
};

struct Bruta {
    double* P;
    qsizetype n = 0;
    void Inicio() { n = 0; }
    void operator()(double x, double y) {
        P[2 * n] = x;
        P[2 * n + 1] = y;
        ++n;
    }
};

bool EnSubida(double x, double A, double B) {
    return A < x && x < B;
}
bool EnBajada(double x, double A, double B, double C, double D) {
    return !EnSubida(x, A, B) && C < x && x < D;
}

// Emits the extended points of one side, in list order, moved by Desplazamiento. The sides
// are tested on the abscissas as given (Centro is subtracted before the test); the two passes
// over the list spare a list per side.
template <class Sumidero>
void PuntosLado(Sumidero& s, const QList<double>& PExt, const std::array<double, 4>& P,
                double Centro, double Desplazamiento, bool Subida) {
    const double A = P[0] - Centro, B = P[1] - Centro, C = P[2] - Centro, D = P[3] - Centro;
    for (qsizetype k = 0; k + 1 < PExt.size(); k += 2) {
        const double x = PExt[k] - Centro;
        if (Subida ? EnSubida(x, A, B) : EnBajada(x, A, B, C, D))
            s(Desplazamiento + x, PExt[k + 1]);
    }
}

template <class Sumidero>
void Conjunto(Sumidero& s, const ConjuntoDifuso& c, bool Extender, double UDMin, double UDMax) {
    const auto& P = c.PBasicos;
    const bool extendido = c.Tipo == CD_TRAPECIO_EXTENDIDO && c.PExtendidos.size() >= 2;
    s.Inicio();
    if (Extender)
        s(UDMin, 0.0);
    s(P[0], 0.0);
    if (extendido)
        PuntosLado(s, c.PExtendidos, P, 0.0, 0.0, true);
    s(P[1], 1.0);
    s(P[2], 1.0);
    if (extendido)
        PuntosLado(s, c.PExtendidos, P, 0.0, 0.0, false);
    s(P[3], 0.0);
    if (Extender)
        s(UDMax, 0.0);
}

template <class Sumidero> void Nivel(Sumidero& s, double Altura, double UDMin, double UDMax) {
    s.Inicio();
    s(UDMin - SeparacionPuntos, 0.0);
    s(UDMin, Altura);
    s(UDMax, Altura);
    s(UDMax + SeparacionPuntos, 0.0);
}

template <class Sumidero> void Difusor(Sumidero& s, const Entrada& e, int IdValor) {
    const auto& d = e.Difusor;
    const auto& P = d.PBasicos;
    const bool colocado = IdValor >= 0 && IdValor < e.VCrisps.size();
    const double V = colocado ? e.VCrisps[IdValor] : 0.0;
    const double c = (P[1] + P[2]) / 2;
    // Each point is taken relative to the core centre first, then placed: V + (x - c), the
    // order the extended points and the quick test use, so all agree to the last digit.
    const double A = V + (P[0] - c), B = V + (P[1] - c), C = V + (P[2] - c), D = V + (P[3] - c);
    const double UDMin = e.UniversoDiscurso[0], UDMax = e.UniversoDiscurso[1];
    const bool extendido = d.Tipo == DF_TRAPECIO_EXTENDIDO && d.PExtendidos.size() >= 2;
    s.Inicio();
    // A foot that does not lie strictly inside the universe gets a zero point just past it:
    // the minimum of two polylines reads only the last point after its sweep, so a placed
    // shape ending on a slope beyond the bound would lose the label's membership there.
    if (colocado)
        s(A > UDMin ? UDMin : A - SeparacionPuntos, 0.0);
    s(A, 0.0);
    if (extendido)
        PuntosLado(s, d.PExtendidos, P, c, V, true);
    s(B, 1.0);
    s(C, 1.0);
    if (extendido)
        PuntosLado(s, d.PExtendidos, P, c, V, false);
    s(D, 0.0);
    if (colocado)
        s(D < UDMax ? UDMax : D + SeparacionPuntos, 0.0);
}

// Each extended point lies on at most one side, so the shape adds at most one point per pair.
qsizetype PuntosExtendidos(bool extendido, const QList<double>& PExt) {
    return extendido ? PExt.size() / 2 : 0;
}

} // namespace

qsizetype MaximoPuntosConjunto(const ConjuntoDifuso& Conj, bool Extender) {
    const bool extendido = Conj.Tipo == CD_TRAPECIO_EXTENDIDO && Conj.PExtendidos.size() >= 2;
    return 4 + (Extender ? 2 : 0) + PuntosExtendidos(extendido, Conj.PExtendidos);
}

qsizetype MaximoPuntosDifusor(const Entrada& Variable) {
    const auto& d = Variable.Difusor;
    const bool extendido = d.Tipo == DF_TRAPECIO_EXTENDIDO && d.PExtendidos.size() >= 2;
    return 6 + PuntosExtendidos(extendido, d.PExtendidos);
}

qsizetype EscribirConjunto(const ConjuntoDifuso& Conj, double* Puntos, bool Extender, double UDMin,
                           double UDMax) {
    Bruta s{Puntos};
    Conjunto(s, Conj, Extender, UDMin, UDMax);
    return s.n;
}

qsizetype EscribirDifusor(const Entrada& Variable, double* Puntos, int IdValor) {
    Bruta s{Puntos};
    Difusor(s, Variable, IdValor);
    return s.n;
}

void PoligonalConjunto(const ConjuntoDifuso& Conj, QList<double>& Puntos, bool Extender,
                       double UDMin, double UDMax) {
    Plana s{Puntos};
    Conjunto(s, Conj, Extender, UDMin, UDMax);
}

void PoligonalNivel(double Altura, double UDMin, double UDMax, QList<double>& Puntos) {
    Plana s{Puntos};
    Nivel(s, Altura, UDMin, UDMax);
}

void PoligonalDifusor(const Entrada& Variable, QList<double>& Puntos, int IdValor) {
    Plana s{Puntos};
    Difusor(s, Variable, IdValor);
}

void PoligonalesEntrada(const Entrada& Variable, int IdValor, int IdConjunto, QList<double>& XDif,
                        QList<double>& YDif, QList<double>& XConj, QList<double>& YConj) {
    Paralela dif{XDif, YDif};
    Difusor(dif, Variable, IdValor);
    Paralela conj{XConj, YConj};
    conj.Inicio();
    if (IdConjunto < 0 || IdConjunto >= Variable.ConjDifusos.size())
        return;
    Conjunto(conj, Variable.ConjDifusos[IdConjunto], true, Variable.UniversoDiscurso[0],
             Variable.UniversoDiscurso[1]);
}

void PoligonalesSalida(const Salida& Variable, int IdEtiqueta, QList<double>& XNivel,
                       QList<double>& YNivel, QList<double>& XConj, QList<double>& YConj) {
    Paralela nivel{XNivel, YNivel};
    Paralela conj{XConj, YConj};
    nivel.Inicio();
    conj.Inicio();
    if (IdEtiqueta < 0 || IdEtiqueta >= Variable.ConjDifusos.size())
        return;
    const ConjuntoDifuso& c = Variable.ConjDifusos[IdEtiqueta];
    const double UDMin = Variable.UniversoDiscurso[0], UDMax = Variable.UniversoDiscurso[1];
    Nivel(nivel, c.GradoActivacion, UDMin, UDMax);
    Conjunto(conj, c, true, UDMin, UDMax);
}

} // namespace FuzzySets
