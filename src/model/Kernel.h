#pragma once

// The one loaded system, the state of its file and the values the windows exchange with
// their dialogs.

#include "model/Registros.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace Kernel {

extern ArchivoSistema ArchivoActual;
extern ParametrosEoS DialogoEoS;
extern Sistema SistemaActual;
// Open variable windows in the order of their window numbers. The core only counts them;
// the variable windows put themselves here and take themselves out.
extern QList<QObject*> VentanasEntrada;
extern QList<QObject*> VentanasSalida;
extern int PasoSiguiente; // PasoInferencia
extern QString EntradaPaso;
extern QString SalidaPaso;
extern VisualizacionAgregacion VistaAgregacion;
extern bool DesdeCalculoSecuencia;

// The revision of the loaded system. It goes up with every change: each setting of
// ArchivoActual.Modificado, a load, a close, a new system, and a change that is not saved,
// such as a current value. A window notes the revision it shows and refreshes when it is behind.
quint64 RevisionSistema();
void SistemaCambiado();

// Empties the texts and the lists of inputs, rules and outputs; the operators stay.
void LimpiarSistema(Sistema& sistema);

} // namespace Kernel
