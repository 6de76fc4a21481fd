#pragma once

// Texts shortened to the room they have: as much of the start as fits, ended in "…", and the
// whole text as the tool tip while what shows is shorter. Every widget that shortens its own
// text does it here, so all of them shorten and explain alike.

#include <QString>
#include <QStringList>

class QEvent;
class QFont;
class QFontMetrics;
class QWidget;

namespace Elision {

// Texto within Ancho pixels: whole where it fits, else its start and "…".
QString Acortar(const QFontMetrics& Letra, const QString& Texto, int Ancho);
// Texto in the lines a word-wrapping label breaks it into at Ancho pixels (where the text may
// break: at blanks, after a hyphen...), each without the blanks around it; a word wider than
// a line stands whole on a line of its own.
QStringList Renglones(const QFont& Letra, const QString& Texto, int Ancho);
// The same lines, at most Maximo of them, each within Ancho: a word wider than a line is
// shortened as Acortar does, and so is the last line when more text follows.
QStringList Renglones(const QFont& Letra, const QString& Texto, int Ancho, int Maximo);
// Whether Visible, one line or several separated by "\n", shows less than Texto.
bool Acortado(const QString& Texto, const QString& Visible);
// Answers Evento, sent to W, when it asks for W's tool tip and W shows Visible, shorter than
// Texto, and has no tool tip of its own: the tool tip shows Texto whole. True when it answered.
bool AyudaConTextoEntero(QWidget* W, QEvent* Evento, const QString& Texto, const QString& Visible);

} // namespace Elision
