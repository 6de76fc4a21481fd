#pragma once

// The dialog that adds one fuzzy set to the edited variable: a proposed label and shape,
// both changeable, the set built with the shape's default points at once and again at every
// other shape, appended as the last set on "Aceptar", when the editor's IdConjDif becomes its
// index. "Cancelar" gives the editor back the IdConjDif it had. A new dialog every opening.

#include "model/Registros.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class FrmNuevoCDifuso : public QDialog {
    Q_OBJECT
public:
    // IdConjDifEditor is the opening editor's IdConjDif, written by the buttons; the kind of
    // variable follows Inputs::QEntradaCD.
    FrmNuevoCDifuso(int IdVariable, int& IdConjDifEditor, QWidget* parent = nullptr);

    QLabel* LblInf;
    QLabel* LblEtiqueta;
    QLineEdit* TxtEtiqueta;
    QLabel* LblTCD;
    QTreeWidget* LstTConjDif;
    QLabel* LblTipoIconoConjDif;
    QLabel* LblTExtendido;
    QLabel* Label1;
    QPushButton* BotAceptar;
    QPushButton* BotCancelar;

    ConjuntoDifuso ConjDifNuevo;
    int TipoEoS = 0;
    int IdEoS = 0;
    int IdConjDifAnterior = 0;
    bool CambioEtiqueta = false;
    QString EtiquetaAnterior;

    void GenerarConjDif(const QString& Forma);

public Q_SLOTS:
    void LstTConjDif_ItemClick(QTreeWidgetItem* Item);
    void TxtEtiqueta_LostFocus();
    void BotAceptar_Click();
    void BotCancelar_Click();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    int& idConjDifEditor;
    bool cerrado = false;
};
