// Writing a system file and checking and loading it: 8 inputs, 3 outputs and a rule base of
// 200 or 2,000 rules (each rule names every input and every output). Both must grow with the
// size of the file, not faster.

#include "common/Numeros.h"
#include "files/Analisis.h"
#include "files/Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int NumEntradas = 8;
constexpr int NumSalidas = 3;
// Five labels per variable, with peaks 25 apart, so that the peaks fall on 0, 25, 50, 75 and 100.
constexpr int NumEtiquetas = 5;

// Builds a triangle with a core 0.001 wide around pico, and feet ancho away that are clamped to
// the universe [-0.001, 100.001]. For example, pico 0 and ancho 25 give {-0.001, -0.0005, 0.0005,
// 25}, and pico 100 gives {75, 99.9995, 100.0005, 100.001}.
ConjuntoDifuso Triangulo(const QString& etiqueta, double pico, double ancho) {
    ConjuntoDifuso cd;
    cd.Etiqueta = etiqueta;
    cd.Tipo = CD_TRIANGULO;
    cd.PBasicos = {std::max(pico - ancho, -0.001), pico - 0.0005, pico + 0.0005,
                   std::min(pico + ancho, 100.001)};
    return cd;
}

// Fills the fields that inputs and outputs share. The labels ETIQUETA0 to ETIQUETA4 are spread so
// that each foot reaches its neighbour's core.
template <typename V> void Variable(V& v, const QString& nombre) {
    v.Nombre = nombre;
    v.Unidades = QStringLiteral("Unidades");
    v.UndSigla = QStringLiteral("u");
    v.Observaciones = QStringLiteral("Variable de prueba");
    v.UniversoDiscurso = {-0.001, 100.001};
    for (int k = 0; k < NumEtiquetas; ++k)
        v.ConjDifusos.append(Triangulo(QStringLiteral("ETIQUETA%1").arg(k), 25.0 * k, 25));
}

Sistema Grande(int reglas) {
    Sistema s;
    s.Usuario = QStringLiteral("Banco de pruebas");
    s.Titulo = QStringLiteral("Sistema grande");
    s.Observaciones = QStringLiteral("8 entradas, 3 salidas");
    for (int i = 0; i < NumEntradas; ++i) {
        Entrada e;
        Variable(e, QStringLiteral("ENTRADA%1").arg(i));
        e.Secuencia.Nombre = QStringLiteral("LINEAL");
        e.Secuencia.Tipo = SEC_LINEAL;
        e.Difusor.Tipo = DF_SINGLETON;
        e.Difusor.PBasicos = {-0.0015, -0.0005, 0.0005, 0.0015};
        // Gives 25 stored values from 0 to 100 in steps of 100/24, passed through
        // Numeros::Redondear4. For example, k = 1 gives Redondear4(4.1666…).
        for (int k = 0; k < 25; ++k)
            e.VCrisps.append(Numeros::Redondear4(100.0 * k / 24.0));
        s.Entradas.append(e);
    }
    for (int j = 0; j < NumSalidas; ++j) {
        Salida sa;
        Variable(sa, QStringLiteral("SALIDA%1").arg(j));
        s.Salidas.append(sa);
    }
    // Each rule's antecedent labels are the base-5 digits of its number, lowest digit first. For
    // example, r = 7 gives ENTRADA0 ETIQUETA2, ENTRADA1 ETIQUETA1 and ETIQUETA0 for the rest.
    // Below 3,125 rules, inputs 5 to 7 always take ETIQUETA0, and no two rules share their
    // antecedents.
    for (int r = 0; r < reglas; ++r) {
        Regla re;
        re.Observaciones = QStringLiteral("Regla %1").arg(r);
        int codigo = r;
        for (int i = 0; i < NumEntradas; ++i) {
            Termino t;
            t.Variable = QStringLiteral("ENTRADA%1").arg(i);
            t.Etiqueta = QStringLiteral("ETIQUETA%1").arg(codigo % NumEtiquetas);
            codigo /= NumEtiquetas;
            re.Antecedentes.append(t);
        }
        for (int j = 0; j < NumSalidas; ++j) {
            Termino t;
            t.Variable = QStringLiteral("SALIDA%1").arg(j);
            // Output j takes label (r + j) mod 5, so for r = 3 the outputs take ETIQUETA3,
            // ETIQUETA4 and ETIQUETA0.
            t.Etiqueta = QStringLiteral("ETIQUETA%1").arg((r + j) % NumEtiquetas);
            re.Consecuentes.append(t);
        }
        s.Reglas.append(re);
    }
    s.MotorInferencia.OpImplicacion = 40;
    s.MotorInferencia.OpAgregacion = {10, 0};
    s.MotorInferencia.OpOR = {10, 0};
    return s;
}

void BM_Escribir(benchmark::State& state) {
    const Sistema s = Grande(int(state.range(0)));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("grande.QOR"));
    for (auto _ : state) {
        // The same path is written over in each iteration, so the byte count below is the size of
        // the last file written.
        if (!Files::EscribirSistema(s, ruta))
            state.SkipWithError("no se pudo escribir");
    }
    state.counters["bytes"] = double(QFile(ruta).size());
}

// The file is written once and its bytes are kept, so each iteration can lay down an identical
// copy before loading it.
void BM_ComprobarYCargar(benchmark::State& state) {
    const Sistema s = Grande(int(state.range(0)));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("grande.QOR"));
    Files::EscribirSistema(s, ruta);
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    f.close();
    for (auto _ : state) {
        // A fresh copy on disk each time, so that the parse is measured too.
        state.PauseTiming();
        QFile::remove(ruta);
        QFile g(ruta);
        g.open(QIODevice::WriteOnly);
        g.write(bytes);
        g.close();
        state.ResumeTiming();
        // A new Sistema is made in each iteration, so a load never starts from an earlier
        // iteration's content.
        Sistema leido;
        if (!Analisis::CargarSistema(ruta, leido))
            state.SkipWithError("el archivo no pasa la comprobación");
        benchmark::DoNotOptimize(leido.Reglas.size());
    }
    state.counters["bytes"] = double(bytes.size());
}

} // namespace

// The two sizes differ tenfold, so times that grow with the file should also differ about tenfold.
BENCHMARK(BM_Escribir)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComprobarYCargar)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Files hold the user's decimal sign, and the Spanish locale makes that sign a comma in every
    // write and load measured here.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
