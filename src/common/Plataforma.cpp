/*
 * Keeps one process-wide handler per seam (message box, open and save dialogs, text prompt,
 * opening with the desktop, event processing, waiting, random numbers) in file-local variables.
 * Each public function calls the installed handler when there is one, and otherwise falls back to
 * a fixed answer or to plain Qt behaviour. Each Instalar* function swaps in the new handler with
 * std::exchange and returns the one it replaces, so a caller can put it back later. An empty
 * handler restores the fallback.
 */
#include "common/Plataforma.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

namespace Plataforma {

namespace {
ManejadorMensaje gMensajes;
ManejadorArchivo gAbrir;
ManejadorArchivo gGuardar;
ManejadorAbrirArchivo gEscritorio;
ManejadorPedirTexto gPedirTexto;
QString gCarpeta;
std::function<void()> gEventos;
std::function<void(int)> gEspera;
std::function<double()> gAleatorio;
QRandomGenerator& Generador() {
    // Seeded from the current time in milliseconds, cut to 32 bits. It is built on first use by
    // either Aleatorio or SembrarAleatorio, so a seed given before the first draw decides every
    // value that follows.
    static QRandomGenerator g(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    return g;
}
} // namespace

int MsgBox(const QString& texto, int estilo, const QString& titulo) {
    if (gMensajes)
        return gMensajes(texto, estilo, titulo);
    // Only the low three bits, which choose the buttons, matter here; icon and default-button
    // flags are ignored. For example, MB_SI_NO | MB_PREGUNTA = 36, and 36 & 7 = 4, which gives
    // RES_SI.
    switch (estilo & 7) {
    case MB_SI_NO_CANCELAR:
    case MB_SI_NO:
        return RES_SI;
    case MB_REINTENTAR_CANCELAR:
        return RES_REINTENTAR;
    default:
        return RES_ACEPTAR;
    }
}

ManejadorMensaje InstalarMensajes(ManejadorMensaje manejador) {
    return std::exchange(gMensajes, std::move(manejador));
}

QString DialogoAbrir(const PeticionArchivo& peticion) {
    return gAbrir ? gAbrir(peticion) : QString();
}

QString DialogoGuardar(const PeticionArchivo& peticion) {
    return gGuardar ? gGuardar(peticion) : QString();
}

std::pair<ManejadorArchivo, ManejadorArchivo> InstalarDialogosArchivo(ManejadorArchivo abrir,
                                                                      ManejadorArchivo guardar) {
    // Both handlers are replaced together; the returned pair holds the old open handler first and
    // the old save handler second.
    return {std::exchange(gAbrir, std::move(abrir)), std::exchange(gGuardar, std::move(guardar))};
}

QString PedirTexto(const QString& mensaje, const QString& titulo, const QString& propuesto) {
    return gPedirTexto ? gPedirTexto(mensaje, titulo, propuesto) : QString();
}

ManejadorPedirTexto InstalarPedirTexto(ManejadorPedirTexto manejador) {
    return std::exchange(gPedirTexto, std::move(manejador));
}

bool AbrirConEscritorio(const QString& ruta) {
    return gEscritorio ? gEscritorio(ruta) : false;
}

ManejadorAbrirArchivo InstalarAbrirConEscritorio(ManejadorAbrirArchivo manejador) {
    return std::exchange(gEscritorio, std::move(manejador));
}

QString CarpetaPrograma() {
    QString carpeta = gCarpeta;
    // An empty folder, whether never set or reset through FijarCarpetaPrograma, falls back to the
    // per-user application data folder.
    if (carpeta.isEmpty())
        carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath creates any missing parent folders and does nothing when the folder already exists.
    QDir().mkpath(carpeta);
    return QDir(carpeta).absolutePath();
}

QString FijarCarpetaPrograma(const QString& carpeta) {
    return std::exchange(gCarpeta, carpeta);
}

void ProcesarEventos() {
    if (gEventos)
        gEventos();
    else if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

std::function<void()> InstalarProcesarEventos(std::function<void()> manejador) {
    return std::exchange(gEventos, std::move(manejador));
}

void EsperarSegundos(int segundos) {
    if (gEspera) {
        gEspera(segundos);
        return;
    }
    if (segundos > 0)
        EsperaReal(int(std::min<qint64>(qint64(segundos) * 1000, INT_MAX)));
}

void EsperaReal(int milisegundos) {
    if (milisegundos <= 0)
        return;
    if (QCoreApplication::instance()) {
        // The user interface keeps working during the wait without spinning the processor;
        // a precise timer, so the wait is never shorter than asked.
        QEventLoop bucle;
        QTimer::singleShot(milisegundos, Qt::PreciseTimer, &bucle, &QEventLoop::quit);
        bucle.exec();
        return;
    }
    QElapsedTimer reloj;
    reloj.start();
    // With no application object there is no event loop to block on, so this polls the clock and
    // lets any installed event handler run between checks.
    while (reloj.elapsed() < milisegundos)
        ProcesarEventos();
}

std::function<void(int)> InstalarEspera(std::function<void(int)> manejador) {
    return std::exchange(gEspera, std::move(manejador));
}

double Aleatorio() {
    // generateDouble draws uniformly from [0, 1).
    return gAleatorio ? gAleatorio() : Generador().generateDouble();
}

std::function<double()> InstalarAleatorio(std::function<double()> generador) {
    return std::exchange(gAleatorio, std::move(generador));
}

void SembrarAleatorio(quint32 semilla) {
    // Re-seeding repeats the same sequence of Aleatorio values, but only while no generator has
    // been installed through InstalarAleatorio.
    Generador().seed(semilla);
}

} // namespace Plataforma
