#include "rules/VentanasReglasQt.h"

#include "common/LimitesMarcoQt.h"
#include "model/Rules.h"
#include "rules/FrmReglaEliminar.h"
#include "rules/FrmReglas.h"

#include <QMdiArea>
#include <QMdiSubWindow>

VentanasReglasQt::VentanasReglasQt(VentanasCompuestas& Todas, QMdiArea* Area)
    : ParteVentanas(Todas), area(Area) {}

VentanasReglasQt::~VentanasReglasQt() {
    if (reglas) {
        reglas->PermitirCierre();
        QWidget* marco = qobject_cast<QMdiSubWindow*>(reglas->parentWidget())
                             ? reglas->parentWidget()
                             : static_cast<QWidget*>(reglas.data());
        delete marco;
    }
}

FrmReglas* VentanasReglasQt::Reglas() {
    if (reglas)
        return reglas;
    reglas = new FrmReglas(Ventanas());
    if (area) {
        // A child of fixed size: no maximise button, and the frame keeps to the window's size.
        QMdiSubWindow* marco = area->addSubWindow(
            reglas, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        marco->setWindowIcon(reglas->windowIcon());
        Colocacion::LimitarMarco(reglas);
        marco->adjustSize();
        marco->hide();
    }
    return reglas;
}

void VentanasReglasQt::CrearVentanasReglas() {
    Reglas();
}

void VentanasReglasQt::MostrarReglas() {
    FrmReglas* f = Reglas();
    auto* marco = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    if (!marco) {
        f->showNormal();
        f->raise();
        f->activateWindow();
        f->Form_Activate();
        return;
    }
    // A window that is already the active child gets no new activation: refresh it here. A
    // hidden window (a closed system hides it) can still be the area's active child.
    const bool yaActiva = area->activeSubWindow() == marco;
    marco->showNormal();
    marco->raise();
    area->setActiveSubWindow(marco);
    f->setFocus();
    if (yaActiva)
        f->Form_Activate();
    // Centred at the size the activation gave it (longer names widen it).
    const QSize libre = area->viewport()->size() - marco->frameGeometry().size();
    marco->move(std::max(libre.width() / 2, 0), std::max(libre.height() / 2, 0));
}

void VentanasReglasQt::MostrarRegla(int IdRegla) {
    Reglas()->RegActual = IdRegla;
    MostrarReglas();
}

void VentanasReglasQt::DescargarReglas() {
    if (reglas)
        reglas->Reiniciar();
}

// The main menu's rule commands run as the window's toolbar runs them, so they end the same
// way (FrmReglas::FinComando).
void VentanasReglasQt::AñadirRegla() {
    Reglas()->ToolbarReglas_ButtonClick(QStringLiteral("AR"));
}

bool VentanasReglasQt::EliminarRegla() {
    FrmReglas* f = Reglas();
    {
        FrmReglaEliminar dialogo(*f, Ventanas().Propietario());
        dialogo.exec();
    }
    // An accepted choice is a command, which then marks the system and refreshes, whatever
    // the answer to the window's own confirmation.
    if (!Rules::EliminarReglaAceptado)
        return false;
    f->ToolbarReglas_ButtonClick(QStringLiteral("ER"));
    return true;
}

void VentanasReglasQt::DeshacerEliminarRegla() {
    Reglas()->ToolbarReglas_ButtonClick(QStringLiteral("UNDO"));
}

void VentanasReglasQt::OrganizarReglas() {
    Reglas()->ToolbarReglas_ButtonClick(QStringLiteral("ORG"));
}

void VentanasReglasQt::ActualizarVentanas() {
    // Hidden, the window catches up when it is shown again (its activation).
    if (reglas && reglas->isVisible())
        reglas->ActualizarSiAtrasada();
}
