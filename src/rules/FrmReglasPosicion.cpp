/*
 * Asks where in the rule base a rule should go: at the start (0), at a place each dialog below
 * gives its middle option, at the end (the current rule count), or at an index picked from a list
 * of the existing rule numbers. Every way of picking an option goes through Elegir, which checks
 * it and stores its place in Posicion: a click, the focus reaching it, or a change in the list.
 * FrmReglasDeshacerEliminar puts the last deleted rule back at Posicion, and FrmReglasAñadir
 * inserts a new rule there. Each supplies its own PosicionDe for the middle option and its own
 * Aceptar.
 */
#include "rules/FrmReglasPosicion.h"

#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"
#include "model/Kernel.h"
#include "model/Rules.h"
#include "rules/ComandosReglas.h"
#include "rules/FrmReglas.h"
#include "rules/IconosReglasQt.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QString Num(int n) {
    return QString::number(n);
}
} // namespace

// NombreIntermedia becomes the object name of the middle option, whose text the dialog below sets.
// FocoEligeLista decides whether the focus merely arriving on the list of numbers already picks
// "En Regla:".
FrmReglasPosicion::FrmReglasPosicion(FrmReglas& Reglas, QWidget* parent, const QString& Titulo,
                                     const QString& Mensaje, const char* NombreIntermedia,
                                     bool FocoEligeLista)
    : QDialog(parent), reglas(Reglas), focoEligeLista(FocoEligeLista) {
    setWindowTitle(Titulo);
    auto* raiz = new QGridLayout(this);
    Imagen1 = new QLabel(this);
    Imagen1->setObjectName(QStringLiteral("Imagen1"));
    Imagen1->setPixmap(IconosReglas::Imagen(QStringLiteral("REGLAS"), 32));
    Imagen2 = new QLabel(this);
    Imagen2->setObjectName(QStringLiteral("Imagen2"));
    Imagen2->setPixmap(IconosReglas::Imagen(QStringLiteral("UNDO"), 32));
    LblMensaje = new QLabel(Mensaje, this);
    LblMensaje->setObjectName(QStringLiteral("LblMensaje"));
    raiz->addWidget(Imagen1, 0, 0);
    raiz->addWidget(LblMensaje, 0, 1);

    FrmOpciones = new QGroupBox(QStringLiteral(" Posición de la Regla "), this);
    FrmOpciones->setObjectName(QStringLiteral("FrmOpciones"));
    auto* opciones = new QGridLayout(FrmOpciones);
    // Each option is filtered for focus and, on a click, passed to Elegir, so keyboard and mouse
    // both end in the same place.
    auto opcion = [this](const char* nombre, const QString& texto) {
        auto* o = new QRadioButton(texto, FrmOpciones);
        o->setObjectName(QString::fromLatin1(nombre));
        o->installEventFilter(this);
        connect(o, &QRadioButton::clicked, this, [this, o] { Elegir(o); });
        return o;
    };
    OpPrincipio = opcion("OpPrincipio", QStringLiteral("Al principio: Regla [0]"));
    OpIntermedia = opcion(NombreIntermedia, QString());
    OpFinal = opcion("OpFinal", QString());
    OpEnPosicion = opcion("OpEnPosicion", QStringLiteral("En Regla:"));
    CBoxRangoReglas = new QComboBox(FrmOpciones);
    CBoxRangoReglas->setObjectName(QStringLiteral("CBoxRangoReglas"));
    CBoxRangoReglas->installEventFilter(this);
    CBoxRangoReglas->setMinimumContentsLength(6);
    CBoxRangoReglas->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    opciones->addWidget(OpPrincipio, 0, 0, 1, 2);
    opciones->addWidget(OpIntermedia, 1, 0, 1, 2);
    opciones->addWidget(OpFinal, 2, 0, 1, 2);
    opciones->addWidget(OpEnPosicion, 3, 0);
    opciones->addWidget(CBoxRangoReglas, 3, 1, Qt::AlignLeft);
    raiz->addWidget(Imagen2, 1, 0, Qt::AlignTop);
    raiz->addWidget(FrmOpciones, 1, 1);

    LblAdvertencia = new QLabel(
        QStringLiteral("Al insertar la regla en la posición seleccionada (excepto al final), las "
                       "reglas ya contenidas ascenderán una posición a partir de la elegida."),
        this);
    LblAdvertencia->setObjectName(QStringLiteral("LblAdvertencia"));
    LblAdvertencia->setWordWrap(true);
    raiz->addWidget(LblAdvertencia, 2, 0, 1, 2);

    auto* botones = new QHBoxLayout;
    BotAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    BotAceptar->setDefault(true);
    BotCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BotCancelar->setObjectName(QStringLiteral("BotCancelar"));
    botones->addStretch(1);
    botones->addWidget(BotAceptar);
    botones->addWidget(BotCancelar);
    raiz->addLayout(botones, 3, 0, 1, 2);

    // The list holds one entry per existing rule and takes no typed text.
    for (int i = 0; i < Rules::NumReglas(Kernel::SistemaActual); ++i)
        CBoxRangoReglas->addItem(Num(i));
    // Nothing is shown in the list at first, so it picks no place until the user chooses a number.
    CBoxRangoReglas->setCurrentIndex(-1);
    OpFinal->setText(QStringLiteral("Al final: Regla [") +
                     Num(Rules::NumReglas(Kernel::SistemaActual)) + QStringLiteral("]"));
    // Choosing a number checks "En Regla:" and takes that number as the place, even when the focus
    // never reached the option.
    connect(CBoxRangoReglas, &QComboBox::currentIndexChanged, this,
            [this] { Elegir(OpEnPosicion); });
    connect(BotAceptar, &QPushButton::clicked, this, [this] { BotAceptar_Click(); });
    connect(BotCancelar, &QPushButton::clicked, this, &FrmReglasPosicion::BotCancelar_Click);
    // The focus starts on "Aceptar", so no option is chosen by the focus arriving.
    BotAceptar->setFocus();
    // The width comes from a fixed design size; the height is whatever the layout asks for.
    resize(Plataforma::Pixeles(6600), sizeHint().height());
    Utilities::CentrarFormulario(this, 0);
}

// Example with 5 rules: OpPrincipio gives 0, OpFinal gives 5 (after rules 0 to 4), and
// OpEnPosicion gives the list's index. Any other option, such as the middle one here, keeps the
// place already stored.
int FrmReglasPosicion::PosicionDe(QRadioButton* Opcion) const {
    if (Opcion == OpPrincipio)
        return 0;
    if (Opcion == OpFinal)
        return Rules::NumReglas(Kernel::SistemaActual);
    if (Opcion == OpEnPosicion)
        return CBoxRangoReglas->currentIndex();
    return Posicion;
}

// The option is checked before its place is read. setChecked raises no clicked signal, so this
// cannot call itself again through the click connection.
void FrmReglasPosicion::Elegir(QRadioButton* Opcion) {
    if (!Opcion->isChecked())
        Opcion->setChecked(true);
    Posicion = PosicionDe(Opcion);
}

// Only FocusIn is acted on, and the event always goes on to QDialog, so nothing is swallowed.
bool FrmReglasPosicion::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() == QEvent::FocusIn) {
        if (Objeto == CBoxRangoReglas) {
            if (focoEligeLista)
                Elegir(OpEnPosicion);
        } else if (auto* op = qobject_cast<QRadioButton*>(Objeto)) {
            // An option reached with the keyboard becomes the chosen one.
            Elegir(op);
            // The focus arriving on "En Regla:" moves on to the list, so a number can be picked
            // straight away.
            if (op == OpEnPosicion)
                CBoxRangoReglas->setFocus();
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}

void FrmReglasPosicion::BotCancelar_Click() {
    reject();
}

// ---- Restore ------------------------------------------------------------------------------

FrmReglasDeshacerEliminar::FrmReglasDeshacerEliminar(FrmReglas& Reglas, QWidget* parent)
    : FrmReglasPosicion(Reglas, parent, QStringLiteral(" Deshacer última eliminación de regla"),
                        QStringLiteral("¿En qué posición dese insertar la regla eliminada?"),
                        "OpAnterior", true) {
    setObjectName(QStringLiteral("FrmReglasDeshacerEliminar"));
    // The middle option offers the deleted rule's old place. Since setChecked does not run Elegir,
    // Posicion is set to that place directly, so "Aceptar" with no change puts the rule back where
    // it was.
    OpAnterior = OpIntermedia;
    OpAnterior->setText(QStringLiteral("Anterior posición: Regla [") +
                        Num(Rules::IdReglaEliminada) + QStringLiteral("]"));
    Posicion = Rules::IdReglaEliminada;
    OpAnterior->setChecked(true);
}

int FrmReglasDeshacerEliminar::PosicionDe(QRadioButton* Opcion) const {
    return Opcion == OpAnterior ? Rules::IdReglaEliminada : FrmReglasPosicion::PosicionDe(Opcion);
}

void FrmReglasDeshacerEliminar::BotAceptar_Click() {
    // The rule is restored only while there is a deleted rule to restore. The new place returned
    // is handed to the rules window, and the dialog is accepted either way.
    if (Rules::HayReglaEliminada) {
        reglas.ReglaRestaurada(
            ComandosReglas::RestaurarReglaEliminada(Kernel::SistemaActual, Posicion));
    }
    accept();
}

// ---- New rule at a position ---------------------------------------------------------------

FrmReglasAñadir::FrmReglasAñadir(FrmReglas& Reglas, QWidget* parent)
    : FrmReglasPosicion(Reglas, parent, QStringLiteral(" Añadir nueva regla"),
                        QStringLiteral("¿En qué posición dese insertar la nueva regla?"),
                        "OpActual", false),
      regActual(Reglas.RegActual) {
    setObjectName(QStringLiteral("FrmReglasAñadir"));
    // regActual is taken from Reglas.RegActual when the dialog is built, so the option's text and
    // the place it gives stay the same even if the current rule changes later.
    OpActual = OpIntermedia;
    OpActual->setText(QStringLiteral("Actual posición: Regla [") + Num(regActual) +
                      QStringLiteral("]"));
    // The default place matches the checked option: with 3 rules, Posicion is 3 and "Al final:
    // Regla [3]" is checked.
    Posicion = Rules::NumReglas(Kernel::SistemaActual);
    OpFinal->setChecked(true);
}

int FrmReglasAñadir::PosicionDe(QRadioButton* Opcion) const {
    return Opcion == OpActual ? regActual : FrmReglasPosicion::PosicionDe(Opcion);
}

void FrmReglasAñadir::BotAceptar_Click() {
    // Rules::ReglaNueva is inserted at index Posicion of the base: 0 for the start, the rule count
    // for the end, or the number picked in the list.
    Rules::InsertarRegla(Kernel::SistemaActual.Reglas, Posicion, Rules::ReglaNueva);
    accept();
}
