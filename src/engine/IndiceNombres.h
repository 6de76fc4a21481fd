#pragma once

// Name look-ups of rule terms, resolved once and kept while the names stay the same.
//
// An evaluation resolves every antecedent term to an input label and every consequent term
// to the output labels it names. Comparing trimmed upper-case texts for every term of every
// rule at each evaluation would dominate the cost of a large rule base (and allocate), so the
// resolution is kept from one evaluation to the next. It holds copies of every name it was
// built from: a name that changes is a different string object (the copy held here forces
// any change to detach), so one pass comparing string identities tells whether the
// resolution still holds, without allocating.

#include "model/Registros.h"

#include <QList>
#include <QString>

namespace IndiceNombres {

struct Referencia {
    int Entrada = -1; // -1: no input or no label of that name
    int Etiqueta = -1;
};

struct Conclusion {
    int Regla;
    int Termino;
};

struct Indice {
    // Antecedent term j of rule r: Antecedentes[InicioAntecedentes[r] + j].
    QList<int> InicioAntecedentes;
    QList<Referencia> Antecedentes;
    // Output label k of output o is flat label BaseSalida[o] + k; the consequent terms that
    // name it, in rule order and term order: Conclusiones[InicioConclusiones[flat] ...
    // InicioConclusiones[flat + 1]].
    QList<int> BaseSalida;
    QList<int> InicioConclusiones;
    QList<Conclusion> Conclusiones;

    // What the resolution was built from.
    QList<QString> Nombres;
    QList<qsizetype> Cuentas;
};

// The resolution for the system, rebuilt only when a name, or the number of variables,
// labels, rules or terms, differs from the last call. The reference stays valid until the
// next call.
const Indice& Preparar(const Sistema& s);

// Resolves from scratch, as Preparar does when something changed.
void Construir(const Sistema& s, Indice& indice);

} // namespace IndiceNombres
