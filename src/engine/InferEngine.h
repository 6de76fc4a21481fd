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
constexpr int CodigoComparacionCalculado = 0;   // "Minimo"
constexpr int CodigoImplicacionCalculado = 40;  // "T-Minimo"
constexpr int CodigoAgregacionCalculado = 10;   // "Maximo"

// ---- Evaluator -------------------------------------------------------------------------
double Menor(double a, double b);
double Mayor(double a, double b);
// The t-norm or s-norm of code Op.Codigo with parameter Op.P on the degrees a and b. Always a
// finite number in [0, 1]; 0 for a code outside the table.
double OperadorTS(double a, double b, const Operador& Op);

} // namespace InferEngine
