#pragma once

// Where windows go and how large they open: the screen they see, the room it leaves a window
// with its frame, and the sizes and places that follow from it. Positions given by callers
// are in twips (15 to a pixel).

#include <QRect>
#include <QSize>
#include <QStringList>

#include <utility>

class QWidget;

namespace Colocacion {

// The part of the screen a window may use (the screen less the desktop's panels): the screen
// the window shows on, or, for one not shown yet, the screen of the main window, where it
// opens. Tests stand in another screen size with FijarAreaPantalla; an empty rectangle goes
// back to the real screens.
QRect AreaPantalla(const QWidget* Formulario = nullptr);
void FijarAreaPantalla(const QRect& Area);
// The area of the screen that holds the main window (the window's own where there is none).
QRect AreaPrincipal(const QWidget* Formulario = nullptr);
// The geometry (without its frame) of a window whose frame, title bar included, fills Area,
// for a window the window system has not framed yet: with the usual frame.
QRect InteriorQueCabe(const QRect& Area, const QWidget* Formulario);
// What the window system adds around a window (title bar and borders): measured once the
// window is shown, and never less for a window of its own than a usual title bar and border,
// which is what it is before the window shows: a window system may report no frame, or not
// yet the one it adds. A maximised window has what the window system gives it.
QSize DecoracionVentana(const QWidget* Formulario);
// The room a window has on the screen: the screen area less its frame (DecoracionVentana;
// the usual frame for no window). A child of the main window has no more than the area that
// shows it less its frame.
QSize SitioEnPantalla(const QWidget* Formulario);
// The room a window has on its screen whatever area shows it: for a child of the main window,
// the screen's area less its frame, as much as the largest area would leave it.
QSize SitioSinArea(const QWidget* Formulario);

// Modo 0 centres the window in the area of the screen that holds the main window
// (AreaPrincipal), 1 places it at a random place of it; other values leave it where it is. A
// child of the main window does the same in the area that shows it. A window placed stays
// inside the area with its frame as far as it fits there.
void Centrar(QWidget* Formulario, int Modo);
// As Centrar, but on the main window's frame where it stands (mode 0 centred on it, 1 at a
// random place inside it), kept inside the screen that holds the main window; Modo 2 puts the
// window at Izquierda, Arriba (twips) from the frame's top left corner. A child of the main
// window goes by the area that shows it instead, in the area's own coordinates.
void Posicionar(QWidget* Formulario, int Modo, int Izquierda = 0, int Arriba = 0);
// Normal state, shown modeless, focused, and centred on the screen unless SinCentrar.
void Mostrar(QWidget* Formulario, bool SinCentrar = false);
// A frame's smallest size: the one set on it, or what its layout asks for where none is.
QSize MinimoMarco(const QWidget* Marco);
// Moves a window (with its frame) back inside the screen area when part of it lies outside;
// a window larger than the area first shrinks to it, as far as its smallest size allows. A
// child of the main window does the same in the area that shows it, its top left corner
// inside first where it stays larger.
void MantenerEnPantalla(QWidget* Formulario);
// When the window grows, its centre stays where it was, and the window inside the screen.
void CentrarAlCrecer(QWidget* Ventana);

// The size a window opens at: the laid-out size (the smallest one) grown to what its content
// asks for, and never beyond its room on the screen.
QSize TamanoApertura(QSize Disenado, QSize Contenido, const QWidget* Formulario);
// The size a window of one size takes where its room holds it: Tamano held to that room
// (Sitio where given, else the window's room on the screen, SitioEnPantalla). A child of the
// main window held to an area too short for it and one title bar more leaves that bar free,
// one bar less in height than its room, so that the windows arranged over it or beside it keep
// their bars (their icons at least) in sight above or below it.
QSize TamanoQueCabe(const QWidget* Formulario, QSize Tamano, QSize Sitio = QSize());
// For a window laid out in twips: each label and button whose text does not fit in the
// font in force grows to what its text needs (a wrapping label downwards), what lies below
// it moves down and what lies beside it to its right moves right by as much, and the window
// grows to hold its children, within the screen; a fixed size stays fixed at the new size.
void AjustarAlTexto(QWidget* Formulario);
// The window takes the larger of its present size (or Minimo, when given) and the size its
// layout asks for, within the screen: an adjustSize that knows the screen in force and is not
// held to two thirds of it.
void AjustarAlContenido(QWidget* Ventana, QSize Minimo = QSize());
// As AjustarAlContenido, but with the smallest size its content asks for (for a window whose
// content scrolls where it does not fit, the content's smallest size with what lies around it);
// within Sitio where given, instead of the window's room on the screen.
void AjustarAlMinimo(QWidget* Ventana, QSize Minimo = QSize(), QSize Sitio = QSize());
// The size a window laid out by a layout asks for when each of these labels (or frames, by
// their titles) shows the widest of the texts it may show (the one that asks the widget for
// the most width); the texts shown are put back. A
// window opened at that size, whose labels shorten their own texts (TextoElididoWidget),
// keeps its size while its texts change.
QSize TamanoParaTextos(QWidget* Ventana, const QList<std::pair<QWidget*, QStringList>>& Textos);
// How much narrower the window's room on the screen is than its content at its smallest
// (with a scroll bar downwards where the content is too tall for the room): what its parts
// must give up so that nothing scrolls sideways; 0 when it fits. TamanoQueFalta gives the
// height it lacks too (0, 0 when the content fits without scrolling). Against Sitio where
// given, instead of the window's room on the screen.
int AnchoQueFalta(QWidget* Ventana, QSize Sitio = QSize());
QSize TamanoQueFalta(QWidget* Ventana, QSize Sitio = QSize());
// Where the content is wider than the window's room (AnchoQueFalta), these parts give up the
// width they hold above their floors (each the width it keeps at least), in proportion to
// what each holds above it, until the content fits or every part is at its floor. A part of
// fixed width keeps a fixed width. Against Sitio where given, as AnchoQueFalta.
void CederAncho(QWidget* Ventana, const QList<std::pair<QWidget*, int>>& Partes,
                QSize Sitio = QSize());
// The size a child window of the main window opened with, which arranging the windows
// keeps: noted by whoever sizes it at opening (its frame's present size), read back by the
// frame; an invalid size when nobody noted one.
void AnotarTamanoApertura(QWidget* Formulario);
QSize TamanoAperturaAnotado(const QWidget* Marco);

} // namespace Colocacion
