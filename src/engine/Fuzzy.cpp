#include "engine/Fuzzy.h"

#include "common/Numeros.h"
#include "engine/InferEngine.h"
#include "geometry/CursorPoligonal.h"
#include "geometry/FuzzySets.h"
#include "geometry/Graphs.h"
#include "model/Kernel.h"

#include <algorithm>
#include <cmath>

namespace Fuzzy {

namespace {

// Polylines of one comparison. Fuzzification runs for every label of every input at each
// evaluation; keeping these lists lets their storage be reused instead of reallocated.
struct Trabajo {
    QList<double> XDif, YDif, XConj, YConj, XR, YR;
    QList<double> PDif, PConj; // flat forms
};

Trabajo& Espacio() {
    thread_local Trabajo t;
    return t;
}

// Colours of the comparison pictures (0x00BBGGRR).
constexpr ColorDibujo kColorEtiqueta = 0x0000FF; // red
constexpr ColorDibujo kColorDifusor = 0xFF8080;  // light blue
constexpr ColorDibujo kColorMinimo = 0x00FFFF;   // yellow

void DibujarComparacion(const Entrada& e, int IdValor, const Trabajo& t, double xMaximo,
                        double posibilidad, AreaDibujo& Picture) {
    Picture.Limpiar();
    Graphs::DibujarPoligonal(t.XConj, t.YConj, kColorEtiqueta, 4, Picture, false, 0, 0);
    Graphs::DibujarPoligonal(t.XDif, t.YDif, kColorDifusor, 4, Picture, false, 0, 0);
    if (!t.XDif.isEmpty())
        Graphs::DibujarMarcaValor(t.XDif.first(), t.XDif.last(), e.VCrisps.value(IdValor, 0),
                                  kColorDifusor, 4, Picture);
    // The mark stands where the comparison reaches its height, also on a vertical edge that
    // the minimum polyline cannot show.
    Graphs::DibujarPoligonal(t.XR, t.YR, kColorMinimo, 2, Picture, true, xMaximo, posibilidad);
}

// The minimum polyline a comparison walks, kept for its picture.
struct Minimo {
    QList<double>& X;
    QList<double>& Y;
    void operator()(double x, double y) {
        if (!X.isEmpty() && X.constLast() == x && Y.constLast() == y)
            return;
        X.append(x);
        Y.append(y);
    }
};

// Between two neighbouring breakpoints of either polyline both are straight, so the minimum
// is highest at a breakpoint or where the two cross. Of equal heights the last one gives x.
// With a recorder, the minimum itself is written as it is walked: at each breakpoint as it
// arrives, at its highest and as it leaves (a vertical edge keeps all three), and the
// crossings in between.
double Altura(CursorPoligonal a, CursorPoligonal b, double* x, Minimo* registro = nullptr) {
    double mejor = 0, xMejor = a.n ? a.x(0) : (b.n ? b.x(0) : 0);
    double uAntes = 0, aDespues = 0, bDespues = 0; // where the last breakpoint left them
    bool primero = true;
    auto candidato = [&](double v, double u) {
        if (v >= mejor) {
            mejor = v;
            xMejor = u;
        }
    };
    while (a.p < a.n || b.p < b.n) {
        const double u = std::min(a.Siguiente(), b.Siguiente());
        double aAntes, aTras, aAlto, bAntes, bTras, bAlto;
        a.En(u, aAntes, aTras, aAlto);
        b.En(u, bAntes, bTras, bAlto);
        if (!primero) {
            // Straight from (uAntes, aDespues) to (u, aAntes), and the same for b.
            const double d0 = aDespues - bDespues, d1 = aAntes - bAntes;
            if ((d0 < 0 && d1 > 0) || (d0 > 0 && d1 < 0)) {
                const double t = d0 / (d0 - d1);
                const double xc = uAntes + (u - uAntes) * t;
                const double yc = aDespues + (aAntes - aDespues) * t;
                candidato(yc, xc);
                if (registro)
                    (*registro)(xc, yc);
            }
        }
        const double alto = std::min(aAlto, bAlto);
        candidato(alto, u);
        if (registro) {
            (*registro)(u, std::min(aAntes, bAntes));
            (*registro)(u, alto);
            (*registro)(u, std::min(aTras, bTras));
        }
        aDespues = aTras;
        bDespues = bTras;
        uAntes = u;
        primero = false;
    }
    if (x)
        *x = xMejor;
    return mejor;
}

// The possibility of one label as every path computes it, an evaluation, a step window or a
// picture: the quick test settles it from the basic points when it can, the walk of the two
// polylines (Recorrer) otherwise.
template <class Recorrido>
double Posibilidad(const Entrada& e, const ConjuntoDifuso& c, double valor, Recorrido Recorrer) {
    bool resuelto = false;
    double grado = 0;
    DescartarDifuminacion(e.Difusor.PBasicos, c.PBasicos, valor, resuelto, grado);
    return resuelto ? grado : Recorrer();
}

bool Procesable(const Entrada& e) {
    return e.Estado == EV_ACTIVA && !e.ConjDifusos.isEmpty();
}

void DifuminarEntrada(const Operador& op, Entrada& e, int IndiceValor) {
    // Every comparison code is computed as "Minimo" (see GradoPosibilidad).
    Q_UNUSED(op);
    const double valor = e.VCrisps.value(IndiceValor, 0);
    if (!std::isfinite(valor)) { // a value that is no number matches no label
        for (ConjuntoDifuso& c : e.ConjDifusos)
            c.Posibilidad = 0;
        return;
    }
    Trabajo& t = Espacio();
    PilaPuntos<16> pilaDif, pilaConj;
    const double* dif = nullptr; // the placed fuzzifier is the same for every label: built once
    qsizetype nDif = 0;
    const double udMin = e.UniversoDiscurso[0], udMax = e.UniversoDiscurso[1];
    for (qsizetype k = 0; k < e.ConjDifusos.size(); ++k) {
        ConjuntoDifuso& c = e.ConjDifusos[k];
        c.Posibilidad = Posibilidad(e, c, valor, [&] {
            // The polylines GradoPosibilidad compares, in their flat form.
            if (!dif) {
                double* p = pilaDif.Reservar(FuzzySets::MaximoPuntosDifusor(e), t.PDif);
                nDif = FuzzySets::EscribirDifusor(e, p, IndiceValor);
                dif = p;
            }
            double* conj = pilaConj.Reservar(FuzzySets::MaximoPuntosConjunto(c, true), t.PConj);
            const qsizetype nConj = FuzzySets::EscribirConjunto(c, conj, true, udMin, udMax);
            return Altura(CursorPoligonal::Plana(dif, nDif), CursorPoligonal::Plana(conj, nConj),
                          nullptr);
        });
    }
}

} // namespace

void Difuminar(Sistema& s, int IndiceValor, bool Todas, int IdEntrada) {
    const Operador op = s.MotorInferencia.OpDifuminacion;
    if (Todas) {
        for (Entrada& e : s.Entradas)
            if (Procesable(e))
                DifuminarEntrada(op, e, IndiceValor);
    } else if (IdEntrada >= 0 && IdEntrada < s.Entradas.size() &&
               Procesable(s.Entradas[IdEntrada])) {
        DifuminarEntrada(op, s.Entradas[IdEntrada], IndiceValor);
    }
}

void DescartarDifuminacion(const std::array<double, 4>& PDifusor,
                           const std::array<double, 4>& PConjunto, double Valor, bool& Resuelto,
                           double& Grado) {
    const double c = (PDifusor[2] + PDifusor[1]) / 2;
    std::array<double, 4> p;
    for (int k = 0; k < 4; ++k)
        p[k] = PDifusor[k] - c + Valor;
    const std::array<double, 4>& q = PConjunto;
    // Meeting cores come first: supports that only touch while the cores touch too touch where
    // a vertical side of the placed fuzzifier stands on a vertical side of the label (a
    // singleton of no width on the first point of a label that rises straight up, at any
    // magnitude; or points that run together where doubles are coarse), and both are 1 there.
    if (p[1] <= q[2] && p[2] >= q[1]) {
        Resuelto = true;
        Grado = 1;
    } else if (p[3] <= q[0] || p[0] >= q[3]) {
        Resuelto = true;
        Grado = 0;
    } else {
        Resuelto = false;
    }
}

double GradoPosibilidad(const Operador& OpComparacion, const Entrada& e, int IdValor,
                        int IdConjunto, bool Dibujar, AreaDibujo* Picture) {
    // Every comparison code is computed as "Minimo": the pointwise minimum of the two.
    Q_UNUSED(OpComparacion);
    const double valor = e.VCrisps.value(IdValor, 0);
    if (!std::isfinite(valor))
        return 0; // a value that is no number matches no label
    const bool existe = IdConjunto >= 0 && IdConjunto < e.ConjDifusos.size();
    Trabajo& t = Espacio();
    // The height of the minimum is found by walking both polylines rather than read off a
    // minimum with strictly increasing abscissas, which loses the point of a vertical edge (a
    // singleton fuzzifier on a label's side would compare as 0, not as the label's height at
    // the value). A picture shows the minimum this walk went through.
    const bool dibujar = Dibujar && Picture;
    double xMaximo = 0;
    auto recorrer = [&] {
        FuzzySets::PoligonalesEntrada(e, IdValor, IdConjunto, t.XDif, t.YDif, t.XConj, t.YConj);
        t.XR.clear();
        t.YR.clear();
        Minimo registro{t.XR, t.YR};
        return Altura(CursorPoligonal::Paralela(t.XDif, t.YDif),
                      CursorPoligonal::Paralela(t.XConj, t.YConj), &xMaximo,
                      dibujar ? &registro : nullptr);
    };
    if (!dibujar)
        return existe ? Posibilidad(e, e.ConjDifusos[IdConjunto], valor, recorrer) : 0;
    // The picture needs the walk whatever the quick test says; the two agree wherever the quick
    // test settles.
    const double recorrida = recorrer();
    const double posibilidad =
        existe ? Posibilidad(e, e.ConjDifusos[IdConjunto], valor, [=] { return recorrida; })
               : recorrida;
    DibujarComparacion(e, IdValor, t, xMaximo, posibilidad, *Picture);
    return posibilidad;
}

void PasoDifuminacion(Sistema& s, int IdEntrada, int IdEtiqueta, int IdValor, QString* LblDifusor,
                      QString* LblEtiqueta, QString* LblComparacion, AreaDibujo* Picture,
                      bool Dibujar) {
    if (IdEntrada < 0 || IdEntrada >= s.Entradas.size())
        return;
    Entrada& e = s.Entradas[IdEntrada];
    if (IdEtiqueta < 0 || IdEtiqueta >= e.ConjDifusos.size() || e.Estado != EV_ACTIVA)
        return;
    const Operador& op = s.MotorInferencia.OpDifuminacion;
    ConjuntoDifuso& c = e.ConjDifusos[IdEtiqueta];
    c.Posibilidad = GradoPosibilidad(op, e, IdValor, IdEtiqueta, Dibujar, Picture);
    if (!Dibujar)
        return;
    if (LblDifusor)
        *LblDifusor = QStringLiteral("DIFUMINADOR EN: ") +
                      Numeros::General(e.VCrisps.value(IdValor, 0)) + QStringLiteral(" [") +
                      e.UndSigla.trimmed() + QStringLiteral("]");
    if (LblEtiqueta)
        *LblEtiqueta = QStringLiteral("<< ETIQ. ") + c.Etiqueta.trimmed() + QStringLiteral(" >>");
    if (LblComparacion)
        *LblComparacion = QString::fromUtf8("OP. COMPARACIÓN: ") +
                          InferEngine::NombreOperadorTS(op.Codigo).trimmed() +
                          QStringLiteral(" (POSS=") + Numeros::General(c.Posibilidad) +
                          QStringLiteral(")");
}

double AlturaInterseccion(const QList<double>& X1, const QList<double>& Y1, const QList<double>& X2,
                          const QList<double>& Y2, double* x) {
    return Altura(CursorPoligonal::Paralela(X1, Y1), CursorPoligonal::Paralela(X2, Y2), x);
}

void DibujarDifuminacion(const Sistema& s, const Operador& OpComparacion, int IdEntrada,
                         AreaDibujo& Picture) {
    // Every comparison code is drawn as "Minimo", the one it is computed as.
    Q_UNUSED(OpComparacion);
    if (IdEntrada < 0 || IdEntrada >= s.Entradas.size())
        return;
    const Entrada& e = s.Entradas[IdEntrada];
    Picture.Limpiar();
    Graphs::DibujarVariable(s, CLASE_ENTRADA, IdEntrada, Picture);
    if (!std::isfinite(e.VCrisps.value(0, 0)))
        return; // no comparison to draw for a value that is no number
    Trabajo& t = Espacio();
    for (qsizetype k = 0; k < e.ConjDifusos.size(); ++k) {
        FuzzySets::PoligonalesEntrada(e, 0, int(k), t.XDif, t.YDif, t.XConj, t.YConj);
        if (k == 0) {
            Graphs::DibujarPoligonal(t.XDif, t.YDif, kColorDifusor, 2, Picture, false, 0, 0);
            if (!t.XDif.isEmpty())
                Graphs::DibujarMarcaValor(t.XDif.first(), t.XDif.last(), e.VCrisps.value(0, 0),
                                          kColorDifusor, 2, Picture);
        }
        double x = 0;
        const double m = AlturaInterseccion(t.XDif, t.YDif, t.XConj, t.YConj, &x);
        const int ancho = Picture.AnchoLinea();
        Picture.FijarAnchoLinea(6);
        Picture.Punto(x, m, kColorMinimo);
        Picture.FijarAnchoLinea(ancho);
    }
}

double MaximoArray(const QList<double>& Valores, bool Ignorado, int& Indice) {
    Q_UNUSED(Ignorado);
    double maximo = 0;
    for (qsizetype i = 0; i < Valores.size(); ++i)
        if (Valores[i] >= maximo) {
            maximo = Valores[i];
            Indice = int(i);
        }
    return maximo;
}

void Difuminar(int IndiceValor, bool Todas, int IdEntrada) {
    Difuminar(Kernel::SistemaActual, IndiceValor, Todas, IdEntrada);
}

void PasoDifuminacion(int IdEntrada, int IdEtiqueta, int IdValor, QString* LblDifusor,
                      QString* LblEtiqueta, QString* LblComparacion, AreaDibujo* Picture,
                      bool Dibujar) {
    PasoDifuminacion(Kernel::SistemaActual, IdEntrada, IdEtiqueta, IdValor, LblDifusor, LblEtiqueta,
                     LblComparacion, Picture, Dibujar);
}

void DibujarDifuminacion(const Operador& OpComparacion, int IdEntrada, AreaDibujo& Picture) {
    DibujarDifuminacion(Kernel::SistemaActual, OpComparacion, IdEntrada, Picture);
}

} // namespace Fuzzy
