/*
 * Builds, from the loaded system alone, what a variable window shows: its title, its position
 * text, its icon keys and the flat node list of its data tree. It also decides what a click on a
 * node means. Nodos checks the index with Existe and hands over to NodosEntrada or NodosSalida.
 * These append a root and then, through NodosGenerales and NodosConjuntos, its children; each node
 * names its parent by key, so the list is in fill order. Every key starts with a node code and
 * ends with the variable index, and PulsarNodo reads the code back with CodigoNodo and looks up
 * kind, position and code in kFilas.
 */
#include "windows/ArbolVariable.h"

#include "common/Numeros.h"
#include "engine/Defuzzy.h"
#include "model/InOut.h"
#include "model/Inputs.h"
#include "model/Outputs.h"
#include "model/Points.h"

#include <QStringList>

namespace ArbolVariable {

namespace {

// True only for a non-negative index below the count of the kind's list; a Tipo that is neither
// input nor output gives false. Example: output index 2 in a system with two outputs gives false.
bool Existe(const Sistema& s, int Tipo, int i) {
    if (i < 0)
        return false;
    return Tipo == CLASE_ENTRADA ? i < s.Entradas.size()
                                 : Tipo == CLASE_SALIDA && i < s.Salidas.size();
}

// Key of a node outside any set, code first and variable index last: Clave(12, 3) gives "12\3".
// Keeping the index as the last part is what LugarVariable relies on.
QString Clave(int codigo, int i) {
    return QStringLiteral("%1\\%2").arg(codigo).arg(i);
}

// Key of a set's node, with the set index in the middle: ClaveConjunto(20, 1, 3) gives "20\1\3".
// From it CodigoNodo reads code 20 (part 0) and set 1 (part 1), and LugarVariable finds variable
// 3.
QString ClaveConjunto(int codigo, int j, int i) {
    return QStringLiteral("%1\\%2\\%3").arg(codigo).arg(j).arg(i);
}

// The general nodes both kinds share: state, name, units, observations.
void NodosGenerales(const Sistema& s, int Tipo, int i, QList<Nodo>& n, const QString& raiz,
                    const QString& unidades, const QString& observaciones) {
    // The state text is both the shown value and the node's icon key.
    const QString estado = InOut::TextoEstado(s, Tipo, i);
    // Codes 11 to 14 hang straight under the root and get no children, so a click on them counts
    // as HojaBajoRaiz.
    n.append({Clave(12, i), raiz, QStringLiteral("Estado: ") + estado, estado});
    n.append({Clave(11, i), raiz, QStringLiteral("Nombre: ") + InOut::NombreEoS(s, Tipo, i),
              QStringLiteral("NOM")});
    n.append({Clave(13, i), raiz,
              QStringLiteral("S.Unidades en: ") + unidades + QStringLiteral(" ") +
                  InOut::TextoUnidadesEoS(s, Tipo, i),
              QStringLiteral("UNID")});
    // The dots follow whatever the length of the observations.
    n.append({Clave(14, i), raiz,
              QStringLiteral("Observaciones: ") + observaciones.left(50) + QStringLiteral("..."),
              QStringLiteral("OBS")});
}

// Appends one branch per fuzzy set j (code 20, with j in the middle of the key) under the root.
// Each branch gets label, shape and basic-point leaves (21 to 23), plus an extended-point leaf
// (24) only when the set has any. The shape name is the icon key of both the branch and its shape
// leaf. A variable with no labels gets no set nodes. Every branch has at least three children, so
// a click on it is always a RamaBajoRaiz.
void NodosConjuntos(const Sistema& s, int Tipo, int i, QList<Nodo>& n, const QString& raiz) {
    const int num = InOut::NumEtiquetasEoS(s, Tipo, i);
    for (int j = 0; j < num; ++j) {
        const QString etiqueta = InOut::EtiquetaEoS(s, Tipo, i, j);
        const QString forma = InOut::TipoConjDifEoS(s, Tipo, i, j);
        const QString nodo = ClaveConjunto(20, j, i);
        n.append({nodo, raiz, QStringLiteral("C.Difuso [%1]: ").arg(j) + etiqueta, forma});
        n.append({ClaveConjunto(21, j, i), nodo, QStringLiteral("Etiqueta: ") + etiqueta,
                  QStringLiteral("ETI")});
        n.append({ClaveConjunto(22, j, i), nodo, QStringLiteral("Tipo: ") + forma, forma});
        n.append({ClaveConjunto(23, j, i), nodo,
                  QStringLiteral("P.Básicos: ") +
                      Points::CadenaPuntosBasicos(s, Tipo, i, OBJ_CONJUNTO, j),
                  QStringLiteral("PBASICOS")});
        if (Points::NumPExtendidos(s, Tipo, i, OBJ_CONJUNTO, j) > 0)
            n.append({ClaveConjunto(24, j, i), nodo,
                      QStringLiteral("P.Extendidos: ") +
                          Points::CadenaPuntosExtendidos(s, Tipo, i, OBJ_CONJUNTO, j),
                      QStringLiteral("PEXTENDIDOS")});
    }
}

// Input tree: root code 10, the general nodes, the values branch (15 with 25 and 26), universe
// (16), the fuzzifier branch (17 with 18, 19 and maybe 20), then the sets. The caller must have
// checked the index, as Nodos does.
QList<Nodo> NodosEntrada(const Sistema& s, int i) {
    const Entrada& e = s.Entradas[i];
    QList<Nodo> n;
    const QString raiz = Clave(10, i);
    n.append({raiz, QString(), QStringLiteral("Entrada [%1]: ").arg(i), QStringLiteral("EN")});
    NodosGenerales(s, CLASE_ENTRADA, i, n, raiz, e.Unidades.trimmed(), e.Observaciones.trimmed());
    // The current value is the first crisp value, or 0 when there are none; it appears both in the
    // branch text and in its "Actual" leaf.
    const QString actual = Numeros::General(e.VCrisps.isEmpty() ? 0.0 : e.VCrisps[0]);
    const QString valores = Clave(15, i);
    n.append({valores, raiz, QStringLiteral("Valores: [") + actual + QStringLiteral("; ...]"),
              QStringLiteral("VALORES")});
    n.append(
        {Clave(25, i), valores, QStringLiteral("Actual: ") + actual, QStringLiteral("VACTUAL")});
    n.append({Clave(26, i), valores, QStringLiteral("Secuencia: ") + e.Secuencia.Nombre.trimmed(),
              QStringLiteral("SECUENCIA")});
    // An input's universe takes code 16 while an output's takes 15; kFilas lists each under its
    // own kind.
    n.append({Clave(16, i), raiz,
              QStringLiteral("Universo de Discurso: ") + InOut::TextoUDiscursoEoS(s, 0, i),
              QStringLiteral("UNIV")});
    // The fuzzifier's name is also the icon key of its branch and of its type leaf.
    const QString difusor = Inputs::NombreDifusorEntrada(s, i);
    const QString nodoDifusor = Clave(17, i);
    n.append({nodoDifusor, raiz, QStringLiteral("Difuminador: ") + difusor, difusor});
    n.append({Clave(18, i), nodoDifusor, QStringLiteral("Tipo: ") + difusor, difusor});
    n.append({Clave(19, i), nodoDifusor,
              QStringLiteral("P.Básicos: ") + Points::CadenaPuntosBasicos(s, 0, i, OBJ_DIFUSOR, -1),
              QStringLiteral("PBASICOS")});
    // Code 20 is reused here with a two-part key under the fuzzifier branch. kFilas tells it from
    // a set branch by position: HojaProfunda against RamaBajoRaiz.
    if (Points::NumPExtendidos(s, 0, i, OBJ_DIFUSOR, -1) > 0)
        n.append({Clave(20, i), nodoDifusor,
                  QStringLiteral("P.Extendidos: ") +
                      Points::CadenaPuntosExtendidos(s, 0, i, OBJ_DIFUSOR, -1),
                  QStringLiteral("PEXTENDIDOS")});
    NodosConjuntos(s, CLASE_ENTRADA, i, n, raiz);
    return n;
}

// Output tree: root code 10 as for an input, the general nodes, universe (15), defuzzifier (16)
// and the sets. Only the kind tells an output's keys from an input's.
QList<Nodo> NodosSalida(const Sistema& s, int i) {
    const Salida& sal = s.Salidas[i];
    QList<Nodo> n;
    const QString raiz = Clave(10, i);
    n.append({raiz, QString(), QStringLiteral("Salida [%1]: ").arg(i), QStringLiteral("SA")});
    NodosGenerales(s, CLASE_SALIDA, i, n, raiz, sal.Unidades.trimmed(),
                   sal.Observaciones.trimmed());
    n.append({Clave(15, i), raiz,
              QStringLiteral("Universo de Discurso: ") + InOut::TextoUDiscursoEoS(s, 1, i),
              QStringLiteral("UNIV")});
    n.append({Clave(16, i), raiz,
              QStringLiteral("Concresor: ") + Defuzzy::NombreConcresor(sal.Concresor),
              QStringLiteral("CON")});
    NodosConjuntos(s, CLASE_SALIDA, i, n, raiz);
    return n;
}

// One row of the click table: for a kind, a position and a node code, the help line, the
// editor tab ("" unchanged), whether the node names a set and what it redraws.
struct Fila {
    int Tipo;
    Posicion Donde;
    int Codigo;
    const char* Ayuda;
    const char* Pestaña;
    bool Conjunto;
    Dibujo Redibujar;
};

// Short names so each kFilas row stays readable.
constexpr Posicion R = Posicion::Raiz, HR = Posicion::HojaBajoRaiz, RR = Posicion::RamaBajoRaiz,
                   HP = Posicion::HojaProfunda;
constexpr Dibujo NADA = Dibujo::Ninguno;

// Click table searched in order by PulsarNodo; the first row whose kind, position and code all
// match wins. Kind 0 rows serve inputs and kind 1 rows serve outputs. A code can appear under two
// positions, as 20 does for an input's set branch and its fuzzifier leaf.
const Fila kFilas[] = {
    {0, R, 10, "Variable de entrada al sistema", "", false, NADA},
    {0, HR, 11, "Nombre asociado a la presente entrada (doble click para modificar)", "G", false,
     NADA},
    {0, HR, 12, "Estado actual de la variable de entrada (doble click para modificar)", "G", false,
     NADA},
    {0, HR, 13, "Descripción del sistema de unidades utilizado (doble click para modificar)", "G",
     false, NADA},
    {0, HR, 14, "Observaciones acerca de la variable (doble click para modificar)", "G", false,
     NADA},
    {0, HR, 16,
     "Rango de valores permitidos de la variable en el sistema (doble click para modificar)", "G",
     false, NADA},
    {0, RR, 15, "Posibles valores de la variable -crisp- (doble click para modificar)", "G", false,
     NADA},
    {0, RR, 17, "Difuminador de la entrada (doble click para modificar)", "D", false,
     Dibujo::Difusor},
    {0, RR, 20, "Conjunto Difuso [%1] (doble click para modificar)", "C", true, Dibujo::Conjunto},
    {0, HP, 18, "Tipo de Difuminador (doble click para modificar)", "D", false, NADA},
    {0, HP, 19, "Parámetros Básicos del Difuminador (doble click para modificar)", "D", false,
     NADA},
    {0, HP, 20, "Parámetros Extendidos del Difuminador (doble click para modificar)", "D", false,
     NADA},
    {0, HP, 21, "Etiqueta asociada al Conjunto Difuso actual (doble click para modificar)", "C",
     true, NADA},
    {0, HP, 22, "Tipo de Conjunto Difuso actual (doble click para modificar)", "C", true, NADA},
    {0, HP, 23, "Parámetros Básicos del Conjunto Difuso actual (doble click para modificar)", "C",
     true, NADA},
    {0, HP, 24, "Parámetros Extendidos del Conjunto Difuso actual (doble click para modificar)",
     "C", true, NADA},
    {0, HP, 25, "Valor actual (doble click para modificar)", "G", false, NADA},
    {0, HP, 26, "Secuencia de valores (doble click para modificar)", "G", false, NADA},

    {1, R, 10, "Variable de salida del sistema", "", false, NADA},
    {1, HR, 11, "Nombre asociado a la presente salida (doble click para modificar)", "G", false,
     NADA},
    {1, HR, 12, "Estado actual de la salida (doble click para modificar)", "G", false, NADA},
    {1, HR, 13, "Descripción del sistema de unidades utilizado (doble click para modificar)", "G",
     false, NADA},
    {1, HR, 14, "Observaciones acerca de la variable (doble click para modificar)", "G", false,
     NADA},
    {1, HR, 15,
     "Universo de discurso, es decir, rango de valores permitidos de la variable en el sistema "
     "(doble click para modificar)",
     "G", false, NADA},
    {1, HR, 16, "Concresor o defuzzificador de la variable de salida (doble click para modificar)",
     "O", false, NADA},
    {1, RR, 20, "Conjunto Difuso [%1] (doble click para modificar)", "C", true, Dibujo::Conjunto},
    {1, HP, 21, "Etiqueta asociada al conjunto difuso actual (doble click para modificar)", "C",
     true, NADA},
    {1, HP, 22, "Tipo de conjunto difuso actual (doble click para modificar)", "C", true, NADA},
    {1, HP, 23, "Parámetros básicos del conjunto difuso actual (doble click para modificar)", "C",
     true, NADA},
    {1, HP, 24, "Parámetros extendidos del conjunto difuso actual (doble click para modificar)",
     "C", true, NADA},
};

} // namespace

// Empty list for an index outside the kind's list or for an unknown kind; otherwise the tree in
// fill order.
QList<Nodo> Nodos(const Sistema& s, int Tipo, int IdVariable) {
    if (!Existe(s, Tipo, IdVariable))
        return {};
    return Tipo == CLASE_ENTRADA ? NodosEntrada(s, IdVariable) : NodosSalida(s, IdVariable);
}

// Empty for an index that names no variable. Example: input 2 named " Temp " gives " Temp -
// Variable de Entrada [2]", with the name trimmed and the leading space kept.
QString Titulo(const Sistema& s, int Tipo, int IdVariable) {
    if (!Existe(s, Tipo, IdVariable))
        return QString();
    if (Tipo == CLASE_ENTRADA)
        return QStringLiteral(" ") + s.Entradas[IdVariable].Nombre.trimmed() +
               QStringLiteral(" - Variable de Entrada [%1]").arg(IdVariable);
    return QStringLiteral(" ") + s.Salidas[IdVariable].Nombre.trimmed() +
           QStringLiteral(" - Salida [%1]").arg(IdVariable);
}

// No range check: it prints the index as given over the count of the kind, e.g. "0 / 3" for the
// first of three inputs. Any Tipo other than input counts outputs.
QString TextoPosicion(const Sistema& s, int Tipo, int IdVariable) {
    const int n = Tipo == CLASE_ENTRADA ? Inputs::NumEntradas(s) : Outputs::NumSalidas(s);
    return QStringLiteral("%1 / %2").arg(IdVariable).arg(n);
}

// Every state other than EV_ACTIVA gives the passive icon.
QString IconoTitulo(const Sistema& s, int Tipo, int IdVariable) {
    const bool pasiva = InOut::EstadoEoS(s, Tipo, IdVariable) != EV_ACTIVA;
    if (Tipo == CLASE_ENTRADA)
        return pasiva ? QStringLiteral("ENTRADA_PASIVA") : QStringLiteral("ENTRADA_ACTIVA");
    return pasiva ? QStringLiteral("SALIDA_PASIVA") : QStringLiteral("SALIDA_ACTIVA");
}

// The keys are the kind's own node icons, the keys both kinds share, the two state keys and the
// name of every set shape from CD_SINGLETON to CD_TRAPECIO_EXTENDIDO.
QStringList ClavesIconos(int Tipo) {
    QStringList claves =
        Tipo == CLASE_ENTRADA
            ? QStringList{"EN", "NOM", "UNID", "OBS", "VALORES", "VACTUAL", "SECUENCIA", "UNIV"}
            : QStringList{"SA", "NOM", "UNID", "OBS", "UNIV", "CON"};
    claves << "PBASICOS"
           << "PEXTENDIDOS"
           << "ETI"
           << "Activa"
           << "Pasiva";
    for (int t = CD_SINGLETON; t <= CD_TRAPECIO_EXTENDIDO; ++t)
        claves << InOut::NombreTipoConjDif(t);
    return claves;
}

// Start and length of the text after the last backslash. For "20\1\3" the backslash sits at 4, so
// the place is start 5, length 1. A key with no backslash gives a default place.
ClavesVariables::Lugar LugarVariable(int Tipo, const QString& Clave) {
    const qsizetype barra = Clave.lastIndexOf(QLatin1Char('\\'));
    if (barra < 0)
        return {};
    return {Tipo, barra + 1, Clave.size() - barra - 1};
}

// Parte 1 reads the middle part of a three-part key, so "20\1\3" gives 1 and "17\3" gives 0; any
// other Parte reads the leading code. A non-number, or a code outside the kind's range (such as 17
// to 19 or 25 and 26 for an output), gives 0, which no kFilas row matches.
int CodigoNodo(int Tipo, int Parte, const QString& Clave) {
    const QStringList partes = Clave.split(QLatin1Char('\\'));
    bool ok = false;
    if (Parte == 1) {
        const int j = partes.size() > 2 ? partes[1].toInt(&ok) : 0;
        return ok ? j : 0;
    }
    const int codigo = partes.value(0).toInt(&ok);
    if (!ok)
        return 0;
    const bool valido = Tipo == CLASE_ENTRADA
                            ? codigo >= 10 && codigo <= 26
                            : (codigo >= 10 && codigo <= 16) || (codigo >= 20 && codigo <= 24);
    return valido ? codigo : 0;
}

// Any node below the root's children counts as a deep leaf, whether or not it has children; in the
// trees built here such nodes have none.
Posicion PosicionNodo(bool EsRaiz, bool PadreEsRaiz, bool TieneHijos) {
    if (EsRaiz)
        return Posicion::Raiz;
    if (PadreEsRaiz)
        return TieneHijos ? Posicion::RamaBajoRaiz : Posicion::HojaBajoRaiz;
    return Posicion::HojaProfunda;
}

// Looks up the row for kind, position and code. With no match every field keeps its default:
// Valida is false, the tab and set stay and nothing is redrawn. Example: input, RamaBajoRaiz, key
// "20\2\0" matches the set-branch row. It gives the help "Conjunto Difuso [2] ...", tab "C", set 2
// and a set redraw.
Pulsacion PulsarNodo(int Tipo, Posicion Donde, const QString& Clave) {
    const int codigo = CodigoNodo(Tipo, 0, Clave);
    Pulsacion p;
    for (const Fila& f : kFilas) {
        if (f.Tipo != Tipo || f.Donde != Donde || f.Codigo != codigo)
            continue;
        const int j = CodigoNodo(Tipo, 1, Clave);
        p.Valida = true;
        p.Ayuda = QString::fromUtf8(f.Ayuda);
        // Only the set-branch rows have a place for the set index.
        if (p.Ayuda.contains(QStringLiteral("%1")))
            p.Ayuda = p.Ayuda.arg(j);
        p.Pestaña = QString::fromUtf8(f.Pestaña);
        // Rows that name no set give -1, which keeps the remembered set.
        p.ConjDif = f.Conjunto ? j : -1;
        p.Redibujar = f.Redibujar;
        break;
    }
    return p;
}

} // namespace ArbolVariable
