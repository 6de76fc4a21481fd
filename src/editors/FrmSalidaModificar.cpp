#include "editors/FrmSalidaModificar.h"

#include "common/ColocacionQt.h"
#include "editors/PestanaConcresorQt.h"
#include "engine/Defuzzy.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The narrowest the formula's picture gets where the screen is narrow: still readable.
constexpr int kAnchoMinimoFormula = 300;
} // namespace

FrmSalidaModificar::~FrmSalidaModificar() {
    // Its handlers ask this editor for the output: they go first.
    delete Concresor;
    Concresor = nullptr;
}

FrmSalidaModificar::FrmSalidaModificar(VentanasPrograma& Ventanas, QWidget* parent)
    : FrmModificarVariable(CLASE_SALIDA, Ventanas, parent) {
    InicializarControles();
    // Wired once the list is filled, so filling it asks nothing.
    Concresor = new PestanaConcresorQt(LstTConcresores, PBoxEquation, LblCom, BotInf,
                                       Kernel::SistemaActual, [this] { return IdSalida; });
    // The defuzzifier tab needs more width than the general design gives: its page is hidden
    // behind the first one, so its layouts are told by hand.
    const auto releer = [this] {
        for (QWidget* w = LstTConcresores; w; w = w->parentWidget()) {
            w->updateGeometry();
            if (w->layout()) {
                w->layout()->invalidate();
                w->layout()->activate();
            }
        }
    };
    releer();
    // On a narrow screen the formula gives up width, down to the smallest it is drawn at, so
    // that no tab scrolls sideways.
    if (const int falta = Colocacion::AnchoQueFalta(this)) {
        PBoxEquation->setMinimumWidth(
            std::max(kAnchoMinimoFormula, PBoxEquation->minimumWidth() - falta));
        releer();
    }
}

QWidget* FrmSalidaModificar::ConstruirSegunda(QFrame* Marco) {
    auto* w = new QWidget(Marco);
    LstTConcresores = NuevaLista(w, QStringLiteral("LstTConcresores"), true);
    for (int codigo : ListasEditor::CodigosConcresor()) {
        const QString nombre = Defuzzy::NombreConcresor(codigo);
        auto* item = new QTreeWidgetItem(LstTConcresores);
        item->setText(0, nombre);
        item->setData(0, Qt::UserRole, nombre);
        item->setIcon(0, Recursos::Icono(QStringLiteral("CO")));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    AjustarListaFormas(LstTConcresores);
    PBoxEquation = new QLabel(w);
    PBoxEquation->setObjectName(QStringLiteral("PBoxEquation"));
    PBoxEquation->setMinimumSize(kAnchoMinimoFormula, 150);
    PBoxEquation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PBoxEquation->setFrameShape(QFrame::StyledPanel);
    LblCom = new QLabel(w);
    LblCom->setObjectName(QStringLiteral("LblCom"));
    LblCom->setWordWrap(true);
    LblCom->setTextFormat(Qt::PlainText);
    LblCom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BotInf = new QPushButton(QStringLiteral("Más información..."), w);
    BotInf->setObjectName(QStringLiteral("BotInf"));
    BotInf->setAutoDefault(false);

    auto etiqueta = [w](const char* nombre, const char* texto) {
        auto* l = new QLabel(QString::fromUtf8(texto), w);
        l->setObjectName(QString::fromLatin1(nombre));
        return l;
    };
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(etiqueta("LblTD", " Tipos:"));
    izquierda->addWidget(LstTConcresores, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(etiqueta("Label4", "Expresión:"));
    derecha->addWidget(PBoxEquation, 3);
    derecha->addWidget(etiqueta("Label6", "Comentarios:"));
    derecha->addWidget(LblCom, 1);
    derecha->addWidget(BotInf, 0, Qt::AlignRight);
    auto* fila = new QHBoxLayout(w);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addLayout(izquierda, 2);
    fila->addLayout(derecha, 3);
    return w;
}

void FrmSalidaModificar::CargarConcresor() {
    HabilitarMarco(1);
    if (VariableValida() && Concresor)
        Concresor->CargarConcresor();
}
