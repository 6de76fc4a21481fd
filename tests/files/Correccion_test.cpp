#include "common/ArchivoIni.h"
#include "common/Utilities.h"
#include "files/Correccion.h"
#include "files/DiferenciaLineas.h"
#include "files/SistemasPrueba.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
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

// The text as the window's box gives it back: the text it is given with every line end as LF.
QString ComoLaCaja(const QByteArray& bytes) {
    QString t = Correccion::ComoLoMuestraLaCaja(bytes);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

// The box shows each line of the file as one line: the characters it would break a line at
// (U+2028, U+2029, U+FDD0, U+FDD1) are shown as signs of their own, each one the file's text
// does not hold. Every line the user did not change is written as it was read, wherever the
// change lies: its bytes (Windows-1252 ones too) and its line end. What the user types on a line
// is that line of the file, the signs left in it are the characters they stand for, and a line
// break typed in place of one is a line end.
TEST(Correccion, LoQueNoSeCambiaSeGuardaComoSeLeyo) {
    const QByteArray separadores[] = {"\xE2\x80\xA8", "\xE2\x80\xA9", "\xEF\xB7\x90",
                                      "\xEF\xB7\x91"};
    for (const QByteArray& sep : separadores) {
        const QByteArray obs = "Observaciones=Medida de" + sep + "temperatura\r\n";
        // The file holds the first sign of each character as well: the second stands for it.
        for (const QByteArray& usuario :
             {QByteArray("ana"), QByteArray("\xE2\x86\xB5\xE2\x81\x8B"
                                            "\xE2\xAC\x9A\xE2\x8C\xA7")}) {
            SCOPED_TRACE(sep.toHex().toStdString() + " " + usuario.toHex().toStdString());
            const QByteArray leido = "[GENERAL]\r\nUsuario=" + usuario +
                                     "\r\nMetodo=(CGG)\r\n[E0]\r\n" + obs + "Nombre=T\r\n";
            const QString caja = ComoLaCaja(leido);
            ASSERT_EQ(caja.count(u'\n'), leido.count('\n'));
            const qsizetype donde = caja.indexOf(QStringLiteral("Medida de")) + 9;
            const QString signo = caja.mid(donde, 1);
            ASSERT_EQ(caja.mid(donde + 1, 11), QStringLiteral("temperatura"));
            EXPECT_TRUE(signo.at(0).isPrint() && !Correccion::CortaLaCaja(signo.at(0)) &&
                        !QString::fromUtf8(leido).contains(signo))
                << signo.toStdString();
            const QByteArray cabeza =
                "[GENERAL]\r\nUsuario=" + usuario + "\r\nMetodo=(CGG)\r\n[E0]\r\n";
            const struct {
                const char* caso;
                QString antes; // in the box's text
                QString despues;
                QByteArray queda;
            } casos[] = {
                {"otra línea cambiada", "(CGG)", "(CoG)",
                 QByteArray(cabeza).replace("CGG", "CoG") + obs + "Nombre=T\r\n"},
                {"la parte tras el carácter cambiada", "temperatura", "temperatura del aire",
                 cabeza + "Observaciones=Medida de" + sep + "temperatura del aire\r\nNombre=T\r\n"},
                {"otra clave escrita sobre la parte tras el carácter", "temperatura", "Unidades=C",
                 cabeza + "Observaciones=Medida de" + sep + "Unidades=C\r\nNombre=T\r\n"},
                {"el carácter y lo que sigue quitados", signo + "temperatura", "",
                 cabeza + "Observaciones=Medida de\r\nNombre=T\r\n"},
                {"un salto de línea en lugar del carácter", signo, "\n",
                 cabeza + "Observaciones=Medida de\r\ntemperatura\r\nNombre=T\r\n"},
                {"el signo escrito en una línea nueva", "Nombre=T\n",
                 "Nombre=T\nA=1" + signo + "2\n", cabeza + obs + "Nombre=T\r\nA=1" + sep + "2\r\n"},
                {"líneas añadidas lejos", "[GENERAL]\n", "[GENERAL]\nA=1\n",
                 "[GENERAL]\r\nA=1\r\n" + cabeza.mid(11) + obs + "Nombre=T\r\n"},
            };
            for (const auto& c : casos) {
                SCOPED_TRACE(c.caso);
                ASSERT_TRUE(caja.contains(c.antes));
                EXPECT_EQ(Correccion::Corregido(leido, caja), leido);
                EXPECT_EQ(Correccion::Corregido(leido, QString(caja).replace(c.antes, c.despues))
                              .toStdString(),
                          c.queda.toStdString());
            }
        }
    }
    // Lines of mixed ends and encodings between two changes, one of them a line added, and a
    // line repeated around the change; an empty line between a lone CR and an LF stays a line;
    // of two alignments that keep one line each, the one keeping the line with text.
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
        {"CR solo y después una línea vacía", "[A]\rX=1\n\nK=2\n", "[A]\n\nK=2\n",
         "[A]\r\n\nK=2\n"},
        {"la línea con texto antes que la vacía", "A\r\nK=\xE9\r\n", "\nK=\u00E9", "\r\nK=\xE9"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Correccion::Corregido(c.leido, ComoLaCaja(c.leido)), c.leido);
        EXPECT_EQ(Correccion::Corregido(c.leido, QString::fromUtf8(c.corregido)).toStdString(),
                  c.queda.toStdString());
    }
}

// A system with an observation holding U+2028, Windows-1252 bytes, a few other line ends and
// 200 rules, in which the user removes one block of rules, more lines than the difference
// searches at once, and fixes the count above it: the file loses that block and changes that
// count, and nothing else.
TEST(Correccion, UnBloqueGrandeQuitadoNoCambiaNadaMas) {
    const auto regla = [](int i) {
        return "[R" + QByteArray::number(i) +
               "]\r\nEstado=Activa\r\nOperador=Y\r\nObservaciones=\r\nPrioridad=0\r\n"
               "NumAntecedentes=1\r\nANT0_Variable=0\r\nANT0_Negado=No\r\n"
               "ANT0_Modificador=Ninguno\r\nANT0_Etiqueta=E" +
               QByteArray::number(i % 3) +
               "\r\nNumConsecuentes=1\r\nCON0_Variable=0\r\nCON0_Etiqueta=E" +
               QByteArray::number(i % 5) + "\r\nCON0_Modificador=Ninguno\r\nCON0_Peso=1\r\n";
    };
    const QByteArray cabeza = "[GENERAL]\r\nNumReglas=200\r\n[E0]\r\nUsuario=Jos\xE9\r\n"
                              "Observaciones=Medida de\xE2\x80\xA8temperatura\r\nNombre=T\n";
    QByteArray antes, bloque, despues;
    for (int i = 0; i < 200; ++i)
        (i < 50 ? antes : i <= 192 ? bloque : despues) += regla(i);
    antes.replace("Observaciones=\r\nPrioridad", "Observaciones=Con fr\xEDo\rPrioridad");
    ASSERT_GT(bloque.count('\n'), DiferenciaLineas::MaximoCambios);
    const QByteArray leido = cabeza + antes + bloque + despues;
    QString caja = ComoLaCaja(leido);
    const QString quitado = ComoLaCaja(bloque);
    ASSERT_TRUE(caja.contains(quitado));
    caja.remove(quitado).replace(QStringLiteral("NumReglas=200"), QStringLiteral("NumReglas=57"));
    EXPECT_EQ(Correccion::Corregido(leido, caja).toStdString(),
              (QByteArray(cabeza).replace("NumReglas=200", "NumReglas=57") + antes + despues)
                  .toStdString());
}

// Random corrections of files with lines ending in CR LF, LF and lone CR, in UTF-8 and
// Windows-1252, holding the characters the box shows as signs (and a sign itself): the saved
// file, read as the check reads it, has exactly the lines the box showed, and each line with
// text the user left alone keeps its bytes and its end (a lone CR before an empty line ending in
// LF becomes CR LF, or the two would be one line end).
TEST(Correccion, CadaLineaDeLaCajaEsUnaLineaDelArchivo) {
    QRandomGenerator azar(20270118);
    const QByteArray piezas[] = {"a",
                                 "\xC3\xA9",
                                 "\xE9",
                                 "\x80",
                                 "\xE2\x80\xA8",
                                 "\xE2\x80\xA9",
                                 "\xEF\xB7\x90",
                                 "\xEF\xB7\x91",
                                 "\xE2\x86\xB5",
                                 " "};
    const QByteArray fines[] = {"\r\n", "\n", "\r"};
    struct Linea {
        QString caja, archivo; // as the box shows it, and as the file is to read
        qsizetype origen;      // the line of the file it is, untouched; -1 when changed
    };
    int nuevas = 0;
    const auto nueva = [&] {
        return QStringLiteral("N%1=").arg(nuevas++) +
               (azar.bounded(2) ? QStringLiteral("é") : QString());
    };
    for (int caso = 0; caso < 1500; ++caso) {
        QByteArray leido;
        QList<QByteArray> bytes, finDe;
        const int n = 1 + int(azar.bounded(20));
        for (int i = 0; i < n; ++i) {
            QByteArray l;
            if (azar.bounded(3) != 0) {
                l = "K" + QByteArray::number(i) + "=";
                for (int p = int(azar.bounded(5)); p > 0; --p)
                    l += piezas[azar.bounded(int(std::size(piezas)))];
            }
            QByteArray fin = i + 1 < n || azar.bounded(2) ? fines[azar.bounded(3)] : "";
            // A lone CR and then an LF would be one line end.
            if (l.isEmpty() && leido.endsWith('\r') && fin == "\n")
                fin = "\r";
            bytes << l;
            finDe << fin;
            leido += l + fin;
        }
        if (!finDe.back().isEmpty()) {
            bytes << QByteArray();
            finDe << QByteArray();
        }
        const QStringList cajaLeida = ComoLaCaja(leido).split(u'\n');
        QString texto = ArchivoIni::Decodificar(leido);
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        const QStringList archivo = texto.split(u'\n');
        ASSERT_EQ(cajaLeida.size(), bytes.size());
        ASSERT_EQ(archivo.size(), bytes.size());
        QList<Linea> lineas;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            lineas.append(Linea{cajaLeida[i], archivo[i], i});

        QStringList hechos;
        for (int e = 1 + int(azar.bounded(4)); e > 0; --e) {
            const qsizetype k = azar.bounded(int(lineas.size()));
            switch (azar.bounded(5)) {
            case 0: // lines removed
                lineas.remove(k, std::min<qsizetype>(1 + azar.bounded(3), lineas.size() - k));
                hechos << QStringLiteral("quitar %1").arg(k);
                break;
            case 1: { // lines added, an empty one or one with text
                const QString t = azar.bounded(2) ? QString() : nueva();
                lineas.insert(k, Linea{t, t, -1});
                hechos << QStringLiteral("añadir %1").arg(k);
                break;
            }
            case 2: { // a line typed over
                const QString t = nueva();
                lineas[k] = Linea{t, t, -1};
                hechos << QStringLiteral("cambiar %1").arg(k);
                break;
            }
            case 3: // text typed at the end of a line, its signs left as they are
                lineas[k].caja += QStringLiteral("+x");
                lineas[k].archivo += QStringLiteral("+x");
                lineas[k].origen = -1;
                hechos << QStringLiteral("escribir en %1").arg(k);
                break;
            case 4: { // the line broken in two with Enter
                const qsizetype p = azar.bounded(int(lineas[k].caja.size()) + 1);
                const Linea l = lineas[k];
                lineas[k] = Linea{l.caja.left(p), l.archivo.left(p), -1};
                lineas.insert(k + 1, Linea{l.caja.mid(p), l.archivo.mid(p), -1});
                hechos << QStringLiteral("partir %1 en %2").arg(k).arg(p);
                break;
            }
            }
            if (lineas.isEmpty())
                lineas.append(Linea{QString(), QString(), -1});
        }
        QStringList caja, esperadas;
        for (const Linea& l : lineas) {
            caja << l.caja;
            esperadas << l.archivo;
        }
        SCOPED_TRACE(leido.toHex(' ').toStdString() + " / " + hechos.join(", ").toStdString());
        EXPECT_EQ(Correccion::Corregido(leido, cajaLeida.join(u'\n')), leido);

        const QByteArray guardado = Correccion::Corregido(leido, caja.join(u'\n'));
        QString leidoDeNuevo = ArchivoIni::Decodificar(guardado);
        leidoDeNuevo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        ASSERT_EQ(leidoDeNuevo.split(u'\n'), esperadas);
        // The saved file's lines, each with its end.
        QList<QByteArray> guardadas, finesGuardados;
        qsizetype desde = 0;
        for (qsizetype i = 0; i < guardado.size(); ++i) {
            if (guardado[i] != '\n' && guardado[i] != '\r')
                continue;
            const qsizetype largo =
                guardado[i] == '\r' && i + 1 < guardado.size() && guardado[i + 1] == '\n' ? 2 : 1;
            guardadas << guardado.mid(desde, i - desde);
            finesGuardados << guardado.mid(i, largo);
            i += largo - 1;
            desde = i + 1;
        }
        guardadas << guardado.mid(desde);
        finesGuardados << QByteArray();
        ASSERT_EQ(guardadas.size(), lineas.size());
        for (qsizetype k = 0; k < lineas.size(); ++k) {
            const qsizetype o = lineas[k].origen;
            if (o < 0 || bytes[o].isEmpty())
                continue;
            EXPECT_EQ(guardadas[k], bytes[o]) << k;
            if (k + 1 == lineas.size() || finDe[o].isEmpty())
                continue;
            const bool crAntesDeVacia = finDe[o] == "\r" && finesGuardados[k] == "\r\n" &&
                                        guardadas[k + 1].isEmpty() && finesGuardados[k + 1] == "\n";
            EXPECT_TRUE(finesGuardados[k] == finDe[o] || crAntesDeVacia) << k;
        }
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
