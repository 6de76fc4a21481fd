/*
 * Answers look-ups on the inputs and outputs of a Sistema by kind and position, and maps positions
 * across a change of names. Most look-ups go through Conjuntos or Existe first. A kind or position
 * that names no variable therefore yields 0, -1 or an empty text instead of an out-of-range read.
 * Names and labels are compared through NombreClave. The two duplicate checks report to the user
 * through a message box.
 */
#include "model/InOut.h"

#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "model/Kernel.h"
#include "model/Listas.h"

#include <QHash>

#include <algorithm>

namespace InOut {

// Shared by every caller of the namespace; it starts as input.
int TipoVariable = CLASE_ENTRADA;

namespace {

// The fields both kinds share, read without copying the variable.
const QList<ConjuntoDifuso>* Conjuntos(const Sistema& s, int Tipo, int Id) {
    if (Tipo == CLASE_ENTRADA && Id >= 0 && Id < s.Entradas.size())
        return &s.Entradas.at(Id).ConjDifusos;
    if (Tipo == CLASE_SALIDA && Id >= 0 && Id < s.Salidas.size())
        return &s.Salidas.at(Id).ConjDifusos;
    return nullptr;
}

const ConjuntoDifuso* Conjunto(const Sistema& s, int Tipo, int Id, int IdConjDif) {
    const QList<ConjuntoDifuso>* lista = Conjuntos(s, Tipo, Id);
    if (!lista || IdConjDif < 0 || IdConjDif >= lista->size())
        return nullptr;
    return &lista->at(IdConjDif);
}

bool Existe(const Sistema& s, int Tipo, int Id) {
    return Conjuntos(s, Tipo, Id) != nullptr;
}

// Does no range check, and any kind other than input reads the outputs. Call it only after Existe
// has passed for the same kind and index.
const std::array<double, 2>& Universo(const Sistema& s, int Tipo, int Id) {
    return Tipo == CLASE_ENTRADA ? s.Entradas.at(Id).UniversoDiscurso
                                 : s.Salidas.at(Id).UniversoDiscurso;
}

} // namespace

int NumVentanasEoS(int Tipo) {
    if (Tipo == CLASE_ENTRADA)
        return int(Kernel::VentanasEntrada.size());
    if (Tipo == CLASE_SALIDA)
        return int(Kernel::VentanasSalida.size());
    return 0;
}

// 0 for a missing variable, so callers can loop over the labels without checking first.
int NumEtiquetasEoS(const Sistema& s, int Tipo, int IdVariable) {
    const QList<ConjuntoDifuso>* lista = Conjuntos(s, Tipo, IdVariable);
    return lista ? int(lista->size()) : 0;
}

int NumVCrispsEoS(const Sistema& s, int Tipo, int IdVariable) {
    if (!Existe(s, Tipo, IdVariable))
        return 0;
    return int(Tipo == CLASE_ENTRADA ? s.Entradas.at(IdVariable).VCrisps.size()
                                     : s.Salidas.at(IdVariable).VCrisps.size());
}

// The name comes back in its NombreClave form, not as typed.
QString NombreEoS(const Sistema& s, int Tipo, int IdVariable) {
    if (!Existe(s, Tipo, IdVariable))
        return QString();
    return NombreClave(Tipo == CLASE_ENTRADA ? s.Entradas.at(IdVariable).Nombre.texto()
                                             : s.Salidas.at(IdVariable).Nombre.texto());
}

QString EtiquetaEoS(const Sistema& s, int Tipo, int IdVariable, int IdConjDif) {
    const ConjuntoDifuso* c = Conjunto(s, Tipo, IdVariable, IdConjDif);
    return c ? NombreClave(c->Etiqueta) : QString();
}

QString NombreTipoConjDif(int Tipo) {
    switch (Tipo) {
    case CD_SINGLETON:
        return QStringLiteral("Singleton");
    case CD_INTERVALO:
        return QStringLiteral("Intervalo");
    case CD_L:
        return QStringLiteral("L");
    case CD_TRIANGULO:
        return QStringLiteral("Triangulo");
    case CD_TRAPECIO:
        return QStringLiteral("Trapecio");
    case CD_GAMMA:
        return QStringLiteral("Gamma");
    case CD_TRAPECIO_EXTENDIDO:
        return QStringLiteral("Trapecio Extendido");
    default:
        return QString();
    }
}

QString TipoConjDifEoS(const Sistema& s, int Tipo, int IdVariable, int IdConjDif) {
    const ConjuntoDifuso* c = Conjunto(s, Tipo, IdVariable, IdConjDif);
    return c ? NombreTipoConjDif(c->Tipo) : QString();
}

// Shows the bounds the user sees through MinimoMostrado and MaximoMostrado, not the stored ones.
QString TextoUDiscursoEoS(const Sistema& s, int Tipo, int IdVariable) {
    if (!Existe(s, Tipo, IdVariable))
        return QString();
    const auto& ud = Universo(s, Tipo, IdVariable);
    return QLatin1Char('[') + Numeros::General(MinimoMostrado(ud)) + QStringLiteral("; ") +
           Numeros::General(MaximoMostrado(ud)) + QLatin1Char(']');
}

QString TextoUnidadesEoS(const Sistema& s, int Tipo, int IdVariable) {
    if (!Existe(s, Tipo, IdVariable))
        return QString();
    // Trimmed first, so an abbreviation of only spaces counts as blank and no "[]" is shown.
    const QString sigla = Tipo == CLASE_ENTRADA ? s.Entradas.at(IdVariable).UndSigla.trimmed()
                                                : s.Salidas.at(IdVariable).UndSigla.trimmed();
    if (sigla.isEmpty())
        return QString();
    return QLatin1Char('[') + sigla + QLatin1Char(']');
}

QString TextoEstado(const Sistema& s, int Tipo, int Id) {
    if (Tipo == CLASE_ENTRADA || Tipo == CLASE_SALIDA) {
        if (!Existe(s, Tipo, Id))
            return QString();
        return EstadoEoS(s, Tipo, Id) == EV_ACTIVA ? QStringLiteral("Activa")
                                                   : QStringLiteral("Pasiva");
    }
    // Kind 2 indexes the rules. Any rule state other than active or passive is shown as
    // "Semi-Activa".
    if (Tipo == CLASE_REGLA) {
        if (Id < 0 || Id >= s.Reglas.size())
            return QString();
        switch (s.Reglas.at(Id).Estado) {
        case ER_ACTIVA:
            return QStringLiteral("Activa");
        case ER_PASIVA:
            return QStringLiteral("Pasiva");
        default:
            return QStringLiteral("Semi-Activa");
        }
    }
    return QString();
}

int EstadoEoS(const Sistema& s, int Tipo, int IdVariable) {
    if (!Existe(s, Tipo, IdVariable))
        return 0;
    return Tipo == CLASE_ENTRADA ? s.Entradas.at(IdVariable).Estado
                                 : s.Salidas.at(IdVariable).Estado;
}

// Returns the first match, and -1 for any kind other than input or output.
int IndiceEoS(const Sistema& s, int Tipo, const QString& Nombre) {
    const QString clave = NombreClave(Nombre);
    if (Tipo == CLASE_ENTRADA) {
        for (int i = 0; i < s.Entradas.size(); ++i)
            if (NombreClave(s.Entradas.at(i).Nombre) == clave)
                return i;
    } else if (Tipo == CLASE_SALIDA) {
        for (int i = 0; i < s.Salidas.size(); ++i)
            if (NombreClave(s.Salidas.at(i).Nombre) == clave)
                return i;
    }
    return -1;
}

QList<int> PosicionesTrasCambio(const QStringList& Antes, const QStringList& Ahora) {
    // Filled from the back, so for a name repeated in Ahora the entry left in the table is its
    // first position.
    QHash<QString, int> porNombre;
    for (int i = int(Ahora.size()) - 1; i >= 0; --i)
        porNombre.insert(NombreClave(Ahora.at(i)), i);
    QList<int> posiciones(Antes.size(), -1);
    QList<bool> tomada(Ahora.size(), false);
    // Each current position is taken once. A second earlier variable with the same name finds its
    // slot taken and stays -1.
    for (int j = 0; j < Antes.size(); ++j) {
        const int i = porNombre.value(NombreClave(Antes.at(j)), -1);
        if (i >= 0 && !tomada.at(i)) {
            posiciones[j] = i;
            tomada[i] = true;
        }
    }
    // The rename pass runs only when the counts match. A deletion changes the count: [a,b,c]
    // becoming [a,c] stays [0,-1,1].
    if (Antes.size() == Ahora.size())
        for (int j = 0; j < Antes.size(); ++j)
            if (posiciones.at(j) < 0 && !tomada.at(j) &&
                !porNombre.contains(NombreClave(Antes.at(j)))) {
                // Renamed in place, unless its new name is an earlier variable's.
                const bool deOtra =
                    std::any_of(Antes.cbegin(), Antes.cend(),
                                [&](const QString& a) { return MismoNombre(a, Ahora.at(j)); });
                // For example, [a,b,c] becoming [a,d,c] matches a to 0 and c to 2. Then b, whose
                // name is gone, takes the free slot 1, giving [0,1,2]. If the name now at the slot
                // matches an earlier name, the slot is left alone.
                if (!deOtra) {
                    posiciones[j] = j;
                    tomada[j] = true;
                }
            }
    return posiciones;
}

int IndiceEtiquetaEoS(const Sistema& s, int Tipo, int IdVariable, const QString& Etiqueta) {
    const QList<ConjuntoDifuso>* lista = Conjuntos(s, Tipo, IdVariable);
    if (!lista)
        return -1;
    const QString clave = NombreClave(Etiqueta);
    for (int i = 0; i < lista->size(); ++i)
        if (NombreClave(lista->at(i).Etiqueta) == clave)
            return i;
    return -1;
}

bool ExisteNombreEoS(const Sistema& s, int Tipo, const QString& Nombre, bool Avisar) {
    const int i = IndiceEoS(s, Tipo, Nombre);
    if (i < 0)
        return false;
    // Since IndiceEoS only finds inputs and outputs, the "S[" branch is reached for outputs only.
    // The index shown is the position found.
    if (Avisar) {
        const bool entrada = Tipo == CLASE_ENTRADA;
        const QString texto = (entrada ? QStringLiteral("El nombre de la entrada <")
                                       : QStringLiteral("El nombre de la salida <")) +
                              Nombre + QStringLiteral("> ya existe\r\n") +
                              (entrada ? QStringLiteral("en E[") : QStringLiteral("en S[")) +
                              QString::number(i) +
                              QStringLiteral("], por favor, modifíquelo por otro distinto.");
        Plataforma::MsgBox(texto, Plataforma::MB_OK | Plataforma::MB_EXCLAMACION,
                           QStringLiteral("¡Atención! - Nombre repetido"));
    }
    return true;
}

// Unlike ExisteNombreEoS, this check has no switch and always warns when the label exists.
bool ExisteEtiquetaEoS(const Sistema& s, int Tipo, int IdVariable, const QString& Etiqueta) {
    if (IndiceEtiquetaEoS(s, Tipo, IdVariable, Etiqueta) < 0)
        return false;
    // The wording for outputs really reads "en en"; the message is shown exactly so.
    const QString texto =
        QStringLiteral("La etiqueta <") + Etiqueta +
        (Tipo == CLASE_ENTRADA ? QStringLiteral("> ya existe en la actual entrada, por favor")
                               : QStringLiteral("> ya existe en en la actual salida, por favor")) +
        QStringLiteral("\r\nmodifíquela por otra distinta");
    Plataforma::MsgBox(texto, Plataforma::MB_OK | Plataforma::MB_EXCLAMACION,
                       QStringLiteral("¡Atención!"));
    return true;
}

bool EliminarConjDif(QList<ConjuntoDifuso>& ConjDif, int Posicion, ConjuntoDifuso& Eliminado) {
    return Listas::Quitar(ConjDif, Posicion, Eliminado);
}

void AñadirConjDif(QList<ConjuntoDifuso>& ConjDif, const ConjuntoDifuso& Registro) {
    ConjDif.append(Registro);
}

// Works on the width of the range, so a zero or negative width gives 0.1. For example, Mayor 80
// and Menor 0 give a width of 80, which falls in the up-to-100 band, so the step is 5.
double IncrementoUpDown(double Mayor, double Menor) {
    const double d = Mayor - Menor;
    if (d <= 1)
        return 0.1;
    if (d <= 5)
        return 0.5;
    if (d <= 10)
        return 1;
    if (d <= 50)
        return 2;
    if (d <= 100)
        return 5;
    return 10;
}

} // namespace InOut
