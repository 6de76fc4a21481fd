#pragma once

// The program's pictures, drawn as SVG and embedded in the program. Icons are looked up by
// the key the windows use for them ("CC", "ENA", "AÑADIRE" ...).

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Recursos {

// Whether a picture with that key is embedded.
bool ExisteIcono(const QString& clave);
// The icon of the key; an empty icon for an unknown key.
QIcon Icono(const QString& clave);
// The picture of the key drawn at the given size; a null pixmap for an unknown key.
QPixmap Imagen(const QString& clave, int lado = 16);

} // namespace Recursos
