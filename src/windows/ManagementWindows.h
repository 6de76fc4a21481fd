#pragma once

// The registry of open variable windows: Kernel::VentanasEntrada and Kernel::VentanasSalida
// hold them in the order they were opened (slot 0 the oldest), at most the limit of the
// settings per kind, one window per variable. Every operation takes the kind of variable
// (ClaseEoS: 0 input, 1 output); the named forms below are the ones callers use.

#include <QObject>
#include <functional>

namespace ManagementWindows {

// What the registry needs of a variable window. The windows are QObjects that also implement
// this, so the lists of the kernel can hold them.
class VentanaVariable {
public:
    virtual ~VentanaVariable();
    // The index of the variable shown (IdEntrada / IdSalida).
    virtual int IdVariable() const = 0;
    virtual void FijarIdVariable(int Id) = 0;
    // The window's own slot (IdVentanaEntrada / IdVentanaSalida).
    virtual int IdVentana() const = 0;
    virtual void FijarIdVentana(int Ranura) = 0;
    // Shown without modality in the frame, in the normal state, with the focus.
    virtual void Mostrar() = 0;
    // Title, tree and drawings from the record.
    virtual void ActualizarMe() = 0;
    // Closes the window. It leaves the registry on its way out (QuitarVentanaPropia), before
    // this returns.
    virtual void Descargar() = 0;
};

// Makes a new, hidden window of that kind. The user interface installs one; the tests install
// fakes. Returns the maker it replaces.
using Fabrica = std::function<QObject*(int Tipo)>;
Fabrica InstalarFabrica(Fabrica Nueva);

// The window in a slot; nullptr for an empty or missing slot.
VentanaVariable* Ventana(int Tipo, int Ranura);

// Shows the window of the variable: the open one is brought forward; otherwise a new one is
// made, after closing the oldest (with the limit message) when the limit is reached.
void AbrirVentana(int Tipo, int IdVariable);
// Closes the first window that shows the variable; nothing when none does.
void CerrarVentana(int Tipo, int IdVariable);
// Closes every window of the kind, oldest first.
void CerrarTodas(int Tipo);
// Removes a slot and moves the later windows down one slot.
void QuitarVentana(int Tipo, int IdVentana);
// A closing window takes itself out: only when it is still in its slot, so a window that was
// never registered (or already left) changes nothing.
void QuitarVentanaPropia(int Tipo, QObject* Ventana, int IdVentana);
// The slot of the window that shows the variable; -1 when none does.
int BuscarVentana(int Tipo, int IdVariable);
// The window of the variable, when one is open, refreshed.
void ActualizarVentana(int Tipo, int IdVariable);
// A window for a variable just created, registered in the last slot but not shown (the limit
// applies as when opening). nullptr when no window can be made.
VentanaVariable* RegistrarVentana(int Tipo, int IdVariable);
// Variable IdVariable was removed from its list: a window still on it is closed, and every
// window on a later variable follows its variable down one index and is refreshed.
void VariableEliminada(int Tipo, int IdVariable);
// The limit message for that kind.
QString MensajeLimite(int Tipo);

inline void AbrirVentanaEntrada(int IdEntrada) {
    AbrirVentana(0, IdEntrada);
}
inline void AbrirVentanaSalida(int IdSalida) {
    AbrirVentana(1, IdSalida);
}
inline void CerrarVentanaEntrada(int IdEntrada) {
    CerrarVentana(0, IdEntrada);
}
inline void CerrarVentanaSalida(int IdSalida) {
    CerrarVentana(1, IdSalida);
}
inline void QuitarVentanaEntrada(int IdVentana) {
    QuitarVentana(0, IdVentana);
}
inline void QuitarVentanaSalida(int IdVentana) {
    QuitarVentana(1, IdVentana);
}
inline int BuscarVentanaEntrada(int IdEntrada) {
    return BuscarVentana(0, IdEntrada);
}
inline int BuscarVentanaSalida(int IdSalida) {
    return BuscarVentana(1, IdSalida);
}

} // namespace ManagementWindows
