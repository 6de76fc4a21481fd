#pragma once

// The dialog that adds one input or output (Kernel::DialogoEoS.NuevaEsEntrada says which):
// empty, or a copy of another variable of the same kind, under a name that no variable of the
// kind has. On "Aceptar" it appends the record, registers a hidden window for it and sets
// DialogoEoS.NuevaAceptada.

#include "model/Registros.h"

#include <QDialog>

class AreaDibujoWidget;
class EtiquetaValorWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class FrmNuevaEoS : public QDialog {
    Q_OBJECT
public:
    explicit FrmNuevaEoS(QWidget* parent = nullptr);

    Entrada NuevaEntrada;
    Salida NuevaSalida;
    int EsSalida = 0;
    bool NombreCambiado = false;
    QString NombreAnterior;

    QLabel* LblInf;
    QLineEdit* TxtNombre;
    QGroupBox* FrmOpciones;
    QRadioButton* OBotVacia;
    QRadioButton* OBotOtraVble;
    QLabel* LblCual;
    QListWidget* LstVariables;
    AreaDibujoWidget* PBoxVariable;
    EtiquetaValorWidget* LblEtiqueta;
    EtiquetaValorWidget* LblMin;
    EtiquetaValorWidget* LblMed;
    EtiquetaValorWidget* LblMax;
    AreaDibujoWidget* PBoxDifusor;
    EtiquetaValorWidget* LblMinD;
    EtiquetaValorWidget* LblMedD;
    EtiquetaValorWidget* LblMaxD;
    AreaDibujoWidget* PBoxCuadricula;
    QLabel* LblMsg;
    QPushButton* BotAceptar;
    QPushButton* BotCancelar;

public Q_SLOTS:
    void OBotVacia_Click();
    void OBotOtraVble_Click();
    void LstVariables_Click();
    void TxtNombre_GotFocus();
    void TxtNombre_LostFocus();
    void BotAceptar_Click();

    // Closing: the name box's focus check no longer runs (the new variable has that name now).
    void done(int Resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    void DibujarVistaPrevia();
    void AjustarAOpcionCopia();
    // The name of the record being built.
    QString NombreRegistro() const;
    bool terminado = false;
    // The box's focus went to another window (a warning), not to another control.
    bool focoEnOtraVentana = false;
    void FijarNombreRegistro(const QString& Nombre);
};
