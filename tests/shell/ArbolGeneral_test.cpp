/*
 * Checks the pure functions behind the general tree of a loaded system. NodosArbol turns a Sistema
 * and its ArchivoSistema into a flat, ordered list of nodes. Each node has a key of the form
 * SECTION\element and names its parent key in Padre. PartirClave splits such a key back into
 * section and element, and TextoAyuda, OrdenNodo and DetalleNodo map that pair to help text, a
 * double-click order and a detail panel. Keys naming an element no longer in the system fall back
 * to the section's behaviour or to nothing, and ClavesVariables follows keys across renumbering
 * when variables are removed.
 */
#include "shell/ArbolGeneral.h"

#include "common/Utilities.h"
#include "engine/InferEngine.h"
#include "model/Rules.h"
#include "support/Montajes.h"

#include <gtest/gtest.h>

using namespace ArbolGeneral;

namespace {

using Montajes::Term;

// Two inputs (the second passive), one passive output and three rules in the three states;
// the first rule is long enough to be cut.
Sistema SistemaPoblado() {
    Sistema s;
    // Padded with spaces: the expected user row shows it trimmed, with its case kept.
    s.Usuario = "  Ana Pérez ";
    // Lower case here; the tree shows the title upper-cased as CONTROL DE NIVEL.
    s.Titulo = "control de nivel";
    // Trimmed, then cut to 30 characters before the ellipsis: the first 30 characters of the
    // trimmed text end at "de los", so the row reads "Observaciones: Observaciones que pasan de
    // los...".
    s.Observaciones = "  Observaciones que pasan de los treinta caracteres  ";
    Entrada e1;
    e1.Nombre = "temperatura";
    Entrada e2;
    // In the tree the padding is trimmed and the name upper-cased (E[1]: PRESIÓN), while the help
    // text keeps it lower case.
    e2.Nombre = "  presión ";
    // A passive input gets icon ENP; e1, left in its default state, gets ENA.
    e2.Estado = EV_PASIVA;
    s.Entradas = {e1, e2};
    Salida sal;
    sal.Nombre = "válvula";
    // A passive output shows icon SAP.
    sal.Estado = EV_PASIVA;
    s.Salidas = {sal};
    Regla r0;
    // Terms name variables and labels in upper case; the rule text built from them starts with "SI
    // TEMPERATURA", as the populated test asserts.
    r0.Antecedentes = {Term("TEMPERATURA", "ALTA"), Term("PRESIÓN", "BAJA")};
    r0.Consecuentes = {Term("VÁLVULA", "ABIERTA")};
    // r1 starts as a copy of r0, so only its state and antecedents differ and it keeps r0's
    // consequent.
    Regla r1 = r0;
    r1.Estado = ER_SEMIACTIVA;
    r1.Antecedentes = {Term("TEMPERATURA", "ALTA")};
    // r2 differs from r1 only in state, so its row uses r1's text and only the icon changes, from
    // RES to REP.
    Regla r2 = r1;
    r2.Estado = ER_PASIVA;
    s.Reglas = {r0, r1, r2};
    // The expected rows take operator names from InferEngine's naming functions rather than
    // spelling them out, so only the codes matter here.
    s.MotorInferencia.OpImplicacion = 40;
    s.MotorInferencia.OpAgregacion.Codigo = 10;
    // AND and the comparison operator share code 0, and aggregation and OR share code 10, so the
    // tests compare two pairs of rows against the same two names.
    s.MotorInferencia.OpAND.Codigo = 0;
    s.MotorInferencia.OpOR.Codigo = 10;
    s.MotorInferencia.OpDifuminacion.Codigo = 0;
    return s;
}

// Expected row in the order Clave, Padre, Texto, Icono, Seccion, so each test writes its rows as
// brace lists in that order.
struct Fila {
    QString Clave, Padre, Texto, Icono;
    // True only for section headers, which carry icon CC in every expected list.
    bool Seccion;
};

// Compares position by position, so node order is part of what is checked. When the counts differ,
// the size assertion returns before the loop, so no index goes past either list.
void CompararNodos(const QList<Nodo>& nodos, const QList<Fila>& esperado) {
    ASSERT_EQ(nodos.size(), esperado.size());
    for (int i = 0; i < nodos.size(); ++i) {
        // Names the row's key in any failure reported below.
        SCOPED_TRACE(esperado[i].Clave.toStdString());
        // QStrings are compared as std::string so that failures print readable text.
        EXPECT_EQ(nodos[i].Clave.toStdString(), esperado[i].Clave.toStdString());
        EXPECT_EQ(nodos[i].Padre.toStdString(), esperado[i].Padre.toStdString());
        EXPECT_EQ(nodos[i].Texto.toStdString(), esperado[i].Texto.toStdString());
        EXPECT_EQ(nodos[i].Icono.toStdString(), esperado[i].Icono.toStdString());
        EXPECT_EQ(nodos[i].EsSeccion, esperado[i].Seccion);
    }
}

} // namespace

// An empty system still gets every section, and each list section has a single VACIO child with
// icon NADA.
TEST(ArbolGeneral, SistemaVacioTieneUnNodoVacioPorListaYCortaLaDescripcion) {
    Sistema s;
    s.MotorInferencia.OpImplicacion = 40;
    s.MotorInferencia.OpAgregacion.Codigo = 10;
    s.MotorInferencia.OpOR.Codigo = 10;
    ArchivoSistema a;
    // A path this short is shown whole inside "QOR (...)".
    a.Ruta = "/NUEVO.QOR";
    const QString imp = InferEngine::NombreImplicacion(40);
    const QString max = InferEngine::NombreOperadorTS(10);
    // The AND and comparison codes are left at their defaults here, and the expected rows name
    // them with code 0.
    const QString min = InferEngine::NombreOperadorTS(0);
    // If this name were empty, the implication row would only check its label prefix.
    ASSERT_FALSE(imp.isEmpty());
    // Empty observations still get the ellipsis ("Observaciones: ..."), while the user and title
    // rows end right after the colon and space.
    CompararNodos(
        NodosArbol(s, a),
        {{"RAIZ\\", "", "QOR (/NUEVO.QOR)", "FICHERO", false},
         {"DESCRIPCION\\", "RAIZ\\", "Descripción del Sistema", "CC", true},
         {"DESCRIPCION\\USUARIO", "DESCRIPCION\\", "Usuario: ", "USUARIO", false},
         {"DESCRIPCION\\TITULO", "DESCRIPCION\\", "Título: ", "TITULO", false},
         {"DESCRIPCION\\OBSERVACIONES", "DESCRIPCION\\", "Observaciones: ...", "OBSERVACIONES",
          false},
         {"ENTRADA\\", "RAIZ\\", "Variables de Entrada", "CC", true},
         {"ENTRADA\\VACIO", "ENTRADA\\", "< VACIO >", "NADA", false},
         {"SALIDA\\", "RAIZ\\", "Variables de Salida", "CC", true},
         {"SALIDA\\VACIO", "SALIDA\\", "< VACIO >", "NADA", false},
         {"REGLA\\", "RAIZ\\", "Conjunto de Reglas (B.Conocimiento)", "CC", true},
         {"REGLA\\VACIO", "REGLA\\", "< VACIO >", "NADA", false},
         {"MOTORINFERENCIA\\", "RAIZ\\", "Motor de Inferencia", "CC", true},
         {"MOTORINFERENCIA\\IMP", "MOTORINFERENCIA\\", "Op. IMPLICACIÓN: " + imp, "OPIMP", false},
         {"MOTORINFERENCIA\\OPAG", "MOTORINFERENCIA\\", "Op. AGREGACIÓN: " + max, "OPAG", false},
         {"MOTORINFERENCIA\\OPAND", "MOTORINFERENCIA\\", "Op. AND: " + min, "OPAND", false},
         {"MOTORINFERENCIA\\OPOR", "MOTORINFERENCIA\\", "Op. OR: " + max, "OPOR", false},
         {"MOTORINFERENCIA\\DIF", "MOTORINFERENCIA\\", "Op. COMPARACIÓN: " + min, "OPDIF", false}});
}

// Every element appears as a child of its section, keyed by its index, with an icon that follows
// kind and state: ENA/ENP for inputs, SAP for a passive output, and REA/RES/REP for active,
// semiactive and passive rules.
TEST(ArbolGeneral, SistemaPobladoMuestraCadaElementoConSuEstado) {
    const Sistema s = SistemaPoblado();
    ArchivoSistema a;
    // A long path is shown shortened.
    a.Ruta = "/home/ana/sistemas/planta/control.QOR";
    // The assertion makes sure the path is long enough for the shortening to change it; otherwise
    // the root row would not exercise it.
    const QString corta = Utilities::AbreviarRuta(a.Ruta);
    ASSERT_NE(corta, a.Ruta);
    const QList<Nodo> nodos = NodosArbol(s, a);
    // Rule texts come from Rules::TextoRegla, so the rows are checked against the same builder
    // rather than spelled out.
    const QString r0 = Rules::TextoRegla(s, 0);
    const QString r1 = Rules::TextoRegla(s, 1);
    // The fixture's first rule is longer than the cut, the second is not.
    ASSERT_GT(r0.size(), 30);
    ASSERT_TRUE(r0.startsWith("SI TEMPERATURA"));
    const QString imp = InferEngine::NombreImplicacion(40);
    const QString max = InferEngine::NombreOperadorTS(10);
    const QString min = InferEngine::NombreOperadorTS(0);
    // Every rule row is its text cut to 30 characters with "..." always appended, even when the
    // text is shorter than the cut, as r1's is.
    CompararNodos(
        nodos,
        {{"RAIZ\\", "", "QOR (" + corta + ")", "FICHERO", false},
         {"DESCRIPCION\\", "RAIZ\\", "Descripción del Sistema", "CC", true},
         {"DESCRIPCION\\USUARIO", "DESCRIPCION\\", "Usuario: Ana Pérez", "USUARIO", false},
         {"DESCRIPCION\\TITULO", "DESCRIPCION\\", "Título: CONTROL DE NIVEL", "TITULO", false},
         {"DESCRIPCION\\OBSERVACIONES", "DESCRIPCION\\",
          "Observaciones: Observaciones que pasan de los...", "OBSERVACIONES", false},
         {"ENTRADA\\", "RAIZ\\", "Variables de Entrada", "CC", true},
         {"ENTRADA\\0", "ENTRADA\\", "E[0]: TEMPERATURA", "ENA", false},
         {"ENTRADA\\1", "ENTRADA\\", "E[1]: PRESIÓN", "ENP", false},
         {"SALIDA\\", "RAIZ\\", "Variables de Salida", "CC", true},
         {"SALIDA\\0", "SALIDA\\", "S[0]: VÁLVULA", "SAP", false},
         {"REGLA\\", "RAIZ\\", "Conjunto de Reglas (B.Conocimiento)", "CC", true},
         {"REGLA\\0", "REGLA\\", "R[0]: " + r0.left(30) + "...", "REA", false},
         {"REGLA\\1", "REGLA\\", "R[1]: " + r1.left(30) + "...", "RES", false},
         {"REGLA\\2", "REGLA\\", "R[2]: " + r1.left(30) + "...", "REP", false},
         {"MOTORINFERENCIA\\", "RAIZ\\", "Motor de Inferencia", "CC", true},
         {"MOTORINFERENCIA\\IMP", "MOTORINFERENCIA\\", "Op. IMPLICACIÓN: " + imp, "OPIMP", false},
         {"MOTORINFERENCIA\\OPAG", "MOTORINFERENCIA\\", "Op. AGREGACIÓN: " + max, "OPAG", false},
         {"MOTORINFERENCIA\\OPAND", "MOTORINFERENCIA\\", "Op. AND: " + min, "OPAND", false},
         {"MOTORINFERENCIA\\OPOR", "MOTORINFERENCIA\\", "Op. OR: " + max, "OPOR", false},
         {"MOTORINFERENCIA\\DIF", "MOTORINFERENCIA\\", "Op. COMPARACIÓN: " + min, "OPDIF", false}});
    // Index 11 is REGLA\0, counting the root, the description header and its three rows, the input
    // header and two inputs, the output header and one output, and the rule header. 6 + 30 + 3 =
    // 39 characters shows the cut happened.
    EXPECT_EQ(nodos[11].Texto.size(), QString("R[0]: ").size() + 30 + 3);
}

// Every icon key a node can carry must be registered in ClavesListaIconos, which has 19 keys
// running from CC to REA.
TEST(ArbolGeneral, CadaIconoDelArbolEstaEnLaListaDeIconos) {
    const QStringList lista = ClavesListaIconos();
    ASSERT_EQ(lista.size(), 19);
    EXPECT_EQ(lista.first(), "CC");
    EXPECT_EQ(lista.last(), "REA");
    // A default ArchivoSistema is enough, since only icon keys are checked.
    for (const Nodo& n : NodosArbol(SistemaPoblado(), ArchivoSistema{}))
        EXPECT_TRUE(lista.contains(n.Icono)) << n.Icono.toStdString();
}

// Splits after the first backslash: the section keeps the backslash, and the element is the rest,
// further backslashes included.
TEST(ArbolGeneral, PartirClaveEnLaPrimeraBarra) {
    struct Caso {
        QString clave, seccion, elemento;
    } casos[] = {
        {"RAIZ\\", "RAIZ\\", ""},
        {"ENTRADA\\12", "ENTRADA\\", "12"},
        {"DESCRIPCION\\USUARIO", "DESCRIPCION\\", "USUARIO"},
        {"REGLA\\a\\b", "REGLA\\", "a\\b"},
        {"", "", ""},
    };
    for (const Caso& c : casos) {
        // Preset to non-empty values so the empty cases show both outputs are assigned, not left
        // as they were.
        QString s = "x", e = "y";
        PartirClave(c.clave, s, e);
        EXPECT_EQ(s, c.seccion) << c.clave.toStdString();
        EXPECT_EQ(e, c.elemento) << c.clave.toStdString();
    }
}

// Help text depends on section and element. Element names appear trimmed and in their stored case,
// unlike the upper-cased tree rows, and an unknown section yields an empty string.
TEST(ArbolGeneral, TextosDeAyudaPorNodo) {
    const Sistema s = SistemaPoblado();
    // A default system has no inputs, outputs or rules, so it serves for the VACIO rows and for
    // stale keys.
    const Sistema vacio;
    struct Caso {
        const Sistema* sis;
        QString seccion, elemento, texto;
    } casos[] = {
        {&s, "RAIZ\\", "",
         "Ubicación del archivo actualmente cargado (doble click para modificar ubicación)."},
        {&s, "DESCRIPCION\\", "", "Descripción del sistema actualmente cargado."},
        {&s, "DESCRIPCION\\", "USUARIO",
         "Usuario del actual sistema cargado (doble click para modificar)."},
        {&s, "DESCRIPCION\\", "TITULO",
         "Título del actual sistema cargado (doble click para modificar)."},
        {&s, "DESCRIPCION\\", "OBSERVACIONES",
         "Observaciones acerca del actual sistema cargado (doble click para modificar)."},
        {&s, "ENTRADA\\", "", "Conjunto de variables de entrada al sistema."},
        {&s, "ENTRADA\\", "1", "Doble click para visualizar los datos sobre presión."},
        {&vacio, "ENTRADA\\", "VACIO", "Sistema sin variables de entrada."},
        {&s, "SALIDA\\", "", "Conjunto de variables de salida al sistema."},
        {&s, "SALIDA\\", "0", "Doble click para visualizar los datos sobre válvula."},
        {&vacio, "SALIDA\\", "VACIO", "Sistema sin variables de salida."},
        {&s, "REGLA\\", "",
         "Conjunto de reglas que conforman la base de conocimiento del sistema."},
        {&s, "REGLA\\", "2", "Doble click para modificar los datos sobre la regla nº 2"},
        {&vacio, "REGLA\\", "VACIO", "Base de conocimiento sin reglas."},
        {&s, "MOTORINFERENCIA\\", "", "Características del motor de inferencia."},
        {&s, "MOTORINFERENCIA\\", "IMP", "Operador de Implicación, doble click para modificar."},
        {&s, "MOTORINFERENCIA\\", "DIF",
         "Operador de Comparación (T-Norma), doble click para modificar."},
        {&s, "MOTORINFERENCIA\\", "OPAG",
         "Operador de Agregación (S-Norma), doble click para modificar."},
        {&s, "MOTORINFERENCIA\\", "OPAND", "Operador AND (T-Norma), doble click para modificar."},
        {&s, "MOTORINFERENCIA\\", "OPOR", "Operador OR (S-Norma), doble click para modificar."},
        {&s, "OTRA\\", "1", ""},
        // An input deleted after its node was chosen: the section's text, never a crash.
        {&vacio, "ENTRADA\\", "1", "Conjunto de variables de entrada al sistema."},
    };
    // Both systems outlive the loop, so dereferencing each case's pointer is valid throughout.
    for (const Caso& c : casos)
        EXPECT_EQ(TextoAyuda(*c.sis, c.seccion, c.elemento).toStdString(), c.texto.toStdString())
            << (c.seccion + c.elemento).toStdString();
}

// The root saves as, description rows open the description, and existing elements open with their
// index. The engine rows open the inference options with index DIF 0, OPAND 1, OPOR 2, IMP 3 and
// OPAG 4, an order unlike the tree's. Headers, VACIO rows and stale indices give a
// default-constructed Orden.
TEST(ArbolGeneral, DobleClickPorNodo) {
    const Sistema s = SistemaPoblado();
    const Sistema vacio;
    struct Caso {
        const Sistema* sis;
        QString seccion, elemento;
        Orden orden;
    } casos[] = {
        {&s, "RAIZ\\", "", {Accion::GuardarComo, -1}},
        {&s, "DESCRIPCION\\", "USUARIO", {Accion::Descripcion, -1}},
        {&s, "DESCRIPCION\\", "TITULO", {Accion::Descripcion, -1}},
        {&s, "DESCRIPCION\\", "OBSERVACIONES", {Accion::Descripcion, -1}},
        {&s, "DESCRIPCION\\", "", {}},
        {&s, "ENTRADA\\", "1", {Accion::AbrirEntrada, 1}},
        {&s, "ENTRADA\\", "", {}},
        {&vacio, "ENTRADA\\", "VACIO", {}},
        {&s, "SALIDA\\", "0", {Accion::AbrirSalida, 0}},
        {&vacio, "SALIDA\\", "VACIO", {}},
        {&s, "REGLA\\", "2", {Accion::MostrarRegla, 2}},
        {&s, "REGLA\\", "", {}},
        {&vacio, "REGLA\\", "VACIO", {}},
        {&s, "MOTORINFERENCIA\\", "DIF", {Accion::OpcionesInferencia, 0}},
        {&s, "MOTORINFERENCIA\\", "OPAND", {Accion::OpcionesInferencia, 1}},
        {&s, "MOTORINFERENCIA\\", "OPOR", {Accion::OpcionesInferencia, 2}},
        {&s, "MOTORINFERENCIA\\", "IMP", {Accion::OpcionesInferencia, 3}},
        {&s, "MOTORINFERENCIA\\", "OPAG", {Accion::OpcionesInferencia, 4}},
        {&s, "MOTORINFERENCIA\\", "", {Accion::OpcionesInferenciaUltima, -1}},
        {&s, "", "", {}},
        // Keys recorded before a deletion name elements that are gone: nothing happens.
        {&s, "ENTRADA\\", "2", {}},
        {&s, "SALIDA\\", "1", {}},
        {&s, "REGLA\\", "3", {}},
        {&vacio, "REGLA\\", "0", {}},
    };
    for (const Caso& c : casos) {
        // Type and index are compared separately, so a wrong index shows even when the action
        // matches.
        const Orden o = OrdenNodo(*c.sis, c.seccion, c.elemento);
        EXPECT_EQ(o.Tipo, c.orden.Tipo) << (c.seccion + c.elemento).toStdString();
        EXPECT_EQ(o.Indice, c.orden.Indice) << (c.seccion + c.elemento).toStdString();
    }
}

// Only a key naming an existing input, output or rule selects that panel with its index. Anything
// else, including the text "-1" and indices past the end, falls back to the general panel with -1.
TEST(ArbolGeneral, PanelDeDetallePorNodoYClaveCaducada) {
    const Sistema s = SistemaPoblado();
    struct Caso {
        QString seccion, elemento;
        Panel tipo;
        int indice;
    } casos[] = {
        {"ENTRADA\\", "0", Panel::Entrada, 0},
        {"SALIDA\\", "0", Panel::Salida, 0},
        {"REGLA\\", "1", Panel::Regla, 1},
        {"RAIZ\\", "", Panel::General, -1},
        {"ENTRADA\\", "", Panel::General, -1},
        {"ENTRADA\\", "VACIO", Panel::General, -1},
        {"MOTORINFERENCIA\\", "IMP", Panel::General, -1},
        {"ENTRADA\\", "5", Panel::General, -1},
        {"SALIDA\\", "1", Panel::General, -1},
        {"REGLA\\", "-1", Panel::General, -1},
    };
    for (const Caso& c : casos) {
        const Detalle d = DetalleNodo(s, c.seccion, c.elemento);
        EXPECT_EQ(d.Tipo, c.tipo) << (c.seccion + c.elemento).toStdString();
        EXPECT_EQ(d.Indice, c.indice) << (c.seccion + c.elemento).toStdString();
    }
}

// NombresDe records the variable names before a change. Renumeracion compares them with the system
// afterwards and, through LugarVariable, maps each old key to its new one, or to an empty key when
// the element is gone.
TEST(ArbolGeneral, LasClavesDeLasVariablesLasSiguenAlRenumerarse) {
    const Sistema s = SistemaPoblado();
    const ClavesVariables::Nombres antes = ClavesVariables::NombresDe(s);
    // The lambda fixes the before-snapshot, so every variant system is compared against the same
    // original.
    auto trasCambio = [&](const Sistema& ahora) {
        return ClavesVariables::Renumeracion(antes, ahora, LugarVariable);
    };
    Sistema sin = s;
    // Removing input 0 shifts input 1 down to index 0, while keys of other sections, headers
    // included, map to themselves.
    sin.Entradas.removeFirst();
    const ClavesVariables::Renumeracion claves = trasCambio(sin);
    EXPECT_TRUE(claves.Cambiada());
    const struct {
        const char* antes;
        const char* ahora;
    } casos[] = {
        {"ENTRADA\\0", ""}, // the input deleted
        {"ENTRADA\\1", "ENTRADA\\0"},
        {"ENTRADA\\", "ENTRADA\\"},
        {"SALIDA\\0", "SALIDA\\0"},
        {"REGLA\\1", "REGLA\\1"},
        {"RAIZ\\", "RAIZ\\"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(claves(c.antes), c.ahora) << c.antes;

    // A name changed in place, or a variable added at the end, renames nothing.
    Sistema otra = s;
    // A rename in place and an output appended at the end are not renumbering, so Cambiada stays
    // false although names differ.
    otra.Entradas[0].Nombre = "caudal";
    otra.Salidas << otra.Salidas.at(0);
    otra.Salidas[1].Nombre = "bomba";
    EXPECT_FALSE(trasCambio(otra).Cambiada());
    // The last output deleted: its node goes.
    Sistema sinSalida = s;
    // With no outputs left, the old SALIDA\0 maps to an empty key while the VACIO key maps to
    // itself.
    sinSalida.Salidas.clear();
    const ClavesVariables::Renumeracion sinElla = trasCambio(sinSalida);
    EXPECT_TRUE(sinElla.Cambiada());
    EXPECT_EQ(sinElla("SALIDA\\0"), "");
    EXPECT_EQ(sinElla("SALIDA\\VACIO"), "SALIDA\\VACIO");
}
