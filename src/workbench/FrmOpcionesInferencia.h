#pragma once

// The dialog in which the user chooses the operator of each of the five phases of the
// inference engine and, for the parametrised families, its p, with the formula picture and a
// comment on the shown operator. It works on a copy of the system's operator block, written
// back by "Aceptar" (or by "Sí" to the question of the close box). Created once at start-up,
// shown modally and hidden again; callers set OpSeleccionado to the phase to show.

#include "model/Registros.h"
#include "shell/VentanasPrograma.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class FrmOpcionesInferencia : public QDialog {
    Q_OBJECT
public:
    explicit FrmOpcionesInferencia(VentanasPrograma& Ventanas, QWidget* parent = nullptr);

    // FaseInferencia: the phase shown and edited.
    int OpSeleccionado = 0;

    QGroupBox* FrmOperadores;
    QRadioButton* OBotDifuminacion;
    QRadioButton* OBotAnd;
    QRadioButton* OBotOr;
    QRadioButton* OBotImplicacion;
    QRadioButton* OBotAgregacion;
    QLabel* LblTipoDf;
    QLabel* LblTipoAnd;
    QLabel* LblTipoOr;
    QLabel* LblTipoImp;
    QLabel* LblTipoAg;
    QLabel* LblSeleccionado;
    QLabel* ImgSeleccionado; // the picture of LblSeleccionado
    QLabel* Label5;
    QTreeWidget* LstOp;
    QLabel* Label4;
    QLabel* PBoxEquation;
    QLabel* Label6;
    QLabel* LblCom;
    QGroupBox* FrmValorP;
    QRadioButton* OBotP0;
    QRadioButton* OBotP1;
    QRadioButton* OBotP2;
    QRadioButton* OBotP3;
    QPushButton* BotAceptar;
    QPushButton* BotCancelar;

    // The working copy and whether the user changed anything since the dialog was shown.
    const OperadoresInferencia& CopiaOperadores() const { return copia; }
    bool HayCambios() const { return hayCambios; }
    // The formula picture shown (its resource name; empty before any).
    const QString& FormulaMostrada() const { return formula; }
    // The phase option button and summary label of a phase 0 to 4.
    QRadioButton* BotonFase(int Fase) const { return botones[Fase]; }
    QLabel* ResumenFase(int Fase) const { return resumenes[Fase]; }
    QRadioButton* BotonP(int k) const { return botonesP[k]; }

public Q_SLOTS:
    void Form_Activate();
    void BotAceptar_Click();
    void BotCancelar_Click();
    void LstOp_ItemClick(QTreeWidgetItem* Item);
    void LstOp_ItemCheck(QTreeWidgetItem* Item);
    void OBotFase_Click(int Fase);
    void OBotP_Click(int Opcion);

protected:
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void MostrarOperadores();
    void MarcarUnico(QTreeWidgetItem* Item);
    void CargarListaOperadores(int Fase);
    void SeleccionarValorP(double P);
    void DesactivarValorP();
    void ActivarValorP();
    void MostrarImplicacion(int Codigo);
    void MostrarOperadorTS(const Operador& Op);
    void SeleccionarFase(int Fase);

    void MostrarFormula(const QString& Nombre);
    void MostrarFaseActual();
    QTreeWidgetItem* ItemDe(const QString& Nombre) const;
    void Guardar();
    void ReservarTextos();

    VentanasPrograma& ventanas;
    OperadoresInferencia copia;
    bool hayCambios = false;
    bool cargando = false;   // the program, not the user, sets the ticks
    bool descargado = false; // closed from the close box since it was last shown
    QString formula;
    std::array<QRadioButton*, 5> botones{};
    std::array<QLabel*, 5> resumenes{};
    std::array<QRadioButton*, 4> botonesP{};
};
