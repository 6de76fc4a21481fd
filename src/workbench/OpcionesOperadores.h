#pragma once

// The model of the inference operator dialog: the five phases with their captions and
// pictures, the operators each phase offers, their starting p and p options, the comments
// and formula pictures shown for them, and the look-up from a shown name to a code. Names
// come from the engine's tables (InferEngine::NombreOperadorTS / NombreImplicacion).

#include "model/Registros.h"

#include <QList>
#include <QString>

namespace OpcionesOperadores {

// FaseInferencia.
enum Fase : int {
    FASE_COMPARACION = 0,
    FASE_AND = 1,
    FASE_OR = 2,
    FASE_IMPLICACION = 3,
    FASE_AGREGACION = 4
};
constexpr int NumFases = 5;

struct DatosFase {
    QString Titulo;         // caption of the phase's option button and of the chosen phase
    QString ClaveImagen;    // its picture
    QString IconoLista;     // icon of its operators in the list
    QString ResumenInicial; // the summary label before anything is written into it
};
// The data of a phase 0 to 4 (an empty record for another value).
DatosFase Datos(int Fase);

// Codes the phase offers, in list order.
QList<int> CodigosOfrecidos(int Fase);
// The names of those codes, in the same order.
QList<QString> NombresOfrecidos(int Fase);

// The p an operator takes when it is picked: 0.25 for the families whose p must be above 0
// (5, 7, 15, 17), 0 for the others.
double PInicial(int Codigo);
// Which p options an operator enables: none for those without p; all four for those with
// p, but p = 0 for the families whose p must be above 0.
struct OpcionesP {
    bool Activas = false;
    bool P0 = false;
};
OpcionesP OpcionesDeP(int Codigo);
// The p values of the four options.
constexpr double ValoresP[4] = {0, 0.25, 0.5, 0.75};
// The option whose value equals p exactly; -1 for any other p.
int OpcionDeP(double P);

// Name to code, comparing the name with the offered t-norms and s-norms (or implications)
// in their fixed order; the first equal one gives its code (and starting p). A name that
// matches none leaves Codigo and P as they were. Returns whether one matched.
bool CodigoOperadorTS(const QString& Nombre, int& Codigo, double& P);
bool CodigoImplicacion(const QString& Nombre, int& Codigo);

// Whether a t-norm / s-norm code belongs where the phase uses it: t-norms for comparison and
// AND, s-norms for OR and aggregation.
bool DeLaFase(int Fase, int Codigo);

// What is shown for a t-norm or s-norm (codes 0-8 and 10-17; empty texts otherwise).
QString ComentarioOperadorTS(int Codigo);
QString FormulaOperadorTS(int Codigo);
// What is shown for an implication code of the table (empty texts for another code).
QString ComentarioImplicacion(int Codigo);
QString FormulaImplicacion(int Codigo);

// The summary of a phase's t-norm or s-norm: its name, and with p a line "p = " and p
// rounded half to even to 2 decimals.
QString Resumen(const Operador& Op);
// The summary of the implication.
QString ResumenImplicacion(int Codigo);

// The operator of phase 0, 1, 2 or 4 in a block (the implication has a bare code).
Operador& OperadorDeFase(OperadoresInferencia& Ops, int Fase);
const Operador& OperadorDeFase(const OperadoresInferencia& Ops, int Fase);
// The name of the phase's current operator.
QString NombreActual(const OperadoresInferencia& Ops, int Fase);

} // namespace OpcionesOperadores
