/*
 * Shows one output's 24-state value sequence without changing it. Form_Activate copies the
 * output's VCrisps, makes them safe to index by state number, fills the list and draws the plot
 * with no state marked. Selecting a row puts that state's value in the read-only box and marks it
 * on the plot. Nothing here writes back to the output. Each non-spontaneous showing reloads the
 * copy, so the window shows the values the output holds at that moment.
 */
#include "workbench/FrmSecuenciaSalida.h"

#include "common/AreaDesplazableWidget.h"
#include "common/AreaDibujoWidget.h"
#include "common/ColocacionQt.h"
#include "common/FilasQt.h"
#include "common/Numeros.h"
#include "common/UtilitiesQt.h"
#include "geometry/Graphs.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"
#include "workbench/ControlesQt.h"
#include "workbench/Secuencias.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace ControlesQt;

FrmSecuenciaSalida::FrmSecuenciaSalida(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSecuenciaSalida"));
    setWindowTitle(QStringLiteral(" Secuencia de datos de salida"));
    setWindowIcon(Recursos::Icono(QStringLiteral("SECUENCIA")));

    FrmValores = new QGroupBox(QStringLiteral(" Lista de valores: "), this);
    FrmValores->setObjectName(QStringLiteral("FrmValores"));
    LstValores = new QListWidget(FrmValores);
    LstValores->setObjectName(QStringLiteral("LstValores"));
    LstValores->setMinimumWidth(170);
    TxtValor = new QLineEdit(FrmValores);
    TxtValor->setObjectName(QStringLiteral("TxtValor"));
    Utilities::CajaNumero(TxtValor);
    // Read-only, because the box only reports the value of the chosen state.
    TxtValor->setReadOnly(true);
    PBoxGrafico = Dibujo(this, "PBoxGrafico", QSize(420, 260));
    LblMin = EtiquetaAcortable(this, "LblMin");
    LblMax = EtiquetaAcortable(this, "LblMax");
    LblEstados = EtiquetaAcortable(this, "LblEstados");
    LblEstados->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblVariable = EtiquetaAcortable(this, "LblVariable", QString(), true);
    LblSecuencia = EtiquetaAcortable(this, "LblSecuencia");

    auto* gv = new QVBoxLayout(FrmValores);
    gv->addWidget(LstValores, 1);
    gv->addWidget(TxtValor);

    auto* grafico = new QVBoxLayout();
    grafico->addWidget(LblVariable);
    grafico->addWidget(LblSecuencia);
    grafico->addWidget(LblMax);
    grafico->addWidget(PBoxGrafico, 1);
    auto* pie = new QHBoxLayout();
    pie->addWidget(LblMin);
    pie->addStretch(1);
    pie->addWidget(LblEstados);
    grafico->addLayout(pie);

    auto* rejilla = new QHBoxLayout();
    rejilla->addWidget(FrmValores);
    rejilla->addLayout(grafico, 1);
    // The list and the drawing scroll where the screen is too small for them.
    AreaDesplazableWidget::Envolver(this, rejilla);

    // A state is chosen by selecting it (a click or the arrow keys); the list taking the focus
    // only moves its current row, which chooses nothing.
    connect(LstValores, &QListWidget::itemSelectionChanged, this, [this] {
        if (!LstValores->selectedItems().isEmpty())
            LstValores_Click();
    });
    // A click on a row that is already selected changes no selection. This signal re-runs the
    // choice there, and on a new row it repeats the same display.
    connect(LstValores, &QListWidget::itemClicked, this, [this] { LstValores_Click(); });
    resize(680, 420);
}

void FrmSecuenciaSalida::setVisible(bool Visible) {
    if (Visible && !dimensionada) {
        // At its first showing, filled and as large as its content asks for within the
        // screen: every state of the list without scrolling where there is room. It keeps
        // that size, and its centre if it grows.
        dimensionada = true;
        // The list must be filled before AltoParaFilas measures it, or the sizing would see no
        // rows.
        Form_Activate();
        Filas::AltoParaFilas(LstValores, this);
        Colocacion::AjustarAlContenido(this);
        Colocacion::CentrarAlCrecer(this);
    }
    QDialog::setVisible(Visible);
}

void FrmSecuenciaSalida::showEvent(QShowEvent* Evento) {
    QDialog::showEvent(Evento);
    if (Evento->spontaneous())
        return;
    // Centred inside the main window, and never partly off the screen.
    Utilities::PosicionarFormulario(this, 0);
    Colocacion::MantenerEnPantalla(this);
    // Runs at every showing, after the placement, so the values are those the output holds now. At
    // the first showing this repeats the load done in setVisible.
    Form_Activate();
}

void FrmSecuenciaSalida::Form_Activate() {
    const Sistema& s = Kernel::SistemaActual;
    if (IdSalida < 0 || IdSalida >= s.Salidas.size())
        return;
    const Salida& o = s.Salidas[IdSalida];
    valores = o.VCrisps;
    minimo = MinimoMostrado(o.UniversoDiscurso);
    maximo = MaximoMostrado(o.UniversoDiscurso);
    // Read range-safe whatever the output holds.
    Secuencias::Completar(valores, minimo);
    {
        // Blocking the signals keeps the refill from calling LstValores_Click. The current row of
        // -1 leaves no state chosen, which matches the unmarked plot and the empty value box
        // below.
        const QSignalBlocker bloqueo(LstValores);
        LstValores->clear();
        LstValores->addItems(Secuencias::TextosEstados(valores));
        LstValores->setCurrentRow(-1);
    }
    TxtValor->clear();
    Dibujar(0);
    LblVariable->setText(Secuencias::TextoVariable(o.Nombre, o.UndSigla));
    LblMin->setText(Numeros::General(minimo));
    LblMax->setText(Numeros::General(maximo));
    LblEstados->setText(QStringLiteral("Estados: %1").arg(Secuencias::NumEstados));
    LblSecuencia->clear();
}

// Estado counts from 1, and 0 means no marker. State 5, for example, is plotted at x[4] with the
// height valores[5].
void FrmSecuenciaSalida::Dibujar(int Estado) {
    PBoxGrafico->Limpiar();
    const QList<double>& x = Secuencias::PosicionX();
    const bool marcar = Estado > 0;
    Graphs::DibujarSecuencia(minimo, maximo, x, valores, Colores::Verde, 2, *PBoxGrafico, marcar,
                             marcar ? x[Estado - 1] : 0, marcar ? valores[Estado] : 0);
}

void FrmSecuenciaSalida::LstValores_Click() {
    const QList<QListWidgetItem*> elegidos = LstValores->selectedItems();
    const int fila = elegidos.isEmpty() ? -1 : LstValores->row(elegidos.first());
    if (fila < 0 || fila >= Secuencias::NumEstados)
        return;
    // Row r is state r+1, so the first row shows valores[1]. A row at or past NumEstados returned
    // above.
    TxtValor->setText(Numeros::General(valores[fila + 1]));
    Dibujar(fila + 1);
}
