/*
 * Converts number lists to and from the "[a; b; c]" text of a system file, and writes a whole
 * system as such a file. ListaValores and ListaPuntos format the values; four-point shape codes
 * keep only their first four values. LeerLista walks the items between ";" separators and checks
 * each by its mode, both as read and as rounded to 4 decimals, so that a list that loads also
 * saves into one that loads. EscribirSistema fills an Escritor section by section (general data,
 * inputs, outputs, rules, inference engine), moving the progress window between blocks, and saves
 * once at the end. GuardarSistema hands it Kernel::SistemaActual.
 */
#include "files/Files.h"

#include "common/APIs.h"
#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "common/Proceso.h"
#include "engine/Defuzzy.h"
#include "engine/InferEngine.h"
#include "model/Kernel.h"

#include <cmath>

namespace Files {

// ---- Number lists ----------------------------------------------------------------------

QString ListaValores(const QList<double>& Valores) {
    // An empty list gives an empty text, not "[]". Otherwise {1.5, 2} becomes "[", the first
    // value, "; ", the second value, then "]".
    if (Valores.isEmpty())
        return QString();
    QString texto;
    // A capacity hint of about ten characters per value plus the brackets; longer values just make
    // the string grow.
    texto.reserve(Valores.size() * 10 + 2);
    texto += QLatin1Char('[');
    for (qsizetype i = 0; i < Valores.size(); ++i) {
        if (i > 0)
            texto += QLatin1String("; ");
        texto += Numeros::General(Valores.at(i));
    }
    texto += QLatin1Char(']');
    return texto;
}

// The ranges go by the order of the constants, so any code placed between CD_SINGLETON and
// CD_GAMMA, or between DF_SINGLETON and DF_TRAPECIO, counts as a four-point shape.
static bool SoloCuatro(int Codigo) {
    return (Codigo >= CD_SINGLETON && Codigo <= CD_GAMMA) ||
           (Codigo >= DF_SINGLETON && Codigo <= DF_TRAPECIO);
}

// The values a list of that shape code holds in the file.
static QList<double> ValoresEscritos(const QList<double>& Valores, int Codigo) {
    // Fewer than four values write nothing. More are cut, so {1, 2, 3, 4, 5} under a triangle code
    // writes only 1..4. Any other code writes every value.
    if (SoloCuatro(Codigo))
        return Valores.size() < 4 ? QList<double>() : Valores.mid(0, 4);
    return Valores;
}

QString ListaPuntos(const QList<double>& Valores, int Codigo) {
    return ListaValores(ValoresEscritos(Valores, Codigo));
}

QString ListaPuntos(const std::array<double, 4>& Valores, int Codigo) {
    return ListaPuntos(QList<double>(Valores.begin(), Valores.end()), Codigo);
}

namespace {

// Limits are widened by this on each side, so the limits [0, 10] admit values from -0.002 to
// 10.002.
constexpr double Tolerancia = 0.002;

bool EnLimites(double x, const QList<double>& Limites) {
    // With fewer than two limits there is nothing to hold the value to, so it passes.
    if (Limites.size() < 2)
        return true;
    return x >= Limites.at(0) - Tolerancia && x <= Limites.at(1) + Tolerancia;
}

// Checks item n (1-based) by the mode; anterior is the abscissa or value the order is held
// against (item n - 2 for pairs, n - 1 otherwise), unused for the first.
bool ValorAdmitido(double x, qint64 n, int Modo, const QList<double>& Limites, double anterior) {
    switch (Modo) {
    case LISTA_ORDENADA_EN_LIMITES:
        return EnLimites(x, Limites) && (n == 1 || x >= anterior);
    case LISTA_ORDENADA:
        return n == 1 || x >= anterior;
    case LISTA_EN_LIMITES:
        return EnLimites(x, Limites);
    case LISTA_LIBRE:
        return true;
    case LISTA_PARES:
        // Even items are the y of a pair and must lie in [0, 1]; the limits are not used for them.
        if (n % 2 == 0)
            return x >= 0.0 && x <= 1.0;
        // Pairs need four limits; with fewer, every x is refused.
        if (Limites.size() < 4)
            return false;
        // Both intervals are open and get no tolerance, so an x equal to a limit is refused.
        if (!((x > Limites.at(0) && x < Limites.at(1)) || (x > Limites.at(2) && x < Limites.at(3))))
            return false;
        // The first x has no earlier x; from item 3 on, x is held against item n - 2, the previous
        // x.
        return n < 3 || x >= anterior;
    default:
        // An unknown mode refuses every value.
        return false;
    }
}

// The limits as the writer would store them, so the second check sees the same bounds a reload
// would.
QList<double> Redondeados(const QList<double>& valores) {
    QList<double> r;
    r.reserve(valores.size());
    for (double v : valores)
        r.append(Numeros::Redondear4(v));
    return r;
}

// An item is admitted when both its value and the value a save writes for it pass (the
// writer keeps 4 decimals), so a list that loads is saved into one that loads again. Values
// beyond the largest magnitude a file may hold are refused.
class Comprobador {
public:
    // Keeps only a reference to limites, so the caller's list must outlive the checker; in
    // LeerLista it lives only for the call.
    Comprobador(int modo, const QList<double>& limites)
        : modo(modo), limites(limites), limitesEscritos(Redondeados(limites)) {}
    bool Admitido(double x, qint64 n, const QList<double>& Valores) const {
        // Written in negated form so that NaN, which fails every comparison, is refused as well.
        if (!(std::fabs(x) <= Files::MaximoValorArchivo))
            return false;
        // Pairs compare an x with the x two items back; every other mode compares with the
        // previous item. Before enough items are read, the 0.0 is never looked at.
        const qsizetype atras = modo == LISTA_PARES ? 2 : 1;
        const bool primero = Valores.size() < atras;
        const double anterior = primero ? 0.0 : Valores.at(Valores.size() - atras);
        // Rounding to 4 decimals can move a value past a bound, so the rounded value is checked
        // against the rounded limits too.
        return ValorAdmitido(x, n, modo, limites, anterior) &&
               ValorAdmitido(Numeros::Redondear4(x), n, modo, limitesEscritos,
                             primero ? 0.0 : Numeros::Redondear4(anterior));
    }
    // Used for a lone item: it is held to the limits and the magnitude in every mode, with no
    // order check.
    bool EnLosLimites(double x) const {
        return std::fabs(x) <= Files::MaximoValorArchivo && EnLimites(x, limites) &&
               EnLimites(Numeros::Redondear4(x), limitesEscritos);
    }

private:
    int modo;
    const QList<double>& limites;
    QList<double> limitesEscritos;
};

} // namespace

void LeerLista(const QString& Texto, int Modo, qint64 NumValores, const QList<double>& Limites,
               QList<double>& Valores, bool& Error) {
    // Every early return leaves Error set and at least one value, the placeholder 0.
    Error = true;
    Valores = QList<double>{0.0};
    if (Texto.isEmpty() || NumValores < 1)
        return;
    const qsizetype abre = Texto.indexOf(QLatin1Char('['));
    if (abre < 0)
        return;
    const qsizetype inicio = abre + 1;
    // Searched from the start of the text, so a ";" that comes before "[" is caught just below and
    // fails.
    const qsizetype primerSeparador = Texto.indexOf(QLatin1Char(';'));
    const Comprobador comprobador(Modo, Limites);

    // For example "[3,5]" with NumValores 1 reads the text between "[" and "]", gives 3.5 and
    // succeeds if it is within the limits.
    if (primerSeparador < 0) {
        // One item: only a single value can be asked of it, and it is held to the two limits
        // whatever the mode.
        if (NumValores > 1)
            return;
        const qsizetype cierra = Texto.indexOf(QLatin1Char(']'), inicio);
        if (cierra < 0)
            return;
        double x = 0;
        if (!Numeros::Leer(Texto.mid(inicio, cierra - inicio), x) || !comprobador.EnLosLimites(x))
            return;
        Valores[0] = x;
        Error = false;
        return;
    }
    // A ";" before the "[" means the text is not a list.
    if (primerSeparador < abre)
        return;

    // Items are read in order. "[1; 2; 3]" asking for 2 reads "1", then the text up to the second
    // ";", and stops at once without looking at "3]".
    Valores.clear();
    qsizetype desde = inicio;
    qsizetype hasta = primerSeparador;
    for (qint64 n = 1;; ++n) {
        double x = 0;
        if (!Numeros::Leer(Texto.mid(desde, hasta - desde), x) ||
            !comprobador.Admitido(x, n, Valores)) {
            // When the first item is refused, the placeholder 0 is put back so Valores is never
            // empty.
            if (Valores.isEmpty())
                Valores.append(0.0);
            return;
        }
        Valores.append(x);
        if (n == NumValores) {
            Error = false;
            return;
        }
        // The next item ends at the next ";", or at the next "]" when no ";" follows.
        desde = hasta + 1;
        if (desde > Texto.size())
            return;
        hasta = Texto.indexOf(QLatin1Char(';'), desde);
        // The last item ends at "]". Asking for 3 values of "[1; 2]" finds neither sign after "]",
        // so it fails with {1, 2} read.
        if (hasta < 0)
            hasta = Texto.indexOf(QLatin1Char(']'), desde);
        if (hasta < 0)
            return;
    }
}

// ---- Writer ----------------------------------------------------------------------------

QString NombreTipoArchivo(int Codigo) {
    // Fuzzy-set and fuzzifier codes of the same shape share one name; L and Gamma exist only as
    // fuzzy sets.
    switch (Codigo) {
    case CD_SINGLETON:
    case DF_SINGLETON:
        return QStringLiteral("Singleton");
    case CD_INTERVALO:
    case DF_INTERVALO:
        return QStringLiteral("Intervalo");
    case CD_L:
        return QStringLiteral("L");
    case CD_TRIANGULO:
    case DF_TRIANGULO:
        return QStringLiteral("Triangulo");
    case CD_TRAPECIO:
    case DF_TRAPECIO:
        return QStringLiteral("Trapecio");
    case CD_GAMMA:
        return QStringLiteral("Gamma");
    case CD_TRAPECIO_EXTENDIDO:
    case DF_TRAPECIO_EXTENDIDO:
        return QStringLiteral("TrapecioExtendido");
    default:
        return QString();
    }
}

namespace {

// Builds the text of a fresh file in memory, in the layout the initialisation-file layer
// gives a new file (a header line per section, "key=value" lines, LF line ends), and saves
// it at the end through the one writer of whole files.
class Escritor {
public:
    // A capacity hint only; the text grows as needed.
    explicit Escritor(const QString& fichero) : fichero(fichero) { texto.reserve(1 << 16); }

    void Seccion(const QString& nombre) {
        texto += QLatin1Char('[');
        texto += nombre.trimmed();
        texto += QLatin1String("]\n");
    }
    // Line breaks are replaced after the value is appended, so only the value's characters are
    // scanned: "a\r\nb" becomes "a  b", with two blanks.
    void Clave(QStringView clave, QStringView valor) {
        texto += clave.trimmed();
        texto += QLatin1Char('=');
        // One line per key: line breaks become blanks (one per character).
        const qsizetype desde = texto.size();
        texto += valor.trimmed();
        for (qsizetype i = desde; i < texto.size(); ++i)
            if (texto.at(i) == QLatin1Char('\r') || texto.at(i) == QLatin1Char('\n'))
                texto[i] = QLatin1Char(' ');
        texto += QLatin1Char('\n');
    }
    // numero is a reused buffer; the view into it is read by Clave before the next number
    // overwrites it.
    void Clave(QStringView clave, qsizetype n) { Clave(clave, QStringView(numero.setNum(n))); }
    // A heading section: one line of "=" signs under an empty key.
    void Bloque(const QString& nombre, int iguales) {
        Seccion(nombre);
        // The empty key adds one more sign, so Bloque(name, 37) writes a line of 38 "=" signs.
        Clave(QStringView(), QString(iguales, QLatin1Char('=')));
    }
    // A list of numbers in the form of that shape code. A value that is not finite would make
    // a file its own check refuses, so the file is then not written at all.
    void Lista(QStringView clave, const QList<double>& valores, int codigo) {
        // Only the values actually written are checked, so a fifth value of a four-point shape
        // never blocks the save.
        const QList<double> escritos = ValoresEscritos(valores, codigo);
        for (const double v : escritos)
            finitos = finitos && std::isfinite(v);
        Clave(clave, ListaValores(escritos));
    }
    template <std::size_t N>
    void Lista(QStringView clave, const std::array<double, N>& valores, int codigo) {
        Lista(clave, QList<double>(valores.begin(), valores.end()), codigo);
    }
    // An operator's parameter, unrounded.
    void Parametro(QStringView clave, double p) {
        finitos = finitos && std::isfinite(p);
        // Written through Numeros::SinRedondeo rather than the 4-decimal form the lists use.
        Clave(clave, Numeros::SinRedondeo(p));
    }
    // Saves the file; false, with the old file untouched, when a number was not finite or
    // the file could not be written whole.
    bool Terminar() { return finitos && APIs::GuardarArchivo(fichero, texto.toUtf8()); }

private:
    QString fichero;
    QString texto;
    QString numero;
    // Cleared by the first value that is not finite and never set again, so Terminar refuses the
    // whole file.
    bool finitos = true;
};

// s.trimmed().toUpper(), without Qt's tables for the ASCII names nearly every system uses.
QString Mayusculas(const QString& s) {
    // " abc1 " becomes "ABC1": only a to z are shifted by 32. Any character at or above 128 sends
    // the trimmed text to QString::toUpper.
    const QStringView t = QStringView(s).trimmed();
    for (const QChar c : t)
        if (c.unicode() >= 128)
            return t.toString().toUpper();
    QString r(t.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t u = t[i].unicode();
        r[i] = QChar(u >= 'a' && u <= 'z' ? char16_t(u - 32) : u);
    }
    return r;
}
QString SiNo(bool v) {
    return v ? QStringLiteral("Si") : QStringLiteral("No");
}
// Any state other than EV_ACTIVA is written as "Pasiva".
QString TextoEstadoVariable(int estado) {
    return estado == EV_ACTIVA ? QStringLiteral("Activa") : QStringLiteral("Pasiva");
}
QString TextoEstadoRegla(int estado) {
    if (estado == ER_ACTIVA)
        return QStringLiteral("Activa");
    if (estado == ER_PASIVA)
        return QStringLiteral("Pasiva");
    // Any state that is neither active nor passive is written as "Semi-Activa".
    return QStringLiteral("Semi-Activa");
}
QString TextoConector(int op) {
    if (op == OP_AND)
        return QStringLiteral("Y");
    if (op == OP_OR)
        return QStringLiteral("O");
    // An unknown operator writes an empty value.
    return QString();
}

// "Si"/"No" from the state of the variable the term names at the time of writing; empty when
// no variable has that name. The names' keys are made once per save.
class EstadosVariables {
public:
    // Names are keyed with Mayusculas, the same way the terms' names are, so a term matches its
    // variable whatever the case of its ASCII letters.
    explicit EstadosVariables(const Sistema& s) {
        for (const Entrada& e : s.Entradas)
            entradas.append({Mayusculas(e.Nombre), e.Estado == EV_ACTIVA});
        for (const Salida& sa : s.Salidas)
            salidas.append({Mayusculas(sa.Nombre), sa.Estado == EV_ACTIVA});
    }
    QString Activo(bool antecedente, const QString& claveVariable) const {
        // Antecedent terms are looked up among inputs, consequents among outputs. With duplicate
        // names the first match wins.
        for (const auto& [clave, activa] : antecedente ? entradas : salidas)
            if (clave == claveVariable)
                return SiNo(activa);
        return QString();
    }

private:
    QList<std::pair<QString, bool>> entradas, salidas;
};

void EscribirConjuntos(Escritor& e, const QList<ConjuntoDifuso>& conjuntos) {
    e.Clave(QStringLiteral("NumConjDifusos"), conjuntos.size());
    for (qsizetype k = 0; k < conjuntos.size(); ++k) {
        const ConjuntoDifuso& cd = conjuntos.at(k);
        // Keys are numbered from 0: "CD0_Etiqueta", "CD1_Etiqueta", and so on.
        const QString p = QStringLiteral("CD%1_").arg(k);
        e.Clave(p + QStringLiteral("Etiqueta"), Mayusculas(cd.Etiqueta));
        e.Clave(p + QStringLiteral("Tipo"),
                NombreTipoArchivo(cd.Tipo <= CD_TRAPECIO_EXTENDIDO ? cd.Tipo : -1));
        e.Lista(p + QStringLiteral("PBasicos"), cd.PBasicos, cd.Tipo);
        if (cd.Tipo == CD_TRAPECIO_EXTENDIDO) {
            // The number of pairs: 6 values give 3. An odd count is cut down (5 gives 2), though
            // all 5 values are written.
            e.Clave(p + QStringLiteral("NumPExtendidos"), cd.PExtendidos.size() / 2);
            e.Lista(p + QStringLiteral("PExtendidos"), cd.PExtendidos, cd.Tipo);
        }
    }
}

template <typename V> void EscribirDatosVariable(Escritor& e, const V& v) {
    e.Clave(QStringLiteral("Estado"), TextoEstadoVariable(v.Estado));
    e.Clave(QStringLiteral("Nombre"), Mayusculas(v.Nombre));
    e.Clave(QStringLiteral("Unidades"), v.Unidades.trimmed());
    e.Clave(QStringLiteral("UndSigla"), v.UndSigla.trimmed());
    e.Clave(QStringLiteral("Observaciones"), v.Observaciones.trimmed());
    // The extended-trapezoid code lies outside the four-point ranges, so the universe keeps every
    // value it has.
    e.Lista(QStringLiteral("UniversoDiscurso"), v.UniversoDiscurso, CD_TRAPECIO_EXTENDIDO);
}

void EscribirTerminos(Escritor& e, const EstadosVariables& estados, const QList<Termino>& terminos,
                      bool antecedente) {
    const QString prefijo = antecedente ? QStringLiteral("ANT") : QStringLiteral("CON");
    const QString variable = antecedente ? QStringLiteral("Entrada") : QStringLiteral("Salida");
    QString p;
    for (qsizetype t = 0; t < terminos.size(); ++t) {
        const Termino& tt = terminos.at(t);
        p = prefijo + QString::number(t) + QLatin1Char('_');
        const qsizetype base = p.size();
        // Cuts p back to its prefix and appends the suffix. The returned view points into p and is
        // used up by e.Clave before the next call rewrites p. For antecedent 2 the keys are
        // "ANT2_Activo", "ANT2_Entrada", and so on.
        const auto clave = [&](QStringView sufijo) {
            p.truncate(base);
            p += sufijo;
            return QStringView(p);
        };
        const QString nombre = Mayusculas(tt.Variable);
        // Empty when the term names no variable of that side.
        e.Clave(clave(u"Activo"), estados.Activo(antecedente, nombre));
        e.Clave(clave(variable), nombre);
        e.Clave(clave(u"Etiqueta"), Mayusculas(tt.Etiqueta));
        e.Clave(clave(u"OpNot"), SiNo(tt.OpNot));
    }
}

} // namespace

bool EscribirSistema(const Sistema& s, const QString& Fichero) {
    // Shows the progress window and lets it paint before the work starts.
    Proceso::Mostrar();
    Plataforma::ProcesarEventos();
    Escritor e(Fichero);

    Proceso::FijarTexto(QStringLiteral("Almacenando datos generales..."));
    e.Bloque(QStringLiteral("BLOQUE DE DATOS GENERALES DEL QOR"), 37);
    e.Seccion(QStringLiteral("GENERAL"));
    e.Clave(QStringLiteral("Usuario"), s.Usuario.trimmed());
    e.Clave(QStringLiteral("Título"), s.Titulo.trimmed());
    e.Clave(QStringLiteral("Observaciones"), s.Observaciones.trimmed());
    e.Clave(QStringLiteral("NumEntradas"), s.Entradas.size());
    e.Clave(QStringLiteral("NumSalidas"), s.Salidas.size());
    e.Clave(QStringLiteral("NumReglas"), s.Reglas.size());

    Proceso::FijarAncho(900);
    Proceso::FijarTexto(QStringLiteral("Almacenando conjunto de entradas..."));
    e.Bloque(QStringLiteral("BLOQUE DE VARIABLES DE ENTRADA"), 36);
    for (qsizetype i = 0; i < s.Entradas.size(); ++i) {
        const Entrada& en = s.Entradas.at(i);
        e.Seccion(QStringLiteral("E%1").arg(i));
        EscribirDatosVariable(e, en);
        e.Clave(QStringLiteral("Secuencia"), en.Secuencia.Nombre.trimmed());
        e.Clave(QStringLiteral("NumVCrisps"), en.VCrisps.size());
        e.Lista(QStringLiteral("VCrisps"), en.VCrisps, CD_TRAPECIO_EXTENDIDO);
        e.Clave(QStringLiteral("Difusor"),
                NombreTipoArchivo(en.Difusor.Tipo >= DF_SINGLETON ? en.Difusor.Tipo : -1));
        e.Lista(QStringLiteral("PBasicos"), en.Difusor.PBasicos, en.Difusor.Tipo);
        if (en.Difusor.Tipo == DF_TRAPECIO_EXTENDIDO) {
            e.Clave(QStringLiteral("NumPExtendidos"), en.Difusor.PExtendidos.size() / 2);
            e.Lista(QStringLiteral("PExtendidos"), en.Difusor.PExtendidos, en.Difusor.Tipo);
        }
        EscribirConjuntos(e, en.ConjDifusos);
    }

    Proceso::FijarAncho(Proceso::AnchoCompleto / 2);
    Proceso::FijarTexto(QStringLiteral("Almacenando conjunto de salidas..."));
    e.Bloque(QStringLiteral("BLOQUE DE VARIABLES DE SALIDA"), 36);
    for (qsizetype j = 0; j < s.Salidas.size(); ++j) {
        const Salida& sa = s.Salidas.at(j);
        e.Seccion(QStringLiteral("S%1").arg(j));
        EscribirDatosVariable(e, sa);
        e.Clave(QStringLiteral("Concresor"), Defuzzy::NombreConcresor(sa.Concresor));
        EscribirConjuntos(e, sa.ConjDifusos);
    }

    Proceso::FijarAncho(Proceso::AnchoCompleto * 8 / 10);
    // Built once for all rules, so each term's lookup compares against keys made in advance.
    const EstadosVariables estados(s);
    Proceso::FijarTexto(QStringLiteral("Almacenando conjunto de reglas..."));
    e.Bloque(QStringLiteral("BLOQUE DE REGLAS - B.CONOCIMIENTO"), 34);
    for (qsizetype r = 0; r < s.Reglas.size(); ++r) {
        const Regla& re = s.Reglas.at(r);
        e.Seccion(QStringLiteral("R%1").arg(r));
        e.Clave(QStringLiteral("Estado"), TextoEstadoRegla(re.Estado));
        e.Clave(QStringLiteral("Operador"), TextoConector(re.Operador));
        e.Clave(QStringLiteral("Observaciones"), re.Observaciones.trimmed());
        e.Clave(QStringLiteral("NumAntecedentes"), re.Antecedentes.size());
        e.Clave(QStringLiteral("NumConsecuentes"), re.Consecuentes.size());
        EscribirTerminos(e, estados, re.Antecedentes, true);
        EscribirTerminos(e, estados, re.Consecuentes, false);
    }

    Proceso::FijarTexto(QStringLiteral("Almacenando motor de inferencia..."));
    e.Bloque(QStringLiteral("BLOQUE DEL MOTOR DE INFERENCIA"), 34);
    const OperadoresInferencia& m = s.MotorInferencia;
    e.Seccion(QStringLiteral("MOTOR DE INFERENCIA"));
    e.Clave(QStringLiteral("OpImplicacion"), InferEngine::NombreImplicacion(m.OpImplicacion));
    e.Clave(QStringLiteral("OpAgregacion"), InferEngine::NombreOperadorTS(m.OpAgregacion.Codigo));
    e.Parametro(QStringLiteral("OpAg-P"), m.OpAgregacion.P);
    e.Clave(QStringLiteral("OpAND"), InferEngine::NombreOperadorTS(m.OpAND.Codigo));
    e.Parametro(QStringLiteral("OpAnd-P"), m.OpAND.P);
    e.Clave(QStringLiteral("OpOR"), InferEngine::NombreOperadorTS(m.OpOR.Codigo));
    e.Parametro(QStringLiteral("OpOr-P"), m.OpOR.P);
    e.Clave(QStringLiteral("OpDifuminacion"),
            InferEngine::NombreOperadorTS(m.OpDifuminacion.Codigo));
    e.Parametro(QStringLiteral("OpDf-P"), m.OpDifuminacion.P);

    // The progress window is completed and closed whether or not the file was saved.
    const bool ok = e.Terminar();
    Proceso::FijarAncho(Proceso::AnchoCompleto);
    Proceso::Cerrar();
    return ok;
}

bool GuardarSistema(const QString& Fichero) {
    // Writes the loaded system, the one Kernel::SistemaActual holds.
    return EscribirSistema(Kernel::SistemaActual, Fichero);
}

} // namespace Files
