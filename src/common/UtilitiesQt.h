#pragma once

// What windows and their controls do for themselves: their activation, number and text
// boxes, wrapped paragraphs and the tool tips of rows cut short. Where windows go, how large
// they open and the limits of a child frame are ColocacionQt's.

#include <QStringList>

#include <functional>

class QFont;
class QLabel;
class QLineEdit;
class QWidget;

namespace Utilities {

// Placing and showing a window (Colocacion::Centrar, Posicionar and Mostrar, which say how):
// Modo 0 centres it on the screen of the main window, 1 puts it at a random place, and
// PosicionarFormulario does the same on the main window's frame where it stands, or with
// Modo 2 puts it at Izquierda, Arriba (twips) from the frame's corner.
void CentrarFormulario(QWidget* Formulario, int Modo);
void PosicionarFormulario(QWidget* Formulario, int Modo, int Izquierda = 0, int Arriba = 0);
void MostrarFormulario(QWidget* Formulario, bool SinCentrar = false);

// Runs Activar each time the window is activated: as a child of the main window (its frame's
// activation, followed to whatever frame it is put in) or as a window of its own.
void AlActivarse(QWidget* Ventana, std::function<void()> Activar);
// A box where the user types a number: never narrower than Cifras significant digits with a
// sign and a decimal sign (in the font in force), and showing the start of its number, not
// its tail, whenever the program sets it and when the user leaves it.
void CajaNumero(QLineEdit* Caja, int Cifras = 17);
// A text box that shows the start of its text, not its tail, whenever the program sets it
// and when the user leaves it (a long name, units).
void MostrarPrincipio(QLineEdit* Caja);

// Paragraphs read well at a width where none of them, wrapped at word boundaries, leaves a
// single word on a line of its own. RenglonesSueltos says whether some paragraph does at that
// width (a paragraph of one line never does). AnchoLectura gives the width for a text block:
// its widest paragraph when that is not wider than Maximo, else the widest width up to Maximo,
// and not below two thirds of it, at which no word stands alone (Maximo when there is none).
bool RenglonesSueltos(const QStringList& Parrafos, const QFont& Letra, int Ancho);
int AnchoLectura(const QStringList& Parrafos, const QFont& Letra, int Maximo);
// A wrapping label breaks its text a little earlier, within its own place, where a word would
// otherwise stand alone on a line; it does so again at every change of its size, and the
// caller calls it again after changing the text.
void EvitarPalabrasSueltas(QLabel* Etiqueta);

// Every list and tree of the program shows, as the tool tip of a row whose text its column
// cuts short (with "…"), the row's whole text, unless the row has a tool tip of its own. Call
// once, after the QApplication exists; the program and the window tests both start with it.
void InstalarAyudaDeFilasCortadas();

} // namespace Utilities
