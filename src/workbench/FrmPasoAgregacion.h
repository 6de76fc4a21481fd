#pragma once

// Step 4: the whole inference of one output that the rules conclude, drawn as the aggregated
// set, one label's implied set, every label's implied set, or both. The view and the label
// shown survive from one opening to the next (Kernel::VistaAgregacion).

#include "workbench/VentanaPasoQt.h"

class AreaDibujoWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class FrmPasoAgregacion : public VentanaPasoQt {
    Q_OBJECT
public:
    explicit FrmPasoAgregacion(VentanasPrograma& Ventanas, QWidget* parent = nullptr);

    QLabel* Label3;
    QComboBox* CBoxSalidas;
    QLabel* Label2;
    QRadioButton* OBotEN;
    QRadioButton* OBotEU;
    QRadioButton* OBotET;
    QRadioButton* ObotEA;
    QComboBox* CBoxEtiqueta;
    AreaDibujoWidget* PBoxGrafico;
    QLabel* LblOp;
    QPushButton* BotPasoAnterior;
    QPushButton* BotPasoPosterior;

    int IdSalida = 0;

    // The option commands (VistaAgregacion.Modo 0 to 3).
    void OBotEN_Click();
    void OBotEU_Click();
    void OBotET_Click();
    void ObotEA_Click();
    // Draws the view in force, recomputing the output's inference.
    void Dibujar();

protected:
    void Activar() override;
    void AlCerrar() override;

private:
    void ElegirSalida(int Id);
    void ElegirEtiqueta(int Indice);
    // Shows VistaAgregacion.Etiqueta in the label list, or label 0 when it is not a label of
    // the output.
    void ReglaEtiqueta();
    void LlenarEtiquetas();
    void DibujarEtiqueta(int k);
    void DibujarResultado();

    bool haySalida = false;
    bool cargando = false;
};
