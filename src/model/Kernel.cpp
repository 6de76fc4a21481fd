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

void LimpiarSistema(Sistema& sistema) {
    sistema.Usuario = QString();
    sistema.Titulo = QString();
    sistema.Observaciones = QString();
    sistema.Entradas.clear();
    sistema.Reglas.clear();
    sistema.Salidas.clear();
}

} // namespace Kernel
