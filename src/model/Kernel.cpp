/*
 * Holds the loaded system and the globals the windows share with it, plus two counters that start
 * at 1: a revision raised by every change and a load number raised only when the system is
 * replaced.
 */
#include "model/Kernel.h"

namespace Kernel {

ArchivoSistema ArchivoActual;
ParametrosEoS DialogoEoS;
Sistema SistemaActual;
QList<QObject*> VentanasEntrada;
QList<QObject*> VentanasSalida;
int PasoSiguiente = PASO_NINGUNO;
QString EntradaPaso;
QString SalidaPaso;
VisualizacionAgregacion VistaAgregacion;
bool DesdeCalculoSecuencia = false;

namespace {
quint64 gRevision = 1;
quint64 gCarga = 1;
} // namespace

quint64 RevisionSistema() {
    return gRevision;
}

void SistemaCambiado() {
    ++gRevision;
}

quint64 CargaSistema() {
    return gCarga;
}

void SistemaSustituido() {
    ++gCarga;
    // A replacement is also a change, so a window that compares only the revision still refreshes.
    SistemaCambiado();
}

void LimpiarSistema(Sistema& sistema) {
    sistema.Usuario = QString();
    sistema.Titulo = QString();
    sistema.Observaciones = QString();
    sistema.Entradas.clear();
    sistema.Reglas.clear();
    sistema.Salidas.clear();
}

} // namespace Kernel

MarcaModificado& MarcaModificado::operator=(bool Valor) {
    valor = Valor;
    if (Valor)
        Kernel::SistemaCambiado();
    return *this;
}
