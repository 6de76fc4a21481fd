#pragma once

// Step 2: the activation degree of one rule that takes part in the inference, from the
// possibilities of its active antecedent terms, recomputed from the current crisp inputs.

#include "workbench/VentanaPasoQt.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class FrmPasoAndOr : public VentanaPasoQt {
    Q_OBJECT
public:
    explicit FrmPasoAndOr(VentanasPrograma& Ventanas, QWidget* parent = nullptr);

    QLabel* Label3;
    QTreeWidget* LstReglas;
    QLabel* Label1;
    QPlainTextEdit* TxtBoxAnt;
    QLabel* Label2;
    QLabel* LblGActivacion;
    QLabel* LblOpAnd;
    QLabel* LblOpOr;
    QPushButton* BotPasoAnterior;
    QPushButton* BotPasoSgte;

    int ReglaActual = 0;

    // The item of rule IdRegla (nullptr when the rule is not listed).
    QTreeWidgetItem* ItemRegla(int IdRegla) const;

public Q_SLOTS:
    void LstReglas_ItemClick(QTreeWidgetItem* Item);

protected:
    void Activar() override;

private:
    void Form_Load();
    void MostrarRegla(int IdRegla);
};
