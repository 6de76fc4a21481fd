#pragma once

// The window in which the user sets the current value of one input at a time (typed, from
// the slider or drawn at random) and sees every output computed again at once, with the
// fuzzification of the shown input and the aggregated set and result of the shown output.
// A new window at each opening, modal over the main window; the values set here stay in the
// system.

#include "shell/VentanasPrograma.h"

#include <QDialog>

class AreaDibujoWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;
struct Entrada;

class FrmCalcularSalidas : public QDialog {
    Q_OBJECT
public:
    explicit FrmCalcularSalidas(VentanasPrograma& Ventanas, QWidget* parent = nullptr);
    ~FrmCalcularSalidas() override;

    QLabel* LblEntradas;
    QTreeWidget* LstEntradas;
    QGroupBox* FraEntrada;
    QLabel* LblEntrada;
    QLabel* LblMin;
    QLabel* LblMax;
    QLabel* LblValor;
    QLineEdit* TboxValor;
    QLabel* LblUnd;
    QSlider* SldRango;
    QPushButton* BotAleatorio;
    AreaDibujoWidget* PBoxEntrada;
    QLabel* LblSalidas;
    QTreeWidget* LstSalidas;
    QGroupBox* FraSalida;
    QLabel* LblSalida;
    QLabel* LblValorSalida;
    QLabel* LblUndSalida;
    QLabel* LblC;
    QLabel* LblConcresor;
    AreaDibujoWidget* PBoxSalida;
    QPushButton* BotSecuenciaSalida;

    // The input and output shown in the frames (-1 while none is).
    int EntradaSeleccionada() const { return entradaMostrada ? entradaSeleccionada : -1; }
    int SalidaSeleccionada() const { return salidaSeleccionada; }

public Q_SLOTS:
    void Form_Activate();
    void LstEntradas_ItemClick(QTreeWidgetItem* Item);
    void LstSalidas_ItemClick(QTreeWidgetItem* Item);
    void SldRango_Scroll(int Posicion);
    void SldRango_Click();
    void BotAleatorio_Click();
    void BotSecuenciaSalida_Click();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    void CargarEntradas();
    void CargarSalidas();
    void CalcularSalidas();
    void ActualizarEntrada();
    void ActualizarSalida();
    bool ValorValido(double& Valor) const;
    void PosicionarSlider();
    void AplicarSlider();

    // A typed value committed by Enter (PorTecla) or by leaving the box.
    void ConfirmarValor(bool PorTecla);
    // Everything again after a new value of the shown input.
    void Recalcular();
    // The shown input's item gets its text again (with the value text given, or V).
    void ActualizarItemEntrada(const QString* ValorTexto = nullptr);
    void Elegir(QTreeWidget* Lista, QTreeWidgetItem* Item);
    void HabilitarEntrada(bool Habilitada);
    double& V();
    const Entrada* EntradaMostrada() const;

    VentanasPrograma& ventanas;
    int entradaSeleccionada = 0;
    int salidaSeleccionada = 0;
    double valorAnterior = 0;
    bool entradaMostrada = false;
    bool activada = false;
    bool cargando = false; // the program, not the user, sets a tick or the slider
};
