/*
 * Builds new input and output records, appends them, and deletes or restores variables of the
 * loaded system. Deletion runs in a fixed order: close the window, remove the rule terms, move the
 * record into its kind's undo copy, mark the file modified, then renumber the windows. Restoring
 * appends the undo copy again, asking for confirmation, or renames it when its name has been taken
 * since.
 */
#include "windows/NuevaVariable.h"

#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "model/InOut.h"
#include "model/Inputs.h"
#include "model/Kernel.h"
#include "model/Outputs.h"
#include "model/Rules.h"
#include "windows/ManagementWindows.h"

namespace NuevaVariable {

namespace {

std::array<double, 2> UniversoNuevo() {
    // The universe is widened by MargenUniverso on each side, so the shown universe stays [-1, 1].
    return {-1 - MargenUniverso, 1 + MargenUniverso};
}

int Cuenta(const Sistema& s, int Tipo) {
    // CLASE_ENTRADA selects the inputs; any other kind selects the outputs.
    return Tipo == CLASE_ENTRADA ? int(s.Entradas.size()) : int(s.Salidas.size());
}

} // namespace

QString NombreLibre(const Sistema& s, int Tipo) {
    const QString letra = Tipo == CLASE_ENTRADA ? QStringLiteral("E") : QStringLiteral("S");
    // The search starts at the count. With inputs E0, E1 and E3, it tries E3 (taken), then E4,
    // which is returned.
    for (int k = Cuenta(s, Tipo);; ++k) {
        const QString nombre = letra + QString::number(k);
        if (!InOut::ExisteNombreEoS(s, Tipo, nombre, false))
            return nombre;
    }
}

QString NombreNormalizado(const QString& Texto) {
    // Trimmed again after the cut, because cutting at 40 characters can leave trailing spaces.
    return Texto.trimmed().left(40).trimmed();
}

bool NombreAceptable(const Sistema& s, int Tipo, const QString& Texto, bool Avisar) {
    const QString nombre = NombreNormalizado(Texto);
    if (nombre.isEmpty())
        return false;
    // The name is checked in upper case; Avisar decides whether a taken name is reported to the
    // user.
    return !InOut::ExisteNombreEoS(s, Tipo, nombre.toUpper(), Avisar);
}

Entrada EntradaVacia(const QString& Nombre) {
    Entrada e;
    e.Nombre = Nombre;
    e.Estado = EV_PASIVA;
    e.Observaciones = ObservacionesNueva;
    e.UniversoDiscurso = UniversoNuevo();
    e.Unidades = QStringLiteral("S.U. en...");
    e.UndSigla = QStringLiteral("SIGLA...");
    e.Secuencia.Tipo = SEC_ALEATORIA;
    e.Secuencia.Nombre.clear();
    // Inside the universe as shown, so every range test of the windows accepts them.
    const double u0 = e.UniversoDiscurso[0];
    const double u1 = e.UniversoDiscurso[1];
    // The value is (u1 - u0 - 2M) * r + u0 + M. With u0 = -1 - M and u1 = 1 + M this is 2r - 1: r
    // = 0.5 gives 0, and r = 0.75 gives 0.5. Each value is rounded to 4 decimals.
    for (int k = 0; k < 25; ++k)
        e.VCrisps.append(Numeros::Redondear4(
            (u1 - u0 - 2 * MargenUniverso) * Plataforma::Aleatorio() + u0 + MargenUniverso));
    e.Difusor.Tipo = DF_SINGLETON;
    // A singleton at 0: half a gap on each side of it, then one gap more.
    const double g = SeparacionPuntos;
    // With gap g the points are -1.5g, -0.5g, 0.5g and 1.5g.
    e.Difusor.PBasicos = {-(g / 2 + g), -(g / 2), g / 2, g / 2 + g};
    return e;
}

int AñadirVariable(Sistema& s, int Tipo, const QString& Nombre, int Origen) {
    const QString nombre = NombreNormalizado(Nombre);
    if (Tipo == CLASE_ENTRADA) {
        // An Origen outside the list, such as -1, gives an empty variable instead of a copy.
        s.Entradas.append(Origen >= 0 && Origen < s.Entradas.size()
                              ? CopiaEntrada(s.Entradas.at(Origen), nombre)
                              : EntradaVacia(nombre));
        return int(s.Entradas.size()) - 1;
    }
    s.Salidas.append(Origen >= 0 && Origen < s.Salidas.size()
                         ? CopiaSalida(s.Salidas.at(Origen), nombre)
                         : SalidaVacia(nombre));
    return int(s.Salidas.size()) - 1;
}

Salida SalidaVacia(const QString& Nombre) {
    Salida o;
    o.Nombre = Nombre;
    o.Estado = EV_PASIVA;
    o.Observaciones = ObservacionesNueva;
    o.UniversoDiscurso = UniversoNuevo();
    o.Unidades = QStringLiteral("S.U. en...");
    o.UndSigla = QStringLiteral("SIGLA...");
    o.VCrisps = {0.0};
    // Method 0, which the header's description of an empty output calls CoG.
    o.Concresor = 0;
    return o;
}

Entrada CopiaEntrada(const Entrada& Origen, const QString& Nombre) {
    Entrada e = Origen;
    e.Nombre = Nombre;
    e.Estado = EV_PASIVA;
    for (ConjuntoDifuso& cd : e.ConjDifusos) {
        // Only an input's sets lose their last possibility and activation; an output is copied
        // with its sets as they are.
        cd.Posibilidad = 0;
        cd.GradoActivacion = 0;
    }
    return e;
}

Salida CopiaSalida(const Salida& Origen, const QString& Nombre) {
    Salida o = Origen;
    o.Nombre = Nombre;
    o.Estado = EV_PASIVA;
    return o;
}

bool EliminarVariable(int Tipo, int IdVariable) {
    Sistema& s = Kernel::SistemaActual;
    // The index is checked before anything changes, so a bad index leaves the system untouched.
    if (IdVariable < 0 || IdVariable >= Cuenta(s, Tipo))
        return false;
    ManagementWindows::CerrarVentana(Tipo, IdVariable);
    // Terms name their variable, so they go while it is still in the list.
    Rules::EliminarTerminosVariable(s, Tipo, IdVariable);
    if (Tipo == CLASE_ENTRADA) {
        // The record goes into the undo copy. The flag set next is what lets RestaurarVariable
        // bring it back.
        Inputs::EliminarEntrada(s.Entradas, IdVariable, Inputs::EntradaEliminada);
        Inputs::HayEntradaEliminada = true;
    } else {
        Outputs::EliminarSalida(s.Salidas, IdVariable, Outputs::SalidaEliminada);
        Outputs::HaySalidaEliminada = true;
    }
    // Marked first: the windows that follow their variable down refresh to this change.
    Kernel::ArchivoActual.Modificado = true;
    ManagementWindows::VariableEliminada(Tipo, IdVariable);
    return true;
}

bool RestaurarVariable(int Tipo) {
    const bool entrada = Tipo == CLASE_ENTRADA;
    // No deleted variable of this kind is waiting, so nothing happens and no message is shown.
    if (!(entrada ? Inputs::HayEntradaEliminada : Outputs::HaySalidaEliminada))
        return false;
    Sistema& s = Kernel::SistemaActual;
    // A reference, so giving a new name below renames the undo copy itself.
    auto& nombre = entrada ? Inputs::EntradaEliminada.Nombre : Outputs::SalidaEliminada.Nombre;
    const QString clave = NombreClave(nombre);
    const int estilo = Plataforma::MB_EXCLAMACION;
    const QString titulo = QStringLiteral("¡Atención!");
    // The name is still free, so the user is asked. Cancel keeps the undo copy and its flag for a
    // later try.
    if (!InOut::ExisteNombreEoS(s, Tipo, clave, false)) {
        const QString texto = (entrada ? QStringLiteral("¿Desea proceder a restaurar la última "
                                                        "entrada <")
                                       : QStringLiteral("¿Desea proceder a restaurar la última "
                                                        "salida <")) +
                              clave + QStringLiteral("> eliminada?");
        if (Plataforma::MsgBox(texto, Plataforma::MB_OK_CANCELAR | estilo, titulo) !=
            Plataforma::RES_ACEPTAR)
            return false;
    } else {
        // The name is taken, so no choice is offered: the variable comes back under the first free
        // E/S name.
        const QString libre = NombreLibre(s, Tipo);
        Plataforma::MsgBox(QStringLiteral("¡El nombre <") + clave +
                               QStringLiteral("> ya existe en el conjunto de variables!.\r\n"
                                              "Para poder deshacer la eliminación se introduce "
                                              "bajo\r\nel nombre <") +
                               libre + QStringLiteral("> que posteriormente podrá modificar."),
                           Plataforma::MB_OK | estilo, titulo);
        nombre = libre;
    }
    if (entrada) {
        Inputs::AñadirEntrada(s.Entradas, Inputs::EntradaEliminada, true, 0);
        // The flag is cleared, so a second restore finds nothing and returns false.
        Inputs::HayEntradaEliminada = false;
    } else {
        Outputs::AñadirSalida(s.Salidas, Outputs::SalidaEliminada, true, 0);
        Outputs::HaySalidaEliminada = false;
    }
    Kernel::ArchivoActual.Modificado = true;
    return true;
}

} // namespace NuevaVariable
