#include "support/EstadoGlobal.h"

#include "common/Plataforma.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <gtest/gtest.h>
#include <utility>

namespace {

// The variables of the environment that decide where the program reads and writes and in
// which language the system answers.
const char* const kVariables[] = {"HOME",   "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR",
                                  "TMPDIR", "LANG",          "LC_ALL",          "TZ"};

struct Estado {
    QLocale Locale;
    QString Carpeta;
    QString CarpetaPrograma;
    QList<std::pair<bool, QByteArray>> Entorno;

    static Estado Tomar() {
        Estado e;
        e.Locale = QLocale();
        e.Carpeta = QDir::currentPath();
        // Read without creating the default folder.
        e.CarpetaPrograma = Plataforma::FijarCarpetaPrograma(QString());
        Plataforma::FijarCarpetaPrograma(e.CarpetaPrograma);
        for (const char* v : kVariables)
            e.Entorno.append({qEnvironmentVariableIsSet(v), qgetenv(v)});
        return e;
    }

    void Restaurar() const {
        QLocale::setDefault(Locale);
        QDir::setCurrent(Carpeta);
        Plataforma::FijarCarpetaPrograma(CarpetaPrograma);
        for (int i = 0; i < Entorno.size(); ++i) {
            if (Entorno[i].first)
                qputenv(kVariables[i], Entorno[i].second);
            else
                qunsetenv(kVariables[i]);
        }
    }
};

class EstadoGlobalIntacto : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { antes = Estado::Tomar(); }

    // Runs before the result is printed, so the failure counts for the test that left the
    // change behind.
    void OnTestEnd(const ::testing::TestInfo&) override {
        const Estado ahora = Estado::Tomar();
        bool cambiado = false;
        if (ahora.Locale != antes.Locale) {
            ADD_FAILURE() << "La prueba deja el locale en " << ahora.Locale.name().toStdString()
                          << " (era " << antes.Locale.name().toStdString() << ")";
            cambiado = true;
        }
        if (ahora.Carpeta != antes.Carpeta) {
            ADD_FAILURE() << "La prueba deja la carpeta actual en " << ahora.Carpeta.toStdString();
            cambiado = true;
        }
        if (ahora.CarpetaPrograma != antes.CarpetaPrograma) {
            ADD_FAILURE() << "La prueba deja la carpeta del programa en "
                          << ahora.CarpetaPrograma.toStdString();
            cambiado = true;
        }
        for (int i = 0; i < ahora.Entorno.size(); ++i)
            if (ahora.Entorno[i] != antes.Entorno[i]) {
                ADD_FAILURE() << "La prueba deja cambiada la variable de entorno " << kVariables[i];
                cambiado = true;
            }
        if (cambiado)
            antes.Restaurar();
    }

    Estado antes;
};

} // namespace

void VigilarEstadoGlobal() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EstadoGlobalIntacto);
}
