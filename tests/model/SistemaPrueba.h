#pragma once

// A small system shared by the data-model tests: two inputs and one output with a few labels,
// and three rules over them.
//   R0: SI TEMPERATURA ES ALTA Y PRESIÓN NO ES BAJA ENTONCES VÁLVULA ES ABIERTA
//   R1: SI TEMPERATURA ES BAJA ENTONCES VÁLVULA ES CERRADA
//   R2: SI PRESIÓN ES ALTA O TEMPERATURA ES ALTA ENTONCES VÁLVULA ES ABIERTA

#include "model/Inputs.h"
#include "model/Kernel.h"
#include "model/Outputs.h"
#include "model/Registros.h"
#include "model/Rules.h"
#include "support/Montajes.h"

namespace SistemaPrueba {

using Montajes::Conjunto;
using Montajes::Term;

inline Regla Regl(QList<Termino> antecedentes, QList<Termino> consecuentes, int op = OP_AND) {
    return Montajes::NuevaRegla(antecedentes, consecuentes, op);
}

inline Sistema Crear() {
    Sistema s;
    s.Titulo = QStringLiteral("Prueba");

    Entrada t;
    t.Nombre = QStringLiteral("TEMPERATURA");
    t.UndSigla = QStringLiteral("ºC");
    t.UniversoDiscurso = {-0.001, 100.001};
    t.Difusor.Tipo = DF_TRIANGULO;
    t.Difusor.PBasicos = {-1, -0.0005, 0.0005, 1};
    t.ConjDifusos << Conjunto(QStringLiteral("BAJA"), CD_L, -0.001, 0, 30, 50)
                  << Conjunto(QStringLiteral("Alta   "), CD_TRAPECIO_EXTENDIDO, 40, 60, 80, 90);
    t.ConjDifusos[1].PExtendidos = {45, 0.2, 50, 0.6, 85, 0.5};
    t.VCrisps = QList<double>(25, 0.0);

    Entrada p;
    p.Nombre = QStringLiteral("PRESIÓN");
    p.UniversoDiscurso = {-1.001, 1.001};
    p.Estado = EV_ACTIVA;
    p.ConjDifusos << Conjunto(QStringLiteral("BAJA"), CD_TRIANGULO, -1, -0.5005, -0.4995, 0)
                  << Conjunto(QStringLiteral("ALTA"), CD_GAMMA, 0, 0.5, 1, 1.001);

    Salida v;
    v.Nombre = QStringLiteral("VÁLVULA");
    v.UniversoDiscurso = {-10.001, 250.001};
    v.ConjDifusos << Conjunto(QStringLiteral("CERRADA"), CD_TRAPECIO, -10, 0, 10, 20)
                  << Conjunto(QStringLiteral("ABIERTA"), CD_TRAPECIO, 100, 150, 200, 250);

    s.Entradas << t << p;
    s.Salidas << v;
    s.Reglas << Regl({Term("TEMPERATURA", "ALTA"), Term("PRESIÓN", "BAJA", true)},
                     {Term("VÁLVULA", "ABIERTA")})
             << Regl({Term("TEMPERATURA", "BAJA")}, {Term("VÁLVULA", "CERRADA")})
             << Regl({Term("PRESIÓN", "ALTA"), Term("TEMPERATURA", "ALTA")},
                     {Term("VÁLVULA", "ABIERTA")}, OP_OR);
    return s;
}

// The loaded system and the undo copies are shared by the whole program; a test that uses
// them puts them back as it found them, so no other test depends on the order of the run.
class GlobalesGuardados {
public:
    GlobalesGuardados()
        : sistema(Kernel::SistemaActual), entrada(Inputs::EntradaEliminada),
          hayEntrada(Inputs::HayEntradaEliminada), salida(Outputs::SalidaEliminada),
          haySalida(Outputs::HaySalidaEliminada), regla(Rules::ReglaEliminada),
          hayRegla(Rules::HayReglaEliminada), idRegla(Rules::IdReglaEliminada) {}
    ~GlobalesGuardados() {
        Kernel::SistemaActual = sistema;
        Inputs::EntradaEliminada = entrada;
        Inputs::HayEntradaEliminada = hayEntrada;
        Outputs::SalidaEliminada = salida;
        Outputs::HaySalidaEliminada = haySalida;
        Rules::ReglaEliminada = regla;
        Rules::HayReglaEliminada = hayRegla;
        Rules::IdReglaEliminada = idRegla;
    }
    GlobalesGuardados(const GlobalesGuardados&) = delete;
    GlobalesGuardados& operator=(const GlobalesGuardados&) = delete;

private:
    Sistema sistema;
    Entrada entrada;
    bool hayEntrada;
    Salida salida;
    bool haySalida;
    Regla regla;
    bool hayRegla;
    int idRegla;
};

} // namespace SistemaPrueba
