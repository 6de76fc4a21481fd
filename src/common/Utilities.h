#pragma once

// File, path and waiting helpers. Paths use "/" as the folder separator; the name part of a
// path is the text after its last "/", the folder part the text up to and including it.
// The helpers that place windows are in common/UtilitiesQt.h.

#include <QByteArray>
#include <QString>
#include <functional>

namespace Utilities {

// Whether Ruta names a regular file (after following links), its name compared without
// regard to case within its folder (a name alone is looked up in the current folder). Folders,
// names with wild cards and anything that cannot be listed give false. When the folder's device
// cannot be reached and Avisar is true, the user is asked to retry (Retry tries again, Cancel gives
// false).
bool ExisteArchivo(const QString& Ruta, bool Avisar);
// Whether Ruta, after following links, is a regular file (not a device, a FIFO, a socket, a
// folder or a link that leads nowhere).
bool EsArchivoNormal(const QString& Ruta);

// The largest file the program reads; anything bigger is refused before it is read.
constexpr qint64 TamanoMaximoArchivo = qint64(64) * 1024 * 1024;
enum ResultadoLectura {
    LECTURA_CORRECTA = 0,
    LECTURA_NO_ES_ARCHIVO = 1,    // missing, or not a regular file
    LECTURA_DEMASIADO_GRANDE = 2, // over TamanoMaximoArchivo
    LECTURA_FALLIDA = 3           // there but unreadable
};
// Reads a whole regular file of at most TamanoMaximoArchivo bytes into Datos. It never
// blocks on a FIFO or a device and never reads past the limit, even if the file grows.
ResultadoLectura LeerArchivo(const QString& Ruta, QByteArray& Datos);
// "El archivo <Ruta> ocupa más de 64 MB y no se puede abrir."
QString MensajeDemasiadoGrande(const QString& Ruta);

// "/home/ana/sistemas/Motor.QOR" -> "/home/ ... /Motor.QOR"; short paths stay whole.
QString AbreviarRuta(const QString& Ruta);
// Carpeta ends in "/", Archivo is the rest, Extension its last three characters. An empty
// Ruta leaves the three outputs as they were.
void DescomponerRuta(const QString& Ruta, QString& Carpeta, QString& Archivo, QString& Extension);
// The file name without its folder and without the text from its last "." on.
QString NombreSinExtension(const QString& Ruta);
// <program folder>/COPSEG/<name without extension>.BAK; the folder COPSEG is created when
// missing (a failure to create it shows up when the caller copies into the path).
QString RutaCopiaSeguridad(const QString& Ruta);
// Waits the given seconds while pending events keep running; 0 or less returns at once.
void Esperar(int Segundos);

// The check of a folder before it is listed: 0 when it can be read, otherwise the errno of
// the failure. Tests replace it to play an unreachable device; empty restores the real one.
using SondaCarpeta = std::function<int(const QString& carpeta)>;
SondaCarpeta InstalarSondaCarpeta(SondaCarpeta sonda);

} // namespace Utilities
