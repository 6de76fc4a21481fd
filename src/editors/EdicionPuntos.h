#pragma once

// Editing the points of a fuzzifier or a fuzzy set one at a time: the items of the point
// lists, the selection of a point with its limits, the writing of an edited point by the
// rules of its shape, the steps of the arrows and the checks of a typed coordinate. The
// object is given as its shape name ("Singleton" ... "Trapecio Extendido"), its four basic
// abscissas and its extended points; Difusor tells the input's fuzzifier from a fuzzy set.

#include "model/Registros.h"

#include <QList>
#include <QString>
#include <array>

namespace EdicionPuntos {

// The object a point belongs to.
struct Objeto {
    QString Forma;
    std::array<double, 4> PB{0, 0, 0, 0};
    QList<double> PE;
    std::array<double, 2> UD{0, 0}; // the variable's stored universe
    bool Difusor = false;
};

// Reads the object of the edited variable (Clase, IdVariable): the fuzzifier (TipoObjeto 0)
// or set IdConjDif. False when it does not exist (nothing read).
bool Leer(const Sistema& s, int Clase, int IdVariable, int TipoObjeto, int IdConjDif, Objeto& O);
// Writes the points of O back (false when the object does not exist).
bool Escribir(Sistema& s, int Clase, int IdVariable, int TipoObjeto, int IdConjDif,
              const Objeto& O);

struct Item {
    QString Clave;
    QString Texto;
};
// The basic-point list: the letters the shape lets the user move, with the abscissa shown
// and the fixed membership. The fuzzifier knows only its five shapes.
QList<Item> ItemsBasicos(const Objeto& O);
// The extended-point list (only for "Trapecio Extendido"): "E0->(1.5:0.3)" keyed "E0".
QList<Item> ItemsExtendidos(const Objeto& O);

// What a selection shows. A null text leaves the control as it was.
struct Seleccion {
    bool Fila = false;      // the shape has that letter
    bool XEditable = true;  // false on a Singleton fuzzifier
    bool Extendido = false; // an extended point: Y box, Y arrows and delete enabled
    QString Letra;
    QString TextoX;
    QString TextoY;
    QString TextoMin;
    QString TextoMax;
};
// Selects the point of the list key Clave ("A" to "D", "E" and the index of its x) of O into
// P. For a set IdConjDif is written into P; the fuzzifier leaves it.
Seleccion SeleccionarPunto(PuntoSeleccionado& P, const Objeto& O, int IdConjDif,
                           const QString& Clave);

// Writes P.X (and P.Y for an extended point) into O by the rules of its shape. False when
// the shape has no such point (nothing written).
bool AplicarPunto(const PuntoSeleccionado& P, Objeto& O);

// The candidate of an X arrow from P.X, with its step in Paso.
double CandidatoX(const PuntoSeleccionado& P, const Objeto& O, bool Arriba, double& Paso);
// The candidate of a Y arrow: 0.1 up or down, within [0, 1].
double CandidatoY(double Y, bool Arriba);

// The check of a typed X (false when refused). For the extended trapezoid a refusal has a
// reason in Mensaje; the other shapes refuse silently (Mensaje empty).
bool ValidarX(const PuntoSeleccionado& P, const Objeto& O, double x, QString& Mensaje);
// The check of a typed Y of an extended point.
bool ValidarY(const PuntoSeleccionado& P, const Objeto& O, double y, QString& Mensaje);

// What a selection was made on. A selection is applied only while the object still matches:
// same variable, object, set, shape and, for an extended point, the same pair at its index.
struct Firma {
    int Clase = -1;
    int IdVariable = -1;
    int TipoObjeto = -1;
    int IdConjDif = -1;
    QString Forma;
    int Punto = -1;
    double Ex = 0;
    double Ey = 0;
    bool operator==(const Firma&) const = default;
};
Firma FirmaDe(const Sistema& s, int Clase, int IdVariable, const PuntoSeleccionado& P);

} // namespace EdicionPuntos
