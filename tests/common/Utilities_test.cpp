/*
 * Checks the path helpers of Utilities: looking up a file while ignoring letter case, asking to
 * retry while a folder probe reports an unavailable device, shortening and splitting paths, the
 * backup path, and the wait. Tocar makes the empty files the checks look for. Each test swaps a
 * piece of the program through an installable hook or a scoped helper (the folder probe,
 * GuionMensajes, CarpetaProgramaTemporal, EsperaInstantanea). It puts back the previous hook, or
 * the current folder, before it ends, so later tests see the program's usual state.
 */
#include "common/Plataforma.h"
#include "common/Utilities.h"
#include "support/Dobles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Opening for writing creates an empty file, or empties an existing one. The file is closed when f
// goes out of scope.
void Tocar(const QString& ruta) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
}

TEST(Utilities, ExisteArchivoSinDistinguirMayusculasYSoloArchivos) {
    QTemporaryDir dir;
    const QString d = dir.path();
    Tocar(d + QStringLiteral("/MOTOR.QOR"));
    Tocar(d + QStringLiteral("/Otro.qor"));
    // A folder whose name ends in ".QOR" checks that a matching name alone is not enough: only
    // files count.
    QDir(d).mkdir(QStringLiteral("Carpeta.QOR"));
    const struct {
        QString ruta;
        bool existe;
    } casos[] = {
        {d + QStringLiteral("/MOTOR.QOR"), true},
        {d + QStringLiteral("/motor.qor"), true},
        {d + QStringLiteral("/MOTOR.QOR/"), false}, // a final "/" names a folder
        {d + QStringLiteral("/*.QOR"), false},      // wild cards never match
        {d + QStringLiteral("/MOTOR.QO?"), false},
        {d + QStringLiteral("/Carpeta.QOR"), false}, // folders are not files
        {d + QStringLiteral("/nada.QOR"), false},
        {d + QStringLiteral("/no/MOTOR.QOR"), false},
        {d + QLatin1Char('/'), false},
        {QString(), false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Utilities::ExisteArchivo(c.ruta, true), c.existe) << c.ruta.toStdString();

    // A name alone is looked up in the current folder.
    const QString antes = QDir::currentPath();
    // A bare name is resolved against the current folder. So the folder is switched to d and
    // restored afterwards, keeping the change out of other tests.
    QDir::setCurrent(d);
    // "otro.QOR" matches "Otro.qor" only because letter case is ignored. "carpeta.qor" names the
    // folder, so it is not found.
    EXPECT_TRUE(Utilities::ExisteArchivo(QStringLiteral("otro.QOR"), false));
    EXPECT_FALSE(Utilities::ExisteArchivo(QStringLiteral("carpeta.qor"), false));
    QDir::setCurrent(antes);
}

TEST(Utilities, DispositivoInaccesiblePideReintentarHastaCancelar) {
    QTemporaryDir dir;
    Tocar(dir.filePath(QStringLiteral("A.QOR")));
    const QString ruta = dir.filePath(QStringLiteral("a.qor"));
    int fallos = 2;
    const auto anterior = Utilities::InstalarSondaCarpeta(
        [&fallos](const QString&) { return fallos-- > 0 ? ENOMEDIUM : 0; });
    const QString texto = QStringLiteral("No se puede tener acceso a ") + dir.path() +
                          QStringLiteral("/\r\nCompruebe que el dispositivo está disponible");
    {
        GuionMensajes guion;
        // Each failure shows the same text, the value 21 and the title "Explorando", and the
        // script answers them in order.
        guion.Esperar(texto, 21, QStringLiteral("Explorando"), Plataforma::RES_REINTENTAR)
            .Esperar(texto, 21, QStringLiteral("Explorando"), Plataforma::RES_REINTENTAR);
        EXPECT_TRUE(Utilities::ExisteArchivo(ruta, true)); // readable again on the third look
    }
    {
        // With 100 failures left, the device stays unavailable, and the single Cancelar ends the
        // lookup with false.
        fallos = 100;
        GuionMensajes guion;
        guion.Esperar(texto, 21, QStringLiteral("Explorando"), Plataforma::RES_CANCELAR);
        EXPECT_FALSE(Utilities::ExisteArchivo(ruta, true));
    }
    {
        GuionMensajes guion; // without Avisar nothing is asked
        // With false as the second argument, the probe still fails, yet no message is shown and
        // the result is false.
        EXPECT_FALSE(Utilities::ExisteArchivo(ruta, false));
        EXPECT_TRUE(guion.Mostrados().isEmpty());
    }
    // Puts back the probe that was installed before the test.
    Utilities::InstalarSondaCarpeta(anterior);
}

TEST(Utilities, AbreviarYDescomponerRutas) {
    const struct {
        const char* ruta;
        // A path keeps its first folder and its file name, with " ... " in between, only when more
        // folders lie between them. So "/Datos/Motor.QOR" stays whole.
        const char* abreviada;
    } casos[] = {
        {"/Archivos/Sistemas/Ejemplos/Motor.QOR", "/Archivos/ ... /Motor.QOR"},
        {"/home/ana/Motor.QOR", "/home/ ... /Motor.QOR"},
        {"/Datos/Motor.QOR", "/Datos/Motor.QOR"},
        {"/Motor.QOR", "/Motor.QOR"},
        {"Motor.QOR", "Motor.QOR"},
        {"datos/sub/", "datos/sub/"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Utilities::AbreviarRuta(QString::fromUtf8(c.ruta)),
                  QString::fromUtf8(c.abreviada))
            << c.ruta;

    // The outputs are pre-filled so the next check can show that an empty path leaves all three
    // untouched.
    QString carpeta = QStringLiteral("x"), archivo = QStringLiteral("y"), ext = QStringLiteral("z");
    Utilities::DescomponerRuta(QString(), carpeta, archivo, ext);
    EXPECT_EQ(carpeta + archivo + ext, QStringLiteral("xyz"));
    Utilities::DescomponerRuta(QStringLiteral("/datos/tabla.html"), carpeta, archivo, ext);
    EXPECT_EQ(carpeta, QStringLiteral("/datos/"));
    EXPECT_EQ(archivo, QStringLiteral("tabla.html"));
    // The extension comes out as the last three characters, so "tabla.html" gives "tml".
    EXPECT_EQ(ext, QStringLiteral("tml"));
    Utilities::DescomponerRuta(QStringLiteral("Motor.QOR"), carpeta, archivo, ext);
    EXPECT_EQ(carpeta, QString());
    EXPECT_EQ(archivo, QStringLiteral("Motor.QOR"));

    // Only the last dot of the file name counts, and a dot in a folder name ("/a.b/") is ignored.
    EXPECT_EQ(Utilities::NombreSinExtension(QStringLiteral("/a/Motor.copia.QOR")),
              QStringLiteral("Motor.copia"));
    EXPECT_EQ(Utilities::NombreSinExtension(QStringLiteral("/a.b/Motor")), QStringLiteral("Motor"));
}

TEST(Utilities, CopiaDeSeguridadEnLaCarpetaDelPrograma) {
    CarpetaProgramaTemporal programa;
    // The backup lives in COPSEG under the program folder, with the file's name and ".BAK". The
    // call itself creates the COPSEG folder.
    const QString esperada = Plataforma::CarpetaPrograma() + QStringLiteral("/COPSEG/Motor.BAK");
    EXPECT_EQ(Utilities::RutaCopiaSeguridad(QStringLiteral("/datos/Motor.QOR")), esperada);
    EXPECT_TRUE(QFileInfo(Plataforma::CarpetaPrograma() + QStringLiteral("/COPSEG")).isDir());
    // The same name from another folder shares the backup; an existing folder is no error.
    EXPECT_EQ(Utilities::RutaCopiaSeguridad(QStringLiteral("/otros/Motor.qor")),
              Plataforma::CarpetaPrograma() + QStringLiteral("/COPSEG/Motor.BAK"));
}

TEST(Utilities, EsperarPasaLaEsperaSalvoConCero) {
    EsperaInstantanea espera;
    Utilities::Esperar(0);
    Utilities::Esperar(-1);
    Utilities::Esperar(2);
    // Zero and negative waits are skipped, so only the 2 reaches the recorded waits.
    EXPECT_EQ(espera.Esperas(), QList<int>{2});
}

} // namespace
