/*
 * Checks the functions that turn one input or output of a system into the rows of its window's
 * tree, its title, icon and position text, and that read back what a node key means and what a
 * click on it does. Nodos gives each row a key, its parent's key, its text and an icon name. A key
 * is a node code and the variable index, with a set index between them for set rows. One sample
 * system feeds every test, and the last test maps keys across the deletion of an input.
 */
#include "windows/ArbolVariable.h"

#include "engine/Defuzzy.h"
#include "support/Montajes.h"

#include <gtest/gtest.h>

using namespace ArbolVariable;
using Montajes::Conjunto;

namespace {

// Input 1 has two sets, the second with extended points, and a fuzzifier with extended points;
// input 0 has none of either. Output 0 has one set with extended points.
Sistema Ejemplo() {
    Sistema s;
    Entrada vacia;
    vacia.Nombre = "vacia";
    vacia.Observaciones = "  corta  ";
    // The universe is stored 0.001 wider on each side than the tree shows it: -1.001 to 1.001
    // appears as [-1; 1], and the same holds for the other two variables below.
    vacia.UniversoDiscurso = {-1.001, 1.001};
    vacia.Difusor.Tipo = DF_SINGLETON;
    // Four basic points; the tree pairs them in order with the degrees 0, 1, 1 and 0.
    vacia.Difusor.PBasicos = {-0.0015, -0.0005, 0.0005, 0.0015};
    vacia.Estado = EV_PASIVA;
    // The Valores row shows only the first value, with four decimals (0.12345 appears as 0,1234),
    // followed by "; ...".
    vacia.VCrisps = {0.12345};

    Entrada e;
    e.Nombre = "nivel";
    e.Unidades = "metros";
    e.UndSigla = "m";
    // Sixty characters: the tree shows the first fifty and then "...". Input 0's short text is
    // shown trimmed with "..." after it, and an output with no text shows "..." alone.
    e.Observaciones = QString(60, QLatin1Char('x'));
    e.Secuencia.Nombre = "LINEAL";
    e.UniversoDiscurso = {-0.001, 10.001};
    e.Difusor.Tipo = DF_TRAPECIO_EXTENDIDO;
    e.Difusor.PBasicos = {-1, -0.5, 0.5, 1};
    // Extended points come in pairs of position and degree, here one pair shown as (-0,75:0,5).
    // Input 0 has none, so its fuzzifier has no extended-points row.
    e.Difusor.PExtendidos = {-0.75, 0.5};
    // Set points are shown as stored, -0.001 included, unlike the universe.
    e.ConjDifusos = {Conjunto("bajo", CD_L, -0.001, 0, 2, 5),
                     Conjunto("Alto", CD_TRAPECIO_EXTENDIDO, 5, 8, 9, 10, {6, 0.5, 7, 0.9})};
    e.VCrisps = QList<double>(25, 2.5);
    s.Entradas = {vacia, e};

    Salida o;
    o.Nombre = "valvula";
    o.UniversoDiscurso = {-0.001, 100.001};
    // Concresor 0 is shown as "Centro de Gravedad (CoG)". Estado is left as constructed, and the
    // tree shows it as Activa.
    o.Concresor = 0;
    o.ConjDifusos = {Conjunto("abierta", CD_TRAPECIO_EXTENDIDO, 50, 90, 100, 100, {70, 0.4})};
    s.Salidas = {o};
    return s;
}

// One expected tree row, in the order Nodos lists them; the texts are UTF-8 so the accented ones
// compare as written.
struct NodoEsperado {
    const char* Clave;
    const char* Padre;
    const char* Texto;
    const char* Icono;
};

// The size assertion returns from the function before the loop, so a short list is never indexed
// past its end; SCOPED_TRACE tags each failure with the row's key.
void Comparar(const QList<Nodo>& n, const std::vector<NodoEsperado>& esperado) {
    ASSERT_EQ(n.size(), qsizetype(esperado.size()));
    for (size_t k = 0; k < esperado.size(); ++k) {
        SCOPED_TRACE(esperado[k].Clave);
        EXPECT_EQ(n[k].Clave, QString::fromUtf8(esperado[k].Clave));
        EXPECT_EQ(n[k].Padre, QString::fromUtf8(esperado[k].Padre));
        EXPECT_EQ(n[k].Texto, QString::fromUtf8(esperado[k].Texto));
        EXPECT_EQ(n[k].Icono, QString::fromUtf8(esperado[k].Icono));
    }
}

} // namespace

TEST(ArbolVariableTest, EntradaConConjuntosYPuntosExtendidos) {
    const Sistema s = Ejemplo();
    // Rows come in display order, not key order: Estado (12) before Nombre (11), and Actual and
    // Secuencia (25, 26) right under Valores. Names and labels appear upper-cased.
    Comparar(
        Nodos(s, CLASE_ENTRADA, 1),
        {
            {"10\\1", "", "Entrada [1]: ", "EN"},
            {"12\\1", "10\\1", "Estado: Activa", "Activa"},
            {"11\\1", "10\\1", "Nombre: NIVEL", "NOM"},
            {"13\\1", "10\\1", "S.Unidades en: metros [m]", "UNID"},
            {"14\\1", "10\\1",
             "Observaciones: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...", "OBS"},
            {"15\\1", "10\\1", "Valores: [2,5; ...]", "VALORES"},
            {"25\\1", "15\\1", "Actual: 2,5", "VACTUAL"},
            {"26\\1", "15\\1", "Secuencia: LINEAL", "SECUENCIA"},
            {"16\\1", "10\\1", "Universo de Discurso: [0; 10]", "UNIV"},
            {"17\\1", "10\\1", "Difuminador: Trapecio Extendido", "Trapecio Extendido"},
            {"18\\1", "17\\1", "Tipo: Trapecio Extendido", "Trapecio Extendido"},
            {"19\\1", "17\\1", "P.Básicos: [(-1:0); (-0,5:1); (0,5:1); (1:0)]", "PBASICOS"},
            {"20\\1", "17\\1", "P.Extendidos: [(-0,75:0,5)]", "PEXTENDIDOS"},
            {"20\\0\\1", "10\\1", "C.Difuso [0]: BAJO", "L"},
            {"21\\0\\1", "20\\0\\1", "Etiqueta: BAJO", "ETI"},
            {"22\\0\\1", "20\\0\\1", "Tipo: L", "L"},
            {"23\\0\\1", "20\\0\\1", "P.Básicos: [(-0,001:0); (0:1); (2:1); (5:0)]", "PBASICOS"},
            {"20\\1\\1", "10\\1", "C.Difuso [1]: ALTO", "Trapecio Extendido"},
            {"21\\1\\1", "20\\1\\1", "Etiqueta: ALTO", "ETI"},
            {"22\\1\\1", "20\\1\\1", "Tipo: Trapecio Extendido", "Trapecio Extendido"},
            {"23\\1\\1", "20\\1\\1", "P.Básicos: [(5:0); (8:1); (9:1); (10:0)]", "PBASICOS"},
            {"24\\1\\1", "20\\1\\1", "P.Extendidos: [(6:0,5); (7:0,9)]", "PEXTENDIDOS"},
        });
    // The title has a leading blank and keeps the name as stored; the position text is index over
    // count, here input 1 of 2.
    EXPECT_EQ(Titulo(s, CLASE_ENTRADA, 1), " nivel - Variable de Entrada [1]");
    EXPECT_EQ(TextoPosicion(s, CLASE_ENTRADA, 1), "1 / 2");
    EXPECT_EQ(IconoTitulo(s, CLASE_ENTRADA, 1), "ENTRADA_ACTIVA");
}

TEST(ArbolVariableTest, EntradaSinConjuntosNiPuntosExtendidos) {
    const Sistema s = Ejemplo();
    // With no sets or extended points the tree stops at the fuzzifier's basic points: twelve rows
    // against input 1's twenty-two.
    Comparar(Nodos(s, CLASE_ENTRADA, 0),
             {
                 {"10\\0", "", "Entrada [0]: ", "EN"},
                 {"12\\0", "10\\0", "Estado: Pasiva", "Pasiva"},
                 {"11\\0", "10\\0", "Nombre: VACIA", "NOM"},
                 // No abbreviation: the trailing blank stays.
                 {"13\\0", "10\\0", "S.Unidades en:  ", "UNID"},
                 {"14\\0", "10\\0", "Observaciones: corta...", "OBS"},
                 {"15\\0", "10\\0", "Valores: [0,1234; ...]", "VALORES"},
                 {"25\\0", "15\\0", "Actual: 0,1234", "VACTUAL"},
                 {"26\\0", "15\\0", "Secuencia: ", "SECUENCIA"},
                 {"16\\0", "10\\0", "Universo de Discurso: [-1; 1]", "UNIV"},
                 {"17\\0", "10\\0", "Difuminador: Singleton", "Singleton"},
                 {"18\\0", "17\\0", "Tipo: Singleton", "Singleton"},
                 {"19\\0", "17\\0", "P.Básicos: [(-0,0015:0); (-0,0005:1); (0,0005:1); (0,0015:0)]",
                  "PBASICOS"},
             });
    // The passive state picks the PASIVA title icon.
    EXPECT_EQ(IconoTitulo(s, CLASE_ENTRADA, 0), "ENTRADA_PASIVA");
    // An index that names no variable gives an empty tree and title.
    EXPECT_TRUE(Nodos(s, CLASE_ENTRADA, 2).isEmpty());
    // A negative index is out of range just as one past the end is; the sample has one output, so
    // index 1 names none.
    EXPECT_TRUE(Nodos(s, CLASE_SALIDA, -1).isEmpty());
    EXPECT_TRUE(Titulo(s, CLASE_SALIDA, 1).isEmpty());
}

TEST(ArbolVariableTest, SalidaConYSinConjuntos) {
    Sistema s = Ejemplo();
    // An output's tree has no fuzzifier: codes 10 to 16 come before the sets, 16 being the
    // concresor and 20 the set row.
    Comparar(
        Nodos(s, CLASE_SALIDA, 0),
        {
            {"10\\0", "", "Salida [0]: ", "SA"},
            {"12\\0", "10\\0", "Estado: Activa", "Activa"},
            {"11\\0", "10\\0", "Nombre: VALVULA", "NOM"},
            {"13\\0", "10\\0", "S.Unidades en:  ", "UNID"},
            {"14\\0", "10\\0", "Observaciones: ...", "OBS"},
            {"15\\0", "10\\0", "Universo de Discurso: [0; 100]", "UNIV"},
            {"16\\0", "10\\0", "Concresor: Centro de Gravedad (CoG)", "CON"},
            {"20\\0\\0", "10\\0", "C.Difuso [0]: ABIERTA", "Trapecio Extendido"},
            {"21\\0\\0", "20\\0\\0", "Etiqueta: ABIERTA", "ETI"},
            {"22\\0\\0", "20\\0\\0", "Tipo: Trapecio Extendido", "Trapecio Extendido"},
            {"23\\0\\0", "20\\0\\0", "P.Básicos: [(50:0); (90:1); (100:1); (100:0)]", "PBASICOS"},
            {"24\\0\\0", "20\\0\\0", "P.Extendidos: [(70:0,4)]", "PEXTENDIDOS"},
        });
    EXPECT_EQ(Titulo(s, CLASE_SALIDA, 0), " valvula - Salida [0]");
    s.Salidas[0].ConjDifusos.clear();
    // Emptying the sets and making the output passive changes both the row count and the icon.
    s.Salidas[0].Estado = EV_PASIVA;
    // Without sets the tree is the root and its six fixed rows, 7 in all.
    EXPECT_EQ(Nodos(s, CLASE_SALIDA, 0).size(), 7);
    EXPECT_EQ(IconoTitulo(s, CLASE_SALIDA, 0), "SALIDA_PASIVA");
    // Output index 0 of 1.
    EXPECT_EQ(TextoPosicion(s, CLASE_SALIDA, 0), "0 / 1");
}

// CodigoNodo takes the kind (0 for inputs, 1 for outputs, as the help texts of the next test
// show), the part of the key and the key. Part 0 gives the leading code when that kind has it,
// otherwise 0: inputs accept 17 and 26 but not 27, 9 or a non-number; outputs accept 16 and 24 but
// not 17 or 25. Part 1 gives the set index of a three-field key, and 0 for a two-field key such as
// "20\2".
TEST(ArbolVariableTest, CodigoDeNodoPorClase) {
    struct Caso {
        int Tipo, Parte;
        const char* Clave;
        int Codigo;
    } casos[] = {
        {0, 0, "17\\2", 17},   {0, 0, "26\\0", 26}, {0, 0, "27\\0", 0},
        {0, 0, "9\\0", 0},     {0, 0, "x\\0", 0},   {0, 0, "22\\1\\2", 22},
        {0, 1, "22\\1\\2", 1}, {0, 1, "20\\2", 0},  {1, 0, "16\\0", 16},
        {1, 0, "17\\0", 0},    {1, 0, "25\\0", 0},  {1, 0, "24\\3\\0", 24},
        {1, 1, "24\\3\\0", 3},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CodigoNodo(c.Tipo, c.Parte, QString::fromUtf8(c.Clave)), c.Codigo) << c.Clave;
}

// Each case clicks a key at a position in the tree and checks the whole answer: whether it acts,
// the tab letter, the set index (-1 when none), what to redraw and the help text. The same code
// can mean different nodes by kind and position: 15 and 16 are different nodes for inputs and
// outputs.
TEST(ArbolVariableTest, TablaDePulsaciones) {
    using P = Posicion;
    struct Caso {
        int Tipo;
        P Donde;
        const char* Clave;
        bool Valida;
        const char* Pestaña;
        int ConjDif;
        Dibujo Redibujar;
        const char* Ayuda;
    } casos[] = {
        {0, P::Raiz, "10\\1", true, "", -1, Dibujo::Ninguno, "Variable de entrada al sistema"},
        {0, P::RamaBajoRaiz, "17\\1", true, "D", -1, Dibujo::Difusor,
         "Difuminador de la entrada (doble click para modificar)"},
        // Code 20 below the root is set j; below the fuzzifier it is its extended points.
        {0, P::RamaBajoRaiz, "20\\2\\1", true, "C", 2, Dibujo::Conjunto,
         "Conjunto Difuso [2] (doble click para modificar)"},
        {0, P::HojaProfunda, "20\\1", true, "D", -1, Dibujo::Ninguno,
         "Parámetros Extendidos del Difuminador (doble click para modificar)"},
        {0, P::HojaProfunda, "23\\3\\1", true, "C", 3, Dibujo::Ninguno,
         "Parámetros Básicos del Conjunto Difuso actual (doble click para modificar)"},
        {0, P::HojaProfunda, "26\\1", true, "G", -1, Dibujo::Ninguno,
         "Secuencia de valores (doble click para modificar)"},
        {0, P::HojaBajoRaiz, "16\\1", true, "G", -1, Dibujo::Ninguno,
         "Rango de valores permitidos de la variable en el sistema (doble click para modificar)"},
        // A code its position does not list does nothing.
        {0, P::HojaBajoRaiz, "17\\1", false, "", -1, Dibujo::Ninguno, ""},
        {1, P::HojaBajoRaiz, "15\\0", true, "G", -1, Dibujo::Ninguno,
         "Universo de discurso, es decir, rango de valores permitidos de la variable en el "
         "sistema (doble click para modificar)"},
        {1, P::HojaBajoRaiz, "16\\0", true, "O", -1, Dibujo::Ninguno,
         "Concresor o defuzzificador de la variable de salida (doble click para modificar)"},
        {1, P::RamaBajoRaiz, "20\\1\\0", true, "C", 1, Dibujo::Conjunto,
         "Conjunto Difuso [1] (doble click para modificar)"},
        {1, P::HojaProfunda, "21\\0\\0", true, "C", 0, Dibujo::Ninguno,
         "Etiqueta asociada al conjunto difuso actual (doble click para modificar)"},
        {1, P::RamaBajoRaiz, "15\\0", false, "", -1, Dibujo::Ninguno, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Clave);
        // An invalid click comes back with an empty tab and help, set -1 and nothing to redraw, as
        // both false cases expect.
        const Pulsacion p = PulsarNodo(c.Tipo, c.Donde, QString::fromUtf8(c.Clave));
        EXPECT_EQ(p.Valida, c.Valida);
        EXPECT_EQ(p.Pestaña, QString::fromUtf8(c.Pestaña));
        EXPECT_EQ(p.ConjDif, c.ConjDif);
        EXPECT_EQ(p.Redibujar, c.Redibujar);
        EXPECT_EQ(p.Ayuda, QString::fromUtf8(c.Ayuda));
    }
}

// The window on "nivel" keeps its nodes when the input before it is deleted: each key of its
// tree names the same node of the tree the window then shows; deleted itself, no key stays.
TEST(ArbolVariableTest, LasClavesSiguenALaVariableRenumerada) {
    const Sistema s = Ejemplo();
    Sistema sin = s;
    sin.Entradas.removeFirst();
    // Renumeracion gets the variable names before the change, the system after it, and a function
    // that reads a key's variable place. It maps each old key to the key of the same node in the
    // new system, or to an empty string when that variable is gone.
    const ClavesVariables::Renumeracion claves(
        ClavesVariables::NombresDe(s), sin,
        [](const QString& clave) { return LugarVariable(CLASE_ENTRADA, clave); });
    // Input 1 before is input 0 after, so both trees have the same rows in the same order, and
    // each old key must map to the new key in the same row.
    const QList<Nodo> antes = Nodos(s, CLASE_ENTRADA, 1);
    const QList<Nodo> ahora = Nodos(sin, CLASE_ENTRADA, 0);
    ASSERT_EQ(antes.size(), ahora.size());
    for (qsizetype k = 0; k < antes.size(); ++k)
        EXPECT_EQ(claves(antes[k].Clave), ahora[k].Clave) << antes[k].Clave.toStdString();
    for (const Nodo& n : Nodos(s, CLASE_ENTRADA, 0))
        EXPECT_EQ(claves(n.Clave), QString()) << n.Clave.toStdString();
}
