// Both editors on every tab, with a point picked, on a small and a large screen and with a
// large font: everything fits, a number of 15 significant digits shows from its first digit,
// and a set's four extended points all show in their list. With the desktop's font no tab
// scrolls sideways, also on the small screen at 125 %.
#include "editors/FrmEntradaModificar.h"
#include "editors/FrmMasInf.h"
#include "editors/FrmMsgImplicaciones.h"
#include "editors/FrmMsgVariacionUDiscurso.h"
#include "editors/FrmNuevoCDifuso.h"
#include "editors/FrmNuevoPExtendido.h"
#include "editors/FrmSalidaModificar.h"
#include "editors/Implicaciones.h"
#include "editors/VentanasEditoresQt.h"
#include "model/InOut.h"
#include "model/Kernel.h"
#include "model/Points.h"
#include "shell/SubMain.h"
#include "support/Dobles.h"
#include "support/Montajes.h"
#include "support/VentanasPrueba.h"
#include "support/ui/Capturas.h"
#include "support/ui/Modales.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using Montajes::Conjunto;

namespace {

// A system built to stretch the editors. It has 40-character names, universe bounds with many
// digits, an extended trapezoid fuzzifier, and two sets whose points carry up to 15 significant
// digits. It also has 25 crisp values and one output set with four extended points.
Sistema Ejemplo() {
    Sistema s;
    Entrada e;
    e.Nombre = QString(40, u'N');
    e.UndSigla = QStringLiteral("ºC");
    e.UniversoDiscurso = {-1000.33433333333, 1000.001};
    e.Difusor.Tipo = DF_TRAPECIO_EXTENDIDO;
    e.Difusor.PBasicos = {-2, -1, 1, 2};
    e.Difusor.PExtendidos = {-1.5, 0.5, 1.5, 0.5};
    e.ConjDifusos = {Conjunto(QStringLiteral("BAJO"), CD_TRAPECIO, -10, -3.33333333333333, 3, 4),
                     Conjunto(QStringLiteral("ALTO"), CD_TRAPECIO_EXTENDIDO, 0, 40, 60, 100,
                              {10, 0.25, 20, 0.5, 70, 0.75, 80, 0.5})};
    e.VCrisps = QList<double>(25, -3.33333333333333);
    Salida o;
    o.Nombre = QString(40, u'S');
    o.UniversoDiscurso = {-0.001, 100.001};
    o.Concresor = 110;
    o.ConjDifusos = {Conjunto(QStringLiteral("CERRADA"), CD_TRAPECIO_EXTENDIDO, 0, 30, 40, 60,
                              {10, 0.25, 15, 0.5, 45, 0.75, 50, 0.5})};
    s.Entradas = {e};
    s.Salidas = {o};
    return s;
}

// Picks the item of that key, as a click does.
void Clic(QTreeWidget* l, const QString& clave) {
    // Looks up the item by the key stored under Qt::UserRole, makes it current, and clicks its
    // centre, so the form reacts as it would to a user's click.
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = l->topLevelItem(i);
        if (it->data(0, Qt::UserRole).toString() == clave) {
            l->setCurrentItem(it);
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(it).center());
            return;
        }
    }
    // A missing key is reported as a failure and nothing is clicked.
    ADD_FAILURE() << "sin elemento " << clave.toStdString();
}

// Every item of the list shows without scrolling.
::testing::AssertionResult TodosVisibles(const QTreeWidget* l) {
    // An item counts only if its whole rectangle lies inside the viewport. The first item that
    // does not is named in the failure.
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (!l->viewport()->rect().contains(l->visualItemRect(l->topLevelItem(i))))
            return ::testing::AssertionFailure() << l->objectName().toStdString() << ": "
                                                 << l->topLevelItem(i)->text(0).toStdString();
    return ::testing::AssertionSuccess();
}

class AjusteEditores : public ::testing::Test {
protected:
    void SetUp() override {
        // Numbers shown with the decimal comma of the program's locale.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        // The editors read these static globals, so each test starts from the example system, an
        // open file and default options. TearDown empties them.
        Kernel::SistemaActual = Ejemplo();
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
        SubMain::OpcionesActuales = Opciones{};
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
        QLocale::setDefault(localeAntes);
    }
    // Built before SetUp runs, so it holds the default locale from before the test, which TearDown
    // restores.
    const QLocale localeAntes;
    // The letra suffix names each capture. Only with the desktop font (an empty suffix) is the
    // absence of sideways scrolling checked.
    void Revisar(const QString& letra) {
        const auto cabe = [&letra](QWidget* f, const QString& nombre) {
            EXPECT_TRUE(Ajusta(f, nombre + letra));
            if (letra.isEmpty()) {
                EXPECT_TRUE(SinDesplazarDeLado(f)) << nombre.toStdString();
            }
        };
        for (const QSize& tam : PantallasDePrueba()) {
            PantallaSimulada pantalla(tam);
            // Fresh editor windows are built for each simulated screen, so no layout carries over
            // from the previous size.
            VentanasEditoresQt parte(VentanasDePrueba());
            parte.CrearVentanasEntrada();
            parte.CrearVentanasSalida();
            // The handler must be registered before ModificarEntrada opens the modal editor, since
            // it drives the editor and then closes it.
            AlAparecerModal([&](QWidget* w) {
                auto* f = qobject_cast<FrmEntradaModificar*>(w);
                ASSERT_NE(f, nullptr);
                cabe(f, QStringLiteral("FrmEntradaModificar-G"));
                f->SeleccionarPestana(QStringLiteral("D"));
                Clic(f->LstPBDifusor, QStringLiteral("A"));
                cabe(f, QStringLiteral("FrmEntradaModificar-D"));
                f->SeleccionarPestana(QStringLiteral("C"));
                Clic(f->LstPBConjDif, QStringLiteral("B"));
                // The field must show every one of the 15 significant digits.
                EXPECT_EQ(f->TxtCD_X->text(), QStringLiteral("-3,33333333333333"));
                cabe(f, QStringLiteral("FrmEntradaModificar-C"));
                // Moves on to the next set, whose extended points must all be visible in their
                // list.
                f->BotSgteCD_Click();
                EXPECT_TRUE(TodosVisibles(f->LstPEConjDif));
                cabe(f, QStringLiteral("FrmEntradaModificar-C2"));
                f->close();
            });
            VentanasDePrueba().ModificarEntrada(0, QStringLiteral("G"), 0);
            AlAparecerModal([&](QWidget* w) {
                auto* f = qobject_cast<FrmSalidaModificar*>(w);
                ASSERT_NE(f, nullptr);
                cabe(f, QStringLiteral("FrmSalidaModificar-G"));
                f->SeleccionarPestana(QStringLiteral("O"));
                cabe(f, QStringLiteral("FrmSalidaModificar-O"));
                f->SeleccionarPestana(QStringLiteral("C"));
                // Picks the extended point with key "E6" before checking that the whole list fits.
                Clic(f->LstPEConjDif, QStringLiteral("E6"));
                EXPECT_TRUE(TodosVisibles(f->LstPEConjDif));
                cabe(f, QStringLiteral("FrmSalidaModificar-C"));
                f->close();
            });
            VentanasDePrueba().ModificarSalida(0, QStringLiteral("G"), 0);
        }
    }
    GuionMensajes mensajes;
};

} // namespace

TEST_F(AjusteEditores, CadaPestanaCabeEnAmbasPantallas) {
    Revisar(QString());
}

TEST_F(AjusteEditores, ConLetraGrande) {
    LetraGrande grande;
    // LetraGrande lasts for the whole test, and "-13pt" marks its captures.
    Revisar(QStringLiteral("-13pt"));
}

// The editors' dialogs: the new set and the new extended point, the defuzzifier information,
// the question of every kind of change and the note on a universe change.
TEST_F(AjusteEditores, SusDialogosCaben) {
    // The suffix passed in names the captures of each dialog, as in Revisar.
    auto revisar = [](const QString& letra) {
        for (const QSize& tam : PantallasDePrueba()) {
            PantallaSimulada pantalla(tam);
            {
                int id = 0;
                FrmNuevoCDifuso d(0, id);
                d.show();
                EXPECT_TRUE(Ajusta(&d, "FrmNuevoCDifuso" + letra));
            }
            {
                // Static settings that are set before the new-point dialog is built.
                Points::QEntrada = true;
                Points::QDifusor = false;
                FrmNuevoPExtendido d(0, 1);
                d.show();
                EXPECT_TRUE(Ajusta(&d, "FrmNuevoPExtendido" + letra));
            }
            {
                FrmMasInf d;
                d.show();
                EXPECT_TRUE(Ajusta(&d, "FrmMasInf" + letra));
            }
            // Made for each question, as the editors' protocol makes it.
            const int servido = InOut::TipoVariable;
            const int antes = Implicaciones::NImplicacion[0];
            InOut::TipoVariable = CLASE_ENTRADA;
            // Builds one dialog for each of the six question kinds, 0 to 5, so that every text is
            // checked for fit.
            for (int tipo = 0; tipo <= 5; ++tipo) {
                Implicaciones::NImplicacion[0] = tipo;
                FrmMsgImplicaciones d;
                d.show();
                EXPECT_TRUE(Ajusta(&d, QStringLiteral("FrmMsgImplicaciones%1").arg(tipo) + letra));
            }
            Implicaciones::NImplicacion[0] = antes;
            InOut::TipoVariable = servido;
            {
                FrmMsgVariacionUDiscurso d;
                d.show();
                EXPECT_TRUE(Ajusta(&d, "FrmMsgVariacionUDiscurso" + letra));
            }
        }
    };
    ConAmbasLetras(revisar);
}
