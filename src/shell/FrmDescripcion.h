#pragma once

// The description of the loaded system: user, title and observations. User and title offer
// the recent ones kept in the settings; a new one confirmed with Enter takes the next recent
// slot of this opening. The recent lists reach the settings file whenever the dialog closes.

#include "shell/VentanasPrograma.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

class FrmDescripcion : public QDialog {
    Q_OBJECT
public:
    // Ventanas is told to rebuild the general view after "Aceptar".
    explicit FrmDescripcion(VentanasPrograma& Ventanas, QWidget* parent = nullptr);

    QComboBox* CBoxUsuario;
    QComboBox* CBoxTitulo;
    QPlainTextEdit* TxtObservaciones;
    QPushButton* BotAceptar;
    QPushButton* BotCancelar;

    static constexpr int MaxObservaciones = 200;

    void CargarRecientes();
    void MostrarDescripcion();
    // Writes the five recent users and titles to the settings file.
    void GuardarRecientes();

public Q_SLOTS:
    void BotAceptar_Click();
    void BotCancelar_Click();
    void CBoxUsuario_LostFocus();
    void CBoxTitulo_LostFocus();

public:
    void done(int r) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    VentanasPrograma& ventanas;
    // Enter and Delete in one of the two combo boxes; returns whether the key is consumed.
    bool TeclaCombo(QComboBox* combo, int tecla);
    void ObservacionesCambiadas();

    QString UsuarioDescripcion;
    QString TituloDescripcion;
    QString ObservacionesDescripcion;
    bool DescripcionCambiada = false;
    // Only the user's own edits of the observations rewrite their letter case.
    bool ObservacionesEditadas = false;
    int PosicionUsuario = 0;
    int PosicionTitulo = 0;
    bool cargando = false;
    bool recientesGuardados = false;
};
