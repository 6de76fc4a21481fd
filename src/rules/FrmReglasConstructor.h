#pragma once

// The rule constructor: one part of one rule (antecedent or consequent) is built term by term
// from the lists of variables and labels, in a working copy that "Aceptar" writes back whole.
// It opens on FrmReglas::RegActual and FrmReglas::QConstruir and answers through
// FrmReglas::NuevaReglaSinTerminos and RegActual.

#include "rules/ConstructorReglas.h"

#include <QDialog>

class FrmReglas;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class TextoElididoWidget;

class FrmReglasConstructor : public QDialog {
    Q_OBJECT
public:
    FrmReglasConstructor(FrmReglas& Reglas, QWidget* parent = nullptr);
    ~FrmReglasConstructor() override;

    const ConstructorReglas& Trabajo() const { return trabajo; }
    int IdEoS = -1;
    int IdEtiqueta = -1;
    int IdTermino = -1;

    QLabel* LblEoSIcono;
    QLabel* LblEoS;
    QTreeWidget* LstEoS;
    QLabel* LblEtiquetas;
    QTreeWidget* LstEtiquetas;
    QGroupBox* FraTermino;
    QLabel* LblFraTermino;
    TextoElididoWidget* LblTermino;
    QCheckBox* OpNot;
    QGroupBox* FraTipoOperador;
    QRadioButton* OpAnd;
    QRadioButton* OpOr;
    QPushButton* BotAgregar;
    QPushButton* BotEliminar;
    QLabel* LblAoCIcono;
    QLabel* LblAoC;
    QTreeWidget* LstAoC;
    QLabel* LblMsg;
    QPushButton* BotAceptar;
    QPushButton* BotCancelar;
    QFrame* FraSeparadora;

public Q_SLOTS:
    void LstEoS_ItemCheck(QTreeWidgetItem* Fila);
    void LstEoS_ItemClick(QTreeWidgetItem* Fila);
    void LstEtiquetas_ItemClick(QTreeWidgetItem* Fila);
    void OpNot_Click();
    void OpAnd_Click();
    void OpOr_Click();
    void BotAgregar_Click();
    void LstAoC_ItemClick(QTreeWidgetItem* Fila);
    void BotEliminar_Click();
    void BotAceptar_Click();
    void BotCancelar_Click();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void CrearControles();
    void ConfigurarConstructor();
    void CargarListaEoS();
    void CargarListaEtiquetas();
    // Appends to LstEtiquetas the rows of the labels of variable IdVariable, or of its label
    // IdEtiqueta.
    void AgregarEtiquetas(int IdVariable);
    void AgregarEtiqueta(int IdVariable, int IdEtiqueta);
    // The widths the names of the system ask for: every variable and label whole in its list,
    // every term they form whole in the preview, and the part's terms whole, where the screen
    // has room; elsewhere the part's terms give up their width first, then the names.
    void AjustarAnchos();
    void CargarTerminosRegla();
    void MostrarTerminos();
    void DevolverEtiqueta(int IdTerminoQuitado);
    void ActualizarTermino();
    void MarcarSolo(QTreeWidget* Lista, QTreeWidgetItem* Fila);
    void FijarOperador(int Operador);

    FrmReglas& reglas;
    ConstructorReglas trabajo;
    // The column of the term, the negation, the connective and the arrows, and the width it
    // is laid out at.
    QWidget* columnaCentral = nullptr;
    int anchoColumnaDiseno = 0;
    bool cargando = false;
    bool cerrando = false;
};
