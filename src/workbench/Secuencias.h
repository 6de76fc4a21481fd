#pragma once

// The value sequences: the 24 states that every input carries after its current value, how
// they are generated (linear between two points, random over the universe) and checked, the
// texts the sequence windows list, and the evaluation of all outputs for each state through
// the engine's own three phases. The windows only render these.

#include "common/AreaDibujo.h"
#include "model/Registros.h"

#include <QList>
#include <QString>
#include <functional>

namespace Secuencias {

// States of a sequence (elements 1 to 24 of the crisp values; element 0 is the current one).
constexpr int NumEstados = 24;
constexpr int NumValores = NumEstados + 1;

// Positions of states 1 to 24 on a 0-to-1 axis: 0, then 1/23 added state after state (so the
// last lands on 1 only up to the rounding of the sums).
const QList<double>& PosicionX();

// Pads a list of crisp values to the current value and the 24 states: missing elements take
// element 0's value, or MinimoMostrado when the list is empty. Elements past the 25th stay.
void Completar(QList<double>& Valores, double MinimoMostrado);
// Every input of the system padded so.
void CompletarEntradas(Sistema& s);

// Writes an edited sequence (name, kind and every crisp value) into the input; true when it
// differs from what the input held, read padded as Completar pads it.
bool Guardar(Entrada& e, const Secuencia& Editada, const QList<double>& Valores);

// "V(i) = value" for states 1 to 24, the value rounded to 4 decimals.
QStringList TextosEstados(const QList<double>& Valores);
// Name and units of a variable: "NAME [abbreviation]".
QString TextoVariable(const QString& Nombre, const QString& UndSigla);

// A typed value or answer that is a number a box accepts (Numeros::LeerValor) within
// [Minimo, Maximo], allowing ToleranciaLimite either way (a bound computed from the stored
// one is accepted when typed).
bool NumeroEnLimites(const QString& Texto, double Minimo, double Maximo, double& Valor);

// The text proposed for an end of the linear sequence (a shown bound, rounded to 4 decimals),
// and the value of the answer: the proposal given back unchanged stands for the bound it was
// rounded from, so the program never refuses its own proposal; any other answer must be a
// number within [Minimo, Maximo] (NumeroEnLimites).
QString TextoPropuesta(double Propuesta);
bool RespuestaExtremo(const QString& Respuesta, double Propuesta, double Minimo, double Maximo,
                      double& Valor);

// States 1 to 24 of Valores from Inicio to Fin along PosicionX (not rounded). Valores must
// hold 25 elements.
void GenerarLineal(double Inicio, double Fin, QList<double>& Valores);
// States 1 to 24 of Valores drawn through the program's one random generator: each
// Round(|Maximo - Minimo| * r + Minimo - MargenUniverso, 4), so between the stored minimum
// and the shown maximum less MargenUniverso. Minimo and Maximo are the shown bounds.
void GenerarAleatoria(double Minimo, double Maximo, QList<double>& Valores);

// The three phases of the engine for the values of state j of every input; each output's
// result goes to element j of its crisp values (j 0 leaves one element, a higher j keeps
// those below).
void CalcularEstado(Sistema& s, int j);
// States 1 to 24 in order; Avance, when given, is told each state as it is done.
void CalcularEstados(Sistema& s, const std::function<void(int)>& Avance = {});
// The text and the bar width (twips, 4500 at the last state) of the run's progress.
QString TextoProgreso(int j);
int AnchoProgreso(int j);
constexpr int AnchoProgresoCompleto = 4500;

// A light colour for a sequence drawn at random (r in [0, 1)): a hue around the circle,
// lightened, so sequences on the dark picture stand out and stay apart.
ColorDibujo ColorAleatorio(double r);
// Colours for N sequences drawn together, from the one generator: their hues spread evenly,
// from a random start, over the circle but for 45 degrees either side of the yellow that
// marks a clicked sequence. Up to six sequences lie at least 45 degrees of hue apart (any two
// at least 80 apart in red-green-blue, each at least 150 from the yellow); more share the
// same arc evenly.
QList<ColorDibujo> ColoresAleatorios(int N);

// The keys and texts of the lists of the sequence computation: "E" & i and "NAME E[i]" for
// active input i, "S" & j and "NAMES[j]" for active output j.
struct ItemVariable {
    int Id = 0;
    QString Clave;
    QString Texto;
};
QList<ItemVariable> ItemsEntradas(const Sistema& s);
QList<ItemVariable> ItemsSalidas(const Sistema& s);
// The variable index of a key: the whole number after its first letter (-1 when none).
int IdDeClave(const QString& Clave);

// The lines of the table window: "ESTADO [j]" for j = 1 to 24, and for state j every active
// input and output as "NAME (value) [abbreviation]".
QStringList TextosEstadosTabla();
QStringList ValoresEntradas(const Sistema& s, int j);
QStringList ValoresSalidas(const Sistema& s, int j);

} // namespace Secuencias
