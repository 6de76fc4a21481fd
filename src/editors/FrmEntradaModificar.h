/*
 * Declares the input editor: a FrmModificarVariable whose second tab edits the fuzzifier.
 * IdEntrada and TabEntrada are references bound to the base's IdVariable and Tab, so either name
 * reads and writes the same member. Each fuzzifier slot forwards to a base method with index 0,
 * which the base maps to the fuzzifier list and to OBJ_DIFUSOR.
 */
#pragma once

// The editor of an input: general data with the current value and its sequence, the
// fuzzifier and the fuzzy sets.

#include "editors/FrmModificarVariable.h"

class FrmEntradaModificar : public FrmModificarVariable {
    Q_OBJECT
public:
    explicit FrmEntradaModificar(VentanasPrograma& Ventanas, QWidget* parent = nullptr);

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

public:
    // moc reads no ñ in names: these handlers are plain members, connected by lambdas.
    void BotAñadirPED_Click() { AñadirPExtendido(0); }

public Q_SLOTS:
    void TabEntrada_Click() { Tab_Click(IndicePestanaActual()); }
    void UDD_X_UpClick() { FlechaX(0, true); }
    void UDD_X_DownClick() { FlechaX(0, false); }
    void UDD_Y_UpClick() { FlechaY(0, true); }
    void UDD_Y_DownClick() { FlechaY(0, false); }
    void ValidarXDifusor() { ValidarX(0); }
    void ValidarYDifusor() { ValidarY(0); }
    void BotAplicarD_Click() { Aplicar(0); }
    // A click on a shape goes through the check handler, so a click on the tick box and a click on
    // the text make the same single CambiarForma call.
    void LstTDifusores_ItemClick(QTreeWidgetItem* Item) { LstTDifusores_ItemCheck(Item); }
    void LstTDifusores_ItemCheck(QTreeWidgetItem* Item) { CambiarForma(0, Item); }
    void LstPBDifusor_ItemClick(QTreeWidgetItem* Item);
    // An extended point is picked the same way as a basic one, by the key held in its item's data.
    void LstPEDifusor_ItemClick(QTreeWidgetItem* Item) { LstPBDifusor_ItemClick(Item); }
    void BotEliminarPED_Click() { EliminarPExtendido(0); }
    void BotDeshacerEPED_Click() { DeshacerEPExtendido(0); }

protected:
    QWidget* ConstruirSegunda(QFrame* Marco) override;
    void InicializarSegunda() override;
};
