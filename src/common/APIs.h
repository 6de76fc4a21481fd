#pragma once

// Initialisation files and the other services the program takes from the platform.
// Files are parsed once and kept while unchanged on disk; writes are saved atomically.

#include <QString>
#include <QStringList>
#include <functional>

namespace APIs {

// The value of the key, or PorDefecto when the file, the section or the key is missing.
// Sections and keys are matched trimmed and without regard to case; the first match wins.
// Values are read whole.
QString LeerINI(const QString& Fichero, const QString& Seccion, const QString& Clave,
                const QString& PorDefecto);
// Valor = the value when it is a positive whole number within 16 bits, else PorDefecto.
void LeerINIEntero(const QString& Fichero, const QString& Seccion, const QString& Clave,
                   int PorDefecto, int& Valor);
// Whether the key exists, whatever its value (a value "?" is data).
bool ExisteClaveINI(const QString& Fichero, const QString& Seccion, const QString& Clave);
// Writes the key (line breaks become blanks; an empty key writes "=value"). Returns whether
// the file was saved; inside a LoteINI the save happens when the batch ends.
bool EscribirINI(const QString& Fichero, const QString& Seccion, const QString& Clave,
                 const QString& Valor);

// A run of writes into one file saved once, atomically. With Nuevo the file starts empty
// and replaces the old one only when Guardar succeeds. While the batch lives, reads of the
// file see its pending writes. A second batch on a file already in one joins the first, and
// only the outermost batch saves.
class LoteINI {
public:
    explicit LoteINI(const QString& Fichero, bool Nuevo = false);
    ~LoteINI(); // saves when Guardar was not called
    // Saves the run (nothing is written when nothing changed); later calls repeat the result.
    bool Guardar();
    LoteINI(const LoteINI&) = delete;
    LoteINI& operator=(const LoteINI&) = delete;

private:
    QString fichero;
    bool guardado = false;
    bool exterior = false; // the batch that opened the run and saves it
    bool resultado = false;
};

// Forgets every file kept in memory (the next read parses from disk again).
void OlvidarArchivosINI();
// How many times a file has been written to disk in this run (tests and benchmarks count
// the saves of a batch with it).
qint64 GuardadosINI();

// Every file the program writes goes through here: the bytes go to a temporary file in the
// target's folder, which replaces the target only when every byte reached the disk (no short
// write, no failed flush, sync or close). On any failure the temporary file is removed and the
// target stays as it was. A target that, after following links, exists and is not a regular
// file (a device, a FIFO, a folder) is refused untouched. An existing file keeps its access
// bits; a new one gets the usual ones of the user. Confirmar, when given, is asked once every
// byte is on disk in the temporary file, just before the rename: false drops the temporary file
// and leaves the target alone (a caller checks there that the target is still what it read).
bool GuardarArchivo(const QString& Ruta, const QByteArray& Datos,
                    const std::function<bool()>& Confirmar = {});
// Copies a regular file of at most the largest size the program reads through GuardarArchivo:
// a copy that cannot be made whole leaves Destino as it was.
bool CopiarArchivo(const QString& Origen, const QString& Destino);

// Runs a program with its arguments (never through a shell) and waits until it ends.
// Returns whether it could be started and ended normally.
bool EjecutarYEsperar(const QString& Programa, const QStringList& Argumentos = {});

// Shows the machine's details (the user interface installs the dialog). When they cannot be
// shown, a message box says "La información del sistema no está disponible en este momento".
void MostrarInfoSistema();
using ManejadorInfoSistema = std::function<bool()>; // true when the details were shown
ManejadorInfoSistema InstalarInfoSistema(ManejadorInfoSistema manejador);

// Linux has no registry: always false, and Dato becomes empty.
bool LeerValorRegistro(quint32 Raiz, const QString& Clave, const QString& NombreValor,
                       QString& Dato);
constexpr quint32 HKEY_LOCAL_MACHINE = 0x80000002u;

} // namespace APIs
