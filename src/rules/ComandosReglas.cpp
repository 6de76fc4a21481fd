/*
 * Builds the texts of the rule commands and applies their effects on a Sistema and on Rules'
 * shared state. That state is ReglaEliminada and HayReglaEliminada for undoing a deletion, and
 * EntradasActivar, SalidasActivar and their counts for activation. The helpers look each term's
 * variable up by name among the inputs for antecedents and the outputs for consequents.
 * RecogerVariablesActivar must run before ActivarTodo, which only reads the lists it filled.
 */
#include "rules/ComandosReglas.h"

#include "common/Plataforma.h"
#include "model/InOut.h"
#include "model/Rules.h"

#include <utility>

namespace ComandosReglas {

namespace {

// The line break used inside every message text.
const QString kCRLF = QStringLiteral("\r\n");

QString PreguntaEliminar(int r) {
    return QStringLiteral("¿Desea realmente eliminar la actual regla [") + QString::number(r) +
           QStringLiteral("]?");
}

// True for an empty list. False as soon as one term's variable or label is not found by name on
// side Clase.
bool ParteCompatible(const Sistema& s, const QList<Termino>& terminos, int Clase) {
    for (const Termino& t : terminos) {
        const int i = InOut::IndiceEoS(s, Clase, t.Variable);
        if (i < 0 || InOut::IndiceEtiquetaEoS(s, Clase, i, t.Etiqueta) < 0)
            return false;
    }
    return true;
}

// Terms of one part take their variables' states; returns how many are passive.
int EstadosParte(const Sistema& s, QList<Termino>& terminos, int Clase) {
    int pasivos = 0;
    for (Termino& t : terminos) {
        const int i = InOut::IndiceEoS(s, Clase, t.Variable);
        if (i >= 0)
            t.Estado = InOut::EstadoEoS(s, Clase, i) == EV_PASIVA ? ET_PASIVO : ET_ACTIVO;
        if (t.Estado == ET_PASIVO)
            ++pasivos;
    }
    return pasivos;
}

int Pasivos(const QList<Termino>& terminos) {
    int n = 0;
    for (const Termino& t : terminos)
        if (t.Estado == ET_PASIVO)
            ++n;
    return n;
}

// Returns variable indexes, not term indexes, so a variable named by two terms appears twice.
QList<int> VariablesPasivas(const Sistema& s, const QList<Termino>& terminos, int Clase) {
    QList<int> lista;
    for (const Termino& t : terminos) {
        const int i = InOut::IndiceEoS(s, Clase, t.Variable);
        if (i >= 0 && InOut::EstadoEoS(s, Clase, i) == EV_PASIVA)
            lista.append(i);
    }
    return lista;
}

} // namespace

// For example, r=0 and n=3 gives 1; r=4 and n=3 gives 2, because r-1=3 is clipped to n-1; r=2 and
// n=5 gives 1; r=0 and n=1 gives 0.
int ReglaTrasEliminar(int r, int n) {
    if (n >= 2 && r == 0)
        return 1;
    if (r > 0)
        return std::min(r - 1, n - 1);
    return 0;
}

Pregunta ConfirmacionEliminar(int r, bool HayAnterior) {
    using namespace Plataforma;
    const QString titulo = QStringLiteral("Eliminar Regla");
    // The 31 and 7 leading blanks indent the question line under the warning text.
    if (HayAnterior)
        return {QStringLiteral("¡ Existe ya una regla eliminada !, si procede a eliminar la actual "
                               "no podrá recuperar la anterior.") +
                    kCRLF + kCRLF + QString(31, QLatin1Char(' ')) + PreguntaEliminar(r),
                MB_SI_NO | MB_EXCLAMACION | MB_BOTON2, titulo};
    return {QString(7, QLatin1Char(' ')) + PreguntaEliminar(r) + kCRLF + kCRLF +
                QStringLiteral("Si es así podrá recuperarla mediante la opción deshacer "
                               "eliminación de regla."),
            MB_SI_NO | MB_PREGUNTA, titulo};
}

QString TextoBaseSinReglas() {
    return QStringLiteral("¡ La base de conocimiento no contiene reglas ahora, para que el "
                          "sistema") +
           kCRLF +
           QStringLiteral("funcione correctamente ha de existir al menos una regla activa o "
                          "semiactiva !");
}

QString TextoNuevaRegla() {
    return QString(18, QLatin1Char(' ')) +
           QStringLiteral("La nueva regla se añadirá al final del conjunto de reglas del "
                          "sistema.") +
           kCRLF + kCRLF +
           QStringLiteral("Mediante el organizador de reglas podrá modificar dicha posición si "
                          "así lo desea posteriormente.");
}

bool ReglaEliminadaCompatible(const Sistema& s, const Regla& r) {
    return ParteCompatible(s, r.Antecedentes, CLASE_ENTRADA) &&
           ParteCompatible(s, r.Consecuentes, CLASE_SALIDA);
}

QString TextoReglaIncompatible() {
    return QStringLiteral("Debido a posteriores modificaciones en las variables del sistema") +
           kCRLF +
           QStringLiteral("tras la eliminación de la regla que desea recuperar la información") +
           kCRLF +
           QStringLiteral("que ésta contiene es incompatible con el estado actual del sistema,") +
           kCRLF + QStringLiteral("por consecuencia no podrá ser recuperada.");
}

// A part that is wholly passive makes the rule PASIVA. So does an empty part, since 0 equals its
// size. For example, two antecedents with one passive and all consequents active give SEMIACTIVA.
void CalcularEstadoRegla(const Sistema& s, Regla& r) {
    const int pa = EstadosParte(s, r.Antecedentes, CLASE_ENTRADA);
    const int pc = EstadosParte(s, r.Consecuentes, CLASE_SALIDA);
    if (pa == r.Antecedentes.size() || pc == r.Consecuentes.size())
        r.Estado = ER_PASIVA;
    else if (pa > 0 || pc > 0)
        r.Estado = ER_SEMIACTIVA;
    else
        r.Estado = ER_ACTIVA;
}

int RestaurarReglaEliminada(Sistema& s, int Posicion) {
    // The states are recomputed before insertion because the variables may have changed since the
    // deletion. Clearing HayReglaEliminada removes the rule from the undo.
    CalcularEstadoRegla(s, Rules::ReglaEliminada);
    int p = Posicion;
    Rules::InsertarRegla(s.Reglas, p, Rules::ReglaEliminada);
    Rules::HayReglaEliminada = false;
    return p;
}

bool RecogerVariablesActivar(const Sistema& s, int IdRegla) {
    // Both lists are cleared first, so an out-of-range IdRegla leaves them empty, both counts at
    // 0, and returns false.
    Rules::EntradasActivar.clear();
    Rules::SalidasActivar.clear();
    if (IdRegla >= 0 && IdRegla < s.Reglas.size()) {
        const Regla& r = s.Reglas.at(IdRegla);
        Rules::EntradasActivar = VariablesPasivas(s, r.Antecedentes, CLASE_ENTRADA);
        Rules::SalidasActivar = VariablesPasivas(s, r.Consecuentes, CLASE_SALIDA);
    }
    Rules::NumEntradasActivar = int(Rules::EntradasActivar.size());
    Rules::NumSalidasActivar = int(Rules::SalidasActivar.size());
    return Rules::NumEntradasActivar + Rules::NumSalidasActivar > 0;
}

bool SemiActivable(const Regla& r) {
    return Pasivos(r.Antecedentes) != r.Antecedentes.size() &&
           Pasivos(r.Consecuentes) != r.Consecuentes.size();
}

void ActivarTodo(Sistema& s, int IdRegla) {
    // Indexes below zero or beyond their side's list are skipped. Each valid variable also has its
    // terms set to ET_ACTIVO in every rule.
    auto activar = [&s](const QList<int>& lista, int Clase) {
        for (int i : lista) {
            if (i < 0)
                continue;
            QList<Entrada>& e = s.Entradas;
            QList<Salida>& sa = s.Salidas;
            if (Clase == CLASE_ENTRADA && i < e.size())
                e[i].Estado = EV_ACTIVA;
            else if (Clase == CLASE_SALIDA && i < sa.size())
                sa[i].Estado = EV_ACTIVA;
            else
                continue;
            Rules::CambiarEstadoTerminos(s, Clase, i, ET_ACTIVO);
        }
    };
    activar(Rules::EntradasActivar, CLASE_ENTRADA);
    activar(Rules::SalidasActivar, CLASE_SALIDA);
    if (IdRegla < 0 || IdRegla >= s.Reglas.size())
        return;
    // The recomputed state is overwritten with ER_ACTIVA, so the rule ends active whatever
    // ActualizarEstadoRegla derived.
    Rules::ActualizarEstadoRegla(s, IdRegla);
    s.Reglas[IdRegla].Estado = ER_ACTIVA;
}

int BajarRegla(QList<Regla>& Reglas, int Seleccionada) {
    // The last rule cannot move down, and a list of 0 or 1 rules always gives -1. For example,
    // with 3 rules, Seleccionada 1 swaps with 2 and returns 2.
    if (Seleccionada < 0 || Seleccionada >= Reglas.size() - 1)
        return -1;
    std::swap(Reglas[Seleccionada], Reglas[Seleccionada + 1]);
    return Seleccionada + 1;
}

int SubirRegla(QList<Regla>& Reglas, int Seleccionada) {
    // Rule 0 cannot move up, and neither can an index beyond the list.
    if (Seleccionada <= 0 || Seleccionada >= Reglas.size())
        return -1;
    std::swap(Reglas[Seleccionada], Reglas[Seleccionada - 1]);
    return Seleccionada - 1;
}

} // namespace ComandosReglas
