/*
 * Keeps the registry of open variable windows in the kernel's two lists, one per kind, in opening
 * order. New windows come from the installed maker, go into the last slot and are told their
 * variable and slot. Closing always goes through DescargarRanura. The window normally takes itself
 * out as it closes, and the slot is removed here only when it did not. Removing a slot moves every
 * later window down one and renumbers it. HacerSitio runs before Crear, so the new window lands in
 * a list kept under the limit.
 */
#include "windows/ManagementWindows.h"

#include "common/Plataforma.h"
#include "model/Kernel.h"
#include "shell/SubMain.h"

#include <QPointer>

#include <algorithm>

namespace ManagementWindows {

VentanaVariable::~VentanaVariable() = default;

namespace {

Fabrica gFabrica;

// Kind 0 selects the inputs; any other value selects the outputs.
QList<QObject*>& Lista(int Tipo) {
    return Tipo == 0 ? Kernel::VentanasEntrada : Kernel::VentanasSalida;
}

// At least 1, so a limit of 0 or below in the settings still leaves room for one window.
int Limite(int Tipo) {
    const Opciones& o = SubMain::OpcionesActuales;
    return std::max(1, Tipo == 0 ? o.MaxVentanasEntrada : o.MaxVentanasSalida);
}

VentanaVariable* ComoVentana(QObject* o) {
    return dynamic_cast<VentanaVariable*>(o);
}

// Closes the window in slot k; whatever happened while it closed, it is out of the list after.
void DescargarRanura(int Tipo, int k) {
    // The object is read before closing, because closing may remove slot k and shift the list.
    QObject* objeto = Lista(Tipo)[k];
    if (VentanaVariable* v = ComoVentana(objeto))
        v->Descargar();
    // Removed only when slot k still holds the same object. If the window already left, slot k now
    // holds the next window (or none), and that one must stay.
    if (k < Lista(Tipo).size() && Lista(Tipo)[k] == objeto)
        QuitarVentana(Tipo, k);
}

// At the limit the oldest window makes room, after the message; its closing moves the others
// down one slot.
void HacerSitio(int Tipo) {
    QList<QObject*>& lista = Lista(Tipo);
    // Below the limit nothing happens and no message is shown.
    if (lista.isEmpty() || lista.size() < Limite(Tipo))
        return;
    Plataforma::MsgBox(MensajeLimite(Tipo), Plataforma::MB_OK | Plataforma::MB_EXCLAMACION,
                       QStringLiteral("¡Atención!"));
    // The size and limit are read again on each pass. For example, with a limit of 3 and 4 windows
    // open, slots 0 and 1 close, leaving 2 so that the new window makes 3.
    while (!lista.isEmpty() && lista.size() >= Limite(Tipo))
        DescargarRanura(Tipo, 0);
}

VentanaVariable* Crear(int Tipo, int IdVariable) {
    if (!gFabrica)
        return nullptr;
    QObject* objeto = gFabrica(Tipo);
    VentanaVariable* v = ComoVentana(objeto);
    // An object that is not a variable window is deleted here, since no list holds it.
    if (!v) {
        delete objeto;
        return nullptr;
    }
    QList<QObject*>& lista = Lista(Tipo);
    lista.append(objeto);
    v->FijarIdVariable(IdVariable);
    // The slot is the last index: with two windows already open, the new one gets slot 2.
    v->FijarIdVentana(int(lista.size()) - 1);
    return v;
}

} // namespace

Fabrica InstalarFabrica(Fabrica Nueva) {
    // The previous maker is returned so a caller can put it back.
    Fabrica anterior = std::move(gFabrica);
    gFabrica = std::move(Nueva);
    return anterior;
}

VentanaVariable* Ventana(int Tipo, int Ranura) {
    const QList<QObject*>& lista = Lista(Tipo);
    if (Ranura < 0 || Ranura >= lista.size())
        return nullptr;
    return ComoVentana(lista[Ranura]);
}

QString MensajeLimite(int Tipo) {
    return (Tipo == 0 ? QStringLiteral("El número de ventanas de entrada abiertas "
                                       "simultaneamente excede la cantidad límite")
                      : QStringLiteral("El número de ventanas de salida abiertas "
                                       "simultaneamente excede la cantidad límite")) +
           QStringLiteral("\r\nestablecida en la ventana de Opciones -> Gestión de la Memoria."
                          "\r\n\r\nSe procede a descargar de memoria la inicialmente cargada");
}

int BuscarVentana(int Tipo, int IdVariable) {
    const QList<QObject*>& lista = Lista(Tipo);
    // A linear search that returns the first match; slot numbers equal list indexes.
    for (int k = 0; k < lista.size(); ++k)
        if (VentanaVariable* v = ComoVentana(lista[k]); v && v->IdVariable() == IdVariable)
            return k;
    return -1;
}

void AbrirVentana(int Tipo, int IdVariable) {
    // A -1 from BuscarVentana gives nullptr here, which leads to making a new window.
    VentanaVariable* v = Ventana(Tipo, BuscarVentana(Tipo, IdVariable));
    if (!v) {
        // Checked before HacerSitio, so without a maker no window is closed and no message is
        // shown.
        if (!gFabrica)
            return;
        HacerSitio(Tipo);
        v = Crear(Tipo, IdVariable);
        if (!v)
            return;
    }
    // An existing window and a new one are both shown and then refreshed from the record.
    v->Mostrar();
    v->ActualizarMe();
}

VentanaVariable* RegistrarVentana(int Tipo, int IdVariable) {
    if (!gFabrica)
        return nullptr;
    HacerSitio(Tipo);
    return Crear(Tipo, IdVariable);
}

void CerrarVentana(int Tipo, int IdVariable) {
    const int k = BuscarVentana(Tipo, IdVariable);
    if (k >= 0)
        DescargarRanura(Tipo, k);
}

void CerrarTodas(int Tipo) {
    // Each pass closes slot 0 and the rest move down, so the loop ends when the list is empty.
    while (!Lista(Tipo).isEmpty())
        DescargarRanura(Tipo, 0);
}

void QuitarVentana(int Tipo, int IdVentana) {
    QList<QObject*>& lista = Lista(Tipo);
    if (IdVentana < 0 || IdVentana >= lista.size())
        return;
    lista.removeAt(IdVentana);
    // Renumbering follows the removal: taking slot 1 out of [A, B, C] leaves [A, C], and C is told
    // it is now slot 1.
    for (int k = IdVentana; k < lista.size(); ++k)
        if (VentanaVariable* v = ComoVentana(lista[k]))
            v->FijarIdVentana(k);
}

void QuitarVentanaPropia(int Tipo, QObject* Ventana, int IdVentana) {
    const QList<QObject*>& lista = Lista(Tipo);
    // The common case: the given slot still holds this window.
    if (IdVentana >= 0 && IdVentana < lista.size() && lista[IdVentana] == Ventana) {
        QuitarVentana(Tipo, IdVentana);
        return;
    }
    // A slot number out of step with the list must not remove another window.
    const qsizetype k = lista.indexOf(Ventana);
    if (k >= 0)
        QuitarVentana(Tipo, int(k));
}

void ActualizarVentana(int Tipo, int IdVariable) {
    if (VentanaVariable* v = Ventana(Tipo, BuscarVentana(Tipo, IdVariable)))
        v->ActualizarMe();
}

void VariableEliminada(int Tipo, int IdVariable) {
    CerrarVentana(Tipo, IdVariable);
    // Refreshing may let events run; walk guarded copies.
    QList<QPointer<QObject>> ventanas;
    for (QObject* o : Lista(Tipo))
        ventanas.append(o);
    for (const QPointer<QObject>& o : ventanas) {
        VentanaVariable* v = o ? ComoVentana(o.data()) : nullptr;
        // When variable 2 is deleted, the windows on 3 and 4 move to 2 and 3. The window on 2 was
        // closed first, so no two windows end up on one index.
        if (v && v->IdVariable() > IdVariable) {
            v->FijarIdVariable(v->IdVariable() - 1);
            v->ActualizarMe();
        }
    }
}

} // namespace ManagementWindows
