/*
 * Builds and runs the fuzzifier tab of an input's editor, on top of FrmModificarVariable. The base
 * InicializarControles runs from this class's constructor, so its virtual calls reach the
 * overrides here. It first calls ConstruirSegunda, which lays out a ticked list of fuzzifier
 * shapes and a points group, and then InicializarSegunda, which wires them. CargarDifusor reads
 * the input's fuzzifier shape from Kernel::SistemaActual and shows it as a tick, a picture and
 * points. The fields copied from GrupoDifusor are the same widgets under their own names.
 */
#include "editors/FrmEntradaModificar.h"

#include "model/Inputs.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

FrmEntradaModificar::FrmEntradaModificar(VentanasPrograma& Ventanas, QWidget* parent)
    : FrmModificarVariable(CLASE_ENTRADA, Ventanas, parent) {
    // Called here and not in the base constructor, because only once this object is an
    // FrmEntradaModificar do ConstruirSegunda and InicializarSegunda dispatch to this class.
    InicializarControles();
}

QWidget* FrmEntradaModificar::ConstruirSegunda(QFrame* Marco) {
    auto* w = new QWidget(Marco);
    // The object name matters, because the base ListaFormas finds list 0 by looking up a child
    // named LstTDifusores.
    LstTDifusores = NuevaLista(w, QStringLiteral("LstTDifusores"), true);
    for (const QString& forma : ListasEditor::FormasDifusor())
        AñadirForma(LstTDifusores, forma);
    // Called after every shape is added, because the minimum size is measured from the items
    // present.
    AjustarListaFormas(LstTDifusores);
    LblTipoIconoDifusor = new QLabel(w);
    LblTipoIconoDifusor->setObjectName(QStringLiteral("LblTipoIconoDifusor"));
    LblTipoIconoDifusor->setFixedSize(48, 48);
    LblTipoIconoDifusor->setAlignment(Qt::AlignCenter);
    GrupoDifusor = ConstruirGrupoPuntos(w, QStringLiteral("D"), QStringLiteral("D"));
    LstPBDifusor = GrupoDifusor.LstPB;
    LstPEDifusor = GrupoDifusor.LstPE;
    CoordD = GrupoDifusor.Coord;
    TxtD_X = GrupoDifusor.TxtX;
    TxtD_Y = GrupoDifusor.TxtY;
    UDD_X = GrupoDifusor.UDX;
    UDD_Y = GrupoDifusor.UDY;
    LblDXmin = GrupoDifusor.LblXmin;
    LblDXmax = GrupoDifusor.LblXmax;
    LblFIncrementoD = GrupoDifusor.LblFIncremento;
    BotAplicarD = GrupoDifusor.BotAplicar;
    BotAñadirPED = GrupoDifusor.BotAñadir;
    BotEliminarPED = GrupoDifusor.BotEliminar;
    BotDeshacerEPED = GrupoDifusor.BotDeshacer;

    auto* columnaForma = new QVBoxLayout;
    auto* titulo = new QLabel(QStringLiteral(" Tipo de Difusor:"), w);
    titulo->setObjectName(QStringLiteral("LblTipoDifusor"));
    columnaForma->addWidget(titulo);
    columnaForma->addWidget(LstTDifusores, 1);
    columnaForma->addWidget(LblTipoIconoDifusor, 0, Qt::AlignHCenter);
    auto* fila = new QHBoxLayout(w);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addLayout(columnaForma, 2);
    fila->addWidget(GrupoDifusor.Marco, 5);
    return w;
}

void FrmEntradaModificar::CargarDifusor() {
    // Enables only the second tab's frame, even when the variable is not valid and nothing is
    // loaded.
    HabilitarMarco(1);
    if (!VariableValida())
        return;
    const QString forma = Inputs::NombreDifusorEntrada(Kernel::SistemaActual, IdEntrada);
    MarcarForma(0, forma);
    LblTipoIconoDifusor->setPixmap(Recursos::Imagen(forma, 40));
    CargarPuntos(OBJ_DIFUSOR, -1, forma);
}

void FrmEntradaModificar::InicializarSegunda() {
    grupoDifusor = &GrupoDifusor;
    ConectarGrupo(OBJ_DIFUSOR);
    connect(LstTDifusores, &QTreeWidget::itemClicked, this,
            &FrmEntradaModificar::LstTDifusores_ItemClick);
}

void FrmEntradaModificar::LstPBDifusor_ItemClick(QTreeWidgetItem* Item) {
    if (Item)
        SeleccionarPunto(OBJ_DIFUSOR, -1, Item->data(0, Qt::UserRole).toString());
}
