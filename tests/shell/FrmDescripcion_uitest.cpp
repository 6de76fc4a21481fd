/*
 * Drives the system description dialog and checks how it reads from and writes back to the shared
 * globals SubMain::OpcionesActuales, Kernel::SistemaActual and Kernel::ArchivoActual, and to the
 * RECIENTES section of the INI file. The fixture resets those globals before and after each test,
 * so each test starts from the same state. New users and titles confirmed with Enter fill the
 * recent slots from slot 1 on each opening and are stored even when the dialog is cancelled.
 * Aceptar copies the fields into the system, marks the file modified and rebuilds the general view
 * tree.
 */
#include "shell/FrmDescripcion.h"
#include "support/VentanasPrueba.h"

#include "common/APIs.h"
#include "model/Kernel.h"
#include "shell/FrmGeneral.h"
#include "shell/SubMain.h"
#include "support/Dobles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class FrmDescripcionTest : public ::testing::Test {
protected:
    // Slot 1 of users and slot 3 of titles hold recents; the user carries surrounding spaces,
    // which the list shows trimmed as Luis.
    void SetUp() override {
        SubMain::OpcionesActuales = Opciones{};
        SubMain::OpcionesActuales.UsuariosRecientes[1] = "ANA";
        SubMain::OpcionesActuales.TitulosRecientes[3] = "Planta piloto";
        Kernel::SistemaActual = Sistema{};
        Kernel::SistemaActual.Usuario = "  Luis ";
        Kernel::SistemaActual.Titulo = "Depósito";
        Kernel::SistemaActual.Observaciones = "Primera versión del CONTROL";
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
    }
    void TearDown() override {
        SubMain::OpcionesActuales = Opciones{};
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
    }
    // Collects the drop-down items in order so a whole list can be compared at once.
    static QStringList Items(QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }
    // Replaces the editable text and presses Return, the way a user confirms a new entry.
    static void Confirmar(QComboBox* c, const QString& texto) {
        c->lineEdit()->clear();
        QTest::keyClicks(c->lineEdit(), texto);
        QTest::keyClick(c->lineEdit(), Qt::Key_Return);
    }
    // Reads a key from the INI file; "?" is returned when the key is missing.
    static QString Ini(const QString& clave) {
        return APIs::LeerINI(SubMain::RutaINI(), "RECIENTES", clave, "?");
    }
    CarpetaProgramaTemporal carpeta;
};

} // namespace

TEST_F(FrmDescripcionTest, MuestraLosRecientesYLaDescripcionDelSistema) {
    FrmDescripcion d(VentanasDePrueba());
    EXPECT_EQ(d.windowTitle(), " Descripción del Sistema");
    // The system's user is not a recent one: it joins the drop-down list only.
    EXPECT_EQ(Items(d.CBoxUsuario), (QStringList{"ANA", "Luis"}));
    EXPECT_EQ(d.CBoxUsuario->currentText(), "Luis");
    EXPECT_EQ(Items(d.CBoxTitulo), (QStringList{"Planta piloto", "Depósito"}));
    EXPECT_EQ(d.CBoxTitulo->currentText(), "Depósito");
    EXPECT_EQ(d.TxtObservaciones->toPlainText(), "Primera versión del CONTROL");
    // Opening alone does not put the system's user into the empty slot 2.
    EXPECT_EQ(SubMain::OpcionesActuales.UsuariosRecientes[2].trimmed(), "");

    // An empty user still adds an empty item after the recents.
    Kernel::SistemaActual.Usuario = "";
    FrmDescripcion vacio(VentanasDePrueba());
    EXPECT_EQ(Items(vacio.CBoxUsuario), (QStringList{"ANA", ""}));
}

TEST_F(FrmDescripcionTest, LosNuevosConEnterOcupanRanurasQueSeGuardanAunqueSeCancele) {
    {
        FrmDescripcion d(VentanasDePrueba());
        d.show();
        // Each new name takes the next slot starting at 1, so Pedro overwrites ANA's stored slot
        // while this opening's list still shows ANA.
        Confirmar(d.CBoxUsuario, "Pedro");
        Confirmar(d.CBoxUsuario, "  Marta ");
        Confirmar(d.CBoxUsuario, "Pedro"); // already listed: nothing
        Confirmar(d.CBoxTitulo, "Caldera");
        EXPECT_TRUE(d.isVisible()); // Enter in a combo box never closes the dialog
        EXPECT_EQ(Items(d.CBoxUsuario), (QStringList{"ANA", "Luis", "Pedro", "Marta"}));
        // The third confirm only selects the existing Pedro item.
        EXPECT_EQ(d.CBoxUsuario->currentText(), "Pedro");
        QTest::mouseClick(d.BotCancelar, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    }
    // Cancel leaves the system unchanged and the file unmodified, but the recent slots below were
    // already stored.
    EXPECT_EQ(Kernel::SistemaActual.Usuario.trimmed(), "Luis");
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
    const Opciones& o = SubMain::OpcionesActuales;
    // Slots are kept padded to 50 characters.
    EXPECT_EQ(o.UsuariosRecientes[1].texto(), QString("Pedro").leftJustified(50));
    EXPECT_EQ(o.UsuariosRecientes[2].trimmed(), "Marta");
    EXPECT_EQ(o.UsuariosRecientes[3].trimmed(), "");
    EXPECT_EQ(o.TitulosRecientes[1].trimmed(), "Caldera");
    // Slots not reached by new entries keep their values.
    EXPECT_EQ(o.TitulosRecientes[3].trimmed(), "Planta piloto");
    EXPECT_EQ(Ini("USUARIO#1").trimmed(), "Pedro");
    EXPECT_EQ(Ini("USUARIO#2").trimmed(), "Marta");
    EXPECT_EQ(Ini("USUARIO#5").trimmed(), "");
    EXPECT_EQ(Ini("TITULO#1").trimmed(), "Caldera");
    EXPECT_EQ(Ini("TITULO#3").trimmed(), "Planta piloto");

    // A new opening starts again at slot 1.
    {
        FrmDescripcion d(VentanasDePrueba());
        d.show();
        // ANA is gone from the stored recents; Luis is added as the system's user.
        EXPECT_EQ(Items(d.CBoxUsuario), (QStringList{"Pedro", "Marta", "Luis"}));
        Confirmar(d.CBoxUsuario, "Juan");
        QTest::mouseClick(d.BotAceptar, Qt::LeftButton);
    }
    // Juan overwrites slot 1 again while slot 2 keeps Marta.
    EXPECT_EQ(Ini("USUARIO#1").trimmed(), "Juan");
    EXPECT_EQ(Ini("USUARIO#2").trimmed(), "Marta");
    EXPECT_EQ(Kernel::SistemaActual.Usuario.trimmed(), "Juan");
}

namespace {
// The frame's rebuild of the general view, as the dialog asks for it.
class VistaGeneralRehecha : public ParteDePrueba {
public:
    explicit VistaGeneralRehecha(FrmGeneral& General) : general(General) {}
    // Forwards the rebuild to a real FrmGeneral so the test can read the resulting tree.
    void CargarArbolDatosGenerales() override { general.CargarArbolDatosGenerales(); }

private:
    FrmGeneral& general;
};
} // namespace

TEST_F(FrmDescripcionTest, AceptarGuardaLosCamposYRehaceLaVistaGeneral) {
    FrmGeneral general(VentanasDePrueba());
    general.CargarArbolDatosGenerales();
    VistaGeneralRehecha marco(general);
    FrmDescripcion d(VentanasDePrueba());
    d.show();
    // Typed without Enter: it becomes the system's title but no recent one.
    d.CBoxTitulo->lineEdit()->setText("  Caldera nueva ");
    d.TxtObservaciones->clear();
    QTest::keyClicks(d.TxtObservaciones, "segunda VERSION con ");
    // Inserted without key events; after Aceptar the observations come back with only the first
    // letter in upper case.
    d.TxtObservaciones->insertPlainText("ÑANDÚ");
    QTest::mouseClick(d.BotAceptar, Qt::LeftButton);

    const Sistema& s = Kernel::SistemaActual;
    // The title is trimmed and then padded to 80 characters.
    EXPECT_EQ(s.Titulo.texto(), QString("Caldera nueva").leftJustified(80));
    EXPECT_EQ(s.Usuario.trimmed(), "Luis");
    EXPECT_EQ(s.Observaciones.trimmed(), "Segunda version con ñandú");
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
    EXPECT_EQ(SubMain::OpcionesActuales.TitulosRecientes[1].trimmed(), "");
    // The rebuilt tree shows the new title in upper case under DESCRIPCION\TITULO.
    EXPECT_EQ(general.Nodo("DESCRIPCION\\TITULO")->text(0), "Título: CALDERA NUEVA");
}

TEST_F(FrmDescripcionTest, SinEditarLasObservacionesConservanSusMayusculas) {
    FrmDescripcion d(VentanasDePrueba());
    d.show();
    Confirmar(d.CBoxUsuario, "Pedro");
    QTest::mouseClick(d.BotAceptar, Qt::LeftButton);
    EXPECT_EQ(Kernel::SistemaActual.Usuario.trimmed(), "Pedro");
    // Observations that were not edited keep their original capitals.
    EXPECT_EQ(Kernel::SistemaActual.Observaciones.trimmed(), "Primera versión del CONTROL");
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
}

TEST_F(FrmDescripcionTest, SuprimirQuitaElElementoSoloDeEstaApertura) {
    {
        FrmDescripcion d(VentanasDePrueba());
        d.show();
        // With the cursor at 0, Delete removes the matching item from this opening's list only.
        d.CBoxUsuario->setEditText("ANA");
        d.CBoxUsuario->lineEdit()->setCursorPosition(0);
        QTest::keyClick(d.CBoxUsuario->lineEdit(), Qt::Key_Delete);
        EXPECT_EQ(Items(d.CBoxUsuario), QStringList{"Luis"});
        // The key also deletes a character of the text, as in any text box.
        EXPECT_EQ(d.CBoxUsuario->currentText(), "NA");
        // After Escape, the stored slot still holds ANA and a new dialog lists it again.
        QTest::keyClick(d.CBoxUsuario->lineEdit(), Qt::Key_Escape);
    }
    EXPECT_EQ(SubMain::OpcionesActuales.UsuariosRecientes[1].trimmed(), "ANA");
    FrmDescripcion otra(VentanasDePrueba());
    EXPECT_EQ(Items(otra.CBoxUsuario), (QStringList{"ANA", "Luis"}));
}

TEST_F(FrmDescripcionTest, EnterEnLasObservacionesAcepta) {
    FrmDescripcion d(VentanasDePrueba());
    d.show();
    QTest::keyClicks(d.TxtObservaciones, "X");
    // Return in the observations accepts the dialog, and no line break reaches the stored text.
    QTest::keyClick(d.TxtObservaciones, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
    EXPECT_FALSE(Kernel::SistemaActual.Observaciones.texto().contains('\n'));
}

TEST_F(FrmDescripcionTest, LasObservacionesNoPasanDeDoscientosCaracteres) {
    FrmDescripcion d(VentanasDePrueba());
    d.show();
    // 250 characters are cut down to the 200-character limit.
    d.TxtObservaciones->setPlainText(QString(250, QLatin1Char('a')));
    EXPECT_EQ(d.TxtObservaciones->toPlainText().size(), 200);
}
