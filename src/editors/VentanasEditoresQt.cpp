#include "editors/VentanasEditoresQt.h"

#include "editors/FrmEntradaModificar.h"
#include "editors/FrmMsgImplicaciones.h"
#include "editors/FrmSalidaModificar.h"
#include "editors/Implicaciones.h"

#include <QApplication>

VentanasEditoresQt::VentanasEditoresQt(VentanasCompuestas& Todas) : ParteVentanas(Todas) {
    presentadorAnterior = Implicaciones::InstalarPresentador([this] {
        // Over the editor that asks, itself modal over the main window.
        QWidget* padre = QApplication::activeModalWidget();
        FrmMsgImplicaciones::Presentar(padre ? padre : Ventanas().Propietario());
    });
}

VentanasEditoresQt::~VentanasEditoresQt() {
    delete entrada;
    delete salida;
    Implicaciones::InstalarPresentador(presentadorAnterior);
}

void VentanasEditoresQt::CrearVentanasEntrada() {
    if (!entrada)
        entrada = new FrmEntradaModificar(Ventanas(), Ventanas().Propietario());
}

void VentanasEditoresQt::CrearVentanasSalida() {
    if (!salida)
        salida = new FrmSalidaModificar(Ventanas(), Ventanas().Propietario());
}

void VentanasEditoresQt::DescargarVentanas() {
    delete entrada;
    delete salida;
}

namespace {

// The opening protocol: the variable, the tab by key (its loader runs at once), the set
// remembered by the variable window's tree, then the modal showing until the close path.
template <typename Editor>
void Abrir(Editor* e, int IdVariable, const QString& Clave, int IdConjDif) {
    e->IdVariable = IdVariable;
    e->SeleccionarPestana(Clave);
    if (IdConjDif >= 0)
        e->IdConjDif = IdConjDif;
    e->exec();
}

} // namespace

void VentanasEditoresQt::ModificarEntrada(int IdEntrada, const QString& ClavePestana,
                                          int IdConjDif) {
    CrearVentanasEntrada();
    Abrir(entrada.data(), IdEntrada, ClavePestana, IdConjDif);
}

void VentanasEditoresQt::ModificarSalida(int IdSalida, const QString& ClavePestana, int IdConjDif) {
    CrearVentanasSalida();
    Abrir(salida.data(), IdSalida, ClavePestana, IdConjDif);
}
