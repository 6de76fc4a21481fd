/*
 * Checks and stores the general-tab fields of one input or output variable. Each Pestana method
 * reaches the record's fields through CamposDe, asks its question (a yes/no message box or the
 * view's implications dialog), and returns the text or state the widget must show. The window sets
 * the CambioNombre and CambioDatos flags when the user types; a check only asks its question when
 * its flag is set, and it clears the flag before asking, so a second check that arrives before the
 * answer returns at once. Universe bounds are handed to EdicionUniverso, and only its
 * unsavable-bound refusal is reported here.
 */
#include "editors/DatosGenerales.h"

#include "common/Plataforma.h"
#include "common/Textos.h"
#include "editors/EdicionUniverso.h"
#include "files/Guardable.h"
#include "model/InOut.h"
#include "model/Rules.h"

namespace DatosGenerales {

namespace {

// True only when the box returns RES_SI; any other result counts as no.
bool Mantener(const QString& texto) {
    return Plataforma::MsgBox(texto, Plataforma::MB_SI_NO | Plataforma::MB_PREGUNTA,
                              QStringLiteral("¡Atención!")) == Plataforma::RES_SI;
}

// A bound the file could not hold is refused as every such edit is, with its reason; the other
// refusals (a text that is no number, the other bound reached, a cancelled purge) say nothing.
void AvisarSiNoGuardable(EdicionUniverso::Aplicacion r) {
    if (r == EdicionUniverso::LIMITE_NO_GUARDABLE)
        Plataforma::MsgBox(Guardable::MensajeNoGuardable(),
                           Plataforma::MB_OK | Plataforma::MB_EXCLAMACION,
                           QStringLiteral("¡Atención!"));
}

} // namespace

// For an unknown kind or an Id outside the list, every pointer stays nullptr, so Existe() is false
// and callers return without writing.
Campos CamposDe(Sistema& s, int Tipo, int Id) {
    Campos c;
    if (Tipo == CLASE_ENTRADA && Id >= 0 && Id < s.Entradas.size()) {
        Entrada& e = s.Entradas[Id];
        c = {&e.Nombre, &e.Unidades, &e.UndSigla, &e.Observaciones, &e.Estado};
    } else if (Tipo == CLASE_SALIDA && Id >= 0 && Id < s.Salidas.size()) {
        Salida& e = s.Salidas[Id];
        c = {&e.Nombre, &e.Unidades, &e.UndSigla, &e.Observaciones, &e.Estado};
    }
    return c;
}

// With no record it returns Pedido unchanged, since there is no stored state to put back. A repeat
// click, a request other than active or passive, a variable with no sets, or a refused implication
// all return the stored state. Only an accepted change writes the state and passes it to the
// variable's rule terms.
int Pestana::ClickEstado(int Id, int Pedido) {
    Campos c = CamposDe(sistema, tipo, Id);
    if (!c.Existe())
        return Pedido;
    const int actual = *c.Estado;
    if (Pedido == actual || (Pedido != EV_ACTIVA && Pedido != EV_PASIVA))
        return actual;
    // Only a request to activate explains itself. A request to make a set-less variable passive is
    // refused without a word.
    if (InOut::NumEtiquetasEoS(sistema, tipo, Id) == 0) {
        if (Pedido == EV_ACTIVA)
            Plataforma::MsgBox(QStringLiteral("¿Qué sentido tiene activar una variable que "
                                              "todavia no posee conjuntos difusos?"),
                               Plataforma::MB_OK | Plataforma::MB_PREGUNTA,
                               QStringLiteral(" ¡Atención!"));
        // Without sets the record keeps its state, and the options show it.
        return actual;
    }
    if (!vista.ConfirmarImplicacion(CAMBIO_ESTADO))
        return actual;
    // Reached again after every question (here and below): a copy of the system taken while
    // it was shown shares the records, and only a fresh reach writes to this system alone.
    c = CamposDe(sistema, tipo, Id);
    if (!c.Existe())
        return actual;
    *c.Estado = Pedido;
    Rules::CambiarEstadoTerminos(sistema, tipo, Id, Pedido);
    return Pedido;
}

// Names are compared by NombreClave, so texts that have the same key count as an unchanged name:
// the proper-cased text comes back unselected and nothing is asked. An empty or taken name, or a
// refused implication, puts the stored name back and selects it. An accepted implication renames
// the variable in the rules from the old key to the new key and stores the proper-cased text.
Caja Pestana::ComprobarNombre(int Id, const QString& Texto) {
    Campos c = CamposDe(sistema, tipo, Id);
    const QString propio = Textos::NombrePropio(Texto);
    if (!c.Existe())
        return {propio, false};
    const QString anterior = NombreClave(*c.Nombre);
    const QString nuevo = NombreClave(propio);
    if (nuevo == anterior || !CambioNombre)
        return {propio, false};
    // The look-up runs for an empty text too; it finds nothing there.
    const bool tomado = InOut::ExisteNombreEoS(sistema, tipo, nuevo, true);
    // This result is built from the stored name before any question, so every refusal shows the
    // name the record had.
    Caja r{c.Nombre->trimmed(), true};
    if (!propio.trimmed().isEmpty() && !tomado) {
        CambioNombre = false;
        if (vista.ConfirmarImplicacion(CAMBIO_NOMBRE)) {
            Rules::RenombrarVariableEnReglas(sistema, tipo, anterior, nuevo);
            c = CamposDe(sistema, tipo, Id);
            if (c.Existe())
                *c.Nombre = propio;
            return {propio, false};
        }
    }
    // This is reached by an empty name, a taken name or a refused implication; each one clears the
    // flag, so the next check without typing returns at once.
    CambioNombre = false;
    return r;
}

// When nothing was typed since the last check, the proper-cased text is returned and nothing is
// written. A yes stores that text; a no returns the stored units, trimmed.
QString Pestana::ComprobarUnidades(int Id, const QString& Texto) {
    Campos c = CamposDe(sistema, tipo, Id);
    const QString propio = Textos::NombrePropio(Texto);
    if (!c.Existe() || !CambioDatos)
        return propio;
    CambioDatos = false;
    if (Mantener(
            QStringLiteral("Ha cambiado el Sistema de Unidades, ¿desea mantener dicho cambio?"))) {
        c = CamposDe(sistema, tipo, Id);
        if (c.Existe())
            *c.Unidades = propio;
        return propio;
    }
    return c.Unidades->trimmed();
}

// The same exchange as the units, except that the text is stored trimmed while the box keeps it
// exactly as typed.
QString Pestana::ComprobarSigla(int Id, const QString& Texto) {
    Campos c = CamposDe(sistema, tipo, Id);
    if (!c.Existe() || !CambioDatos)
        return Texto;
    CambioDatos = false;
    if (Mantener(QStringLiteral("Han cambiado la SIGLA del S.U., ¿desea mantener dicho cambio?"))) {
        c = CamposDe(sistema, tipo, Id);
        if (c.Existe())
            *c.UndSigla = Texto.trimmed();
        return Texto;
    }
    return c.UndSigla->trimmed();
}

// A yes stores the text with its first letter capitalised, through Textos::PrimeraMayuscula; a no
// returns the stored observations, trimmed.
QString Pestana::ComprobarObservaciones(int Id, const QString& Texto) {
    Campos c = CamposDe(sistema, tipo, Id);
    if (!c.Existe() || !CambioDatos)
        return Texto;
    CambioDatos = false;
    if (Mantener(QStringLiteral("Han cambiado las Observaciones, ¿desea mantener dicho cambio?"))) {
        // The box keeps what was typed until the tab is loaded again.
        c = CamposDe(sistema, tipo, Id);
        if (c.Existe())
            *c.Observaciones = Textos::PrimeraMayuscula(Texto);
        return Texto;
    }
    return c.Observaciones->trimmed();
}

// EdicionUniverso calls the lambda before it deletes sets, and ignores the int it passes. A
// refused dialog is one of the silent refusals, and it puts the stored minimum back in the box
// like every outcome other than LIMITE_GUARDADO.
QString Pestana::AplicarMinimo(int Id, const QString& Texto) {
    const EdicionUniverso::Aplicacion r =
        EdicionUniverso::AplicarMinimo(sistema, tipo, Id, Texto, FijarConjuntos, [this](int) {
            return vista.ConfirmarImplicacion(CAMBIO_ELIMINAR_CONJUNTO);
        });
    AvisarSiNoGuardable(r);
    return r == EdicionUniverso::LIMITE_GUARDADO ? Texto
                                                 : EdicionUniverso::TextoMinimo(sistema, tipo, Id);
}

// The mirror of AplicarMinimo for the upper bound: the same confirmation, the same warning, and
// the stored maximum shown back on any refusal.
QString Pestana::AplicarMaximo(int Id, const QString& Texto) {
    const EdicionUniverso::Aplicacion r =
        EdicionUniverso::AplicarMaximo(sistema, tipo, Id, Texto, FijarConjuntos, [this](int) {
            return vista.ConfirmarImplicacion(CAMBIO_ELIMINAR_CONJUNTO);
        });
    AvisarSiNoGuardable(r);
    return r == EdicionUniverso::LIMITE_GUARDADO ? Texto
                                                 : EdicionUniverso::TextoMaximo(sistema, tipo, Id);
}

} // namespace DatosGenerales
