/*
 * Builders that keep engine tests short. Trapecio and Triangulo make labels through Montajes,
 * UnaEntrada and UnaSalida wrap labels in variables whose stored universe is widened by
 * MargenUniverso on each side, and Term with Si assemble rules from names. NombresLargos combines
 * all of these into a whole system whose rules refer to variables and labels by the same strings
 * used to build them.
 */
#pragma once

// Small builders of systems for the engine tests.

#include "model/Registros.h"
#include "support/Montajes.h"

namespace Construccion {

inline ConjuntoDifuso Trapecio(const char* etiqueta, double a, double b, double c, double d) {
    return Montajes::Conjunto(QString::fromUtf8(etiqueta), CD_TRAPECIO, a, b, c, d);
}

inline ConjuntoDifuso Triangulo(const char* etiqueta, double a, double b, double d) {
    // A triangle is a trapezoid with a one-point core: Triangulo("A", 0, 5, 10) stores the points
    // 0, 5, 5, 10, and only its type is changed afterwards.
    ConjuntoDifuso cd = Trapecio(etiqueta, a, b, b, d);
    cd.Tipo = CD_TRIANGULO;
    return cd;
}

// Universe [min, max] as the user types it; stored MargenUniverso outside.
inline Entrada UnaEntrada(const char* nombre, double min, double max, double valor,
                          QList<ConjuntoDifuso> etiquetas,
                          std::array<double, 4> difusor = {-1, 0, 0, 1}) {
    Entrada e;
    e.Nombre = nombre;
    e.UndSigla = "m";
    e.UniversoDiscurso = {min - MargenUniverso, max + MargenUniverso};
    // The type depends only on the first and last points: {0, 0, 0, 0} gives a singleton, and the
    // default {-1, 0, 0, 1} gives a triangle.
    e.Difusor.Tipo = difusor[0] == difusor[3] ? DF_SINGLETON : DF_TRIANGULO;
    e.Difusor.PBasicos = difusor;
    e.ConjDifusos = etiquetas;
    // There are 25 crisp slots so that tests can write values at other indices, such as index 3.
    // The input's value always goes in slot 0.
    e.VCrisps = QList<double>(25, 0);
    e.VCrisps[0] = valor;
    return e;
}

inline Salida UnaSalida(const char* nombre, double min, double max, QList<ConjuntoDifuso> etiquetas,
                        int concresor = 0) {
    Salida o;
    o.Nombre = nombre;
    o.UniversoDiscurso = {min - MargenUniverso, max + MargenUniverso};
    o.ConjDifusos = etiquetas;
    o.Concresor = concresor;
    return o;
}

inline Termino Term(const char* variable, const char* etiqueta) {
    return Montajes::Term(QString::fromUtf8(variable), QString::fromUtf8(etiqueta));
}

inline Regla Si(QList<Termino> antecedentes, Termino consecuente) {
    return Montajes::NuevaRegla(antecedentes, {consecuente});
}

using Montajes::MotorEstandar;

// Two inputs and two outputs of 40-character names with one 40-character label each, over
// [0, 10]; one rule per output, whose antecedent names both inputs.
inline Sistema NombresLargos() {
    QByteArray nombres[4], etiquetas[4];
    for (int k = 0; k < 4; ++k) {
        // "VARIABLE_" has 9 characters, plus one digit and 30 padding characters, for 40 in all;
        // the labels are built the same way.
        nombres[k] = QByteArray("VARIABLE_") + QByteArray::number(k) + QByteArray(30, 'N');
        etiquetas[k] = QByteArray("ETIQUETA_") + QByteArray::number(k) + QByteArray(30, 'L');
    }
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    s.Entradas = {UnaEntrada(nombres[0].constData(), 0, 10, 2.5,
                             {Triangulo(etiquetas[0].constData(), 0, 5, 10)}),
                  UnaEntrada(nombres[1].constData(), 0, 10, 7.5,
                             {Triangulo(etiquetas[1].constData(), 0, 5, 10)})};
    s.Salidas = {
        UnaSalida(nombres[2].constData(), 0, 10, {Triangulo(etiquetas[2].constData(), 0, 4, 10)}),
        UnaSalida(nombres[3].constData(), 0, 10, {Triangulo(etiquetas[3].constData(), 0, 6, 10)})};
    // Output o gets a rule whose antecedent names both inputs and whose consequent is that
    // output's only label.
    for (int o = 0; o < 2; ++o)
        s.Reglas << Si({Term(nombres[0].constData(), etiquetas[0].constData()),
                        Term(nombres[1].constData(), etiquetas[1].constData())},
                       Term(nombres[2 + o].constData(), etiquetas[2 + o].constData()));
    return s;
}

} // namespace Construccion
