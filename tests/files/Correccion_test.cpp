#include "common/ArchivoIni.h"
#include "common/Utilities.h"
#include "files/Correccion.h"
#include "files/SistemasPrueba.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The text is offered only when it was read whole and the text box shows it at once: no file
// larger than ArchivoMaximo bytes, no line or screen of lines that costs the box more to lay out
// than LineaMaxima or PantallaMaxima characters of plain text, and no run of marks that a box
// lays out ever more slowly; ordinary text with accents, a word in another alphabet or bytes of
// Windows-1252 is offered.
TEST(Correccion, SoloSeOfreceUnTextoLeidoQueLaCajaMuestraEnSeguida) {
    QTemporaryDir dir;
    const QByteArray larga(Correccion::LineaMaxima, 'x');
    QByteArray grande;
    while (grande.size() <= Correccion::ArchivoMaximo)
        grande += "CON0_Etiqueta=TEMPLADA\r\n";
    QByteArray seguidas, alternas;
    for (int i = 0; i < Correccion::LineasPorPantalla; ++i) {
        const QByteArray linea = "K=" + QByteArray(2600, 'x') + "\r\n";
        seguidas += linea;
        alternas += linea + "B=1\r\n";
    }
    const struct {
        const char* caso;
        QByteArray bytes;
        Correccion::Resultado estado;
    } casos[] = {
        {"corto", "[GENERAL]\r\nT\xC3\xADtulo=a\xFF\r\n", Correccion::CORRECCION_POSIBLE},
        {"línea en el límite", "A=" + larga.left(larga.size() - 2) + "\nB=1\n",
         Correccion::CORRECCION_POSIBLE},
        {"línea larga", "B=1\r\nA=" + larga.left(larga.size() - 1) + "\r\n",
         Correccion::CORRECCION_LINEA_LARGA},
        {"archivo largo", grande, Correccion::CORRECCION_ARCHIVO_LARGO},
        {"acentos combinados", "T\xC3\xADtulo=Calefaccio\xCC\x81n segu\xCC\x81n norma\n",
         Correccion::CORRECCION_POSIBLE},
        {"una palabra en hebreo",
         "Observaciones=sonda \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D de la sala\n",
         Correccion::CORRECCION_POSIBLE},
        {"30 marcas seguidas", "A=a" + QByteArray("\xCC\x81").repeated(30) + "\n",
         Correccion::CORRECCION_POSIBLE},
        {"31 marcas seguidas", "A=a" + QByteArray("\xCC\x81").repeated(31) + "\n",
         Correccion::CORRECCION_LINEA_LARGA},
        {"miles de acentos sobre una letra", SistemasPrueba::AcentosApilados(),
         Correccion::CORRECCION_LINEA_LARGA},
        {"una pantalla de líneas largas", seguidas, Correccion::CORRECCION_LINEA_LARGA},
        {"líneas largas entre cortas", alternas, Correccion::CORRECCION_POSIBLE},
        {"cambios de sentido de escritura",
         "A=" +
             QByteArray("\xD7\x90"
                        "a")
                 .repeated(2000) +
             "\n",
         Correccion::CORRECCION_LINEA_LARGA},
    };
    for (const auto& c : casos) {
        const QString ruta = dir.filePath(QStringLiteral("s.QOR"));
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(c.bytes), c.bytes.size());
        f.close();
        const Correccion::Lectura l = Correccion::LeerParaCorregir(ruta);
        EXPECT_EQ(l.Estado, c.estado) << c.caso;
        EXPECT_EQ(l.Bytes, c.bytes) << c.caso;
        // The text as the check reads it (one bad byte as Windows-1252), or none.
        if (c.estado == Correccion::CORRECCION_POSIBLE)
            EXPECT_EQ(l.Texto, c.bytes.endsWith("\xFF\r\n")
                                   ? QString::fromUtf8("[GENERAL]\r\nTítulo=aÿ\r\n")
                                   : QString::fromUtf8(c.bytes))
                << c.caso;
        else
            EXPECT_TRUE(l.Texto.isEmpty()) << c.caso;
        EXPECT_EQ(Correccion::MotivoSinCorreccion(l.Estado, ruta).isEmpty(),
                  c.estado == Correccion::CORRECCION_POSIBLE)
            << c.caso;
    }
    // What cannot be read is never offered.
    const QString enorme = dir.filePath(QStringLiteral("enorme.QOR"));
    {
        QFile f(enorme);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(Utilities::TamanoMaximoArchivo + 1));
    }
    EXPECT_EQ(Correccion::LeerParaCorregir(enorme).Estado, Correccion::CORRECCION_DEMASIADO_GRANDE);
    EXPECT_EQ(Correccion::MotivoSinCorreccion(Correccion::CORRECCION_DEMASIADO_GRANDE, enorme),
              Utilities::MensajeDemasiadoGrande(enorme));
    for (const QString& r : {dir.filePath(QStringLiteral("no.QOR")), dir.path()})
        EXPECT_EQ(Correccion::LeerParaCorregir(r).Estado, Correccion::CORRECCION_ILEGIBLE)
            << r.toStdString();
}

} // namespace

namespace {

QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ilegible>");
}

void Escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// What happens to the file between the moment the corrected text is whole on disk and the
// moment it would replace the file decides the save: a file another program saved in that
// instant is kept and the change reported; a file removed then is written anew.
TEST(Correccion, LoQueOcurreAlArchivoMientrasSeGuardaDecide) {
    const QByteArray leido = "[GENERAL]\nUsuario=ana\n";
    const QByteArray ajeno = "[GENERAL]\nUsuario=eva\n";
    const QByteArray nuevo = "[GENERAL]\nUsuario=luis\n";
    const struct {
        const char* caso;
        std::function<void(const QString&)> entretanto;
        Correccion::ResultadoGuardado resultado;
        QByteArray queda;
    } casos[] = {
        {"nadie lo toca", [](const QString&) {}, Correccion::GUARDADO, nuevo},
        {"otro programa lo guarda", [&](const QString& r) { Escribir(r, ajeno); },
         Correccion::ARCHIVO_CAMBIADO, ajeno},
        {"otro programa lo borra", [](const QString& r) { ASSERT_TRUE(QFile::remove(r)); },
         Correccion::GUARDADO, nuevo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("s.QOR"));
        Escribir(ruta, leido);
        const auto archivos = [&] {
            return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        };
        bool llamado = false;
        const Correccion::ResultadoGuardado r =
            Correccion::Guardar(ruta, leido, QStringLiteral("[GENERAL]\nUsuario=luis\n"), [&] {
                llamado = true;
                // The corrected text is already whole beside the file.
                const QStringList otros = archivos().filter(QStringLiteral(".s.QOR."));
                ASSERT_EQ(otros.size(), 1);
                EXPECT_EQ(QString::fromUtf8(Leer(dir.filePath(otros.at(0)))),
                          QString::fromUtf8(nuevo));
                c.entretanto(ruta);
            });
        EXPECT_TRUE(llamado);
        EXPECT_EQ(r, c.resultado);
        EXPECT_EQ(QString::fromUtf8(Leer(ruta)), QString::fromUtf8(c.queda));
        EXPECT_EQ(archivos(), QStringList{QStringLiteral("s.QOR")}); // nothing left behind
    }
}

// The text box gives every line end as LF; the saved file keeps the end each line had, so it
// differs from the file only where the user changed it. Lines the user adds take the end most
// lines of the file have.
TEST(Correccion, ElTextoCorregidoConservaLosFinesDeLineaDelArchivo) {
    const struct {
        const char* caso;
        QByteArray leido;
        const char* corregido; // as the text box gives it
        QByteArray queda;
    } casos[] = {
        {"CR LF", "[GENERAL]\r\nA=1\r\nB=(CGG)\r\nC=3\r\n", "[GENERAL]\nA=1\nB=(CoG)\nC=3\n",
         "[GENERAL]\r\nA=1\r\nB=(CoG)\r\nC=3\r\n"},
        {"sin fin tras la última línea", "A=1\r\nB=2", "A=1\nB=3", "A=1\r\nB=3"},
        {"solo CR", "A=1\rB=2\rC=3\r", "A=1\nB=9\nC=3\n", "A=1\rB=9\rC=3\r"},
        {"mezclados", "A=1\r\nB=2\nC=3\r\nD=4\n", "A=1\nB=5\nC=3\nD=4\n",
         "A=1\r\nB=5\nC=3\r\nD=4\n"},
        {"línea añadida", "A=1\nB=2\r\nC=3\r\n", "A=1\nB=2\nX=0\nY=0\nC=3\n",
         "A=1\nB=2\r\nX=0\r\nY=0\r\nC=3\r\n"},
        {"línea quitada", "A=1\nB=2\r\nC=3\r\nD=4\n", "A=1\nC=3\nD=4\n", "A=1\nC=3\r\nD=4\n"},
        {"fin añadido tras la última línea", "A=1\r\nB=2", "A=1\nB=2\n", "A=1\r\nB=2\r\n"},
        {"con marca de orden de bytes",
         "\xEF\xBB\xBF"
         "A=\xC3\xB1\r\nB=2\r\n",
         "A=ñ\nB=3\n",
         "\xEF\xBB\xBF"
         "A=\xC3\xB1\r\nB=3\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("s.QOR"));
        Escribir(ruta, c.leido);
        EXPECT_EQ(Correccion::Guardar(ruta, c.leido, QString::fromUtf8(c.corregido)),
                  Correccion::GUARDADO);
        EXPECT_EQ(Leer(ruta), c.queda);
    }
}

// The text as the window's box gives it back: the file's text with every line end, and every
// character the box shows as one, as LF.
QString ComoLaCaja(const QByteArray& bytes) {
    QString t = ArchivoIni::Decodificar(bytes);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : t)
        if (c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0xFDD0) ||
            c == QChar(0xFDD1))
            c = u'\n';
    return t;
}

// Every line the user did not change is written as it was read, wherever the change lies:
// its bytes (Windows-1252 ones too), its line end, and the characters inside it that the box
// shows as line ends. A part of a line the box broke keeps what followed it while the next
// line shown still stands for what followed it; the text as the box showed it gives the file
// back byte for byte.
TEST(Correccion, LoQueNoSeCambiaSeGuardaComoSeLeyo) {
    const QByteArray separadores[] = {"\xE2\x80\xA8", "\xE2\x80\xA9", "\xEF\xB7\x90",
                                      "\xEF\xB7\x91"};
    for (const QByteArray& sep : separadores) {
        SCOPED_TRACE(sep.toHex().toStdString());
        const QByteArray obs = "Observaciones=Medida de" + sep + "temperatura\r\n";
        const QByteArray leido = "[GENERAL]\r\nMetodo=(CGG)\r\n[E0]\r\n" + obs + "Nombre=T\r\n";
        const struct {
            const char* caso;
            const char* antes; // in the box's text
            const char* despues;
            QByteArray queda;
        } casos[] = {
            {"otra línea cambiada", "(CGG)", "(CoG)",
             "[GENERAL]\r\nMetodo=(CoG)\r\n[E0]\r\n" + obs + "Nombre=T\r\n"},
            {"la parte tras el carácter cambiada", "temperatura", "temperatura del aire",
             "[GENERAL]\r\nMetodo=(CGG)\r\n[E0]\r\nObservaciones=Medida de" + sep +
                 "temperatura del aire\r\nNombre=T\r\n"},
            {"la parte tras el carácter quitada", "\ntemperatura\n", "\n",
             "[GENERAL]\r\nMetodo=(CGG)\r\n[E0]\r\nObservaciones=Medida de\r\nNombre=T\r\n"},
            {"líneas añadidas lejos", "[GENERAL]\n", "[GENERAL]\nA=1\n",
             "[GENERAL]\r\nA=1\r\nMetodo=(CGG)\r\n[E0]\r\n" + obs + "Nombre=T\r\n"},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            const QString caja = ComoLaCaja(leido);
            ASSERT_TRUE(caja.contains(QString::fromUtf8(c.antes)));
            EXPECT_EQ(Correccion::Corregido(leido, caja), leido);
            EXPECT_EQ(
                Correccion::Corregido(leido, QString(caja).replace(QString::fromUtf8(c.antes),
                                                                   QString::fromUtf8(c.despues)))
                    .toStdString(),
                c.queda.toStdString());
        }
    }
    // Lines of mixed ends and encodings between two changes, one of them a line added, and a
    // line repeated around the change.
    const struct {
        const char* caso;
        QByteArray leido;
        const char* corregido;
        QByteArray queda;
    } casos[] = {
        {"entre dos cambios", "A=1\r\nB=\xFF\nC=\xC3\xB1\rD=4\r\nE=5\r\n",
         "A=2\nB=\u00FF\nC=\u00F1\nD=4\nX=0\nE=5\n",
         "A=2\r\nB=\xFF\nC=\xC3\xB1\rD=4\r\nX=0\r\nE=5\r\n"},
        {"línea repetida", "A\r\nX\r\nX\nB\r\nC\r\n", "A\nX\nX\nX\nB\nC\n",
         "A\r\nX\r\nX\nX\r\nB\r\nC\r\n"},
        {"con marca y línea de Windows-1252 cambiada", "\xEF\xBB\xBFT=a\xFF\r\nB=1\r\n",
         "T=b\u00FF\nB=1\n", "\xEF\xBB\xBFT=b\xC3\xBF\r\nB=1\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Correccion::Corregido(c.leido, ComoLaCaja(c.leido)), c.leido);
        EXPECT_EQ(Correccion::Corregido(c.leido, QString::fromUtf8(c.corregido)).toStdString(),
                  c.queda.toStdString());
    }
}

// Each example, and each test file, comes back byte for byte from the box's text.
TEST(Correccion, CadaArchivoVuelveIgualDeLaCaja) {
    QStringList rutas;
    for (const char* carpeta : {QOR_EXAMPLES, QOR_TEST_DATA}) {
        const QDir dir(QString::fromUtf8(carpeta));
        for (const QString& n : dir.entryList({QStringLiteral("*.QOR")}, QDir::Files))
            rutas << dir.filePath(n);
    }
    ASSERT_GE(rutas.size(), 5);
    for (const QString& ruta : rutas) {
        SCOPED_TRACE(ruta.toStdString());
        const QByteArray bytes = Leer(ruta);
        EXPECT_TRUE(Correccion::Corregido(bytes, ComoLaCaja(bytes)) == bytes);
    }
}

} // namespace
