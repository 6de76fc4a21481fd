#include "rules/FrmReglas.h"

#include "common/Plataforma.h"
#include "model/Kernel.h"
#include "model/Rules.h"
#include "rules/ComandosReglas.h"
#include "rules/FrmReglasActivarSemiActivar.h"
#include "rules/FrmReglasConstructor.h"
#include "rules/FrmReglasOrganizar.h"
#include "rules/FrmReglasPosicion.h"
#include "rules/IconosReglasQt.h"
#include "rules/VistaReglas.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kClave = Qt::UserRole;
constexpr int kEsGrupo = Qt::UserRole + 1;
constexpr int kMaxObservaciones = 200;

Sistema& S() {
    return Kernel::SistemaActual;
}

void Filas(QTreeWidget* lista, const QList<VistaReglas::Fila>& filas) {
    lista->clear();
    for (const VistaReglas::Fila& f : filas) {
        auto* item = new QTreeWidgetItem(lista, QStringList{f.Texto});
        item->setData(0, kClave, f.Clave);
        if (!f.Icono.isEmpty())
            item->setIcon(0, IconosReglas::Icono(f.Icono));
        QFont fuente = item->font(0);
        fuente.setBold(f.Negrita);
        item->setFont(0, fuente);
    }
}

QTreeWidget* NuevaLista(QWidget* padre, const char* nombre, const QString& cabecera,
                        const QString& icono) {
    auto* l = new QTreeWidget(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setColumnCount(1);
    l->setRootIsDecorated(false);
    l->setHeaderLabels({cabecera});
    l->headerItem()->setIcon(0, IconosReglas::Icono(icono));
    l->header()->setStretchLastSection(true);
    return l;
}

} // namespace

FrmReglas::FrmReglas(VentanasPrograma& Ventanas, QWidget* parent)
    : QWidget(parent), ventanas(Ventanas) {
    setObjectName(QStringLiteral("FrmReglas"));
    setWindowTitle(QStringLiteral(" Reglas - Base de Conocimiento del ") + QStringLiteral("QOR"));
    setWindowIcon(IconosReglas::Icono(QStringLiteral("REGLAS")));
    CrearControles();
    setFixedSize(Plataforma::Pixeles(11040), Plataforma::Pixeles(6240));
    Accion(QStringLiteral("UNDO"))->setEnabled(false);
}

FrmReglas::~FrmReglas() = default;

void FrmReglas::CrearControles() {
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    ToolbarReglas = new QToolBar(this);
    ToolbarReglas->setObjectName(QStringLiteral("ToolbarReglas"));
    ToolbarReglas->setIconSize(QSize(20, 20));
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
        a->setObjectName(clave);
        a->setToolTip(QString::fromUtf8(b.ayuda));
        acciones.insert(clave, a);
        connect(a, &QAction::triggered, this, [this, clave] { ToolbarReglas_ButtonClick(clave); });
    }
    ToolbarReglas->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolbarReglas->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    raiz->addWidget(ToolbarReglas);

    auto* centro = new QHBoxLayout;
    centro->setContentsMargins(4, 4, 4, 4);
    raiz->addLayout(centro, 1);

    ArbolReglas = new QTreeWidget(this);
    ArbolReglas->setObjectName(QStringLiteral("ArbolReglas"));
    ArbolReglas->setHeaderHidden(true);
    ArbolReglas->setFixedWidth(Plataforma::Pixeles(2900));
    centro->addWidget(ArbolReglas);

    auto* derecha = new QGridLayout;
    centro->addLayout(derecha, 1);
    LblSinReglas = new QLabel(this);
    LblSinReglas->setObjectName(QStringLiteral("LblSinReglas"));
    LblSinReglas->setTextFormat(Qt::PlainText);
    LblSinReglas->setAlignment(Qt::AlignCenter);
    LblSinReglas->setFrameShape(QFrame::StyledPanel);
    LblSinReglas->setText(QStringLiteral("BASE DE CONOCIMIENTO SIN REGLAS"));
    LblSinReglas->hide();
    derecha->addWidget(LblSinReglas, 0, 0);

    FraRegla = new QGroupBox(QStringLiteral(" REGLA [0] : "), this);
    FraRegla->setObjectName(QStringLiteral("FraRegla"));
    derecha->addWidget(FraRegla, 0, 0);
    auto* regla = new QGridLayout(FraRegla);
    regla->setContentsMargins(6, 4, 6, 4);
    regla->setVerticalSpacing(4);

    LstVistaAntecedente = NuevaLista(FraRegla, "LstVistaAntecedente",
                                     QStringLiteral("Antecedente..."), QStringLiteral("Ant"));
    LstVistaConsecuente = NuevaLista(FraRegla, "LstVistaConsecuente",
                                     QStringLiteral("Consecuente..."), QStringLiteral("Con"));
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
    auto* listas = new QHBoxLayout;
    for (auto [lista, boton] : {std::pair{LstVistaAntecedente, BotAntecedente},
                                std::pair{LstVistaConsecuente, BotConsecuente}}) {
        listas->addWidget(lista, 1);
        auto* columna = new QVBoxLayout;
        columna->addWidget(boton);
        columna->addStretch(1);
        listas->addLayout(columna);
    }
    regla->addLayout(listas, 0, 0, 1, 2);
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
    LstOpcEstado = NuevaLista(Fra, "LstOpcEstado", QStringLiteral("Tipos"), QStringLiteral("NADA"));
    LstOpcEstado->setFixedHeight(Plataforma::Pixeles(1200));
    estado->addWidget(LblEstado, 0, 0);
    estado->addWidget(LblEstadoTxt, 0, 1);
    estado->addWidget(Lbl, 1, 0, 1, 2);
    estado->addWidget(LstOpcEstado, 2, 0, 1, 2);
    estado->setRowStretch(3, 1);
    Fra->setFixedWidth(Plataforma::Pixeles(3200));
    regla->addWidget(Fra, 1, 0);

    auto* obs = new QVBoxLayout;
    LblObservaciones = new QLabel(QStringLiteral(" Observaciones:"), FraRegla);
    LblObservaciones->setObjectName(QStringLiteral("LblObservaciones"));
    TxtObservaciones = new QPlainTextEdit(FraRegla);
    TxtObservaciones->setObjectName(QStringLiteral("TxtObservaciones"));
    TxtObservaciones->installEventFilter(this);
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
    CBoxNReglas->setMinimumContentsLength(8);
    navegar->addWidget(BotAtras);
    navegar->addWidget(BotSgte);
    navegar->addStretch(1);
    navegar->addWidget(LblIr);
    navegar->addWidget(CBoxNReglas);
    regla->addLayout(navegar, 2, 0, 1, 2);

    StaBarReglas = new QStatusBar(this);
    StaBarReglas->setObjectName(QStringLiteral("StaBarReglas"));
    StaBarReglas->setSizeGripEnabled(false);
    const struct {
        const char* clave;
        const char* ayuda;
        const char* texto;
        int estirar;
    } paneles_[] = {
        {"Reg", "Regla actualmente seleccionada", "", 0},
        {"NReg", "Número total de reglas en la base de conocimiento", "", 0},
        {"Inf", "", "Base de Conocimiento", 1},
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

    connect(ArbolReglas, &QTreeWidget::itemClicked, this, &FrmReglas::ArbolReglas_NodeClick);
    connect(ArbolReglas, &QTreeWidget::itemActivated, this, &FrmReglas::ArbolReglas_NodeClick);
    connect(ArbolReglas, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* n) {
        if (n->data(0, kEsGrupo).toBool())
            n->setIcon(0, IconosReglas::Icono(QStringLiteral("CA")));
    });
    connect(ArbolReglas, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* n) {
        if (n->data(0, kEsGrupo).toBool())
            n->setIcon(0, IconosReglas::Icono(QStringLiteral("CC")));
    });
    connect(BotAtras, &QPushButton::clicked, this, &FrmReglas::BotAtras_Click);
    connect(BotSgte, &QPushButton::clicked, this, &FrmReglas::BotSgte_Click);
    connect(CBoxNReglas, &QComboBox::activated, this, &FrmReglas::CBoxNReglas_Click);
    connect(BotAntecedente, &QToolButton::clicked, this, &FrmReglas::BotAntecedente_Click);
    connect(BotConsecuente, &QToolButton::clicked, this, &FrmReglas::BotConsecuente_Click);
    for (QTreeWidget* l : {LstVistaAntecedente, LstVistaConsecuente}) {
        l->viewport()->installEventFilter(this);
        l->header()->setSectionsClickable(true);
    }
    connect(LstVistaAntecedente->header(), &QHeaderView::sectionClicked, this,
            &FrmReglas::BotAntecedente_Click);
    connect(LstVistaConsecuente->header(), &QHeaderView::sectionClicked, this,
            &FrmReglas::BotConsecuente_Click);
    connect(LstOpcEstado, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* fila) {
        if (!cargando)
            LstOpcEstado_ItemCheck(fila);
    });
    LstOpcEstado->viewport()->installEventFilter(this);
    connect(LstOpcEstado, &QTreeWidget::itemClicked, this, &FrmReglas::LstOpcEstado_ItemClick);
    connect(TxtObservaciones, &QPlainTextEdit::textChanged, this, [this] {
        // The stored field holds 200 characters: the box takes no more.
        if (cargando || TxtObservaciones->toPlainText().size() <= kMaxObservaciones)
            return;
        cargando = true;
        TxtObservaciones->setPlainText(TxtObservaciones->toPlainText().left(kMaxObservaciones));
        TxtObservaciones->moveCursor(QTextCursor::End);
        cargando = false;
    });
}

QString FrmReglas::Panel(const QString& Clave) const {
    QLabel* l = paneles.value(Clave);
    return l ? l->text() : QString();
}

void FrmReglas::Inf(const QString& Texto) {
    paneles.value(QStringLiteral("Inf"))->setText(Texto);
}

// ---- Display ------------------------------------------------------------------------------

void FrmReglas::CargarArbolReglas() {
    ArbolReglas->clear();
    nodos.clear();
    for (const VistaReglas::Nodo& n : VistaReglas::NodosArbol(S())) {
        QTreeWidgetItem* padre = nodos.value(n.Padre);
        auto* item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(ArbolReglas);
        item->setText(0, n.Texto);
        item->setData(0, kClave, n.Clave);
        item->setData(0, kEsGrupo, n.EsGrupo);
        item->setIcon(0, IconosReglas::Icono(n.Icono));
        nodos.insert(n.Clave, item);
        if (n.Expandido)
            item->setExpanded(true);
    }
    ventanas.ActualizarMenuReglas();
}

void FrmReglas::MostrarVacia() {
    FraRegla->hide();
    LblSinReglas->show();
    Accion(QStringLiteral("ER"))->setEnabled(false);
    Accion(QStringLiteral("ORG"))->setEnabled(false);
    const bool construibles = Rules::ReglasConstruibles(S());
    Accion(QStringLiteral("AR"))->setEnabled(construibles);
    LblSinReglas->setText(VistaReglas::TextoSinReglas(construibles));
}

void FrmReglas::CargarRegla(int IdRegla) {
    const int n = Rules::NumReglas(S());
    if (n < 1) {
        MostrarVacia();
        return;
    }
    IdRegla = VistaReglas::ReglaValida(S(), IdRegla);
    const VistaReglas::Navegacion nav = VistaReglas::NavegacionRegla(IdRegla, n);
    LblSinReglas->hide();
    FraRegla->show();
    Accion(QStringLiteral("AR"))->setEnabled(true);
    // A rule on show can be deleted, also after the base was empty at an earlier activation.
    Accion(QStringLiteral("ER"))->setEnabled(true);
    Accion(QStringLiteral("ORG"))->setEnabled(nav.Organizar);
    RegActual = IdRegla;
    BotAtras->setEnabled(nav.Atras);
    BotSgte->setEnabled(nav.Siguiente);
    paneles.value(QStringLiteral("Reg"))->setText(VistaReglas::TextoPanelRegla(IdRegla, n, true));
    paneles.value(QStringLiteral("NReg"))->setText(VistaReglas::TextoPanelNumero(n, true));
    FraRegla->setTitle(QStringLiteral(" REGLA [") + QString::number(IdRegla) +
                       QStringLiteral("] : "));
    CargarOpcionesEstado(IdRegla);
    cargando = true;
    TxtObservaciones->setPlainText(S().Reglas.at(IdRegla).Observaciones.trimmed());
    cargando = false;
    ObservacionesCambiadas = false;
    Filas(LstVistaAntecedente, VistaReglas::FilasAntecedente(S(), IdRegla));
    Filas(LstVistaConsecuente, VistaReglas::FilasConsecuente(S(), IdRegla));
}

void FrmReglas::CargarOpcionesEstado(int IdRegla) {
    if (IdRegla < 0 || IdRegla >= S().Reglas.size())
        return;
    cargando = true;
    // A tick on a row changes the rule's state and so reloads this list while Qt is still
    // inside that row's own change: the old rows leave the list now and are deleted once the
    // event that ticked them is over.
    QList<QTreeWidgetItem*> anteriores;
    while (LstOpcEstado->topLevelItemCount() > 0)
        anteriores.append(LstOpcEstado->takeTopLevelItem(0));
    if (!anteriores.isEmpty())
        QTimer::singleShot(0, qApp, [anteriores] { qDeleteAll(anteriores); });
    const VistaReglas::EstadoMostrado e = VistaReglas::Estado(S().Reglas.at(IdRegla).Estado);
    if (e.Valido) {
        LblEstado->setPixmap(IconosReglas::Imagen(e.Imagen, 24));
        LblEstadoTxt->setText(e.Texto);
    }
    for (const VistaReglas::OpcionEstado& o : e.Opciones) {
        auto* item = new QTreeWidgetItem(LstOpcEstado, QStringList{o.Texto});
        item->setData(0, kClave, o.Clave);
        item->setIcon(0, IconosReglas::Icono(o.Icono));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    cargando = false;
}

void FrmReglas::CargarComboReglas() {
    cargando = true;
    CBoxNReglas->clear();
    const int n = Rules::NumReglas(S());
    CBoxNReglas->addItems(VistaReglas::EntradasComboReglas(n));
    CBoxNReglas->setCurrentIndex(n < 1 ? 0 : -1);
    cargando = false;
}

void FrmReglas::ActualizarBarraEstadoReglas() {
    const int n = Rules::NumReglas(S());
    paneles.value(QStringLiteral("Reg"))
        ->setText(VistaReglas::TextoPanelRegla(RegActual, n, false));
    paneles.value(QStringLiteral("NReg"))->setText(VistaReglas::TextoPanelNumero(n, false));
    Inf(QString());
}

void FrmReglas::SeleccionarNodoRegla(const QString& Clave) {
    const VistaReglas::Seleccion sel = VistaReglas::SeleccionarNodo(S(), Clave);
    if (sel.Accion == VistaReglas::Seleccion::Ayuda)
        Inf(sel.Texto);
    else if (sel.Accion == VistaReglas::Seleccion::Regla)
        CargarRegla(sel.IdRegla);
}

// ---- Navigation ---------------------------------------------------------------------------

void FrmReglas::Form_Activate() {
    CargarArbolReglas();
    CargarComboReglas();
    CargarRegla(RegActual);
}

void FrmReglas::ArbolReglas_NodeClick(QTreeWidgetItem* Nodo) {
    if (Nodo)
        SeleccionarNodoRegla(Nodo->data(0, kClave).toString());
}

void FrmReglas::BotAtras_Click() {
    CargarRegla(RegActual - 1);
}

void FrmReglas::BotSgte_Click() {
    CargarRegla(RegActual + 1);
}

void FrmReglas::CBoxNReglas_Click(int Indice) {
    if (cargando || Rules::NumReglas(S()) < 1 || Indice < 0)
        return;
    bool ok = false;
    const int n = CBoxNReglas->itemText(Indice).toInt(&ok);
    if (ok)
        CargarRegla(n);
}

// ---- Window life --------------------------------------------------------------------------

void FrmReglas::Reiniciar() {
    RegActual = 0;
    PosicionDeshacer = 0;
    QConstruir = 0;
    NuevaReglaSinTerminos = false;
    for (const char* clave : {"AR", "ER", "ORG"})
        Accion(QString::fromLatin1(clave))->setEnabled(true);
    Accion(QStringLiteral("UNDO"))->setEnabled(false);
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
        marco->hide();
    else
        hide();
}

void FrmReglas::closeEvent(QCloseEvent* e) {
    if (cerrable) {
        e->accept();
        return;
    }
    // The close box only hides the window; it keeps its rule and its undo.
    e->ignore();
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
        marco->hide();
    else
        hide();
}

void FrmReglas::ConectarActivacion() {
    auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!marco || marco == marcoConectado)
        return;
    marcoConectado = marco;
    connect(marco, &QMdiSubWindow::aboutToActivate, this, &FrmReglas::Form_Activate);
}

void FrmReglas::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    ConectarActivacion();
}

void FrmReglas::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ParentChange)
        ConectarActivacion();
    if (e->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        Form_Activate();
}

bool FrmReglas::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == TxtObservaciones) {
        if (Evento->type() == QEvent::KeyPress) {
            Kernel::ArchivoActual.Modificado = true;
            if (!static_cast<QKeyEvent*>(Evento)->text().isEmpty())
                ObservacionesCambiadas = true;
        } else if (Evento->type() == QEvent::FocusOut) {
            TxtObservaciones_LostFocus();
        }
    } else if (Evento->type() == QEvent::MouseButtonPress && Objeto == LstOpcEstado->viewport()) {
        checkAtendido = false;
    } else if (Evento->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(Evento)->button() == Qt::LeftButton) {
        if (Objeto == LstVistaAntecedente->viewport()) {
            QTimer::singleShot(0, this, &FrmReglas::BotAntecedente_Click);
        } else if (Objeto == LstVistaConsecuente->viewport()) {
            QTimer::singleShot(0, this, &FrmReglas::BotConsecuente_Click);
        }
    }
    return QWidget::eventFilter(Objeto, Evento);
}
