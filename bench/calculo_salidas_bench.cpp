// One full update of the output computation window's model after a change of the shown input:
// every output evaluated, the input's fuzzification picture and the shown output's aggregated
// set and picture recorded (not painted), for the small and the 2,000-rule controllers of the
// engine benchmark. The counter "asignaciones" reports heap allocations per update once the
// lists have reached their size: malloc itself is counted, since Qt's lists and strings
// allocate through it rather than through operator new.

#include "common/AreaDibujo.h"
#include "workbench/CalculoSalidas.h"

#include "BancoComun.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace {

// Each iteration moves the shown input (input 0) to the next of 25 slider positions spread
// over its universe, as a user dragging the slider does, and updates the window's model.
void ActualizacionDeLaVentana(benchmark::State& state, Sistema s) {
    AreaDibujoRegistro entrada(360, 170), salida(360, 170);
    Entrada& e = s.Entradas[0];
    auto mover = [&](int j) {
        e.VCrisps[0] = CalculoSalidas::ValorSlider(e, (j * 37) % 101);
        CalculoSalidas::Actualizar(s, 0, 0, entrada, salida);
    };
    for (int j = 0; j < 101; ++j) // lists and pictures reach their size
        mover(j);
    const long long antes = gAsignaciones.load();
    int j = 0;
    for (auto _ : state) {
        mover(j);
        benchmark::DoNotOptimize(s.Salidas[0].VCrisps[0]);
        j = (j + 1) % 101;
    }
    state.counters["asignaciones"] =
        benchmark::Counter(double(gAsignaciones.load() - antes) / double(state.iterations()));
}

void Pequeno(benchmark::State& state) {
    ActualizacionDeLaVentana(state, Controlador(2, 5, 25, 1));
}

void Grande(benchmark::State& state) {
    ActualizacionDeLaVentana(state, Controlador(8, 7, 2000, 3));
}

} // namespace

BENCHMARK(Pequeno)->Unit(benchmark::kMicrosecond);
BENCHMARK(Grande)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
