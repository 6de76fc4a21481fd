#pragma once

// The program's pictures, drawn as SVG and embedded in the program. Icons are looked up by
// the key the windows use for them ("CC", "ENA", "AÑADIRE" ...).

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace Recursos {

// Whether a picture with that key is embedded.
bool ExisteIcono(const QString& clave);
// The icon of the key; an empty icon for an unknown key.
QIcon Icono(const QString& clave);
// The picture of the key drawn at the given size; a null pixmap for an unknown key.
QPixmap Imagen(const QString& clave, int lado = 16);
// The picture of the key at the size it was drawn for, on a transparent background (the
// small drawings of the notes, which are not square); a null pixmap for an unknown key.
QPixmap Dibujo(const QString& clave);

// The formula pictures of the operators and defuzzification methods ("TN_MINIMO", "COG" ...)
// and the legend of their symbols ("LEYENDA_CONCRESION"), at their own size: grey background,
// the formula in black from the top-left corner.
bool ExisteFormula(const QString& nombre);
// A null pixmap for an unknown name.
QPixmap Formula(const QString& nombre);
// Every formula picture embedded, by name.
QStringList NombresFormulas();

} // namespace Recursos
