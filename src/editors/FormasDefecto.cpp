#include "editors/FormasDefecto.h"

namespace FormasDefecto {

void DifusorPorDefecto(const QString& Forma, Difusor& D) {
    D.PExtendidos.clear();
    const double lo = -10, hi = 10, R = hi - lo, m = lo + R / 2;
    if (Forma == QLatin1String("Singleton")) {
        D.Tipo = DF_SINGLETON;
        D.PBasicos = {m - 0.0015, m - 0.0005, m + 0.0005, m + 0.0015};
    } else if (Forma == QLatin1String("Intervalo")) {
        D.Tipo = DF_INTERVALO;
        D.PBasicos = {lo + R / 3 - 0.001, lo + R / 3, lo + 2 * R / 3, lo + 2 * R / 3 + 0.001};
    } else if (Forma == QLatin1String("Triangulo")) {
        D.Tipo = DF_TRIANGULO;
        D.PBasicos = {lo + R / 4, m - 0.0005, m + 0.0005, lo + 3 * R / 4};
    } else if (Forma == QLatin1String("Trapecio")) {
        D.Tipo = DF_TRAPECIO;
        D.PBasicos = {lo + R / 6, lo + 2 * R / 6, lo + 4 * R / 6, lo + 5 * R / 6};
    } else if (Forma == QLatin1String("Trapecio Extendido")) {
        D.Tipo = DF_TRAPECIO_EXTENDIDO;
        D.PBasicos = {lo, lo + 2 * R / 5, lo + 3 * R / 5, hi};
        D.PExtendidos = {lo + R / 5, 0.3, lo + 4 * R / 5, 0.3};
    }
}

void ConjDifPorDefecto(const QString& Forma, ConjuntoDifuso& C, const std::array<double, 2>& UD) {
    C.PExtendidos.clear();
    const double lo = MinimoMostrado(UD), hi = MaximoMostrado(UD), R = hi - lo, m = lo + R / 2;
    if (Forma == QLatin1String("L")) {
        C.Tipo = CD_L;
        C.PBasicos = {lo - 0.001, lo, lo + R / 3, lo + 2 * R / 3};
    } else if (Forma == QLatin1String("Gamma")) {
        C.Tipo = CD_GAMMA;
        C.PBasicos = {lo + R / 3, lo + 2 * R / 3, hi, hi + 0.001};
    } else if (Forma == QLatin1String("Singleton")) {
        C.Tipo = CD_SINGLETON;
        C.PBasicos = {m - 0.001, m, m, m + 0.001};
    } else if (Forma == QLatin1String("Intervalo")) {
        C.Tipo = CD_INTERVALO;
        C.PBasicos = {lo + R / 3 - 0.001, lo + R / 3, lo + 2 * R / 3, lo + 2 * R / 3 + 0.001};
    } else if (Forma == QLatin1String("Triangulo")) {
        C.Tipo = CD_TRIANGULO;
        C.PBasicos = {lo + R / 4, m - 0.0005, m + 0.0005, lo + 3 * R / 4};
    } else if (Forma == QLatin1String("Trapecio")) {
        C.Tipo = CD_TRAPECIO;
        C.PBasicos = {lo + R / 6, lo + 2 * R / 6, lo + 4 * R / 6, lo + 5 * R / 6};
    } else if (Forma == QLatin1String("Trapecio Extendido")) {
        C.Tipo = CD_TRAPECIO_EXTENDIDO;
        C.PBasicos = {lo, lo + 2 * R / 5, lo + 3 * R / 5, hi};
        C.PExtendidos = {lo + R / 5, 0.3, lo + 4 * R / 5, 0.3};
    }
}

} // namespace FormasDefecto
