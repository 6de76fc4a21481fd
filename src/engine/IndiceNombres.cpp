#include "engine/IndiceNombres.h"

#include <QHash>
#include <algorithm>

namespace IndiceNombres {

namespace {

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
    for (qsizetype i = 0; i < s.Entradas.size(); ++i) {
        const QString clave = NombreClave(s.Entradas[i].Nombre);
        if (!entradas.contains(clave))
            entradas.insert(clave, int(i));
        const QList<ConjuntoDifuso>& cd = s.Entradas[i].ConjDifusos;
        for (qsizetype k = 0; k < cd.size(); ++k) {
            const QString e = NombreClave(cd[k].Etiqueta);
            if (!etiquetas[i].contains(e))
                etiquetas[i].insert(e, int(k));
        }
    }

    indice.InicioAntecedentes.clear();
    indice.Antecedentes.clear();
    indice.NombresAntecedentes.clear();
    indice.InicioConsecuentes.clear();
    indice.NombresConsecuentes.clear();
    int consecuentes = 0;
    for (const Regla& r : s.Reglas) {
        indice.InicioAntecedentes.append(int(indice.Antecedentes.size()));
        for (const Termino& t : r.Antecedentes) {
            Referencia ref;
            const auto e = entradas.constFind(NombreClave(t.Variable));
            if (e != entradas.constEnd()) {
                const auto k = etiquetas[e.value()].constFind(NombreClave(t.Etiqueta));
                if (k != etiquetas[e.value()].constEnd()) {
                    ref.Entrada = e.value();
                    ref.Etiqueta = k.value();
                }
            }
            indice.Antecedentes.append(ref);
            indice.NombresAntecedentes.append(t.Variable.texto());
            indice.NombresAntecedentes.append(t.Etiqueta.texto());
        }
        indice.InicioConsecuentes.append(consecuentes);
        for (const Termino& t : r.Consecuentes) {
            indice.NombresConsecuentes.append(t.Variable.texto());
            indice.NombresConsecuentes.append(t.Etiqueta.texto());
        }
        consecuentes += int(r.Consecuentes.size());
    }
    indice.InicioAntecedentes.append(int(indice.Antecedentes.size()));
    indice.InicioConsecuentes.append(consecuentes);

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
        Conclusion c;
    };
    QList<Par> pares;
    for (qsizetype r = 0; r < s.Reglas.size(); ++r) {
        const QList<Termino>& cons = s.Reglas[r].Consecuentes;
        for (qsizetype t = 0; t < cons.size(); ++t) {
            const auto os = salidas.constFind(NombreClave(cons[t].Variable));
            if (os == salidas.constEnd())
                continue;
            const QString etiqueta = NombreClave(cons[t].Etiqueta);
            for (int o : os.value()) {
                const auto ks = etiquetasSalida[o].constFind(etiqueta);
                if (ks == etiquetasSalida[o].constEnd())
                    continue;
                for (int k : ks.value())
                    pares.append(Par{indice.BaseSalida[o] + k, Conclusion{int(r), int(t)}});
            }
        }
    }
    // Stable: within a label the rules stay in rule order and the terms in term order.
    std::stable_sort(pares.begin(), pares.end(),
                     [](const Par& a, const Par& b) { return a.plana < b.plana; });
    indice.InicioConclusiones.fill(0, planas + 1);
    indice.Conclusiones.clear();
    indice.Conclusiones.reserve(pares.size());
    qsizetype p = 0;
    for (int f = 0; f < planas; ++f) {
        indice.InicioConclusiones[f] = int(indice.Conclusiones.size());
        for (; p < pares.size() && pares[p].plana == f; ++p)
            indice.Conclusiones.append(pares[p].c);
    }
    indice.InicioConclusiones[planas] = int(indice.Conclusiones.size());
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

const Indice& PrepararVariables(const Sistema& s) {
    Estado& e = Actual();
    if (!e.construido || !VariablesVigentes(s, e.indice))
        return Reconstruir(s);
    return e.indice;
}

const Indice& Preparar(const Sistema& s) {
    const Indice& indice = PrepararVariables(s);
    for (qsizetype r = 0; r < s.Reglas.size(); ++r)
        if (!ReglaVigente(indice, int(r), s.Reglas[r]))
            return Reconstruir(s);
    return indice;
}

} // namespace IndiceNombres
