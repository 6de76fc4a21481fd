/*
 * Tests the window that computes a fuzzy system's outputs from one set of input values, on a
 * system of one rule, IF X IS A THEN Y IS B. SetUp puts that system into Kernel::SistemaActual and
 * opens an empty file, because the window reads and writes those shared globals, and TearDown
 * empties them again. Each test builds its own window with a SecuenciaFalsa and drives it through
 * its slots, focus events, keys, the slider and the buttons. It then checks the stored values, the
 * list texts, the labels and whether the file was marked modified.
 */
#include "workbench/FrmCalcularSalidas.h"

#include "common/AreaDibujoWidget.h"
#include "engine/Construccion.h"
#include "engine/Defuzzy.h"
#include "model/Kernel.h"
#include "support/Dobles.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Construccion;

namespace {

// The sequence computation as the window reaches it.
class SecuenciaFalsa : public VentanasPrograma {
public:
    // Counts each call from the window and overwrites output 0 with 99, so a later check of 43/9
    // proves that the window recomputed after the sequence returned.
    void CalcularSalidaSecuencia() override {
        ++Llamadas;
        // The sequence leaves the results of its last state behind.
        Kernel::SistemaActual.Salidas[0].VCrisps = {99};
    }
    int Llamadas = 0;
};

// IF X IS A THEN Y IS B; X on [0, 10] at 2.5 (A = 0.5), a passive input Z, the output Y on
// [0, 10] with B = (0, 4, 10) and the centre of gravity: 43/9 at 2.5, 14/3 at 5 and more.
class FrmCalcularSalidasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sistema s;
        s.MotorInferencia = MotorEstandar();
        s.Entradas = {UnaEntrada("X", 0, 10, 2.5, {Triangulo("A", 0, 5, 10)}, {0, 0, 0, 0}),
                      UnaEntrada("Z", 0, 1, 0, {Triangulo("C", 0, 0.5, 1)})};
        // A passive input is left out of the window's input list, so X is the only item there.
        s.Entradas[1].Estado = EV_PASIVA;
        s.Salidas = {UnaSalida("Y", 0, 10, {Triangulo("B", 0, 4, 10)}, 0)};
        s.Reglas = {Si({Term("X", "A")}, Term("Y", "B"))};
        Kernel::SistemaActual = s;
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
    }
    static QStringList Textos(QTreeWidget* l) {
        QStringList r;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            r << l->topLevelItem(i)->text(0);
        return r;
    }
    // Sends the focus event straight to the widget. The reason matters: the window treats Tab as
    // leaving the box, but not Popup or ActiveWindow.
    static void Foco(QWidget* w, QEvent::Type tipo, Qt::FocusReason razon = Qt::TabFocusReason) {
        QFocusEvent e(tipo, razon);
        QCoreApplication::sendEvent(w, &e);
    }
    // Chooses input X in the window.
    static void ElegirX(FrmCalcularSalidas& w) {
        w.LstEntradas_ItemClick(w.LstEntradas->topLevelItem(0));
    }
    // V and Y read state 0, the one value this window edits and computes, of input X and output Y.
    static double V() { return Kernel::SistemaActual.Entradas[0].VCrisps[0]; }
    static double Y() { return Kernel::SistemaActual.Salidas[0].VCrisps[0]; }
    SecuenciaFalsa ventanas;
};

} // namespace

TEST_F(FrmCalcularSalidasTest, AlAbrirCalculaYMuestraLaPrimeraSalida) {
    FrmCalcularSalidas w(ventanas);
    EXPECT_EQ(w.windowTitle(), " Calcular variables de salida");
    // The list shows the value with a comma as decimal mark, followed by the unit in brackets.
    EXPECT_EQ(Textos(w.LstEntradas), (QStringList{"X: 2,5 [m]"})); // Z is passive
    EXPECT_TRUE(Textos(w.LstSalidas).isEmpty());                   // filled when activated
    w.show();
    // The output list is filled only when the window is shown, and the first listed output is
    // ticked.
    EXPECT_EQ(Textos(w.LstSalidas), (QStringList{"Y: 4,7778 []"}));
    EXPECT_EQ(w.LstSalidas->topLevelItem(0)->checkState(0), Qt::Checked);
    // A at 2.5 is 0.5, so B is cut at 0.5 between x = 2 and 7. The areas 0.5 + 2.5 + 0.75 = 3.75
    // with moments 2/3 + 11.25 + 6 give 17.9167 / 3.75 = 43/9, shown as 4,7778.
    EXPECT_NEAR(Y(), 43.0 / 9.0, 1e-12);
    EXPECT_EQ(w.FraSalida->title(), " Y: ");
    EXPECT_EQ(w.LblSalida->text(), "Y");
    EXPECT_EQ(w.LblValorSalida->text(), "4,7778");
    EXPECT_EQ(w.LblUndSalida->text(), " []");
    EXPECT_EQ(w.LblConcresor->text(), Defuzzy::NombreConcresor(0).toUpper());
    EXPECT_FALSE(w.PBoxSalida->Operaciones().isEmpty());
    // No input is chosen yet: its controls wait for one.
    EXPECT_EQ(w.EntradaSeleccionada(), -1);
    EXPECT_FALSE(w.TboxValor->isEnabled());
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
}

TEST_F(FrmCalcularSalidasTest, ElegirUnaEntradaMuestraSuMarco) {
    FrmCalcularSalidas w(ventanas);
    w.show();
    ElegirX(w);
    EXPECT_EQ(w.EntradaSeleccionada(), 0);
    EXPECT_EQ(w.FraEntrada->title(), " X: ");
    EXPECT_EQ(w.LblEntrada->text(), "X");
    EXPECT_EQ(w.LblMin->text(), "MIN: 0 [m]");
    EXPECT_EQ(w.LblMax->text(), "MAX: 10 [m]");
    EXPECT_EQ(w.TboxValor->text(), "2,5");
    EXPECT_EQ(w.LblUnd->text(), "[m]");
    // The slider runs 0 to 100 over the universe, so 2.5 on [0, 10] is 25.
    EXPECT_EQ(w.SldRango->value(), 25);
    EXPECT_TRUE(w.TboxValor->isEnabled());
    EXPECT_FALSE(w.PBoxEntrada->Operaciones().isEmpty());
    EXPECT_EQ(w.LstEntradas->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado); // choosing changes nothing
}

TEST_F(FrmCalcularSalidasTest, UnValorTecleadoRecalculaYUnoInvalidoDevuelveElAnterior) {
    FrmCalcularSalidas w(ventanas);
    w.show();
    ElegirX(w);
    // Focus-in keeps the value the box held (2.5); later refused entries go back to it.
    Foco(w.TboxValor, QEvent::FocusIn);
    w.TboxValor->clear();
    QTest::keyClicks(w.TboxValor, "5");
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado); // each character marks the file
    // Enter commits 5 without a new focus-in, so the kept value stays 2.5.
    QTest::keyClick(w.TboxValor, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(V(), 5);
    EXPECT_NEAR(Y(), 14.0 / 3.0, 1e-12); // B whole: (0 + 4 + 10) / 3
    EXPECT_EQ(Textos(w.LstEntradas), (QStringList{"X: 5 [m]"}));
    EXPECT_EQ(Textos(w.LstSalidas), (QStringList{"Y: 4,6667 []"}));
    EXPECT_EQ(w.LblValorSalida->text(), "4,6667");
    EXPECT_EQ(w.SldRango->value(), 50);
    EXPECT_TRUE(w.isVisible()); // Enter does not close the window

    // Then a value beyond the stored bound, committed by leaving the box: the value from
    // before the first entry comes back and the outputs follow it.
    w.TboxValor->setText("10,0021");
    Foco(w.TboxValor, QEvent::FocusOut);
    EXPECT_DOUBLE_EQ(V(), 2.5);
    EXPECT_EQ(w.TboxValor->text(), "2,5");
    EXPECT_NEAR(Y(), 43.0 / 9.0, 1e-12);
    EXPECT_EQ(Textos(w.LstSalidas), (QStringList{"Y: 4,7778 []"}));
    EXPECT_EQ(Textos(w.LstEntradas), (QStringList{"X: 2,5 [m]"}));

    // Text is refused the same way; the stored bound itself is accepted.
    for (const auto& [texto, valor] :
         {std::pair{"abc", 2.5}, {"10,001", 10.001}, {"-0,001", -0.001}, {"-0,0021", 2.5}}) {
        // Each pair gives the text typed and the value X must hold after leaving the box. The
        // stored bounds, -0.001 and 10.001, are accepted and -0.0021 is refused.
        Foco(w.TboxValor, QEvent::FocusIn);
        w.TboxValor->setText(QString::fromUtf8(texto));
        Foco(w.TboxValor, QEvent::FocusOut);
        EXPECT_DOUBLE_EQ(V(), valor) << texto;
        // An accepted value is set back to 2.5, so the next refused text has 2.5 to return to.
        if (valor != 2.5) {
            Foco(w.TboxValor, QEvent::FocusIn);
            w.TboxValor->setText("2,5");
            Foco(w.TboxValor, QEvent::FocusOut);
        }
    }
}

TEST_F(FrmCalcularSalidasTest, SalirDelCuadroSoloMarcaElArchivoCuandoCambiaElValor) {
    FrmCalcularSalidas w(ventanas);
    w.show();
    ElegirX(w);
    Foco(w.TboxValor, QEvent::FocusIn);
    // Entering and leaving with the same value does not mark the file.
    Foco(w.TboxValor, QEvent::FocusOut);
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
    Foco(w.TboxValor, QEvent::FocusIn);
    w.TboxValor->setText("7");
    // The box's context menu, or another window coming forward, is no exit from the box.
    Foco(w.TboxValor, QEvent::FocusOut, Qt::PopupFocusReason);
    Foco(w.TboxValor, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    EXPECT_DOUBLE_EQ(V(), 2.5);
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
    // Only a Tab-reason exit commits the 7 that is still in the box.
    Foco(w.TboxValor, QEvent::FocusOut);
    EXPECT_DOUBLE_EQ(V(), 7);
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
}

// Only a key that reaches the box as a character marks the file; Esc neither closes the window
// nor drops what was typed.
TEST_F(FrmCalcularSalidasTest, TabYEscNoMarcanNadaYEscNoCierraLaVentana) {
    FrmCalcularSalidas w(ventanas);
    w.show();
    ElegirX(w);
    Foco(w.TboxValor, QEvent::FocusIn);
    // None of these keys types a character into the box.
    for (Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Shift})
        QTest::keyClick(w.TboxValor, tecla);
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
    EXPECT_TRUE(w.isVisible());

    w.TboxValor->setText("7");
    QTest::keyClick(w.TboxValor, Qt::Key_Escape);
    // Esc is sent to the window as well as to the box, and neither closes it.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.TboxValor->text(), "7");
    Foco(w.TboxValor, QEvent::FocusOut);
    EXPECT_DOUBLE_EQ(V(), 7);

    // Deleting a character is one.
    Kernel::ArchivoActual.Modificado = false;
    // The box still holds 7 after the earlier exit, so Backspace really deletes a character.
    QTest::keyClick(w.TboxValor, Qt::Key_Backspace);
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
}

TEST_F(FrmCalcularSalidasTest, ElSliderYElValorAleatorioFijanElValor) {
    FrmCalcularSalidas w(ventanas);
    w.show();
    ElegirX(w);
    // Slider end 100 maps to the stored bound 10.001, where triangle A is already 0.
    w.SldRango->setValue(100);
    EXPECT_DOUBLE_EQ(V(), 10.001); // the stored bound
    EXPECT_EQ(w.TboxValor->text(), "10,001");
    EXPECT_EQ(w.SldRango->toolTip(), "10,001");
    EXPECT_EQ(Textos(w.LstEntradas), (QStringList{"X: 10,001 [m]"}));
    EXPECT_EQ(Textos(w.LstSalidas), (QStringList{"Y: " + w.LblValorSalida->text() + " []"}));
    EXPECT_EQ(Kernel::SistemaActual.Reglas[0].GradoActivacion, 0); // A is 0 there
    EXPECT_EQ(w.SldRango->value(), 100);
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);

    Kernel::ArchivoActual.Modificado = false;
    AleatorioFijo azar(
        std::vector<double>{0.375}); // 10.002 * 0.375 - 0.001 = 3.74975, to 2 decimals 3.75
    w.BotAleatorio->click();
    EXPECT_DOUBLE_EQ(V(), 3.75);
    EXPECT_EQ(w.TboxValor->text(), "3,75");
    EXPECT_EQ(w.SldRango->value(), 37);
    EXPECT_EQ(Textos(w.LstEntradas), (QStringList{"X: 3,75 [m]"}));
    // 3.75 on the rising side of A = (0, 5, 10) gives 3.75 / 5 = 0.75.
    EXPECT_DOUBLE_EQ(Kernel::SistemaActual.Reglas[0].GradoActivacion, 0.75);
    EXPECT_EQ(Textos(w.LstSalidas), (QStringList{"Y: " + w.LblValorSalida->text() + " []"}));
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
}

TEST_F(FrmCalcularSalidasTest, ElBotonDeSecuenciaPruebaElSistemaYRecalculaAlVolver) {
    FrmCalcularSalidas w(ventanas);
    w.show();
    // The fake leaves 99 in output 0, and the checks below show it replaced by the value computed
    // again.
    w.BotSecuenciaSalida->click();
    EXPECT_EQ(ventanas.Llamadas, 1);
    EXPECT_NEAR(Y(), 43.0 / 9.0, 1e-12); // computed again on returning
    EXPECT_EQ(Textos(w.LstSalidas), (QStringList{"Y: 4,7778 []"}));

    // With its only rule passive the system has no active rule, so the button must show the
    // scripted message instead of calling the sequence.
    Kernel::SistemaActual.Reglas[0].Estado = ER_PASIVA;
    // The script expects exactly this text, style and title, and answers Aceptar; Pendientes at 0
    // shows that the message was shown.
    GuionMensajes mensajes;
    mensajes.Esperar(QStringLiteral("¡El proceso de inferencia sólo podrá ser realizado cuando "
                                    "al\r\n  menos exista una entrada, salida y regla activa o "
                                    "semiactiva en el sistema.!"),
                     Plataforma::MB_OK + Plataforma::MB_EXCLAMACION,
                     QStringLiteral("Proceso de Inferencia"), Plataforma::RES_ACEPTAR);
    w.BotSecuenciaSalida->click();
    // The count stays at 1 from the first click: the refused click never reached the fake.
    EXPECT_EQ(ventanas.Llamadas, 1);
    EXPECT_EQ(mensajes.Pendientes(), 0);
}

TEST_F(FrmCalcularSalidasTest, SinLaSalidaCeroListadaSeMarcaYMuestraLaPrimeraListada) {
    Sistema& s = Kernel::SistemaActual;
    // Prepending the passive W moves Y to index 1, so the first listed output is no longer output
    // 0.
    s.Salidas.prepend(UnaSalida("W", 0, 10, {Triangulo("B", 0, 4, 10)}, 0));
    s.Salidas[0].Estado = EV_PASIVA;
    FrmCalcularSalidas w(ventanas);
    w.show();
    EXPECT_EQ(w.SalidaSeleccionada(), 1);
    ASSERT_EQ(w.LstSalidas->topLevelItemCount(), 1);
    EXPECT_EQ(w.LstSalidas->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(w.LstSalidas->currentItem(), w.LstSalidas->topLevelItem(0));
    EXPECT_EQ(w.LblSalida->text(), "Y");
}

TEST_F(FrmCalcularSalidasTest, SinSalidasListadasNoSeDibujaNada) {
    // With the only output passive nothing is listed, the selection stays -1 and the value label
    // is left empty.
    Kernel::SistemaActual.Salidas[0].Estado = EV_PASIVA;
    FrmCalcularSalidas w(ventanas);
    w.show();
    EXPECT_EQ(w.LstSalidas->topLevelItemCount(), 0);
    EXPECT_EQ(w.SalidaSeleccionada(), -1);
    EXPECT_TRUE(w.PBoxSalida->Operaciones().isEmpty());
    EXPECT_EQ(w.LblValorSalida->text(), "");
}
