#pragma once

// The window of one input variable of the loaded system: its data tree, the drawings of its fuzzy
// sets and of its fuzzifier. The registry of open windows creates, finds and closes it.

#include "windows/VentanaVariableWidget.h"

class FrmEntrada : public VentanaVariableWidget {
    Q_OBJECT
    Q_PROPERTY(int IdEntrada READ IdEntrada WRITE FijarIdEntrada)
    Q_PROPERTY(int IdVentanaEntrada READ IdVentanaEntrada WRITE FijarIdVentanaEntrada)
public:
    explicit FrmEntrada(VentanasPrograma& Ventanas, QWidget* parent = nullptr);

    int IdEntrada() const { return IdVariable(); }
    void FijarIdEntrada(int Id) { FijarIdVariable(Id); }
    int IdVentanaEntrada() const { return IdVentana(); }
    void FijarIdVentanaEntrada(int Ranura) { FijarIdVentana(Ranura); }

    QStatusBar* StaBarEntradas;
    const QHash<QString, QIcon>& IconosEntrada;
};
