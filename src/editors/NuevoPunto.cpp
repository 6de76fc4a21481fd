/*
 * Places and checks a new extended point against the polygon built from the basic points PB (A, B,
 * C, D) and the extended points PE. LimitesNuevoPunto finds the neighbouring vertices, and
 * ValidarNuevoPunto uses them to accept or reject a point with a message. The remaining functions
 * read typed values, step X across the sides [A,B] and [C,D], mirror existing points about the
 * middle of [B,C], and format points for display.
 */
#include "editors/NuevoPunto.h"

#include "common/Numeros.h"
#include "model/InOut.h"
#include "model/Points.h"

namespace NuevoPunto {

namespace {
// Equality within ToleranciaLimite, used for both X and Y.
bool Igual(double a, double b) {
    return std::abs(a - b) <= ToleranciaLimite;
}
} // namespace

// v holds flat x,y pairs. The first vertex with x at or past P.X sets the maximum and the last one
// at or before it sets the minimum, each pulled inward by SeparacionPuntos. With vertex x 0, 2 and
// 5 and P.X 3, the minimum is 2 plus the separation and the maximum is 5 minus it.
void LimitesNuevoPunto(PuntoSeleccionado& P, const std::array<double, 4>& PB,
                       const QList<double>& PE) {
    QList<double> v;
    Points::PoligonoPuntos(PB, PE, v);
    // Reset first, so a side with no vertex keeps 0 rather than an earlier value.
    P.XLimitadorMin = P.YLimitadorMin = P.XLimitadorMax = P.YLimitadorMax = 0;
    for (int i = 0; i + 1 < v.size(); i += 2)
        if (v[i] >= P.X) {
            P.XLimitadorMax = v[i] - SeparacionPuntos;
            P.YLimitadorMax = v[i + 1];
            break;
        }
    for (int i = v.size() - 2; i >= 0; i -= 2)
        if (v[i] <= P.X) {
            P.XLimitadorMin = v[i] + SeparacionPuntos;
            P.YLimitadorMin = v[i + 1];
            break;
        }
}

// The checks run in order: Y range, X below the minimum, X above the maximum, then X sitting on a
// limit. The first failure fills Mensaje and returns false.
bool ValidarNuevoPunto(int Objeto, int IdConjDif, double X, double Y,
                       const std::array<double, 4>& PB, const QList<double>& PE, QString& Mensaje) {
    using Numeros::General;
    PuntoSeleccionado p;
    p.Objeto = Objeto;
    p.IdConjDif = IdConjDif;
    p.Punto = PP_EXTENDIDO;
    p.X = X;
    p.Y = Y;
    LimitesNuevoPunto(p, PB, PE);
    const QString coordenadas = General(X) + QLatin1Char(':') + General(Y);
    const QString prefijo =
        QStringLiteral("El punto E(") + coordenadas + QStringLiteral(") NO ES VÁLIDO pues \r\n");
    // Cleared, so an accepted point leaves an empty message.
    Mensaje.clear();
    if (Y < 0.0 || Y > 1.0) {
        Mensaje = QStringLiteral("El punto (") + coordenadas +
                  QStringLiteral(") NO ES VÁLIDO pues \r\nsu coordenada Y: ") + General(Y) +
                  QStringLiteral(" está fuera del intervalo válido [0.0, 1.0]");
        return false;
    }
    if (BajoLimite(X, p.XLimitadorMin)) {
        Mensaje = prefijo + QStringLiteral("su coordenada X: ") + General(X) +
                  QStringLiteral(" es inferior a su limitador mínimo ") + General(p.XLimitadorMin);
        return false;
    }
    if (SobreLimite(X, p.XLimitadorMax)) {
        Mensaje = prefijo + QStringLiteral("su coordenada X: ") + General(X) +
                  QStringLiteral(" supera su limitador máximo ") + General(p.XLimitadorMax);
        return false;
    }
    // Rejects a Y equal to the limiting vertex's Y, then counts the vertices whose x equals the
    // limit: more than one is rejected when B differs from C, more than two when they are equal.
    auto enLimite = [&](double xl, double yl) {
        if (Igual(Y, yl)) {
            Mensaje = prefijo + QStringLiteral("existe un punto con las mismas coordenadas.");
            return false;
        }
        QList<double> v;
        Points::PoligonoPuntos(PB, PE, v);
        int n = 0;
        for (int i = 0; i + 1 < v.size(); i += 2)
            n += Igual(v[i], xl);
        const bool nucleo = PB[1] != PB[2];
        if (nucleo && n > 1) {
            Mensaje = prefijo + QStringLiteral("existe ya un segmento vertical definido por dos "
                                               "puntos extendidos.");
            return false;
        }
        if (!nucleo && n > 2) {
            Mensaje = prefijo + QStringLiteral("existe ya un segmento vertical definido.");
            return false;
        }
        return true;
    };
    // A point strictly inside both limits is accepted without this check.
    if (Igual(X, p.XLimitadorMin))
        return enLimite(p.XLimitadorMin, p.YLimitadorMin);
    if (Igual(X, p.XLimitadorMax))
        return enLimite(p.XLimitadorMax, p.YLimitadorMax);
    return true;
}

// [A,B] is tested first, so a value lying in both sides counts as LADO_AB. X is written only when
// a side matches; unreadable text or a value outside both sides leaves it unchanged.
Lado LadoTecleado(const QString& Texto, const std::array<double, 4>& PB, double& X) {
    double v = 0;
    if (!Numeros::LeerValor(Texto, v))
        return LADO_NINGUNO;
    Lado l = LADO_NINGUNO;
    if (PB[0] <= v && v <= PB[1])
        l = LADO_AB;
    else if (PB[2] <= v && v <= PB[3])
        l = LADO_CD;
    if (l != LADO_NINGUNO)
        X = v;
    return l;
}

// Both bounds are inclusive, and Y is untouched on failure.
bool GradoTecleado(const QString& Texto, double& Y) {
    double v = 0;
    if (!Numeros::LeerValor(Texto, v) || v < 0.0 || v > 1.0)
        return false;
    Y = v;
    return true;
}

QString TextoLado(Lado L) {
    switch (L) {
    case LADO_AB:
        return QStringLiteral("X entre [A,B]");
    case LADO_CD:
        return QStringLiteral("X entre [C,D]");
    default:
        return QStringLiteral("X no válido");
    }
}

// t steps by the [A,B] increment and u by the [C,D] increment. Going up, a step into the gap (B,C)
// jumps to C and one past D stops at D; going down, one below A stops at A and one below C jumps
// to B. With A 0, B 2, C 4, D 6 and both increments 1, X 2 up gives 4, and X 4 down gives 2. On
// false the outputs are untouched.
bool PasoX(double X, bool Arriba, const std::array<double, 4>& PB, double& Nuevo, Lado& L,
           double& Paso) {
    const double A = PB[0], B = PB[1], C = PB[2], D = PB[3];
    const double iAB = InOut::IncrementoUpDown(B, A);
    const double iCD = InOut::IncrementoUpDown(D, C);
    const double t = Arriba ? X + iAB : X - iAB;
    const double u = Arriba ? X + iCD : X - iCD;
    auto fijar = [&](double x, Lado l, double p) {
        Nuevo = x;
        L = l;
        Paso = p;
        return true;
    };
    if (Arriba) {
        if (A <= t && t <= B)
            return fijar(t, LADO_AB, iAB);
        if (B < t && t < C)
            return fijar(C, LADO_CD, iCD);
        if (C <= u && u <= D)
            return fijar(u, LADO_CD, iCD);
        if (u > D)
            return fijar(D, LADO_CD, iCD);
        return false;
    }
    if (A <= t && t <= B)
        return fijar(t, LADO_AB, iAB);
    if (t < A)
        return fijar(A, LADO_AB, iAB);
    if (C <= u && u <= D)
        return fijar(u, LADO_CD, iCD);
    if (u < C)
        return fijar(B, LADO_AB, iAB);
    return false;
}

QList<Simetrico> Simetricos(const std::array<double, 4>& PB, const QList<double>& PE) {
    QList<Simetrico> r;
    // Each point is mirrored about m, the middle of B and C: with B 2 and C 4, m is 3 and x 1 maps
    // to 5. Points outside both sides are skipped.
    const double m = (PB[1] + PB[2]) / 2;
    for (int i = 0; i + 1 < PE.size(); i += 2) {
        const double x = PE[i];
        const double y = PE[i + 1];
        QString lado;
        if (PB[0] <= x && x <= PB[1])
            lado = QStringLiteral(" entre [A,B]");
        else if (PB[2] <= x && x <= PB[3])
            lado = QStringLiteral(" entre [C,D]");
        else
            continue;
        // i is the index in the flat x,y list, so the labels read E0, E2 and so on.
        r.append({i,
                  QStringLiteral("E%1->(").arg(i) + Numeros::General(x) + QLatin1Char(':') +
                      Numeros::General(y) + QLatin1Char(')') + lado,
                  m + (m - x), y});
    }
    return r;
}

// There is a blank at each end of the text.
QString TextoPunto(double X, double Y) {
    return QStringLiteral(" E (") + Numeros::General(X) + QStringLiteral(" : ") +
           Numeros::General(Y) + QStringLiteral(") ");
}

} // namespace NuevoPunto
