#pragma once

// The rule base compiled for evaluation, kept while the system stays the same.
//
// An evaluation resolves every antecedent term to an input label and every consequent term
// to the output labels it names. Comparing trimmed upper-case texts for every term of every
// rule at each evaluation would dominate the cost of a large rule base (and allocate), and
// even reading every term to see that nothing changed costs more than the evaluation itself.
// So the rules are compiled once into flat lists of what the evaluation reads, and the
// compilation keeps a shallow copy of the rule list it was built from: while the copy is
// shared, any edit of a rule, a term or the list (which needs writing access to the list)
// detaches the system's list from the copy, and the next evaluation sees a different list and
// compiles again. The names of the variables and labels, which fuzzification writes next to,
// are held as copies and compared by identity (a changed name is a different string object).
// As with any shared copy of a Qt list, a reference into the rule list taken before an
// evaluation and written through after it bypasses the detach: callers take such references
// afresh after evaluating.

#include "model/Registros.h"

#include <QList>
#include <QString>

namespace IndiceNombres {

struct Indice {
    // The values a rule reads: the possibility of flat input label k at Valores[k], its
    // complement at Valores[NumEtiquetasEntrada + k], and 0 (a term naming nothing) last.
    // Input i's label k is flat label BaseEntrada[i] + k.
    QList<int> BaseEntrada;
    int NumEtiquetasEntrada = 0;
    // Rule r: Tipo[r] is 0 (passive or without active terms: degree 0), 1 (joined by OpAND)
    // or 2 (by OpOR); its active antecedent terms, in term order, read the values at
    // Terminos[InicioTerminos[r] ... InicioTerminos[r + 1]].
    QList<unsigned char> Tipo;
    QList<int> InicioTerminos;
    QList<int> Terminos;
    // Output label k of output o is flat label BaseSalida[o] + k; the active and semi-active
    // rules with an active consequent term naming it, in rule order, each once:
    // Concluyentes[InicioConcluyentes[flat] ... InicioConcluyentes[flat + 1]].
    QList<int> BaseSalida;
    QList<int> InicioConcluyentes;
    QList<int> Concluyentes;
    // The same by rule: the flat output labels rule r concludes, each once, at
    // Concluidas[InicioConcluidas[r] ... InicioConcluidas[r + 1]].
    QList<int> InicioConcluidas;
    QList<int> Concluidas;

    // What the compilation was built from.
    QList<Regla> Reglas;
    QList<QString> NombresVariables;
    QList<qsizetype> CuentasVariables;
};

// The compiled rule base of the system, compiled again when the rule list is not the one it
// was built from or a name or count of the variables and labels differs. Valid until the next
// call of this module.
const Indice& Preparar(const Sistema& s);
// Compiles from scratch.
const Indice& Reconstruir(const Sistema& s);

// The system's rules, for writing their degrees without detaching the list from the copy
// the compilation keeps (which would compile everything again at the next evaluation). When
// anyone else shares the list too, it is detached as any write would, and the others keep
// their own degrees. Call it right after Preparar.
Regla* ReglasParaGrados(Sistema& s);

} // namespace IndiceNombres
