/*
 * Implements the composite window interface. VentanasCompuestas keeps a list of parts, which it
 * does not own, and passes each call to them in the order they were installed through the Cada
 * template. ParteVentanas objects install themselves when constructed and retire themselves when
 * destroyed, so the list can change while a call runs. Cada therefore walks a copy of the list and
 * skips parts retired in the meantime. Propietario and EliminarRegla collect an answer from the
 * parts instead of only passing the call on.
 */
#include "shell/VentanasPrograma.h"

// P is deduced from the member pointer and A from the arguments separately, so an int or a QString
// reference binds without an exact type match. Args are passed as lvalues, not forwarded, so every
// part receives the same intact value.
template <typename... P, typename... A>
void VentanasCompuestas::Cada(void (VentanasPrograma::*Llamada)(P...), A&&... Args) {
    // Because the walk uses a copy, a part installed during the call is reached only by later
    // calls. The contains test skips a part retired during the walk, for example one whose
    // ParteVentanas destructor has already run.
    const QList<VentanasPrograma*> instaladas = partes;
    for (VentanasPrograma* parte : instaladas)
        if (partes.contains(parte))
            (parte->*Llamada)(Args...);
}

void VentanasCompuestas::Instalar(VentanasPrograma* Parte) {
    // A null pointer, the composite itself (which would make every call recurse without end) and a
    // part already in the list are all refused.
    if (Parte && Parte != this && !partes.contains(Parte))
        partes.append(Parte);
}

void VentanasCompuestas::Retirar(VentanasPrograma* Parte) {
    // An unknown pointer leaves the list unchanged.
    partes.removeAll(Parte);
}

bool VentanasCompuestas::Instalada(const VentanasPrograma* Parte) const {
    // The cast only lets the const pointer be compared with the list's elements; the part is not
    // changed.
    return partes.contains(const_cast<VentanasPrograma*>(Parte));
}

QWidget* VentanasCompuestas::Propietario() {
    // The first part in installation order that returns an owner wins; the result is null when no
    // part has one.
    for (VentanasPrograma* parte : partes)
        if (QWidget* w = parte->Propietario())
            return w;
    return nullptr;
}

// Each forwarder below passes its call on unchanged. A call that no installed part overrides ends
// in the base class's empty body.
void VentanasCompuestas::ActualizarMenus() {
    Cada(&VentanasPrograma::ActualizarMenus);
}
void VentanasCompuestas::ActualizarMenuVariables() {
    Cada(&VentanasPrograma::ActualizarMenuVariables);
}
void VentanasCompuestas::ActualizarMenuReglas() {
    Cada(&VentanasPrograma::ActualizarMenuReglas);
}
void VentanasCompuestas::ActualizarMenuInferencia() {
    Cada(&VentanasPrograma::ActualizarMenuInferencia);
}
void VentanasCompuestas::CargarArbolDatosGenerales() {
    Cada(&VentanasPrograma::CargarArbolDatosGenerales);
}
void VentanasCompuestas::VerGeneral() {
    Cada(&VentanasPrograma::VerGeneral);
}
void VentanasCompuestas::Descripcion() {
    Cada(&VentanasPrograma::Descripcion);
}
void VentanasCompuestas::GuardarComo() {
    Cada(&VentanasPrograma::GuardarComo);
}
void VentanasCompuestas::ActualizarVentanas() {
    Cada(&VentanasPrograma::ActualizarVentanas);
}

void VentanasCompuestas::CrearVentanasEntrada() {
    Cada(&VentanasPrograma::CrearVentanasEntrada);
}
void VentanasCompuestas::CrearVentanasSalida() {
    Cada(&VentanasPrograma::CrearVentanasSalida);
}
void VentanasCompuestas::CrearVentanasInferencia() {
    Cada(&VentanasPrograma::CrearVentanasInferencia);
}
void VentanasCompuestas::CrearVentanasReglas() {
    Cada(&VentanasPrograma::CrearVentanasReglas);
}
void VentanasCompuestas::DescargarVentanas() {
    Cada(&VentanasPrograma::DescargarVentanas);
}

void VentanasCompuestas::AbrirVentanaEntrada(int i) {
    // AbrirVentanaEntrada(3) reaches every part with 3; the parts that do not own variable windows
    // ignore it.
    Cada(&VentanasPrograma::AbrirVentanaEntrada, i);
}
void VentanasCompuestas::AbrirVentanaSalida(int i) {
    Cada(&VentanasPrograma::AbrirVentanaSalida, i);
}
void VentanasCompuestas::ActualizarVentanaEntrada(int i) {
    Cada(&VentanasPrograma::ActualizarVentanaEntrada, i);
}
void VentanasCompuestas::ActualizarVentanaSalida(int i) {
    Cada(&VentanasPrograma::ActualizarVentanaSalida, i);
}
void VentanasCompuestas::CerrarVentanaEntrada(int i) {
    Cada(&VentanasPrograma::CerrarVentanaEntrada, i);
}
void VentanasCompuestas::CerrarVentanaSalida(int i) {
    Cada(&VentanasPrograma::CerrarVentanaSalida, i);
}
void VentanasCompuestas::NuevaEntrada() {
    Cada(&VentanasPrograma::NuevaEntrada);
}
void VentanasCompuestas::EliminarEntrada() {
    Cada(&VentanasPrograma::EliminarEntrada);
}
void VentanasCompuestas::DeshacerEliminarEntrada() {
    Cada(&VentanasPrograma::DeshacerEliminarEntrada);
}
void VentanasCompuestas::NuevaSalida() {
    Cada(&VentanasPrograma::NuevaSalida);
}
void VentanasCompuestas::EliminarSalida() {
    Cada(&VentanasPrograma::EliminarSalida);
}
void VentanasCompuestas::DeshacerEliminarSalida() {
    Cada(&VentanasPrograma::DeshacerEliminarSalida);
}

void VentanasCompuestas::ModificarEntrada(int i, const QString& clave, int conjunto) {
    // Every part sees the same clave, because Cada never moves its arguments.
    Cada(&VentanasPrograma::ModificarEntrada, i, clave, conjunto);
}
void VentanasCompuestas::ModificarSalida(int i, const QString& clave, int conjunto) {
    Cada(&VentanasPrograma::ModificarSalida, i, clave, conjunto);
}

void VentanasCompuestas::CalcularSalidas() {
    Cada(&VentanasPrograma::CalcularSalidas);
}
void VentanasCompuestas::CalcularSalidaSecuencia() {
    Cada(&VentanasPrograma::CalcularSalidaSecuencia);
}
void VentanasCompuestas::OpcionesInferencia(int Fase) {
    Cada(&VentanasPrograma::OpcionesInferencia, Fase);
}
void VentanasCompuestas::PasoAPaso(int Paso) {
    Cada(&VentanasPrograma::PasoAPaso, Paso);
}
void VentanasCompuestas::SecuenciaEntrada(int i) {
    Cada(&VentanasPrograma::SecuenciaEntrada, i);
}
void VentanasCompuestas::MostrarSecuenciaEntrada(int i) {
    Cada(&VentanasPrograma::MostrarSecuenciaEntrada, i);
}
void VentanasCompuestas::MostrarSecuenciaSalida(int i) {
    Cada(&VentanasPrograma::MostrarSecuenciaSalida, i);
}
void VentanasCompuestas::TablaSecuencia() {
    Cada(&VentanasPrograma::TablaSecuencia);
}

void VentanasCompuestas::MostrarReglas() {
    Cada(&VentanasPrograma::MostrarReglas);
}
void VentanasCompuestas::MostrarRegla(int i) {
    Cada(&VentanasPrograma::MostrarRegla, i);
}
void VentanasCompuestas::DescargarReglas() {
    Cada(&VentanasPrograma::DescargarReglas);
}
void VentanasCompuestas::AñadirRegla() {
    Cada(&VentanasPrograma::AñadirRegla);
}
bool VentanasCompuestas::EliminarRegla() {
    // The part that owns the command answers; the others keep the default "not accepted".
    bool aceptada = false;
    // Cada cannot be used here because it takes only void members. The same copy-then-check walk
    // keeps the rules for installing and retiring parts during a call.
    const QList<VentanasPrograma*> instaladas = partes;
    for (VentanasPrograma* parte : instaladas)
        if (partes.contains(parte))
            aceptada = parte->EliminarRegla() || aceptada;
    return aceptada;
}
void VentanasCompuestas::DeshacerEliminarRegla() {
    Cada(&VentanasPrograma::DeshacerEliminarRegla);
}
void VentanasCompuestas::OrganizarReglas() {
    Cada(&VentanasPrograma::OrganizarReglas);
}
