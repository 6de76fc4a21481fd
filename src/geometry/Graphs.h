#pragma once

// Drawings of variables, fuzzy sets, grids, polylines, value markers and value sequences
// on picture areas (common/AreaDibujo.h). Every procedure maps its data onto the area with
// its own margins and redraws from the records as they stand.

#include "common/AreaDibujo.h"
#include "model/Registros.h"

#include <QList>

namespace Graphs {

// What a drawing takes from the settings in force: the grid divisions of the value axis
// (vertical bands) and of the membership axis. The caller passes them with each drawing. A
// count below 1, which only a hand-edited settings file can hold, is drawn as 1.
struct AjustesDibujo {
    int DivisionesVerticales = 10;
    int DivisionesHorizontales = 4;
    bool operator==(const AjustesDibujo&) const = default;
};

// Drawing colour of a set shape (10 to 16) or fuzzifier shape (20 to 24); black for any other.
ColorDibujo ColorTipo(int Tipo);

// The room, in pixels, that the full view below keeps under and above its plot for its
// captions when text lines are AltoTexto pixels high: the scale captions below, clear of the
// value ticks, and the heading above, clear of the membership axis where it runs on past 1.
// The view keeps its own margins (13/100 and 12/100 of the sets' area, 12/100 both ways for
// the fuzzifier) where they are larger.
struct RotulosVista {
    int Abajo, Arriba;
};
RotulosVista MargenesRotulos(int AltoTexto);

// Full view of input (Tipo 0) or output (Tipo 1) IdVariable: grid, axes and ticks, value
// labels, header, label curves with label IdConjDif highlighted (-1 for none) and, for an
// input, the fuzzifier in its own area (MarcarDifusor highlights it instead of a label).
// Outputs pass null for the fuzzifier area and its labels. A kind or index that names no
// variable draws nothing. The grid has the divisions of Ajustes.
void DibujarConjuntosDifusos(const Sistema& s, int Tipo, int IdVariable, AreaDibujo& PBoxConjuntos,
                             EtiquetaValor& LblCabecera, EtiquetaValor& LblMin,
                             EtiquetaValor& LblMed, EtiquetaValor& LblMax, AreaDibujo* PBoxDifusor,
                             EtiquetaValor* LblMinD, EtiquetaValor* LblMedD, EtiquetaValor* LblMaxD,
                             int IdConjDif, bool MarcarDifusor, const AjustesDibujo& Ajustes);
// The same on the loaded system.
void DibujarConjuntosDifusos(int Tipo, int IdVariable, AreaDibujo& PBoxConjuntos,
                             EtiquetaValor& LblCabecera, EtiquetaValor& LblMin,
                             EtiquetaValor& LblMed, EtiquetaValor& LblMax, AreaDibujo* PBoxDifusor,
                             EtiquetaValor* LblMinD, EtiquetaValor* LblMedD, EtiquetaValor* LblMaxD,
                             int IdConjDif, bool MarcarDifusor, const AjustesDibujo& Ajustes);

// The curves of that view on areas already scaled.
void TrazarConjuntosDifusos(const Sistema& s, int Tipo, int IdVariable, AreaDibujo& PBoxConjuntos,
                            AreaDibujo* PBoxDifusor, int IdConjDif, bool MarcarDifusor);
void TrazarConjuntosDifusos(int Tipo, int IdVariable, AreaDibujo& PBoxConjuntos,
                            AreaDibujo* PBoxDifusor, int IdConjDif, bool MarcarDifusor);

// Bare view: cleared area scaled to the universe as the user sees it, and the label curves;
// no grid, no text. The inference drawings are laid over it with the same margins.
void DibujarVariable(const Sistema& s, int Tipo, int IdVariable, AreaDibujo& Picture);
void DibujarVariable(int Tipo, int IdVariable, AreaDibujo& Picture);
void TrazarEtiquetas(const Sistema& s, int Tipo, int IdVariable, AreaDibujo& Picture);
void TrazarEtiquetas(int Tipo, int IdVariable, AreaDibujo& Picture);

// Cleared area with the empty grid over [0, 1] x [0, 1]: with the divisions of the settings
// given, or with the counts given (vertical divisions first).
void DibujarRejilla(AreaDibujo& Picture, const AjustesDibujo& Ajustes);
void DibujarRejillaMuestra(AreaDibujo& Picture, int Verticales, int Horizontales);

// The polyline X, Y over [X(0), X(last)] x [0, 1], drawn over what is there; with Marcar a
// dot of 10 pixels at (XPunto, YPunto) in the same colour. Fewer than two points draw nothing.
void DibujarPoligonal(const QList<double>& X, const QList<double>& Y, ColorDibujo Color, int Ancho,
                      AreaDibujo& Picture, bool Marcar, double XPunto, double YPunto);

// Four dashes at Valor over [XMin, XMax] x [0, 1], drawn over what is there.
void DibujarMarcaValor(double XMin, double XMax, double Valor, ColorDibujo Color, int Ancho,
                       AreaDibujo& Picture);

// States 1 to N of Valores at the abscissas Posiciones(0 .. N-1) over [0, 1] x [Minimo,
// Maximo], with white axes, drawn over what is there. Valores(0), the current value, is not
// drawn. DibujarSecuencia (left margin 10/100) and DibujarSecuenciaValores put dots of 8
// pixels at the states, DibujarSecuencia with Marcar a red dot of 10 at (XMarca, YMarca);
// DibujarSecuenciaVariable draws the line alone.
void DibujarSecuencia(double Minimo, double Maximo, const QList<double>& Posiciones,
                      const QList<double>& Valores, ColorDibujo Color, int Ancho,
                      AreaDibujo& Picture, bool Marcar, double XMarca, double YMarca);
void DibujarSecuenciaValores(double Minimo, double Maximo, const QList<double>& Posiciones,
                             const QList<double>& Valores, ColorDibujo Color, int Ancho,
                             AreaDibujo& Picture);
void DibujarSecuenciaVariable(double Minimo, double Maximo, const QList<double>& Posiciones,
                              const QList<double>& Valores, ColorDibujo Color, int Ancho,
                              AreaDibujo& Picture);

// The margin fit every drawing uses: [x0, x0 + Rx] x [y0, y1] placed at the fractions l, r
// (of the width) and b, t (of the height) from the edges, y growing upwards. Returns the
// margins converted to data units. A range of no width (or height) is widened to 1 about
// its start, so a degenerate call still sets a usable scale.
struct Margenes {
    double Izquierdo, Derecho, Inferior, Superior;
};
Margenes AjustarMargenes(AreaDibujo& Picture, double x0, double Rx, double y0, double y1, double l,
                         double r, double b, double t);

} // namespace Graphs
