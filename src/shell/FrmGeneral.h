#pragma once

// The general view: the whole loaded system as one tree, a detail panel with the drawing of
// the chosen variable or the text of the chosen rule, and a status bar that explains the
// chosen node. A double click (or Enter) opens where that part of the system is changed.
// The tree holds no data of its own: CargarArbolDatosGenerales rebuilds it from the system.

#include "common/ArbolQt.h"
#include "shell/ArbolGeneral.h"
#include "shell/VentanasPrograma.h"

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

class FrmGeneral : public QWidget {
    Q_OBJECT
public:
    // Every window the view opens, and the frame it tells, are reached through Ventanas.
    explicit FrmGeneral(VentanasPrograma& Ventanas, QWidget* parent = nullptr);
    ~FrmGeneral() override;

    // The general view of the program while it exists, else nullptr.
    static FrmGeneral* Instancia();

    // Brings the tree to SistemaActual and ArchivoActual, keeping the expanded sections, the
    // chosen node and the scroll position.
    void CargarArbolDatosGenerales();
    // Whether the system changed since the tree was last brought up to date; if so, the view
    // refreshes as its activation does.
    bool Atrasada() const;
    void ActualizarSiAtrasada();
    // How many times the tree was brought up to date.
    int Reconstrucciones() const { return reconstrucciones; }
    // The help text of the chosen node into the status bar.
    void MostrarAyudaNodo();
    // The detail panel for the recorded node.
    void MostrarDetalle();
    // Closing the system really closes the view (the close box only hides it).
    void Descargar();
    // The size that shows every row of the tree and the whole captions, and the view (its
    // child frame inside the main window) resized to it, never beyond the frame's area or
    // the screen nor below its laid-out size. The first tree of the view does this itself.
    QSize TamanoContenido() const;
    void AjustarAlContenido();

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
    QTreeWidgetItem* Nodo(const QString& Clave) const { return nodos.Nodo(Clave); }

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
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Colocar();
    void EstadoGeneral();

    VentanasPrograma& ventanas;
    QHash<QString, QIcon> ListaIconos;
    ArbolQt::Indice nodos;
    ArbolGeneral::TextosReglas textosReglas;
    ClavesVariables::Nombres variablesArbol; // those the tree was last built with
    QString seccionNodo;
    QString elementoNodo;
    bool reconstruyendo = false;
    quint64 revision = 0;
    int reconstrucciones = 0;
    bool descargando = false;
    bool tamanoAjustado = false;
};
