#include "editors/FrmEntradaModificar.h"
#include "editors/FrmMsgVariacionUDiscurso.h"
#include "editors/FrmSalidaModificar.h"
#include "editors/Implicaciones.h"
#include "editors/InfoConcresores.h"
#include "editors/UniversoPrueba.h"
#include "editors/UpDownWidget.h"
#include "editors/VentanasEditoresQt.h"
#include "model/InOut.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"
#include "support/Dobles.h"
#include "support/VentanasPrueba.h"
#include "support/ui/Modales.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace UniversoPrueba;

namespace {

// The editors over the fixture on [0, 10], with the implications dialog answered from a
// script ("Cancelar" when it runs out).
class EditoresGeneral : public ::testing::Test {
protected:
    void SetUp() override {
        Kernel::SistemaActual = Crear();
        parte.CrearVentanasEntrada();
        parte.CrearVentanasSalida();
        anterior = Implicaciones::InstalarPresentador([this] {
            const int clase = InOut::TipoVariable;
            pedidas << QStringLiteral("%1:%2").arg(clase).arg(Implicaciones::NImplicacion[clase]);
            Implicaciones::Responder(!respuestas.isEmpty() && respuestas.takeFirst()
                                         ? Implicaciones::RD_ACEPTAR
                                         : Implicaciones::RD_CANCELAR);
        });
    }
    void TearDown() override {
        Implicaciones::InstalarPresentador(anterior);
        Kernel::SistemaActual = Sistema{};
    }
    template <typename F> void En(int Clase, const QString& Clave, std::function<void(F*)> Accion) {
        AlAparecerModal([Accion](QWidget* w) {
            auto* f = qobject_cast<F*>(w);
            ASSERT_NE(f, nullptr);
            Accion(f);
            if (f->isVisible())
                f->BotAceptar->click();
        });
        if (Clase == CLASE_ENTRADA)
            VentanasDePrueba().ModificarEntrada(0, Clave, -1);
        else
            VentanasDePrueba().ModificarSalida(0, Clave, -1);
    }
    const Entrada& Nivel() const { return Kernel::SistemaActual.Entradas.at(0); }

    VentanasEditoresQt parte{VentanasDePrueba()};
    QList<bool> respuestas;
    QStringList pedidas;
    std::function<void()> anterior;
};

} // namespace

TEST_F(EditoresGeneral, ElUniversoSeCambiaConEnterYConLasFlechas) {
    En<FrmEntradaModificar>(CLASE_ENTRADA, "G", [](FrmEntradaModificar* f) {
        for (const char* nombre : {"LblUnivDis", "FraVariacionesUD", "LblMin", "LblMax"})
            EXPECT_NE(f->findChild<QWidget*>(nombre), nullptr) << nombre;
        EXPECT_EQ(f->findChild<QGroupBox*>("FraVariacionesUD")->title(),
                  " Ante variaciones del U.Discurso:");
        f->TxtMin->setText("2");
        QTest::keyClick(f->TxtMin, Qt::Key_Return);
        EXPECT_EQ(f->TxtMin->text(), "2");
        EXPECT_EQ(f->TxtVCrisp->text(), "6");
        f->UDMax->BotArriba->click();
        EXPECT_EQ(f->LblFIncrementoUD->text(), "Incr.: +/- 1");
        EXPECT_EQ(f->TxtMax->text(), "11");
    });
    EXPECT_NEAR(Nivel().UniversoDiscurso[0], 1.999, 1e-12);
    EXPECT_NEAR(Nivel().UniversoDiscurso[1], 11.001, 1e-12);
    // Every set followed the universe (the old stored minimum to the new one).
    EXPECT_NEAR(Nivel().ConjDifusos[BAJO].PBasicos[0], 1.999, 1e-12);
    EXPECT_NEAR(Nivel().ConjDifusos[ALTO].PBasicos[3], 11.001, 1e-12);
    // The rescaled value shown was not typed: "Aceptar" leaves the record's value alone.
    EXPECT_NEAR(Nivel().VCrisps[0], (6 - 1.999) * 9.002 / 8.002 + 1.999, 1e-9);
    EXPECT_TRUE(pedidas.isEmpty());
}

TEST_F(EditoresGeneral, ModoFijoQuitaElConjuntoTrasSusDosConfirmaciones) {
    GuionMensajes cajas;
    cajas.Esperar(PreguntaEliminacion("MEDIO"), kEstiloPregunta, kTituloPregunta,
                  Plataforma::RES_ACEPTAR);
    GuionAdvertencias avisos;
    avisos.Responder(GuionAdvertencias::AceptarTodas);
    respuestas = {true};
    bool nota = false;
    En<FrmEntradaModificar>(CLASE_ENTRADA, "G", [&](FrmEntradaModificar* f) {
        AlAparecerModal([&](QWidget* w) {
            auto* n = qobject_cast<FrmMsgVariacionUDiscurso*>(w);
            ASSERT_NE(n, nullptr);
            nota = true;
            n->BotAceptar->click();
        });
        f->OBotFijarCD->click();
        f->TxtMin->setText("2");
        QTest::keyClick(f->TxtMin, Qt::Key_Return);
    });
    EXPECT_TRUE(nota);
    EXPECT_EQ(pedidas, QStringList{"0:2"});
    ASSERT_EQ(Nivel().ConjDifusos.size(), 3);
    EXPECT_NEAR(Nivel().ConjDifusos[0].PBasicos[1], 1.999, 1e-12);
    EXPECT_FALSE(HayTermino(Kernel::SistemaActual, "NIVEL", "MEDIO"));
    // The mode stays with the window for the next opening.
    En<FrmEntradaModificar>(CLASE_ENTRADA, "G", [](FrmEntradaModificar* f) {
        EXPECT_TRUE(f->OBotFijarCD->isChecked());
    });
}

TEST_F(EditoresGeneral, EstadoYNombreDeUnaSalida) {
    GuionAdvertencias avisos;
    respuestas = {false, true};
    En<FrmSalidaModificar>(CLASE_SALIDA, "G", [](FrmSalidaModificar* f) {
        // Refused: the options show the stored state again.
        f->OBotPasivar->click();
        EXPECT_TRUE(f->OBotActivar->isChecked());
        f->TxtNombre->setText("apertura");
        QTest::keyClick(f->TxtNombre, Qt::Key_A);
        QTest::keyClick(f->TxtNombre, Qt::Key_Backspace);
        QTest::keyClick(f->TxtNombre, Qt::Key_Return);
        EXPECT_EQ(f->TxtNombre->text(), "Apertura");
    });
    EXPECT_EQ(pedidas, (QStringList{"1:0", "1:1"}));
    EXPECT_EQ(Kernel::SistemaActual.Salidas[0].Estado, EV_ACTIVA);
    EXPECT_EQ(Kernel::SistemaActual.Salidas[0].Nombre.trimmed(), "Apertura");
    EXPECT_EQ(Kernel::SistemaActual.Reglas[0].Consecuentes[0].Variable.trimmed(), "APERTURA");
}

TEST_F(EditoresGeneral, ElConcresorElegidoSeGuardaYSeMuestra) {
    GuionMensajes cajas;
    cajas.Esperar("¿Desea realmente cambiar el tipo de Concresor o Defuzzificador actualmente "
                  "seleccionado?",
                  Plataforma::MB_OK_CANCELAR | Plataforma::MB_PREGUNTA, "¡Atención!",
                  Plataforma::RES_ACEPTAR);
    En<FrmSalidaModificar>(CLASE_SALIDA, "O", [](FrmSalidaModificar* f) {
        EXPECT_EQ(f->PBoxEquation->pixmap().toImage(), Recursos::Formula("COG").toImage());
        EXPECT_EQ(f->LblCom->text(), InfoConcresores::DescripcionConcresor(0));
        QTreeWidgetItem* item = f->LstTConcresores->topLevelItem(6);
        ASSERT_EQ(item->text(0), "PMC de Mayor Area");
        item->setCheckState(0, Qt::Checked);
        EXPECT_EQ(f->PBoxEquation->pixmap().toImage(), Recursos::Formula("PMC_M_AR").toImage());
        EXPECT_EQ(f->LblCom->text(), InfoConcresores::DescripcionConcresor(114));
    });
    EXPECT_EQ(Kernel::SistemaActual.Salidas[0].Concresor, 114);

    // A stored code without a picture clears what the long-lived editor showed.
    Kernel::SistemaActual.Salidas[0].Concresor = 12;
    En<FrmSalidaModificar>(CLASE_SALIDA, "O", [](FrmSalidaModificar* f) {
        EXPECT_TRUE(f->PBoxEquation->pixmap().isNull());
        EXPECT_EQ(f->LblCom->text(), InfoConcresores::DescripcionConcresor(12));
    });
}
