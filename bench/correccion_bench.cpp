// What saving a correction costs in a file of the largest size the analysis window offers
// (2 MB, about 80,000 lines): finding the lines the user did not change and writing them back
// as read. Three kinds of correction: one line changed, one line in ten changed (more
// changes than the line difference looks for: the worst case of its search), and a text
// pasted over the whole file.

#include "files/Correccion.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

QByteArray Archivo() {
    QByteArray a;
    for (int i = 0; a.size() < Correccion::ArchivoMaximo - 64; ++i)
        a += "CLAVE" + QByteArray::number(i) + "=valor " + QByteArray::number(i % 97) + "\r\n";
    return a;
}

void BM_Corregido(benchmark::State& state) {
    const QByteArray leido = Archivo();
    QStringList lineas = QString::fromUtf8(leido).split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const bool cambia = state.range(0) == 0   ? i == lineas.size() / 2
                            : state.range(0) == 1 ? i % 10 == 5
                                                  : true;
        if (cambia)
            lineas[i] = QStringLiteral("OTRA") + QString::number(i) + QStringLiteral("=1");
    }
    const QString texto = lineas.join(QLatin1Char('\n'));
    for (auto _ : state)
        benchmark::DoNotOptimize(Correccion::Corregido(leido, texto).size());
    state.counters["lineas"] = double(lineas.size());
}

} // namespace

BENCHMARK(BM_Corregido)
    ->ArgName("cambio")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
