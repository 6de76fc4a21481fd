#include "rules/FrmReglas.h"

#include "common/ArbolQt.h"
#include "common/FocoQt.h"
#include "common/LimitesMarcoQt.h"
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
#include <QTimer>
#include <QTreeWidget>

#include <utility>

namespace {

constexpr int kClave = ListaReglas::RolClave;

Sistema& S() {
    return Kernel::SistemaActual;
}

// The node of an input or an output, under which the rules that name it are listed.
bool EsVariable(const QString& Clave) {
    return Clave.endsWith(QStringLiteral("\\EN")) || Clave.endsWith(QStringLiteral("\\SA"));
}

// The key of the variable a node is, or lies under; empty for the root, the state groups and
// their rules.
QString VariableDelNodo(const QTreeWidgetItem* Nodo) {
    for (; Nodo; Nodo = Nodo->parent())
        if (const QString clave = Nodo->data(0, kClave).toString(); EsVariable(clave))
            return clave;
    return QString();
}

// A variable's rules are listed only while its node is open: the node shows that it opens
// while some rule names the variable, and only then.
void MarcarConReglas(QTreeWidgetItem* Nodo, bool ConReglas) {
    const auto politica = ConReglas ? QTreeWidgetItem::ShowIndicator
                                    : QTreeWidgetItem::DontShowIndicatorWhenChildless;
    if (Nodo->childIndicatorPolicy() != politica)
        Nodo->setChildIndicatorPolicy(politica);
}

} // namespace

void FrmReglas::AbrirVariable(QTreeWidgetItem* Nodo, bool Abierta) {
    const QString clave = Nodo ? Nodo->data(0, kClave).toString() : QString();
    if (!EsVariable(clave) || variablesAbiertas.contains(clave) == Abierta)
        return;
    if (Abierta) {
        variablesAbiertas.insert(clave);
        CargarArbolReglas();
    } else {
        // Its rules go at the next update; closed, they do not show.
        variablesAbiertas.remove(clave);
    }
}

FrmReglas::FrmReglas(VentanasPrograma& Ventanas, QWidget* parent)
    : QWidget(parent), ventanas(Ventanas) {
    setObjectName(QStringLiteral("FrmReglas"));
    Utilities::AlActivarse(this, [this] { Form_Activate(); });
    setWindowTitle(QStringLiteral(" Reglas - Base de Conocimiento del ") + QStringLiteral("QOR"));
    setWindowIcon(IconosReglas::Icono(QStringLiteral("REGLAS")));
    CrearControles();
    FijarTamanoDiseno();
    Accion(QStringLiteral("UNDO"))->setEnabled(false);
}

FrmReglas::~FrmReglas() {
    Foco::Saliendo(this);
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

FrmReglas::ContenidoArbol FrmReglas::ContenidoActual() const {
    return {VistaReglas::Contenido(S()), variablesAbiertas};
}

void FrmReglas::RenombrarNodos(const ContenidoArbol& Nuevo) {
    const VistaReglas::ContenidoArbol& antes = contenidoArbol.Sistema;
    const ClavesVariables::Renumeracion variables = VistaReglas::Renumeracion(antes, S());
    // The rules listed under the open variables are the only other keys that can change.
    if (!variables.Cambiada() &&
        (variablesAbiertas.isEmpty() || Nuevo.Sistema.Reglas == antes.Reglas))
        return;
    nodos.CambiarClaves([&](const QString& clave) {
        return VistaReglas::ClaveTrasCambio(antes, S(), variables, clave);
    });
    if (!variables.Cambiada())
        return;
    QSet<QString> abiertas;
    for (const QString& clave : std::as_const(variablesAbiertas))
        if (QString nueva = variables(clave); !nueva.isEmpty())
            abiertas.insert(std::move(nueva));
    variablesAbiertas = std::move(abiertas);
    if (!ramaUsuario.isEmpty())
        ramaUsuario = variables(ramaUsuario);
}

void FrmReglas::CargarArbolReglas() {
    // Only what changed is touched: on a large base a rebuild of every node would cost more
    // than the command that asked for it, and the groups the user opened stay open. A
    // variable's rules are listed while its node is open (they are most of the nodes), and a
    // tree whose rules and variables are the ones it shows is left as it is: its current node
    // and its scroll position are the user's.
    const bool porVentana = std::exchange(arbolPorVentana, true);
    actualPerdido = false;
    const bool conActual = ArbolReglas->currentItem();
    ContenidoArbol contenido = ContenidoActual();
    const bool hayArbol = nodos.Nodo(QStringLiteral("CL"));
    if (hayArbol && !(contenido.Sistema == contenidoArbol.Sistema)) {
        RenombrarNodos(contenido);
        contenido.Abiertas = variablesAbiertas;
    }
    const bool hecho = hayArbol && (contenido == contenidoArbol || ActualizarGrupos(contenido));
    contenidoArbol = std::move(contenido);
    if (!hecho) {
        const QList<VistaReglas::Nodo> lista = VistaReglas::NodosArbol(S(), variablesAbiertas);
        ArbolQt::Actualizar(
            ArbolReglas, nodos, lista,
            [](QTreeWidgetItem* item, const VistaReglas::Nodo& n, bool nuevo) {
                ArbolQt::FijarTexto(item, n.Texto);
                // A node kept under a new key (variables renumbered) answers to it.
                ArbolQt::FijarDato(item, kClave, n.Clave);
                if (nuevo)
                    item->setData(0, kEsGrupo, n.EsGrupo);
                if (EsVariable(n.Clave))
                    MarcarConReglas(item, n.ConReglas);
                // A group's picture follows its expansion (the expansion handlers change it);
                // the key kept is the node's.
                ArbolQt::FijarIcono(
                    item, n.Icono, [](const QString& clave) { return IconosReglas::Icono(clave); });
                if (nuevo && n.Expandido)
                    item->setExpanded(true);
            });
    }
    arbolPorVentana = porVentana;
    // The node the user stood on went: the rule on show takes its place. Qt tells of a current
    // node that goes with a node above it (a variable deleted with the user's rule under it)
    // only by having none.
    if (std::exchange(actualPerdido, false) || (conActual && !ArbolReglas->currentItem()))
        ResaltarRegla();
    ventanas.ActualizarMenuReglas();
}

bool FrmReglas::ActualizarGrupos(const ContenidoArbol& Nuevo) {
    // With no variable's rules listed and the variables as they were, a rule shows only as its
    // node in the group of its state: the rules added, taken away or changed in state are the
    // only nodes to touch, whatever else the rules changed.
    if (!Nuevo.Abiertas.isEmpty() || !contenidoArbol.Abiertas.isEmpty() ||
        Nuevo.Sistema.Entradas != contenidoArbol.Sistema.Entradas ||
        Nuevo.Sistema.Salidas != contenidoArbol.Sistema.Salidas)
        return false;
    const int estados[] = {ER_ACTIVA, ER_SEMIACTIVA, ER_PASIVA};
    for (int e : estados)
        if (!nodos.Nodo(VistaReglas::ClaveGrupo(e)))
            return false;
    const QList<Regla>& antes = contenidoArbol.Sistema.Reglas;
    const QList<Regla>& ahora = Nuevo.Sistema.Reglas;
    const bool pintaba = ArbolReglas->updatesEnabled();
    ArbolReglas->setUpdatesEnabled(false);
    // The rules gone, from the last one.
    for (qsizetype k = antes.size() - 1; k >= ahora.size(); --k) {
        const QString clave = VistaReglas::ClaveRegla(int(k));
        delete nodos.Nodo(clave);
        nodos.Quitar(clave);
    }
    QHash<QTreeWidgetItem*, int> colocados; // rules placed in each group so far
    for (qsizetype k = 0; k < ahora.size(); ++k) {
        const QString grupo = VistaReglas::ClaveGrupo(ahora.at(k).Estado);
        QTreeWidgetItem* destino = nodos.Nodo(grupo);
        const int posicion = colocados[destino]++;
        const bool existia = k < antes.size();
        if (existia && VistaReglas::ClaveGrupo(antes.at(k).Estado) == grupo)
            continue;
        const VistaReglas::Nodo n = VistaReglas::NodoRegla(S(), int(k));
        QTreeWidgetItem* item = existia ? nodos.Nodo(n.Clave) : nullptr;
        if (!item) {
            item = new QTreeWidgetItem;
            item->setText(0, n.Texto);
            item->setData(0, kClave, n.Clave);
            item->setData(0, kEsGrupo, false);
            nodos.Poner(n.Clave, item);
        } else if (QTreeWidgetItem* de = item->parent()) {
            de->removeChild(item);
        }
        destino->insertChild(posicion, item);
        ArbolQt::FijarIcono(item, n.Icono, [](const QString& c) { return IconosReglas::Icono(c); });
    }
    for (int e : estados)
        nodos.Nodo(VistaReglas::ClaveGrupo(e))->setText(0, VistaReglas::TextoGrupo(S(), e));
    // A rule that names a variable for the first time, or the last that named one, changes
    // whether that variable's node opens.
    for (int tipo : {CLASE_ENTRADA, CLASE_SALIDA}) {
        const QList<bool> conReglas = VistaReglas::VariablesConReglas(S(), tipo);
        for (int j = 0; j < conReglas.size(); ++j)
            if (QTreeWidgetItem* v = nodos.Nodo(VistaReglas::ClaveVariable(tipo, j)))
                MarcarConReglas(v, conReglas.at(j));
    }
    ArbolReglas->setUpdatesEnabled(pintaba);
    return true;
}

void FrmReglas::ResaltarRegla() {
    if (Rules::NumReglas(S()) < 1)
        return;
    // The rule shown, also when the tree is brought up to date before the rule is shown again
    // (a refresh after the base shrank elsewhere): the shown rule is the one clamped into the
    // list.
    const int regla = VistaReglas::ReglaValida(S(), RegActual);
    QTreeWidgetItem* nodo = nullptr;
    // Under the user's variable only while its rules are listed: scrolling to a node under a
    // closed one would open it.
    if (QTreeWidgetItem* variable = ramaUsuario.isEmpty() ? nullptr : nodos.Nodo(ramaUsuario);
        variable && variable->isExpanded()) {
        const QString clave = VistaReglas::ClaveReglaEnVariable(S(), regla, ramaUsuario);
        if (QTreeWidgetItem* n = clave.isEmpty() ? nullptr : nodos.Nodo(clave);
            n && n->parent() == variable)
            nodo = n;
    }
    if (!nodo)
        nodo = nodos.Nodo(VistaReglas::ClaveRegla(regla));
    if (!nodo)
        return;
    const bool porVentana = std::exchange(arbolPorVentana, true);
    if (ArbolReglas->currentItem() != nodo)
        ArbolReglas->setCurrentItem(nodo);
    ArbolReglas->scrollToItem(nodo);
    arbolPorVentana = porVentana;
}

void FrmReglas::Navegar(int IdRegla) {
    CargarRegla(IdRegla);
    ResaltarRegla();
}

void FrmReglas::MostrarVacia() {
    FraRegla->hide();
    LblSinReglas->show();
    Accion(QStringLiteral("ER"))->setEnabled(false);
    Accion(QStringLiteral("ORG"))->setEnabled(false);
    const bool construibles = Rules::ReglasConstruibles(S());
    Accion(QStringLiteral("AR"))->setEnabled(construibles);
    LblSinReglas->setText(VistaReglas::TextoSinReglas(construibles));
    // The base may have been emptied elsewhere (a variable deleted with the terms of every
    // rule): the panels must not go on counting the rules that were there.
    paneles.value(QStringLiteral("Reg"))
        ->setText(VistaReglas::TextoPanelRegla(RegActual, 0, false));
    paneles.value(QStringLiteral("NReg"))->setText(VistaReglas::TextoPanelNumero(0, false));
}

void FrmReglas::CargarRegla(int IdRegla) {
    const int n = Rules::NumReglas(S());
    if (n < 1) {
        MostrarVacia();
        AjustarAncho();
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
    reglaMostrada = IdRegla;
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
    // The number list names the rule shown, whichever way it was reached; the tree is the
    // user's, and follows only navigation.
    if (CBoxNReglas->currentIndex() != IdRegla && IdRegla < CBoxNReglas->count()) {
        cargando = true;
        CBoxNReglas->setCurrentIndex(IdRegla);
        cargando = false;
    }
    AjustarAncho();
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
    const int n = Rules::NumReglas(S());
    const QStringList entradas = VistaReglas::EntradasComboReglas(n);
    // The entries are the numbers 0 to n - 1: a base that grew or shrank only adds or takes
    // entries at the end.
    int comunes = 0;
    while (comunes < entradas.size() && comunes < CBoxNReglas->count() &&
           CBoxNReglas->itemText(comunes) == entradas[comunes])
        ++comunes;
    while (CBoxNReglas->count() > comunes)
        CBoxNReglas->removeItem(CBoxNReglas->count() - 1);
    CBoxNReglas->addItems(entradas.mid(comunes));
    // The box names the rule on show, also when the list is filled after the rule was shown
    // (a new rule).
    CBoxNReglas->setCurrentIndex(n < 1 ? 0 : reglaMostrada < n ? reglaMostrada : -1);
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
    // A window that shows the system as it is only shows the rule it was asked for (by the
    // general view, the deletion dialog), which is navigation.
    const bool pedida = RegActual != reglaMostrada;
    if (Atrasada())
        Refrescar();
    else if (FraRegla->isVisible() && pedida)
        CargarRegla(RegActual);
    if (pedida)
        ResaltarRegla();
    // Shown again in a main window the user resized meanwhile: it fits the room it has now.
    AjustarAncho();
}

bool FrmReglas::Atrasada() const {
    return revision != Kernel::RevisionSistema();
}

void FrmReglas::Refrescar() {
    ++reconstrucciones;
    revision = Kernel::RevisionSistema();
    CargarArbolReglas();
    CargarComboReglas();
    CargarRegla(RegActual);
}

void FrmReglas::ActualizarSiAtrasada() {
    if (Atrasada())
        Refrescar();
}

void FrmReglas::ArbolReglas_NodeClick(QTreeWidgetItem* Nodo) {
    if (Nodo)
        SeleccionarNodoRegla(Nodo->data(0, kClave).toString());
}

void FrmReglas::ArbolReglas_NodoActual(QTreeWidgetItem* Nodo) {
    if (arbolPorVentana)
        actualPerdido = true;
    else
        ramaUsuario = VariableDelNodo(Nodo);
}

void FrmReglas::BotAtras_Click() {
    Navegar(RegActual - 1);
}

void FrmReglas::BotSgte_Click() {
    Navegar(RegActual + 1);
}

void FrmReglas::CBoxNReglas_Click(int Indice) {
    if (cargando || Rules::NumReglas(S()) < 1 || Indice < 0)
        return;
    bool ok = false;
    const int n = CBoxNReglas->itemText(Indice).toInt(&ok);
    if (ok)
        Navegar(n);
}

// ---- Window life --------------------------------------------------------------------------

void FrmReglas::Reiniciar() {
    // The next system is shown afresh, whatever it is.
    revision = 0;
    // No node of this system's tree is kept: a key of the next one (its first input, "0\\EN")
    // would otherwise keep this one's item, opened, with nothing listed under it.
    {
        const bool porVentana = std::exchange(arbolPorVentana, true);
        ArbolReglas->clear();
        arbolPorVentana = porVentana;
    }
    nodos = ArbolQt::Indice{};
    contenidoArbol = ContenidoArbol{};
    // The next system's names are measured afresh; the window keeps its size.
    arbolMedido.reset();
    filasLargas.Olvidar();
    variablesAbiertas.clear();
    ramaUsuario.clear();
    reglaMostrada = -1;
    RegActual = 0;
    PosicionDeshacer = 0;
    QConstruir = 0;
    NuevaReglaSinTerminos = false;
    for (const char* clave : {"AR", "ER", "ORG"})
        Accion(QString::fromLatin1(clave))->setEnabled(true);
    Accion(QStringLiteral("UNDO"))->setEnabled(false);
    // The status bar as the window showed it when created: the next system must not see the
    // rule and count of the one closed.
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

bool FrmReglas::event(QEvent* e) {
    // The area that shows it changed size, or its frame came back from an icon.
    if (e->type() == Colocacion::SitioCambiado()) {
        AjustarAncho();
        return true;
    }
    return QWidget::event(e);
}

bool FrmReglas::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == TxtObservaciones) {
        if (Evento->type() == QEvent::KeyPress) {
            // Any key counts, an arrow too: the file is marked, the rule is not changed yet.
            Kernel::ArchivoActual.Modificado.MarcarSinCambio();
        } else if (Foco::SalioDeLaCaja(TxtObservaciones, Evento)) {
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
