// The controls of the rule constructor and the connections of their events.

#include "rules/FrmReglasConstructor.h"

#include "common/AreaDesplazableWidget.h"
#include "common/Plataforma.h"
#include "common/TextoElididoWidget.h"
#include "common/UtilitiesQt.h"
#include "rules/IconosReglasQt.h"
#include "rules/ListaReglasQt.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget* NuevaLista(QWidget* padre, const char* nombre) {
    return ListaReglas::NuevaLista(padre, QString::fromLatin1(nombre), QStringLiteral("Tipos"),
                                   QStringLiteral("N"));
}

} // namespace

void FrmReglasConstructor::CrearControles() {
    auto* columnas = new QHBoxLayout;

    // Variables and labels.
    auto* izquierda = new QVBoxLayout;
    auto* cabeceraEoS = new QHBoxLayout;
    LblEoSIcono = new QLabel(this);
    LblEoSIcono->setObjectName(QStringLiteral("LblEoSIcono"));
    LblEoS = new QLabel(QStringLiteral("Entradas disponibles:"), this);
    LblEoS->setObjectName(QStringLiteral("LblEoS"));
    cabeceraEoS->addWidget(LblEoSIcono);
    cabeceraEoS->addWidget(LblEoS, 1);
    izquierda->addLayout(cabeceraEoS);
    LstEoS = NuevaLista(this, "LstEoS");
    LblEoS->setBuddy(LstEoS);
    izquierda->addWidget(LstEoS, 1);
    LblEtiquetas = new QLabel(QStringLiteral(" Etiquetas disponibles:"), this);
    LblEtiquetas->setObjectName(QStringLiteral("LblEtiquetas"));
    izquierda->addWidget(LblEtiquetas);
    LstEtiquetas = NuevaLista(this, "LstEtiquetas");
    izquierda->addWidget(LstEtiquetas, 1);
    columnas->addLayout(izquierda, 3);

    // The term being formed, the negation, the connective and the two arrows.
    columnaCentral = new QWidget(this);
    auto* centro = new QVBoxLayout(columnaCentral);
    centro->setContentsMargins(0, 0, 0, 0);
    FraTermino = new QGroupBox(this);
    FraTermino->setObjectName(QStringLiteral("FraTermino"));
    auto* termino = new QVBoxLayout(FraTermino);
    LblFraTermino = new QLabel(QStringLiteral("Término: "), FraTermino);
    LblFraTermino->setObjectName(QStringLiteral("LblFraTermino"));
    // A term is a variable, "ES" or "NO ES", and a label: three lines, each name whole or
    // ended in "…" (the whole term in the tool tip), and the room for all three from the start,
    // so the window keeps its size whatever term is formed.
    LblTermino = new TextoElididoWidget(QString(), FraTermino);
    LblTermino->setObjectName(QStringLiteral("LblTermino"));
    LblTermino->FijarRenglones(3);
    LblTermino->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont negrita = LblTermino->font();
    negrita.setBold(true);
    LblTermino->setFont(negrita);
    termino->addWidget(LblFraTermino);
    termino->addWidget(LblTermino);
    centro->addWidget(FraTermino);
    OpNot = new QCheckBox(QStringLiteral(" Op. NOT (&Negación de término)"), this);
    OpNot->setObjectName(QStringLiteral("OpNot"));
    OpNot->installEventFilter(this);
    centro->addWidget(OpNot);
    FraTipoOperador = new QGroupBox(QStringLiteral(" Operador entre todos los términos "), this);
    FraTipoOperador->setObjectName(QStringLiteral("FraTipoOperador"));
    auto* operador = new QVBoxLayout(FraTipoOperador);
    OpAnd = new QRadioButton(QStringLiteral(" Op. AND (Y)"), FraTipoOperador);
    OpAnd->setObjectName(QStringLiteral("OpAnd"));
    OpOr = new QRadioButton(QStringLiteral(" Op. OR (O)"), FraTipoOperador);
    OpOr->setObjectName(QStringLiteral("OpOr"));
    operador->addWidget(OpAnd);
    operador->addWidget(OpOr);
    centro->addWidget(FraTipoOperador);
    BotAgregar = new QPushButton(QStringLiteral(">>"), this);
    BotAgregar->setObjectName(QStringLiteral("BotAgregar"));
    BotEliminar = new QPushButton(QStringLiteral("<<"), this);
    BotEliminar->setObjectName(QStringLiteral("BotEliminar"));
    centro->addStretch(1);
    centro->addWidget(BotAgregar);
    centro->addWidget(BotEliminar);
    centro->addStretch(1);
    columnas->addWidget(columnaCentral);
    // The middle column keeps one width whatever part is built and whether the negation is on
    // show: its laid-out width, or what its widest control needs in the font in force (the
    // terms the names form widen it further, AjustarAnchos).
    anchoColumnaDiseno = std::max(Plataforma::Pixeles(3400), columnaCentral->sizeHint().width());
    columnaCentral->setFixedWidth(anchoColumnaDiseno);

    // The part being built.
    auto* derecha = new QVBoxLayout;
    auto* cabeceraAoC = new QHBoxLayout;
    LblAoCIcono = new QLabel(this);
    LblAoCIcono->setObjectName(QStringLiteral("LblAoCIcono"));
    LblAoC = new QLabel(QStringLiteral("&Antecedente:"), this);
    LblAoC->setObjectName(QStringLiteral("LblAoC"));
    cabeceraAoC->addWidget(LblAoCIcono);
    cabeceraAoC->addWidget(LblAoC, 1);
    derecha->addLayout(cabeceraAoC);
    LstAoC = NuevaLista(this, "LstAoC");
    LblAoC->setBuddy(LstAoC);
    derecha->addWidget(LstAoC, 1);
    LblMsg = new QLabel(this);
    LblMsg->setObjectName(QStringLiteral("LblMsg"));
    LblMsg->setTextFormat(Qt::PlainText);
    LblMsg->setWordWrap(true);
    // Its column may be narrow: no word of the message stands alone on its last line.
    Utilities::EvitarPalabrasSueltas(LblMsg);
    derecha->addWidget(LblMsg);
    columnas->addLayout(derecha, 4);

    FraSeparadora = new QFrame(this);
    FraSeparadora->setObjectName(QStringLiteral("FraSeparadora"));
    FraSeparadora->setFrameShape(QFrame::HLine);
    auto* botones = new QHBoxLayout;
    BotAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    BotCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BotCancelar->setObjectName(QStringLiteral("BotCancelar"));
    botones->addStretch(1);
    botones->addWidget(BotAceptar);
    botones->addWidget(BotCancelar);
    auto* pie = new QVBoxLayout;
    pie->addWidget(FraSeparadora);
    pie->addLayout(botones);
    // The three columns scroll where the screen is too small for them; the buttons stay below.
    AreaDesplazableWidget::Envolver(this, columnas, pie);

    OpNot->hide();
    OpNot->setEnabled(false);
    BotAgregar->setEnabled(false);
    BotEliminar->setEnabled(false);

    connect(LstEoS, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* f) {
        if (!cargando)
            LstEoS_ItemCheck(f);
    });
    connect(LstEoS, &QTreeWidget::itemClicked, this, &FrmReglasConstructor::LstEoS_ItemClick);
    connect(LstEtiquetas, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* f) {
        if (!cargando)
            LstEtiquetas_ItemClick(f);
    });
    connect(LstEtiquetas, &QTreeWidget::itemClicked, this,
            &FrmReglasConstructor::LstEtiquetas_ItemClick);
    connect(OpNot, &QCheckBox::clicked, this, &FrmReglasConstructor::OpNot_Click);
    connect(OpAnd, &QRadioButton::clicked, this, &FrmReglasConstructor::OpAnd_Click);
    connect(OpOr, &QRadioButton::clicked, this, &FrmReglasConstructor::OpOr_Click);
    // An option that receives the focus becomes the chosen one.
    OpAnd->installEventFilter(this);
    OpOr->installEventFilter(this);
    connect(BotAgregar, &QPushButton::clicked, this, &FrmReglasConstructor::BotAgregar_Click);
    connect(LstAoC, &QTreeWidget::itemClicked, this, &FrmReglasConstructor::LstAoC_ItemClick);
    connect(BotEliminar, &QPushButton::clicked, this, &FrmReglasConstructor::BotEliminar_Click);
    // The selection moved with the keyboard chooses its row as a click does, so the term
    // formed and the term removed are always those of the rows on show.
    for (auto [lista, manejador] :
         {std::pair{LstEoS, &FrmReglasConstructor::LstEoS_ItemClick},
          std::pair{LstEtiquetas, &FrmReglasConstructor::LstEtiquetas_ItemClick},
          std::pair{LstAoC, &FrmReglasConstructor::LstAoC_ItemClick}}) {
        connect(lista, &QTreeWidget::itemSelectionChanged, this, [this, lista, manejador] {
            const QList<QTreeWidgetItem*> elegidas = lista->selectedItems();
            if (!cargando && !elegidas.isEmpty())
                (this->*manejador)(elegidas.first());
        });
    }
    connect(BotAceptar, &QPushButton::clicked, this, &FrmReglasConstructor::BotAceptar_Click);
    connect(BotCancelar, &QPushButton::clicked, this, &FrmReglasConstructor::BotCancelar_Click);
}
