#include "common/ArchivoIni.h"
#include "common/Utilities.h"
#include "files/Correccion.h"
#include "files/Files.h"
#include "files/FrmAnalisis.h"
#include "files/SistemasPrueba.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"
#include "support/Dobles.h"
#include "support/ui/Modales.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace SistemasPrueba;

namespace {

const char* Salir = "¿Está seguro de que desea salir?";

class VentanaAnalisis : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(dir.filePath("sistemas"));
        ASSERT_TRUE(Files::EscribirSistema(Calefactor(), Ruta("bueno.QOR")));
        bueno = LeerTexto(Ruta("bueno.QOR"));
        // The rule names a label its input does not have.
        malo = CambiarClave(bueno, "R1", "ANT0_Etiqueta", "TIBIA");
        ASSERT_TRUE(EscribirTexto(Ruta("malo.QOR"), malo.toUtf8()));
        Kernel::SistemaActual = Ventilacion();
        proceso = std::make_unique<VistaProcesoGrabada>();
    }
    void TearDown() override { Kernel::LimpiarSistema(Kernel::SistemaActual); }
    QString Ruta(const QString& n) const { return dir.filePath("sistemas/" + n); }
    // Closes the window, answering yes to its question with a script of its own, so the
    // analysis ends whatever the messages shown before.
    void Cerrar() {
        GuionMensajes pregunta;
        pregunta.Esperar(Salir, 292, "Análisis", Plataforma::RES_SI);
        frm.close();
    }

    // Writes Leido as malo.QOR and loads it: in the correction the user fixes the rule's label
    // (TIBIA, which its input lacks, becomes TEMPLADA) and makes Cambios; then "Aceptar". The
    // file as saved.
    QByteArray CorregirLaEtiqueta(const QByteArray& Leido,
                                  const std::function<void(QPlainTextEdit*)>& Cambios = {}) {
        EXPECT_TRUE(EscribirTexto(Ruta("malo.QOR"), Leido));
        AlAparecerModal([&](QWidget*) {
            QTest::mouseClick(frm.BotOpciones, Qt::LeftButton); // Corregir >>
            QPlainTextEdit* texto = frm.RichTextBox_Fichero_Datos;
            ASSERT_TRUE(texto->find("ANT0_Etiqueta=TIBIA"));
            QTest::keyClicks(texto, "ANT0_Etiqueta=TEMPLADA");
            if (Cambios)
                Cambios(texto);
            QTest::mouseClick(frm.BotOpciones, Qt::LeftButton); // Aceptar
        });
        EXPECT_TRUE(frm.Analisis(true, Ruta("malo.QOR")));
        QFile f(Ruta("malo.QOR"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ilegible>");
    }

    // Status of the row with that key, "?" when there is none.
    QString Estado(const QString& clave) const {
        for (int i = 0; i < frm.LstVista->topLevelItemCount(); ++i) {
            QTreeWidgetItem* it = frm.LstVista->topLevelItem(i);
            if (it->data(0, FrmAnalisis::RolClave).toString() == clave)
                return it->text(1);
        }
        return QStringLiteral("?");
    }

    QTemporaryDir dir;
    QString bueno, malo;
    EsperaInstantanea espera;
    std::unique_ptr<VistaProcesoGrabada> proceso; // after the fixture files are written
    FrmAnalisis frm;
};

TEST_F(VentanaAnalisis, CargaCorrectaSinMostrarLaVentana) {
    bool vista = false;
    Plataforma::InstalarProcesarEventos([&] { vista = vista || frm.isVisible(); });
    EXPECT_TRUE(frm.Analisis(true, Ruta("bueno.QOR")));
    Plataforma::InstalarProcesarEventos(nullptr);
    EXPECT_FALSE(vista);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_TRUE(Kernel::SistemaActual == Calefactor());
    EXPECT_EQ(frm.SistemaLeido().Entradas.size(), 0); // the staging copy is emptied
    EXPECT_EQ(proceso->Textos(), QStringList({"Cargando archivo..."}));
    EXPECT_FALSE(proceso->Visible());
}

TEST_F(VentanaAnalisis, ArchivoInexistente) {
    GuionMensajes mensajes;
    const QString ruta = Ruta("no.QOR");
    mensajes.Esperar("No se encuentra el archivo: " + ruta +
                         ", compruebe que existe en dicha ubicación.",
                     48, "¡Atención! ", Plataforma::RES_ACEPTAR);
    EXPECT_FALSE(frm.Analisis(true, ruta));
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(mensajes.Mostrados().size(), 1);
}

// A load that fails comes forward with the failed row; the user corrects the text, accepts,
// the new pass passes and the first call returns true with the corrected system loaded.
TEST_F(VentanaAnalisis, CorregirYVolverACargar) {
    bool visto = false;
    AlAparecerModal([&](QWidget* w) {
        visto = true;
        ASSERT_EQ(w, &frm);
        EXPECT_EQ(frm.BotOpciones->text(), "Corregir >>");
        EXPECT_EQ(frm.LblUbicacion_2->text(), "¡ DETECTADO ERROR !");
        EXPECT_EQ(Estado("R1Etiqueta0"), "Incorrecto");
        EXPECT_EQ(Estado("R0Etiqueta0"), "Correcto");
        EXPECT_EQ(Estado("Usuario"), "Correcto"); // every row of the hidden run is listed
        EXPECT_EQ(Estado("MIOpImp"), "?");        // and none after the failure
        // The failed step has no explanation: no empty hint is shown.
        EXPECT_TRUE(frm.TxtBoxMensajes_Error->toPlainText().isEmpty());
        EXPECT_FALSE(frm.LblUbicacion_3->isVisible());
        EXPECT_FALSE(frm.TxtBoxMensajes_Error->isVisible());
        EXPECT_FALSE(frm.RichTextBox_Fichero_Datos->isVisible());

        QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
        EXPECT_EQ(frm.BotOpciones->text(), "Aceptar");
        EXPECT_FALSE(frm.BotOpciones->isEnabled());
        EXPECT_TRUE(frm.RichTextBox_Fichero_Datos->isVisible());
        EXPECT_TRUE(frm.LblUbicacion_1->isVisible());
        EXPECT_EQ(frm.RichTextBox_Fichero_Datos->toPlainText(), malo);

        const QString corregido =
            QString(malo).replace("ANT0_Etiqueta=TIBIA", "ANT0_Etiqueta=templada");
        frm.RichTextBox_Fichero_Datos->setPlainText(corregido);
        QTest::keyClick(frm.RichTextBox_Fichero_Datos, Qt::Key_End);
        EXPECT_TRUE(frm.BotOpciones->isEnabled());
        QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
    });
    EXPECT_TRUE(frm.Analisis(true, Ruta("malo.QOR")));
    EXPECT_TRUE(visto);
    EXPECT_TRUE(Kernel::SistemaActual == Calefactor());
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(LeerTexto(Ruta("malo.QOR")),
              QString(bueno).replace("ANT0_Etiqueta=TEMPLADA", "ANT0_Etiqueta=templada"));
}

// A file with one stray byte: the text to correct shows every other line as written, so a
// corrected save keeps the accents of the rest of the file.
TEST_F(VentanaAnalisis, CorregirUnArchivoConUnByteInvalido) {
    QString texto = CambiarClave(malo, "GENERAL", "Título", "Calefacción según norma @@");
    texto = CambiarClave(texto, "E0", "Observaciones", "sonda @@");
    ASSERT_TRUE(EscribirTexto(Ruta("malo.QOR"), texto.toUtf8().replace("@@", "\xFF\xFE")));
    const QString visto = QString(texto).replace("@@", "ÿþ");
    AlAparecerModal([&](QWidget*) {
        QTest::mouseClick(frm.BotOpciones, Qt::LeftButton); // Corregir >>
        EXPECT_EQ(frm.RichTextBox_Fichero_Datos->toPlainText(), visto);
        frm.RichTextBox_Fichero_Datos->setPlainText(
            frm.RichTextBox_Fichero_Datos->toPlainText().replace("ANT0_Etiqueta=TIBIA",
                                                                 "ANT0_Etiqueta=TEMPLADA"));
        QTest::keyClick(frm.RichTextBox_Fichero_Datos, Qt::Key_End);
        QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
    });
    ASSERT_TRUE(frm.Analisis(true, Ruta("malo.QOR")));
    EXPECT_EQ(Kernel::SistemaActual.Titulo.trimmed(), "Calefacción según norma ÿþ");
    EXPECT_EQ(Kernel::SistemaActual.Entradas.at(0).Observaciones.trimmed(), "sonda ÿþ");
}

// A file with CR LF line ends and a non-breaking space, corrected in one line: the saved file
// differs from the one read in that line only; a line the user breaks with Shift+Enter, which
// the box shows as a new line, is saved as two lines.
TEST_F(VentanaAnalisis, LaCorreccionSoloCambiaLaLineaCorregida) {
    const QByteArray leido = CambiarClave(malo, "GENERAL", "Título", "Calefacción\u00A0según norma")
                                 .toUtf8()
                                 .replace("\n", "\r\n");
    const struct {
        const char* caso;
        bool partir;
        const char* queda;
    } casos[] = {
        {"una línea cambiada", false, "ANT0_Etiqueta=TEMPLADA\r\n"},
        {"una línea partida", true, "ANT0_Etiqueta=TEMPLADA\r\n\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QByteArray guardado = CorregirLaEtiqueta(leido, [&](QPlainTextEdit* texto) {
            if (c.partir)
                QTest::keyClick(texto, Qt::Key_Return, Qt::ShiftModifier);
        });
        EXPECT_EQ(guardado.toStdString(),
                  QByteArray(leido).replace("ANT0_Etiqueta=TIBIA\r\n", c.queda).toStdString());
    }
}

// A line holding U+2028, U+2029, U+FDD0 or U+FDD1 is one line in the box, the character shown
// as a sign: it is saved as it was read when the user corrects another line, and what the user
// types over the part after the sign stays on that line, the character before it, as the box
// shows it.
TEST_F(VentanaAnalisis, UnaLineaConUnCaracterQueLaCajaParteEsUnaLineaEnLaCaja) {
    for (const char16_t c : {u'\u2028', u'\u2029', u'\uFDD0', u'\uFDD1'}) {
        const QString observacion =
            QStringLiteral("Medida de") + QChar(c) + QStringLiteral("termopar");
        const QByteArray leido =
            CambiarClave(malo, "E0", "Observaciones", observacion).toUtf8().replace("\n", "\r\n");
        for (const bool tambienLaObservacion : {false, true}) {
            SCOPED_TRACE(QString::number(c, 16).toStdString() +
                         (tambienLaObservacion ? " y la observación" : ""));
            const QByteArray guardado = CorregirLaEtiqueta(leido, [&](QPlainTextEdit* texto) {
                EXPECT_EQ(texto->document()->blockCount(), leido.count('\n') + 1);
                texto->moveCursor(QTextCursor::Start);
                ASSERT_TRUE(texto->find("termopar"));
                const QString linea = texto->textCursor().block().text();
                ASSERT_TRUE(linea.startsWith("Observaciones=Medida de"));
                const QChar signo = linea.at(QStringLiteral("Observaciones=Medida de").size());
                EXPECT_TRUE(signo.isPrint() && signo != QChar(c)) << linea.toStdString();
                if (!tambienLaObservacion)
                    return;
                QTest::keyClicks(texto, "Unidades=C");
                EXPECT_EQ(texto->textCursor().block().text(),
                          QStringLiteral("Observaciones=Medida de") + signo + "Unidades=C");
            });
            QByteArray queda =
                QByteArray(leido).replace("ANT0_Etiqueta=TIBIA", "ANT0_Etiqueta=TEMPLADA");
            if (tambienLaObservacion)
                queda.replace("termopar\r\n", "Unidades=C\r\n");
            EXPECT_EQ(guardado.toStdString(), queda.toStdString());
        }
    }
}

// Every character the box can be given comes back to the file as it was read: the box's
// text, untouched, gives back every code point of the first plane and a few of the others,
// in lines ending in CR LF, LF and CR.
TEST_F(VentanaAnalisis, LaCajaDevuelveCadaCaracterComoSeLeyo) {
    QString texto;
    const char* fines[] = {"\r\n", "\n", "\r"};
    auto anadir = [&](char32_t c) {
        texto += QLatin1Char('a') + QString::fromUcs4(&c, 1) + QLatin1Char('b') +
                 QLatin1String(fines[c % 3]);
    };
    for (char32_t c = 0; c < 0x10000; ++c)
        if (!QChar::isSurrogate(c))
            anadir(c);
    for (const char32_t c : {0x10000u, 0x1F600u, 0xE0001u, 0x10FFFDu})
        anadir(c);
    const QByteArray bytes = texto.toUtf8();
    frm.RichTextBox_Fichero_Datos->setPlainText(Correccion::ComoLoMuestraLaCaja(bytes));
    // One line in the box for each line of the file: the text holds every sign the box could
    // show for a character it breaks a line at, so others stand for them.
    const qsizetype lineas =
        QString(texto).replace("\r\n", "\n").replace('\r', '\n').count('\n') + 1;
    EXPECT_EQ(frm.RichTextBox_Fichero_Datos->document()->blockCount(), lineas);
    EXPECT_TRUE(Correccion::Corregido(bytes, frm.TextoCorregido()) == bytes);
}

// A file whose text the check could not read says why at its first row, and its text is
// never offered for correction: the file stays byte for byte as it was.
TEST_F(VentanaAnalisis, UnArchivoQueNoSePudoLeerNoSeOfreceParaCorregir) {
    {
        SinPrivilegiosDeArchivos sin;
        if (!sin.Activo())
            GTEST_SKIP() << "no se pueden dejar los permisos de root";
    }
    const struct {
        const char* nombre;
        const char* fila;
        bool grande; // over 64 MB (sparse), else readable by nobody
    } casos[] = {{"enorme.QOR", "Ocupa más de 64 MB", true},
                 {"cerrado.QOR", "No se puede leer", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = Ruta(QString::fromLatin1(c.nombre));
        {
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            if (c.grande) {
                ASSERT_TRUE(f.resize(Utilities::TamanoMaximoArchivo + 1));
            } else {
                ASSERT_EQ(f.write(bueno.toUtf8()), bueno.toUtf8().size());
            }
        }
        if (!c.grande) {
            ASSERT_TRUE(QFile::setPermissions(ruta, {}));
        }
        const QFileInfo antes(ruta);
        GuionMensajes mensajes;
        if (c.grande)
            mensajes.Esperar(Utilities::MensajeDemasiadoGrande(ruta), 48, "¡Atención!",
                             Plataforma::RES_ACEPTAR);
        AlAparecerModal([&](QWidget*) {
            EXPECT_EQ(frm.LstVista->topLevelItemCount(), 1);
            if (QTreeWidgetItem* fila = frm.LstVista->topLevelItem(0)) {
                EXPECT_EQ(fila->text(0), QString::fromUtf8(c.fila));
                EXPECT_EQ(fila->text(1), "Incorrecto");
                // Shown whole beside its icon.
                EXPECT_LE(frm.LstVista->fontMetrics().horizontalAdvance(fila->text(0)) + 16 + 12,
                          frm.LstVista->columnWidth(0));
            }
            EXPECT_EQ(frm.BotOpciones->text(), "Corregir >>");
            EXPECT_FALSE(frm.BotOpciones->isEnabled());
            EXPECT_TRUE(frm.TxtBoxMensajes_Error->isVisible());
            QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
            EXPECT_FALSE(frm.RichTextBox_Fichero_Datos->isVisible());
            if (frm.RichTextBox_Fichero_Datos->isVisible()) { // what a user would go on to do
                QTest::keyClicks(frm.RichTextBox_Fichero_Datos, "[GENERAL]");
                QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
            }
            Cerrar();
        });
        {
            SinPrivilegiosDeArchivos sin;
            EXPECT_FALSE(frm.Analisis(true, ruta));
        }
        const QFileInfo despues(ruta);
        EXPECT_EQ(despues.size(), antes.size());
        EXPECT_EQ(despues.lastModified(), antes.lastModified());
        if (!c.grande) {
            QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
            EXPECT_EQ(LeerTexto(ruta), bueno);
        }
        EXPECT_TRUE(Kernel::SistemaActual == Ventilacion());
        EXPECT_EQ(mensajes.Pendientes(), 0);
        QFile::remove(ruta);
    }
}

// A file changed on disk, or made unreadable, after its text was opened for correction is
// left alone by "Aceptar": the user is told and keeps the corrected text.
TEST_F(VentanaAnalisis, UnArchivoCambiadoTrasAbrirLaCorreccionNoSeSobrescribe) {
    {
        SinPrivilegiosDeArchivos sin;
        if (!sin.Activo())
            GTEST_SKIP() << "no se pueden dejar los permisos de root";
    }
    const QString ruta = Ruta("malo.QOR");
    // Other bytes of the same size at the same time: only the bytes tell the change.
    const QByteArray otro = QString(malo).replace("TIBIA", "TIBIO").toUtf8();
    const struct {
        const char* caso;
        std::function<void()> cambiar;
        QByteArray queda;
    } casos[] = {
        {"otros bytes",
         [&] {
             const QDateTime hora = QFileInfo(ruta).lastModified();
             ASSERT_TRUE(EscribirTexto(ruta, otro));
             QFile f(ruta);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(hora, QFileDevice::FileModificationTime));
         },
         otro},
        {"ilegible", [&] { ASSERT_TRUE(QFile::setPermissions(ruta, {})); }, malo.toUtf8()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(EscribirTexto(ruta, malo.toUtf8()));
        GuionMensajes mensajes;
        mensajes.Esperar("El archivo " + ruta +
                             " ha cambiado desde que se abrió para corregirlo, o ya no se puede "
                             "leer, y no se sobrescribe. El texto corregido se conserva en la "
                             "ventana.",
                         48, "Análisis", Plataforma::RES_ACEPTAR);
        AlAparecerModal([&](QWidget*) {
            QTest::mouseClick(frm.BotOpciones, Qt::LeftButton); // Corregir >>
            const QString corregido = frm.RichTextBox_Fichero_Datos->toPlainText().replace(
                "ANT0_Etiqueta=TIBIA", "ANT0_Etiqueta=TEMPLADA");
            frm.RichTextBox_Fichero_Datos->setPlainText(corregido);
            QTest::keyClick(frm.RichTextBox_Fichero_Datos, Qt::Key_End);
            c.cambiar();
            QTest::mouseClick(frm.BotOpciones, Qt::LeftButton); // Aceptar
            EXPECT_EQ(frm.BotOpciones->text(), "Aceptar");
            EXPECT_TRUE(frm.RichTextBox_Fichero_Datos->isVisible());
            EXPECT_EQ(frm.RichTextBox_Fichero_Datos->toPlainText(), corregido);
            Cerrar();
        });
        {
            SinPrivilegiosDeArchivos sin; // a file without read permission binds root too
            EXPECT_FALSE(frm.Analisis(true, ruta));
        }
        QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.queda);
        EXPECT_TRUE(Kernel::SistemaActual == Ventilacion());
    }
}

// A text the box cannot show at once (a line of 10 MB, or lines of thousands of accents stacked
// on one letter): "Corregir >>" answers at once, saying why the text is not offered, and the
// window keeps answering; the file is left as it was.
TEST_F(VentanaAnalisis, UnTextoQueLaCajaNoMuestraEnSeguidaNoSeOfrece) {
    const QString ruta = Ruta("largo.QOR");
    const QString enUnEditor =
        " y no se puede corregir en esta ventana; corríjalo con un editor de textos.";
    const struct {
        const char* caso;
        QByteArray bytes;
        QString mensaje;
    } casos[] = {
        {"línea de 10 MB",
         "[GENERAL]\r\nUsuario=" + QByteArray(10 * 1000 * 1000, 'x') + "\r\nTítulo=t\r\n",
         "El archivo " + ruta + " ocupa más de 2 MB" + enUnEditor},
        {"acentos apilados", AcentosApilados(),
         "El archivo " + ruta +
             " tiene líneas demasiado largas o complejas para mostrarlas con rapidez" + enUnEditor +
             " (Esta ventana muestra líneas de hasta 10.000 caracteres, y de hasta 2.500 de media "
             "en 40 líneas seguidas; los acentos combinados, los caracteres de control y los "
             "cambios de alfabeto o de sentido de escritura cuentan como varios caracteres.)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(EscribirTexto(ruta, c.bytes));
        GuionMensajes mensajes;
        mensajes.Esperar(c.mensaje, 48, "Análisis", Plataforma::RES_ACEPTAR);
        qint64 ms = -1;
        AlAparecerModal([&](QWidget*) {
            EXPECT_EQ(frm.BotOpciones->text(), "Corregir >>");
            QElapsedTimer reloj;
            reloj.start();
            QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
            frm.repaint();
            QApplication::processEvents();
            ms = reloj.elapsed();
            EXPECT_EQ(frm.BotOpciones->text(), "Corregir >>");
            EXPECT_FALSE(frm.RichTextBox_Fichero_Datos->isVisible());
            Cerrar();
        });
        EXPECT_FALSE(frm.Analisis(true, ruta));
        // A bound only a stalled machine misses: the refusal reads and scans the file once.
        EXPECT_LT(ms, 3000);
        EXPECT_EQ(QFileInfo(ruta).size(), c.bytes.size());
        EXPECT_EQ(mensajes.Pendientes(), 0);
    }
}

TEST_F(VentanaAnalisis, CerrarTrasUnFalloNoCarga) {
    GuionMensajes mensajes;
    mensajes.Esperar(Salir, 292, "Análisis", Plataforma::RES_NO)
        .Esperar(Salir, 292, "Análisis", Plataforma::RES_SI);
    AlAparecerModal([&](QWidget*) {
        frm.close(); // No: nothing changes
        EXPECT_TRUE(frm.isVisible());
        EXPECT_EQ(frm.BotOpciones->text(), "Corregir >>");
        frm.close();
    });
    EXPECT_FALSE(frm.Analisis(true, Ruta("malo.QOR")));
    EXPECT_FALSE(frm.isVisible());
    EXPECT_TRUE(frm.Abortado);
    EXPECT_TRUE(Kernel::SistemaActual == Ventilacion());
    EXPECT_EQ(mensajes.Pendientes(), 0);
}

// A corrected text that cannot be saved: the user is told, keeps the text and can try again.
TEST_F(VentanaAnalisis, CorreccionQueNoSePuedeGuardar) {
    GuionMensajes mensajes;
    mensajes.EsperarQueContenga("No se ha podido guardar el archivo: " + Ruta("malo.QOR"),
                                Plataforma::RES_ACEPTAR, 48, "Análisis");
    AlAparecerModal([&](QWidget*) {
        QTest::mouseClick(frm.BotOpciones, Qt::LeftButton); // Corregir >>
        const QString corregido = frm.RichTextBox_Fichero_Datos->toPlainText().replace(
            "ANT0_Etiqueta=TIBIA", "ANT0_Etiqueta=TEMPLADA");
        frm.RichTextBox_Fichero_Datos->setPlainText(corregido);
        QTest::keyClick(frm.RichTextBox_Fichero_Datos, Qt::Key_End);
        ASSERT_TRUE(QDir(dir.filePath("sistemas")).removeRecursively());
        QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
        EXPECT_EQ(mensajes.Mostrados().size(), 1);
        EXPECT_EQ(frm.BotOpciones->text(), "Aceptar");
        EXPECT_EQ(frm.RichTextBox_Fichero_Datos->toPlainText(), corregido);
        EXPECT_TRUE(frm.RichTextBox_Fichero_Datos->isVisible());
        // The folder is back: the same text saves and the new pass loads it.
        QDir().mkpath(dir.filePath("sistemas"));
        QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
    });
    EXPECT_TRUE(frm.Analisis(true, Ruta("malo.QOR")));
    EXPECT_TRUE(Kernel::SistemaActual == Calefactor());
}

// Only checking: the window shows every row; the user starts the pass and leaves with
// "Salir"; nothing is loaded.
TEST_F(VentanaAnalisis, SoloComprobar) {
    AlAparecerModal([&](QWidget*) {
        EXPECT_EQ(frm.BotOpciones->text(), "Analizar");
        QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
        EXPECT_EQ(frm.BotOpciones->text(), "Salir");
        EXPECT_TRUE(frm.windowTitle().endsWith(" al 100% completado"))
            << frm.windowTitle().toStdString();
        EXPECT_TRUE(frm.windowTitle().startsWith("Análisis de "));
        EXPECT_EQ(frm.Barraprogreso->value(), 100);
        EXPECT_EQ(frm.LblUbicacion_2->text(), "ANÁLISIS SATISFACTORIO");
        EXPECT_EQ(Estado("Final"), "Satisfactorio");
        EXPECT_EQ(Estado("E0VCrisps"), "Correcto");
        EXPECT_EQ(Estado("MIOpDif"), "Correcto");
        QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
    });
    EXPECT_TRUE(frm.Analisis(false, Ruta("bueno.QOR")));
    EXPECT_FALSE(frm.isVisible());
    EXPECT_TRUE(Kernel::SistemaActual == Ventilacion());
    EXPECT_EQ(proceso->VecesMostrada(), 0);
    EXPECT_FALSE(espera.Esperas().isEmpty()); // a check pauses so the rows can be followed
}

// After a successful check the close box only hides the window: no question, result true.
TEST_F(VentanaAnalisis, CerrarTrasComprobarConExito) {
    GuionMensajes mensajes; // any message box would fail the test
    AlAparecerModal([&](QWidget*) {
        QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
        ASSERT_EQ(frm.BotOpciones->text(), "Salir");
        frm.close();
    });
    EXPECT_TRUE(frm.Analisis(false, Ruta("bueno.QOR")));
    EXPECT_FALSE(frm.isVisible());
    EXPECT_TRUE(Kernel::SistemaActual == Ventilacion());
}

// "Cancelar" during a pass, confirmed: the pass stops, nothing is loaded.
TEST_F(VentanaAnalisis, CancelarDuranteLaPasada) {
    GuionMensajes mensajes;
    mensajes.Esperar(Salir, 292, "Análisis", Plataforma::RES_SI);
    bool pulsado = false;
    bool segunda = true;
    Plataforma::InstalarProcesarEventos([&] {
        if (!pulsado && frm.BotOpciones->text() == "Cancelar") {
            pulsado = true;
            // A second analysis asked for while this one runs is refused.
            segunda = frm.Analisis(true, Ruta("bueno.QOR"));
            frm.BotOpciones->click();
        }
    });
    EXPECT_FALSE(frm.Analisis(true, Ruta("bueno.QOR")));
    Plataforma::InstalarProcesarEventos(nullptr);
    EXPECT_TRUE(pulsado);
    EXPECT_FALSE(segunda);
    EXPECT_EQ(frm.BotOpciones->text(), "Analizar");
    EXPECT_TRUE(Kernel::SistemaActual == Ventilacion());
    EXPECT_EQ(frm.SistemaLeido().Entradas.size(), 0);
    EXPECT_EQ(mensajes.Pendientes(), 0);
}

// A second analysis starts at 0% in its caption and bar, not at the last run's 100%; the
// rows and the headers carry real pictures and the status column shows its texts whole.
TEST_F(VentanaAnalisis, CadaAnalisisEmpiezaEnCeroConSusDibujosYEstadosEnteros) {
    for (int vez = 0; vez < 2; ++vez) {
        AlAparecerModal([&](QWidget*) {
            EXPECT_TRUE(frm.windowTitle().endsWith(" al 0% completado"))
                << frm.windowTitle().toStdString();
            EXPECT_EQ(frm.Barraprogreso->value(), 0);
            QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
            ASSERT_EQ(frm.BotOpciones->text(), "Salir");
            QTest::mouseClick(frm.BotOpciones, Qt::LeftButton);
        });
        EXPECT_TRUE(frm.Analisis(false, Ruta("bueno.QOR")));
    }
    QStringList claves{"ICO_EXPLORER", "ICO_RAYO"};
    for (int i = 0; i < frm.LstVista->topLevelItemCount(); ++i)
        claves << frm.LstVista->topLevelItem(i)->data(0, FrmAnalisis::RolIcono).toString();
    claves.removeDuplicates();
    for (const char* k : {"ICO_ENTRADA", "ICO_SALIDA", "ICO_PM", "ICO_PB", "ICO_PV", "ICO_REGLA",
                          "ICO_PA", "ICO_MOTOR", "ICO_OK", "ICO_FLECHA"})
        EXPECT_TRUE(claves.contains(QString::fromLatin1(k))) << k;
    for (const QString& k : claves)
        EXPECT_TRUE(Recursos::ExisteIcono(FrmAnalisis::RecursoIcono(k))) << k.toStdString();
    EXPECT_FALSE(frm.LstVista->headerItem()->icon(0).isNull());

    frm.show();
    QApplication::processEvents();
    QHeaderView* cabecera = frm.LstVista->header();
    const int ancho =
        frm.LstVista->fontMetrics().horizontalAdvance(QStringLiteral("Satisfactorio"));
    EXPECT_GE(cabecera->sectionSize(1), ancho + 8);
    EXPECT_LE(cabecera->sectionPosition(1) + ancho, frm.LstVista->viewport()->width());
    frm.hide();
}

} // namespace
