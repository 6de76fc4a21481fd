#include "engine/IndiceNombres.h"

#include <QHash>
#include <algorithm>

namespace IndiceNombres {

namespace {

// Walks every name the resolution depends on, in a fixed order, with the counts that give
// them their places. Visitor receives each count and each name.
template <class FCuenta, class FNombre>
bool Recorrer(const Sistema& s, FCuenta cuenta, FNombre nombre) {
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
    if (!cuenta(s.Reglas.size()))
        return false;
    for (const Regla& r : s.Reglas) {
        if (!cuenta(r.Antecedentes.size()) || !cuenta(r.Consecuentes.size()))
            return false;
        for (const Termino& t : r.Antecedentes)
            if (!nombre(t.Variable.texto()) || !nombre(t.Etiqueta.texto()))
                return false;
        for (const Termino& t : r.Consecuentes)
            if (!nombre(t.Variable.texto()) || !nombre(t.Etiqueta.texto()))
                return false;
    }
    return true;
}

bool Vigente(const Sistema& s, const Indice& indice) {
    qsizetype iCuenta = 0, iNombre = 0;
    return Recorrer(
        s,
        [&](qsizetype n) {
            return iCuenta < indice.Cuentas.size() && indice.Cuentas[iCuenta++] == n;
        },
        [&](const QString& t) {
            if (iNombre >= indice.Nombres.size())
                return false;
            const QString& guardado = indice.Nombres[iNombre++];
            return guardado.constData() == t.constData() && guardado.size() == t.size();
        });
}

} // namespace

void Construir(const Sistema& s, Indice& indice) {
    indice.Nombres.clear();
    indice.Cuentas.clear();
    Recorrer(
        s,
        [&](qsizetype n) {
            indice.Cuentas.append(n);
            return true;
        },
        [&](const QString& t) {
            indice.Nombres.append(t);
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
        }
    }
    indice.InicioAntecedentes.append(int(indice.Antecedentes.size()));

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

const Indice& Preparar(const Sistema& s) {
    // The program evaluates on one thread; each thread keeps its own resolution anyway.
    thread_local Indice indice;
    thread_local bool construido = false;
    if (!construido || !Vigente(s, indice)) {
        Construir(s, indice);
        construido = true;
    }
    return indice;
}

} // namespace IndiceNombres
