#pragma once

// Which commands of the main window can be used, as a function of the loaded system alone.
// The window only copies these states onto its menu items and tool buttons.

#include "model/Registros.h"

namespace Menus {

// What the enabling rules look at.
struct Situacion {
    bool HaySistema = false; // ArchivoActual.Abierto or ArchivoActual.Nuevo
    int NumEntradas = 0;     // every input, whatever its state
    int NumSalidas = 0;
    int NumReglas = 0;
    bool ReglasConstruibles = false;
    bool HayEntradaEliminada = false;
    bool HaySalidaEliminada = false;
    bool HayReglaEliminada = false;
};

struct EstadoArchivo {
    bool AnalizarActual = false; // mnuArchivoAnalizarActual and list item ACTUAL
    bool Guardar = false;        // mnuArchivoGuardar and button GUARDAR with its list
    bool GuardarComo = false;    // mnuArchivoGuardarComo
    bool Cerrar = false;         // mnuArchivoCerrar
    bool operator==(const EstadoArchivo&) const = default;
};
struct EstadoVer {
    bool General = false; // mnuVerGeneral, GENERAL
    bool Reglas = false;  // mnuVerReglas, REGLAS
    bool operator==(const EstadoVer&) const = default;
};
struct EstadoVariables {
    bool NE = false, EE = false, DEE = false; // with AÑADIRE, ELIMINARE, DESHENT
    bool NS = false, ES = false, DES = false; // with AÑADIRS, ELIMINARS, DESHSAL
    bool operator==(const EstadoVariables&) const = default;
};
struct EstadoReglas {
    bool A = false, E = false, DE = false, O = false; // mnuReglasA, E, DE, O
    bool operator==(const EstadoReglas&) const = default;
};
struct EstadoInferencia {
    bool Opciones = false;         // mnuInferenciaOpciones, MOTOR
    bool PasoDifuminacion = false; // step 1
    // The two compute items with CALCULARSALIDA and SECUENCIA, and steps 2 to 5.
    bool Calcular = false;
    bool operator==(const EstadoInferencia&) const = default;
};

EstadoArchivo MenuArchivo(const Situacion& s);
EstadoVer MenuVer(const Situacion& s);
EstadoVariables MenuVariables(const Situacion& s);
EstadoReglas MenuReglas(const Situacion& s);
EstadoInferencia MenuInferencia(const Situacion& s);

// The situation of the loaded system (Kernel::SistemaActual, Kernel::ArchivoActual and the
// undo flags of the data model).
Situacion SituacionActual();
// The same for any system and file state (undo flags as given).
Situacion SituacionDe(const Sistema& sistema, const ArchivoSistema& archivo,
                      bool HayEntradaEliminada, bool HaySalidaEliminada, bool HayReglaEliminada);

} // namespace Menus
