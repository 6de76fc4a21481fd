#pragma once

// Leaving a box. A window runs a box's check "when the box loses the focus" only when the user
// moved the focus away: a context menu of the box, the menu bar, another application or a
// window the program opens (a question, a dialog) takes the focus without the user leaving
// the box, and so does a window that is hidden, closing or being destroyed. A box's content
// counts as changed by any edit of the user's (typing, cutting, pasting, deleting, undoing,
// redoing), never by the program setting its text. Every leave-the-box check uses these.

#include <functional>

class QEvent;
class QWidget;

namespace Foco {

// Whether Evento, an event of Caja, is the user leaving the box.
bool SalioDeLaCaja(const QWidget* Caja, const QEvent* Evento);

// Whether Evento, an event of Caja, is the user entering the box: coming back to it from its
// context menu or from another window is no entering.
bool EntroEnLaCaja(const QWidget* Caja, const QEvent* Evento);

// Marks a window as on its way out: from now on no box in it counts as left. A window whose
// boxes are watched by other objects calls this first thing in its destructor, so no check
// reaches it half destroyed.
void Saliendo(QWidget* Ventana);

// Calls Editada after every edit the user makes in Caja (a line edit, an editable combo box,
// a plain or rich text box with its undo on), for as long as Caja lives.
void AlEditar(QWidget* Caja, std::function<void()> Editada);

} // namespace Foco
