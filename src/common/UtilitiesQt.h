#pragma once

// Placing and showing windows. Positions given by callers are in twips (15 to a pixel).

#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>
#include <utility>

class QAbstractItemView;
class QFont;
class QLabel;
class QLineEdit;
class QWidget;

namespace Utilities {

// Modo 0 centres the window on its screen, 1 places it at a random place of the screen;
// other values leave it where it is. A window placed stays inside the screen with its frame
// as far as it fits there (taken as DecoracionVentana takes it).
void CentrarFormulario(QWidget* Formulario, int Modo);
// As CentrarFormulario, but against the outer size of the main window (only its size, not its
// position); Modo 2 puts the window at Izquierda, Arriba (twips).
void PosicionarFormulario(QWidget* Formulario, int Modo, int Izquierda = 0, int Arriba = 0);
// Normal state, shown modeless, focused, and centred on the screen unless SinCentrar.
void MostrarFormulario(QWidget* Formulario, bool SinCentrar = false);

// The part of the screen a window may use (the screen less the desktop's panels). Tests
// stand in another screen size with FijarAreaPantalla; an empty rectangle goes back to the
// real screen.
QRect AreaPantalla(const QWidget* Formulario = nullptr);
void FijarAreaPantalla(const QRect& Area);
// The size a window opens at: the laid-out size (the smallest one) grown to what its content
// asks for, and never beyond the screen area less the frame's decorations (Decoracion).
QSize TamanoApertura(QSize Disenado, QSize Contenido, const QWidget* Formulario,
                     QSize Decoracion = QSize(0, 0));
// What the window system adds around a window (title bar and borders): measured once the
// window is shown, and never less for a window of its own than a usual title bar and border,
// which is what it is before the window shows: a window system may report no frame, or not
// yet the one it adds.
QSize DecoracionVentana(const QWidget* Formulario);
// For a window laid out in twips: each label and button whose text does not fit in the
// font in force grows to what its text needs (a wrapping label downwards), what lies below
// it moves down and what lies beside it to its right moves right by as much, and the window
// grows to hold its children, within the screen; a fixed size stays fixed at the new size.
void AjustarAlTexto(QWidget* Formulario);
// Runs Activar each time the window is activated: as a child of the main window (its frame's
// activation, followed to whatever frame it is put in) or as a window of its own.
void AlActivarse(QWidget* Ventana, std::function<void()> Activar);
// Moves a window (its frame, as DecoracionVentana takes it) back inside the screen area when
// part of it lies outside; a window larger than the area first shrinks to it, as far as its
// smallest size allows.
void MantenerEnPantalla(QWidget* Formulario);
// The size a child window of the main window opened with, which arranging the windows
// keeps: noted by whoever sizes it at opening (its frame's present size), read back by the
// frame; an invalid size when nobody noted one.
void AnotarTamanoApertura(QWidget* Formulario);
QSize TamanoAperturaAnotado(const QWidget* Marco);

// The size a window laid out by a layout asks for when each of these labels (or frames, by
// their titles) shows the longest of the texts it may show; the texts shown are put back. A
// window opened at that size, whose labels shorten their own texts (TextoElididoWidget),
// keeps its size while its texts change.
QSize TamanoParaTextos(QWidget* Ventana, const QList<std::pair<QWidget*, QStringList>>& Textos);
// A list's smallest width becomes what its widest row needs, but no more than the screen's
// width less the window's frame and a margin: Ventana sized to its content then shows every
// row whole where the screen has room.
void AnchoParaFilas(QAbstractItemView* Lista, QWidget* Ventana);
// A list's smallest height becomes what all its rows need, but no more than leaves the
// window it is in (as that window's layout asks for it) inside the screen.
void AltoParaFilas(QAbstractItemView* Lista, QWidget* Ventana);
// The window takes the larger of its present size (or Minimo, when given) and the size its
// layout asks for, within the screen: an adjustSize that knows the screen in force and is not
// held to two thirds of it.
void AjustarAlContenido(QWidget* Ventana, QSize Minimo = QSize());
// As AjustarAlContenido, but with the smallest size its content asks for (for a window whose
// content scrolls where it does not fit, the content's smallest size with what lies around it).
void AjustarAlMinimo(QWidget* Ventana, QSize Minimo = QSize());
// When the window grows, its centre stays where it was, and the window inside the screen.
void CentrarAlCrecer(QWidget* Ventana);

// A box where the user types a number: never narrower than Cifras significant digits with a
// sign and a decimal sign (in the font in force), and showing the start of its number, not
// its tail, whenever the program sets it and when the user leaves it.
void CajaNumero(QLineEdit* Caja, int Cifras = 17);
// A text box that shows the start of its text, not its tail, whenever the program sets it
// and when the user leaves it (a long name, units).
void MostrarPrincipio(QLineEdit* Caja);

// A window put in a child frame of the main window gives that frame its own limits: the
// frame, whoever sizes it (the user's drag, tiling, cascading), is never smaller than the
// window's smallest size nor larger than its largest, plus the frame's borders and title, and
// it follows the window's limits when they change. The limits hold in the normal state only:
// maximised, frame and window fill the whole area (the window's largest size comes back when
// it is restored); minimised, the frame is an icon.
void LimitarMarco(QWidget* Ventana);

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
