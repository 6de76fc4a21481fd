#pragma once

// The fuzzy-set tab's work on whole sets and the new-set dialog's proposals: renaming a label
// with its rule terms, deleting a set with its terms, restoring the last deleted one, the
// proposed label and shape of a new set and the points of each shape. Clase is the ClaseEoS
// of the edited variable.

#include "model/Registros.h"

#include <QString>
#include <array>

namespace ConjuntosEditor {

// Navigation buttons by the number of sets c and the shown index n.
struct Navegacion {
    bool Anterior;
    bool Siguiente;
};
Navegacion BotonesNavegacion(int c, int n);
// The frame caption " Conjunto Difuso Nº n ".
QString TituloConjunto(int n);

// The label procedure: Texto is the box text, Cambio whether it was edited. Returns the text
// the box shows afterwards; Renombrada tells whether the set's label (and its rule terms)
// changed. A change of letter case alone changes nothing; an empty or taken label, or an
// unconfirmed change, puts the stored label back (Restaurada).
struct ResultadoEtiqueta {
    QString Caja;
    bool Renombrada = false;
    bool Restaurada = false;
};
ResultadoEtiqueta CambiarEtiqueta(Sistema& s, int Clase, int IdVariable, int IdConjDif,
                                  const QString& Texto, bool Cambio);

// The index shown after deleting set i of c sets.
int IndiceTrasEliminar(int c, int i);
// Deletes set IdConjDif (already confirmed): its rule terms first, then the set into Copia;
// IdConjDif becomes the index to show next. False for a set that does not exist.
bool EliminarConjDif(Sistema& s, int Clase, int IdVariable, int& IdConjDif, ConjuntoDifuso& Copia,
                     int& NumCopia);
// When the variable has no set left: the message, then the variable is passive.
void AvisoSinConjuntos(Sistema& s, int Clase, int IdVariable);

// Restoring the kept copy: the question, the universe test, a label that no other set of the
// variable has, appended as the last set (IdConjDif its index).
enum Restauracion { RESTAURAR_NO, RESTAURAR_FUERA, RESTAURAR_HECHO };
Restauracion Restaurar(Sistema& s, int Clase, int IdVariable, ConjuntoDifuso& Copia, int NumCopia,
                       int& IdConjDif);

// Appends a new set (the new-set dialog's "Aceptar") as the variable's last one, IdConjDif its
// index. False, with nothing added, for a variable that does not exist or when the variable
// would then no longer save into a file that opens again.
bool AñadirConjDif(Sistema& s, int Clase, int IdVariable, const ConjuntoDifuso& Nuevo,
                   int& IdConjDif);

// The new-set dialog: the label "ETIQUETA n" (n the number of sets) or, when taken, after
// its warning, "ETIQUETA " and a random number below 100 drawn until unused.
QString EtiquetaPropuesta(const Sistema& s, int Clase, int IdVariable);
// The shape proposed by the number of sets.
QString FormaPropuesta(int n);
// The points of a new set of that shape on the stored universe UD (label untouched).
void GenerarConjDif(const QString& Forma, const std::array<double, 2>& UD, ConjuntoDifuso& C);

} // namespace ConjuntosEditor
