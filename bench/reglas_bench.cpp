// The content of the knowledge-base window's classification tree (the part without widgets),
// rebuilt whole at every activation and after every rule command, for rule bases over 8 inputs
// and 3 outputs. The rule counts show that it grows linearly with the number of rules.

#include "rules/VistaReglas.h"

#include <benchmark/benchmark.h>

namespace {

QList<ConjuntoDifuso> Etiquetas(int n) {
    QList<ConjuntoDifuso> r;
    for (int k = 0; k < n; ++k) {
        ConjuntoDifuso c;
        c.Etiqueta = QStringLiteral("E%1").arg(k);
        c.Tipo = CD_TRIANGULO;
        c.PBasicos = {k * 10.0 - 10, k * 10.0, k * 10.0, k * 10.0 + 10};
        r.append(c);
    }
    return r;
}

// Every rule names four of the inputs (one of them twice) and two of the outputs; states are
// mixed so that all three groups fill.
Sistema BaseDeReglas(int reglas) {
    Sistema s;
    for (int i = 0; i < 8; ++i) {
        Entrada e;
        e.Nombre = QStringLiteral("ENTRADA %1").arg(i);
        e.Estado = i == 7 ? EV_PASIVA : EV_ACTIVA;
        e.ConjDifusos = Etiquetas(5);
        s.Entradas.append(e);
    }
    for (int j = 0; j < 3; ++j) {
        Salida o;
        o.Nombre = QStringLiteral("SALIDA %1").arg(j);
        o.ConjDifusos = Etiquetas(5);
        s.Salidas.append(o);
    }
    for (int k = 0; k < reglas; ++k) {
        Regla r;
        r.Estado = k % 3;
        r.Operador = k % 2;
        for (int t = 0; t < 5; ++t) {
            Termino a;
            a.Variable = s.Entradas.at(t == 4 ? k % 8 : (k + t) % 8).Nombre;
            a.Etiqueta = QStringLiteral("E%1").arg((k + t) % 5);
            r.Antecedentes.append(a);
        }
        for (int t = 0; t < 2; ++t) {
            Termino c;
            c.Variable = s.Salidas.at((k + t) % 3).Nombre;
            c.Etiqueta = QStringLiteral("E%1").arg((k * 7 + t) % 5);
            r.Consecuentes.append(c);
        }
        s.Reglas.append(r);
    }
    return s;
}

void BM_ArbolDeReglas(benchmark::State& estado) {
    const Sistema s = BaseDeReglas(int(estado.range(0)));
    for (auto _ : estado) {
        QList<VistaReglas::Nodo> nodos = VistaReglas::NodosArbol(s);
        benchmark::DoNotOptimize(nodos.data());
    }
    estado.SetComplexityN(estado.range(0));
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_ArbolDeReglas)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
