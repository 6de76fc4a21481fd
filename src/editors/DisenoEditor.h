#pragma once

// What tells the input editor from the output editor: one row per kind of variable. The two
// windows are built by one design and read every difference from here.

#include <QString>
#include <QStringList>

struct DisenoEditor {
    int Clase;             // ClaseEoS: 0 input, 1 output
    QString NombreVentana; // objectName of the window
    QString NombreTab;     // the tab strip: "TabEntrada" / "TabSalida"
    QString Prefijo;       // caption " Modificador de Parámetros - E[" / "S["
    QString ClaveSegunda;  // key of the second tab: "D" fuzzifier, "O" defuzzifier
    QStringList Titulos;   // captions of the three tabs
    QStringList Ayudas;    // tool tips of the three tabs
    bool ValorActual;      // the current crisp value, its sequence and its check on "Aceptar"

    // The row of a kind (0 or 1); any other kind gives the input's row.
    static const DisenoEditor& De(int Clase);
    // Index 1 to 3 of the tab with that key; 0 when the kind has no such tab.
    int IndicePestana(const QString& Clave) const;
    QString ClavePestana(int Indice) const;
};

// The editors' fixed lists: the shape names offered by the fuzzifier and fuzzy-set shape
// lists, and the defuzzification codes offered, in their order.
namespace ListasEditor {
QStringList FormasDifusor();
QStringList FormasConjunto();
QList<int> CodigosConcresor();
// " Modificador de Parámetros - E[3]: NOMBRE".
QString Titulo(int Clase, int IdVariable, const QString& Nombre);
} // namespace ListasEditor
