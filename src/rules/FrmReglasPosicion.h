#pragma once

// The dialogs that ask where a rule goes into the rule base: FrmReglasDeshacerEliminar puts
// the last deleted rule back (its states recomputed from the variables), FrmReglasAñadir is
// its twin for the rule held in Rules::ReglaNueva. Rules at and after the chosen position move
// up by one place.

#include <QDialog>

class FrmReglas;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class FrmReglasPosicion : public QDialog {
    Q_OBJECT
public:
    // The position chosen so far (an index into the rule list; -1 for "En Regla:" without an
    // entry chosen).
    int Posicion = 0;

    QLabel* LblMensaje;
    QGroupBox* FrmOpciones;
    QRadioButton* OpPrincipio;
    QRadioButton* OpFinal;
    QRadioButton* OpEnPosicion;
    QComboBox* CBoxRangoReglas;
    QLabel* LblAdvertencia;
    QLabel* Imagen1;
    QLabel* Imagen2;
    QPushButton* BotAceptar;
    QPushButton* BotCancelar;

public Q_SLOTS:
    virtual void BotAceptar_Click() = 0;
    void BotCancelar_Click();

protected:
    // The second option (former or current place) is named NombreIntermedia.
    FrmReglasPosicion(FrmReglas& Reglas, QWidget* parent, const QString& Titulo,
                      const QString& Mensaje, const char* NombreIntermedia, bool FocoEligeLista);
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void Elegir(QRadioButton* Opcion);
    virtual int PosicionDe(QRadioButton* Opcion) const;

    FrmReglas& reglas;
    QRadioButton* OpIntermedia;
    bool focoEligeLista;
};

class FrmReglasDeshacerEliminar : public FrmReglasPosicion {
    Q_OBJECT
public:
    explicit FrmReglasDeshacerEliminar(FrmReglas& Reglas, QWidget* parent = nullptr);
    QRadioButton* OpAnterior;
public Q_SLOTS:
    void BotAceptar_Click() override;

protected:
    int PosicionDe(QRadioButton* Opcion) const override;
};

class FrmReglasAñadir : public FrmReglasPosicion {
    // No meta-object of its own: moc cannot name a class spelt with "ñ".
public:
    explicit FrmReglasAñadir(FrmReglas& Reglas, QWidget* parent = nullptr);
    QRadioButton* OpActual;
    void BotAceptar_Click() override;

protected:
    int PosicionDe(QRadioButton* Opcion) const override;

private:
    int regActual;
};
