#pragma once

// The editor of an output: general data, the defuzzification method and the fuzzy sets.

#include "editors/FrmModificarVariable.h"

class PestanaConcresorQt;

class FrmSalidaModificar : public FrmModificarVariable {
    Q_OBJECT
public:
    explicit FrmSalidaModificar(VentanasPrograma& Ventanas, QWidget* parent = nullptr);
    ~FrmSalidaModificar() override;

    int& IdSalida = IdVariable;
    QTabWidget*& TabSalida = Tab;

    // Defuzzifier tab.
    QTreeWidget* LstTConcresores;
    QLabel* PBoxEquation;
    QLabel* LblCom;
    QPushButton* BotInf;

    void CargarSegunda() override { CargarConcresor(); }
    void CargarConcresor();
    // The defuzzifier tab's procedures and handlers (MostrarInfoConcresor, FijarConcresor,
    // LstTConcresores_ItemCheck, BotInf_Click ...).
    PestanaConcresorQt* Concresor = nullptr;

public Q_SLOTS:
    void TabSalida_Click() { Tab_Click(IndicePestanaActual()); }

protected:
    QWidget* ConstruirSegunda(QFrame* Marco) override;
    void InicializarSegunda() override {}
};
