/*
 * Input variable window: the shared variable window built for CLASE_ENTRADA, with its status bar
 * and icon table exposed under input names.
 */
#include "windows/FrmEntrada.h"

#include "model/Registros.h"

#include <QStatusBar>

FrmEntrada::FrmEntrada(VentanasPrograma& Ventanas, QWidget* parent)
    : VentanaVariableWidget(CLASE_ENTRADA, Ventanas, parent), StaBarEntradas(BarraEstado),
      IconosEntrada(Iconos) {
    setObjectName(QStringLiteral("FrmEntrada"));
    StaBarEntradas->setObjectName(QStringLiteral("StaBarEntradas"));
}
