#pragma once

// How a rule that names passive variables is activated: with all those variables (which
// changes every rule that names them) or on its own, as semi-active. The passive variables
// come from Rules::EntradasActivar and SalidasActivar, gathered by the knowledge-base window.

#include <QDialog>

class FrmReglas;
class QLabel;
class QListWidget;
class QPushButton;

class FrmReglasActivarSemiActivar : public QDialog {
    Q_OBJECT
public:
    explicit FrmReglasActivarSemiActivar(FrmReglas& Reglas, QWidget* parent = nullptr);

    int IdRegla = 0;
    QLabel* LblActivar;
    QLabel* LblSemiActivar;
    QLabel* LblNoSemiActivar;
    QLabel* LblEntradas;
    QListWidget* LstE;
    QLabel* LblSalidas;
    QListWidget* LstS;
    QPushButton* BotActivar;
    QPushButton* BotSemiActivar;
    QPushButton* BotCancelar;
    QLabel* Imagen1;

public Q_SLOTS:
    void BotActivar_Click();
    void BotSemiActivar_Click();
    void BotCancelar_Click();

private:
    void ComprobarSemiActivar();
};
