#pragma once

// The model of the output computation window: which variables it lists and with what text,
// the checks and the arithmetic of the value box, the slider and the random button, and the
// update that evaluates the system and records the pictures. The window only renders these.

#include "common/AreaDibujo.h"
#include "model/Registros.h"

#include <QList>
#include <QString>

namespace CalculoSalidas {

// One item of the input or output list: the variable's index, its key (the index and "\")
// and its text.
struct ItemLista {
    int Id = 0;
    QString Clave;
    QString Texto;
};

// The key of variable Id, and the index a key names (-1 for a text that names none).
QString ClaveItem(int Id);
int IdDeClave(const QString& Clave);

// Active inputs with labels: "NAME: value [units]" (the value in the edit-box form; a blank
// instead of the units when the abbreviation is blank). ValorTexto, when given, stands for
// the value (the text of the value box).
QString TextoEntrada(const Sistema& s, int IdEntrada, const QString* ValorTexto = nullptr);
QList<ItemLista> ItemsEntradas(const Sistema& s);
// Active outputs with labels: "NAME: result [units]", the result rounded to 4 decimals and
// the brackets kept when the abbreviation is blank.
QString TextoSalida(const Sistema& s, int IdSalida);
QList<ItemLista> ItemsSalidas(const Sistema& s);

// The output the output frame shows: Actual while it is listed, else the first listed output,
// else -1 (none).
int SalidaMostrada(const Sistema& s, int Actual);

// What the input frame shows of input IdEntrada.
struct VistaEntrada {
    QString Marco;  // " NAME: "
    QString Nombre; // "NAME"
    QString Min, Max, Unidades, Valor;
    int Slider = 0;
};
VistaEntrada TextosEntrada(const Sistema& s, int IdEntrada);

// What the output frame shows of output IdSalida (its result as it stands).
struct VistaSalida {
    QString Marco, Nombre, Valor, Unidades, Concresor;
};
VistaSalida TextosSalida(const Sistema& s, int IdSalida);

// The number in Texto when it is one a box accepts (Numeros::LeerValor) and lies within the
// stored universe of the input (so a value up to MargenUniverso beyond the shown bounds
// passes), compared with ToleranciaLimite.
bool ValorValido(const Entrada& e, const QString& Texto, double& Valor);
// Slider position (0 to 100) of value V: its place in the stored universe, truncated toward
// zero and kept within 0 to 100. A position read back from ValorSlider gives itself again.
int PosicionSlider(const Entrada& e, double V);
// The value of a slider position.
double ValorSlider(const Entrada& e, int Posicion);
// The random value for a draw r in [0, 1): its place in the universe rounded half to even to
// 2 decimals, kept within the stored universe.
double ValorAleatorio(const Entrada& e, double r);

// The whole inference on the current values (value index 0 of every input and output).
void CalcularSalidas(Sistema& s);
// The shown output after the whole inference: its aggregated set (whatever its defuzzifier),
// its result and its labels' characteristics, and its picture: labels, aggregated set in
// yellow and the result in red over the range of the aggregated set. An output index that
// names nothing, or an aggregated set without points, leaves the picture cleared.
void ActualizarSalida(Sistema& s, int IdSalida, AreaDibujo& Picture);
// The fuzzification picture of the shown input.
void DibujarEntrada(const Sistema& s, int IdEntrada, AreaDibujo& Picture);

// One full update after a change of input value: every output evaluated, the shown input's
// picture and the shown output's set and picture rebuilt (IdEntrada -1: no input shown).
void Actualizar(Sistema& s, int IdEntrada, int IdSalida, AreaDibujo& PictureEntrada,
                AreaDibujo& PictureSalida);

} // namespace CalculoSalidas
