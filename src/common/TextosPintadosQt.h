#pragma once

// The texts a painting draws, as it draws them: where a style or a widget shortens a text to
// fit ("…"), the shortened text. Nothing is drawn anywhere; only the texts are kept.

#include <QSize>
#include <QStringList>

#include <functional>

class QPainter;
class QWidget;

namespace TextosPintados {

// What Pintar draws on a surface of that size, in the order drawn.
QStringList De(const QSize& Tamano, const std::function<void(QPainter&)>& Pintar);

// What a widget paints itself, its children left out.
QStringList DeVentana(QWidget* Ventana);

} // namespace TextosPintados
