#pragma once

// Name look-ups of rule terms, resolved once and kept while the names stay the same.
//
// An evaluation resolves every antecedent term to an input label and every consequent term
// to the output labels it names. Comparing trimmed upper-case texts for every term of every
// rule at each evaluation would dominate the cost of a large rule base (and allocate), so the
// resolution is kept from one evaluation to the next. It holds copies of every name it was
// built from: a name that changes is a different string object (the copy held here forces
// any change to detach), so comparing string identities tells whether the resolution still
// holds, without allocating.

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
    // Consequent term t of rule r is term InicioConsecuentes[r] + t of the consequents.
    QList<int> InicioConsecuentes;
    // Output label k of output o is flat label BaseSalida[o] + k; the consequent terms that
    // name it, in rule order and term order: Conclusiones[InicioConclusiones[flat] ...
    // InicioConclusiones[flat + 1]].
    QList<int> BaseSalida;
    QList<int> InicioConclusiones;
    QList<Conclusion> Conclusiones;

    // What the resolution was built from: names of variables and labels with their counts,
    // and the two names of each antecedent and each consequent term.
    QList<QString> NombresVariables;
    QList<qsizetype> CuentasVariables;
    QList<QString> NombresAntecedentes;
    QList<QString> NombresConsecuentes;
};

// The resolution for the system, rebuilt when any name, or the number of variables, labels,
// rules or terms, differs from the last call. Valid until the next call of this module.
const Indice& Preparar(const Sistema& s);

// The same, checking only the variables, their labels and the number of rules; each rule is
// then checked with ReglaVigente as it is used (its terms are being read anyway).
const Indice& PrepararVariables(const Sistema& s);
inline bool ReglaVigente(const Indice& indice, int IdRegla, const Regla& r);
// Resolves from scratch.
const Indice& Reconstruir(const Sistema& s);

} // namespace IndiceNombres

// Inline: every evaluation checks every rule, and the library is built position-independent,
// which keeps an exported function from being inlined.
namespace IndiceNombres {

inline bool Mismo(const QString& guardado, const QString& actual) {
    return guardado.constData() == actual.constData() && guardado.size() == actual.size();
}

inline bool ReglaVigente(const Indice& indice, int IdRegla, const Regla& r) {
    const int a0 = indice.InicioAntecedentes[IdRegla];
    const int c0 = indice.InicioConsecuentes[IdRegla];
    if (indice.InicioAntecedentes[IdRegla + 1] - a0 != r.Antecedentes.size() ||
        indice.InicioConsecuentes[IdRegla + 1] - c0 != r.Consecuentes.size())
        return false;
    const QString* n = indice.NombresAntecedentes.constData() + 2 * qsizetype(a0);
    for (const Termino& t : r.Antecedentes) {
        if (!Mismo(n[0], t.Variable.texto()) || !Mismo(n[1], t.Etiqueta.texto()))
            return false;
        n += 2;
    }
    n = indice.NombresConsecuentes.constData() + 2 * qsizetype(c0);
    for (const Termino& t : r.Consecuentes) {
        if (!Mismo(n[0], t.Variable.texto()) || !Mismo(n[1], t.Etiqueta.texto()))
            return false;
        n += 2;
    }
    return true;
}

} // namespace IndiceNombres
