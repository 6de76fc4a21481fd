/*
 * Builds the table dialog of the sequence states: a list of the states on the left and, for the
 * chosen one, the lines of every active input and output, filled from Secuencias for
 * Kernel::SistemaActual. Picking a row calls LstEstados_Click, which maps the row to a state and
 * refills both value lists; the button exports the whole table through TablaHtml. The width is
 * fixed once in the constructor from the longest value line of any state, and the placement on
 * screen is done once, at the first showing.
 */
#include "workbench/FrmSecuenciaTabla.h"

#include "common/ColocacionQt.h"
#include "common/UtilitiesQt.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"
#include "workbench/Secuencias.h"
#include "workbench/TablaHtml.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>

namespace {

// A bold label named nombre, parented to padre so the dialog owns and deletes it.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    QFont negrita = l->font();
    negrita.setBold(true);
    l->setFont(negrita);
    return l;
}

QListWidget* Lista(QWidget* padre, const char* nombre) {
    auto* l = new QListWidget(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

} // namespace

FrmSecuenciaTabla::FrmSecuenciaTabla(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSecuenciaTabla"));
    setWindowTitle(QStringLiteral(" Tabla de valores"));
    setWindowIcon(Recursos::Icono(QStringLiteral("SECUENCIA")));

    Label1 = Etiqueta(this, "Label1", QStringLiteral("ESTADOS"));
    LstEstados = Lista(this, "LstEstados");
    LstEstados->setMaximumWidth(140);
    LblEntradas = Etiqueta(this, "LblEntradas", QStringLiteral("VALORES DE ENTRADA"));
    LstEntradas = Lista(this, "LstEntradas");
    LblSalidas = Etiqueta(this, "LblSalidas", QStringLiteral("VALORES DE SALIDA"));
    LstSalidas = Lista(this, "LstSalidas");
    BotHtml =
        new QPushButton(QStringLiteral("   Generar tabla de valores en formato html..."), this);
    BotHtml->setObjectName(QStringLiteral("BotHtml"));
    BotHtml->setAutoDefault(false);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(Label1, 0, 0);
    rejilla->addWidget(LstEstados, 1, 0, 3, 1);
    rejilla->addWidget(LblEntradas, 0, 1);
    rejilla->addWidget(LstEntradas, 1, 1);
    rejilla->addWidget(LblSalidas, 2, 1);
    rejilla->addWidget(LstSalidas, 3, 1);
    rejilla->addWidget(BotHtml, 4, 0, 1, 2);
    rejilla->setColumnStretch(1, 1);

    // A cleared or emptied list reports row -1; filtering it here keeps LstEstados_Click from
    // running without a state.
    connect(LstEstados, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (fila >= 0)
            LstEstados_Click();
    });
    connect(BotHtml, &QPushButton::clicked, this, &FrmSecuenciaTabla::BotHtml_Click);

    LstEstados->addItems(Secuencias::TextosEstadosTabla());
    // Moving from no row to row 0 emits currentRowChanged, so the lambda above fills the value
    // lists for state 1 before the dialog is first shown.
    LstEstados->setCurrentRow(0);
    // 560 x 420 at the least; wider where the screen has room for the longest line of any
    // state, so long names and values show without scrolling sideways.
    const QFontMetrics fm = LstEntradas->fontMetrics();
    // Widest line in pixels over both value lists of every state, not only the one shown first.
    int linea = 0;
    for (int j = 1; j <= Secuencias::NumEstados; ++j)
        for (const QStringList& valores : {Secuencias::ValoresEntradas(Kernel::SistemaActual, j),
                                           Secuencias::ValoresSalidas(Kernel::SistemaActual, j)})
            for (const QString& v : valores)
                linea = std::max(linea, fm.horizontalAdvance(v));
    // The item's padding, the list's frame and a vertical scroll bar.
    const int lista = linea + 12 + 2 * LstEntradas->frameWidth() +
                      LstEntradas->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Activating the layout first makes sizeHint reflect the grid; resto is then everything but
    // the value column, to which the measured list width is added. Example: a 300-pixel line,
    // frame 1 and a 16-pixel scroll bar give 330; with resto 160 the sum 490 is below 560, so 560
    // is kept.
    rejilla->activate();
    const int resto = sizeHint().width() - LstEntradas->sizeHint().width();
    Colocacion::AjustarAlContenido(this, QSize(std::max(560, resto + lista), 420));
}

void FrmSecuenciaTabla::showEvent(QShowEvent* Evento) {
    QDialog::showEvent(Evento);
    // activada belongs to this instance, so the positioning happens once per window, not at each
    // re-show.
    if (activada)
        return;
    activada = true;
    // Centred inside the main window, and never partly off the screen.
    Utilities::PosicionarFormulario(this, 0);
    Colocacion::MantenerEnPantalla(this);
}

void FrmSecuenciaTabla::LstEstados_Click() {
    const int fila = LstEstados->currentRow();
    if (fila < 0)
        return;
    // Row 0 is state 1, matching the 1-based numbering of TextosEstadosTabla.
    estadoActual = fila + 1;
    LlenarValores();
}

void FrmSecuenciaTabla::LlenarValores() {
    // Both lists are cleared first, since addItems appends.
    LstEntradas->clear();
    LstEntradas->addItems(Secuencias::ValoresEntradas(Kernel::SistemaActual, estadoActual));
    LstSalidas->clear();
    LstSalidas->addItems(Secuencias::ValoresSalidas(Kernel::SistemaActual, estadoActual));
}

void FrmSecuenciaTabla::BotHtml_Click() {
    // The export covers every state of the current system, with the current file and today's date;
    // nothing of the dialog's own state is used.
    TablaHtml::Exportar(Kernel::SistemaActual, Kernel::ArchivoActual, QDate::currentDate());
}
