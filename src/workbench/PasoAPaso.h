#pragma once

// The step-by-step inference: the chain that leads from one step window to the next, the
// rules the windows share (label wrap-around, the check of a typed crisp value, the lists
// they offer, the variable they come back to) and what each step computes. Every computation
// goes through the engine's own phase procedures, so a step shows exactly what an
// evaluation computes.

#include "common/AreaDibujo.h"
#include "model/Registros.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace PasoAPaso {

// ---- The chain ---------------------------------------------------------------------------
// Shows step window n (1 to 5) and returns when it has closed.
using MostrarVentana = std::function<void(int Paso)>;
// Whether the code names a step window.
bool EsPaso(int Codigo);
// The command of step Paso: shows its window; as long as the window that closed left another
// step in Kernel::PasoSiguiente, shows that one. A close that names no step, or the closed
// window's own step, ends the chain. Never writes PasoSiguiente itself.
void EjecutarCadena(int Paso, const MostrarVentana& Mostrar);

// ---- Labels ------------------------------------------------------------------------------
// Next and previous label with wrap-around among NumEtiquetas labels; 0 when there is none.
int EtiquetaSiguiente(int Actual, int NumEtiquetas);
int EtiquetaAnterior(int Actual, int NumEtiquetas);

// ---- The crisp value typed in step 1 -------------------------------------------------------
enum ComprobacionValor { VALOR_ACEPTADO, VALOR_NO_NUMERO, VALOR_FUERA_LIMITES };
// A number a box accepts (Numeros::LeerValor) inside the universe as the user sees it, bounds
// included with ToleranciaLimite; Valor receives the number read.
ComprobacionValor ComprobarValor(const QString& Texto, const Entrada& e, double& Valor);
// The message of a refusal (empty for an accepted value) and the title of its box.
QString MensajeValor(ComprobacionValor c);
QString TituloAtencion();

// ---- Texts -------------------------------------------------------------------------------
// "MIN: min   MAX: max [unit]" with the bounds the user sees.
QString TextoMinMax(const Entrada& e);
// " [unit]" after a bound.
QString TextoSigla(const QString& Sigla);
// The x limits of the comparison drawing: the placed fuzzifier's feet where they reach past
// the stored universe, otherwise the bounds the user sees; both rounded to 4 decimals.
void LimitesComparacion(const Entrada& e, double& Izquierda, double& Derecha);
// "Comparación: " and the stored possibility of the label (the prefix alone without a label).
QString TextoComparacion(const Sistema& s, int IdEntrada, int IdEtiqueta);

// ---- What the windows offer ------------------------------------------------------------------
QList<int> EntradasActivas(const Sistema& s);
// Active outputs that some rule concludes.
QList<int> SalidasListadas(const Sistema& s);
// The labels of every listed output, trimmed: what a label box of those outputs may show.
QStringList EtiquetasDeSalidasListadas(const Sistema& s);
// Rules that take part in the inference (active and semi-active).
QList<int> ReglasListadas(const Sistema& s);
// The variable of kind Tipo named Nombre when one exists, otherwise PorDefecto.
int VariableRecordada(const Sistema& s, int Tipo, const QString& Nombre, int PorDefecto);

// ---- What each step computes, from element 0 of the inputs' crisp values -------------------
// The possibility of the label of every active antecedent term of rule IdRegla (terms whose
// input or label is gone are skipped), then the rule's activation degree.
void ActivarRegla(Sistema& s, int IdRegla);
// Step 2: ActivarRegla, and the text the window shows: "REGLA [r]", a line break and the
// antecedent with each term's possibility.
QString CalcularRegla(Sistema& s, int IdRegla);
// Step 3: every rule that is not passive and concludes the label is activated, then the
// label's activation (maximum over those rules). The implied set is left to the caller,
// which draws it.
void ActivarEtiqueta(Sistema& s, int IdSalida, int IdEtiqueta);
// Steps 4 and 5: every rule that is not passive activated, then every label of the output
// activated and implied.
void InferirSalida(Sistema& s, int IdSalida);
// Step 4's result: InferirSalida, then the aggregated set.
void AgregarSalida(Sistema& s, int IdSalida);
// Step 5: AgregarSalida, the crisp result into element 0 of the output's crisp values and
// the characteristics of every label.
void ConcretarSalida(Sistema& s, int IdSalida);

// The operator that joins the rules concluding one label: "Maximo", p 0.
Operador OperadorActivacion();

// Colour of a label curve in step 4 and 5 from a random number r in [0, 1): from 16777215
// upwards. The picture areas show such values as light colours.
ColorDibujo ColorAleatorio(double r);

} // namespace PasoAPaso
