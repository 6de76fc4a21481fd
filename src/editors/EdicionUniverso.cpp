#include "editors/EdicionUniverso.h"

#include "common/Numeros.h"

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

bool AplicarMinimo(Sistema& s, int Tipo, int Id, const QString& Texto, bool Fijar,
                   const InOut::ConfirmarEliminacionConjDif& Confirmar) {
    auto* ud = Universo(s, Tipo, Id);
    double v = 0;
    if (!ud || !Numeros::Leer(Texto, v) || !std::isfinite(v))
        return false;
    // A universe of zero width leaves no valid point and no crisp value that "Aceptar" takes.
    if (v >= MaximoMostrado(s, Tipo, Id) - Tolerancia)
        return false;
    const double N = v - MargenUniverso;
    const double min = (*ud)[0];
    // The same bound typed again (Enter, then leaving the box) changes nothing at all.
    if (std::abs(N - min) <= Tolerancia)
        return true;
    if (!Fijar) {
        InOut::EscalarConjDifMin(s, Tipo, Id, N);
    } else if (N < min) {
        InOut::AjustarConjDifLMin(s, Tipo, Id, N);
    } else {
        bool cancelado = false;
        InOut::DepurarConjDifMin(s, Tipo, Id, N, cancelado, Confirmar);
        if (cancelado)
            return false;
        // Reached again after the questions, so the bound goes to this system and not to a
        // copy taken while they were shown.
        ud = Universo(s, Tipo, Id);
        if (!ud)
            return false;
    }
    if (Tipo == CLASE_ENTRADA)
        InOut::EscalarVCrispsMin(s, Tipo, Id, N);
    (*ud)[0] = N;
    return true;
}

bool AplicarMaximo(Sistema& s, int Tipo, int Id, const QString& Texto, bool Fijar,
                   const InOut::ConfirmarEliminacionConjDif& Confirmar) {
    auto* ud = Universo(s, Tipo, Id);
    double v = 0;
    if (!ud || !Numeros::Leer(Texto, v) || !std::isfinite(v))
        return false;
    if (v <= MinimoMostrado(s, Tipo, Id) + Tolerancia)
        return false;
    const double N = v + MargenUniverso;
    const double max = (*ud)[1];
    if (std::abs(N - max) <= Tolerancia)
        return true;
    if (!Fijar) {
        InOut::EscalarConjDifMax(s, Tipo, Id, N);
    } else if (N > max) {
        InOut::AjustarConjDifGammaMax(s, Tipo, Id, N);
    } else {
        bool cancelado = false;
        InOut::DepurarConjDifMax(s, Tipo, Id, N, cancelado, Confirmar);
        if (cancelado)
            return false;
        // Reached again after the questions, so the bound goes to this system and not to a
        // copy taken while they were shown.
        ud = Universo(s, Tipo, Id);
        if (!ud)
            return false;
    }
    if (Tipo == CLASE_ENTRADA)
        InOut::EscalarVCrispsMax(s, Tipo, Id, N);
    (*ud)[1] = N;
    return true;
}

Paso PasoUpDown(const Sistema& s, int Tipo, int Id, const QString& TextoCaja, int Signo) {
    Paso p;
    p.Incremento =
        InOut::IncrementoUpDown(MaximoMostrado(s, Tipo, Id), MinimoMostrado(s, Tipo, Id));
    p.Etiqueta = QStringLiteral("Incr.: +/- ") + Numeros::General(p.Incremento);
    double v = 0;
    p.Texto = Numeros::Leer(TextoCaja, v)
                  ? Numeros::Edicion(v + (Signo < 0 ? -1 : 1) * p.Incremento)
                  : TextoCaja;
    return p;
}

} // namespace EdicionUniverso
