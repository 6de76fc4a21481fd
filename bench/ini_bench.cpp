// Reading initialisation files key by key must cost the same per key however large the file
// (it is parsed once and kept while unchanged), and a run of writes must cost one save.
#include "common/APIs.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kClavesPorSeccion = 50;

QString Seccion(int i) {
    return QStringLiteral("S%1").arg(i / kClavesPorSeccion);
}
QString Clave(int i) {
    return QStringLiteral("Clave_%1").arg(i);
}

void LeerCadaClave(benchmark::State& estado) {
    const int claves = int(estado.range(0));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("leer.ini"));
    {
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < claves; ++i) {
            if (i % kClavesPorSeccion == 0)
                f.write(QStringLiteral("[%1]\n").arg(Seccion(i)).toUtf8());
            f.write(QStringLiteral("%1=[0; 0,25; 1,5; %2]\n").arg(Clave(i)).arg(i).toUtf8());
        }
    }
    for (auto _ : estado) {
        for (int i = 0; i < claves; ++i)
            benchmark::DoNotOptimize(
                APIs::LeerINI(ruta, Seccion(i), Clave(i), QStringLiteral("?")));
    }
    estado.SetItemsProcessed(estado.iterations() * claves); // the rate per key stays flat
}
BENCHMARK(LeerCadaClave)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void EscribirEnUnLote(benchmark::State& estado) {
    const int claves = int(estado.range(0));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("escribir.ini"));
    const qint64 antes = APIs::GuardadosINI();
    for (auto _ : estado) {
        APIs::LoteINI lote(ruta, true);
        for (int i = 0; i < claves; ++i)
            APIs::EscribirINI(ruta, Seccion(i), Clave(i), QStringLiteral("[0; 0,25; 1,5]"));
        benchmark::DoNotOptimize(lote.Guardar());
    }
    estado.SetItemsProcessed(estado.iterations() * claves);
    // One save per run of 10,000 writes.
    estado.counters["guardados_por_lote"] =
        double(APIs::GuardadosINI() - antes) / double(estado.iterations());
}
BENCHMARK(EscribirEnUnLote)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
