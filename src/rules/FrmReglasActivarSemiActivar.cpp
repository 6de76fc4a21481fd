/*
 * Shows a dialog that offers to activate a rule together with its passive inputs and outputs, or
 * to make it semi-active on its own. The constructor builds the explanation labels, fills two
 * lists from Rules::EntradasActivar and Rules::SalidasActivar, and then calls
 * ComprobarSemiActivar, which may forbid the semi-active choice. The button slots change the rule
 * through the shared Kernel::SistemaActual and close the dialog. Cancelling leaves the system
 * untouched, so the caller can compare the system before and after.
 */
#include "rules/FrmReglasActivarSemiActivar.h"

#include "common/AreaDesplazableWidget.h"
#include "common/ColocacionQt.h"
#include "common/UtilitiesQt.h"
#include "model/InOut.h"
#include "model/Kernel.h"
#include "model/Rules.h"
#include "rules/ComandosReglas.h"
#include "rules/FrmReglas.h"
#include "rules/IconosReglasQt.h"
#include "rules/VistaReglas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Every read and write in this dialog goes through the shared current system returned here.
Sistema& S() {
    return Kernel::SistemaActual;
}

// Joins the given lines with "\r\n" into one label text, in the order given.
QString Lineas(std::initializer_list<const char*> lineas) {
    QStringList l;
    for (const char* t : lineas)
        l << QString::fromUtf8(t);
    return l.join(QStringLiteral("\r\n"));
}

// Plain text keeps the blanks that align the explanation lines, so no character is read as markup.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setTextFormat(Qt::PlainText);
    // The lines are aligned by their blanks, trailing ones included: the label is as wide as
    // its longest line with all of them, which its own size hint leaves out.
    int ancho = 0;
    for (const QString& linea : texto.split(QLatin1Char('\n')))
        ancho = std::max(ancho, l->fontMetrics().horizontalAdvance(linea));
    l->setMinimumWidth(ancho);
    return l;
}

} // namespace

// The rule id is fixed once, from the window's RegActual passed through VistaReglas::ReglaValida.
// The lists below expect Rules::EntradasActivar and SalidasActivar to be already gathered for this
// rule.
FrmReglasActivarSemiActivar::FrmReglasActivarSemiActivar(FrmReglas& Reglas, QWidget* parent)
    : QDialog(parent), IdRegla(VistaReglas::ReglaValida(S(), Reglas.RegActual)) {
    setObjectName(QStringLiteral("FrmReglasActivarSemiActivar"));
    setWindowTitle(QStringLiteral(" ¿ACTIVAR o SEMI-ACTIVAR Regla [") + QString::number(IdRegla) +
                   QStringLiteral("]?"));
    LblActivar = Etiqueta(
        this, "LblActivar",
        Lineas({"Existen dos posibilidades sobre la presente Regla:",
                "  - ACTIVAR TODO: Implica que aquellas entradas y/o salidas pasivas que forma "
                "la regla",
                "                  se activarán junto a la regla, pues es criterio "
                "indispensable que todas",
                "                  aquellas E/S que forman la regla han de estar activas para "
                "que la regla",
                "                  pueda estar en estado activo.", "",
                "    ¡ATENCIÓN!: Las variables de entrada y/o salida ",
                "                PASIVAS en los cuadros de abajo y",
                "                que vayan a ser activadas para establecer el estado activo",
                "                en la regla, provocarán que aquellas REGLAS",
                "                CON REFERENCIAS A LAS MISMAS VARIEN SU ESTADO."}));
    LblSemiActivar = Etiqueta(
        this, "LblSemiActivar",
        Lineas({"  - SEMIACTIVAR: Implica mantener la situación actual de las entradas",
                "                 y/o salidas pasivas que forman la regla.",
                "                 No podrá semiactivarse una Regla en la que todos las",
                "                 variables de su antecedente o consecuente estén inactivas."}));
    LblNoSemiActivar = Etiqueta(
        this, "LblNoSemiActivar",
        Lineas({"  ¡ATENCIÓN!:",
                "             Dado que están TODAS LAS ENTRADAS Y/O SALIDAS DESACTIVADAS, NO ES "
                "POSIBLE ",
                "             establecer EL ESTADO SEMI-ACTIVO, unicamente se podrá optar ",
                "             por activarla por completo o mantener el estado pasivo."}));
    // The warning is drawn in dark red and stays hidden unless ComprobarSemiActivar finds that the
    // rule cannot be semi-activated.
    QPalette rojo = LblNoSemiActivar->palette();
    rojo.setColor(QPalette::WindowText, Qt::darkRed);
    LblNoSemiActivar->setPalette(rojo);
    LblNoSemiActivar->hide();
    LblEntradas = Etiqueta(this, "LblEntradas", QStringLiteral(" Entradas pasivas:"));
    LblSalidas = Etiqueta(this, "LblSalidas", QStringLiteral(" Salidas pasivas:"));
    LstE = new QListWidget(this);
    LstE->setObjectName(QStringLiteral("LstE"));
    LstS = new QListWidget(this);
    LstS->setObjectName(QStringLiteral("LstS"));
    Imagen1 = new QLabel(this);
    Imagen1->setObjectName(QStringLiteral("Imagen1"));
    Imagen1->setPixmap(IconosReglas::Imagen(QStringLiteral("AoSemi"), 32));
    BotActivar = new QPushButton(QStringLiteral("&ACTIVAR TODO (Regla y Variables)"), this);
    BotActivar->setObjectName(QStringLiteral("BotActivar"));
    BotSemiActivar = new QPushButton(QStringLiteral("&SEMI-ACTIVAR (Regla)"), this);
    BotSemiActivar->setObjectName(QStringLiteral("BotSemiActivar"));
    BotCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BotCancelar->setObjectName(QStringLiteral("BotCancelar"));

    // Column 0 holds only the icon, kept at the top. The three explanations span columns 1 and 2,
    // and rows 3 and 4 put the inputs beside the outputs.
    auto* raiz = new QGridLayout();
    raiz->addWidget(Imagen1, 0, 0, Qt::AlignTop);
    raiz->addWidget(LblActivar, 0, 1, 1, 2);
    raiz->addWidget(LblSemiActivar, 1, 1, 1, 2);
    raiz->addWidget(LblNoSemiActivar, 2, 1, 1, 2);
    raiz->addWidget(LblEntradas, 3, 1);
    raiz->addWidget(LblSalidas, 3, 2);
    raiz->addWidget(LstE, 4, 1);
    raiz->addWidget(LstS, 4, 2);
    auto* botones = new QHBoxLayout;
    botones->addWidget(BotActivar);
    botones->addWidget(BotSemiActivar);
    // The stretch pushes "Cancelar" to the far end, away from the two choices.
    botones->addStretch(1);
    botones->addWidget(BotCancelar);
    // The explanations, aligned by their blanks, scroll where the screen is too narrow for
    // them; the buttons stay below.
    AreaDesplazableWidget::Envolver(this, raiz, botones);
    // Each list is capped at five text lines high, so a long list scrolls instead of growing the
    // dialog.
    LstE->setMaximumHeight(5 * fontMetrics().height());
    LstS->setMaximumHeight(5 * fontMetrics().height());

    // The loop stops at the smaller of the count and the list size, so a count of 3 over a
    // two-element list adds only two rows. Each row reads "E<index> -> name".
    for (int i = 0; i < Rules::NumEntradasActivar && i < Rules::EntradasActivar.size(); ++i) {
        const int e = Rules::EntradasActivar.at(i);
        LstE->addItem(QStringLiteral("E") + QString::number(e) + QStringLiteral(" -> ") +
                      InOut::NombreEoS(S(), CLASE_ENTRADA, e));
    }
    for (int i = 0; i < Rules::NumSalidasActivar && i < Rules::SalidasActivar.size(); ++i) {
        const int o = Rules::SalidasActivar.at(i);
        LstS->addItem(QStringLiteral("S") + QString::number(o) + QStringLiteral(" -> ") +
                      InOut::NombreEoS(S(), CLASE_SALIDA, o));
    }
    // Runs after the lists and buttons exist, because it may disable BotSemiActivar and show
    // LblNoSemiActivar.
    ComprobarSemiActivar();

    connect(BotActivar, &QPushButton::clicked, this,
            &FrmReglasActivarSemiActivar::BotActivar_Click);
    connect(BotSemiActivar, &QPushButton::clicked, this,
            &FrmReglasActivarSemiActivar::BotSemiActivar_Click);
    connect(BotCancelar, &QPushButton::clicked, this,
            &FrmReglasActivarSemiActivar::BotCancelar_Click);
    // The window is sized to its finished layout before it is centred.
    Colocacion::AjustarAlContenido(this, minimumSize());
    Utilities::CentrarFormulario(this, 0);
}

void FrmReglasActivarSemiActivar::ComprobarSemiActivar() {
    // An id outside the rule list is treated like a rule that cannot be semi-activated: the button
    // is disabled and the warning is shown.
    if (IdRegla >= 0 && IdRegla < S().Reglas.size() &&
        ComandosReglas::SemiActivable(S().Reglas.at(IdRegla)))
        return;
    BotSemiActivar->setEnabled(false);
    LblNoSemiActivar->show();
}

void FrmReglasActivarSemiActivar::BotActivar_Click() {
    // The id goes to ActivarTodo without a range check here, and the dialog closes as accepted.
    ComandosReglas::ActivarTodo(S(), IdRegla);
    accept();
}

void FrmReglasActivarSemiActivar::BotSemiActivar_Click() {
    // The state is set only for an id in range, but the dialog is accepted either way.
    if (IdRegla >= 0 && IdRegla < S().Reglas.size())
        S().Reglas[IdRegla].Estado = ER_SEMIACTIVA;
    accept();
}

// Nothing is changed, so the caller sees the system as it was.
void FrmReglasActivarSemiActivar::BotCancelar_Click() {
    reject();
}
