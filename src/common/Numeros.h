#pragma once

#include <QString>

// The one place where numbers become texts and texts become numbers.
namespace Numeros {

// Every form below writes any finite value in plain digits, never with an exponent.
// General form of texts, lists and files: rounded to 4 decimals (an exact half to the even
// digit), no trailing zeros, no grouping, the locale's decimal sign; "-0" prints as "0".
QString General(double v);
// Edit boxes: up to 15 significant digits, general form, the locale's decimal sign.
QString Edicion(double v);
// Value labels of the drawings: always exactly 4 decimals, the locale's decimal sign.
QString Fijo4(double v);
// Unrounded form (the operators' parameter p): shortest text that reads back the same value.
QString SinRedondeo(double v);
// Rounds to n decimals with halves to even; a value whose neighbouring doubles are more than
// one unit of the last decimal apart is returned as it is.
double Redondear(double v, int Decimales);
// Rounds to 4 decimals with halves to even; a value whose neighbouring doubles are more than
// 0.0001 apart is returned as it is. Rounding a rounded value changes nothing, and the
// General text of a value reads back as its rounding.
double Redondear4(double v);

// Reads a number written with "," or "." as decimal sign and no grouping, blanks around it
// allowed. Returns false for anything else (empty, letters, two signs, grouping).
bool Leer(const QString& texto, double& valor);
// The largest magnitude of a number the program takes from a box or keeps in a file: the
// engine's areas and centres stay finite well beyond it.
inline constexpr double MaximoValor = 1e15;
// Whether a value may be kept: finite and of a magnitude no larger than MaximoValor.
bool Admisible(double v);
// Reads a number the user typed in a box: as Leer, and refused as well when its magnitude
// exceeds MaximoValor, so that whatever a box accepts a file can hold. Every box where a
// number is typed reads it through this one function.
bool LeerValor(const QString& texto, double& valor);
// Reads a whole number: digits with an optional sign; "2.5", "2,5" and "2.0" are refused.
bool LeerEntero(const QString& texto, int& valor);
// The locale's decimal sign.
QChar SignoDecimal();

} // namespace Numeros
