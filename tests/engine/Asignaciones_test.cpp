// Repeated evaluations allocate nothing once the polylines have reached their size. This test
// program counts every allocation while a test asks it to: operator new, and malloc, calloc
// and realloc, which the lists use for their storage. Built with AddressSanitizer, whose
// allocator stands in for malloc and is running before any replacement could be, the count
// comes from the sanitizer's allocation hook instead of a replaced malloc.

#include "engine/Defuzzy.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"
#include "files/Analisis.h"

#include "Construccion.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QOR_ASIGNACIONES_POR_GANCHO 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QOR_ASIGNACIONES_POR_GANCHO 1
#endif
#endif

namespace {

std::atomic<bool> gContando{false};
std::atomic<long long> gAsignaciones{0};

void Contar() {
    if (gContando.load(std::memory_order_relaxed))
        gAsignaciones.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

#ifdef QOR_ASIGNACIONES_POR_GANCHO

// Called by the sanitizer's allocator for every malloc, calloc, realloc and operator new (it
// takes both hooks or none).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
namespace {
[[maybe_unused]] const int gGancho = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, size_t) { Contar(); }, [](const volatile void*) {});
} // namespace

#else

extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);

extern "C" void* malloc(std::size_t n) {
    Contar();
    return __libc_malloc(n);
}
extern "C" void* calloc(std::size_t n, std::size_t t) {
    Contar();
    return __libc_calloc(n, t);
}
extern "C" void* realloc(void* p, std::size_t n) {
    Contar();
    return __libc_realloc(p, n);
}
void* operator new(std::size_t n) {
    Contar();
    if (void* p = __libc_malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

#endif

using namespace Construccion;

namespace {

// Allocations made while f runs.
template <class F> long long Asignaciones(F f) {
    gAsignaciones = 0;
    gContando = true;
    f();
    gContando = false;
    return gAsignaciones;
}

void Evaluar(Sistema& s, int j) {
    Fuzzy::Difuminar(s, j, true, -1);
    InferEngine::Inferir(s);
    Defuzzy::Concretar(s, j, true, -1);
}

// Four inputs of five labels, 300 rules over every combination of them with AND and OR,
// negated and passive terms, semi-active and passive rules; three outputs, one of them
// with an extended label, defuzzified by the aggregated set and by the labels.
Sistema Controlador(int opAnd) {
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    s.MotorInferencia.OpAND = {opAnd, 0.5};
    auto etiquetas = [](int n) {
        QList<ConjuntoDifuso> r;
        for (int k = 0; k < n; ++k)
            r.append(Triangulo(QByteArray::number(k).constData(), 25.0 * (k - 1), 25.0 * k,
                               25.0 * (k + 1)));
        return r;
    };
    for (int i = 0; i < 4; ++i) {
        s.Entradas.append(UnaEntrada(QByteArray("E").append(char('0' + i)).constData(), 0, 100, 0,
                                     etiquetas(5), {-4, -1, 1, 4}));
    }
    const int concresores[] = {0, 11, 110};
    for (int o = 0; o < 3; ++o)
        s.Salidas.append(UnaSalida(QByteArray("S").append(char('0' + o)).constData(), 0, 100,
                                   etiquetas(5), concresores[o]));
    ConjuntoDifuso& extendida = s.Salidas[2].ConjDifusos[2];
    extendida.Tipo = CD_TRAPECIO_EXTENDIDO;
    extendida.PBasicos = {25, 45, 55, 75};
    extendida.PExtendidos = {30, 0.6, 35, 0.2, 40, 0.9, 60, 0.7, 70, 0.1};
    for (int r = 0; r < 300; ++r) {
        QList<Termino> ant;
        for (int i = 0; i < 4; ++i) {
            Termino t = Term(s.Entradas[i].Nombre.texto().toUtf8().constData(),
                             QByteArray::number((r / (i + 1) + i) % 5).constData());
            t.OpNot = r % 11 == i;
            t.Estado = r % 13 == i ? ET_PASIVO : ET_ACTIVO;
            ant.append(t);
        }
        Regla regla = Si(ant, Term("S0", QByteArray::number(r % 5).constData()));
        regla.Consecuentes.append(Term("S1", QByteArray::number((r * 3) % 5).constData()));
        regla.Consecuentes.append(Term("S2", QByteArray::number((r * 7) % 5).constData()));
        regla.Operador = r % 4 == 0 ? OP_OR : OP_AND;
        regla.Estado = r % 17 == 0 ? ER_PASIVA : (r % 19 == 0 ? ER_SEMIACTIVA : ER_ACTIVA);
        s.Reglas.append(regla);
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 25; ++j)
            s.Entradas[i].VCrisps[j] = std::fmod(13.7 * (i + 1) + 37.3 * j, 100.0);
    return s;
}

} // namespace

TEST(Asignaciones, EvaluarNoAsignaTrasElCalentamiento) {
    Sistema cargado;
    ASSERT_TRUE(Analisis::CargarSistema(QStringLiteral(QOR_EXAMPLES "/calefactor.QOR"), cargado));
    // Minimum and product as AND: the compiled rules take different paths.
    for (Sistema s : {Controlador(0), Controlador(1), cargado}) {
        for (int vuelta = 0; vuelta < 2; ++vuelta) // the sequence reaches its length
            for (int j = 0; j < 25; ++j)
                Evaluar(s, j);
        EXPECT_EQ(Asignaciones([&] {
                      for (int vuelta = 0; vuelta < 3; ++vuelta)
                          for (int j = 0; j < 25; ++j)
                              Evaluar(s, j);
                  }),
                  0);
    }
    // The counter sees the lists' own storage: a list that grows is counted.
    QList<double> lista;
    EXPECT_GT(Asignaciones([&] { lista.resize(1000); }), 0);
}
