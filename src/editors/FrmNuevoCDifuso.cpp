/*
 * Collects a label and a shape for a new fuzzy set on the variable IdVariable, with the input or
 * output kind taken from Inputs::QEntradaCD. The constructor proposes a label with
 * ConjuntosEditor::EtiquetaPropuesta and a shape with FormaPropuesta. Selecting the shape builds
 * ConjDifNuevo over the variable's universe of discourse, and every later pick rebuilds it. A
 * label edit is checked when the box is left, and a rejected one goes back to the earlier text.
 * "Aceptar" hands ConjDifNuevo to ConjuntosEditor::AñadirConjDif with the editor's IdConjDif
 * reference; "Cancelar" restores the saved IdConjDif. cerrado stops the leave-box check once
 * closing starts.
 */
#include "editors/FrmNuevoCDifuso.h"

#include "common/ColocacionQt.h"
#include "common/FocoQt.h"
#include "common/Plataforma.h"
#include "common/Textos.h"
#include "common/UtilitiesQt.h"
#include "editors/ConjuntosEditor.h"
#include "editors/DisenoEditor.h"
#include "files/Guardable.h"
#include "model/InOut.h"
#include "model/Inputs.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A plain-text label with an object name, so markup characters in the texts show literally.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// idConjDifEditor is bound to the caller's int, so that variable must outlive the dialog; the
// buttons write through it.
FrmNuevoCDifuso::FrmNuevoCDifuso(int IdVariable, int& IdConjDifEditor, QWidget* parent)
    : QDialog(parent), idConjDifEditor(IdConjDifEditor) {
    setObjectName(QStringLiteral("FrmNuevoCDifuso"));
    setWindowTitle(QStringLiteral(" Nuevo Conjunto Difuso"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    LblInf = Etiqueta(this, "LblInf",
                      QStringLiteral("¿Qué nombre (etiqueta) y tipo de Conjunto Difuso desea "
                                     "introducir en el sistema?."));
    LblInf->setWordWrap(true);
    LblEtiqueta = Etiqueta(this, "LblEtiqueta", QStringLiteral(" Etiqueta:"));
    TxtEtiqueta = new QLineEdit(this);
    TxtEtiqueta->setObjectName(QStringLiteral("TxtEtiqueta"));
    TxtEtiqueta->setMaxLength(40);
    // The filter watches focus entering and leaving the box, which drives the label check in
    // eventFilter.
    TxtEtiqueta->installEventFilter(this);
    LblTCD = Etiqueta(this, "LblTCD", QStringLiteral(" Tipos:"));
    LstTConjDif = new QTreeWidget(this);
    LstTConjDif->setObjectName(QStringLiteral("LstTConjDif"));
    LstTConjDif->setColumnCount(1);
    auto* cabecera = new QTreeWidgetItem;
    cabecera->setText(0, QStringLiteral("Tipos"));
    cabecera->setIcon(0, Recursos::Icono(QStringLiteral("NADA")));
    LstTConjDif->setHeaderItem(cabecera);
    LstTConjDif->setRootIsDecorated(false);
    // Each shape name serves as the visible text, as the UserRole data that GenerarConjDif
    // receives, and as the icon key.
    for (const QString& forma : ListasEditor::FormasConjunto()) {
        auto* it = new QTreeWidgetItem(LstTConjDif);
        it->setText(0, forma);
        it->setData(0, Qt::UserRole, forma);
        it->setIcon(0, Recursos::Icono(forma));
        it->setCheckState(0, Qt::Unchecked); // painted only: a click is one pick
    }
    LstTConjDif->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wide enough for the "Trapecio Extendido" caption plus a fixed 72 pixels, since the
    // horizontal scroll bar is turned off.
    LstTConjDif->setMinimumWidth(
        LstTConjDif->fontMetrics().horizontalAdvance(QStringLiteral("Trapecio Extendido")) + 72);
    // Room for eight rows of at least 20 pixels: a 15-pixel font gives max(19, 20) = 20, so the
    // height is 20*8+8 = 168.
    LstTConjDif->setMinimumHeight((std::max(LstTConjDif->fontMetrics().height() + 4, 20)) * 8 + 8);
    LblTipoIconoConjDif = Etiqueta(this, "LblTipoIconoConjDif", QString());
    LblTipoIconoConjDif->setFixedSize(64, 64);
    LblTipoIconoConjDif->setAlignment(Qt::AlignCenter);
    LblTExtendido = Etiqueta(this, "LblTExtendido",
                             QStringLiteral("Se generan dos puntos extendidos simétricos de "
                                            "altura 0,3."));
    LblTExtendido->setWordWrap(true);
    LblTExtendido->hide();
    Label1 = Etiqueta(this, "Label1",
                      QStringLiteral("El C.Difuso seleccionado será insertado inicialmente de "
                                     "forma centrada al U.Discurso de la variable. Posteriormente "
                                     "usted podrá modificar la ubicación de sus parámetros."));
    Label1->setWordWrap(true);
    for (QLabel* l : {LblTExtendido, Label1})
        Utilities::EvitarPalabrasSueltas(l);
    BotAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    BotAceptar->setDefault(true);
    BotCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BotCancelar->setObjectName(QStringLiteral("BotCancelar"));
    BotCancelar->setAutoDefault(false);

    auto* filaEtiqueta = new QHBoxLayout;
    filaEtiqueta->addWidget(LblEtiqueta);
    filaEtiqueta->addWidget(TxtEtiqueta, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(LblTipoIconoConjDif, 0, Qt::AlignHCenter);
    derecha->addWidget(LblTExtendido);
    derecha->addStretch(1);
    auto* cuerpo = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(LblTCD);
    izquierda->addWidget(LstTConjDif, 1);
    cuerpo->addLayout(izquierda, 2);
    cuerpo->addLayout(derecha, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(BotAceptar);
    botones->addWidget(BotCancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(LblInf);
    capa->addLayout(filaEtiqueta);
    capa->addLayout(cuerpo, 1);
    capa->addWidget(Label1);
    capa->addLayout(botones);
    setTabOrder(LstTConjDif, TxtEtiqueta);
    setTabOrder(TxtEtiqueta, BotAceptar);
    setTabOrder(BotAceptar, BotCancelar);

    // Kind and variable are fixed here, once; every later check and the final insertion use these
    // copies.
    TipoEoS = Inputs::QEntradaCD ? CLASE_ENTRADA : CLASE_SALIDA;
    IdEoS = IdVariable;
    // Saved so that "Cancelar" can put the editor's IdConjDif back.
    IdConjDifAnterior = IdConjDifEditor;
    const Sistema& s = Kernel::SistemaActual;
    // n, the number of labels the variable already has, decides which shape FormaPropuesta
    // suggests.
    const int n = InOut::NumEtiquetasEoS(s, TipoEoS, IdEoS);
    ConjDifNuevo.Etiqueta = ConjuntosEditor::EtiquetaPropuesta(s, TipoEoS, IdEoS);
    // This setText runs before textChanged is connected below, so the proposal does not count as a
    // user change.
    TxtEtiqueta->setText(ConjDifNuevo.Etiqueta.trimmed());
    // When the proposed shape has no item, items.value(0) is null and the click handler returns
    // early: nothing is ticked and ConjDifNuevo gets no points from here.
    const auto items = LstTConjDif->findItems(ConjuntosEditor::FormaPropuesta(n), Qt::MatchExactly);
    LstTConjDif_ItemClick(items.value(0));

    connect(LstTConjDif, &QTreeWidget::itemClicked, this, &FrmNuevoCDifuso::LstTConjDif_ItemClick);
    LstTConjDif->installEventFilter(this);
    // Any text change sets the flag, including the setText calls in TxtEtiqueta_LostFocus; that
    // handler clears it afterwards where needed.
    connect(TxtEtiqueta, &QLineEdit::textChanged, this, [this] { CambioEtiqueta = true; });
    connect(TxtEtiqueta, &QLineEdit::returnPressed, this, [this] {
        TxtEtiqueta_LostFocus();
        // The Enter that checked the label does not also accept: the default button comes
        // back once this key press is over.
        QTimer::singleShot(0, this, [this] { BotAceptar->setDefault(true); });
    });
    connect(BotAceptar, &QPushButton::clicked, this, &FrmNuevoCDifuso::BotAceptar_Click);
    connect(BotCancelar, &QPushButton::clicked, this, &FrmNuevoCDifuso::BotCancelar_Click);

    setMinimumSize(Plataforma::Pixeles(6000), Plataforma::Pixeles(4500));
    Colocacion::AjustarAlContenido(this, minimumSize());
    Utilities::CentrarFormulario(this, 0);
    LstTConjDif->setFocus();
}

void FrmNuevoCDifuso::LstTConjDif_ItemClick(QTreeWidgetItem* Item) {
    // A null item, as from an empty findItems result, changes nothing.
    if (!Item)
        return;
    // Ticks only the chosen row and clears every other one, so the check marks behave as a single
    // choice.
    for (int i = 0; i < LstTConjDif->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = LstTConjDif->topLevelItem(i);
        it->setCheckState(0, it == Item ? Qt::Checked : Qt::Unchecked);
    }
    LstTConjDif->setCurrentItem(Item);
    GenerarConjDif(Item->data(0, Qt::UserRole).toString());
}

void FrmNuevoCDifuso::GenerarConjDif(const QString& Forma) {
    const Sistema& s = Kernel::SistemaActual;
    const bool entrada = TipoEoS == CLASE_ENTRADA;
    // Guards the index into Entradas or Salidas; for an unknown variable the icon and note still
    // change, but ConjDifNuevo is not rebuilt.
    const bool existe = IdEoS >= 0 && IdEoS < (entrada ? s.Entradas.size() : s.Salidas.size());
    // The note on the two extended points appears only for the "Trapecio Extendido" shape.
    LblTExtendido->setVisible(Forma == QLatin1String("Trapecio Extendido"));
    LblTipoIconoConjDif->setPixmap(Recursos::Imagen(Forma, 56));
    if (existe)
        ConjuntosEditor::GenerarConjDif(
            Forma, entrada ? s.Entradas[IdEoS].UniversoDiscurso : s.Salidas[IdEoS].UniversoDiscurso,
            ConjDifNuevo);
}

bool FrmNuevoCDifuso::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == LstTConjDif && Evento->type() == QEvent::KeyPress) {
        // A key that would toggle a tick chooses the shape, as a click does: one tick only.
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Space || tecla == Qt::Key_Select) {
            LstTConjDif_ItemClick(LstTConjDif->currentItem());
            // Returning true consumes the key, so the tree's own tick toggling never runs and only
            // one row stays ticked.
            return true;
        }
    }
    if (Objeto == TxtEtiqueta) {
        if (Evento->type() == QEvent::FocusIn) {
            // While the box has focus, Enter must not accept: the default button goes off here and
            // returns through returnPressed's deferred call.
            BotAceptar->setDefault(false);
            CambioEtiqueta = false;
            // The text on entry is what a rejected edit goes back to, and CambioEtiqueta starts
            // false so that leaving without typing keeps it.
            EtiquetaAnterior = TxtEtiqueta->text().trimmed();
            // Deferred until after the focus event is handled, so the selection is made once Qt's
            // own focus processing is done.
            QTimer::singleShot(0, TxtEtiqueta, &QLineEdit::selectAll);
        } else if (!cerrado && Foco::SalioDeLaCaja(TxtEtiqueta, Evento)) {
            // A message box or the dialog closing takes the focus away: that is no leaving.
            TxtEtiqueta_LostFocus();
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}

void FrmNuevoCDifuso::TxtEtiqueta_LostFocus() {
    // The normalised text replaces the typed one; that setText fires textChanged and so marks a
    // change.
    const QString propio = Textos::NombrePropio(TxtEtiqueta->text());
    if (propio != TxtEtiqueta->text())
        TxtEtiqueta->setText(propio); // counts as a change
    const QString t = propio.trimmed();
    // The label is looked up by its NombreClave form among the variable's existing labels.
    const bool existe =
        InOut::ExisteEtiquetaEoS(Kernel::SistemaActual, TipoEoS, IdEoS, NombreClave(t));
    // A label is taken only when it changed, is not empty and is not already used; clearing the
    // box, for example, sends it back to EtiquetaAnterior.
    if (CambioEtiqueta && !t.isEmpty() && !existe) {
        ConjDifNuevo.Etiqueta = t;
        return;
    }
    TxtEtiqueta->setText(EtiquetaAnterior);
    TxtEtiqueta->selectAll();
    // The restoring setText above fired textChanged, so the flag is cleared after it, not before.
    CambioEtiqueta = false;
}

// On success AñadirConjDif appends the set and writes the new index through idConjDifEditor.
void FrmNuevoCDifuso::BotAceptar_Click() {
    if (!ConjuntosEditor::AñadirConjDif(Kernel::SistemaActual, TipoEoS, IdEoS, ConjDifNuevo,
                                        idConjDifEditor)) {
        // The set would leave a variable its file cannot hold: the dialog stays open and
        // another shape can be chosen.
        Plataforma::MsgBox(Guardable::MensajeNoGuardable(),
                           Plataforma::MB_OK + Plataforma::MB_EXCLAMACION,
                           QStringLiteral("¡Atención!"));
        return;
    }
    // Set before accept, so focus leaving the box while the dialog closes does not run the label
    // check.
    cerrado = true;
    accept();
}

void FrmNuevoCDifuso::BotCancelar_Click() {
    cerrado = true;
    // Puts back the IdConjDif the editor had when the dialog opened.
    idConjDifEditor = IdConjDifAnterior;
    reject();
}
