/*
 * Edits one input's 24-state value sequence on working copies. Form_Activate copies the input's
 * Secuencia and VCrisps, makes the values safe to index by state number, and fills the list, the
 * plot and the captions. Choosing a list row sets estadoElegido, which BotAplicar needs to change
 * that state's value. The Lineal and Aleatoria buttons regenerate all values after a confirmation.
 * BotAceptar writes the copies back through Secuencias::Guardar and marks the file modified when
 * it reports a change. The event filter routes Enter in the value box to BotAplicar, and ObotL
 * losing the focus to ObotL_LostFocus.
 */
#include "workbench/FrmSecuenciaEntrada.h"

#include "common/AreaDesplazableWidget.h"
#include "common/AreaDibujoWidget.h"
#include "common/ColocacionQt.h"
#include "common/FilasQt.h"
#include "common/FocoQt.h"
#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"
#include "geometry/Graphs.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"
#include "workbench/ControlesQt.h"
#include "workbench/Secuencias.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ControlesQt;
using namespace Plataforma;

namespace {

// Every lookup goes through the current system at call time, so IdEntrada is checked against the
// inputs as they are now.
Sistema& S() {
    return Kernel::SistemaActual;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    // Enter belongs to the value box, never to a default button.
    b->setAutoDefault(false);
    return b;
}

// Shared by Form_Activate and MostrarNombre, so both build the LblSecuencia caption the same way.
const QString kSecuencia = QStringLiteral("Secuencia: ");

} // namespace

FrmSecuenciaEntrada::FrmSecuenciaEntrada(VentanasPrograma& Ventanas, QWidget* parent)
    : QDialog(parent), ventanas(Ventanas) {
    setObjectName(QStringLiteral("FrmSecuenciaEntrada"));
    setWindowTitle(QStringLiteral(" Secuencia de datos de entrada"));
    setWindowIcon(Recursos::Icono(QStringLiteral("SECUENCIA")));

    FrmValores = new QGroupBox(QStringLiteral("  Lista de valores: "), this);
    FrmValores->setObjectName(QStringLiteral("FrmValores"));
    LstValores = new QListWidget(FrmValores);
    LstValores->setObjectName(QStringLiteral("LstValores"));
    LstValores->setMinimumWidth(170);
    TxtValor = new QLineEdit(FrmValores);
    TxtValor->setObjectName(QStringLiteral("TxtValor"));
    Utilities::CajaNumero(TxtValor);
    // Enter in this box applies the typed value, through eventFilter.
    TxtValor->installEventFilter(this);
    BotAplicar = Boton(FrmValores, "BotAplicar", QStringLiteral("Modificar valor"));

    PBoxGrafico = Dibujo(this, "PBoxGrafico", QSize(420, 260));
    LblMin = EtiquetaAcortable(this, "LblMin");
    LblMax = EtiquetaAcortable(this, "LblMax");
    LblEstados = EtiquetaAcortable(this, "LblEstados");
    LblEstados->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblVariable = EtiquetaAcortable(this, "LblVariable", QString(), true);
    LblSecuencia = EtiquetaAcortable(this, "LblSecuencia", QString(), true);

    FrmOpciones = new QGroupBox(QStringLiteral(" Generar tipo de secuencia: "), this);
    FrmOpciones->setObjectName(QStringLiteral("FrmOpciones"));
    Label1 = Etiqueta(FrmOpciones, "Label1", QStringLiteral("Nombre:"));
    TxtNombre = new QLineEdit(FrmOpciones);
    TxtNombre->setObjectName(QStringLiteral("TxtNombre"));
    ObotL = Boton(FrmOpciones, "ObotL", QStringLiteral("Lineal"));
    // Leaving this button takes the name typed in TxtNombre, through eventFilter and
    // ObotL_LostFocus.
    ObotL->installEventFilter(this);
    ObotA = Boton(FrmOpciones, "ObotA", QStringLiteral("Aleatoria"));
    BotAceptar = Boton(this, "BotAceptar", QStringLiteral("Aceptar"));
    BotCancelar = Boton(this, "BotCancelar", QStringLiteral("Cancelar"));

    auto* gv = new QGridLayout(FrmValores);
    gv->addWidget(LstValores, 0, 0, 1, 2);
    gv->addWidget(TxtValor, 1, 0);
    gv->addWidget(BotAplicar, 1, 1);
    gv->setRowStretch(0, 1);

    auto* go = new QHBoxLayout(FrmOpciones);
    go->addWidget(Label1);
    go->addWidget(TxtNombre, 1);
    go->addWidget(ObotL);
    go->addWidget(ObotA);

    // The plot with its top bound above it and its bottom bound and states below.
    auto* grafico = new QVBoxLayout();
    grafico->addWidget(LblVariable);
    grafico->addWidget(LblSecuencia);
    grafico->addWidget(LblMax);
    grafico->addWidget(PBoxGrafico, 1);
    auto* pieGrafico = new QHBoxLayout();
    pieGrafico->addWidget(LblMin);
    pieGrafico->addStretch(1);
    pieGrafico->addWidget(LblEstados);
    grafico->addLayout(pieGrafico);

    auto* botones = new QHBoxLayout();
    botones->addStretch(1);
    botones->addWidget(BotAceptar);
    botones->addWidget(BotCancelar);

    auto* rejilla = new QGridLayout();
    rejilla->addWidget(FrmValores, 0, 0);
    rejilla->addLayout(grafico, 0, 1);
    rejilla->addWidget(FrmOpciones, 1, 0, 1, 2);
    rejilla->setColumnStretch(1, 1);
    rejilla->setRowStretch(0, 1);
    // The list, the drawing and the options scroll where the screen is too small for them;
    // "Aceptar" and "Cancelar" stay below.
    AreaDesplazableWidget::Envolver(this, rejilla, botones);

    // Clicking a row that is already selected changes no selection, so only this signal re-runs
    // the choice there, for example to refill an edited value box. On a new row both signals fire,
    // and the second run repeats the same fill.
    connect(LstValores, &QListWidget::itemClicked, this, [this] { LstValores_Click(); });
    // A state is chosen by selecting it (a click or the arrow keys); the list taking the focus
    // only moves its current row, which chooses nothing.
    connect(LstValores, &QListWidget::itemSelectionChanged, this, [this] {
        if (!LstValores->selectedItems().isEmpty())
            LstValores_Click();
    });
    connect(BotAplicar, &QPushButton::clicked, this, &FrmSecuenciaEntrada::BotAplicar_Click);
    connect(ObotL, &QPushButton::clicked, this, &FrmSecuenciaEntrada::ObotL_Click);
    connect(ObotA, &QPushButton::clicked, this, &FrmSecuenciaEntrada::ObotA_Click);
    connect(BotAceptar, &QPushButton::clicked, this, &FrmSecuenciaEntrada::BotAceptar_Click);
    connect(BotCancelar, &QPushButton::clicked, this, &FrmSecuenciaEntrada::BotCancelar_Click);
    resize(700, 480);
}

// Removes the filters installed in the constructor, so the child widgets, which are destroyed
// after this body runs, no longer route events into this dialog's eventFilter.
FrmSecuenciaEntrada::~FrmSecuenciaEntrada() {
    TxtValor->removeEventFilter(this);
    ObotL->removeEventFilter(this);
}

// ---- Lifecycle ------------------------------------------------------------------------------

void FrmSecuenciaEntrada::setVisible(bool Visible) {
    // Form_Activate fills the list before AltoParaFilas measures it. Sizing an empty list would
    // leave no room for its rows.
    if (Visible && !dimensionada) {
        // At its first showing, filled and as large as its content asks for within the
        // screen: every state of the list without scrolling where there is room. It keeps
        // that size, and its centre if it grows.
        dimensionada = true;
        Form_Activate();
        Filas::AltoParaFilas(LstValores, this);
        Colocacion::AjustarAlContenido(this);
        Colocacion::CentrarAlCrecer(this);
    }
    QDialog::setVisible(Visible);
}

void FrmSecuenciaEntrada::showEvent(QShowEvent* Evento) {
    QDialog::showEvent(Evento);
    if (Evento->spontaneous())
        return; // the window coming back from being minimised is no new showing
    // Runs at every showing, so edits left from an earlier showing are discarded in favour of the
    // input as it stands. At the first showing this repeats the load done in setVisible with the
    // same data.
    Form_Activate();
    // Centred inside the main window, and never partly off the screen.
    Utilities::PosicionarFormulario(this, 0);
    Colocacion::MantenerEnPantalla(this);
}

const Entrada* FrmSecuenciaEntrada::EntradaEditada() const {
    // Null when IdEntrada is out of range, for example -1, or past the end after inputs were
    // removed. Callers then do nothing.
    return IdEntrada >= 0 && IdEntrada < S().Entradas.size() ? &S().Entradas[IdEntrada] : nullptr;
}

void FrmSecuenciaEntrada::Form_Activate() {
    const Entrada* e = EntradaEditada();
    // With no valid input, the widgets keep whatever an earlier showing left in them.
    if (!e)
        return;
    secuenciaEditada = e->Secuencia;
    valoresEditados = e->VCrisps;
    // These shown bounds frame the plot and limit the generated sequences. BotAplicar checks a
    // typed value against the universe itself instead.
    minimo = MinimoMostrado(e->UniversoDiscurso);
    maximo = MaximoMostrado(e->UniversoDiscurso);
    // Makes sure that indexing by state number, up to Secuencias::NumEstados, stays in range
    // whatever VCrisps held.
    Secuencias::Completar(valoresEditados, minimo);
    LlenarLista();
    TxtNombre->setText(secuenciaEditada.Nombre.trimmed());
    LblSecuencia->setText(kSecuencia + secuenciaEditada.Nombre.trimmed());
    TxtValor->clear();
    Dibujar();
    LblVariable->setText(Secuencias::TextoVariable(e->Nombre, e->UndSigla));
    LblMin->setText(Numeros::General(minimo));
    LblMax->setText(Numeros::General(maximo));
    LblEstados->setText(QStringLiteral("Estados: %1").arg(Secuencias::NumEstados));
}

void FrmSecuenciaEntrada::closeEvent(QCloseEvent* Evento) {
    // The close box writes nothing; from the input editor the input's window shows the
    // input as it stands.
    if (!Kernel::DesdeCalculoSecuencia)
        ventanas.ActualizarVentanaEntrada(IdEntrada);
    QDialog::closeEvent(Evento);
}

// ---- List and plot ----------------------------------------------------------------------------

void FrmSecuenciaEntrada::LlenarLista() {
    // Blocking the list's signals keeps the refill from firing itemSelectionChanged and so from
    // calling LstValores_Click halfway through. The dialog ends each refill with no state chosen,
    // so BotAplicar does nothing until the user picks a row again.
    const QSignalBlocker bloqueo(LstValores);
    LstValores->clear();
    LstValores->addItems(Secuencias::TextosEstados(valoresEditados));
    LstValores->setCurrentRow(-1);
    estadoElegido = 0;
}

// States are numbered from 1 in valoresEditados but positioned from 0 in x. State 3, for example,
// is plotted at x[2] with the height valoresEditados[3]. When no state is chosen, the marker
// arguments are 0 and unused.
void FrmSecuenciaEntrada::Dibujar() {
    PBoxGrafico->Limpiar();
    const QList<double>& x = Secuencias::PosicionX();
    const bool marcar = estadoElegido > 0;
    Graphs::DibujarSecuencia(minimo, maximo, x, valoresEditados, Colores::Verde, 2, *PBoxGrafico,
                             marcar, marcar ? x[estadoElegido - 1] : 0,
                             marcar ? valoresEditados[estadoElegido] : 0);
}

void FrmSecuenciaEntrada::LstValores_Click() {
    const QList<QListWidgetItem*> elegidos = LstValores->selectedItems();
    // Row r stands for state r+1, so the first row is state 1. A row at or past NumEstados is
    // ignored.
    const int fila = elegidos.isEmpty() ? -1 : LstValores->row(elegidos.first());
    if (fila < 0 || fila >= Secuencias::NumEstados)
        return;
    estadoElegido = fila + 1;
    TxtValor->setText(Numeros::General(valoresEditados[estadoElegido]));
    Dibujar();
    // With the focus in the box and its text selected, typing replaces the value and Enter applies
    // it.
    TxtValor->setFocus();
    TxtValor->selectAll();
}

// ---- Generation --------------------------------------------------------------------------------

void FrmSecuenciaEntrada::MostrarNombre(const QString& Nombre) {
    // Changes only the caption; secuenciaEditada.Nombre is left as it is.
    LblSecuencia->setText(kSecuencia + Nombre);
}

void FrmSecuenciaEntrada::ObotL_Click() {
    Generar(SEC_LINEAL);
}

void FrmSecuenciaEntrada::ObotA_Click() {
    Generar(SEC_ALEATORIA);
}

namespace {
// Asks for one end of the linear sequence, proposing Propuesta.
bool Extremo(const QString& Mensaje, double Propuesta, double Minimo, double Maximo,
             double& Valor) {
    const QString respuesta =
        PedirTexto(Mensaje, QStringLiteral("Parámetros"), Secuencias::TextoPropuesta(Propuesta));
    return Secuencias::RespuestaExtremo(respuesta, Propuesta, Minimo, Maximo, Valor);
}
} // namespace

// The new name shows at once. After confirmation it is stored and the values are regenerated. A
// linear sequence asks first for the start, proposing minimo, then for the end, proposing maximo,
// each limited to minimo..maximo. If either answer is refused, the values stay as they were. The
// list and the plot are refreshed in every case, which also clears the chosen state.
void FrmSecuenciaEntrada::Generar(int Tipo) {
    const QString nombre =
        Tipo == SEC_LINEAL ? QStringLiteral("LINEAL") : QStringLiteral("ALEATORIA");
    secuenciaEditada.Tipo = Tipo;
    TxtNombre->setText(nombre);
    MostrarNombre(nombre);
    if (MsgBox(QStringLiteral("¿Está seguro de que quiere modificar la actual secuencia de datos?"),
               MB_OK_CANCELAR + MB_PREGUNTA, QStringLiteral("¡Atención!")) == RES_ACEPTAR) {
        secuenciaEditada.Nombre = nombre;
        if (Tipo == SEC_ALEATORIA) {
            Secuencias::GenerarAleatoria(minimo, maximo, valoresEditados);
        } else {
            double inicio = 0, fin = 0;
            if (Extremo(QStringLiteral("Introduzca el punto inicial del segmento"), minimo, minimo,
                        maximo, inicio) &&
                Extremo(QStringLiteral("Introduzca el punto final del segmento"), maximo, minimo,
                        maximo, fin))
                Secuencias::GenerarLineal(inicio, fin, valoresEditados);
        }
    }
    LlenarLista();
    Dibujar();
}

void FrmSecuenciaEntrada::ObotL_LostFocus() {
    const QString nombre = TxtNombre->text().trimmed();
    // An empty or blank name is ignored and the previous one kept.
    if (nombre.isEmpty())
        return;
    MostrarNombre(nombre);
    secuenciaEditada.Nombre = nombre;
}

// ---- One state ---------------------------------------------------------------------------------

void FrmSecuenciaEntrada::BotAplicar_Click() {
    const Entrada* e = EntradaEditada();
    // Needs a valid input and a chosen state. Without one, nothing is read or shown.
    if (!e || estadoElegido <= 0)
        return;
    double v = 0;
    if (Secuencias::NumeroEnLimites(TxtValor->text(), e->UniversoDiscurso[0],
                                    e->UniversoDiscurso[1], v)) {
        valoresEditados[estadoElegido] = v;
        // Shows the typed name in the caption without storing it; BotAceptar stores it.
        MostrarNombre(TxtNombre->text().trimmed());
        LlenarLista();
        Dibujar();
        return;
    }
    MsgBox(QStringLiteral("¡Debe introducir un valor numérico entre los límites del dominio!"),
           MB_OK + MB_EXCLAMACION, QStringLiteral("¡Atención!"));
    // After a refusal, the box goes back to the stored value in its editing form, so the user
    // starts again from that value.
    TxtValor->setText(Numeros::Edicion(valoresEditados[estadoElegido]));
}

// ---- Closing ---------------------------------------------------------------------------------

void FrmSecuenciaEntrada::BotAceptar_Click() {
    // With no valid input, the dialog closes as accepted and nothing is written.
    if (IdEntrada < 0 || IdEntrada >= S().Entradas.size()) {
        accept();
        return;
    }
    const QString nombre = TxtNombre->text().trimmed();
    // A blank name box keeps the name already stored in the working copy.
    if (!nombre.isEmpty())
        secuenciaEditada.Nombre = nombre;
    // A changed sequence is saved with the system.
    if (Secuencias::Guardar(S().Entradas[IdEntrada], secuenciaEditada, valoresEditados))
        Kernel::ArchivoActual.Modificado = true;
    accept();
}

void FrmSecuenciaEntrada::BotCancelar_Click() {
    reject();
}

bool FrmSecuenciaEntrada::eventFilter(QObject* Objeto, QEvent* Evento) {
    // Returning true consumes Enter here, so it reaches neither the line edit nor the dialog's own
    // key handling. Losing the focus on ObotL is not consumed and still goes to the base class.
    if (Objeto == TxtValor && Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            BotAplicar_Click();
            return true;
        }
    } else if (Objeto == ObotL && Foco::SalioDeLaCaja(ObotL, Evento)) {
        ObotL_LostFocus();
    }
    return QDialog::eventFilter(Objeto, Evento);
}
