#pragma once

// The dialog that deletes one input or output (Kernel::DialogoEoS.EliminarEsEntrada says
// which): it warns that the rule terms naming the variable are lost for good, lists the
// variables of the kind and, on "Aceptar", deletes the chosen one with its terms into the undo
// copy of its kind.

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class FrmEliminarEoS : public QDialog {
    Q_OBJECT
public:
    explicit FrmEliminarEoS(QWidget* parent = nullptr);

    int EsSalida = 0;
    int IdVariable = 0;

    QLabel* LblAdv;
    QListWidget* LstVariables;
    QPushButton* BotAceptar;
    QPushButton* BotCancelar;

    static const QString TextoAdvertencia;

public Q_SLOTS:
    void LstVariables_Click();
    void BotAceptar_Click();

protected:
    void showEvent(QShowEvent* e) override;
};
