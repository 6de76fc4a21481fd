#pragma once

// The options the user can change: the greatest number of input and output windows open at
// once and the divisions of the grid behind every drawing of fuzzy sets. The dialog works on
// a copy; "Aceptar" puts it in force, writes it to the settings file and closes the variable
// windows beyond a lowered limit.

#include "shell/SubMain.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class AreaDibujoWidget;
class VentanasPrograma;

class FrmOpciones : public QDialog {
    Q_OBJECT
public:
    // Ventanas: closes the variable windows beyond new limits.
    explicit FrmOpciones(VentanasPrograma& Ventanas, QWidget* parent = nullptr);

    QTabWidget* TabOpciones;
    std::array<QGroupBox*, 2> FraTab;
    std::array<QLineEdit*, 2> TxtVES;
    QLineEdit* TxtNDH;
    QLineEdit* TxtNDV;
    AreaDibujoWidget* PBoxCuadricula;
    QPushButton* BotAplicarCuadricula;
    QPushButton* BotAceptar;
    QPushButton* BotCancelar;

    // The working copy while the dialog is open.
    const Opciones& Editadas() const { return OpcionesEditadas; }
    // Writes the four numbers to the settings file.
    void GuardarOpciones();
    // The message shown before surplus input (or output) windows close.
    static QString MensajeExceso(bool Entrada);

public Q_SLOTS:
    void BotAceptar_Click();
    void BotCancelar_Click();
    void BotAplicarCuadricula_Click();
    void TabOpciones_Click(int indice);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Checks a box's text; an invalid one is put back to its field's value with the message.
    void Validar(QLineEdit* caja);
    int& Campo(QLineEdit* caja);
    // The grid preview with the divisions in force.
    void DibujarCuadricula();
    // Closes the newest windows of one kind until Maximo remain, after the message.
    void CerrarVentanasSobrantes(bool entrada, int maximo);

    VentanasPrograma& ventanas;
    Opciones OpcionesEditadas;
    bool validando = false;
};
