#pragma once

// Small builders of systems for the engine tests.

#include "model/Registros.h"

namespace Construccion {

inline ConjuntoDifuso Trapecio(const char* etiqueta, double a, double b, double c, double d) {
    ConjuntoDifuso cd;
    cd.Etiqueta = etiqueta;
    cd.Tipo = CD_TRAPECIO;
    cd.PBasicos = {a, b, c, d};
    return cd;
}

inline ConjuntoDifuso Triangulo(const char* etiqueta, double a, double b, double d) {
    ConjuntoDifuso cd = Trapecio(etiqueta, a, b, b, d);
    cd.Tipo = CD_TRIANGULO;
    return cd;
}

// Universe [min, max] as the user types it; stored 0.001 outside.
inline Entrada UnaEntrada(const char* nombre, double min, double max, double valor,
                          QList<ConjuntoDifuso> etiquetas,
                          std::array<double, 4> difusor = {-1, 0, 0, 1}) {
    Entrada e;
    e.Nombre = nombre;
    e.UndSigla = "m";
    e.UniversoDiscurso = {min - 0.001, max + 0.001};
    e.Difusor.Tipo = difusor[0] == difusor[3] ? DF_SINGLETON : DF_TRIANGULO;
    e.Difusor.PBasicos = difusor;
    e.ConjDifusos = etiquetas;
    e.VCrisps = QList<double>(25, 0);
    e.VCrisps[0] = valor;
    return e;
}

inline Salida UnaSalida(const char* nombre, double min, double max, QList<ConjuntoDifuso> etiquetas,
                        int concresor = 0) {
    Salida o;
    o.Nombre = nombre;
    o.UniversoDiscurso = {min - 0.001, max + 0.001};
    o.ConjDifusos = etiquetas;
    o.Concresor = concresor;
    return o;
}

inline Termino Term(const char* variable, const char* etiqueta) {
    Termino t;
    t.Variable = variable;
    t.Etiqueta = etiqueta;
    return t;
}

inline Regla Si(QList<Termino> antecedentes, Termino consecuente) {
    Regla r;
    r.Antecedentes = antecedentes;
    r.Consecuentes = {consecuente};
    return r;
}

// The engine as the options window sets it: minimum, maximum, T-Minimo.
inline OperadoresInferencia MotorEstandar() {
    OperadoresInferencia m;
    m.OpImplicacion = 40;
    m.OpAgregacion = {10, 0};
    m.OpAND = {0, 0};
    m.OpOR = {10, 0};
    m.OpDifuminacion = {0, 0};
    return m;
}

} // namespace Construccion
