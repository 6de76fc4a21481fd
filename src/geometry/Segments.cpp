#include "geometry/Segments.h"

namespace Segments {

double ValorSegmento(double x1, double y1, double x2, double y2, double x, double ValorVertical,
                     bool& Dentro) {
    Dentro = x1 <= x2 ? (x1 <= x && x <= x2) : (x2 <= x && x <= x1);
    if (!Dentro)
        return 0;
    const double dy = y2 - y1;
    const double dx = x2 - x1;
    // The flat test comes first: a segment whose ends coincide is flat, not vertical.
    if (dy == 0)
        return y1;
    if (dx == 0)
        return ValorVertical;
    return y1 + (x - x1) * (dy / dx);
}

namespace {

enum class Clase { Vertical, Horizontal, Punto, Oblicuo };

Clase Clasificar(double xa, double ya, double xb, double yb, double& m) {
    m = 0;
    if (xa == xb)
        return ya == yb ? Clase::Punto : Clase::Vertical;
    if (ya == yb)
        return Clase::Horizontal;
    m = (yb - ya) / (xb - xa);
    return Clase::Oblicuo;
}

} // namespace

void InterseccionSegmentos(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double& xi, double& yi) {
    double m1 = 0;
    double m2 = 0;
    const Clase c1 = Clasificar(x1, y1, x2, y2, m1);
    const Clase c2 = Clasificar(x3, y3, x4, y4, m2);
    using enum Clase;
    if (c1 == Vertical && c2 == Horizontal) {
        xi = x1;
        yi = y3;
    } else if (c2 == Vertical && c1 == Horizontal) {
        xi = x3;
        yi = y1;
    } else if (c1 == Vertical && c2 == Oblicuo) {
        xi = x1;
        yi = y3 + (x1 - x3) * m2;
    } else if (c2 == Vertical && c1 == Oblicuo) {
        xi = x3;
        yi = y1 + (x3 - x1) * m1;
    } else if (c1 == Horizontal && c2 == Oblicuo) {
        xi = x3 + (y1 - y3) / m2;
        yi = y1;
    } else if (c2 == Horizontal && c1 == Oblicuo) {
        xi = x1 + (y3 - y1) / m1;
        yi = y3;
    } else if (c1 == Punto) {
        xi = x1;
        yi = y1;
    } else if (c2 == Punto) {
        xi = x3;
        yi = y3;
    } else {
        // Parallel lines (two vertical ones have both slopes 0) are tilted apart so they meet.
        if (m1 == m2)
            m1 += 0.001;
        // A slope so steep that the tilt is lost would divide by zero: the meeting point is
        // then taken as the first segment's start, which is where two equal lines meet too.
        if (m1 == m2) {
            xi = x1;
            yi = y1;
            return;
        }
        xi = (y3 - y1 - m2 * x3 + m1 * x1) / (m1 - m2);
        yi = y1 + m1 * (xi - x1);
    }
}

} // namespace Segments
