#include "rules/FrmReglas.h"

#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"
#include "model/Kernel.h"
#include "model/Rules.h"
#include "rules/IconosReglasQt.h"
#include "rules/ListaReglasQt.h"
#include "rules/VistaReglas.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr int kClave = ListaReglas::RolClave;

Sistema& S() {
    return Kernel::SistemaActual;
}

} // namespace

FrmReglas::FrmReglas(VentanasPrograma& Ventanas, QWidget* parent)
    : QWidget(parent), ventanas(Ventanas) {
    setObjectName(QStringLiteral("FrmReglas"));
    Utilities::AlActivarse(this, [this] { Form_Activate(); });
    setWindowTitle(QStringLiteral(" Reglas - Base de Conocimiento del ") + QStringLiteral("QOR"));
    setWindowIcon(IconosReglas::Icono(QStringLiteral("REGLAS")));
    CrearControles();
    // The tree is as wide as its classification needs in the font in force (its root and its
    // group counts whole beside a scroll bar, for up to 99,999 rules), and the window, of fixed
    // size, is wider by as much as the tree grows past its design width.
    const QFontMetrics fm(ArbolReglas->font());
    const int icono = ArbolReglas->iconSize().width() > 0 ? ArbolReglas->iconSize().width() : 16;
    const int sangria = ArbolReglas->indentation();
    int arbol = 0;
    for (const auto& [texto, nivel] : {std::pair{QStringLiteral("Clasificación de Reglas:"), 1},
                                       {QStringLiteral("Semi-Activas: 99999"), 2},
                                       {QStringLiteral("Regla [99999]"), 3}})
        arbol = std::max(arbol, nivel * sangria + icono + fm.horizontalAdvance(texto) + 16);
    arbol += 2 * ArbolReglas->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int crece = std::max(0, arbol - Plataforma::Pixeles(2900));
    ArbolReglas->setFixedWidth(Plataforma::Pixeles(2900) + crece);
    setFixedSize(Plataforma::Pixeles(11040) + crece, Plataforma::Pixeles(6240));
    Accion(QStringLiteral("UNDO"))->setEnabled(false);
}

FrmReglas::~FrmReglas() {
    qDeleteAll(filasRetiradas);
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
    ListaReglas::MostrarFilas(LstVistaAntecedente, VistaReglas::FilasAntecedente(S(), IdRegla));
    ListaReglas::MostrarFilas(LstVistaConsecuente, VistaReglas::FilasConsecuente(S(), IdRegla));
}

void FrmReglas::CargarOpcionesEstado(int IdRegla) {
    if (IdRegla < 0 || IdRegla >= S().Reglas.size())
        return;
    cargando = true;
    // A tick on a row changes the rule's state and so reloads this list while Qt is still
    // inside that row's own change; the command then lets events run (a dialog, the general
    // view's progress window), during which the window may reload the list again. The old
    // rows leave the list now and are deleted once no handler of a row is running.
    while (LstOpcEstado->topLevelItemCount() > 0)
        filasRetiradas.append(LstOpcEstado->takeTopLevelItem(0));
    BorrarFilasRetiradas();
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
    // The status bar as the window showed it when created: an empty base leaves the panels as
    // they are, so the next system must not see the rule and count of the one closed.
    paneles.value(QStringLiteral("Reg"))->clear();
    paneles.value(QStringLiteral("NReg"))->clear();
    Inf(QString::fromUtf8(kInfInicial));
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
