#pragma once

// Scripted doubles of the seams (common/Plataforma.h, common/Messages.h, common/Proceso.h).
// Each one installs itself on construction and puts the previous handler back on
// destruction. A message box, warning or file dialog that the test did not script fails the
// test; so does a scripted one that was never shown. Before every test, message boxes and
// warnings are set to fail the test, so a test that scripts none and shows one fails too.

#include "common/Plataforma.h"
#include "common/Proceso.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

// One message box as it was shown.
struct MensajeMostrado {
    QString Texto;
    int Estilo = 0;
    QString Titulo;
};

class GuionMensajes {
public:
    GuionMensajes();
    ~GuionMensajes();
    GuionMensajes(const GuionMensajes&) = delete;
    GuionMensajes& operator=(const GuionMensajes&) = delete;

    // The next box must show exactly this text, style and title; it is answered Respuesta.
    GuionMensajes& Esperar(const QString& Texto, int Estilo, const QString& Titulo, int Respuesta);
    // The next box's text must contain Fragmento. Estilo -1 and a null Titulo accept any.
    GuionMensajes& EsperarQueContenga(const QString& Fragmento, int Respuesta, int Estilo = -1,
                                      const QString& Titulo = QString());

    const QList<MensajeMostrado>& Mostrados() const { return mostrados; }
    int Pendientes() const { return int(esperados.size()); }

private:
    struct Esperado {
        QString Texto;
        bool Exacto = true;
        int Estilo = -1;
        QString Titulo;
        int Respuesta = 0;
    };
    int Responder(const QString& texto, int estilo, const QString& titulo);

    std::deque<Esperado> esperados;
    QList<MensajeMostrado> mostrados;
    Plataforma::ManejadorMensaje anterior;
};

// The answer that a refused box gets: Cancel where there is one, No for Yes/No, else OK.
int RespuestaNegativa(int Estilo);

// Answers the warning dialog of "Aceptar TODAS" (Messages::MostrarAdvertencia).
class GuionAdvertencias {
public:
    enum Respuesta { Aceptar, AceptarTodas };
    struct Mostrada {
        QString Titulo;
        QString Mensaje;
        int Tipo = 0;
    };

    GuionAdvertencias();
    ~GuionAdvertencias();
    GuionAdvertencias(const GuionAdvertencias&) = delete;
    GuionAdvertencias& operator=(const GuionAdvertencias&) = delete;

    GuionAdvertencias& Responder(Respuesta r);
    const QList<Mostrada>& Mostradas() const { return mostradas; }
    int Pendientes() const { return int(respuestas.size()); }

private:
    void Presentar();

    std::deque<Respuesta> respuestas;
    QList<Mostrada> mostradas;
    std::function<void()> anterior;
};

// Answers the open and save dialogs. An empty answer is the user's Cancel.
class GuionArchivos {
public:
    struct Pedida {
        bool Guardar = false;
        Plataforma::PeticionArchivo Peticion;
    };

    GuionArchivos();
    ~GuionArchivos();
    GuionArchivos(const GuionArchivos&) = delete;
    GuionArchivos& operator=(const GuionArchivos&) = delete;

    GuionArchivos& ResponderAbrir(const QString& Ruta);
    GuionArchivos& ResponderGuardar(const QString& Ruta);
    const QList<Pedida>& Pedidas() const { return pedidas; }
    int Pendientes() const { return int(abrir.size() + guardar.size()); }

private:
    QString Atender(bool guardarDialogo, const Plataforma::PeticionArchivo& p);

    std::deque<QString> abrir;
    std::deque<QString> guardar;
    QList<Pedida> pedidas;
    std::pair<Plataforma::ManejadorArchivo, Plataforma::ManejadorArchivo> anteriores;
};

// Answers the input box: each answer in turn (a null text is the user's Cancel). An input
// box that was not scripted fails the test, and so does a scripted one never shown.
class GuionTextos {
public:
    struct Pedido {
        QString Mensaje;
        QString Titulo;
        QString Propuesto;
    };

    GuionTextos();
    ~GuionTextos();
    GuionTextos(const GuionTextos&) = delete;
    GuionTextos& operator=(const GuionTextos&) = delete;

    GuionTextos& Responder(const QString& Texto);
    GuionTextos& Cancelar() { return Responder(QString()); }
    const QList<Pedido>& Pedidos() const { return pedidos; }
    int Pendientes() const { return int(respuestas.size()); }

private:
    std::deque<QString> respuestas;
    QList<Pedido> pedidos;
    Plataforma::ManejadorPedirTexto anterior;
};

// Records the files handed to the desktop; answers Resultado (success by default).
class GuionEscritorio {
public:
    explicit GuionEscritorio(bool Resultado = true);
    ~GuionEscritorio();
    GuionEscritorio(const GuionEscritorio&) = delete;
    GuionEscritorio& operator=(const GuionEscritorio&) = delete;

    const QStringList& Abiertos() const { return abiertos; }

private:
    bool resultado;
    QStringList abiertos;
    Plataforma::ManejadorAbrirArchivo anterior;
};

// The program folder redirected into a fresh temporary folder for the life of the object.
class CarpetaProgramaTemporal {
public:
    CarpetaProgramaTemporal();
    ~CarpetaProgramaTemporal();
    CarpetaProgramaTemporal(const CarpetaProgramaTemporal&) = delete;
    CarpetaProgramaTemporal& operator=(const CarpetaProgramaTemporal&) = delete;

    QString Ruta() const { return carpeta.path(); }
    // The path of a file inside the folder.
    QString Ruta(const QString& Nombre) const { return carpeta.filePath(Nombre); }

private:
    QTemporaryDir carpeta;
    QString anterior;
};

// Waiting becomes instant; the requested seconds are recorded. Pending events are not run.
class EsperaInstantanea {
public:
    EsperaInstantanea();
    ~EsperaInstantanea();
    EsperaInstantanea(const EsperaInstantanea&) = delete;
    EsperaInstantanea& operator=(const EsperaInstantanea&) = delete;

    const QList<int>& Esperas() const { return esperas; }

private:
    QList<int> esperas;
    std::function<void(int)> anterior;
};

// The random generator gives the listed values in turn (then starts over), or, built with a
// seed, the seeded generator's sequence.
class AleatorioFijo {
public:
    explicit AleatorioFijo(std::vector<double> Valores);
    explicit AleatorioFijo(quint32 Semilla);
    ~AleatorioFijo();
    AleatorioFijo(const AleatorioFijo&) = delete;
    AleatorioFijo& operator=(const AleatorioFijo&) = delete;

private:
    std::vector<double> valores;
    size_t siguiente = 0;
    std::function<double()> anterior;
};

// A progress window that records what the caller asked of it.
class VistaProcesoGrabada : public Proceso::Vista {
public:
    VistaProcesoGrabada();
    ~VistaProcesoGrabada() override;
    VistaProcesoGrabada(const VistaProcesoGrabada&) = delete;
    VistaProcesoGrabada& operator=(const VistaProcesoGrabada&) = delete;

    void Mostrar() override;
    void FijarTexto(const QString& texto) override;
    void FijarAncho(int twips) override;
    void Cerrar() override;

    // Every call in order: "Mostrar", "Texto <text>", "Ancho <twips>", "Cerrar".
    const QStringList& Llamadas() const { return llamadas; }
    const QStringList& Textos() const { return textos; }
    const QList<int>& Anchos() const { return anchos; }
    bool Visible() const { return visible; }
    QString TextoActual() const { return texto; }
    int AnchoActual() const { return ancho; }
    int VecesMostrada() const { return vecesMostrada; }

private:
    QStringList llamadas;
    QStringList textos;
    QList<int> anchos;
    bool visible = false;
    QString texto;
    int ancho = Proceso::AnchoMinimo;
    int vecesMostrada = 0;
    Proceso::Vista* anterior = nullptr;
};

// While it lives, file permissions bind this thread even when the tests run as root (which
// otherwise reads and writes anywhere): the right to ignore them is dropped and given back.
class SinPrivilegiosDeArchivos {
public:
    SinPrivilegiosDeArchivos();
    ~SinPrivilegiosDeArchivos();
    SinPrivilegiosDeArchivos(const SinPrivilegiosDeArchivos&) = delete;
    SinPrivilegiosDeArchivos& operator=(const SinPrivilegiosDeArchivos&) = delete;
    bool Activo() const { return activo; } // false when the rights could not be dropped

private:
    bool activo = false;
    bool cambiadas = false;
    quint32 efectivas[2] = {0, 0};
};

// A folder that this process cannot write into, for tests of failed saves.
class CarpetaSoloLectura {
public:
    CarpetaSoloLectura();
    ~CarpetaSoloLectura();
    CarpetaSoloLectura(const CarpetaSoloLectura&) = delete;
    CarpetaSoloLectura& operator=(const CarpetaSoloLectura&) = delete;

    // Writes a file into the folder before it becomes read-only.
    void Crear(const QString& Nombre, const QByteArray& Contenido);
    // Makes the folder read-only; false when it could not be arranged.
    bool Bloquear();
    QString Ruta(const QString& Nombre) const { return carpeta.filePath(Nombre); }

private:
    QTemporaryDir carpeta;
    bool bloqueada = false;
    std::unique_ptr<SinPrivilegiosDeArchivos> sinPrivilegios;
};

// Runs Cuerpo in a child process whose files may not grow past Limite bytes (SIGXFSZ
// ignored, so a write past the limit comes back short instead of ending the process), as on
// a full disk. Returns 1 when Cuerpo returned true without a test failure in the child, 0
// when it returned false, -1 when the child could not run or ended abnormally.
int EnDiscoLimitado(qint64 Limite, const std::function<bool()>& Cuerpo);
