/*
 * Edits one part of a rule, the antecedent or the consequent, on a working copy `trabajo` built
 * from the system, the rule id and the part chosen in FrmReglas. Choosing a variable in LstEoS
 * fills LstEtiquetas with that variable's labels. Choosing a label enables "Agregar", which takes
 * the label row out and adds a term to LstAoC. Removing a term puts its label back when its
 * variable is on show. Only BotAceptar_Click commits the copy. Cancel, Escape and the close box
 * all go through BotCancelar_Click, where a new rule may be discarded. `cargando` is raised around
 * every programmatic change to the lists, and `cerrando` lets the final close through.
 */
#include "rules/FrmReglasConstructor.h"

#include "common/ColocacionQt.h"
#include "common/FilasQt.h"
#include "common/FocoQt.h"
#include "common/Plataforma.h"
#include "common/TextoElididoWidget.h"
#include "common/UtilitiesQt.h"
#include "model/InOut.h"
#include "model/Inputs.h"
#include "model/Kernel.h"
#include "model/Outputs.h"
#include "rules/FrmReglas.h"
#include "rules/IconosReglasQt.h"
#include "rules/ListaReglasQt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// The item data role that holds each row's key.
constexpr int kClave = ListaReglas::RolClave;

Sistema& S() {
    return Kernel::SistemaActual;
}

// The index written before the first "\" of a row key; -1 when there is none.
int IndiceDeClave(const QTreeWidgetItem* fila) {
    if (!fila)
        return -1;
    const QString clave = fila->data(0, kClave).toString();
    const int barra = clave.indexOf(QLatin1Char('\\'));
    bool ok = false;
    const int n = clave.left(barra).toInt(&ok);
    // A key "12\" gives barra 2 and the index 12. A key "\" gives barra 0, and a key without "\"
    // gives barra -1; both return -1.
    return barra > 0 && ok ? n : -1;
}

// The row is parented to the list, which then owns it. It is checkable and starts unchecked, with
// its key stored under kClave.
QTreeWidgetItem* NuevaFila(QTreeWidget* lista, const QString& clave, const QString& texto,
                           const QString& icono) {
    auto* f = new QTreeWidgetItem(lista, QStringList{texto});
    f->setData(0, kClave, clave);
    f->setIcon(0, IconosReglas::Icono(icono));
    f->setFlags(f->flags() | Qt::ItemIsUserCheckable);
    f->setCheckState(0, Qt::Unchecked);
    return f;
}

} // namespace

// `trabajo` exists before the body runs. The controls must be created before they are configured
// and filled, and widths are measured only once all the lists are loaded.
FrmReglasConstructor::FrmReglasConstructor(FrmReglas& Reglas, QWidget* parent)
    : QDialog(parent), reglas(Reglas),
      trabajo(S(), VistaReglas::ReglaValida(S(), Reglas.RegActual), Reglas.QConstruir) {
    setObjectName(QStringLiteral("FrmReglasConstructor"));
    CrearControles();
    ConfigurarConstructor();
    CargarListaEoS();
    CargarTerminosRegla();
    AjustarAnchos();
    // The opening size weighs the design size in pixels against the size the layout asks for.
    resize(Colocacion::TamanoApertura(QSize(Plataforma::Pixeles(10200), Plataforma::Pixeles(6600)),
                                      sizeHint(), this));
    Utilities::CentrarFormulario(this, 0);
}

void FrmReglasConstructor::AjustarAnchos() {
    // Every label of every variable in the label list, which shows none while no variable is
    // chosen, and every term they form as the preview shows it.
    QStringList terminos;
    cargando = true;
    for (int v = 0; v < LstEoS->topLevelItemCount(); ++v) {
        const QTreeWidgetItem* variable = LstEoS->topLevelItem(v);
        const int primera = LstEtiquetas->topLevelItemCount();
        // Rows for variable v are appended after those already there. `primera` marks where they
        // start, so each new label forms a term only with its own variable's name.
        AgregarEtiquetas(IndiceDeClave(variable));
        for (int e = primera; e < LstEtiquetas->topLevelItemCount(); ++e)
            terminos << ConstructorReglas::TextoTermino(variable->text(0), trabajo.Antecedente(),
                                                        LstEtiquetas->topLevelItem(e)->text(0));
    }
    for (QTreeWidget* lista : {LstEoS, LstEtiquetas, LstAoC})
        Filas::AnchoParaFilas(lista, this);
    // The labels were loaded only to measure them; the list is empty again because no variable is
    // chosen yet.
    LstEtiquetas->clear();
    cargando = false;
    // The central column is the wider of its design width and the width LblTermino needs for the
    // longest measured term.
    columnaCentral->setFixedWidth(
        std::max(anchoColumnaDiseno,
                 Colocacion::TamanoParaTextos(columnaCentral, {{LblTermino, terminos}}).width()));
    // Too narrow a screen: the part's terms give up their width first, then the names, which
    // end in "…" in the window as it is laid out.
    if (Colocacion::AnchoQueFalta(this) == 0)
        return;
    LstAoC->setMinimumWidth(0);
    if (Colocacion::AnchoQueFalta(this) == 0)
        return;
    LstEoS->setMinimumWidth(0);
    LstEtiquetas->setMinimumWidth(0);
    columnaCentral->setFixedWidth(anchoColumnaDiseno);
}

FrmReglasConstructor::~FrmReglasConstructor() = default;

// Titles, icons and captions switch between inputs and antecedent, or outputs and consequent,
// according to the part.
void FrmReglasConstructor::ConfigurarConstructor() {
    const bool ant = trabajo.Antecedente();
    const QString id = QString::number(trabajo.IdRegla());
    setWindowTitle((ant ? QStringLiteral(" Constructor del Antecedente en Regla [")
                        : QStringLiteral(" Constructor del Consecuente en Regla [")) +
                   id + QStringLiteral("]"));
    setWindowIcon(IconosReglas::Icono(ant ? QStringLiteral("CONSTRUCTOR_ANTECEDENTE")
                                          : QStringLiteral("CONSTRUCTOR_CONSECUENTE")));
    LblEoSIcono->setPixmap(IconosReglas::Imagen(ant ? QStringLiteral("E") : QStringLiteral("S")));
    LblEoS->setText(ant ? QStringLiteral("En&tradas disponibles:")
                        : QStringLiteral("&Salidas disponibles:"));
    LblAoCIcono->setPixmap(IconosReglas::Imagen(ant ? QStringLiteral("A") : QStringLiteral("C")));
    LblAoC->setText(ant ? QStringLiteral("&Antecedente:") : QStringLiteral("&Consecuente:"));
    // Without the connective, the part's list takes the frame's place.
    FraTipoOperador->setVisible(ant);
}

// Row i gets the key "i\". Its icon name is "E" or "S" followed by the variable's state text.
void FrmReglasConstructor::CargarListaEoS() {
    cargando = true;
    LstEoS->clear();
    const bool ant = trabajo.Antecedente();
    const int clase = ant ? CLASE_ENTRADA : CLASE_SALIDA;
    const int n = ant ? Inputs::NumEntradas(S()) : Outputs::NumSalidas(S());
    for (int i = 0; i < n; ++i)
        NuevaFila(
            LstEoS, QString::number(i) + QStringLiteral("\\"), InOut::NombreEoS(S(), clase, i),
            (ant ? QStringLiteral("E") : QStringLiteral("S")) + InOut::TextoEstado(S(), clase, i));
    cargando = false;
}

// Reloads the labels of the variable in IdEoS, discarding any row left from another variable.
void FrmReglasConstructor::CargarListaEtiquetas() {
    cargando = true;
    LstEtiquetas->clear();
    AgregarEtiquetas(IdEoS);
    cargando = false;
}

void FrmReglasConstructor::AgregarEtiquetas(int IdVariable) {
    const int clase = trabajo.Antecedente() ? CLASE_ENTRADA : CLASE_SALIDA;
    for (int e = 0; e < InOut::NumEtiquetasEoS(S(), clase, IdVariable); ++e)
        AgregarEtiqueta(IdVariable, e);
}

void FrmReglasConstructor::AgregarEtiqueta(int IdVariable, int IdEtiqueta) {
    const int clase = trabajo.Antecedente() ? CLASE_ENTRADA : CLASE_SALIDA;
    // A label row's key is the label index with "\", read back through IndiceDeClave.
    NuevaFila(LstEtiquetas, QString::number(IdEtiqueta) + QStringLiteral("\\"),
              InOut::EtiquetaEoS(S(), clase, IdVariable, IdEtiqueta),
              InOut::TipoConjDifEoS(S(), clase, IdVariable, IdEtiqueta));
}

// Tells FrmReglas that the constructor is open, then sets the connective radio to the copy's
// operator. For a new rule, Eliminar and Aceptar start disabled until a term exists, and a warning
// explains why.
void FrmReglasConstructor::CargarTerminosRegla() {
    reglas.ConstructorAbierto();
    if (trabajo.Antecedente())
        (trabajo.ReglaTrabajo().Operador == OP_OR ? OpOr : OpAnd)->setChecked(true);
    BotAceptar->setDefault(true);
    MostrarTerminos();
    if (!trabajo.NuevaRegla())
        return;
    BotEliminar->setEnabled(false);
    BotAceptar->setEnabled(false);
    const QString crlf = QStringLiteral("\r\n");
    Plataforma::MsgBox(trabajo.Antecedente()
                           ? QStringLiteral("¡Al generar una nueva regla es necesario que") + crlf +
                                 QStringLiteral("exista al menos un término en su Antecedente.!")
                           : QStringLiteral("¡De igual forma será necesario que exista") + crlf +
                                 QStringLiteral("al menos un término en su Consecuente.!"),
                       Plataforma::MB_OK | Plataforma::MB_EXCLAMACION,
                       QStringLiteral("Nueva Regla"));
}

// Keeps the current term row by position across the reload; if the list is now shorter, no row is
// current. Aceptar is enabled only while the part has at least one term.
void FrmReglasConstructor::MostrarTerminos() {
    const int actual =
        LstAoC->currentItem() ? LstAoC->indexOfTopLevelItem(LstAoC->currentItem()) : -1;
    cargando = true;
    ListaReglas::MostrarFilas(LstAoC, trabajo.Filas());
    if (actual >= 0 && actual < LstAoC->topLevelItemCount())
        LstAoC->setCurrentItem(LstAoC->topLevelItem(actual));
    cargando = false;
    BotAceptar->setEnabled(trabajo.TotalTerminos() > 0);
}

// Leaves exactly Fila checked, selected and current. With a null Fila, every row is unchecked and
// nothing is current.
void FrmReglasConstructor::MarcarSolo(QTreeWidget* Lista, QTreeWidgetItem* Fila) {
    cargando = true;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* f = Lista->topLevelItem(i);
        f->setCheckState(0, f == Fila ? Qt::Checked : Qt::Unchecked);
        f->setSelected(f == Fila);
    }
    Lista->setCurrentItem(Fila);
    cargando = false;
}

// ---- Variables and labels -----------------------------------------------------------------

void FrmReglasConstructor::LstEoS_ItemCheck(QTreeWidgetItem* Fila) {
    if (!Fila)
        return;
    MarcarSolo(LstEoS, Fila);
    IdEoS = IndiceDeClave(Fila);
    const bool ant = trabajo.Antecedente();
    // The NOT option exists only for antecedent terms.
    OpNot->setVisible(ant);
    OpNot->setEnabled(ant);
    // The chosen label is reset because the label list is reloaded for the new variable.
    IdEtiqueta = -1;
    CargarListaEtiquetas();
}

// A click also withdraws "Agregar" until a label is chosen, and clears the term preview.
void FrmReglasConstructor::LstEoS_ItemClick(QTreeWidgetItem* Fila) {
    LstEoS_ItemCheck(Fila);
    BotAgregar->setEnabled(false);
    BotAgregar->setDefault(false);
    BotAceptar->setDefault(true);
    LblTermino->clear();
}

void FrmReglasConstructor::LstEtiquetas_ItemClick(QTreeWidgetItem* Fila) {
    if (!Fila)
        return;
    MarcarSolo(LstEtiquetas, Fila);
    IdEtiqueta = IndiceDeClave(Fila);
    BotAgregar->setEnabled(true);
    BotAgregar->setDefault(true);
    ActualizarTermino();
}

// The preview needs both a current variable row and a current label row.
void FrmReglasConstructor::ActualizarTermino() {
    QTreeWidgetItem* v = LstEoS->currentItem();
    QTreeWidgetItem* e = LstEtiquetas->currentItem();
    if (!v || !e)
        return;
    LblTermino->setText(
        ConstructorReglas::TextoTermino(v->text(0), OpNot->isChecked(), e->text(0)));
}

void FrmReglasConstructor::OpNot_Click() {
    // With no label on offer, a term cannot be formed, so the NOT choice is undone and a message
    // explains why.
    if (LstEtiquetas->topLevelItemCount() == 0) {
        LblMsg->setText(QStringLiteral("¡Debe existir alguna etiqueta para la variable "
                                       "seleccionada si quiere formar un término!"));
        Utilities::EvitarPalabrasSueltas(LblMsg);
        OpNot->setChecked(false);
        return;
    }
    QTreeWidgetItem* v = LstEoS->currentItem();
    QTreeWidgetItem* e = LstEtiquetas->currentItem();
    // The preview is refreshed only when both rows are also checked.
    if (v && e && v->checkState(0) == Qt::Checked && e->checkState(0) == Qt::Checked)
        ActualizarTermino();
}

// ---- Connective ---------------------------------------------------------------------------

void FrmReglasConstructor::FijarOperador(int Operador) {
    // The working copy takes the new connective, and the term list is redrawn to show it.
    trabajo.CambiarOperador(Operador);
    MostrarTerminos();
    BotAceptar->setDefault(true);
}

void FrmReglasConstructor::OpAnd_Click() {
    FijarOperador(OP_AND);
}

void FrmReglasConstructor::OpOr_Click() {
    FijarOperador(OP_OR);
}

// ---- Terms --------------------------------------------------------------------------------

void FrmReglasConstructor::BotAgregar_Click() {
    QTreeWidgetItem* v = LstEoS->currentItem();
    QTreeWidgetItem* e = LstEtiquetas->currentItem();
    // A term needs a chosen variable and a label row that is still offered.
    if (LstEtiquetas->topLevelItemCount() == 0 || !v || !e)
        return;
    const int clase = trabajo.Antecedente() ? CLASE_ENTRADA : CLASE_SALIDA;
    // Indices are found from the names shown in the rows, not from their keys.
    const int variable = InOut::IndiceEoS(S(), clase, v->text(0));
    const int etiqueta =
        variable < 0 ? -1 : InOut::IndiceEtiquetaEoS(S(), clase, variable, e->text(0));
    cargando = true;
    // The label row is deleted so the same label cannot be added twice while this variable is on
    // show. The current item is cleared so no handler reaches the deleted row.
    delete e;
    LstEtiquetas->setCurrentItem(nullptr);
    LstEtiquetas->clearSelection();
    cargando = false;
    BotAgregar->setEnabled(false);
    if (variable < 0 || etiqueta < 0)
        return;
    IdEoS = variable;
    IdEtiqueta = etiqueta;
    trabajo.AñadirTermino(IdEoS, IdEtiqueta, OpNot->isChecked());
    MostrarTerminos();
    // Focus goes back to the variable list for the next term.
    LstEoS->setFocus();
}

void FrmReglasConstructor::LstAoC_ItemClick(QTreeWidgetItem* Fila) {
    const QString clave = Fila ? Fila->data(0, kClave).toString() : QString();
    bool ok = false;
    const int k = clave.mid(1).toInt(&ok);
    // Only keys "T<number>" mark term rows; for example "T2" gives IdTermino 2. Any other key, or
    // no row, withdraws Eliminar.
    if (ok && clave.startsWith(QLatin1Char('T'))) {
        IdTermino = k;
        BotEliminar->setEnabled(true);
        BotEliminar->setDefault(true);
    } else {
        BotEliminar->setEnabled(false);
        BotAceptar->setDefault(true);
    }
}

// This must run before QuitarTermino, because it reads the term at that index. The label comes
// back only when the term's variable is the one shown and its row is not already in the list.
void FrmReglasConstructor::DevolverEtiqueta(int IdTerminoQuitado) {
    if (IdTerminoQuitado < 0 || IdTerminoQuitado >= trabajo.TotalTerminos())
        return;
    const Termino& t = trabajo.Terminos().at(IdTerminoQuitado);
    const int clase = trabajo.Antecedente() ? CLASE_ENTRADA : CLASE_SALIDA;
    const int variable = InOut::IndiceEoS(S(), clase, t.Variable);
    if (variable < 0 || variable != IdEoS)
        return;
    const int e = InOut::IndiceEtiquetaEoS(S(), clase, variable, t.Etiqueta);
    if (e < 0)
        return;
    const QString clave = QString::number(e) + QStringLiteral("\\");
    for (int i = 0; i < LstEtiquetas->topLevelItemCount(); ++i)
        if (LstEtiquetas->topLevelItem(i)->data(0, kClave).toString() == clave)
            return;
    cargando = true;
    AgregarEtiqueta(variable, e);
    cargando = false;
}

void FrmReglasConstructor::BotEliminar_Click() {
    if (IdTermino < 0 || IdTermino >= trabajo.TotalTerminos())
        return;
    DevolverEtiqueta(IdTermino);
    trabajo.QuitarTermino(IdTermino);
    LstAoC->setCurrentItem(nullptr);
    MostrarTerminos();
    if (trabajo.TotalTerminos() > 0) {
        // The selection stays on the row that took the removed one's place (the new last row
        // when the last one went), and the row handling follows it.
        const int fila = std::min(IdTermino + 1, LstAoC->topLevelItemCount() - 1);
        LstAoC->setFocus();
        LstAoC->setCurrentItem(LstAoC->topLevelItem(fila));
        LstAoC_ItemClick(LstAoC->topLevelItem(fila));
        return;
    }
    Plataforma::MsgBox(QStringLiteral("¡Es necesario que exista al menos un término!"),
                       Plataforma::MB_OK | Plataforma::MB_EXCLAMACION,
                       trabajo.Antecedente() ? QStringLiteral("Antecedente sin términos")
                                             : QStringLiteral("Consecuente sin términos"));
    BotEliminar->setEnabled(false);
    IdTermino = -1;
    LstEtiquetas->setFocus();
    // Moves the label choice to the row before the current one, or to the first row.
    if (QTreeWidgetItem* e = LstEtiquetas->currentItem()) {
        const int i = std::max(LstEtiquetas->indexOfTopLevelItem(e) - 1, 0);
        LstEtiquetas_ItemClick(LstEtiquetas->topLevelItem(i));
    }
    // With no term left, the part cannot be accepted.
    BotAceptar->setEnabled(false);
}

// ---- Closing ------------------------------------------------------------------------------

void FrmReglasConstructor::BotAceptar_Click() {
    if (trabajo.TotalTerminos() < 1)
        return;
    // Only here does the working copy become part of the rule.
    trabajo.Aceptar();
    cerrando = true;
    accept();
}

void FrmReglasConstructor::BotCancelar_Click() {
    // For a new rule, "Aceptar" in the message box returns to editing. "Cancelar" discards the
    // rule, and the rule that Descartar leaves current goes to FrmReglas through
    // NuevaReglaDescartada.
    if (trabajo.NuevaRegla()) {
        const QString crlf = QStringLiteral("\r\n");
        const int r = Plataforma::MsgBox(
            QStringLiteral("¡Si no introduce al menos un término en la nueva regla ésta será "
                           "eliminada!") +
                crlf + crlf + QStringLiteral("  - Si desea añadir algún término pulse Aceptar") +
                crlf + QStringLiteral("  - Si desea eliminar la regla pulse Cancelar"),
            Plataforma::MB_OK_CANCELAR | Plataforma::MB_EXCLAMACION,
            QStringLiteral("Regla sin términos"));
        if (r != Plataforma::RES_CANCELAR)
            return;
        reglas.NuevaReglaDescartada(trabajo.Descartar(reglas.RegActual));
    }
    // `cerrando` lets the reject and close handlers pass straight to QDialog.
    cerrando = true;
    QDialog::reject();
}

void FrmReglasConstructor::reject() {
    // Escape and the close box go the way of "Cancelar", question included.
    if (cerrando)
        QDialog::reject();
    else
        BotCancelar_Click();
}

// Until `cerrando` is set, the close is ignored and handled as "Cancelar", which may itself close
// the dialog.
void FrmReglasConstructor::closeEvent(QCloseEvent* e) {
    if (cerrando) {
        QDialog::closeEvent(e);
        return;
    }
    e->ignore();
    BotCancelar_Click();
}

// Focus reaching an unchecked connective radio, by Tab for example, checks it and applies that
// operator at once. Leaving the NOT box clears the message. The event always goes on to QDialog.
bool FrmReglasConstructor::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() == QEvent::FocusIn && (Objeto == OpAnd || Objeto == OpOr)) {
        auto* op = static_cast<QRadioButton*>(Objeto);
        if (!op->isChecked()) {
            op->setChecked(true);
            FijarOperador(op == OpOr ? OP_OR : OP_AND);
        }
    } else if (Objeto == OpNot && Foco::SalioDeLaCaja(OpNot, Evento)) {
        LblMsg->clear();
    }
    return QDialog::eventFilter(Objeto, Evento);
}
