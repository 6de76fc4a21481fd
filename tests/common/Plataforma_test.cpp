#include "common/Plataforma.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The wait behind the seam, on a short span: events keep running and it lasts what was asked.
TEST(Plataforma, LaEsperaRealDejaCorrerLosEventos) {
    bool atendido = false;
    QTimer::singleShot(0, [&atendido] { atendido = true; });
    QElapsedTimer reloj;
    reloj.start();
    Plataforma::EsperaReal(30);
    EXPECT_TRUE(atendido);          // the user interface keeps working during the wait
    EXPECT_GE(reloj.elapsed(), 29); // the timer's own millisecond of rounding allowed
    // Nothing to wait for: back at once, with events left pending. The call left pending is
    // tied to an object of the test, so it goes with the test instead of running in another.
    atendido = false;
    {
        QObject contexto;
        QTimer::singleShot(0, &contexto, [&atendido] { atendido = true; });
        Plataforma::EsperaReal(0);
        Plataforma::EsperaReal(-5);
        EXPECT_FALSE(atendido);
    }
}

TEST(Plataforma, CarpetaDelProgramaEsLaDeDatosDelUsuario) {
    // The per-user data folder, pointed into a temporary folder for the test.
    QTemporaryDir casa;
    const QByteArray antes = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(casa.path()));
    const QString anterior = Plataforma::FijarCarpetaPrograma(QString());
    const QString esperada = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_TRUE(esperada.startsWith(casa.path())) << esperada.toStdString();
    EXPECT_EQ(Plataforma::CarpetaPrograma(), QDir(esperada).absolutePath());
    EXPECT_TRUE(QFileInfo(esperada).isDir()); // created when missing
    Plataforma::FijarCarpetaPrograma(anterior);
    if (antes.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", antes);
}

TEST(Plataforma, TwipsYPixeles) {
    const struct {
        int twips;
        int pixeles;
    } casos[] = {{0, 0}, {15, 1}, {1500, 100}, {4500, 300}, {7, 0}, {8, 1}, {-750, -50}};
    for (const auto& c : casos)
        EXPECT_EQ(Plataforma::Pixeles(c.twips), c.pixeles) << c.twips;
    // Every pixel count survives the trip through twips, and a twips value lands on the
    // nearest pixel on either side of zero.
    for (int p = -400; p <= 400; ++p) {
        EXPECT_EQ(Plataforma::Pixeles(Plataforma::Twips(p)), p);
        EXPECT_EQ(Plataforma::Pixeles(Plataforma::Twips(p) + 7), p);
        EXPECT_EQ(Plataforma::Pixeles(Plataforma::Twips(p) - 7), p);
    }
}

} // namespace
