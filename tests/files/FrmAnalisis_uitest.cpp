#include "files/Files.h"
#include "files/FrmAnalisis.h"
#include "files/SistemasPrueba.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"
#include "support/Dobles.h"
#include "support/ui/Modales.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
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
