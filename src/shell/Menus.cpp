/*
 * Turns a snapshot of the loaded system into the enabled state of each menu group. SituacionDe
 * builds the snapshot from any system, its file state and the undo flags, and SituacionActual
 * feeds it the kernel's current ones. Every Menu function except MenuVer returns all-false states
 * when no system is open.
 */
#include "shell/Menus.h"

#include "model/Inputs.h"
#include "model/Kernel.h"
#include "model/Outputs.h"
#include "model/Rules.h"

namespace Menus {

EstadoArchivo MenuArchivo(const Situacion& s) {
    const bool on = s.HaySistema;
    return {on, on, on, on};
}

EstadoVer MenuVer(const Situacion& s) { return {s.HaySistema, s.HaySistema}; }

EstadoVariables MenuVariables(const Situacion& s) {
    if (!s.HaySistema)
        return {};
    // Adding is always allowed once a system exists, deleting needs at least one variable, and
    // undo needs a deleted one.
    return {true, s.NumEntradas != 0, s.HayEntradaEliminada,
            true, s.NumSalidas != 0,  s.HaySalidaEliminada};
}

EstadoReglas MenuReglas(const Situacion& s) {
    if (!s.HaySistema)
        return {};
    // The last item needs at least two rules.
    return {s.ReglasConstruibles, s.NumReglas >= 1, s.HayReglaEliminada, s.NumReglas >= 2};
}

EstadoInferencia MenuInferencia(const Situacion& s) {
    if (!s.HaySistema)
        return {};
    // With 2 inputs, 0 outputs and 3 rules, the result is {true, true, false}: step 1 needs only
    // an input.
    const bool todo = s.NumEntradas >= 1 && s.NumSalidas >= 1 && s.NumReglas >= 1;
    return {true, s.NumEntradas >= 1, todo};
}

Situacion SituacionDe(const Sistema& sistema, const ArchivoSistema& archivo,
                      bool HayEntradaEliminada, bool HaySalidaEliminada, bool HayReglaEliminada) {
    Situacion s;
    // A new file that has never been saved counts as a loaded system.
    s.HaySistema = archivo.Abierto || archivo.Nuevo;
    s.NumEntradas = int(sistema.Entradas.size());
    s.NumSalidas = int(sistema.Salidas.size());
    s.NumReglas = int(sistema.Reglas.size());
    s.ReglasConstruibles = Rules::ReglasConstruibles(sistema);
    s.HayEntradaEliminada = HayEntradaEliminada;
    s.HaySalidaEliminada = HaySalidaEliminada;
    s.HayReglaEliminada = HayReglaEliminada;
    return s;
}

Situacion SituacionActual() {
    return SituacionDe(Kernel::SistemaActual, Kernel::ArchivoActual, Inputs::HayEntradaEliminada,
                       Outputs::HaySalidaEliminada, Rules::HayReglaEliminada);
}

} // namespace Menus
