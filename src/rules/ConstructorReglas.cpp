/*
 * ConstructorReglas keeps a working Regla that carries the rule's other part and operator
 * unchanged, while its own part is rebuilt term by term through AñadirTermino, so each term gets
 * current names and state. Edits touch only the copy until Aceptar writes it over the rule, or
 * Descartar removes the rule from the base. Filas renders the copy as rows for VistaReglas.
 */
#include "rules/ConstructorReglas.h"

#include "model/InOut.h"
#include "model/Rules.h"

const QString ConstructorReglas::ObservacionesNuevaRegla =
    QStringLiteral("Aquí van las observaciones sobre ésta regla.");

// Any Parte other than PARTE_CONSECUENTE is taken as the antecedent. An out-of-range IdRegla
// leaves the copy empty, and Aceptar and Descartar then do nothing.
ConstructorReglas::ConstructorReglas(Sistema& s, int IdRegla, int Parte)
    : sistema(s), idRegla(IdRegla),
      parte(Parte == PARTE_CONSECUENTE ? PARTE_CONSECUENTE : PARTE_ANTECEDENTE) {
    if (idRegla < 0 || idRegla >= s.Reglas.size())
        return;
    Regla& regla = s.Reglas[idRegla];
    trabajo.Operador = regla.Operador;
    if (Antecedente())
        trabajo.Consecuentes = regla.Consecuentes;
    else
        trabajo.Antecedentes = regla.Antecedentes;
    const QList<Termino>& propios = Antecedente() ? regla.Antecedentes : regla.Consecuentes;
    const int clase = Antecedente() ? CLASE_ENTRADA : CLASE_SALIDA;
    for (const Termino& t : propios) {
        const int v = InOut::IndiceEoS(s, clase, t.Variable);
        const int e = v < 0 ? -1 : InOut::IndiceEtiquetaEoS(s, clase, v, t.Etiqueta);
        // A term whose variable or label is gone is kept as it is stored.
        if (v < 0 || e < 0 || !AñadirTermino(v, e, t.OpNot))
            TerminosTrabajo().append(t);
    }
    // The default observations are written into the rule in the base itself, not only into the
    // copy.
    if (propios.isEmpty()) {
        nueva = true;
        if (regla.Observaciones.trimmed().isEmpty())
            regla.Observaciones = ObservacionesNuevaRegla;
    }
    trabajo.Observaciones = regla.Observaciones;
}

const QList<Termino>& ConstructorReglas::Terminos() const {
    return Antecedente() ? trabajo.Antecedentes : trabajo.Consecuentes;
}

QList<Termino>& ConstructorReglas::TerminosTrabajo() {
    return Antecedente() ? trabajo.Antecedentes : trabajo.Consecuentes;
}

QString ConstructorReglas::TextoTermino(const QString& Variable, bool OpNot,
                                        const QString& Etiqueta) {
    return NombreClave(Variable) + (OpNot ? QStringLiteral(" NO ES ") : QStringLiteral(" ES ")) +
           NombreClave(Etiqueta);
}

QList<VistaReglas::Fila> ConstructorReglas::Filas() const {
    const QString cabecera = Antecedente() ? QStringLiteral("SI") : QStringLiteral("ENTONCES");
    // The header row has key "N" and is not bold. Term rows get keys "T0", "T1" and so on, and
    // their third value is "TP" for a passive term and "TA" otherwise.
    QList<VistaReglas::Fila> filas{{cabecera, cabecera, QStringLiteral("N"), false}};
    const QList<Termino>& terminos = Terminos();
    // Consequent terms always join with AND's connective; only the antecedent uses the rule's
    // operator.
    const QString final =
        QStringLiteral(" ") + Rules::TextoConector(Antecedente() ? trabajo.Operador : OP_AND);
    for (int k = 0; k < terminos.size(); ++k) {
        const Termino& t = terminos.at(k);
        QString texto = TextoTermino(t.Variable, t.OpNot, t.Etiqueta);
        if (k + 1 < terminos.size())
            texto += final;
        filas.append({QStringLiteral("T") + QString::number(k), texto,
                      t.Estado == ET_PASIVO ? QStringLiteral("TP") : QStringLiteral("TA"), true});
    }
    return filas;
}

bool ConstructorReglas::AñadirTermino(int IdEoS, int IdEtiqueta, bool OpNot) {
    const int clase = Antecedente() ? CLASE_ENTRADA : CLASE_SALIDA;
    const QString nombre = InOut::NombreEoS(sistema, clase, IdEoS);
    const QString etiqueta = InOut::EtiquetaEoS(sistema, clase, IdEoS, IdEtiqueta);
    // A missing variable yields an empty name. A label index outside 0 to count-1 is also
    // rejected.
    if (nombre.isEmpty() || IdEtiqueta < 0 ||
        IdEtiqueta >= InOut::NumEtiquetasEoS(sistema, clase, IdEoS))
        return false;
    Termino t;
    t.Variable = NombreClave(nombre);
    t.Etiqueta = NombreClave(etiqueta);
    // NOT applies only in antecedents; if it is asked for on a consequent, it is dropped.
    t.OpNot = Antecedente() && OpNot;
    t.Estado = InOut::EstadoEoS(sistema, clase, IdEoS) == EV_PASIVA ? ET_PASIVO : ET_ACTIVO;
    TerminosTrabajo().append(t);
    return true;
}

bool ConstructorReglas::QuitarTermino(int IdTermino) {
    return Rules::EliminarTermino(TerminosTrabajo(), IdTermino);
}

void ConstructorReglas::CambiarOperador(int Operador) {
    if (Antecedente() && (Operador == OP_AND || Operador == OP_OR))
        trabajo.Operador = Operador;
}

void ConstructorReglas::Aceptar() {
    if (idRegla < 0 || idRegla >= sistema.Reglas.size())
        return;
    Regla r = trabajo;
    // The copy is written as ACTIVA with activation degree 0, and ActualizarEstadoRegla then
    // derives the real state from its terms.
    r.Estado = ER_ACTIVA;
    r.GradoActivacion = 0;
    sistema.Reglas[idRegla] = r;
    Rules::ActualizarEstadoRegla(sistema, idRegla);
}

int ConstructorReglas::Descartar(int RegActual) {
    if (idRegla < 0 || idRegla >= sistema.Reglas.size())
        return RegActual;
    sistema.Reglas.removeAt(idRegla);
    // For example, with 4 rules, discarding rule 1 leaves 3 and returns 2. When none remain,
    // RegActual comes back unchanged.
    return sistema.Reglas.isEmpty() ? RegActual : int(sistema.Reglas.size()) - 1;
}
