#pragma once

// A system on the shown universe [0, 10] (stored [−0.001, 10.001]) for the universe changes.
//   NIVEL (input 0): BAJO L, MEDIO Triangulo from 0, ALTO Gamma, EXT extended trapezoid.
//   CAUDAL (input 1): NORMAL.    SALIDA (output 0): POCO Trapecio, MUCHO Gamma.
//   R0: SI NIVEL ES MEDIO Y CAUDAL ES NORMAL ENTONCES SALIDA ES POCO
//   R1: SI NIVEL ES BAJO O CAUDAL ES NORMAL ENTONCES SALIDA ES MUCHO
//   R2: SI NIVEL ES EXT Y CAUDAL ES NORMAL ENTONCES SALIDA ES MUCHO

#include "model/Registros.h"
#include "support/Montajes.h"

namespace UniversoPrueba {

enum : int { BAJO = 0, MEDIO = 1, ALTO = 2, EXT = 3 };

inline Sistema Crear() {
    using Montajes::Conjunto;
    using Montajes::Term;
    Sistema s;
    Entrada nivel;
    nivel.Nombre = QStringLiteral("NIVEL");
    nivel.UniversoDiscurso = {-0.001, 10.001};
    nivel.Difusor.Tipo = DF_TRIANGULO;
    nivel.Difusor.PBasicos = {-1, -0.0005, 0.0005, 1};
    nivel.ConjDifusos << Conjunto("BAJO", CD_L, -0.001, -0.001, 2.5, 4)
                      << Conjunto("MEDIO", CD_TRIANGULO, 0, 3, 3.001, 6)
                      << Conjunto("ALTO", CD_GAMMA, 6, 8, 10.001, 10.001)
                      << Conjunto("EXT", CD_TRAPECIO_EXTENDIDO, 2.5, 4, 6, 9, {3, 0.5, 8, 0.25});
    nivel.VCrisps = QList<double>(25, 5.0);
    nivel.VCrisps[1] = -0.001;
    nivel.VCrisps[2] = 10.001;
    Entrada caudal;
    caudal.Nombre = QStringLiteral("CAUDAL");
    caudal.UniversoDiscurso = {-0.001, 1.001};
    caudal.ConjDifusos << Conjunto("NORMAL", CD_TRAPECIO, 0, 0.2, 0.8, 1);
    caudal.VCrisps = QList<double>(25, 0.5);
    Salida salida;
    salida.Nombre = QStringLiteral("SALIDA");
    salida.UniversoDiscurso = {-0.001, 10.001};
    salida.ConjDifusos << Conjunto("POCO", CD_TRAPECIO, 0, 1, 2, 3)
                       << Conjunto("MUCHO", CD_GAMMA, 5, 7, 10.001, 10.001);
    salida.VCrisps = {5.0};
    s.Entradas << nivel << caudal;
    s.Salidas << salida;
    s.Reglas << Montajes::NuevaRegla({Term("NIVEL", "MEDIO"), Term("CAUDAL", "NORMAL")},
                                   {Term("SALIDA", "POCO")})
             << Montajes::NuevaRegla({Term("NIVEL", "BAJO"), Term("CAUDAL", "NORMAL")},
                                   {Term("SALIDA", "MUCHO")}, OP_OR)
             << Montajes::NuevaRegla({Term("NIVEL", "EXT"), Term("CAUDAL", "NORMAL")},
                                   {Term("SALIDA", "MUCHO")});
    s.MotorInferencia = Montajes::MotorEstandar();
    return s;
}

// The message box that offers a set for deletion.
inline QString PreguntaEliminacion(const QString& etiqueta) {
    return QStringLiteral("Por variación del U.Discurso el C.Difuso: ") + etiqueta +
           QStringLiteral("\r\nqueda fuera de los límites del mismo. ¿Desea proceder a su "
                          "eliminación?\r\nCancelar implica que el U.Discurso volverá a su "
                          "posición inicial");
}
constexpr int kEstiloPregunta = 1 | 48; // OK and Cancel, exclamation
inline const QString kTituloPregunta = QStringLiteral("Variación U.Discurso");

// Whether any rule still has a term naming that variable and label.
inline bool HayTermino(const Sistema& s, const QString& variable, const QString& etiqueta) {
    for (const Regla& r : s.Reglas)
        for (const QList<Termino>* parte : {&r.Antecedentes, &r.Consecuentes})
            for (const Termino& t : *parte)
                if (MismoNombre(t.Variable, variable) && MismoNombre(t.Etiqueta, etiqueta))
                    return true;
    return false;
}

} // namespace UniversoPrueba
