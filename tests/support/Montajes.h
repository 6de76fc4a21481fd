#pragma once

// Test fixtures: the one place where tests build a fuzzy set, a rule term, a rule and the
// usual engine (minimum, maximum, T-Minimo) for the systems they set up.

#include "model/Registros.h"

#include <QList>
#include <QString>

namespace Montajes {

inline ConjuntoDifuso Conjunto(const QString& etiqueta, int tipo, double a, double b, double c,
                               double d, QList<double> extendidos = {}) {
    ConjuntoDifuso cd;
    cd.Etiqueta = etiqueta;
    cd.Tipo = tipo;
    cd.PBasicos = {a, b, c, d};
    cd.PExtendidos = extendidos;
    return cd;
}

inline Termino Term(const QString& variable, const QString& etiqueta, bool negado = false,
                    int estado = ET_ACTIVO) {
    Termino t;
    t.Variable = variable;
    t.Etiqueta = etiqueta;
    t.OpNot = negado;
    t.Estado = estado;
    return t;
}

inline Regla NuevaRegla(QList<Termino> antecedentes, QList<Termino> consecuentes,
                        int operador = OP_AND, int estado = ER_ACTIVA,
                        const QString& observaciones = QString()) {
    Regla r;
    r.Estado = estado;
    r.Antecedentes = antecedentes;
    r.Consecuentes = consecuentes;
    r.Operador = operador;
    r.Observaciones = observaciones;
    return r;
}

inline OperadoresInferencia MotorEstandar() {
    OperadoresInferencia m;
    m.OpImplicacion = 40;
    m.OpAgregacion = {10, 0};
    m.OpAND = {0, 0};
    m.OpOR = {10, 0};
    m.OpDifuminacion = {0, 0};
    return m;
}

} // namespace Montajes
