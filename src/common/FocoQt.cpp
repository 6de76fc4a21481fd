#include "common/FocoQt.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace Foco {

namespace {
constexpr char kSaliendo[] = "qorSaliendo";

// The focus moved within the window by the user's doing.
bool DelUsuario(const QEvent* Evento) {
    switch (static_cast<const QFocusEvent*>(Evento)->reason()) {
    case Qt::PopupFocusReason:        // the box's context menu, a combo box's list
    case Qt::MenuBarFocusReason:      // the main menu
    case Qt::ActiveWindowFocusReason: // another application, or a window the program opened
        return false;
    default:
        return true;
    }
}
} // namespace

bool EntroEnLaCaja(const QWidget* Caja, const QEvent* Evento) {
    return Caja && Evento && Evento->type() == QEvent::FocusIn && DelUsuario(Evento);
}

bool SalioDeLaCaja(const QWidget* Caja, const QEvent* Evento) {
    if (!Caja || !Evento || Evento->type() != QEvent::FocusOut || !DelUsuario(Evento))
        return false;
    // A box the user cannot see is not one he is leaving: its window is hidden or closing.
    if (!Caja->isVisible())
        return false;
    for (const QWidget* w = Caja; w; w = w->parentWidget())
        if (w->property(kSaliendo).toBool())
            return false;
    return true;
}

void Saliendo(QWidget* Ventana) {
    if (Ventana)
        Ventana->setProperty(kSaliendo, true);
}

void AlEditar(QWidget* Caja, std::function<void()> Editada) {
    if (auto* c = qobject_cast<QComboBox*>(Caja); c && c->lineEdit())
        Caja = c->lineEdit();
    if (auto* l = qobject_cast<QLineEdit*>(Caja)) {
        // Emitted for the user's edits only, the context menu's and undo's included.
        QObject::connect(l, &QLineEdit::textEdited, l, [Editada] { Editada(); });
        return;
    }
    // A text box sets a text of the program's with its undo switched off: the change that
    // comes then is no edit of the user's.
    auto conectar = [&Editada](auto* caja) {
        QObject::connect(caja, &std::remove_pointer_t<decltype(caja)>::textChanged, caja,
                         [caja, Editada] {
                             if (caja->document()->isUndoRedoEnabled())
                                 Editada();
                         });
    };
    if (auto* p = qobject_cast<QPlainTextEdit*>(Caja))
        conectar(p);
    else if (auto* t = qobject_cast<QTextEdit*>(Caja))
        conectar(t);
}

} // namespace Foco
