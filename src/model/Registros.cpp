/*
 * Defines the trimmed, capitalised name key and name equality built on it.
 */
#include "model/Registros.h"

QString NombreClave(const QString& nombre) {
    return nombre.trimmed().toUpper();
}

bool MismoNombre(const QString& a, const QString& b) {
    return NombreClave(a) == NombreClave(b);
}
