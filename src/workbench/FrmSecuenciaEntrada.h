#pragma once

// The 24 states of one input's value sequence: listed and plotted, generated linear between
// two typed points or at random over the universe, or changed state by state, and named. It
// works on a copy that "Aceptar" writes back; "Cancelar" and the close box write nothing.
// Long-lived: created at start-up and shown modally, each showing reloading the copy.

#include "model/Registros.h"
#include "shell/VentanasPrograma.h"

#include <QDialog>
#include <QList>

class AreaDibujoWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class FrmSecuenciaEntrada : public QDialog {
    Q_OBJECT
public:
    explicit FrmSecuenciaEntrada(VentanasPrograma& Ventanas, QWidget* parent = nullptr);
    ~FrmSecuenciaEntrada() override;

    // The input whose sequence is edited; set before the window is shown.
    int IdEntrada = 0;

    QGroupBox* FrmValores;
    QListWidget* LstValores;
    QLineEdit* TxtValor;
    QPushButton* BotAplicar;
    AreaDibujoWidget* PBoxGrafico;
    QLabel* LblMin;
    QLabel* LblMax;
    QLabel* LblEstados;
    QLabel* LblVariable;
    QLabel* LblSecuencia;
    QGroupBox* FrmOpciones;
    QLabel* Label1;
    QLineEdit* TxtNombre;
    QPushButton* ObotL;
    QPushButton* ObotA;
    QPushButton* BotAceptar;
    QPushButton* BotCancelar;

    // The working copies.
    const struct Secuencia& SecuenciaEditada() const { return secuenciaEditada; }
    const QList<double>& ValoresEditados() const { return valoresEditados; }
    // The state chosen in the list (1 to 24), 0 when none is.
    int EstadoElegido() const { return estadoElegido; }

public Q_SLOTS:
    void Form_Activate();
    void ObotL_Click();
    void ObotA_Click();
    void ObotL_LostFocus();
    void LstValores_Click();
    void BotAplicar_Click();
    void BotAceptar_Click();
    void BotCancelar_Click();

public:
    // At its first showing it is filled and sized to its content.
    void setVisible(bool Visible) override;

protected:
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void Generar(int Tipo);
    void MostrarNombre(const QString& Nombre);
    void LlenarLista(); // step L
    void Dibujar();     // step P, with the chosen state marked when there is one
    const Entrada* EntradaEditada() const;

    VentanasPrograma& ventanas;
    // Sized to its content at its first showing.
    bool dimensionada = false;
    struct Secuencia secuenciaEditada;
    QList<double> valoresEditados;
    double minimo = 0, maximo = 0;
    int estadoElegido = 0;
};
