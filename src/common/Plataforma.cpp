#include "common/Plataforma.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace Plataforma {

namespace {
ManejadorMensaje gMensajes;
ManejadorArchivo gAbrir;
ManejadorArchivo gGuardar;
ManejadorAbrirArchivo gEscritorio;
QString gCarpeta;
std::function<void()> gEventos;
std::function<void(int)> gEspera;
QRandomGenerator& Generador() {
    static QRandomGenerator g(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    return g;
}
} // namespace

int MsgBox(const QString& texto, int estilo, const QString& titulo) {
    if (gMensajes)
        return gMensajes(texto, estilo, titulo);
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

void InstalarMensajes(ManejadorMensaje manejador) { gMensajes = std::move(manejador); }

QString DialogoAbrir(const PeticionArchivo& peticion) {
    return gAbrir ? gAbrir(peticion) : QString();
}

QString DialogoGuardar(const PeticionArchivo& peticion) {
    return gGuardar ? gGuardar(peticion) : QString();
}

void InstalarDialogosArchivo(ManejadorArchivo abrir, ManejadorArchivo guardar) {
    gAbrir = std::move(abrir);
    gGuardar = std::move(guardar);
}

bool AbrirConEscritorio(const QString& ruta) { return gEscritorio ? gEscritorio(ruta) : false; }

void InstalarAbrirConEscritorio(ManejadorAbrirArchivo manejador) {
    gEscritorio = std::move(manejador);
}

QString CarpetaPrograma() {
    QString carpeta = gCarpeta;
    if (carpeta.isEmpty())
        carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(carpeta);
    return QDir(carpeta).absolutePath();
}

void FijarCarpetaPrograma(const QString& carpeta) { gCarpeta = carpeta; }

void ProcesarEventos() {
    if (gEventos)
        gEventos();
    else if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void InstalarProcesarEventos(std::function<void()> manejador) { gEventos = std::move(manejador); }

void EsperarSegundos(int segundos) {
    if (gEspera) {
        gEspera(segundos);
        return;
    }
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < qint64(segundos) * 1000)
        ProcesarEventos();
}

void InstalarEspera(std::function<void(int)> manejador) { gEspera = std::move(manejador); }

double Aleatorio() { return Generador().generateDouble(); }

void SembrarAleatorio(quint32 semilla) { Generador().seed(semilla); }

} // namespace Plataforma
