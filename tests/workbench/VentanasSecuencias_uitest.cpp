/*
 * Exercises the sequence windows: the sequence output computation dialog, its table, and the input
 * and output sequence windows, each opened as the program opens it. The fixture puts a one-rule
 * system into the kernel, with X's states generated linearly from 0 to 10. It creates the part's
 * input and output windows and unloads them in TearDown. Each test nests AlAparecerModal handlers:
 * the outer one catches the computation dialog and runs the inference. It then registers a handler
 * before each click or double click that opens a child window, and each child is closed before the
 * next one opens. The checks cover shown values against a separate Secuencias computation, the
 * modified flag, menu requests, the DesdeCalculoSecuencia flag, fit on simulated screens and
 * fonts, and centring on the main window.
 */
#include "support/VentanasPrueba.h"
#include "workbench/VentanasSecuenciasQt.h"

#include "common/Numeros.h"
#include "common/VentanaPrincipalQt.h"
#include "engine/Construccion.h"
#include "model/Kernel.h"
#include "support/Dobles.h"
#include "support/ui/Capturas.h"
#include "support/ui/Modales.h"
#include "workbench/FrmCalcularSalidaSecuencia.h"
#include "workbench/FrmSecuenciaEntrada.h"
#include "workbench/FrmSecuenciaSalida.h"
#include "workbench/Secuencias.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Construccion;
using namespace Plataforma;

namespace {

// The frame's menus, as the part asks for them.
class MenusGrabados : public ParteDePrueba {
public:
    // Counts the part's requests to refresh the menus; one accepted edit is expected to give
    // exactly one.
    void ActualizarMenus() override { ++Veces; }
    int Veces = 0;
};

// IF X IS A THEN Y IS B; X's states rise from 0 to 10.
class VentanasSecuenciasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sistema s;
        s.MotorInferencia = MotorEstandar();
        s.Entradas = {UnaEntrada("X", 0, 10, 2.5, {Triangulo("A", 0, 5, 10)})};
        // The generated states fill X's VCrisps from 0 to 10; the tests read it up to index 24.
        Secuencias::GenerarLineal(0, 10, s.Entradas[0].VCrisps);
        s.Salidas = {UnaSalida("Y", 0, 10, {Triangulo("B", 0, 4, 10)})};
        s.Reglas = {Si({Term("X", "A")}, Term("Y", "B"))};
        Kernel::SistemaActual = s;
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
        // The flag is a kernel global, so each test starts from false whatever an earlier test
        // left.
        Kernel::DesdeCalculoSecuencia = false;
        parte.CrearVentanasEntrada();
        parte.CrearVentanasSalida();
    }
    void TearDown() override {
        parte.DescargarVentanas();
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::DesdeCalculoSecuencia = false;
    }
    // Built during fixture construction, before SetUp creates its windows.
    VentanasSecuenciasQt parte{VentanasDePrueba()};
    MenusGrabados menus;
};

} // namespace

TEST_F(VentanasSecuenciasTest, ElComandoCalculaYLosDoblesClicsAbrenLasSecuencias) {
    ASSERT_NE(parte.Entrada(), nullptr);
    ASSERT_NE(parte.Salida(), nullptr);
    // The expected values come from a copy computed before any edit: the inputs are completed,
    // then every state is calculated.
    Sistema antes = Kernel::SistemaActual;
    Secuencias::CompletarEntradas(antes);
    Secuencias::CalcularEstados(antes);
    QString salidaMostrada, entradaMostrada;
    bool desdeCalculo = false;
    AlAparecerModal([&](QWidget* w) {
        auto* calculo = qobject_cast<FrmCalcularSalidaSecuencia*>(w);
        ASSERT_NE(calculo, nullptr);
        // The inference runs first, so the output's sequence window has results to list.
        calculo->BotInferir->click();
        // The output's sequence window, on the clicked output.
        AlAparecerModal([&](QWidget* m) {
            auto* s = qobject_cast<FrmSecuenciaSalida*>(m);
            ASSERT_NE(s, nullptr);
            // Row 23 holds state 24, shown as "V(24) = …". The flag is read while the window is
            // open, so it shows how that window was opened.
            salidaMostrada = s->LstValores->item(23)->text();
            desdeCalculo = Kernel::DesdeCalculoSecuencia;
            s->close();
        });
        calculo->LstSalidas_DblClick(calculo->LstSalidas->topLevelItem(0));
        // The input's sequence window: state 24 changed and accepted.
        AlAparecerModal([&](QWidget* m) {
            auto* e = qobject_cast<FrmSecuenciaEntrada*>(m);
            ASSERT_NE(e, nullptr);
            entradaMostrada = e->LblVariable->text();
            // Row 23 (state 24) is set to 5, applied, then accepted.
            e->LstValores->setCurrentRow(23);
            e->TxtValor->setText("5");
            e->BotAplicar->click();
            e->BotAceptar->click();
        });
        calculo->LstEntradas_DblClick(calculo->LstEntradas->topLevelItem(0));
        calculo->close();
    });
    VentanasDePrueba().CalcularSalidaSecuencia();

    EXPECT_TRUE(desdeCalculo);
    EXPECT_EQ(entradaMostrada, "X [m]");
    // The output's window listed the result of state 24 as computed.
    EXPECT_EQ(salidaMostrada, "V(24) = " + Numeros::General(antes.Salidas[0].VCrisps[24]));
    // The output's state 24 followed the edit at once.
    Sistema s = Kernel::SistemaActual;
    // A fresh computation of the kernel's edited system must match the kernel's own output at
    // state 24, so the edit already updated it. It must also differ from the value before the
    // edit.
    Secuencias::CalcularEstados(s);
    EXPECT_EQ(Kernel::SistemaActual.Entradas[0].VCrisps[24], 5);
    EXPECT_EQ(Kernel::SistemaActual.Salidas[0].VCrisps[24], s.Salidas[0].VCrisps[24]);
    EXPECT_NE(Kernel::SistemaActual.Salidas[0].VCrisps[24], antes.Salidas[0].VCrisps[24]);
    // An accepted edit marks the file modified and asks for the menus once.
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
    EXPECT_EQ(menus.Veces, 1);
}

TEST_F(VentanasSecuenciasTest, DesdeElEditorLaSecuenciaSeAbreSinCalculo) {
    // The flag starts true; opening from the editor must clear it before the window shows.
    // Cancelling leaves the file unmodified.
    Kernel::DesdeCalculoSecuencia = true; // left from an earlier computation
    bool desde = true;
    int id = -1;
    AlAparecerModal([&](QWidget* m) {
        auto* e = qobject_cast<FrmSecuenciaEntrada*>(m);
        ASSERT_NE(e, nullptr);
        desde = Kernel::DesdeCalculoSecuencia;
        id = e->IdEntrada;
        e->BotCancelar->click();
    });
    VentanasDePrueba().SecuenciaEntrada(0);
    EXPECT_FALSE(desde);
    EXPECT_EQ(id, 0);
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
}

// Every sequence window, opened as the program opens it, fits the small and the large screen.
TEST_F(VentanasSecuenciasTest, LasVentanasCabenEnLasPantallas) {
    // Each test screen size gets a simulated screen, and the size is added to the name Ajusta
    // receives for each window.
    for (const QSize& tam : PantallasDePrueba()) {
        PantallaSimulada pantalla(tam);
        const QString sufijo = QStringLiteral("-%1x%2").arg(tam.width()).arg(tam.height());
        AlAparecerModal([&](QWidget* w) {
            auto* calculo = qobject_cast<FrmCalcularSalidaSecuencia*>(w);
            ASSERT_NE(calculo, nullptr);
            calculo->BotInferir->click();
            EXPECT_TRUE(Ajusta(w, "FrmCalcularSalidaSecuencia" + sufijo));
            for (const char* nombre :
                 {"FrmSecuenciaTabla", "FrmSecuenciaEntrada", "FrmSecuenciaSalida"}) {
                AlAparecerModal([&, nombre](QWidget* m) {
                    EXPECT_EQ(m->objectName(), nombre);
                    EXPECT_TRUE(Ajusta(m, nombre + sufijo));
                    m->close();
                });
                // The table button, a double click on the input and a double click on the output
                // open the three windows. Each handler checks that the window that appears has the
                // name expected.
                if (QString(nombre) == "FrmSecuenciaTabla")
                    calculo->BotTabla->click();
                else if (QString(nombre) == "FrmSecuenciaEntrada")
                    calculo->LstEntradas_DblClick(calculo->LstEntradas->topLevelItem(0));
                else
                    calculo->LstSalidas_DblClick(calculo->LstSalidas->topLevelItem(0));
            }
            calculo->close();
        });
        VentanasDePrueba().CalcularSalidaSecuencia();
    }
}

// Every sequence window opens centred inside the main window, whatever the screen's size.
TEST_F(VentanasSecuenciasTest, LasVentanasSeCentranEnLaVentanaPrincipal) {
    PantallaSimulada pantalla(QSize(1600, 1000));
    QWidget principal;
    principal.resize(1200, 900);
    // A 1200x900 main window on a 1600x1000 screen. If its frame is also 1200x900, a 400x300
    // window is expected at (400, 300): half of each difference.
    Plataforma::FijarVentanaPrincipal(&principal);
    const QSize marco = principal.frameGeometry().size();
    QStringList vistas;
    const auto centrada = [&](QWidget* w) {
        const QRect g = w->frameGeometry();
        EXPECT_EQ(g.topLeft(),
                  QPoint((marco.width() - g.width()) / 2, (marco.height() - g.height()) / 2))
            << w->objectName().toStdString();
        vistas << w->objectName();
    };
    AlAparecerModal([&](QWidget* w) {
        auto* calculo = qobject_cast<FrmCalcularSalidaSecuencia*>(w);
        ASSERT_NE(calculo, nullptr);
        centrada(w);
        calculo->BotInferir->click();
        for (int k = 0; k < 3; ++k) {
            AlAparecerModal([&](QWidget* m) {
                centrada(m);
                m->close();
            });
            if (k == 0)
                calculo->BotTabla->click();
            else if (k == 1)
                calculo->LstEntradas_DblClick(calculo->LstEntradas->topLevelItem(0));
            else
                calculo->LstSalidas_DblClick(calculo->LstSalidas->topLevelItem(0));
        }
        calculo->close();
    });
    VentanasDePrueba().CalcularSalidaSecuencia();
    // The main window is a local widget, so it is unregistered before it goes out of scope.
    Plataforma::FijarVentanaPrincipal(nullptr);
    // The computation dialog comes first, then the table, input and output windows in the order
    // they were opened.
    EXPECT_EQ(vistas, QStringList({"FrmCalcularSalidaSecuencia", "FrmSecuenciaTabla",
                                   "FrmSecuenciaEntrada", "FrmSecuenciaSalida"}));
}

// With names of 40 characters, and with the desktop's font and a large one: every sequence
// window fits both screens, and on the large one the input and output sequence windows show
// all the states of their list without scrolling.
TEST_F(VentanasSecuenciasTest, NombresLargosYLetraGrande) {
    // Names of 40 characters, and a universe of ±1e6 whose generated states have many digits,
    // widen the windows' contents.
    const QByteArray x(40, 'X'), y(40, 'Y');
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    s.Entradas = {UnaEntrada(x.constData(), -1e6, 1e6, 2.5, {Triangulo("A", -1e6, 0, 1e6)})};
    Secuencias::GenerarLineal(-999999.999999, 999999.999999, s.Entradas[0].VCrisps);
    s.Salidas = {UnaSalida(y.constData(), 0, 10, {Triangulo("B", 0, 4, 10)})};
    s.Reglas = {Si({Term(x.constData(), "A")}, Term(y.constData(), "B"))};
    Kernel::SistemaActual = s;
    auto todasLasFilas = [](QWidget* m) {
        auto* lista = m->findChild<QListWidget*>(QStringLiteral("LstValores"));
        ASSERT_NE(lista, nullptr);
        // The list must hold one row per state. The last row lying inside the viewport means every
        // row shows without scrolling.
        ASSERT_EQ(lista->count(), Secuencias::NumEstados);
        EXPECT_TRUE(lista->viewport()->rect().contains(
            lista->visualItemRect(lista->item(Secuencias::NumEstados - 1))))
            << m->objectName().toStdString();
    };
    auto revisar = [&](const QString& letra) {
        for (const QSize& tam : PantallasDePrueba()) {
            PantallaSimulada pantalla(tam);
            // Windows made for the font and the screen in force, as at start-up.
            parte.DescargarVentanas();
            parte.CrearVentanasEntrada();
            parte.CrearVentanasSalida();
            const QString sufijo =
                letra + QStringLiteral("-%1x%2").arg(tam.width()).arg(tam.height());
            AlAparecerModal([&](QWidget* w) {
                auto* calculo = qobject_cast<FrmCalcularSalidaSecuencia*>(w);
                ASSERT_NE(calculo, nullptr);
                calculo->BotInferir->click();
                calculo->LstEntradas->topLevelItem(0)->setCheckState(0, Qt::Checked);
                EXPECT_TRUE(Ajusta(w, "FrmCalcularSalidaSecuencia-largo" + sufijo));
                for (int k = 0; k < 3; ++k) {
                    AlAparecerModal([&](QWidget* m) {
                        EXPECT_TRUE(Ajusta(m, m->objectName() + "-largo" + sufijo));
                        // Full rows are required only on screens at least 1600 wide, and only for
                        // the input and output windows (k 1 and 2), not the table.
                        if (tam.width() >= 1600 && k > 0)
                            todasLasFilas(m);
                        m->close();
                    });
                    if (k == 0)
                        calculo->BotTabla->click();
                    else if (k == 1)
                        calculo->LstEntradas_DblClick(calculo->LstEntradas->topLevelItem(0));
                    else
                        calculo->LstSalidas_DblClick(calculo->LstSalidas->topLevelItem(0));
                }
                calculo->close();
            });
            VentanasDePrueba().CalcularSalidaSecuencia();
        }
    };
    // revisar runs once with the desktop's font and once with a large one; the font's name becomes
    // part of each window's name.
    ConAmbasLetras(revisar);
}
