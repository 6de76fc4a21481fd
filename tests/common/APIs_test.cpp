#include "common/APIs.h"
#include "support/Dobles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ArchivoINI : public ::testing::Test {
protected:
    QString Ruta(const QString& nombre = QStringLiteral("a.ini")) const {
        return carpeta.filePath(nombre);
    }
    void Crear(const QByteArray& bytes, const QString& nombre = QStringLiteral("a.ini")) {
        QFile f(Ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Contenido(const QString& nombre = QStringLiteral("a.ini")) const {
        QFile f(Ruta(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }
    QString Leer(const char* seccion, const char* clave) const {
        return APIs::LeerINI(Ruta(), QString::fromUtf8(seccion), QString::fromUtf8(clave),
                             QStringLiteral("?"));
    }
    QTemporaryDir carpeta;
};

TEST_F(ArchivoINI, LecturaComoLaLeeriaWindows) {
    const QString largo(300, QLatin1Char('x'));
    // CR LF, LF and a lone CR mixed; blanks around names and values; a line without "=";
    // keys before any section; repeated sections and keys (the first wins).
    Crear("\xEF\xBB\xBF"
          "suelta=nada\r\n"
          "[ General ]\r\n"
          "  Título = Motor de prueba  \r\n"
          "sin igual en esta línea\n"
          "Vacía=\n"
          "=======\n"
          "clave=primera\r"
          "CLAVE=segunda\n"
          "Nº DIVISIONES=7\n"
          "Largo=" +
          largo.toUtf8() +
          "\n"
          "Igual=a=b\n"
          "[ñandú]\n"
          "x=1\n"
          "[GENERAL]\n"
          "Otra=de la sección repetida\n"
          "Título=repetido\n");
    const struct {
        const char* seccion;
        const char* clave;
        QString esperado;
    } casos[] = {
        {"general", "título", QStringLiteral("Motor de prueba")},
        {"GENERAL", "TÍTULO", QStringLiteral("Motor de prueba")},
        {" General ", "Vacía", QString()},
        {"General", "", QStringLiteral("======")},
        {"General", "clave", QStringLiteral("primera")},
        {"General", "nº divisiones", QStringLiteral("7")},
        {"General", "Largo", largo},
        {"General", "Igual", QStringLiteral("a=b")},
        {"ÑANDÚ", "X", QStringLiteral("1")},
        {"General", "Otra", QStringLiteral("?")},
        {"General", "sin igual en esta línea", QStringLiteral("?")},
        {"General", "suelta", QStringLiteral("?")},
        {"", "suelta", QStringLiteral("?")},
        {"No hay", "x", QStringLiteral("?")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Leer(c.seccion, c.clave), c.esperado) << c.seccion << " / " << c.clave;
    EXPECT_TRUE(APIs::ExisteClaveINI(Ruta(), QStringLiteral("General"), QStringLiteral("Vacía")));
    EXPECT_FALSE(APIs::ExisteClaveINI(Ruta(), QStringLiteral("General"), QStringLiteral("Otra")));
}

TEST_F(ArchivoINI, ArchivoQueNoEsUtf8SeLeeComoWindows1252) {
    // "Título", "Nº" and the euro sign as files written on Windows hold them.
    Crear("[GENERAL]\r\nT\xEDtulo=Caf\xE9 \x80\r\nN\xBA=3\r\n");
    EXPECT_EQ(Leer("GENERAL", "Título"), QStringLiteral("Café €"));
    EXPECT_EQ(Leer("general", "Nº"), QStringLiteral("3"));
    // Writing keeps the other lines and turns the whole file into UTF-8.
    ASSERT_TRUE(APIs::EscribirINI(Ruta(), QStringLiteral("GENERAL"), QStringLiteral("Nº"),
                                  QStringLiteral("4")));
    EXPECT_EQ(Contenido(), QByteArray("[GENERAL]\r\nTítulo=Café €\r\nNº=4\r\n"));
}

// Each line is read in its own encoding: a line that is valid UTF-8 as UTF-8, any other as
// Windows-1252; the byte-order mark and the line ends change nothing.
TEST_F(ArchivoINI, CadaLineaSeLeeEnSuCodificacion) {
    Crear("\xEF\xBB\xBF[GENERAL]\r\n"
          "Título=según\r\n"
          "Nombre=TEMP\xFF\xFERATURA\r"
          "N\xBA=3\n"
          "Euro=\x80 €\n"
          "Fin=año");
    const struct {
        const char* clave;
        const char* esperado;
    } casos[] = {{"Título", "según"},
                 {"Nombre", "TEMPÿþRATURA"},
                 {"Nº", "3"},
                 {"Euro", "€ €"}, // a UTF-8 sequence in a line that is not UTF-8
                 {"Fin", "año"}};
    for (const auto& c : casos)
        EXPECT_EQ(Leer("general", c.clave), QString::fromUtf8(c.esperado)) << c.clave;
    // A write keeps every other line as it reads, now all in UTF-8.
    ASSERT_TRUE(APIs::EscribirINI(Ruta(), QStringLiteral("GENERAL"), QStringLiteral("Fin"),
                                  QStringLiteral("sí")));
    EXPECT_EQ(Contenido(), QByteArray("[GENERAL]\r\nTítulo=según\r\nNombre=TEMPÿþRATURA\r\n"
                                      "Nº=3\r\nEuro=€ €\r\nFin=sí\r\n"));
}

// In a line that is not valid UTF-8 only the bytes that begin no UTF-8 sequence are read as
// Windows-1252: a UTF-8 key keeps matching whatever bad byte its value holds.
TEST_F(ArchivoINI, UnByteInvalidoNoCambiaLasSecuenciasUtf8DeSuLinea) {
    const struct {
        QByteArray linea;
        const char* valor;
    } casos[] = {
        {"T\xC3\xADtulo=Caf\xC3\xA9 \xFF", "Café ÿ"},    // one bad byte
        {"T\xC3\xADtulo=a\xFF\r", "aÿ"},                 // ended by CR LF
        {"T\xC3\xADtulo=\xC0\xAF", "À¯"},                // overlong "/"
        {"T\xC3\xADtulo=\xE0\x80\xAF", "à€¯"},           // overlong in three bytes
        {"T\xC3\xADtulo=\xED\xA0\x80", "í\u00A0€"},      // an encoded surrogate
        {"T\xC3\xADtulo=\xF4\x90\x80\x80", "ô\u0090€€"}, // past U+10FFFF
        {"T\xC3\xADtulo=\xF0\x9F\x98\x80\x80", "😀€"},    // four bytes, then a stray one
        {"T\xC3\xADtulo=a\xC3", "aÃ"},                   // cut at the end of the line
        {"T\xC3\xADtulo=\xE2\x82 x", "â‚ x"},            // cut before a blank
        {"T\xEDtulo=Caf\xE9 \x80", "Café €"},            // Windows-1252, as ever
    };
    for (const auto& c : casos) {
        Crear("[GENERAL]\r\n" + c.linea + "\nN\xC2\xBA=3\r\n");
        EXPECT_EQ(Leer("GENERAL", "Título"), QString::fromUtf8(c.valor))
            << c.linea.toHex(' ').constData();
        EXPECT_EQ(Leer("GENERAL", "Nº"), QStringLiteral("3")) << c.linea.toHex(' ').constData();
    }
    // The byte-order mark goes whatever the first line holds.
    Crear("\xEF\xBB\xBF[GENERAL]\r\nT\xC3\xADtulo=x\xFF\r\n");
    EXPECT_EQ(Leer("GENERAL", "Título"), QStringLiteral("xÿ"));
}

TEST_F(ArchivoINI, FaltaONoSePuedeLeerDaElValorPorDefecto) {
    EXPECT_EQ(APIs::LeerINI(Ruta(QStringLiteral("no.ini")), QStringLiteral("S"),
                            QStringLiteral("K"), QStringLiteral("?")),
              QStringLiteral("?"));
    EXPECT_EQ(
        APIs::LeerINI(QString(), QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def")),
        QStringLiteral("def"));
    EXPECT_EQ(APIs::LeerINI(carpeta.path(), QStringLiteral("S"), QStringLiteral("K"),
                            QStringLiteral("?")),
              QStringLiteral("?"));
    Crear(QByteArray("\x00\xFF[\x00", 4) + QByteArray(1000, '\xFE'));
    EXPECT_EQ(Leer("S", "K"), QStringLiteral("?"));
    // A folder cannot be written as a file; the attempt reports failure.
    EXPECT_FALSE(APIs::EscribirINI(carpeta.path(), QStringLiteral("S"), QStringLiteral("K"),
                                   QStringLiteral("v")));
}

TEST_F(ArchivoINI, EnteroPositivoDe16BitsOElValorPorDefecto) {
    const struct {
        const char* texto; // nullptr: the key is missing
        int esperado;
    } casos[] = {{nullptr, 5}, {"", 5},          {"?", 5},     {"abc", 5},         {"0", 5},
                 {"-3", 5},    {"12", 12},       {" 12 ", 12}, {"2,5", 2},         {"3.5", 4},
                 {"0,4", 5},   {"32767", 32767}, {"32768", 5}, {"99999999999", 5}, {"1e400", 5},
                 {"12abc", 5}};
    for (const auto& c : casos) {
        Crear(c.texto ? QByteArray("[S]\nK=") + c.texto + "\n" : QByteArray("[S]\n"));
        APIs::OlvidarArchivosINI();
        int valor = -1;
        APIs::LeerINIEntero(Ruta(), QStringLiteral("S"), QStringLiteral("K"), 5, valor);
        EXPECT_EQ(valor, c.esperado) << (c.texto ? c.texto : "<falta>");
    }
}

TEST_F(ArchivoINI, EscrituraEnSuSitioAlFinalDeSuSeccionOAlFinalDelArchivo) {
    Crear("; comentario\n[A]\nuno=1\ndos=2\n\n[B]\nx=1\n");
    const struct {
        const char* seccion;
        const char* clave;
        const char* valor;
    } escrituras[] = {
        {"a", "DOS", "22"},      // in place, the file's spelling kept
        {"A", "tres", "a\r\nb"}, // appended before the blank line that closes A
        {"C", "", "===="},       // a new section at the end, an empty key as "="
        {"c", "nueva", "  con blancos  "},
    };
    for (const auto& e : escrituras)
        ASSERT_TRUE(APIs::EscribirINI(Ruta(), QString::fromUtf8(e.seccion),
                                      QString::fromUtf8(e.clave), QString::fromUtf8(e.valor)));
    EXPECT_EQ(Contenido(), QByteArray("; comentario\n[A]\nuno=1\ndos=22\ntres=a  b\n\n[B]\nx=1\n"
                                      "[C]\n=====\nnueva=con blancos\n"));
    EXPECT_EQ(Leer("A", "tres"), QStringLiteral("a  b"));

    // A new file is created with LF line ends.
    ASSERT_TRUE(APIs::EscribirINI(Ruta(QStringLiteral("nuevo.ini")), QStringLiteral("S"),
                                  QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(Contenido(QStringLiteral("nuevo.ini")), QByteArray("[S]\nk=v\n"));
}

TEST_F(ArchivoINI, UnCambioEnDiscoSeVeAunqueTengaElMismoTamano) {
    Crear("[S]\nk=1\n");
    EXPECT_EQ(Leer("S", "k"), QStringLiteral("1"));
    Crear("[S]\nk=2\n");
    EXPECT_EQ(Leer("S", "k"), QStringLiteral("2"));
    QFile::remove(Ruta());
    EXPECT_EQ(Leer("S", "k"), QStringLiteral("?"));
}

TEST_F(ArchivoINI, LoteGuardaUnaVezAlFinal) {
    Crear("[S]\nvieja=1\n");
    const qint64 guardados = APIs::GuardadosINI();
    {
        APIs::LoteINI lote(Ruta());
        for (int i = 0; i < 100; ++i)
            EXPECT_TRUE(APIs::EscribirINI(Ruta(), QStringLiteral("S"), QStringLiteral("k%1").arg(i),
                                          QString::number(i)));
        {
            APIs::LoteINI interior(Ruta()); // joins the run: its end saves nothing
        }
        EXPECT_EQ(Contenido(), QByteArray("[S]\nvieja=1\n"));
        EXPECT_EQ(Leer("S", "k99"), QStringLiteral("99")); // reads see the pending writes
        EXPECT_TRUE(lote.Guardar());
    }
    EXPECT_EQ(APIs::GuardadosINI() - guardados, 1);
    EXPECT_TRUE(Contenido().startsWith("[S]\nvieja=1\nk0=0\nk1=1\n"));
    EXPECT_TRUE(Contenido().endsWith("k99=99\n"));

    {
        APIs::LoteINI nuevo(Ruta(), true); // a fresh file replaces the old one when saved
        APIs::EscribirINI(Ruta(), QStringLiteral("T"), QStringLiteral("a"), QStringLiteral("b"));
        EXPECT_EQ(Leer("S", "vieja"), QStringLiteral("?"));
        EXPECT_TRUE(Contenido().startsWith("[S]\nvieja=1\n"));
    } // the destructor saves
    EXPECT_EQ(Contenido(), QByteArray("[T]\na=b\n"));

    // A run without writes leaves no file behind.
    {
        APIs::LoteINI vacio(Ruta(QStringLiteral("nunca.ini")));
        EXPECT_TRUE(vacio.Guardar());
    }
    EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("nunca.ini"))));
}

TEST(ArchivoINIFallido, EscrituraQueFallaLoDiceYNoTocaElArchivo) {
    CarpetaSoloLectura carpeta;
    const QByteArray original("[S]\nk=original\n");
    carpeta.Crear(QStringLiteral("a.ini"), original);
    const QString ruta = carpeta.Ruta(QStringLiteral("a.ini"));
    if (!carpeta.Bloquear())
        GTEST_SKIP() << "no se puede dejar una carpeta de solo lectura en esta máquina";

    EXPECT_FALSE(
        APIs::EscribirINI(ruta, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("nuevo")));
    // The failed value is not kept in memory either.
    EXPECT_EQ(APIs::LeerINI(ruta, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("?")),
              QStringLiteral("original"));
    {
        APIs::LoteINI lote(ruta, true);
        APIs::EscribirINI(ruta, QStringLiteral("T"), QStringLiteral("a"), QStringLiteral("b"));
        EXPECT_FALSE(lote.Guardar());
        EXPECT_FALSE(lote.Guardar()); // asked again, the answer stays
    }
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), original);
    EXPECT_EQ(APIs::LeerINI(ruta, QStringLiteral("T"), QStringLiteral("a"), QStringLiteral("?")),
              QStringLiteral("?"));
    // A folder that does not exist is no better.
    EXPECT_FALSE(APIs::EscribirINI(carpeta.Ruta(QStringLiteral("no/existe.ini")),
                                   QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
}

TEST_F(ArchivoINI, ArchivoIlegibleDaElValorPorDefectoYNoSeSobrescribe) {
    const QByteArray original("[S]\nk=1\n");
    Crear(original);
    ASSERT_TRUE(QFile::setPermissions(Ruta(), QFileDevice::Permissions()));
    {
        SinPrivilegiosDeArchivos sin;
        if (!sin.Activo())
            GTEST_SKIP() << "no se pueden quitar los privilegios de archivos";
        EXPECT_EQ(Leer("S", "k"), QStringLiteral("?"));
        EXPECT_FALSE(APIs::EscribirINI(Ruta(), QStringLiteral("S"), QStringLiteral("k"),
                                       QStringLiteral("2")));
        APIs::LoteINI lote(Ruta());
        EXPECT_FALSE(APIs::EscribirINI(Ruta(), QStringLiteral("T"), QStringLiteral("a"),
                                       QStringLiteral("b")));
        EXPECT_FALSE(lote.Guardar());
    }
    QFile::setPermissions(Ruta(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Contenido(), original);
    EXPECT_EQ(Leer("S", "k"), QStringLiteral("1"));
}

} // namespace

namespace {

TEST(APIs, InformacionDelSistemaNoDisponibleLoDice) {
    const auto anterior = APIs::InstalarInfoSistema([] { return false; });
    {
        GuionMensajes guion;
        guion.Esperar(
            QStringLiteral("La información del sistema no está disponible en este momento"),
            Plataforma::MB_OK, QCoreApplication::applicationName(), Plataforma::RES_ACEPTAR);
        APIs::MostrarInfoSistema();
    }
    APIs::InstalarInfoSistema(anterior);
}

TEST(APIs, RegistroNoExisteYLosProgramasSeEjecutanSinShell) {
    QString dato = QStringLiteral("basura");
    EXPECT_FALSE(APIs::LeerValorRegistro(
        APIs::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
        QStringLiteral("PATH"), dato));
    EXPECT_TRUE(dato.isEmpty());

    QTemporaryDir dir;
    const QString marca = dir.filePath(QStringLiteral("a b; echo x"));
    // The argument reaches the program whole: no shell splits it or runs the "echo".
    EXPECT_TRUE(APIs::EjecutarYEsperar(QStringLiteral("touch"), {marca}));
    EXPECT_TRUE(QFile::exists(marca));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(APIs::EjecutarYEsperar(QStringLiteral("/no/existe/programa")));
    EXPECT_FALSE(APIs::EjecutarYEsperar(QString()));
}

} // namespace
