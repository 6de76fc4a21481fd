/*
 * Draws a system's fuzzy sets, the input fuzzifier, plain grids and sequence plots onto AreaDibujo
 * surfaces. Each drawing first maps a data rectangle onto its area with AjustarMargenes, which
 * turns margins given as fractions of the pixel size into data units. Grids, ticks and label
 * positions are then laid out from those returned margins. Variables are found by kind and index
 * through Buscar, and an unknown one makes the drawing do nothing. Set shapes come from FuzzySets
 * as flat (x, y) lists and are drawn segment by segment, and the overloads without a Sistema read
 * Kernel::SistemaActual.
 */
#include "geometry/Graphs.h"

#include "common/Numeros.h"
#include "geometry/FuzzySets.h"
#include "model/InOut.h"
#include "model/Kernel.h"

#include <cmath>

namespace Graphs {

namespace {

constexpr ColorDibujo Blanco = Colores::Blanco;
constexpr ColorDibujo Amarillo = Colores::Amarillo;

// What the drawings read of a variable of either kind.
struct Variable {
    // All three pointers point into the Sistema given to Buscar and stay null until a lookup
    // succeeds.
    const std::array<double, 2>* UD = nullptr;
    const QList<ConjuntoDifuso>* Conjuntos = nullptr;
    const Entrada* E = nullptr; // inputs only
};

// Returns false for an unknown Tipo or an out-of-range Id and leaves v untouched. For an output E
// stays null, so any use of v.E must first check that Tipo is CLASE_ENTRADA.
bool Buscar(const Sistema& s, int Tipo, int Id, Variable& v) {
    if (Tipo == CLASE_ENTRADA && Id >= 0 && Id < s.Entradas.size()) {
        v.E = &s.Entradas[Id];
        v.UD = &v.E->UniversoDiscurso;
        v.Conjuntos = &v.E->ConjDifusos;
        return true;
    }
    if (Tipo == CLASE_SALIDA && Id >= 0 && Id < s.Salidas.size()) {
        v.UD = &s.Salidas[Id].UniversoDiscurso;
        v.Conjuntos = &s.Salidas[Id].ConjDifusos;
        return true;
    }
    return false;
}

// A range narrower than 0.004 is shown on [-1, 1].
void Rango(double a, double b, double& Min, double& Max) {
    Min = a;
    Max = b;
    if (std::abs(Max - Min) < 0.004) {
        Min = -1;
        Max = 1;
    }
}

// The bounds come from MinimoMostrado and MaximoMostrado of the universe, and Rango then widens a
// degenerate span.
void RangoVariable(const Variable& v, double& Min, double& Max) {
    Rango(MinimoMostrado(*v.UD), MaximoMostrado(*v.UD), Min, Max);
}

// Joins consecutive (x, y) pairs, so a flat list of n values gives n/2 - 1 segments; fewer than
// four values draw nothing.
void Segmentos(AreaDibujo& a, const QList<double>& plana, ColorDibujo c) {
    for (qsizetype k = 0; k + 3 < plana.size(); k += 2)
        a.Linea(plana[k], plana[k + 1], plana[k + 2], plana[k + 3], c);
}

// The highlighted form of a curve: each segment with yellow dots of 6 pixels at its ends.
void SegmentosResaltados(AreaDibujo& a, const QList<double>& plana) {
    // The width is switched on every pair, 6 for the dots and 2 for the line, so the area is left
    // at width 2.
    for (qsizetype k = 0; k + 3 < plana.size(); k += 2) {
        a.FijarAnchoLinea(6);
        a.Punto(plana[k], plana[k + 1], Amarillo);
        a.Punto(plana[k + 2], plana[k + 3], Amarillo);
        a.FijarAnchoLinea(2);
        a.Linea(plana[k], plana[k + 1], plana[k + 2], plana[k + 3], Amarillo);
    }
}

// Grid, axes and ticks of one area of the full view. The extensions differ between the sets
// area and the fuzzifier area; they are passed in data units.
struct Ejes {
    double ExtValor;     // the value axis runs on past Max by this much
    double ExtTicksPert; // length of the membership ticks
    double ExtPert;      // the membership axis runs on above 1 by this much
    double TickValor;    // the value ticks hang this far below 0
};

// With DH divisions the loop draws horizontal lines at 0, PasoY, 2·PasoY and so on; DH = 4 gives
// lines at 0, 0.25, 0.5, 0.75 and 1. When DH is 1 only the y = 0 line is drawn, and DV works the
// same way for the verticals. The first horizontal line is the value axis and the first vertical
// line is the membership axis, and only these two get the extensions.
void RejillaConEjes(AreaDibujo& a, double Min, double Max, double PasoX, float PasoY, int DV,
                    int DH, const Ejes& e) {
    float y = 0;
    for (int i = 1; i <= DH + 1; ++i) {
        a.Linea(Min, y, i == 1 ? Max + e.ExtValor : Max, y, Blanco);
        if (DH == 1)
            break;
        y += PasoY;
    }
    // Five membership ticks at quarter steps, and below them three value ticks at Min, the
    // midpoint and Max.
    for (double yt : {0.0, 0.25, 0.5, 0.75, 1.0})
        a.Linea(Min - e.ExtTicksPert, yt, Min, yt, Blanco);
    double x = Min;
    for (int i = 1; i <= DV + 1; ++i) {
        a.Linea(x, 0, x, i == 1 ? 1 + e.ExtPert : 1, Blanco);
        if (DV == 1)
            break;
        x += PasoX;
    }
    for (double xt : {Min, (Min + Max) / 2, Max})
        a.Linea(xt, -e.TickValor, xt, 0, Blanco);
}

// The plain grid of the grid drawings: [0, 1] x [0, 1], no axes or ticks.
void Rejilla(AreaDibujo& a, int DV, int DH) {
    // Both counts are raised to at least 1, so the steps below never divide by zero.
    DV = qMax(1, DV);
    DH = qMax(1, DH);
    a.Limpiar();
    AjustarMargenes(a, 0, 1, 0, 1, 5 / 100.0, 5 / 100.0, 12 / 100.0, 18 / 100.0);
    const float PasoX = 1.0f / float(DV);
    const float PasoY = 1.0f / float(DH);
    a.FijarAnchoLinea(1);
    float y = 0;
    // The positions build up in float, so with DH = 3 the last line lands only near 1 and not
    // exactly on it.
    for (int i = 1; i <= DH + 1; ++i) {
        a.Linea(0, y, 1, y, Blanco);
        if (DH == 1)
            break;
        y += PasoY;
    }
    float x = 0;
    for (int i = 1; i <= DV + 1; ++i) {
        a.Linea(x, 0, x, 1, Blanco);
        if (DV == 1)
            break;
        x += PasoX;
    }
}

// Secuencia draws dots and an optional red mark with a 10% left margin. Valores draws dots without
// the mark, and Variable draws the bare line.
enum class ClaseSecuencia { Secuencia, Valores, Variable };

// The abscissas run on [0, 1], and the vertical span ends at Maximo and is |Maximo - Minimo| tall.
// The axes are drawn at y = Minimo and at x = 0.
void Secuencia(ClaseSecuencia clase, double Minimo, double Maximo, const QList<double>& X,
               const QList<double>& V, ColorDibujo Color, int Ancho, AreaDibujo& a, bool Marcar,
               double XMarca, double YMarca) {
    const double izquierdo = clase == ClaseSecuencia::Secuencia ? 10 / 100.0 : 5 / 100.0;
    AjustarMargenes(a, 0, 1, Maximo - std::abs(Maximo - Minimo), Maximo, izquierdo, 5 / 100.0,
                    12 / 100.0, 18 / 100.0);
    a.FijarAnchoLinea(Ancho);
    a.Linea(0, Minimo, 1, Minimo, Blanco);
    a.Linea(0, Minimo, 0, Maximo, Blanco);
    // State j sits at X(j - 1); a shorter list of positions ends the line where it ends.
    const qsizetype N = qMin(V.size() - 1, X.size());
    const bool puntos = clase != ClaseSecuencia::Variable;
    if (puntos && N >= 1) {
        a.FijarAnchoLinea(8);
        a.Punto(X[0], V[1], Color);
        a.FijarAnchoLinea(Ancho);
    }
    // Each segment joins state j to state j + 1, and a dot is drawn at the far end; the first dot
    // was drawn before the loop.
    for (qsizetype j = 1; j <= N - 1; ++j) {
        a.FijarAnchoLinea(Ancho);
        a.Linea(X[j - 1], V[j], X[j], V[j + 1], Color);
        if (puntos) {
            a.FijarAnchoLinea(8);
            a.Punto(X[j], V[j + 1], Color);
        }
    }
    if (clase == ClaseSecuencia::Secuencia && Marcar) {
        a.FijarAnchoLinea(10);
        a.Punto(XMarca, YMarca, Colores::Rojo);
    }
    if (puntos)
        a.FijarAnchoLinea(Ancho);
}

} // namespace

// A set code (CD_) and a fuzzifier code (DF_) of the same shape share a colour. L and gamma appear
// here only as set codes, and any other value is drawn in black.
ColorDibujo ColorTipo(int Tipo) {
    switch (Tipo) {
    case CD_SINGLETON:
    case DF_SINGLETON:
        return Colores::Blanco;
    case CD_INTERVALO:
    case DF_INTERVALO:
        return Colores::Cian;
    case CD_L:
    case CD_GAMMA:
        return Colores::Azul;
    case CD_TRIANGULO:
    case DF_TRIANGULO:
        return Colores::Rojo;
    case CD_TRAPECIO:
    case DF_TRAPECIO:
        return Colores::Verde;
    case CD_TRAPECIO_EXTENDIDO:
    case DF_TRAPECIO_EXTENDIDO:
        return Colores::Magenta;
    default:
        return Colores::Negro;
    }
}

// Worked numbers for AltoTexto = 15: Abajo = (90 + 4) / 5 + 2 = 20 and Arriba = (75 + 3) / 4 + 22
// / 3 + 2 = 19 + 7 + 2 = 28. The added constants make each integer division round up.
RotulosVista MargenesRotulos(int AltoTexto) {
    // The ticks hang a sixth of the lower margin below 0, and the axis runs a third of it
    // past 1; a heading takes a quarter more than a line, for the accents of its capitals.
    const int abajo = (AltoTexto * 6 + 4) / 5 + 2;
    return {abajo, (AltoTexto * 5 + 3) / 4 + (abajo + 2) / 3 + 2};
}

namespace {
// A margin fraction raised to hold Pixeles in an area of that height, never past 2/5 of it.
double AlMenos(double Fraccion, int Pixeles, int Alto) {
    // Example: a fraction of 0.13 with 20 pixels in a 100-pixel area rises to 0.2, and in a
    // 40-pixel area it stops at 0.4. A zero height is read as 1, which avoids a division by zero.
    return std::max(Fraccion, std::min(0.4, double(Pixeles) / std::max(1, Alto)));
}
} // namespace

// The margins l, r, b and t are fractions of the area's width and height in pixels. Example: an
// area 200 pixels wide with l = r = 0.05 leaves a 180-pixel plot; for Rx = 9 that is 0.05 units
// per pixel, so each side margin is 0.5 units and the scale spans 10 units. A zero, negative or
// non-finite span becomes 1, so Rx = 0 at x0 = 3 shows [2.5, 3.5]. The margins are returned in
// data units.
Margenes AjustarMargenes(AreaDibujo& a, double x0, double Rx, double y0, double y1, double l,
                         double r, double b, double t) {
    double Ry = y1 - y0;
    if (!(Rx > 0) || !std::isfinite(Rx)) {
        x0 -= 0.5;
        Rx = 1;
    }
    if (!(Ry > 0) || !std::isfinite(Ry)) {
        y1 += 0.5;
        Ry = 1;
    }
    const double W = a.Ancho(), H = a.Alto();
    Margenes m{W * l, W * r, H * b, H * t};
    const double fx = Rx / (W - m.Izquierdo - m.Derecho);
    const double fy = Ry / (H - m.Inferior - m.Superior);
    m.Izquierdo *= fx;
    m.Derecho *= fx;
    m.Inferior *= fy;
    m.Superior *= fy;
    // The origin is the top-left corner (x0 minus the left margin, y1 plus the top margin), and
    // the height is passed negated.
    a.Escala(x0 - m.Izquierdo, y1 + m.Superior, m.Izquierdo + Rx + m.Derecho,
             -(Ry + m.Inferior + m.Superior));
    return m;
}

// The steps run in order: both areas are cleared, both are scaled, the captions are placed, the
// grids are drawn, and the shapes are traced over the grid. The fuzzifier area is used only for
// inputs, and for an output PBoxDifusor is ignored. The fuzzifier's range runs from its first
// stored point to its fourth.
void DibujarConjuntosDifusos(const Sistema& s, int Tipo, int IdVariable, AreaDibujo& PBoxConjuntos,
                             EtiquetaValor& LblCabecera, EtiquetaValor& LblMin,
                             EtiquetaValor& LblMed, EtiquetaValor& LblMax, AreaDibujo* PBoxDifusor,
                             EtiquetaValor* LblMinD, EtiquetaValor* LblMedD, EtiquetaValor* LblMaxD,
                             int IdConjDif, bool MarcarDifusor, const AjustesDibujo& Ajustes) {
    Variable v;
    if (!Buscar(s, Tipo, IdVariable, v))
        return;
    const bool entrada = Tipo == CLASE_ENTRADA;
    AreaDibujo* difusor = entrada ? PBoxDifusor : nullptr;
    const int DV = qMax(1, Ajustes.DivisionesVerticales);
    const int DH = qMax(1, Ajustes.DivisionesHorizontales);

    PBoxConjuntos.Limpiar();
    if (difusor)
        difusor->Limpiar();

    double Min, Max, MinD = 0, MaxD = 0;
    RangoVariable(v, Min, Max);
    if (entrada)
        Rango(v.E->Difusor.PBasicos[0], v.E->Difusor.PBasicos[3], MinD, MaxD);

    const RotulosVista rotulos = MargenesRotulos(PBoxConjuntos.AltoLineaTexto());
    const int alto = PBoxConjuntos.AltoPixeles();
    // The bottom and top fractions are raised by AlMenos so the value captions and the heading fit
    // the area's pixel height.
    const Margenes m = AjustarMargenes(PBoxConjuntos, Min, std::abs(Max - Min), 0, 1, 7 / 100.0,
                                       2 / 100.0, AlMenos(13 / 100.0, rotulos.Abajo, alto),
                                       AlMenos(12 / 100.0, rotulos.Arriba, alto));
    Margenes md{};
    if (difusor) {
        const RotulosVista rd = MargenesRotulos(difusor->AltoLineaTexto());
        md = AjustarMargenes(*difusor, MinD, std::abs(MaxD - MinD), 0, 1, 12 / 100.0, 5 / 100.0,
                             AlMenos(12 / 100.0, rd.Abajo, difusor->AltoPixeles()), 12 / 100.0);
    }

    const double PasoX = std::abs(Max - Min) / DV;
    const float PasoY = 1.0f / float(DH);
    const double PasoXD = std::abs(MaxD - MinD) / DV;

    // Value labels: each caption starts a little left of its own abscissa.
    if (entrada) {
        // The caption shift is 0.3 of a step when there are more than three divisions and 0.05
        // otherwise. For example, a step of 0.5 with DV = 4 shifts each caption by 0.15.
        const double desp = PasoXD * (DV > 3 ? 3.0 : 0.5) / 10;
        const std::pair<EtiquetaValor*, double> etiquetas[] = {
            {LblMinD, MinD}, {LblMedD, (MinD + MaxD) / 2}, {LblMaxD, MaxD}};
        for (auto [lbl, x] : etiquetas) {
            if (!lbl)
                continue;
            lbl->FijarTexto(Numeros::Fijo4(x));
            lbl->FijarIzquierda(x - desp);
        }
    }
    // The same rule for the sets area uses 0.19 or 0.025 of a step.
    const double desp = PasoX * (DV > 3 ? 1.9 : 0.25) / 10;
    LblMin.FijarTexto(Numeros::Fijo4(Min) + QLatin1Char(' ') +
                      InOut::TextoUnidadesEoS(s, Tipo, IdVariable));
    LblMin.FijarIzquierda(Min - desp);
    LblMed.FijarTexto(Numeros::Fijo4((Min + Max) / 2));
    LblMed.FijarIzquierda((Min + Max) / 2 - desp);
    LblMax.FijarTexto(Numeros::Fijo4(Max));
    LblMax.FijarIzquierda(Max - desp);

    if (IdConjDif < 0)
        LblCabecera.FijarTexto(QStringLiteral("C. DIFUSOS - ETIQUETAS LINGÜÍSTICAS"));
    else
        LblCabecera.FijarTexto(QStringLiteral("ETIQUETA SELECCIONADA: << ") +
                               InOut::EtiquetaEoS(s, Tipo, IdVariable, IdConjDif) +
                               QStringLiteral(" >>"));

    if (difusor)
        difusor->FijarAnchoLinea(1);
    PBoxConjuntos.FijarAnchoLinea(1);

    // The axis extensions and tick lengths are fixed fractions of this area's margins, which are
    // already in data units.
    RejillaConEjes(PBoxConjuntos, Min, Max, PasoX, PasoY, DV, DH,
                   {m.Izquierdo / 7, m.Izquierdo / 7, m.Inferior / 3, m.Inferior / 6});
    if (difusor)
        RejillaConEjes(*difusor, MinD, MaxD, PasoXD, PasoY, DV, DH,
                       {md.Izquierdo / 5, md.Izquierdo / 7, md.Inferior / 3, md.Inferior / 7});

    // An output never shows a fuzzifier. An input with MarcarDifusor highlights its fuzzifier and
    // no set (-1); otherwise the set IdConjDif is highlighted.
    if (!entrada)
        TrazarConjuntosDifusos(s, CLASE_SALIDA, IdVariable, PBoxConjuntos, nullptr, IdConjDif,
                               false);
    else if (MarcarDifusor)
        TrazarConjuntosDifusos(s, CLASE_ENTRADA, IdVariable, PBoxConjuntos, difusor, -1, true);
    else
        TrazarConjuntosDifusos(s, CLASE_ENTRADA, IdVariable, PBoxConjuntos, difusor, IdConjDif,
                               false);
}

void DibujarConjuntosDifusos(int Tipo, int IdVariable, AreaDibujo& PBoxConjuntos,
                             EtiquetaValor& LblCabecera, EtiquetaValor& LblMin,
                             EtiquetaValor& LblMed, EtiquetaValor& LblMax, AreaDibujo* PBoxDifusor,
                             EtiquetaValor* LblMinD, EtiquetaValor* LblMedD, EtiquetaValor* LblMaxD,
                             int IdConjDif, bool MarcarDifusor, const AjustesDibujo& Ajustes) {
    DibujarConjuntosDifusos(Kernel::SistemaActual, Tipo, IdVariable, PBoxConjuntos, LblCabecera,
                            LblMin, LblMed, LblMax, PBoxDifusor, LblMinD, LblMedD, LblMaxD,
                            IdConjDif, MarcarDifusor, Ajustes);
}

// Draws over whatever the areas already hold and neither clears them nor sets their scale, so a
// caller must have scaled them first.
void TrazarConjuntosDifusos(const Sistema& s, int Tipo, int IdVariable, AreaDibujo& PBoxConjuntos,
                            AreaDibujo* PBoxDifusor, int IdConjDif, bool MarcarDifusor) {
    Variable v;
    if (!Buscar(s, Tipo, IdVariable, v))
        return;
    QList<double> plana;
    // For an output PBoxDifusor is ignored, because v.E is null there.
    if (Tipo == CLASE_ENTRADA && PBoxDifusor) {
        AreaDibujo& a = *PBoxDifusor;
        const Difusor& d = v.E->Difusor;
        a.FijarAnchoLinea(2);
        const ColorDibujo c = ColorTipo(d.Tipo);
        // The extended trapezoid is drawn from its polyline centred on 0; the other shapes
        // from their four points as stored.
        if (d.Tipo == DF_TRAPECIO_EXTENDIDO) {
            FuzzySets::PoligonalDifusor(*v.E, plana, -1);
        } else {
            const auto& P = d.PBasicos;
            plana = {P[0], 0, P[1], 1, P[2], 1, P[3], 0};
        }
        if (!MarcarDifusor) {
            Segmentos(a, plana, c);
        } else if (d.Tipo == DF_TRAPECIO_EXTENDIDO) {
            SegmentosResaltados(a, plana);
        } else {
            // The four points first, then the three sides.
            a.FijarAnchoLinea(6);
            for (qsizetype k = 0; k + 1 < plana.size(); k += 2)
                a.Punto(plana[k], plana[k + 1], Amarillo);
            a.FijarAnchoLinea(2);
            Segmentos(a, plana, Amarillo);
        }
    }
    const QList<ConjuntoDifuso>& conjuntos = *v.Conjuntos;
    if (conjuntos.isEmpty())
        return;
    PBoxConjuntos.FijarAnchoLinea(2);
    for (qsizetype k = 0; k < conjuntos.size(); ++k) {
        // Extender is false, so the 0, 0 bounds are not read. PoligonalConjunto clears plana
        // before it fills the list, so one list serves every set. An IdConjDif of -1 matches no k,
        // so no set is highlighted.
        FuzzySets::PoligonalConjunto(conjuntos[k], plana, false, 0, 0);
        if (k == IdConjDif)
            SegmentosResaltados(PBoxConjuntos, plana);
        else
            Segmentos(PBoxConjuntos, plana, ColorTipo(conjuntos[k].Tipo));
    }
}

void TrazarConjuntosDifusos(int Tipo, int IdVariable, AreaDibujo& PBoxConjuntos,
                            AreaDibujo* PBoxDifusor, int IdConjDif, bool MarcarDifusor) {
    TrazarConjuntosDifusos(Kernel::SistemaActual, Tipo, IdVariable, PBoxConjuntos, PBoxDifusor,
                           IdConjDif, MarcarDifusor);
}

void DibujarVariable(const Sistema& s, int Tipo, int IdVariable, AreaDibujo& Picture) {
    Variable v;
    if (!Buscar(s, Tipo, IdVariable, v))
        return;
    Picture.Limpiar();
    double Min, Max;
    RangoVariable(v, Min, Max);
    AjustarMargenes(Picture, Min, std::abs(Max - Min), 0, 1, 5 / 100.0, 5 / 100.0, 12 / 100.0,
                    18 / 100.0);
    TrazarEtiquetas(s, Tipo, IdVariable, Picture);
}

void DibujarVariable(int Tipo, int IdVariable, AreaDibujo& Picture) {
    DibujarVariable(Kernel::SistemaActual, Tipo, IdVariable, Picture);
}

void TrazarEtiquetas(const Sistema& s, int Tipo, int IdVariable, AreaDibujo& Picture) {
    Variable v;
    // An unknown variable or an empty set list leaves Picture untouched. The scale must already be
    // set, as DibujarVariable does before calling here.
    if (!Buscar(s, Tipo, IdVariable, v) || v.Conjuntos->isEmpty())
        return;
    Picture.FijarAnchoLinea(2);
    // The output window redraws its sets on every change of an input: the scratch polyline
    // keeps its capacity from one drawing to the next, so a redraw allocates nothing.
    thread_local QList<double> plana;
    for (const ConjuntoDifuso& c : *v.Conjuntos) {
        FuzzySets::PoligonalConjunto(c, plana, false, 0, 0);
        Segmentos(Picture, plana, ColorTipo(c.Tipo));
    }
}

void TrazarEtiquetas(int Tipo, int IdVariable, AreaDibujo& Picture) {
    TrazarEtiquetas(Kernel::SistemaActual, Tipo, IdVariable, Picture);
}

void DibujarRejilla(AreaDibujo& Picture, const AjustesDibujo& Ajustes) {
    Rejilla(Picture, Ajustes.DivisionesVerticales, Ajustes.DivisionesHorizontales);
}

void DibujarRejillaMuestra(AreaDibujo& Picture, int Verticales, int Horizontales) {
    Rejilla(Picture, Verticales, Horizontales);
}

void DibujarPoligonal(const QList<double>& X, const QList<double>& Y, ColorDibujo Color, int Ancho,
                      AreaDibujo& Picture, bool Marcar, double XPunto, double YPunto) {
    // Points beyond the shorter list are ignored. The horizontal extent runs from the first
    // abscissa to the last, and the vertical extent is fixed at [0, 1].
    const qsizetype n = qMin(X.size(), Y.size());
    if (n < 2)
        return;
    AjustarMargenes(Picture, X[0], std::abs(X[n - 1] - X[0]), 0, 1, 5 / 100.0, 5 / 100.0,
                    12 / 100.0, 18 / 100.0);
    Picture.FijarAnchoLinea(Ancho);
    for (qsizetype i = 0; i + 1 < n; ++i)
        Picture.Linea(X[i], Y[i], X[i + 1], Y[i + 1], Color);
    if (Marcar) {
        Picture.FijarAnchoLinea(10);
        Picture.Punto(XPunto, YPunto, Color);
    }
    // The width is reset so the 10-pixel mark does not carry over into later lines.
    Picture.FijarAnchoLinea(Ancho);
}

void DibujarMarcaValor(double XMin, double XMax, double Valor, ColorDibujo Color, int Ancho,
                       AreaDibujo& Picture) {
    AjustarMargenes(Picture, XMin, std::abs(XMax - XMin), 0, 1, 5 / 100.0, 5 / 100.0, 12 / 100.0,
                    18 / 100.0);
    Picture.FijarAnchoLinea(Ancho);
    // i takes the values 0, 2, 4 and 6, giving four dashes over [0, 1/7], [2/7, 3/7], [4/7, 5/7]
    // and [6/7, 1].
    for (int i = 0; i <= 6; i += 2)
        Picture.Linea(Valor, i / 7.0, Valor, (i + 1) / 7.0, Color);
}

// The only sequence form that can draw the red mark at (XMarca, YMarca).
void DibujarSecuencia(double Minimo, double Maximo, const QList<double>& Posiciones,
                      const QList<double>& Valores, ColorDibujo Color, int Ancho,
                      AreaDibujo& Picture, bool Marcar, double XMarca, double YMarca) {
    Secuencia(ClaseSecuencia::Secuencia, Minimo, Maximo, Posiciones, Valores, Color, Ancho, Picture,
              Marcar, XMarca, YMarca);
}

void DibujarSecuenciaValores(double Minimo, double Maximo, const QList<double>& Posiciones,
                             const QList<double>& Valores, ColorDibujo Color, int Ancho,
                             AreaDibujo& Picture) {
    Secuencia(ClaseSecuencia::Valores, Minimo, Maximo, Posiciones, Valores, Color, Ancho, Picture,
              false, 0, 0);
}

// The line alone, without dots, and with the narrower left margin.
void DibujarSecuenciaVariable(double Minimo, double Maximo, const QList<double>& Posiciones,
                              const QList<double>& Valores, ColorDibujo Color, int Ancho,
                              AreaDibujo& Picture) {
    Secuencia(ClaseSecuencia::Variable, Minimo, Maximo, Posiciones, Valores, Color, Ancho, Picture,
              false, 0, 0);
}

} // namespace Graphs
