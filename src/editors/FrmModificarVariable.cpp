/*
 * Holds the editor shared by inputs and outputs: a modal three-tab dialog for one variable of
 * Kernel::SistemaActual, picked by IdVariable and by Diseno.Clase (0 reads Entradas, any other
 * value reads Salidas). InicializarControles builds the general tab, then the subclass's second
 * tab through the virtual ConstruirSegunda and InicializarSegunda, then the fuzzy-set tab, and
 * wires the signals. The first showing after a build or a close, marked by PrimeraActivacion,
 * snapshots the system into sistemaAlAbrir and loads every tab; Tab_Click reloads the tab switched
 * to. Aceptar, the close box and Escape all end in RutaCierre, which reports a change once,
 * refreshes the other windows and accepts the dialog.
 */
#include "editors/FrmModificarVariable.h"

#include "common/AreaDesplazableWidget.h"
#include "common/ColocacionQt.h"
#include "common/FocoQt.h"
#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"
#include "editors/EdicionUniverso.h"
#include "editors/FormasDefecto.h"
#include "editors/Implicaciones.h"
#include "editors/PestanaGeneralQt.h"
#include "editors/UpDownWidget.h"
#include "files/Guardable.h"
#include "model/InOut.h"
#include "model/Inputs.h"
#include "model/Kernel.h"
#include "model/Points.h"
#include "resources/Recursos.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    // Plain text, so a name or label holding markup characters is shown as typed and never read as
    // rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A text box that shows the start of what the editor puts in it.
QLineEdit* Caja(QWidget* padre, const QString& nombre, int maximo) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    // The maximum length cuts what setText puts in and stops typing beyond it.
    c->setMaxLength(maximo);
    Utilities::MostrarPrincipio(c);
    return c;
}

// A box for a coordinate, a bound or a value: 17 significant digits wide.
QLineEdit* CajaNumero(QWidget* padre, const QString& nombre, int maximo) {
    QLineEdit* c = Caja(padre, nombre, maximo);
    Utilities::CajaNumero(c);
    return c;
}

// A list of points shows n of them without scrolling.
void FilasVisibles(QTreeWidget* Lista, int n) {
    // Each row is the font height plus 4 pixels, never under 20, and one extra row is counted for
    // the header. Example: a 16-pixel font gives 20-pixel rows, so n = 4 with a 1-pixel frame asks
    // for 20 * 5 + 2 + 4 = 106 pixels.
    const int fila = std::max(Lista->fontMetrics().height() + 4, 20);
    Lista->setMinimumHeight(fila * (n + 1) + 2 * Lista->frameWidth() + 4);
}

QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    // The button is not auto-default, so pressing Enter in a text box of the dialog does not press
    // it.
    b->setAutoDefault(false);
    return b;
}

QGroupBox* Marco(QWidget* padre, const QString& nombre, const QString& titulo = QString()) {
    auto* g = new QGroupBox(titulo, padre);
    g->setObjectName(nombre);
    return g;
}

} // namespace

// No widgets are built here; the subclass constructor calls InicializarControles. The implication
// tables take row 1 for Clase 1 and row 0 for every other value. Ventanas is kept by reference, so
// it has to outlive the editor.
FrmModificarVariable::FrmModificarVariable(int Clase, VentanasPrograma& Ventanas, QWidget* parent)
    : QDialog(parent), NImplicacion(Implicaciones::NImplicacion[Clase == 1 ? 1 : 0]),
      OpcionImplicacion(Implicaciones::OpcionImplicacion[Clase == 1 ? 1 : 0]),
      Diseno(DisenoEditor::De(Clase)), ventanas(Ventanas) {}

FrmModificarVariable::~FrmModificarVariable() {
    // Foco::Saliendo is told first, while the dialog's child widgets still exist. The General
    // object is owned by the editor and deleted here.
    Foco::Saliendo(this);
    delete General;
    General = nullptr;
}

QTreeWidget* FrmModificarVariable::NuevaLista(QWidget* padre, const QString& Nombre,
                                              bool Casillas) {
    auto* l = new QTreeWidget(padre);
    l->setObjectName(Nombre);
    l->setColumnCount(1);
    auto* cabecera = new QTreeWidgetItem;
    cabecera->setText(0, QStringLiteral("Tipos"));
    cabecera->setIcon(0, Recursos::Icono(QStringLiteral("NADA")));
    l->setHeaderItem(cabecera);
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->header()->setStretchLastSection(true);
    l->setProperty("casillas", Casillas);
    return l;
}

void FrmModificarVariable::AjustarListaFormas(QTreeWidget* Lista) {
    // Every shape name whole and every item without scrolling.
    Lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width is the widest item text plus 72 pixels. The height is one row per item, plus one
    // for the header, plus 8, with rows sized as in FilasVisibles. Example: 6 shapes in a 16-pixel
    // font give 20 * 7 + 8 = 148 pixels. Call this after the last AñadirForma, because it measures
    // only the items present.
    int ancho = 0;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i)
        ancho = std::max(ancho,
                         Lista->fontMetrics().horizontalAdvance(Lista->topLevelItem(i)->text(0)));
    Lista->setMinimumWidth(ancho + 72);
    const int fila = std::max(Lista->fontMetrics().height() + 4, 20);
    Lista->setMinimumHeight(fila * (Lista->topLevelItemCount() + 1) + 8);
}

void FrmModificarVariable::AñadirForma(QTreeWidget* Lista, const QString& Forma) {
    auto* item = new QTreeWidgetItem(Lista);
    // Text and data hold the same name. CambiarForma passes text(0) on as the shape and
    // MarcarForma finds items by exact text, so the two must stay equal.
    item->setText(0, Forma);
    item->setData(0, Qt::UserRole, Forma); // the key
    item->setIcon(0, Recursos::Icono(Forma));
    // The tick is painted, never toggled by Qt itself: a click on the box or on the text is
    // one pick, decided by one handler.
    item->setCheckState(0, Qt::Unchecked);
}

GrupoPuntos FrmModificarVariable::ConstruirGrupoPuntos(QWidget* padre, const QString& Sufijo,
                                                       const QString& SufijoCoord) {
    // Every widget is parented under g.Marco, which the caller places in its own layout; the
    // struct only carries the pointers. Sufijo D names the lists ...Difusor and any other suffix
    // names them ...ConjDif; SufijoCoord names the coordinate widgets and labels.
    GrupoPuntos g;
    g.Marco = new QWidget(padre);
    QWidget* m = g.Marco;
    const bool difusor = Sufijo == QLatin1String("D");
    const QString lista = difusor ? QStringLiteral("Difusor") : QStringLiteral("ConjDif");
    g.LstPB = NuevaLista(m, QStringLiteral("LstPB") + lista, false);
    g.LstPE = NuevaLista(m, QStringLiteral("LstPE") + lista, false);
    g.BotAñadir = Boton(m, QStringLiteral("BotAñadirPE") + Sufijo, QStringLiteral("Añadir"));
    g.BotEliminar = Boton(m, QStringLiteral("BotEliminarPE") + Sufijo, QStringLiteral("Eliminar"));
    g.BotDeshacer =
        Boton(m, QStringLiteral("BotDeshacerEPE") + Sufijo, QStringLiteral("Restaurar último"));
    g.BotDeshacer->setToolTip(QStringLiteral("Deshacer última eliminación P.Extendido"));
    g.Coord = Etiqueta(m, QStringLiteral("Coord") + SufijoCoord, QString());
    QFont negrita = g.Coord->font();
    negrita.setBold(true);
    g.Coord->setFont(negrita);
    g.Coord->setMinimumWidth(28);
    g.TxtX = CajaNumero(m, QStringLiteral("Txt") + SufijoCoord + QStringLiteral("_X"), 25);
    g.TxtY = CajaNumero(m, QStringLiteral("Txt") + SufijoCoord + QStringLiteral("_Y"), 25);
    g.UDX = new UpDownWidget(m);
    g.UDX->setObjectName(QStringLiteral("UD") + SufijoCoord + QStringLiteral("_X"));
    g.UDY = new UpDownWidget(m);
    g.UDY->setObjectName(QStringLiteral("UD") + SufijoCoord + QStringLiteral("_Y"));
    g.LblXmin = Etiqueta(m, QStringLiteral("Lbl") + SufijoCoord + QStringLiteral("Xmin"),
                         QStringLiteral("X MIN:"));
    g.LblXmax = Etiqueta(m, QStringLiteral("Lbl") + SufijoCoord + QStringLiteral("Xmax"),
                         QStringLiteral("X MÁX:"));
    g.LblFIncremento = Etiqueta(m, QStringLiteral("LblFIncremento") + SufijoCoord, QString());
    g.BotAplicar = Boton(m, QStringLiteral("BotAplicar") + Sufijo, QStringLiteral("Aplicar"));

    // The coordinate boxes, the arrows and the point buttons start disabled, while the two point
    // lists stay enabled.
    for (QWidget* w : std::initializer_list<QWidget*>{g.TxtX, g.TxtY, g.UDX, g.UDY, g.BotAplicar,
                                                      g.BotAñadir, g.BotEliminar, g.BotDeshacer})
        w->setEnabled(false);

    auto* listas = new QVBoxLayout;
    listas->addWidget(Etiqueta(m, QStringLiteral("LblPB") + lista, QStringLiteral(" P.Básicos:")));
    listas->addWidget(g.LstPB, 3);
    listas->addWidget(
        Etiqueta(m, QStringLiteral("LblPE") + lista, QStringLiteral(" P.Extendidos:")));
    listas->addWidget(g.LstPE, 2);
    // The four basic points, and five extended points, without scrolling.
    FilasVisibles(g.LstPB, 4);
    FilasVisibles(g.LstPE, 5);
    auto* botonesPE = new QHBoxLayout;
    botonesPE->addWidget(g.BotAñadir);
    botonesPE->addWidget(g.BotEliminar);
    botonesPE->addWidget(g.BotDeshacer);
    listas->addLayout(botonesPE);

    auto* coordenadas = Marco(m, QStringLiteral("FraCoord") + SufijoCoord);
    auto* rejilla = new QGridLayout(coordenadas);
    rejilla->addWidget(Etiqueta(coordenadas, QStringLiteral("LblVG") + SufijoCoord,
                                QStringLiteral("(X : Y) = (Valor : G.Verdad)")),
                       0, 0, 1, 4);
    rejilla->addWidget(g.Coord, 1, 0);
    rejilla->addWidget(
        Etiqueta(coordenadas, QStringLiteral("LblX") + SufijoCoord, QStringLiteral("X:")), 1, 1,
        Qt::AlignRight);
    rejilla->addWidget(g.TxtX, 1, 2);
    rejilla->addWidget(g.UDX, 1, 3);
    rejilla->addWidget(g.LblXmin, 2, 0, 1, 4);
    rejilla->addWidget(g.LblXmax, 3, 0, 1, 4);
    rejilla->addWidget(g.LblFIncremento, 4, 0, 1, 4);
    rejilla->addWidget(
        Etiqueta(coordenadas, QStringLiteral("LblY") + SufijoCoord, QStringLiteral("Y:")), 5, 1,
        Qt::AlignRight);
    rejilla->addWidget(g.TxtY, 5, 2);
    rejilla->addWidget(g.UDY, 5, 3);
    rejilla->addWidget(Etiqueta(coordenadas, QStringLiteral("LblYmin") + SufijoCoord,
                                QStringLiteral("Y MIN: 0.0")),
                       6, 0, 1, 4);
    rejilla->addWidget(Etiqueta(coordenadas, QStringLiteral("LblYmax") + SufijoCoord,
                                QStringLiteral("Y MÁX: 1.0")),
                       7, 0, 1, 4);
    rejilla->addWidget(g.BotAplicar, 8, 0, 1, 4);
    // Row 9 takes the spare height so the controls keep to the top, and column 2, the text boxes,
    // takes the spare width.
    rejilla->setRowStretch(9, 1);
    rejilla->setColumnStretch(2, 1);

    auto* fila = new QHBoxLayout(m);
    fila->setContentsMargins(0, 0, 0, 0);
    // The lists and the coordinates share the width 3 to 2.
    fila->addLayout(listas, 3);
    fila->addWidget(coordenadas, 2);
    return g;
}

void FrmModificarVariable::InicializarControles() {
    // Builds everything once, and the order matters. All three frames exist before
    // ConstruirSegunda receives FraCaracteristicas[1]. Every widget exists before the tabs are
    // filled. InicializarSegunda and the connections come after the layout. The method ends with
    // PrimeraActivacion set, so the next showing loads the variable.
    setObjectName(Diseno.NombreVentana);
    setWindowIcon(Recursos::Icono(Diseno.Clase == 0 ? QStringLiteral("EN") : QStringLiteral("SA")));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Tab = new QTabWidget(this);
    Tab->setObjectName(Diseno.NombreTab);
    for (int i = 0; i < 3; ++i) {
        // Created without a parent; Tab->addTab below reparents each frame into the tab widget.
        FraCaracteristicas[i] = new QFrame;
        FraCaracteristicas[i]->setObjectName(QStringLiteral("FraCaracteristicas(%1)").arg(i));
        FraCaracteristicas[i]->setFrameShape(QFrame::NoFrame);
    }

    // ----- General tab -----
    QFrame* g = FraCaracteristicas[0];
    TxtNombre = Caja(g, QStringLiteral("TxtNombre"), 40);
    TxtObservaciones = new QPlainTextEdit(g);
    TxtObservaciones->setObjectName(QStringLiteral("TxtObservaciones"));
    TxtObservaciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtObservaciones->setTabChangesFocus(true);
    // The observations box holds at most 150 characters.
    connect(TxtObservaciones, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = TxtObservaciones->toPlainText();
        if (t.size() > 150) {
            TxtObservaciones->setPlainText(t.left(150));
            TxtObservaciones->moveCursor(QTextCursor::End);
        }
    });
    FraSUnid = Marco(g, QStringLiteral("FraSUnid"));
    LblUndExpresion =
        Etiqueta(FraSUnid, QStringLiteral("LblUndExpresion"), QStringLiteral("Expresión:"));
    LblUndSigla = Etiqueta(FraSUnid, QStringLiteral("LblUndSigla"), QStringLiteral("Sigla:"));
    TxtSUnid = Caja(FraSUnid, QStringLiteral("TxtSUnid"), 20);
    TxtSiglaUnid = Caja(FraSUnid, QStringLiteral("TxtSiglaUnid"), 10);
    auto* filaUnid = new QHBoxLayout(FraSUnid);
    filaUnid->addWidget(LblUndExpresion);
    filaUnid->addWidget(TxtSUnid, 2);
    filaUnid->addWidget(LblUndSigla);
    filaUnid->addWidget(TxtSiglaUnid, 1);

    FraEstado = Marco(g, QStringLiteral("FraEstado"));
    OBotActivar = new QRadioButton(QStringLiteral("Activa"), FraEstado);
    OBotActivar->setObjectName(QStringLiteral("OBotActivar"));
    OBotPasivar = new QRadioButton(QStringLiteral("Inactiva"), FraEstado);
    OBotPasivar->setObjectName(QStringLiteral("OBotPasivar"));
    LblEstado = Etiqueta(FraEstado, QStringLiteral("LblEstado"), QStringLiteral(" Estado:"));
    ImgEstado = Etiqueta(FraEstado, QStringLiteral("ImgEstado"), QString());
    ImgEstado->setFixedSize(20, 20);
    auto* filaEstado = new QHBoxLayout(FraEstado);
    filaEstado->addWidget(ImgEstado);
    filaEstado->addWidget(LblEstado);
    filaEstado->addWidget(OBotActivar);
    filaEstado->addWidget(OBotPasivar);
    filaEstado->addStretch(1);

    FraUnivDis = Marco(g, QStringLiteral("FraUnivDis"));
    // The bounds' boxes cut nothing: a number too long for them is read whole and refused,
    // never taken as the different number its first characters make.
    TxtMin = CajaNumero(FraUnivDis, QStringLiteral("TxtMin"), 32767);
    TxtMax = CajaNumero(FraUnivDis, QStringLiteral("TxtMax"), 32767);
    UDMin = new UpDownWidget(FraUnivDis);
    UDMin->setObjectName(QStringLiteral("UDMin"));
    UDMax = new UpDownWidget(FraUnivDis);
    UDMax->setObjectName(QStringLiteral("UDMax"));
    LblFIncrementoUD = Etiqueta(FraUnivDis, QStringLiteral("LblFIncrementoUD"), QString());
    OBotMoverCD = new QRadioButton(
        QStringLiteral("Mover Conjuntos Difusos (mantiene la proporcionalidad)"), FraUnivDis);
    OBotMoverCD->setObjectName(QStringLiteral("OBotMoverCD"));
    OBotFijarCD = new QRadioButton(QStringLiteral("Fijar Conjuntos Difusos"), FraUnivDis);
    OBotFijarCD->setObjectName(QStringLiteral("OBotFijarCD"));
    // Mover is the choice at build time, and no loader here resets it.
    OBotMoverCD->setChecked(true);
    auto* rejillaUD = new QGridLayout(FraUnivDis);
    rejillaUD->addWidget(Etiqueta(FraUnivDis, QStringLiteral("LblMin"), QStringLiteral("MIN:")), 0,
                         0);
    rejillaUD->addWidget(TxtMin, 0, 1);
    rejillaUD->addWidget(UDMin, 0, 2);
    rejillaUD->addWidget(Etiqueta(FraUnivDis, QStringLiteral("LblMax"), QStringLiteral("MÁX:")), 0,
                         3);
    rejillaUD->addWidget(TxtMax, 0, 4);
    rejillaUD->addWidget(UDMax, 0, 5);
    rejillaUD->addWidget(LblFIncrementoUD, 0, 6);
    auto* variaciones = Marco(FraUnivDis, QStringLiteral("FraVariacionesUD"),
                              QStringLiteral(" Ante variaciones del U.Discurso:"));
    auto* capaVariaciones = new QVBoxLayout(variaciones);
    capaVariaciones->addWidget(OBotMoverCD);
    capaVariaciones->addWidget(OBotFijarCD);
    rejillaUD->addWidget(variaciones, 1, 0, 1, 7);
    rejillaUD->setColumnStretch(1, 1);
    rejillaUD->setColumnStretch(4, 1);

    auto* rejillaG = new QGridLayout(g);
    // Rows are numbered as they are added: name, units, universe, then the current-value row only
    // when Diseno.ValorActual is set, then observations. The last row filled takes the spare
    // height. With the value row, the observations sit in row 4 and stretch; without it, they sit
    // in row 3.
    int fila = 0;
    rejillaG->addWidget(Etiqueta(g, QStringLiteral("LblNombre"), QStringLiteral(" Nombre:")), fila,
                        0);
    rejillaG->addWidget(TxtNombre, fila, 1);
    rejillaG->addWidget(FraEstado, fila++, 2);
    rejillaG->addWidget(Etiqueta(g, QStringLiteral("LblSUnidades"), QStringLiteral(" S.Unidades:")),
                        fila, 0);
    rejillaG->addWidget(FraSUnid, fila++, 1, 1, 2);
    rejillaG->addWidget(
        Etiqueta(g, QStringLiteral("LblUnivDis"), QStringLiteral(" Universo de Discurso:")), fila,
        0, Qt::AlignTop);
    rejillaG->addWidget(FraUnivDis, fila++, 1, 1, 2);
    // The current-value widgets exist only for designs with a current value, and ComprobarVCrisp
    // runs only for those designs.
    if (Diseno.ValorActual) {
        TxtVCrisp = CajaNumero(g, QStringLiteral("TxtVCrisp"), 20);
        LblNSecuencia = Etiqueta(g, QStringLiteral("LblNSecuencia"), QString());
        BotGenerar = Boton(g, QStringLiteral("BotGenerar"), QStringLiteral("Secuencia..."));
        auto* filaValor = new QHBoxLayout;
        filaValor->addWidget(TxtVCrisp, 1);
        filaValor->addWidget(Etiqueta(g, QStringLiteral("LblSecuenciaActual"),
                                      QStringLiteral(" Secuencia actual:")));
        filaValor->addWidget(LblNSecuencia, 1);
        filaValor->addWidget(
            Etiqueta(g, QStringLiteral("LblValores"), QStringLiteral(" Valores:")));
        filaValor->addWidget(BotGenerar);
        rejillaG->addWidget(
            Etiqueta(g, QStringLiteral("LblValorActual"), QStringLiteral(" Valor actual:")), fila,
            0);
        rejillaG->addLayout(filaValor, fila++, 1, 1, 2);
        // textEdited fires on typing but not on setText, so loading the box never marks the value
        // as changed.
        connect(TxtVCrisp, &QLineEdit::textEdited, this, [this] { CambioVCrisp = true; });
    }
    rejillaG->addWidget(
        Etiqueta(g, QStringLiteral("LblObservaciones"), QStringLiteral(" Observaciones:")), fila, 0,
        Qt::AlignTop);
    rejillaG->addWidget(TxtObservaciones, fila++, 1, 1, 2);
    rejillaG->setColumnStretch(1, 1);
    rejillaG->setRowStretch(fila - 1, 1);

    // ----- Second tab (the kind's own) -----
    QWidget* segunda = ConstruirSegunda(FraCaracteristicas[1]);
    // ConstruirSegunda above is a virtual call. It reaches the subclass override because
    // InicializarControles runs from the subclass constructor, and the widget it returns fills the
    // second frame.
    auto* capaSegunda = new QVBoxLayout(FraCaracteristicas[1]);
    capaSegunda->addWidget(segunda);

    // ----- Fuzzy-set tab -----
    QFrame* c = FraCaracteristicas[2];
    FraIdConjDif = Marco(c, QStringLiteral("FraIdConjDif"), QStringLiteral(" Nº Conjunto Difuso "));
    // FraIdConjDif shares grid cell 0,0 with LblSinConjDif. Filling its background and raising it
    // above the label make the frame cover the label whenever the frame is visible.
    FraIdConjDif->setAutoFillBackground(true);
    LblSinConjDif =
        Etiqueta(c, QStringLiteral("LblSinConjDif"), QStringLiteral("SIN CONJUNTOS DIFUSOS"));
    LblSinConjDif->setAlignment(Qt::AlignCenter);
    LblEtiqueta =
        Etiqueta(FraIdConjDif, QStringLiteral("LblEtiqueta"), QStringLiteral(" Etiqueta:"));
    TxtEtiqueta = Caja(FraIdConjDif, QStringLiteral("TxtEtiqueta"), 50);
    BotAnteriorCD = new QToolButton(FraIdConjDif);
    BotAnteriorCD->setObjectName(QStringLiteral("BotAnteriorCD"));
    BotAnteriorCD->setArrowType(Qt::LeftArrow);
    BotAnteriorCD->setToolTip(QStringLiteral("Anterior C.Difuso"));
    BotSgteCD = new QToolButton(FraIdConjDif);
    BotSgteCD->setObjectName(QStringLiteral("BotSgteCD"));
    BotSgteCD->setArrowType(Qt::RightArrow);
    BotSgteCD->setToolTip(QStringLiteral("Siguiente C.Difuso"));
    BotAñadirConjDif =
        Boton(c, QStringLiteral("BotAñadirConjDif"), QStringLiteral("Añadir C.Difuso"));
    BotEliminarConjDif =
        Boton(c, QStringLiteral("BotEliminarConjDif"), QStringLiteral("Eliminar C.Difuso"));
    BotDeshacerECD = Boton(c, QStringLiteral("BotDeshacerECD"), QStringLiteral("Restaurar"));
    BotDeshacerECD->setToolTip(QStringLiteral("Deshacer última eliminación C.Difuso"));
    BotDeshacerECD->setEnabled(false);
    LstTConjDif = NuevaLista(FraIdConjDif, QStringLiteral("LstTConjDif"), true);
    for (const QString& forma : ListasEditor::FormasConjunto())
        AñadirForma(LstTConjDif, forma);
    AjustarListaFormas(LstTConjDif);
    LblTipoIconoConjDif = Etiqueta(FraIdConjDif, QStringLiteral("LblTipoIconoConjDif"), QString());
    LblTipoIconoConjDif->setFixedSize(48, 48);
    LblTipoIconoConjDif->setAlignment(Qt::AlignCenter);
    GrupoConjDif = ConstruirGrupoPuntos(FraIdConjDif, QStringLiteral("CD"), QStringLiteral("CD"));
    LstPBConjDif = GrupoConjDif.LstPB;
    LstPEConjDif = GrupoConjDif.LstPE;
    CoordCD = GrupoConjDif.Coord;
    TxtCD_X = GrupoConjDif.TxtX;
    TxtCD_Y = GrupoConjDif.TxtY;
    UDCD_X = GrupoConjDif.UDX;
    UDCD_Y = GrupoConjDif.UDY;
    LblCDXmin = GrupoConjDif.LblXmin;
    LblCDXmax = GrupoConjDif.LblXmax;
    LblFIncrementoCD = GrupoConjDif.LblFIncremento;
    BotAplicarCD = GrupoConjDif.BotAplicar;
    BotAñadirPECD = GrupoConjDif.BotAñadir;
    BotEliminarPECD = GrupoConjDif.BotEliminar;
    BotDeshacerEPECD = GrupoConjDif.BotDeshacer;

    auto* filaEtiqueta = new QHBoxLayout;
    filaEtiqueta->addWidget(BotAnteriorCD);
    filaEtiqueta->addWidget(LblEtiqueta);
    filaEtiqueta->addWidget(TxtEtiqueta, 1);
    filaEtiqueta->addWidget(BotSgteCD);
    auto* columnaForma = new QVBoxLayout;
    columnaForma->addWidget(
        Etiqueta(FraIdConjDif, QStringLiteral("LblTipoConjDif"), QStringLiteral(" Tipo:")));
    columnaForma->addWidget(LstTConjDif, 1);
    columnaForma->addWidget(LblTipoIconoConjDif, 0, Qt::AlignHCenter);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(columnaForma, 2);
    cuerpo->addWidget(GrupoConjDif.Marco, 5);
    auto* capaConj = new QVBoxLayout(FraIdConjDif);
    capaConj->addLayout(filaEtiqueta);
    capaConj->addLayout(cuerpo, 1);

    auto* capaC = new QGridLayout(c);
    capaC->addWidget(LblSinConjDif, 0, 0, 1, 4);
    capaC->addWidget(FraIdConjDif, 0, 0, 1, 4);
    capaC->addWidget(BotAñadirConjDif, 1, 0);
    capaC->addWidget(BotEliminarConjDif, 1, 1);
    capaC->addWidget(BotDeshacerECD, 1, 2);
    capaC->setColumnStretch(3, 1);
    capaC->setRowStretch(0, 1);
    FraIdConjDif->raise();

    for (int i = 0; i < 3; ++i) {
        Tab->addTab(FraCaracteristicas[i], Diseno.Titulos[i]);
        Tab->setTabToolTip(i, Diseno.Ayudas[i]);
        // Each tab carries its key. Keys count from 1 while tab indexes start at 0, hence i + 1
        // here and the k - 1 in SeleccionarPestana.
        Tab->tabBar()->setTabData(i, Diseno.ClavePestana(i + 1));
    }

    BotAceptar = Boton(this, QStringLiteral("BotAceptar"), QStringLiteral("Aceptar"));
    auto* filaAceptar = new QHBoxLayout;
    filaAceptar->addStretch(1);
    filaAceptar->addWidget(BotAceptar);
    auto* capa = new QVBoxLayout();
    capa->addWidget(Tab, 1);
    // The tabs scroll where the screen is too small for them; "Aceptar" stays below.
    AreaDesplazableWidget::Envolver(this, capa, filaAceptar);

    // Wiring follows the layout, so every widget the handlers touch already exists. The fuzzy-set
    // group is wired here, and the second tab's group is wired by InicializarSegunda.
    InicializarSegunda();
    ConectarGenerales();
    ConectarGrupo(OBJ_CONJUNTO);
    // This dialog's eventFilter sees the label box's and the shape list's events before they do.
    TxtEtiqueta->installEventFilter(this);
    LstTConjDif->installEventFilter(this);
    connect(TxtEtiqueta, &QLineEdit::textEdited, this, [this] { CambioEtiqueta = true; });
    connect(TxtEtiqueta, &QLineEdit::returnPressed, this,
            &FrmModificarVariable::TxtEtiqueta_LostFocus);
    connect(BotAnteriorCD, &QToolButton::clicked, this, &FrmModificarVariable::BotAnteriorCD_Click);
    connect(BotSgteCD, &QToolButton::clicked, this, &FrmModificarVariable::BotSgteCD_Click);
    // Connected through a lambda, as with the other handlers whose names hold ñ.
    connect(BotAñadirConjDif, &QPushButton::clicked, this, [this] { BotAñadirConjDif_Click(); });
    connect(BotEliminarConjDif, &QPushButton::clicked, this,
            &FrmModificarVariable::BotEliminarConjDif_Click);
    connect(BotDeshacerECD, &QPushButton::clicked, this,
            &FrmModificarVariable::BotDeshacerECD_Click);
    connect(LstTConjDif, &QTreeWidget::itemClicked, this,
            &FrmModificarVariable::LstTConjDif_ItemClick);
    connect(Tab, &QTabWidget::currentChanged, this, &FrmModificarVariable::Tab_Click);
    connect(BotAceptar, &QPushButton::clicked, this, &FrmModificarVariable::BotAceptar_Click);

    // 9690 x 5145 twips at the least; more when the desktop's font needs its tabs larger,
    // within the screen.
    setMinimumSize(Plataforma::Pixeles(9690), Plataforma::Pixeles(5145));
    Colocacion::AjustarAlMinimo(this, minimumSize());
    PrimeraActivacion = true;
}

// True only for the index of an existing input (Clase 0) or output. Example: with 3 inputs,
// indexes 0 to 2 pass, while -1 or 3 fail. CargarDatosGenerales, CargarDifusor, Form_Activate and
// CambiarForma then return without reading the model.
bool FrmModificarVariable::VariableValida() const {
    const Sistema& s = Kernel::SistemaActual;
    return IdVariable >= 0 &&
           IdVariable < (Diseno.Clase == 0 ? s.Entradas.size() : s.Salidas.size());
}

// ---- Opening and closing ---------------------------------------------------------------------

void FrmModificarVariable::SeleccionarPestana(const QString& Clave) {
    // k counts tabs from 1, and 0 means the key names no tab, so nothing changes.
    const int k = Diseno.IndicePestana(Clave);
    if (k == 0)
        return;
    if (Tab->currentIndex() == k - 1)
        Tab_Click(k - 1); // the strip sends nothing for the tab already shown
    else
        Tab->setCurrentIndex(k - 1);
}

int FrmModificarVariable::IndicePestanaActual() const {
    return Tab->currentIndex();
}

QString FrmModificarVariable::PestanaActual() const {
    return Diseno.ClavePestana(Tab->currentIndex() + 1);
}

void FrmModificarVariable::showEvent(QShowEvent* Evento) {
    QDialog::showEvent(Evento);
    Form_Activate();
}

// While PrimeraActivacion is set, centring is left to Form_Activate, which showEvent runs.
bool FrmModificarVariable::event(QEvent* Evento) {
    // Becoming active again after one of its dialogs closed only centres the window.
    if (Evento->type() == QEvent::WindowActivate && !PrimeraActivacion)
        Utilities::CentrarFormulario(this, 0);
    return QDialog::event(Evento);
}

void FrmModificarVariable::Form_Activate() {
    // Centres the window on every showing. The loading below runs once per opening, when
    // PrimeraActivacion is set and the variable exists.
    Utilities::CentrarFormulario(this, 0);
    if (!PrimeraActivacion || !VariableValida())
        return;
    Sistema& s = Kernel::SistemaActual;
    // What the system was when the editor opened (its lists shared, not copied): closing
    // tells the other windows only when something changed.
    sistemaAlAbrir = s;
    TextoFijo<40>& nombre =
        Diseno.Clase == 0 ? s.Entradas[IdVariable].Nombre : s.Salidas[IdVariable].Nombre;
    // The upper-cased name is written back into the model after the snapshot, not only shown in
    // the title.
    nombre = nombre.texto().toUpper();
    setWindowTitle(ListasEditor::Titulo(Diseno.Clase, IdVariable, nombre));
    CargarDatosGenerales();
    CargarSegunda();
    const int n = InOut::NumEtiquetasEoS(s, Diseno.Clase, IdVariable);
    // A remembered fuzzy set past the end falls back to the first. Example: with 3 sets, IdConjDif
    // 5 becomes 0; with no sets, IdConjDif is left as it was.
    if (n > 0 && IdConjDif > n - 1)
        IdConjDif = 0;
    CargarConjDif(IdConjDif);
    // The shown tab's loader runs once more, after the other tabs' loaders, so what it sets, such
    // as the frame HabilitarMarco enables, is what stays.
    Tab_Click(Tab->currentIndex());
    // Cleared before resizing, so later activations only centre the window.
    PrimeraActivacion = false;
    // Large enough for what the variable's tabs now hold at their smallest, as far as the
    // screen allows; only what does not fit scrolls.
    const QSize antes = size();
    Colocacion::AjustarAlMinimo(this, antes);
    if (size() != antes)
        Utilities::CentrarFormulario(this, 0);
}

void FrmModificarVariable::Tab_Click(int Indice) {
    // Indexes 0 to 2 become cases 1 to 3; -1 from an empty tab strip, or any other value, loads
    // nothing.
    switch (Indice + 1) {
    case 1:
        CargarDatosGenerales();
        break;
    case 2:
        CargarSegunda();
        break;
    case 3:
        CargarConjDif(IdConjDif);
        break;
    default:
        return;
    }
}

void FrmModificarVariable::BotAceptar_Click() {
    // A refused current value keeps the editor open, with the box still showing what was typed.
    if (Diseno.ValorActual && !ComprobarVCrisp())
        return;
    RutaCierre();
}

bool FrmModificarVariable::ComprobarVCrisp() {
    // Only a value the user typed is checked and stored: the box shows the stored value
    // rounded, and a value the slider or a sequence left between the shown and the stored
    // bound is not the user's to refuse.
    if (!CambioVCrisp || !VariableValida())
        return true;
    // Any result other than the two refusals lets the flag be cleared, so the same value is not
    // checked again.
    switch (
        EdicionUniverso::GuardarValorActual(Kernel::SistemaActual, IdVariable, TxtVCrisp->text())) {
    case EdicionUniverso::VALOR_ACTUAL_NO_NUMERO:
        Plataforma::MsgBox(QStringLiteral("El valor actual no es un número"),
                           Plataforma::MB_OK + Plataforma::MB_EXCLAMACION,
                           QStringLiteral("¡Atención!"));
        return false;
    case EdicionUniverso::VALOR_ACTUAL_FUERA:
        Plataforma::MsgBox(
            QStringLiteral("El valor actual está fuera de los límites del universo de discurso"),
            Plataforma::MB_OK + Plataforma::MB_EXCLAMACION, QStringLiteral("¡Atención!"));
        return false;
    case EdicionUniverso::VALOR_ACTUAL_GUARDADO:
        break;
    }
    CambioVCrisp = false;
    return true;
}

void FrmModificarVariable::RutaCierre() {
    // The flags are reset first, so the next opening loads afresh and no typed value is carried
    // over.
    PrimeraActivacion = true;
    CambioVCrisp = false;
    // Whatever the tabs changed (names, labels, sets, points, rules): the variable's window,
    // the general view and every other window that shows the system follow, once.
    if (!(Kernel::SistemaActual == sistemaAlAbrir))
        Kernel::SistemaCambiado();
    // The snapshot is emptied, so it holds nothing between openings.
    sistemaAlAbrir = Sistema{};
    ventanas.ActualizarVentanas();
    // cerrando is true only while done() runs, so closeEvent and reject, if they reach the editor
    // in that time, pass through instead of entering this path again.
    cerrando = true;
    done(QDialog::Accepted);
    cerrando = false;
}

void FrmModificarVariable::closeEvent(QCloseEvent* Evento) {
    // The close box hides the editor through the close path; the value typed is not stored.
    if (!cerrando) {
        // Ignoring the event stops Qt's own close, and RutaCierre hides the dialog through done().
        Evento->ignore();
        RutaCierre();
        return;
    }
    QDialog::closeEvent(Evento);
}

// QDialog::reject is never called, so the dialog always finishes through RutaCierre with the
// Accepted result.
void FrmModificarVariable::reject() {
    // Escape is the window's close command.
    if (!cerrando)
        RutaCierre();
}

// ---- Loaders ---------------------------------------------------------------------------------

void FrmModificarVariable::HabilitarMarco(int k) {
    // Enables frame k and disables the other two; a k outside 0 to 2 disables all three.
    for (int i = 0; i < 3; ++i)
        FraCaracteristicas[i]->setEnabled(i == k);
}

void FrmModificarVariable::CargarDatosGenerales() {
    // The general frame is enabled even when the variable is missing, and the boxes then keep
    // their old text.
    HabilitarMarco(0);
    if (!VariableValida())
        return;
    const Sistema& s = Kernel::SistemaActual;
    const bool entrada = Diseno.Clase == 0;
    const QString nombre =
        entrada ? s.Entradas[IdVariable].Nombre.trimmed() : s.Salidas[IdVariable].Nombre.trimmed();
    const QString unidades = entrada ? s.Entradas[IdVariable].Unidades.trimmed()
                                     : s.Salidas[IdVariable].Unidades.trimmed();
    const QString sigla = entrada ? s.Entradas[IdVariable].UndSigla.trimmed()
                                  : s.Salidas[IdVariable].UndSigla.trimmed();
    const QString observaciones = entrada ? s.Entradas[IdVariable].Observaciones.trimmed()
                                          : s.Salidas[IdVariable].Observaciones.trimmed();
    const auto ud =
        entrada ? s.Entradas[IdVariable].UniversoDiscurso : s.Salidas[IdVariable].UniversoDiscurso;
    const int estado = entrada ? s.Entradas[IdVariable].Estado : s.Salidas[IdVariable].Estado;
    TxtNombre->setText(nombre);
    TxtSUnid->setText(unidades);
    TxtSiglaUnid->setText(sigla);
    TxtObservaciones->setPlainText(observaciones);
    if (entrada) {
        const Entrada& e = s.Entradas[IdVariable];
        // The box shows the first crisp value, or 0 when the input has none.
        TxtVCrisp->setText(Numeros::General(e.VCrisps.isEmpty() ? 0.0 : e.VCrisps[0]));
        LblNSecuencia->setText(e.Secuencia.Nombre.trimmed());
        // The box now shows the stored value, so nothing typed is pending.
        CambioVCrisp = false;
    }
    TxtMin->setText(Numeros::Edicion(MinimoMostrado(ud)));
    TxtMax->setText(Numeros::Edicion(MaximoMostrado(ud)));
    // Off while the radio buttons are set, so the handlers connected to them can tell this load
    // apart from a click.
    EventosActivos = false;
    // Any state other than EV_ACTIVA is shown as inactive.
    const bool pasiva = estado != EV_ACTIVA;
    OBotActivar->setText(QStringLiteral("Activa"));
    OBotPasivar->setText(QStringLiteral("Inactiva"));
    (pasiva ? OBotPasivar : OBotActivar)->setChecked(true);
    const QString clave = pasiva ? QStringLiteral("Pasiva") : QStringLiteral("Activa");
    ImgEstado->setPixmap(Recursos::Imagen(clave, 16));
    ImgEstado->setProperty("clave", clave);
    EventosActivos = true;
}

void FrmModificarVariable::MarcarUnico(int Lista, QTreeWidgetItem* Item) {
    // Unticks every item except Item, which it leaves as it is; nothing happens for a missing list
    // or a null item.
    QTreeWidget* lista = ListaFormas(Lista);
    if (!lista || !Item)
        return;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = lista->topLevelItem(i);
        if (it != Item)
            it->setCheckState(0, Qt::Unchecked);
    }
}

QTreeWidget* FrmModificarVariable::ListaFormas(int Lista) const {
    // Index 1 is the fuzzy-set list. Index 0 is the fuzzifier list, found by its object name and
    // only in an input editor. Any other case gives null, so callers do nothing.
    if (Lista == 1)
        return LstTConjDif;
    if (Lista == 0 && Diseno.Clase == CLASE_ENTRADA)
        return findChild<QTreeWidget*>(QStringLiteral("LstTDifusores"));
    return nullptr;
}

void FrmModificarVariable::MarcarForma(int Lista, const QString& Forma) {
    QTreeWidget* lista = ListaFormas(Lista);
    if (!lista)
        return;
    // Matches the exact text. A name not in the list unticks every item and leaves none current.
    // Otherwise the first match is ticked and made current, and the rest are unticked.
    const QList<QTreeWidgetItem*> items = lista->findItems(Forma, Qt::MatchExactly);
    if (items.isEmpty()) {
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            lista->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        lista->setCurrentItem(nullptr);
        return;
    }
    items[0]->setCheckState(0, Qt::Checked);
    lista->setCurrentItem(items[0]);
    MarcarUnico(Lista, items[0]);
}

void FrmModificarVariable::CambiarForma(int Lista, QTreeWidgetItem* Item) {
    // Nothing happens for a null item, an invalid variable or a list this editor lacks.
    if (!Item || !VariableValida() || !ListaFormas(Lista))
        return;
    Sistema& s = Kernel::SistemaActual;
    // List 0 edits the fuzzifier, and any other list edits the fuzzy set IdConjDif; the item's
    // text is the new shape.
    const int objeto = Lista == 0 ? OBJ_DIFUSOR : OBJ_CONJUNTO;
    switch (FormasDefecto::CambiarForma(s, Diseno.Clase, IdVariable, objeto, IdConjDif,
                                        Item->text(0))) {
    case FormasDefecto::FORMA_INVALIDA:
        // An invalid shape returns before the ticks are reset.
        return;
    case FormasDefecto::FORMA_CAMBIADA:
        // A point picked on the old shape is never applied to the new one.
        LimpiarCoordenadas(objeto);
        // The changed object's tab is reloaded from the model.
        if (Lista == 0)
            CargarSegunda();
        else
            CargarConjDif(IdConjDif);
        return;
    // A change that cannot be saved is reported. It then falls through, like an unchanged or
    // cancelled change, to tick the stored shape again.
    case FormasDefecto::FORMA_NO_GUARDABLE:
        Plataforma::MsgBox(Guardable::MensajeNoGuardable(),
                           Plataforma::MB_OK + Plataforma::MB_EXCLAMACION,
                           QStringLiteral("¡Atención!"));
        break;
    case FormasDefecto::FORMA_IGUAL:
    case FormasDefecto::FORMA_CANCELADA:
        break;
    }
    // The ticks show the stored shape again.
    MarcarForma(Lista, Lista == 0 ? Inputs::NombreDifusorEntrada(s, IdVariable)
                                  : InOut::TipoConjDifEoS(s, Diseno.Clase, IdVariable, IdConjDif));
}
