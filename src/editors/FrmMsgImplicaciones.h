#pragma once

// The question asked before an editor change that reaches the rules. It reads which editor
// it serves and the kind of change when it is created, and writes the answer into that
// editor: "Aceptar" (Enter) 1, "Cancelar" (Escape) and the close box 2. A new dialog is made
// for every question.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class FrmMsgImplicaciones : public QDialog {
    Q_OBJECT
public:
    explicit FrmMsgImplicaciones(QWidget* parent = nullptr);

    QFrame* Fra;
    QLabel* LblTi;
    QLabel* LblMensaje;
    QPushButton* BotAceptar;
    QPushButton* BotCancelar;

    // Shows the texts of kind Tipo; a kind outside the table changes nothing.
    void MostrarImplicaciones(int Tipo);

    // Shows the dialog modally over Propietario for the question set by the protocol.
    static void Presentar(QWidget* Propietario);

public Q_SLOTS:
    void BotAceptar_Click();
    void BotCancelar_Click();

protected:
    void reject() override;

private:
    bool respondido = false;
};
