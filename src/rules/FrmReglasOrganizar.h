#pragma once

// The rule organiser: a rule chosen in the list moves one place up or down at a time, each
// move exchanging it with its neighbour in the rule base at once.

#include <QDialog>

class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class FrmReglasOrganizar : public QDialog {
    Q_OBJECT
public:
    explicit FrmReglasOrganizar(QWidget* parent = nullptr);

    QTreeWidget* LstReglas;
    QToolButton* BotSubir;
    QToolButton* BotBajar;

    int ReglaSeleccionada() const;

public Q_SLOTS:
    void LstReglas_ItemClick(QTreeWidgetItem* Fila);
    void BotSubir_Click();
    void BotBajar_Click();

private:
    void CargarListaReglas();
    void Mover(int Nueva);
};
