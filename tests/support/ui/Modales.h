#pragma once

// Driving modal windows from a test: the action runs inside the modal's own event loop, as
// soon as the modal window is up.

#include <QString>
#include <QWidget>
#include <functional>

// Runs Accion on the next modal window that appears (within a few seconds; otherwise the test
// fails). Call it before the statement that opens the modal window.
void AlAparecerModal(std::function<void(QWidget*)> Accion);

// The modal window's button with this text (nullptr when there is none).
class QAbstractButton;
QAbstractButton* BotonConTexto(QWidget* Ventana, const QString& Texto);
QStringList TextosDeBotones(QWidget* Ventana);
