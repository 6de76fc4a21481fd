#pragma once

// The drawing surface of the picture areas: a user scale over the area, clearing, segments,
// dots as wide as the line width, and text at a current position; plus the value labels
// placed inside an area. The drawing procedures work on these interfaces; the windows give
// them widgets (AreaDibujoWidget.h) and the tests the recording kind below.
//
// Every operation is kept in fractions of the area (0 at the left/top edge, 1 at the
// right/bottom one) as well as in the user units in force when it was drawn: what is drawn
// stays where it was when a later drawing sets another scale, and a widget repaints it at
// any size.

#include <QList>
#include <QString>
#include <QtGlobal>

// Colours are 0x00BBGGRR: red in the low byte, blue in the third.
using ColorDibujo = quint32;

namespace Colores {
constexpr ColorDibujo Negro = 0x000000;
constexpr ColorDibujo Blanco = 0xFFFFFF;
constexpr ColorDibujo Rojo = 0x0000FF;
constexpr ColorDibujo Verde = 0x00FF00;
constexpr ColorDibujo Azul = 0xFF0000;
constexpr ColorDibujo Amarillo = 0x00FFFF;
constexpr ColorDibujo Cian = 0xFFFF00;
constexpr ColorDibujo Magenta = 0xFF00FF;
inline int Rojo8(ColorDibujo c) {
    return int(c & 0xFF);
}
inline int Verde8(ColorDibujo c) {
    return int((c >> 8) & 0xFF);
}
inline int Azul8(ColorDibujo c) {
    return int((c >> 16) & 0xFF);
}
} // namespace Colores

// Line styles of a picture area.
enum EstiloLinea : int { LINEA_CONTINUA = 0, LINEA_DISCONTINUA = 1, LINEA_PUNTEADA = 2 };

// One drawn element, as the surface keeps it.
struct OperacionDibujo {
    enum Clase { Linea, Punto, Texto } Tipo = Linea;
    // User coordinates at the time of drawing (for a point and a text, only the first pair).
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    // The same positions as fractions of the area.
    double FX1 = 0, FY1 = 0, FX2 = 0, FY2 = 0;
    ColorDibujo Color = 0;
    int Ancho = 1; // pixels
    int Estilo = LINEA_CONTINUA;
    QString Cadena;
};

class AreaDibujo {
public:
    virtual ~AreaDibujo();

    // Size of the area in pixels (at least 1 each way).
    virtual int AnchoPixeles() const = 0;
    virtual int AltoPixeles() const = 0;

    // Clears everything drawn; the text position goes back to the top left corner.
    void Limpiar();

    // User scale: the left and top edges and the width and height in user units. A negative
    // height makes y grow upwards. Until a scale is set the units are pixels.
    void Escala(double Izquierda, double Arriba, double Ancho, double Alto);
    // Back to pixel units.
    void EscalaPixeles();
    double EscalaIzquierda() const;
    double EscalaArriba() const;
    // Width and height of the area in the units in force (the height negative when y grows
    // upwards).
    double Ancho() const;
    double Alto() const;

    void FijarAnchoLinea(int Pixeles);
    int AnchoLinea() const { return AnchoLinea_; }
    void FijarEstiloLinea(int Estilo) { Estilo_ = Estilo; }
    int EstiloLineaActual() const { return Estilo_; }
    // Colour of texts.
    void FijarColor(ColorDibujo c) { Color_ = c; }
    ColorDibujo Color() const { return Color_; }

    void Linea(double x1, double y1, double x2, double y2, ColorDibujo c);
    // A dot as wide as the line width.
    void Punto(double x, double y, ColorDibujo c);

    // Text at the current position (its top left corner) in the text colour; afterwards the
    // position moves to the start of the next line.
    double CurrentX() const { return CurrentX_; }
    double CurrentY() const { return CurrentY_; }
    void FijarPosicion(double x, double y);
    void Imprimir(const QString& Texto);

    // Height of a line of the area's text (and of the captions placed in it), in pixels.
    int AltoLineaTexto() const { return AltoTextoPixeles(); }

    // Conversions between user units and fractions of the area.
    double FraccionX(double x) const;
    double FraccionY(double y) const;
    double UsuarioX(double fx) const;
    double UsuarioY(double fy) const;

    // What is drawn, in order.
    const QList<OperacionDibujo>& Operaciones() const { return Operaciones_; }

protected:
    // Height of a line of text, in pixels.
    virtual int AltoTextoPixeles() const { return 15; }
    // Called after each change of what is drawn (a widget schedules a repaint).
    virtual void Cambiado() {}
    // Called after a change of the user scale (a widget moves its value labels).
    virtual void EscalaCambiada() {}
    // Called when the area is cleared, before Cambiado.
    virtual void Limpiado() {}

private:
    void Agregar(OperacionDibujo op);

    bool EscalaUsuario_ = false;
    double Izquierda_ = 0, Arriba_ = 0, AnchoU_ = 1, AltoU_ = 1;
    int AnchoLinea_ = 1;
    int Estilo_ = LINEA_CONTINUA;
    ColorDibujo Color_ = Colores::Negro;
    double CurrentX_ = 0, CurrentY_ = 0;
    QList<OperacionDibujo> Operaciones_;
};

// A value label: a text placed inside a picture area, of which the drawings set the text and
// the left edge (in the user units of the area that holds it). Font, alignment, colours and
// vertical place belong to the window that owns it.
class EtiquetaValor {
public:
    virtual ~EtiquetaValor();
    virtual void FijarTexto(const QString& Texto) = 0;
    virtual QString Texto() const = 0;
    virtual void FijarIzquierda(double x) = 0;
    virtual double Izquierda() const = 0;
};

// The recording surface: a fixed pixel size and nothing else; tests read Operaciones().
class AreaDibujoRegistro : public AreaDibujo {
public:
    explicit AreaDibujoRegistro(int AnchoPx = 400, int AltoPx = 300);
    int AnchoPixeles() const override { return AnchoPx_; }
    int AltoPixeles() const override { return AltoPx_; }
    // Number of Limpiar calls so far.
    int Limpiezas() const { return Limpiezas_; }

    // Convenience for assertions.
    QList<OperacionDibujo> Lineas(ColorDibujo c) const;
    QList<OperacionDibujo> Puntos() const;

protected:
    void Limpiado() override { ++Limpiezas_; }

private:
    int AnchoPx_, AltoPx_;
    int Limpiezas_ = 0;
};

class EtiquetaValorRegistro : public EtiquetaValor {
public:
    void FijarTexto(const QString& Texto) override {
        Texto_ = Texto;
        ++Cambios;
    }
    QString Texto() const override { return Texto_; }
    void FijarIzquierda(double x) override {
        Izquierda_ = x;
        ++Cambios;
    }
    double Izquierda() const override { return Izquierda_; }
    int Cambios = 0;

private:
    QString Texto_;
    double Izquierda_ = 0;
};
