#pragma once

// The main window's deletion dialog: every rule with its number, its text and the picture of
// its state; the user ticks exactly one. It deletes nothing: it leaves the choice in
// FrmReglas::RegActual and Rules::EliminarReglaAceptado.

#include <QDialog>

class FrmReglas;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class FrmReglaEliminar : public QDialog {
    Q_OBJECT
public:
    explicit FrmReglaEliminar(FrmReglas& Reglas, QWidget* parent = nullptr);

    QTreeWidget* LstReglas;
    QPushButton* BotAceptar;
    QPushButton* BotCancelar;

    // The rule of the selected row; -1 when none is selected.
    int ReglaSeleccionada() const;

public Q_SLOTS:
    void LstReglas_ItemCheck(QTreeWidgetItem* Fila);
    void BotAceptar_Click();
    void BotCancelar_Click();

private:
    void CargarListaReglas();

    FrmReglas& reglas;
    bool cargando = false;
};
