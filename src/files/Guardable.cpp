/*
 * Each check writes a value the way the file writer writes it and reads it back through
 * Files::LeerLista, as the file check would. The universe is written and reread first. Its reread
 * ends, not the ones in memory, then bound the crisp values and the set points, so any rounding in
 * the writing counts. The helpers in the unnamed namespace share no state, and the first failed
 * read makes a check return false.
 */
#include "files/Guardable.h"

#include "files/Files.h"

namespace Guardable {

namespace {

// N values as the check reads them: the text read for N + 1 values fails and for N passes.
bool ListaExacta(const QString& Texto, int Modo, qint64 N, const QList<double>& Limites,
                 QList<double>& Leidos) {
    bool error = true;
    QList<double> mas;
    // Reading N + 1 values must fail; a success means the text holds more values than N.
    Files::LeerLista(Texto, Modo, N + 1, Limites, mas, error);
    if (!error)
        return false;
    Files::LeerLista(Texto, Modo, N, Limites, Leidos, error);
    return !error;
}

bool UniversoLeido(const std::array<double, 2>& UD, QList<double>& Leido) {
    bool error = true;
    // The two ends are written as an extended-trapezoid point list and read as an ordered list of
    // exactly two, so Leido holds the universe as the file gives it back.
    Files::LeerLista(Files::ListaPuntos(QList<double>(UD.begin(), UD.end()), CD_TRAPECIO_EXTENDIDO),
                     Files::LISTA_ORDENADA, 2, {}, Leido, error);
    return !error;
}

// The basic points in ModoBasicos within Limites and, for the extended code, the pairs within
// the basic points as read.
bool Forma(int Tipo, int Extendido, const std::array<double, 4>& PB, const QList<double>& PE,
           int ModoBasicos, const QList<double>& Limites) {
    // A kind the file has no name for cannot be written at all.
    if (Files::NombreTipoArchivo(Tipo).isEmpty())
        return false;
    bool error = true;
    QList<double> basicos;
    // Four basic points are always read, within Limites when ModoBasicos asks for it; the values
    // read back then bound the extended pairs.
    Files::LeerLista(Files::ListaPuntos(PB, Tipo), ModoBasicos, 4, Limites, basicos, error);
    if (error)
        return false;
    if (Tipo != Extendido || PE.isEmpty())
        return true;
    // Extended points come as x, y pairs, so an odd count such as 5 can never be saved.
    if (PE.size() % 2 != 0)
        return false;
    QList<double> pares;
    // Six values must read back as exactly six, or three pairs; a text that read as seven would be
    // refused.
    return ListaExacta(Files::ListaPuntos(PE, Tipo), Files::LISTA_PARES, PE.size(), basicos, pares);
}

bool ConjuntoLeido(const ConjuntoDifuso& C, const QList<double>& UD) {
    return C.Tipo >= CD_SINGLETON && C.Tipo <= CD_TRAPECIO_EXTENDIDO &&
           Forma(C.Tipo, CD_TRAPECIO_EXTENDIDO, C.PBasicos, C.PExtendidos,
                 Files::LISTA_ORDENADA_EN_LIMITES, UD);
}

bool CrispsLeidos(const QList<double>& Valores, const QList<double>& UD) {
    // A variable without crisp values has nothing to write for them.
    if (Valores.isEmpty())
        return true;
    QList<double> leidos;
    return ListaExacta(Files::ListaValores(Valores), Files::LISTA_EN_LIMITES, Valores.size(), UD,
                       leidos);
}

} // namespace

bool UniversoGuardable(const std::array<double, 2>& UD) {
    QList<double> leido;
    return UniversoLeido(UD, leido);
}

bool CrispsGuardables(const QList<double>& Valores, const std::array<double, 2>& UD) {
    QList<double> leido;
    return UniversoLeido(UD, leido) && CrispsLeidos(Valores, leido);
}

bool DifusorGuardable(const Difusor& D) {
    return D.Tipo >= DF_SINGLETON && D.Tipo <= DF_TRAPECIO_EXTENDIDO &&
           Forma(D.Tipo, DF_TRAPECIO_EXTENDIDO, D.PBasicos, D.PExtendidos, Files::LISTA_ORDENADA,
                 {});
}

bool ConjuntoGuardable(const ConjuntoDifuso& C, const std::array<double, 2>& UD) {
    QList<double> leido;
    return UniversoLeido(UD, leido) && ConjuntoLeido(C, leido);
}

bool UniversoYConjuntosGuardables(const Sistema& s, int Clase, int Id) {
    const std::array<double, 2>* ud = nullptr;
    const QList<ConjuntoDifuso>* conjuntos = nullptr;
    const QList<double>* crisps = nullptr;
    if (Clase == CLASE_ENTRADA && Id >= 0 && Id < s.Entradas.size()) {
        ud = &s.Entradas.at(Id).UniversoDiscurso;
        conjuntos = &s.Entradas.at(Id).ConjDifusos;
        crisps = &s.Entradas.at(Id).VCrisps;
    } else if (Clase == CLASE_SALIDA && Id >= 0 && Id < s.Salidas.size()) {
        ud = &s.Salidas.at(Id).UniversoDiscurso;
        conjuntos = &s.Salidas.at(Id).ConjDifusos;
    } else {
        // An unknown class or an Id out of range counts as not savable.
        return false;
    }
    QList<double> leido;
    // The universe is reread once, and those reread ends bound the crisps and every set.
    if (!UniversoLeido(*ud, leido) || (crisps && !CrispsLeidos(*crisps, leido)))
        return false;
    for (const ConjuntoDifuso& c : *conjuntos)
        if (!ConjuntoLeido(c, leido))
            return false;
    return true;
}

QString MensajeNoGuardable() {
    return QStringLiteral("El cambio no se aplica: el sistema resultante no podría guardarse en "
                          "un archivo que vuelva a abrirse.");
}

} // namespace Guardable
