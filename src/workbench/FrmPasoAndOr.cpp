/*
 * Shows the activation computation of one chosen rule as text, with its resulting degree and the
 * names of the system's And and Or operators. The constructor builds the widgets, connects item
 * clicks to LstReglas_ItemClick, and fills the list once through Form_Load from the rules
 * PasoAPaso::ReglasListadas returns. Each item stores the key "R<id>" as user data. Activar picks
 * the first item, and a click parses the id back from that key into ReglaActual and calls
 * MostrarRegla. MostrarRegla recomputes through PasoAPaso::CalcularRegla on Kernel::SistemaActual
 * every time. ItemRegla finds an item by the same key.
 */
#include "workbench/FrmPasoAndOr.h"

#include "common/FilasQt.h"
#include "common/Numeros.h"
#include "engine/InferEngine.h"
#include "model/InOut.h"
#include "model/Kernel.h"
#include "model/Rules.h"
#include "resources/Recursos.h"
#include "workbench/PasoAPaso.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

FrmPasoAndOr::FrmPasoAndOr(VentanasPrograma& Ventanas, QWidget* parent)
    : VentanaPasoQt(Ventanas, parent) {
    setObjectName(QStringLiteral("FrmPasoAndOr"));
    setWindowTitle(QString::fromUtf8("(2) Paso a paso [Activación Reglas (And/Or)]"));

    Label3 = Rotulo("Label3", QStringLiteral(" Seleccione la regla a calcular:"));
    LstReglas = new QTreeWidget(this);
    LstReglas->setObjectName(QStringLiteral("LstReglas"));
    LstReglas->setRootIsDecorated(false);
    LstReglas->setSelectionMode(QAbstractItemView::SingleSelection);
    LstReglas->setMinimumSize(560, 160);
    Label1 = Rotulo("Label1", QStringLiteral(" La regla seleccionada es:"));
    TxtBoxAnt = new QPlainTextEdit(this);
    TxtBoxAnt->setObjectName(QStringLiteral("TxtBoxAnt"));
    TxtBoxAnt->setReadOnly(true);
    // A long term wraps within the box, so its possibility never lies past the right edge.
    TxtBoxAnt->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TxtBoxAnt->setMinimumHeight(120);
    Label2 = Rotulo("Label2", QString::fromUtf8("Grado de Activación"));
    LblGActivacion = Rotulo("LblGActivacion", QString());
    LblGActivacion->setFrameShape(QFrame::Panel);
    LblGActivacion->setFrameShadow(QFrame::Sunken);
    LblGActivacion->setMinimumWidth(90);
    LblOpAnd = Rotulo("LblOpAnd", QString());
    LblOpOr = Rotulo("LblOpOr", QString());
    BotPasoAnterior =
        BotonPaso("BotPasoAnterior", QString::fromUtf8(" Ir a (1) Paso a paso [Comparación]..."),
                  PASO_COMPARACION);
    BotPasoSgte =
        BotonPaso("BotPasoSgte", QString::fromUtf8(" Ir a (3) Paso a paso [Implicación]..."),
                  PASO_IMPLICACION);

    auto* grado = new QHBoxLayout;
    grado->addWidget(Label2);
    grado->addWidget(LblGActivacion);
    grado->addStretch();
    grado->addWidget(LblOpAnd);
    grado->addSpacing(16);
    grado->addWidget(LblOpOr);
    auto* botones = new QHBoxLayout;
    botones->addWidget(BotPasoAnterior);
    botones->addStretch();
    botones->addWidget(BotPasoSgte);
    auto* todo = new QVBoxLayout;
    todo->addWidget(Label3);
    todo->addWidget(LstReglas, 1);
    todo->addWidget(Label1);
    todo->addWidget(TxtBoxAnt, 1);
    todo->addLayout(grado);
    Disponer(todo, botones);

    connect(LstReglas, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { LstReglas_ItemClick(item); });

    // Form_Load is called only here, so the rule list and the operator names reflect the system as
    // it was when the window was built.
    Form_Load();
}

void FrmPasoAndOr::Form_Load() {
    const Sistema& s = Kernel::SistemaActual;
    // One column keyed "REGLAS" without a caption.
    LstReglas->clear();
    LstReglas->setColumnCount(1);
    LstReglas->setHeaderLabels({QString()});
    LstReglas->headerItem()->setData(0, Qt::UserRole, QStringLiteral("REGLAS"));
    LstReglas->headerItem()->setIcon(0, Recursos::Icono(QStringLiteral("NADA")));
    LstReglas->header()->hide();
    for (int i : PasoAPaso::ReglasListadas(s)) {
        auto* item = new QTreeWidgetItem(LstReglas);
        item->setText(0, QStringLiteral("R[%1]: ").arg(i) + Rules::TextoRegla(s, i));
        // This key is the link between an item and its rule: rule 7 gets "R7", which ItemRegla
        // compares against and LstReglas_ItemClick parses back to 7.
        item->setData(0, Qt::UserRole, QStringLiteral("R%1").arg(i));
        // The icon is looked up from the rule's state text, so the list shows each rule's state
        // next to its text.
        item->setIcon(0, Recursos::Icono(InOut::TextoEstado(s, CLASE_REGLA, i)));
    }
    // Wide enough for the longest rule where the screen has room; a longer one ends in "…"
    // and shows whole as its tool tip.
    Filas::AnchoParaFilas(LstReglas, this);
    const OperadoresInferencia& m = s.MotorInferencia;
    // The operator names are taken from the codes stored in the system's MotorInferencia, so they
    // follow the system, not the rule shown.
    LblOpAnd->setText(QStringLiteral(" Op. And: ") + InferEngine::NombreOperadorTS(m.OpAND.Codigo));
    LblOpOr->setText(QStringLiteral(" Op. Or: ") + InferEngine::NombreOperadorTS(m.OpOR.Codigo));
}

QTreeWidgetItem* FrmPasoAndOr::ItemRegla(int IdRegla) const {
    const QString clave = QStringLiteral("R%1").arg(IdRegla);
    // A linear scan of the top-level items comparing keys; a rule that PasoAPaso::ReglasListadas
    // left out falls through to nullptr.
    for (int i = 0; i < LstReglas->topLevelItemCount(); ++i)
        if (LstReglas->topLevelItem(i)->data(0, Qt::UserRole).toString() == clave)
            return LstReglas->topLevelItem(i);
    return nullptr;
}

void FrmPasoAndOr::Activar() {
    // The first rule that takes part; with every rule passive nothing is shown.
    if (LstReglas->topLevelItemCount() > 0)
        LstReglas_ItemClick(LstReglas->topLevelItem(0));
}

void FrmPasoAndOr::LstReglas_ItemClick(QTreeWidgetItem* Item) {
    if (!Item)
        return;
    // Making the item current and selected lets the call from Activar look the same as a user's
    // click.
    LstReglas->setCurrentItem(Item);
    Item->setSelected(true);
    // mid(1) drops the leading "R" before parsing, so "R12" becomes 12.
    ReglaActual = Item->data(0, Qt::UserRole).toString().mid(1).toInt();
    MostrarRegla(ReglaActual);
}

void FrmPasoAndOr::MostrarRegla(int IdRegla) {
    Sistema& s = Kernel::SistemaActual;
    // Nothing is cached: the possibilities and the degree come from the current inputs.
    QString texto = PasoAPaso::CalcularRegla(s, IdRegla);
    // Each CRLF pair in the computed text is turned into a single "\n" before display.
    TxtBoxAnt->setPlainText(texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The degree is read after CalcularRegla has run, so it matches the text just shown; at()
    // requires IdRegla to index s.Reglas.
    LblGActivacion->setText(Numeros::General(s.Reglas.at(IdRegla).GradoActivacion));
}
