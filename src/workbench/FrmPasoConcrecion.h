#pragma once

// Step 5: the whole inference of one output that the rules conclude, aggregated and
// defuzzified with the output's own defuzzifier: the aggregated set with a mark at the crisp
// result, and the four characteristics of one label's implied set.

#include "workbench/VentanaPasoQt.h"

class AreaDibujoWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class FrmPasoConcrecion : public VentanaPasoQt {
    Q_OBJECT
public:
    explicit FrmPasoConcrecion(VentanasPrograma& Ventanas, QWidget* parent = nullptr);

    QLabel* Label3;
    QComboBox* CBoxSalidas;
    AreaDibujoWidget* PBoxGrafico;
    QLabel* LblMin;
    QLabel* LblMax;
    QLabel* LblOp;
    QLabel* LblValor;
    QLabel* Label2;
    QComboBox* CBoxEtiqueta;
    QCheckBox* CheckMostrar;
    QLabel* LblA;
    QLabel* LblG;
    QLabel* Label6;
    QLabel* LblS;
    QLabel* Label5;
    QLabel* LblW;
    QLabel* Label4;
    QLabel* LblH;
    QPushButton* BotPasoAnterior;

    int IdSalida = 0;
    int IdEtiqueta = 0;

    // Recomputes the output's inference, aggregation, crisp value and characteristics, and
    // shows them.
    void Dibujar();

protected:
    void Activar() override;
    void AlCerrar() override;

private:
    void ElegirSalida(int Id);
    void ElegirEtiqueta(int Indice);
    void LlenarEtiquetas();

    bool haySalida = false;
};
