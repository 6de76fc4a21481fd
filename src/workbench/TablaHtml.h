#pragma once

// The table of a sequence computation as an HTML page: its 24 lines (every state of every
// active input and output, then a summary of the system), the save dialog that names the
// file, the write and the opening of the page with the desktop.

#include "model/Registros.h"

#include <QDate>
#include <QString>

namespace TablaHtml {

// The date line's text: "ddd, dd-mmm-yy" with Spanish day and month abbreviations, whatever
// the language of the machine (the page is Spanish throughout).
QString TextoFecha(const QDate& Fecha);

// The page, 24 lines each ended by CR LF. Ruta is the path chosen for the page (its title),
// RutaSistema the system file's. Texts from the system or the file system are HTML-escaped;
// numbers are rounded to 4 decimals and written with the locale's decimal sign.
QString TextoTabla(const Sistema& s, const QString& RutaSistema, const QString& Ruta,
                   const QDate& Fecha);

// Writes Texto at Ruta in UTF-8 with a byte-order mark, through a temporary file renamed over
// the target: false when fewer bytes reached the disk, when the target exists and is not a
// regular file, or when it cannot be replaced; the old file then stays as it was.
bool GenerarTablaHtml(const QString& Ruta, const QString& Texto);

// The save dialog of the page: it starts where the user works, proposes the name "Tabla" and
// gives the chosen path with the extension HTML added when the typed name has neither it nor
// htm (in any letter case), or an empty text when the user cancelled.
QString DialogoGuardarHtml();

enum Resultado { Cancelada, Fallida, Exportada };
// The whole export (Archivo names the system file the page cites): the dialog, the page written,
// and opened with the desktop. A failed write shows its message (saying the old file stays as
// it was when there was one) and opens nothing; a cancelled dialog does nothing else.
Resultado Exportar(const Sistema& s, const ArchivoSistema& Archivo, const QDate& Fecha);

} // namespace TablaHtml
