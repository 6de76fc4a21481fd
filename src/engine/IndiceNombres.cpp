#include "engine/IndiceNombres.h"

#include <QHash>
#include <algorithm>

namespace IndiceNombres {

namespace {

bool Mismo(const QString& guardado, const QString& actual) {
    return guardado.constData() == actual.constData() && guardado.size() == actual.size();
}

// Walks the names of the variables and their labels, with the counts that give them their
// places, and the number of rules.
template <class FCuenta, class FNombre>
bool RecorrerVariables(const Sistema& s, FCuenta cuenta, FNombre nombre) {
    if (!cuenta(s.Entradas.size()))
        return false;
    for (const Entrada& e : s.Entradas) {
        if (!nombre(e.Nombre.texto()) || !cuenta(e.ConjDifusos.size()))
            return false;
        for (const ConjuntoDifuso& c : e.ConjDifusos)
            if (!nombre(c.Etiqueta.texto()))
                return false;
    }
    if (!cuenta(s.Salidas.size()))
        return false;
    for (const Salida& o : s.Salidas) {
        if (!nombre(o.Nombre.texto()) || !cuenta(o.ConjDifusos.size()))
            return false;
        for (const ConjuntoDifuso& c : o.ConjDifusos)
            if (!nombre(c.Etiqueta.texto()))
                return false;
    }
    return cuenta(s.Reglas.size());
}

bool VariablesVigentes(const Sistema& s, const Indice& indice) {
    qsizetype iCuenta = 0, iNombre = 0;
    const bool iguales = RecorrerVariables(
        s,
        [&](qsizetype n) {
            return iCuenta < indice.CuentasVariables.size() &&
                   indice.CuentasVariables[iCuenta++] == n;
        },
        [&](const QString& t) {
            return iNombre < indice.NombresVariables.size() &&
                   Mismo(indice.NombresVariables[iNombre++], t);
        });
    return iguales && iCuenta == indice.CuentasVariables.size();
}

void Construir(const Sistema& s, Indice& indice) {
    indice.Reglas = s.Reglas;
    indice.NombresVariables.clear();
    indice.CuentasVariables.clear();
    RecorrerVariables(
        s,
        [&](qsizetype n) {
            indice.CuentasVariables.append(n);
            return true;
        },
        [&](const QString& t) {
            indice.NombresVariables.append(t);
            return true;
        });

    // First match wins: a later input or label with the same key is never reached.
    QHash<QString, int> entradas;
    QList<QHash<QString, int>> etiquetas(s.Entradas.size());
    indice.BaseEntrada.clear();
    int planasEntrada = 0;
    for (qsizetype i = 0; i < s.Entradas.size(); ++i) {
        indice.BaseEntrada.append(planasEntrada);
        const QString clave = NombreClave(s.Entradas[i].Nombre);
        if (!entradas.contains(clave))
            entradas.insert(clave, int(i));
        const QList<ConjuntoDifuso>& cd = s.Entradas[i].ConjDifusos;
        for (qsizetype k = 0; k < cd.size(); ++k) {
            const QString e = NombreClave(cd[k].Etiqueta);
            if (!etiquetas[i].contains(e))
                etiquetas[i].insert(e, int(k));
        }
        planasEntrada += int(cd.size());
    }
    indice.NumEtiquetasEntrada = planasEntrada;
    const int cero = 2 * planasEntrada;

    indice.Tipo.clear();
    indice.InicioTerminos.clear();
    indice.Terminos.clear();
    for (const Regla& r : s.Reglas) {
        indice.InicioTerminos.append(int(indice.Terminos.size()));
        const qsizetype primero = indice.Terminos.size();
        if (r.Estado != ER_PASIVA) {
            for (const Termino& t : r.Antecedentes) {
                if (t.Estado != ET_ACTIVO)
                    continue;
                // A term naming no input, or no label of its input, has degree 0, negated
                // or not.
                int valor = cero;
                const auto e = entradas.constFind(NombreClave(t.Variable));
                if (e != entradas.constEnd()) {
                    const auto k = etiquetas[e.value()].constFind(NombreClave(t.Etiqueta));
                    if (k != etiquetas[e.value()].constEnd())
                        valor = indice.BaseEntrada[e.value()] + k.value() +
                                (t.OpNot ? planasEntrada : 0);
                }
                indice.Terminos.append(valor);
            }
        }
        const bool conTerminos = indice.Terminos.size() > primero;
        indice.Tipo.append(!conTerminos ? 0 : (r.Operador == OP_AND ? 1 : 2));
    }
    indice.InicioTerminos.append(int(indice.Terminos.size()));

    // A consequent term concludes every output label whose names equal its own: each label
    // is matched on its own, as a label-by-label search over the rules would.
    QHash<QString, QList<int>> salidas;
    QList<QHash<QString, QList<int>>> etiquetasSalida(s.Salidas.size());
    indice.BaseSalida.clear();
    int planas = 0;
    for (qsizetype o = 0; o < s.Salidas.size(); ++o) {
        indice.BaseSalida.append(planas);
        salidas[NombreClave(s.Salidas[o].Nombre)].append(int(o));
        const QList<ConjuntoDifuso>& cd = s.Salidas[o].ConjDifusos;
        for (qsizetype k = 0; k < cd.size(); ++k)
            etiquetasSalida[o][NombreClave(cd[k].Etiqueta)].append(int(k));
        planas += int(cd.size());
    }
    indice.BaseSalida.append(planas);

    struct Par {
        int plana;
        int regla;
    };
    QList<Par> pares;
    for (qsizetype r = 0; r < s.Reglas.size(); ++r) {
        const Regla& regla = s.Reglas[r];
        if (regla.Estado != ER_ACTIVA && regla.Estado != ER_SEMIACTIVA)
            continue;
        for (const Termino& t : regla.Consecuentes) {
            if (t.Estado != ET_ACTIVO)
                continue;
            const auto os = salidas.constFind(NombreClave(t.Variable));
            if (os == salidas.constEnd())
                continue;
            const QString etiqueta = NombreClave(t.Etiqueta);
            for (int o : os.value()) {
                const auto ks = etiquetasSalida[o].constFind(etiqueta);
                if (ks == etiquetasSalida[o].constEnd())
                    continue;
                for (int k : ks.value())
                    pares.append(Par{indice.BaseSalida[o] + k, int(r)});
            }
        }
    }
    // The same pairs by rule: the labels each rule concludes, each once.
    indice.InicioConcluidas.clear();
    indice.Concluidas.clear();
    qsizetype q = 0;
    for (qsizetype r = 0; r < s.Reglas.size(); ++r) {
        indice.InicioConcluidas.append(int(indice.Concluidas.size()));
        const qsizetype inicio = indice.Concluidas.size();
        for (; q < pares.size() && pares[q].regla == r; ++q)
            if (!indice.Concluidas.sliced(inicio).contains(pares[q].plana))
                indice.Concluidas.append(pares[q].plana);
    }
    indice.InicioConcluidas.append(int(indice.Concluidas.size()));

    // Stable: within a label the rules stay in rule order; a rule counts once however many
    // of its terms name the label.
    std::stable_sort(pares.begin(), pares.end(),
                     [](const Par& a, const Par& b) { return a.plana < b.plana; });
    indice.InicioConcluyentes.fill(0, planas + 1);
    indice.Concluyentes.clear();
    qsizetype p = 0;
    for (int f = 0; f < planas; ++f) {
        indice.InicioConcluyentes[f] = int(indice.Concluyentes.size());
        const qsizetype inicio = indice.Concluyentes.size();
        for (; p < pares.size() && pares[p].plana == f; ++p)
            if (indice.Concluyentes.size() == inicio ||
                indice.Concluyentes.constLast() != pares[p].regla)
                indice.Concluyentes.append(pares[p].regla);
    }
    indice.InicioConcluyentes[planas] = int(indice.Concluyentes.size());
}

// The program evaluates on one thread; each thread keeps its own resolution anyway.
struct Estado {
    Indice indice;
    bool construido = false;
};

Estado& Actual() {
    thread_local Estado e;
    return e;
}

} // namespace

const Indice& Reconstruir(const Sistema& s) {
    Estado& e = Actual();
    Construir(s, e.indice);
    e.construido = true;
    return e.indice;
}

const Indice& Preparar(const Sistema& s) {
    Estado& e = Actual();
    // The copy keeps its list alive, so no other list can take its address.
    const bool mismasReglas = s.Reglas.constData() == e.indice.Reglas.constData() &&
                              s.Reglas.size() == e.indice.Reglas.size();
    if (!e.construido || !mismasReglas || !VariablesVigentes(s, e.indice))
        return Reconstruir(s);
    return e.indice;
}

Regla* ReglasParaGrados(Sistema& s) {
    Estado& e = Actual();
    if (s.Reglas.constData() != e.indice.Reglas.constData())
        return s.Reglas.data();
    // The copy lets go for a moment: a list no one else shares is written in place, one that
    // is shared is detached as any write would; the copy then shares the list written.
    e.indice.Reglas = QList<Regla>();
    Regla* r = s.Reglas.data();
    e.indice.Reglas = s.Reglas;
    return r;
}

} // namespace IndiceNombres
