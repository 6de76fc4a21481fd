/*
 * Tests how Analisis reads and checks a system file. The fixture writes the heater system
 * (Calefactor) to a temporary directory and keeps its text. Each test then rewrites one or more
 * keys with CambiarClave, saves the result under a fresh name and loads it through
 * Analisis::CargarSistema. It then inspects the returned rows (Fila), the message and the
 * destination system. Failing cases require one incorrect row, placed last, and an untouched
 * destination. Other tests cover accepted spellings and defaults, encodings, the Chequeo object's
 * pauses, progress window and searches, and the rows of stored files against recorded ones.
 */
#include "files/Analisis.h"
#include "files/Files.h"
#include "files/SistemasPrueba.h"
#include "support/Dobles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace SistemasPrueba;

namespace {

// An empty string is a different case: the table below passes "" to leave a key with no value and
// Borrar to drop it, as the two NumEntradas rows show.
const QString Borrar; // a null value removes the key

// Each test gets its own temporary directory, and with it a fresh copy of the heater's text in
// base.
class ChequeoArchivo : public ::testing::Test {
protected:
    // The write is asserted so that a broken writer stops the test before any case edits a text
    // that does not exist.
    void SetUp() override {
        ASSERT_TRUE(Files::EscribirSistema(Calefactor(), Ruta("base.QOR")));
        base = LeerTexto(Ruta("base.QOR"));
    }
    // Every file a test writes lives inside dir, which QTemporaryDir deletes when the fixture is
    // destroyed.
    QString Ruta(const QString& n) const { return dir.filePath(n); }
    // Writes the text into a file and checks and loads it.
    bool Cargar(const QByteArray& bytes, Sistema& destino, QList<Analisis::Fila>& filas,
                QString& mensaje) {
        // The counter gives each load its own file (caso1.QOR, caso2.QOR, …), so a case never
        // reads bytes written for another one.
        const QString ruta = Ruta(QStringLiteral("caso%1.QOR").arg(++numero));
        // EXPECT rather than ASSERT: gtest's ASSERT macros can only be used in functions returning
        // void, and this one returns bool.
        EXPECT_TRUE(EscribirTexto(ruta, bytes));
        return Analisis::CargarSistema(ruta, destino, &filas, &mensaje);
    }
    // Convenience overload for tests that only need the loaded system: the text is encoded as
    // UTF-8 and the rows and message are discarded.
    bool Cargar(const QString& texto, Sistema& destino) {
        QList<Analisis::Fila> filas;
        QString mensaje;
        return Cargar(texto.toUtf8(), destino, filas, mensaje);
    }

    QTemporaryDir dir;
    QString base;
    int numero = 0;
};

// fila is the Clave expected on the last row, the one where the check stopped.
struct CasoFallo {
    const char* seccion;
    const char* clave;
    QString valor; // null: the key is removed
    const char* fila;
    const char* mensaje; // nullptr: no message
};

// Messages shared by several rows of the table, compared exactly against what the loader reports.
const char* MsgEntradas =
    "Compruebe que la clave <NumEntradas> existe y su valor es igual al nº de secciones [E#].";
const char* MsgUD = "Compruebe que la clave <UniversoDiscurso> existe y su valor es igual a un "
                    "rango ordenado de valores Ej:.[Min; Max].";
const char* MsgCrisps = "Compruebe que la clave <VCrisps> existe y que contiene tantos valores "
                        "como los indicados en la clave <NumVCrisps>.";

// Each change of the heater's file fails at one row, with its message or none; nothing is
// loaded and the row before it passed.
TEST_F(ChequeoArchivo, CadaFalloMarcaSuFilaYNoCarga) {
    // Rows with a null mensaje expect the loader to fail without any message. Bounds beyond 1e15,
    // such as "[-1e300; 1e300]", fail like nan, inf and 1e309 do.
    const CasoFallo casos[] = {
        {"GENERAL", "NumEntradas", "2.5", "NEntradas", MsgEntradas},
        {"GENERAL", "NumEntradas", "1,5", "NEntradas", MsgEntradas},
        {"GENERAL", "NumEntradas", "", "NEntradas", MsgEntradas},
        {"GENERAL", "NumEntradas", "dos", "NEntradas", MsgEntradas},
        {"GENERAL", "NumEntradas", "2", "NEntradas", MsgEntradas},
        {"GENERAL", "NumEntradas", Borrar, "NEntradas", MsgEntradas},
        {"GENERAL", "NumSalidas", "0", "NSalidas",
         "Compruebe que la clave <NumSalidas> existe y su valor es igual al nº de secciones [S#]."},
        {"GENERAL", "NumReglas", "4", "NReglas",
         "Compruebe que la clave <NumReglas> existe y su valor es igual al nº de secciones [R#]."},
        {"E0", "UniversoDiscurso", "[30; 0]", "E0UD", MsgUD},
        {"E0", "UniversoDiscurso", Borrar, "E0UD", MsgUD},
        {"E0", "UniversoDiscurso", "[0]", "E0UD", MsgUD},
        // Numbers that are not finite, or beyond 1e15, are no bounds, points or values.
        {"E0", "UniversoDiscurso", "[nan; 30]", "E0UD", MsgUD},
        {"E0", "UniversoDiscurso", "[0; inf]", "E0UD", MsgUD},
        {"E0", "UniversoDiscurso", "[0; 1e309]", "E0UD", MsgUD},
        {"E0", "UniversoDiscurso", "[0; 2e15]", "E0UD", MsgUD},
        {"S0", "UniversoDiscurso", "[-1e300; 1e300]", "S0UD", nullptr},
        {"E0", "PBasicos", "[-2e15; 0; 0; 1]", "E0PBasicos", nullptr},
        {"E0", "NumVCrisps", "24,5", "E0NVCrisps", MsgCrisps},
        {"E0", "NumVCrisps", "24", "E0VCrisps", MsgCrisps},
        {"E0", "NumVCrisps", "26", "E0VCrisps", MsgCrisps},
        {"E0", "NumVCrisps", "0", "E0VCrisps", MsgCrisps},
        {"E0", "VCrisps", "[0; 40]", "E0VCrisps", MsgCrisps},
        {"E0", "VCrisps", Borrar, "E0VCrisps", MsgCrisps},
        {"E0", "Difusor", "L", "E0TipoDif", nullptr},
        {"E0", "Difusor", "Gamma", "E0TipoDif", nullptr},
        {"E0", "PBasicos", "[1; 3; 2; 4]", "E0PBasicos", nullptr},
        {"E0", "PBasicos", Borrar, "E0PBasicos", nullptr},
        {"E0", "NumConjDifusos", "2", "E0NConjDif", nullptr},
        {"E0", "CD0_Tipo", "Trapecio Extendido", "E0Tipo0", nullptr},
        {"E0", "CD1_PBasicos", "[1; 3; 2; 4]", "E0PBasicos1", nullptr},
        {"E0", "CD1_PBasicos", "[14; 20; 21; 31]", "E0PBasicos1", nullptr},
        {"S0", "UniversoDiscurso", Borrar, "S0UD", nullptr},
        {"S0", "Concresor", "centro de gravedad (cog)", "S0TipoCon", nullptr},
        {"S0", "Concresor", "Centro de Gravedad  (CoG)", "S0TipoCon", nullptr},
        {"S0", "NumConjDifusos", "2", "S0NConjDif", nullptr},
        {"R0", "NumAntecedentes", "0", "R0NAntecedentes", nullptr},
        {"R0", "NumAntecedentes", "1.0", "R0NAntecedentes", nullptr},
        {"R0", "ANT0_Entrada", "PRESION", "R0Entrada0", nullptr},
        {"R0", "ANT0_Etiqueta", "ALTA", "R0Etiqueta0", nullptr}, // a label of the output
        {"R0", "CON0_Salida", "TEMPERATURA", "R0Salida0", nullptr},
        {"R0", "CON0_Etiqueta", "NINGUNA", "R0CONEtiqueta0", nullptr},
        {"R0", "NumConsecuentes", "2", "R0NConsecuentes ", nullptr},
        {"MOTOR DE INFERENCIA", "OpImplicacion", Borrar, "MIOpImp", nullptr},
        {"MOTOR DE INFERENCIA", "OpImplicacion", "t-minimo", "MIOpImp", nullptr},
        {"MOTOR DE INFERENCIA", "OpAgregacion", "Minimo", "MIOpAg", nullptr},
        {"MOTOR DE INFERENCIA", "OpAND", "minimo", "MIOpAnd", nullptr},
        {"MOTOR DE INFERENCIA", "OpAnd-P", Borrar, "MIOpAnd", nullptr},
        {"MOTOR DE INFERENCIA", "OpOr-P", "abc", "MIOpOr", nullptr},
        {"MOTOR DE INFERENCIA", "OpDifuminacion", "Maximo", "MIOpDif", nullptr},
    };
    // Each case starts again from the unmodified base text, so only one key differs from a valid
    // file.
    for (const CasoFallo& c : casos) {
        const QString texto =
            CambiarClave(base, QLatin1String(c.seccion), QLatin1String(c.clave), c.valor);
        // If CambiarClave leaves the text as it was, the case would load the valid heater and
        // prove nothing, so it stops here.
        ASSERT_NE(texto, base) << c.seccion << "/" << c.clave;
        // The destination starts as a different system, so any partial load would break the
        // equality check below.
        Sistema destino = Ventilacion();
        QList<Analisis::Fila> filas;
        QString mensaje;
        EXPECT_FALSE(Cargar(texto.toUtf8(), destino, filas, mensaje)) << c.clave;
        EXPECT_TRUE(destino == Ventilacion()) << c.clave;
        // Asserted because filas.last() below needs at least one row.
        ASSERT_FALSE(filas.isEmpty());
        // The count is exactly one: an earlier row wrongly marked incorrect would show up even if
        // the last row is right.
        int marcadas = 0;
        for (const Analisis::Fila& f : filas)
            marcadas += f.Estado == Analisis::EstadoIncorrecto;
        EXPECT_EQ(marcadas, 1) << c.clave;
        // The check stops at its first failure, so the failing row is the last one reported.
        EXPECT_EQ(filas.last().Clave.toStdString(), c.fila) << c.seccion << "/" << c.clave;
        EXPECT_EQ(filas.last().Icono, Analisis::IcoStop);
        // A null mensaje pointer in the case means the loader must return an empty QString.
        EXPECT_EQ(mensaje, c.mensaje ? QString::fromUtf8(c.mensaje) : QString()) << c.clave;
    }
}

// Files that are not system files at all, or hardly: every one fails without loading.
TEST_F(ChequeoArchivo, ArchivosQueNoSonSistemas) {
    // A 4096-byte block cycling through byte values: not text and not INI syntax.
    QByteArray binario;
    for (int i = 0; i < 4096; ++i)
        binario.append(char((i * 7919) % 256));
    // The cases are: an empty file, binary bytes, and the first half of a valid file. Then a file
    // counting one input whose section lacks its keys, a huge input count with no sections, and
    // 100000 '[' or '=' characters.
    const QByteArray casos[] = {
        QByteArray(),
        binario,
        base.toUtf8().left(base.size() / 2),
        QByteArray("[GENERAL]\nNumEntradas=1\nNumSalidas=0\nNumReglas=0\n[E0]\nNombre=X\n"),
        QByteArray("[GENERAL]\nNumEntradas=32767\n"),
        QByteArray(100000, '['),
        QByteArray(100000, '='),
    };
    for (const QByteArray& bytes : casos) {
        // The destination starts as the heater, so the equality check shows whether a failed load
        // changed it.
        Sistema destino = Calefactor();
        QList<Analisis::Fila> filas;
        QString mensaje;
        // The first 40 bytes are enough to tell the cases apart in a failure message.
        EXPECT_FALSE(Cargar(bytes, destino, filas, mensaje)) << bytes.left(40).toStdString();
        EXPECT_TRUE(destino == Calefactor());
    }
}

TEST_F(ChequeoArchivo, ArchivoQueNoExiste) {
    // The prior row is a Fila with Clave "x", Texto "anterior", empty Icono and Estado, and
    // Cabecera false.
    Analisis::Chequeo ch;
    ch.Filas = {Analisis::Fila{"x", "anterior", "", "", false}};
    bool error = false;
    QString mensaje = QStringLiteral("sin tocar");
    // The first argument false asks for a check only, without loading into a shown progress
    // window.
    ch.CargarYChequear(false, Ruta("no.QOR"), error, mensaje);
    EXPECT_TRUE(error);
    // A missing file sets the error flag without writing any message, so the caller's text
    // survives.
    EXPECT_EQ(mensaje, "sin tocar");
    EXPECT_EQ(ch.Filas.size(), 1); // the earlier rows stay
}

// comprobar inspects the loaded system, and que names the case in failure output.
struct CasoLectura {
    const char* seccion;
    const char* clave;
    QString valor;
    std::function<bool(const Sistema&)> comprobar;
    const char* que;
};

// Words and defaults that the reader accepts beyond what the writer writes.
TEST_F(ChequeoArchivo, PalabrasYValoresPorDefecto) {
    // Returns the first input by value, since a lambda's auto return type drops the reference from
    // at().
    const auto e0 = [](const Sistema& s) { return s.Entradas.at(0); };
    // The cases pin down which spellings the reader accepts. An input's "Activo" reads as passive,
    // while a rule's "activo" reads as active. "si" sets OpNot, but "Sí" with an accent leaves it
    // false. Both "0.5" and "0,5" read as 0.5.
    const CasoLectura casos[] = {
        {"GENERAL", "Usuario", "",
         [](const Sistema& s) { return s.Usuario.trimmed() == "Sin nombre"; }, "usuario vacío"},
        {"GENERAL", "Título", Borrar,
         [](const Sistema& s) { return s.Titulo.trimmed() == "Sin título"; }, "título ausente"},
        {"E0", "Estado", "activada", [&](const Sistema& s) { return e0(s).Estado == EV_ACTIVA; },
         "activada"},
        {"E0", "Estado", "Activo", [&](const Sistema& s) { return e0(s).Estado == EV_PASIVA; },
         "activo es pasiva"},
        {"E0", "Unidades", Borrar,
         [&](const Sistema& s) { return e0(s).Unidades.texto() == "Sin unidades, ¿adime"; },
         "unidades"},
        {"E0", "UndSigla", Borrar,
         [&](const Sistema& s) { return e0(s).UndSigla.trimmed().isEmpty(); }, "sigla"},
        {"E0", "Secuencia", "Aleatoria",
         [&](const Sistema& s) {
             // The random sequence keeps both its type and its name, "Aleatoria".
             return e0(s).Secuencia.Tipo == SEC_ALEATORIA && e0(s).Secuencia.Nombre == "Aleatoria";
         },
         "aleatoria"},
        {"E0", "Secuencia", "SENO",
         [&](const Sistema& s) { return e0(s).Secuencia.Tipo == SEC_OTRA; }, "seno"},
        {"E0", "CD0_Tipo", "l",
         [&](const Sistema& s) { return e0(s).ConjDifusos.at(0).Tipo == CD_L; },
         "forma en minúsculas"},
        {"E0", "CD1_NumPExtendidos", "9",
         [&](const Sistema& s) { return e0(s).ConjDifusos.at(1).PExtendidos.isEmpty(); },
         "extendidos de otra forma"},
        {"R0", "Estado", "semiactiva",
         [](const Sistema& s) { return s.Reglas.at(0).Estado == ER_SEMIACTIVA; }, "semiactiva"},
        {"R0", "Estado", "desactivada",
         [](const Sistema& s) { return s.Reglas.at(0).Estado == ER_PASIVA; }, "desactivada"},
        {"R0", "Estado", "activo",
         [](const Sistema& s) { return s.Reglas.at(0).Estado == ER_ACTIVA; }, "activo"},
        {"R0", "Operador", "or", [](const Sistema& s) { return s.Reglas.at(0).Operador == OP_OR; },
         "or"},
        {"R0", "Operador", "AND",
         [](const Sistema& s) { return s.Reglas.at(0).Operador == OP_AND; }, "and"},
        {"R0", "ANT0_Entrada", " temperatura",
         [](const Sistema& s) {
             // The antecedent stores the input's own name, TEMPERATURA, not the lower-case text
             // with a leading space written in the file.
             return s.Reglas.at(0).Antecedentes.at(0).Variable.trimmed() == "TEMPERATURA";
         },
         "nombre en minúsculas"},
        {"R0", "ANT0_Activo", "no",
         [](const Sistema& s) { return s.Reglas.at(0).Antecedentes.at(0).Estado == ET_PASIVO; },
         "término pasivo"},
        {"R0", "ANT0_OpNot", "si",
         [](const Sistema& s) { return s.Reglas.at(0).Antecedentes.at(0).OpNot; }, "si"},
        {"R0", "ANT0_OpNot", "Sí",
         [](const Sistema& s) { return !s.Reglas.at(0).Antecedentes.at(0).OpNot; }, "sí con tilde"},
        {"MOTOR DE INFERENCIA", "OpAg-P", "0.5",
         [](const Sistema& s) { return s.MotorInferencia.OpAgregacion.P == 0.5; }, "punto"},
        {"MOTOR DE INFERENCIA", "OpAg-P", "0,5",
         [](const Sistema& s) { return s.MotorInferencia.OpAgregacion.P == 0.5; }, "coma"},
        {"MOTOR DE INFERENCIA", "OpDifuminacion", "T-Familia Frank",
         [](const Sistema& s) { return s.MotorInferencia.OpDifuminacion.Codigo == 7; },
         "comparación 7"},
        {"MOTOR DE INFERENCIA", "OpImplicacion", "R-Godel",
         [](const Sistema& s) { return s.MotorInferencia.OpImplicacion == 11; },
         "implicación sin cálculo"},
    };
    // Every case must load; a case that fails to load stops the test before its check runs.
    for (const CasoLectura& c : casos) {
        const QString texto =
            CambiarClave(base, QString::fromUtf8(c.seccion), QString::fromUtf8(c.clave), c.valor);
        Sistema s;
        ASSERT_TRUE(Cargar(texto, s)) << c.que;
        EXPECT_TRUE(c.comprobar(s)) << c.que;
    }
    // An empty label takes its default name, which a rule can then name.
    QString texto = CambiarClave(base, "E0", "CD2_Etiqueta", "");
    texto = CambiarClave(texto, "R2", "ANT0_Etiqueta", "Etiqueta sin nombre");
    Sistema s;
    ASSERT_TRUE(Cargar(texto, s));
    EXPECT_EQ(s.Entradas.at(0).ConjDifusos.at(2).Etiqueta.trimmed(), "Etiqueta sin nombre");
}

// Fewer crisp values than the current value and 24 states are padded with the first value
// (the lowest shown value when there is none), so they stay inside the universe; more than
// 25 are kept. Either way the system saves into a file that loads back equal.
TEST_F(ChequeoArchivo, ValoresConcretosRellenadosDentroDelUniversoYGuardadosEnteros) {
    // The greenhouse's temperature runs from 10 to 40: a padding 0 would lie outside it.
    ASSERT_TRUE(Files::EscribirSistema(Ventilacion(), Ruta("ventilacion.QOR")));
    // The greenhouse file is the base for these cases, not the heater, because its universe starts
    // above zero.
    const QString ventilacion = LeerTexto(Ruta("ventilacion.QOR"));
    // The padding value when no crisp value is given: the universe's lower bound plus 0.001. For
    // the 10-to-40 temperature, that is 10.001.
    const double minimoMostrado = Ventilacion().Entradas.at(0).UniversoDiscurso[0] + 0.001;
    QString treinta;
    QList<double> treintaValores;
    // Builds "[10; 11; …; 39]", thirty values inside the universe, together with the list the
    // loader should return.
    for (int i = 0; i < 30; ++i) {
        treinta += (i ? QStringLiteral("; ") : QStringLiteral("[")) + QString::number(10 + i);
        treintaValores.append(10 + i);
    }
    treinta += QLatin1Char(']');
    // The expected result for three values: 12.5, 13 and 14 followed by 22 more copies of 12.5, 25
    // in all.
    QList<double> tres(25, 12.5);
    tres[1] = 13;
    tres[2] = 14;
    const struct {
        const char* num;
        QString lista;
        QList<double> esperado;
    } casos[] = {
        {"3", QStringLiteral("[12,5; 13; 14]"), tres},
        {"0", QString(""), QList<double>(25, minimoMostrado)},
        {"30", treinta, treintaValores},
    };
    // Each case loads, saves and reloads, so padding and long lists must survive a round trip
    // through the writer.
    for (const auto& c : casos) {
        QString texto = CambiarClave(ventilacion, "E0", "NumVCrisps", QLatin1String(c.num));
        texto = CambiarClave(texto, "E0", "VCrisps", c.lista);
        Sistema s;
        ASSERT_TRUE(Cargar(texto, s)) << c.num;
        EXPECT_EQ(s.Entradas.at(0).VCrisps, c.esperado) << c.num;
        ASSERT_TRUE(Files::EscribirSistema(s, Ruta("guardado.QOR"))) << c.num;
        Sistema otra;
        ASSERT_TRUE(Analisis::CargarSistema(Ruta("guardado.QOR"), otra)) << c.num;
        EXPECT_EQ(otra.Entradas.at(0).VCrisps, c.esperado) << c.num;
        // The whole system must compare equal, not just its crisp values.
        EXPECT_TRUE(otra == s) << c.num;
    }
}

TEST_F(ChequeoArchivo, SeccionesTrasUnHuecoNoSeLeen) {
    // E0 and E2 with one input counted: E2 is never read, whatever it holds.
    QString texto = base + QStringLiteral("[E2]\nNombre=BASURA\nUniversoDiscurso=roto\n");
    Sistema s;
    EXPECT_TRUE(Cargar(texto, s));
    EXPECT_EQ(s.Entradas.size(), 1);
    // Sets CD0, CD1 and CD3 with a count of 2 (the heater's CD2 removed) pass.
    texto = CambiarClave(base, "E0", "CD2_Etiqueta", Borrar);
    texto = CambiarClave(texto, "E0", "NumConjDifusos", "2");
    texto = CambiarClave(texto, "E0", "CD3_Etiqueta", "SOBRANTE");
    texto = CambiarClave(texto, "R2", "ANT0_Etiqueta", "TEMPLADA");
    EXPECT_TRUE(Cargar(texto, s));
    EXPECT_EQ(s.Entradas.at(0).ConjDifusos.size(), 2);
}

TEST_F(ChequeoArchivo, PuntosExtendidosCuentanExactamente) {
    // The heater's TEMPLADA (14, 19.9995, 20.0005, 26) becomes an extended trapezoid.
    const QString ext = CambiarClave(base, "E0", "CD1_Tipo", "TrapecioExtendido");
    struct Caso {
        QString cuenta, lista;
        bool pasa;
        int valores;
    };
    // The list holds two numbers per extended point, so a count of 2 needs exactly four numbers.
    // Six or three numbers fail, as does a list when the count is 0 or a missing list. A count
    // written "1,0" fails too.
    const Caso casos[] = {
        {"2", "[15; 0,5; 22; 0,5]", true, 4},
        {"2", "[15; 0,5; 22; 0,5; 23; 0,2]", false, 0},
        {"2", "[15; 0,5; 22]", false, 0},
        {"1", "[15; 1,5]", false, 0},
        {"1", "[20; 0,5]", false, 0}, // inside the core
        {"0", "", true, 0},
        {"0", "[15; 0,5]", false, 0},
        {"0", Borrar, false, 0},
        {"1,0", "[15; 0,5]", false, 0},
    };
    for (const Caso& c : casos) {
        QString texto = CambiarClave(ext, "E0", "CD1_NumPExtendidos", c.cuenta);
        texto = CambiarClave(texto, "E0", "CD1_PExtendidos", c.lista);
        Sistema s;
        EXPECT_EQ(Cargar(texto, s), c.pasa)
            << c.cuenta.toStdString() << " " << c.lista.toStdString();
        // The number of stored values is checked only for lists that loaded.
        if (c.pasa) {
            EXPECT_EQ(s.Entradas.at(0).ConjDifusos.at(1).PExtendidos.size(), c.valores);
        }
    }
}

TEST_F(ChequeoArchivo, UnaSalidaComoUnaEntradaPuedeNoTenerConjuntos) {
    // The count must still match the labels, for outputs as for inputs.
    QString sinConjuntos = base;
    // All three of the output's set labels are removed but the count says 1, so the mismatch must
    // fail at the output's set-count row.
    for (const char* k : {"CD0_Etiqueta", "CD1_Etiqueta", "CD2_Etiqueta"})
        sinConjuntos = CambiarClave(sinConjuntos, "S0", k, Borrar);
    sinConjuntos = CambiarClave(sinConjuntos, "S0", "NumConjDifusos", "1");
    Sistema s;
    QList<Analisis::Fila> filas;
    QString mensaje;
    EXPECT_FALSE(Cargar(sinConjuntos.toUtf8(), s, filas, mensaje));
    EXPECT_EQ(filas.last().Clave, "S0NConjDif");

    // The program makes outputs without sets (an empty new one, its last set deleted, a
    // purge): saved, they open again as they were.
    Sistema salidaVacia = Calefactor();
    // Rules are cleared as well, since they name the output's sets.
    salidaVacia.Salidas[0].ConjDifusos.clear();
    salidaVacia.Reglas.clear();
    ASSERT_TRUE(Files::EscribirSistema(salidaVacia, Ruta("s.QOR")));
    // s is reused from the failed load, and filas now holds the rows of this second load only if
    // the loader replaces them.
    ASSERT_TRUE(Analisis::CargarSistema(Ruta("s.QOR"), s, &filas));
    EXPECT_EQ(filas.last().Estado, Analisis::EstadoSatisfactorio);
    salidaVacia.Salidas[0].VCrisps.clear(); // a result, not kept in the file
    s.Salidas[0].VCrisps.clear();
    EXPECT_TRUE(s == salidaVacia);

    Sistema soloEntrada = Calefactor();
    soloEntrada.Salidas.clear();
    soloEntrada.Reglas.clear();
    soloEntrada.Entradas[0].ConjDifusos.clear();
    // MotorBasico supplies the inference engine that the saved file carries for this system with
    // no output.
    soloEntrada.MotorInferencia = MotorBasico();
    ASSERT_TRUE(Files::EscribirSistema(soloEntrada, Ruta("e.QOR")));
    EXPECT_TRUE(Analisis::CargarSistema(Ruta("e.QOR"), s));
    EXPECT_TRUE(s == soloEntrada);
    // With no rule naming it, an input without a name loads as "Sin nombre".
    const QString sinNombre = CambiarClave(LeerTexto(Ruta("e.QOR")), "E0", "Nombre", "");
    ASSERT_TRUE(Cargar(sinNombre, s));
    EXPECT_EQ(s.Entradas.at(0).Nombre.trimmed(), "Sin nombre");
}

// A file saved in Windows-1252: single-byte accents in keys and values.
TEST_F(ChequeoArchivo, ArchivoEnWindows1252) {
    QString texto = CambiarClave(base, "GENERAL", "Título", "Calefacción");
    // toLatin1 writes each accented character as a single byte, as a Windows-1252 file would.
    const QByteArray bytes = texto.toLatin1();
    ASSERT_FALSE(bytes.contains("\xc3")); // really not UTF-8
    Sistema s;
    QList<Analisis::Fila> filas;
    QString mensaje;
    ASSERT_TRUE(Cargar(bytes, s, filas, mensaje));
    EXPECT_EQ(s.Titulo.trimmed(), "Calefacción");
    // The heater's unit sign ºC must also come through the single-byte reading.
    EXPECT_EQ(s.Entradas.at(0).UndSigla.trimmed(), "ºC");
}

// A UTF-8 file with stray bytes: every other line reads as written, accents included, and
// in their own lines only those bytes are read as Windows-1252, so the accented key of the
// title still matches.
TEST_F(ChequeoArchivo, UnByteInvalidoSoloCambiaSuLinea) {
    QString texto = CambiarClave(base, "GENERAL", "Título", "Calefacción según norma @@");
    texto = CambiarClave(texto, "E0", "Observaciones", "sonda @@");
    // 0xFF and 0xFE never occur in valid UTF-8, so these two lines hold bytes that cannot be read
    // as UTF-8.
    const QByteArray bytes = texto.toUtf8().replace("@@", "\xFF\xFE");
    Sistema s;
    QList<Analisis::Fila> filas;
    QString mensaje;
    ASSERT_TRUE(Cargar(bytes, s, filas, mensaje)) << mensaje.toStdString();
    EXPECT_EQ(s.Titulo.trimmed(), "Calefacción según norma ÿþ");
    EXPECT_EQ(s.Entradas.at(0).UndSigla.trimmed(), "ºC");
    EXPECT_EQ(s.Entradas.at(0).Observaciones.trimmed(), "sonda ÿþ");
}

TEST_F(ChequeoArchivo, FilasYProgresoDeUnaPasadaCorrecta) {
    // While they live, these doubles record the pauses and the progress window's texts, widths and
    // visibility asked for by Chequeo.
    EsperaInstantanea espera;
    VistaProcesoGrabada proceso;
    Analisis::Chequeo ch;
    bool error = true;
    QString mensaje;
    // A check-only run on the unchanged heater file, which must pass.
    ch.CargarYChequear(false, Ruta("base.QOR"), error, mensaje);
    ASSERT_FALSE(error);
    EXPECT_EQ(ch.Progreso, 100);
    // The final row is a fixed summary row: key "Final", the arrow icon and state "Satisfactorio".
    EXPECT_EQ(ch.Filas.last(), (Analisis::Fila{"Final", "      Análisis de datos", "ICO_FLECHA",
                                               "Satisfactorio", false}));
    // Header rows carry no state; every other row before the final one must read "Correcto".
    for (const Analisis::Fila& f : ch.Filas.mid(0, ch.Filas.size() - 1)) {
        if (f.Cabecera)
            EXPECT_TRUE(f.Estado.isEmpty()) << f.Clave.toStdString();
        else
            EXPECT_EQ(f.Estado, "Correcto") << f.Clave.toStdString();
    }
    // The order of the first rows: general keys, counts, then the first input's data and its first
    // set.
    const QStringList primeras = {"Usuario",     "Titulo",     "Observaciones", "NEntradas",
                                  "NSalidas",    "NReglas",    "E0General",     "E0NUyO",
                                  "E0UD",        "E0NVCrisps", "E0VCrisps",     "E0Dif",
                                  "E0TipoDif",   "E0PBasicos", "E0NConjDif",    "E0General0",
                                  "E0Etiqueta0", "E0Tipo0",    "E0PBasicos0"};
    for (int i = 0; i < primeras.size(); ++i)
        EXPECT_EQ(ch.Filas.at(i).Clave, primeras.at(i));
    // Check only: no progress window; one second after each general step, once more after
    // the inputs' count, and after the one input, output and each of the three rules while
    // the bar is below its share.
    EXPECT_EQ(proceso.VecesMostrada(), 0);
    // Twelve one-second waits. The empty system at 457 waits seven times, and the five extra are
    // the input, the output and the three rules.
    EXPECT_EQ(espera.Esperas(), QList<int>(12, 1));

    // Loading: no pauses, the progress window shows the reading and closes.
    Analisis::Chequeo carga;
    // The first argument true loads into the progress window. The wait list size staying at 12
    // shows this run adds no pauses.
    carga.CargarYChequear(true, Ruta("base.QOR"), error, mensaje);
    EXPECT_FALSE(error);
    // The waits recorded here still come from the check-only run above, since espera is shared.
    EXPECT_EQ(espera.Esperas().size(), 12);
    EXPECT_EQ(proceso.Textos(), QStringList({"Cargando archivo..."}));
    EXPECT_EQ(proceso.Anchos(), QList<int>({3825}));
    EXPECT_FALSE(proceso.Visible());
}

TEST_F(ChequeoArchivo, SistemaSinVariablesEsperaSieteVeces) {
    Sistema vacio;
    // An empty system, no inputs, outputs or rules, written with a basic inference engine.
    vacio.MotorInferencia = MotorBasico();
    ASSERT_TRUE(Files::EscribirSistema(vacio, Ruta("v.QOR")));
    EsperaInstantanea espera;
    Analisis::Chequeo ch;
    bool error = true;
    QString mensaje;
    ch.CargarYChequear(false, Ruta("v.QOR"), error, mensaje);
    EXPECT_FALSE(error);
    EXPECT_EQ(espera.Esperas().size(), 7);
}

TEST_F(ChequeoArchivo, BusquedasRecortanLosNombresGuardados) {
    Analisis::Chequeo ch;
    ch.SistemaLeido = Calefactor();
    // The stored name has leading spaces and lower case, so the searches must trim and ignore
    // case.
    ch.SistemaLeido.Entradas[0].Nombre = QStringLiteral("  temperatura");
    // -5 is a sentinel: a failed search must leave the index untouched.
    int indice = -5;
    EXPECT_FALSE(ch.BuscarVariable(CLASE_ENTRADA, "POTENCIA", indice));
    EXPECT_EQ(indice, -5);
    EXPECT_TRUE(ch.BuscarVariable(CLASE_ENTRADA, " Temperatura ", indice));
    EXPECT_EQ(indice, 0);
    EXPECT_EQ(ch.SistemaLeido.Entradas[0].Nombre.texto().left(12), "temperatura ");
    EXPECT_TRUE(ch.BuscarVariable(CLASE_SALIDA, "potencia", indice));
    // A class value of 2 finds no variable, even for a name the heater's output has.
    EXPECT_FALSE(ch.BuscarVariable(2, "potencia", indice));
    // Label searches ignore case. FRIA is not among output 0's labels, and output 7 does not
    // exist.
    EXPECT_TRUE(ch.BuscarEtiqueta(CLASE_SALIDA, 0, "media"));
    EXPECT_FALSE(ch.BuscarEtiqueta(CLASE_SALIDA, 0, "FRIA"));
    EXPECT_FALSE(ch.BuscarEtiqueta(CLASE_SALIDA, 7, "MEDIA"));
}

// A failed pass after a good one leaves the good system where it was, and a run asked to
// stop ends without marking any row.
TEST_F(ChequeoArchivo, DetenerNoMarcaNada) {
    Analisis::Chequeo ch;
    // Detener is set before the run starts, so the run stops at once and reports an error.
    ch.Detener = true;
    bool error = false;
    QString mensaje;
    ch.CargarYChequear(true, Ruta("base.QOR"), error, mensaje);
    EXPECT_TRUE(error);
    // -1 means no row was marked as the failing one.
    EXPECT_EQ(ch.FilaFallida(), -1);
    for (const Analisis::Fila& f : ch.Filas)
        EXPECT_NE(f.Estado, Analisis::EstadoIncorrecto);
}

} // namespace

// The rows a check run reports for stored files (one that passes, one that fails at a rule's
// label) are exactly the recorded ones: no change to how the file is read may change what
// the user is shown.
TEST(FilasDeChequeo, LasFilasDeArchivosGuardadosNoCambian) {
    // Each name has a .QOR file and a .filas file with the rows recorded for it under
    // QOR_TEST_DATA.
    for (const char* nombre : {"ventilacion", "ventilacion-fallo"}) {
        const QString base = QStringLiteral(QOR_TEST_DATA "/") + QLatin1String(nombre);
        QFile esperado(base + QStringLiteral(".filas"));
        ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << nombre;
        Sistema s;
        QList<Analisis::Fila> filas;
        QString mensaje;
        const bool ok = Analisis::CargarSistema(base + QStringLiteral(".QOR"), s, &filas, &mensaje);
        // The first line holds the load result and the message. Each row then adds a line with
        // Clave, Texto, Icono, Estado and Cabecera separated by '|'.
        QString texto = QStringLiteral("%1|%2\n").arg(ok).arg(mensaje);
        for (const Analisis::Fila& f : filas)
            texto += f.Clave + QLatin1Char('|') + f.Texto + QLatin1Char('|') + f.Icono +
                     QLatin1Char('|') + f.Estado + QLatin1Char('|') + QString::number(f.Cabecera) +
                     QLatin1Char('\n');
        // Any change in a row's text, icon, state or order shows up as a text difference against
        // the recorded file.
        EXPECT_EQ(texto, QString::fromUtf8(esperado.readAll())) << nombre;
    }
}
