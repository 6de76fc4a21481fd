/*
 * Builds what the output computation window shows and evaluates the system behind it. Lists and
 * frames keep to variables that are active and have at least one label, and each item's key is its
 * index followed by a backslash, which IdDeClave reads back. The value box, the slider and the
 * random button convert between text, positions 0 to 100 and values in the input's stored
 * universe. Actualizar draws the shown input, runs fuzzification, inference and defuzzification on
 * value index 0, and then ActualizarSalida reruns aggregation for the shown output and draws it.
 */
#include "workbench/CalculoSalidas.h"

#include "common/Numeros.h"
#include "engine/Defuzzy.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"
#include "geometry/Graphs.h"
#include "model/InOut.h"

#include <cmath>

namespace CalculoSalidas {

namespace {

constexpr ColorDibujo kAmarillo = Colores::Amarillo;
constexpr ColorDibujo kRojo = Colores::Rojo;

// The one test for listing or showing a variable; SalidaMostrada uses it as well to pick the
// output.
bool Listable(const Sistema& s, int Tipo, int Id) {
    return InOut::EstadoEoS(s, Tipo, Id) == EV_ACTIVA && InOut::NumEtiquetasEoS(s, Tipo, Id) > 0;
}

// The current value is VCrisps entry 0, or 0 when that list is empty.
double ValorActual(const Entrada& e) {
    return e.VCrisps.value(0, 0);
}

} // namespace

QString ClaveItem(int Id) {
    // For example, Id 7 gives the key 7\.
    return QString::number(Id) + QLatin1Char('\\');
}

int IdDeClave(const QString& Clave) {
    const qsizetype barra = Clave.indexOf(QLatin1Char('\\'));
    bool ok = false;
    const int id = Clave.left(barra < 0 ? Clave.size() : barra).toInt(&ok);
    return ok ? id : -1;
}

QString TextoEntrada(const Sistema& s, int IdEntrada, const QString* ValorTexto) {
    const Entrada& e = s.Entradas[IdEntrada];
    // When the box's text is passed, it replaces the stored value in the item's text.
    const QString valor = ValorTexto ? *ValorTexto : Numeros::Edicion(ValorActual(e));
    return InOut::NombreEoS(s, CLASE_ENTRADA, IdEntrada) + QStringLiteral(": ") + valor +
           QLatin1Char(' ') + InOut::TextoUnidadesEoS(s, CLASE_ENTRADA, IdEntrada);
}

QList<ItemLista> ItemsEntradas(const Sistema& s) {
    QList<ItemLista> r;
    // Each item keeps its index in s.Entradas, so skipped inputs leave gaps: with input 1
    // inactive, the ids run 0, 2, 3 and so on.
    for (int i = 0; i < s.Entradas.size(); ++i)
        if (Listable(s, CLASE_ENTRADA, i))
            r.append({i, ClaveItem(i), TextoEntrada(s, i)});
    return r;
}

QString TextoSalida(const Sistema& s, int IdSalida) {
    const Salida& o = s.Salidas[IdSalida];
    return InOut::NombreEoS(s, CLASE_SALIDA, IdSalida) + QStringLiteral(": ") +
           Numeros::General(o.VCrisps.value(0, 0)) + QStringLiteral(" [") + o.UndSigla.trimmed() +
           QLatin1Char(']');
}

QList<ItemLista> ItemsSalidas(const Sistema& s) {
    QList<ItemLista> r;
    for (int j = 0; j < s.Salidas.size(); ++j)
        if (Listable(s, CLASE_SALIDA, j))
            r.append({j, ClaveItem(j), TextoSalida(s, j)});
    return r;
}

int SalidaMostrada(const Sistema& s, int Actual) {
    // Actual is kept only while it still passes Listable, so an output that is deactivated or
    // loses its labels moves the frame to the first one that passes.
    if (Actual >= 0 && Actual < s.Salidas.size() && Listable(s, CLASE_SALIDA, Actual))
        return Actual;
    for (int j = 0; j < s.Salidas.size(); ++j)
        if (Listable(s, CLASE_SALIDA, j))
            return j;
    return -1;
}

VistaEntrada TextosEntrada(const Sistema& s, int IdEntrada) {
    VistaEntrada v;
    // An index out of range gives the default view, with empty texts and slider position 0.
    if (IdEntrada < 0 || IdEntrada >= s.Entradas.size())
        return v;
    const Entrada& e = s.Entradas[IdEntrada];
    const QString unidades = InOut::TextoUnidadesEoS(s, CLASE_ENTRADA, IdEntrada);
    v.Nombre = InOut::NombreEoS(s, CLASE_ENTRADA, IdEntrada);
    v.Marco = QLatin1Char(' ') + v.Nombre + QStringLiteral(": ");
    v.Min = QStringLiteral("MIN: ") + Numeros::Edicion(MinimoMostrado(e.UniversoDiscurso)) +
            QLatin1Char(' ') + unidades;
    v.Max = QStringLiteral("MAX: ") + Numeros::Edicion(MaximoMostrado(e.UniversoDiscurso)) +
            QLatin1Char(' ') + unidades;
    v.Unidades = unidades;
    v.Valor = Numeros::Edicion(ValorActual(e));
    v.Slider = PosicionSlider(e, ValorActual(e));
    return v;
}

VistaSalida TextosSalida(const Sistema& s, int IdSalida) {
    VistaSalida v;
    if (IdSalida < 0 || IdSalida >= s.Salidas.size())
        return v;
    const Salida& o = s.Salidas[IdSalida];
    v.Nombre = InOut::NombreEoS(s, CLASE_SALIDA, IdSalida);
    v.Marco = QLatin1Char(' ') + v.Nombre + QStringLiteral(": ");
    v.Valor = Numeros::General(o.VCrisps.value(0, 0));
    v.Unidades = QStringLiteral(" [") + o.UndSigla.trimmed() + QLatin1Char(']');
    v.Concresor = Defuzzy::NombreConcresor(o.Concresor).toUpper();
    return v;
}

bool ValorValido(const Entrada& e, const QString& Texto, double& Valor) {
    double v = 0;
    // Text that is not a number, or that lies outside the stored universe, leaves Valor unchanged
    // and returns false.
    if (!Numeros::LeerValor(Texto, v))
        return false;
    if (!DentroDeLimites(v, e.UniversoDiscurso[0], e.UniversoDiscurso[1]))
        return false;
    Valor = v;
    return true;
}

int PosicionSlider(const Entrada& e, double V) {
    const double U0 = e.UniversoDiscurso[0], U1 = e.UniversoDiscurso[1];
    // An empty or reversed universe, or a NaN or infinite value, puts the slider at 0 without
    // dividing.
    if (!(U1 - U0 > 0) || !std::isfinite(V))
        return 0;
    // The tolerance lets a value made from a position give that position back, where the
    // division lands a hair below the whole number.
    const double p = std::trunc((V - U0) / (U1 - U0) * 100 + ToleranciaLimite);
    return p < 0 ? 0 : (p > 100 ? 100 : int(p));
}

double ValorSlider(const Entrada& e, int Posicion) {
    const double U0 = e.UniversoDiscurso[0], U1 = e.UniversoDiscurso[1];
    // One position is a hundredth of the span: for universe 0 to 10, position 25 gives 2.5, which
    // PosicionSlider turns back into 25.
    return (U1 - U0) / 100 * Posicion + U0;
}

double ValorAleatorio(const Entrada& e, double r) {
    const double U0 = e.UniversoDiscurso[0], U1 = e.UniversoDiscurso[1];
    // Universe 0 to 10 and r = 0.12345 give 1.2345, rounded to 1.23.
    const double v = Numeros::Redondear(std::abs(U1 - U0) * r + U0, 2);
    // Rounding may carry the value past a bound that is not a multiple of 0.01.
    return v < U0 ? U0 : (v > U1 ? U1 : v);
}

void CalcularSalidas(Sistema& s) {
    // The phases run in this order because each reads what the previous one stored in s.
    Fuzzy::Difuminar(s, 0, true, 0);
    InferEngine::Inferir(s);
    Defuzzy::Concretar(s, 0, true, 0);
}

void ActualizarSalida(Sistema& s, int IdSalida, AreaDibujo& Picture) {
    // Clearing first leaves the picture blank on every early return.
    Picture.Limpiar();
    if (IdSalida < 0 || IdSalida >= s.Salidas.size() || s.Salidas[IdSalida].ConjDifusos.isEmpty())
        return;
    // Rule activation, label activation and the implied sets of the output are those the
    // whole inference has just left; the phases it skips for this output are run here.
    InferEngine::Agregar(s, s.MotorInferencia.OpAgregacion, false, IdSalida);
    Defuzzy::Concretar(s, 0, false, IdSalida);
    Defuzzy::CalcularParametrosEtiquetas(s, IdSalida);
    const Salida& o = s.Salidas[IdSalida];
    Graphs::DibujarVariable(s, CLASE_SALIDA, IdSalida, Picture);
    // The shorter point list sets the count, so mismatched lists are never read past their end;
    // the red mark spans from the first to the n-th x.
    const qsizetype n = qMin(o.XAgregacion.size(), o.YAgregacion.size());
    if (n == 0)
        return;
    Graphs::DibujarPoligonal(o.XAgregacion, o.YAgregacion, kAmarillo, 2, Picture, false, 0, 0);
    Graphs::DibujarMarcaValor(o.XAgregacion.first(), o.XAgregacion[n - 1], o.VCrisps.value(0, 0),
                              kRojo, 3, Picture);
}

void DibujarEntrada(const Sistema& s, int IdEntrada, AreaDibujo& Picture) {
    if (IdEntrada < 0 || IdEntrada >= s.Entradas.size()) {
        Picture.Limpiar();
        return;
    }
    // The input is drawn with the system's fuzzification operator.
    Fuzzy::DibujarDifuminacion(s, s.MotorInferencia.OpDifuminacion, IdEntrada, Picture);
}

void Actualizar(Sistema& s, int IdEntrada, int IdSalida, AreaDibujo& PictureEntrada,
                AreaDibujo& PictureSalida) {
    // With IdEntrada -1, PictureEntrada is left as it was.
    if (IdEntrada >= 0)
        DibujarEntrada(s, IdEntrada, PictureEntrada);
    // The whole inference runs before ActualizarSalida, which builds on the activations that this
    // inference leaves.
    CalcularSalidas(s);
    ActualizarSalida(s, IdSalida, PictureSalida);
}

} // namespace CalculoSalidas
