/*
 * Edits the points of the fuzzifier or fuzzy set picked in a variable editor's point list. Leer
 * copies the stored object (shape name, basic points PB, extended points PE, universe UD) into an
 * Objeto. ItemsBasicos and ItemsExtendidos build the list rows from it. Elegir picks a row through
 * SeleccionarPunto, which sets the point's coordinates and the limits its X may move within, and
 * records a Firma of the object. Each later step (checking X or Y, an arrow, applying) first runs
 * Refrescar, which gives up once the stored object no longer matches the Firma and otherwise
 * recomputes the limits. AplicarSeleccion writes a changed copy only when ObjetoGuardable accepts
 * it, and then renews the Firma.
 */
#include "editors/EdicionPuntos.h"

#include "common/Numeros.h"
#include "editors/NuevoPunto.h"
#include "files/Guardable.h"
#include "model/InOut.h"
#include "model/Inputs.h"
#include "model/Points.h"

#include <algorithm>

namespace EdicionPuntos {

namespace {

// Every branch compares shapes by these names, so they must match character for character the
// names Leer gets from Inputs::NombreDifusor and InOut::NombreTipoConjDif. Any other name fails
// FormaValida.
const QString kSingleton = QStringLiteral("Singleton");
const QString kIntervalo = QStringLiteral("Intervalo");
const QString kL = QStringLiteral("L");
const QString kTriangulo = QStringLiteral("Triangulo");
const QString kTrapecio = QStringLiteral("Trapecio");
const QString kGamma = QStringLiteral("Gamma");
const QString kExtendido = QStringLiteral("Trapecio Extendido");

// The centre of the core: what the Singleton and the Triangulo's peak are edited by, so that
// applying the offered value unchanged leaves the shape where it is.
double Centro(const std::array<double, 4>& P) {
    // For example, a core from 1.9 to 2.1 gives 2.
    return (P[1] + P[2]) / 2;
}

// A fuzzifier cannot be L or Gamma. An invalid shape gives Letras no letters, and AplicarPunto
// refuses it.
bool FormaValida(const Objeto& O) {
    if (O.Difusor)
        return O.Forma == kSingleton || O.Forma == kIntervalo || O.Forma == kTriangulo ||
               O.Forma == kTrapecio || O.Forma == kExtendido;
    return O.Forma == kSingleton || O.Forma == kIntervalo || O.Forma == kL ||
           O.Forma == kTriangulo || O.Forma == kTrapecio || O.Forma == kGamma ||
           O.Forma == kExtendido;
}

// One basic item: letter, abscissa shown and fixed membership.
struct Letra {
    double X;
    int Y;
};

// Letter i (A, B, ...) is entry i of this list, and it is not always PB[i]. For L, A is PB[2] with
// membership 1 and B is PB[3] with membership 0. For a Triangulo, C is PB[3]. For Trapecio and
// Trapecio Extendido, A to D are PB[0] to PB[3].
QList<Letra> Letras(const Objeto& O) {
    const auto& P = O.PB;
    if (!FormaValida(O))
        return {};
    if (O.Forma == kSingleton)
        return {{Centro(P), 1}};
    if (O.Forma == kIntervalo)
        return {{P[1], 1}, {P[2], 1}};
    if (O.Forma == kL)
        return {{P[2], 1}, {P[3], 0}};
    if (O.Forma == kGamma)
        return {{P[0], 0}, {P[1], 1}};
    if (O.Forma == kTriangulo)
        return {{P[0], 0}, {Centro(P), 1}, {P[3], 0}};
    return {{P[0], 0}, {P[1], 1}, {P[2], 1}, {P[3], 0}};
}

// The fuzzifier's last point has no upper limit, its first no lower one.
int UltimoDifusor(const QString& Forma) {
    // This is the index of the last letter: an Intervalo has A and B, so 1; a Triangulo has A to
    // C, so 2; the four-corner shapes give 3.
    if (Forma == kIntervalo)
        return 1;
    if (Forma == kTriangulo)
        return 2;
    return 3;
}

QString TextoMin(double v) {
    return QStringLiteral("X MIN: ") + Numeros::General(v);
}
QString TextoMax(double v) {
    return QStringLiteral("X MÁX: ") + Numeros::General(v);
}
// Shown in place of a bound on the fuzzifier's first and last letters, which have no limit on
// their outer side.
const QString kSinLimite = QStringLiteral("Sin limitaciones");

} // namespace

// Tests a copy of the stored record in which only PB and PE are replaced, so every other field is
// the stored one. The fuzzifier is tested on its own; a set is tested against Nuevo's universe. It
// returns false when the indices name no object, including a fuzzifier asked for on an output.
bool ObjetoGuardable(const Sistema& s, int Clase, int IdVariable, int TipoObjeto, int IdConjDif,
                     const Objeto& Nuevo) {
    if (Clase == CLASE_ENTRADA && TipoObjeto == OBJ_DIFUSOR && IdVariable >= 0 &&
        IdVariable < s.Entradas.size()) {
        Difusor d = s.Entradas.at(IdVariable).Difusor;
        d.PBasicos = Nuevo.PB;
        d.PExtendidos = Nuevo.PE;
        return Guardable::DifusorGuardable(d);
    }
    const QList<ConjuntoDifuso>* conjuntos = nullptr;
    if (Clase == CLASE_ENTRADA && IdVariable >= 0 && IdVariable < s.Entradas.size())
        conjuntos = &s.Entradas.at(IdVariable).ConjDifusos;
    else if (Clase == CLASE_SALIDA && IdVariable >= 0 && IdVariable < s.Salidas.size())
        conjuntos = &s.Salidas.at(IdVariable).ConjDifusos;
    if (!conjuntos || TipoObjeto != OBJ_CONJUNTO || IdConjDif < 0 || IdConjDif >= conjuntos->size())
        return false;
    ConjuntoDifuso c = conjuntos->at(IdConjDif);
    c.PBasicos = Nuevo.PB;
    c.PExtendidos = Nuevo.PE;
    return Guardable::ConjuntoGuardable(c, Nuevo.UD);
}

// Only an input has a fuzzifier. O.UD is already filled when a bad set index makes the function
// return false, so O may be partly written on failure.
bool Leer(const Sistema& s, int Clase, int IdVariable, int TipoObjeto, int IdConjDif, Objeto& O) {
    const QList<ConjuntoDifuso>* conjuntos = nullptr;
    if (Clase == CLASE_ENTRADA && IdVariable >= 0 && IdVariable < s.Entradas.size()) {
        const Entrada& e = s.Entradas[IdVariable];
        O.UD = e.UniversoDiscurso;
        if (TipoObjeto == OBJ_DIFUSOR) {
            O.Forma = Inputs::NombreDifusor(e.Difusor.Tipo);
            O.PB = e.Difusor.PBasicos;
            O.PE = e.Difusor.PExtendidos;
            O.Difusor = true;
            return true;
        }
        conjuntos = &e.ConjDifusos;
    } else if (Clase == CLASE_SALIDA && IdVariable >= 0 && IdVariable < s.Salidas.size()) {
        O.UD = s.Salidas[IdVariable].UniversoDiscurso;
        conjuntos = &s.Salidas[IdVariable].ConjDifusos;
    }
    if (!conjuntos || TipoObjeto != OBJ_CONJUNTO || IdConjDif < 0 || IdConjDif >= conjuntos->size())
        return false;
    const ConjuntoDifuso& c = (*conjuntos)[IdConjDif];
    O.Forma = InOut::NombreTipoConjDif(c.Tipo);
    O.PB = c.PBasicos;
    O.PE = c.PExtendidos;
    O.Difusor = false;
    return true;
}

// Only PB and PE are written back. The shape and the universe stay as stored, whatever O holds.
bool Escribir(Sistema& s, int Clase, int IdVariable, int TipoObjeto, int IdConjDif,
              const Objeto& O) {
    QList<ConjuntoDifuso>* conjuntos = nullptr;
    if (Clase == CLASE_ENTRADA && IdVariable >= 0 && IdVariable < s.Entradas.size()) {
        Entrada& e = s.Entradas[IdVariable];
        if (TipoObjeto == OBJ_DIFUSOR) {
            e.Difusor.PBasicos = O.PB;
            e.Difusor.PExtendidos = O.PE;
            return true;
        }
        conjuntos = &e.ConjDifusos;
    } else if (Clase == CLASE_SALIDA && IdVariable >= 0 && IdVariable < s.Salidas.size()) {
        conjuntos = &s.Salidas[IdVariable].ConjDifusos;
    }
    if (!conjuntos || TipoObjeto != OBJ_CONJUNTO || IdConjDif < 0 || IdConjDif >= conjuntos->size())
        return false;
    (*conjuntos)[IdConjDif].PBasicos = O.PB;
    (*conjuntos)[IdConjDif].PExtendidos = O.PE;
    return true;
}

// Each key is the bare letter. For example, a Triangulo with PB {0, 0.9, 1.1, 2} gives A at 0 with
// membership 0, B at the centre 1 with membership 1, and C at 2 with membership 0, each written as
// "A->(x:y)".
QList<Item> ItemsBasicos(const Objeto& O) {
    QList<Item> items;
    const QList<Letra> letras = Letras(O);
    for (int i = 0; i < letras.size(); ++i) {
        const QString letra(QChar(u'A' + i));
        items.append({letra, letra + QStringLiteral("->(") + Numeros::General(letras[i].X) +
                                 QStringLiteral(":%1)").arg(letras[i].Y)});
    }
    return items;
}

// PE holds flat pairs (x, y). The keys are E followed by the even index of the x, so E0, E2, E4,
// and an odd trailing value gets no row. Only a Trapecio Extendido lists its extended points.
QList<Item> ItemsExtendidos(const Objeto& O) {
    QList<Item> items;
    if (O.Forma != kExtendido)
        return items;
    for (int i = 0; i + 1 < O.PE.size(); i += 2) {
        const QString clave = QStringLiteral("E%1").arg(i);
        items.append({clave, clave + QStringLiteral("->(") + Numeros::General(O.PE[i]) +
                                 QLatin1Char(':') + Numeros::General(O.PE[i + 1]) +
                                 QLatin1Char(')')});
    }
    return items;
}

// Puts the picked point and its X limits in P and returns what the row shows. An unknown key
// leaves r.Fila false and does not set P's point.
Seleccion SeleccionarPunto(PuntoSeleccionado& P, const Objeto& O, int IdConjDif,
                           const QString& Clave) {
    Seleccion r;
    P.Objeto = O.Difusor ? OBJ_DIFUSOR : OBJ_CONJUNTO;
    if (!O.Difusor)
        P.IdConjDif = IdConjDif;
    const auto& B = O.PB;
    const double minimo = MinimoMostrado(O.UD);
    const double maximo = MaximoMostrado(O.UD);
    // An extended key such as "E4" gives the letter "E"; its number is read below.
    const QString letra = Clave.left(1);

    if (O.Difusor && O.Forma == kSingleton) {
        // It sits on the crisp value: nothing to move.
        r.Fila = true;
        r.XEditable = false;
        r.TextoX = QStringLiteral("0");
        r.TextoY = QStringLiteral("1");
        return r;
    }

    // Y is written as an integer because a corner's membership is always 0 or 1.
    auto poner = [&](int punto, double x, int y) {
        P.Punto = punto;
        P.X = x;
        P.Y = y;
        r.Fila = true;
        r.Letra = letra;
        r.TextoX = Numeros::Edicion(x);
        r.TextoY = QString::number(y);
    };
    // Sides without a limit (the fuzzifier's outer ends) keep the limiter they had.
    bool sinMin = false;
    bool sinMax = false;

    if (O.Forma == kExtendido && FormaValida(O)) {
        if (letra == QLatin1String("E")) {
            bool ok = false;
            const int n = Clave.mid(1).toInt(&ok);
            // Only an even index followed by its y is accepted. With six PE values, "E2" is
            // picked, while "E3" and "E6" leave the row empty.
            if (ok && n >= 0 && n % 2 == 0 && n + 1 < O.PE.size()) {
                P.NumPExtendido = n;
                P.X = O.PE[n];
                P.Y = O.PE[n + 1];
                P.Punto = PP_EXTENDIDO;
                Points::LimitesPunto(P, O.PB, O.PE, O.UD);
                r.Fila = true;
                r.Extendido = true;
                r.Letra = Clave;
                r.TextoX = Numeros::Edicion(P.X);
                r.TextoY = Numeros::Edicion(P.Y);
            }
        } else {
            const int k = QStringLiteral("ABCD").indexOf(letra);
            // QString::indexOf finds an empty string at 0, so the size test keeps an empty key
            // from picking A; the same holds below.
            if (k >= 0 && letra.size() == 1) {
                poner(k, B[k], k == 1 || k == 2 ? 1 : 0);
                Points::LimitesPunto(P, O.PB, O.PE, O.UD);
                sinMin = O.Difusor && k == 0;
                sinMax = O.Difusor && k == 3;
            }
        }
    } else {
        const int k = QStringLiteral("ABCD").indexOf(letra);
        const QList<Letra> letras = Letras(O);
        if (letra.size() == 1 && k >= 0 && k < letras.size()) {
            poner(k, letras[k].X, letras[k].Y);
            double lo = minimo;
            double hi = maximo;
            const QString& f = O.Forma;
            // k is the letter, not the PB index. With PB {0, 1, 2, 3} and gap s, L's A (at 2) may
            // move from 1+s to 3−s, and B (at 3) from 2+s up to the shown maximum.
            if (f == kL) {
                lo = k == 0 ? B[1] + SeparacionPuntos : B[2] + SeparacionPuntos;
                hi = k == 0 ? B[3] - SeparacionPuntos : maximo;
            } else if (f == kGamma) {
                lo = k == 0 ? minimo : B[0] + SeparacionPuntos;
                hi = k == 0 ? B[1] - SeparacionPuntos : maximo;
            } else if (f == kIntervalo) {
                // The two ends stay a double gap apart, so the interval never closes up.
                lo = k == 0 ? minimo : B[1] + DobleSeparacion;
                hi = k == 0 ? B[2] - DobleSeparacion : maximo;
            } else if (f == kTriangulo) {
                // The peak keeps its one-gap core inside the feet.
                const double los[] = {minimo, B[0] + SeparacionPie, B[1] + DobleSeparacion};
                const double his[] = {B[1] - SeparacionPuntos, B[3] - SeparacionPie, maximo};
                lo = los[k];
                hi = his[k];
            } else if (f == kTrapecio) {
                // Each corner keeps one gap from its neighbours; A may go down to the shown
                // minimum and D up to the shown maximum. A Singleton set takes neither table and
                // keeps the shown range.
                const double los[] = {minimo, B[0] + SeparacionPuntos, B[1] + SeparacionPuntos,
                                      B[2] + SeparacionPuntos};
                const double his[] = {B[1] - SeparacionPuntos, B[2] - SeparacionPuntos,
                                      B[3] - SeparacionPuntos, maximo};
                lo = los[k];
                hi = his[k];
            }
            // For example, a Triangulo fuzzifier's C (k 2, its last letter) gets no upper limit,
            // and its A gets no lower one.
            sinMin = O.Difusor && k == 0;
            sinMax = O.Difusor && k == UltimoDifusor(f);
            if (!sinMin)
                P.XLimitadorMin = lo;
            if (!sinMax)
                P.XLimitadorMax = hi;
        }
    }

    if (O.Difusor) {
        // The fuzzifier's labels are written by the row itself.
        if (r.Fila) {
            r.TextoMin = sinMin ? kSinLimite : TextoMin(P.XLimitadorMin);
            r.TextoMax = sinMax ? kSinLimite : TextoMax(P.XLimitadorMax);
        }
    } else {
        r.TextoMin = TextoMin(P.XLimitadorMin);
        r.TextoMax = TextoMax(P.XLimitadorMax);
    }
    return r;
}

// Writes P.X into PB in the way Letras reads it. For a Singleton set at X=5, the four corners are
// rebuilt around 5 with half a gap inside and a foot gap outside; a Triangulo's peak rebuilds the
// core around X. It returns false for a letter the shape lacks and for a Singleton fuzzifier.
bool AplicarPunto(const PuntoSeleccionado& P, Objeto& O) {
    if (!FormaValida(O))
        return false;
    auto& B = O.PB;
    const double X = P.X;
    const QString& f = O.Forma;
    const int k = P.Punto;
    if (f == kSingleton) {
        if (O.Difusor || k != 0)
            return false;
        B = {X - SeparacionPie, X - MediaSeparacion, X + MediaSeparacion, X + SeparacionPie};
    } else if (f == kIntervalo) {
        if (k == 0) {
            // The outer foot moves with the end, so the ends keep one gap to their outside.
            B[0] = X - SeparacionPuntos;
            B[1] = X;
        } else if (k == 1) {
            B[2] = X;
            B[3] = X + SeparacionPuntos;
        } else {
            return false;
        }
    } else if (f == kL) {
        if (k != 0 && k != 1)
            return false;
        // L's letters A and B are PB[2] and PB[3].
        B[k + 2] = X;
    } else if (f == kGamma) {
        if (k != 0 && k != 1)
            return false;
        B[k] = X;
    } else if (f == kTriangulo) {
        if (k == 0) {
            B[0] = X;
        } else if (k == 1) {
            B[1] = X - MediaSeparacion;
            B[2] = X + MediaSeparacion;
        } else if (k == 2) {
            B[3] = X;
        } else {
            return false;
        }
    } else if (k >= 0 && k <= 3) {
        B[k] = X;
    } else if (f == kExtendido && k == PP_EXTENDIDO) {
        const int n = P.NumPExtendido;
        if (n < 0 || n % 2 != 0 || n + 1 >= O.PE.size())
            return false;
        O.PE[n] = X;
        O.PE[n + 1] = P.Y;
    } else {
        return false;
    }
    return true;
}

// Returns the next X for an arrow and puts the step in Paso, without storing either. For a
// fuzzifier, the first and last letters take their step from the whole width PB[3]−PB[0] and may
// move outward without a bound; the inner letters take it from their limiter span and are clamped
// on both sides.
double CandidatoX(const PuntoSeleccionado& P, const Objeto& O, bool Arriba, double& Paso) {
    const double X = P.X;
    const double lo = P.XLimitadorMin;
    const double hi = P.XLimitadorMax;
    const int k = P.Punto;
    if (O.Difusor) {
        const bool primero = k == 0;
        const bool ultimo = k == UltimoDifusor(O.Forma);
        Paso = primero || ultimo ? InOut::IncrementoUpDown(O.PB[3], O.PB[0])
                                 : InOut::IncrementoUpDown(hi, lo);
        if (Arriba)
            return ultimo ? X + Paso : std::min(X + Paso, hi);
        return primero ? X - Paso : std::max(X - Paso, lo);
    }
    if (k == 0) {
        // Point A takes its step from the universe minimum (from X going up, from hi going down).
        // It is not clamped going down, because ValidarX later holds it to UD[0].
        Paso = Arriba ? InOut::IncrementoUpDown(X, O.UD[0]) : InOut::IncrementoUpDown(hi, O.UD[0]);
        return Arriba ? std::min(X + Paso, hi) : X - Paso;
    }
    if (k == 3 && Arriba) {
        Paso = InOut::IncrementoUpDown(O.UD[1], X);
        return std::min(X + Paso, hi);
    }
    Paso = InOut::IncrementoUpDown(hi, lo);
    return Arriba ? std::min(X + Paso, hi) : std::max(X - Paso, lo);
}

// For example, 0.95 going up gives 1.0 and 0.05 going down gives 0.0.
double CandidatoY(double Y, bool Arriba) {
    return Arriba ? std::min(Y + 0.1, 1.0) : std::max(Y - 0.1, 0.0);
}

// Only the extended shape can fill Mensaje, through Points::ValidarPunto; the other shapes return
// with it empty. A fuzzifier's first letter is checked against its upper limit only, and its last
// letter against its lower one.
bool ValidarX(const PuntoSeleccionado& P, const Objeto& O, double x, QString& Mensaje) {
    Mensaje.clear();
    if (O.Forma == kExtendido)
        return Points::ValidarPunto(P, x, P.Y, O.PB, O.PE, O.UD, Mensaje);
    const double lo = P.XLimitadorMin;
    const double hi = P.XLimitadorMax;
    const int k = P.Punto;
    if (O.Difusor) {
        if (k == 0)
            return !SobreLimite(x, hi);
        if (k == UltimoDifusor(O.Forma))
            return !BajoLimite(x, lo);
        return DentroDeLimites(x, lo, hi);
    }
    // A set's A is bounded below by the universe and its D above by it, rather than by the
    // limiters; L is excluded because its A is PB[2] and keeps its limits.
    if (k == 0 && O.Forma != kL)
        return DentroDeLimites(x, O.UD[0], hi);
    if (k == 3)
        return DentroDeLimites(x, lo, O.UD[1]);
    return DentroDeLimites(x, lo, hi);
}

// Any point other than an extended point has a fixed membership, so every Y is accepted for it.
bool ValidarY(const PuntoSeleccionado& P, const Objeto& O, double y, QString& Mensaje) {
    Mensaje.clear();
    if (P.Punto != PP_EXTENDIDO || O.Forma != kExtendido)
        return true;
    return Points::ValidarPunto(P, P.X, y, O.PB, O.PE, O.UD, Mensaje);
}

// Returns an empty Firma when Leer fails. Vigente compares it field by field, so any change to
// that object's shape, PB, PE or UD, by any path, makes the selection stale.
Firma FirmaDe(const Sistema& s, int Clase, int IdVariable, const PuntoSeleccionado& P,
              const QString& Clave) {
    Firma f;
    Objeto o;
    if (!Leer(s, Clase, IdVariable, P.Objeto, P.IdConjDif, o))
        return f;
    f.Clase = Clase;
    f.IdVariable = IdVariable;
    f.TipoObjeto = P.Objeto;
    f.IdConjDif = P.Objeto == OBJ_CONJUNTO ? P.IdConjDif : -1;
    f.Clave = Clave;
    f.Forma = o.Forma;
    f.PB = o.PB;
    f.PE = o.PE;
    f.UD = o.UD;
    return f;
}

// F is cleared first and is set only when a row was picked.
Seleccion Elegir(const Sistema& s, int Clase, int IdVariable, int TipoObjeto, int IdConjDif,
                 const QString& Clave, PuntoSeleccionado& P, Firma& F) {
    F = Firma{};
    Objeto o;
    if (!Leer(s, Clase, IdVariable, TipoObjeto, IdConjDif, o))
        return Seleccion{};
    const Seleccion r = SeleccionarPunto(P, o, IdConjDif, Clave);
    if (r.Fila)
        F = FirmaDe(s, Clase, IdVariable, P, Clave);
    return r;
}

// Rebuilds the Firma from the stored object and compares it with F.
bool Vigente(const Sistema& s, const Firma& F) {
    if (!F.Valida())
        return false;
    PuntoSeleccionado p;
    p.Objeto = F.TipoObjeto;
    p.IdConjDif = F.IdConjDif;
    return FirmaDe(s, F.Clase, F.IdVariable, p, F.Clave) == F;
}

// Also fails when P has since been pointed at another object or another set.
bool Refrescar(const Sistema& s, const Firma& F, PuntoSeleccionado& P, Objeto& O) {
    if (!Vigente(s, F) || P.Objeto != F.TipoObjeto ||
        (F.TipoObjeto == OBJ_CONJUNTO && P.IdConjDif != F.IdConjDif) ||
        !Leer(s, F.Clase, F.IdVariable, F.TipoObjeto, F.IdConjDif, O))
        return false;
    // The selection made again on the object as it is now gives its limits; the coordinates
    // accepted so far stay.
    PuntoSeleccionado q = P;
    if (!SeleccionarPunto(q, O, F.IdConjDif, F.Clave).Fila)
        return false;
    P.XLimitadorMin = q.XLimitadorMin;
    P.XLimitadorMax = q.XLimitadorMax;
    P.YLimitadorMin = q.YLimitadorMin;
    P.YLimitadorMax = q.YLimitadorMax;
    return true;
}

// Returns CADUCADA when the object changed since the pick, and RECHAZADA for unreadable text or an
// X outside the limits. ACEPTADA stores X in P only: nothing reaches the system before
// AplicarSeleccion.
Comprobacion ComprobarX(const Sistema& s, const Firma& F, PuntoSeleccionado& P,
                        const QString& Texto, QString& Mensaje) {
    Mensaje.clear();
    Objeto o;
    if (!Refrescar(s, F, P, o))
        return CADUCADA;
    double x = 0;
    if (!Numeros::LeerValor(Texto, x) || !ValidarX(P, o, x, Mensaje))
        return RECHAZADA;
    P.X = x;
    return ACEPTADA;
}

// The same sequence as ComprobarX, for the membership of an extended point.
Comprobacion ComprobarY(const Sistema& s, const Firma& F, PuntoSeleccionado& P,
                        const QString& Texto, QString& Mensaje) {
    Mensaje.clear();
    Objeto o;
    if (!Refrescar(s, F, P, o))
        return CADUCADA;
    // Only an extended point has a Y of its own; a corner's membership is fixed.
    if (P.Punto != PP_EXTENDIDO || o.Forma != kExtendido)
        return ACEPTADA;
    double y = 0;
    if (!Numeros::LeerValor(Texto, y) || !ValidarY(P, o, y, Mensaje))
        return RECHAZADA;
    P.Y = y;
    return ACEPTADA;
}

// The candidate is returned for the caller to check; P's X is left as it was.
bool Flecha(const Sistema& s, const Firma& F, PuntoSeleccionado& P, bool Arriba, double& Candidato,
            double& Paso) {
    Objeto o;
    if (!Refrescar(s, F, P, o))
        return false;
    Candidato = CandidatoX(P, o, Arriba, Paso);
    return true;
}

// Applies P to a copy of the object and writes that copy only when it can still be saved. A
// refused apply returns P's coordinates to those of the stored object.
bool AplicarSeleccion(Sistema& s, Firma& F, PuntoSeleccionado& P) {
    Objeto o;
    if (!Refrescar(s, F, P, o))
        return false;
    Objeto nuevo = o;
    if (!AplicarPunto(P, nuevo) ||
        !ObjetoGuardable(s, F.Clase, F.IdVariable, F.TipoObjeto, F.IdConjDif, nuevo)) {
        // Nothing is written: the point keeps the coordinates its object has.
        PuntoSeleccionado q = P;
        if (SeleccionarPunto(q, o, F.IdConjDif, F.Clave).Fila) {
            P.X = q.X;
            P.Y = q.Y;
        }
        return false;
    }
    // Without the renewed Firma below, the next Refrescar would see the written object as changed
    // and report the selection as stale.
    Escribir(s, F.Clase, F.IdVariable, F.TipoObjeto, F.IdConjDif, nuevo);
    // The selection follows its object: the point stays picked with its new coordinates.
    F = FirmaDe(s, F.Clase, F.IdVariable, P, F.Clave);
    Refrescar(s, F, P, o);
    return true;
}

// Nothing is written when Points refuses K. On success, Kept receives the removed x and y.
bool EliminarPExtendido(Sistema& s, int Clase, int IdVariable, int TipoObjeto, int IdConjDif, int K,
                        std::array<double, 2>& Kept) {
    Objeto o;
    double x = 0, y = 0;
    if (!Leer(s, Clase, IdVariable, TipoObjeto, IdConjDif, o) ||
        !Points::EliminarPExtendido(o.PE, K, x, y))
        return false;
    Kept = {x, y};
    return Escribir(s, Clase, IdVariable, TipoObjeto, IdConjDif, o);
}

// Checks in this order: the shape, then NuevoPunto's validation, then the saving test on a copy.
// Each refusal leaves its reason in Mensaje, except a failed read, which leaves it empty.
bool InsertarPExtendido(Sistema& s, int Clase, int IdVariable, int TipoObjeto, int IdConjDif,
                        double X, double Y, QString& Mensaje) {
    Mensaje.clear();
    Objeto o;
    if (!Leer(s, Clase, IdVariable, TipoObjeto, IdConjDif, o))
        return false;
    if (o.Forma != kExtendido) {
        Mensaje = MensajeSinPExtendidos();
        return false;
    }
    if (!NuevoPunto::ValidarNuevoPunto(TipoObjeto, IdConjDif, X, Y, o.PB, o.PE, Mensaje))
        return false;
    Objeto nuevo = o;
    Points::InsertarPExtendido(X, Y, nuevo.PE);
    if (!ObjetoGuardable(s, Clase, IdVariable, TipoObjeto, IdConjDif, nuevo)) {
        Mensaje = Guardable::MensajeNoGuardable();
        return false;
    }
    return Escribir(s, Clase, IdVariable, TipoObjeto, IdConjDif, nuevo);
}

QString MensajeSinPExtendidos() {
    return QStringLiteral("El punto extendido solo puede restaurarse en un Trapecio Extendido.");
}

} // namespace EdicionPuntos
