#pragma once

// The main window once it is registered: the owner of modal dialogs and message boxes, and the
// frame the windows placed against the main window measure. Nothing is registered before the
// main window exists, and dialogs then have no owner.

class QWidget;

namespace Plataforma {

void FijarVentanaPrincipal(QWidget* Ventana);
QWidget* VentanaPrincipal();

} // namespace Plataforma
