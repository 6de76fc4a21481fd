#pragma once

// Where the file dialogs start and what they give back: every open and save dialog of the
// program (systems and the HTML table) goes through here, so they all start where the user
// works and every name they return carries its extension.

#include <QString>

namespace DialogosArchivo {

// The folder a dialog starts in: the current system file's folder unless the system is new
// (it lives in the template), else the last folder chosen in a dialog during this run, else
// the user's documents folder (the home folder when there is none).
QString CarpetaInicial();
// The folder of a path the user chose, for the next dialog.
void RecordarCarpeta(const QString& Ruta);
// Forgets the folder of this run (tests start afresh with it).
void OlvidarCarpeta();

// Ruta with "." + Extension appended unless its name already ends so, in any letter case.
// An empty path stays empty.
QString ConExtension(const QString& Ruta, const QString& Extension);

// The open dialog of systems. Archivo: a file to start on (its folder, its name selected),
// or empty for the start folder above. Empty result: cancelled.
QString AbrirSistema(const QString& Archivo);
// The save dialog of systems: the current file's folder and name for a system stored under
// a name, the start folder and no name for a new one. The result ends in .QOR; when the
// extension had to be added and that file exists, the user is asked before it is replaced
// (No: an empty result, as a cancel).
QString GuardarSistema();
// The same dialog in a given folder (empty: the start folder) with a given name.
QString GuardarSistema(const QString& Carpeta, const QString& Nombre);
// The save dialog of the HTML table, proposing the name "Tabla". A name typed with .htm or
// .html (in any letter case) keeps it; any other gets .HTML, with the same question as above.
QString GuardarTablaHtml();

} // namespace DialogosArchivo
