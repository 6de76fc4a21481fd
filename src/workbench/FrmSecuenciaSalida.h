#pragma once

// The 24 results that the sequence computation stored for one output, listed and plotted,
// read-only, with one state marked on request. Long-lived: created at start-up and shown
// modally, each showing reloading its copy from the output.

#include <QDialog>
#include <QList>

class AreaDibujoWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

class FrmSecuenciaSalida : public QDialog {
    Q_OBJECT
public:
    explicit FrmSecuenciaSalida(QWidget* parent = nullptr);

    // The output shown; set before the window is shown.
    int IdSalida = 0;

    QGroupBox* FrmValores;
    QListWidget* LstValores;
    QLineEdit* TxtValor;
    AreaDibujoWidget* PBoxGrafico;
    QLabel* LblMin;
    QLabel* LblMax;
    QLabel* LblEstados;
    QLabel* LblVariable;
    QLabel* LblSecuencia;

    const QList<double>& Valores() const { return valores; }

public Q_SLOTS:
    void Form_Activate();
    void LstValores_Click();

public:
    // At its first showing it is filled and sized to its content.
    void setVisible(bool Visible) override;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void Dibujar(int Estado);

    // Sized to its content at its first showing.
    bool dimensionada = false;
    QList<double> valores;
    double minimo = 0, maximo = 0;
};
