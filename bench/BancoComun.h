#pragma once

// What the benchmark programs share: the counter of heap allocations, seen at malloc because
// Qt's lists allocate through it rather than through operator new, and the controllers they
// evaluate. Each benchmark program is one source file that includes this header once. Built
// with AddressSanitizer, whose allocator stands in for malloc and is running before any
// replacement could be, the count comes from the sanitizer's allocation hook instead.

#include "model/Registros.h"

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace {
std::atomic<long long> gAsignaciones{0};
}

#if defined(__SANITIZE_ADDRESS__)
#define QOR_ASIGNACIONES_POR_GANCHO 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QOR_ASIGNACIONES_POR_GANCHO 1
#endif
#endif

#ifdef QOR_ASIGNACIONES_POR_GANCHO

// Called by the sanitizer's allocator for every malloc, calloc, realloc and operator new (it
// takes both hooks or none).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
namespace {
[[maybe_unused]] const int gGancho = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, size_t) { gAsignaciones.fetch_add(1, std::memory_order_relaxed); },
    [](const volatile void*) {});
} // namespace

#else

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

#endif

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

} // namespace
