// The 24-state computation of the sequence window on the 2,000-rule controller of the engine
// benchmark, as the window runs it without painting: "Inferir secuencia" (states 1 to 24 through
// the engine's three phases, with the progress text and bar width of each state) and the
// loading (the inputs padded, state 0, then states 1 to 24). The counter "asignaciones" reports
// heap allocations per run once the lists have reached their size.

#include "workbench/Secuencias.h"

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
