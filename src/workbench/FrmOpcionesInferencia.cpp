/*
 * Builds and runs the dialog of the inference operators: five phase options down the left, each
 * with a summary of its operator, and on the right the list of operators the chosen phase offers,
 * the four p options, the formula picture and a comment. Each new showing (Form_Activate) copies
 * the system's operator block into copia; ticks in the list and p clicks change only that copy and
 * set hayCambios, and Guardar writes it back. SeleccionarFase loads the list of a phase and ticks
 * its current operator, and MostrarFaseActual then redraws formula, comment, p options and summary
 * from copia. The cargando flag keeps ticks set by the program from being handled as the user's.
 */
#include "workbench/FrmOpcionesInferencia.h"

#include "common/AreaDesplazableWidget.h"
#include "common/ColocacionQt.h"
#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"
#include "workbench/ControlesQt.h"
#include "workbench/OpcionesOperadores.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace ControlesQt;
using namespace OpcionesOperadores;

namespace {

// The formula pictures are drawn 693 x 349; the dialog shows them at two thirds.
constexpr int kAnchoFormula = 462;
// Two thirds of 693 x 349 is 462 x 232.67, rounded up here to 233.
constexpr int kAltoFormula = 233;

// Each option gets an object name; options sharing a parent exclude each other, as Qt radio
// buttons are auto-exclusive among siblings by default.
QRadioButton* Opcion(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QRadioButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

} // namespace

FrmOpcionesInferencia::FrmOpcionesInferencia(VentanasPrograma& Ventanas, QWidget* parent)
    : QDialog(parent), ventanas(Ventanas) {
    setObjectName(QStringLiteral("FrmOpcionesInferencia"));
    setWindowTitle(QStringLiteral("Opciones de Inferencia"));
    setWindowIcon(Recursos::Icono(QStringLiteral("MOTOR")));

    FrmOperadores = new QGroupBox(QStringLiteral(" Operadores de Inferencia "), this);
    FrmOperadores->setObjectName(QStringLiteral("FrmOperadores"));
    // The names follow the order of botones and resumenes, indices 0 to 4, which the named members
    // below are then taken from.
    const char* nombresBotones[] = {"OBotDifuminacion", "OBotAnd", "OBotOr", "OBotImplicacion",
                                    "OBotAgregacion"};
    const char* nombresResumenes[] = {"LblTipoDf", "LblTipoAnd", "LblTipoOr", "LblTipoImp",
                                      "LblTipoAg"};
    auto* columnaFases = new QVBoxLayout(FrmOperadores);
    // Phase f gets its option and its summary at the same index f; the lambda keeps f, so one
    // handler serves all five options.
    for (int f = 0; f < NumFases; ++f) {
        const DatosFase d = Datos(f);
        botones[f] = Opcion(FrmOperadores, nombresBotones[f], d.Titulo);
        botones[f]->setIcon(Recursos::Icono(d.ClaveImagen));
        resumenes[f] = Etiqueta(FrmOperadores, nombresResumenes[f], d.ResumenInicial);
        resumenes[f]->setIndent(24);
        columnaFases->addWidget(botones[f]);
        columnaFases->addWidget(resumenes[f]);
        columnaFases->addSpacing(6);
        connect(botones[f], &QRadioButton::clicked, this, [this, f] { OBotFase_Click(f); });
    }
    columnaFases->addStretch(1);
    OBotDifuminacion = botones[0];
    OBotAnd = botones[1];
    OBotOr = botones[2];
    OBotImplicacion = botones[3];
    OBotAgregacion = botones[4];
    LblTipoDf = resumenes[0];
    LblTipoAnd = resumenes[1];
    LblTipoOr = resumenes[2];
    LblTipoImp = resumenes[3];
    LblTipoAg = resumenes[4];

    ImgSeleccionado = new QLabel(this);
    ImgSeleccionado->setObjectName(QStringLiteral("ImgSeleccionado"));
    ImgSeleccionado->setFixedSize(24, 24);
    LblSeleccionado = Etiqueta(this, "LblSeleccionado", QString());
    // Bold from the start, so ReservarTextos measures the phase titles in the font they are shown
    // in.
    QFont negrita = LblSeleccionado->font();
    negrita.setBold(true);
    LblSeleccionado->setFont(negrita);

    Label5 = Etiqueta(this, "Label5", QStringLiteral("Tipos:"));
    LstOp = new QTreeWidget(this);
    LstOp->setObjectName(QStringLiteral("LstOp"));
    LstOp->setRootIsDecorated(false);
    LstOp->setSelectionMode(QAbstractItemView::SingleSelection);
    LstOp->header()->setStretchLastSection(true);
    LstOp->setMinimumSize(240, 200); // the nine t-norms without scrolling

    FrmValorP = new QGroupBox(QStringLiteral(" Valor de p: "), this);
    FrmValorP->setObjectName(QStringLiteral("FrmValorP"));
    auto* columnaP = new QVBoxLayout(FrmValorP);
    const char* nombresP[] = {"OBotP0", "OBotP1", "OBotP2", "OBotP3"};
    const char* textosP[] = {" p = 0.00", " p = 0.25", " p = 0.50", " p = 0.75"};
    // The options sit at indices 0 to 3, the index OBotP_Click uses to read ValoresP.
    for (int k = 0; k < 4; ++k) {
        botonesP[k] = Opcion(FrmValorP, nombresP[k], QString::fromLatin1(textosP[k]));
        columnaP->addWidget(botonesP[k]);
        connect(botonesP[k], &QRadioButton::clicked, this, [this, k] { OBotP_Click(k); });
    }
    columnaP->addStretch(1);
    OBotP0 = botonesP[0];
    OBotP1 = botonesP[1];
    OBotP2 = botonesP[2];
    OBotP3 = botonesP[3];

    Label4 = Etiqueta(this, "Label4", QString::fromUtf8("Expresión:"));
    PBoxEquation = new QLabel(this);
    PBoxEquation->setObjectName(QStringLiteral("PBoxEquation"));
    PBoxEquation->setFixedSize(kAnchoFormula, kAltoFormula);
    PBoxEquation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PBoxEquation->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    Label6 = Etiqueta(this, "Label6", QStringLiteral("Comentarios:"));
    LblCom = Etiqueta(this, "LblCom", QString());
    LblCom->setWordWrap(true);
    // A first room of two lines; ReservarTextos then sets it to the tallest comment.
    LblCom->setMinimumHeight(2 * LblCom->fontMetrics().height() + 4);
    LblCom->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    BotAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    // Aceptar is the default button and Cancelar never becomes one when it has focus, so Enter
    // presses Aceptar.
    BotAceptar->setDefault(true);
    BotCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BotCancelar->setObjectName(QStringLiteral("BotCancelar"));
    BotCancelar->setAutoDefault(false);

    auto* cabecera = new QHBoxLayout();
    cabecera->addWidget(ImgSeleccionado);
    cabecera->addWidget(LblSeleccionado, 1);
    auto* listaYP = new QHBoxLayout();
    listaYP->addWidget(LstOp, 1);
    listaYP->addWidget(FrmValorP);
    auto* derecha = new QVBoxLayout();
    derecha->addLayout(cabecera);
    derecha->addWidget(Label5);
    derecha->addLayout(listaYP, 1);
    derecha->addWidget(Label4);
    derecha->addWidget(PBoxEquation);
    derecha->addWidget(Label6);
    derecha->addWidget(LblCom);
    auto* botonesPie = new QHBoxLayout();
    botonesPie->addStretch(1);
    botonesPie->addWidget(BotAceptar);
    botonesPie->addWidget(BotCancelar);
    auto* rejilla = new QGridLayout();
    rejilla->addWidget(FrmOperadores, 0, 0);
    rejilla->addLayout(derecha, 0, 1);
    rejilla->setColumnStretch(1, 1);
    // The phases, the list and the formula scroll where the screen is too small for them;
    // "Aceptar" and "Cancelar" stay below.
    AreaDesplazableWidget::Envolver(this, rejilla, botonesPie);

    connect(LstOp, &QTreeWidget::itemClicked, this, &FrmOpcionesInferencia::LstOp_ItemClick);
    // Each setCheckState made by the program also fires itemChanged; those are skipped while
    // cargando is set, so only a tick the user changes counts as a choice.
    connect(LstOp, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i) {
        if (!cargando)
            LstOp_ItemCheck(i);
    });
    connect(BotAceptar, &QPushButton::clicked, this, &FrmOpcionesInferencia::BotAceptar_Click);
    connect(BotCancelar, &QPushButton::clicked, this, &FrmOpcionesInferencia::BotCancelar_Click);

    // No p option can be clicked before an operator that takes p is shown.
    DesactivarValorP();
    // Needs botones and resumenes already built, and runs before AjustarAlContenido so the size it
    // sets already holds every reserved text.
    ReservarTextos();
    Colocacion::AjustarAlContenido(this, minimumSize());
    Utilities::CentrarFormulario(this, 0);
}

void FrmOpcionesInferencia::ReservarTextos() {
    // Every text the dialog may show has its room from the start, so choosing a phase or an
    // operator never changes the dialog's size: each summary the widest summary of any
    // operator, in bold and with its line of p; each phase button its caption in bold; the
    // chosen phase the widest title; the comment the tallest comment at the formula's width.
    QStringList resumenesTS, comentarios;
    // Summaries are measured with the last of the ValoresP for every offered code of the AND and
    // OR phases; their comments share one list with those of the implications.
    for (int fase : {FASE_AND, FASE_OR})
        for (int codigo : CodigosOfrecidos(fase)) {
            resumenesTS << Resumen({codigo, ValoresP[3]});
            comentarios << ComentarioOperadorTS(codigo);
        }
    QStringList resumenesImp;
    for (int codigo : CodigosOfrecidos(FASE_IMPLICACION)) {
        resumenesImp << ResumenImplicacion(codigo);
        comentarios << ComentarioImplicacion(codigo);
    }
    // Metrics of a widget's font in bold, the weight a summary takes when its phase is chosen.
    auto negrita = [](QWidget* w) {
        QFont f = w->font();
        f.setBold(true);
        return QFontMetrics(f);
    };
    QStringList titulos;
    for (int f = 0; f < NumFases; ++f) {
        titulos << Datos(f).Titulo;
        const QFontMetrics fm = negrita(resumenes[f]);
        QSize hueco(0, 0);
        // The implication summary is measured on implication texts; every other phase on the
        // t-norm and s-norm texts.
        for (const QString& r : f == FASE_IMPLICACION ? resumenesImp : resumenesTS)
            hueco = hueco.expandedTo(fm.boundingRect(QRect(), Qt::AlignLeft, r).size());
        resumenes[f]->setMinimumSize(hueco + QSize(resumenes[f]->indent() + 2, 2));
        // The button is made bold only to read its width, then gets its font back, so bolding it
        // later in SeleccionarFase does not widen the column.
        QFont letra = botones[f]->font();
        const QFont antes = letra;
        letra.setBold(true);
        botones[f]->setFont(letra);
        botones[f]->setMinimumWidth(botones[f]->sizeHint().width());
        botones[f]->setFont(antes);
    }
    int ancho = 0;
    for (const QString& t : titulos)
        ancho = std::max(ancho, LblSeleccionado->fontMetrics().horizontalAdvance(t));
    LblSeleccionado->setMinimumWidth(ancho + 2);
    int alto = 0;
    // Each comment is wrapped at the formula's width; the 100000-pixel height only keeps the
    // measuring box from clipping the text.
    for (const QString& c : comentarios)
        alto = std::max(alto,
                        LblCom->fontMetrics()
                            .boundingRect(QRect(0, 0, kAnchoFormula, 100000), Qt::TextWordWrap, c)
                            .height());
    LblCom->setMinimumHeight(alto + 4);
}

// ---- Lifecycle -----------------------------------------------------------------------------

void FrmOpcionesInferencia::showEvent(QShowEvent* Evento) {
    QDialog::showEvent(Evento);
    // The dialog coming back from being minimised is no new showing: the user's choices stay.
    if (Evento->spontaneous())
        return;
    if (descargado) {
        // Closed from its close box: the next showing starts as a freshly loaded dialog.
        descargado = false;
        Utilities::CentrarFormulario(this, 0);
    }
    // Each non-spontaneous showing starts again from the system's operators, dropping any earlier
    // working copy.
    Form_Activate();
}

void FrmOpcionesInferencia::Form_Activate() {
    // Saved because MostrarOperadores walks every phase through OpSeleccionado and leaves it on
    // the OR phase.
    const int recordada = OpSeleccionado;
    hayCambios = false;
    copia = Kernel::SistemaActual.MotorInferencia;
    MostrarOperadores();
    // A value outside 0 to NumFases - 1 selects no phase and loads no list; the formula and
    // comment left on screen are then the OR phase's.
    if (recordada >= 0 && recordada < NumFases) {
        SeleccionarFase(recordada);
        // setChecked runs no click handler; SeleccionarFase has already done what OBotFase_Click
        // would do.
        botones[recordada]->setChecked(true);
    }
}

void FrmOpcionesInferencia::Guardar() {
    if (!hayCambios) {
        // The file counts as modified; no window has anything new to show.
        Kernel::ArchivoActual.Modificado.MarcarSinCambio();
        return;
    }
    // The copy replaces the system's whole operator block, not only the phases the user touched.
    Kernel::SistemaActual.MotorInferencia = copia;
    // Marked first, so the general view drawn now is current and the end of the command
    // does not draw it again.
    Kernel::ArchivoActual.Modificado = true;
    ventanas.CargarArbolDatosGenerales();
}

void FrmOpcionesInferencia::BotAceptar_Click() {
    Guardar();
    accept();
}

void FrmOpcionesInferencia::BotCancelar_Click() {
    reject();
}

void FrmOpcionesInferencia::closeEvent(QCloseEvent* Evento) {
    if (hayCambios && Plataforma::MsgBox(QStringLiteral("¿Desea guardar los cambios realizados?"),
                                         Plataforma::MB_SI_NO + Plataforma::MB_EXCLAMACION,
                                         QStringLiteral("¡Atención!")) == Plataforma::RES_SI) {
        // Written back as "Aceptar" does; the dialog then starts again on the comparison.
        Guardar();
    }
    // With "No" the copy is dropped here; descargado makes the next showEvent centre the dialog
    // again, which Aceptar and Cancelar do not.
    hayCambios = false;
    OpSeleccionado = FASE_COMPARACION;
    descargado = true;
    QDialog::closeEvent(Evento);
}

// ---- Showing the operators -------------------------------------------------------------------

void FrmOpcionesInferencia::MostrarFormula(const QString& Nombre) {
    // The name is kept even when the resource gives no picture, in which case the box is emptied;
    // KeepAspectRatio can leave part of the grey box uncovered.
    formula = Nombre;
    const QPixmap p = Recursos::Formula(Nombre);
    PBoxEquation->setPixmap(p.isNull() ? QPixmap()
                                       : p.scaled(kAnchoFormula, kAltoFormula, Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation));
}

void FrmOpcionesInferencia::DesactivarValorP() {
    for (QRadioButton* b : botonesP)
        b->setEnabled(false);
}

void FrmOpcionesInferencia::ActivarValorP() {
    for (QRadioButton* b : botonesP)
        b->setEnabled(true);
}

void FrmOpcionesInferencia::SeleccionarValorP(double P) {
    const int k = OpcionDeP(P);
    // Setting an option by program runs none of its click handling.
    for (int i = 0; i < 4; ++i) {
        // Auto-exclusivity is off while setting because an auto-exclusive checked option ignores
        // setChecked(false); this way, when k matches no option, all four end unchecked.
        botonesP[i]->setAutoExclusive(false);
        botonesP[i]->setChecked(i == k);
        botonesP[i]->setAutoExclusive(true);
    }
}

void FrmOpcionesInferencia::MostrarOperadorTS(const Operador& Op) {
    const QString comentario = ComentarioOperadorTS(Op.Codigo);
    if (comentario.isEmpty())
        return; // not a t-norm or s-norm
    MostrarFormula(FormulaOperadorTS(Op.Codigo));
    LblCom->setText(comentario);
    // OpcionesDeP tells whether the p options apply to this code and whether p = 0 is allowed
    // among them.
    const OpcionesP p = OpcionesDeP(Op.Codigo);
    if (!p.Activas) {
        DesactivarValorP();
    } else {
        ActivarValorP();
        OBotP0->setEnabled(p.P0);
    }
    // When DeLaFase rejects the code for the selected phase, only formula, comment and the
    // enabling of p change; the ticks of p and the summaries stay as they were.
    if (!DeLaFase(OpSeleccionado, Op.Codigo))
        return;
    if (p.Activas)
        SeleccionarValorP(Op.P);
    // The selected phase's summary follows the operator and its p.
    resumenes[OpSeleccionado]->setText(Resumen(Op));
}

void FrmOpcionesInferencia::MostrarImplicacion(int Codigo) {
    const QString comentario = ComentarioImplicacion(Codigo);
    if (!comentario.isEmpty()) {
        LblCom->setText(comentario);
        const QString f = FormulaImplicacion(Codigo);
        if (!f.isEmpty())
            MostrarFormula(f);
    }
    // The summary always shows the implication held in copia, whatever Codigo was shown above.
    LblTipoImp->setText(ResumenImplicacion(copia.OpImplicacion));
}

void FrmOpcionesInferencia::MostrarFaseActual() {
    // The implication phase keeps a bare code in copia; every other phase keeps an Operador with
    // code and p.
    if (OpSeleccionado == FASE_IMPLICACION)
        MostrarImplicacion(copia.OpImplicacion);
    else
        MostrarOperadorTS(OperadorDeFase(copia, OpSeleccionado));
}

void FrmOpcionesInferencia::MostrarOperadores() {
    // Each phase in turn becomes OpSeleccionado so its own summary is written; the last one, OR,
    // stays selected and leaves its formula and comment shown.
    for (int f : {FASE_IMPLICACION, FASE_COMPARACION, FASE_AGREGACION, FASE_AND, FASE_OR}) {
        OpSeleccionado = f;
        MostrarFaseActual();
    }
}

// ---- The list of operators --------------------------------------------------------------------

void FrmOpcionesInferencia::CargarListaOperadores(int Fase) {
    // cargando stops the itemChanged fired by each setCheckState below from being taken as the
    // user's tick.
    cargando = true;
    LstOp->clear();
    auto* cabecera = new QTreeWidgetItem();
    cabecera->setText(0, QStringLiteral("Tipos"));
    cabecera->setIcon(0, Recursos::Icono(QStringLiteral("NADA")));
    LstOp->setHeaderItem(cabecera);
    const QIcon icono = Recursos::Icono(Datos(Fase).IconoLista);
    for (const QString& nombre : NombresOfrecidos(Fase)) {
        auto* item = new QTreeWidgetItem(LstOp, {nombre});
        item->setData(0, Qt::UserRole, nombre); // the key
        item->setIcon(0, icono);
        // Every item starts unticked; SeleccionarFase then ticks the current operator through
        // MarcarUnico.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    cargando = false;
}

// Linear search by the key kept in UserRole; nullptr when the phase does not offer that name.
QTreeWidgetItem* FrmOpcionesInferencia::ItemDe(const QString& Nombre) const {
    for (int k = 0; k < LstOp->topLevelItemCount(); ++k)
        if (LstOp->topLevelItem(k)->data(0, Qt::UserRole).toString() == Nombre)
            return LstOp->topLevelItem(k);
    return nullptr;
}

void FrmOpcionesInferencia::MarcarUnico(QTreeWidgetItem* Item) {
    // Ticks Item alone and makes it current; a null Item leaves every item unticked and the
    // current item unchanged. cargando keeps these ticks from reaching LstOp_ItemCheck.
    cargando = true;
    for (int k = 0; k < LstOp->topLevelItemCount(); ++k) {
        QTreeWidgetItem* i = LstOp->topLevelItem(k);
        i->setCheckState(0, i == Item ? Qt::Checked : Qt::Unchecked);
    }
    if (Item) {
        LstOp->setCurrentItem(Item);
        Item->setSelected(true);
    }
    cargando = false;
}

void FrmOpcionesInferencia::SeleccionarFase(int Fase) {
    for (int f = 0; f < NumFases; ++f) {
        QFont letra = botones[f]->font();
        letra.setBold(f == Fase);
        botones[f]->setFont(letra);
        letra = resumenes[f]->font();
        letra.setBold(f == Fase);
        resumenes[f]->setFont(letra);
    }
    const DatosFase d = Datos(Fase);
    LblSeleccionado->setText(d.Titulo);
    ImgSeleccionado->setPixmap(Recursos::Imagen(d.ClaveImagen, 24));
    CargarListaOperadores(Fase);
    // Set before MostrarFaseActual, which reads it to pick the operator to show.
    OpSeleccionado = Fase;
    // An operator that the phase does not offer (from a file) ticks nothing but is shown.
    QTreeWidgetItem* item = ItemDe(NombreActual(copia, Fase));
    if (item)
        LstOp->scrollToItem(item);
    MarcarUnico(item);
    MostrarFaseActual();
}

void FrmOpcionesInferencia::LstOp_ItemClick(QTreeWidgetItem* Item) {
    LstOp_ItemCheck(Item);
}

void FrmOpcionesInferencia::LstOp_ItemCheck(QTreeWidgetItem* Item) {
    if (!Item)
        return;
    const QString nombre = Item->data(0, Qt::UserRole).toString();
    // Compared by shown text with the copy's current name: another item becomes the only tick and
    // its name is turned into the code (and, for t-norms and s-norms, the p) of the phase's
    // operator in copia. Clicking the current item, or unticking its box, only ticks it again, so
    // the change flag stays as it was.
    if (Item->text(0) != NombreActual(copia, OpSeleccionado)) {
        hayCambios = true;
        MarcarUnico(Item);
        if (OpSeleccionado == FASE_IMPLICACION) {
            CodigoImplicacion(nombre, copia.OpImplicacion);
        } else {
            Operador& op = OperadorDeFase(copia, OpSeleccionado);
            CodigoOperadorTS(nombre, op.Codigo, op.P);
        }
    } else {
        MarcarUnico(ItemDe(NombreActual(copia, OpSeleccionado)));
    }
    // Formula, comment, p options and summary are redrawn in both cases.
    MostrarFaseActual();
}

void FrmOpcionesInferencia::OBotFase_Click(int Fase) {
    SeleccionarFase(Fase);
}

void FrmOpcionesInferencia::OBotP_Click(int Opcion) {
    hayCambios = true;
    if (OpSeleccionado == FASE_IMPLICACION)
        return;
    // ValoresP[Opcion] becomes the p of the selected phase's operator in copia; MostrarOperadorTS
    // then updates the summary and the p ticks.
    Operador& op = OperadorDeFase(copia, OpSeleccionado);
    op.P = ValoresP[Opcion];
    MostrarOperadorTS(op);
}
