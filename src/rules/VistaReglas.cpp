/*
 * Turns a Sistema into what the rule windows show: the nodes of the classification tree, the rows
 * of a rule's antecedent and consequent, and the texts of panels, combos and lists. The tree has a
 * root, three state groups with every rule under its group, and each rule again under each input
 * and output variable it names. Every node key is numbers and a two-letter code joined by
 * backslashes, which LeerClave and SeleccionarNodo parse back. ClaveTrasCambio carries a key
 * across an edit, using the ContenidoArbol saved before it. FilasMasLargas keeps the longest rows
 * across reads so the window can size its lists.
 */
#include "rules/VistaReglas.h"

#include "common/Textos.h"
#include "model/InOut.h"
#include "model/Rules.h"

#include <QHash>

namespace VistaReglas {

namespace {

// The separator of every key's parts: a single backslash.
const QString kSep = QStringLiteral("\\");

QString Num(int n) {
    return QString::number(n);
}

// The suffix of a rule's node under its state group, so rule 7 is keyed "7\RE".
const QString kRegla = QStringLiteral("\\RE");

QString TextoNodoRegla(const QString& Numero) {
    return QStringLiteral("Regla [") + Numero + QLatin1Char(']');
}

// What every node of a rule repeats: its number, its text and the picture of its state. Each
// is made once and shared by the rule's nodes; the tree of a large base has many.
struct DatosRegla {
    QString Numero;
    QString Texto;
    QString Icono;
};

// One entry per rule, in rule order and indexed by rule. A picture key is built once for each
// distinct state word and then reused through the hash, so rules in the same state share one
// string.
QList<DatosRegla> DatosReglas(const Sistema& s) {
    QHash<QString, QString> iconos; // state word -> picture key
    QList<DatosRegla> datos;
    datos.reserve(s.Reglas.size());
    for (int k = 0; k < s.Reglas.size(); ++k) {
        const QString estado = InOut::TextoEstado(s, CLASE_REGLA, k);
        auto icono = iconos.constFind(estado);
        if (icono == iconos.constEnd())
            icono = iconos.insert(estado, QStringLiteral("R") + estado);
        const QString numero = Num(k);
        datos.append({numero, TextoNodoRegla(numero), *icono});
    }
    return datos;
}

// Key + "\" + ... joined in one allocation.
QString Unir(std::initializer_list<QStringView> Partes) {
    // The lengths are summed first so that reserve makes the single allocation, and the appends
    // that follow never reallocate.
    qsizetype largo = 0;
    for (QStringView p : Partes)
        largo += p.size();
    QString r;
    r.reserve(largo);
    for (QStringView p : Partes)
        r.append(p);
    return r;
}

// Visitar(j, k, t) for each variable j of one kind and each rule k that names it, at the rule's
// first term t on it: the tree lists a rule once under each variable it names. The variables
// are found by name through one table, so the rule base is read once whatever the number of
// variables; the terms of a rule base repeat a few names, so each stored name is brought to its
// key once.
template <typename F> void RecorrerReglasPorVariable(const Sistema& s, int Tipo, F Visitar) {
    const int nVariables = int(Tipo == CLASE_ENTRADA ? s.Entradas.size() : s.Salidas.size());
    QHash<QString, QList<int>> porNombre;
    for (int j = 0; j < nVariables; ++j)
        porNombre[NombreClave(InOut::NombreEoS(s, Tipo, j))].append(j);
    QHash<QString, QList<int>> porTexto; // the stored text of a term's variable -> variables
    const QList<int> ninguna;
    // ultimaRegla[j] holds the last rule visited for variable j. Because rules are walked in
    // order, a rule that names j in several terms is visited once, at the first of them.
    QList<int> ultimaRegla(nVariables, -1);
    for (int k = 0; k < s.Reglas.size(); ++k) {
        const Regla& r = s.Reglas.at(k);
        const QList<Termino>& terminos = Tipo == CLASE_ENTRADA ? r.Antecedentes : r.Consecuentes;
        for (int t = 0; t < terminos.size(); ++t) {
            const QString& texto = terminos.at(t).Variable;
            auto it = porTexto.constFind(texto);
            if (it == porTexto.constEnd())
                it = porTexto.insert(texto, porNombre.value(NombreClave(texto), ninguna));
            for (int j : *it) {
                if (ultimaRegla[j] == k)
                    continue;
                ultimaRegla[j] = k;
                Visitar(j, k, t);
            }
        }
    }
}

// For each variable of one kind, the rules that name it, each with its first term on it.
QList<QList<QPair<int, int>>> ReglasPorVariable(const Sistema& s, int Tipo) {
    // One list per variable, indexed like the variables. Each pair is (rule, its first term on the
    // variable), with the rules in increasing order.
    QList<QList<QPair<int, int>>> listas(Tipo == CLASE_ENTRADA ? s.Entradas.size()
                                                               : s.Salidas.size());
    RecorrerReglasPorVariable(s, Tipo, [&](int j, int k, int t) { listas[j].append({k, t}); });
    return listas;
}

void NodosVariables(const Sistema& s, int Tipo, const QList<DatosRegla>& datos,
                    const QSet<QString>* Abiertas, QList<Nodo>& nodos) {
    const bool entrada = Tipo == CLASE_ENTRADA;
    const QString sufijoRegla = entrada ? QStringLiteral("\\AN") : QStringLiteral("\\CO");
    const QString letra = entrada ? QStringLiteral("E") : QStringLiteral("S");
    const int nVariables = int(Tipo == CLASE_ENTRADA ? s.Entradas.size() : s.Salidas.size());
    // With no set, every variable counts as open. With a set, the loop stops at the first open
    // variable.
    bool algunaAbierta = !Abiertas;
    for (int j = 0; j < nVariables && !algunaAbierta; ++j)
        algunaAbierta = Abiertas->contains(ClaveVariable(Tipo, j));
    // The pairs are built only when some variable is open. When all are closed, empty lists stand
    // in and only one flag per variable is computed.
    const QList<QList<QPair<int, int>>> listas =
        algunaAbierta ? ReglasPorVariable(s, Tipo) : QList<QList<QPair<int, int>>>(nVariables);
    // The rules of a closed variable are not listed, yet its node shows whether it opens on any.
    const QList<bool> conReglas = algunaAbierta ? QList<bool>() : VariablesConReglas(s, Tipo);
    // terminos[t] is the text of t, grown on demand up to the largest position met, so Num runs
    // once per position.
    QList<QString> terminos; // the numbers of term positions, made once
    for (int j = 0; j < nVariables; ++j) {
        Nodo v;
        v.Clave = ClaveVariable(Tipo, j);
        v.Padre = QStringLiteral("CL");
        v.Texto = NombreClave(InOut::NombreEoS(s, Tipo, j)) + QStringLiteral(" en:");
        v.Icono = letra + InOut::TextoEstado(s, Tipo, j);
        v.ConReglas = algunaAbierta ? !listas.at(j).isEmpty() : conReglas.at(j);
        nodos.append(v);
        // A closed variable keeps its own node but gets none of its rule nodes.
        if (Abiertas && !Abiertas->contains(v.Clave))
            continue;
        for (const auto& [k, t] : listas.at(j)) {
            while (terminos.size() <= t)
                terminos.append(Num(int(terminos.size())));
            const DatosRegla& d = datos.at(k);
            // A rule's node under a variable is keyed rule, term and "AN" or "CO", and its parent
            // is the variable's key. For example, rule 3 at term 1 of an input gives "3\1\AN".
            nodos.append({Unir({d.Numero, kSep, terminos.at(t), sufijoRegla}), v.Clave, d.Texto,
                          d.Icono, false, false, false});
        }
    }
}

const QList<Termino>& TerminosParte(const Regla& r, int Parte) {
    return Parte == PARTE_ANTECEDENTE ? r.Antecedentes : r.Consecuentes;
}

// The text of the row of term t: the term, and its connective unless it is the last one.
QString TextoFila(const Regla& r, int Parte, int t) {
    const QList<Termino>& terminos = TerminosParte(r, Parte);
    QString texto = Rules::TextoTermino(terminos.at(t));
    // Antecedent terms are joined by the rule's operator, and consequent terms always by OP_AND.
    // The last term gets no connective.
    if (t + 1 < terminos.size())
        texto += QStringLiteral(" ") +
                 Rules::TextoConector(Parte == PARTE_ANTECEDENTE ? r.Operador : OP_AND);
    return texto;
}

QList<Fila> Filas(const Sistema& s, int IdRegla, int Parte) {
    const bool ant = Parte == PARTE_ANTECEDENTE;
    const QString cabecera = ant ? QStringLiteral("SI") : QStringLiteral("ENTONCES");
    // The first row is always the header, so term t sits at row t + 1. An out-of-range rule gives
    // the header alone.
    QList<Fila> filas{{cabecera, cabecera, QStringLiteral("N"), false}};
    if (IdRegla < 0 || IdRegla >= s.Reglas.size())
        return filas;
    const Regla& r = s.Reglas.at(IdRegla);
    const QList<Termino>& terminos = TerminosParte(r, Parte);
    const int clase = ant ? CLASE_ENTRADA : CLASE_SALIDA;
    for (int t = 0; t < terminos.size(); ++t) {
        Fila f;
        f.Texto = TextoFila(r, Parte, t);
        const int i = InOut::IndiceEoS(s, clase, terminos.at(t).Variable);
        // A name that is no longer there is never looked up further.
        const int e = i < 0 ? -1 : InOut::IndiceEtiquetaEoS(s, clase, i, terminos.at(t).Etiqueta);
        // Key term\variable\label. For example, term 2 on variable 0 with label 4 gives "2\0\4",
        // and -1 marks a variable or label that was not found.
        f.Clave = Num(t) + kSep + Num(i) + kSep + Num(e);
        // A term whose variable or label is gone shows its text alone.
        f.Icono = i < 0 || e < 0 ? QString()
                                 : (ant ? Rules::ClaveImagenTerminoAntecedente(s, IdRegla, t)
                                        : Rules::ClaveImagenTerminoConsecuente(s, IdRegla, t));
        // Every term row is bold; only the header row is not.
        f.Negrita = true;
        filas.append(f);
    }
    return filas;
}

} // namespace

namespace {

QList<Nodo> Nodos(const Sistema& s, const QSet<QString>* Abiertas) {
    QList<Nodo> nodos;
    // Terms are counted only when a rule node under a variable can be emitted (no set, or a set
    // that is not empty). The count serves only to size the reserve.
    qsizetype terminos = 0;
    if (!Abiertas || !Abiertas->isEmpty())
        for (const Regla& r : s.Reglas)
            terminos += r.Antecedentes.size() + r.Consecuentes.size();
    // The 4 is the root plus the three state groups.
    nodos.reserve(4 + s.Reglas.size() + s.Entradas.size() + s.Salidas.size() + terminos);
    nodos.append({QStringLiteral("CL"), QString(), QStringLiteral("Clasificación de Reglas:"),
                  QStringLiteral("CL"), false, true, false});
    // The groups come in this order, passive first.
    for (int estado : {ER_PASIVA, ER_SEMIACTIVA, ER_ACTIVA})
        nodos.append({ClaveGrupo(estado), QStringLiteral("CL"), TextoGrupo(s, estado),
                      QStringLiteral("CC"), true, true, false});
    const QList<DatosRegla> datos = DatosReglas(s);
    for (int i = 0; i < s.Reglas.size(); ++i) {
        const DatosRegla& d = datos.at(i);
        // Each rule goes under the group of its state and shares the number, text and picture
        // computed in DatosReglas.
        nodos.append({Unir({d.Numero, kRegla}), ClaveGrupo(s.Reglas.at(i).Estado), d.Texto, d.Icono,
                      false, false, false});
    }
    // Input variables come before output variables, each followed by the nodes of its rules when
    // it is open.
    NodosVariables(s, CLASE_ENTRADA, datos, Abiertas, nodos);
    NodosVariables(s, CLASE_SALIDA, datos, Abiertas, nodos);
    return nodos;
}

} // namespace

QString ClaveGrupo(int Estado) {
    // Any state other than active or semi-active is keyed as passive.
    return Estado == ER_ACTIVA       ? QStringLiteral("AC")
           : Estado == ER_SEMIACTIVA ? QStringLiteral("SE")
                                     : QStringLiteral("PA");
}

QString TextoGrupo(const Sistema& s, int Estado) {
    return Estado == ER_ACTIVA ? QStringLiteral("Activas: ") + Num(Rules::NumReglasActivas(s))
           : Estado == ER_SEMIACTIVA
               ? QStringLiteral("Semi-Activas: ") + Num(Rules::NumReglasSemiActivas(s))
               : QStringLiteral("Pasivas: ") + Num(Rules::NumReglasPasivas(s));
}

QString ClaveRegla(int IdRegla) {
    return Num(IdRegla) + kRegla;
}

Nodo NodoRegla(const Sistema& s, int IdRegla) {
    // An index outside the rules falls back to the key of the active group.
    const int estado =
        IdRegla >= 0 && IdRegla < s.Reglas.size() ? s.Reglas.at(IdRegla).Estado : ER_ACTIVA;
    return {ClaveRegla(IdRegla),
            ClaveGrupo(estado),
            TextoNodoRegla(Num(IdRegla)),
            QStringLiteral("R") + InOut::TextoEstado(s, CLASE_REGLA, IdRegla),
            false,
            false,
            false};
}

QList<Nodo> NodosArbol(const Sistema& s) {
    return Nodos(s, nullptr);
}

QList<Nodo> NodosArbol(const Sistema& s, const QSet<QString>& Abiertas) {
    return Nodos(s, &Abiertas);
}

QList<bool> VariablesConReglas(const Sistema& s, int Tipo) {
    QList<bool> usadas(Tipo == CLASE_ENTRADA ? s.Entradas.size() : s.Salidas.size(), false);
    // usadas[j] is true when at least one rule has a term that names variable j.
    RecorrerReglasPorVariable(s, Tipo, [&](int j, int, int) { usadas[j] = true; });
    return usadas;
}

// Returns the same rule\term\"AN" or "CO" key NodosVariables gives, for the first term of the rule
// that names the key's variable. It is empty when the key is not a variable's, the rule is out of
// range, the variable's name is empty, or no term names it.
QString ClaveReglaEnVariable(const Sistema& s, int IdRegla, const QString& ClaveVariable) {
    const ClaveNodo v = LeerClave(ClaveVariable);
    const bool entrada = v.Codigo == QStringLiteral("EN");
    if ((!entrada && v.Codigo != QStringLiteral("SA")) || IdRegla < 0 || IdRegla >= s.Reglas.size())
        return QString();
    const QString nombre = InOut::NombreEoS(s, entrada ? CLASE_ENTRADA : CLASE_SALIDA, v.Numero);
    if (nombre.isEmpty())
        return QString();
    const Regla& r = s.Reglas.at(IdRegla);
    const QList<Termino>& terminos = entrada ? r.Antecedentes : r.Consecuentes;
    for (int t = 0; t < terminos.size(); ++t)
        if (MismoNombre(terminos.at(t).Variable, nombre))
            return Num(IdRegla) + kSep + Num(t) +
                   (entrada ? QStringLiteral("\\AN") : QStringLiteral("\\CO"));
    return QString();
}

ContenidoArbol Contenido(const Sistema& s) {
    ContenidoArbol c;
    // The list shares its rules with the system: comparing it later costs next to nothing
    // while the rules are the same ones.
    c.Reglas = s.Reglas;
    for (const Entrada& e : s.Entradas)
        c.Entradas.append({e.Nombre.texto(), e.Estado});
    for (const Salida& o : s.Salidas)
        c.Salidas.append({o.Nombre.texto(), o.Estado});
    return c;
}

QString ClaveVariable(int Tipo, int IdVariable) {
    return Num(IdVariable) +
           (Tipo == CLASE_ENTRADA ? QStringLiteral("\\EN") : QStringLiteral("\\SA"));
}

namespace {

ClavesVariables::Nombres NombresArbol(const ContenidoArbol& c) {
    ClavesVariables::Nombres n;
    for (const auto& e : c.Entradas)
        n.Entradas.append(e.first);
    for (const auto& o : c.Salidas)
        n.Salidas.append(o.first);
    return n;
}

// "k\t\AN": rule k listed at its term t under the variable that term named; the key of the
// same rule's node under that variable where it is now.
QString ReglaEnVariable(const ContenidoArbol& Antes, const Sistema& Ahora,
                        const ClavesVariables::Renumeracion& Variables, const QString& Clave,
                        int Tipo) {
    const QStringView clave(Clave);
    const qsizetype barra = clave.indexOf(kSep);
    const qsizetype otra = barra < 0 ? -1 : clave.indexOf(kSep, barra + 1);
    bool ok = false, okT = false;
    // k and t come from the first two parts. A key with fewer than two separators, or a part that
    // is not a number, gives an empty result.
    const int k = barra < 0 ? -1 : clave.left(barra).toInt(&ok);
    const int t = otra < 0 ? -1 : clave.mid(barra + 1, otra - barra - 1).toInt(&okT);
    if (!ok || !okT || k < 0 || k >= Antes.Reglas.size())
        return QString();
    const Regla& r = Antes.Reglas.at(k);
    const QList<Termino>& terminos = Tipo == CLASE_ENTRADA ? r.Antecedentes : r.Consecuentes;
    if (t < 0 || t >= terminos.size())
        return QString();
    // A rule whose terms did not change, among variables that kept their places, keeps its key:
    // on a large base, most of them.
    if (!Variables.Cambiada() && k < Ahora.Reglas.size()) {
        const Regla& nueva = Ahora.Reglas.at(k);
        // The term lists are compared by value, so an edited term in the same rule falls through
        // to the lookup by name.
        if (terminos == (Tipo == CLASE_ENTRADA ? nueva.Antecedentes : nueva.Consecuentes))
            return Clave;
    }
    // Otherwise the term's old variable is found by name in the saved tree, and its new index
    // comes from the renumbering. A variable that is gone (-1) gives an empty key.
    const auto& variables = Tipo == CLASE_ENTRADA ? Antes.Entradas : Antes.Salidas;
    for (int j = 0; j < variables.size(); ++j)
        if (MismoNombre(variables.at(j).first, terminos.at(t).Variable)) {
            const int i = Variables.Posicion(Tipo, j);
            return i < 0 ? QString() : ClaveReglaEnVariable(Ahora, k, ClaveVariable(Tipo, i));
        }
    return QString();
}

} // namespace

ClavesVariables::Lugar LugarVariable(const QString& Clave) {
    const bool entrada = Clave.endsWith(QStringLiteral("\\EN"));
    if (!entrada && !Clave.endsWith(QStringLiteral("\\SA")))
        return {};
    // "j\EN": the index is all before the code.
    return {entrada ? CLASE_ENTRADA : CLASE_SALIDA, 0, Clave.size() - 3};
}

ClavesVariables::Renumeracion Renumeracion(const ContenidoArbol& Antes, const Sistema& Ahora) {
    return ClavesVariables::Renumeracion(NombresArbol(Antes), Ahora, LugarVariable);
}

QString ClaveTrasCambio(const ContenidoArbol& Antes, const Sistema& Ahora,
                        const ClavesVariables::Renumeracion& Variables, const QString& Clave) {
    // Rule nodes under variables are carried by ReglaEnVariable, and every other key goes to the
    // variable renumbering.
    if (Clave.endsWith(QStringLiteral("\\AN")))
        return ReglaEnVariable(Antes, Ahora, Variables, Clave, CLASE_ENTRADA);
    if (Clave.endsWith(QStringLiteral("\\CO")))
        return ReglaEnVariable(Antes, Ahora, Variables, Clave, CLASE_SALIDA);
    return Variables(Clave);
}

ClaveNodo LeerClave(const QString& Clave) {
    ClaveNodo c;
    // The code is the last two characters, whatever the key. The number is the text before the
    // first separator, and 0 when that text is not a number.
    c.Codigo = Clave.right(2);
    const int barra = Clave.indexOf(kSep);
    if (barra >= 0) {
        bool ok = false;
        const int n = Clave.left(barra).trimmed().toInt(&ok);
        c.Numero = ok ? n : 0;
    }
    return c;
}

Seleccion SeleccionarNodo(const Sistema& s, const QString& Clave) {
    const ClaveNodo c = LeerClave(Clave);
    Seleccion sel;
    auto ayuda = [&](const QString& texto) {
        sel.Accion = Seleccion::Ayuda;
        sel.Texto = texto;
    };
    // Root, group and variable nodes give a help text, and any rule node, under a group or under a
    // variable, selects its rule. A variable number out of range, or an unknown code, leaves sel
    // as it was built.
    if (c.Codigo == QStringLiteral("CL"))
        ayuda(QStringLiteral("Agrupación de las reglas según distintos criterios."));
    else if (c.Codigo == QStringLiteral("AC"))
        ayuda(QStringLiteral("Reglas activas al proceso de inferencia."));
    else if (c.Codigo == QStringLiteral("SE"))
        ayuda(QStringLiteral("Reglas en donde alguno de sus términos está desactivado al proceso "
                             "de inferencia."));
    else if (c.Codigo == QStringLiteral("PA"))
        ayuda(QStringLiteral("Reglas desactivadas al proceso de inferencia."));
    else if (c.Codigo == QStringLiteral("EN") && c.Numero >= 0 && c.Numero < s.Entradas.size())
        ayuda(QStringLiteral("Reglas que contienen la variable de entrada ") +
              s.Entradas.at(c.Numero).Nombre.trimmed());
    else if (c.Codigo == QStringLiteral("SA") && c.Numero >= 0 && c.Numero < s.Salidas.size())
        ayuda(QStringLiteral("Reglas que contienen la variable de salida ") +
              s.Salidas.at(c.Numero).Nombre.trimmed());
    else if (c.Codigo == QStringLiteral("RE") || c.Codigo == QStringLiteral("AN") ||
             c.Codigo == QStringLiteral("CO")) {
        sel.Accion = Seleccion::Regla;
        sel.IdRegla = c.Numero;
    }
    return sel;
}

int ReglaValida(const Sistema& s, int IdRegla) {
    const int n = int(s.Reglas.size());
    // With no rules, or a negative index, the result is 0. An index past the end is held to the
    // last rule: with 5 rules, 9 gives 4.
    if (n < 1 || IdRegla < 0)
        return 0;
    return IdRegla >= n ? n - 1 : IdRegla;
}

QList<Fila> FilasAntecedente(const Sistema& s, int IdRegla) {
    return Filas(s, IdRegla, PARTE_ANTECEDENTE);
}

QList<Fila> FilasConsecuente(const Sistema& s, int IdRegla) {
    return Filas(s, IdRegla, PARTE_CONSECUENTE);
}

bool FilasMasLargas::Leer(const Sistema& s, qsizetype N) {
    // The same rule list as last time: nothing changed (a rule shown, the tree followed).
    if (s.Reglas.constData() == leidas.constData() && s.Reglas.size() == leidas.size())
        return false;
    // The texts of the rules not read alone first: the rows' keys and pictures look every
    // term's names up, which costs far more than the texts on a large base.
    // A row kept from before is rule -1, its place among the kept ones in place of a term.
    struct Candidata {
        int Regla, Termino;
    };
    // The candidates of each part: first the rows kept from before, then the rows of every rule
    // not met on the last read.
    QStringList textos[2];
    QList<Candidata> lugares[2];
    for (int p : {PARTE_ANTECEDENTE, PARTE_CONSECUENTE})
        for (int k = 0; k < int(filas[p].size()); ++k) {
            textos[p] << filas[p].at(k).Texto;
            lugares[p].append({-1, k});
        }
    QSet<Leida> ahora;
    ahora.reserve(s.Reglas.size());
    for (int r = 0; r < int(s.Reglas.size()); ++r) {
        const Regla& regla = s.Reglas.at(r);
        // A rule is recognised by the addresses of its term data and by its operator, so a rule
        // whose term lists still share data with one read before is not read again.
        const Leida l{regla.Antecedentes.constData(), regla.Consecuentes.constData(),
                      regla.Operador};
        ahora.insert(l);
        if (claves.contains(l))
            continue;
        for (int p : {PARTE_ANTECEDENTE, PARTE_CONSECUENTE})
            for (int t = 0; t < int(TerminosParte(regla, p).size()); ++t) {
                textos[p] << TextoFila(regla, p, t);
                lugares[p].append({r, t});
            }
    }
    // claves is replaced by the rules present now, so rules that left the base are no longer
    // remembered.
    claves = std::move(ahora);
    leidas = s.Reglas;
    bool cambiadas = false;
    for (int p : {PARTE_ANTECEDENTE, PARTE_CONSECUENTE}) {
        QList<Fila> mas;
        // MasLargos returns indices into textos[p], and these line up with lugares[p].
        for (qsizetype i : Textos::MasLargos(textos[p], N)) {
            const Candidata c = lugares[p].at(i);
            // A new candidate's full row is built with VistaReglas::Filas; the + 1 skips the
            // header row.
            mas << (c.Regla < 0 ? filas[p].at(c.Termino)
                                : VistaReglas::Filas(s, c.Regla, p).at(c.Termino + 1));
        }
        // A change is reported only when the longest rows differ from those held before.
        cambiadas = cambiadas || mas != filas[p];
        filas[p] = std::move(mas);
    }
    return cambiadas;
}

const QList<Fila>& FilasMasLargas::Filas(int Parte) const {
    // Any part other than the antecedent reads the consequent rows.
    return filas[Parte == PARTE_ANTECEDENTE ? PARTE_ANTECEDENTE : PARTE_CONSECUENTE];
}

void FilasMasLargas::Olvidar() {
    *this = FilasMasLargas{};
}

EstadoMostrado Estado(int EstadoRegla) {
    EstadoMostrado e;
    const OpcionEstado desactivar{QStringLiteral("Desactivar"), QStringLiteral("Desactivar"),
                                  QStringLiteral("Desactivar")};
    // An active rule offers only deactivation, a semi-active one offers both, and a passive one
    // offers only the combined option. Any other state leaves e as it was built.
    switch (EstadoRegla) {
    case ER_ACTIVA:
        e = {true, QStringLiteral("RActiva"), QStringLiteral("ACTIVA"), {desactivar}};
        break;
    case ER_SEMIACTIVA:
        e = {true,
             QStringLiteral("RSemi-Activa"),
             QStringLiteral("SEMI-ACTIVA"),
             {{QStringLiteral("AoSemi"), QStringLiteral("Activar"), QStringLiteral("Activar")},
              desactivar}};
        break;
    case ER_PASIVA:
        e = {true,
             QStringLiteral("RPasiva"),
             QStringLiteral("PASIVA"),
             {{QStringLiteral("AoSemi"), QStringLiteral("Activar/Semi-Activar"),
               QStringLiteral("AoSemi")}}};
        break;
    default:
        break;
    }
    return e;
}

Navegacion NavegacionRegla(int IdRegla, int n) {
    // Back when not on the first rule, forward when not on the last, and the third flag needs at
    // least two rules. For example, rule 0 of 3 gives {false, true, true}.
    return {IdRegla > 0, IdRegla < n - 1, n >= 2};
}

QString TextoSinReglas(bool Construibles) {
    const QString titulo = QStringLiteral("BASE DE CONOCIMIENTO SIN REGLAS");
    if (Construibles)
        return titulo;
    // The lines of the longer text are separated by CR LF.
    const QString crlf = QStringLiteral("\r\n");
    return titulo + crlf + crlf +
           QStringLiteral("Han de existir al menos una entrada y una salida, con") + crlf +
           QStringLiteral("al menos una etiqueta por variable,") + crlf +
           QStringLiteral("para poder añadir reglas al sistema.");
}

QStringList EntradasComboReglas(int n) {
    // An empty base shows a single "<Ninguna>" entry; otherwise the entries run from 0 to n - 1.
    if (n < 1)
        return {QStringLiteral("<Ninguna>")};
    QStringList l;
    l.reserve(n);
    for (int i = 0; i < n; ++i)
        l.append(Num(i));
    return l;
}

QString TextoPanelRegla(int RegActual, int n, bool Mostrando) {
    // With Mostrando, there is no padding. Otherwise the text is padded with spaces, and with no
    // rules it reads "Ninguna".
    if (Mostrando)
        return QStringLiteral("Regla [") + Num(RegActual) + QStringLiteral("] ");
    if (n < 1)
        return QStringLiteral(" Actual: Ninguna ");
    return QStringLiteral(" Regla [") + Num(RegActual) + QStringLiteral("] ");
}

QString TextoPanelNumero(int n, bool Mostrando) {
    if (Mostrando)
        return QStringLiteral("Nº Reglas: ") + Num(n);
    // Only the padded text holds a negative count at 0.
    return QStringLiteral(" Nº Reglas: ") + Num(std::max(n, 0)) + QStringLiteral(" ");
}

QList<FilaLista> FilasListaReglas(const Sistema& s) {
    QList<FilaLista> filas;
    filas.reserve(s.Reglas.size());
    // The key "R" & i is the one ReglaDeClave reads back. The picture is the state word alone,
    // without the "R" the tree puts before it.
    for (int i = 0; i < s.Reglas.size(); ++i)
        filas.append(
            {QStringLiteral("R") + Num(i),
             QStringLiteral("R[") + Num(i) + QStringLiteral("]: ") + Rules::TextoRegla(s, i),
             InOut::TextoEstado(s, CLASE_REGLA, i)});
    return filas;
}

int ReglaDeClave(const QString& Clave) {
    bool ok = false;
    // The number after the first character. A one-character key, or one that is not numeric after
    // that character, gives -1.
    const int n = Clave.mid(1).toInt(&ok);
    return ok && Clave.size() > 1 ? n : -1;
}

} // namespace VistaReglas
