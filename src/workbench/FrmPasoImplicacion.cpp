/*
 * Drives step 3 of the step-by-step walk. The user picks an output in the combo box, and the
 * previous and next buttons move through that output's labels, recomputing and drawing the implied
 * set of each one. Activar picks the first listed output, then the one remembered in
 * Kernel::SalidaPaso if there is one, and shows a label. ElegirSalida resets the label index and
 * clears the drawing and captions. CalcularImplicacion activates the label in the current system
 * and has the inference engine fill the three captions and the drawing. AlCerrar stores the chosen
 * output's name so the next activation reopens on it.
 */
#include "workbench/FrmPasoImplicacion.h"

#include "common/AreaDibujoWidget.h"
#include "engine/InferEngine.h"
#include "model/InOut.h"
#include "model/Kernel.h"
#include "workbench/PasoAPaso.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmPasoImplicacion::FrmPasoImplicacion(VentanasPrograma& Ventanas, QWidget* parent)
    : VentanaPasoQt(Ventanas, parent) {
    setObjectName(QStringLiteral("FrmPasoImplicacion"));
    setWindowTitle(QString::fromUtf8("(3) Paso a paso [Implicación]"));

    Label3 = Rotulo("Label3", QStringLiteral(" Seleccione la variable activa de salida:"));
    // Lists only the outputs that PasoAPaso::SalidasListadas returns for the current system. Each
    // item's data holds the output's index, which the activated handler below passes to
    // ElegirSalida.
    CBoxSalidas = ListaVariables("CBoxSalidas", CLASE_SALIDA,
                                 PasoAPaso::SalidasListadas(Kernel::SistemaActual));
    Label2 =
        Rotulo("Label2", QString::fromUtf8(" Visualize el proceso implicación según etiqueta: "));
    BotAnt = new QPushButton(QStringLiteral("Etiq. Anterior"), this);
    BotAnt->setObjectName(QStringLiteral("BotAnt"));
    BotSgte = new QPushButton(QStringLiteral("Etiq. Posterior"), this);
    BotSgte->setObjectName(QStringLiteral("BotSgte"));
    for (QPushButton* b : {BotAnt, BotSgte})
        b->setAutoDefault(false);
    PBoxGrafico = new AreaDibujoWidget(this);
    PBoxGrafico->setObjectName(QStringLiteral("PBoxGrafico"));
    PBoxGrafico->setMinimumSize(520, 240);
    PBoxGrafico->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    LblEtq = Rotulo("LblEtq", QString());
    LblGActivacion = Rotulo("LblGActivacion", QString());
    LblPoss = Rotulo("LblPoss", QString());
    BotPasoAnterior =
        BotonPaso("BotPasoAnterior", QStringLiteral(" Ir a (2) Paso a paso [Act. Reglas... ]..."),
                  PASO_ACTIVACION);
    BotPasoSgte = BotonPaso(
        "BotPasoSgte", QString::fromUtf8(" Ir a (4) Paso a paso [Agregación]..."), PASO_AGREGACION);

    auto* arriba = new QGridLayout;
    arriba->addWidget(Label3, 0, 0);
    arriba->addWidget(CBoxSalidas, 0, 1);
    arriba->addWidget(Label2, 1, 0);
    auto* etiquetas = new QHBoxLayout;
    etiquetas->addWidget(BotAnt, 1);
    etiquetas->addWidget(BotSgte, 1);
    arriba->addLayout(etiquetas, 1, 1);
    arriba->setColumnStretch(3, 1);
    auto* rotulos = new QHBoxLayout;
    rotulos->addWidget(LblEtq);
    rotulos->addStretch();
    rotulos->addWidget(LblGActivacion);
    rotulos->addStretch();
    rotulos->addWidget(LblPoss);
    auto* botones = new QHBoxLayout;
    botones->addWidget(BotPasoAnterior);
    botones->addStretch();
    botones->addWidget(BotPasoSgte);
    auto* todo = new QVBoxLayout;
    todo->addLayout(arriba);
    todo->addLayout(rotulos);
    todo->addWidget(PBoxGrafico, 1);
    Disponer(todo, botones);

    connect(BotSgte, &QPushButton::clicked, this, &FrmPasoImplicacion::BotSgte_Click);
    connect(BotAnt, &QPushButton::clicked, this, &FrmPasoImplicacion::BotAnt_Click);
    connect(CBoxSalidas, &QComboBox::activated, this,
            [this](int i) { ElegirSalida(CBoxSalidas->itemData(i).toInt()); });
}

// Zero until an output has been chosen. Until then the label buttons are disabled and
// ComandoEtiqueta returns at once.
int FrmPasoImplicacion::NumEtiquetas() const {
    return haySalida ? InOut::NumEtiquetasEoS(Kernel::SistemaActual, CLASE_SALIDA, IdSalida) : 0;
}

void FrmPasoImplicacion::Activar() {
    const Sistema& s = Kernel::SistemaActual;
    const QList<int> listadas = PasoAPaso::SalidasListadas(s);
    if (!listadas.isEmpty())
        ElegirSalida(listadas.first());
    // A remembered output overrides the first listed one. The default of -1 means nothing was
    // remembered, and the first listed output stays chosen.
    const int recordada = PasoAPaso::VariableRecordada(s, CLASE_SALIDA, Kernel::SalidaPaso, -1);
    if (recordada >= 0)
        ElegirSalida(recordada);
    // When no output could be chosen, NumEtiquetas is 0: both buttons are disabled and no label is
    // drawn.
    BotAnt->setEnabled(NumEtiquetas() > 0);
    BotSgte->setEnabled(NumEtiquetas() > 0);
    // ElegirSalida has just reset IdEtiqueta to 0, so this takes one step forward from there and
    // draws that label.
    if (NumEtiquetas() > 0)
        ComandoEtiqueta(true);
    BotSgte->setFocus();
}

void FrmPasoImplicacion::ElegirSalida(int Id) {
    const Sistema& s = Kernel::SistemaActual;
    // An out-of-range Id is ignored and the previous choice stays, including the haySalida flag.
    if (Id < 0 || Id >= s.Salidas.size())
        return;
    MostrarVariable(CBoxSalidas, Id, s.Salidas.at(Id).Nombre);
    haySalida = true;
    IdSalida = Id;
    BotAnt->setEnabled(NumEtiquetas() > 0);
    BotSgte->setEnabled(NumEtiquetas() > 0);
    // Clears everything from the previous output, so nothing stale shows until a label is
    // computed.
    PBoxGrafico->Limpiar();
    LblEtq->clear();
    LblGActivacion->clear();
    LblPoss->clear();
    IdEtiqueta = 0;
    BotSgte->setFocus();
}

void FrmPasoImplicacion::BotSgte_Click() {
    ComandoEtiqueta(true);
}
void FrmPasoImplicacion::BotAnt_Click() {
    ComandoEtiqueta(false);
}

void FrmPasoImplicacion::ComandoEtiqueta(bool Siguiente) {
    const int n = NumEtiquetas();
    if (n <= 0)
        return;
    // Wraps around within the n labels, so the index stays in the range 0 to n-1 whichever way the
    // user steps.
    IdEtiqueta = Siguiente ? PasoAPaso::EtiquetaSiguiente(IdEtiqueta, n)
                           : PasoAPaso::EtiquetaAnterior(IdEtiqueta, n);
    CalcularImplicacion();
}

void FrmPasoImplicacion::CalcularImplicacion() {
    Sistema& s = Kernel::SistemaActual;
    // Prepares the chosen label in the current system before ImplicarEtiqueta computes on
    // s.Salidas[IdSalida].
    PasoAPaso::ActivarEtiqueta(s, IdSalida, IdEtiqueta);
    // The captions are copied out and passed by pointer. Whatever they hold after the engine call
    // is written back, so a caption the engine leaves untouched keeps its text.
    QString etq = LblEtq->text(), grado = LblGActivacion->text(), op = LblPoss->text();
    InferEngine::ImplicarEtiqueta(s.MotorInferencia.OpImplicacion, s.Salidas[IdSalida], IdEtiqueta,
                                  true, &etq, &grado, &op, PBoxGrafico);
    LblEtq->setText(etq);
    LblGActivacion->setText(grado);
    LblPoss->setText(op);
}

// Saves the output's name rather than its index. Activar hands it to PasoAPaso::VariableRecordada
// at the next showing.
void FrmPasoImplicacion::AlCerrar() {
    if (haySalida)
        Kernel::SalidaPaso = InOut::NombreEoS(Kernel::SistemaActual, CLASE_SALIDA, IdSalida);
}
