/*
 * Writes the default points of each fuzzifier and fuzzy set shape, and carries out a shape change
 * picked in an editor. DifusorPorDefecto and ConjDifPorDefecto fill an object from a shape name.
 * CambiarForma checks that the object exists and copies the variable into a system of its own. It
 * writes the defaults there and checks that the name took and that the object still saves. Only
 * then does it ask the implications dialog, and it copies the object back into s after checking
 * the indices again.
 */
#include "editors/FormasDefecto.h"

#include "editors/Implicaciones.h"
#include "files/Guardable.h"
#include "model/InOut.h"
#include "model/Inputs.h"

namespace FormasDefecto {

void DifusorPorDefecto(const QString& Forma, Difusor& D) {
    D.PExtendidos.clear();
    // Fixed range: lo = -10, hi = 10, R = 20, m = 0, so "Trapecio" gives about {-6.67, -3.33,
    // 3.33, 6.67}.
    const double lo = -10, hi = 10, R = hi - lo, m = lo + R / 2;
    if (Forma == QLatin1String("Singleton")) {
        D.Tipo = DF_SINGLETON;
        D.PBasicos = {m - SeparacionPie, m - MediaSeparacion, m + MediaSeparacion,
                      m + SeparacionPie};
    } else if (Forma == QLatin1String("Intervalo")) {
        D.Tipo = DF_INTERVALO;
        D.PBasicos = {lo + R / 3 - SeparacionPuntos, lo + R / 3, lo + 2 * R / 3,
                      lo + 2 * R / 3 + SeparacionPuntos};
    } else if (Forma == QLatin1String("Triangulo")) {
        D.Tipo = DF_TRIANGULO;
        D.PBasicos = {lo + R / 4, m - MediaSeparacion, m + MediaSeparacion, lo + 3 * R / 4};
    } else if (Forma == QLatin1String("Trapecio")) {
        D.Tipo = DF_TRAPECIO;
        D.PBasicos = {lo + R / 6, lo + 2 * R / 6, lo + 4 * R / 6, lo + 5 * R / 6};
    } else if (Forma == QLatin1String("Trapecio Extendido")) {
        D.Tipo = DF_TRAPECIO_EXTENDIDO;
        D.PBasicos = {lo, lo + 2 * R / 5, lo + 3 * R / 5, hi};
        // PExtendidos is a flat list of x, y pairs: here (-6, 0.3) and (6, 0.3), between the basic
        // points {-10, -2, 2, 10}.
        D.PExtendidos = {lo + R / 5, 0.3, lo + 4 * R / 5, 0.3};
    }
}

void ConjDifPorDefecto(const QString& Forma, ConjuntoDifuso& C, const std::array<double, 2>& UD) {
    C.PExtendidos.clear();
    // The points follow the shown bounds, not the stored ones; for a shown universe of [0, 9],
    // "Triangulo" starts at 2.25 and ends at 6.75.
    const double lo = MinimoMostrado(UD), hi = MaximoMostrado(UD), R = hi - lo, m = lo + R / 2;
    if (Forma == QLatin1String("L")) {
        C.Tipo = CD_L;
        // The first point lies MargenUniverso below the shown minimum, on the stored bound; with
        // shown [0, 9] this gives {-Margen, 0, 3, 6}.
        C.PBasicos = {lo - MargenUniverso, lo, lo + R / 3, lo + 2 * R / 3};
    } else if (Forma == QLatin1String("Gamma")) {
        C.Tipo = CD_GAMMA;
        C.PBasicos = {lo + R / 3, lo + 2 * R / 3, hi, hi + MargenUniverso};
    } else if (Forma == QLatin1String("Singleton")) {
        C.Tipo = CD_SINGLETON;
        // The core is the single abscissa m, written twice.
        C.PBasicos = {m - SeparacionPuntos, m, m, m + SeparacionPuntos};
    } else if (Forma == QLatin1String("Intervalo")) {
        C.Tipo = CD_INTERVALO;
        C.PBasicos = {lo + R / 3 - SeparacionPuntos, lo + R / 3, lo + 2 * R / 3,
                      lo + 2 * R / 3 + SeparacionPuntos};
    } else if (Forma == QLatin1String("Triangulo")) {
        C.Tipo = CD_TRIANGULO;
        C.PBasicos = {lo + R / 4, m - MediaSeparacion, m + MediaSeparacion, lo + 3 * R / 4};
    } else if (Forma == QLatin1String("Trapecio")) {
        C.Tipo = CD_TRAPECIO;
        C.PBasicos = {lo + R / 6, lo + 2 * R / 6, lo + 4 * R / 6, lo + 5 * R / 6};
    } else if (Forma == QLatin1String("Trapecio Extendido")) {
        C.Tipo = CD_TRAPECIO_EXTENDIDO;
        C.PBasicos = {lo, lo + 2 * R / 5, lo + 3 * R / 5, hi};
        C.PExtendidos = {lo + R / 5, 0.3, lo + 4 * R / 5, 0.3};
    }
}

CambioForma CambiarForma(Sistema& s, int Clase, int IdVariable, int TipoObjeto, int IdConjDif,
                         const QString& Forma) {
    const bool difusor = TipoObjeto == OBJ_DIFUSOR;
    // A fuzzifier needs an input variable with a valid index; a set needs IdConjDif below the
    // label count of its variable.
    if (difusor ? Clase != CLASE_ENTRADA || IdVariable < 0 || IdVariable >= s.Entradas.size()
                : IdConjDif < 0 || IdConjDif >= InOut::NumEtiquetasEoS(s, Clase, IdVariable))
        return FORMA_INVALIDA;
    const QString actual = difusor ? Inputs::NombreDifusorEntrada(s, IdVariable)
                                   : InOut::TipoConjDifEoS(s, Clase, IdVariable, IdConjDif);
    // Picking the shape already held asks nothing and writes nothing.
    if (Forma == actual)
        return FORMA_IGUAL;
    // The new points are made apart and tried before anything is asked of the user.
    Sistema aparte;
    if (difusor) {
        aparte.Entradas = {s.Entradas.at(IdVariable)};
        DifusorPorDefecto(Forma, aparte.Entradas[0].Difusor);
        // An unknown name leaves Tipo as it was, which differs from Forma, so the name check turns
        // it into FORMA_INVALIDA with s untouched.
        if (Inputs::NombreDifusorEntrada(aparte, 0) != Forma)
            return FORMA_INVALIDA;
    } else if (Clase == CLASE_ENTRADA) {
        aparte.Entradas = {s.Entradas.at(IdVariable)};
        ConjuntoDifuso& c = aparte.Entradas[0].ConjDifusos[IdConjDif];
        ConjDifPorDefecto(Forma, c, aparte.Entradas[0].UniversoDiscurso);
        if (InOut::NombreTipoConjDif(c.Tipo) != Forma)
            return FORMA_INVALIDA;
    } else {
        aparte.Salidas = {s.Salidas.at(IdVariable)};
        ConjuntoDifuso& c = aparte.Salidas[0].ConjDifusos[IdConjDif];
        ConjDifPorDefecto(Forma, c, aparte.Salidas[0].UniversoDiscurso);
        if (InOut::NombreTipoConjDif(c.Tipo) != Forma)
            return FORMA_INVALIDA;
    }
    // Only the changed object is checked, against its variable's stored universe.
    const bool guardable =
        difusor ? Guardable::DifusorGuardable(aparte.Entradas[0].Difusor)
        : Clase == CLASE_ENTRADA
            ? Guardable::ConjuntoGuardable(aparte.Entradas[0].ConjDifusos[IdConjDif],
                                           aparte.Entradas[0].UniversoDiscurso)
            : Guardable::ConjuntoGuardable(aparte.Salidas[0].ConjDifusos[IdConjDif],
                                           aparte.Salidas[0].UniversoDiscurso);
    if (!guardable)
        return FORMA_NO_GUARDABLE;
    // The question comes after the save check, so a shape that would not save never reaches the
    // dialog.
    if (!Implicaciones::Confirmar(Clase, difusor ? CAMBIO_TIPO_DIFUSOR : CAMBIO_TIPO_CONJUNTO))
        return FORMA_CANCELADA;
    // Reached again after the question: the object is written into this system.
    if (Clase == CLASE_ENTRADA && IdVariable < s.Entradas.size()) {
        Entrada& e = s.Entradas[IdVariable];
        // The whole Difusor is replaced, so its old extended points go as well.
        if (difusor)
            e.Difusor = aparte.Entradas[0].Difusor;
        else if (IdConjDif < e.ConjDifusos.size())
            e.ConjDifusos[IdConjDif] = aparte.Entradas[0].ConjDifusos[IdConjDif];
    } else if (Clase == CLASE_SALIDA && IdVariable < s.Salidas.size() &&
               IdConjDif < s.Salidas[IdVariable].ConjDifusos.size()) {
        s.Salidas[IdVariable].ConjDifusos[IdConjDif] = aparte.Salidas[0].ConjDifusos[IdConjDif];
    }
    return FORMA_CAMBIADA;
}

} // namespace FormasDefecto
