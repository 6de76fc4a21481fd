/*
 * Makes the window of an output variable from the shared variable window of kind CLASE_SALIDA,
 * giving its status bar and icon table output names.
 */
#include "windows/FrmSalida.h"

#include "model/Registros.h"

#include <QStatusBar>

FrmSalida::FrmSalida(VentanasPrograma& Ventanas, QWidget* parent)
    : VentanaVariableWidget(CLASE_SALIDA, Ventanas, parent), StaBarSalidas(BarraEstado),
      IconosSalida(Iconos) {
    setObjectName(QStringLiteral("FrmSalida"));
    StaBarSalidas->setObjectName(QStringLiteral("StaBarSalidas"));
}
