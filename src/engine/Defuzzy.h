#pragma once

// Defuzzification: the defuzzifier table, the measures of a polyline, the characteristics of
// the implied sets and the twelve methods that turn an output's fuzzy result into a number.

#include "model/Registros.h"

#include <QList>
#include <QString>

namespace Defuzzy {

// ---- Defuzzifier table (TipoConcresor) --------------------------------------------------
// One row per defuzzifier code: the name the system file stores and every window shows, and
// the method that computes it (null for a code without one; see the methods below).
struct FilaConcresor {
    int Codigo;
    const char16_t* Nombre;
    void (*Metodo)(Sistema& s, int IdSalida, int IdValor);
};

const QList<FilaConcresor>& TablaConcresores();
QList<int> CodigosConcresor();
// The name of a code; an empty text outside the table.
QString NombreConcresor(int Codigo);
// The code whose name equals the text exactly (case, accents and blanks count); 0 for any
// other text.
int CodigoConcresor(const QString& Nombre);
// As CodigoConcresor, but -1 when no name matches (for checks that must tell them apart).
int BuscarConcresor(const QString& Nombre);
// Whether a method computes the code.
bool TieneMetodo(int Codigo);
// Codes of 100 and above work on the labels' characteristics, the others on the aggregated
// set.
constexpr int PrimerCodigoPorEtiquetas = 100;

// ---- Measures of a polyline in parallel form ---------------------------------------------
// Every measure of an empty polyline is 0.
double AreaPoligonal(const QList<double>& X, const QList<double>& Y);
double MomentoPoligonal(const QList<double>& X, const QList<double>& Y);
double CentroGravedad(const QList<double>& X, const QList<double>& Y);
double MediaMaximos(const QList<double>& X, const QList<double>& Y);
double AlturaMaxima(const QList<double>& X, const QList<double>& Y);

// ---- Characteristics and methods ---------------------------------------------------------
// PMC, Area, CoG and Altura of one label's implied set, or of every label of the output.
void ParametrosEtiqueta(Sistema& s, int IdSalida, int IdEtiqueta);
void CalcularParametrosEtiquetas(Sistema& s, int IdSalida);

// Defuzzifies every output (Todas, passive ones too) or the output IdSalida into element
// IdValor of its VCrisps. IdValor 0 leaves VCrisps with the one element 0; a higher IdValor
// leaves elements 0..IdValor, keeping those below.
void Concretar(Sistema& s, int IdValor, bool Todas, int IdSalida);

// The methods; each writes VCrisps(IdValor) of the output, which must already have that
// element (Concretar sizes it).
void ConcretarCoG(Sistema& s, int IdSalida, int IdValor);                // 0
void ConcretarMoM(Sistema& s, int IdSalida, int IdValor);                // 11
void ConcretarCoGPonderadoArea(Sistema& s, int IdSalida, int IdValor);   // 100
void ConcretarCoGPonderadoAltura(Sistema& s, int IdSalida, int IdValor); // 101
void ConcretarCoGMayorArea(Sistema& s, int IdSalida, int IdValor);       // 102
void ConcretarCoGMayorAltura(Sistema& s, int IdSalida, int IdValor);     // 103
void ConcretarMediaPMC(Sistema& s, int IdSalida, int IdValor);           // 110
void ConcretarMediaMinMaxPMC(Sistema& s, int IdSalida, int IdValor);     // 111
void ConcretarPMCPonderadoArea(Sistema& s, int IdSalida, int IdValor);   // 112
void ConcretarPMCPonderadoAltura(Sistema& s, int IdSalida, int IdValor); // 113
void ConcretarPMCMayorArea(Sistema& s, int IdSalida, int IdValor);       // 114
void ConcretarPMCMayorAltura(Sistema& s, int IdSalida, int IdValor);     // 115

// The same on the loaded system (Kernel::SistemaActual).
void ParametrosEtiqueta(int IdSalida, int IdEtiqueta);
void CalcularParametrosEtiquetas(int IdSalida);
void Concretar(int IdValor, bool Todas, int IdSalida);

} // namespace Defuzzy
