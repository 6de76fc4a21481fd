/*
 * Reads and edits the points that shape a fuzzy set or fuzzifier. It finds the object in a system,
 * writes its points as text, builds the membership polyline and keeps the extended list sorted on
 * insert. For a point being edited, LimitesPunto stores the range it may move in and ValidarPunto
 * checks a proposed position against those stored limits, so it must run first. Both rebuild the
 * polyline with PoligonoPuntos each time instead of keeping it.
 */
#include "model/Points.h"

#include "common/Numeros.h"

#include <cmath>

namespace Points {

bool QDifusor = false;
bool QEntrada = false;

namespace {

// Pointers into the found object's basic abscissas and flat extended list; Buscar sets both or
// neither, and each caller tests for null before reading.
struct Objeto {
    const std::array<double, 4>* P = nullptr;
    const QList<double>* E = nullptr;
};

// Walks kind of variable, variable index and set index, returning {} at the first one out of
// range. An output has no fuzzifier, so TipoObjeto is not read for it, and the fuzzifier of an
// input is found without reading IdConjDif.
Objeto Buscar(const Sistema& s, int TipoVariable, int IdVariable, int TipoObjeto, int IdConjDif) {
    const QList<ConjuntoDifuso>* conjuntos = nullptr;
    if (TipoVariable == CLASE_ENTRADA) {
        if (IdVariable < 0 || IdVariable >= s.Entradas.size())
            return {};
        const Entrada& e = s.Entradas.at(IdVariable);
        if (TipoObjeto == OBJ_DIFUSOR)
            return {&e.Difusor.PBasicos, &e.Difusor.PExtendidos};
        if (TipoObjeto != OBJ_CONJUNTO)
            return {};
        conjuntos = &e.ConjDifusos;
    } else if (TipoVariable == CLASE_SALIDA) {
        if (IdVariable < 0 || IdVariable >= s.Salidas.size())
            return {};
        conjuntos = &s.Salidas.at(IdVariable).ConjDifusos;
    } else {
        return {};
    }
    if (IdConjDif < 0 || IdConjDif >= conjuntos->size())
        return {};
    const ConjuntoDifuso& c = conjuntos->at(IdConjDif);
    return {&c.PBasicos, &c.PExtendidos};
}

QString Par(const QList<double>& E, int i) {
    return QStringLiteral("(") + Numeros::General(E.at(i)) + QLatin1Char(':') +
           Numeros::General(E.at(i + 1)) + QLatin1Char(')');
}

// Igual accepts a gap of up to ToleranciaLimite either way, limit included.
bool Menor(double a, double limite) {
    return BajoLimite(a, limite);
}
bool Mayor(double a, double limite) {
    return SobreLimite(a, limite);
}
bool Igual(double a, double limite) {
    return std::fabs(a - limite) <= ToleranciaLimite;
}

} // namespace

int NumPExtendidos(const Sistema& s, int TipoVariable, int IdVariable, int TipoObjeto,
                   int IdConjDif) {
    const Objeto o = Buscar(s, TipoVariable, IdVariable, TipoObjeto, IdConjDif);
    // The list is flat, so its size halved is the pair count; an odd trailing value is not
    // counted, e.g. 5 values give 2.
    return o.E ? int(o.E->size() / 2) : 0;
}

QString CadenaPuntosBasicos(const Sistema& s, int TipoVariable, int IdVariable, int TipoObjeto,
                            int IdConjDif) {
    const Objeto o = Buscar(s, TipoVariable, IdVariable, TipoObjeto, IdConjDif);
    if (!o.P)
        return QString();
    const auto& p = *o.P;
    return QStringLiteral("[(") + Numeros::General(p[0]) + QStringLiteral(":0); (") +
           Numeros::General(p[1]) + QStringLiteral(":1); (") + Numeros::General(p[2]) +
           QStringLiteral(":1); (") + Numeros::General(p[3]) + QStringLiteral(":0)]");
}

QString CadenaPuntosExtendidos(const Sistema& s, int TipoVariable, int IdVariable, int TipoObjeto,
                               int IdConjDif) {
    const Objeto o = Buscar(s, TipoVariable, IdVariable, TipoObjeto, IdConjDif);
    if (!o.E)
        return QString();
    const QList<double>& e = *o.E;
    const int n = int(e.size() / 2);
    if (n == 0)
        return QString();
    if (n == 1)
        return QLatin1Char('[') + Par(e, 0) + QLatin1Char(']');
    if (n == 2)
        return QLatin1Char('[') + Par(e, 0) + QStringLiteral("; ") + Par(e, 2) + QLatin1Char(']');
    // From three pairs on, only the first pair and the one starting at 2*(n-1) are written, e.g. 4
    // pairs give [(x0:y0); ... ;(x3:y3)] from index 6.
    return QLatin1Char('[') + Par(e, 0) + QStringLiteral("; ... ;") + Par(e, 2 * (n - 1)) +
           QLatin1Char(']');
}

// Extended points with x in [A, B] follow A, and those in [C, D] are gathered after C, each side
// in list order; any other point is dropped. Example: P = (0, 2, 4, 6) and E = (1, 0.5, 5, 0.3)
// give 0,0, 1,0.5, 2,1, 4,1, 5,0.3, 6,0.
void PoligonoPuntos(const std::array<double, 4>& P, const QList<double>& E, QList<double>& R) {
    const double A = P[0], B = P[1], C = P[2], D = P[3];
    QList<double> resultado{A, 0.0};
    QList<double> bajada;
    for (int i = 0; i + 1 < E.size(); i += 2) {
        const double x = E.at(i), y = E.at(i + 1);
        // Rising side first, so a point at x = B = C belongs to it.
        if (A <= x && x <= B)
            resultado << x << y;
        else if (C <= x && x <= D)
            bajada << x << y;
    }
    resultado << B << 1.0 << C << 1.0;
    resultado << bajada;
    resultado << D << 0.0;
    R = resultado;
}

// Rebuilds the list: the new pair goes before the first pair with a larger x, e.g. E = (1,a, 3,b)
// with X = 2 gives (1,a, 2,Y, 3,b); past every x it is appended.
void InsertarPExtendido(double X, double Y, QList<double>& E) {
    QList<double> nueva;
    nueva.reserve(E.size() + 2);
    bool colocado = false;
    for (int i = 0; i + 1 < E.size(); i += 2) {
        const double x = E.at(i), y = E.at(i + 1);
        if (!colocado && x > X) {
            nueva << X << Y;
            colocado = true;
        }
        nueva << x << y;
        // An equal x puts the new pair right after the first match: X = 3 on (3,b, 3,c) gives
        // (3,b, 3,Y, 3,c).
        if (!colocado && x == X) {
            nueva << X << Y;
            colocado = true;
        }
    }
    if (!colocado)
        nueva << X << Y;
    E = nueva;
}

bool EliminarPExtendido(QList<double>& E, int K, double& X, double& Y) {
    // K must be an even index with its y after it: on a list of 4 values K = 2 removes the second
    // pair, while K = 3 or K = 4 is refused.
    if (K < 0 || K % 2 != 0 || K + 1 >= E.size())
        return false;
    X = E.at(K);
    Y = E.at(K + 1);
    E.remove(K, 2);
    return true;
}

// Each limit stands SeparacionPuntos inside the nearest neighbouring vertex, with that neighbour's
// ordinate, so the edited point cannot reach it. A's lower and D's upper limits are instead the
// shown ends of the universe.
void LimitesPunto(PuntoSeleccionado& Punto, const std::array<double, 4>& P, const QList<double>& E,
                  const std::array<double, 2>& UD) {
    const double A = P[0], B = P[1], C = P[2], D = P[3];
    const int pares = int(E.size() / 2);
    auto x = [&](int k) { return E.at(2 * k); };
    auto y = [&](int k) { return E.at(2 * k + 1); };

    switch (Punto.Punto) {
    case PP_A:
        Punto.XLimitadorMin = MinimoMostrado(UD);
        Punto.YLimitadorMin = 0;
        // With E in ascending x, the first pair lies on the rising side only when its x is at most
        // B; then it, not B, is A's right neighbour.
        if (pares > 0 && x(0) <= B) {
            Punto.XLimitadorMax = x(0) - SeparacionPuntos;
            Punto.YLimitadorMax = y(0);
        } else {
            Punto.XLimitadorMax = B - SeparacionPuntos;
            Punto.YLimitadorMax = 1;
        }
        break;
    case PP_B:
        if (pares > 0 && x(0) <= B) {
            // The nearest pair from the left; on a tie the later one in the list.
            int mejor = 0;
            // Pairs past B are skipped, not stopped at, so a later pair with x at most B is still
            // found; e.g. x values 1, 1, 5 with B = 2 pick index 1.
            for (int k = 1; k < pares; ++k)
                if (x(k) <= B && x(k) >= x(mejor))
                    mejor = k;
            Punto.XLimitadorMin = x(mejor) + SeparacionPuntos;
            Punto.YLimitadorMin = y(mejor);
        } else {
            Punto.XLimitadorMin = A + SeparacionPuntos;
            Punto.YLimitadorMin = 0;
        }
        Punto.XLimitadorMax = C - SeparacionPuntos;
        Punto.YLimitadorMax = 1;
        break;
    case PP_C: {
        Punto.XLimitadorMin = B + SeparacionPuntos;
        Punto.YLimitadorMin = 1;
        int primero = -1;
        for (int k = 0; k < pares && primero < 0; ++k)
            if (x(k) >= C)
                primero = k;
        if (primero >= 0) {
            Punto.XLimitadorMax = x(primero) - SeparacionPuntos;
            Punto.YLimitadorMax = y(primero);
        } else {
            Punto.XLimitadorMax = D - SeparacionPuntos;
            Punto.YLimitadorMax = 0;
        }
        break;
    }
    case PP_D:
        // The last pair is D's left neighbour when its x is at least C; otherwise C, at height 1,
        // is.
        if (pares > 0 && x(pares - 1) >= C) {
            Punto.XLimitadorMin = x(pares - 1) + SeparacionPuntos;
            Punto.YLimitadorMin = y(pares - 1);
        } else {
            Punto.XLimitadorMin = C + SeparacionPuntos;
            Punto.YLimitadorMin = 1;
        }
        Punto.XLimitadorMax = MaximoMostrado(UD);
        // The right limit of D has no neighbour; its ordinate is never read.
        Punto.YLimitadorMax = 1;
        break;
    // The point is matched on the rebuilt polyline by exact equality of both coordinates, and its
    // limits come from the vertices on either side. If nothing matches, the limits are left as
    // they were.
    case PP_EXTENDIDO: {
        QList<double> poligono;
        PoligonoPuntos(P, E, poligono);
        const int n = int(poligono.size() / 2);
        for (int k = 0; k < n; ++k) {
            if (poligono.at(2 * k) == Punto.X && poligono.at(2 * k + 1) == Punto.Y) {
                // A match on the first or last vertex has no neighbour on that side; such a
                // point is not an extended one and its limits stay as they were.
                if (k == 0 || k == n - 1)
                    return;
                Punto.XLimitadorMin = poligono.at(2 * (k - 1)) + SeparacionPuntos;
                Punto.YLimitadorMin = poligono.at(2 * (k - 1) + 1);
                Punto.XLimitadorMax = poligono.at(2 * (k + 1)) - SeparacionPuntos;
                Punto.YLimitadorMax = poligono.at(2 * (k + 1) + 1);
                return;
            }
        }
        break;
    }
    default:
        break;
    }
}

// Only the first failure is reported. The ordinate against [0, 1] comes first, then, depending on
// the kind of point, the universe ends, the stored x limits and a match with the neighbour's
// height.
bool ValidarPunto(const PuntoSeleccionado& Punto, double x, double y,
                  const std::array<double, 4>& P, const QList<double>& E,
                  const std::array<double, 2>& UD, QString& Mensaje) {
    const double xMin = Punto.XLimitadorMin, yMin = Punto.YLimitadorMin;
    const double xMax = Punto.XLimitadorMax, yMax = Punto.YLimitadorMax;
    const QString coordenadas = Numeros::General(x) + QLatin1Char(':') + Numeros::General(y) +
                                QStringLiteral(") NO ES VÁLIDO pues \r\n");
    const QString coordX = QStringLiteral("su coordenada X: ") + Numeros::General(x);

    if (Mayor(y, 1.0) || Menor(y, 0.0)) {
        Mensaje = QStringLiteral("El punto (") + coordenadas + QStringLiteral("su coordenada Y: ") +
                  Numeros::General(y) +
                  QStringLiteral(" está fuera del intervalo válido [0.0, 1.0]");
        return false;
    }

    QString prefijo;
    switch (Punto.Punto) {
    case PP_A:
        prefijo = QStringLiteral("El punto A(");
        break;
    case PP_B:
        prefijo = QStringLiteral("El punto B(");
        break;
    case PP_C:
        prefijo = QStringLiteral("El punto C(");
        break;
    case PP_D:
        prefijo = QStringLiteral("El punto D(");
        break;
    default:
        prefijo = QStringLiteral("El punto E(");
        break;
    }
    auto falla = [&](const QString& razon) {
        Mensaje = prefijo + coordenadas + razon;
        return false;
    };
    const QString R1 = coordX + QStringLiteral(" está fuera del U.Discurso por su mínimo ") +
                       Numeros::General(UD[0]);
    const QString R2 = coordX + QStringLiteral(" está fuera del U.Discurso por su máximo ") +
                       Numeros::General(UD[1]);
    const QString R3 =
        coordX + QStringLiteral(" es inferior a su limitador mínimo ") + Numeros::General(xMin);
    const QString R4 =
        coordX + QStringLiteral(" supera su limitador máximo ") + Numeros::General(xMax);
    const QString R5 = QStringLiteral("existe un punto extendido E con las mismas coordenadas.");
    const QString R6 = QStringLiteral("existe un punto con las mismas coordenadas.");

    // Refuses a second vertical segment at abscissa v, counted on the shape as it stands.
    auto vertical = [&](double v) {
        QList<double> poligono;
        PoligonoPuntos(P, E, poligono);
        int cuenta = 0;
        for (int k = 0; k + 1 < poligono.size(); k += 2)
            if (Igual(poligono.at(k), v))
                ++cuenta;
        // The allowed count depends on the core: with B ≠ C at most one vertex may stand at v,
        // with B = C up to two; e.g. two vertices at x = 3 are refused only when B ≠ C.
        if (P[1] != P[2] && cuenta > 1)
            return falla(QStringLiteral(
                "existe ya un segmento vertical definido por dos puntos extendidos."));
        if (P[1] == P[2] && cuenta > 2)
            return falla(QStringLiteral("existe ya un segmento vertical definido."));
        return true;
    };

    switch (Punto.Punto) {
    case PP_A:
        // A is not checked against its lower limit; only a set's A is held to the universe
        // minimum, so a fuzzifier's A is bounded on the left by nothing here. D below mirrors this
        // on the right.
        if (Punto.Objeto == OBJ_CONJUNTO && Menor(x, UD[0]))
            return falla(R1);
        if (Mayor(x, xMax))
            return falla(R4);
        if (Igual(x, xMax) && Igual(y, yMax))
            return falla(R5);
        return true;
    case PP_B:
        if (Menor(x, xMin))
            return falla(R3);
        if (Igual(x, xMin))
            return Igual(y, yMin) ? falla(R5) : true;
        if (Mayor(x, xMax))
            return falla(R4);
        return true;
    case PP_C:
        if (Menor(x, xMin))
            return falla(R3);
        if (Mayor(x, xMax))
            return falla(R4);
        if (Igual(x, xMax) && Igual(y, yMax))
            return falla(R5);
        return true;
    case PP_D:
        if (Punto.Objeto == OBJ_CONJUNTO && Mayor(x, UD[1]))
            return falla(R2);
        if (Menor(x, xMin))
            return falla(R3);
        if (Igual(x, xMin) && Igual(y, yMin))
            return falla(R5);
        return true;
    default:
        if (Menor(x, xMin))
            return falla(R3);
        if (Mayor(x, xMax))
            return falla(R4);
        // An extended point may sit on a limit's abscissa, making a vertical step with that
        // neighbour, unless its height matches too; vertical then decides whether another step
        // already stands there.
        if (Igual(x, xMin))
            return Igual(y, yMin) ? falla(R6) : vertical(xMin);
        if (Igual(x, xMax))
            return Igual(y, yMax) ? falla(R6) : vertical(xMax);
        return true;
    }
}

} // namespace Points
