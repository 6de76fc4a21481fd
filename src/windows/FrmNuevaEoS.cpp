/*
 * Modal dialog that adds an input or output to the loaded system, taking the kind from
 * Kernel::DialogoEoS.NuevaEsEntrada. Form_Load proposes a free name and lists the existing
 * variables. The empty option shows a grid; the copy option shows a preview of the chosen
 * variable's sets and, for inputs, its fuzzifier. The event filter checks the name box when it
 * loses the focus or on a first Enter. Aceptar checks it once more, then adds the variable, keeps
 * a copy of its record, registers its window and marks the file modified; DialogoEoS.NuevaAceptada
 * tells the caller whether a variable was added.
 */
#include "windows/FrmNuevaEoS.h"

#include "common/AreaDibujoWidget.h"
#include "common/FocoQt.h"
#include "common/UtilitiesQt.h"
#include "geometry/Graphs.h"
#include "model/InOut.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"
#include "shell/SubMain.h"
#include "windows/ManagementWindows.h"
#include "windows/NuevaVariable.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>

namespace {

// Shown under the drawings while the empty option is chosen; kMsgCopia is shown for the copy
// option.
const QString kMsgVacia =
    QStringLiteral("Declara la variable sin ningún C.Difuso y se establece por defecto "
                   "Difuminador(Singleton) o Concresor (CoG) para entrada o salida "
                   "respectivamente.");
const QString kMsgCopia =
    QStringLiteral("Duplica en la nueva variable las características de una ya existente.");

AreaDibujoWidget* NuevaArea(QWidget* padre, const char* nombre) {
    auto* a = new AreaDibujoWidget(padre);
    a->setObjectName(QString::fromLatin1(nombre));
    a->setMinimumSize(300, 160);
    return a;
}

} // namespace

FrmNuevaEoS::FrmNuevaEoS(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmNuevaEoS"));
    setModal(true);
    LblInf = new QLabel(QStringLiteral("¿Bajo que nombre desea introducir la variable en el "
                                       "sistema?."),
                        this);
    LblInf->setObjectName(QStringLiteral("LblInf"));
    TxtNombre = new QLineEdit(this);
    TxtNombre->setObjectName(QStringLiteral("TxtNombre"));
    // The filter handles the box's focus, mouse and Enter events; see eventFilter.
    TxtNombre->installEventFilter(this);

    FrmOpciones = new QGroupBox(QStringLiteral(" Opciones: "), this);
    FrmOpciones->setObjectName(QStringLiteral("FrmOpciones"));
    OBotVacia =
        new QRadioButton(QStringLiteral("Vacia: Sin Conjuntos Difusos (Fuzzy Sets)."), FrmOpciones);
    OBotVacia->setObjectName(QStringLiteral("OBotVacia"));
    OBotOtraVble = new QRadioButton(QStringLiteral("Semajante a otra variable"), FrmOpciones);
    OBotOtraVble->setObjectName(QStringLiteral("OBotOtraVble"));
    LblCual = new QLabel(QStringLiteral(" --> ¿Cuál?: "), FrmOpciones);
    LblCual->setObjectName(QStringLiteral("LblCual"));
    LstVariables = new QListWidget(FrmOpciones);
    LstVariables->setObjectName(QStringLiteral("LstVariables"));
    LstVariables->setMinimumWidth(160);

    PBoxCuadricula = NuevaArea(this, "PBoxCuadricula");
    PBoxVariable = NuevaArea(this, "PBoxVariable");
    // The captions belong to the drawing area, which places them after each drawing through
    // ColocarRotulos.
    LblEtiqueta = PBoxVariable->NuevoRotulo(QStringLiteral("LblEtiqueta"));
    LblEtiqueta->FijarTexto(QStringLiteral("C.Difusos - Etiquetas Lingüísticas"));
    LblMin = PBoxVariable->NuevoRotulo(QStringLiteral("LblMin"));
    LblMed = PBoxVariable->NuevoRotulo(QStringLiteral("LblMed"));
    LblMax = PBoxVariable->NuevoRotulo(QStringLiteral("LblMax"));
    PBoxDifusor = NuevaArea(this, "PBoxDifusor");
    // Wide enough for its three scale captions side by side.
    PBoxDifusor->setMinimumWidth(220);
    LblMinD = PBoxDifusor->NuevoRotulo(QStringLiteral("LblMinD"));
    LblMedD = PBoxDifusor->NuevoRotulo(QStringLiteral("LblMedD"));
    LblMaxD = PBoxDifusor->NuevoRotulo(QStringLiteral("LblMaxD"));

    LblMsg = new QLabel(this);
    LblMsg->setObjectName(QStringLiteral("LblMsg"));
    LblMsg->setWordWrap(true);
    LblMsg->setTextFormat(Qt::PlainText);
    BotAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    BotCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BotCancelar->setObjectName(QStringLiteral("BotCancelar"));

    auto* opciones = new QGridLayout(FrmOpciones);
    opciones->addWidget(OBotVacia, 0, 0, 1, 2);
    opciones->addWidget(OBotOtraVble, 1, 0, 1, 2);
    opciones->addWidget(LblCual, 2, 0, Qt::AlignTop);
    opciones->addWidget(LstVariables, 2, 1);
    auto* dibujos = new QHBoxLayout;
    dibujos->addWidget(PBoxCuadricula, 3);
    dibujos->addWidget(PBoxDifusor, 1);
    dibujos->addWidget(PBoxVariable, 2);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BotAceptar);
    botones->addWidget(BotCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(LblInf);
    todo->addWidget(TxtNombre);
    todo->addWidget(FrmOpciones);
    todo->addLayout(dibujos, 1);
    todo->addWidget(LblMsg);
    todo->addLayout(botones);

    connect(OBotVacia, &QRadioButton::clicked, this, &FrmNuevaEoS::OBotVacia_Click);
    connect(OBotOtraVble, &QRadioButton::clicked, this, &FrmNuevaEoS::OBotOtraVble_Click);
    connect(LstVariables, &QListWidget::currentRowChanged, this, &FrmNuevaEoS::LstVariables_Click);
    // Text typed after a first Enter is checked again by the next Enter before it can accept.
    connect(TxtNombre, &QLineEdit::textEdited, this, [this] {
        // textEdited fires only for the user's typing, not for setText, so NombreCambiado marks
        // only real edits.
        NombreCambiado = true;
        BotAceptar->setDefault(false);
    });
    connect(BotAceptar, &QPushButton::clicked, this, &FrmNuevaEoS::BotAceptar_Click);
    connect(BotCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Runs last, once every widget and connection exists. Selecting row 0 there draws nothing,
    // since the copy option is not yet checked.
    Form_Load();
}

// Name of the record of the current kind, trimmed.
QString FrmNuevaEoS::NombreRegistro() const {
    return EsSalida ? NuevaSalida.Nombre.trimmed() : NuevaEntrada.Nombre.trimmed();
}

void FrmNuevaEoS::FijarNombreRegistro(const QString& Nombre) {
    if (EsSalida)
        NuevaSalida.Nombre = Nombre;
    else
        NuevaEntrada.Nombre = Nombre;
}

void FrmNuevaEoS::Form_Load() {
    // Reset first, so a cancelled dialog reports no new variable.
    Kernel::DialogoEoS.NuevaAceptada = false;
    const Sistema& s = Kernel::SistemaActual;
    const bool entrada = Kernel::DialogoEoS.NuevaEsEntrada;
    EsSalida = entrada ? 0 : 1;
    setWindowTitle(entrada ? QStringLiteral(" Nueva Variable de Entrada")
                           : QStringLiteral(" Nueva Variable de Salida"));
    setWindowIcon(Recursos::Icono(entrada ? QStringLiteral("NUEVA_ENTRADA")
                                          : QStringLiteral("NUEVA_SALIDA")));
    // The proposed name goes into the record and into the box; NombreAnterior holds it to restore
    // a rejected edit.
    FijarNombreRegistro(NuevaVariable::NombreLibre(s, EsSalida));
    TxtNombre->setText(NombreRegistro());
    NombreAnterior = NombreRegistro();

    const int n = entrada ? int(s.Entradas.size()) : int(s.Salidas.size());
    LstVariables->clear();
    for (int i = 0; i < n; ++i)
        LstVariables->addItem(
            (entrada ? QStringLiteral("E[%1]: ") : QStringLiteral("S[%1]: ")).arg(i) +
            InOut::NombreEoS(s, EsSalida, i));
    // With no variable of the kind the copy option is disabled, as there is nothing to copy.
    if (n > 0)
        LstVariables->setCurrentRow(0);
    else
        OBotOtraVble->setEnabled(false);
    OBotVacia->setChecked(true);
    // setChecked does not emit clicked, so the option's layout is applied by a direct call.
    OBotVacia_Click();
    // Selected so that typing replaces the proposed name.
    TxtNombre->selectAll();
}

void FrmNuevaEoS::AjustarAOpcionCopia() {
    // As large as the copy option needs, so choosing it neither grows the dialog nor moves it
    // off the centre.
    const bool vacia = OBotVacia->isChecked();
    PBoxCuadricula->hide();
    LblCual->show();
    LstVariables->show();
    PBoxVariable->show();
    PBoxDifusor->setVisible(EsSalida == 0);
    LblMsg->setText(kMsgCopia);
    // Applies the copy option's widgets to the layout before its size is read.
    layout()->activate();
    const QSize copia = size();
    // Restores the option actually chosen.
    if (vacia)
        OBotVacia_Click();
    else
        OBotOtraVble_Click();
    layout()->activate();
    // Each side keeps the larger value: with a copy size of 600x400 and 500x420 now, the dialog
    // becomes 600x420.
    resize(size().expandedTo(copia));
}

void FrmNuevaEoS::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous shows come from the window system, such as a restore; only the program's own
    // show resizes the dialog.
    if (!e->spontaneous())
        AjustarAOpcionCopia();
    Utilities::CentrarFormulario(this, 0);
    // Each show draws the chosen option's picture again, after centring.
    if (OBotVacia->isChecked())
        Graphs::DibujarRejilla(*PBoxCuadricula, SubMain::AjustesEnVigor());
    else
        DibujarVistaPrevia();
}

void FrmNuevaEoS::OBotVacia_Click() {
    PBoxCuadricula->show();
    Graphs::DibujarRejilla(*PBoxCuadricula, SubMain::AjustesEnVigor());
    LblCual->hide();
    LstVariables->hide();
    PBoxVariable->hide();
    PBoxDifusor->hide();
    LblMsg->setText(kMsgVacia);
    // Default so that Enter accepts; a focus or an edit in the name box turns it off again.
    BotAceptar->setDefault(true);
}

void FrmNuevaEoS::OBotOtraVble_Click() {
    PBoxCuadricula->hide();
    LblCual->show();
    LstVariables->show();
    PBoxVariable->show();
    // The fuzzifier preview exists only for inputs.
    PBoxDifusor->setVisible(EsSalida == 0);
    LblMsg->setText(kMsgCopia);
    DibujarVistaPrevia();
    BotAceptar->setDefault(true);
}

void FrmNuevaEoS::LstVariables_Click() {
    // Changing the row only redraws while the copy option is chosen.
    if (OBotOtraVble->isChecked())
        DibujarVistaPrevia();
}

void FrmNuevaEoS::DibujarVistaPrevia() {
    const int i = LstVariables->currentRow();
    // -1 when the list has no current row.
    if (i < 0)
        return;
    const bool entrada = EsSalida == 0;
    // For an output the fuzzifier area and its captions are passed as null.
    Graphs::DibujarConjuntosDifusos(
        EsSalida, i, *PBoxVariable, *LblEtiqueta, *LblMin, *LblMed, *LblMax,
        entrada ? PBoxDifusor : nullptr, entrada ? LblMinD : nullptr, entrada ? LblMedD : nullptr,
        entrada ? LblMaxD : nullptr, -1, false, SubMain::AjustesEnVigor());
    // Captions are placed after the drawing, which sets their text.
    PBoxVariable->ColocarRotulos(LblEtiqueta, {LblMin, LblMed, LblMax});
    if (entrada)
        PBoxDifusor->ColocarRotulos(nullptr, {LblMinD, LblMedD, LblMaxD});
}

// Turning the default off makes the next Enter check the name instead of accepting. NombreAnterior
// keeps the trimmed name to restore.
void FrmNuevaEoS::TxtNombre_GotFocus() {
    BotAceptar->setDefault(false);
    NombreCambiado = false;
    NombreAnterior = TxtNombre->text().trimmed();
}

void FrmNuevaEoS::TxtNombre_LostFocus() {
    const QString texto = TxtNombre->text().trimmed();
    // The box keeps the trimmed text, while the record gets the normalized form.
    TxtNombre->setText(texto);
    // A name is taken only when the user edited it and it is acceptable. Otherwise the box goes
    // back to NombreAnterior, which leaves an unedited name as it was.
    if (NombreCambiado &&
        NuevaVariable::NombreAceptable(Kernel::SistemaActual, EsSalida, texto, true)) {
        FijarNombreRegistro(NuevaVariable::NombreNormalizado(texto));
        return;
    }
    TxtNombre->setText(NombreAnterior);
    TxtNombre->selectAll();
    NombreCambiado = false;
}

void FrmNuevaEoS::done(int Resultado) {
    // Set before closing so the filter ignores the focus events of the closing dialog and runs no
    // name check then.
    terminado = true;
    QDialog::done(Resultado);
}

bool FrmNuevaEoS::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == TxtNombre && !terminado) {
        // Another window coming to the front (a warning of the check itself, a menu) does not
        // move the focus out of the box: the check would run again inside its own warning.
        switch (evento->type()) {
        case QEvent::FocusIn:
            // Back from that other window the box never lost the focus; any other arrival is
            // a getting of the focus, the first one when the dialog opens included.
            if (!std::exchange(focoEnOtraVentana, false) || Foco::EntroEnLaCaja(TxtNombre, evento))
                TxtNombre_GotFocus();
            break;
        case QEvent::FocusOut:
            // True when the focus went to another window rather than out of the box; then no check
            // runs.
            focoEnOtraVentana = !Foco::SalioDeLaCaja(TxtNombre, evento);
            if (!focoEnOtraVentana)
                TxtNombre_LostFocus();
            break;
        case QEvent::MouseButtonRelease:
            // A click selects the whole name.
            TxtNombre->selectAll();
            break;
        case QEvent::KeyPress: {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                // The first Enter checks the name; the second one accepts the dialog.
                if (BotAceptar->isDefault())
                    break;
                BotAceptar->setDefault(true);
                TxtNombre_LostFocus();
                // Consumed, so this Enter does not also accept the dialog.
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmNuevaEoS::BotAceptar_Click() {
    Sistema& s = Kernel::SistemaActual;
    // The box is checked again here: a name typed and accepted with Enter, or the proposed name,
    // must not give two variables of a kind the same name.
    const QString texto = TxtNombre->text();
    // A rejected name puts back the record's name, the last one accepted, and returns the focus to
    // the box.
    if (!NuevaVariable::NombreAceptable(s, EsSalida, texto, true)) {
        TxtNombre->setText(NombreRegistro());
        TxtNombre->selectAll();
        TxtNombre->setFocus();
        NombreCambiado = false;
        return;
    }
    // Copies only with the copy option chosen and a row selected; -1 asks for an empty variable.
    const bool copia = OBotOtraVble->isChecked() && LstVariables->currentRow() >= 0;
    const int nueva =
        NuevaVariable::AñadirVariable(s, EsSalida, texto, copia ? LstVariables->currentRow() : -1);
    // The returned index reads the added record back into the dialog's own copy.
    if (EsSalida == 0)
        NuevaEntrada = s.Entradas.at(nueva);
    else
        NuevaSalida = s.Salidas.at(nueva);
    // The new variable is registered with the window registry by its kind and index.
    ManagementWindows::RegistrarVentana(EsSalida, nueva);
    Kernel::DialogoEoS.NuevaAceptada = true;
    // Marks the loaded file as modified.
    Kernel::ArchivoActual.Modificado = true;
    accept();
}
