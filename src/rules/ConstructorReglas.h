#pragma once

// The working copy of the rule constructor: one part of one rule (antecedent or consequent)
// is built term by term apart from the rule base and written back whole on acceptance. The
// rows of the part's list are computed from the copy, so the text, ending and key of every row
// always match the term they stand for.

#include "model/Registros.h"
#include "rules/VistaReglas.h"

#include <QList>
#include <QString>

class ConstructorReglas {
public:
    // Takes the part Parte (0 antecedent, 1 consequent) of rule IdRegla. A part without terms
    // is a new rule: it then gets the default observations when its own are blank.
    ConstructorReglas(Sistema& s, int IdRegla, int Parte);

    int Parte() const { return parte; }
    int IdRegla() const { return idRegla; }
    bool Antecedente() const { return parte == PARTE_ANTECEDENTE; }
    bool NuevaRegla() const { return nueva; }
    const Regla& ReglaTrabajo() const { return trabajo; }
    const QList<Termino>& Terminos() const;
    int TotalTerminos() const { return int(Terminos().size()); }

    // The first row ("SI" or "ENTONCES") and one bold row "T" & k per term, every one but the
    // last ending in its connective.
    QList<VistaReglas::Fila> Filas() const;
    // "VARIABLE ES ETIQUETA" or "VARIABLE NO ES ETIQUETA" of a term about to be formed.
    static QString TextoTermino(const QString& Variable, bool OpNot, const QString& Etiqueta);

    // Appends a term on label IdEtiqueta of variable IdEoS of the part's side; false (nothing
    // added) when either does not exist.
    bool AñadirTermino(int IdEoS, int IdEtiqueta, bool OpNot);
    // Removes term IdTermino; false when there is no such term.
    bool QuitarTermino(int IdTermino);
    // The connective of the antecedent (0 AND, 1 OR).
    void CambiarOperador(int Operador);

    // Writes the copy over the rule and derives its state from its terms.
    void Aceptar();
    // Removes the rule being built from the base (a new rule abandoned). Returns the index the
    // window shows afterwards: the new last rule, or RegActual when none remains.
    int Descartar(int RegActual);

    static const QString ObservacionesNuevaRegla;

private:
    QList<Termino>& TerminosTrabajo();

    Sistema& sistema;
    int idRegla;
    int parte;
    bool nueva = false;
    Regla trabajo;
};
