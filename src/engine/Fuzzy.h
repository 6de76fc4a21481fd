#pragma once

// Fuzzification: the possibility of every label of an input for a crisp value, the fuzzifier
// placed on that value compared with each label.

#include "model/Registros.h"

#include <QList>
#include <QString>
#include <array>

class AreaDibujo;

namespace Fuzzy {

// Fuzzifies, at the crisp value VCrisps(IndiceValor), every input (Todas) or the input
// IdEntrada, storing each label's Posibilidad. Passive inputs and inputs without labels keep
// what they held. A value index the input's list lacks reads as 0.
void Difuminar(Sistema& s, int IndiceValor, bool Todas, int IdEntrada);

// Quick test from the four basic points: the fuzzifier placed on Valor against a label.
// Cores meeting (touching included) settle 1; otherwise supports apart (touching ends
// included) settle 0. Resuelto tells whether it settled, and Grado is left alone when it did
// not.
void DescartarDifuminacion(const std::array<double, 4>& PDifusor,
                           const std::array<double, 4>& PConjunto, double Valor, bool& Resuelto,
                           double& Grado);

// The largest element not below 0 and its index, the last of equal largest ones; 0 with the
// index unchanged when no element reaches 0. The second argument is not used.
double MaximoArray(const QList<double>& Valores, bool Ignorado, int& Indice);

// Possibility of label IdConjunto of the input for VCrisps(IdValor), as Difuminar computes it:
// the quick test, and where it does not settle, the largest ordinate of the pointwise minimum
// of the placed fuzzifier and the label. Every comparison code is computed as 0 ("Minimo").
// With Dibujar (and a picture), also draws the comparison: the minimum as the walk went
// through it, and a mark at the last of its equal maxima.
double GradoPosibilidad(const Operador& OpComparacion, const Entrada& e, int IdValor,
                        int IdConjunto, bool Dibujar = false, AreaDibujo* Picture = nullptr);

// Largest ordinate of the pointwise minimum of two polylines in parallel form (0 outside each
// one's range), exact also where either rises or falls vertically; x, when given, receives
// the last abscissa where it is reached. The polylines are not changed.
double AlturaInterseccion(const QList<double>& X1, const QList<double>& Y1, const QList<double>& X2,
                          const QList<double>& Y2, double* x = nullptr);

// One label of one input: computes and stores its possibility (GradoPosibilidad);
// with Dibujar also draws it and sets the three captions that are given. Nothing happens for
// a passive input or a label index beyond its labels.
void PasoDifuminacion(Sistema& s, int IdEntrada, int IdEtiqueta, int IdValor, QString* LblDifusor,
                      QString* LblEtiqueta, QString* LblComparacion, AreaDibujo* Picture,
                      bool Dibujar);

// Picture of the fuzzification of input IdEntrada at VCrisps(0): the variable, the placed
// fuzzifier with its value mark and the highest point of each label's comparison.
void DibujarDifuminacion(const Sistema& s, const Operador& OpComparacion, int IdEntrada,
                         AreaDibujo& Picture);

// The same on the loaded system (Kernel::SistemaActual).
void Difuminar(int IndiceValor, bool Todas, int IdEntrada);
void PasoDifuminacion(int IdEntrada, int IdEtiqueta, int IdValor, QString* LblDifusor,
                      QString* LblEtiqueta, QString* LblComparacion, AreaDibujo* Picture,
                      bool Dibujar);
void DibujarDifuminacion(const Operador& OpComparacion, int IdEntrada, AreaDibujo& Picture);

} // namespace Fuzzy
