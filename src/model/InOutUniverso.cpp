// The procedures of InOut that bring a variable into line with a new bound of its universe of
// discourse.

#include "model/InOut.h"

#include "common/Plataforma.h"
#include "model/Rules.h"

#include <functional>

namespace InOut {

namespace {

QList<ConjuntoDifuso>* Conjuntos(Sistema& s, int Tipo, int Id) {
    if (Tipo == CLASE_ENTRADA && Id >= 0 && Id < s.Entradas.size())
        return &s.Entradas[Id].ConjDifusos;
    if (Tipo == CLASE_SALIDA && Id >= 0 && Id < s.Salidas.size())
        return &s.Salidas[Id].ConjDifusos;
    return nullptr;
}

const std::array<double, 2>& Universo(const Sistema& s, int Tipo, int Id) {
    return Tipo == CLASE_ENTRADA ? s.Entradas.at(Id).UniversoDiscurso
                                 : s.Salidas.at(Id).UniversoDiscurso;
}

// The two maps, with their operands in this order: a bound typed again reproduces the
// values it had to within rounding, and the results do not depend on the compiler's choice.
double MapaMin(double v, double min, double max, double N) {
    return ((N - max) * v + (min - N) * max) / (min - max);
}
double MapaMax(double v, double min, double max, double N) {
    return ((min - N) * v + (N - max) * min) / (min - max);
}

template <typename Mapa> void EscalarConjuntos(Sistema& s, int Tipo, int Id, double N, Mapa mapa) {
    QList<ConjuntoDifuso>* lista = Conjuntos(s, Tipo, Id);
    if (!lista)
        return;
    const auto& ud = Universo(s, Tipo, Id);
    const double min = ud[0];
    const double max = ud[1];
    for (ConjuntoDifuso& c : *lista) {
        for (double& p : c.PBasicos)
            p = mapa(p, min, max, N);
        // Only the abscissas: the memberships of the extended points stay.
        for (qsizetype i = 0; i + 1 < c.PExtendidos.size(); i += 2)
            c.PExtendidos[i] = mapa(c.PExtendidos[i], min, max, N);
    }
}

template <typename Mapa> void EscalarCrisps(Sistema& s, int IdEntrada, double N, Mapa mapa) {
    if (IdEntrada < 0 || IdEntrada >= s.Entradas.size())
        return;
    Entrada& e = s.Entradas[IdEntrada];
    const double min = e.UniversoDiscurso[0];
    const double max = e.UniversoDiscurso[1];
    for (double& v : e.VCrisps)
        v = mapa(v, min, max, N);
}

bool PreguntarEliminacion(const QString& etiqueta) {
    const QString texto = QStringLiteral("Por variación del U.Discurso el C.Difuso: ") + etiqueta +
                          QStringLiteral("\r\nqueda fuera de los límites del mismo. ¿Desea "
                                         "proceder a su eliminación?\r\nCancelar implica que "
                                         "el U.Discurso volverá a su posición inicial");
    return Plataforma::MsgBox(texto, Plataforma::MB_OK_CANCELAR | Plataforma::MB_EXCLAMACION,
                              QStringLiteral("Variación U.Discurso")) == Plataforma::RES_ACEPTAR;
}

// One end of a narrowed universe: whether a set stays, cut back to the new bound (Recortable),
// whether the bound cuts it (Cortado), and the cut back itself (Recortar).
struct Extremo {
    std::function<bool(const ConjuntoDifuso&)> Recortable, Cortado;
    std::function<void(ConjuntoDifuso&)> Recortar;

    bool Eliminable(const ConjuntoDifuso& c) const { return !Recortable(c) && Cortado(c); }
    void RecortarTodos(QList<ConjuntoDifuso>& lista) const {
        for (ConjuntoDifuso& c : lista)
            if (Recortable(c))
                Recortar(c);
    }
};

Extremo ExtremoMin(double N) {
    return {[N](const ConjuntoDifuso& c) { return c.Tipo == CD_L && N < c.PBasicos[2]; },
            [N](const ConjuntoDifuso& c) { return c.PBasicos[0] < N; },
            [N](ConjuntoDifuso& c) { c.PBasicos[0] = c.PBasicos[1] = N; }};
}

Extremo ExtremoMax(double N) {
    return {[N](const ConjuntoDifuso& c) { return c.Tipo == CD_GAMMA && c.PBasicos[1] < N; },
            [N](const ConjuntoDifuso& c) { return c.PBasicos[3] > N; },
            [N](ConjuntoDifuso& c) { c.PBasicos[2] = c.PBasicos[3] = N; }};
}

void Depurar(Sistema& s, int Tipo, int Id, bool& Cancelado,
             const ConfirmarEliminacionConjDif& Confirmar, const Extremo& extremo) {
    Cancelado = false;
    QList<ConjuntoDifuso>* lista = Conjuntos(s, Tipo, Id);
    if (!lista)
        return;
    bool empezarDeNuevo = true;
    while (empezarDeNuevo) {
        empezarDeNuevo = false;
        for (int i = 0; i < lista->size(); ++i) {
            if (!extremo.Eliminable(lista->at(i)))
                continue;
            if (!PreguntarEliminacion(EtiquetaEoS(s, Tipo, Id, i)) || !Confirmar ||
                !Confirmar(Tipo)) {
                Cancelado = true;
                return;
            }
            // The terms are found through the set's label, so they go while it still exists.
            Rules::EliminarTerminosEtiqueta(s, Tipo, Id, i);
            // The questions and the rules ran code of their own: a copy of the system taken
            // meanwhile shares its lists, and only a fresh reach into the system writes to it
            // alone.
            lista = Conjuntos(s, Tipo, Id);
            if (!lista)
                return;
            ConjuntoDifuso eliminado;
            EliminarConjDif(*lista, i, eliminado);
            empezarDeNuevo = true;
            break;
        }
    }
    extremo.RecortarTodos(*lista);
}

// Whether a set is kept or deleted depends on the set alone, so every question accepted
// leaves the sets the bound does not cut, in their order, with the cut backs made.
void DepurarAceptado(Sistema& s, int Tipo, int Id, const Extremo& extremo) {
    QList<ConjuntoDifuso>* lista = Conjuntos(s, Tipo, Id);
    if (!lista)
        return;
    lista->removeIf([&extremo](const ConjuntoDifuso& c) { return extremo.Eliminable(c); });
    extremo.RecortarTodos(*lista);
}

} // namespace

void EscalarVCrispsMin(Sistema& s, int, int IdEntrada, double NuevoMin) {
    EscalarCrisps(s, IdEntrada, NuevoMin, MapaMin);
}

void EscalarVCrispsMax(Sistema& s, int, int IdEntrada, double NuevoMax) {
    EscalarCrisps(s, IdEntrada, NuevoMax, MapaMax);
}

void EscalarConjDifMin(Sistema& s, int Tipo, int IdVariable, double NuevoMin) {
    EscalarConjuntos(s, Tipo, IdVariable, NuevoMin, MapaMin);
}

void EscalarConjDifMax(Sistema& s, int Tipo, int IdVariable, double NuevoMax) {
    EscalarConjuntos(s, Tipo, IdVariable, NuevoMax, MapaMax);
}

void AjustarConjDifLMin(Sistema& s, int Tipo, int IdVariable, double NuevoMin) {
    if (QList<ConjuntoDifuso>* lista = Conjuntos(s, Tipo, IdVariable))
        for (ConjuntoDifuso& c : *lista)
            if (c.Tipo == CD_L)
                c.PBasicos[0] = c.PBasicos[1] = NuevoMin;
}

void AjustarConjDifGammaMax(Sistema& s, int Tipo, int IdVariable, double NuevoMax) {
    if (QList<ConjuntoDifuso>* lista = Conjuntos(s, Tipo, IdVariable))
        for (ConjuntoDifuso& c : *lista)
            if (c.Tipo == CD_GAMMA)
                c.PBasicos[2] = c.PBasicos[3] = NuevoMax;
}

void DepurarConjDifMin(Sistema& s, int Tipo, int IdVariable, double NuevoMin, bool& Cancelado,
                       const ConfirmarEliminacionConjDif& Confirmar) {
    Depurar(s, Tipo, IdVariable, Cancelado, Confirmar, ExtremoMin(NuevoMin));
}

void DepurarConjDifMax(Sistema& s, int Tipo, int IdVariable, double NuevoMax, bool& Cancelado,
                       const ConfirmarEliminacionConjDif& Confirmar) {
    Depurar(s, Tipo, IdVariable, Cancelado, Confirmar, ExtremoMax(NuevoMax));
}

void DepurarConjDifMinAceptado(Sistema& s, int Tipo, int IdVariable, double NuevoMin) {
    DepurarAceptado(s, Tipo, IdVariable, ExtremoMin(NuevoMin));
}

void DepurarConjDifMaxAceptado(Sistema& s, int Tipo, int IdVariable, double NuevoMax) {
    DepurarAceptado(s, Tipo, IdVariable, ExtremoMax(NuevoMax));
}

} // namespace InOut
