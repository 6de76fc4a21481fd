#pragma once

// The handlers of the general tab of both variable editors: state, name, units,
// abbreviation, observations, the value sequence (input editor) and the universe of
// discourse with its up-downs and modes. The editor owns the controls and loads them; this
// object wires the user's actions to DatosGenerales::Pestana and shows what it hands back.

#include "editors/DatosGenerales.h"

#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class VentanasPrograma;

class PestanaGeneralQt : public QObject, private DatosGenerales::Vista {
    Q_OBJECT
public:
    struct Controles {
        QLineEdit* TxtNombre = nullptr;
        QLineEdit* TxtSUnid = nullptr;
        QLineEdit* TxtSiglaUnid = nullptr;
        QWidget* TxtObservaciones = nullptr; // a single- or multi-line text box
        QRadioButton* OBotActivar = nullptr;
        QRadioButton* OBotPasivar = nullptr;
        QLabel* ImgEstado = nullptr; // the state's picture
        QLineEdit* TxtMin = nullptr;
        QLineEdit* TxtMax = nullptr;
        QLabel* LblFIncrementoUD = nullptr;
        QRadioButton* OBotMoverCD = nullptr;
        QRadioButton* OBotFijarCD = nullptr;
        // Input editor only.
        QLineEdit* TxtVCrisp = nullptr;
        QPushButton* BotGenerar = nullptr;
    };
    // What the tab needs of its editor.
    struct Editor {
        // The variable being edited, at the time of each call.
        std::function<int()> Id;
        // The implications dialog for a change of that kind; true only for "Aceptar".
        std::function<bool(int NImplicacion)> ConfirmarImplicacion;
        // Reloads the general tab from the record.
        std::function<void()> CargarDatosGenerales;
        // The editor's own flags, when it keeps them (the tab keeps its own otherwise):
        // the name or the other texts typed, the current value typed, the state options'
        // guard.
        bool* CambioNombre = nullptr;
        bool* CambioDatos = nullptr;
        bool* CambioVCrisp = nullptr;
        bool* EventosActivos = nullptr;
    };

    PestanaGeneralQt(const Controles& Controles, Sistema& Sistema, int Tipo, Editor Editor,
                     VentanasPrograma& Ventanas, QObject* Padre);

    // The state options and picture for a stored state (0 active, 1 passive).
    void MostrarEstado(int Estado);

    // ---- Handlers ----
    void OBotActivar_Click();
    void OBotPasivar_Click();
    void TxtNombre_Comprobar();
    void TxtSUnid_Comprobar();
    void TxtSiglaUnid_Comprobar();
    void TxtObservaciones_LostFocus();
    void BotGenerar_Click();
    void TxtMin_Aplicar();
    void TxtMax_Aplicar();
    void UDMin_DownClick() { Paso(c.TxtMin, -1, true); }
    void UDMin_UpClick() { Paso(c.TxtMin, +1, true); }
    void UDMax_DownClick() { Paso(c.TxtMax, -1, false); }
    void UDMax_UpClick() { Paso(c.TxtMax, +1, false); }
    void OBotModo_Click();

    DatosGenerales::Pestana& Datos() { return datos; }
    int Tipo() const { return datos.Tipo(); }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    bool ConfirmarImplicacion(int NImplicacion) override;
    void ClickEstado(int Pedido);
    void Paso(QLineEdit* Caja, int Signo, bool Minimo);
    double ValorActual() const;
    void MostrarValorReescalado(double Antes);

    Controles c;
    Sistema& sistema;
    Editor editor;
    VentanasPrograma& ventanas;
    DatosGenerales::Pestana datos;
    // A check or apply is running (its dialogs must not start another).
    bool ocupado = false;
};
