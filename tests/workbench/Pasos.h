#pragma once

// A small system for the step-by-step tests: two inputs, an output concluded by the rules,
// a second output that no rule concludes, and rules in every state.

#include "engine/Construccion.h"
#include "model/Registros.h"

namespace Pasos {

// Inputs: T over [0, 30] with FRIA, TEMPLADA, CALIENTE (value 17, triangular fuzzifier of
// half-width 1) and H over [0, 100] with SECA, HUMEDA (value 70).
// Output P over [0, 100] with BAJA, MEDIA, ALTA (centre of gravity); output Q with one label,
// concluded by no rule.
// Rules: R0 T FRIA -> P ALTA; R1 T TEMPLADA AND H HUMEDA -> P MEDIA; R2 T CALIENTE OR H SECA
// -> P BAJA; R3 passive T FRIA -> P BAJA.
inline Sistema SistemaPasos() {
    using namespace Construccion;
    Sistema s;
    s.Entradas = {
        UnaEntrada("T", 0, 30, 17,
                   {Trapecio("FRIA", -0.001, 0, 10, 18), Triangulo("TEMPLADA", 14, 20, 26),
                    Trapecio("CALIENTE", 22, 28, 30, 30.001)}),
        UnaEntrada("H", 0, 100, 70,
                   {Trapecio("SECA", -0.001, 0, 30, 60), Trapecio("HUMEDA", 40, 70, 100, 100.001)}),
    };
    s.Entradas[0].Difusor.PBasicos = {-1, 0, 0, 1};
    s.Entradas[0].Difusor.Tipo = DF_TRIANGULO;
    s.Entradas[1].UndSigla = "%";
    s.Salidas = {
        UnaSalida("P", 0, 100,
                  {Triangulo("BAJA", 0, 10, 40), Triangulo("MEDIA", 20, 50, 80),
                   Triangulo("ALTA", 60, 90, 100)}),
        UnaSalida("Q", 0, 1, {Triangulo("UNICA", 0, 0.5, 1)}),
    };
    s.Salidas[0].UndSigla = "%";
    Regla r1 = Si({Term("T", "TEMPLADA"), Term("H", "HUMEDA")}, Term("P", "MEDIA"));
    Regla r2 = Si({Term("T", "CALIENTE"), Term("H", "SECA")}, Term("P", "BAJA"));
    r2.Operador = OP_OR;
    Regla r3 = Si({Term("T", "FRIA")}, Term("P", "BAJA"));
    r3.Estado = ER_PASIVA;
    s.Reglas = {Si({Term("T", "FRIA")}, Term("P", "ALTA")), r1, r2, r3};
    s.MotorInferencia = MotorEstandar();
    return s;
}

} // namespace Pasos
