/*
 * Builds whole fuzzy systems and parts of them from rounded numbers, plus a few helpers for
 * reading and editing the text a system is saved as. Conjunto rounds the four basic points through
 * R4 and passes them on to Montajes::Conjunto. Triangulo, Singleton and Intervalo widen one or two
 * given points into four, and L and Gamma take their outer points from the universe. NuevaEntrada
 * and NuevaSalida wrap these sets in variables, and Calefactor, Ventilacion and Formas put
 * variables, rules and an inference engine together. LeerTexto, CambiarClave and EscribirTexto let
 * a test read a saved file, change one key and write it back; no state is shared, and each call
 * returns a fresh value.
 */
#pragma once

// Small systems built in code for the file tests (and the same ones written into examples/).
// Every number is already rounded to 4 decimals, as the file keeps it, so that a written and
// reloaded system compares equal.

#include "common/Numeros.h"
#include "model/Registros.h"
#include "support/Montajes.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace SistemasPrueba {

// Every builder below routes its numbers through this, so a built value already equals what a save
// and a load give back.
inline double R4(double v) { return Numeros::Redondear4(v); }

// Widens both ends by MargenUniverso and rounds them, so the given min and max lie inside the
// universe rather than on its edges.
inline std::array<double, 2> Universo(double min, double max) {
    return {R4(min - MargenUniverso), R4(max + MargenUniverso)};
}

// Only the four basic points are rounded here; the extended list goes on as given, so callers pass
// values that already have at most 4 decimals.
inline ConjuntoDifuso Conjunto(const QString& etiqueta, int tipo, double a, double b, double c,
                               double d, QList<double> extendidos = {}) {
    return Montajes::Conjunto(etiqueta, tipo, R4(a), R4(b), R4(c), R4(d), extendidos);
}
inline ConjuntoDifuso Triangulo(const QString& e, double a, double p, double d) {
    // The peak becomes a plateau 0.001 wide, still typed CD_TRIANGULO: Triangulo("TEMPLADA", 14,
    // 20, 26) stores 14, 19.9995, 20.0005, 26. The left foot must lie below p - 0.0005, which is
    // why the sets that peak at an end of a universe pass a foot 0.001 beyond it.
    return Conjunto(e, CD_TRIANGULO, a, p - 0.0005, p + 0.0005, d);
}
inline ConjuntoDifuso Trapecio(const QString& e, double a, double b, double c, double d) {
    return Conjunto(e, CD_TRAPECIO, a, b, c, d);
}
// The first two points come from the universe, its lower end and MinimoMostrado(u), so the caller
// gives only c and d; Gamma mirrors this with MaximoMostrado(u) and the upper end.
inline ConjuntoDifuso L(const QString& e, const std::array<double, 2>& u, double c, double d) {
    return Conjunto(e, CD_L, u[0], MinimoMostrado(u), c, d);
}
inline ConjuntoDifuso Gamma(const QString& e, const std::array<double, 2>& u, double a, double b) {
    return Conjunto(e, CD_GAMMA, a, b, MaximoMostrado(u), u[1]);
}
// Four points 0.001 apart around m: for m = 2 they are 1.9985, 1.9995, 2.0005 and 2.0015.
inline ConjuntoDifuso Singleton(const QString& e, double m) {
    return Conjunto(e, CD_SINGLETON, m - 0.0015, m - 0.0005, m + 0.0005, m + 0.0015);
}
// The sides are SeparacionPuntos wide, just outside a and b.
inline ConjuntoDifuso Intervalo(const QString& e, double a, double b) {
    return Conjunto(e, CD_INTERVALO, a - SeparacionPuntos, a, b, b + SeparacionPuntos);
}

// Always 25 values. NuevaEntrada passes (max - min) / 24 as the step, so the first is min and the
// last is max: for 0 and 30 the values are 0, 1.25, 2.5 … 30.
inline QList<double> Crisps(double primero, double paso) {
    QList<double> v;
    for (int i = 0; i < 25; ++i)
        v.append(R4(primero + paso * i));
    return v;
}

inline Entrada NuevaEntrada(const QString& nombre, const QString& unidades, const QString& sigla,
                            double min, double max, QList<ConjuntoDifuso> conjuntos) {
    Entrada e;
    e.Nombre = nombre;
    e.Unidades = unidades;
    e.UndSigla = sigla;
    // Built from the lowercased name: "TEMPERATURA" gives "Medida de temperatura".
    e.Observaciones = QStringLiteral("Medida de ") + nombre.toLower();
    e.Secuencia.Nombre = QStringLiteral("LINEAL");
    e.Secuencia.Tipo = SEC_LINEAL;
    e.Estado = EV_ACTIVA;
    e.UniversoDiscurso = Universo(min, max);
    e.Difusor.Tipo = DF_SINGLETON;
    // The default fuzzifier is a singleton of half-widths 0.0015 and 0.0005 around zero; Formas
    // replaces it for its two inputs.
    e.Difusor.PBasicos = {R4(-0.0015), R4(-0.0005), R4(0.0005), R4(0.0015)};
    e.ConjDifusos = conjuntos;
    e.VCrisps = Crisps(min, (max - min) / 24.0);
    return e;
}

inline Salida NuevaSalida(const QString& nombre, const QString& unidades, const QString& sigla,
                          double min, double max, int concresor, QList<ConjuntoDifuso> conjuntos) {
    Salida s;
    s.Nombre = nombre;
    s.Unidades = unidades;
    s.UndSigla = sigla;
    s.Observaciones = QStringLiteral("Salida ") + nombre.toLower();
    s.Estado = EV_ACTIVA;
    s.UniversoDiscurso = Universo(min, max);
    s.Concresor = concresor;
    s.ConjDifusos = conjuntos;
    return s;
}

using Montajes::Term;

// Defaults give an active AND rule with the comment "Regla".
inline Regla NuevaRegla(QList<Termino> ant, QList<Termino> con, int operador = OP_AND,
                        int estado = ER_ACTIVA, const QString& obs = QStringLiteral("Regla")) {
    return Montajes::NuevaRegla(ant, con, operador, estado, obs);
}

// Ventilacion and Formas copy this engine and then override single operators.
inline OperadoresInferencia MotorBasico() { return Montajes::MotorEstandar(); }

// A room heater: temperature in, heating power out, three rules.
inline Sistema Calefactor() {
    Sistema s;
    s.Usuario = QStringLiteral("Laboratorio de control");
    s.Titulo = QStringLiteral("Calefactor");
    s.Observaciones = QStringLiteral("Potencia de un calefactor según la temperatura de la sala");
    const auto ut = Universo(0, 30);
    s.Entradas.append(NuevaEntrada(QStringLiteral("TEMPERATURA"), QStringLiteral("Grados Celsius"),
                                   QStringLiteral("ºC"), 0, 30,
                                   {L(QStringLiteral("FRIA"), ut, 10, 18),
                                    Triangulo(QStringLiteral("TEMPLADA"), 14, 20, 26),
                                    Gamma(QStringLiteral("CALIENTE"), ut, 22, 28)}));
    // BAJA starts at -0.001 and ALTA ends at 100.001 so that each foot stays outside the plateau
    // Triangulo builds around 0 and 100.
    s.Salidas.append(NuevaSalida(QStringLiteral("POTENCIA"), QStringLiteral("Porcentaje"),
                                 QStringLiteral("%"), 0, 100, 0,
                                 {Triangulo(QStringLiteral("BAJA"), -0.001, 0, 40),
                                  Triangulo(QStringLiteral("MEDIA"), 20, 50, 80),
                                  Triangulo(QStringLiteral("ALTA"), 60, 100, 100.001)}));
    // One antecedent per rule, mapping cold to high power, mild to medium and hot to low.
    s.Reglas = {
        NuevaRegla({Term(QStringLiteral("TEMPERATURA"), QStringLiteral("FRIA"))},
                   {Term(QStringLiteral("POTENCIA"), QStringLiteral("ALTA"))}, OP_AND, ER_ACTIVA,
                   QStringLiteral("Con frío, potencia alta")),
        NuevaRegla({Term(QStringLiteral("TEMPERATURA"), QStringLiteral("TEMPLADA"))},
                   {Term(QStringLiteral("POTENCIA"), QStringLiteral("MEDIA"))}, OP_AND, ER_ACTIVA,
                   QStringLiteral("Temperatura templada, potencia media")),
        NuevaRegla({Term(QStringLiteral("TEMPERATURA"), QStringLiteral("CALIENTE"))},
                   {Term(QStringLiteral("POTENCIA"), QStringLiteral("BAJA"))}, OP_AND, ER_ACTIVA,
                   QStringLiteral("Con calor, potencia baja")),
    };
    s.MotorInferencia = MotorBasico();
    return s;
}

// Two inputs, one output and a full table of nine rules.
inline Sistema Ventilacion() {
    Sistema s;
    s.Usuario = QStringLiteral("Laboratorio de control");
    s.Titulo = QStringLiteral("Ventilación de un invernadero");
    s.Observaciones = QStringLiteral("Velocidad del ventilador según temperatura y humedad");
    const auto ut = Universo(10, 40);
    const auto uh = Universo(0, 100);
    s.Entradas.append(NuevaEntrada(QStringLiteral("TEMPERATURA"), QStringLiteral("Grados Celsius"),
                                   QStringLiteral("ºC"), 10, 40,
                                   {L(QStringLiteral("BAJA"), ut, 18, 25),
                                    Triangulo(QStringLiteral("MEDIA"), 18, 25, 32),
                                    Gamma(QStringLiteral("ALTA"), ut, 25, 32)}));
    s.Entradas.append(NuevaEntrada(QStringLiteral("HUMEDAD"), QStringLiteral("Humedad relativa"),
                                   QStringLiteral("%"), 0, 100,
                                   {L(QStringLiteral("SECA"), uh, 30, 50),
                                    Trapecio(QStringLiteral("NORMAL"), 30, 45, 60, 75),
                                    Gamma(QStringLiteral("HUMEDA"), uh, 60, 80)}));
    s.Salidas.append(NuevaSalida(QStringLiteral("VENTILADOR"), QStringLiteral("Revoluciones"),
                                 QStringLiteral("rpm"), 0, 1500, 0,
                                 {Triangulo(QStringLiteral("PARADO"), -0.001, 0, 300),
                                  Triangulo(QStringLiteral("LENTO"), 150, 500, 850),
                                  Triangulo(QStringLiteral("MEDIO"), 600, 900, 1200),
                                  Triangulo(QStringLiteral("RAPIDO"), 1000, 1500, 1500.001)}));
    const QString t = QStringLiteral("TEMPERATURA"), h = QStringLiteral("HUMEDAD"),
                  v = QStringLiteral("VENTILADOR");
    // Rows are indexed by the temperature label and columns by the humidity label: row 1 (MEDIA),
    // column 0 (SECA) gives LENTO.
    const char* tabla[3][3] = {{"PARADO", "PARADO", "LENTO"},
                               {"LENTO", "MEDIO", "MEDIO"},
                               {"MEDIO", "RAPIDO", "RAPIDO"}};
    const char* et[] = {"BAJA", "MEDIA", "ALTA"};
    const char* eh[] = {"SECA", "NORMAL", "HUMEDA"};
    // Rules are appended row by row, so the rule for temperature i and humidity j sits at index 3
    // * i + j, and its comment reads, for example, "Temperatura media y humedad seca".
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            s.Reglas.append(NuevaRegla({Term(t, QLatin1String(et[i])), Term(h, QLatin1String(eh[j]))},
                                       {Term(v, QLatin1String(tabla[i][j]))}, OP_AND, ER_ACTIVA,
                                       QStringLiteral("Temperatura %1 y humedad %2")
                                           .arg(QString::fromLatin1(et[i]).toLower(),
                                                QString::fromLatin1(eh[j]).toLower())));
    s.MotorInferencia = MotorBasico();
    s.MotorInferencia.OpAND = {1, 0}; // algebraic product
    return s;
}

// Every set shape, an extended fuzzifier, several defuzzifiers, a passive output, an OR rule,
// a negated term and a semi-active rule.
inline Sistema Formas() {
    Sistema s;
    s.Usuario = QStringLiteral("Pruebas");
    s.Titulo = QStringLiteral("Muestrario de formas");
    s.Observaciones = QStringLiteral("Todas las formas de conjunto y varios concresores");
    const auto ux = Universo(0, 10);
    Entrada x = NuevaEntrada(
        QStringLiteral("POSICION"), QStringLiteral("Metros"), QStringLiteral("m"), 0, 10,
        {L(QStringLiteral("IZQUIERDA"), ux, 1, 3), Singleton(QStringLiteral("ORIGEN"), 2),
         Intervalo(QStringLiteral("TRAMO"), 3, 4), Triangulo(QStringLiteral("CENTRO"), 3, 5, 7),
         Trapecio(QStringLiteral("ZONA"), 4, 5.5, 6.5, 8),
         Conjunto(QStringLiteral("RAMPA"), CD_TRAPECIO_EXTENDIDO, 5, 7, 7.5, 9.5,
                  {5.5, 0.2, 6, 0.6, 8, 0.7, 9, 0.3}),
         Gamma(QStringLiteral("DERECHA"), ux, 8, 9.5)});
    // The fuzzifier set by NuevaEntrada is overwritten here; these points skip R4 and are already
    // exact at 4 decimals.
    x.Difusor.Tipo = DF_TRAPECIO_EXTENDIDO;
    x.Difusor.PBasicos = {-1, -0.5, 0.5, 1};
    x.Difusor.PExtendidos = {-0.75, 0.5, 0.75, 0.5};
    x.Secuencia.Nombre = QStringLiteral("ALEATORIA");
    x.Secuencia.Tipo = SEC_ALEATORIA;
    s.Entradas.append(x);
    const auto uv = Universo(-5, 5);
    Entrada v = NuevaEntrada(QStringLiteral("VELOCIDAD"), QStringLiteral("Metros por segundo"),
                             QStringLiteral("m/s"), -5, 5,
                             {L(QStringLiteral("NEGATIVA"), uv, -2, 0),
                              Gamma(QStringLiteral("POSITIVA"), uv, 0, 2)});
    v.Difusor.Tipo = DF_TRIANGULO;
    v.Difusor.PBasicos = {-0.5, -0.0005, 0.0005, 0.5};
    v.Secuencia.Nombre = QStringLiteral("MANUAL");
    v.Secuencia.Tipo = SEC_OTRA;
    s.Entradas.append(v);

    // The three force outputs share these sets and differ only in their defuzzifier, so a rule can
    // name the same label in each of them.
    const QList<ConjuntoDifuso> fuerzas = {
        Triangulo(QStringLiteral("EMPUJE_IZQ"), -10.001, -10, 0),
        Triangulo(QStringLiteral("NULA"), -5, 0, 5),
        Triangulo(QStringLiteral("EMPUJE_DER"), 0, 10, 10.001)};
    s.Salidas.append(NuevaSalida(QStringLiteral("FUERZA"), QStringLiteral("Newton"),
                                 QStringLiteral("N"), -10, 10, 0, fuerzas));
    s.Salidas.append(NuevaSalida(QStringLiteral("FUERZA_MOM"), QStringLiteral("Newton"),
                                 QStringLiteral("N"), -10, 10, 11, fuerzas));
    s.Salidas.append(NuevaSalida(QStringLiteral("FUERZA_PMC"), QStringLiteral("Newton"),
                                 QStringLiteral("N"), -10, 10, 110, fuerzas));
    // A passive output, fed only by the passive rule at the end with a term marked ET_PASIVO.
    Salida pasiva = NuevaSalida(QStringLiteral("FRENO"), QStringLiteral("Porcentaje"),
                                QStringLiteral("%"), 0, 100, 101,
                                {Intervalo(QStringLiteral("SUELTO"), 0, 10),
                                 Trapecio(QStringLiteral("APLICADO"), 10, 40, 100, 100.001)});
    pasiva.Estado = EV_PASIVA;
    s.Salidas.append(pasiva);

    const QString px = QStringLiteral("POSICION"), pv = QStringLiteral("VELOCIDAD");
    // Gives one term per force output, all with the same label, so each rule drives the three
    // outputs alike.
    auto fuerzasDe = [](const QString& e) {
        return QList<Termino>{Term(QStringLiteral("FUERZA"), e),
                              Term(QStringLiteral("FUERZA_MOM"), e),
                              Term(QStringLiteral("FUERZA_PMC"), e)};
    };
    // The third rule ORs three labels of one input; the fourth negates VELOCIDAD POSITIVA through
    // Term's third argument.
    s.Reglas = {
        NuevaRegla({Term(px, QStringLiteral("IZQUIERDA")), Term(pv, QStringLiteral("NEGATIVA"))},
                   fuerzasDe(QStringLiteral("EMPUJE_DER"))),
        NuevaRegla({Term(px, QStringLiteral("DERECHA")), Term(pv, QStringLiteral("POSITIVA"))},
                   fuerzasDe(QStringLiteral("EMPUJE_IZQ"))),
        NuevaRegla({Term(px, QStringLiteral("CENTRO")), Term(px, QStringLiteral("ZONA")),
                    Term(px, QStringLiteral("TRAMO"))},
                   fuerzasDe(QStringLiteral("NULA")), OP_OR),
        NuevaRegla({Term(px, QStringLiteral("RAMPA")), Term(pv, QStringLiteral("POSITIVA"), true)},
                   {Term(QStringLiteral("FUERZA"), QStringLiteral("EMPUJE_IZQ"))}, OP_AND,
                   ER_SEMIACTIVA, QStringLiteral("Rampa sin avance")),
        NuevaRegla({Term(px, QStringLiteral("ORIGEN"))},
                   {Term(QStringLiteral("FRENO"), QStringLiteral("APLICADO"), false, ET_PASIVO)},
                   OP_AND, ER_PASIVA, QStringLiteral("Freno en el origen")),
    };
    s.MotorInferencia = MotorBasico();
    s.MotorInferencia.OpAgregacion = {15, 2};   // S-Familia Yager, p = 2
    s.MotorInferencia.OpOR = {13, 0.5};         // Suma Acotada
    s.MotorInferencia.OpDifuminacion = {1, 0};  // Producto Algebraico
    return s;
}

// Returns an empty QString when the file cannot be opened, the same as for an empty file; the
// bytes are read as UTF-8.
inline QString LeerTexto(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Truncates first, and returns true only when every byte was written.
inline bool EscribirTexto(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

// A file within the correction's limits of size and line length (2,078,653 bytes, lines of
// 9,996 characters) whose every line stacks 9,990 combining accents on one letter: a text box
// takes seconds to lay out each screen of it.
inline QByteArray AcentosApilados() {
    QByteArray bytes = "[GENERAL]\r\n";
    const QByteArray acentos = QByteArray("\xCC\x81").repeated(9990); // U+0301
    // The longest lines, K100 to K103, have 1 + 3 + 2 + 9,990 = 9,996 characters.
    for (int i = 0; i < 104; ++i)
        bytes += "K" + QByteArray::number(i) + "=a" + acentos + "\r\n";
    return bytes;
}

// Changes one key of an INI text: a null Valor removes the key line; a key that is not there
// is appended at the end of its section.
inline QString CambiarClave(const QString& texto, const QString& seccion, const QString& clave,
                            const QString& valor) {
    // Splits on '\n' alone; the comparisons below use trimmed text, so a "\r" or indentation does
    // not stop a match.
    QStringList lineas = texto.split(QLatin1Char('\n'));
    bool dentro = false;
    int ultimaDeSeccion = -1;
    for (int i = 0; i < lineas.size(); ++i) {
        const QString l = lineas.at(i).trimmed();
        if (l.startsWith(QLatin1Char('['))) {
            // Reaching the next header after the wanted section ends the search, so a later
            // section with the same name is never looked at.
            if (dentro)
                break;
            dentro = l == QLatin1Char('[') + seccion + QLatin1Char(']');
            // The header itself is the first insertion point, so a key added to an empty section
            // goes right after its header.
            if (dentro)
                ultimaDeSeccion = i;
            continue;
        }
        if (!dentro)
            continue;
        // Blank lines do not move the insertion point, so an appended key lands after the
        // section's last non-empty line, before any blank separator.
        if (!l.isEmpty())
            ultimaDeSeccion = i;
        // The key is the text before the first '='; only the first matching line is changed or
        // removed.
        if (l.section(QLatin1Char('='), 0, 0).trimmed() == clave) {
            if (valor.isNull())
                lineas.removeAt(i);
            else
                lineas[i] = clave + QLatin1Char('=') + valor;
            return lineas.join(QLatin1Char('\n'));
        }
    }
    // When the section is not there, or the value is null and no key matched, the text comes back
    // unchanged apart from the split and rejoin.
    if (!valor.isNull() && ultimaDeSeccion >= 0)
        lineas.insert(ultimaDeSeccion + 1, clave + QLatin1Char('=') + valor);
    return lineas.join(QLatin1Char('\n'));
}

} // namespace SistemasPrueba
