#include "rules/FrmReglaEliminar.h"

#include "common/ColocacionQt.h"
#include "common/FilasQt.h"
#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"
#include "model/Rules.h"
#include "rules/FrmReglas.h"
#include "rules/ListaReglasQt.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

FrmReglaEliminar::FrmReglaEliminar(FrmReglas& Reglas, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      reglas(Reglas) {
    setObjectName(QStringLiteral("FrmReglaEliminar"));
    setWindowTitle(QStringLiteral(" Eliminar regla"));
    // A value left by an earlier opening is never taken for this one's acceptance.
    Rules::EliminarReglaAceptado = false;
    auto* raiz = new QVBoxLayout(this);
    LstReglas = ListaReglas::Crear(this, true);
    raiz->addWidget(LstReglas, 1);
    auto* botones = new QHBoxLayout;
    BotAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    BotAceptar->setEnabled(false);
    BotCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BotCancelar->setObjectName(QStringLiteral("BotCancelar"));
    botones->addStretch(1);
    botones->addWidget(BotAceptar);
    botones->addWidget(BotCancelar);
    raiz->addLayout(botones);
    CargarListaReglas();
    // A fixed dialog: the size it opens at is the size it keeps, as wide as its longest rule
    // where the screen has room (a longer one ends in "…" and shows whole as its tool tip).
    Filas::AnchoParaFilas(LstReglas, this);
    setFixedSize(Colocacion::TamanoApertura(
        QSize(Plataforma::Pixeles(9000), Plataforma::Pixeles(4500)), sizeHint(), this));

    connect(LstReglas, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* f) {
        if (!cargando)
            LstReglas_ItemCheck(f);
    });
    connect(LstReglas, &QTreeWidget::itemClicked, this, &FrmReglaEliminar::LstReglas_ItemCheck);
    // A row reached with the keyboard is ticked as a clicked one: the rule accepted is always
    // the ticked one.
    connect(LstReglas, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> elegidas = LstReglas->selectedItems();
        if (!cargando && !elegidas.isEmpty())
            LstReglas_ItemCheck(elegidas.first());
    });
    connect(BotAceptar, &QPushButton::clicked, this, &FrmReglaEliminar::BotAceptar_Click);
    connect(BotCancelar, &QPushButton::clicked, this, &FrmReglaEliminar::BotCancelar_Click);
    Utilities::CentrarFormulario(this, 0);
}

void FrmReglaEliminar::CargarListaReglas() {
    cargando = true;
    ListaReglas::Cargar(LstReglas, true);
    cargando = false;
}

int FrmReglaEliminar::ReglaSeleccionada() const {
    return ListaReglas::Regla(LstReglas->currentItem());
}

void FrmReglaEliminar::LstReglas_ItemCheck(QTreeWidgetItem* Fila) {
    if (!Fila)
        return;
    BotAceptar->setEnabled(true);
    cargando = true;
    ListaReglas::Resaltar(LstReglas, Fila, true);
    cargando = false;
}

void FrmReglaEliminar::BotAceptar_Click() {
    const int r = ReglaSeleccionada();
    if (r < 0)
        return;
    reglas.ElegirRegla(r);
    Rules::EliminarReglaAceptado = true;
    accept();
}

void FrmReglaEliminar::BotCancelar_Click() {
    Rules::EliminarReglaAceptado = false;
    reject();
}
