#pragma once

// Initialisation files and the other services the program takes from the platform.
// Files are parsed once and kept while unchanged on disk; writes are saved atomically.

#include <QString>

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
// and replaces the old one only when Guardar succeeds.
class LoteINI {
public:
    explicit LoteINI(const QString& Fichero, bool Nuevo = false);
    ~LoteINI(); // saves when Guardar was not called
    bool Guardar();
    LoteINI(const LoteINI&) = delete;
    LoteINI& operator=(const LoteINI&) = delete;

private:
    QString fichero;
    bool guardado = false;
};

} // namespace APIs
