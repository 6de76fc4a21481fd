// Every system a user can reach saves into a file that opens again. From each example system
// and from a new one, a seeded generator applies sequences of edits through the same core
// procedures the windows call, answering every question at random, and after every edit the
// system is written, checked (no failed row) and loaded again, and the reload must hold what
// the edited system holds to within the file's rounding. A failure prints the seed and the
// edit list; QOR_EDICION_SEMILLA replays one seed, and QOR_EDICION_SEGUNDOS runs sequences for
// that many seconds instead of the short run, from that seed when one is given (the figures
// are printed at the end).

#include "common/Messages.h"
#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "editors/ConjuntosEditor.h"
#include "editors/DatosGenerales.h"
#include "editors/EdicionPuntos.h"
#include "editors/EdicionUniverso.h"
#include "editors/FormasDefecto.h"
#include "editors/Implicaciones.h"
#include "editors/NuevoPunto.h"
#include "engine/Defuzzy.h"
#include "files/Analisis.h"
#include "files/Files.h"
#include "model/InOut.h"
#include "model/Inputs.h"
#include "model/Kernel.h"
#include "model/Rules.h"
#include "rules/ComandosReglas.h"
#include "rules/ConstructorReglas.h"
#include "shell/Comandos.h"
#include "support/Reinicio.h"
#include "windows/NuevaVariable.h"
#include "workbench/CalculoSalidas.h"
#include "workbench/OpcionesOperadores.h"
#include "workbench/PasoAPaso.h"
#include "workbench/Secuencias.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

namespace {

// ---- What the file holds ---------------------------------------------------------------------

QByteArray Texto(const QString& ruta) {
    // An unreadable or missing file gives an empty array, so a failed write shows up as a
    // difference.
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The system as the file holds it: a text the loader replaces by its default when empty is
// given that default, as the loader does (the file cannot tell the two apart).
Sistema ComoLoGuardaElArchivo(Sistema s) {
    // Generic over the field types; only a blank or whitespace-only field takes the default.
    auto defecto = [](auto& campo, const QString& valor) {
        if (campo.trimmed().isEmpty())
            campo = valor;
    };
    defecto(s.Usuario, QStringLiteral("Sin nombre"));
    defecto(s.Titulo, QStringLiteral("Sin título"));
    defecto(s.Observaciones, QStringLiteral("Sin observaciones generales"));
    auto variable = [&](auto& v) {
        defecto(v.Nombre, QStringLiteral("Sin nombre"));
        defecto(v.Unidades, QStringLiteral("Sin unidades, ¿adimensional?"));
        defecto(v.Observaciones, QStringLiteral("Aquí van las observaciones sobre esta variable"));
        for (ConjuntoDifuso& c : v.ConjDifusos)
            defecto(c.Etiqueta, QStringLiteral("Etiqueta sin nombre"));
    };
    for (Entrada& e : s.Entradas) {
        variable(e);
        // Each input's sequence name also gets its default.
        if (e.Secuencia.Nombre.trimmed().isEmpty())
            e.Secuencia.Nombre = QStringLiteral("Sin nombre");
    }
    for (Salida& o : s.Salidas)
        variable(o);
    for (Regla& r : s.Reglas)
        defecto(r.Observaciones, QStringLiteral("Aquí van las observaciones sobre esta regla"));
    return s;
}

// The states of the terms, which the file gives through their variables.
QList<int> EstadosTerminos(const Sistema& s) {
    // Rule by rule, antecedents then consequents, so the lists compare position by position and a
    // reordered term also counts as different.
    QList<int> estados;
    for (const Regla& r : s.Reglas)
        for (const QList<Termino>* l : {&r.Antecedentes, &r.Consecuentes})
            for (const Termino& t : *l)
                estados << t.Estado;
    return estados;
}

// ---- The answers of a user who clicks at random ----------------------------------------------

class Azar {
public:
    // A fixed mt19937 seed makes the same seed replay the same edits and answers.
    explicit Azar(quint32 semilla) : gen(semilla) {}
    int Entero(int n) {
        // Draws in 0..n-1. For n of zero or less it returns 0 without drawing, so the caller must
        // not index an empty range with it.
        return n <= 0 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(gen));
    }
    bool Moneda() { return Entero(2) == 1; }
    double Uniforme() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen); }
    // The list must not be empty: Entero(0) gives index 0.
    template <typename T> const T& Uno(const QList<T>& l) { return l.at(Entero(int(l.size()))); }

private:
    std::mt19937 gen;
};

// A typed number: the locale's form or the other decimal sign, as a user may type either.
QString Tecleado(Azar& a, double v) {
    // QString::number with 17 significant digits always uses a dot and may show the binary value,
    // e.g. 0.1 types as "0.10000000000000001".
    return a.Moneda() ? Numeros::Edicion(v) : QString::number(v, 'g', 17);
}

// The awkward values around some references: the references themselves, a gap and half a
// gap either side, tiny steps, the largest magnitudes and beyond, -0, and texts that are no
// number.
QString Incomodo(Azar& a, const QList<double>& Referencias) {
    // Taken when there are no references, or one time in three.
    static const QStringList fijos = {"1e15", "-1e15", "1e16",  "-1e16", "-0",
                                      "0",    "1e308", "1e309", "nan",   "inf",
                                      "abc",  "",      "1,5.2", "1e-12", "999999999999999.9"};
    if (Referencias.isEmpty() || a.Entero(3) == 0)
        return a.Uno(fijos);
    const double r = a.Uno(Referencias);
    // Added to a drawn reference, e.g. 10 with -0.0005 types 9.9995, just inside a bound or a
    // point.
    static const double desvios[] = {0,      0.001, -0.001, 0.0005, -0.0005, 1e-10,
                                     -1e-10, 5e-10, -5e-10, 0.0015, -0.0015, 0.002,
                                     -0.002, 0.1,   -0.1,   1,      -1};
    return Tecleado(a, r + desvios[a.Entero(int(std::size(desvios)))]);
}

const QStringList kFormasConjunto = {"L",         "Gamma",    "Singleton",         "Intervalo",
                                     "Triangulo", "Trapecio", "Trapecio Extendido"};
const QStringList kFormasDifusor = {"Singleton", "Intervalo", "Triangulo", "Trapecio",
                                    "Trapecio Extendido"};
// Names with spaces, accents, brackets, signs and one letter, so naming rules and the file format
// meet awkward text.
const QStringList kNombres = {"TEMPERATURA", "Ñandú",  "A=B",       "[X]", "?",
                              ";C",          "  e0  ", "Frío Alto", "S0",  "x"};

// ---- The editors' memory between uses --------------------------------------------------------

struct Editor {
    // Kept per kind between edits, as each editor window keeps them: the deleted set and its
    // index, the deleted extended point (x, y), and the selected point with its Firma.
    ConjuntoDifuso CDEliminado;
    int NumCDEliminado = 0;
    bool HayCDEliminado = false;
    std::array<double, 2> PEEliminado{0, 0};
    bool HayPEEliminado = false;
    PuntoSeleccionado Punto;
    EdicionPuntos::Firma Firma;
};

class Vista : public DatosGenerales::Vista {
public:
    explicit Vista(int Tipo) : tipo(Tipo) {}
    // Implication questions go through Implicaciones::Confirmar, whose presenter UsuarioAlAzar
    // replaces with random answers.
    bool ConfirmarImplicacion(int N) override { return Implicaciones::Confirmar(tipo, N); }

private:
    int tipo;
};

// Drives one seed's sequence. It holds the edit generator, the file path and one Editor slot per
// kind, indexed by the kind drawn as 0 or 1.
class Recorrido {
public:
    Recorrido(quint32 semilla, const QString& carpeta) : a(semilla), ruta(carpeta + "/s.QOR") {}

    // Every edit acts on Kernel::SistemaActual, because some procedures, such as
    // NuevaVariable::EliminarVariable, take no system and work on it directly.
    Sistema& S() { return Kernel::SistemaActual; }
    // The description of each edit in order, printed when a check fails; Fallo holds the reason of
    // that failure.
    QStringList Ediciones;
    QString Fallo;

    // One edit of the kinds the windows offer, described in the edit list.
    void Editar() {
        using Accion = void (Recorrido::*)();
        // Repeats weight the draw: AplicarPunto is 8 of the 44 entries and Universo 4. The
        // member-pointer type picks the no-argument overload of ElegirPunto.
        static const Accion acciones[] = {
            &Recorrido::NuevaVariable,
            &Recorrido::EliminarVariable,
            &Recorrido::RestaurarVariable,
            &Recorrido::RenombrarVariable,
            &Recorrido::EstadoVariable,
            &Recorrido::NuevoConjunto,
            &Recorrido::NuevoConjunto,
            &Recorrido::EliminarConjunto,
            &Recorrido::RestaurarConjunto,
            &Recorrido::RenombrarConjunto,
            &Recorrido::CambiarForma,
            &Recorrido::CambiarForma,
            &Recorrido::ElegirPunto,
            &Recorrido::AplicarPunto,
            &Recorrido::AplicarPunto,
            &Recorrido::AplicarPunto,
            &Recorrido::AplicarPunto,
            &Recorrido::AplicarPunto,
            &Recorrido::AplicarPunto,
            &Recorrido::AplicarPunto,
            &Recorrido::AplicarPunto,
            &Recorrido::Universo,
            &Recorrido::Flecha,
            &Recorrido::NuevoPExtendido,
            &Recorrido::NuevoPExtendido,
            &Recorrido::EliminarPExtendido,
            &Recorrido::EliminarPExtendido,
            &Recorrido::RestaurarPExtendido,
            &Recorrido::Universo,
            &Recorrido::Universo,
            &Recorrido::Universo,
            &Recorrido::PasoUniverso,
            &Recorrido::ValorActual,
            &Recorrido::Concresor,
            &Recorrido::Operador,
            &Recorrido::NuevaRegla,
            &Recorrido::NuevaRegla,
            &Recorrido::EliminarRegla,
            &Recorrido::RestaurarRegla,
            &Recorrido::OrganizarReglas,
            &Recorrido::EstadoRegla,
            &Recorrido::GenerarSecuencia,
            &Recorrido::ValorCalculo,
            &Recorrido::ValorPaso1,
        };
        (this->*acciones[a.Entero(int(std::size(acciones)))])();
    }

    // Writes, checks and loads the system again; false (with Fallo) when the file does not
    // open or does not hold the edited system.
    bool Comprobar() {
        if (!Files::EscribirSistema(S(), ruta)) {
            Fallo = QStringLiteral("no se pudo escribir el archivo");
            return false;
        }
        Sistema leido;
        QList<Analisis::Fila> filas;
        // On a failed load the report names the last analysis row collected, with its key and
        // text.
        if (!Analisis::CargarSistema(ruta, leido, &filas)) {
            Fallo = QStringLiteral("el archivo no abre; fila ") +
                    (filas.isEmpty() ? QString()
                                     : filas.last().Clave + " «" + filas.last().Texto + "»");
            return false;
        }
        // The reload must write the very file the edited system wrote; where they differ, only
        // because of a text the loader gives its default.
        const QString otra = ruta + QStringLiteral(".2");
        // The reload is written with the same writer, so both files hold the file's rounding and
        // compare byte for byte.
        Files::EscribirSistema(leido, otra);
        QByteArray esperado = Texto(ruta);
        const QByteArray obtenido = Texto(otra);
        if (obtenido != esperado) {
            // A blank title, for instance, writes blank but reads back as "Sin título". So on a
            // mismatch the edited system is rewritten with the loader's defaults and compared
            // again.
            Files::EscribirSistema(ComoLoGuardaElArchivo(S()), ruta);
            esperado = Texto(ruta);
        }
        if (obtenido != esperado) {
            Fallo = QStringLiteral("lo leído difiere de lo guardado:\n") +
                    Diferencia(esperado, obtenido);
            return false;
        }
        // Even with equal bytes, the term states are compared in memory as well.
        if (EstadosTerminos(leido) != EstadosTerminos(S())) {
            Fallo = QStringLiteral("los estados de los términos difieren al leerlos");
            return false;
        }
        return true;
    }

private:
    Azar a;
    QString ruta;
    Editor editores[2];

    void Anotar(const QString& t) { Ediciones << t; }

    // Returns the first differing line of each side; a side that is shorter shows an empty line
    // through value(i). It returns empty when every line matches.
    static QString Diferencia(const QByteArray& uno, const QByteArray& otro) {
        const QList<QByteArray> a = uno.split('\n'), b = otro.split('\n');
        for (int i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i))
                return QStringLiteral("  guardado: ") + QString::fromUtf8(a.value(i)) +
                       QStringLiteral("\n  leído:    ") + QString::fromUtf8(b.value(i));
        return QString();
    }

    int Cuenta(int tipo) {
        // Any kind other than CLASE_ENTRADA counts outputs.
        return tipo == CLASE_ENTRADA ? S().Entradas.size() : S().Salidas.size();
    }
    // A random variable of a random kind; false when there is none of that kind.
    bool Variable(int& tipo, int& id) {
        tipo = a.Entero(2);
        if (Cuenta(tipo) == 0)
            return false;
        id = a.Entero(Cuenta(tipo));
        return true;
    }
    QList<ConjuntoDifuso>& Conjuntos(int tipo, int id) {
        return tipo == CLASE_ENTRADA ? S().Entradas[id].ConjDifusos : S().Salidas[id].ConjDifusos;
    }
    const std::array<double, 2>& UD(int tipo, int id) {
        return tipo == CLASE_ENTRADA ? S().Entradas[id].UniversoDiscurso
                                     : S().Salidas[id].UniversoDiscurso;
    }
    QString Nombre(int tipo, int id) { return InOut::NombreEoS(S(), tipo, id); }
    // The edit list names variables by kind and index, e.g. E0 or S2.
    QString Var(int tipo, int id) {
        return (tipo == CLASE_ENTRADA ? QStringLiteral("E%1") : QStringLiteral("S%1")).arg(id);
    }
    // The references of the awkward values of a variable: its bounds and its points.
    QList<double> Referencias(int tipo, int id) {
        const auto& ud = UD(tipo, id);
        // The bounds and the shown minimum and maximum, then each set's four basic points and the
        // x of every extended pair.
        QList<double> r = {ud[0], ud[1], MinimoMostrado(ud), MaximoMostrado(ud)};
        for (const ConjuntoDifuso& c : Conjuntos(tipo, id)) {
            r << c.PBasicos[0] << c.PBasicos[1] << c.PBasicos[2] << c.PBasicos[3];
            // PExtendidos alternates x and y, so even indices are abscissas; a trailing odd entry
            // is skipped.
            for (int i = 0; i + 1 < c.PExtendidos.size(); i += 2)
                r << c.PExtendidos[i];
        }
        return r;
    }
    // A random object of a variable: the fuzzifier of an input or one of its sets.
    bool Objeto(int tipo, int id, int& objeto, int& conj) {
        const int n = Conjuntos(tipo, id).size();
        // An input always takes its fuzzifier when it has no sets, and otherwise one time in four.
        if (tipo == CLASE_ENTRADA && (n == 0 || a.Entero(4) == 0)) {
            objeto = OBJ_DIFUSOR;
            conj = -1;
            return true;
        }
        // An output without sets has nothing to pick.
        if (n == 0)
            return false;
        objeto = OBJ_CONJUNTO;
        conj = a.Entero(n);
        return true;
    }

    // A random extended trapezoid of a variable; false when it has none.
    bool Extendido(int tipo, int id, int& objeto, int& conj) {
        // The candidates are the input's fuzzifier when it is an extended trapezoid and every
        // extended-trapezoid set; one is drawn uniformly.
        QList<std::pair<int, int>> objetos;
        if (tipo == CLASE_ENTRADA && S().Entradas[id].Difusor.Tipo == DF_TRAPECIO_EXTENDIDO)
            objetos.append({OBJ_DIFUSOR, -1});
        for (int k = 0; k < Conjuntos(tipo, id).size(); ++k)
            if (Conjuntos(tipo, id)[k].Tipo == CD_TRAPECIO_EXTENDIDO)
                objetos.append({OBJ_CONJUNTO, k});
        if (objetos.isEmpty())
            return false;
        std::tie(objeto, conj) = a.Uno(objetos);
        return true;
    }

    // ---- Variables ----
    void NuevaVariable() {
        const int tipo = a.Entero(2);
        // Either the free name the dialog proposes or a listed one, which may clash with an
        // existing name or be refused.
        const QString nombre = a.Moneda() ? NuevaVariable::NombreLibre(S(), tipo) : a.Uno(kNombres);
        // A copy only when the kind has a variable; origen -1 adds an empty variable.
        const bool copia = a.Moneda() && Cuenta(tipo) > 0;
        const int origen = copia ? a.Entero(Cuenta(tipo)) : -1;
        Anotar(
            QStringLiteral("nueva %1 «%2» %3")
                .arg(tipo == CLASE_ENTRADA ? "entrada" : "salida", nombre,
                     copia ? QStringLiteral("copia de %1").arg(origen) : QStringLiteral("vacía")));
        // The dialog's own acceptance check gates the addition, as in the window.
        if (NuevaVariable::NombreAceptable(S(), tipo, nombre, true))
            NuevaVariable::AñadirVariable(S(), tipo, nombre, origen);
    }
    void EliminarVariable() {
        int tipo, id;
        if (!Variable(tipo, id))
            return;
        Anotar(QStringLiteral("eliminar ") + Var(tipo, id));
        NuevaVariable::EliminarVariable(tipo, id);
    }
    void RestaurarVariable() {
        const int tipo = a.Entero(2);
        Anotar(QStringLiteral("restaurar variable %1").arg(tipo));
        // Asked for either kind even with nothing deleted; the procedure decides what to do.
        NuevaVariable::RestaurarVariable(tipo);
    }
    void RenombrarVariable() {
        int tipo, id;
        if (!Variable(tipo, id))
            return;
        const QString nombre = a.Uno(kNombres);
        Anotar(QStringLiteral("renombrar %1 «%2»").arg(Var(tipo, id), nombre));
        Vista v(tipo);
        DatosGenerales::Pestana p(S(), tipo, v);
        // Marking the name as edited makes ComprobarNombre run the full check, with its questions
        // answered by Vista.
        p.NombreEditado();
        p.ComprobarNombre(id, nombre);
    }
    void EstadoVariable() {
        int tipo, id;
        if (!Variable(tipo, id))
            return;
        const int estado = a.Entero(2);
        Anotar(QStringLiteral("estado %1 %2").arg(Var(tipo, id)).arg(estado));
        Vista v(tipo);
        // A temporary tab; the state ClickEstado returns for the radio button is not needed here.
        DatosGenerales::Pestana(S(), tipo, v).ClickEstado(id, estado);
    }

    // ---- Sets ----
    void NuevoConjunto() {
        int tipo, id;
        if (!Variable(tipo, id))
            return;
        ConjuntoDifuso c;
        // Either the proposed label or "ETIQUETA n" with n in 0..999, which may repeat a label the
        // variable already has.
        c.Etiqueta = a.Moneda() ? ConjuntosEditor::EtiquetaPropuesta(S(), tipo, id)
                                : QStringLiteral("ETIQUETA %1").arg(a.Entero(1000));
        // Either the form proposed for the next set index or any of the seven.
        const QString forma = a.Moneda()
                                  ? ConjuntosEditor::FormaPropuesta(Conjuntos(tipo, id).size())
                                  : a.Uno(kFormasConjunto);
        ConjuntosEditor::GenerarConjDif(forma, UD(tipo, id), c);
        Anotar(QStringLiteral("nuevo conjunto %1 %2 «%3»")
                   .arg(Var(tipo, id), forma, c.Etiqueta.trimmed()));
        // The dialog takes a typed label only when no set of the variable has it.
        if (InOut::IndiceEtiquetaEoS(S(), tipo, id, c.Etiqueta) >= 0)
            return;
        // Receives the new set's index, which this sequence does not use.
        int nuevo = 0;
        ConjuntosEditor::AñadirConjDif(S(), tipo, id, c, nuevo);
    }
    void EliminarConjunto() {
        int tipo, id;
        if (!Variable(tipo, id) || Conjuntos(tipo, id).isEmpty())
            return;
        int k = a.Entero(Conjuntos(tipo, id).size());
        Anotar(QStringLiteral("eliminar conjunto %1 %2").arg(Var(tipo, id)).arg(k));
        Editor& ed = editores[tipo];
        // Deletion happens only after the implications question is accepted. Short-circuiting
        // means a refusal deletes nothing and keeps any earlier deleted set.
        if (Implicaciones::Confirmar(tipo, CAMBIO_ELIMINAR_CONJUNTO) &&
            ConjuntosEditor::EliminarConjDif(S(), tipo, id, k, ed.CDEliminado, ed.NumCDEliminado))
            ed.HayCDEliminado = true;
        // The warning check runs whether or not a set was removed.
        ConjuntosEditor::AvisoSinConjuntos(S(), tipo, id);
    }
    void RestaurarConjunto() {
        int tipo, id;
        // The target variable is drawn anew, so a set may be restored into a different variable of
        // the same kind.
        if (!Variable(tipo, id) || !editores[tipo].HayCDEliminado)
            return;
        Editor& ed = editores[tipo];
        Anotar(QStringLiteral("restaurar conjunto en %1").arg(Var(tipo, id)));
        int k = 0;
        // The kept set is forgotten unless the restore reports RESTAURAR_NO.
        if (ConjuntosEditor::Restaurar(S(), tipo, id, ed.CDEliminado, ed.NumCDEliminado, k) !=
            ConjuntosEditor::RESTAURAR_NO)
            ed.HayCDEliminado = false;
    }
    void RenombrarConjunto() {
        int tipo, id;
        if (!Variable(tipo, id) || Conjuntos(tipo, id).isEmpty())
            return;
        const int k = a.Entero(Conjuntos(tipo, id).size());
        // Either a listed name or an existing label of the same variable, possibly the set's own,
        // so duplicate labels are tried.
        const QString texto =
            a.Moneda() ? a.Uno(kNombres)
                       : InOut::EtiquetaEoS(S(), tipo, id, a.Entero(Conjuntos(tipo, id).size()));
        Anotar(QStringLiteral("etiqueta %1 %2 «%3»").arg(Var(tipo, id)).arg(k).arg(texto));
        ConjuntosEditor::CambiarEtiqueta(S(), tipo, id, k, texto, true);
    }
    void CambiarForma() {
        int tipo, id, objeto, conj;
        if (!Variable(tipo, id) || !Objeto(tipo, id, objeto, conj))
            return;
        const QString forma =
            objeto == OBJ_DIFUSOR ? a.Uno(kFormasDifusor) : a.Uno(kFormasConjunto);
        Anotar(QStringLiteral("forma %1 objeto %2 conjunto %3 %4")
                   .arg(Var(tipo, id))
                   .arg(objeto)
                   .arg(conj)
                   .arg(forma));
        FormasDefecto::CambiarForma(S(), tipo, id, objeto, conj, forma);
    }

    // ---- Points ----
    void ElegirPunto() { ElegirPunto(a.Entero(2)); }
    void ElegirPunto(int tipo) {
        int id, objeto, conj;
        if (Cuenta(tipo) == 0)
            return;
        id = a.Entero(Cuenta(tipo));
        if (!Objeto(tipo, id, objeto, conj))
            return;
        EdicionPuntos::Objeto o;
        // The object is read, one key is drawn from its basic and extended items, and Elegir
        // stores the point and its Firma in the kind's slot.
        EdicionPuntos::Leer(S(), tipo, id, objeto, conj, o);
        const QList<EdicionPuntos::Item> items =
            EdicionPuntos::ItemsBasicos(o) + EdicionPuntos::ItemsExtendidos(o);
        if (items.isEmpty())
            return;
        const QString clave = a.Uno(items).Clave;
        Anotar(QStringLiteral("elegir %1 objeto %2 conjunto %3 punto %4")
                   .arg(Var(tipo, id))
                   .arg(objeto)
                   .arg(conj)
                   .arg(clave));
        Editor& ed = editores[tipo];
        EdicionPuntos::Elegir(S(), tipo, id, objeto, conj, clave, ed.Punto, ed.Firma);
    }
    // Mostly a point picked just now; sometimes the one kept from earlier, which the edits in
    // between may have changed under it.
    void AplicarPunto() {
        const int tipo = a.Entero(2);
        // Two times in three a fresh point is picked; otherwise a Firma kept from earlier is used,
        // possibly from before other edits.
        if (a.Entero(3) > 0)
            ElegirPunto(tipo);
        Editor& ed = editores[tipo];
        if (!ed.Firma.Valida())
            return;
        const EdicionPuntos::Firma& f = ed.Firma;
        // The x references are the point's x, its limiter bounds, and the universe and basic
        // points recorded in the Firma.
        QList<double> referencias = {ed.Punto.X, ed.Punto.XLimitadorMin, ed.Punto.XLimitadorMax,
                                     f.UD[0], f.UD[1]};
        for (double p : f.PB)
            referencias << p;
        const QString x = Incomodo(a, referencias);
        // The grade is either a fixed value, including out-of-range 1.5 and -0.1, or the point's
        // current grade.
        const QString y = a.Moneda() ? Tecleado(a, a.Uno(QList<double>{0, 1, 0.3, 0.5, 1.5, -0.1}))
                                     : Tecleado(a, ed.Punto.Y);
        Anotar(QStringLiteral("aplicar %1 «%2» «%3»").arg(f.Clave, x, y));
        QString m;
        // Both checks always run and share one message; if either reports CADUCADA, the kept
        // selection is dropped.
        const auto cx = EdicionPuntos::ComprobarX(S(), ed.Firma, ed.Punto, x, m);
        const auto cy = EdicionPuntos::ComprobarY(S(), ed.Firma, ed.Punto, y, m);
        if (cx == EdicionPuntos::CADUCADA || cy == EdicionPuntos::CADUCADA) {
            ed.Firma = EdicionPuntos::Firma{};
            return;
        }
        // Applied only when both x and y are accepted.
        if (cx == EdicionPuntos::ACEPTADA && cy == EdicionPuntos::ACEPTADA)
            EdicionPuntos::AplicarSeleccion(S(), ed.Firma, ed.Punto);
    }
    void Flecha() {
        Editor& ed = editores[a.Entero(2)];
        double candidato = 0, paso = 0;
        // Drawn before the validity check, so the random stream advances the same way whether or
        // not a point is kept.
        const bool arriba = a.Moneda();
        if (!ed.Firma.Valida())
            return;
        Anotar(QStringLiteral("flecha %1 %2").arg(ed.Firma.Clave, arriba ? "arriba" : "abajo"));
        QString m;
        // A failed step drops the selection. Otherwise the candidate goes through ComprobarX as if
        // typed, with no AplicarSeleccion here.
        if (!EdicionPuntos::Flecha(S(), ed.Firma, ed.Punto, arriba, candidato, paso))
            ed.Firma = EdicionPuntos::Firma{};
        else
            EdicionPuntos::ComprobarX(S(), ed.Firma, ed.Punto, Numeros::Edicion(candidato), m);
    }
    void NuevoPExtendido() {
        int tipo, id, objeto, conj;
        if (!Variable(tipo, id) || !Extendido(tipo, id, objeto, conj))
            return;
        EdicionPuntos::Objeto o;
        EdicionPuntos::Leer(S(), tipo, id, objeto, conj, o);
        // Reading the object confirms its form before any point is added.
        if (o.Forma != QLatin1String("Trapecio Extendido"))
            return;
        QList<double> referencias(o.PB.begin(), o.PB.end());
        for (int i = 0; i + 1 < o.PE.size(); i += 2)
            referencias << o.PE[i];
        // The midpoints of each side join the references, e.g. PB {0, 2, 6, 10} adds 1 and 8.
        referencias << (o.PB[0] + o.PB[1]) / 2 << (o.PB[2] + o.PB[3]) / 2;
        const QString tx = Incomodo(a, referencias);
        const QString ty = Tecleado(a, a.Uno(QList<double>{0, 0.3, 0.5, 1, a.Uniforme()}));
        Anotar(QStringLiteral("nuevo punto %1 objeto %2 conjunto %3 «%4» «%5»")
                   .arg(Var(tipo, id))
                   .arg(objeto)
                   .arg(conj)
                   .arg(tx, ty));
        double x = 0, y = 0;
        // The typed x must fall on a side of the basic points, and the grade must parse; otherwise
        // the dialog refuses and nothing is added.
        if (NuevoPunto::LadoTecleado(tx, o.PB, x) == NuevoPunto::LADO_NINGUNO ||
            !NuevoPunto::GradoTecleado(ty, y))
            return;
        QString m;
        EdicionPuntos::InsertarPExtendido(S(), tipo, id, objeto, conj, x, y, m);
    }
    void EliminarPExtendido() {
        int tipo, id, objeto, conj;
        if (!Variable(tipo, id) || !Extendido(tipo, id, objeto, conj))
            return;
        EdicionPuntos::Objeto o;
        EdicionPuntos::Leer(S(), tipo, id, objeto, conj, o);
        if (o.Forma != QLatin1String("Trapecio Extendido") || o.PE.size() < 2)
            return;
        // Only even indices, the x of a pair, are chosen, e.g. PE of size 6 gives k in {0, 2, 4}.
        const int k = 2 * a.Entero(int(o.PE.size() / 2));
        Anotar(QStringLiteral("eliminar punto %1 objeto %2 conjunto %3 E%4")
                   .arg(Var(tipo, id))
                   .arg(objeto)
                   .arg(conj)
                   .arg(k));
        Editor& ed = editores[tipo];
        if (EdicionPuntos::EliminarPExtendido(S(), tipo, id, objeto, conj, k, ed.PEEliminado))
            ed.HayPEEliminado = true;
    }
    void RestaurarPExtendido() {
        int tipo, id, objeto, conj;
        // Like set restore, the point may go into any extended object drawn now.
        if (!Variable(tipo, id) || !Extendido(tipo, id, objeto, conj) ||
            !editores[tipo].HayPEEliminado)
            return;
        Editor& ed = editores[tipo];
        Anotar(QStringLiteral("restaurar punto %1 objeto %2 conjunto %3")
                   .arg(Var(tipo, id))
                   .arg(objeto)
                   .arg(conj));
        QString m;
        EdicionPuntos::InsertarPExtendido(S(), tipo, id, objeto, conj, ed.PEEliminado[0],
                                          ed.PEEliminado[1], m);
        // The kept point is forgotten whatever the insertion reports.
        ed.HayPEEliminado = false;
    }

    // ---- Universe and current value ----
    void Universo() {
        int tipo, id;
        if (!Variable(tipo, id))
            return;
        const bool minimo = a.Moneda();
        const bool fijar = a.Moneda();
        const QString texto = Incomodo(a, Referencias(tipo, id));
        Anotar(QStringLiteral("universo %1 %2 %3 «%4»")
                   .arg(Var(tipo, id), minimo ? "mínimo" : "máximo", fijar ? "fijar" : "mover",
                        texto));
        AplicarLimite(tipo, id, minimo, texto, fijar);
    }
    // A bound typed or stepped into the general tab, its purge question answered as the user
    // answers it.
    void AplicarLimite(int tipo, int id, bool minimo, const QString& texto, bool fijar) {
        // The bound procedures call this when a new bound would purge sets, and it asks the
        // implications question for the given kind.
        const auto confirmar = [](int t) {
            return Implicaciones::Confirmar(t, CAMBIO_ELIMINAR_CONJUNTO);
        };
        if (minimo)
            EdicionUniverso::AplicarMinimo(S(), tipo, id, texto, fijar, confirmar);
        else
            EdicionUniverso::AplicarMaximo(S(), tipo, id, texto, fijar, confirmar);
    }
    void PasoUniverso() {
        int tipo, id;
        if (!Variable(tipo, id))
            return;
        const bool minimo = a.Moneda();
        const int signo = a.Moneda() ? 1 : -1;
        const bool fijar = a.Moneda();
        Anotar(QStringLiteral("flecha universo %1 %2 %3 %4")
                   .arg(Var(tipo, id), minimo ? "mínimo" : "máximo")
                   .arg(signo)
                   .arg(fijar ? "fijar" : "mover"));
        const QString caja = minimo ? EdicionUniverso::TextoMinimo(S(), tipo, id)
                                    : EdicionUniverso::TextoMaximo(S(), tipo, id);
        // The step starts from the box's current text, and the stepped text is then applied as if
        // typed.
        const QString texto = EdicionUniverso::PasoUpDown(S(), tipo, id, caja, signo).Texto;
        AplicarLimite(tipo, id, minimo, texto, fijar);
    }
    void ValorActual() {
        if (S().Entradas.isEmpty())
            return;
        const int id = a.Entero(S().Entradas.size());
        const QString texto = Incomodo(a, Referencias(CLASE_ENTRADA, id));
        Anotar(QStringLiteral("valor actual E%1 «%2»").arg(id).arg(texto));
        // Awkward text reaches the stored current value, which must then survive the save.
        EdicionUniverso::GuardarValorActual(S(), id, texto);
    }

    // ---- Defuzzifier and operators ----
    void Concresor() {
        if (S().Salidas.isEmpty())
            return;
        const int id = a.Entero(S().Salidas.size());
        // The code is drawn from those Defuzzy offers and set directly on the output.
        const int codigo = a.Uno(Defuzzy::CodigosConcresor());
        Anotar(QStringLiteral("concresor S%1 %2").arg(id).arg(codigo));
        S().Salidas[id].Concresor = codigo;
    }
    void Operador() {
        using namespace OpcionesOperadores;
        const int fase = a.Entero(NumFases);
        const int codigo = a.Uno(CodigosOfrecidos(fase));
        Anotar(QStringLiteral("operador fase %1 código %2").arg(fase).arg(codigo));
        // The implication phase stores only a code and has no P.
        if (fase == FASE_IMPLICACION) {
            S().MotorInferencia.OpImplicacion = codigo;
            return;
        }
        ::Operador& op = OperadorDeFase(S().MotorInferencia, fase);
        op.Codigo = codigo;
        // Other phases start from the code's initial P. When P options are active, index 1..3 of
        // ValoresP replaces it, and index 0 only when p.P0 allows, so 0 without P0 keeps PInicial.
        op.P = PInicial(codigo);
        const OpcionesP p = OpcionesDeP(codigo);
        if (p.Activas) {
            const int opcion = a.Entero(4);
            if (opcion > 0 || p.P0)
                op.P = ValoresP[opcion];
        }
    }

    // ---- Rules ----
    bool Parte(int r, int parte) {
        // Builds one part of rule r, adding one to three terms while the class has variables.
        ConstructorReglas c(S(), r, parte);
        const int clase = parte == PARTE_ANTECEDENTE ? CLASE_ENTRADA : CLASE_SALIDA;
        for (int k = a.Entero(3) + 1; k > 0 && Cuenta(clase) > 0; --k) {
            const int v = a.Entero(Cuenta(clase));
            // The label index is drawn from at least one choice, so a variable without labels
            // still gets index 0.
            c.AñadirTermino(v, a.Entero(std::max(1, InOut::NumEtiquetasEoS(S(), clase, v))),
                            a.Moneda());
        }
        if (parte == PARTE_ANTECEDENTE)
            c.CambiarOperador(a.Entero(2));
        // "Aceptar" takes a part with terms; Cancel drops a new rule.
        if (c.TotalTerminos() > 0 && a.Entero(5) > 0) {
            c.Aceptar();
            return true;
        }
        // On cancel a rule that was new is discarded, so no empty rule stays behind.
        if (c.NuevaRegla())
            c.Descartar(r);
        return false;
    }
    void NuevaRegla() {
        if (!Rules::ReglasConstruibles(S()))
            return;
        // The insertion point may also be just past the last rule.
        int r = a.Entero(S().Reglas.size() + 1);
        Anotar(QStringLiteral("nueva regla en %1").arg(r));
        Rules::InsertarRegla(S().Reglas, r, Regla{});
        // The consequent is built only when the antecedent was accepted.
        if (Parte(r, PARTE_ANTECEDENTE))
            Parte(r, PARTE_CONSECUENTE);
    }
    void EliminarRegla() {
        if (S().Reglas.isEmpty())
            return;
        const int r = a.Entero(S().Reglas.size());
        Anotar(QStringLiteral("eliminar regla %1").arg(r));
        // Index and rule are kept in the Rules globals that RestaurarRegla reads.
        Rules::IdReglaEliminada = r;
        Rules::QuitarRegla(S().Reglas, r, Rules::ReglaEliminada);
    }
    void RestaurarRegla() {
        if (!Rules::HayReglaEliminada)
            return;
        const int r = a.Entero(S().Reglas.size() + 1);
        Anotar(QStringLiteral("restaurar regla en %1").arg(r));
        // A deleted rule that no longer fits the system is forgotten instead of restored.
        if (ComandosReglas::ReglaEliminadaCompatible(S(), Rules::ReglaEliminada))
            ComandosReglas::RestaurarReglaEliminada(S(), r);
        else
            Rules::HayReglaEliminada = false;
    }
    void OrganizarReglas() {
        if (S().Reglas.isEmpty())
            return;
        const int r = a.Entero(S().Reglas.size());
        const bool subir = a.Moneda();
        // The first or last rule may also be moved; those edges are left to the commands.
        Anotar(QStringLiteral("%1 regla %2").arg(subir ? "subir" : "bajar").arg(r));
        if (subir)
            ComandosReglas::SubirRegla(S().Reglas, r);
        else
            ComandosReglas::BajarRegla(S().Reglas, r);
    }
    void EstadoRegla() {
        if (S().Reglas.isEmpty())
            return;
        const int r = a.Entero(S().Reglas.size());
        const int eleccion = a.Entero(3);
        Anotar(QStringLiteral("estado regla %1 %2").arg(r).arg(eleccion));
        // Choice 0 makes the rule passive. Otherwise, when RecogerVariablesActivar returns false,
        // the rule goes active directly. Choice 1 activates everything, and choice 2 makes it
        // semi-active only when SemiActivable allows, else leaves it.
        if (eleccion == 0) {
            S().Reglas[r].Estado = ER_PASIVA;
        } else if (!ComandosReglas::RecogerVariablesActivar(S(), r)) {
            S().Reglas[r].Estado = ER_ACTIVA;
        } else if (eleccion == 1) {
            ComandosReglas::ActivarTodo(S(), r);
        } else if (ComandosReglas::SemiActivable(S().Reglas[r])) {
            S().Reglas[r].Estado = ER_SEMIACTIVA;
        }
    }

    // ---- Sequences and the workbench's boxes ----
    void GenerarSecuencia() {
        if (S().Entradas.isEmpty())
            return;
        const int id = a.Entero(S().Entradas.size());
        Entrada& e = S().Entradas[id];
        const double minimo = MinimoMostrado(e.UniversoDiscurso);
        const double maximo = MaximoMostrado(e.UniversoDiscurso);
        QList<double> valores = e.VCrisps;
        // The values are completed from the input's crisp values, using the shown minimum.
        Secuencias::Completar(valores, minimo);
        struct Secuencia editada = e.Secuencia;
        const int modo = a.Entero(3);
        Anotar(QStringLiteral("secuencia E%1 modo %2").arg(id).arg(modo));
        if (modo == 0) {
            editada = {QStringLiteral("ALEATORIA"), SEC_ALEATORIA};
            Secuencias::GenerarAleatoria(minimo, maximo, valores);
        } else if (modo == 1) {
            editada = {QStringLiteral("LINEAL"), SEC_LINEAL};
            const QList<double> refs = {minimo, maximo};
            const QString r0 = a.Moneda() ? Secuencias::TextoPropuesta(minimo) : Incomodo(a, refs);
            const QString r1 = a.Moneda() ? Secuencias::TextoPropuesta(maximo) : Incomodo(a, refs);
            Anotar(QStringLiteral("  extremos «%1» «%2»").arg(r0, r1));
            double inicio = 0, fin = 0;
            // A linear sequence is generated only when both typed ends are accepted.
            if (Secuencias::RespuestaExtremo(r0, minimo, minimo, maximo, inicio) &&
                Secuencias::RespuestaExtremo(r1, maximo, minimo, maximo, fin))
                Secuencias::GenerarLineal(inicio, fin, valores);
        } else {
            // The state index runs 1..NumEstados, so entry 0 is not edited here.
            const int estado = 1 + a.Entero(Secuencias::NumEstados);
            const QString texto = Incomodo(a, Referencias(CLASE_ENTRADA, id));
            Anotar(QStringLiteral("  estado %1 «%2»").arg(estado).arg(texto));
            double v = 0;
            // Only a number within the universe replaces the value.
            if (Secuencias::NumeroEnLimites(texto, e.UniversoDiscurso[0], e.UniversoDiscurso[1], v))
                valores[estado] = v;
        }
        // Sequence and values are stored even when the chosen mode changed nothing.
        Secuencias::Guardar(e, editada, valores);
    }
    void ValorCalculo() {
        if (S().Entradas.isEmpty())
            return;
        const int id = a.Entero(S().Entradas.size());
        const QString texto = Incomodo(a, Referencias(CLASE_ENTRADA, id));
        Anotar(QStringLiteral("cálculo E%1 «%2»").arg(id).arg(texto));
        double v = 0;
        Entrada& e = S().Entradas[id];
        // Only an accepted value on an input with crisp values replaces entry 0; the state is
        // recalculated either way.
        if (CalculoSalidas::ValorValido(e, texto, v) && !e.VCrisps.isEmpty())
            e.VCrisps[0] = v;
        Secuencias::CalcularEstado(S(), 0);
    }
    void ValorPaso1() {
        if (S().Entradas.isEmpty())
            return;
        const int id = a.Entero(S().Entradas.size());
        const QString texto = Incomodo(a, Referencias(CLASE_ENTRADA, id));
        Anotar(QStringLiteral("paso 1 E%1 «%2»").arg(id).arg(texto));
        double v = 0;
        Entrada& e = S().Entradas[id];
        // Only VALOR_ACEPTADO replaces entry 0, and only when there are crisp values.
        if (PasoAPaso::ComprobarValor(texto, e, v) == PasoAPaso::VALOR_ACEPTADO &&
            !e.VCrisps.isEmpty())
            e.VCrisps[0] = v;
    }
};

// Every seam that asks the user is answered at random for the life of the object.
class UsuarioAlAzar {
public:
    // The seed is derived from the sequence's, so the answers come from a different stream than
    // the edits but stay fixed by the seed.
    explicit UsuarioAlAzar(quint32 semilla) : a(semilla) {
        mensajes = Plataforma::InstalarMensajes([this](const QString&, int estilo, const QString&) {
            // The low three bits of the style pick the buttons; any other set, such as OK alone,
            // is answered Aceptar.
            switch (estilo & 7) {
            case Plataforma::MB_OK_CANCELAR:
                return a.Moneda() ? int(Plataforma::RES_ACEPTAR) : int(Plataforma::RES_CANCELAR);
            case Plataforma::MB_SI_NO:
                return a.Moneda() ? int(Plataforma::RES_SI) : int(Plataforma::RES_NO);
            case Plataforma::MB_SI_NO_CANCELAR: {
                const int r[] = {Plataforma::RES_SI, Plataforma::RES_NO, Plataforma::RES_CANCELAR};
                return r[a.Entero(3)];
            }
            default:
                return int(Plataforma::RES_ACEPTAR);
            }
        });
        textos = Plataforma::InstalarPedirTexto(
            [this](const QString&, const QString&, const QString& propuesto) {
                // Empty one time in four, the proposed text one in four, otherwise a listed name.
                switch (a.Entero(4)) {
                case 0:
                    return QString();
                case 1:
                    return propuesto;
                default:
                    return a.Uno(kNombres);
                }
            });
        implicaciones = Implicaciones::InstalarPresentador([this] {
            // Implications are accepted three times in four.
            Implicaciones::Responder(a.Entero(4) > 0 ? Implicaciones::RD_ACEPTAR
                                                     : Implicaciones::RD_CANCELAR);
        });
        advertencias = Messages::InstalarPresentador([this] {
            // Half the time every warning is accepted; otherwise the presenter does nothing.
            if (a.Moneda())
                Messages::AceptarTodas(true);
        });
        // The program's random source also draws from this generator, so random results replay
        // with the seed.
        aleatorio = Plataforma::InstalarAleatorio([this] { return a.Uniforme(); });
    }
    // Each Instalar returned the handler it replaced, and the destructor puts those back.
    ~UsuarioAlAzar() {
        Plataforma::InstalarMensajes(mensajes);
        Plataforma::InstalarPedirTexto(textos);
        Implicaciones::InstalarPresentador(implicaciones);
        Messages::InstalarPresentador(advertencias);
        Plataforma::InstalarAleatorio(aleatorio);
    }

private:
    Azar a;
    Plataforma::ManejadorMensaje mensajes;
    Plataforma::ManejadorPedirTexto textos;
    std::function<void()> implicaciones;
    std::function<void()> advertencias;
    std::function<double()> aleatorio;
};

struct Cifras {
    int NumSecuencias = 0;
    qint64 Ediciones = 0;
};

// Runs the sequence of one seed from the system Inicio; false, with its report, on a failure.
bool Recorrer(quint32 semilla, const Sistema& Inicio, const QString& carpeta, Cifras& cifras,
              QString& Informe) {
    // Shared state is reset so that a seed's run does not depend on earlier seeds, e.g. a deleted
    // rule kept in Rules.
    ReiniciarEstadoPrograma();
    Kernel::SistemaActual = Inicio;
    // The user lives through every edit and restores the handlers when Recorrer returns.
    UsuarioAlAzar usuario(semilla * 2654435761u + 1);
    Recorrido sec(semilla, carpeta);
    // 20 to 60 edits, e.g. seed 45 gives 20 + 4 = 24.
    const int n = 20 + int(semilla % 41);
    for (int i = 0; i < n; ++i) {
        sec.Editar();
        ++cifras.Ediciones;
        // Checked after every edit; the first failure ends the sequence with its report.
        if (!sec.Comprobar()) {
            Informe = QStringLiteral("semilla %1, edición %2 de %3: %4\nediciones:\n  ")
                          .arg(semilla)
                          .arg(i + 1)
                          .arg(n)
                          .arg(sec.Fallo) +
                      sec.Ediciones.join(QStringLiteral("\n  "));
            return false;
        }
    }
    ++cifras.NumSecuencias;
    return true;
}

// The template written to carpeta, then every .QOR example sorted by name; a file that does not
// load is skipped, so the count assert below catches it.
QList<Sistema> SistemasDePartida(const QString& carpeta) {
    QList<Sistema> inicios;
    const QString plantilla = carpeta + QStringLiteral("/NUEVO.QOR");
    Sistema s;
    if (Comandos::EscribirPlantilla(plantilla) && Analisis::CargarSistema(plantilla, s))
        inicios << s;
    for (const QString& f :
         QDir(QStringLiteral(QOR_EXAMPLES)).entryList({"*.QOR"}, QDir::Files, QDir::Name))
        if (Analisis::CargarSistema(QStringLiteral(QOR_EXAMPLES "/") + f, s))
            inicios << s;
    return inicios;
}

} // namespace

TEST(EdicionAleatoria, CadaSistemaAlcanzableSeGuardaEnUnArchivoQueVuelveAAbrir) {
    // The files go to memory where the machine has it: every edit writes and reads them.
    QTemporaryDir carpeta(QDir(QStringLiteral("/dev/shm")).exists()
                              ? QStringLiteral("/dev/shm/qor_edicion_XXXXXX")
                              : QDir::tempPath() + QStringLiteral("/qor_edicion_XXXXXX"));
    ASSERT_TRUE(carpeta.isValid());
    const QList<Sistema> inicios = SistemasDePartida(carpeta.path());
    ASSERT_EQ(inicios.size(), 4); // the new system and the three examples

    // 0 when unset, which means the short run.
    const qint64 segundos = qEnvironmentVariableIntValue("QOR_EDICION_SEGUNDOS");
    bool hayUna = false;
    // hayUna stays false when the variable is unset or not a number.
    const quint32 una = quint32(qEnvironmentVariable("QOR_EDICION_SEMILLA").toUInt(&hayUna));
    Cifras cifras;
    QElapsedTimer reloj;
    reloj.start();
    int fallos = 0;
    // The starting system cycles with the seed modulo the number of starts.
    for (quint32 semilla = hayUna ? una : 1;; ++semilla) {
        QString informe;
        if (!Recorrer(semilla, inicios.at(int(semilla % inicios.size())), carpeta.path(), cifras,
                      informe)) {
            ADD_FAILURE() << informe.toStdString();
            // Three failing seeds end the run.
            if (++fallos >= 3)
                break;
        }
        // One seed alone is replayed; with a duration the run starts at it.
        if (hayUna && segundos <= 0)
            break;
        // Without a duration the short run stops at seed 200, i.e. 200 sequences from seed 1.
        if (segundos > 0 ? reloj.elapsed() >= segundos * 1000 : semilla >= 200)
            break;
    }
    // Reset again so later tests do not see the last sequence's system or handlers' state.
    ReiniciarEstadoPrograma();
    std::cout << "[ edición aleatoria ] " << cifras.NumSecuencias << " secuencias, "
              << cifras.Ediciones << " ediciones, " << reloj.elapsed() / 1000.0 << " s"
              << std::endl;
}
