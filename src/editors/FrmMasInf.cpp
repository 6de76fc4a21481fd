/*
 * Shows the concretion legend picture in a modal dialog sized exactly to the picture, with no
 * margins around the label. Mostrar builds the dialog on the stack and runs exec, so each call
 * makes a new window that is destroyed when exec returns. Each showing positions the window with
 * Utilities::PosicionarFormulario.
 */
#include "editors/FrmMasInf.h"

#include "common/UtilitiesQt.h"
#include "resources/Recursos.h"

#include <QLabel>
#include <QVBoxLayout>

FrmMasInf::FrmMasInf(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmMasInf"));
    setWindowTitle(QStringLiteral("Más información"));
    setModal(true);
    PBoxEquation = new QLabel(this);
    PBoxEquation->setObjectName(QStringLiteral("PBoxEquation"));
    PBoxEquation->setPixmap(Recursos::Formula(QStringLiteral("LEYENDA_CONCRESION")));
    PBoxEquation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(PBoxEquation);
    setFixedSize(PBoxEquation->pixmap().size());
}

void FrmMasInf::Mostrar(QWidget* Propietario) {
    FrmMasInf ventana(Propietario);
    ventana.exec();
}

void FrmMasInf::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Utilities::PosicionarFormulario(this, 0);
}
