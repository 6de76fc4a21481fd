/*
 * Maps defuzzifier codes to the picture name and description shown by the output editor's tab,
 * using one static table searched by code. The offered codes and their display names come from
 * ListasEditor and Defuzzy, not from this table. Rows flagged PorEtiquetas get the shared text
 * kComun put in front of their own description.
 */
#include "editors/InfoConcresores.h"

#include "editors/DisenoEditor.h"
#include "engine/Defuzzy.h"

#include <QStringList>

namespace InfoConcresores {

namespace {

// One table row; an empty Imagen means the method has no picture.
struct Fila {
    int Codigo;
    const char16_t* Imagen;
    const char16_t* Descripcion;
    bool PorEtiquetas; // the description starts with the text common to the label methods
};

const char16_t* const kComun =
    u"Método basado directamente en los conjuntos difusos previos a la fase de agregación y sus "
    u"características (G: MoM (PMC), S: ÁREA, W: CoG, H: ALTURA).";

// The methods with a picture, then the codes that have only a description.
constexpr Fila kFilas[] = {
    {0, u"COG",
     u"Cálculo del centro de gravedad sobre el conjunto difuso resultante de la fase de "
     u"agregación.",
     false},
    {103, u"COG_M_AL",
     u"Este método está basado en el conjunto de mayor ALTURA, de éste se devolverá su CoG.", true},
    {102, u"COG_M_AR",
     u"Este método está basado en el conjunto de mayor AREA, de éste se devolverá su CoG.", true},
    {101, u"COG_P_AL", u"Este método está basado en el CoG.", true},
    {100, u"COG_P_AR", u"Este método está basado en el CoG.", true},
    {115, u"PMC_M_AL",
     u"Este método está basado en el conjunto de mayor ALTURA, de éste se devolverá su G.", true},
    {114, u"PMC_M_AR",
     u"Este método está basado en el conjunto más importante de AREA, de éste se devolverá su G.",
     true},
    {110, u"PMC_MED", u"Este método está basado en el PMC, devuelve su media.", true},
    {11, u"PMC_MED_MAX",
     u"Cálculo de la media de los valores que maximizan al conjunto difuso resultante de la "
     u"fase de agregación.",
     false},
    {111, u"PMC_MED_MINMAX",
     u"Este método está basado en el PMC, devuelve el valor medio del G mínimo y máximo.", true},
    {113, u"PMC_P_AL", u"Este método está basado en el PMC.", true},
    {112, u"PMC_P_AR", u"Este método está basado en el PMC.", true},
    {10, u"",
     u"Cálculo del menor valor de los que maximizan al conjunto difuso resultante de la fase de "
     u"agregación.",
     false},
    {12, u"",
     u"Cálculo del mayor valor de los que maximizan al conjunto difuso resultante de la fase de "
     u"agregación.",
     false},
    {20, u"", u"Centro de Área (CoA).", false},
    {21, u"", u"CoA de valores importantes.", false},
};

// Linear search that returns the first row with the code, or nullptr; the callers turn nullptr
// into an empty string.
const Fila* Buscar(int Codigo) {
    for (const Fila& f : kFilas)
        if (f.Codigo == Codigo)
            return &f;
    return nullptr;
}

} // namespace

// The copy is taken once, on the first call, and the same list is returned from then on.
const QList<int>& CodigosLista() {
    // The editor's own list of offered codes: one table, here and in the window.
    static const QList<int> codigos = ListasEditor::CodigosConcresor();
    return codigos;
}

QStringList NombresLista() {
    QStringList r;
    for (int c : CodigosLista())
        r << Defuzzy::NombreConcresor(c);
    return r;
}

QString ImagenConcresor(int Codigo) {
    const Fila* f = Buscar(Codigo);
    // Codes 10, 12, 20 and 21 have an empty Imagen, so they give the same empty string as an
    // unknown code.
    return f ? QString::fromUtf16(f->Imagen) : QString();
}

QString DescripcionConcresor(int Codigo) {
    const Fila* f = Buscar(Codigo);
    if (!f)
        return QString();
    const QString propia = QString::fromUtf16(f->Descripcion);
    // For code 101 this gives kComun, a blank, then "Este método está basado en el CoG.".
    return f->PorEtiquetas ? QString::fromUtf16(kComun) + QLatin1Char(' ') + propia : propia;
}

} // namespace InfoConcresores
