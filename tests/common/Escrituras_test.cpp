#include "common/APIs.h"
#include "files/Files.h"
#include "files/SistemasPrueba.h"
#include "support/Dobles.h"
#include "workbench/TablaHtml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

QByteArray Contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

// Every kind of write the program makes, each over an existing file, on a disk that takes
// fewer bytes than the write needs: the write says it failed, the old file keeps its bytes
// and no temporary file is left beside it. With room enough the same write succeeds.
TEST(Escrituras, UnDiscoLlenoNoDejaNingunArchivoAMedias) {
    QTemporaryDir dir;
    const QString origen = dir.filePath(QStringLiteral("origen.QOR"));
    ASSERT_TRUE(Files::EscribirSistema(SistemasPrueba::Ventilacion(), origen));
    const qint64 grande = QFile(origen).size();
    ASSERT_GT(grande, 2000);
    const QByteArray viejo("[RECIENTES]\nARCHIVO#1=/home/ana/viejo.QOR\n");

    const struct {
        const char* que;
        std::function<bool(const QString&)> escribir;
    } casos[] = {
        {"sistema",
         [](const QString& r) { return Files::EscribirSistema(SistemasPrueba::Ventilacion(), r); }},
        {"ajustes",
         [](const QString& r) {
             APIs::OlvidarArchivosINI();
             return APIs::EscribirINI(r, QStringLiteral("RECIENTES"), QStringLiteral("TITULO#1"),
                                      QString(3000, QLatin1Char('t')));
         }},
        {"copia de seguridad", [&](const QString& r) { return APIs::CopiarArchivo(origen, r); }},
        {"tabla html",
         [&](const QString& r) {
             return TablaHtml::GenerarTablaHtml(r, QString::fromUtf8(Contenido(origen)));
         }},
    };
    for (const auto& c : casos) {
        const QString ruta = dir.filePath(QStringLiteral("destino"));
        for (const qint64 limite : {qint64(1000), qint64(1) << 30}) {
            QFile::remove(ruta);
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(viejo);
            f.close();
            const bool cabe = limite > grande;
            EXPECT_EQ(EnDiscoLimitado(limite, [&] { return c.escribir(ruta); }), cabe ? 1 : 0)
                << c.que << " " << limite;
            if (cabe)
                EXPECT_NE(Contenido(ruta), viejo) << c.que;
            else
                EXPECT_EQ(Contenido(ruta), viejo) << c.que;
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << c.que;
        }
    }
}

// A save target that is not a regular file is refused and left alone; a link to a regular
// file is followed, and the link stays a link.
TEST(Escrituras, SoloSeReemplazanArchivosNormales) {
    QTemporaryDir dir;
    const QString carpeta = dir.filePath(QStringLiteral("carpeta.QOR"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    EXPECT_FALSE(APIs::GuardarArchivo(carpeta, "x"));
    EXPECT_TRUE(QFileInfo(carpeta).isDir());
    // A FIFO is not even opened (opening it would wait for a reader forever).
    const QString fifo = dir.filePath(QStringLiteral("tuberia.QOR"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(APIs::GuardarArchivo(fifo, "x"));
    EXPECT_FALSE(Files::EscribirSistema(SistemasPrueba::Calefactor(), fifo));
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    // A device node of the test's own (a writer that replaced it would replace only this
    // one), reached through a link: the link and the node stay as they were.
    const QString nodo = dir.filePath(QStringLiteral("nulo"));
    if (::mknod(QFile::encodeName(nodo).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        const QString enlace = dir.filePath(QStringLiteral("nulo.QOR"));
        ASSERT_TRUE(QFile::link(nodo, enlace));
        EXPECT_FALSE(APIs::GuardarArchivo(enlace, "x"));
        EXPECT_EQ(QFileInfo(enlace).symLinkTarget(), nodo);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(nodo).constData(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
    const QString real = dir.filePath(QStringLiteral("real.QOR"));
    const QString enlace = dir.filePath(QStringLiteral("enlace.QOR"));
    ASSERT_TRUE(APIs::GuardarArchivo(real, "uno"));
    ASSERT_TRUE(QFile::link(real, enlace));
    EXPECT_TRUE(APIs::GuardarArchivo(enlace, "dos"));
    EXPECT_TRUE(QFileInfo(enlace).isSymLink());
    EXPECT_EQ(Contenido(real), "dos");
}

} // namespace
