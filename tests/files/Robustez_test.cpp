#include "common/AreaDibujo.h"
#include "common/Utilities.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"
#include "files/Analisis.h"
#include "files/Files.h"
#include "files/SistemasPrueba.h"
#include "support/Dobles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names that are no regular file (a FIFO would hang a read, a device would never end) are
// missing files to every opening path: no rows, no message, nothing loaded.
TEST(SoloArchivosNormales, LoQueNoEsUnArchivoNormalSeTomaPorAusente) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("tuberia.QOR"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString carpeta = dir.filePath(QStringLiteral("carpeta.QOR"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString roto = dir.filePath(QStringLiteral("roto.QOR"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("no-existe.QOR")), roto));
    QStringList rutas{fifo, carpeta, roto};
    if (QFileInfo::exists(QStringLiteral("/dev/zero")))
        rutas << QStringLiteral("/dev/zero");
    const QString aDispositivo = dir.filePath(QStringLiteral("cero.QOR"));
    if (QFile::link(QStringLiteral("/dev/zero"), aDispositivo))
        rutas << aDispositivo;
    GuionMensajes mensajes; // none is expected
    for (const QString& r : rutas) {
        EXPECT_FALSE(Utilities::ExisteArchivo(r, true)) << r.toStdString();
        // The same name in other capitals, found by listing the folder, is no file either.
        EXPECT_FALSE(Utilities::ExisteArchivo(r.toUpper(), false)) << r.toStdString();
        Sistema s = SistemasPrueba::Calefactor();
        QList<Analisis::Fila> filas;
        EXPECT_FALSE(Analisis::CargarSistema(r, s, &filas)) << r.toStdString();
        EXPECT_TRUE(filas.isEmpty()) << r.toStdString();
        EXPECT_TRUE(s == SistemasPrueba::Calefactor());
        QByteArray datos;
        EXPECT_EQ(Utilities::LeerArchivo(r, datos), Utilities::LECTURA_NO_ES_ARCHIVO);
    }
}

// A file over 64 MB is refused before it is read, with a message that names it.
TEST(SoloArchivosNormales, UnArchivoDeMasDe64MBSeRechazaConUnMensaje) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("enorme.QOR"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(Utilities::TamanoMaximoArchivo + 1)); // sparse: no disk used
    }
    QByteArray datos;
    EXPECT_EQ(Utilities::LeerArchivo(ruta, datos), Utilities::LECTURA_DEMASIADO_GRANDE);
    EXPECT_TRUE(datos.isEmpty());
    GuionMensajes mensajes;
    mensajes.Esperar(QStringLiteral("El archivo ") + ruta +
                         QStringLiteral(" ocupa más de 64 MB y no se puede abrir."),
                     Plataforma::MB_OK + Plataforma::MB_EXCLAMACION, QStringLiteral("¡Atención!"),
                     Plataforma::RES_ACEPTAR);
    Sistema s;
    EXPECT_FALSE(Analisis::CargarSistema(ruta, s));
    EXPECT_EQ(mensajes.Pendientes(), 0);
    // One byte less is read whole.
    {
        QFile f(ruta);
        ASSERT_TRUE(f.resize(Utilities::TamanoMaximoArchivo));
    }
    EXPECT_EQ(Utilities::LeerArchivo(ruta, datos), Utilities::LECTURA_CORRECTA);
    EXPECT_EQ(datos.size(), Utilities::TamanoMaximoArchivo);
}

// A crisp value that is no number reaches the engine from a tool or a sequence: the input
// matches no label and the evaluation ends with finite outputs.
TEST(ValoresNoFinitos, LaEvaluacionTerminaSinCoincidirConNingunaEtiqueta) {
    for (const double v :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        Sistema s = SistemasPrueba::Calefactor();
        s.Entradas[0].VCrisps[0] = v;
        Fuzzy::Difuminar(s, 0, true, 0);
        for (const ConjuntoDifuso& c : s.Entradas.at(0).ConjDifusos)
            EXPECT_EQ(c.Posibilidad, 0.0) << v;
        InferEngine::Inferir(s);
        EXPECT_TRUE(std::isfinite(s.Salidas.at(0).VCrisps.value(0))) << v;
        // The step by step comparison and its picture end too.
        AreaDibujoRegistro dibujo;
        for (int k = 0; k < s.Entradas.at(0).ConjDifusos.size(); ++k)
            EXPECT_EQ(Fuzzy::GradoPosibilidad(s.MotorInferencia.OpDifuminacion, s.Entradas.at(0), 0,
                                              k, true, &dibujo),
                      0.0)
                << v;
        Fuzzy::DibujarDifuminacion(s, s.MotorInferencia.OpDifuminacion, 0, dibujo);
    }
}

} // namespace
