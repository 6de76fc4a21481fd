/*
 * Scripted doubles that replace the program's platform seams (message boxes, warnings, file
 * dialogs, input box, desktop opening, program folder, waiting, random numbers and the progress
 * window) for the life of a scoped object. Each constructor installs a handler and keeps what the
 * installer returns as the previous one; the destructor puts it back, so nested doubles of one
 * seam must be destroyed in reverse order of construction. Scripted answers wait in FIFO deques
 * that each call consumes. A missing or mismatched answer records a gtest failure and gets a
 * refusing reply, and answers left over fail at destruction. A listener registered at static
 * initialization resets program state and installs failing handlers before every test. Helpers
 * also give a folder that even root cannot write into, by dropping Linux capabilities, and run a
 * body in a child under a file-size limit.
 */
#include "support/Dobles.h"

#include "common/APIs.h"
#include "common/Messages.h"
#include "support/EstadoGlobal.h"
#include "support/Reinicio.h"

#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// ---- Message boxes ----

int RespuestaNegativa(int Estilo) {
    // Only the low three bits of the style are compared with the button-set constants. For
    // example, MB_SI_NO gives RES_NO, and any set not listed gives RES_ACEPTAR.
    switch (Estilo & 7) {
    case Plataforma::MB_OK_CANCELAR:
    case Plataforma::MB_SI_NO_CANCELAR:
    case Plataforma::MB_REINTENTAR_CANCELAR:
        return Plataforma::RES_CANCELAR;
    case Plataforma::MB_SI_NO:
        return Plataforma::RES_NO;
    default:
        return Plataforma::RES_ACEPTAR;
    }
}

GuionMensajes::GuionMensajes() {
    // The lambda captures this, which is why copying is deleted: a copy would leave the installed
    // handler pointing at the original object.
    anterior = Plataforma::InstalarMensajes(
        [this](const QString& t, int e, const QString& ti) { return Responder(t, e, ti); });
}

GuionMensajes::~GuionMensajes() {
    // The previous handler is restored before the leftovers are reported. Each expectation still
    // queued is one the code never showed.
    Plataforma::InstalarMensajes(std::move(anterior));
    for (const auto& e : esperados)
        ADD_FAILURE() << "Mensaje esperado que no se mostró: \"" << e.Texto.toStdString() << "\" ("
                      << e.Titulo.toStdString() << ")";
}

GuionMensajes& GuionMensajes::Esperar(const QString& Texto, int Estilo, const QString& Titulo,
                                      int Respuesta) {
    // An exact expectation. A negative Estilo or a null Titulo passed here still accepts any
    // value, because Responder applies the same checks to it.
    esperados.push_back({Texto, true, Estilo, Titulo, Respuesta});
    return *this;
}

GuionMensajes& GuionMensajes::EsperarQueContenga(const QString& Fragmento, int Respuesta,
                                                 int Estilo, const QString& Titulo) {
    esperados.push_back({Fragmento, false, Estilo, Titulo, Respuesta});
    return *this;
}

int GuionMensajes::Responder(const QString& texto, int estilo, const QString& titulo) {
    // Recorded before any check, so Mostrados lists unexpected and mismatched boxes too.
    mostrados.append({texto, estilo, titulo});
    if (esperados.empty()) {
        ADD_FAILURE() << "Mensaje inesperado: \"" << texto.toStdString() << "\" estilo " << estilo
                      << " título \"" << titulo.toStdString() << "\"";
        return RespuestaNegativa(estilo);
    }
    const Esperado& e = esperados.front();
    // Only the front expectation is compared. For example, EsperarQueContenga("guardar", RES_SI)
    // matches the text "¿Desea guardar?" in any style and under any title.
    const bool textoBien = e.Exacto ? texto == e.Texto : texto.contains(e.Texto);
    const bool estiloBien = e.Estilo < 0 || e.Estilo == estilo;
    const bool tituloBien = e.Titulo.isNull() || e.Titulo == titulo;
    if (!textoBien || !estiloBien || !tituloBien) {
        ADD_FAILURE() << "Mensaje distinto del esperado.\n  mostrado: \"" << texto.toStdString()
                      << "\" estilo " << estilo << " título \"" << titulo.toStdString()
                      << "\"\n  esperado: \"" << e.Texto.toStdString() << "\" estilo " << e.Estilo
                      << " título \"" << e.Titulo.toStdString() << "\"";
        // On a mismatch the expectation is not popped. The next box is compared with it again, and
        // the destructor reports it if it is never satisfied.
        return RespuestaNegativa(estilo);
    }
    const int respuesta = e.Respuesta;
    esperados.pop_front();
    return respuesta;
}

// ---- Warnings with "Aceptar TODAS" ----

GuionAdvertencias::GuionAdvertencias() {
    // The presenter takes no arguments; Presentar reads the current warning from the Messages
    // globals.
    anterior = Messages::InstalarPresentador([this] { Presentar(); });
}

GuionAdvertencias::~GuionAdvertencias() {
    Messages::InstalarPresentador(std::move(anterior));
    if (!respuestas.empty())
        ADD_FAILURE() << respuestas.size() << " advertencia(s) esperada(s) que no se mostraron";
}

GuionAdvertencias& GuionAdvertencias::Responder(Respuesta r) {
    respuestas.push_back(r);
    return *this;
}

void GuionAdvertencias::Presentar() {
    mostradas.append(
        {Messages::TituloAdvertencia, Messages::MensajeAdvertencia, Messages::TipoAdvertencia});
    if (respuestas.empty()) {
        ADD_FAILURE() << "Advertencia inesperada: \"" << Messages::MensajeAdvertencia.toStdString()
                      << "\" (" << Messages::TituloAdvertencia.toStdString() << ")";
        // An unscripted warning is answered as the single Aceptar button.
        Messages::AceptarTodas(false);
        return;
    }
    const Respuesta r = respuestas.front();
    respuestas.pop_front();
    // The dialog's two buttons do exactly this.
    Messages::AceptarTodas(r == AceptarTodas);
}

// ---- File dialogs ----

GuionArchivos::GuionArchivos() {
    // Both dialogs share Atender, which is told by a flag which queue to use. The pair keeps the
    // previous open handler first and the previous save handler second, the order the destructor
    // reinstalls them in.
    anteriores = Plataforma::InstalarDialogosArchivo(
        [this](const Plataforma::PeticionArchivo& p) { return Atender(false, p); },
        [this](const Plataforma::PeticionArchivo& p) { return Atender(true, p); });
}

GuionArchivos::~GuionArchivos() {
    Plataforma::InstalarDialogosArchivo(std::move(anteriores.first), std::move(anteriores.second));
    for (const auto& r : abrir)
        ADD_FAILURE() << "Diálogo de abrir esperado que no se mostró (" << r.toStdString() << ")";
    for (const auto& r : guardar)
        ADD_FAILURE() << "Diálogo de guardar esperado que no se mostró (" << r.toStdString() << ")";
}

GuionArchivos& GuionArchivos::ResponderAbrir(const QString& Ruta) {
    abrir.push_back(Ruta);
    return *this;
}

GuionArchivos& GuionArchivos::ResponderGuardar(const QString& Ruta) {
    guardar.push_back(Ruta);
    return *this;
}

QString GuionArchivos::Atender(bool guardarDialogo, const Plataforma::PeticionArchivo& p) {
    pedidas.append({guardarDialogo, p});
    // Open and save answers have separate queues, so the order between the two kinds of dialog is
    // not checked, only the order within each kind.
    auto& cola = guardarDialogo ? guardar : abrir;
    if (cola.empty()) {
        ADD_FAILURE() << "Diálogo de " << (guardarDialogo ? "guardar" : "abrir")
                      << " inesperado: \"" << p.Titulo.toStdString() << "\"";
        // An empty path is what the caller sees as the user's Cancel.
        return QString();
    }
    QString r = cola.front();
    cola.pop_front();
    return r;
}

// ---- Input box ----

GuionTextos::GuionTextos() {
    anterior = Plataforma::InstalarPedirTexto(
        [this](const QString& m, const QString& t, const QString& p) {
            // The request is recorded even when unscripted, so Pedidos shows every box that was
            // asked for.
            pedidos.append({m, t, p});
            if (respuestas.empty()) {
                ADD_FAILURE() << "Cuadro de texto inesperado: \"" << m.toStdString() << "\"";
                // A null QString doubles as Cancel, the same answer Cancelar queues.
                return QString();
            }
            QString r = respuestas.front();
            respuestas.pop_front();
            return r;
        });
}

GuionTextos::~GuionTextos() {
    Plataforma::InstalarPedirTexto(std::move(anterior));
    if (!respuestas.empty())
        ADD_FAILURE() << respuestas.size() << " cuadro(s) de texto esperado(s) que no se mostraron";
}

GuionTextos& GuionTextos::Responder(const QString& Texto) {
    respuestas.push_back(Texto);
    return *this;
}

// ---- Desktop ----

GuionEscritorio::GuionEscritorio(bool Resultado) : resultado(Resultado) {
    // Every file handed to the desktop gets the same result, fixed at construction.
    anterior = Plataforma::InstalarAbrirConEscritorio([this](const QString& ruta) {
        abiertos.append(ruta);
        return resultado;
    });
}

GuionEscritorio::~GuionEscritorio() {
    Plataforma::InstalarAbrirConEscritorio(std::move(anterior));
}

// ---- Program folder ----

CarpetaProgramaTemporal::CarpetaProgramaTemporal() {
    // The path is installed even when the folder could not be made, so the test goes on with the
    // failure recorded.
    if (!carpeta.isValid())
        ADD_FAILURE() << "No se pudo crear la carpeta temporal";
    anterior = Plataforma::FijarCarpetaPrograma(carpeta.path());
}

CarpetaProgramaTemporal::~CarpetaProgramaTemporal() {
    Plataforma::FijarCarpetaPrograma(anterior);
}

// ---- Waiting ----

EsperaInstantanea::EsperaInstantanea() {
    // Returns at once and keeps only the requested seconds.
    anterior = Plataforma::InstalarEspera([this](int s) { esperas.append(s); });
}

EsperaInstantanea::~EsperaInstantanea() {
    Plataforma::InstalarEspera(std::move(anterior));
}

// ---- Random numbers ----

AleatorioFijo::AleatorioFijo(std::vector<double> Valores) : valores(std::move(Valores)) {
    anterior = Plataforma::InstalarAleatorio([this] {
        // With no values listed, every call gives 0.0.
        if (valores.empty())
            return 0.0;
        const double v = valores[siguiente];
        // The index wraps around. For example, with values {0.2, 0.7} the calls give 0.2, 0.7,
        // 0.2, 0.7 and so on.
        siguiente = (siguiente + 1) % valores.size();
        return v;
    });
}

AleatorioFijo::AleatorioFijo(quint32 Semilla) {
    // Removes any custom generator so that callers draw from the seeded sequence set on the next
    // line.
    anterior = Plataforma::InstalarAleatorio(nullptr);
    Plataforma::SembrarAleatorio(Semilla);
}

AleatorioFijo::~AleatorioFijo() {
    Plataforma::InstalarAleatorio(std::move(anterior));
}

// ---- Progress window ----

VistaProcesoGrabada::VistaProcesoGrabada() {
    anterior = Proceso::Instalar(this);
}

VistaProcesoGrabada::~VistaProcesoGrabada() {
    // The previous view is restored only while this one is still installed. If another view took
    // over in between, such as the nullptr installed before each test, that installation is left
    // alone.
    if (Proceso::VistaInstalada() == this)
        Proceso::Instalar(anterior);
}

void VistaProcesoGrabada::Mostrar() {
    llamadas.append(QStringLiteral("Mostrar"));
    visible = true;
    texto.clear();
    // Each Mostrar starts from the same state as a fresh object: empty text and the minimum width.
    ancho = Proceso::AnchoMinimo;
    ++vecesMostrada;
}

void VistaProcesoGrabada::FijarTexto(const QString& t) {
    llamadas.append(QStringLiteral("Texto ") + t);
    textos.append(t);
    texto = t;
}

void VistaProcesoGrabada::FijarAncho(int twips) {
    llamadas.append(QStringLiteral("Ancho %1").arg(twips));
    anchos.append(twips);
    ancho = twips;
}

void VistaProcesoGrabada::Cerrar() {
    llamadas.append(QStringLiteral("Cerrar"));
    visible = false;
}

// ---- Read-only folder ----

namespace {
// Reads the calling thread's effective capability set into efectivas when leer is true. Otherwise
// it writes efectivas as the effective set, keeping the permitted and inheritable sets as read.
// Version 3 uses two 32-bit words. Returns false if either syscall fails.
bool Capacidades(bool leer, quint32 efectivas[2]) {
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct datos[2]{};
    if (syscall(SYS_capget, &cabecera, datos) != 0)
        return false;
    if (leer) {
        efectivas[0] = datos[0].effective;
        efectivas[1] = datos[1].effective;
        return true;
    }
    datos[0].effective = efectivas[0];
    datos[1].effective = efectivas[1];
    return syscall(SYS_capset, &cabecera, datos) == 0;
}
} // namespace

SinPrivilegiosDeArchivos::SinPrivilegiosDeArchivos() {
    // A non-root process is already bound by file permissions, so nothing is dropped and there is
    // nothing to restore.
    if (::geteuid() != 0) {
        activo = true;
        return;
    }
    if (!Capacidades(true, efectivas))
        return;
    // The three capabilities have numbers below 32, so they are cleared from word 0 only. Word 1
    // is kept as it was.
    quint32 nuevas[2] = {efectivas[0] & ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) |
                                          (1u << CAP_FOWNER)),
                         efectivas[1]};
    // cambiadas is true only when capset succeeded, so the destructor restores only what was
    // actually changed.
    cambiadas = activo = Capacidades(false, nuevas);
}

SinPrivilegiosDeArchivos::~SinPrivilegiosDeArchivos() {
    if (cambiadas)
        Capacidades(false, efectivas);
}

CarpetaSoloLectura::CarpetaSoloLectura() {
    if (!carpeta.isValid())
        ADD_FAILURE() << "No se pudo crear la carpeta temporal";
}

CarpetaSoloLectura::~CarpetaSoloLectura() {
    // Capabilities are given back first. Then write permission is restored before the
    // QTemporaryDir member, destroyed after this body, removes the folder, which needs write
    // access to delete its entries.
    sinPrivilegios.reset();
    if (bloqueada)
        QFile::setPermissions(carpeta.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void CarpetaSoloLectura::Crear(const QString& Nombre, const QByteArray& Contenido) {
    QFile f(Ruta(Nombre));
    if (!f.open(QIODevice::WriteOnly) || f.write(Contenido) != Contenido.size())
        ADD_FAILURE() << "No se pudo crear " << Nombre.toStdString();
}

bool CarpetaSoloLectura::Bloquear() {
    // Write permission is removed from the owner; read and search remain, so existing files stay
    // readable.
    bloqueada = QFile::setPermissions(carpeta.path(), QFile::ReadOwner | QFile::ExeOwner);
    if (!bloqueada)
        return false;
    sinPrivilegios = std::make_unique<SinPrivilegiosDeArchivos>();
    // bloqueada is already true here, so even on this early return the destructor restores the
    // permissions.
    if (!sinPrivilegios->Activo())
        return false;
    // The proof: a file cannot be created there.
    QFile prueba(Ruta(QStringLiteral(".prueba")));
    // The proof succeeds only when creating a file there fails.
    return !prueba.open(QIODevice::WriteOnly);
}

// ---- Default for tests that script nothing ----

namespace {
// A message box that no script expected fails the test that showed it, even when the test
// installed no GuionMensajes; so do unexpected warnings, file dialogs and files handed to the
// desktop (which would otherwise start a real program). Installed again before every test,
// which also starts from the program's state at start-up.
class SeamsPorDefecto : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        // Program state is reset first, then every seam is set back to its default or to a handler
        // that fails the test.
        ReiniciarEstadoPrograma();
        // The seams a window test may have given the real windows, back to their start: no
        // progress window, the real wait, events run directly, no system information tool.
        Proceso::Instalar(nullptr);
        Plataforma::InstalarEspera(nullptr);
        Plataforma::InstalarProcesarEventos(nullptr);
        APIs::InstalarInfoSistema(nullptr);
        Plataforma::InstalarMensajes([](const QString& t, int e, const QString& ti) {
            ADD_FAILURE() << "Mensaje sin guion: \"" << t.toStdString() << "\" estilo " << e
                          << " título \"" << ti.toStdString() << "\"";
            return RespuestaNegativa(e);
        });
        Plataforma::InstalarDialogosArchivo(
            [](const Plataforma::PeticionArchivo& p) {
                ADD_FAILURE() << "Diálogo de abrir sin guion: \"" << p.Titulo.toStdString() << "\"";
                return QString();
            },
            [](const Plataforma::PeticionArchivo& p) {
                ADD_FAILURE() << "Diálogo de guardar sin guion: \"" << p.Titulo.toStdString()
                              << "\"";
                return QString();
            });
        Plataforma::InstalarAbrirConEscritorio([](const QString& ruta) {
            ADD_FAILURE() << "Archivo abierto con el escritorio sin guion: " << ruta.toStdString();
            return false;
        });
        Plataforma::InstalarPedirTexto([](const QString& m, const QString&, const QString&) {
            ADD_FAILURE() << "Cuadro de texto sin guion: \"" << m.toStdString() << "\"";
            return QString();
        });
        Messages::InstalarPresentador([] {
            ADD_FAILURE() << "Advertencia sin guion: \""
                          << Messages::MensajeAdvertencia.toStdString() << "\"";
        });
    }
};
// Runs during static initialization, before the tests start. gtest's listener list owns the
// appended listener.
const bool gSeamsPorDefecto = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeamsPorDefecto);
    VigilarEstadoGlobal();
    return true;
}();
} // namespace

int EnDiscoLimitado(qint64 Limite, const std::function<bool()>& Cuerpo) {
    // A fork, so the file-size limit and any writes that Cuerpo makes affect only the child.
    const pid_t hijo = ::fork();
    if (hijo < 0)
        return -1;
    if (hijo == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{rlim_t(Limite), rlim_t(Limite)};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
            ::_exit(3);
        // Failures recorded in the child never reach the parent's gtest state, so they are folded
        // into exit code 2. _exit skips the child's destructors and atexit handlers.
        const bool ok = Cuerpo();
        ::_exit(::testing::Test::HasFailure() ? 2 : (ok ? 1 : 0));
    }
    int estado = 0;
    // A child killed by a signal, or a failed wait, gives -1.
    if (::waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado))
        return -1;
    const int codigo = WEXITSTATUS(estado);
    // Exit codes 2 (a test failure in the child) and 3 (setrlimit failed) both become -1.
    return codigo <= 1 ? codigo : -1;
}
