#pragma once

// What the input window and the output window share: the data tree of their variable, the
// drawing of its fuzzy sets (and, for an input, of its fuzzifier) with the membership scale,
// the button that opens the editor, the status bar with the position and the help line, and
// their place in the registry of open windows. The tree, the titles and the click table come
// from ArbolVariable; the drawings from Graphs.

#include "common/ArbolQt.h"
#include "model/ClavesVariables.h"
#include "shell/VentanasPrograma.h"
#include "windows/ManagementWindows.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class AreaDibujoWidget;
class EtiquetaValorWidget;
class QLabel;
class QMdiSubWindow;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

class VentanaVariableWidget : public QWidget, public ManagementWindows::VentanaVariable {
    Q_OBJECT
public:
    // Sizes in twips: the design size, the smallest width and the range of heights.
    static constexpr int AnchoDiseño = 8835;
    static constexpr int AltoDiseño = 6720;
    static constexpr int AnchoMinimo = 4450;
    static constexpr int AltoMinimo = 5000;

    VentanaVariableWidget(int Tipo, VentanasPrograma& Ventanas, QWidget* parent);
    ~VentanaVariableWidget() override;

    int IdVariable() const override { return idVariable; }
    void FijarIdVariable(int Id) override { idVariable = Id; }
    int IdVentana() const override { return idVentana; }
    void FijarIdVentana(int Ranura) override { idVentana = Ranura; }
    void Mostrar() override;
    // Title, tree and drawings from the record.
    void ActualizarMe() override;
    // Whether the system changed since the window last showed it; if so, it refreshes as its
    // activation does. Reconstrucciones counts the refreshes.
    bool Atrasada() const;
    void ActualizarSiAtrasada();
    int Reconstrucciones() const { return reconstrucciones; }
    void Descargar() override;

    void ActualizarTitulo();
    void CargarArbolDatos();

    // The tree's node with that key, or nullptr.
    QTreeWidgetItem* Nodo(const QString& Clave) const { return nodos.Nodo(Clave); }
    const QString& PestañaEditor() const { return pestaña; }
    int ConjDifSeleccionado() const { return conjDif; }
    // The texts of the status bar's two panels.
    QString TextoPosicion() const;
    QString TextoAyuda() const;

    QTreeWidget* ArbolDatos;
    QPushButton* BotModParametros;
    AreaDibujoWidget* PBoxConjDif;
    EtiquetaValorWidget* LblEtiquetaSeleccionada;
    EtiquetaValorWidget* LblMin;
    EtiquetaValorWidget* LblMed;
    EtiquetaValorWidget* LblMax;
    // Inputs only.
    AreaDibujoWidget* PBoxDifusor = nullptr;
    QLabel* LblGDifusor = nullptr;
    EtiquetaValorWidget* LblMinD = nullptr;
    EtiquetaValorWidget* LblMedD = nullptr;
    EtiquetaValorWidget* LblMaxD = nullptr;
    // The membership scale, five beside each drawing, 1 at the top.
    QList<QLabel*> Lbl;
    QStatusBar* BarraEstado;
    QHash<QString, QIcon> Iconos;

public Q_SLOTS:
    void Form_Activate();
    void ArbolDatos_NodeClick(QTreeWidgetItem* Nodo);
    void ArbolDatos_DblClick();
    void BotModParametros_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Both drawings with the set Conjunto highlighted (-1 none) or the fuzzifier marked.
    void Dibujar(int Conjunto, bool MarcarDifusor);
    // Where each control goes at a size of the window.
    struct Disposicion {
        QRect Arbol, Boton, RotuloDifusor, Difusor, Conjuntos, Barra;
    };
    Disposicion Disponer(int W, int H) const;
    void Colocar();
    // The limits of the window's size, for the font in force.
    void FijarLimites();
    void ColocarEscala(AreaDibujoWidget* Area, int Primera);
    void AbrirEditor(const QString& Pestaña, int Conjunto);
    void SalirDelRegistro();
    QWidget* Marco();

    const int tipo;
    VentanasPrograma& ventanas;
    int idVariable = 0;
    int idVentana = -1;
    QString pestaña;
    int conjDif = 0;
    ArbolQt::Indice nodos;
    ClavesVariables::Nombres nombresArbol; // the variables the tree's keys were made with
    bool reconstruyendo = false;
    quint64 revision = 0;
    int reconstrucciones = 0;
};
