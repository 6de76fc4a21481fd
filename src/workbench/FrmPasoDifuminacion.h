#pragma once

// Step 1: how the crisp value of one active input compares with each of its labels, one
// label at a time, with wrap-around. A value typed here becomes the input's current value.

#include "workbench/VentanaPasoQt.h"

class AreaDibujoWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmPasoDifuminacion : public VentanaPasoQt {
    Q_OBJECT
public:
    explicit FrmPasoDifuminacion(VentanasPrograma& Ventanas, QWidget* parent = nullptr);

    QLabel* Label3;
    QComboBox* CBoxEntradas;
    QLabel* LblMinMax;
    QLabel* Label1;
    QLineEdit* TxtVCrisp;
    QLabel* Label2;
    QPushButton* BotAnt;
    QPushButton* BotSgte;
    AreaDibujoWidget* PBoxGrafico;
    QLabel* LblDif;
    QLabel* LblEtq;
    QLabel* LblPoss;
    QLabel* LblMin;
    QLabel* LblMax;
    QLabel* LblComp;
    QPushButton* BotPasoSgte;

    int IdEntrada = 0;
    int IdEtiqueta = 0;

public Q_SLOTS:
    void BotSgte_Click();
    void BotAnt_Click();
    // The value typed in TxtVCrisp, on Enter or when the box loses the focus.
    void TxtVCrisp_Validar();

protected:
    void Activar() override;
    void AlCerrar() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    // Shows input Id as the choice of the combo box does.
    void ElegirEntrada(int Id);
    void ComandoEtiqueta(bool Siguiente);
    // Accepts the typed text into the input's current value; false (and the message shown)
    // when it is refused.
    bool AceptarTexto(double& Valor);
    void GuardarValor(double Valor);
    void MostrarValor(const QString& Texto);
    void Dibujar();
    void MostrarComparacion();
    void HabilitarEtiquetas();

    bool hayEntrada = false;
    // The text the window itself put into TxtVCrisp: only what the user typed is checked.
    QString textoEscrito;
    bool validando = false;
};
