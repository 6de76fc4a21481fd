#pragma once

// The Qt side of the seams: message boxes, file dialogs, the desktop, the warning dialog,
// the progress window and the system information dialog, owned by the main window once it
// is registered (Plataforma::FijarVentanaPrincipal, VentanaPrincipalQt.h).

#include <QString>

class QFileDialog;
class QWidget;

namespace Plataforma {

// Installs the Qt implementations of every seam. Call once, after the QApplication exists.
void InstalarPlataformaQt();

// Loads Qt's own Spanish texts (file dialogs and their questions, context menus of text
// boxes, key names such as "Mayús"), whatever the system locale. Call once, after the
// QApplication exists; the program and the window tests both start with it. Returns whether
// the translations were found.
bool InstalarTraduccionesQt();

// Every file dialog of the program is Qt's own, made Spanish and whole: the kind of each row
// in Spanish ("Carpeta", "Archivo QOR") whatever the desktop's language, and each column of
// the detailed view as wide as its caption ("Última modificación") when it shows.
void PrepararDialogoArchivo(QFileDialog& Dialogo);

// The message box behind MsgBox (FrmMensaje): Spanish buttons and icon by style, plain text.
int MostrarMensajeQt(const QString& texto, int estilo, const QString& titulo);

} // namespace Plataforma
