#pragma once

// The loaded system evaluated for the 24 states of the input sequences: the sequences of the
// ticked inputs and outputs plotted, a double click opening an input's or an output's sequence
// window, "Inferir secuencia" computing every state again with its progress, and the table of
// all states. A new window at each opening, modal over the main window.

#include "shell/VentanasPrograma.h"

#include <QDialog>

class AreaDibujoWidget;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class FrmCalcularSalidaSecuencia : public QDialog {
    Q_OBJECT
public:
    explicit FrmCalcularSalidaSecuencia(VentanasPrograma& Ventanas, QWidget* parent = nullptr);

    QLabel* LblTituloE;
    QLabel* LblVariableE;
    QLabel* LblEstadosE;
    AreaDibujoWidget* PBoxEntrada;
    QLabel* LblEntradas;
    QTreeWidget* LstEntradas;
    QLabel* LblTituloS;
    QLabel* LblVariableS;
    QLabel* LblEstadosS;
    AreaDibujoWidget* PBoxSalida;
    QLabel* LblSalidas;
    QTreeWidget* LstSalidas;
    QPushButton* BotInferir;
    QPushButton* BotTabla;
    QLabel* LblCargando;
    QFrame* ShapeRectangulo;

    int EntradaActual() const { return entradaActual; }
    int SalidaActual() const { return salidaActual; }
    bool Calculado() const { return calculado; }
    bool Calculando() const { return calculando; }

public Q_SLOTS:
    void LstEntradas_ItemCheck(QTreeWidgetItem* Item);
    void LstEntradas_ItemClick(QTreeWidgetItem* Item);
    void LstEntradas_DblClick(QTreeWidgetItem* Item);
    void LstSalidas_ItemCheck(QTreeWidgetItem* Item);
    void LstSalidas_ItemClick(QTreeWidgetItem* Item);
    void LstSalidas_DblClick(QTreeWidgetItem* Item);
    void BotInferir_Click();
    void BotTabla_Click();

protected:
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    void reject() override;

private:
    void Cargar();
    void LlenarLista(QTreeWidget* Lista, bool Entradas);
    void DibujarEntradas();
    void DibujarSalidas(bool SoloMarcadas);
    void FijarProgreso(const QString& Texto, int Twips);

    VentanasPrograma& ventanas;
    int entradaActual = 0;
    int salidaActual = 0;
    bool calculado = false;
    bool calculando = false;
    bool activada = false;
    bool cargando = false; // the program, not the user, sets the ticks
};
