#pragma once

// The pictures of the rule windows by the keys their logic uses ("RActiva", "TA", "AR" ...).
// Keys that name the same picture as one of the program's own icons borrow it.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace IconosReglas {

QIcon Icono(const QString& Clave);
QPixmap Imagen(const QString& Clave, int Lado = 16);

} // namespace IconosReglas
