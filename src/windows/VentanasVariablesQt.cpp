/*
 * Connects the variable windows to the program's window interface. The constructor installs
 * CrearVentana as the registry's window factory and keeps the factory it replaced, which the
 * destructor puts back after closing every registered window. Opening, refreshing and closing a
 * window pass straight to ManagementWindows. The new, delete and undo commands run their dialog or
 * the restore, passing the chosen kind through Kernel's shared dialog record, and then Refrescar
 * brings every window and the menus up to date.
 */
#include "windows/VentanasVariablesQt.h"

#include "common/ColocacionQt.h"
#include "common/LimitesMarcoQt.h"
#include "model/Kernel.h"
#include "windows/FrmEliminarEoS.h"
#include "windows/FrmEntrada.h"
#include "windows/FrmNuevaEoS.h"
#include "windows/FrmSalida.h"
#include "windows/NuevaVariable.h"

#include <QMdiArea>
#include <QMdiSubWindow>

VentanasVariablesQt::VentanasVariablesQt(VentanasCompuestas& Todas, QMdiArea* Area)
    : ParteVentanas(Todas), area(Area) {
    // The lambda captures this, so the registry may call it only while this object lives; the
    // destructor reinstalls the previous factory for that reason.
    anterior = ManagementWindows::InstalarFabrica([this](int Tipo) { return CrearVentana(Tipo); });
}

VentanasVariablesQt::~VentanasVariablesQt() {
    DescargarVentanas();
    // The factory in force before construction returns, moved out since this object does not use
    // it again.
    ManagementWindows::InstalarFabrica(std::move(anterior));
}

QObject* VentanasVariablesQt::CrearVentana(int Tipo) {
    VentanaVariableWidget* w = nullptr;
    // Any type other than CLASE_ENTRADA makes an output window.
    if (Tipo == CLASE_ENTRADA)
        w = new FrmEntrada(Ventanas());
    else
        w = new FrmSalida(Ventanas());
    if (area) {
        // The child frame takes the window's own size, not its minimum.
        const QSize tam = w->size();
        // addSubWindow wraps the widget in a frame the area owns; with WA_DeleteOnClose on the
        // frame, closing it deletes the frame and the widget inside it.
        QMdiSubWindow* marco = area->addSubWindow(w);
        marco->setAttribute(Qt::WA_DeleteOnClose);
        Colocacion::LimitarMarco(w);
        // The frame gets the widget's earlier size plus its margins: a 600x450 widget with 4-pixel
        // sides, a 22-pixel top and a 4-pixel bottom gives a 608x476 frame.
        const QMargins m = marco->contentsMargins();
        marco->resize(tam.width() + m.left() + m.right(), tam.height() + m.top() + m.bottom());
        // Cascading gives a window the user made smaller its opening size back where it fits.
        Colocacion::AnotarTamanoApertura(w);
        // The window stays hidden until a caller shows it, as Nueva does through Mostrar.
        marco->hide();
    } else {
        // Without an area the widget is a top-level window that deletes itself when closed.
        w->setAttribute(Qt::WA_DeleteOnClose);
    }
    return w;
}

void VentanasVariablesQt::AbrirVentanaEntrada(int IdEntrada) {
    ManagementWindows::AbrirVentanaEntrada(IdEntrada);
}

void VentanasVariablesQt::AbrirVentanaSalida(int IdSalida) {
    ManagementWindows::AbrirVentanaSalida(IdSalida);
}

void VentanasVariablesQt::ActualizarVentanaEntrada(int IdEntrada) {
    ManagementWindows::ActualizarVentana(CLASE_ENTRADA, IdEntrada);
}

void VentanasVariablesQt::ActualizarVentanaSalida(int IdSalida) {
    ManagementWindows::ActualizarVentana(CLASE_SALIDA, IdSalida);
}

void VentanasVariablesQt::CerrarVentanaEntrada(int IdEntrada) {
    ManagementWindows::CerrarVentanaEntrada(IdEntrada);
}

void VentanasVariablesQt::CerrarVentanaSalida(int IdSalida) {
    ManagementWindows::CerrarVentanaSalida(IdSalida);
}

void VentanasVariablesQt::DescargarVentanas() {
    // Every window still registered closes (at shut-down the lists are already empty).
    ManagementWindows::CerrarTodas(CLASE_ENTRADA);
    ManagementWindows::CerrarTodas(CLASE_SALIDA);
}

void VentanasVariablesQt::ActualizarVentanas() {
    for (const QList<QObject*>* lista : {&Kernel::VentanasEntrada, &Kernel::VentanasSalida}) {
        // The list is copied into guarded pointers first, because a refresh may close windows and
        // change the Kernel lists while they are walked; a window deleted meanwhile leaves a null
        // pointer, and qobject_cast of null skips it.
        const QList<QPointer<QObject>> abiertas(lista->begin(), lista->end());
        for (const QPointer<QObject>& o : abiertas)
            if (auto* v = qobject_cast<VentanaVariableWidget*>(o.data()))
                v->ActualizarSiAtrasada();
    }
}

void VentanasVariablesQt::Refrescar() {
    // The open windows show their position among the variables, which a command changes.
    Ventanas().ActualizarVentanas();
    Ventanas().ActualizarMenus();
}

void VentanasVariablesQt::Nueva(bool Entrada) {
    // The kind reaches the dialog through the shared Kernel::DialogoEoS record, where
    // NuevaAceptada is read back afterwards.
    Kernel::DialogoEoS.NuevaEsEntrada = Entrada;
    {
        // The dialog lives in its own block, so it is destroyed before the new window is shown.
        FrmNuevaEoS dialogo(Ventanas().Propietario());
        dialogo.exec();
    }
    if (Kernel::DialogoEoS.NuevaAceptada) {
        const QList<QObject*>& lista = Entrada ? Kernel::VentanasEntrada : Kernel::VentanasSalida;
        const int tipo = Entrada ? CLASE_ENTRADA : CLASE_SALIDA;
        // The registry is asked for the last index of the kind's list, size - 1; a null result
        // shows nothing.
        if (auto* v = ManagementWindows::Ventana(tipo, int(lista.size()) - 1)) {
            v->Mostrar();
            v->ActualizarMe();
        }
    }
    // Refrescar runs whether the dialog was accepted or cancelled.
    Refrescar();
}

void VentanasVariablesQt::Eliminar(bool Entrada) {
    Kernel::DialogoEoS.EliminarEsEntrada = Entrada;
    bool aceptado = false;
    {
        FrmEliminarEoS dialogo(Ventanas().Propietario());
        aceptado = dialogo.exec() == QDialog::Accepted;
    }
    // Unlike Nueva, only an accepted deletion refreshes.
    if (aceptado)
        Refrescar();
}

void VentanasVariablesQt::Deshacer(int Tipo) {
    // RestaurarVariable takes the kind, so one method serves both undo commands.
    NuevaVariable::RestaurarVariable(Tipo);
    Refrescar();
}

void VentanasVariablesQt::NuevaEntrada() {
    Nueva(true);
}
void VentanasVariablesQt::NuevaSalida() {
    Nueva(false);
}
void VentanasVariablesQt::EliminarEntrada() {
    Eliminar(true);
}
void VentanasVariablesQt::EliminarSalida() {
    Eliminar(false);
}
void VentanasVariablesQt::DeshacerEliminarEntrada() {
    Deshacer(CLASE_ENTRADA);
}
void VentanasVariablesQt::DeshacerEliminarSalida() {
    Deshacer(CLASE_SALIDA);
}
