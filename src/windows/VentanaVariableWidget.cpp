#include "windows/VentanaVariableWidget.h"

#include "common/ArbolQt.h"
#include "common/AreaDibujoWidget.h"
#include "common/Plataforma.h"
#include "common/TextoElididoWidget.h"
#include "common/UtilitiesQt.h"
#include "geometry/Graphs.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"
#include "shell/SubMain.h"
#include "windows/ArbolVariable.h"

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include <algorithm>

using Plataforma::Pixeles;

namespace {

constexpr int kMargen = 4;
constexpr int kAltoArbol = 2400; // twips

} // namespace

VentanaVariableWidget::VentanaVariableWidget(int Tipo, VentanasPrograma& Ventanas, QWidget* parent)
    : QWidget(parent), tipo(Tipo), ventanas(Ventanas) {
    Utilities::AlActivarse(this, [this] { Form_Activate(); });
    for (const QString& clave : ArbolVariable::ClavesIconos(tipo))
        Iconos.insert(clave, Recursos::Icono(clave));

    ArbolDatos = new QTreeWidget(this);
    ArbolDatos->setObjectName(QStringLiteral("ArbolDatos"));
    ArbolDatos->setHeaderHidden(true);
    ArbolDatos->setColumnCount(1);
    ArbolDatos->installEventFilter(this);
    ArbolDatos->viewport()->installEventFilter(this);

    BotModParametros = new QPushButton(QStringLiteral(" Modificar Parámetros"), this);
    BotModParametros->setObjectName(QStringLiteral("BotModParametros"));

    PBoxConjDif = new AreaDibujoWidget(this);
    PBoxConjDif->setObjectName(QStringLiteral("PBoxConjDif"));
    LblEtiquetaSeleccionada = PBoxConjDif->NuevoRotulo(QStringLiteral("LblEtiquetaSeleccionada"));
    LblMin = PBoxConjDif->NuevoRotulo(QStringLiteral("LblMin"));
    LblMed = PBoxConjDif->NuevoRotulo(QStringLiteral("LblMed"));
    LblMax = PBoxConjDif->NuevoRotulo(QStringLiteral("LblMax"));

    if (tipo == CLASE_ENTRADA) {
        PBoxDifusor = new AreaDibujoWidget(this);
        PBoxDifusor->setObjectName(QStringLiteral("PBoxDifusor"));
        LblGDifusor = new QLabel(QStringLiteral("DIFUMINADOR"), this);
        LblGDifusor->setObjectName(QStringLiteral("LblGDifusor"));
        LblGDifusor->setAlignment(Qt::AlignCenter);
        LblMinD = PBoxDifusor->NuevoRotulo(QStringLiteral("LblMinD"));
        LblMedD = PBoxDifusor->NuevoRotulo(QStringLiteral("LblMedD"));
        LblMaxD = PBoxDifusor->NuevoRotulo(QStringLiteral("LblMaxD"));
    }
    const int escalas = tipo == CLASE_ENTRADA ? 2 : 1;
    for (int k = 0; k < 5 * escalas; ++k) {
        auto* l = new QLabel(QStringLiteral("%1")
                                 .arg(1.0 - (k % 5) * 0.25, 0, 'f', 2)
                                 .replace(QLatin1Char('.'), QLatin1Char(',')),
                             this);
        l->setObjectName(QStringLiteral("Lbl"));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Lbl.append(l);
    }

    BarraEstado = new QStatusBar(this);
    BarraEstado->setSizeGripEnabled(false);
    auto* posicion = new QLabel(BarraEstado);
    posicion->setObjectName(QStringLiteral("Posicion"));
    posicion->setTextFormat(Qt::PlainText);
    posicion->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000 / 000")) + 8);
    BarraEstado->addWidget(posicion);
    // A long help line ends in "…" and shows whole in its tool tip.
    auto* inf = new TextoElididoWidget(ArbolVariable::AyudaInicial, BarraEstado);
    inf->setObjectName(QStringLiteral("Inf"));
    BarraEstado->addWidget(inf, 1);

    // The width has a floor and the height a range; the design size is where it opens.
    FijarLimites();
    resize(QSize(Pixeles(AnchoDiseño), Pixeles(AltoDiseño)).expandedTo(minimumSize()));

    connect(ArbolDatos, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* n) { ArbolDatos_NodeClick(n); });
    connect(ArbolDatos, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* n) {
        if (n && !reconstruyendo)
            ArbolDatos_NodeClick(n);
    });
    connect(BotModParametros, &QPushButton::clicked, this,
            &VentanaVariableWidget::BotModParametros_Click);
}

VentanaVariableWidget::~VentanaVariableWidget() {
    SalirDelRegistro();
}

QWidget* VentanaVariableWidget::Marco() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

void VentanaVariableWidget::Mostrar() {
    QWidget* marco = Marco();
    marco->showNormal();
    marco->raise();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(marco); sub && sub->mdiArea()) {
        // Where the area's cascade puts it past the edge, it moves back inside as far as fits.
        const QRect dentro = sub->mdiArea()->viewport()->rect();
        QRect r = sub->geometry();
        r.moveLeft(std::max(0, std::min(r.left(), dentro.width() - r.width())));
        r.moveTop(std::max(0, std::min(r.top(), dentro.height() - r.height())));
        sub->move(r.topLeft());
        sub->mdiArea()->setActiveSubWindow(sub);
    }
    ArbolDatos->setFocus();
}

void VentanaVariableWidget::ActualizarMe() {
    ++reconstrucciones;
    revision = Kernel::RevisionSistema();
    ActualizarTitulo();
    CargarArbolDatos();
    Dibujar(-1, false);
}

bool VentanaVariableWidget::Atrasada() const {
    return revision != Kernel::RevisionSistema();
}

void VentanaVariableWidget::ActualizarSiAtrasada() {
    if (Atrasada())
        ActualizarMe();
}

void VentanaVariableWidget::Descargar() {
    Marco()->close();
}

void VentanaVariableWidget::SalirDelRegistro() {
    ManagementWindows::QuitarVentanaPropia(tipo, this, idVentana);
}

void VentanaVariableWidget::ActualizarTitulo() {
    const Sistema& s = Kernel::SistemaActual;
    const QIcon icono = Recursos::Icono(ArbolVariable::IconoTitulo(s, tipo, idVariable));
    setWindowIcon(icono);
    // A child frame keeps its own icon; it shows the variable's state too.
    if (QWidget* marco = Marco(); marco != this)
        marco->setWindowIcon(icono);
    setWindowTitle(ArbolVariable::Titulo(s, tipo, idVariable));
    BotModParametros->setText(QStringLiteral(" Modificar Parámetros"));
    if (auto* p = BarraEstado->findChild<QLabel*>(QStringLiteral("Posicion")))
        p->setText(ArbolVariable::TextoPosicion(s, tipo, idVariable));
}

void VentanaVariableWidget::CargarArbolDatos() {
    reconstruyendo = true;
    // The tree follows the record and keeps what the user opened, chose and scrolled to; the
    // root opens when it is first made, the other nodes start closed.
    // Keys carry the variable's index: when a variable before it is deleted, they follow it
    // to its new index, so the nodes stay as the user left them.
    if (const ClavesVariables::Renumeracion claves(
            nombresArbol, Kernel::SistemaActual,
            [this](const QString& clave) { return ArbolVariable::LugarVariable(tipo, clave); });
        claves.Cambiada())
        nodos.CambiarClaves([&claves](const QString& clave) { return claves(clave); });
    nombresArbol = ClavesVariables::NombresDe(Kernel::SistemaActual);
    QTreeWidgetItem* raizNueva = nullptr;
    ArbolQt::Actualizar(ArbolDatos, nodos,
                        ArbolVariable::Nodos(Kernel::SistemaActual, tipo, idVariable),
                        [&](QTreeWidgetItem* item, const ArbolVariable::Nodo& n, bool nuevo) {
                            ArbolQt::FijarTexto(item, n.Texto);
                            ArbolQt::FijarDato(item, Qt::UserRole, n.Clave);
                            ArbolQt::FijarIcono(item, n.Icono, [this](const QString& clave) {
                                return Iconos.value(clave);
                            });
                            if (nuevo && n.Padre.isEmpty())
                                raizNueva = item;
                        });
    if (raizNueva) {
        raizNueva->setExpanded(true);
        // A current node, not selected: the tree taking the focus then clicks nothing.
        ArbolDatos->selectionModel()->setCurrentIndex(ArbolDatos->indexFromItem(raizNueva),
                                                      QItemSelectionModel::NoUpdate);
    }
    reconstruyendo = false;
}

QString VentanaVariableWidget::TextoPosicion() const {
    auto* p = BarraEstado->findChild<QLabel*>(QStringLiteral("Posicion"));
    return p ? p->text() : QString();
}

QString VentanaVariableWidget::TextoAyuda() const {
    auto* p = BarraEstado->findChild<QLabel*>(QStringLiteral("Inf"));
    return p ? p->text() : QString();
}

void VentanaVariableWidget::ArbolDatos_NodeClick(QTreeWidgetItem* Nodo) {
    if (!Nodo)
        return;
    QTreeWidgetItem* padre = Nodo->parent();
    const auto donde =
        ArbolVariable::PosicionNodo(!padre, padre && !padre->parent(), Nodo->childCount() > 0);
    const ArbolVariable::Pulsacion p =
        ArbolVariable::PulsarNodo(tipo, donde, Nodo->data(0, Qt::UserRole).toString());
    if (!p.Valida)
        return;
    if (auto* inf = BarraEstado->findChild<TextoElididoWidget*>(QStringLiteral("Inf")))
        inf->FijarTexto(p.Ayuda);
    if (!p.Pestaña.isEmpty())
        pestaña = p.Pestaña;
    if (p.ConjDif >= 0)
        conjDif = p.ConjDif;
    if (p.Redibujar == ArbolVariable::Dibujo::Difusor)
        Dibujar(-1, true);
    else if (p.Redibujar == ArbolVariable::Dibujo::Conjunto)
        Dibujar(conjDif, false);
}

void VentanaVariableWidget::ArbolDatos_DblClick() {
    // Nothing was clicked yet that names an editor tab.
    if (pestaña.isEmpty())
        return;
    AbrirEditor(pestaña, conjDif);
}

void VentanaVariableWidget::BotModParametros_Click() {
    AbrirEditor(QStringLiteral("G"), -1);
}

void VentanaVariableWidget::AbrirEditor(const QString& Pestaña, int Conjunto) {
    VentanasPrograma& v = ventanas;
    if (tipo == CLASE_ENTRADA)
        v.ModificarEntrada(idVariable, Pestaña, Conjunto);
    else
        v.ModificarSalida(idVariable, Pestaña, Conjunto);
    // Whatever was done in the editor, the file counts as modified; what the editor changed
    // it has already shown in every window as it closed.
    Kernel::ArchivoActual.Modificado.MarcarSinCambio();
    v.ActualizarVentanas();
    v.ActualizarMenus();
}

void VentanaVariableWidget::Dibujar(int Conjunto, bool MarcarDifusor) {
    const bool existe = idVariable >= 0 &&
                        idVariable < (tipo == CLASE_ENTRADA ? Kernel::SistemaActual.Entradas.size()
                                                            : Kernel::SistemaActual.Salidas.size());
    if (!existe) {
        PBoxConjDif->Limpiar();
        if (PBoxDifusor)
            PBoxDifusor->Limpiar();
        return;
    }
    Graphs::DibujarConjuntosDifusos(tipo, idVariable, *PBoxConjDif, *LblEtiquetaSeleccionada,
                                    *LblMin, *LblMed, *LblMax, PBoxDifusor, LblMinD, LblMedD,
                                    LblMaxD, Conjunto, MarcarDifusor, SubMain::AjustesEnVigor());
    // The captions are placed as in every drawing of a variable (AreaDibujoWidget).
    PBoxConjDif->ColocarRotulos(LblEtiquetaSeleccionada, {LblMin, LblMed, LblMax});
    ColocarEscala(PBoxConjDif, 0);
    if (PBoxDifusor) {
        PBoxDifusor->ColocarRotulos(nullptr, {LblMinD, LblMedD, LblMaxD});
        ColocarEscala(PBoxDifusor, 5);
    }
}

void VentanaVariableWidget::ColocarEscala(AreaDibujoWidget* Area, int Primera) {
    // Each membership caption beside the grid line of its value; where the drawing is too
    // low for all five, 0,75 and 0,25 give way so the others stay apart.
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("0,00")) + 4;
    const int alto = fontMetrics().height();
    const double cuarto = std::abs(Area->FraccionY(1.0) - Area->FraccionY(0.75)) * Area->height();
    for (int k = 0; k < 5 && Primera + k < Lbl.size(); ++k) {
        const double valor = 1.0 - k * 0.25;
        const int y = Area->y() + int(Area->FraccionY(valor) * Area->height()) - alto / 2;
        Lbl[Primera + k]->setGeometry(Area->x() - ancho - 2, y, ancho, alto);
        Lbl[Primera + k]->setVisible(k % 2 == 0 || cuarto >= alto);
    }
}

VentanaVariableWidget::Disposicion VentanaVariableWidget::Disponer(int W, int H) const {
    Disposicion d;
    const int Wt = Plataforma::Twips(W);
    const int escala = fontMetrics().horizontalAdvance(QStringLiteral("0,00")) + 8;
    const int altoBarra = BarraEstado->sizeHint().height();
    const int altoBoton = std::max(BotModParametros->sizeHint().height(), Pixeles(375));
    const int altoArbol = Pixeles(kAltoArbol);

    int anchoArbol =
        tipo == CLASE_ENTRADA ? Pixeles(Wt * 5505 / 8835) : Pixeles(Wt * 8700 / 8835 + 10);
    if (PBoxDifusor) {
        // The membership scale beside the fuzzifier takes room the proportions do not leave:
        // the tree gives it up, so the fuzzifier keeps its share of the width.
        const int falta =
            kMargen + anchoArbol + Pixeles(70) + escala + Pixeles(Wt * 3180 / 8835) + kMargen - W;
        if (falta > 0)
            anchoArbol = std::max(anchoArbol / 2, anchoArbol - falta);
    }
    anchoArbol = std::min(anchoArbol, W - 2 * kMargen);
    d.Arbol = QRect(kMargen, kMargen, anchoArbol, altoArbol);
    d.Boton = QRect(kMargen, kMargen + altoArbol + 2, anchoArbol, altoBoton);
    const int bajoBoton = kMargen + altoArbol + 2 + altoBoton;

    if (PBoxDifusor) {
        const int x = kMargen + anchoArbol + Pixeles(70) + escala;
        const int ancho = std::max(10, std::min(Pixeles(Wt * 3180 / 8835), W - x - kMargen));
        const int altoRotulo = LblGDifusor->sizeHint().height();
        d.RotuloDifusor = QRect(x, kMargen, ancho, altoRotulo);
        d.Difusor =
            QRect(x, kMargen + altoRotulo, ancho, std::max(10, bajoBoton - kMargen - altoRotulo));
    }
    const int x = kMargen + escala;
    const int y = bajoBoton + 6;
    const int ancho = std::max(10, std::min(Pixeles(Wt * 8700 / 8835 + 50), W - x - kMargen));
    d.Conjuntos = QRect(x, y, ancho, std::max(10, H - altoBarra - y - 4));
    d.Barra = QRect(0, H - altoBarra, W, altoBarra);
    return d;
}

void VentanaVariableWidget::Colocar() {
    const Disposicion d = Disponer(width(), height());
    ArbolDatos->setGeometry(d.Arbol);
    BotModParametros->setGeometry(d.Boton);
    if (PBoxDifusor) {
        LblGDifusor->setGeometry(d.RotuloDifusor);
        PBoxDifusor->setGeometry(d.Difusor);
    }
    PBoxConjDif->setGeometry(d.Conjuntos);
    BarraEstado->setGeometry(d.Barra);
}

void VentanaVariableWidget::FijarLimites() {
    // The smallest size of the design, or what the content needs in the font in force: the
    // button's and the fuzzifier caption's texts whole, and the drawing of the sets tall
    // enough for its captions and three scale values between them.
    const int limite = 4 * Pixeles(AnchoDiseño);
    int W = Pixeles(AnchoMinimo);
    auto cabe = [this](const Disposicion& d) {
        return d.Boton.width() >= BotModParametros->sizeHint().width() &&
               (!LblGDifusor || d.RotuloDifusor.width() >= LblGDifusor->sizeHint().width());
    };
    while (W < limite && !cabe(Disponer(W, Pixeles(AltoDiseño))))
        W += 2;
    const int linea = PBoxConjDif->AltoLineaTexto();
    const Graphs::RotulosVista r = Graphs::MargenesRotulos(linea);
    const int dibujo = r.Abajo + r.Arriba + 2 * fontMetrics().height() + 4;
    int H = Pixeles(AltoMinimo);
    while (H < limite && Disponer(W, H).Conjuntos.height() < dibujo)
        H += 2;
    setMinimumSize(W, H);
    setMaximumHeight(std::max(Pixeles(AltoDiseño), H));
}

void VentanaVariableWidget::Form_Activate() {
    ActualizarSiAtrasada();
}

void VentanaVariableWidget::closeEvent(QCloseEvent* e) {
    // Closing is never refused; the window leaves the registry now, not when it is destroyed.
    e->accept();
    SalirDelRegistro();
}

void VentanaVariableWidget::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        FijarLimites();
        Colocar();
    }
}

void VentanaVariableWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (isMinimized())
        return;
    Colocar();
    Dibujar(-1, false);
}

bool VentanaVariableWidget::eventFilter(QObject* objeto, QEvent* evento) {
    // A double click acts on the remembered tab and set, on a node or on the empty area.
    if (objeto == ArbolDatos->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        QMetaObject::invokeMethod(this, &VentanaVariableWidget::ArbolDatos_DblClick,
                                  Qt::QueuedConnection);
        return false;
    }
    if (objeto == ArbolDatos && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            ArbolDatos_DblClick();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
