// The 24-state computation of the sequence window on the 2,000-rule controller of the engine
// benchmark, as the window runs it without painting: "Inferir secuencia" (states 1 to 24 through
// the engine's three phases, with the progress text and bar width of each state) and the
// loading (the inputs padded, state 0, then states 1 to 24). The counter "asignaciones" reports
// heap allocations per run once the lists have reached their size.

#include "workbench/Secuencias.h"

#include "BancoComun.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace {

// What the window does after each state: its progress line and the width of its bar.
struct Progreso {
    QString Texto;
    int Ancho = 0;
};

void InferirSecuencia(benchmark::State& state) {
    Sistema s = Controlador(8, 7, 2000, 3);
    Progreso p;
    auto avance = [&p](int j) {
        p.Texto = Secuencias::TextoProgreso(j);
        p.Ancho = Secuencias::AnchoProgreso(j);
    };
    Secuencias::CalcularEstado(s, 0);
    Secuencias::CalcularEstados(s, avance); // polylines reach their size
    const long long antes = gAsignaciones.load();
    for (auto _ : state) {
        Secuencias::CalcularEstados(s, avance);
        benchmark::DoNotOptimize(s.Salidas[0].VCrisps[24]);
        benchmark::DoNotOptimize(p.Ancho);
    }
    state.counters["asignaciones"] =
        benchmark::Counter(double(gAsignaciones.load() - antes) / double(state.iterations()));
}

void CargaDeLaVentana(benchmark::State& state) {
    Sistema s = Controlador(8, 7, 2000, 3);
    Secuencias::CompletarEntradas(s);
    Secuencias::CalcularEstado(s, 0);
    Secuencias::CalcularEstados(s);
    const long long antes = gAsignaciones.load();
    for (auto _ : state) {
        Secuencias::CompletarEntradas(s);
        Secuencias::CalcularEstado(s, 0);
        Secuencias::CalcularEstados(s);
        benchmark::DoNotOptimize(s.Salidas[0].VCrisps[24]);
    }
    state.counters["asignaciones"] =
        benchmark::Counter(double(gAsignaciones.load() - antes) / double(state.iterations()));
}

} // namespace

BENCHMARK(InferirSecuencia)->Unit(benchmark::kMillisecond);
BENCHMARK(CargaDeLaVentana)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
