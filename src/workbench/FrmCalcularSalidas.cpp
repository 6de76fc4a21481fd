/*
 * A dialog that evaluates the shared system for one chosen value of one input at a time. In each
 * list a click, a tick or the list taking focus chooses a single item through Elegir, which leaves
 * exactly that item ticked and selected. The input frame edits the chosen input's first crisp
 * value through the box, the slider or the random button. Each change goes through Recalcular,
 * which computes the outputs again, rebuilds the output list and refreshes the output frame, and
 * most changes mark the file as modified. The selected ids, entradaMostrada, valorAnterior (the
 * box's value when it took focus) and cargando (ticks and slider moves made by the program) are
 * shared by the handlers. The event filter commits the box on focus out and on Enter.
 */
#include "workbench/FrmCalcularSalidas.h"

#include "common/AreaDesplazableWidget.h"
#include "common/AreaDibujoWidget.h"
#include "common/ColocacionQt.h"
#include "common/FocoQt.h"
#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"
#include "shell/Comandos.h"
#include "workbench/CalculoSalidas.h"
#include "workbench/ControlesQt.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace ControlesQt;

namespace {

// Every method reads and changes the same Kernel::SistemaActual the rest of the program uses.
Sistema& S() {
    return Kernel::SistemaActual;
}

// A key that reaches the box as a character: printable text, Backspace or Enter. Tab only
// moves the focus and Esc does nothing here; neither changes the system.
bool EsCaracter(const QKeyEvent* Tecla) {
    // For example, a modifier key pressed alone has empty text and returns false, while "a" or ","
    // returns true.
    const int k = Tecla->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Backspace)
        return true;
    const QString t = Tecla->text();
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isPrint(); });
}

} // namespace

FrmCalcularSalidas::FrmCalcularSalidas(VentanasPrograma& Ventanas, QWidget* parent)
    : QDialog(parent), ventanas(Ventanas) {
    setObjectName(QStringLiteral("FrmCalcularSalidas"));
    setWindowTitle(QStringLiteral(" Calcular variables de salida"));
    setWindowIcon(Recursos::Icono(QStringLiteral("CALCULARSALIDA")));

    LblEntradas = Etiqueta(this, "LblEntradas", QStringLiteral(" Entradas activas:"));
    LstEntradas = ListaMarcable(this, "LstEntradas", QStringLiteral("N"), 230);
    FraEntrada = new QGroupBox(QStringLiteral(" Entrada: "), this);
    FraEntrada->setObjectName(QStringLiteral("FraEntrada"));
    LblEntrada = EtiquetaAcortable(FraEntrada, "LblEntrada", QString());
    LblMin = EtiquetaAcortable(FraEntrada, "LblMin", QStringLiteral("MIN:"));
    LblMax = EtiquetaAcortable(FraEntrada, "LblMax", QStringLiteral("MAX:"));
    LblMax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblValor = Etiqueta(FraEntrada, "LblValor", QStringLiteral("Valor:"));
    TboxValor = new QLineEdit(FraEntrada);
    TboxValor->setObjectName(QStringLiteral("TboxValor"));
    // Lets eventFilter see the box's focus and key events before the box handles them.
    TboxValor->installEventFilter(this);
    Utilities::CajaNumero(TboxValor);
    LblUnd = EtiquetaAcortable(FraEntrada, "LblUnd", QString());
    SldRango = new QSlider(Qt::Horizontal, FraEntrada);
    SldRango->setObjectName(QStringLiteral("SldRango"));
    // Positions 0 to 100 are mapped to and from values of the chosen input by
    // CalculoSalidas::ValorSlider and PosicionSlider.
    SldRango->setRange(0, 100);
    BotAleatorio = new QPushButton(QStringLiteral("Valor Aleatorio"), FraEntrada);
    BotAleatorio->setObjectName(QStringLiteral("BotAleatorio"));
    BotAleatorio->setAutoDefault(false);
    PBoxEntrada = Dibujo(FraEntrada, "PBoxEntrada", QSize(360, 170));

    LblSalidas = Etiqueta(this, "LblSalidas", QStringLiteral(" Salidas activas:"));
    LstSalidas = ListaMarcable(this, "LstSalidas", QStringLiteral("N"), 230);
    FraSalida = new QGroupBox(QStringLiteral(" Salida: "), this);
    FraSalida->setObjectName(QStringLiteral("FraSalida"));
    LblSalida = EtiquetaAcortable(FraSalida, "LblSalida", QString());
    LblValorSalida = EtiquetaAcortable(FraSalida, "LblValorSalida", QString());
    LblUndSalida = EtiquetaAcortable(FraSalida, "LblUndSalida", QString());
    LblC = Etiqueta(FraSalida, "LblC", QStringLiteral("Concresor o Defuzzificador"));
    LblConcresor = EtiquetaAcortable(FraSalida, "LblConcresor", QString());
    PBoxSalida = Dibujo(FraSalida, "PBoxSalida", QSize(360, 170));
    BotSecuenciaSalida =
        new QPushButton(QStringLiteral(" Calcular secuencia de datos de salida..."), this);
    BotSecuenciaSalida->setObjectName(QStringLiteral("BotSecuenciaSalida"));
    BotSecuenciaSalida->setAutoDefault(false);
    BotSecuenciaSalida->setIcon(Recursos::Icono(QStringLiteral("SECUENCIA")));

    // One bold copy of the label font is shared by the four labels that show names and results.
    QFont negrita = LblEntrada->font();
    negrita.setBold(true);
    for (QLabel* l : {LblEntrada, LblSalida, LblValorSalida, LblConcresor})
        l->setFont(negrita);

    // Input frame: name, bounds, value box with units, slider and random button, picture.
    auto* ge = new QGridLayout(FraEntrada);
    ge->addWidget(LblEntrada, 0, 0, 1, 4);
    ge->addWidget(LblMin, 1, 0, 1, 2);
    ge->addWidget(LblMax, 1, 2, 1, 2);
    ge->addWidget(LblValor, 2, 0);
    ge->addWidget(TboxValor, 2, 1);
    ge->addWidget(LblUnd, 2, 2);
    ge->addWidget(BotAleatorio, 2, 3);
    ge->addWidget(SldRango, 3, 0, 1, 4);
    ge->addWidget(PBoxEntrada, 4, 0, 1, 4);
    ge->setRowStretch(4, 1);
    ge->setColumnStretch(1, 1);

    // Output frame: name, result with units, defuzzifier, picture.
    auto* gs = new QGridLayout(FraSalida);
    auto* resultado = new QHBoxLayout();
    resultado->addWidget(LblValorSalida);
    resultado->addWidget(LblUndSalida);
    resultado->addStretch(1);
    gs->addWidget(LblSalida, 0, 0, 1, 3);
    gs->addLayout(resultado, 1, 0, 1, 3);
    gs->addWidget(LblC, 2, 0);
    gs->addWidget(LblConcresor, 2, 1, 1, 2);
    gs->addWidget(PBoxSalida, 3, 0, 1, 3);
    gs->setRowStretch(3, 1);
    gs->setColumnStretch(2, 1);

    auto* columnaEntradas = new QVBoxLayout();
    columnaEntradas->addWidget(LblEntradas);
    columnaEntradas->addWidget(LstEntradas, 1);
    auto* columnaSalidas = new QVBoxLayout();
    columnaSalidas->addWidget(LblSalidas);
    columnaSalidas->addWidget(LstSalidas, 1);

    auto* rejilla = new QGridLayout();
    rejilla->addLayout(columnaEntradas, 0, 0);
    rejilla->addWidget(FraEntrada, 0, 1);
    rejilla->addLayout(columnaSalidas, 1, 0);
    rejilla->addWidget(FraSalida, 1, 1);
    // The lists of "name: value [units]" widen with the window as the drawings do.
    rejilla->setColumnStretch(0, 1);
    rejilla->setColumnStretch(1, 2);
    rejilla->setRowStretch(0, 1);
    rejilla->setRowStretch(1, 1);
    auto* pie = new QHBoxLayout();
    pie->addStretch(1);
    pie->addWidget(BotSecuenciaSalida);
    // The two frames scroll where the screen is too small for them; the button stays below.
    AreaDesplazableWidget::Envolver(this, rejilla, pie);

    connect(LstEntradas, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* i) { LstEntradas_ItemClick(i); });
    connect(LstSalidas, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* i) { LstSalidas_ItemClick(i); });
    // A tick set by the user chooses its item as a click does.
    connect(LstEntradas, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i) {
        if (!cargando)
            LstEntradas_ItemClick(i);
    });
    connect(LstSalidas, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i) {
        if (!cargando)
            LstSalidas_ItemClick(i);
    });
    // The lists are filtered only for focus in, so a list reached by Tab shows its current item.
    LstEntradas->installEventFilter(this);
    LstSalidas->installEventFilter(this);
    // While the slider is dragged, sliderMoved only updates the tooltip. valueChanged applies the
    // value, except when PosicionarSlider set it under cargando.
    connect(SldRango, &QSlider::sliderMoved, this, &FrmCalcularSalidas::SldRango_Scroll);
    connect(SldRango, &QSlider::valueChanged, this, [this] {
        if (!cargando)
            SldRango_Click();
    });
    connect(BotAleatorio, &QPushButton::clicked, this, &FrmCalcularSalidas::BotAleatorio_Click);
    connect(BotSecuenciaSalida, &QPushButton::clicked, this,
            &FrmCalcularSalidas::BotSecuenciaSalida_Click);

    // The input controls stay disabled until an input with an id in range is chosen.
    HabilitarEntrada(false);
    CargarEntradas();
    // Large enough for the longest texts of every input and output it may show, within the
    // screen; it keeps that size while they change.
    QList<std::pair<QWidget*, QStringList>> textos = {
        {LblEntrada, {}},
        {LblMin, {}},
        {LblMax, {}},
        {LblUnd, {}},
        {FraEntrada, {}},
        {LblSalida, {}},
        {LblValorSalida, {QStringLiteral("-8,88888888888888")}},
        {LblUndSalida, {}},
        {LblConcresor, {}},
        {FraSalida, {}}};
    for (const CalculoSalidas::ItemLista& it : CalculoSalidas::ItemsEntradas(S())) {
        const CalculoSalidas::VistaEntrada v = CalculoSalidas::TextosEntrada(S(), it.Id);
        for (auto [k, t] :
             {std::pair{0, v.Nombre}, {1, v.Min}, {2, v.Max}, {3, v.Unidades}, {4, v.Marco}})
            textos[k].second << t;
    }
    for (int i = 0; i < S().Salidas.size(); ++i) {
        const CalculoSalidas::VistaSalida v = CalculoSalidas::TextosSalida(S(), i);
        for (auto [k, t] :
             {std::pair{5, v.Nombre}, {7, v.Unidades}, {8, v.Concresor}, {9, v.Marco}})
            textos[k].second << t;
    }
    // The opening size is at least 820 by 600 and grows to what the collected texts need.
    resize(Colocacion::TamanoApertura(QSize(820, 600), Colocacion::TamanoParaTextos(this, textos),
                                      this));
    Colocacion::CentrarAlCrecer(this);
}

FrmCalcularSalidas::~FrmCalcularSalidas() {
    // The children outlive this part of the window while they are destroyed; their focus
    // changes must not reach the handlers any more.
    for (QObject* o : {static_cast<QObject*>(TboxValor), static_cast<QObject*>(LstEntradas),
                       static_cast<QObject*>(LstSalidas)})
        o->removeEventFilter(this);
}

// ---- Lifecycle ---------------------------------------------------------------------------

void FrmCalcularSalidas::showEvent(QShowEvent* Evento) {
    QDialog::showEvent(Evento);
    // Only the first show centres the window and loads the outputs.
    if (activada)
        return;
    activada = true;
    Utilities::CentrarFormulario(this, 0);
    Form_Activate();
}

void FrmCalcularSalidas::Form_Activate() {
    // The output frame shows the first listed output until another is chosen; the list ticks
    // the one shown.
    salidaSeleccionada = CalculoSalidas::SalidaMostrada(S(), salidaSeleccionada);
    // The outputs are computed and listed before the frame is filled from them.
    CargarSalidas();
    ActualizarSalida();
}

void FrmCalcularSalidas::keyPressEvent(QKeyEvent* Evento) {
    // The window closes only from its title bar: Esc would drop a value still being typed.
    if (Evento->key() == Qt::Key_Escape) {
        Evento->accept();
        return;
    }
    QDialog::keyPressEvent(Evento);
}

// ---- Lists ---------------------------------------------------------------------------------

void FrmCalcularSalidas::CargarEntradas() {
    // Every input starts unticked; none is chosen until the user picks one.
    cargando = true;
    LstEntradas->clear();
    const QIcon icono = Recursos::Icono(QStringLiteral("E"));
    for (const CalculoSalidas::ItemLista& it : CalculoSalidas::ItemsEntradas(S())) {
        auto* item = new QTreeWidgetItem(LstEntradas, {it.Texto});
        item->setData(0, Qt::UserRole, it.Clave);
        item->setIcon(0, icono);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    cargando = false;
}

void FrmCalcularSalidas::CargarSalidas() {
    // The outputs are computed before the list is rebuilt, so each item's text carries the current
    // result.
    CalcularSalidas();
    cargando = true;
    LstSalidas->clear();
    const QIcon icono = Recursos::Icono(QStringLiteral("S"));
    for (const CalculoSalidas::ItemLista& it : CalculoSalidas::ItemsSalidas(S())) {
        auto* item = new QTreeWidgetItem(LstSalidas, {it.Texto});
        item->setData(0, Qt::UserRole, it.Clave);
        item->setIcon(0, icono);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Only the output shown in the frame is ticked and made current.
        const bool mostrada = it.Id == salidaSeleccionada;
        item->setCheckState(0, mostrada ? Qt::Checked : Qt::Unchecked);
        if (mostrada)
            LstSalidas->setCurrentItem(item);
    }
    cargando = false;
}

void FrmCalcularSalidas::Elegir(QTreeWidget* Lista, QTreeWidgetItem* Item) {
    // setCheckState emits itemChanged, whose handlers call the click handlers that call Elegir.
    // cargando keeps that from looping back in.
    cargando = true;
    Lista->setCurrentItem(Item);
    for (int k = 0; k < Lista->topLevelItemCount(); ++k) {
        QTreeWidgetItem* i = Lista->topLevelItem(k);
        i->setSelected(i == Item);
        i->setCheckState(0, i == Item ? Qt::Checked : Qt::Unchecked);
    }
    cargando = false;
}

void FrmCalcularSalidas::LstEntradas_ItemClick(QTreeWidgetItem* Item) {
    if (!Item)
        return;
    Elegir(LstEntradas, Item);
    // The key stored by CargarEntradas is turned back into an input id.
    entradaSeleccionada = CalculoSalidas::IdDeClave(Item->data(0, Qt::UserRole).toString());
    // The input frame is used only when the id is in range; otherwise its controls are disabled
    // and ActualizarEntrada returns early.
    entradaMostrada = EntradaMostrada() != nullptr;
    HabilitarEntrada(entradaMostrada);
    ActualizarEntrada();
}

void FrmCalcularSalidas::LstSalidas_ItemClick(QTreeWidgetItem* Item) {
    if (!Item)
        return;
    Elegir(LstSalidas, Item);
    salidaSeleccionada = CalculoSalidas::IdDeClave(Item->data(0, Qt::UserRole).toString());
    ActualizarSalida();
}

// ---- Computation and the two frames -------------------------------------------------------

void FrmCalcularSalidas::CalcularSalidas() {
    CalculoSalidas::CalcularSalidas(S());
}

const Entrada* FrmCalcularSalidas::EntradaMostrada() const {
    const Sistema& s = S();
    return entradaSeleccionada >= 0 && entradaSeleccionada < s.Entradas.size()
               ? &s.Entradas[entradaSeleccionada]
               : nullptr;
}

// Returns a reference to the chosen input's first crisp value, appending a 0 first when the list
// is empty so the reference is valid. entradaSeleccionada must be in range, which callers check
// through entradaMostrada or EntradaMostrada.
double& FrmCalcularSalidas::V() {
    QList<double>& v = S().Entradas[entradaSeleccionada].VCrisps;
    if (v.isEmpty())
        v.append(0);
    return v[0];
}

void FrmCalcularSalidas::HabilitarEntrada(bool Habilitada) {
    for (QWidget* w : {static_cast<QWidget*>(TboxValor), static_cast<QWidget*>(SldRango),
                       static_cast<QWidget*>(BotAleatorio)})
        w->setEnabled(Habilitada);
}

void FrmCalcularSalidas::ActualizarEntrada() {
    if (!entradaMostrada || !EntradaMostrada())
        return;
    const CalculoSalidas::VistaEntrada v = CalculoSalidas::TextosEntrada(S(), entradaSeleccionada);
    LblMin->setText(v.Min);
    LblMax->setText(v.Max);
    FraEntrada->setTitle(v.Marco);
    TboxValor->setText(v.Valor);
    LblUnd->setText(v.Unidades);
    PosicionarSlider();
    CalculoSalidas::DibujarEntrada(S(), entradaSeleccionada, *PBoxEntrada);
    LblEntrada->setText(v.Nombre);
}

void FrmCalcularSalidas::ActualizarSalida() {
    const CalculoSalidas::VistaSalida v = CalculoSalidas::TextosSalida(S(), salidaSeleccionada);
    // An output without a frame title keeps the default " Salida: " caption.
    FraSalida->setTitle(v.Marco.isEmpty() ? QStringLiteral(" Salida: ") : v.Marco);
    LblValorSalida->setText(v.Valor);
    LblUndSalida->setText(v.Unidades);
    LblConcresor->setText(v.Concresor);
    CalculoSalidas::ActualizarSalida(S(), salidaSeleccionada, *PBoxSalida);
    LblSalida->setText(v.Nombre);
}

bool FrmCalcularSalidas::ValorValido(double& Valor) const {
    const Entrada* e = EntradaMostrada();
    // True only when an input is shown and CalculoSalidas::ValorValido accepts the box text.
    return e && CalculoSalidas::ValorValido(*e, TboxValor->text(), Valor);
}

void FrmCalcularSalidas::PosicionarSlider() {
    const Entrada* e = EntradaMostrada();
    if (!e)
        return;
    cargando = true;
    // value(0, 0) reads 0 for an empty list without appending to it, as V() would.
    SldRango->setValue(CalculoSalidas::PosicionSlider(*e, e->VCrisps.value(0, 0)));
    cargando = false;
}

void FrmCalcularSalidas::Recalcular() {
    // Order matters: the slider and input frame follow the stored value, CargarSalidas computes
    // the outputs and rebuilds their list, and only then is the output frame filled from the new
    // results.
    PosicionarSlider();
    ActualizarEntrada();
    CargarSalidas();
    ActualizarSalida();
}

void FrmCalcularSalidas::AplicarSlider() {
    const Entrada* e = EntradaMostrada();
    if (!e)
        return;
    // The slider position becomes a value, then box text, and the text is read back into V(). The
    // stored value is therefore exactly what the box shows.
    TboxValor->setText(Numeros::Edicion(CalculoSalidas::ValorSlider(*e, SldRango->value())));
    Numeros::Leer(TboxValor->text(), V());
    Recalcular();
}

void FrmCalcularSalidas::ActualizarItemEntrada(const QString* ValorTexto) {
    // Finds the chosen input's item by its key and rewrites its text. The slider passes the box
    // text; other callers pass nothing.
    const QString clave = CalculoSalidas::ClaveItem(entradaSeleccionada);
    for (int k = 0; k < LstEntradas->topLevelItemCount(); ++k) {
        QTreeWidgetItem* i = LstEntradas->topLevelItem(k);
        if (i->data(0, Qt::UserRole).toString() == clave)
            i->setText(0, CalculoSalidas::TextoEntrada(S(), entradaSeleccionada, ValorTexto));
    }
}

// ---- The user's changes of the value ---------------------------------------------------------

void FrmCalcularSalidas::ConfirmarValor(bool PorTecla) {
    if (!entradaMostrada || !EntradaMostrada())
        return;
    // Kept to tell at the end whether the stored value really changed.
    const double antes = V();
    double valor = 0;
    if (ValorValido(valor)) {
        V() = valor;
    } else {
        // The value the box held when it took the focus; the outputs are computed again so
        // that what is shown belongs to the inputs shown.
        TboxValor->setText(Numeros::Edicion(valorAnterior));
        V() = valorAnterior;
    }
    Recalcular();
    ActualizarItemEntrada();
    // The file is marked modified only when the stored value changed. For example, pressing Enter
    // on an unchanged "5" leaves the value equal to antes.
    if (V() != antes)
        Kernel::ArchivoActual.Modificado = true;
    else if (PorTecla)
        Kernel::ArchivoActual.Modificado.MarcarSinCambio();
}

void FrmCalcularSalidas::SldRango_Scroll(int Posicion) {
    const Entrada* e = EntradaMostrada();
    if (!e)
        return;
    // While dragging, the tooltip shows the value the current position would give, before anything
    // is stored.
    SldRango->setToolTip(Numeros::Edicion(CalculoSalidas::ValorSlider(*e, Posicion)));
}

void FrmCalcularSalidas::SldRango_Click() {
    if (!entradaMostrada || !EntradaMostrada())
        return;
    AplicarSlider();
    // The item is rewritten from the box text just written by AplicarSlider.
    const QString texto = TboxValor->text();
    ActualizarItemEntrada(&texto);
    SldRango_Scroll(SldRango->value());
    Kernel::ArchivoActual.Modificado = true;
}

void FrmCalcularSalidas::BotAleatorio_Click() {
    const Entrada* e = EntradaMostrada();
    if (!entradaMostrada || !e)
        return;
    // One generator for the whole run (reseeding from the clock would repeat values).
    const double v = CalculoSalidas::ValorAleatorio(*e, Plataforma::Aleatorio());
    TboxValor->setText(Numeros::Edicion(v));
    Numeros::Leer(TboxValor->text(), V());
    Recalcular();
    ActualizarItemEntrada();
    Kernel::ArchivoActual.Modificado = true;
}

void FrmCalcularSalidas::BotSecuenciaSalida_Click() {
    // Nothing opens unless Comandos::PruebaInferencia returns true.
    if (!Comandos::PruebaInferencia())
        return;
    ventanas.CalcularSalidaSecuencia();
    // Back from the sequence computation: its states leave the results of state 24 behind.
    Form_Activate();
}

bool FrmCalcularSalidas::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == TboxValor) {
        switch (Evento->type()) {
        case QEvent::FocusIn: {
            // valorAnterior is updated only when the box text parses, so a bad text keeps the last
            // good value to fall back to.
            if (!Foco::EntroEnLaCaja(TboxValor, Evento))
                break;
            double v = 0;
            if (Numeros::Leer(TboxValor->text(), v))
                valorAnterior = v;
            // Queued, so the whole text is selected only after the focus event has been fully
            // handled by the box itself.
            QMetaObject::invokeMethod(TboxValor, &QLineEdit::selectAll, Qt::QueuedConnection);
            break;
        }
        case QEvent::FocusOut:
            if (Foco::SalioDeLaCaja(TboxValor, Evento))
                ConfirmarValor(false);
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(Evento);
            if (EsCaracter(k))
                Kernel::ArchivoActual.Modificado.MarcarSinCambio();
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                ConfirmarValor(true);
                return true; // Enter commits the value; it does not close the window
            }
            break;
        }
        default:
            break;
        }
    } else if ((Objeto == LstEntradas || Objeto == LstSalidas) &&
               Foco::EntroEnLaCaja(static_cast<QWidget*>(Objeto), Evento)) {
        // The list that takes the focus shows its current item.
        auto* lista = static_cast<QTreeWidget*>(Objeto);
        // Reruns the click on the list's current item, which chooses it again and refreshes its
        // frame; a list without a current item does nothing.
        if (QTreeWidgetItem* i = lista->currentItem()) {
            if (lista == LstEntradas)
                LstEntradas_ItemClick(i);
            else
                LstSalidas_ItemClick(i);
        }
    }
    // Every event, handled or not, except Enter in the box, still goes to QDialog's filter, so
    // nothing else is swallowed here.
    return QDialog::eventFilter(Objeto, Evento);
}
