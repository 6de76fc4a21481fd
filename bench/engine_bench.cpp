// One evaluation of all outputs (fuzzification, inference, defuzzification) for a small and a
// large controller, and the 24-state sequence of the large one. The counter "asignaciones"
// reports heap allocations per evaluation once the polylines have reached their size.

#include "engine/Defuzzy.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> gAsignaciones{0};
}

void* operator new(std::size_t n) {
    gAsignaciones.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Labels evenly spread over [0, 100]: triangles whose feet reach the neighbours' cores.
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
    // Rules walk the label combinations in mixed-radix order, so every label is used.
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
    // Current values and the 24 sequence states, spread over the universe.
    for (int i = 0; i < entradas; ++i)
        for (int j = 0; j < 25; ++j)
            s.Entradas[i].VCrisps[j] = std::fmod(13.7 * (i + 1) + 37.3 * j, 100.0);
    return s;
}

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
