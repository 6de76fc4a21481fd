#pragma once

// The outputs of a system: the twin of Inputs without a fuzzifier.

#include "model/Registros.h"

namespace Outputs {

extern Salida SalidaEliminada;
extern bool HaySalidaEliminada;

int NumSalidas(const Sistema& s);
int NumSalidasActivas(const Sistema& s);
int NumSalidasPasivas(const Sistema& s);
int NumSalidas();
int NumSalidasActivas();
int NumSalidasPasivas();

bool EliminarSalida(QList<Salida>& Salidas, int Posicion, Salida& Eliminada);
void AñadirSalida(QList<Salida>& Salidas, const Salida& Registro, bool AlFinal, int& Posicion);
inline void AñadirSalida(QList<Salida>& Salidas, const Salida& Registro, bool AlFinal,
                         int&& Posicion) {
    int p = Posicion;
    AñadirSalida(Salidas, Registro, AlFinal, p);
}

} // namespace Outputs
