#pragma once

// The window of one output variable of the loaded system: its data tree and the drawing of its
// fuzzy sets. The registry of open windows creates, finds and closes it.

#include "windows/VentanaVariableWidget.h"

class FrmSalida : public VentanaVariableWidget {
    Q_OBJECT
    Q_PROPERTY(int IdSalida READ IdSalida WRITE FijarIdSalida)
    Q_PROPERTY(int IdVentanaSalida READ IdVentanaSalida WRITE FijarIdVentanaSalida)
public:
    explicit FrmSalida(VentanasPrograma& Ventanas, QWidget* parent = nullptr);

    int IdSalida() const { return IdVariable(); }
    void FijarIdSalida(int Id) { FijarIdVariable(Id); }
    int IdVentanaSalida() const { return IdVentana(); }
    void FijarIdVentanaSalida(int Ranura) { FijarIdVentana(Ranura); }

    QStatusBar* StaBarSalidas;
    const QHash<QString, QIcon>& IconosSalida;
};
