/*
 * Tests the list formatting and parsing helpers in Files, the writing of a Sistema to a .QOR text
 * file, and reading those files back through Analisis::CargarSistema. The Escritor fixture gives
 * each test its own temporary folder, and its tests look at the written text line by line or
 * compare whole files. GuardarSistema writes from the shared Kernel::SistemaActual, so the test
 * that uses it clears that state afterwards. The last test loads the sample files from the
 * QOR_EXAMPLES folder and compares each one with the system built in code.
 */
#include "files/Analisis.h"
#include "files/Files.h"
#include "files/SistemasPrueba.h"
#include "model/Kernel.h"
#include "support/Dobles.h"
#include "support/EstadoGlobal.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace SistemasPrueba;

namespace {

// Lists are bracketed and joined with "; ", and the decimal sign follows the current locale: a
// comma by default here. Values keep at most four decimals, so 1.001 and -1.0015 come out as they
// are. An empty list gives an empty string, not "[]".
TEST(ListasArchivo, FormatoDeValores) {
    EXPECT_EQ(Files::ListaValores({-1.001, 1.001}), "[-1,001; 1,001]");
    EXPECT_EQ(Files::ListaValores({0, 0.5, -1.0015}), "[0; 0,5; -1,0015]");
    // Exact halves go to the even last digit; whole numbers carry no decimals.
    EXPECT_EQ(Files::ListaValores({0.03125, 0.09375, 2}), "[0,0312; 0,0938; 2]");
    EXPECT_EQ(Files::ListaValores({}), "");
    {
        // The English locale lasts only as long as this inner block, so with it the same values
        // come out with a point as the decimal sign.
        LocaleFijo ingles(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(Files::ListaValores({-1.001, 1.001}), "[-1.001; 1.001]");
    }
}

// With five points, codes 10, 13, 15, 20 and 23 write only the first four, while 16, 24 and 99
// write all five. Code 14 with only three points gives an empty string.
TEST(ListasArchivo, ListaPuntosSegunForma) {
    const QList<double> cinco{1, 2, 3, 4, 5};
    for (int codigo : {10, 13, 15, 20, 23})
        EXPECT_EQ(Files::ListaPuntos(cinco, codigo), "[1; 2; 3; 4]") << codigo;
    for (int codigo : {16, 24, 99})
        EXPECT_EQ(Files::ListaPuntos(cinco, codigo), "[1; 2; 3; 4; 5]") << codigo;
    EXPECT_EQ(Files::ListaPuntos(QList<double>{1, 2, 3}, 14), "");
}

// One LeerLista call: the text, the mode, the count of values asked for, the limits the mode
// checks against, and whether an error is expected.
struct CasoLista {
    const char* texto;
    int modo;
    int num;
    QList<double> limites;
    bool error;
    QList<double> valores; // expected on success
};

TEST(ListasArchivo, LeerListaPorModo) {
    const QList<double> u{-1.001, 1.001};
    const QList<double> diez{0, 10};
    const QList<double> pares{0, 2, 6, 8};
    const CasoLista casos[] = {
        {"[0; 1]", 1, 2, {}, false, {0, 1}},
        {"[1; 0]", 1, 2, {}, true, {}},
        {"[0; 0]", 1, 2, {}, false, {0, 0}},
        {"[0 ; 1 ]", 1, 2, {}, false, {0, 1}},
        {"[0; 1; 7]", 1, 2, {}, false, {0, 1}},
        {"[0; 1]", 1, 3, {}, true, {}},
        {"[0,5; 1.5]", 1, 2, {}, false, {0.5, 1.5}}, // both decimal signs
        {"[1.0025; -1.0025]", 2, 2, u, false, {1.0025, -1.0025}},
        {"[1.0035; 0]", 2, 2, u, true, {}},
        {"[0; -1.0035]", 2, 2, u, true, {}},
        {"[1; 2; 2; 3]", 0, 4, diez, false, {1, 2, 2, 3}},
        {"[1; 3; 2; 4]", 0, 4, diez, true, {}},
        {"[-5; 1; 2; 3]", 0, 4, diez, true, {}},
        {"[1; 2; 3; 50]", 0, 4, diez, true, {}},
        {"[1; 0,5; 7; 0,5]", 4, 4, pares, false, {1, 0.5, 7, 0.5}},
        {"[2; 0,5; 7; 0,5]", 4, 4, pares, true, {}},
        {"[1; 1,5; 7; 0,5]", 4, 4, pares, true, {}},
        {"[7; 0,5; 1; 0,5]", 4, 4, pares, true, {}},
        {"[1; 0,5; 4; 0,5]", 4, 4, pares, true, {}}, // abscissa in the core
        {"0; 1", 1, 2, {}, true, {}},
        {"", 1, 1, {0, 1}, true, {}},
        {"[0,5]", 3, 1, {0, 1}, false, {0.5}},
        {"[5]", 3, 1, {0, 1}, true, {}}, // one value is held to the limits whatever the mode
        {"[0,5]", 1, 2, {}, true, {}},
        {"[0,5", 3, 1, {0, 1}, true, {}},
        {";[0; 1]", 1, 2, {}, true, {}},
        {"[0; uno]", 1, 2, {}, true, {}},
        {"[0; 1]", 1, 0, {}, true, {}},
        {"[1.000,5; 2]", 1, 2, {}, true, {}}, // no grouping
    };
    // error starts false on each pass. The values are compared only when neither the case nor the
    // call reports an error.
    for (const CasoLista& c : casos) {
        QList<double> valores;
        bool error = false;
        Files::LeerLista(QString::fromUtf8(c.texto), c.modo, c.num, c.limites, valores, error);
        EXPECT_EQ(error, c.error) << c.texto << " modo " << c.modo << " n " << c.num;
        if (!c.error && !error) {
            EXPECT_EQ(valores, c.valores) << c.texto;
        }
    }
}

// Each test gets a new QTemporaryDir, and Ruta builds a file path inside it.
class Escritor : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Ruta(const QString& n) const { return dir.filePath(n); }
};

// An empty system still gets every block header with its row of '=' signs, 37, 36 and 34 long. The
// user name is written trimmed ("  Ana " becomes "Ana"). OpAND {3, 0.25} is written as "Producto
// Acotado" with parameter 0,25.
TEST_F(Escritor, SistemaVacioTieneLosBloquesYLaSeccionDelMotor) {
    Sistema s;
    s.Usuario = QStringLiteral("  Ana ");
    s.MotorInferencia = MotorBasico();
    s.MotorInferencia.OpAND = {3, 0.25};
    ASSERT_TRUE(Files::EscribirSistema(s, Ruta("vacio.QOR")));
    const QString esperado = QStringLiteral("[BLOQUE DE DATOS GENERALES DEL QOR]\n"
                                            "=%1\n"
                                            "[GENERAL]\n"
                                            "Usuario=Ana\n"
                                            "Título=\n"
                                            "Observaciones=\n"
                                            "NumEntradas=0\n"
                                            "NumSalidas=0\n"
                                            "NumReglas=0\n"
                                            "[BLOQUE DE VARIABLES DE ENTRADA]\n"
                                            "=%2\n"
                                            "[BLOQUE DE VARIABLES DE SALIDA]\n"
                                            "=%2\n"
                                            "[BLOQUE DE REGLAS - B.CONOCIMIENTO]\n"
                                            "=%3\n"
                                            "[BLOQUE DEL MOTOR DE INFERENCIA]\n"
                                            "=%3\n"
                                            "[MOTOR DE INFERENCIA]\n"
                                            "OpImplicacion=T-Minimo\n"
                                            "OpAgregacion=Maximo\n"
                                            "OpAg-P=0\n"
                                            "OpAND=Producto Acotado\n"
                                            "OpAnd-P=0,25\n"
                                            "OpOR=Maximo\n"
                                            "OpOr-P=0\n"
                                            "OpDifuminacion=Minimo\n"
                                            "OpDf-P=0\n")
                                 .arg(QString(37, QLatin1Char('=')), QString(36, QLatin1Char('=')),
                                      QString(34, QLatin1Char('=')));
    EXPECT_EQ(LeerTexto(Ruta("vacio.QOR")), esperado);
}

// The observations have their CR and LF each turned into a space ("dos\r\nlíneas" becomes "dos
// líneas"). Labels are written in capitals ("fria" becomes FRIA). Only the extended trapezoid
// writes NumPExtendidos and PExtendidos.
TEST_F(Escritor, SeccionesDeVariablesYReglas) {
    Sistema s = Calefactor();
    s.Entradas[0].Observaciones = QStringLiteral("dos\r\nlíneas");
    s.Entradas[0].ConjDifusos[1].Etiqueta = QStringLiteral("Templada");
    s.Entradas[0].UniversoDiscurso = {-1.001, 1.001};
    s.Entradas[0].ConjDifusos[0] = Conjunto(QStringLiteral("fria"), CD_TRAPECIO_EXTENDIDO, -1, -0.5,
                                            0, 0.5, {-0.75, 0.5, 0.25, 0.5});
    s.Reglas[0].Operador = OP_OR;
    s.Reglas[0].Antecedentes[0].OpNot = true;
    s.Reglas[1].Estado = ER_SEMIACTIVA;
    s.Salidas[0].Estado = EV_PASIVA;
    ASSERT_TRUE(Files::EscribirSistema(s, Ruta("c.QOR")));
    const QString texto = LeerTexto(Ruta("c.QOR"));
    const QStringList lineas = texto.split(QLatin1Char('\n'));
    // The input section in writing order.
    const int e0 = int(lineas.indexOf("[E0]"));
    ASSERT_GE(e0, 0);
    const QStringList esperadas = {
        "Estado=Activa",
        "Nombre=TEMPERATURA",
        "Unidades=Grados Celsius",
        "UndSigla=ºC",
        "Observaciones=dos  líneas",
        "UniversoDiscurso=[-1,001; 1,001]",
        "Secuencia=LINEAL",
        "NumVCrisps=25",
        "VCrisps=[0; 1,25; 2,5; 3,75; 5; 6,25; 7,5; 8,75; 10; 11,25; 12,5; 13,75; 15; 16,25; "
        "17,5; 18,75; 20; 21,25; 22,5; 23,75; 25; 26,25; 27,5; 28,75; 30]",
        "Difusor=Singleton",
        "PBasicos=[-0,0015; -0,0005; 0,0005; 0,0015]",
        "NumConjDifusos=3",
        "CD0_Etiqueta=FRIA",
        "CD0_Tipo=TrapecioExtendido",
        "CD0_PBasicos=[-1; -0,5; 0; 0,5]",
        "CD0_NumPExtendidos=2",
        "CD0_PExtendidos=[-0,75; 0,5; 0,25; 0,5]",
        "CD1_Etiqueta=TEMPLADA",
        "CD1_Tipo=Triangulo",
        "CD1_PBasicos=[14; 19,9995; 20,0005; 26]",
    };
    // QStringList::value gives an empty string past the end, so a short file fails the comparison
    // instead of reading out of range.
    for (int i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(lineas.value(e0 + 1 + i), esperadas.at(i));

    // Fixed offsets from the output header: the state on the first line, the defuzzifier seventh
    // and the set count eighth.
    const int s0 = int(lineas.indexOf("[S0]"));
    ASSERT_GE(s0, 0);
    EXPECT_EQ(lineas.value(s0 + 1), "Estado=Pasiva");
    EXPECT_EQ(lineas.value(s0 + 7), "Concresor=Centro de Gravedad (CoG)");
    EXPECT_EQ(lineas.value(s0 + 8), "NumConjDifusos=3");

    // OP_OR is written as "O" and OpNot as "Si". CON0_Activo=No comes from the Calefactor rule as
    // it is built.
    const int r0 = int(lineas.indexOf("[R0]"));
    ASSERT_GE(r0, 0);
    const QStringList regla = {
        "Estado=Activa",
        "Operador=O",
        "Observaciones=Con frío, potencia alta",
        "NumAntecedentes=1",
        "NumConsecuentes=1",
        "ANT0_Activo=Si",
        "ANT0_Entrada=TEMPERATURA",
        "ANT0_Etiqueta=FRIA",
        "ANT0_OpNot=Si",
        "CON0_Activo=No",
        "CON0_Salida=POTENCIA",
        "CON0_Etiqueta=ALTA",
        "CON0_OpNot=No",
    };
    for (int i = 0; i < regla.size(); ++i)
        EXPECT_EQ(lineas.value(r0 + 1 + i), regla.at(i));
    EXPECT_TRUE(lineas.contains("[R1]"));
    EXPECT_EQ(lineas.value(int(lineas.indexOf("[R1]")) + 1), "Estado=Semi-Activa");
}

// The file first holds a third input, [E2]. Saving a system without it to the same path must
// replace the whole file rather than overwrite only its start, and the result must still load.
TEST_F(Escritor, UnaEscrituraNuevaNoDejaSeccionesAnteriores) {
    Sistema tres = Ventilacion();
    tres.Entradas.append(tres.Entradas.at(0));
    tres.Entradas.last().Nombre = QStringLiteral("OTRA");
    ASSERT_TRUE(Files::EscribirSistema(tres, Ruta("s.QOR")));
    ASSERT_TRUE(LeerTexto(Ruta("s.QOR")).contains("[E2]"));
    Kernel::SistemaActual = Ventilacion();
    ASSERT_TRUE(Files::GuardarSistema(Ruta("s.QOR")));
    EXPECT_FALSE(LeerTexto(Ruta("s.QOR")).contains("[E2]"));
    Sistema leido;
    EXPECT_TRUE(Analisis::CargarSistema(Ruta("s.QOR"), leido));
    // The shared current system is cleared so that later tests do not start from Ventilacion.
    Kernel::LimpiarSistema(Kernel::SistemaActual);
}

TEST_F(Escritor, ProgresoDeLaEscritura) {
    // vista records the progress texts and widths reported while it exists: five messages, four
    // widths, and hidden at the end.
    VistaProcesoGrabada vista;
    ASSERT_TRUE(Files::EscribirSistema(Calefactor(), Ruta("p.QOR")));
    EXPECT_EQ(
        vista.Textos(),
        QStringList({"Almacenando datos generales...", "Almacenando conjunto de entradas...",
                     "Almacenando conjunto de salidas...", "Almacenando conjunto de reglas...",
                     "Almacenando motor de inferencia..."}));
    EXPECT_EQ(vista.Anchos(), QList<int>({900, 2250, 3600, 4500}));
    EXPECT_FALSE(vista.Visible());
}

// Each failed write must return false and leave the earlier a.QOR exactly as it was.
TEST_F(Escritor, UnFalloAlEscribirSeInformaYNoTocaElArchivo) {
    ASSERT_TRUE(Files::EscribirSistema(Calefactor(), Ruta("a.QOR")));
    const QString antes = LeerTexto(Ruta("a.QOR"));
    // A missing folder and a folder that cannot be written.
    EXPECT_FALSE(Files::EscribirSistema(Calefactor(), Ruta("no/existe/a.QOR")));
    QDir().mkdir(Ruta("ro"));
    QFile::setPermissions(Ruta("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The folder is probed first: where a file can still be created in it, as root can, the
    // read-only case is skipped.
    if (QFile f(Ruta("ro/x")); !f.open(QIODevice::WriteOnly)) { // root writes anywhere
        EXPECT_FALSE(Files::EscribirSistema(Calefactor(), Ruta("ro/a.QOR")));
    }
    // Write permission is given back so that the temporary folder can be removed.
    QFile::setPermissions(Ruta("ro"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(LeerTexto(Ruta("a.QOR")), antes);
}

// A number that is not finite wherever the file holds one: the file is not written (its own
// check would refuse it) and the old file stays as it was. A value the shape does not write
// changes nothing.
TEST_F(Escritor, UnNumeroNoFinitoNoSeEscribe) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* donde;
        std::function<void(Sistema&)> cambiar;
        bool escrito;
    } casos[] = {
        {"universo de una entrada", [&](Sistema& s) { s.Entradas[0].UniversoDiscurso[1] = inf; },
         false},
        {"universo de una salida", [&](Sistema& s) { s.Salidas[0].UniversoDiscurso[0] = -inf; },
         false},
        {"valor actual", [&](Sistema& s) { s.Entradas[0].VCrisps[0] = nan; }, false},
        {"estado de la secuencia", [&](Sistema& s) { s.Entradas[0].VCrisps[24] = inf; }, false},
        {"punto de un conjunto", [&](Sistema& s) { s.Salidas[0].ConjDifusos[1].PBasicos[2] = nan; },
         false},
        {"punto extendido",
         [&](Sistema& s) {
             ConjuntoDifuso& c = s.Entradas[0].ConjDifusos[0];
             c.Tipo = CD_TRAPECIO_EXTENDIDO;
             c.PExtendidos = {c.PBasicos[0], 0.5, inf, 0.5};
         },
         false},
        {"difusor", [&](Sistema& s) { s.Entradas[0].Difusor.PBasicos[3] = inf; }, false},
        {"parámetro de un operador", [&](Sistema& s) { s.MotorInferencia.OpAND.P = nan; }, false},
        {"valor que la forma no escribe",
         [&](Sistema& s) {
             ConjuntoDifuso& c = s.Entradas[0].ConjDifusos[0];
             ASSERT_NE(c.Tipo, CD_TRAPECIO_EXTENDIDO);
             c.PExtendidos = {inf, nan};
         },
         true},
    };
    // A good file is written first, so each refused write can be checked against its text.
    const QString ruta = Ruta("a.QOR");
    ASSERT_TRUE(Files::EscribirSistema(Calefactor(), ruta));
    const QString antes = LeerTexto(ruta);
    // Each case starts from a new Calefactor, so one change never carries over to the next case.
    for (const auto& c : casos) {
        Sistema s = Calefactor();
        c.cambiar(s);
        EXPECT_EQ(Files::EscribirSistema(s, ruta), c.escrito) << c.donde;
        if (!c.escrito) {
            EXPECT_TRUE(LeerTexto(ruta) == antes) << c.donde;
        }
        // After every case, written or refused, the folder holds only a.QOR, with no temporary or
        // leftover files.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.QOR"});
    }
}

// Writing a system and checking the file gives the same system back, and writing that one
// again gives the same text.
TEST_F(Escritor, IdaYVuelta) {
    // This system adds a lone "?" as units and a title with <, & and quotes, which must all come
    // back as written.
    Sistema conInterrogacion = Calefactor();
    conInterrogacion.Entradas[0].Unidades = QStringLiteral("?");
    conInterrogacion.Titulo = QStringLiteral("<Calefactor> & \"sala\"");
    // 25 crisp values of three integer digits and four decimals: a value over 254 characters,
    // which must come back whole.
    conInterrogacion.Entradas[0].UniversoDiscurso = Universo(-1000, 1000);
    // The values run from -987.6543 (i=0) up to -915.6543 (i=24) in steps of 3, all inside the
    // -1000..1000 universe.
    for (int i = 0; i < 25; ++i)
        conInterrogacion.Entradas[0].VCrisps[i] = R4(-987.6543 + 3 * i);
    const std::pair<const char*, Sistema> sistemas[] = {
        {"calefactor", Calefactor()},
        {"ventilacion", Ventilacion()},
        {"formas", Formas()},
        {"interrogacion", conInterrogacion},
    };
    for (const auto& [nombre, s] : sistemas) {
        const QString a = Ruta(QString::fromLatin1(nombre) + ".QOR");
        const QString b = Ruta(QString::fromLatin1(nombre) + "2.QOR");
        ASSERT_TRUE(Files::EscribirSistema(s, a)) << nombre;
        if (QLatin1String(nombre) == QLatin1String("interrogacion")) {
            const QString texto = LeerTexto(a);
            // The VCrisps line is measured from its newline to the next one, so more than 260
            // characters shows it was written as one long line.
            const qsizetype i = texto.indexOf("\nVCrisps=");
            EXPECT_GT(texto.indexOf('\n', i + 1) - i, 260);
        }
        Sistema leido;
        QList<Analisis::Fila> filas;
        // When loading fails, the message names the key of the last row read.
        ASSERT_TRUE(Analisis::CargarSistema(a, leido, &filas))
            << nombre << " falla en " << filas.last().Clave.toStdString();
        // The system read back must equal the one written, and writing it again must give
        // byte-for-byte the same text.
        EXPECT_TRUE(leido == s) << nombre;
        ASSERT_TRUE(Files::EscribirSistema(leido, b));
        EXPECT_EQ(LeerTexto(a), LeerTexto(b)) << nombre;
    }
}

} // namespace

namespace {

// The sample systems shipped with the program pass every check and hold what they were
// built from.
TEST(Ejemplos, CadaEjemploPasaTodasLasComprobaciones) {
    // Each sample file is paired with the system built in code that it must match.
    const std::pair<const char*, Sistema> ejemplos[] = {
        {"calefactor.QOR", Calefactor()},
        {"ventilacion.QOR", Ventilacion()},
        {"formas.QOR", Formas()},
    };
    for (const auto& [nombre, esperado] : ejemplos) {
        Sistema s;
        QList<Analisis::Fila> filas;
        // QOR_EXAMPLES gives the examples folder. On failure the key of the last row read is
        // shown, when there is a row.
        ASSERT_TRUE(Analisis::CargarSistema(QStringLiteral(QOR_EXAMPLES "/") + nombre, s, &filas))
            << nombre << (filas.isEmpty() ? "" : " falla en " + filas.last().Clave.toStdString());
        EXPECT_TRUE(s == esperado) << nombre;
    }
}

} // namespace
