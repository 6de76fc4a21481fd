#pragma once

// The editor of an input: general data with the current value and its sequence, the
// fuzzifier and the fuzzy sets.

#include "editors/FrmModificarVariable.h"

class FrmEntradaModificar : public FrmModificarVariable {
    Q_OBJECT
public:
    explicit FrmEntradaModificar(VentanasPrograma& Ventanas = VentanasPrograma::Actual(),
                                 QWidget* parent = nullptr);

    int& IdEntrada = IdVariable;
    QTabWidget*& TabEntrada = Tab;

    // Fuzzifier tab.
    QTreeWidget* LstTDifusores;
    QLabel* LblTipoIconoDifusor;
    GrupoPuntos GrupoDifusor;
    QTreeWidget* LstPBDifusor;
    QTreeWidget* LstPEDifusor;
    QLabel* CoordD;
    QLineEdit* TxtD_X;
    QLineEdit* TxtD_Y;
    UpDownWidget* UDD_X;
    UpDownWidget* UDD_Y;
    QLabel* LblDXmin;
    QLabel* LblDXmax;
    QLabel* LblFIncrementoD;
    QPushButton* BotAplicarD;
    QPushButton* BotAñadirPED;
    QPushButton* BotEliminarPED;
    QPushButton* BotDeshacerEPED;

    void CargarSegunda() override { CargarDifusor(); }
    void CargarDifusor();

protected:
    QWidget* ConstruirSegunda(QFrame* Marco) override;
    void InicializarSegunda() override {}
};
