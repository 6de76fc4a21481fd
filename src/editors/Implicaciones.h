#pragma once

// Confirmation of the editor changes that reach the rules. The caller names the editor it
// serves (ClaseEoS: 0 the input editor, 1 the output editor) and the kind of change
// (TipoCambio); the dialog shows the question of that kind and writes the answer into the
// editor's OpcionImplicacion. The change is made only when that answer is RD_ACEPTAR.

#include <QString>
#include <QStringList>
#include <functional>

namespace Implicaciones {

enum RespuestaDialogo : int { RD_NINGUNA = 0, RD_ACEPTAR = 1, RD_CANCELAR = 2 };

// The editors' members, by ClaseEoS: the kind of change to describe and the last answer.
extern int NImplicacion[2];
extern int OpcionImplicacion[2];

// The dialog's texts for a kind 0 to 5; false for any other kind (the texts are untouched).
struct Textos {
    QString Titulo;     // window caption, one blank at each end
    QString Cabecera;   // "Si es así las posibles implicaciones ..."
    QStringList Lineas; // the message lines; an empty element is an empty line
};
bool TextosImplicacion(int Tipo, Textos& T);
// The message as the dialog shows it: the lines joined by a carriage return and line feed.
QString Mensaje(const Textos& T);
// The design caption and header, shown for a kind outside the table.
QString TituloDiseño();
QString CabeceraDiseño();

// The served editor's kind of change, read by the dialog (nothing for another editor).
int TipoServido();
// Writes Respuesta into the served editor's OpcionImplicacion (nothing for another editor).
void Responder(int Respuesta);

// The protocol: sets NImplicacion of editor Clase and InOut::TipoVariable, clears the old
// answer so that a dialog closed without an answer never reads as an earlier "Aceptar",
// shows the dialog through the presenter and returns true only for "Aceptar".
bool Confirmar(int Clase, int Tipo);
// The user interface installs the dialog; tests install a script. Without a presenter
// nothing is shown and the change is not made. Returns the presenter it replaces.
std::function<void()> InstalarPresentador(std::function<void()> Presentador);

} // namespace Implicaciones
