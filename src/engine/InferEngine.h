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
// formula picture that illustrates it, whether its formula reads the parameter p, and the
// formula itself on two degrees and p (null for an operator without one).
struct FilaOperador {
    int Codigo;
    const char16_t* Nombre;
    const char* Formula; // name of the embedded formula picture
    bool UsaP;
    double (*Funcion)(double a, double b, double p);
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

// ---- Implication, aggregation and the driver ----------------------------------------------
// Only "T-Minimo" (40) among the implications and "Maximo" (10) among the aggregations have a
// computation; a system file may name the others, and they are computed as those two, so no
// result is ever left from an earlier evaluation.

// True when no element of Valores is greater than x (also for an empty list).
bool TodosMenoresOIguales(const QList<double>& Valores, double x);

// XR, YR become the polyline X, Y cut at the level h over [Desde, Hasta]: (Desde, 0), the
// points of X, Y at or below h (its end points included, as aligning the ends keeps them) and
// the points where its segments cross h, vertical ones included, then (Hasta, 0). X, Y start
// and end at 0 within [Desde, Hasta]. This is the pointwise minimum with the level line,
// written straight from the label: one pass, and the label's vertical sides stay vertical.
void CortarANivel(const QList<double>& X, const QList<double>& Y, double h, double Desde,
                  double Hasta, QList<double>& XR, QList<double>& YR);

// Implied set of label IdEtiqueta of the output: the label extended over the universe, cut at
// its GradoActivacion (at degree 0, the level line at 0). Evaluation, windows and pictures
// all compute it this one way; with Dibujar the label and the level line the computation used
// are kept and drawn with the implied set (when a picture is given), and the captions that
// are given are set. Drawing never changes the implied set.
void ImplicarEtiqueta(int OpImp, Salida& o, int IdEtiqueta, bool Dibujar = false,
                      QString* LblEtiqueta = nullptr, QString* LblActivacion = nullptr,
                      QString* LblImplicacion = nullptr, AreaDibujo* Picture = nullptr);
// Implied sets of every label of every active output (Todas) or of output IdSalida, whatever
// its state.
void Implicar(Sistema& s, int OpImp, bool Todas, int IdSalida);
// Whether the output's defuzzifier works on the aggregated set (code below 100).
bool RequiereAgregacion(const Sistema& s, int IdSalida);
// XR, YR become the pointwise maximum of the two polylines, which get common ends in place.
void AgregarDos(const Operador& OpAg, QList<double>& X1, QList<double>& Y1, QList<double>& X2,
                QList<double>& Y2, QList<double>& XR, QList<double>& YR);
// Aggregated set of every active output with labels (Todas) or of output IdSalida, whatever
// its state: the implied sets of its labels with activation above 0 joined in label order;
// the implied set of label 0 when no label is activated.
void Agregar(Sistema& s, const Operador& OpAg, bool Todas, int IdSalida);
// Rule activation, label activation, implication and the aggregation of the active outputs
// that need it, on the stored possibilities.
void Inferir(Sistema& s);

// The same on the loaded system (Kernel::SistemaActual).
double GradoTermino(int IdRegla, int IdTermino, const QString& Variable, const QString& Etiqueta);
void EvaluarAntecedentes(bool Todas, int IdRegla);
void ActivarConsecuentes(const Operador& Op, bool Todas, const QString& NombreSalida,
                         const QString& NombreEtiqueta);
void Implicar(int OpImp, bool Todas, int IdSalida);
bool RequiereAgregacion(int IdSalida);
void Agregar(const Operador& OpAg, bool Todas, int IdSalida);
void Inferir();

} // namespace InferEngine
