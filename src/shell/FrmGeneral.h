#pragma once

// The general view: the whole loaded system as one tree, a detail panel with the drawing of
// the chosen variable or the text of the chosen rule, and a status bar that explains the
// chosen node. A double click (or Enter) opens where that part of the system is changed.
// The tree holds no data of its own: CargarArbolDatosGenerales rebuilds it from the system.

#include "shell/ArbolGeneral.h"

#include <QHash>
#include <QIcon>
#include <QString>
#include <QWidget>

class AreaDibujoWidget;
class EtiquetaValorWidget;
class QLabel;
class QMdiSubWindow;
class QPlainTextEdit;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

// What a double click asks of windows that other parts of the program build and that the
// window interface of the main window does not reach yet: the variable windows, the rules
// window on a given rule and the operator dialog on a given phase. The program installs its
// implementation; the one in place until then goes through VentanasPrograma where it can.
class DestinosGeneral {
public:
    virtual ~DestinosGeneral() = default;
    virtual void AbrirVentanaEntrada(int IdEntrada);
    virtual void AbrirVentanaSalida(int IdSalida);
    // FrmReglas.RegActual := IdRegla, then the rules window shown, focused and centred.
    virtual void MostrarRegla(int IdRegla);
    // The operator dialog, modal, on phase Fase (FaseInferencia) or, with -1, on the phase
    // viewed last.
    virtual void OpcionesInferencia(int Fase);
    // The description dialog, modal over the main window.
    virtual void Descripcion();
    // Save as (the main window's command).
    virtual void GuardarComo();

    static DestinosGeneral& Actual();
    // Not owned; nullptr goes back to the default. Returns the one it replaces.
    static DestinosGeneral* Instalar(DestinosGeneral* Destinos);
};

class FrmGeneral : public QWidget {
    Q_OBJECT
public:
    explicit FrmGeneral(QWidget* parent = nullptr);
    ~FrmGeneral() override;

    // The general view of the program while it exists, else nullptr.
    static FrmGeneral* Instancia();

    // Rebuilds the tree from SistemaActual and ArchivoActual.
    void CargarArbolDatosGenerales();
    // The help text of the chosen node into the status bar.
    void MostrarAyudaNodo();
    // The detail panel for the recorded node.
    void MostrarDetalle();
    // Closing the system really closes the view (the close box only hides it).
    void Descargar();

    QTreeWidget* ArbolDatosGenerales;
    QStatusBar* StaBarGeneral;
    QLabel* PBoxGeneral;
    // Picture areas of the fuzzifier and of the sets, with their captions inside them.
    AreaDibujoWidget* PBoxDifusor;
    AreaDibujoWidget* PBoxVariable;
    EtiquetaValorWidget* LblMinD;
    EtiquetaValorWidget* LblMedD;
    EtiquetaValorWidget* LblMaxD;
    EtiquetaValorWidget* LblEtiquetaSeleccionada;
    EtiquetaValorWidget* LblMin;
    EtiquetaValorWidget* LblMed;
    EtiquetaValorWidget* LblMax;
    QPlainTextEdit* TxtBoxAnt;
    QPlainTextEdit* TxTBoxCons;
    QLabel* LblEntradas;
    QLabel* LblSalidas;
    QLabel* LblReglas;
    QLabel* LblInferencia;

    // The node last chosen, split at its first "\".
    const QString& SeccionNodo() const { return seccionNodo; }
    const QString& ElementoNodo() const { return elementoNodo; }
    // The picture of a key of the image list.
    QIcon IconoLista(const QString& Clave) const { return ListaIconos.value(Clave); }
    // The tree's node with that key, or nullptr.
    QTreeWidgetItem* Nodo(const QString& Clave) const { return nodos.value(Clave, nullptr); }

public Q_SLOTS:
    void Form_Activate();
    void ArbolDatosGenerales_NodeClick(QTreeWidgetItem* nodo);
    void ArbolDatosGenerales_DblClick();
    void LblEntradas_Click();
    void LblSalidas_Click();
    void LblReglas_Click();
    void LblInferencia_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Colocar();
    void EstadoGeneral();
    void ConectarActivacion();

    QHash<QString, QIcon> ListaIconos;
    QHash<QString, QTreeWidgetItem*> nodos;
    QString seccionNodo;
    QString elementoNodo;
    bool reconstruyendo = false;
    bool descargando = false;
    QMdiSubWindow* marcoConectado = nullptr;
};
