#pragma once

// The values of every active input and output for one chosen state of the sequence
// computation, and the export of all 24 states as an HTML page opened with the desktop.
// A new window at each opening, modal; it changes nothing in the system.

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class FrmSecuenciaTabla : public QDialog {
    Q_OBJECT
public:
    explicit FrmSecuenciaTabla(QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* LstEstados;
    QLabel* LblEntradas;
    QListWidget* LstEntradas;
    QLabel* LblSalidas;
    QListWidget* LstSalidas;
    QPushButton* BotHtml;

    // The state the value lists show (1 to 24).
    int EstadoActual() const { return estadoActual; }

public Q_SLOTS:
    void LstEstados_Click();
    void BotHtml_Click();

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void LlenarValores(); // step F

    int estadoActual = 1;
    bool activada = false;
};
