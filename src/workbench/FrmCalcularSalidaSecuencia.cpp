/*
 * A dialog that evaluates the shared system over the input sequences and plots them. On
 * construction it fills both lists with every item ticked, completes the inputs, computes the
 * states and draws the ticked inputs. Outputs are drawn only after "Inferir secuencia" has set
 * calculado. Double clicks hand an input or an output to the sequence windows through
 * VentanasPrograma, and an edited input makes the states be computed again. Three flags coordinate
 * the handlers. cargando hides ticks set by the program from the itemChanged handlers. calculado
 * tells whether outputs may be drawn. calculando refuses closing, Escape, double clicks and a
 * second run while a run is in progress.
 */
#include "workbench/FrmCalcularSalidaSecuencia.h"

#include "common/AreaDesplazableWidget.h"
#include "common/AreaDibujoWidget.h"
#include "common/ColocacionQt.h"
#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"
#include "geometry/Graphs.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"
#include "workbench/ControlesQt.h"
#include "workbench/Secuencias.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace ControlesQt;

namespace {

// Every method reads and changes the same Kernel::SistemaActual the rest of the program uses;
// nothing is copied into the dialog.
Sistema& S() {
    return Kernel::SistemaActual;
}

// A null item gives -1. Otherwise the key stored under Qt::UserRole by LlenarLista is turned into
// an id. Every caller rejects ids outside the range of Entradas or Salidas, so -1 never indexes
// anything.
int IdItem(const QTreeWidgetItem* Item) {
    return Item ? Secuencias::IdDeClave(Item->data(0, Qt::UserRole).toString()) : -1;
}

// A sequence line in a colour drawn at random for it (kept apart from the others' and from
// the marker's).
void DibujarVariable(const std::array<double, 2>& Universo, const QList<double>& Valores,
                     ColorDibujo Color, AreaDibujo& Picture) {
    Graphs::DibujarSecuenciaVariable(Universo[0], Universo[1], Secuencias::PosicionX(), Valores,
                                     Color, 2, Picture);
}

// The bar's full width: 4500 twips.
constexpr int kAnchoBarra = Plataforma::Pixeles(Secuencias::AnchoProgresoCompleto);

} // namespace

FrmCalcularSalidaSecuencia::FrmCalcularSalidaSecuencia(VentanasPrograma& Ventanas, QWidget* parent)
    : QDialog(parent), ventanas(Ventanas) {
    setObjectName(QStringLiteral("FrmCalcularSalidaSecuencia"));
    setWindowTitle(QStringLiteral(" Calcular secuencia de datos de salida"));
    setWindowIcon(Recursos::Icono(QStringLiteral("SECUENCIA")));

    LblTituloE =
        Etiqueta(this, "LblTituloE", QStringLiteral("SECUENCIA DE DATOS DE ENTRADA"), true);
    LblVariableE = EtiquetaAcortable(this, "LblVariableE", QStringLiteral("Entradas"));
    LblEstadosE = EtiquetaAcortable(this, "LblEstadosE", QString());
    PBoxEntrada = Dibujo(this, "PBoxEntrada", QSize(420, 170));
    LblEntradas = Etiqueta(this, "LblEntradas", QStringLiteral(" Visualizar Entradas:"));
    LstEntradas = ListaMarcable(this, "LstEntradas", QStringLiteral("NADA"), 200);
    LblTituloS = Etiqueta(this, "LblTituloS", QStringLiteral("SECUENCIA DE DATOS DE SALIDA"), true);
    LblVariableS = EtiquetaAcortable(this, "LblVariableS", QStringLiteral("Salidas"));
    LblEstadosS = EtiquetaAcortable(this, "LblEstadosS", QString());
    PBoxSalida = Dibujo(this, "PBoxSalida", QSize(420, 170));
    LblSalidas = Etiqueta(this, "LblSalidas", QStringLiteral(" Visualizar Salidas:"));
    LstSalidas = ListaMarcable(this, "LstSalidas", QStringLiteral("NADA"), 200);
    BotInferir = new QPushButton(QStringLiteral("Inferir secuencia"), this);
    BotInferir->setObjectName(QStringLiteral("BotInferir"));
    // Neither button becomes the dialog's default, so pressing Enter does not start a run or open
    // the table.
    BotInferir->setAutoDefault(false);
    BotTabla = new QPushButton(QStringLiteral("Tabla de valores..."), this);
    BotTabla->setObjectName(QStringLiteral("BotTabla"));
    BotTabla->setAutoDefault(false);
    // The table stays disabled until BotInferir_Click finishes a run.
    BotTabla->setEnabled(false);
    LblCargando = Etiqueta(this, "LblCargando", QStringLiteral("Calculando..."));
    // Keeps room for the progress text of state 24, plus 8 pixels, so the label's width does not
    // follow the changing text during a run.
    LblCargando->setMinimumWidth(
        LblCargando->fontMetrics().horizontalAdvance(Secuencias::TextoProgreso(24)) + 8);
    // The bar grows inside a track of its full width, so the row never moves.
    auto* pista = new QWidget(this);
    pista->setFixedSize(kAnchoBarra, 14);
    ShapeRectangulo = new QFrame(pista);
    ShapeRectangulo->setObjectName(QStringLiteral("ShapeRectangulo"));
    ShapeRectangulo->setFrameShape(QFrame::Box);
    ShapeRectangulo->setAutoFillBackground(true);
    QPalette p = ShapeRectangulo->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 160));
    ShapeRectangulo->setPalette(p);
    // The bar starts with zero width; FijarProgreso resizes it inside the fixed track.
    ShapeRectangulo->setGeometry(0, 0, 0, 14);

    auto* cabeceraE = new QHBoxLayout();
    cabeceraE->addWidget(LblVariableE);
    cabeceraE->addStretch(1);
    cabeceraE->addWidget(LblEstadosE);
    auto* cabeceraS = new QHBoxLayout();
    cabeceraS->addWidget(LblVariableS);
    cabeceraS->addStretch(1);
    cabeceraS->addWidget(LblEstadosS);

    auto* rejilla = new QGridLayout();
    rejilla->addWidget(LblEntradas, 0, 0);
    rejilla->addWidget(LstEntradas, 1, 0, 2, 1);
    rejilla->addWidget(LblTituloE, 0, 1, Qt::AlignHCenter);
    rejilla->addLayout(cabeceraE, 1, 1);
    rejilla->addWidget(PBoxEntrada, 2, 1);
    rejilla->addWidget(LblSalidas, 3, 0);
    rejilla->addWidget(LstSalidas, 4, 0, 2, 1);
    rejilla->addWidget(LblTituloS, 3, 1, Qt::AlignHCenter);
    rejilla->addLayout(cabeceraS, 4, 1);
    rejilla->addWidget(PBoxSalida, 5, 1);
    rejilla->setColumnStretch(1, 1);
    rejilla->setRowStretch(2, 1);
    rejilla->setRowStretch(5, 1);
    // The progress line above its bar, between the two buttons: the row stays narrow enough
    // for a small screen.
    auto* progreso = new QVBoxLayout();
    progreso->setSpacing(2);
    progreso->addWidget(LblCargando);
    progreso->addWidget(pista);
    auto* pie = new QHBoxLayout();
    pie->addWidget(BotInferir);
    pie->addStretch(1);
    pie->addLayout(progreso);
    pie->addStretch(1);
    pie->addWidget(BotTabla);
    // The lists and drawings scroll where the screen is too small for them; the buttons stay
    // below.
    AreaDesplazableWidget::Envolver(this, rejilla, pie);

    // itemChanged is also emitted when LlenarLista sets the ticks. The cargando guard lets only
    // ticks set by the user redraw.
    connect(LstEntradas, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i) {
        if (!cargando)
            LstEntradas_ItemCheck(i);
    });
    connect(LstSalidas, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i) {
        if (!cargando)
            LstSalidas_ItemCheck(i);
    });
    connect(LstEntradas, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* i) { LstEntradas_ItemClick(i); });
    connect(LstSalidas, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* i) { LstSalidas_ItemClick(i); });
    connect(LstEntradas, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* i) { LstEntradas_DblClick(i); });
    connect(LstSalidas, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* i) { LstSalidas_DblClick(i); });
    connect(BotInferir, &QPushButton::clicked, this, &FrmCalcularSalidaSecuencia::BotInferir_Click);
    connect(BotTabla, &QPushButton::clicked, this, &FrmCalcularSalidaSecuencia::BotTabla_Click);

    // The lists and labels are filled before the window is sized, so AjustarAlContenido measures
    // their real content.
    Cargar();
    // 860 x 620 at the least, more when its content asks for it, within the screen.
    Colocacion::AjustarAlContenido(this, QSize(860, 620));
}

// ---- Loading and closing ------------------------------------------------------------------

void FrmCalcularSalidaSecuencia::Cargar() {
    // A new load has no run yet, so output ticks and clicks are ignored until BotInferir_Click.
    calculado = false;
    LlenarLista(LstEntradas, true);
    LlenarLista(LstSalidas, false);
    const QString estados = QStringLiteral("Estados: %1").arg(Secuencias::NumEstados);
    LblEstadosE->setText(estados);
    LblEstadosS->setText(estados);
    // Every state reads 25 values, whatever file the inputs came from.
    Secuencias::CompletarEntradas(S());
    Secuencias::CalcularEstado(S(), 0);
    Secuencias::CalcularEstados(S());
    // The loading's own computation is over: the progress line stays blank until a run.
    LblCargando->setText(QStringLiteral(" "));
    DibujarEntradas();
}

void FrmCalcularSalidaSecuencia::LlenarLista(QTreeWidget* Lista, bool Entradas) {
    // clear and setCheckState both emit itemChanged, so cargando stays true until every item is
    // built.
    cargando = true;
    Lista->clear();
    const QIcon icono = Recursos::Icono(Entradas ? QStringLiteral("EN") : QStringLiteral("SA"));
    const QList<Secuencias::ItemVariable> items =
        Entradas ? Secuencias::ItemsEntradas(S()) : Secuencias::ItemsSalidas(S());
    for (const Secuencias::ItemVariable& it : items) {
        // Each item gets its text, its key under Qt::UserRole (read back by IdItem), the list's
        // icon, a check box, and a tick.
        auto* item = new QTreeWidgetItem(Lista, {it.Texto});
        item->setData(0, Qt::UserRole, it.Clave);
        item->setIcon(0, icono);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
    }
    cargando = false;
}

void FrmCalcularSalidaSecuencia::showEvent(QShowEvent* Evento) {
    QDialog::showEvent(Evento);
    // Only the first show positions the window, so hiding and showing it again keeps where the
    // user moved it.
    if (activada)
        return;
    activada = true;
    // Centred inside the main window, and never partly off the screen.
    Utilities::PosicionarFormulario(this, 0);
    Colocacion::MantenerEnPantalla(this);
}

void FrmCalcularSalidaSecuencia::closeEvent(QCloseEvent* Evento) {
    // While calculando is set, the close is ignored and the dialog stays open under the running
    // computation.
    if (calculando) {
        Evento->ignore();
        return;
    }
    QDialog::closeEvent(Evento);
}

void FrmCalcularSalidaSecuencia::reject() {
    // Escape closes as the close box does, and is refused as it is during a run.
    if (!calculando)
        QDialog::reject();
}

// ---- Drawings ------------------------------------------------------------------------------

void FrmCalcularSalidaSecuencia::DibujarEntradas() {
    // Clears the picture, collects the ids of the ticked inputs that are in range, and asks for
    // one colour per collected id. It then draws each input in list order. entradaActual ends as
    // the last id drawn. For example, with ids 0 and 2 ticked, two lines are drawn and
    // entradaActual becomes 2. With nothing ticked, the picture is blank and entradaActual keeps
    // its old value.
    PBoxEntrada->Limpiar();
    QList<int> ids;
    for (int k = 0; k < LstEntradas->topLevelItemCount(); ++k) {
        QTreeWidgetItem* item = LstEntradas->topLevelItem(k);
        const int id = IdItem(item);
        if (item->checkState(0) == Qt::Checked && id >= 0 && id < S().Entradas.size())
            ids << id;
    }
    const QList<ColorDibujo> colores = Secuencias::ColoresAleatorios(int(ids.size()));
    for (qsizetype k = 0; k < ids.size(); ++k) {
        entradaActual = ids[k];
        DibujarVariable(S().Entradas[ids[k]].UniversoDiscurso, S().Entradas[ids[k]].VCrisps,
                        colores[k], *PBoxEntrada);
    }
}

// With SoloMarcadas false, every listed output is drawn whatever its tick. With true, only ticked
// outputs are drawn. salidaActual ends as the last id drawn.
void FrmCalcularSalidaSecuencia::DibujarSalidas(bool SoloMarcadas) {
    PBoxSalida->Limpiar();
    QList<int> ids;
    for (int k = 0; k < LstSalidas->topLevelItemCount(); ++k) {
        QTreeWidgetItem* item = LstSalidas->topLevelItem(k);
        const int id = IdItem(item);
        if ((!SoloMarcadas || item->checkState(0) == Qt::Checked) && id >= 0 &&
            id < S().Salidas.size())
            ids << id;
    }
    const QList<ColorDibujo> colores = Secuencias::ColoresAleatorios(int(ids.size()));
    for (qsizetype k = 0; k < ids.size(); ++k) {
        salidaActual = ids[k];
        DibujarVariable(S().Salidas[ids[k]].UniversoDiscurso, S().Salidas[ids[k]].VCrisps,
                        colores[k], *PBoxSalida);
    }
}

void FrmCalcularSalidaSecuencia::LstEntradas_ItemCheck(QTreeWidgetItem*) {
    DibujarEntradas();
}

// Redraws the ticked inputs first, then overlays the clicked input's values in yellow. The overlay
// appears even for an unticked item, and entradaActual becomes the clicked id.
void FrmCalcularSalidaSecuencia::LstEntradas_ItemClick(QTreeWidgetItem* Item) {
    const int id = IdItem(Item);
    if (id < 0 || id >= S().Entradas.size())
        return;
    DibujarEntradas();
    entradaActual = id;
    const Entrada& e = S().Entradas[id];
    Graphs::DibujarSecuenciaValores(e.UniversoDiscurso[0], e.UniversoDiscurso[1],
                                    Secuencias::PosicionX(), e.VCrisps, Colores::Amarillo, 2,
                                    *PBoxEntrada);
}

void FrmCalcularSalidaSecuencia::LstSalidas_ItemCheck(QTreeWidgetItem*) {
    // Before any run the output picture stays empty, so ticks only redraw once calculado is set.
    if (calculado)
        DibujarSalidas(true);
}

void FrmCalcularSalidaSecuencia::LstSalidas_ItemClick(QTreeWidgetItem* Item) {
    const int id = IdItem(Item);
    // Before a run there are no results to overlay, so the click does nothing.
    if (!calculado || id < 0 || id >= S().Salidas.size())
        return;
    DibujarSalidas(true);
    salidaActual = id;
    const Salida& o = S().Salidas[id];
    Graphs::DibujarSecuenciaValores(o.UniversoDiscurso[0], o.UniversoDiscurso[1],
                                    Secuencias::PosicionX(), o.VCrisps, Colores::Amarillo, 2,
                                    *PBoxSalida);
}

// ---- Double clicks ---------------------------------------------------------------------------

void FrmCalcularSalidaSecuencia::LstEntradas_DblClick(QTreeWidgetItem* Item) {
    const int id = IdItem(Item);
    if (calculando || id < 0 || id >= S().Entradas.size())
        return;
    // The clicked item's input, whatever was drawn last.
    entradaActual = id;
    // A copy of the values taken before the sequence window opens. Comparing it afterwards tells
    // whether the user changed anything.
    const QList<double> antes = S().Entradas[id].VCrisps;
    Kernel::DesdeCalculoSecuencia = true;
    ventanas.MostrarSecuenciaEntrada(id);
    // The id is checked again because the call may have changed S().Entradas. With equal values
    // there is nothing to compute again.
    if (id >= S().Entradas.size() || S().Entradas[id].VCrisps == antes)
        return;
    // The outputs follow the edited states at once, so nothing shows or exports results
    // computed from the old ones.
    Secuencias::CompletarEntradas(S());
    Secuencias::CalcularEstados(S());
    DibujarEntradas();
    if (calculado)
        DibujarSalidas(true);
}

void FrmCalcularSalidaSecuencia::LstSalidas_DblClick(QTreeWidgetItem* Item) {
    const int id = IdItem(Item);
    if (!calculado || calculando || id < 0 || id >= S().Salidas.size())
        return;
    salidaActual = id;
    Kernel::DesdeCalculoSecuencia = true;
    ventanas.MostrarSecuenciaSalida(id);
}

// ---- The run ----------------------------------------------------------------------------------

void FrmCalcularSalidaSecuencia::FijarProgreso(const QString& Texto, int Twips) {
    LblCargando->setText(Texto);
    // The width arrives in twips and is converted to pixels; the height stays that of the track.
    ShapeRectangulo->resize(Plataforma::Pixeles(Twips), ShapeRectangulo->height());
    // No events run during the states: the label and the bar paint themselves now.
    LblCargando->repaint();
    ShapeRectangulo->repaint();
}

void FrmCalcularSalidaSecuencia::BotInferir_Click() {
    if (calculando)
        return;
    // Both buttons are disabled and calculando is set before events are processed. Any click,
    // close or Escape handled from here on then finds the run already marked and is refused.
    BotInferir->setEnabled(false);
    BotTabla->setEnabled(false);
    calculando = true;
    Plataforma::ProcesarEventos();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Called once per state j with its progress text and bar width, so the label and bar advance
    // as each state is computed.
    Secuencias::CalcularEstados(S(), [this](int j) {
        FijarProgreso(Secuencias::TextoProgreso(j), Secuencias::AnchoProgreso(j));
    });
    QApplication::restoreOverrideCursor();
    // Empties the label and brings the bar back to zero width once the run is over.
    FijarProgreso(QStringLiteral(" "), 0);
    // calculado is set before drawing, and calculando is cleared before it, so the later ticks,
    // clicks and double clicks on outputs are accepted.
    calculado = true;
    BotInferir->setEnabled(true);
    BotTabla->setEnabled(true);
    calculando = false;
    // Every listed output, ticked or not.
    DibujarSalidas(false);
    // Shows the state count again after the run.
    LblEstadosS->setText(QStringLiteral("Estados: %1").arg(Secuencias::NumEstados));
}

void FrmCalcularSalidaSecuencia::BotTabla_Click() {
    // Opens the table of all states through VentanasPrograma; it is reachable only after a run has
    // enabled the button.
    ventanas.TablaSecuencia();
}
