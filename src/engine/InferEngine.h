#pragma once

// Inference: the operator tables, the t-norm / s-norm evaluator, rule and label activation,
// implication, aggregation and the driver that runs them in order.

#include "model/Registros.h"

#include <QList>
#include <QString>

class AreaDibujo;

namespace InferEngine {

// ---- Operator tables -------------------------------------------------------------------
// One row per operator code: the name the system file stores and every window shows, the
// formula picture that illustrates it and whether its formula reads the parameter p.
struct FilaOperador {
    int Codigo;
    const char16_t* Nombre;
    const char* Formula; // name of the embedded formula picture
    bool UsaP;
};

// Comparison, AND, OR and aggregation operators (TipoNorma): t-norms 0..8, s-norms 10..17.
const QList<FilaOperador>& TablaOperadoresTS();
// Implication operators (OperadorImplicacion).
const QList<FilaOperador>& TablaImplicaciones();

// Every code of each table, in table order.
QList<int> CodigosOperadorTS();
QList<int> CodigosImplicacion();

// Display names; an empty text for a code outside the table.
QString NombreOperadorTS(int Codigo);
QString NombreImplicacion(int Codigo);
// The code whose display name equals the text exactly (case, accents and blanks count);
// -1 when no name matches.
int CodigoOperadorTS(const QString& Nombre);
int CodigoImplicacion(const QString& Nombre);
// Formula picture of a code (empty text outside the table) and whether its formula uses p.
QString FormulaOperadorTS(int Codigo);
bool UsaParametroP(int Codigo);
// Code ranges of the table.
bool EsTNorma(int Codigo);
bool EsSNorma(int Codigo);

// Operators that the engine computes; a system file may name others (see Inferir).
constexpr int CodigoComparacionCalculado = 0;  // "Minimo"
constexpr int CodigoImplicacionCalculado = 40; // "T-Minimo"
constexpr int CodigoAgregacionCalculado = 10;  // "Maximo"

// ---- Evaluator -------------------------------------------------------------------------
double Menor(double a, double b);
double Mayor(double a, double b);
// The t-norm or s-norm of code Op.Codigo with parameter Op.P on the degrees a and b. Always a
// finite number in [0, 1]; 0 for a code outside the table.
double OperadorTS(double a, double b, const Operador& Op);

// ---- Rule activation and label activation ----------------------------------------------
// Names of variables and labels are compared trimmed and in capitals; the first match in
// list order wins.

// Degree of antecedent term IdTermino of rule IdRegla, whose names are Variable and Etiqueta:
// the possibility of that label of the first input of that name (whatever its state), its
// complement when the term is negated, 0 when no input or label matches.
double GradoTermino(const Sistema& s, int IdRegla, int IdTermino, const QString& Variable,
                    const QString& Etiqueta);
// Regla.GradoActivacion of every rule (Todas) or of rule IdRegla: the degrees of its active
// antecedent terms joined by OpAND (connective 0) or OpOR (any other); 0 for a passive rule
// or one without active terms.
void EvaluarAntecedentes(Sistema& s, bool Todas, int IdRegla);
// GradoActivacion of every label of every active output (Todas; NombreSalida and
// NombreEtiqueta unused) or of the label named NombreEtiqueta of the output named
// NombreSalida (whatever its state): the activation degrees of the active and semi-active
// rules with an active consequent term naming it, joined by Op; 0 when none does.
void ActivarConsecuentes(Sistema& s, const Operador& Op, bool Todas, const QString& NombreSalida,
                         const QString& NombreEtiqueta);

} // namespace InferEngine
