#pragma once

// The one design of the two variable editors: a long-lived modal window with three tabs
// (general data; the input's fuzzifier or the output's defuzzifier; the fuzzy sets) that
// edits one variable in place. It is created once at start-up, shown modally each time a
// variable window asks for it and only hidden when the user closes it, so what it remembers
// (shown set, selected point, deleted set and point) lasts from one opening to the next.
// FrmEntradaModificar and FrmSalidaModificar add the second tab and read their differences
// from DisenoEditor.

#include "editors/DisenoEditor.h"
#include "model/Registros.h"
#include "shell/VentanasPrograma.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class UpDownWidget;

// The controls of one point group (the fuzzifier's or the fuzzy set's).
struct GrupoPuntos {
    QTreeWidget* LstPB = nullptr;
    QTreeWidget* LstPE = nullptr;
    QPushButton* BotAñadir = nullptr;
    QPushButton* BotEliminar = nullptr;
    QPushButton* BotDeshacer = nullptr;
    QLabel* Coord = nullptr;
    QLineEdit* TxtX = nullptr;
    QLineEdit* TxtY = nullptr;
    UpDownWidget* UDX = nullptr;
    UpDownWidget* UDY = nullptr;
    QLabel* LblXmin = nullptr;
    QLabel* LblXmax = nullptr;
    QLabel* LblFIncremento = nullptr;
    QPushButton* BotAplicar = nullptr;
    QWidget* Marco = nullptr; // the whole group, for the layout
};

class FrmModificarVariable : public QDialog {
    Q_OBJECT
public:
    // ----- Public members -----
    int IdVariable = 0; // IdEntrada / IdSalida
    int IdConjDif = 0;
    int& NImplicacion;      // TipoCambio, read by the implications dialog
    int& OpcionImplicacion; // RespuestaDialogo, written by the implications dialog

    const DisenoEditor& Diseno;

    // ----- Controls -----
    QTabWidget* Tab; // TabEntrada / TabSalida
    std::array<QFrame*, 3> FraCaracteristicas{};
    QPushButton* BotAceptar;

    // General tab.
    QLineEdit* TxtNombre;
    QPlainTextEdit* TxtObservaciones;
    QGroupBox* FraSUnid;
    QLabel* LblUndExpresion;
    QLabel* LblUndSigla;
    QLineEdit* TxtSUnid;
    QLineEdit* TxtSiglaUnid;
    QGroupBox* FraEstado;
    QRadioButton* OBotActivar;
    QRadioButton* OBotPasivar;
    QLabel* LblEstado;
    QLabel* ImgEstado; // the picture of LblEstado
    QGroupBox* FraUnivDis;
    QLineEdit* TxtMin;
    QLineEdit* TxtMax;
    UpDownWidget* UDMin;
    UpDownWidget* UDMax;
    QLabel* LblFIncrementoUD;
    QRadioButton* OBotMoverCD;
    QRadioButton* OBotFijarCD;
    QLineEdit* TxtVCrisp = nullptr;    // input only
    QLabel* LblNSecuencia = nullptr;   // input only
    QPushButton* BotGenerar = nullptr; // input only

    // Fuzzy-set tab.
    QGroupBox* FraIdConjDif;
    QLabel* LblEtiqueta;
    QLineEdit* TxtEtiqueta;
    QToolButton* BotAnteriorCD;
    QToolButton* BotSgteCD;
    QPushButton* BotAñadirConjDif;
    QPushButton* BotEliminarConjDif;
    QPushButton* BotDeshacerECD;
    QLabel* LblSinConjDif;
    QTreeWidget* LstTConjDif;
    QLabel* LblTipoIconoConjDif;
    GrupoPuntos GrupoConjDif;
    QTreeWidget* LstPBConjDif;
    QTreeWidget* LstPEConjDif;
    QLabel* CoordCD;
    QLineEdit* TxtCD_X;
    QLineEdit* TxtCD_Y;
    UpDownWidget* UDCD_X;
    UpDownWidget* UDCD_Y;
    QLabel* LblCDXmin;
    QLabel* LblCDXmax;
    QLabel* LblFIncrementoCD;
    QPushButton* BotAplicarCD;
    QPushButton* BotAñadirPECD;
    QPushButton* BotEliminarPECD;
    QPushButton* BotDeshacerEPECD;

    // ----- Private state kept while the window exists -----
    bool CambioNombre = false;
    bool CambioEtiqueta = false;
    bool CambioDatos = false;
    bool EventosActivos = true;
    bool CambioVCrisp = false; // TxtVCrisp typed since the general tab was loaded
    PuntoSeleccionado PuntoActual;
    ConjuntoDifuso CDEliminado;
    int NumCDEliminado = 0;
    std::array<double, 2> PEEliminado{0, 0};
    bool PrimeraActivacion = true;

    // ----- Opening -----
    // Selects the tab with that key; the tab's loader runs at once, also while hidden.
    void SeleccionarPestana(const QString& Clave);
    // The key of the tab shown.
    QString PestanaActual() const;

    // ----- Loaders -----
    void CargarDatosGenerales();
    virtual void CargarSegunda() = 0; // CargarDifusor / CargarConcresor
    void CargarConjDif(int n);
    // The single tick of a shape list (0 the fuzzifier's, 1 the sets').
    void MarcarUnico(int Lista, QTreeWidgetItem* Item);

    // Whether the edited variable exists.
    bool VariableValida() const;

public Q_SLOTS:
    void Form_Activate();
    void Tab_Click(int Indice);
    void BotAceptar_Click();

protected:
    FrmModificarVariable(int Clase, VentanasPrograma& Ventanas, QWidget* parent);
    // Builds the window; the kinds call it from their constructor once their own members
    // can be made (ConstruirSegunda, ExtrasGenerales).
    void Construir();
    virtual QWidget* ConstruirSegunda(QFrame* Marco) = 0;
    virtual void InicializarSegunda() = 0;
    // The point group's controls, named with the suffix ("D" or "CD").
    GrupoPuntos ConstruirGrupoPuntos(QWidget* padre, const QString& Sufijo,
                                     const QString& SufijoCoord);
    // One list of the editor: one column "Tipos" and no other.
    static QTreeWidget* NuevaLista(QWidget* padre, const QString& Nombre, bool Casillas);
    static void AñadirForma(QTreeWidget* Lista, const QString& Forma);
    // The loaders enable the frame of their own tab and disable the others.
    void HabilitarMarco(int k);
    // Whether the crisp value typed passes the check of "Aceptar" (and stores it).
    bool ComprobarVCrisp();
    // Hides the window after refreshing the variable's window.
    void RutaCierre();

    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    bool event(QEvent* Evento) override;
    void reject() override;

    VentanasPrograma& ventanas;
    bool cerrando = false;
};
