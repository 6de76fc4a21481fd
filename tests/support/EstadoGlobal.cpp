#include "support/EstadoGlobal.h"

#include "common/Plataforma.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QList>
#include <QObject>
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

// A queued call a test leaves behind would run inside a later test, with whatever it captured
// gone. After every test the events still posted run, in order, up to a marker posted last,
// so nothing the test caused reaches the next one; queued calls are the exception: they do
// not run, and the test that left them fails. Qt's calls to its own animation driver run (the
// driver would stop for good without them).
class SinEventosPendientes : public ::testing::EmptyTestEventListener {
    class Retenedor : public QObject {
    public:
        static constexpr QEvent::Type Marca = QEvent::Type(QEvent::User + 729);
        bool eventFilter(QObject* o, QEvent* e) override {
            if (marcaVista)
                return false;
            if (o == this && e->type() == Marca) {
                marcaVista = true;
                return true;
            }
            if (e->type() != QEvent::MetaCall || DeQt(o))
                return false;
            if (llamadas++ == 0)
                primera = QStringLiteral("%1 \"%2\"")
                              .arg(QLatin1String(o->metaObject()->className()), o->objectName());
            return true;
        }
        bool marcaVista = false;
        int llamadas = 0;
        QString primera;

    private:
        static bool DeQt(const QObject* o) {
            const char* clase = o->metaObject()->className();
            return qstrcmp(clase, "QAnimationTimer") == 0 || qstrcmp(clase, "QUnifiedTimer") == 0;
        }
    };
    void OnTestEnd(const ::testing::TestInfo&) override {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        Retenedor r;
        app->installEventFilter(&r);
        QCoreApplication::postEvent(&r, new QEvent(Retenedor::Marca), Qt::LowEventPriority - 1000);
        QCoreApplication::sendPostedEvents();
        app->removeEventFilter(&r);
        // What the test left for deferred deletion is deleted within it too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (r.llamadas > 0)
            ADD_FAILURE() << "La prueba deja " << r.llamadas
                          << " llamadas en cola sin atender (la primera, para "
                          << r.primera.toStdString() << "); no se ejecutan";
    }
};

} // namespace

void VigilarEstadoGlobal() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EstadoGlobalIntacto);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SinEventosPendientes);
}
