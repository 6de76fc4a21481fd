/*
 * Shows the rule base in a list and moves the chosen rule one place up or down. Each button reads
 * the selected row's rule, asks ComandosReglas to move that rule in Kernel::SistemaActual.Reglas
 * at once, then reloads the whole list from the base and highlights the row at the rule's new
 * place. The two buttons are enabled only while some row is selected. The dialog's size is settled
 * once, in the constructor, from the list as it was first loaded.
 */
#include "rules/FrmReglasOrganizar.h"

#include "common/ColocacionQt.h"
#include "common/FilasQt.h"
#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"
#include "model/Kernel.h"
#include "rules/ComandosReglas.h"
#include "rules/IconosReglasQt.h"
#include "rules/ListaReglasQt.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

FrmReglasOrganizar::FrmReglasOrganizar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmReglasOrganizar"));
    setWindowTitle(QStringLiteral("Organizador de Reglas"));
    auto* raiz = new QHBoxLayout(this);
    LstReglas = ListaReglas::Crear(this, false);
    raiz->addWidget(LstReglas, 1);
    auto* botones = new QVBoxLayout;
    auto boton = [this](const char* nombre, const char* icono) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setIcon(IconosReglas::Icono(QString::fromLatin1(icono)));
        b->setIconSize(QSize(24, 24));
        // Nothing to move until a rule is chosen.
        b->setEnabled(false);
        return b;
    };
    BotSubir = boton("BotSubir", "SUBIR");
    BotBajar = boton("BotBajar", "BAJAR");
    botones->addStretch(1);
    botones->addWidget(BotSubir);
    botones->addWidget(BotBajar);
    botones->addStretch(1);
    raiz->addLayout(botones);
    // The list is loaded before the width is worked out and before sizeHint is read, so both
    // measure the real rows rather than an empty list.
    CargarListaReglas();
    // A fixed dialog: the size it opens at is the size it keeps, as wide as its longest rule
    // where the screen has room (a longer one ends in "…" and shows whole as its tool tip).
    Filas::AnchoParaFilas(LstReglas, this);
    setFixedSize(Colocacion::TamanoApertura(
        QSize(Plataforma::Pixeles(9000), Plataforma::Pixeles(4500)), sizeHint(), this));

    connect(LstReglas, &QTreeWidget::itemClicked, this, &FrmReglasOrganizar::LstReglas_ItemClick);
    connect(LstReglas, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Any change of selection, by mouse, keyboard or a reload, re-evaluates the buttons; with
        // no row selected they stay disabled.
        const bool elegida = !LstReglas->selectedItems().isEmpty();
        BotSubir->setEnabled(elegida);
        BotBajar->setEnabled(elegida);
    });
    connect(BotSubir, &QToolButton::clicked, this, &FrmReglasOrganizar::BotSubir_Click);
    connect(BotBajar, &QToolButton::clicked, this, &FrmReglasOrganizar::BotBajar_Click);
    Utilities::CentrarFormulario(this, 0);
}

void FrmReglasOrganizar::CargarListaReglas() {
    ListaReglas::Cargar(LstReglas, false);
}

// Returns -1 when no row is selected; both button handlers test for a non-negative value before
// moving anything.
int FrmReglasOrganizar::ReglaSeleccionada() const {
    // The row the user chose, not the one the focus happens to rest on.
    const QList<QTreeWidgetItem*> elegidas = LstReglas->selectedItems();
    return elegidas.isEmpty() ? -1 : ListaReglas::Regla(elegidas.first());
}

// A click makes its row both current and selected, so a click on the row the focus already rests
// on still counts as a choice.
void FrmReglasOrganizar::LstReglas_ItemClick(QTreeWidgetItem* Fila) {
    if (Fila) {
        LstReglas->setCurrentItem(Fila);
        Fila->setSelected(true);
    }
}

// A negative place leaves the list untouched; otherwise every row is rebuilt from the base and
// top-level row Nueva, where the moved rule now sits, is highlighted.
void FrmReglasOrganizar::Mover(int Nueva) {
    if (Nueva < 0)
        return;
    CargarListaReglas();
    ListaReglas::Resaltar(LstReglas, LstReglas->topLevelItem(Nueva), false);
}

void FrmReglasOrganizar::BotBajar_Click() {
    const int s = ReglaSeleccionada();
    if (s >= 0)
        Mover(ComandosReglas::BajarRegla(Kernel::SistemaActual.Reglas, s));
}

void FrmReglasOrganizar::BotSubir_Click() {
    const int s = ReglaSeleccionada();
    if (s >= 0)
        Mover(ComandosReglas::SubirRegla(Kernel::SistemaActual.Reglas, s));
}
