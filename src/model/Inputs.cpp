/*
 * Counts the inputs of a system by state, gives the display name of an input's fuzzifier shape,
 * and removes or inserts input records through the shared Listas helpers. The counts without a
 * system argument read Kernel::SistemaActual. The passive count is the total minus the EV_ACTIVA
 * ones, so any other state counts as passive.
 */
#include "model/Inputs.h"

#include "model/Kernel.h"
#include "model/Listas.h"

namespace Inputs {

Entrada EntradaEliminada;
bool HayEntradaEliminada = false;
bool QEntradaCD = false;

int NumEntradas(const Sistema& s) {
    return int(s.Entradas.size());
}

int NumEntradasActivas(const Sistema& s) {
    int n = 0;
    for (const Entrada& e : s.Entradas)
        if (e.Estado == EV_ACTIVA)
            ++n;
    return n;
}

int NumEntradasPasivas(const Sistema& s) {
    return NumEntradas(s) - NumEntradasActivas(s);
}

int NumEntradas() {
    return NumEntradas(Kernel::SistemaActual);
}
int NumEntradasActivas() {
    return NumEntradasActivas(Kernel::SistemaActual);
}
int NumEntradasPasivas() {
    return NumEntradasPasivas(Kernel::SistemaActual);
}

QString NombreDifusor(int Tipo) {
    switch (Tipo) {
    case DF_SINGLETON:
        return QStringLiteral("Singleton");
    case DF_INTERVALO:
        return QStringLiteral("Intervalo");
    case DF_TRIANGULO:
        return QStringLiteral("Triangulo");
    case DF_TRAPECIO:
        return QStringLiteral("Trapecio");
    case DF_TRAPECIO_EXTENDIDO:
        return QStringLiteral("Trapecio Extendido");
    default:
        return QString();
    }
}

// An index outside the list gives an empty name, the same result as an unknown shape code.
QString NombreDifusorEntrada(const Sistema& s, int IdEntrada) {
    if (IdEntrada < 0 || IdEntrada >= s.Entradas.size())
        return QString();
    return NombreDifusor(s.Entradas.at(IdEntrada).Difusor.Tipo);
}

bool EliminarEntrada(QList<Entrada>& Entradas, int Posicion, Entrada& Eliminada) {
    return Listas::Quitar(Entradas, Posicion, Eliminada);
}

// Appending leaves Posicion as the caller passed it; only the positioned path clamps it and writes
// back the index used, e.g. Posicion 9 on a list of 3 becomes 3.
void AñadirEntrada(QList<Entrada>& Entradas, const Entrada& Registro, bool AlFinal, int& Posicion) {
    if (AlFinal) {
        Entradas.append(Registro);
        return;
    }
    Listas::Insertar(Entradas, Registro, Posicion);
}

} // namespace Inputs
