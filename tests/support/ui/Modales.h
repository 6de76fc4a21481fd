#pragma once

// Driving modal windows from a test: the action runs inside the modal's own event loop, as
// soon as the modal window is up and is the active window, as the user finds it.

#include <QString>
#include <QWidget>
#include <functional>

// Runs Accion on the next modal window that appears and becomes active (other than Salvo, a
// modal already open whose successor is awaited). Call it before the statement that opens the
// modal window. A test that ends with its modal window still awaited fails.
void AlAparecerModal(std::function<void(QWidget*)> Accion, QWidget* Salvo = nullptr);

// The modal window's button with this text (nullptr when there is none).
class QAbstractButton;
QAbstractButton* BotonConTexto(QWidget* Ventana, const QString& Texto);
QStringList TextosDeBotones(QWidget* Ventana);
