#pragma once

// The dialog that adds one extended point to the input's fuzzifier or to a fuzzy set of
// shape "Trapecio Extendido". Its target follows Points::QEntrada and Points::QDifusor, the
// variable and the set the editor passes; it proposes a random point on the rising side,
// offers the mirror images of the existing points and inserts the point on "Aceptar" when it
// passes the check against its neighbours. A new dialog is made for every opening.

#include <QDialog>
#include <QList>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDownWidget;

class FrmNuevoPExtendido : public QDialog {
    Q_OBJECT
public:
    FrmNuevoPExtendido(int IdVariable, int IdConjDif, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* LblA;
    QLabel* LblB;
    QLabel* LblC;
    QLabel* LblD;
    QGroupBox* FraCoordD;
    QLabel* LblCoordD;
    QLabel* CoordPE;
    QLabel* LblX;
    QLineEdit* Txt_X;
    UpDownWidget* UD_X;
    QLabel* LblEntre;
    QLabel* LblFIncremento;
    QLabel* LblY;
    QLineEdit* Txt_Y;
    UpDownWidget* UD_Y;
    QLabel* Label4;
    QLabel* Label3;
    QLabel* LblSimetria;
    QComboBox* LstPtoSimetricos;
    QLabel* LblMensaje;
    QPushButton* BotAceptar;
    QPushButton* BotCancelar;

    // The dialog's fields.
    int TipoEoS = 0;
    int IdEoS = 0;
    int ObjetoPunto = 0;
    int IdConjDifPunto = 0;
    std::array<double, 4> PBasicosCopia{0, 0, 0, 0};
    QList<double> PExtendidosCopia;
    double XNuevo = 0;
    double YNuevo = 0;
    bool CoordenadasValidas = true;
    QString MensajePunto;
    // Whether the target exists (an output's fuzzifier or a missing set inserts nothing).
    bool DestinoValido() const { return destinoValido; }

public Q_SLOTS:
    void UD_X_Click(bool Arriba);
    void UD_Y_Click(bool Arriba);
    void LstPtoSimetricos_Click(int Indice);
    void ValidarTxtX();
    void ValidarTxtY();
    void BotAceptar_Click();

protected:
    // A box is read when the user leaves it (the rule every box keeps).
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void MostrarPunto();
    bool destinoValido = false;
};
