/*
 * Edits the fuzzy sets of one input or output variable of a Sistema, chosen by Clase and
 * IdVariable. Each operation first finds the variable's list of sets through Conjuntos, which
 * gives null for an unknown class or an index out of range, and then returns early. Renaming and
 * deleting also update the rules. Deleting hands the removed set back to the caller, so that
 * Restaurar can add it again later with a label no other set of the variable has. Renaming and
 * restoring look the list up again after their questions. The remaining functions propose labels,
 * shapes and default break points for new sets.
 */
#include "editors/ConjuntosEditor.h"

#include "common/Plataforma.h"
#include "common/Textos.h"
#include "editors/Implicaciones.h"
#include "files/Guardable.h"
#include "model/InOut.h"
#include "model/Rules.h"

#include <QLocale>

namespace ConjuntosEditor {

namespace {

QList<ConjuntoDifuso>* Conjuntos(Sistema& s, int Clase, int IdVariable) {
    if (Clase == CLASE_ENTRADA && IdVariable >= 0 && IdVariable < s.Entradas.size())
        return &s.Entradas[IdVariable].ConjDifusos;
    if (Clase == CLASE_SALIDA && IdVariable >= 0 && IdVariable < s.Salidas.size())
        return &s.Salidas[IdVariable].ConjDifusos;
    return nullptr;
}

// This indexes without a check, so callers use it only after Conjuntos has found the variable.
std::array<double, 2> Universo(const Sistema& s, int Clase, int IdVariable) {
    return Clase == CLASE_ENTRADA ? s.Entradas[IdVariable].UniversoDiscurso
                                  : s.Salidas[IdVariable].UniversoDiscurso;
}

// Whether some set of the variable has the label, without telling anybody.
bool Tomada(const QList<ConjuntoDifuso>& c, const QString& Etiqueta) {
    for (const ConjuntoDifuso& cd : c)
        if (MismoNombre(cd.Etiqueta, Etiqueta))
            return true;
    return false;
}

} // namespace

// c is the number of sets and n the current one: c 3, n 0 gives {false, true}; n 2 gives {true,
// false}; fewer than two sets turn both off.
Navegacion BotonesNavegacion(int c, int n) {
    if (c < 2)
        return {false, false};
    return {n > 0, n < c - 1};
}

QString TituloConjunto(int n) {
    return QStringLiteral(" Conjunto Difuso Nº %1 ").arg(n);
}

ResultadoEtiqueta CambiarEtiqueta(Sistema& s, int Clase, int IdVariable, int IdConjDif,
                                  const QString& Texto, bool Cambio) {
    ResultadoEtiqueta r;
    // The box always gets the normalised text, even when nothing is renamed.
    r.Caja = Textos::NombrePropio(Texto);
    QList<ConjuntoDifuso>* c = Conjuntos(s, Clase, IdVariable);
    if (!c || IdConjDif < 0 || IdConjDif >= c->size())
        return r;
    const QString anterior = c->at(IdConjDif).Etiqueta.trimmed();
    // Nothing changes when the key is the same or the edit is not being committed (Cambio false).
    if (NombreClave(r.Caja) == NombreClave(anterior) || !Cambio)
        return r;
    const QString t = NombreClave(r.Caja);
    const bool existe = InOut::ExisteEtiquetaEoS(s, Clase, IdVariable, t);
    if (!r.Caja.trimmed().isEmpty() && !existe &&
        Implicaciones::Confirmar(Clase, CAMBIO_ETIQUETA)) {
        // The rules are renamed by key t, and the set itself then stores the normalised text
        // r.Caja.
        Rules::RenombrarEtiquetaEnReglas(s, Clase, IdVariable, anterior, t);
        // Reached again after the question: a copy of the system taken while it was shown
        // must keep the label it had.
        c = Conjuntos(s, Clase, IdVariable);
        (*c)[IdConjDif].Etiqueta = r.Caja;
        r.Renombrada = true;
        return r;
    }
    // A blank label, a taken label or a refused confirmation puts the previous label back in the
    // box.
    r.Caja = anterior;
    r.Restaurada = true;
    return r;
}

// c is the count before removal: c 5, i 3 gives 2; c 3, i 0 gives 1; c 2, i 0 or c 1 gives 0.
int IndiceTrasEliminar(int c, int i) {
    if (c >= 2 && i >= 1)
        return i - 1;
    if (c >= 3 && i == 0)
        return 1;
    return 0;
}

bool EliminarConjDif(Sistema& s, int Clase, int IdVariable, int& IdConjDif, ConjuntoDifuso& Copia,
                     int& NumCopia) {
    QList<ConjuntoDifuso>* c = Conjuntos(s, Clase, IdVariable);
    if (!c || IdConjDif < 0 || IdConjDif >= c->size())
        return false;
    // The rule terms go first, while IdConjDif still names the set.
    Rules::EliminarTerminosEtiqueta(s, Clase, IdVariable, IdConjDif);
    c = Conjuntos(s, Clase, IdVariable);
    const int siguiente = IndiceTrasEliminar(int(c->size()), IdConjDif);
    // The position is kept for the label Restaurar falls back on.
    NumCopia = IdConjDif;
    InOut::EliminarConjDif(*c, IdConjDif, Copia);
    IdConjDif = siguiente;
    return true;
}

void AvisoSinConjuntos(Sistema& s, int Clase, int IdVariable) {
    QList<ConjuntoDifuso>* c = Conjuntos(s, Clase, IdVariable);
    if (!c || !c->isEmpty())
        return;
    Plataforma::MsgBox(
        QStringLiteral("Dado que no existen conjuntos difusos, la variable pasa a ser desactivada"),
        Plataforma::MB_OK + Plataforma::MB_EXCLAMACION, QStringLiteral(" ¡Atención! "));
    // With no sets left, the variable is made passive.
    if (Clase == CLASE_ENTRADA)
        s.Entradas[IdVariable].Estado = EV_PASIVA;
    else
        s.Salidas[IdVariable].Estado = EV_PASIVA;
}

Restauracion Restaurar(Sistema& s, int Clase, int IdVariable, ConjuntoDifuso& Copia, int NumCopia,
                       int& IdConjDif) {
    QList<ConjuntoDifuso>* c = Conjuntos(s, Clase, IdVariable);
    if (!c)
        return RESTAURAR_NO;
    const QString titulo = QStringLiteral("Restaurar C.Difuso eliminado");
    Copia.Etiqueta = Copia.Etiqueta.trimmed();
    if (Plataforma::MsgBox(QStringLiteral("¿Desea proceder a restaurar el último C.Difuso "
                                          "eliminado: ") +
                               Copia.Etiqueta.trimmed().toUpper() + QLatin1Char('?'),
                           Plataforma::MB_SI_NO + Plataforma::MB_PREGUNTA,
                           titulo) != Plataforma::RES_SI)
        return RESTAURAR_NO;
    const auto ud = Universo(s, Clase, IdVariable);
    // The outer break points must lie in the current universe: with universe [0, 10], a copy
    // starting at -1 gives RESTAURAR_FUERA.
    if (Copia.PBasicos[0] < ud[0] || Copia.PBasicos[3] > ud[1]) {
        Plataforma::MsgBox(QStringLiteral("El último C.Difuso eliminado no podrá ser restaurado "
                                          "pues por variación\r\ndel U.Discurso este se "
                                          "encuentra fuera de los límites del mismo."),
                           Plataforma::MB_OK + Plataforma::MB_INFORMACION, titulo);
        return RESTAURAR_FUERA;
    }
    // Two sets of one variable never share a label: the question is asked until the answer
    // is free, and the fallback label gets a number when it is taken too.
    QString etiqueta = Copia.Etiqueta.trimmed();
    // An empty answer ends the loop and leads to the numbered fallback label.
    while (!etiqueta.isEmpty() &&
           InOut::ExisteEtiquetaEoS(s, Clase, IdVariable, NombreClave(etiqueta)))
        etiqueta = Plataforma::PedirTexto(
                       QStringLiteral("Por favor, introduzca una nueva Etiqueta\r\npues la actual "
                                      "ya existe en otro C.Difuso."),
                       QStringLiteral("Etiqueta repetida"), Copia.Etiqueta.trimmed())
                       .trimmed();
    // Reached again after the questions: a copy of the system taken while they were shown
    // must not receive the set.
    c = Conjuntos(s, Clase, IdVariable);
    if (!c)
        return RESTAURAR_NO;
    if (etiqueta.isEmpty()) {
        // With NumCopia 2: "Etiqueta Eliminada Nº 2", then "… Nº 2 (2)", "… (3)", until one is
        // free.
        const QString base = QStringLiteral("Etiqueta Eliminada Nº %1").arg(NumCopia);
        etiqueta = base;
        for (int k = 2; Tomada(*c, etiqueta); ++k)
            etiqueta = base + QStringLiteral(" (%1)").arg(k);
    }
    ConjuntoDifuso nuevo = Copia;
    nuevo.Etiqueta = etiqueta;
    InOut::AñadirConjDif(*c, nuevo);
    // The set is added at the end, and IdConjDif points to it.
    IdConjDif = int(c->size()) - 1;
    return RESTAURAR_HECHO;
}

bool AñadirConjDif(Sistema& s, int Clase, int IdVariable, const ConjuntoDifuso& Nuevo,
                   int& IdConjDif) {
    QList<ConjuntoDifuso>* c = Conjuntos(s, Clase, IdVariable);
    if (!c)
        return false;
    // A set that Guardable refuses for this universe is not added.
    if (!Guardable::ConjuntoGuardable(Nuevo, Universo(s, Clase, IdVariable)))
        return false;
    InOut::AñadirConjDif(*c, Nuevo);
    IdConjDif = int(c->size()) - 1;
    return true;
}

QString EtiquetaPropuesta(const Sistema& s, int Clase, int IdVariable) {
    const int n = InOut::NumEtiquetasEoS(s, Clase, IdVariable);
    // The first proposal is numbered by how many labels the variable has: three give "ETIQUETA 3".
    const QString propuesta = QStringLiteral("ETIQUETA %1").arg(n);
    if (!InOut::ExisteEtiquetaEoS(s, Clase, IdVariable, propuesta))
        return propuesta;
    const QList<ConjuntoDifuso>& c = Clase == CLASE_ENTRADA ? s.Entradas[IdVariable].ConjDifusos
                                                            : s.Salidas[IdVariable].ConjDifusos;
    QString r;
    // If that label is taken, random numbers below 100 (7 significant digits, in the user's
    // locale) are tried until one is free.
    do {
        r = QStringLiteral("ETIQUETA ") +
            QLocale().toString(float(Plataforma::Aleatorio() * 100), 'g', 7);
    } while (Tomada(c, r));
    return r;
}

QString FormaPropuesta(int n) {
    // Picks a shape by position: 0 L, 2 Trapecio, 4 Gamma, anything else Triangulo.
    switch (n) {
    case 0:
        return QStringLiteral("L");
    case 2:
        return QStringLiteral("Trapecio");
    case 4:
        return QStringLiteral("Gamma");
    default:
        return QStringLiteral("Triangulo");
    }
}

void GenerarConjDif(const QString& Forma, const std::array<double, 2>& UD, ConjuntoDifuso& C) {
    const double min = UD[0], max = UD[1], R = max - min;
    // Cleared first so that only the extended trapezoid carries extended points; a shape name not
    // listed below leaves Tipo and PBasicos as they were.
    C.PExtendidos.clear();
    if (Forma == QLatin1String("L")) {
        C.Tipo = CD_L;
        // With universe [0, 9]: {0, MinimoMostrado, 3, 6}.
        C.PBasicos = {min, MinimoMostrado(UD), min + R / 3, min + 2 * (R / 3)};
    } else if (Forma == QLatin1String("Gamma")) {
        C.Tipo = CD_GAMMA;
        C.PBasicos = {min + R / 3, min + 2 * (R / 3), MaximoMostrado(UD), max};
    } else if (Forma == QLatin1String("Singleton")) {
        C.Tipo = CD_SINGLETON;
        const double m = min + R / 2;
        C.PBasicos = {m - SeparacionPie, m - MediaSeparacion, m + MediaSeparacion,
                      m + SeparacionPie};
    } else if (Forma == QLatin1String("Intervalo")) {
        C.Tipo = CD_INTERVALO;
        C.PBasicos = {min + R / 3 - SeparacionPuntos, min + R / 3, min + 2 * (R / 3),
                      min + 2 * (R / 3) + SeparacionPuntos};
    } else if (Forma == QLatin1String("Triangulo")) {
        C.Tipo = CD_TRIANGULO;
        // With universe [0, 8]: {2, 4 - MediaSeparacion, 4 + MediaSeparacion, 6}.
        C.PBasicos = {min + R / 4, min + 2 * (R / 4) - MediaSeparacion,
                      min + 2 * (R / 4) + MediaSeparacion, min + 3 * (R / 4)};
    } else if (Forma == QLatin1String("Trapecio")) {
        C.Tipo = CD_TRAPECIO;
        // With universe [0, 12]: {2, 4, 8, 10}.
        C.PBasicos = {min + R / 6, min + 2 * (R / 6), min + 4 * (R / 6), min + 5 * (R / 6)};
    } else if (Forma == QLatin1String("Trapecio Extendido")) {
        C.Tipo = CD_TRAPECIO_EXTENDIDO;
        C.PBasicos = {min, min + 2 * (R / 5), min + 3 * (R / 5), max};
        // With universe [0, 10]: PBasicos {0, 4, 6, 10} and extra points at 2 and 8, each followed
        // by 0.3.
        C.PExtendidos = {min + R / 5, 0.3, min + 4 * (R / 5), 0.3};
    }
}

} // namespace ConjuntosEditor
