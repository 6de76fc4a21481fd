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
// Whether the variable, with O written as that object, still saves into a file that opens.
bool ObjetoGuardable(const Sistema& s, int Clase, int IdVariable, int TipoObjeto, int IdConjDif,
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

// What a selection was made on: the variable, the object, the set, the list key, the shape,
// every basic point and extended pair of the object and the variable's universe. A selection
// is used only while all of it still matches the system (a universe change or a purge moves
// or removes sets without changing an index or a shape); otherwise it is dropped.
struct Firma {
    int Clase = -1;
    int IdVariable = -1;
    int TipoObjeto = -1;
    int IdConjDif = -1;
    QString Clave;
    QString Forma;
    std::array<double, 4> PB{0, 0, 0, 0};
    QList<double> PE;
    std::array<double, 2> UD{0, 0};
    bool Valida() const { return Clase >= 0; }
    bool operator==(const Firma&) const = default;
};
// The signature of the object of P in the system as it is now, for the list key Clave; an
// invalid one when the object does not exist.
Firma FirmaDe(const Sistema& s, int Clase, int IdVariable, const PuntoSeleccionado& P,
              const QString& Clave);

// ---- What the editors call: every step reads the object as it is now ----

// Picks the point of key Clave of the object (TipoObjeto, IdConjDif) of the variable into P
// and records in F what it was picked on. F is left invalid when the object does not exist.
Seleccion Elegir(const Sistema& s, int Clase, int IdVariable, int TipoObjeto, int IdConjDif,
                 const QString& Clave, PuntoSeleccionado& P, Firma& F);
// Whether the selection F still matches the system.
bool Vigente(const Sistema& s, const Firma& F);
// While F is current: reads its object into O and computes P's limits again from it (a side
// its row does not limit keeps what P held). False, with nothing changed, once it has expired.
bool Refrescar(const Sistema& s, const Firma& F, PuntoSeleccionado& P, Objeto& O);

// The check of a typed coordinate of the selection F. The text is read as every box reads a
// number (Numeros::LeerValor); the limits are those of the object as it is now. Accepted: P.X
// (P.Y) takes the value.
enum Comprobacion { ACEPTADA, RECHAZADA, CADUCADA };
Comprobacion ComprobarX(const Sistema& s, const Firma& F, PuntoSeleccionado& P,
                        const QString& Texto, QString& Mensaje);
Comprobacion ComprobarY(const Sistema& s, const Firma& F, PuntoSeleccionado& P,
                        const QString& Texto, QString& Mensaje);
// The candidate of an X arrow from the selection as it is now (false once it has expired).
bool Flecha(const Sistema& s, const Firma& F, PuntoSeleccionado& P, bool Arriba, double& Candidato,
            double& Paso);

// Writes the accepted coordinates of P into the object of F by the rules of its shape, and F
// follows the object. False, with nothing written, when the selection has expired, the shape
// has no such point, or the points would not save into a file that opens again.
bool AplicarSeleccion(Sistema& s, Firma& F, PuntoSeleccionado& P);

// ---- Extended points of an object (TipoObjeto, IdConjDif) of the variable ----

// Removes the pair whose x stands at index K into Kept (false, nothing changed, otherwise).
bool EliminarPExtendido(Sistema& s, int Clase, int IdVariable, int TipoObjeto, int IdConjDif, int K,
                        std::array<double, 2>& Kept);
// Puts a new (or the kept) point back into the object: only into an extended trapezoid,
// checked there as a new point (its neighbours, Y in [0, 1], no equal point), and only when
// the object still saves. False, with the reason in Mensaje, when refused.
bool InsertarPExtendido(Sistema& s, int Clase, int IdVariable, int TipoObjeto, int IdConjDif,
                        double X, double Y, QString& Mensaje);
// The reason given when the object is not an extended trapezoid.
QString MensajeSinPExtendidos();

} // namespace EdicionPuntos
