/*
 * Counts the outputs of a system by state and removes or inserts output records, as Inputs does
 * for inputs. The counts without an argument read Kernel::SistemaActual, passives are the total
 * minus the EV_ACTIVA ones, and removal and insertion go through Listas.
 */
#include "model/Outputs.h"

#include "model/Kernel.h"
#include "model/Listas.h"

namespace Outputs {

Salida SalidaEliminada;
bool HaySalidaEliminada = false;

int NumSalidas(const Sistema& s) {
    return int(s.Salidas.size());
}

int NumSalidasActivas(const Sistema& s) {
    int n = 0;
    for (const Salida& v : s.Salidas)
        if (v.Estado == EV_ACTIVA)
            ++n;
    return n;
}

int NumSalidasPasivas(const Sistema& s) {
    return NumSalidas(s) - NumSalidasActivas(s);
}

int NumSalidas() {
    return NumSalidas(Kernel::SistemaActual);
}
int NumSalidasActivas() {
    return NumSalidasActivas(Kernel::SistemaActual);
}
int NumSalidasPasivas() {
    return NumSalidasPasivas(Kernel::SistemaActual);
}

bool EliminarSalida(QList<Salida>& Salidas, int Posicion, Salida& Eliminada) {
    return Listas::Quitar(Salidas, Posicion, Eliminada);
}

// Only the positioned insert clamps Posicion and writes back the index it used; appending leaves
// it untouched.
void AñadirSalida(QList<Salida>& Salidas, const Salida& Registro, bool AlFinal, int& Posicion) {
    if (AlFinal) {
        Salidas.append(Registro);
        return;
    }
    Listas::Insertar(Salidas, Registro, Posicion);
}

} // namespace Outputs
