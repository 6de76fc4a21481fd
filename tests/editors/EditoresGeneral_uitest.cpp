/*
 * Drives the input and output editors through their modal windows over the UniversoPrueba fixture
 * and checks what they leave in Kernel::SistemaActual. Each test opens an editor through En, or a
 * local helper built the same way, which arms AlAparecerModal before the blocking open call so
 * that the action runs inside the modal loop and Aceptar is pressed afterwards if the window is
 * still shown. SetUp swaps the implications dialog for a presenter that logs each request into
 * pedidas and answers from respuestas, and TearDown puts the previous presenter back.
 * GuionMensajes and GuionAdvertencias answer the other prompts from scripts.
 */
#include "editors/FrmEntradaModificar.h"
#include "editors/FrmMsgVariacionUDiscurso.h"
#include "editors/FrmSalidaModificar.h"
#include "editors/Implicaciones.h"
#include "editors/InfoConcresores.h"
#include "editors/UniversoPrueba.h"
#include "editors/UpDownWidget.h"
#include "editors/VentanasEditoresQt.h"
#include "files/Analisis.h"
#include "files/Files.h"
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
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <tuple>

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
        // The presenter reads InOut::TipoVariable as the class and NImplicacion of that class when
        // the dialog would appear, so pedidas holds "class:implication" pairs in the order they
        // were asked.
        anterior = Implicaciones::InstalarPresentador([this] {
            const int clase = InOut::TipoVariable;
            pedidas << QStringLiteral("%1:%2").arg(clase).arg(Implicaciones::NImplicacion[clase]);
            // takeFirst consumes one scripted answer per request; an empty list and a false entry
            // both give RD_CANCELAR, so a test that sets no respuestas refuses every implication.
            Implicaciones::Responder(!respuestas.isEmpty() && respuestas.takeFirst()
                                         ? Implicaciones::RD_ACEPTAR
                                         : Implicaciones::RD_CANCELAR);
        });
    }
    // The presenter is restored before the system is emptied, so the next test starts from an
    // empty Sistema and the original dialog.
    void TearDown() override {
        Implicaciones::InstalarPresentador(anterior);
        Kernel::SistemaActual = Sistema{};
    }
    // The modal handler must be armed before ModificarEntrada or ModificarSalida, because those
    // calls block in the modal loop. A failed cast only returns from the handler and skips Accion.
    // Variable 0 is always the one edited, and -1 asks for no particular set.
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
    // Input 0 of the current system, the variable that every test here edits.
    const Entrada& Nivel() const { return Kernel::SistemaActual.Entradas.at(0); }

    VentanasEditoresQt parte{VentanasDePrueba()};
    // Answers to the implication requests, consumed from the front.
    QList<bool> respuestas;
    // Each implication request as "class:implication", in order.
    QStringList pedidas;
    // The presenter that was installed before SetUp, reinstalled by TearDown.
    std::function<void()> anterior;
};

} // namespace

TEST_F(EditoresGeneral, ElUniversoSeCambiaConEnterYConLasFlechas) {
    En<FrmEntradaModificar>(CLASE_ENTRADA, "G", [](FrmEntradaModificar* f) {
        for (const char* nombre : {"LblUnivDis", "FraVariacionesUD", "LblMin", "LblMax"})
            EXPECT_NE(f->findChild<QWidget*>(nombre), nullptr) << nombre;
        EXPECT_EQ(f->findChild<QGroupBox*>("FraVariacionesUD")->title(),
                  " Ante variaciones del U.Discurso:");
        // setText alone does not commit the value; the Enter key does, and the shown value follows
        // the new universe.
        f->TxtMin->setText("2");
        QTest::keyClick(f->TxtMin, Qt::Key_Return);
        EXPECT_EQ(f->TxtMin->text(), "2");
        EXPECT_EQ(f->TxtVCrisp->text(), "6");
        f->UDMax->BotArriba->click();
        // One arrow click steps by the increment shown, 1, so the maximum goes from 10 to 11.
        EXPECT_EQ(f->LblFIncrementoUD->text(), "Incr.: +/- 1");
        EXPECT_EQ(f->TxtMax->text(), "11");
    });
    // The shown bounds 2 and 11 are stored 0.001 wider on each side, as 1.999 and 11.001. After
    // the Enter the universe is [1.999, 10.001] (width 8.002) with the value at 6, and the arrow
    // widens it to 9.002, which gives the expected value below.
    EXPECT_NEAR(Nivel().UniversoDiscurso[0], 1.999, 1e-12);
    EXPECT_NEAR(Nivel().UniversoDiscurso[1], 11.001, 1e-12);
    // Every set followed the universe (the old stored minimum to the new one).
    EXPECT_NEAR(Nivel().ConjDifusos[BAJO].PBasicos[0], 1.999, 1e-12);
    EXPECT_NEAR(Nivel().ConjDifusos[ALTO].PBasicos[3], 11.001, 1e-12);
    // The rescaled value shown was not typed: "Aceptar" leaves the record's value alone.
    EXPECT_NEAR(Nivel().VCrisps[0], (6 - 1.999) * 9.002 / 8.002 + 1.999, 1e-9);
    // In moving mode neither universe change asks for an implication.
    EXPECT_TRUE(pedidas.isEmpty());
}

// The two confirmations are the deletion prompt for MEDIO and the implication, which the single
// true in respuestas accepts.
TEST_F(EditoresGeneral, ModoFijoQuitaElConjuntoTrasSusDosConfirmaciones) {
    GuionMensajes cajas;
    cajas.Esperar(PreguntaEliminacion("MEDIO"), kEstiloPregunta, kTituloPregunta,
                  Plataforma::RES_ACEPTAR);
    GuionAdvertencias avisos;
    avisos.Responder(GuionAdvertencias::AceptarTodas);
    respuestas = {true};
    bool nota = false;
    En<FrmEntradaModificar>(CLASE_ENTRADA, "G", [&](FrmEntradaModificar* f) {
        // This inner handler is armed inside the editor and catches the universe-variation notice
        // that fixed mode shows while the window is open.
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
    // Exactly one request is made, for class 0 with implication number 2.
    EXPECT_EQ(pedidas, QStringList{"0:2"});
    ASSERT_EQ(Nivel().ConjDifusos.size(), 3);
    // With MEDIO gone, three sets remain, and set 0's second point sits at the new stored minimum
    // 1.999.
    EXPECT_NEAR(Nivel().ConjDifusos[0].PBasicos[1], 1.999, 1e-12);
    EXPECT_FALSE(HayTermino(Kernel::SistemaActual, "NIVEL", "MEDIO"));
    // The mode stays with the window for the next opening.
    En<FrmEntradaModificar>(CLASE_ENTRADA, "G", [](FrmEntradaModificar* f) {
        EXPECT_TRUE(f->OBotFijarCD->isChecked());
    });
}

TEST_F(EditoresGeneral, EstadoYNombreDeUnaSalida) {
    GuionAdvertencias avisos;
    // The first request (making the output passive) is refused, and the second (the rename) is
    // accepted.
    respuestas = {false, true};
    En<FrmSalidaModificar>(CLASE_SALIDA, "G", [](FrmSalidaModificar* f) {
        // Refused: the options show the stored state again.
        f->OBotPasivar->click();
        EXPECT_TRUE(f->OBotActivar->isChecked());
        // setText alone does not count as an edit; the typed A and its Backspace mark the name as
        // edited before the Enter commits it.
        f->TxtNombre->setText("apertura");
        QTest::keyClick(f->TxtNombre, Qt::Key_A);
        QTest::keyClick(f->TxtNombre, Qt::Key_Backspace);
        QTest::keyClick(f->TxtNombre, Qt::Key_Return);
        EXPECT_EQ(f->TxtNombre->text(), "Apertura");
    });
    // Class 1 marks output requests; implication 0 comes from the state option and 1 from the
    // name.
    EXPECT_EQ(pedidas, (QStringList{"1:0", "1:1"}));
    EXPECT_EQ(Kernel::SistemaActual.Salidas[0].Estado, EV_ACTIVA);
    EXPECT_EQ(Kernel::SistemaActual.Salidas[0].Nombre.trimmed(), "Apertura");
    // The rule consequents that refer to the output carry the new name in capitals.
    EXPECT_EQ(Kernel::SistemaActual.Reglas[0].Consecuentes[0].Variable.trimmed(), "APERTURA");
}

TEST_F(EditoresGeneral, ElConcresorElegidoSeGuardaYSeMuestra) {
    GuionMensajes cajas;
    cajas.Esperar("¿Desea realmente cambiar el tipo de Concresor o Defuzzificador actualmente "
                  "seleccionado?",
                  Plataforma::MB_OK_CANCELAR | Plataforma::MB_PREGUNTA, "¡Atención!",
                  Plataforma::RES_ACEPTAR);
    // The editor opens on the stored code, which shows the COG picture and the description for
    // code 0.
    En<FrmSalidaModificar>(CLASE_SALIDA, "O", [](FrmSalidaModificar* f) {
        EXPECT_EQ(f->PBoxEquation->pixmap().toImage(), Recursos::Formula("COG").toImage());
        EXPECT_EQ(f->LblCom->text(), InfoConcresores::DescripcionConcresor(0));
        QTreeWidgetItem* item = f->LstTConcresores->topLevelItem(6);
        ASSERT_EQ(item->text(0), "PMC de Mayor Area");
        // Checking row 6 (PMC de Mayor Area) alone is enough to change the picture and
        // description; the confirmation scripted above accepts the change.
        item->setCheckState(0, Qt::Checked);
        EXPECT_EQ(f->PBoxEquation->pixmap().toImage(), Recursos::Formula("PMC_M_AR").toImage());
        EXPECT_EQ(f->LblCom->text(), InfoConcresores::DescripcionConcresor(114));
    });
    // The checked method reaches the record only through the Aceptar that En presses.
    EXPECT_EQ(Kernel::SistemaActual.Salidas[0].Concresor, 114);

    // A stored code without a picture clears what the long-lived editor showed.
    Kernel::SistemaActual.Salidas[0].Concresor = 12;
    En<FrmSalidaModificar>(CLASE_SALIDA, "O", [](FrmSalidaModificar* f) {
        EXPECT_TRUE(f->PBoxEquation->pixmap().isNull());
        EXPECT_EQ(f->LblCom->text(), InfoConcresores::DescripcionConcresor(12));
    });
}

namespace {

// Finds the item whose UserRole data equals clave, makes it current and clicks its centre so that
// the list's click handlers run as they do for a user. A missing key records a failure without
// stopping the test.
void Clic(QTreeWidget* l, const QString& clave) {
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = l->topLevelItem(i);
        if (it->data(0, Qt::UserRole).toString() == clave) {
            l->setCurrentItem(it);
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(it).center());
            return;
        }
    }
    ADD_FAILURE() << "sin elemento " << clave.toStdString();
}

// Whether the system saves into a file that its own check passes.
bool Abre(const Sistema& s) {
    // The temporary directory and the file are removed when carpeta goes out of scope.
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("s.QOR"));
    Sistema leido;
    // Thanks to &&, loading is tried only after a successful write.
    return Files::EscribirSistema(s, ruta) && Analisis::CargarSistema(ruta, leido);
}

// The fixture with a fuzzifier for CAUDAL, so that it saves, and a second Triangulo after
// MEDIO: once a purge removes MEDIO, MEDIO2 takes its index and its shape.
Sistema ConOtroTriangulo() {
    Sistema s = Crear();
    s.Entradas[1].Difusor.Tipo = DF_SINGLETON;
    s.Entradas[1].Difusor.PBasicos = {-0.0015, -0.0005, 0.0005, 0.0015};
    // Inserted at index 2, right after MEDIO at index 1, with a shape MEDIO's peak value 1 lies
    // outside.
    s.Entradas[0].ConjDifusos.insert(2,
                                     Montajes::Conjunto("MEDIO2", CD_TRIANGULO, 2.5, 4, 4.001, 7));
    return s;
}

} // namespace

// Point B (the peak) of MEDIO, set 1, is picked and 1 typed: a value MEDIO takes and MEDIO2
// (from 2.5) does not. Whatever changed the set since, nothing is written, the boxes are
// cleared, and the system still saves into a file that opens.
TEST_F(EditoresGeneral, UnPuntoElegidoCaducaConSuObjetoYAplicarNoEscribeNada) {
    // Requires the editor on set 1, picks point B and types 1 without applying it.
    auto elegir = [](FrmEntradaModificar* f) {
        f->SeleccionarPestana("C");
        ASSERT_EQ(f->IdConjDif, 1);
        Clic(f->LstPBConjDif, "B");
        ASSERT_TRUE(f->BotAplicarCD->isEnabled());
        f->TxtCD_X->setText("1");
    };
    // The signs of a dropped pick: Aplicar disabled, an empty X box and the bound labels back to
    // their bare text.
    auto caducada = [](FrmEntradaModificar* f) {
        EXPECT_FALSE(f->BotAplicarCD->isEnabled());
        EXPECT_TRUE(f->TxtCD_X->text().isEmpty());
        EXPECT_EQ(f->LblCDXmin->text(), "X MIN:");
        EXPECT_EQ(f->LblCDXmax->text(), "X MÁX:");
    };
    // The same as En, but it opens the set tab on set 1.
    auto abrirEnConjunto = [this](std::function<void(FrmEntradaModificar*)> Accion) {
        AlAparecerModal([Accion](QWidget* w) {
            auto* f = qobject_cast<FrmEntradaModificar*>(w);
            ASSERT_NE(f, nullptr);
            Accion(f);
            if (f->isVisible())
                f->BotAceptar->click();
        });
        VentanasDePrueba().ModificarEntrada(0, "C", 1);
    };
    Sistema despues;

    // A universe change rescales the set under the point.
    Kernel::SistemaActual = ConOtroTriangulo();
    abrirEnConjunto([&](FrmEntradaModificar* f) {
        elegir(f);
        f->SeleccionarPestana("G");
        f->TxtMax->setText("5");
        QTest::keyClick(f->TxtMax, Qt::Key_Return);
        // The snapshot is taken right after the universe change, so any write made by the later
        // Aplicar shows as a difference.
        despues = Kernel::SistemaActual;
        f->SeleccionarPestana("C");
        caducada(f);
        f->BotAplicarCD->click();
    });
    EXPECT_EQ(Kernel::SistemaActual, despues) << "tras cambiar el universo";
    EXPECT_TRUE(Abre(Kernel::SistemaActual)) << "tras cambiar el universo";

    // A purge removes MEDIO: MEDIO2 now has its index and shape.
    Kernel::SistemaActual = ConOtroTriangulo();
    {
        GuionMensajes cajas;
        cajas.Esperar(PreguntaEliminacion("MEDIO"), kEstiloPregunta, kTituloPregunta,
                      Plataforma::RES_ACEPTAR);
        GuionAdvertencias avisos;
        avisos.Responder(GuionAdvertencias::AceptarTodas);
        respuestas = {true};
        abrirEnConjunto([&](FrmEntradaModificar* f) {
            elegir(f);
            f->SeleccionarPestana("G");
            AlAparecerModal([](QWidget* w) {
                if (auto* n = qobject_cast<FrmMsgVariacionUDiscurso*>(w))
                    n->BotAceptar->click();
            });
            f->OBotFijarCD->click();
            f->TxtMin->setText("2");
            QTest::keyClick(f->TxtMin, Qt::Key_Return);
            // The purge left MEDIO2 at index 1, the index that the pick pointed to.
            ASSERT_EQ(InOut::EtiquetaEoS(Kernel::SistemaActual, 0, 0, 1), "MEDIO2");
            despues = Kernel::SistemaActual;
            f->SeleccionarPestana("C");
            caducada(f);
            f->BotAplicarCD->click();
            // Moving mode is set back before the window closes, because the mode stays with the
            // editor into the later sections.
            f->OBotMoverCD->setChecked(true);
        });
    }
    EXPECT_EQ(Kernel::SistemaActual, despues) << "tras la purga";
    EXPECT_TRUE(Abre(Kernel::SistemaActual)) << "tras la purga";

    // The editor opened again on another system with a Triangulo at the same index.
    Kernel::SistemaActual = ConOtroTriangulo();
    // The pick is made in one system and the window closes without applying it.
    abrirEnConjunto([&](FrmEntradaModificar* f) { elegir(f); });
    Kernel::SistemaActual = ConOtroTriangulo();
    // Set 1 gets MEDIO2's points, so the reopened editor finds the same index and shape in another
    // object.
    Kernel::SistemaActual.Entradas[0].ConjDifusos[1].PBasicos = {2.5, 4, 4.001, 7};
    despues = Kernel::SistemaActual;
    abrirEnConjunto([&](FrmEntradaModificar* f) {
        caducada(f);
        f->BotAplicarCD->click();
    });
    EXPECT_EQ(Kernel::SistemaActual, despues) << "en otro sistema";
    EXPECT_TRUE(Abre(Kernel::SistemaActual)) << "en otro sistema";

    // A change while the tab stays shown: "Aplicar" and the arrows find it too.
    for (bool flecha : {false, true}) {
        Kernel::SistemaActual = ConOtroTriangulo();
        abrirEnConjunto([&](FrmEntradaModificar* f) {
            elegir(f);
            // The set is changed behind the editor while its tab stays shown.
            Kernel::SistemaActual.Entradas[0].ConjDifusos[1].PBasicos[3] = 5;
            despues = Kernel::SistemaActual;
            if (flecha)
                f->UDCD_X->BotArriba->click();
            else
                f->BotAplicarCD->click();
            caducada(f);
        });
        EXPECT_EQ(Kernel::SistemaActual, despues) << (flecha ? "flecha" : "aplicar");
    }
}

// Numbers beyond 1e15 are refused in the boxes of the editors as a text that is no number:
// the fuzzifier's unlimited ends, the bounds of the universe, the current value.
TEST_F(EditoresGeneral, UnNumeroMasAllaDe1e15SeRechazaEnCadaCaja) {
    Kernel::SistemaActual = ConOtroTriangulo();
    const Sistema antes = Kernel::SistemaActual;
    GuionMensajes cajas;
    // Exactly two "not a number" notices are scripted, and the check at the end requires both to
    // be used.
    for (int i = 0; i < 2; ++i)
        cajas.Esperar("El valor actual no es un número",
                      Plataforma::MB_OK + Plataforma::MB_EXCLAMACION, "¡Atención!",
                      Plataforma::RES_ACEPTAR);
    En<FrmEntradaModificar>(CLASE_ENTRADA, "D", [](FrmEntradaModificar* f) {
        auto* lista = f->findChild<QTreeWidget*>("LstPBDifusor");
        auto* x = f->findChild<QLineEdit*>("TxtD_X");
        auto* aplicar = f->findChild<QPushButton*>("BotAplicarD");
        ASSERT_TRUE(lista && x && aplicar);
        // For the fuzzifier's unlimited ends A and C, applying ±1e16 leaves the box showing the
        // previous -1 or 1.
        for (auto [punto, texto, antes] : {std::tuple{"A", "-1e16", "-1"}, {"C", "1e16", "1"}}) {
            Clic(lista, punto);
            x->setText(texto);
            aplicar->click();
            EXPECT_EQ(x->text(), antes) << punto;
        }
        f->SeleccionarPestana("G");
        // Typed whole: a number of 40 digits is not cut into another that the box would take.
        for (const QString& texto : {QStringLiteral("1e16"), QStringLiteral("1e20"),
                                     QStringLiteral("1e308"), QString(40, u'9')}) {
            // selectAll makes the typed text replace the whole box, so the 40 nines arrive as one
            // number.
            f->TxtMax->selectAll();
            QTest::keyClicks(f->TxtMax, texto);
            QTest::keyClick(f->TxtMax, Qt::Key_Return);
            EXPECT_EQ(f->TxtMax->text(), "10") << texto.toStdString();
            f->TxtMin->setText("-" + texto);
            QTest::keyClick(f->TxtMin, Qt::Key_Return);
            EXPECT_EQ(f->TxtMin->text(), "0") << texto.toStdString();
        }
        for (const char* texto : {"1e16", "-1e16"}) {
            // setText does not emit textEdited, so it is emitted by hand to make the value count
            // as typed and be checked by Aceptar.
            f->TxtVCrisp->setText(texto);
            f->TxtVCrisp->textEdited(texto);
            f->BotAceptar->click();
            EXPECT_TRUE(f->isVisible());
        }
        // A valid value lets the Aceptar that En presses close the window.
        f->TxtVCrisp->setText("5");
    });
    EXPECT_EQ(Kernel::SistemaActual, antes);
    EXPECT_EQ(cajas.Pendientes(), 0);
}
