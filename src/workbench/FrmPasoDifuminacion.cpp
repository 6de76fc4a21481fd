/*
 * Steps through the fuzzification of one active input. For the chosen input it shows the crisp
 * value in an editable box and walks label by label, with Fuzzy::PasoDifuminacion drawing each
 * label against the value and filling the three caption texts. Typed text is checked by
 * PasoAPaso::ComprobarValor and, once accepted, written into the input's first VCrisps entry,
 * marking the file modified when the value differs. textoEscrito holds the text last shown or
 * saved, and the box is checked only when its text differs from it: on Return, when focus leaves
 * the box, and before each label step. Activar chooses the input, AlCerrar remembers it by name.
 */
#include "workbench/FrmPasoDifuminacion.h"

#include "common/AreaDibujoWidget.h"
#include "common/FocoQt.h"
#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"
#include "engine/Fuzzy.h"
#include "model/InOut.h"
#include "model/Kernel.h"
#include "model/Outputs.h"
#include "model/Rules.h"
#include "workbench/PasoAPaso.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmPasoDifuminacion::FrmPasoDifuminacion(VentanasPrograma& Ventanas, QWidget* parent)
    : VentanaPasoQt(Ventanas, parent) {
    setObjectName(QStringLiteral("FrmPasoDifuminacion"));
    setWindowTitle(QString::fromUtf8("(1) Paso a paso [Comparación]"));

    Label3 = Rotulo("Label3", QStringLiteral("Seleccione la variable activa a difuminar:"));
    CBoxEntradas = ListaVariables("CBoxEntradas", CLASE_ENTRADA,
                                  PasoAPaso::EntradasActivas(Kernel::SistemaActual));
    LblMinMax = Rotulo("LblMinMax", QString());
    Label1 = Rotulo("Label1", QString::fromUtf8(" Valor actual de difuminación: "));
    TxtVCrisp = new QLineEdit(this);
    TxtVCrisp->setObjectName(QStringLiteral("TxtVCrisp"));
    Utilities::CajaNumero(TxtVCrisp);
    Label2 =
        Rotulo("Label2", QString::fromUtf8(" Visualize el proceso difuminación según etiqueta:"));
    BotAnt = new QPushButton(QStringLiteral(" Etiq. Anterior"), this);
    BotAnt->setObjectName(QStringLiteral("BotAnt"));
    BotSgte = new QPushButton(QStringLiteral("Etiq. Posterior"), this);
    BotSgte->setObjectName(QStringLiteral("BotSgte"));
    for (QPushButton* b : {BotAnt, BotSgte})
        b->setAutoDefault(false);
    PBoxGrafico = new AreaDibujoWidget(this);
    PBoxGrafico->setObjectName(QStringLiteral("PBoxGrafico"));
    PBoxGrafico->setMinimumSize(520, 240);
    PBoxGrafico->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    LblDif = Rotulo("LblDif", QString());
    LblEtq = Rotulo("LblEtq", QString());
    LblPoss = Rotulo("LblPoss", QString());
    LblMin = Rotulo("LblMin", QString());
    LblMax = Rotulo("LblMax", QString());
    LblComp = Rotulo("LblComp", QString::fromUtf8("Comparación: "), true);
    BotPasoSgte = BotonPaso(
        "BotPasoSgte", QStringLiteral(" Ir a (2) Paso a paso [Activación Reglas: (And/Or)]..."),
        PASO_ACTIVACION);

    auto* arriba = new QGridLayout;
    arriba->addWidget(Label3, 0, 0);
    arriba->addWidget(CBoxEntradas, 0, 1);
    arriba->addWidget(LblMinMax, 0, 2, 1, 2);
    arriba->addWidget(Label1, 1, 0);
    arriba->addWidget(TxtVCrisp, 1, 1);
    arriba->addWidget(Label2, 2, 0);
    auto* etiquetas = new QHBoxLayout;
    etiquetas->addWidget(BotAnt, 1);
    etiquetas->addWidget(BotSgte, 1);
    arriba->addLayout(etiquetas, 2, 1);
    arriba->setColumnStretch(3, 1);
    auto* rotulos = new QHBoxLayout;
    rotulos->addWidget(LblDif);
    rotulos->addStretch();
    rotulos->addWidget(LblEtq);
    rotulos->addStretch();
    rotulos->addWidget(LblPoss);
    auto* ejes = new QHBoxLayout;
    ejes->addWidget(LblMin);
    ejes->addStretch();
    ejes->addWidget(LblComp);
    ejes->addStretch();
    ejes->addWidget(LblMax);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(BotPasoSgte);
    auto* todo = new QVBoxLayout;
    todo->addLayout(arriba);
    todo->addLayout(rotulos);
    todo->addWidget(PBoxGrafico, 1);
    todo->addLayout(ejes);
    Disponer(todo, abajo);

    connect(BotSgte, &QPushButton::clicked, this, &FrmPasoDifuminacion::BotSgte_Click);
    connect(BotAnt, &QPushButton::clicked, this, &FrmPasoDifuminacion::BotAnt_Click);
    connect(TxtVCrisp, &QLineEdit::returnPressed, this, &FrmPasoDifuminacion::TxtVCrisp_Validar);
    // The event filter lets focus leaving the box validate the text the same way Return does.
    TxtVCrisp->installEventFilter(this);
    connect(CBoxEntradas, &QComboBox::activated, this,
            [this](int i) { ElegirEntrada(CBoxEntradas->itemData(i).toInt()); });
}

void FrmPasoDifuminacion::Activar() {
    const Sistema& s = Kernel::SistemaActual;
    // The next step needs at least one rule and one output, so its button is disabled otherwise.
    BotPasoSgte->setEnabled(Rules::NumReglas(s) > 0 && Outputs::NumSalidas(s) > 0);
    const QList<int> activas = PasoAPaso::EntradasActivas(s);
    if (!activas.isEmpty())
        ElegirEntrada(activas.first());
    const int recordada = PasoAPaso::VariableRecordada(s, CLASE_ENTRADA, Kernel::EntradaPaso, -1);
    if (recordada >= 0)
        ElegirEntrada(recordada);
    if (!hayEntrada) {
        // No input to show: nothing to type or to walk through.
        TxtVCrisp->setEnabled(false);
        HabilitarEtiquetas();
        return;
    }
    // The stored value is drawn as it is: only what the user types is checked and stored.
    const int n = InOut::NumEtiquetasEoS(s, CLASE_ENTRADA, IdEntrada);
    // The label index is advanced once from the 0 that ElegirEntrada set, using the label count n;
    // drawing is guarded because an input without labels has nothing to draw, while the comparison
    // text is still refreshed.
    IdEtiqueta = PasoAPaso::EtiquetaSiguiente(IdEtiqueta, n);
    if (n > 0)
        Dibujar();
    MostrarComparacion();
    BotSgte->setFocus();
}

void FrmPasoDifuminacion::ElegirEntrada(int Id) {
    const Sistema& s = Kernel::SistemaActual;
    if (Id < 0 || Id >= s.Entradas.size())
        return;
    // A remembered input that has become passive is shown without being in the list.
    MostrarVariable(CBoxEntradas, Id, s.Entradas.at(Id).Nombre);
    hayEntrada = true;
    // Switching inputs clears the drawing and the captions and restarts at label 0; nothing is
    // drawn again until Activar or a label step calls Dibujar.
    PBoxGrafico->Limpiar();
    LblDif->clear();
    LblEtq->clear();
    LblPoss->clear();
    IdEtiqueta = 0;
    IdEntrada = Id;
    const Entrada& e = s.Entradas.at(Id);
    LblMinMax->setText(PasoAPaso::TextoMinMax(e));
    // MostrarValor also sets textoEscrito to this text, so a value shown in General format is not
    // later taken as a user's edit and stored back rounded.
    MostrarValor(Numeros::General(e.VCrisps.value(0, 0)));
    LblMin->clear();
    LblMax->clear();
    HabilitarEtiquetas();
    BotSgte->setFocus();
    MostrarComparacion();
}

void FrmPasoDifuminacion::HabilitarEtiquetas() {
    const bool hay =
        hayEntrada && InOut::NumEtiquetasEoS(Kernel::SistemaActual, CLASE_ENTRADA, IdEntrada) > 0;
    BotAnt->setEnabled(hay);
    BotSgte->setEnabled(hay);
}

void FrmPasoDifuminacion::MostrarValor(const QString& Texto) {
    TxtVCrisp->setText(Texto);
    // The box counts as unedited from here, and textoEscrito is the reference that ComandoEtiqueta
    // and TxtVCrisp_Validar compare against.
    TxtVCrisp->setModified(false);
    textoEscrito = Texto;
}

void FrmPasoDifuminacion::MostrarComparacion() {
    LblComp->setText(PasoAPaso::TextoComparacion(Kernel::SistemaActual, IdEntrada, IdEtiqueta));
}

void FrmPasoDifuminacion::BotSgte_Click() {
    ComandoEtiqueta(true);
}
void FrmPasoDifuminacion::BotAnt_Click() {
    ComandoEtiqueta(false);
}

bool FrmPasoDifuminacion::AceptarTexto(double& Valor) {
    const Entrada& e = Kernel::SistemaActual.Entradas.at(IdEntrada);
    // Valor is only used by the callers when the check returns VALOR_ACEPTADO; any other result is
    // turned into the message shown below.
    const PasoAPaso::ComprobacionValor c = PasoAPaso::ComprobarValor(TxtVCrisp->text(), e, Valor);
    if (c == PasoAPaso::VALOR_ACEPTADO)
        return true;
    Plataforma::MsgBox(PasoAPaso::MensajeValor(c), Plataforma::MB_OK | Plataforma::MB_EXCLAMACION,
                       PasoAPaso::TituloAtencion());
    return false;
}

void FrmPasoDifuminacion::GuardarValor(double Valor) {
    QList<double>& v = Kernel::SistemaActual.Entradas[IdEntrada].VCrisps;
    // An empty list gets a first entry, so v[0] exists for the comparison and the store.
    if (v.isEmpty())
        v.append(0);
    // The value is saved with the system, so a change must not be lost without the question.
    if (v[0] != Valor)
        Kernel::ArchivoActual.Modificado = true;
    v[0] = Valor;
    // textoEscrito takes the typed text as it stands, so later comparisons see no change and the
    // box keeps what the user wrote.
    textoEscrito = TxtVCrisp->text();
    TxtVCrisp->setModified(false);
}

void FrmPasoDifuminacion::ComandoEtiqueta(bool Siguiente) {
    if (!hayEntrada)
        return;
    // Only changed text is checked first. For example, with "2.5" shown and "3" typed, pressing
    // Etiq. Posterior stores 3 and then steps the label; with the text unchanged, the label steps
    // at once.
    if (TxtVCrisp->text() != textoEscrito) {
        double v = 0;
        if (!AceptarTexto(v)) {
            // The typed text stays for the user to mend; the label does not change.
            MostrarComparacion();
            return;
        }
        GuardarValor(v);
    }
    const int n = InOut::NumEtiquetasEoS(Kernel::SistemaActual, CLASE_ENTRADA, IdEntrada);
    IdEtiqueta = Siguiente ? PasoAPaso::EtiquetaSiguiente(IdEtiqueta, n)
                           : PasoAPaso::EtiquetaAnterior(IdEtiqueta, n);
    if (n > 0)
        Dibujar();
    MostrarComparacion();
}

bool FrmPasoDifuminacion::eventFilter(QObject* Objeto, QEvent* Evento) {
    // The filter only adds validation when focus leaves the box; the event still goes on to the
    // base class.
    if (Objeto == TxtVCrisp && Foco::SalioDeLaCaja(TxtVCrisp, Evento))
        TxtVCrisp_Validar();
    return VentanaPasoQt::eventFilter(Objeto, Evento);
}

void FrmPasoDifuminacion::TxtVCrisp_Validar() {
    // validando blocks a nested run, for instance when the message box opened by AceptarTexto
    // takes focus out of the box and the event filter fires again.
    if (!hayEntrada || validando || TxtVCrisp->text() == textoEscrito)
        return;
    validando = true;
    double v = 0;
    if (AceptarTexto(v)) {
        GuardarValor(v);
        if (InOut::NumEtiquetasEoS(Kernel::SistemaActual, CLASE_ENTRADA, IdEntrada) > 0)
            Dibujar();
    } else {
        // The stored value comes back, unrounded.
        MostrarValor(
            Numeros::Edicion(Kernel::SistemaActual.Entradas.at(IdEntrada).VCrisps.value(0, 0)));
    }
    MostrarComparacion();
    validando = false;
}

void FrmPasoDifuminacion::Dibujar() {
    // The current caption texts are passed in and taken back through pointers, so PasoDifuminacion
    // decides what each caption shows for this label.
    QString dif = LblDif->text(), etq = LblEtq->text(), poss = LblPoss->text();
    Fuzzy::PasoDifuminacion(Kernel::SistemaActual, IdEntrada, IdEtiqueta, 0, &dif, &etq, &poss,
                            PBoxGrafico, true);
    LblDif->setText(dif);
    LblEtq->setText(etq);
    LblPoss->setText(poss);
    const Entrada& e = Kernel::SistemaActual.Entradas.at(IdEntrada);
    double izquierda = 0, derecha = 0;
    // The ends shown under the plot come from PasoAPaso::LimitesComparacion for this input; only
    // the left end carries the unit abbreviation.
    PasoAPaso::LimitesComparacion(e, izquierda, derecha);
    LblMin->setText(Numeros::General(izquierda) + PasoAPaso::TextoSigla(e.UndSigla));
    LblMax->setText(Numeros::General(derecha));
}

void FrmPasoDifuminacion::AlCerrar() {
    // The input is kept by name, which Activar hands to PasoAPaso::VariableRecordada on the next
    // opening.
    if (hayEntrada)
        Kernel::EntradaPaso = InOut::NombreEoS(Kernel::SistemaActual, CLASE_ENTRADA, IdEntrada);
}
