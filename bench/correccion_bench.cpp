// What saving a correction costs in a file of the largest size the analysis window offers
// (2 MB, about 80,000 lines): finding the lines the user did not change and writing them back
// as read. Kinds of correction: one line changed; one line in ten changed; a text pasted over
// the whole file; half the lines removed in one block, and a line above it changed (so that the
// common head and tail do not settle it); a text pasted over the whole file that shares one line
// in 2,000 with it (every part between two lines found once in both is searched up to the most
// edits it allows); and the file's own lines shuffled (the lines kept split the file into parts
// that still share lines out of order, searched in vain and split again, over and over).

#include "files/Correccion.h"
#include "files/DiferenciaLineas.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

QByteArray Archivo() {
    QByteArray a;
    for (int i = 0; a.size() < Correccion::ArchivoMaximo - 64; ++i)
        a += "CLAVE" + QByteArray::number(i) + "=valor " + QByteArray::number(i % 97) + "\r\n";
    return a;
}

enum Cambio {
    UNA_LINEA,
    UNA_DE_DIEZ,
    TODO_PEGADO,
    MITAD_QUITADA,
    PEGADO_CON_UNA_DE_2000,
    LINEAS_BARAJADAS
};

void BM_Corregido(benchmark::State& state) {
    const QByteArray leido = Archivo();
    QStringList lineas = QString::fromUtf8(leido).split(QStringLiteral("\r\n"));
    const qsizetype n = lineas.size();
    const qsizetype cada = DiferenciaLineas::MaximoCambios;
    for (qsizetype i = 0; i < n; ++i) {
        bool cambia = false;
        switch (Cambio(state.range(0))) {
        case UNA_LINEA:
            cambia = i == n / 2;
            break;
        case UNA_DE_DIEZ:
            cambia = i % 10 == 5;
            break;
        case TODO_PEGADO:
            cambia = true;
            break;
        case MITAD_QUITADA:
            cambia = i == 10;
            break;
        case PEGADO_CON_UNA_DE_2000:
            cambia = i % cada != cada / 2;
            break;
        case LINEAS_BARAJADAS:
            break;
        }
        if (cambia)
            lineas[i] = QStringLiteral("OTRA") + QString::number(i) + QStringLiteral("=1");
    }
    if (state.range(0) == MITAD_QUITADA)
        lineas.remove(n / 4, n / 2);
    if (state.range(0) == LINEAS_BARAJADAS)
        std::shuffle(lineas.begin(), lineas.end(), std::mt19937(20270118));
    const QString texto = lineas.join(QLatin1Char('\n'));
    for (auto _ : state)
        benchmark::DoNotOptimize(Correccion::Corregido(leido, texto).size());
    state.counters["lineas"] = double(n);
}

} // namespace

BENCHMARK(BM_Corregido)
    ->ArgName("cambio")
    ->Arg(UNA_LINEA)
    ->Arg(UNA_DE_DIEZ)
    ->Arg(TODO_PEGADO)
    ->Arg(MITAD_QUITADA)
    ->Arg(PEGADO_CON_UNA_DE_2000)
    ->Arg(LINEAS_BARAJADAS)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
