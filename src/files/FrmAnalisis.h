#pragma once

// The analysis window: checks a system file key by key (one row per step), and with loading
// requested replaces the loaded system when every check passed. While a load runs the window
// stays hidden; it comes forward when a check fails, shows the file's text for correction,
// saves it and checks again, or lets the user give up.

#include "files/Analisis.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

class QEventLoop;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class FrmAnalisis : public QDialog, private Analisis::Oyente {
    Q_OBJECT
public:
    explicit FrmAnalisis(QWidget* parent = nullptr);
    ~FrmAnalisis() override;

    // Checks, and with ConCarga also loads, Fichero. Returns true when the analysis succeeded
    // (after a load Kernel::SistemaActual holds the file's system); false leaves the loaded
    // system as it was.
    bool Analisis(bool ConCarga, const QString& Fichero);
    // Outer size in twips: the smallest size; the window grows to show its content and
    // stays inside the screen.
    void Redimensionar(int Alto, int Ancho);
    // The picture (Recursos key) of a row icon key ("ICO_OK", "ICO_ENTRADA" ...).
    static QString RecursoIcono(const QString& clave);
    bool BuscarVariable(int tipo, const QString& nombre, int& indice) {
        return chequeo.BuscarVariable(tipo, nombre, indice);
    }
    bool BuscarEtiqueta(int tipo, int indiceVariable, const QString& etiqueta) {
        return chequeo.BuscarEtiqueta(tipo, indiceVariable, etiqueta);
    }
    const Sistema& SistemaLeido() const { return chequeo.SistemaLeido; }
    // A step row of the check list (status "Carga y Chequeo"), and its mark as passed; the
    // check run owns the progress and the pause that MarcarCorrecto spends.
    QTreeWidgetItem* AñadirPaso(const QString& clave, const QString& texto,
                                const QString& icono);
    void MarcarCorrecto(QTreeWidgetItem* item, int& progreso);
    // The text of the file's box as its lines go to the file (Correccion::Guardar): each line
    // the box shows ends in LF.
    QString TextoCorregido() const;

    // Row data of LstVista: the row's key and the key of its icon.
    static constexpr int RolClave = Qt::UserRole;
    static constexpr int RolIcono = Qt::UserRole + 1;

    // Controls, under the window's control names (arrays as Name_index).
    QTreeWidget* LstVista;
    QProgressBar* Barraprogreso;
    QLabel* LblUbicacion_1; // hint over the file's text
    QLabel* LblUbicacion_2; // status line
    QLabel* LblUbicacion_3; // "¿Cómo solucionarlo?"
    QLabel* ManoBajo_0;
    QLabel* ManoBajo_1;
    QPushButton* BotOpciones;
    QPlainTextEdit* TxtBoxMensajes_Error;
    QPlainTextEdit* RichTextBox_Fichero_Datos;

    // State, readable by the callers and the tests.
    QString FicheroAnalisis;
    bool CargarTrasAnalisis = false;
    QString TituloBase;
    bool Continuar = false;
    bool Resultado = false;
    bool Abortado = false;

public Q_SLOTS:
    void BotOpciones_Click();
    void Form_Load();
    void Form_Activate();
    // Closing by the user; Cancel (true) keeps the window.
    void Form_QueryUnload(bool& Cancel);
    void Form_Unload();
    void RichTextBox_Fichero_Datos_KeyUp();

protected:
    void closeEvent(QCloseEvent* e) override;      // Form_QueryUnload
    void showEvent(QShowEvent* e) override;        // Form_Activate
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;                        // Escape

private:
    // Oyente
    void FilasVaciadas() override;
    void FilaAnadida(int indice, bool desplazar) override;
    void FilaMarcada(int indice, bool desplazar) override;
    void ProgresoCambiado(int progreso) override;
    void AnalisisSatisfactorio() override;

    void CargarYChequear(bool cargar, const QString& fichero, bool& error, QString& mensaje);
    void Pasadas();
    void ReconstruirLista();
    void FinAnalisis();
    bool ConfirmarSalida();
    void Abandonar();
    void AbrirCorreccion();
    void GuardarCorreccion();
    void MostrarAviso(bool visible);
    void MostrarCorreccion(bool visible);
    void PintarFila(QTreeWidgetItem* item, const Analisis::Fila& f);
    void Ajustar();
    void AjustarColumnas();

    Analisis::Chequeo chequeo;
    QEventLoop* espera = nullptr; // the wait after a failed pass
    QByteArray leidos; // the file as the open correction read it: a save must find it again
    bool enPasada = false;
    bool ocupado = false; // inside Analisis
    bool listaPendiente = false; // rows of a hidden run not yet in LstVista
    int altoPedido = 0, anchoPedido = 0; // twips
};
