/*
 * Supplies the step-by-step windows with their shared rules and computations: the loop that
 * reopens windows from Kernel::PasoSiguiente, label wrap-around, the check of a typed crisp value,
 * display texts, the index lists the windows offer and the staged computation. The computations
 * build on each other: ActivarRegla sets term possibilities and evaluates one rule,
 * ActivarEtiqueta and InferirSalida call it per rule, AgregarSalida runs InferirSalida, and
 * ConcretarSalida runs AgregarSalida. Each later step therefore recomputes everything before it
 * from element 0 of the crisp values.
 */
#include "workbench/PasoAPaso.h"

#include "common/Numeros.h"
#include "engine/Defuzzy.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"
#include "model/InOut.h"
#include "model/Kernel.h"
#include "model/Rules.h"

#include <cmath>

namespace PasoAPaso {

namespace {

bool SalidaValida(const Sistema& s, int IdSalida) {
    return IdSalida >= 0 && IdSalida < s.Salidas.size();
}

} // namespace

bool EsPaso(int Codigo) {
    return Codigo >= PASO_COMPARACION && Codigo <= PASO_CONCRECION;
}

void EjecutarCadena(int Paso, const MostrarVentana& Mostrar) {
    // One loop in place of one nested command per window: the windows shown and the values
    // written are the same, and a long walk back and forth does not deepen the stack.
    int n = Paso;
    // Example: step 2's window leaves 3 in PasoSiguiente, so window 3 follows; if window 3 then
    // leaves 3 or 0, the loop ends after it.
    while (EsPaso(n)) {
        Mostrar(n);
        // Read only after Mostrar returns, so a window must store its choice before it closes.
        const int siguiente = Kernel::PasoSiguiente;
        if (!EsPaso(siguiente) || siguiente == n)
            break;
        n = siguiente;
    }
}

int EtiquetaSiguiente(int Actual, int NumEtiquetas) {
    if (NumEtiquetas <= 0)
        return 0;
    // With 3 labels: 0 gives 1, 2 wraps to 0, and an out-of-range 5 or -1 also restarts at 0.
    return Actual >= NumEtiquetas - 1 || Actual < 0 ? 0 : Actual + 1;
}

int EtiquetaAnterior(int Actual, int NumEtiquetas) {
    if (NumEtiquetas <= 0)
        return 0;
    // With 3 labels: 1 gives 0, 0 wraps to 2, and any out-of-range value lands on the last label,
    // 2.
    return Actual <= 0 || Actual >= NumEtiquetas ? NumEtiquetas - 1 : Actual - 1;
}

ComprobacionValor ComprobarValor(const QString& Texto, const Entrada& e, double& Valor) {
    double v = 0;
    // Parsing comes first, so text that is not a number is reported as such; Valor is written only
    // when the value is accepted.
    if (!Numeros::LeerValor(Texto, v))
        return VALOR_NO_NUMERO;
    if (!DentroDeLimites(v, MinimoMostrado(e.UniversoDiscurso), MaximoMostrado(e.UniversoDiscurso)))
        return VALOR_FUERA_LIMITES;
    Valor = v;
    return VALOR_ACEPTADO;
}

QString MensajeValor(ComprobacionValor c) {
    switch (c) {
    case VALOR_NO_NUMERO:
        return QString::fromUtf8("El valor introducido no es un número");
    case VALOR_FUERA_LIMITES:
        return QString::fromUtf8(
            "El valor introducido está fuera de los límites del universo de discurso");
    default:
        return QString();
    }
}

QString TituloAtencion() {
    return QString::fromUtf8("¡Atención!");
}

QString TextoSigla(const QString& Sigla) {
    return QStringLiteral(" [") + Sigla.trimmed() + QStringLiteral("]");
}

QString TextoMinMax(const Entrada& e) {
    return QStringLiteral("MIN: ") + Numeros::General(MinimoMostrado(e.UniversoDiscurso)) +
           QStringLiteral("   MAX: ") + Numeros::General(MaximoMostrado(e.UniversoDiscurso)) +
           TextoSigla(e.UndSigla);
}

void LimitesComparacion(const Entrada& e, double& Izquierda, double& Derecha) {
    // The crisp value is 0 when the input has none. The fuzzifier's basic points are offsets from
    // it; example: v 5, PBasicos[0] -2 and a universe starting at 4 give pie0 3, below 4, so the
    // drawing starts at 3 instead of the shown minimum.
    const double v = e.VCrisps.value(0, 0);
    const double pie0 = v + e.Difusor.PBasicos[0];
    const double pie3 = v + e.Difusor.PBasicos[3];
    Izquierda = Numeros::Redondear4(
        pie0 < e.UniversoDiscurso[0] ? pie0 : MinimoMostrado(e.UniversoDiscurso));
    Derecha = Numeros::Redondear4(
        pie3 > e.UniversoDiscurso[1] ? pie3 : MaximoMostrado(e.UniversoDiscurso));
}

QString TextoComparacion(const Sistema& s, int IdEntrada, int IdEtiqueta) {
    QString texto = QString::fromUtf8("Comparación: ");
    // An input or label index out of range leaves only the prefix.
    if (IdEntrada >= 0 && IdEntrada < s.Entradas.size()) {
        const Entrada& e = s.Entradas.at(IdEntrada);
        if (IdEtiqueta >= 0 && IdEtiqueta < e.ConjDifusos.size())
            texto += Numeros::General(e.ConjDifusos.at(IdEtiqueta).Posibilidad);
    }
    return texto;
}

QList<int> EntradasActivas(const Sistema& s) {
    QList<int> l;
    for (int i = 0; i < s.Entradas.size(); ++i)
        if (s.Entradas.at(i).Estado == EV_ACTIVA)
            l.append(i);
    return l;
}

QList<int> SalidasListadas(const Sistema& s) {
    QList<int> l;
    for (int i = 0; i < s.Salidas.size(); ++i)
        if (s.Salidas.at(i).Estado == EV_ACTIVA && Rules::SalidaEnReglas(s, i))
            l.append(i);
    return l;
}

QStringList EtiquetasDeSalidasListadas(const Sistema& s) {
    QStringList l;
    for (int i : SalidasListadas(s))
        for (const ConjuntoDifuso& c : s.Salidas.at(i).ConjDifusos)
            l << c.Etiqueta.trimmed();
    return l;
}

QList<int> ReglasListadas(const Sistema& s) {
    QList<int> l;
    for (int i = 0; i < s.Reglas.size(); ++i)
        if (s.Reglas.at(i).Estado != ER_PASIVA)
            l.append(i);
    return l;
}

int VariableRecordada(const Sistema& s, int Tipo, const QString& Nombre, int PorDefecto) {
    // A blank name, or one not found, falls back to PorDefecto before IndiceEoS is asked.
    if (Nombre.trimmed().isEmpty() || !InOut::ExisteNombreEoS(s, Tipo, Nombre, false))
        return PorDefecto;
    return InOut::IndiceEoS(s, Tipo, Nombre);
}

void ActivarRegla(Sistema& s, int IdRegla) {
    if (IdRegla < 0 || IdRegla >= s.Reglas.size())
        return;
    // The terms are held in a local list while s is modified by the fuzzification calls.
    const QList<Termino> terminos = s.Reglas.at(IdRegla).Antecedentes;
    for (const Termino& t : terminos) {
        if (t.Estado != ET_ACTIVO)
            continue;
        const int e = InOut::IndiceEoS(s, CLASE_ENTRADA, t.Variable);
        const int l = InOut::IndiceEtiquetaEoS(s, CLASE_ENTRADA, e, t.Etiqueta);
        // The look-ups give -1 when a term's input or label no longer exists; such a term is
        // skipped, not fuzzified.
        if (e < 0 || l < 0)
            continue;
        Fuzzy::PasoDifuminacion(s, e, l, 0, nullptr, nullptr, nullptr, nullptr, false);
    }
    // Runs after every term's possibility is set, since the evaluation reads them.
    InferEngine::EvaluarAntecedentes(s, false, IdRegla);
}

QString CalcularRegla(Sistema& s, int IdRegla) {
    // The rule is named by its index into s.Reglas.
    QString texto = QStringLiteral("REGLA [%1]\r\n").arg(IdRegla);
    ActivarRegla(s, IdRegla);
    QString antecedente;
    Rules::TextoReglaPosibilidades(s, IdRegla, antecedente);
    return texto + antecedente;
}

Operador OperadorActivacion() {
    return Operador{InferEngine::CodigoAgregacionCalculado, 0};
}

void ActivarEtiqueta(Sistema& s, int IdSalida, int IdEtiqueta) {
    if (!SalidaValida(s, IdSalida) || IdEtiqueta < 0 ||
        IdEtiqueta >= s.Salidas.at(IdSalida).ConjDifusos.size())
        return;
    const QString salida = InOut::NombreEoS(s, CLASE_SALIDA, IdSalida);
    const QString etiqueta = InOut::EtiquetaEoS(s, CLASE_SALIDA, IdSalida, IdEtiqueta);
    // Only non-passive rules concluding this output and label are activated, so the other rules
    // keep their earlier degrees.
    for (int r = 0; r < s.Reglas.size(); ++r)
        if (s.Reglas.at(r).Estado != ER_PASIVA &&
            Rules::ReglaConcluyeEtiqueta(s, r, salida, etiqueta))
            ActivarRegla(s, r);
    InferEngine::ActivarConsecuentes(s, OperadorActivacion(), false, salida, etiqueta);
}

void InferirSalida(Sistema& s, int IdSalida) {
    if (!SalidaValida(s, IdSalida))
        return;
    for (int r = 0; r < s.Reglas.size(); ++r)
        if (s.Reglas.at(r).Estado != ER_PASIVA)
            ActivarRegla(s, r);
    const QString salida = InOut::NombreEoS(s, CLASE_SALIDA, IdSalida);
    const int n = InOut::NumEtiquetasEoS(s, CLASE_SALIDA, IdSalida);
    // For each label its activation is joined from the rules first, then implied with the system's
    // implication code, which works on that activation.
    for (int k = 0; k < n; ++k) {
        InferEngine::ActivarConsecuentes(s, OperadorActivacion(), false, salida,
                                         InOut::EtiquetaEoS(s, CLASE_SALIDA, IdSalida, k));
        InferEngine::ImplicarEtiqueta(s.MotorInferencia.OpImplicacion, s.Salidas[IdSalida], k);
    }
}

void AgregarSalida(Sistema& s, int IdSalida) {
    if (!SalidaValida(s, IdSalida))
        return;
    InferirSalida(s, IdSalida);
    // Aggregation runs on the implied sets just rebuilt by InferirSalida.
    InferEngine::Agregar(s, s.MotorInferencia.OpAgregacion, false, IdSalida);
}

void ConcretarSalida(Sistema& s, int IdSalida) {
    if (!SalidaValida(s, IdSalida))
        return;
    AgregarSalida(s, IdSalida);
    // Defuzzifies into element 0 of the crisp values, then recomputes the label characteristics
    // from the new result.
    Defuzzy::Concretar(s, 0, false, IdSalida);
    Defuzzy::CalcularParametrosEtiquetas(s, IdSalida);
}

ColorDibujo ColorAleatorio(double r) {
    // r is scaled and offset, so r 0 gives 16777215 and r 0.5 gives 23068671; llround rounds
    // halves away from zero.
    return ColorDibujo(std::llround(r * 12582912.0 + 16777215.0));
}

} // namespace PasoAPaso
