#pragma once

// The one design of the two variable editors: a long-lived modal window with three tabs
// (general data; the input's fuzzifier or the output's defuzzifier; the fuzzy sets) that
// edits one variable in place. It is created once at start-up, shown modally each time a
// variable window asks for it and only hidden when the user closes it, so what it remembers
// (shown set, selected point, deleted set and point) lasts from one opening to the next.
// FrmEntradaModificar and FrmSalidaModificar add the second tab and read their differences
// from DisenoEditor.

#include "editors/DisenoEditor.h"
#include "editors/EdicionPuntos.h"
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
class PestanaGeneralQt;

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
    // The tabs' handlers call back into the editor: they go before it does, and no box of it
    // counts as left once it is on its way out.
    ~FrmModificarVariable() override;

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
    // The key and the index (0 to 2) of the tab shown.
    QString PestanaActual() const;
    int IndicePestanaActual() const;

    // ----- Loaders -----
    void CargarDatosGenerales();
    virtual void CargarSegunda() = 0; // CargarDifusor / CargarConcresor
    void CargarConjDif(int n);
    // The single tick of a shape list (0 the fuzzifier's, 1 the sets').
    void MarcarUnico(int Lista, QTreeWidgetItem* Item);
    // Ticks and selects the item of that shape, the others unticked.
    void MarcarForma(int Lista, const QString& Forma);
    // A pick in a shape list: the same shape only keeps its tick; another one is confirmed
    // and then gets its default points, or the ticks go back to the stored shape.
    void CambiarForma(int Lista, QTreeWidgetItem* Item);
    // The shape list of a kind (nullptr where the editor has none).
    QTreeWidget* ListaFormas(int Lista) const;

    // Whether the edited variable exists.
    bool VariableValida() const;

    // The system as it was at the opening (its lists shared, not copied).
    Sistema sistemaAlAbrir;
    // The general tab's handlers (state, texts, universe), wired by ConectarGenerales.
    PestanaGeneralQt* General = nullptr;

    // ----- Point groups (0 the fuzzifier's, 1 the fuzzy set's) -----
    void CargarPuntos(int Objeto, int IdConj, const QString& Forma);
    void LimpiarCoordenadas(int Objeto);
    void SeleccionarPunto(int Objeto, int IdConj, const QString& Clave);
    // The handlers of a group, shared by both tabs.
    void FlechaX(int Objeto, bool Arriba);
    void FlechaY(int Objeto, bool Arriba);
    bool ValidarX(int Objeto);
    bool ValidarY(int Objeto);
    void Aplicar(int Objeto);
    // The selected point highlighted again in its list after a reload.
    void ResaltarPunto(int Objeto);
    void AñadirPExtendido(int Objeto);
    void EliminarPExtendido(int Objeto);
    void DeshacerEPExtendido(int Objeto);

public:
    // moc reads no ñ in names: these handlers are plain members, connected by lambdas.
    void BotAñadirPECD_Click() { AñadirPExtendido(1); }
    void BotAñadirConjDif_Click();

public Q_SLOTS:
    void UDCD_X_UpClick() { FlechaX(1, true); }
    void UDCD_X_DownClick() { FlechaX(1, false); }
    void UDCD_Y_UpClick() { FlechaY(1, true); }
    void UDCD_Y_DownClick() { FlechaY(1, false); }
    void ValidarXConjDif() { ValidarX(1); }
    void ValidarYConjDif() { ValidarY(1); }
    void BotAplicarCD_Click() { Aplicar(1); }
    void BotAnteriorCD_Click();
    void BotSgteCD_Click();
    void TxtEtiqueta_LostFocus();
    void BotEliminarConjDif_Click();
    void BotDeshacerECD_Click();
    void LstTConjDif_ItemClick(QTreeWidgetItem* Item) { LstTConjDif_ItemCheck(Item); }
    void LstTConjDif_ItemCheck(QTreeWidgetItem* Item) { CambiarForma(1, Item); }
    void LstPBConjDif_ItemClick(QTreeWidgetItem* Item);
    void LstPEConjDif_ItemClick(QTreeWidgetItem* Item);
    void BotEliminarPECD_Click() { EliminarPExtendido(1); }
    void BotDeshacerEPECD_Click() { DeshacerEPExtendido(1); }

    void Form_Activate();
    void Tab_Click(int Indice);
    void BotAceptar_Click();

protected:
    FrmModificarVariable(int Clase, VentanasPrograma& Ventanas, QWidget* parent);
    // Builds the window and sets up its lists; the kinds call it from their constructor,
    // where their own second tab can be made (ConstruirSegunda).
    void InicializarControles();
    virtual QWidget* ConstruirSegunda(QFrame* Marco) = 0;
    virtual void InicializarSegunda() = 0;
    void ConectarGenerales();
    // The point group's controls, named with the suffix ("D" or "CD").
    GrupoPuntos ConstruirGrupoPuntos(QWidget* padre, const QString& Sufijo,
                                     const QString& SufijoCoord);
    // One list of the editor: one column "Tipos" and no other.
    static QTreeWidget* NuevaLista(QWidget* padre, const QString& Nombre, bool Casillas);
    static void AñadirForma(QTreeWidget* Lista, const QString& Forma);
    static void AjustarListaFormas(QTreeWidget* Lista);
    // The loaders enable the frame of their own tab and disable the others.
    void HabilitarMarco(int k);
    // Whether the crisp value typed passes the check of "Aceptar" (and stores it).
    bool ComprobarVCrisp();
    // Hides the window after refreshing the variable's window.
    void RutaCierre();

    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    bool event(QEvent* Evento) override;
    void reject() override;

    // The group of an object (nullptr where the kind has none).
    GrupoPuntos* Grupo(int Objeto);
    // Reloads the tab of the object (CargarDifusor / CargarConjDif).
    void RecargarObjeto(int Objeto);
    // Whether the selected point belongs to that tab's object as it was picked.
    bool SeleccionVigente(int Objeto);
    // Connects the signals of a group to its handlers.
    void ConectarGrupo(int Objeto);

    VentanasPrograma& ventanas;
    bool cerrando = false;
    bool enEtiqueta = false; // the label procedure is running (its dialogs take the focus)
    GrupoPuntos* grupoDifusor = nullptr;
    // What the selected point was picked on (see EdicionPuntos::Firma), and the load of the
    // system it was picked in: another system with the same variable never takes it.
    EdicionPuntos::Firma firma;
    quint64 cargaFirma = 0;
};
