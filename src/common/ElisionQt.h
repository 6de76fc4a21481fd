#pragma once

// Texts shortened to the room they have: as much of the start as fits, ended in "…", and the
// whole text as the tool tip while what shows is shorter. Every widget that shortens its own
// text does it here, so all of them shorten and explain alike.

#include <QString>
#include <QStringList>

class QEvent;
class QFontMetrics;
class QWidget;

namespace Elision {

// Texto within Ancho pixels: whole where it fits, else its start and "…".
QString Acortar(const QFontMetrics& Letra, const QString& Texto, int Ancho);
// Texto wrapped at its blanks into lines of Ancho pixels, at most Maximo of them: a word wider
// than a line is shortened as Acortar does, and so is the last line when more words follow.
QStringList Renglones(const QFontMetrics& Letra, const QString& Texto, int Ancho, int Maximo);
// Whether Visible, one line or several separated by "\n", shows less than Texto.
bool Acortado(const QString& Texto, const QString& Visible);
// Answers Evento, sent to W, when it asks for W's tool tip and W shows Visible, shorter than
// Texto, and has no tool tip of its own: the tool tip shows Texto whole. True when it answered.
bool AyudaConTextoEntero(QWidget* W, QEvent* Evento, const QString& Texto, const QString& Visible);

} // namespace Elision
