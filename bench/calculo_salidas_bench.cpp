// One full update of the output computation window's model after a change of the shown input:
// every output evaluated, the input's fuzzification picture and the shown output's aggregated
// set and picture recorded (not painted), for the small and the 2,000-rule controllers of the
// engine benchmark. The counter "asignaciones" reports heap allocations per update once the
// lists have reached their size: malloc itself is counted, since Qt's lists and strings
// allocate through it rather than through operator new.

#include "common/AreaDibujo.h"
#include "workbench/CalculoSalidas.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace {
std::atomic<long long> gAsignaciones{0};
}

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);

void* malloc(size_t n) {
    gAsignaciones.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t t) {
    gAsignaciones.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, t);
}
void* realloc(void* p, size_t n) {
    gAsignaciones.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
}

namespace {

// The controllers of engine_bench.cpp, built the same way.
QList<ConjuntoDifuso> Etiquetas(int n) {
    QList<ConjuntoDifuso> r;
    const double paso = 100.0 / (n - 1);
    for (int k = 0; k < n; ++k) {
        ConjuntoDifuso c;
        c.Etiqueta = QStringLiteral("E%1").arg(k);
        c.Tipo = CD_TRIANGULO;
        const double centro = k * paso;
        c.PBasicos = {centro - paso, centro, centro, centro + paso};
        r.append(c);
    }
    return r;
}

Sistema Controlador(int entradas, int etiquetas, int reglas, int salidas) {
    Sistema s;
    s.MotorInferencia.OpImplicacion = 40;
    s.MotorInferencia.OpAgregacion = {10, 0};
    s.MotorInferencia.OpAND = {0, 0};
    s.MotorInferencia.OpOR = {10, 0};
    s.MotorInferencia.OpDifuminacion = {0, 0};
    for (int i = 0; i < entradas; ++i) {
        Entrada e;
        e.Nombre = QStringLiteral("ENTRADA%1").arg(i);
        e.UniversoDiscurso = {-0.001, 100.001};
        e.Difusor.Tipo = DF_TRIANGULO;
        e.Difusor.PBasicos = {-5, 0, 0, 5};
        e.ConjDifusos = Etiquetas(etiquetas);
        e.VCrisps = QList<double>(25, 0);
        s.Entradas.append(e);
    }
    for (int o = 0; o < salidas; ++o) {
        Salida x;
        x.Nombre = QStringLiteral("SALIDA%1").arg(o);
        x.UniversoDiscurso = {-0.001, 100.001};
        x.ConjDifusos = Etiquetas(etiquetas);
        x.Concresor = 0;
        s.Salidas.append(x);
    }
    for (int r = 0; r < reglas; ++r) {
        Regla regla;
        int resto = r;
        for (int i = 0; i < entradas; ++i) {
            Termino t;
            t.Variable = s.Entradas[i].Nombre;
            t.Etiqueta = s.Entradas[i].ConjDifusos[resto % etiquetas].Etiqueta;
            resto = resto / etiquetas + r * (i + 1);
            regla.Antecedentes.append(t);
        }
        for (int o = 0; o < salidas; ++o) {
            Termino t;
            t.Variable = s.Salidas[o].Nombre;
            t.Etiqueta = s.Salidas[o].ConjDifusos[(r * (o + 3) + o) % etiquetas].Etiqueta;
            regla.Consecuentes.append(t);
        }
        s.Reglas.append(regla);
    }
    for (int i = 0; i < entradas; ++i)
        for (int j = 0; j < 25; ++j)
            s.Entradas[i].VCrisps[j] = std::fmod(13.7 * (i + 1) + 37.3 * j, 100.0);
    return s;
}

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
