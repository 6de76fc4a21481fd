#pragma once

// Step 3: the implied set of one label of an output that the rules conclude, one label at a
// time with wrap-around, from the rules that conclude it recomputed from the current inputs.

#include "workbench/VentanaPasoQt.h"

class AreaDibujoWidget;
class QComboBox;
class QLabel;
class QPushButton;

class FrmPasoImplicacion : public VentanaPasoQt {
    Q_OBJECT
public:
    explicit FrmPasoImplicacion(VentanasPrograma& Ventanas, QWidget* parent = nullptr);

    QLabel* Label3;
    QComboBox* CBoxSalidas;
    QLabel* Label2;
    QPushButton* BotAnt;
    QPushButton* BotSgte;
    AreaDibujoWidget* PBoxGrafico;
    QLabel* LblEtq;
    QLabel* LblGActivacion;
    QLabel* LblPoss;
    QPushButton* BotPasoAnterior;
    QPushButton* BotPasoSgte;

    int IdSalida = 0;
    int IdEtiqueta = 0;

public Q_SLOTS:
    void BotSgte_Click();
    void BotAnt_Click();

protected:
    void Activar() override;
    void AlCerrar() override;

private:
    void ElegirSalida(int Id);
    void ComandoEtiqueta(bool Siguiente);
    void CalcularImplicacion();
    int NumEtiquetas() const;

    bool haySalida = false;
};
