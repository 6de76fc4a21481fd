#pragma once

// How wide and tall lists are for their rows: the width every row needs, and a list's smallest
// size grown to show its rows where the window's room on the screen allows.

#include <QtGlobal>

class QAbstractItemView;
class QWidget;

namespace Filas {

// The width a list needs to show every row whole: its columns, frame and a scroll bar. A long
// list is measured on its Medidas longest texts: measuring every row of a large rule
// base would cost more than opening the window.
constexpr qsizetype Medidas = 64;
int AnchoFilas(QAbstractItemView* Lista);
// A list's smallest width becomes what its widest row needs, but no more than the window's
// room on the screen less a margin: Ventana sized to its content then shows every row whole
// where the screen has room.
void AnchoParaFilas(QAbstractItemView* Lista, QWidget* Ventana);
// A list's smallest height becomes what all its rows need, but no more than leaves the
// window it is in (as that window's layout asks for it) inside the screen.
void AltoParaFilas(QAbstractItemView* Lista, QWidget* Ventana);

} // namespace Filas
