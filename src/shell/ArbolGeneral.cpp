/*
 * Builds the general tree of a loaded system (file, description, inputs, outputs, rules and
 * inference operators) and answers what its nodes mean. Each node key is a section prefix ending
 * in a backslash, followed by an item. PartirClave splits a key back into those two parts, and the
 * help, detail and double-click functions branch on the section, reading the item as an index with
 * LeerIndice. A caller that rebuilds the tree can pass a TextosReglas. NodosArbol reads it to
 * reuse the texts of unchanged rules, then overwrites it with this build's rules and texts.
 */
#include "shell/ArbolGeneral.h"

#include "common/Numeros.h"
#include "common/Utilities.h"
#include "engine/InferEngine.h"
#include "model/InOut.h"
#include "model/Rules.h"

#include <cmath>

namespace ArbolGeneral {

namespace {

// Every section key ends in a backslash, so a section's own node key is just its prefix and
// PartirClave gives it an empty item. Item keys append an index or a fixed word, as in "ENTRADA\3"
// or "DESCRIPCION\TITULO".
const QString kRaiz = QStringLiteral("RAIZ\\");
const QString kDescripcion = QStringLiteral("DESCRIPCION\\");
const QString kEntrada = QStringLiteral("ENTRADA\\");
const QString kSalida = QStringLiteral("SALIDA\\");
const QString kRegla = QStringLiteral("REGLA\\");
const QString kMotor = QStringLiteral("MOTORINFERENCIA\\");
// The item of the single placeholder child of an empty inputs, outputs or rules section;
// TextoAyuda tests for it before trying to read an index.
const QString kVacio = QStringLiteral("VACIO");

// Descriptions and rules are shown only up to this many characters, then "...".
constexpr int kCorte = 30;

// seccion is passed true only for the five section nodes under the root.
void Agregar(QList<Nodo>& nodos, const QString& clave, const QString& padre, const QString& texto,
             const QString& icono, bool seccion = false) {
    nodos.append(Nodo{clave, padre, texto, icono, seccion});
}

} // namespace

// Every picture key Nodos assigns appears here, together with "CA", which Nodos does not assign.
QStringList ClavesListaIconos() {
    return {QStringLiteral("CC"),      QStringLiteral("OPDIF"),   QStringLiteral("OPAND"),
            QStringLiteral("OPIMP"),   QStringLiteral("OPAG"),    QStringLiteral("OPOR"),
            QStringLiteral("USUARIO"), QStringLiteral("TITULO"),  QStringLiteral("OBSERVACIONES"),
            QStringLiteral("CA"),      QStringLiteral("FICHERO"), QStringLiteral("ENP"),
            QStringLiteral("NADA"),    QStringLiteral("ENA"),     QStringLiteral("SAP"),
            QStringLiteral("SAA"),     QStringLiteral("REP"),     QStringLiteral("RES"),
            QStringLiteral("REA")};
}

namespace {

// The beginning of rule k's text, taken from the earlier build when the rule is the same.
QString InicioTexto(const Sistema& s, int k, const TextosReglas* Anteriores) {
    // Looks for the same rule at k, then k+1, then k-1 of the earlier build, so one rule inserted
    // or deleted before k still reuses its text. After an insertion at 0, new rule 1 matches
    // earlier rule 0 with d = -1. Both earlier lists are bounds-checked separately. With no match,
    // the text is built anew, cut at kCorte characters.
    if (Anteriores) {
        const Regla& r = s.Reglas.at(k);
        for (int d : {0, 1, -1}) {
            const int j = k + d;
            if (j >= 0 && j < Anteriores->Reglas.size() && j < Anteriores->Textos.size() &&
                Anteriores->Reglas.at(j) == r)
                return Anteriores->Textos.at(j);
        }
    }
    return Rules::InicioTextoRegla(s, k, kCorte);
}

// Adds the root, then the description, input, output, rule and engine sections in that order, each
// section node followed by its children. A section with no items gets one "< VACIO >" child.
QList<Nodo> Nodos(const Sistema& s, const ArchivoSistema& archivo, TextosReglas* Anteriores) {
    QList<Nodo> n;
    QList<QString> textos;
    textos.reserve(s.Reglas.size());
    const QString vacio = QStringLiteral("< VACIO >");

    Agregar(n, kRaiz, QString(),
            QStringLiteral("QOR (") + Utilities::AbreviarRuta(archivo.Ruta) + QStringLiteral(")"),
            QStringLiteral("FICHERO"));

    Agregar(n, kDescripcion, kRaiz, QStringLiteral("Descripción del Sistema"), QStringLiteral("CC"),
            true);
    // The description texts are trimmed, and the title is also upper-cased.
    Agregar(n, kDescripcion + QStringLiteral("USUARIO"), kDescripcion,
            QStringLiteral("Usuario: ") + s.Usuario.trimmed(), QStringLiteral("USUARIO"));
    Agregar(n, kDescripcion + QStringLiteral("TITULO"), kDescripcion,
            QStringLiteral("Título: ") + s.Titulo.trimmed().toUpper(), QStringLiteral("TITULO"));
    // The observations are cut at kCorte characters, and "..." is appended even when the text is
    // shorter.
    Agregar(n, kDescripcion + QStringLiteral("OBSERVACIONES"), kDescripcion,
            QStringLiteral("Observaciones: ") + s.Observaciones.trimmed().left(kCorte) +
                QStringLiteral("..."),
            QStringLiteral("OBSERVACIONES"));

    Agregar(n, kEntrada, kRaiz, QStringLiteral("Variables de Entrada"), QStringLiteral("CC"), true);
    // Input i's key is "ENTRADA\i". Its picture tells an active input (ENA) from any other state
    // (ENP); outputs below do the same with SAA and SAP.
    for (int i = 0; i < s.Entradas.size(); ++i)
        Agregar(n, kEntrada + QString::number(i), kEntrada,
                QStringLiteral("E[%1]: ").arg(i) + s.Entradas[i].Nombre.trimmed().toUpper(),
                s.Entradas[i].Estado == EV_ACTIVA ? QStringLiteral("ENA") : QStringLiteral("ENP"));
    if (s.Entradas.isEmpty())
        Agregar(n, kEntrada + kVacio, kEntrada, vacio, QStringLiteral("NADA"));

    Agregar(n, kSalida, kRaiz, QStringLiteral("Variables de Salida"), QStringLiteral("CC"), true);
    for (int j = 0; j < s.Salidas.size(); ++j)
        Agregar(n, kSalida + QString::number(j), kSalida,
                QStringLiteral("S[%1]: ").arg(j) + s.Salidas[j].Nombre.trimmed().toUpper(),
                s.Salidas[j].Estado == EV_ACTIVA ? QStringLiteral("SAA") : QStringLiteral("SAP"));
    if (s.Salidas.isEmpty())
        Agregar(n, kSalida + kVacio, kSalida, vacio, QStringLiteral("NADA"));

    Agregar(n, kRegla, kRaiz, QStringLiteral("Conjunto de Reglas (B.Conocimiento)"),
            QStringLiteral("CC"), true);
    for (int k = 0; k < s.Reglas.size(); ++k) {
        const int estado = s.Reglas[k].Estado;
        // A rule whose state is neither active nor semi-active gets REP.
        const QString icono = estado == ER_ACTIVA       ? QStringLiteral("REA")
                              : estado == ER_SEMIACTIVA ? QStringLiteral("RES")
                                                        : QStringLiteral("REP");
        // textos is filled in rule order, so textos[k] pairs with s.Reglas[k] when both are saved
        // into Anteriores.
        textos.append(InicioTexto(s, k, Anteriores));
        Agregar(n, kRegla + QString::number(k), kRegla,
                QStringLiteral("R[%1]: ").arg(k) + textos.last() + QStringLiteral("..."), icono);
    }
    // This is stored before the placeholder check, so an empty base leaves empty lists for the
    // next build.
    if (Anteriores)
        *Anteriores = {s.Reglas, textos};
    if (s.Reglas.isEmpty())
        Agregar(n, kRegla + kVacio, kRegla, vacio, QStringLiteral("NADA"));

    // The engine items' keys are IMP, OPAG, OPAND, OPOR and DIF, in tree order; OrdenNodo numbers
    // them in a different order.
    const OperadoresInferencia& m = s.MotorInferencia;
    Agregar(n, kMotor, kRaiz, QStringLiteral("Motor de Inferencia"), QStringLiteral("CC"), true);
    Agregar(n, kMotor + QStringLiteral("IMP"), kMotor,
            QStringLiteral("Op. IMPLICACIÓN: ") + InferEngine::NombreImplicacion(m.OpImplicacion),
            QStringLiteral("OPIMP"));
    Agregar(n, kMotor + QStringLiteral("OPAG"), kMotor,
            QStringLiteral("Op. AGREGACIÓN: ") +
                InferEngine::NombreOperadorTS(m.OpAgregacion.Codigo),
            QStringLiteral("OPAG"));
    Agregar(n, kMotor + QStringLiteral("OPAND"), kMotor,
            QStringLiteral("Op. AND: ") + InferEngine::NombreOperadorTS(m.OpAND.Codigo),
            QStringLiteral("OPAND"));
    Agregar(n, kMotor + QStringLiteral("OPOR"), kMotor,
            QStringLiteral("Op. OR: ") + InferEngine::NombreOperadorTS(m.OpOR.Codigo),
            QStringLiteral("OPOR"));
    Agregar(n, kMotor + QStringLiteral("DIF"), kMotor,
            QStringLiteral("Op. COMPARACIÓN: ") +
                InferEngine::NombreOperadorTS(m.OpDifuminacion.Codigo),
            QStringLiteral("OPDIF"));
    return n;
}

} // namespace

QList<Nodo> NodosArbol(const Sistema& s, const ArchivoSistema& archivo) {
    return Nodos(s, archivo, nullptr);
}

// Anteriores is read and then replaced, so passing the same object on every rebuild keeps the
// reuse working.
QList<Nodo> NodosArbol(const Sistema& s, const ArchivoSistema& archivo, TextosReglas& Anteriores) {
    return Nodos(s, archivo, &Anteriores);
}

// For "ENTRADA\3" this gives CLASE_ENTRADA with sizes 8 and 1. A key in any section other than
// inputs or outputs gives kind -1.
ClavesVariables::Lugar LugarVariable(const QString& Clave) {
    QString seccion, elemento;
    PartirClave(Clave, seccion, elemento);
    // The item is the index; a section's own node has none, and its "< VACIO >" no number.
    const int tipo = seccion == kEntrada ? CLASE_ENTRADA : seccion == kSalida ? CLASE_SALIDA : -1;
    return {tipo, seccion.size(), elemento.size()};
}

// Splits at the first backslash and keeps it in the section: "SALIDA\2" gives "SALIDA\" and "2". A
// key with no backslash gives an empty section and the whole key as the item, which matches no
// section.
void PartirClave(const QString& Clave, QString& Seccion, QString& Elemento) {
    const qsizetype barra = Clave.indexOf(QLatin1Char('\\'));
    if (barra < 0) {
        Seccion.clear();
        Elemento = Clave;
        return;
    }
    Seccion = Clave.left(barra + 1);
    Elemento = Clave.mid(barra + 1);
}

// Accepts any finite number Numeros::Leer reads and rounds it to the nearest integer, ties to
// even: "2.5" gives 2 and "3.5" gives 4. A result outside -32768..32767 is refused, and Indice is
// then left unchanged.
bool LeerIndice(const QString& Elemento, int& Indice) {
    double v = 0;
    if (!Numeros::Leer(Elemento, v) || !std::isfinite(v))
        return false;
    const double r = std::nearbyint(v); // halves to even, as the default rounding mode does
    if (r < -32768 || r > 32767)
        return false;
    Indice = static_cast<int>(r);
    return true;
}

namespace {
// The index of the item when it names an element that exists in a list of that size.
bool IndiceExistente(const QString& Elemento, qsizetype tamano, int& Indice) {
    return LeerIndice(Elemento, Indice) && Indice >= 0 && Indice < tamano;
}
} // namespace

// Placeholder items are tested before indices. An item that is neither a known word nor an
// existing index gets the section's own text, and an unknown or empty section gives an empty
// string.
QString TextoAyuda(const Sistema& s, const QString& Seccion, const QString& Elemento) {
    int i = -1;
    if (Seccion == kRaiz)
        return QStringLiteral(
            "Ubicación del archivo actualmente cargado (doble click para modificar ubicación).");
    if (Seccion == kDescripcion) {
        if (Elemento == QLatin1String("USUARIO"))
            return QStringLiteral(
                "Usuario del actual sistema cargado (doble click para modificar).");
        if (Elemento == QLatin1String("TITULO"))
            return QStringLiteral(
                "Título del actual sistema cargado (doble click para modificar).");
        if (Elemento == QLatin1String("OBSERVACIONES"))
            return QStringLiteral(
                "Observaciones acerca del actual sistema cargado (doble click para modificar).");
        return QStringLiteral("Descripción del sistema actualmente cargado.");
    }
    if (Seccion == kEntrada) {
        if (Elemento == kVacio)
            return QStringLiteral("Sistema sin variables de entrada.");
        if (IndiceExistente(Elemento, s.Entradas.size(), i))
            return QStringLiteral("Doble click para visualizar los datos sobre ") +
                   s.Entradas[i].Nombre.trimmed() + QStringLiteral(".");
        return QStringLiteral("Conjunto de variables de entrada al sistema.");
    }
    if (Seccion == kSalida) {
        if (Elemento == kVacio)
            return QStringLiteral("Sistema sin variables de salida.");
        if (IndiceExistente(Elemento, s.Salidas.size(), i))
            return QStringLiteral("Doble click para visualizar los datos sobre ") +
                   s.Salidas[i].Nombre.trimmed() + QStringLiteral(".");
        return QStringLiteral("Conjunto de variables de salida al sistema.");
    }
    if (Seccion == kRegla) {
        if (Elemento == kVacio)
            return QStringLiteral("Base de conocimiento sin reglas.");
        if (IndiceExistente(Elemento, s.Reglas.size(), i))
            return QStringLiteral("Doble click para modificar los datos sobre la regla nº ") +
                   QString::number(i);
        return QStringLiteral(
            "Conjunto de reglas que conforman la base de conocimiento del sistema.");
    }
    if (Seccion == kMotor) {
        if (Elemento == QLatin1String("IMP"))
            return QStringLiteral("Operador de Implicación, doble click para modificar.");
        if (Elemento == QLatin1String("DIF"))
            return QStringLiteral("Operador de Comparación (T-Norma), doble click para modificar.");
        if (Elemento == QLatin1String("OPAG"))
            return QStringLiteral("Operador de Agregación (S-Norma), doble click para modificar.");
        if (Elemento == QLatin1String("OPAND"))
            return QStringLiteral("Operador AND (T-Norma), doble click para modificar.");
        if (Elemento == QLatin1String("OPOR"))
            return QStringLiteral("Operador OR (S-Norma), doble click para modificar.");
        return QStringLiteral("Características del motor de inferencia.");
    }
    return QString();
}

// Only an existing input, output or rule gives a panel and its index; every other node, including
// the placeholders and the section nodes, gets a default Detalle.
Detalle DetalleNodo(const Sistema& s, const QString& Seccion, const QString& Elemento) {
    int i = -1;
    if (Seccion == kEntrada && IndiceExistente(Elemento, s.Entradas.size(), i))
        return {Panel::Entrada, i};
    if (Seccion == kSalida && IndiceExistente(Elemento, s.Salidas.size(), i))
        return {Panel::Salida, i};
    if (Seccion == kRegla && IndiceExistente(Elemento, s.Reglas.size(), i))
        return {Panel::Regla, i};
    return {};
}

// Any key in the root section asks for Save As. Description items other than the three known
// words, including the section node itself, give no order.
Orden OrdenNodo(const Sistema& s, const QString& Seccion, const QString& Elemento) {
    int i = -1;
    if (Seccion == kRaiz)
        return {Accion::GuardarComo, -1};
    if (Seccion == kDescripcion) {
        if (Elemento == QLatin1String("USUARIO") || Elemento == QLatin1String("TITULO") ||
            Elemento == QLatin1String("OBSERVACIONES"))
            return {Accion::Descripcion, -1};
        return {};
    }
    if (Seccion == kEntrada && IndiceExistente(Elemento, s.Entradas.size(), i))
        return {Accion::AbrirEntrada, i};
    if (Seccion == kSalida && IndiceExistente(Elemento, s.Salidas.size(), i))
        return {Accion::AbrirSalida, i};
    if (Seccion == kRegla && IndiceExistente(Elemento, s.Reglas.size(), i))
        return {Accion::MostrarRegla, i};
    if (Seccion == kMotor) {
        // The phase number is the position in this list, not in the tree: "MOTORINFERENCIA\IMP"
        // gives OpcionesInferencia with 3, and "DIF" gives 0.
        static const QStringList fases = {QStringLiteral("DIF"), QStringLiteral("OPAND"),
                                          QStringLiteral("OPOR"), QStringLiteral("IMP"),
                                          QStringLiteral("OPAG")};
        // The engine section node itself, whose item is empty, gives OpcionesInferenciaUltima with
        // no phase.
        if (Elemento.isEmpty())
            return {Accion::OpcionesInferenciaUltima, -1};
        const qsizetype fase = fases.indexOf(Elemento);
        if (fase >= 0)
            return {Accion::OpcionesInferencia, static_cast<int>(fase)};
    }
    // Placeholders, stale indices and unknown engine items all end here with a default Orden.
    return {};
}

} // namespace ArbolGeneral
