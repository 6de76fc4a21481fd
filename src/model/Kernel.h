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
// The load of the system in memory. It goes up when another system takes the place of the
// loaded one (a load, a new system, a close) and never with an edit: what a window keeps of
// one system, such as a point picked in an editor, belongs to that load only.
quint64 CargaSistema();
// Another system took the place of the loaded one: raises the load and the revision.
void SistemaSustituido();

// Empties the texts and the lists of inputs, rules and outputs; the operators stay.
void LimpiarSistema(Sistema& sistema);

} // namespace Kernel
