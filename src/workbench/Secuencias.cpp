/*
 * Holds the data logic of the sequence of states: each variable's crisp values keep element 0 for
 * the single evaluation and elements 1 to NumEstados for the states. Lists are padded with
 * Completar before editing, filled by GenerarLineal or GenerarAleatoria and stored with Guardar;
 * CalcularEstados then runs fuzzification, inference and defuzzification state by state, writing
 * each result at the same index. Reading goes through Estado, which falls back to element 0, so
 * short lists still give a line for every state in the tables.
 */
#include "workbench/Secuencias.h"

#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "engine/Defuzzy.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"

#include <cmath>

namespace Secuencias {

namespace {

QList<double> CalcularPosiciones() {
    // Position k is k times 1/23 by repeated addition; with 24 states the last is 1 up to
    // rounding.
    QList<double> p(NumEstados, 0.0);
    for (int k = 1; k < NumEstados; ++k)
        p[k] = p[k - 1] + 1.0 / 23.0;
    return p;
}

// Reading a state never runs past the list, whatever file it came from.
double Estado(const QList<double>& v, int j) {
    // An index past the end gives element 0, and an empty list gives 0.
    return v.value(j, v.value(0, 0));
}

QString LineaValor(const QString& Nombre, const QString& UndSigla, double v) {
    return Nombre.trimmed() + QStringLiteral(" (") + Numeros::General(v) + QStringLiteral(") [") +
           UndSigla.trimmed() + QLatin1Char(']');
}

} // namespace

const QList<double>& PosicionX() {
    // Computed once, at the first call, and shared afterwards.
    static const QList<double> p = CalcularPosiciones();
    return p;
}

void Completar(QList<double>& Valores, double MinimoMostrado) {
    if (Valores.size() >= NumValores)
        return;
    // Example: {3.5} grows to all 3.5; an empty list is filled with the shown minimum. Lists
    // already long enough are not shortened.
    const double relleno = Valores.isEmpty() ? MinimoMostrado : Valores[0];
    Valores.resize(NumValores, relleno);
}

void CompletarEntradas(Sistema& s) {
    for (Entrada& e : s.Entradas)
        Completar(e.VCrisps, MinimoMostrado(e.UniversoDiscurso));
}

bool Guardar(Entrada& e, const Secuencia& Editada, const QList<double>& Valores) {
    QList<double> antes = e.VCrisps;
    // The old list is padded before comparing, so a short stored list that padding makes equal to
    // Valores does not count as a change.
    Completar(antes, MinimoMostrado(e.UniversoDiscurso));
    const bool cambiada = e.Secuencia != Editada || antes != Valores;
    e.Secuencia = Editada;
    e.VCrisps = Valores;
    return cambiada;
}

QStringList TextosEstados(const QList<double>& Valores) {
    QStringList r;
    r.reserve(NumEstados);
    for (int i = 1; i <= NumEstados; ++i)
        r << QStringLiteral("V(%1) = ").arg(i) + Numeros::General(Estado(Valores, i));
    return r;
}

QString TextoVariable(const QString& Nombre, const QString& UndSigla) {
    return Nombre.trimmed() + QStringLiteral(" [") + UndSigla.trimmed() + QLatin1Char(']');
}

bool NumeroEnLimites(const QString& Texto, double Minimo, double Maximo, double& Valor) {
    double v = 0;
    if (!Numeros::LeerValor(Texto, v) || !DentroDeLimites(v, Minimo, Maximo))
        return false;
    Valor = v;
    return true;
}

QString TextoPropuesta(double Propuesta) {
    return Numeros::General(Propuesta);
}

bool RespuestaExtremo(const QString& Respuesta, double Propuesta, double Minimo, double Maximo,
                      double& Valor) {
    // The proposal's own text is accepted before the limits are checked, so a proposed extreme
    // outside Minimo to Maximo still passes.
    if (Respuesta.trimmed() == TextoPropuesta(Propuesta)) {
        Valor = Propuesta;
        return true;
    }
    return NumeroEnLimites(Respuesta, Minimo, Maximo, Valor);
}

void GenerarLineal(double Inicio, double Fin, QList<double>& Valores) {
    const QList<double>& p = PosicionX();
    // Valores must already hold index NumEstados; element 0 is left alone. State 1 gets Inicio and
    // the last state Fin, e.g. 0 to 23 with 24 states gives 0, 1, 2 up to 23.
    for (int i = 1; i <= NumEstados; ++i)
        Valores[i] = (Fin - Inicio) * p[i - 1] + Inicio;
}

void GenerarAleatoria(double Minimo, double Maximo, QList<double>& Valores) {
    // One generator for the whole run: reseeding from the clock state after state would give
    // the same value again and again.
    for (int i = 1; i <= NumEstados; ++i)
        Valores[i] = Numeros::Redondear4(std::abs(Maximo - Minimo) * Plataforma::Aleatorio() +
                                         Minimo - MargenUniverso);
}

void CalcularEstado(Sistema& s, int j) {
    // The three phases must run in this order for each state, since inference works on the
    // possibilities fuzzification set; the crisp result lands in state j.
    Fuzzy::Difuminar(s, j, true, 0);
    InferEngine::Inferir(s);
    Defuzzy::Concretar(s, j, true, 0);
}

void CalcularEstados(Sistema& s, const std::function<void(int)>& Avance) {
    for (int j = 1; j <= NumEstados; ++j) {
        CalcularEstado(s, j);
        // An empty Avance is allowed; otherwise it is told of each finished state.
        if (Avance)
            Avance(j);
    }
}

QString TextoProgreso(int j) {
    return QStringLiteral("PROCESANDO DATOS... [ESTADO: %1]").arg(j);
}

int AnchoProgreso(int j) {
    // Example: j equal to half of NumEstados gives half of AnchoProgresoCompleto, rounded to a
    // whole number.
    return int(std::lround(double(j) / NumEstados * AnchoProgresoCompleto));
}

ColorDibujo ColorAleatorio(double r) {
    // Hue in six sectors, full value.
    const double h = (r < 0 ? 0 : (r >= 1 ? 0 : r)) * 6.0;
    const int sector = int(h);
    const double f = h - sector;
    const int sube = int(std::lround(255 * f)), baja = 255 - sube;
    int rojo = 0, verde = 0, azul = 0;
    switch (sector) {
    case 0:
        rojo = 255, verde = sube;
        break;
    case 1:
        rojo = baja, verde = 255;
        break;
    case 2:
        verde = 255, azul = sube;
        break;
    case 3:
        verde = baja, azul = 255;
        break;
    case 4:
        rojo = sube, azul = 255;
        break;
    default:
        rojo = 255, azul = baja;
        break;
    }
    // Lightened towards white, so that even the blue stands out on the dark picture.
    const auto claro = [](int c) { return ColorDibujo(c + (255 - c) * 35 / 100); };
    // Each channel moves 35% of the way to 255 with integer division, so 127 becomes 171 and 0
    // becomes 89; red sits in the low byte and blue in the third.
    return claro(rojo) | (claro(verde) << 8) | (claro(azul) << 16);
}

QList<ColorDibujo> ColoresAleatorios(int N) {
    // Hues in degrees: yellow at 60; the arc kept clear of it runs from 105 to 375 (15).
    constexpr double kInicio = 105, kArco = 270;
    QList<ColorDibujo> colores;
    if (N <= 0)
        return colores;
    // One random offset shifts all hues together while keeping them 270/N degrees apart; example:
    // N 3 and u 0 give 105, 195 and 285 degrees.
    const double u = Plataforma::Aleatorio();
    for (int k = 0; k < N; ++k)
        colores << ColorAleatorio(std::fmod(kInicio + (u + k) * kArco / N, 360.0) / 360.0);
    return colores;
}

QList<ItemVariable> ItemsEntradas(const Sistema& s) {
    QList<ItemVariable> r;
    // Keys carry the index into s.Entradas, not the position among active inputs, so IdDeClave
    // leads back to the variable itself.
    for (int i = 0; i < s.Entradas.size(); ++i)
        if (s.Entradas[i].Estado == EV_ACTIVA)
            r.append({i, QStringLiteral("E%1").arg(i),
                      s.Entradas[i].Nombre.trimmed() + QStringLiteral(" E[%1]").arg(i)});
    return r;
}

QList<ItemVariable> ItemsSalidas(const Sistema& s) {
    QList<ItemVariable> r;
    for (int j = 0; j < s.Salidas.size(); ++j)
        if (s.Salidas[j].Estado == EV_ACTIVA)
            r.append({j, QStringLiteral("S%1").arg(j),
                      s.Salidas[j].Nombre.trimmed() + QStringLiteral("S[%1]").arg(j)});
    return r;
}

int IdDeClave(const QString& Clave) {
    bool ok = false;
    // The first character is skipped whatever it is: "E3" gives 3, while "S" or "Sx" fails to
    // parse and gives -1.
    const int id = Clave.mid(1).toInt(&ok);
    return ok && id >= 0 ? id : -1;
}

QStringList TextosEstadosTabla() {
    QStringList r;
    for (int j = 1; j <= NumEstados; ++j)
        r << QStringLiteral("ESTADO [%1]").arg(j);
    return r;
}

QStringList ValoresEntradas(const Sistema& s, int j) {
    QStringList r;
    // Only active inputs give lines, each "name (value) [unit]" with the value of state j.
    for (const Entrada& e : s.Entradas)
        if (e.Estado == EV_ACTIVA)
            r << LineaValor(e.Nombre, e.UndSigla, Estado(e.VCrisps, j));
    return r;
}

QStringList ValoresSalidas(const Sistema& s, int j) {
    QStringList r;
    for (const Salida& o : s.Salidas)
        if (o.Estado == EV_ACTIVA)
            r << LineaValor(o.Nombre, o.UndSigla, Estado(o.VCrisps, j));
    return r;
}

} // namespace Secuencias
