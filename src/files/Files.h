#pragma once

// System files: the number lists they hold and the writer of a whole system.

#include "common/Numeros.h"
#include "model/Registros.h"

#include <QList>
#include <QString>
#include <array>

namespace Files {

// "[v0; v1; ...]" with every value rounded to 4 decimals in the locale's general form; an
// empty text for an empty list. Shape codes 10..15 and 20..23 write the four basic points
// only (an empty text when fewer are given); 16, 24 and any other code write every value.
QString ListaPuntos(const QList<double>& Valores, int Codigo);
QString ListaPuntos(const std::array<double, 4>& Valores, int Codigo);
QString ListaValores(const QList<double>& Valores);

// The largest magnitude of a universe bound, a point or a crisp value in a file: the same one
// every box where a number is typed holds to.
constexpr double MaximoValorArchivo = Numeros::MaximoValor;

// Checking modes of LeerLista.
enum ModoLista : int {
    LISTA_ORDENADA_EN_LIMITES = 0, // non-decreasing, within Limites(0..1) widened by 0.002
    LISTA_ORDENADA = 1,            // non-decreasing, no limits
    LISTA_EN_LIMITES = 2,          // within Limites(0..1) widened by 0.002, any order
    LISTA_LIBRE = 3,               // no check
    LISTA_PARES = 4 // x, y pairs: x strictly inside (L0, L1) or (L2, L3), y in [0, 1]
};

// Reads the first NumValores numbers of a list text ("," or "." as decimal sign) checked by
// Modo, both as read and as a save writes them (4 decimals), and no larger than
// MaximoValorArchivo. On success Error is false and Valores holds exactly NumValores values; items
// after them are not looked at. On failure Error is true and Valores holds what was read before. A
// count below 1 is an error (an empty list is an empty text, itself an error).
void LeerLista(const QString& Texto, int Modo, qint64 NumValores, const QList<double>& Limites,
               QList<double>& Valores, bool& Error);

// Writes Kernel::SistemaActual into Fichero as a fresh file (written aside and renamed over
// the target, so a failed write leaves the old file whole), showing the progress window.
// Returns whether the file was written.
bool GuardarSistema(const QString& Fichero);
// The same for any system; the tools and the tests write their systems with it.
bool EscribirSistema(const Sistema& sistema, const QString& Fichero);

// Names of the shapes as the file writes them (one word for the extended trapezoid); empty
// for any other code.
QString NombreTipoArchivo(int Codigo);

} // namespace Files
