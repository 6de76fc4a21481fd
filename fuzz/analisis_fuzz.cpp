// Any bytes at all, taken as the text of a system file, go through the check run and the
// loader: the run must end in a result (never a crash, a leak or a hang), a failed run must
// leave the target system untouched, and a system that loads must round-trip: written, its
// file passes the check again, and that second system holds what the first one held (both
// write the same bytes) and loads back exactly equal from its own file.

#include "files/Analisis.h"
#include "files/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <cstdint>
#include <cstdlib>

namespace {

// A folder of its own: the existence test lists the file's folder.
QString Ruta(const char* nombre) {
    const QString carpeta =
        QDir::tempPath() + QStringLiteral("/qor_fuzz_%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(carpeta);
    return carpeta + QLatin1Char('/') + QLatin1String(nombre);
}

QByteArray Bytes(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    return f.readAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam) {
    static const QString entrada = Ruta("entrada.QOR");
    static const QString salida = Ruta("salida.QOR");
    static const QString salida2 = Ruta("salida2.QOR");
    {
        QFile f(entrada);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(datos), qint64(tam));
    }
    Sistema destino;
    destino.Titulo = QStringLiteral("intacto");
    const Sistema antes = destino;
    if (!Analisis::CargarSistema(entrada, destino)) {
        if (!(destino == antes))
            std::abort(); // a failed check changed the loaded system
        return 0;
    }
    if (!Files::EscribirSistema(destino, salida))
        std::abort();
    const QByteArray escrito = Bytes(salida);
    Sistema segunda;
    if (!Analisis::CargarSistema(salida, segunda))
        std::abort(); // a system that loaded was saved into a file that does not
    if (!Files::EscribirSistema(segunda, salida2))
        std::abort();
    if (Bytes(salida2) != escrito)
        std::abort(); // the reloaded system differs from the one that was saved
    Sistema tercera;
    if (!Analisis::CargarSistema(salida2, tercera) || !(tercera == segunda))
        std::abort(); // a saved file does not load back what was saved
    return 0;
}
