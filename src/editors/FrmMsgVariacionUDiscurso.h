#pragma once

// The note on what a change of the universe of discourse does to the fuzzy sets, in the fix
// and in the move mode. It reads and changes nothing; each showing builds it anew.

#include <QDialog>

class QLabel;
class QPushButton;

class FrmMsgVariacionUDiscurso : public QDialog {
    Q_OBJECT
public:
    explicit FrmMsgVariacionUDiscurso(QWidget* parent = nullptr);

    // Shows a new note modally over Propietario and returns when it is closed.
    static void Mostrar(QWidget* Propietario);

    QLabel* LblTipoIconoDifusor;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label7;
    QLabel* Label1;
    QLabel* Label4;
    QLabel* LblMsg;
    QLabel* Label2;
    QPushButton* BotAceptar;

public Q_SLOTS:
    void BotAceptar_Click();

protected:
    void showEvent(QShowEvent* e) override;
};
