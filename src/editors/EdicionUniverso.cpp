#include "editors/EdicionUniverso.h"

#include "common/Numeros.h"
#include "files/Guardable.h"

#include <cmath>

namespace EdicionUniverso {

namespace {

std::array<double, 2>* Universo(Sistema& s, int Tipo, int Id) {
    if (Tipo == CLASE_ENTRADA && Id >= 0 && Id < s.Entradas.size())
        return &s.Entradas[Id].UniversoDiscurso;
    if (Tipo == CLASE_SALIDA && Id >= 0 && Id < s.Salidas.size())
        return &s.Salidas[Id].UniversoDiscurso;
    return nullptr;
}

const std::array<double, 2>* Universo(const Sistema& s, int Tipo, int Id) {
    return Universo(const_cast<Sistema&>(s), Tipo, Id);
}

} // namespace

double MinimoMostrado(const Sistema& s, int Tipo, int Id) {
    const auto* ud = Universo(s, Tipo, Id);
    return ud ? ::MinimoMostrado(*ud) : 0;
}

double MaximoMostrado(const Sistema& s, int Tipo, int Id) {
    const auto* ud = Universo(s, Tipo, Id);
    return ud ? ::MaximoMostrado(*ud) : 0;
}

QString TextoMinimo(const Sistema& s, int Tipo, int Id) {
    return Universo(s, Tipo, Id) ? Numeros::Edicion(MinimoMostrado(s, Tipo, Id)) : QString();
}

QString TextoMaximo(const Sistema& s, int Tipo, int Id) {
    return Universo(s, Tipo, Id) ? Numeros::Edicion(MaximoMostrado(s, Tipo, Id)) : QString();
}

namespace {

// The variable alone, as variable 0 of a system of its own: a change is computed there and
// kept only when the variable still saves.
Sistema Aparte(const Sistema& s, int Tipo, int Id) {
    Sistema a;
    if (Tipo == CLASE_ENTRADA)
        a.Entradas = {s.Entradas.at(Id)};
    else
        a.Salidas = {s.Salidas.at(Id)};
    return a;
}

void Devolver(Sistema& s, int Tipo, int Id, const Sistema& Aparte) {
    if (Tipo == CLASE_ENTRADA)
        s.Entradas[Id] = Aparte.Entradas.at(0);
    else
        s.Salidas[Id] = Aparte.Salidas.at(0);
}

// The variable as the new bound N leaves it, in a system of its own: the sets moved (move mode),
// the L / Gamma sets stretched (fix mode, wider universe) or the purge as it ends when every
// question is accepted (fix mode, narrower universe), an input's crisp values mapped, the
// bound stored. After the purge itself has run, its accepted form finds nothing more to do.
Sistema Cambiado(const Sistema& s, int Tipo, int Id, bool Minimo, double N, bool Fijar) {
    Sistema a = Aparte(s, Tipo, Id);
    const double actual = (*Universo(a, Tipo, 0))[Minimo ? 0 : 1];
    if (!Fijar) {
        if (Minimo)
            InOut::EscalarConjDifMin(a, Tipo, 0, N);
        else
            InOut::EscalarConjDifMax(a, Tipo, 0, N);
    } else if (Minimo) {
        if (N < actual)
            InOut::AjustarConjDifLMin(a, Tipo, 0, N);
        else if (N > actual)
            InOut::DepurarConjDifMinAceptado(a, Tipo, 0, N);
    } else {
        if (N > actual)
            InOut::AjustarConjDifGammaMax(a, Tipo, 0, N);
        else if (N < actual)
            InOut::DepurarConjDifMaxAceptado(a, Tipo, 0, N);
    }
    if (Tipo == CLASE_ENTRADA) {
        if (Minimo)
            InOut::EscalarVCrispsMin(a, Tipo, 0, N);
        else
            InOut::EscalarVCrispsMax(a, Tipo, 0, N);
    }
    (*Universo(a, Tipo, 0))[Minimo ? 0 : 1] = N;
    return a;
}

// Nothing is kept when the variable would not save into a file that opens again (a value
// beyond the largest magnitude, points that rounding would run together).
bool SeGuarda(const Sistema& Cambiado, int Tipo) {
    return Guardable::UniversoYConjuntosGuardables(Cambiado, Tipo, 0);
}

Aplicacion Aplicar(Sistema& s, int Tipo, int Id, const QString& Texto, bool Minimo, bool Fijar,
                   const InOut::ConfirmarEliminacionConjDif& Confirmar) {
    const auto* ud = Universo(s, Tipo, Id);
    double v = 0;
    if (!ud || !Numeros::LeerValor(Texto, v))
        return LIMITE_RECHAZADO;
    // The text the box shows for the stored bound names that bound, whatever digits past its
    // 15 significant ones it leaves out: leaving the box as it was filled changes nothing.
    if (Texto.trimmed() == (Minimo ? TextoMinimo(s, Tipo, Id) : TextoMaximo(s, Tipo, Id)))
        return LIMITE_GUARDADO;
    // A universe of zero width leaves no valid point and no crisp value that "Aceptar" takes.
    if (Minimo ? !BajoLimite(v, MaximoMostrado(s, Tipo, Id))
               : !SobreLimite(v, MinimoMostrado(s, Tipo, Id)))
        return LIMITE_RECHAZADO;
    const double N = Minimo ? v - MargenUniverso : v + MargenUniverso;
    const double actual = (*ud)[Minimo ? 0 : 1];
    // The same bound typed again (Enter, then leaving the box) changes nothing at all.
    if (std::abs(N - actual) <= ToleranciaLimite)
        return LIMITE_GUARDADO;
    // Decided before any question: a bound the file would refuse deletes no set and no rule.
    if (!SeGuarda(Cambiado(s, Tipo, Id, Minimo, N, Fijar), Tipo))
        return LIMITE_NO_GUARDABLE;
    const bool estrecha = Minimo ? N > actual : N < actual;
    if (Fijar && estrecha) {
        bool cancelado = false;
        if (Minimo)
            InOut::DepurarConjDifMin(s, Tipo, Id, N, cancelado, Confirmar);
        else
            InOut::DepurarConjDifMax(s, Tipo, Id, N, cancelado, Confirmar);
        // Reached again after the questions, so the bound goes to this system and not to a
        // copy taken while they were shown.
        if (cancelado || !Universo(s, Tipo, Id))
            return LIMITE_RECHAZADO;
    }
    const Sistema a = Cambiado(s, Tipo, Id, Minimo, N, Fijar);
    if (!SeGuarda(a, Tipo))
        return LIMITE_NO_GUARDABLE;
    Devolver(s, Tipo, Id, a);
    return LIMITE_GUARDADO;
}

} // namespace

Aplicacion AplicarMinimo(Sistema& s, int Tipo, int Id, const QString& Texto, bool Fijar,
                         const InOut::ConfirmarEliminacionConjDif& Confirmar) {
    return Aplicar(s, Tipo, Id, Texto, true, Fijar, Confirmar);
}

Aplicacion AplicarMaximo(Sistema& s, int Tipo, int Id, const QString& Texto, bool Fijar,
                         const InOut::ConfirmarEliminacionConjDif& Confirmar) {
    return Aplicar(s, Tipo, Id, Texto, false, Fijar, Confirmar);
}

ValorActual GuardarValorActual(Sistema& s, int IdEntrada, const QString& Texto) {
    if (IdEntrada < 0 || IdEntrada >= s.Entradas.size())
        return VALOR_ACTUAL_GUARDADO;
    double v = 0;
    if (!Numeros::LeerValor(Texto, v))
        return VALOR_ACTUAL_NO_NUMERO;
    Entrada& e = s.Entradas[IdEntrada];
    if (!DentroDeLimites(v, ::MinimoMostrado(e.UniversoDiscurso),
                         ::MaximoMostrado(e.UniversoDiscurso)))
        return VALOR_ACTUAL_FUERA;
    if (e.VCrisps.isEmpty())
        e.VCrisps.append(v);
    else
        e.VCrisps[0] = v;
    return VALOR_ACTUAL_GUARDADO;
}

Paso PasoUpDown(const Sistema& s, int Tipo, int Id, const QString& TextoCaja, int Signo) {
    Paso p;
    p.Incremento =
        InOut::IncrementoUpDown(MaximoMostrado(s, Tipo, Id), MinimoMostrado(s, Tipo, Id));
    p.Etiqueta = QStringLiteral("Incr.: +/- ") + Numeros::General(p.Incremento);
    double v = 0;
    p.Texto = Numeros::LeerValor(TextoCaja, v)
                  ? Numeros::Edicion(v + (Signo < 0 ? -1 : 1) * p.Incremento)
                  : TextoCaja;
    return p;
}

} // namespace EdicionUniverso
