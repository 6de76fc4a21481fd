/*
 * Keeps the rule base of a Sistema: counts, one-line and multi-line texts, questions about which
 * rules name a variable or label, and edits that spread a variable's or label's deletion, rename
 * or state change into every rule. Terms hold their variable and label as text and are matched
 * through NombreClave, so a rename rewrites those texts and a deletion searches by name. The
 * propagation passes read the variable's name from its index first, so they must run before the
 * variable or set is removed. Each pass ends by clearing the Messages "Aceptar TODAS" flags it
 * uses, so the next operation warns again. A rule's state is never set directly here:
 * ActualizarEstadoRegla derives it from its terms after each change.
 */
#include "model/Rules.h"

#include "common/Messages.h"
#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "model/InOut.h"
#include "model/Inputs.h"
#include "model/Kernel.h"
#include "model/Listas.h"
#include "model/Outputs.h"

namespace Rules {

// Defined here and described where declared. HayReglaEliminada is set by QuitarRegla only when the
// deleted rule is copied into ReglaEliminada itself.
Regla ReglaEliminada;
bool HayReglaEliminada = false;
int IdReglaEliminada = 0;
bool EliminarReglaAceptado = false;
Regla ReglaNueva;
int ResultadoActivarRegla = 0;
int NumEntradasActivar = 0;
int NumSalidasActivar = 0;
QList<int> EntradasActivar;
QList<int> SalidasActivar;

namespace {

// Message texts break lines with CR LF.
const QString kCRLF = QStringLiteral("\r\n");

// Null for an index outside the list, so every reader below returns its empty value (0, false,
// empty text) for a bad rule index.
const Regla* LaRegla(const Sistema& s, int IdRegla) {
    return IdRegla >= 0 && IdRegla < s.Reglas.size() ? &s.Reglas.at(IdRegla) : nullptr;
}

// Any Parte other than PARTE_ANTECEDENTE selects the consequents.
const Termino* ElTermino(const Sistema& s, int IdRegla, int Parte, int IdTermino) {
    const Regla* r = LaRegla(s, IdRegla);
    if (!r)
        return nullptr;
    const QList<Termino>& lista = Parte == PARTE_ANTECEDENTE ? r->Antecedentes : r->Consecuentes;
    return IdTermino >= 0 && IdTermino < lista.size() ? &lista.at(IdTermino) : nullptr;
}

// State of the variable a term names, or -1 when the term or the variable does not exist.
int EstadoVariableTermino(const Sistema& s, int IdRegla, int Parte, int IdTermino) {
    const Termino* t = ElTermino(s, IdRegla, Parte, IdTermino);
    if (!t)
        return -1;
    // Antecedents name inputs and consequents name outputs, so the part decides which list of
    // variables is searched.
    const int clase = Parte == PARTE_ANTECEDENTE ? CLASE_ENTRADA : CLASE_SALIDA;
    const int i = InOut::IndiceEoS(s, clase, t->Variable);
    // A negative index means no variable has that name; -1 is then passed on as "no state".
    return i < 0 ? -1 : InOut::EstadoEoS(s, clase, i);
}

// The -1 from EstadoVariableTermino, or any other state, falls through to an empty text.
QString SegunEstado(int estado, const char* activo, const char* pasivo) {
    if (estado == EV_ACTIVA)
        return QString::fromUtf8(activo);
    if (estado == EV_PASIVA)
        return QString::fromUtf8(pasivo);
    return QString();
}

// Matches the variable only; the label is not looked at.
bool Contiene(const QList<Termino>& terminos, const QString& Nombre) {
    for (const Termino& t : terminos)
        if (MismoNombre(t.Variable, Nombre))
            return true;
    return false;
}

// Any Tipo other than CLASE_ENTRADA selects the consequents.
QList<Termino>& Parte(Regla& r, int Tipo) {
    return Tipo == CLASE_ENTRADA ? r.Antecedentes : r.Consecuentes;
}

// The warning class is stored in Messages before the message is shown, so it holds this warning's
// class while it is on screen.
void Advertir(int tipo, const QString& mensaje, const QString& titulo) {
    Messages::TipoAdvertencia = tipo;
    Messages::MostrarAdvertencia(mensaje, titulo);
}

// Skipped once the user has accepted all deletions; the public pass clears that flag when it
// finishes.
void AvisarTerminoEliminado(int r, const QString& texto) {
    if (Messages::AceptarTodasEliminacion)
        return;
    Advertir(ADV_ELIMINACION_TERMINO,
             QStringLiteral("Término eliminado en regla nº ") + QString::number(r) +
                 QStringLiteral(": ") + kCRLF + kCRLF + QStringLiteral("        ") + texto,
             QStringLiteral("¡Aviso!: Eliminación de término"));
}

// A rule without antecedent or consequent means nothing; the user is told before it goes.
// This message is never silenced by "Aceptar TODAS".
void QuitarReglaVaciada(Sistema& s, int r) {
    const QString texto =
        QStringLiteral("A consecuencia de la eliminación del único término que contenía la") +
        kCRLF + QStringLiteral("regla nº ") + QString::number(r) +
        QStringLiteral(", se procede a la eliminación de la misma pues") + kCRLF +
        QStringLiteral("sin al menos un término en su antecedente y/o consecuente la regla") +
        kCRLF + QStringLiteral("no tiene sentido en la B.Conocimiento.");
    Plataforma::MsgBox(texto, Plataforma::MB_OK | Plataforma::MB_EXCLAMACION,
                       QStringLiteral("Eliminación de Regla"));
    // Not kept for undo: a buffer of our own leaves the editor's deleted rule alone.
    Regla descartada;
    QuitarRegla(s.Reglas, r, descartada);
}

// Empty text when the rule or the term does not exist.
QString TextoTerminoParte(const Sistema& s, int IdRegla, int Parte, int IdTermino) {
    const Termino* t = ElTermino(s, IdRegla, Parte, IdTermino);
    return t ? TextoTermino(*t) : QString();
}

// The pass shared by the deletion of a label and of a variable. With an empty Etiqueta every
// term of the variable goes; the two deletions differ only there and in when the rule's
// state is brought up to date.
void EliminarTerminos(Sistema& s, int Tipo, const QString& N, const QString& L, bool porVariable) {
    // Rules are counted afresh on each turn, since emptied rules are removed during the pass.
    int r = 0;
    while (r < NumReglas(s)) {
        // A quick check by variable only. For a label deletion, a rule that names the variable
        // with other labels passes here and the inner search then finds nothing.
        const bool nombrada =
            Tipo == CLASE_ENTRADA ? ReglaContieneEntrada(s, r, N) : ReglaContieneSalida(s, r, N);
        if (!nombrada) {
            ++r;
            continue;
        }
        bool reiniciar = false;
        // Each turn removes one matching term and searches again from the start, since the removal
        // shifts the indices of the terms after it.
        for (;;) {
            QList<Termino>& terminos = Parte(s.Reglas[r], Tipo);
            int t = -1;
            // The loop stops at the first match (t stays negative until one is found).
            for (int k = 0; k < terminos.size() && t < 0; ++k)
                if (MismoNombre(terminos.at(k).Variable, N) &&
                    (porVariable || MismoNombre(terminos.at(k).Etiqueta, L)))
                    t = k;
            if (t < 0)
                break;
            // The text is taken before removal, while the term still exists.
            const QString texto = TextoTermino(terminos.at(t));
            EliminarTermino(terminos, t);
            AvisarTerminoEliminado(r, texto);
            // The order of the state update differs between the two deletions. Deleting a variable
            // updates the rule's state before the emptiness check, so a rule that just lost its
            // only antecedent (nA = 0, pa = 0, so pa == nA) is first reported passive and then
            // removed. Deleting a label removes an emptied rule without a state warning.
            if (porVariable)
                ActualizarEstadoRegla(s, r);
            if (Parte(s.Reglas[r], Tipo).isEmpty()) {
                QuitarReglaVaciada(s, r);
                reiniciar = true;
                break;
            }
            if (!porVariable)
                ActualizarEstadoRegla(s, r);
        }
        // After a rule is removed every later index shifts down, so the scan restarts from rule 0.
        // Rules already scanned no longer hold matching terms and are skipped quickly. Rule
        // numbers in messages are current indices.
        r = reiniciar ? 0 : r + 1;
    }
}

} // namespace

// ---- Counts ----

int NumReglas(const Sistema& s) {
    return int(s.Reglas.size());
}

int NumReglasActivas(const Sistema& s) {
    int n = 0;
    for (const Regla& r : s.Reglas)
        if (r.Estado == ER_ACTIVA)
            ++n;
    return n;
}

int NumReglasSemiActivas(const Sistema& s) {
    int n = 0;
    for (const Regla& r : s.Reglas)
        if (r.Estado == ER_SEMIACTIVA)
            ++n;
    return n;
}

int NumReglasPasivas(const Sistema& s) {
    // Derived by subtraction, so any state value other than active or semi-active counts here.
    return NumReglas(s) - NumReglasActivas(s) - NumReglasSemiActivas(s);
}

// These overloads work on the loaded system, Kernel::SistemaActual.
int NumReglas() {
    return NumReglas(Kernel::SistemaActual);
}
int NumReglasActivas() {
    return NumReglasActivas(Kernel::SistemaActual);
}
int NumReglasSemiActivas() {
    return NumReglasSemiActivas(Kernel::SistemaActual);
}
int NumReglasPasivas() {
    return NumReglasPasivas(Kernel::SistemaActual);
}

int NumTerminosAntecedente(const Sistema& s, int IdRegla) {
    const Regla* r = LaRegla(s, IdRegla);
    return r ? int(r->Antecedentes.size()) : 0;
}

int NumTerminosConsecuente(const Sistema& s, int IdRegla) {
    const Regla* r = LaRegla(s, IdRegla);
    return r ? int(r->Consecuentes.size()) : 0;
}

int NumTerminos(const Sistema& s, int Parte, int IdRegla) {
    if (Parte == PARTE_ANTECEDENTE)
        return NumTerminosAntecedente(s, IdRegla);
    if (Parte == PARTE_CONSECUENTE)
        return NumTerminosConsecuente(s, IdRegla);
    return 0;
}

// ---- Texts ----

QString TextoTermino(const Termino& t) {
    return NombreClave(t.Variable) +
           (t.OpNot ? QStringLiteral(" NO ES ") : QStringLiteral(" ES ")) + NombreClave(t.Etiqueta);
}

QString TextoTerminoAntecedente(const Sistema& s, int IdRegla, int IdTermino) {
    return TextoTerminoParte(s, IdRegla, PARTE_ANTECEDENTE, IdTermino);
}

QString TextoTerminoConsecuente(const Sistema& s, int IdRegla, int IdTermino) {
    return TextoTerminoParte(s, IdRegla, PARTE_CONSECUENTE, IdTermino);
}

QString ClaveImagenTerminoAntecedente(const Sistema& s, int IdRegla, int IdTermino) {
    // Reads the state of the variable in the system, found by name; the term's own Estado is not
    // used.
    return SegunEstado(EstadoVariableTermino(s, IdRegla, PARTE_ANTECEDENTE, IdTermino), "TA", "TP");
}

QString ClaveImagenTerminoConsecuente(const Sistema& s, int IdRegla, int IdTermino) {
    return SegunEstado(EstadoVariableTermino(s, IdRegla, PARTE_CONSECUENTE, IdTermino), "TA", "TP");
}

QString ActivoTerminoAntecedente(const Sistema& s, int IdRegla, int IdTermino) {
    return SegunEstado(EstadoVariableTermino(s, IdRegla, PARTE_ANTECEDENTE, IdTermino), "Si", "No");
}

QString ActivoTerminoConsecuente(const Sistema& s, int IdRegla, int IdTermino) {
    return SegunEstado(EstadoVariableTermino(s, IdRegla, PARTE_CONSECUENTE, IdTermino), "Si", "No");
}

QString TextoConector(int Operador) {
    if (Operador == OP_AND)
        return QStringLiteral("Y");
    if (Operador == OP_OR)
        return QStringLiteral("O");
    return QString();
}

QString TextoSiNo(bool Valor) {
    return Valor ? QStringLiteral("Si") : QStringLiteral("No");
}

namespace {

// Appends a stored name as NombreClave gives it (trimmed, in capitals). Names are mostly plain
// letters, which are brought to capitals here without the temporaries of the general form;
// any other character takes the general form, so the text is the same either way.
void AgregarClave(QString& Destino, const QString& Nombre) {
    // Blanks are trimmed first. If any character is outside ASCII, the whole text goes through
    // QString::toUpper and the function returns.
    const QStringView v = QStringView(Nombre).trimmed();
    for (QChar c : v)
        if (c.unicode() >= 0x80) {
            Destino += v.toString().toUpper();
            return;
        }
    for (QChar c : v) {
        const char16_t u = c.unicode();
        // ASCII lower case moves down by 'a' - 'A' (32), so "temp" becomes "TEMP"; other
        // characters are kept as they are.
        Destino += QChar(u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u);
    }
}

void AgregarTermino(QString& Destino, const Termino& t) {
    AgregarClave(Destino, t.Variable);
    Destino += t.OpNot ? QStringLiteral(" NO ES ") : QStringLiteral(" ES ");
    AgregarClave(Destino, t.Etiqueta);
}

// The text of a rule in one line, built piece by piece until it is Limite characters long (the
// whole text with a negative Limite): a caller that shows the beginning builds no more.
QString TextoReglaHasta(const Sistema& s, int IdRegla, qsizetype Limite) {
    const Regla* r = LaRegla(s, IdRegla);
    if (!r)
        return QString();
    QString texto;
    // A capacity guess only. A limited text stops after the piece that reaches Limite, so it may
    // run past Limite before left() trims it.
    texto.reserve(Limite >= 0 ? Limite + 32
                              : 16 + 24 * (r->Antecedentes.size() + r->Consecuentes.size()));
    // Checked before each term, so at most one term (with its connector) is built past the limit.
    // For example, with Limite 5: "SI " has 3 characters, "X ES A " is added to make 10, the loops
    // stop, "ENTONCES " is skipped, and left(5) gives "SI X ".
    auto lleno = [&] { return Limite >= 0 && texto.size() >= Limite; };
    texto += QStringLiteral("SI ");
    const QString conector = TextoConector(r->Operador);
    for (int t = 0; t < r->Antecedentes.size() && !lleno(); ++t) {
        AgregarTermino(texto, r->Antecedentes.at(t));
        texto += QLatin1Char(' ');
        // The connector goes between antecedents, never after the last one.
        if (t < r->Antecedentes.size() - 1)
            texto += conector + QLatin1Char(' ');
    }
    if (!lleno())
        texto += QStringLiteral("ENTONCES ");
    for (int t = 0; t < r->Consecuentes.size() && !lleno(); ++t) {
        AgregarTermino(texto, r->Consecuentes.at(t));
        texto += QLatin1Char(' ');
        if (t < r->Consecuentes.size() - 1)
            texto += QStringLiteral("Y ");
    }
    return Limite >= 0 ? texto.left(Limite) : texto;
}

} // namespace

QString TextoRegla(const Sistema& s, int IdRegla) {
    return TextoReglaHasta(s, IdRegla, -1);
}

QString InicioTextoRegla(const Sistema& s, int IdRegla, int Caracteres) {
    // A negative count is clamped to 0, which gives an empty text rather than the whole rule: with
    // Limite 0, lleno is already true after "SI ", and left(0) is empty.
    return TextoReglaHasta(s, IdRegla, std::max(Caracteres, 0));
}

void TextoReglaLineas(const Sistema& s, int IdRegla, QString& Antecedente, QString& Consecuente) {
    // The headers are set before the rule is looked up, so a bad index still gives "<SI>" and
    // "<ENTONCES>".
    Antecedente = QStringLiteral("<SI>");
    Consecuente = QStringLiteral("<ENTONCES>");
    const Regla* r = LaRegla(s, IdRegla);
    if (!r)
        return;
    const QString conector = TextoConector(r->Operador);
    for (int t = 0; t < r->Antecedentes.size(); ++t) {
        Antecedente += kCRLF + TextoTermino(r->Antecedentes.at(t)) + QLatin1Char(' ');
        if (t < r->Antecedentes.size() - 1)
            Antecedente += conector + QLatin1Char(' ');
    }
    for (int t = 0; t < r->Consecuentes.size(); ++t) {
        Consecuente += kCRLF + TextoTermino(r->Consecuentes.at(t)) + QLatin1Char(' ');
        if (t < r->Consecuentes.size() - 1)
            Consecuente += QStringLiteral("Y ");
    }
}

void TextoReglaPosibilidades(const Sistema& s, int IdRegla, QString& Texto) {
    Texto = QStringLiteral("<SI>");
    const Regla* r = LaRegla(s, IdRegla);
    if (!r)
        return;
    const QString conector = TextoConector(r->Operador);
    for (int t = 0; t < r->Antecedentes.size(); ++t) {
        const Termino& termino = r->Antecedentes.at(t);
        // A term whose input or label is gone shows 0: nothing was fuzzified for it.
        double p = 0;
        const int e = InOut::IndiceEoS(s, CLASE_ENTRADA, termino.Variable);
        const int c = InOut::IndiceEtiquetaEoS(s, CLASE_ENTRADA, e, termino.Etiqueta);
        // Only a label found in the input (c >= 0) is read; otherwise p stays 0.
        if (c >= 0)
            p = s.Entradas.at(e).ConjDifusos.at(c).Posibilidad;
        // A negated term shows the complement: a possibility of 0.3 is shown as 0.7.
        if (termino.OpNot)
            p = 1 - p;
        Texto += kCRLF + TextoTermino(termino);
        // The last term has no connector after it.
        if (t == r->Antecedentes.size() - 1)
            Texto += QStringLiteral("  -->  POSS = ");
        else
            Texto += QLatin1Char(' ') + conector + QStringLiteral("  --> POSS = ");
        Texto += Numeros::General(p);
        // Uses the term's own Estado, unlike the image key and the "Si"/"No" texts.
        if (termino.Estado != ET_ACTIVO)
            Texto += QStringLiteral(" [variable PASIVA]");
    }
}

// ---- Questions ----

bool ReglaContieneEntrada(const Sistema& s, int IdRegla, const QString& Nombre) {
    const Regla* r = LaRegla(s, IdRegla);
    return r && Contiene(r->Antecedentes, Nombre);
}

bool ReglaContieneSalida(const Sistema& s, int IdRegla, const QString& Nombre) {
    const Regla* r = LaRegla(s, IdRegla);
    return r && Contiene(r->Consecuentes, Nombre);
}

bool ReglaConcluyeEtiqueta(const Sistema& s, int IdRegla, const QString& Salida,
                           const QString& Etiqueta) {
    const Regla* r = LaRegla(s, IdRegla);
    if (!r)
        return false;
    for (const Termino& t : r->Consecuentes)
        if (MismoNombre(t.Variable, Salida) && MismoNombre(t.Etiqueta, Etiqueta))
            return true;
    return false;
}

bool SalidaEnReglas(const Sistema& s, int IdSalida) {
    // The output index is checked before its name is read.
    if (IdSalida < 0 || IdSalida >= s.Salidas.size())
        return false;
    const QString nombre = InOut::NombreEoS(s, CLASE_SALIDA, IdSalida);
    for (int r = 0; r < NumReglas(s); ++r)
        if (ReglaContieneSalida(s, r, nombre))
            return true;
    return false;
}

bool ReglasConstruibles(const Sistema& s) {
    // Each search below stops at the first variable that has a label.
    if (Inputs::NumEntradas(s) < 1 || Outputs::NumSalidas(s) < 1)
        return false;
    bool entrada = false;
    for (int i = 0; i < Inputs::NumEntradas(s) && !entrada; ++i)
        entrada = InOut::NumEtiquetasEoS(s, CLASE_ENTRADA, i) > 0;
    bool salida = false;
    for (int i = 0; i < Outputs::NumSalidas(s) && !salida; ++i)
        salida = InOut::NumEtiquetasEoS(s, CLASE_SALIDA, i) > 0;
    return entrada && salida;
}

// ---- Edits ----

void InsertarRegla(QList<Regla>& Reglas, int& Posicion, const Regla& Registro) {
    Listas::Insertar(Reglas, Registro, Posicion);
}

bool QuitarRegla(QList<Regla>& Reglas, int Indice, Regla& Eliminada) {
    if (!Listas::Quitar(Reglas, Indice, Eliminada))
        return false;
    // Compared by address: only a deletion into the editor's buffer makes the rule restorable.
    // QuitarReglaVaciada passes a local rule, so the editor's undo is left alone.
    if (&Eliminada == &ReglaEliminada)
        HayReglaEliminada = true;
    return true;
}

bool EliminarTermino(QList<Termino>& Terminos, int Indice) {
    if (Indice < 0 || Indice >= Terminos.size())
        return false;
    Terminos.removeAt(Indice);
    return true;
}

// ---- Propagation ----

void EliminarTerminosEtiqueta(Sistema& s, int Tipo, int IdVariable, int IdConjDif) {
    // A Tipo other than input or output, or a set index outside the variable's labels, deletes
    // nothing.
    if ((Tipo == CLASE_ENTRADA || Tipo == CLASE_SALIDA) && IdConjDif >= 0 &&
        IdConjDif < InOut::NumEtiquetasEoS(s, Tipo, IdVariable)) {
        EliminarTerminos(s, Tipo, InOut::NombreEoS(s, Tipo, IdVariable),
                         InOut::EtiquetaEoS(s, Tipo, IdVariable, IdConjDif), false);
    }
    // Cleared whether or not anything was deleted, so the next operation warns again.
    Messages::AceptarTodasEliminacion = false;
    Messages::AceptarTodasEstadoRegla = false;
}

void EliminarTerminosVariable(Sistema& s, int Tipo, int IdVariable) {
    const QString nombre = InOut::NombreEoS(s, Tipo, IdVariable);
    // A position that names no variable gives no name; an empty name must not match the
    // terms of every rule.
    if (!nombre.isEmpty())
        EliminarTerminos(s, Tipo, nombre, QString(), true);
    Messages::AceptarTodasEliminacion = false;
    Messages::AceptarTodasEstadoRegla = false;
}

void CambiarEstadoTerminos(Sistema& s, int Tipo, int IdVariable, int NuevoEstado) {
    // An unknown state changes nothing but still clears the flags.
    const bool estadoValido = NuevoEstado == ET_ACTIVO || NuevoEstado == ET_PASIVO;
    const QString W =
        NuevoEstado == ET_ACTIVO ? QStringLiteral("ACTIVO") : QStringLiteral("PASIVO");
    // Only terms in the opposite state change, so a repeated call finds nothing left to warn
    // about.
    const int opuesto = NuevoEstado == ET_ACTIVO ? ET_PASIVO : ET_ACTIVO;
    const QString nombre = InOut::NombreEoS(s, Tipo, IdVariable);
    if (estadoValido && !nombre.isEmpty()) {
        for (int r = 0; r < NumReglas(s); ++r) {
            QList<Termino>& terminos = Parte(s.Reglas[r], Tipo);
            for (int t = 0; t < terminos.size(); ++t) {
                Termino& termino = terminos[t];
                if (!MismoNombre(termino.Variable, nombre) || termino.Estado != opuesto)
                    continue;
                if (!Messages::AceptarTodasEstadoTermino)
                    Advertir(ADV_ESTADO_TERMINO,
                             QStringLiteral("TÉRMINO: [") + TextoTermino(termino) +
                                 QStringLiteral("] PASA A ESTADO >> [") + W +
                                 QStringLiteral("] EN REGLA Nº ") + QString::number(r) +
                                 QLatin1Char('.'),
                             QStringLiteral("¡Aviso!: Cambio de estado en término"));
                // Written through Parte again rather than through the term reference taken above.
                Parte(s.Reglas[r], Tipo)[t].Estado = NuevoEstado;
            }
            // Every rule is re-derived, not only those that name the variable, so any rule whose
            // stored state disagrees with its terms is also corrected and warned about.
            ActualizarEstadoRegla(s, r);
        }
    }
    Messages::AceptarTodasEstadoTermino = false;
    Messages::AceptarTodasEstadoRegla = false;
}

void ActualizarEstadoRegla(Sistema& s, int IdRegla) {
    if (IdRegla < 0 || IdRegla >= s.Reglas.size())
        return;
    const Regla& r = s.Reglas.at(IdRegla);
    // A rule is passive when all its antecedents or all its consequents are passive; an empty side
    // counts as all passive, since 0 == 0. It is semi-active when either side is partly passive.
    // For example, 3 antecedents with 1 passive and 2 consequents with none passive give
    // ER_SEMIACTIVA.
    const int nA = int(r.Antecedentes.size()), nC = int(r.Consecuentes.size());
    int pa = 0, pc = 0;
    for (const Termino& t : r.Antecedentes)
        if (t.Estado == ET_PASIVO)
            ++pa;
    for (const Termino& t : r.Consecuentes)
        if (t.Estado == ET_PASIVO)
            ++pc;
    int nuevo = ER_ACTIVA;
    if (pa == nA || pc == nC)
        nuevo = ER_PASIVA;
    else if ((pa > 0 && pa < nA) || (pc > 0 && pc < nC))
        nuevo = ER_SEMIACTIVA;
    // Unchanged state: no warning and no write.
    if (nuevo == r.Estado)
        return;
    if (!Messages::AceptarTodasEstadoRegla) {
        const QString palabra = nuevo == ER_PASIVA       ? QStringLiteral(" >> [DESACTIVADA]")
                                : nuevo == ER_SEMIACTIVA ? QStringLiteral(" >> [SEMI-ACTIVADA]")
                                                         : QStringLiteral(" >> [ACTIVADA]");
        Advertir(ADV_ESTADO_REGLA, QStringLiteral("REGLA Nº ") + QString::number(IdRegla) + palabra,
                 QStringLiteral("¡Aviso!: Cambio de estado en regla"));
    }
    s.Reglas[IdRegla].Estado = nuevo;
}

void RenombrarVariableEnReglas(Sistema& s, int Tipo, const QString& Anterior,
                               const QString& Nuevo) {
    if (Tipo != CLASE_ENTRADA && Tipo != CLASE_SALIDA)
        return;
    // Stored as its key (trimmed, in capitals), and matched against the old name's key.
    const QString nuevo = NombreClave(Nuevo);
    for (Regla& r : s.Reglas)
        for (Termino& t : Parte(r, Tipo))
            if (MismoNombre(t.Variable, Anterior))
                t.Variable = nuevo;
}

void RenombrarEtiquetaEnReglas(Sistema& s, int Tipo, int IdVariable, const QString& Anterior,
                               const QString& Nueva) {
    if (Tipo != CLASE_ENTRADA && Tipo != CLASE_SALIDA)
        return;
    // Limited to the terms of this variable, so the same label on another variable is kept. The
    // name is read from the system, so the variable must still be at IdVariable.
    const QString nombre = InOut::NombreEoS(s, Tipo, IdVariable);
    if (nombre.isEmpty())
        return;
    const QString nueva = NombreClave(Nueva);
    for (Regla& r : s.Reglas)
        for (Termino& t : Parte(r, Tipo))
            if (MismoNombre(t.Variable, nombre) && MismoNombre(t.Etiqueta, Anterior))
                t.Etiqueta = nueva;
}

} // namespace Rules
