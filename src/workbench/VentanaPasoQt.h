#pragma once

// What the five step windows share towards the chain: a modal window placed centred in the
// main window, whose step buttons name the next step and close it, whose close box (and Esc)
// ends the chain, and which leaves the name of what it showed when it closes.

#include "shell/VentanasPrograma.h"

#include <QDialog>

class QCloseEvent;
class QComboBox;
class QLabel;
class QLayout;
class QKeyEvent;
class QPushButton;
class QShowEvent;

class VentanaPasoQt : public QDialog {
    Q_OBJECT
public:
    VentanaPasoQt(VentanasPrograma& Ventanas, QWidget* parent);

    // Kernel::PasoSiguiente := Paso, then the window closes.
    void IrAPaso(int Paso);
    void done(int r) override;
    void setVisible(bool Visible) override;

protected:
    // Runs once, when the window is first shown (after it has been built and filled), just
    // before it appears.
    virtual void Activar() {}
    // Stores what the window showed for its next opening; runs on every close.
    virtual void AlCerrar() {}
    // A step button with its caption, object name and the step it leads to.
    QPushButton* BotonPaso(const char* Nombre, const QString& Texto, int Paso);
    // A label of plain text with its object name. A label whose text changes with what the
    // window shows (Cambia, or no text to begin with) ends its text in "…" where its place is
    // short, and never makes the window grow.
    QLabel* Rotulo(const char* Nombre, const QString& Texto, bool Cambia = false);
    // A combo box of the trimmed names of the variables Ids of kind Tipo, each with its index
    // as item data, none chosen.
    QComboBox* ListaVariables(const char* Nombre, int Tipo, const QList<int>& Ids);
    // The combo box shows variable Id: its row, or its name alone when it is not listed.
    static void MostrarVariable(QComboBox* Lista, int Id, const QString& Nombre);
    // Lays the window out: Contenido scrolls where the screen is too small for it, and the
    // step buttons (Botones) stay below it.
    void Disponer(QLayout* Contenido, QLayout* Botones);

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    VentanasPrograma& ventanas;

private:
    bool activada = false;
    bool colocada = false;
    bool cerrada = false;
};
