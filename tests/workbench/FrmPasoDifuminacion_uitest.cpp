/*
 * Tests for the fuzzification (comparison) step window on a marked-open file of the Pasos system.
 * The window lists the active inputs and draws one label at a time, with its possibility at the
 * current crisp value. The previous and next label buttons wrap around. Before moving, they
 * validate the typed value through a warning box, checked here by GuionMensajes, and store it in
 * the input. Only a change of value marks the file modified. The window remembers the input
 * through Kernel::EntradaPaso. The fixture resets the system, the file, EntradaPaso and
 * PasoSiguiente around each test.
 */
#include "support/VentanasPrueba.h"
#include "workbench/FrmPasoDifuminacion.h"

#include "Pasos.h"
#include "common/AreaDibujoWidget.h"
#include "common/Plataforma.h"
#include "model/Kernel.h"
#include "support/Dobles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FrmPasoDifuminacionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kernel::SistemaActual = Pasos::SistemaPasos();
        Kernel::ArchivoActual = ArchivoSistema{};
        // The file is marked open so the test can check whether it becomes modified.
        Kernel::ArchivoActual.Abierto = true;
        Kernel::EntradaPaso.clear();
        Kernel::PasoSiguiente = PASO_NINGUNO;
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::EntradaPaso.clear();
        Kernel::PasoSiguiente = PASO_NINGUNO;
    }
    static void Escribir(QLineEdit* caja, const QString& texto) {
        // Selecting all first makes the typed text replace the field instead of adding to it.
        caja->selectAll();
        QTest::keyClicks(caja, texto);
    }
    static const ConjuntoDifuso& EtiquetaT(int k) {
        return Kernel::SistemaActual.Entradas[0].ConjDifusos[k];
    }
    // The button and icon flags every warning box here must carry.
    static constexpr int Atencion = Plataforma::MB_OK | Plataforma::MB_EXCLAMACION;
};

} // namespace

TEST_F(FrmPasoDifuminacionTest, AbreEnLaSegundaEtiquetaYRecorreLasEtiquetasEnCirculo) {
    FrmPasoDifuminacion w(VentanasDePrueba());
    w.show();
    EXPECT_EQ(w.windowTitle(), "(1) Paso a paso [Comparación]");
    EXPECT_EQ(w.CBoxEntradas->count(), 2);
    EXPECT_EQ(w.CBoxEntradas->currentText(), "T");
    EXPECT_EQ(w.LblMinMax->text(), "MIN: 0   MAX: 30 [m]");
    EXPECT_EQ(w.TxtVCrisp->text(), "17");
    EXPECT_TRUE(w.BotPasoSgte->isEnabled());
    // The second label is drawn first, with what the engine computed for it.
    EXPECT_EQ(w.IdEtiqueta, 1);
    EXPECT_EQ(w.LblEtq->text(), "<< ETIQ. TEMPLADA >>");
    // At T = 17, TEMPLADA's possibility is 4/7 ≈ 0,5714, which the comparison and operator labels
    // show.
    EXPECT_NEAR(EtiquetaT(1).Posibilidad, 4.0 / 7.0, 1e-12);
    EXPECT_EQ(w.LblComp->text(), "Comparación: 0,5714");
    EXPECT_EQ(w.LblDif->text(), "DIFUMINADOR EN: 17 [m]");
    EXPECT_EQ(w.LblPoss->text(), "OP. COMPARACIÓN: Minimo (POSS=0,5714)");
    EXPECT_EQ(w.LblMin->text(), "0 [m]");
    EXPECT_EQ(w.LblMax->text(), "30");
    EXPECT_FALSE(w.PBoxGrafico->Operaciones().isEmpty());

    const struct {
        QPushButton* Boton;
        int Etiqueta;
        const char* Texto;
    } pasos[] = {
        {w.BotSgte, 2, "<< ETIQ. CALIENTE >>"}, {w.BotSgte, 0, "<< ETIQ. FRIA >>"},
        {w.BotAnt, 2, "<< ETIQ. CALIENTE >>"},  {w.BotAnt, 1, "<< ETIQ. TEMPLADA >>"},
        {w.BotAnt, 0, "<< ETIQ. FRIA >>"},
    };
    for (const auto& p : pasos) {
        QTest::mouseClick(p.Boton, Qt::LeftButton);
        EXPECT_EQ(w.IdEtiqueta, p.Etiqueta);
        EXPECT_EQ(w.LblEtq->text(), p.Texto);
    }
    // After the tour the window ends on FRIA, whose possibility at 17 is 0,2222.
    EXPECT_EQ(w.LblComp->text(), "Comparación: 0,2222");
    // Nothing typed: the value is the stored one, and the system is not modified.
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
}

TEST_F(FrmPasoDifuminacionTest, UnaEntradaConUnaEtiquetaSiempreLaMuestra) {
    Kernel::SistemaActual.Entradas[0].ConjDifusos.resize(1);
    FrmPasoDifuminacion w(VentanasDePrueba());
    w.show();
    // With a single label, both directions wrap back to index 0.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(w.IdEtiqueta, 0);
        EXPECT_EQ(w.LblEtq->text(), "<< ETIQ. FRIA >>");
        QTest::mouseClick(k % 2 ? w.BotAnt : w.BotSgte, Qt::LeftButton);
    }
}

TEST_F(FrmPasoDifuminacionTest, LosComandosDeEtiquetaRechazanLoQueNoEsUnValorDelUniverso) {
    FrmPasoDifuminacion w(VentanasDePrueba());
    w.show();
    GuionMensajes guion;
    // Each Esperar entry expects the text, flags and title of one box, and answers it with 1.
    // Pendientes() == 0 confirms both boxes appeared, in that order.
    guion.Esperar("El valor introducido no es un número", Atencion, "¡Atención!", 1)
        .Esperar("El valor introducido está fuera de los límites del universo de discurso",
                 Atencion, "¡Atención!", 1);
    Escribir(w.TxtVCrisp, "doce");
    w.BotSgte_Click();
    EXPECT_EQ(w.TxtVCrisp->text(), "doce"); // kept for the user to mend
    EXPECT_EQ(w.IdEtiqueta, 1);
    // Just above the shown maximum, 30: rejected, with the label and the stored value unchanged.
    Escribir(w.TxtVCrisp, "30,0001");
    w.BotSgte_Click();
    EXPECT_EQ(w.IdEtiqueta, 1);
    EXPECT_EQ(Kernel::SistemaActual.Entradas[0].VCrisps[0], 17);
    EXPECT_EQ(guion.Pendientes(), 0);

    // The shown bounds are accepted, and the value becomes the input's current value.
    for (const char* texto : {"30", "0"}) {
        Escribir(w.TxtVCrisp, texto);
        w.BotSgte_Click();
        EXPECT_EQ(Kernel::SistemaActual.Entradas[0].VCrisps[0], QString(texto).toDouble());
    }
    EXPECT_EQ(w.IdEtiqueta, 0);
    EXPECT_EQ(w.LblDif->text(), "DIFUMINADOR EN: 0 [m]");
    // FRIA's possibility at the lower bound 0 is 1.
    EXPECT_EQ(w.LblComp->text(), "Comparación: 1");
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
}

TEST_F(FrmPasoDifuminacionTest, ElValorIntroducidoSeGuardaOVuelveElAnterior) {
    Kernel::SistemaActual.Entradas[0].VCrisps[0] = 17.123456;
    FrmPasoDifuminacion w(VentanasDePrueba());
    w.show();
    // The field shows the stored value rounded to four decimals.
    EXPECT_EQ(w.TxtVCrisp->text(), "17,1235");
    GuionMensajes guion;
    guion.Esperar("El valor introducido no es un número", Atencion, "¡Atención!", 1);
    Escribir(w.TxtVCrisp, "x");
    // Return validates the field like a label command, without moving to another label.
    QTest::keyClick(w.TxtVCrisp, Qt::Key_Return);
    // The stored value comes back unrounded, and was not changed.
    EXPECT_EQ(w.TxtVCrisp->text(), "17,123456");
    EXPECT_EQ(Kernel::SistemaActual.Entradas[0].VCrisps[0], 17.123456);
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);

    Escribir(w.TxtVCrisp, "24,5");
    QTest::keyClick(w.TxtVCrisp, Qt::Key_Return);
    EXPECT_EQ(Kernel::SistemaActual.Entradas[0].VCrisps[0], 24.5);
    EXPECT_EQ(w.IdEtiqueta, 1); // the same label, drawn again at the new value
    EXPECT_EQ(w.LblDif->text(), "DIFUMINADOR EN: 24,5 [m]");
    // TEMPLADA at 24.5 is (26 − 23.5)/7 = 2.5/7.
    EXPECT_NEAR(EtiquetaT(1).Posibilidad, (26 - 23.5) / 7.0, 1e-12);
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
}

TEST_F(FrmPasoDifuminacionTest, UnValorGuardadoEntreLosLimitesSeDibujaSinAvisoNiCambio) {
    // Between the shown maximum (30) and the stored one (30.001), as a slider end leaves it.
    Kernel::SistemaActual.Entradas[0].VCrisps[0] = 30.00049;
    FrmPasoDifuminacion w(VentanasDePrueba());
    w.show(); // any message box would fail the test
    EXPECT_EQ(Kernel::SistemaActual.Entradas[0].VCrisps[0], 30.00049);
    EXPECT_EQ(w.LblEtq->text(), "<< ETIQ. TEMPLADA >>");
    QTest::mouseClick(w.BotSgte, Qt::LeftButton);
    EXPECT_EQ(w.LblEtq->text(), "<< ETIQ. CALIENTE >>");
    EXPECT_EQ(Kernel::SistemaActual.Entradas[0].VCrisps[0], 30.00049);
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
}

TEST_F(FrmPasoDifuminacionTest, VuelveALaEntradaRecordadaYLaDejaAlCerrar) {
    {
        FrmPasoDifuminacion w(VentanasDePrueba());
        w.show();
        w.CBoxEntradas->setCurrentIndex(1);
        Q_EMIT w.CBoxEntradas->activated(1);
        // Switching input resets the label to 0 but draws nothing until a label command.
        EXPECT_EQ(w.IdEntrada, 1);
        EXPECT_EQ(w.IdEtiqueta, 0);
        EXPECT_EQ(w.LblEtq->text(), ""); // nothing drawn until a label command
        EXPECT_EQ(w.LblMinMax->text(), "MIN: 0   MAX: 100 [%]");
        w.BotPasoSgte->click();
        // The next-step button records the activation step and the input shown, then hides the
        // window.
        EXPECT_EQ(Kernel::PasoSiguiente, PASO_ACTIVACION);
        EXPECT_EQ(Kernel::EntradaPaso, "H");
        EXPECT_FALSE(w.isVisible());
    }
    {
        FrmPasoDifuminacion w(VentanasDePrueba());
        w.show();
        EXPECT_EQ(w.IdEntrada, 1);
        EXPECT_EQ(w.CBoxEntradas->currentText(), "H");
        // On reopening, the window restores input H and draws its label 0 at once.
        EXPECT_EQ(w.LblEtq->text(), "<< ETIQ. HUMEDA >>");
        // Escape closes through the close box, which clears the next step.
        QTest::keyClick(&w, Qt::Key_Escape); // the close box
        EXPECT_EQ(Kernel::PasoSiguiente, PASO_NINGUNO);
    }
    // Renamed in the meantime: back to the first active input.
    Kernel::SistemaActual.Entradas[1].Nombre = "HR";
    Kernel::PasoSiguiente = PASO_ACTIVACION;
    FrmPasoDifuminacion w(VentanasDePrueba());
    w.show();
    EXPECT_EQ(w.IdEntrada, 0);
    w.close(); // by code: the next step stays
    EXPECT_EQ(Kernel::PasoSiguiente, PASO_ACTIVACION);
    // Closing stores the name of the input shown.
    EXPECT_EQ(Kernel::EntradaPaso, "T");
}

TEST_F(FrmPasoDifuminacionTest, UnaEntradaRecordadaPasivaSeMuestraSinCalcular) {
    Kernel::EntradaPaso = "H";
    Kernel::SistemaActual.Entradas[1].Estado = EV_PASIVA;
    Kernel::SistemaActual.Entradas[1].ConjDifusos[0].Posibilidad = 0.3;
    FrmPasoDifuminacion w(VentanasDePrueba());
    w.show();
    // The passive input is not listed, but the remembered index 1 stays. The combo has no current
    // item and shows the name as placeholder text.
    EXPECT_EQ(w.CBoxEntradas->count(), 1);
    EXPECT_EQ(w.IdEntrada, 1);
    EXPECT_EQ(w.CBoxEntradas->currentIndex(), -1);
    EXPECT_EQ(w.CBoxEntradas->placeholderText(), "H");
    QTest::mouseClick(w.BotSgte, Qt::LeftButton); // back to label 0
    // The stored possibility 0,3 is shown as it is, with no label name and nothing drawn.
    EXPECT_EQ(w.LblComp->text(), "Comparación: 0,3");
    EXPECT_EQ(w.LblEtq->text(), "");
    EXPECT_TRUE(w.PBoxGrafico->Operaciones().isEmpty());
}

TEST_F(FrmPasoDifuminacionTest, SinReglasSinEntradasOSinEtiquetasNadaFalla) {
    Kernel::SistemaActual.Reglas.clear();
    Kernel::SistemaActual.Entradas[0].ConjDifusos.clear();
    {
        FrmPasoDifuminacion w(VentanasDePrueba());
        w.show();
        // With no rules, the step button is disabled. T has no labels, so the label buttons are
        // disabled, the comparison value is empty and nothing is drawn.
        EXPECT_FALSE(w.BotPasoSgte->isEnabled());
        EXPECT_EQ(w.IdEntrada, 0);
        EXPECT_FALSE(w.BotSgte->isEnabled());
        EXPECT_FALSE(w.BotAnt->isEnabled());
        EXPECT_EQ(w.LblComp->text(), "Comparación: ");
        EXPECT_TRUE(w.PBoxGrafico->Operaciones().isEmpty());
    }
    for (Entrada& e : Kernel::SistemaActual.Entradas)
        e.Estado = EV_PASIVA;
    FrmPasoDifuminacion w(VentanasDePrueba());
    w.show();
    // With every input passive, none is listed, and a direct label command and a close must run
    // without failing and leave EntradaPaso empty.
    EXPECT_EQ(w.CBoxEntradas->count(), 0);
    EXPECT_FALSE(w.TxtVCrisp->isEnabled());
    EXPECT_FALSE(w.BotSgte->isEnabled());
    w.BotSgte_Click();
    w.close();
    EXPECT_EQ(Kernel::EntradaPaso, "");
}
