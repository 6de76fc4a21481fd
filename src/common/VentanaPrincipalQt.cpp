#include "common/VentanaPrincipalQt.h"

#include <QPointer>
#include <QWidget>

namespace Plataforma {

namespace {

// Cleared by itself when the main window goes.
QPointer<QWidget> gPrincipal;

} // namespace

void FijarVentanaPrincipal(QWidget* Ventana) {
    gPrincipal = Ventana;
}

QWidget* VentanaPrincipal() {
    return gPrincipal.data();
}

} // namespace Plataforma
