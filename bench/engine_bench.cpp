// One evaluation of all outputs (fuzzification, inference, defuzzification) for a small and a
// large controller, and the 24-state sequence of the large one. The counter "asignaciones"
// reports heap allocations per evaluation once the polylines have reached their size.

#include "engine/Defuzzy.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"

#include "BancoComun.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

void Evaluar(Sistema& s, int j) {
    Fuzzy::Difuminar(s, j, true, -1);
    InferEngine::Inferir(s);
    Defuzzy::Concretar(s, j, true, -1);
}

// Each iteration evaluates the next of the 25 stored value sets as the current values, so
// the figures cover a spread of inputs, not one lucky value.
void EvaluacionDeTodasLasSalidas(benchmark::State& state, Sistema s) {
    const QList<QList<double>> valores = [&] {
        QList<QList<double>> v;
        for (const Entrada& e : s.Entradas)
            v.append(e.VCrisps);
        return v;
    }();
    for (int j = 0; j < 25; ++j) { // polylines reach their size
        for (qsizetype i = 0; i < s.Entradas.size(); ++i)
            s.Entradas[i].VCrisps[0] = valores[i][j];
        Evaluar(s, 0);
    }
    const long long antes = gAsignaciones.load();
    int j = 0;
    for (auto _ : state) {
        for (qsizetype i = 0; i < s.Entradas.size(); ++i)
            s.Entradas[i].VCrisps[0] = valores[i][j];
        Evaluar(s, 0);
        benchmark::DoNotOptimize(s.Salidas[0].VCrisps[0]);
        j = (j + 1) % 25;
    }
    state.counters["asignaciones"] =
        benchmark::Counter(double(gAsignaciones.load() - antes) / double(state.iterations()));
}

void Pequeno(benchmark::State& state) {
    EvaluacionDeTodasLasSalidas(state, Controlador(2, 5, 25, 1));
}

void Grande(benchmark::State& state) {
    EvaluacionDeTodasLasSalidas(state, Controlador(8, 7, 2000, 3));
}

// The cost grows with the rules: the large controller's inputs and outputs with fewer rules.
void GrandePorReglas(benchmark::State& state) {
    EvaluacionDeTodasLasSalidas(state, Controlador(8, 7, int(state.range(0)), 3));
    state.SetComplexityN(state.range(0));
}

void SecuenciaGrande(benchmark::State& state) {
    Sistema s = Controlador(8, 7, 2000, 3);
    for (int j = 1; j <= 24; ++j)
        Evaluar(s, j);
    const long long antes = gAsignaciones.load();
    for (auto _ : state) {
        Evaluar(s, 0); // the sequence window evaluates the current values first
        for (int j = 1; j <= 24; ++j)
            Evaluar(s, j);
        benchmark::DoNotOptimize(s.Salidas[0].VCrisps[24]);
    }
    state.counters["asignaciones"] =
        benchmark::Counter(double(gAsignaciones.load() - antes) / double(state.iterations()));
}

} // namespace

BENCHMARK(Pequeno);
BENCHMARK(Grande)->Unit(benchmark::kMicrosecond);
BENCHMARK(GrandePorReglas)
    ->RangeMultiplier(2)
    ->Range(250, 4000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(SecuenciaGrande)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
