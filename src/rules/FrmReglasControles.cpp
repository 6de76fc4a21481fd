// The controls of the knowledge-base window, laid out in its fixed size, and the connections
// of their events.

#include "rules/FrmReglas.h"

#include "common/AreaDesplazableWidget.h"
#include "common/FocoQt.h"
#include "common/Plataforma.h"
#include "rules/IconosReglasQt.h"
#include "rules/ListaReglasQt.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Names and the icon key are decoded as Latin-1, while the header text is decoded as UTF-8, so a
// header with accented letters reads correctly.
QTreeWidget* NuevaLista(QWidget* padre, const char* nombre, const char* cabecera,
                        const char* icono) {
    return ListaReglas::NuevaLista(padre, QString::fromLatin1(nombre), QString::fromUtf8(cabecera),
                                   QString::fromLatin1(icono));
}

} // namespace

// Builds the whole window from top to bottom (toolbar, then a row with the rule tree and the rule
// panel, then the status bar) and connects every signal to its FrmReglas slot. The control
// pointers and the acciones and paneles maps are filled here, so this must run before anything
// that reads them.
void FrmReglas::CrearControles() {
    auto* raiz = new QVBoxLayout(this);
    // With no margin and no spacing, the toolbar and status bar reach the window's edges; only the
    // middle row gets its own 4-pixel margin.
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    ToolbarReglas = new QToolBar(this);
    ToolbarReglas->setObjectName(QStringLiteral("ToolbarReglas"));
    ToolbarReglas->setIconSize(QSize(20, 20));
    // Each key names the action's icon, its object name, its entry in acciones and the argument
    // passed to ToolbarReglas_ButtonClick. UNDO and ORG carry no text, only their tool tip.
    const struct {
        const char* clave;
        const char* texto;
        const char* ayuda;
    } botones[] = {
        {"AR", "Agregar regla...", "Agregar nueva regla a la base de conocimiento"},
        {"ER", "Eliminar regla...", "Eliminar regla actual de la base de conocimiento"},
        {"UNDO", "", "Permite recuperar la última regla borrada "},
        {"ORG", "", "Organizador de Reglas"},
    };
    for (const auto& b : botones) {
        const QString clave = QString::fromLatin1(b.clave);
        auto* a = ToolbarReglas->addAction(IconosReglas::Icono(clave), QString::fromUtf8(b.texto));
        // The description names the command; the button shows its picture and tool tip.
        a->setIconText(a->text());
        a->setObjectName(clave);
        a->setToolTip(QString::fromUtf8(b.ayuda));
        acciones.insert(clave, a);
        // The key is captured by value, so each action passes its own key and all four are handled
        // by one slot.
        connect(a, &QAction::triggered, this, [this, clave] { ToolbarReglas_ButtonClick(clave); });
    }
    ToolbarReglas->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolbarReglas->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    raiz->addWidget(ToolbarReglas);

    auto* centro = new QHBoxLayout;
    centro->setContentsMargins(4, 4, 4, 4);
    raiz->addLayout(centro, 1);

    ArbolReglas = new QTreeWidget(this);
    ArbolReglas->setObjectName(QStringLiteral("ArbolReglas"));
    ArbolReglas->setHeaderHidden(true);
    // The tree keeps one width, so any extra width of the window goes to the rule panel, which is
    // added with stretch 1.
    ArbolReglas->setFixedWidth(Plataforma::Pixeles(2900));
    // One row height for all: the tree of a large base is laid out without measuring each row.
    ArbolReglas->setUniformRowHeights(true);
    centro->addWidget(ArbolReglas);

    auto* derecha = new QGridLayout;
    derecha->setContentsMargins(0, 0, 0, 0);
    LblSinReglas = new QLabel(this);
    LblSinReglas->setObjectName(QStringLiteral("LblSinReglas"));
    LblSinReglas->setTextFormat(Qt::PlainText);
    LblSinReglas->setAlignment(Qt::AlignCenter);
    LblSinReglas->setFrameShape(QFrame::StyledPanel);
    LblSinReglas->setText(QStringLiteral("BASE DE CONOCIMIENTO SIN REGLAS"));
    LblSinReglas->hide();
    // LblSinReglas and FraRegla share grid cell (0,0): the label starts hidden, and one panel
    // stands in the other's place without the layout moving.
    derecha->addWidget(LblSinReglas, 0, 0);

    FraRegla = new QGroupBox(QStringLiteral(" REGLA [0] : "), this);
    FraRegla->setObjectName(QStringLiteral("FraRegla"));
    derecha->addWidget(FraRegla, 0, 0);
    auto* regla = new QGridLayout(FraRegla);
    regla->setContentsMargins(6, 4, 6, 4);
    regla->setVerticalSpacing(4);

    LstVistaAntecedente = NuevaLista(FraRegla, "LstVistaAntecedente", "Antecedente...", "Ant");
    LstVistaConsecuente = NuevaLista(FraRegla, "LstVistaConsecuente", "Consecuente...", "Con");
    // Builds the tool button at the side of each part of the rule, the button that opens that
    // part's constructor.
    auto nuevoConstructor = [this](const char* nombre, const char* ayuda, const char* icono) {
        auto* b = new QToolButton(FraRegla);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setToolTip(QString::fromUtf8(ayuda));
        b->setIcon(IconosReglas::Icono(QString::fromLatin1(icono)));
        b->setIconSize(QSize(20, 20));
        return b;
    };
    BotAntecedente = nuevoConstructor("BotAntecedente", "Constructor del Antecedente",
                                      "CONSTRUCTOR_ANTECEDENTE");
    BotConsecuente = nuevoConstructor("BotConsecuente", "Constructor del Consecuente",
                                      "CONSTRUCTOR_CONSECUENTE");
    // Side by side, or one above the other where only that shows their terms whole.
    listasRegla = new QBoxLayout(QBoxLayout::LeftToRight);
    // Each part is its list, stretched, beside its button, which is held at the top by the stretch
    // below it. Both parts get equal stretch, so the two lists share the width.
    for (auto [lista, boton] : {std::pair{LstVistaAntecedente, BotAntecedente},
                                std::pair{LstVistaConsecuente, BotConsecuente}}) {
        auto* parte = new QHBoxLayout;
        parte->addWidget(lista, 1);
        auto* columna = new QVBoxLayout;
        columna->addWidget(boton);
        columna->addStretch(1);
        parte->addLayout(columna);
        listasRegla->addLayout(parte, 1);
    }
    regla->addLayout(listasRegla, 0, 0, 1, 2);
    regla->setRowStretch(0, 1);

    Fra = new QGroupBox(FraRegla);
    Fra->setObjectName(QStringLiteral("Fra"));
    auto* estado = new QGridLayout(Fra);
    estado->setContentsMargins(6, 4, 6, 4);
    LblEstado = new QLabel(Fra);
    LblEstado->setObjectName(QStringLiteral("LblEstado"));
    LblEstado->setFixedSize(24, 24);
    LblEstadoTxt = new QLabel(Fra);
    LblEstadoTxt->setObjectName(QStringLiteral("LblEstadoTxt"));
    QFont negrita = LblEstadoTxt->font();
    negrita.setBold(true);
    LblEstadoTxt->setFont(negrita);
    Lbl = new QLabel(QStringLiteral(" Cambiar Estado:"), Fra);
    Lbl->setObjectName(QStringLiteral("Lbl"));
    LstOpcEstado = NuevaLista(Fra, "LstOpcEstado", "Tipos", "NADA");
    // The list of state options keeps one height whatever it holds.
    LstOpcEstado->setFixedHeight(Plataforma::Pixeles(1000));
    estado->addWidget(LblEstado, 0, 0);
    estado->addWidget(LblEstadoTxt, 0, 1);
    estado->addWidget(Lbl, 1, 0, 1, 2);
    estado->addWidget(LstOpcEstado, 2, 0, 1, 2);
    // The empty fourth row takes any spare height, so the icon, text and list stay packed at the
    // top of the box.
    estado->setRowStretch(3, 1);
    Fra->setFixedWidth(Plataforma::Pixeles(3200));
    // The state and the observations take the height they need; the rule's terms the rest.
    Fra->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    regla->addWidget(Fra, 1, 0);

    auto* obs = new QVBoxLayout;
    LblObservaciones = new QLabel(QStringLiteral(" Observaciones:"), FraRegla);
    LblObservaciones->setObjectName(QStringLiteral("LblObservaciones"));
    TxtObservaciones = new QPlainTextEdit(FraRegla);
    TxtObservaciones->setObjectName(QStringLiteral("TxtObservaciones"));
    // Ignored vertically: the box's own size hint never makes row 1 taller; it only fills the
    // height that row is given.
    TxtObservaciones->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // The box's events reach this window's eventFilter as well.
    TxtObservaciones->installEventFilter(this);
    // Whatever the edit (typed, cut, pasted, deleted, undone), leaving the box asks about it.
    Foco::AlEditar(TxtObservaciones, [this] { ObservacionesCambiadas = true; });
    obs->addWidget(LblObservaciones);
    obs->addWidget(TxtObservaciones, 1);
    regla->addLayout(obs, 1, 1);

    auto* navegar = new QHBoxLayout;
    BotAtras = new QPushButton(QStringLiteral(" R. Anterior"), FraRegla);
    BotAtras->setObjectName(QStringLiteral("BotAtras"));
    BotSgte = new QPushButton(QStringLiteral("R. Siguiente"), FraRegla);
    BotSgte->setObjectName(QStringLiteral("BotSgte"));
    LblIr = new QLabel(QStringLiteral(" Ir a Regla :"), FraRegla);
    LblIr->setObjectName(QStringLiteral("LblIr"));
    CBoxNReglas = new QComboBox(FraRegla);
    CBoxNReglas->setObjectName(QStringLiteral("CBoxNReglas"));
    // Room for at least 8 characters of rule number.
    CBoxNReglas->setMinimumContentsLength(8);
    // Sized for its longest number, not by measuring every entry of a large base.
    CBoxNReglas->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    navegar->addWidget(BotAtras);
    navegar->addWidget(BotSgte);
    navegar->addStretch(1);
    navegar->addWidget(LblIr);
    navegar->addWidget(CBoxNReglas);
    regla->addLayout(navegar, 2, 0, 1, 2);
    // The rule scrolls where the main window's area is too small for it.
    centro->addWidget(AreaDesplazableWidget::Nueva(this, derecha), 1);

    StaBarReglas = new QStatusBar(this);
    StaBarReglas->setObjectName(QStringLiteral("StaBarReglas"));
    StaBarReglas->setSizeGripEnabled(false);
    // The key is both the label's object name and its key in paneles. estirar 1 lets "Inf" take
    // the rest of the bar's width, while the other two hold at least 100 pixels each.
    const struct {
        const char* clave;
        const char* ayuda;
        const char* texto;
        int estirar;
    } paneles_[] = {
        {"Reg", "Regla actualmente seleccionada", "", 0},
        {"NReg", "Número total de reglas en la base de conocimiento", "", 0},
        {"Inf", "", kInfInicial, 1},
    };
    for (const auto& p : paneles_) {
        auto* l = new QLabel(QString::fromUtf8(p.texto), StaBarReglas);
        l->setObjectName(QString::fromLatin1(p.clave));
        l->setTextFormat(Qt::PlainText);
        l->setToolTip(QString::fromUtf8(p.ayuda));
        l->setMinimumWidth(p.estirar ? 0 : 100);
        StaBarReglas->addWidget(l, p.estirar);
        paneles.insert(QString::fromLatin1(p.clave), l);
    }
    raiz->addWidget(StaBarReglas);

    // A click or an activation (Enter, or a double click) both show the node's rule through the
    // same slot.
    connect(ArbolReglas, &QTreeWidget::itemClicked, this, &FrmReglas::ArbolReglas_NodeClick);
    connect(ArbolReglas, &QTreeWidget::itemActivated, this, &FrmReglas::ArbolReglas_NodeClick);
    // The press too: a press that takes the focus from the observations asks about them, and
    // the button may then be released over the question, so no click follows; the node the
    // press made current shows its rule all the same.
    connect(ArbolReglas, &QTreeWidget::itemPressed, this, &FrmReglas::ArbolReglas_NodeClick);
    // A change of current node, by keyboard as well, is handled apart from clicks.
    connect(ArbolReglas, &QTreeWidget::currentItemChanged, this,
            &FrmReglas::ArbolReglas_NodoActual);
    // Group nodes swap to the "CA" icon when opened and "CC" when closed. Every node, group or
    // not, is passed to AbrirVariable with its new state.
    connect(ArbolReglas, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* n) {
        if (n->data(0, kEsGrupo).toBool())
            n->setIcon(0, IconosReglas::Icono(QStringLiteral("CA")));
        AbrirVariable(n, true);
    });
    connect(ArbolReglas, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* n) {
        if (n->data(0, kEsGrupo).toBool())
            n->setIcon(0, IconosReglas::Icono(QStringLiteral("CC")));
        AbrirVariable(n, false);
    });
    connect(BotAtras, &QPushButton::clicked, this, &FrmReglas::BotAtras_Click);
    connect(BotSgte, &QPushButton::clicked, this, &FrmReglas::BotSgte_Click);
    connect(CBoxNReglas, &QComboBox::activated, this, &FrmReglas::CBoxNReglas_Click);
    connect(BotAntecedente, &QToolButton::clicked, this, &FrmReglas::BotAntecedente_Click);
    connect(BotConsecuente, &QToolButton::clicked, this, &FrmReglas::BotConsecuente_Click);
    // The viewports of both rule lists go through this window's eventFilter. Their headers take
    // clicks, so clicking "Antecedente..." or "Consecuente..." opens the same constructor as the
    // button beside it.
    for (QTreeWidget* l : {LstVistaAntecedente, LstVistaConsecuente}) {
        l->viewport()->installEventFilter(this);
        l->header()->setSectionsClickable(true);
    }
    connect(LstVistaAntecedente->header(), &QHeaderView::sectionClicked, this,
            &FrmReglas::BotAntecedente_Click);
    connect(LstVistaConsecuente->header(), &QHeaderView::sectionClicked, this,
            &FrmReglas::BotConsecuente_Click);
    // itemChanged also fires for checks set while the window loads its data; cargando drops those,
    // so only the user's own checks change the state.
    connect(LstOpcEstado, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* fila) {
        if (!cargando)
            LstOpcEstado_ItemCheck(fila);
    });
    LstOpcEstado->viewport()->installEventFilter(this);
    connect(LstOpcEstado, &QTreeWidget::itemClicked, this, &FrmReglas::LstOpcEstado_ItemClick);
    // Example: pasting text that takes the box past kMaxObservaciones characters keeps only the
    // first kMaxObservaciones and puts the cursor at the end. cargando is raised around
    // setPlainText because that call raises textChanged again, and this handler then returns at
    // its first test instead of cutting a second time.
    connect(TxtObservaciones, &QPlainTextEdit::textChanged, this, [this] {
        // The stored field holds 200 characters: the box takes no more.
        if (cargando || TxtObservaciones->toPlainText().size() <= kMaxObservaciones)
            return;
        cargando = true;
        TxtObservaciones->setPlainText(TxtObservaciones->toPlainText().left(kMaxObservaciones));
        // The cursor goes to the end, after the last character kept, so typing continues from
        // there.
        TxtObservaciones->moveCursor(QTextCursor::End);
        cargando = false;
    });
}
