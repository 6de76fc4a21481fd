/*
 * Shows the aggregation step of the inference for one output: the user picks an output and one of
 * four views, and each drawing infers that output again and draws the implied set of one label, of
 * every label, the aggregated result, or labels and result together. The view mode and the label
 * index live in Kernel::VistaAgregacion, so they outlast the window. Activar picks the output, the
 * remembered one from Kernel::SalidaPaso when the system has it, and replays the stored mode
 * through its click handler; AlCerrar stores the shown output's name back.
 */
#include "workbench/FrmPasoAgregacion.h"

#include "common/AreaDibujoWidget.h"
#include "common/ComboElididoWidget.h"
#include "common/Plataforma.h"
#include "engine/InferEngine.h"
#include "geometry/Graphs.h"
#include "model/InOut.h"
#include "model/Kernel.h"
#include "workbench/PasoAPaso.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FrmPasoAgregacion::FrmPasoAgregacion(VentanasPrograma& Ventanas, QWidget* parent)
    : VentanaPasoQt(Ventanas, parent) {
    setObjectName(QStringLiteral("FrmPasoAgregacion"));
    setWindowTitle(QString::fromUtf8("(4) Paso a paso [Agregación]"));

    Label3 = Rotulo("Label3", QStringLiteral("Seleccione la variable activa de salida:"));
    CBoxSalidas = ListaVariables("CBoxSalidas", CLASE_SALIDA,
                                 PasoAPaso::SalidasListadas(Kernel::SistemaActual));
    Label2 = Rotulo("Label2", QStringLiteral(" Visualizar: "));
    auto opcion = [this](const char* nombre, const QString& texto) {
        auto* b = new QRadioButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        return b;
    };
    OBotEN = opcion("OBotEN", QStringLiteral("Resultado"));
    OBotEU = opcion("OBotEU", QStringLiteral("Etiqueta: "));
    OBotET = opcion("OBotET", QStringLiteral(" Etiquetas + Resultado"));
    ObotEA = opcion("ObotEA", QStringLiteral("Etiquetas"));
    OBotEN->setChecked(true);
    auto* etiquetas = new ComboElididoWidget(this);
    etiquetas->setObjectName(QStringLiteral("CBoxEtiqueta"));
    etiquetas->setMinimumContentsLength(8);
    // Room for the labels of every output it may show, so the window keeps its size.
    etiquetas->Reservar(PasoAPaso::EtiquetasDeSalidasListadas(Kernel::SistemaActual));
    CBoxEtiqueta = etiquetas;
    // Only the "Etiqueta" view enables the label list.
    CBoxEtiqueta->setEnabled(false);
    PBoxGrafico = new AreaDibujoWidget(this);
    PBoxGrafico->setObjectName(QStringLiteral("PBoxGrafico"));
    PBoxGrafico->setMinimumSize(520, 240);
    PBoxGrafico->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    LblOp = Rotulo("LblOp", QString());
    BotPasoAnterior =
        BotonPaso("BotPasoAnterior", QString::fromUtf8(" Ir a (3) Paso a paso [Implicación]..."),
                  PASO_IMPLICACION);
    BotPasoPosterior =
        BotonPaso("BotPasoPosterior", QString::fromUtf8(" Ir a (5) Paso a paso [Concreción]..."),
                  PASO_CONCRECION);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Label3);
    arriba->addWidget(CBoxSalidas);
    arriba->addStretch();
    auto* vista = new QHBoxLayout;
    vista->addWidget(Label2);
    vista->addWidget(OBotEN);
    vista->addWidget(OBotEU);
    vista->addWidget(CBoxEtiqueta);
    vista->addWidget(OBotET);
    vista->addWidget(ObotEA);
    vista->addStretch();
    auto* botones = new QHBoxLayout;
    botones->addWidget(BotPasoAnterior);
    botones->addStretch();
    botones->addWidget(BotPasoPosterior);
    auto* todo = new QVBoxLayout;
    todo->addLayout(arriba);
    todo->addLayout(vista);
    todo->addWidget(PBoxGrafico, 1);
    todo->addWidget(LblOp);
    Disponer(todo, botones);

    connect(OBotEN, &QRadioButton::clicked, this, &FrmPasoAgregacion::OBotEN_Click);
    connect(OBotEU, &QRadioButton::clicked, this, &FrmPasoAgregacion::OBotEU_Click);
    connect(OBotET, &QRadioButton::clicked, this, &FrmPasoAgregacion::OBotET_Click);
    connect(ObotEA, &QRadioButton::clicked, this, &FrmPasoAgregacion::ObotEA_Click);
    connect(CBoxSalidas, &QComboBox::activated, this,
            [this](int i) { ElegirSalida(CBoxSalidas->itemData(i).toInt()); });
    connect(CBoxEtiqueta, &QComboBox::activated, this, &FrmPasoAgregacion::ElegirEtiqueta);
    // A refill or an index set by the program (cargando) clears the drawing; a user's choice comes
    // through activated instead and redraws.
    connect(CBoxEtiqueta, &QComboBox::currentIndexChanged, this, [this] {
        if (cargando)
            PBoxGrafico->Limpiar();
    });
}

void FrmPasoAgregacion::Activar() {
    const Sistema& s = Kernel::SistemaActual;
    const QList<int> listadas = PasoAPaso::SalidasListadas(s);
    // The first listed output is shown first; a remembered output found in the system then
    // replaces it.
    if (!listadas.isEmpty())
        ElegirSalida(listadas.first());
    const int recordada = PasoAPaso::VariableRecordada(s, CLASE_SALIDA, Kernel::SalidaPaso, -1);
    if (recordada >= 0)
        ElegirSalida(recordada);
    // Without any output the view options stay disabled.
    for (QRadioButton* b : {OBotEN, OBotEU, OBotET, ObotEA})
        b->setEnabled(haySalida);
    // The click handler of the stored mode enables or disables the label list and draws;
    // setChecked alone runs none of that.
    switch (Kernel::VistaAgregacion.Modo) {
    case 0:
        OBotEN->setChecked(true);
        OBotEN_Click();
        break;
    case 1:
        OBotEU->setChecked(true);
        OBotEU_Click();
        break;
    case 2:
        OBotET->setChecked(true);
        OBotET_Click();
        break;
    case 3:
        ObotEA->setChecked(true);
        ObotEA_Click();
        break;
    default:
        // Another value ticks no option; the result is drawn.
        OBotEN->setAutoExclusive(false);
        OBotEN->setChecked(false);
        OBotEN->setAutoExclusive(true);
        Dibujar();
        break;
    }
}

void FrmPasoAgregacion::ElegirSalida(int Id) {
    const Sistema& s = Kernel::SistemaActual;
    // An id outside the system's outputs is ignored and the previous output stays shown.
    if (Id < 0 || Id >= s.Salidas.size())
        return;
    MostrarVariable(CBoxSalidas, Id, s.Salidas.at(Id).Nombre);
    haySalida = true;
    IdSalida = Id;
    // In the "Etiqueta" view the label list belongs to the output, so it is filled again before
    // drawing.
    if (OBotEU->isChecked())
        OBotEU_Click();
    else
        Dibujar();
}

void FrmPasoAgregacion::OBotEN_Click() {
    Kernel::VistaAgregacion.Modo = 0;
    CBoxEtiqueta->setEnabled(false);
    Dibujar();
}

void FrmPasoAgregacion::OBotEU_Click() {
    Kernel::VistaAgregacion.Modo = 1;
    // The list is filled for the shown output, then the stored label chosen, then the list enabled
    // only when it holds labels.
    LlenarEtiquetas();
    ReglaEtiqueta();
    CBoxEtiqueta->setEnabled(CBoxEtiqueta->count() > 0);
    Dibujar();
}

void FrmPasoAgregacion::OBotET_Click() {
    Kernel::VistaAgregacion.Modo = 2;
    CBoxEtiqueta->setEnabled(false);
    Dibujar();
}

void FrmPasoAgregacion::ObotEA_Click() {
    Kernel::VistaAgregacion.Modo = 3;
    CBoxEtiqueta->setEnabled(false);
    Dibujar();
}

void FrmPasoAgregacion::LlenarEtiquetas() {
    cargando = true;
    CBoxEtiqueta->clear();
    if (haySalida)
        for (const ConjuntoDifuso& c : Kernel::SistemaActual.Salidas.at(IdSalida).ConjDifusos)
            CBoxEtiqueta->addItem(c.Etiqueta.trimmed());
    cargando = false;
}

void FrmPasoAgregacion::ReglaEtiqueta() {
    const int n = CBoxEtiqueta->count();
    if (n <= 0)
        return;
    VisualizacionAgregacion& v = Kernel::VistaAgregacion;
    if (v.Etiqueta < 0 || v.Etiqueta >= n)
        v.Etiqueta = 0;
    cargando = true;
    CBoxEtiqueta->setCurrentIndex(v.Etiqueta);
    cargando = false;
}

void FrmPasoAgregacion::ElegirEtiqueta(int Indice) {
    if (!haySalida || Indice < 0)
        return;
    // The stored index is found by the label's text in the system's output, falling back to 0 when
    // the lookup gives a negative value.
    Kernel::VistaAgregacion.Etiqueta = InOut::IndiceEtiquetaEoS(
        Kernel::SistemaActual, CLASE_SALIDA, IdSalida, CBoxEtiqueta->itemText(Indice));
    if (Kernel::VistaAgregacion.Etiqueta < 0)
        Kernel::VistaAgregacion.Etiqueta = 0;
    Dibujar();
}

void FrmPasoAgregacion::Dibujar() {
    PBoxGrafico->Limpiar();
    if (!haySalida)
        return;
    Sistema& s = Kernel::SistemaActual;
    const int n = InOut::NumEtiquetasEoS(s, CLASE_SALIDA, IdSalida);
    // An output with no labels draws nothing after the clear.
    if (n <= 0)
        return;
    // Nothing is kept from an earlier drawing: the inference of the output is done again.
    PasoAPaso::InferirSalida(s, IdSalida);
    // Mode 1 draws the stored label, 2 every label then the result on top, 3 every label only; any
    // other value draws the result.
    switch (Kernel::VistaAgregacion.Modo) {
    case 1:
        DibujarEtiqueta(Kernel::VistaAgregacion.Etiqueta);
        break;
    case 2:
        for (int k = 0; k < n; ++k)
            DibujarEtiqueta(k);
        DibujarResultado();
        break;
    case 3:
        for (int k = 0; k < n; ++k)
            DibujarEtiqueta(k);
        break;
    default:
        DibujarResultado();
        break;
    }
}

void FrmPasoAgregacion::DibujarEtiqueta(int k) {
    const Salida& o = Kernel::SistemaActual.Salidas.at(IdSalida);
    // An index outside the output's sets draws nothing; each drawn label gets a fresh random
    // colour every time, at width 4.
    if (k < 0 || k >= o.ConjDifusos.size())
        return;
    const ConjuntoDifuso& c = o.ConjDifusos.at(k);
    Graphs::DibujarPoligonal(c.XImplicacion, c.YImplicacion,
                             PasoAPaso::ColorAleatorio(Plataforma::Aleatorio()), 4, *PBoxGrafico,
                             false, 0, 0);
}

void FrmPasoAgregacion::DibujarResultado() {
    Sistema& s = Kernel::SistemaActual;
    // Aggregation is run again with the system's operator before the result is drawn in yellow at
    // width 2; LblOp is set only here, so in views 1 and 3 it keeps its earlier text.
    InferEngine::Agregar(s, s.MotorInferencia.OpAgregacion, false, IdSalida);
    const Salida& o = s.Salidas.at(IdSalida);
    Graphs::DibujarPoligonal(o.XAgregacion, o.YAgregacion, Colores::Amarillo, 2, *PBoxGrafico,
                             false, 0, 0);
    LblOp->setText(QString::fromUtf8("OP. AGREGACIÓN: ") +
                   InferEngine::NombreOperadorTS(s.MotorInferencia.OpAgregacion.Codigo));
}

void FrmPasoAgregacion::AlCerrar() {
    // Only a shown output is remembered, by name, for the next Activar.
    if (haySalida)
        Kernel::SalidaPaso = InOut::NombreEoS(Kernel::SistemaActual, CLASE_SALIDA, IdSalida);
}
