/*
 * Keeps each drawn line, dot and text as an operation holding both the user coordinates it was
 * given and their fractions of the area under the scale then in force, so later scale changes
 * leave earlier drawings where they were. Linea, Punto and Imprimir fill an operation and hand it
 * to Agregar. Agregar converts the coordinates to fractions, stamps the current line width and
 * style, appends the operation and calls Cambiado. Escala and EscalaPixeles change the scale
 * fields that every conversion reads, then call EscalaCambiada.
 */
#include "common/AreaDibujo.h"

AreaDibujo::~AreaDibujo() = default;
EtiquetaValor::~EtiquetaValor() = default;

void AreaDibujo::Limpiar() {
    Operaciones_.clear();
    // The text position goes back to the scale's top left corner, which is 0,0 in pixel units.
    CurrentX_ = EscalaIzquierda();
    CurrentY_ = EscalaArriba();
    Limpiado();
    Cambiado();
}

void AreaDibujo::Escala(double Izquierda, double Arriba, double Ancho, double Alto) {
    // A zero width or height would map every point onto one line and divide by zero when
    // converting back; such a scale is ignored.
    if (Ancho == 0 || Alto == 0 || !qIsFinite(Izquierda) || !qIsFinite(Arriba) ||
        !qIsFinite(Ancho) || !qIsFinite(Alto))
        return;
    EscalaUsuario_ = true;
    Izquierda_ = Izquierda;
    Arriba_ = Arriba;
    AnchoU_ = Ancho;
    AltoU_ = Alto;
    EscalaCambiada();
}

void AreaDibujo::EscalaPixeles() {
    EscalaUsuario_ = false;
    EscalaCambiada();
}

double AreaDibujo::EscalaIzquierda() const {
    return EscalaUsuario_ ? Izquierda_ : 0.0;
}
double AreaDibujo::EscalaArriba() const {
    return EscalaUsuario_ ? Arriba_ : 0.0;
}
double AreaDibujo::Ancho() const {
    // In pixel units the width is the pixel width, at least 1, so FraccionX never divides by zero;
    // with 400 pixels, x = 100 gives a fraction of 0.25.
    return EscalaUsuario_ ? AnchoU_ : double(qMax(1, AnchoPixeles()));
}
double AreaDibujo::Alto() const {
    return EscalaUsuario_ ? AltoU_ : double(qMax(1, AltoPixeles()));
}

void AreaDibujo::FijarAnchoLinea(int Pixeles) {
    AnchoLinea_ = qMax(1, Pixeles);
}

double AreaDibujo::FraccionX(double x) const {
    return (x - EscalaIzquierda()) / Ancho();
}
// With Escala(0, 10, 100, -10), y = 5 gives (5 - 10) / -10 = 0.5, the middle of the area.
double AreaDibujo::FraccionY(double y) const {
    return (y - EscalaArriba()) / Alto();
}
double AreaDibujo::UsuarioX(double fx) const {
    return EscalaIzquierda() + fx * Ancho();
}
double AreaDibujo::UsuarioY(double fy) const {
    return EscalaArriba() + fy * Alto();
}

void AreaDibujo::Agregar(OperacionDibujo op) {
    op.FX1 = FraccionX(op.X1);
    op.FY1 = FraccionY(op.Y1);
    op.FX2 = FraccionX(op.X2);
    op.FY2 = FraccionY(op.Y2);
    // Width and style come from the area's current settings, not from the caller.
    op.Ancho = AnchoLinea_;
    op.Estilo = Estilo_;
    Operaciones_.append(op);
    Cambiado();
}

void AreaDibujo::Linea(double x1, double y1, double x2, double y2, ColorDibujo c) {
    OperacionDibujo op;
    op.Tipo = OperacionDibujo::Linea;
    op.X1 = x1;
    op.Y1 = y1;
    op.X2 = x2;
    op.Y2 = y2;
    op.Color = c;
    Agregar(op);
}

void AreaDibujo::Punto(double x, double y, ColorDibujo c) {
    OperacionDibujo op;
    op.Tipo = OperacionDibujo::Punto;
    op.X1 = op.X2 = x;
    op.Y1 = op.Y2 = y;
    op.Color = c;
    Agregar(op);
}

void AreaDibujo::FijarPosicion(double x, double y) {
    CurrentX_ = x;
    CurrentY_ = y;
}

void AreaDibujo::Imprimir(const QString& Texto) {
    OperacionDibujo op;
    op.Tipo = OperacionDibujo::Texto;
    op.X1 = op.X2 = CurrentX_;
    op.Y1 = op.Y2 = CurrentY_;
    op.Color = Color_;
    op.Cadena = Texto;
    Agregar(op);
    CurrentX_ = EscalaIzquierda();
    // One text line's pixel height is converted to user units: with 15-pixel text, 300 pixels and
    // a height of -10, y changes by 15 * -10 / 300 = -0.5.
    CurrentY_ += AltoTextoPixeles() * Alto() / qMax(1, AltoPixeles());
}

AreaDibujoRegistro::AreaDibujoRegistro(int AnchoPx, int AltoPx)
    : AnchoPx_(qMax(1, AnchoPx)), AltoPx_(qMax(1, AltoPx)) {}

// Only lines of exactly that colour are returned, while Puntos returns dots of every colour.
QList<OperacionDibujo> AreaDibujoRegistro::Lineas(ColorDibujo c) const {
    QList<OperacionDibujo> r;
    for (const OperacionDibujo& op : Operaciones())
        if (op.Tipo == OperacionDibujo::Linea && op.Color == c)
            r.append(op);
    return r;
}

QList<OperacionDibujo> AreaDibujoRegistro::Puntos() const {
    QList<OperacionDibujo> r;
    for (const OperacionDibujo& op : Operaciones())
        if (op.Tipo == OperacionDibujo::Punto)
            r.append(op);
    return r;
}
