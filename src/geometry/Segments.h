#pragma once

// Arithmetic on the straight segments of membership polylines.
namespace Segments {

// Ordinate of the segment (x1, y1)-(x2, y2) at x. Dentro tells whether x lies on the segment
// (both ends included, either order of the ends); when it does not, the result is 0 and must
// not be used. A horizontal segment (and one whose ends coincide) gives y1; a vertical one
// gives ValorVertical.
double ValorSegmento(double x1, double y1, double x2, double y2, double x, double ValorVertical,
                     bool& Dentro);

// Meeting point of the straight lines through (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4), with
// fixed answers for vertical, horizontal and one-point segments. Parallel lines never fail:
// the first line's slope is tilted by 0.001, so the order of the two segments matters.
void InterseccionSegmentos(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double& xi, double& yi);

} // namespace Segments
