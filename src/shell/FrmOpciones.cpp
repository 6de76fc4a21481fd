/*
 * Lets the user edit a copy of the program options (the most input and output windows open at
 * once, and the grid divisions) and commits that copy only on "Aceptar". Each of the four line
 * edits is tied to one field of the copy through Campo. Validar runs on every text change, on
 * Enter and through the event filter, and either stores a valid number or puts back the stored
 * one. Aceptar makes the copy current, writes it to the settings file in one batch and closes
 * windows beyond the new limits, while Cancelar drops the copy. The grid preview draws from the
 * settings in force, and the apply button draws a sample from the typed divisions.
 */
#include "shell/FrmOpciones.h"

#include "common/APIs.h"
#include "common/AreaDibujoWidget.h"
#include "common/FocoQt.h"
#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"
#include "geometry/Graphs.h"
#include "model/InOut.h"
#include "model/Kernel.h"
#include "shell/FrmOpcionesValores.h"
#include "shell/VentanasPrograma.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kMensajeInvalido =
    QStringLiteral("¡Debe introducir un valor numérico mayor de cero!");
// Indent for each continuation line of MensajeExceso, so the wrapped lines sit under the text that
// follows the "¡Atención!: " prefix.
const QString kSangria = QString(18, QLatin1Char(' '));

} // namespace

// Builds a four-line warning joined by CRLF breaks, naming "entrada" or "salida" three times
// according to the flag.
QString FrmOpciones::MensajeExceso(bool entrada) {
    const QString clase = entrada ? QStringLiteral("entrada") : QStringLiteral("salida");
    return QStringLiteral("¡Atención!: Dado que el número máximo de ventanas de variables de ") +
           clase + QStringLiteral("\r\n") + kSangria +
           QStringLiteral("es inferior al número actualmente de variables de ") + clase +
           QStringLiteral(" cargadas\r\n") + kSangria +
           QStringLiteral("se procede a la descarga de variables de ") + clase +
           QStringLiteral(" hasta el número\r\n") + kSangria +
           QStringLiteral("máximo permitido empezando por las últimas variables cargadas.");
}

FrmOpciones::FrmOpciones(VentanasPrograma& Ventanas, QWidget* parent)
    : QDialog(parent), ventanas(Ventanas) {
    setWindowTitle(QStringLiteral(" Opciones"));
    resize(Plataforma::Pixeles(6735), Plataforma::Pixeles(4055));

    TabOpciones = new QTabWidget(this);
    TabOpciones->setObjectName(QStringLiteral("TabOpciones"));

    // Every box gets the dialog as its event filter and is checked both on each text change and on
    // Enter, so a refused text is put back as soon as it is typed.
    auto nuevaCaja = [this](const QString& nombre) {
        auto* caja = new QLineEdit(this);
        caja->setObjectName(nombre);
        caja->installEventFilter(this);
        connect(caja, &QLineEdit::textChanged, this, [this, caja] { Validar(caja); });
        connect(caja, &QLineEdit::returnPressed, this, [this, caja] { Validar(caja); });
        return caja;
    };

    // First tab: the window limits.
    auto* pagina0 = new QWidget;
    FraTab[0] =
        new QGroupBox(QStringLiteral("Nº Máximo de ventanas abiertas simultaneamente"), pagina0);
    FraTab[0]->setObjectName(QStringLiteral("FraTab(0)"));
    TxtVES[0] = nuevaCaja(QStringLiteral("TxtVES(0)"));
    TxtVES[1] = nuevaCaja(QStringLiteral("TxtVES(1)"));
    auto* forma0 = new QFormLayout(FraTab[0]);
    forma0->addRow(QStringLiteral("Ventanas de Entrada:"), TxtVES[0]);
    forma0->addRow(QStringLiteral("Ventanas de Salida:"), TxtVES[1]);
    auto* capa0 = new QVBoxLayout(pagina0);
    capa0->addWidget(FraTab[0]);
    capa0->addStretch();
    TabOpciones->addTab(pagina0, QStringLiteral("Gestión de la Memoria:"));
    TabOpciones->setTabToolTip(0, QStringLiteral("Opciones de gestión de carga de la aplicación."));

    // Second tab: the grid.
    auto* pagina1 = new QWidget;
    FraTab[1] = new QGroupBox(QStringLiteral(" Cuadrícula "), pagina1);
    FraTab[1]->setObjectName(QStringLiteral("FraTab(1)"));
    TxtNDH = nuevaCaja(QStringLiteral("TxtNDH"));
    TxtNDV = nuevaCaja(QStringLiteral("TxtNDV"));
    PBoxCuadricula = new AreaDibujoWidget(FraTab[1]);
    PBoxCuadricula->setObjectName(QStringLiteral("PBoxCuadricula"));
    PBoxCuadricula->setMinimumSize(150, 100);
    BotAplicarCuadricula = new QPushButton(QStringLiteral("Aplicar al Gráfico ->"), FraTab[1]);
    BotAplicarCuadricula->setObjectName(QStringLiteral("BotAplicarCuadricula"));
    BotAplicarCuadricula->setAutoDefault(false);
    auto* forma1 = new QFormLayout;
    forma1->addRow(QStringLiteral("Nº Divisiones Horizontales"), TxtNDH);
    forma1->addRow(QStringLiteral("Nº Divisones Verticales:"), TxtNDV);
    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(forma1);
    izquierda->addWidget(BotAplicarCuadricula);
    izquierda->addStretch();
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(new QLabel(QStringLiteral("CUADRÍCULA"), FraTab[1]), 0, Qt::AlignHCenter);
    derecha->addWidget(PBoxCuadricula, 1);
    auto* capaMarco = new QHBoxLayout(FraTab[1]);
    capaMarco->addLayout(izquierda);
    capaMarco->addLayout(derecha, 1);
    auto* capa1 = new QVBoxLayout(pagina1);
    capa1->addWidget(FraTab[1]);
    TabOpciones->addTab(pagina1, QStringLiteral("Gráficos"));
    TabOpciones->setTabToolTip(1, QStringLiteral("Opciones gráficas de la aplicación."));

    BotAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    BotCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BotCancelar->setObjectName(QStringLiteral("BotCancelar"));
    // Enter in a box checks the box; it does not close the dialog.
    BotAceptar->setAutoDefault(false);
    BotCancelar->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BotAceptar);
    botones->addWidget(BotCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(TabOpciones, 1);
    todo->addLayout(botones);

    // Opening: centred in the main window, the copy of the settings, the values, the preview.
    Utilities::PosicionarFormulario(this, 0);
    OpcionesEditadas = SubMain::OpcionesActuales;
    // Raised while the boxes are filled, so the textChanged signals this fires do not run Validar
    // against fields that are already correct.
    validando = true;
    TxtVES[0]->setText(QString::number(OpcionesEditadas.MaxVentanasEntrada));
    TxtVES[1]->setText(QString::number(OpcionesEditadas.MaxVentanasSalida));
    TxtNDH->setText(QString::number(OpcionesEditadas.DivisionesHorizontales));
    TxtNDV->setText(QString::number(OpcionesEditadas.DivisionesVerticales));
    validando = false;
    DibujarCuadricula();

    // Connected after the first fill and drawing, so no handler runs while the dialog is still
    // being built.
    connect(TabOpciones, &QTabWidget::currentChanged, this, &FrmOpciones::TabOpciones_Click);
    connect(BotAplicarCuadricula, &QPushButton::clicked, this,
            &FrmOpciones::BotAplicarCuadricula_Click);
    connect(BotAceptar, &QPushButton::clicked, this, &FrmOpciones::BotAceptar_Click);
    connect(BotCancelar, &QPushButton::clicked, this, &FrmOpciones::BotCancelar_Click);
}

// Maps a box to the field of the edited copy that it stands for; any box that is not one of the
// first three falls through to DivisionesVerticales.
int& FrmOpciones::Campo(QLineEdit* caja) {
    if (caja == TxtVES[0])
        return OpcionesEditadas.MaxVentanasEntrada;
    if (caja == TxtVES[1])
        return OpcionesEditadas.MaxVentanasSalida;
    if (caja == TxtNDH)
        return OpcionesEditadas.DivisionesHorizontales;
    return OpcionesEditadas.DivisionesVerticales;
}

void FrmOpciones::Validar(QLineEdit* caja) {
    // Set while text is written by the code itself, so putting back an old value does not validate
    // again and raise a second message.
    if (validando)
        return;
    int valor = 0;
    if (FrmOpcionesValores::ValorOpcionValido(caja->text(), valor)) {
        // Writes through the reference from Campo, so only the edited copy changes; the settings
        // in force stay as they were until Aceptar.
        Campo(caja) = valor;
        if (caja == TxtVES[0] || caja == TxtNDV)
            DibujarCuadricula();
        return;
    }
    // The previous value goes back before the message, so the box never holds a refused text.
    validando = true;
    caja->setText(QString::number(Campo(caja)));
    caja->selectAll();
    validando = false;
    Plataforma::MsgBox(kMensajeInvalido, Plataforma::MB_OK | Plataforma::MB_EXCLAMACION,
                       QStringLiteral("¡Atención!"));
}

// Only the four option boxes are examined; every event is then passed on to QDialog unchanged, so
// the filter never swallows an event.
bool FrmOpciones::eventFilter(QObject* objeto, QEvent* evento) {
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    if (caja && (caja == TxtVES[0] || caja == TxtVES[1] || caja == TxtNDH || caja == TxtNDV)) {
        // Leaving the box validates it too, which catches a text that was never followed by Enter.
        if (Foco::SalioDeLaCaja(caja, evento)) {
            Validar(caja);
        } else if (evento->type() == QEvent::MouseButtonPress) {
            // A click selects the whole text, after the line edit has placed its cursor.
            QTimer::singleShot(0, caja, &QLineEdit::selectAll);
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// The divisions in force are those of the settings record until "Aceptar" changes them.
void FrmOpciones::DibujarCuadricula() {
    Graphs::DibujarRejilla(*PBoxCuadricula, SubMain::AjustesEnVigor());
}

void FrmOpciones::BotAplicarCuadricula_Click() {
    // Both start at zero, so a text that ValorOpcionValido rejects leaves zero for that direction.
    int verticales = 0, horizontales = 0;
    // The boxes hold valid numbers (a refused text never stays in them); read them as typed.
    FrmOpcionesValores::ValorOpcionValido(TxtNDV->text(), verticales);
    FrmOpcionesValores::ValorOpcionValido(TxtNDH->text(), horizontales);
    // Draws a sample from the typed divisions without storing them; the preview returns to the
    // settings in force when the grid tab is shown again.
    Graphs::DibujarRejillaMuestra(*PBoxCuadricula, verticales, horizontales);
}

void FrmOpciones::TabOpciones_Click(int indice) {
    // Index 1 is the grid tab, added second, so the preview is redrawn each time that tab becomes
    // visible.
    if (indice == 1)
        DibujarCuadricula();
}

// Writes SubMain::OpcionesActuales, not the edited copy, so it has to run after Aceptar has made
// the copy current.
void FrmOpciones::GuardarOpciones() {
    const Opciones& o = SubMain::OpcionesActuales;
    const QString ini = SubMain::RutaINI();
    // The four writes are grouped in one batch, and Guardar at the end stores them together.
    APIs::LoteINI lote(ini);
    APIs::EscribirINI(ini, SubMain::SeccionMemoria, SubMain::ClaveMaxEntrada,
                      QString::number(o.MaxVentanasEntrada));
    APIs::EscribirINI(ini, SubMain::SeccionMemoria, SubMain::ClaveMaxSalida,
                      QString::number(o.MaxVentanasSalida));
    APIs::EscribirINI(ini, SubMain::SeccionGraficos, SubMain::ClaveDivHorizontales,
                      QString::number(o.DivisionesHorizontales));
    APIs::EscribirINI(ini, SubMain::SeccionGraficos, SubMain::ClaveDivVerticales,
                      QString::number(o.DivisionesVerticales));
    lote.Guardar();
}

void FrmOpciones::CerrarVentanasSobrantes(bool entrada, int maximo) {
    // Input windows are counted with 0 and output windows with 1; if the count is within the
    // limit, nothing is shown or closed.
    const int abiertas = InOut::NumVentanasEoS(entrada ? 0 : 1);
    if (abiertas <= maximo)
        return;
    Plataforma::MsgBox(MensajeExceso(entrada), Plataforma::MB_OK | Plataforma::MB_EXCLAMACION,
                       QStringLiteral("Excedido el número máximo de ventanas abiertas"));
    // The registry changes while windows close: take the surplus first, newest first.
    const QList<QObject*>& lista = entrada ? Kernel::VentanasEntrada : Kernel::VentanasSalida;
    // Guarded pointers, so a window destroyed while an earlier one closes is found null and
    // skipped rather than used.
    QList<QPointer<QObject>> sobrantes;
    // Walks from the end of the registry down to index maximo; with five windows and a limit of
    // three it takes indices 4 and 3, the newest first.
    for (qsizetype k = lista.size() - 1; k >= maximo; --k)
        sobrantes.append(lista[k]);
    // The window id is read from this dynamic property; a window whose property is missing or not
    // an integer is left open.
    const char* propiedad = entrada ? "IdEntrada" : "IdSalida";
    for (const QPointer<QObject>& ventana : sobrantes) {
        if (!ventana)
            continue;
        bool ok = false;
        const int id = ventana->property(propiedad).toInt(&ok);
        if (!ok)
            continue;
        if (entrada)
            ventanas.CerrarVentanaEntrada(id);
        else
            ventanas.CerrarVentanaSalida(id);
    }
}

// The order matters: the options become current, are saved, and the surplus windows are closed
// with the message before the dialog is accepted.
void FrmOpciones::BotAceptar_Click() {
    // Every drawing made from now on uses the new grid.
    SubMain::OpcionesActuales = OpcionesEditadas;
    GuardarOpciones();
    CerrarVentanasSobrantes(true, OpcionesEditadas.MaxVentanasEntrada);
    CerrarVentanasSobrantes(false, OpcionesEditadas.MaxVentanasSalida);
    accept();
}

void FrmOpciones::BotCancelar_Click() {
    // Nothing is copied back, so every edit made in the boxes is dropped.
    reject();
}
