/*
 * Checks how SubMain reads its settings file, rewrites it and falls back when it is bad, how it
 * logs to a file with one section per day, how it cleans a command line, and the order in which
 * Main starts the program. Ajustes resets OpcionesActuales to its defaults and pins the clock
 * through FijarReloj, restoring the previous clock afterwards, so the day section read back is
 * predictable. Arranque builds on it with AplicacionFalsa, whose overrides append a token for each
 * call. A test can then compare the whole start-up sequence as one list, and read the day's log
 * keys with APIs::LeerINI, where "?" means the key is absent.
 */
#include "common/APIs.h"
#include "common/Plataforma.h"
#include "model/Kernel.h"
#include "shell/SubMain.h"
#include "geometry/Graphs.h"
#include "support/Dobles.h"

#include <QDate>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace SubMain;

namespace {

// Gives an empty string when the file cannot be opened, and turns CRLF into LF so comparisons do
// not depend on line endings.
QString Leer(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Truncates first; a failed open stops only this helper, since an ASSERT in a void function
// returns from it, and the calling test goes on.
void Escribir(const QString& ruta, const QString& texto) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto.toUtf8());
}

class Ajustes : public ::testing::Test {
protected:
    // Options start from their defaults and the clock is pinned, so every log write in a test
    // lands in the same day's section.
    void SetUp() override {
        OpcionesActuales = Opciones{};
        anteriorReloj = FijarReloj([] { return QDate(2026, 12, 12); });
    }
    void TearDown() override { FijarReloj(anteriorReloj); }
    CarpetaProgramaTemporal carpeta;
    std::function<QDate()> anteriorReloj;
};

} // namespace

TEST_F(Ajustes, SinArchivoSeEscribenLosValoresPorDefectoEnSuOrdenYSeRegistra) {
    // A non-default value set before loading shows that a missing file resets it to 2 instead of
    // keeping what was in memory.
    OpcionesActuales.MaxVentanasEntrada = 9;
    CargarINI();

    // Empty lines and padding are dropped before comparing, but the order of sections and keys
    // must still match: fifteen empty recent keys, ARCHIVO, USUARIO and then TITULO numbered 1 to
    // 5, followed by the memory and graphics sections.
    const QStringList lineas = Leer(RutaINI()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList esperadas{QStringLiteral("[RECIENTES]")};
    for (const char* k : {"ARCHIVO", "USUARIO", "TITULO"})
        for (int i = 1; i <= 5; ++i)
            esperadas << QStringLiteral("%1#%2=").arg(QLatin1String(k)).arg(i);
    esperadas << QStringLiteral("[GESTIÓN DE MEMORIA]") << QStringLiteral("Nº MAX. VENTANAS ENTRADA=2")
              << QStringLiteral("Nº MAX. VENTANAS SALIDA=2") << QStringLiteral("[GRÁFICOS]")
              << QStringLiteral("Nº DIVISIONES VERTICALES=10")
              << QStringLiteral("Nº DIVISIONES HORIZONTALES=4");
    QStringList limpias;
    for (const QString& l : lineas)
        if (!l.trimmed().isEmpty())
            limpias << l.trimmed();
    EXPECT_EQ(limpias, esperadas);

    EXPECT_EQ(OpcionesActuales.MaxVentanasEntrada, 2);
    EXPECT_EQ(OpcionesActuales.DivisionesVerticales, 10);
    EXPECT_EQ(OpcionesActuales.DivisionesHorizontales, 4);
    // Empty slots read back empty; a user slot is a fixed 50-character field, so an empty one is
    // 50 spaces.
    EXPECT_EQ(OpcionesActuales.ArchivosRecientes[3], QString());
    EXPECT_EQ(OpcionesActuales.UsuariosRecientes[1].texto(), QString(50, QLatin1Char(' ')));

    // The log records the generation under INICIALIZACIÓN in the pinned day's section; "?" would
    // mean the key was never written.
    EXPECT_EQ(APIs::LeerINI(RutaRegistro(), SeccionDia(QDate(2026, 12, 12)),
                            QStringLiteral("INICIALIZACIÓN"), QStringLiteral("?")),
              QStringLiteral("<< NO SE ENCUENTRA EL ARCHIVO DE INICIALIZACIÓN QOR.INI, POR TANTO "
                             "SE PROCEDE A SU GENERACIÓN POR DEFECTO >>"));
}

TEST_F(Ajustes, NumerosSinSentidoTomanSuValorPorDefecto) {
    // Each value of "Nº MAX. VENTANAS ENTRADA" and what it gives; the other numbers stay valid.
    const struct {
        const char* valor;
        int esperado;
    } casos[] = {{"0", 2},      {"-1", 2},     {"abc", 2}, {"", 2},        {"3", 3},
                 {"99999", 2}, {"2,5", 2},    {"3.4", 3}, {"32767", 32767}};
    for (const auto& c : casos) {
        Escribir(RutaINI(), QStringLiteral("[GESTIÓN DE MEMORIA]\nNº MAX. VENTANAS ENTRADA=%1\n"
                                           "[GRÁFICOS]\nNº DIVISIONES VERTICALES=7\n")
                                .arg(QString::fromUtf8(c.valor)));
        // Reset each round so an earlier case's value cannot hide a fallback.
        OpcionesActuales = Opciones{};
        CargarINI();
        EXPECT_EQ(OpcionesActuales.MaxVentanasEntrada, c.esperado) << c.valor;
        EXPECT_EQ(OpcionesActuales.DivisionesVerticales, 7) << c.valor;
        // The horizontal key is absent from the file, so it takes its default of 4.
        EXPECT_EQ(OpcionesActuales.DivisionesHorizontales, 4) << c.valor;
    }
}

TEST_F(Ajustes, SinSeccionDeRecientesLasRanurasGuardanInterrogaciones) {
    // With no recent section at all, unlike a missing file, the slots hold "?": a user slot is "?"
    // padded to 50 characters and a title slot is 80 characters wide.
    Escribir(RutaINI(), QStringLiteral("[GRÁFICOS]\nNº DIVISIONES VERTICALES=5\n"));
    CargarINI();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(OpcionesActuales.ArchivosRecientes[i], QStringLiteral("?"));
        EXPECT_EQ(OpcionesActuales.UsuariosRecientes[i].texto(),
                  QStringLiteral("?") + QString(49, QLatin1Char(' ')));
        EXPECT_EQ(OpcionesActuales.TitulosRecientes[i].texto().size(), 80);
    }
    // An existing file is not rewritten with defaults.
    EXPECT_FALSE(Leer(RutaINI()).contains(QStringLiteral("ARCHIVO#1")));
}

// A settings file that is not text, or from which no key can be read, is replaced by the
// defaults and the log says so, as for a missing file.
TEST_F(Ajustes, UnArchivoQueNoSeLeeSeRegeneraComoUnoQueFalta) {
    // Loading with no file writes the default text, kept here as what each unreadable case must be
    // replaced by.
    CargarINI();
    const QString porDefecto = Leer(RutaINI());
    // 2048 bytes from a fixed formula, so the content is the same on every run.
    QByteArray binario;
    for (int i = 0; i < 2048; ++i)
        binario.append(char((i * 131 + 7) % 256));
    const QByteArray casos[] = {
        binario,
        QStringLiteral("[GRÁFICOS]\nNº DIVISIONES VERTICALES=7\n").toUtf8() +
            QByteArray("\0\1\2", 3), // a valid key, then bytes no text holds
        QByteArray("esto no es un archivo de ajustes\n[OTRA]\nclave=valor\n"),
    };
    for (const QByteArray& c : casos) {
        QFile f(RutaINI());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c);
        f.close();
        // The log is removed each round so the message read back comes from this load.
        QFile::remove(RutaRegistro());
        OpcionesActuales = Opciones{};
        CargarINI();
        // The whole file becomes the default text, and the slots are empty rather than "?".
        EXPECT_EQ(Leer(RutaINI()), porDefecto) << c.left(40).toStdString();
        EXPECT_EQ(OpcionesActuales.DivisionesVerticales, 10);
        EXPECT_EQ(OpcionesActuales.ArchivosRecientes[1], QString());
        EXPECT_EQ(APIs::LeerINI(RutaRegistro(), SeccionDia(QDate(2026, 12, 12)),
                                QStringLiteral("INICIALIZACIÓN"), QStringLiteral("?")),
                  QStringLiteral("<< NO SE PUEDE LEER EL ARCHIVO DE INICIALIZACIÓN QOR.INI, POR "
                                 "TANTO SE PROCEDE A SU GENERACIÓN POR DEFECTO >>"));
    }
}

// Slots read from missing keys are written back empty, never as "?".
TEST_F(Ajustes, LosRecientesQueFaltabanNoSeEscribenComoInterrogaciones) {
    Escribir(RutaINI(), QStringLiteral("[GRÁFICOS]\nNº DIVISIONES VERTICALES=5\n"));
    // After this load the recent slots hold "?" in memory, as the previous test shows; saving must
    // still write them empty.
    CargarINI();
    OpcionesActuales.ArchivosRecientes[2] = QStringLiteral("/a/dos.QOR");
    ASSERT_TRUE(GuardarArchivosRecientes());
    const QString texto = Leer(RutaINI());
    EXPECT_FALSE(texto.contains(QStringLiteral("=?"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("ARCHIVO#1=\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ARCHIVO#2=/a/dos.QOR\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Nº DIVISIONES VERTICALES=5")));
}

TEST_F(Ajustes, LosRecientesSeEscribenLosCincoYLasDemasClavesSeConservan) {
    CargarINI();
    OpcionesActuales.ArchivosRecientes[1] = QStringLiteral("/a/uno.QOR");
    OpcionesActuales.ArchivosRecientes[4] = QStringLiteral("/b/cuatro.QOR");
    ASSERT_TRUE(GuardarArchivosRecientes());
    // Saved and loaded back, slots 1 and 4 come out as set and the rest as they were, while the
    // untouched MaxVentanasSalida keeps its default of 2.
    Opciones antes = OpcionesActuales;
    OpcionesActuales = Opciones{};
    CargarINI();
    EXPECT_EQ(OpcionesActuales.ArchivosRecientes, antes.ArchivosRecientes);
    EXPECT_EQ(OpcionesActuales.MaxVentanasSalida, 2);
}

TEST_F(Ajustes, ElRegistroLlevaUnaSeccionPorDiaYUnaClavePorOperacion) {
    // Two writes of the same operation on the same day, then one on the next day.
    EscribirRegistro(QStringLiteral("Inicio"), QStringLiteral("Satisfactorio"));
    EscribirRegistro(QStringLiteral("Inicio"), QStringLiteral("Satisfactorio"));
    FijarReloj([] { return QDate(2026, 12, 13); });
    EscribirRegistro(QStringLiteral("Inicio"), QStringLiteral("Satisfactorio"));

    const QString texto = Leer(RutaRegistro());
    const QString dia1 = SeccionDia(QDate(2026, 12, 12));
    const QString dia2 = SeccionDia(QDate(2026, 12, 13));
    EXPECT_NE(dia1, dia2);
    // The second same-day write leaves a single INICIO key in its section, so there are two in all
    // for two days, with the key upper-cased.
    EXPECT_EQ(texto.count(QStringLiteral("\nINICIO")), 2) << qPrintable(texto);
    // The file opens with its title section, followed by a line of 45 "=" signs.
    EXPECT_TRUE(texto.startsWith(QStringLiteral("[REGISTRO DEL BREMLAT (QOR)]\n=") +
                                 QString(44, QLatin1Char('='))))
        << qPrintable(texto);
    // Day sections follow the order they were written.
    EXPECT_LT(texto.indexOf(QLatin1Char('[') + dia1 + QLatin1Char(']')),
              texto.indexOf(QLatin1Char('[') + dia2 + QLatin1Char(']')));
    // Values are upper-cased and wrapped in << >>.
    EXPECT_TRUE(texto.contains(QStringLiteral("<< SATISFACTORIO >>")));
}

// Outer blanks go and only the first two double quotes are removed, wherever they stand; for
// example ' "a"b"c" ' is trimmed to '"a"b"c"', and dropping its first two quotes leaves 'ab"c"'.
TEST(LineaComandos, QuitaBlancosYLasDosPrimerasComillas) {
    const struct {
        const char* linea;
        const char* esperado;
    } casos[] = {
        {"  /home/ana/Motor.QOR  ", "/home/ana/Motor.QOR"},
        {"\"/home/ana/mis sistemas/Motor.QOR\"", "/home/ana/mis sistemas/Motor.QOR"},
        {" \"a\"b\"c\" ", "ab\"c\""},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LineaComandos(QString::fromUtf8(c.linea)), QString::fromUtf8(c.esperado))
            << c.linea;
}

namespace {

// Records what the start-up asks of the windows.
class AplicacionFalsa : public Aplicacion {
public:
    // Each override appends a token to Llamadas, while OtraCopia, ModuloQueFalla and
    // ResultadoAnalisis steer what Main sees.
    QStringList Llamadas;
    bool OtraCopia = false;
    QString ModuloQueFalla;
    bool ResultadoAnalisis = true;

    void CursorEspera(bool Activo) override { Llamadas << (Activo ? "Reloj" : "Flecha"); }
    void MostrarInicializacion() override { Llamadas << "Splash"; }
    void PasoInicializacion(const QString& Texto) override { Llamadas << Texto; }
    // Widths appear in the list as plain numbers.
    void AnchoInicializacion(int Twips) override { Llamadas << QString::number(Twips); }
    void CerrarInicializacion() override { Llamadas << "CerrarSplash"; }
    void ProcesarEventos() override {}
    QString CrearPrincipal() override {
        // The settings are in memory before the main window exists.
        Llamadas << QStringLiteral("Principal(%1)").arg(OpcionesActuales.DivisionesVerticales);
        return QStringLiteral("Titulo");
    }
    bool InstanciaPrevia(const QString& Titulo) override {
        Llamadas << "Instancia " + Titulo;
        return OtraCopia;
    }
    void CrearModulo(const QString& Modulo) override {
        // Throws before recording, so the failing module gets no "Crear" entry.
        if (Modulo == ModuloQueFalla)
            throw ErrorEjecucion{QStringLiteral("Desbordamiento"), 6};
        Llamadas << "Crear " + Modulo;
    }
    void MostrarPrincipal() override { Llamadas << "MostrarPrincipal"; }
    bool Analisis(bool ConCarga, const QString& Fichero) override {
        // The bool prints as 1 or 0, so a load request reads "Analisis 1 " followed by the path.
        Llamadas << QStringLiteral("Analisis %1 %2").arg(ConCarga).arg(Fichero);
        return ResultadoAnalisis;
    }
    void CargarSistema() override { Llamadas << "CargarSistema"; }
    void Terminar() override { Llamadas << "Terminar"; }
};

class Arranque : public Ajustes {
protected:
    // ArchivoActual is cleared before and after so no open system leaks between tests; the file
    // sets vertical divisions to 8, which CrearPrincipal records as "Principal(8)".
    void SetUp() override {
        Ajustes::SetUp();
        Kernel::ArchivoActual = ArchivoSistema{};
        Escribir(RutaINI(), QStringLiteral("[GRÁFICOS]\nNº DIVISIONES VERTICALES=8\n"));
    }
    void TearDown() override {
        Kernel::ArchivoActual = ArchivoSistema{};
        Ajustes::TearDown();
    }
    // Reads a key from the pinned day's log section, giving "?" when it is absent.
    QString Registro(const QString& clave) {
        return APIs::LeerINI(RutaRegistro(), SeccionDia(QDate(2026, 12, 12)), clave,
                             QStringLiteral("?"));
    }
    AplicacionFalsa app;
};

} // namespace

TEST_F(Arranque, SigueSuOrdenFijoYRegistraElInicio) {
    EXPECT_EQ(Main(app, QString()), MAIN_ARRANCADO);
    // The numbers are the widths passed to AnchoInicializacion after each step, rising to 4500 at
    // the end; the instance check comes right after the main window is made and before any module.
    const QStringList esperadas{
        "Reloj", "Splash", "Cargando: Módulo [Inicio -> QOR.INI...]", "675", "Principal(8)",
        "Instancia Titulo", "Cargando: Módulo [Análisis...]", "Crear Análisis", "1575",
        "Cargando: Módulo [General...]", "Crear General", "2025",
        "Cargando: Módulo [Entradas...]", "Crear Entradas", "2925",
        "Cargando: Módulo [Salidas...]", "Crear Salidas", "3375",
        "Cargando: Módulo [Inferencia...]", "Crear Inferencia", "3825",
        "Cargando: Módulo [Reglas...]", "Crear Reglas", "4275",
        "Cargando: Módulo [Principal...]", "MostrarPrincipal", "4500", "CerrarSplash", "Flecha"};
    EXPECT_EQ(app.Llamadas, esperadas);
    EXPECT_EQ(Registro(QStringLiteral("INICIO")), QStringLiteral("<< SATISFACTORIO >>"));
}

TEST_F(Arranque, ElArchivoDeLaLineaDeComandosSeCargaSoloSiExiste) {
    const QString ruta = carpeta.Ruta(QStringLiteral("mi sistema.QOR"));
    Escribir(ruta, QStringLiteral("[GENERAL]\n"));

    // Missing, or no regular file (a FIFO would hang the load, a folder or a dangling link
    // is no file): nothing happens and nothing is said (no message box is scripted).
    const QString fifo = carpeta.Ruta(QStringLiteral("tuberia.QOR"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString enlace = carpeta.Ruta(QStringLiteral("roto.QOR"));
    ASSERT_TRUE(QFile::link(carpeta.Ruta(QStringLiteral("nada.QOR")), enlace));
    // Each path is quoted as a command line would give it, and each round gets a fresh
    // GuionMensajes with nothing scripted.
    for (const QString& r :
         {carpeta.Ruta(QStringLiteral("otro.QOR")), fifo, enlace, carpeta.Ruta()}) {
        GuionMensajes mensajes;
        Main(app, QStringLiteral("\"") + r + "\"");
        EXPECT_FALSE(app.Llamadas.join(',').contains(QStringLiteral("Analisis")))
            << r.toStdString();
        EXPECT_TRUE(Kernel::ArchivoActual.Ruta.isEmpty());
    }
    // Failing its check: no system, start-up still logged as satisfactory.
    app.Llamadas.clear();
    app.ResultadoAnalisis = false;
    // Quotes and outer blanks are stripped before the path reaches Analisis, where the 1 is the
    // load flag.
    Main(app, QStringLiteral(" \"") + ruta + QStringLiteral("\" "));
    EXPECT_TRUE(app.Llamadas.contains(QStringLiteral("Analisis 1 ") + ruta));
    EXPECT_FALSE(app.Llamadas.contains(QStringLiteral("CargarSistema")));
    EXPECT_FALSE(Kernel::ArchivoActual.Abierto);
    EXPECT_EQ(Registro(QStringLiteral("INICIO")), QStringLiteral("<< SATISFACTORIO >>"));
    // Passing it: loaded as an unchanged file, after the main window is shown.
    app.Llamadas.clear();
    app.ResultadoAnalisis = true;
    // An unquoted path works too.
    Main(app, ruta);
    EXPECT_GT(app.Llamadas.indexOf(QStringLiteral("Analisis 1 ") + ruta),
              app.Llamadas.indexOf(QStringLiteral("MostrarPrincipal")));
    EXPECT_EQ(app.Llamadas.last(), QStringLiteral("CargarSistema"));
    EXPECT_TRUE(Kernel::ArchivoActual.Abierto);
    EXPECT_FALSE(Kernel::ArchivoActual.Nuevo);
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
    EXPECT_EQ(Kernel::ArchivoActual.Ruta, ruta);
    // Not added to the recent files.
    EXPECT_NE(OpcionesActuales.ArchivosRecientes[1], ruta);
}

TEST_F(Arranque, UnaSegundaCopiaTerminaAntesDeCrearVentanasYSinRegistrarElInicio) {
    // Main stops after the instance check, before any module is created.
    app.OtraCopia = true;
    EXPECT_EQ(Main(app, QString()), MAIN_COPIA_EXTRA);
    EXPECT_FALSE(app.Llamadas.join(',').contains(QStringLiteral("Crear")));
    EXPECT_FALSE(app.Llamadas.contains(QStringLiteral("MostrarPrincipal")));
    EXPECT_EQ(app.Llamadas.last(), QStringLiteral("Terminar"));
    EXPECT_EQ(Registro(QStringLiteral("INICIO")), QStringLiteral("?"));
}

TEST_F(Arranque, UnErrorDuranteElArranqueLoMuestraLoRegistraYTermina) {
    app.ModuloQueFalla = QStringLiteral("Salidas");
    GuionMensajes mensajes;
    // The message carries the error's text and number; the failure in Salidas comes after Entradas
    // was created.
    mensajes.Esperar(QStringLiteral("Desbordamiento - 6"), 16, QStringLiteral("Error al cargar la aplicación"),
                     1);
    EXPECT_EQ(Main(app, QString()), MAIN_ERROR);
    EXPECT_EQ(mensajes.Pendientes(), 0);
    EXPECT_FALSE(app.Llamadas.contains(QStringLiteral("MostrarPrincipal")));
    // The splash still closes, after the last module that was created.
    const int splash = int(app.Llamadas.indexOf(QStringLiteral("CerrarSplash")));
    EXPECT_GT(splash, app.Llamadas.indexOf(QStringLiteral("Crear Entradas")));
    EXPECT_EQ(app.Llamadas.last(), QStringLiteral("Terminar"));
    // The error is logged upper-cased under ERROR GENERAL, and no INICIO key is written.
    EXPECT_EQ(Registro(QStringLiteral("ERROR GENERAL")), QStringLiteral("<< DESBORDAMIENTO - 6 >>"));
    EXPECT_EQ(Registro(QStringLiteral("INICIO")), QStringLiteral("?"));
}

TEST_F(Arranque, UnaCarpetaDelProgramaSinEscrituraNoImpideArrancar) {
    // Skipped where write permission cannot be removed.
    CarpetaSoloLectura bloqueada;
    if (!bloqueada.Bloquear())
        GTEST_SKIP() << "no se puede quitar el permiso de escritura aquí";
    // The previous folder is restored right after Main, before any expectation runs.
    const QString antes = Plataforma::FijarCarpetaPrograma(bloqueada.Ruta(QStringLiteral(".")));
    OpcionesActuales = Opciones{};
    // Set to a non-default value before start-up; it comes back as 2, so the settings are reset
    // even though the folder cannot be written.
    OpcionesActuales.MaxVentanasSalida = 7;
    const int resultado = Main(app, QString());
    Plataforma::FijarCarpetaPrograma(antes);
    EXPECT_EQ(resultado, MAIN_ARRANCADO);
    EXPECT_EQ(OpcionesActuales.MaxVentanasSalida, 2);
    EXPECT_EQ(OpcionesActuales.DivisionesVerticales, 10);
    EXPECT_TRUE(app.Llamadas.contains(QStringLiteral("MostrarPrincipal")));
}

TEST_F(Ajustes, LasDivisionesLeidasRigenLosDibujos) {
    Escribir(RutaINI(), QStringLiteral("[GRÁFICOS]\nNº DIVISIONES VERTICALES=7\n"
                                       "Nº DIVISIONES HORIZONTALES=3\n"));
    CargarINI();
    // The divisions read from the file, 7 vertical and 3 horizontal, are the ones drawing uses.
    EXPECT_EQ(AjustesEnVigor(), (Graphs::AjustesDibujo{7, 3}));
}
