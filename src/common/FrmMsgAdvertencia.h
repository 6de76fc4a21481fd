#pragma once

// The warning of a batch of rule changes, with "Aceptar" for this warning and "Aceptar
// TODAS" for every further warning of the same kind in the current pass.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class FrmMsgAdvertencia : public QDialog {
    Q_OBJECT
public:
    explicit FrmMsgAdvertencia(QWidget* parent = nullptr);

    // Sets the flag of the kind Messages::TipoAdvertencia.
    void AceptarTodas(bool Valor);
    // Shows the dialog modally for the texts in Messages; returns when it has closed.
    static void Mostrar();

    QLabel* LblMensaje;
    QFrame* Fra;
    QPushButton* BotAceptar;
    QPushButton* BotAceptarTodas;

public Q_SLOTS:
    void Form_Load();
    void BotAceptar_Click();
    void BotAceptarTodas_Click();
};
