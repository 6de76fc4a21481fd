/*
 * Defines the two DisenoEditor rows, one for input variables and one for output variables, and
 * maps tab keys to tab indices and back for either row. ListasEditor returns the fixed shape and
 * defuzzification-code lists, and builds a window caption from a row's prefix.
 */
#include "editors/DisenoEditor.h"

namespace {

// The input row: its second tab is the fuzzifier under key "D", and ValorActual is true, so this
// editor handles the current crisp value.
const DisenoEditor kEntrada{0,
                            QStringLiteral("FrmEntradaModificar"),
                            QStringLiteral("TabEntrada"),
                            QStringLiteral(" Modificador de Parámetros - E["),
                            QStringLiteral("D"),
                            {QStringLiteral("General:"), QStringLiteral("Difuminador:"),
                             QStringLiteral("Conjuntos Difusos:")},
                            {QStringLiteral("Características Generales de la variable de entrada"),
                             QStringLiteral("Características del Difusor"),
                             QStringLiteral("Características del Conjunto Difuso seleccionado")},
                            true};

// The output row: its second tab is the defuzzifier under key "O", and ValorActual is false.
const DisenoEditor kSalida{1,
                           QStringLiteral("FrmSalidaModificar"),
                           QStringLiteral("TabSalida"),
                           QStringLiteral(" Modificador de Parámetros - S["),
                           QStringLiteral("O"),
                           {QStringLiteral("General:"), QStringLiteral("Concresor:"),
                            QStringLiteral("Conjuntos Difusos:")},
                           {QStringLiteral("Características generales de la variable de entrada"),
                            QStringLiteral("Características del concresor"),
                            QStringLiteral("Características del conjunto difuso seleccionado")},
                           false};

} // namespace

const DisenoEditor& DisenoEditor::De(int Clase) {
    return Clase == 1 ? kSalida : kEntrada;
}

// "G" always gives 1 and "C" always gives 3, whichever the row. Only the second key differs, so
// "O" on the input row falls through to 0, as does an empty key.
int DisenoEditor::IndicePestana(const QString& Clave) const {
    if (Clave == QLatin1String("G"))
        return 1;
    if (Clave == ClaveSegunda)
        return 2;
    if (Clave == QLatin1String("C"))
        return 3;
    return 0;
}

// The inverse of IndicePestana: for 1 to 3 the round trip gives the same index back. Any other
// index gives an empty string, which IndicePestana maps to 0.
QString DisenoEditor::ClavePestana(int Indice) const {
    switch (Indice) {
    case 1:
        return QStringLiteral("G");
    case 2:
        return ClaveSegunda;
    case 3:
        return QStringLiteral("C");
    default:
        return QString();
    }
}

namespace ListasEditor {

QStringList FormasDifusor() {
    return {"Singleton", "Intervalo", "Triangulo", "Trapecio", "Trapecio Extendido"};
}

QStringList FormasConjunto() {
    return {"L", "Gamma", "Singleton", "Intervalo", "Triangulo", "Trapecio", "Trapecio Extendido"};
}

// The order of this list is the order in which the codes are offered, not numeric order.
QList<int> CodigosConcresor() {
    return {0, 103, 102, 101, 100, 115, 114, 110, 11, 111, 113, 112};
}

// For example, Clase 1, IdVariable 3 and Nombre "  NIVEL " give " Modificador de Parámetros -
// S[3]: NIVEL". Any Clase other than 1 takes the input prefix.
QString Titulo(int Clase, int IdVariable, const QString& Nombre) {
    return DisenoEditor::De(Clase).Prefijo + QString::number(IdVariable) + QStringLiteral("]: ") +
           Nombre.trimmed();
}

} // namespace ListasEditor
