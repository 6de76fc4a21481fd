/*
 * Drives the general tab of the input editor through real Qt boxes and keystrokes, checking for
 * each edit of name, units, abbreviation, observations, state, universe bounds and range mode
 * whether it reaches the fixture system or is refused and put back. The fixture lays the boxes out
 * on one window and passes them, with the system, a recording editor and a recording window set,
 * to PestanaGeneralQt, then fills them for input NIVEL. Message boxes, warnings and modal forms
 * are scripted with GuionMensajes, GuionAdvertencias and AlAparecerModal before the action that
 * raises them. Each test then reads back the stored system, the boxes and the recorded callbacks.
 */
#include "editors/FrmMsgVariacionUDiscurso.h"
#include "editors/PestanaGeneralQt.h"
#include "editors/UniversoPrueba.h"
#include "files/Guardable.h"
#include "resources/Recursos.h"
#include "shell/VentanasPrograma.h"
#include "support/Dobles.h"
#include "support/EstadoGlobal.h"
#include "support/ui/Modales.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace UniversoPrueba;

namespace {

// Flags expected on every yes/no question: the yes-no buttons combined with the question icon by
// bitwise or.
const int kPreguntaSiNo = Plataforma::MB_SI_NO | Plataforma::MB_PREGUNTA;

// Records the sequence windows asked for.
class VentanasGrabadas : public VentanasPrograma {
public:
    // Each input id the tab asked a sequence window for, in order; the generate test expects
    // exactly {0}.
    QList<int> secuencias;
    // Count of tree reloads; the rename test checks that the tab itself leaves it at 0.
    int arboles = 0;
    void SecuenciaEntrada(int IdEntrada) override { secuencias << IdEntrada; }
    void CargarArbolDatosGenerales() override { ++arboles; }
};

// The general tab's controls on a plain window, wired for input NIVEL of the fixture.
class PestanaGeneralTest : public ::testing::Test {
protected:
    // First member: the locale holds while the rest are built and until they are gone.
    LocaleFijo espanol{QLocale(QLocale::Spanish, QLocale::Spain)};

    // The boxes are built first because the tab receives the filled Controles at construction;
    // texts and the shown state follow once the tab exists, and the window is shown and made
    // active last so that later setFocus calls really move the focus between boxes.
    PestanaGeneralTest() {
        // The layout belongs to ventana, and each box added to it is reparented to ventana, which
        // deletes them all; the raw pointers in c stay valid until then.
        auto* capa = new QVBoxLayout(&ventana);
        c.TxtNombre = Caja<QLineEdit>(capa, "TxtNombre");
        c.TxtSUnid = Caja<QLineEdit>(capa, "TxtSUnid");
        c.TxtSiglaUnid = Caja<QLineEdit>(capa, "TxtSiglaUnid");
        c.TxtObservaciones = Caja<QPlainTextEdit>(capa, "TxtObservaciones");
        c.OBotActivar = Caja<QRadioButton>(capa, "OBotActivar");
        c.OBotPasivar = Caja<QRadioButton>(capa, "OBotPasivar");
        c.ImgEstado = Caja<QLabel>(capa, "ImgEstado");
        c.TxtMin = Caja<QLineEdit>(capa, "TxtMin");
        c.TxtMax = Caja<QLineEdit>(capa, "TxtMax");
        c.LblFIncrementoUD = Caja<QLabel>(capa, "LblFIncrementoUD");
        c.OBotMoverCD = Caja<QRadioButton>(capa, "OBotMoverCD");
        c.OBotFijarCD = Caja<QRadioButton>(capa, "OBotFijarCD");
        c.TxtVCrisp = Caja<QLineEdit>(capa, "TxtVCrisp");
        c.BotGenerar = Caja<QPushButton>(capa, "BotGenerar");
        otra = Caja<QLineEdit>(capa, "otra");
        // Starts in the moving mode, so clicking OBotFijarCD later is a real change of option.
        c.OBotMoverCD->setChecked(true);
        PestanaGeneralQt::Editor editor;
        // The editor always reports id 0, the value the generate test expects to reach
        // SecuenciaEntrada.
        editor.Id = [] { return 0; };
        // Logs each implication code the tab asks to confirm and answers with
        // respuestaImplicacion, so a test refuses a change by setting it false before the edit.
        editor.ConfirmarImplicacion = [this](int n) {
            implicaciones << n;
            return respuestaImplicacion;
        };
        editor.CargarDatosGenerales = [this] { ++cargas; };
        // Declared last among the members, pestana is destroyed first, before the window, the
        // boxes and the system it was given.
        pestana =
            std::make_unique<PestanaGeneralQt>(c, s, CLASE_ENTRADA, editor, ventanas, &ventana);
        c.TxtNombre->setText("NIVEL");
        c.TxtMin->setText("0");
        c.TxtMax->setText("10");
        c.TxtVCrisp->setText("5");
        // Shows the stored state of NIVEL, the first input, so the state options start in
        // agreement with s.
        pestana->MostrarEstado(s.Entradas[0].Estado);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
    }

    // Creates a box of type T named nombre, adds it to the layout and returns it; ownership passes
    // to the window through the layout.
    template <typename T> T* Caja(QVBoxLayout* capa, const char* nombre) {
        auto* w = new T;
        w->setObjectName(nombre);
        capa->addWidget(w);
        return w;
    }
    // Types into a box that has the focus, then gives the focus to another box.
    void Escribir(QWidget* caja, const QString& texto, bool enter = false, bool salir = true) {
        // Taking the focus and selecting everything makes the typed text replace the box's content
        // instead of being inserted into it.
        caja->setFocus(Qt::MouseFocusReason);
        if (auto* l = qobject_cast<QLineEdit*>(caja))
            l->selectAll();
        else
            static_cast<QPlainTextEdit*>(caja)->selectAll();
        QTest::keyClicks(caja, texto);
        if (enter)
            QTest::keyClick(caja, Qt::Key_Return);
        // Moving the focus to otra is what makes the tab treat the box as left; with salir false
        // the box keeps the focus so a test can go on typing.
        if (salir)
            otra->setFocus(Qt::TabFocusReason);
    }

    // The system the tab edits; original is a separate, untouched build used to prove that a
    // refused or cancelled edit left s as it was.
    Sistema s = Crear();
    const Sistema original = Crear();
    QWidget ventana;
    QLineEdit* otra = nullptr;
    PestanaGeneralQt::Controles c;
    VentanasGrabadas ventanas;
    QList<int> implicaciones;
    // Answer to every implication question; true unless a test refuses.
    bool respuestaImplicacion = true;
    // Times the editor's CargarDatosGenerales callback ran.
    int cargas = 0;
    std::unique_ptr<PestanaGeneralQt> pestana;
};

} // namespace

// Enter applies and asks once; the script holds a single answer, so a second question on leaving
// would find none. Each word is stored and shown with a leading capital.
TEST_F(PestanaGeneralTest, UnidadesConEnterYLuegoSalirPreguntaUnaVez) {
    GuionMensajes cajas;
    cajas.Esperar("Ha cambiado el Sistema de Unidades, ¿desea mantener dicho cambio?",
                  kPreguntaSiNo, "¡Atención!", Plataforma::RES_SI);
    Escribir(c.TxtSUnid, "grados centigrados", true);
    EXPECT_EQ(c.TxtSUnid->text(), "Grados Centigrados");
    EXPECT_EQ(s.Entradas[0].Unidades.trimmed(), "Grados Centigrados");
    // In and out again without typing: nothing asked.
    c.TxtSUnid->setFocus(Qt::MouseFocusReason);
    otra->setFocus(Qt::TabFocusReason);
    // The one scripted question was consumed.
    EXPECT_EQ(cajas.Pendientes(), 0);
}

// Refusing the abbreviation with RES_NO puts the stored one back in the box and leaves s
// unchanged; accepting the observations stores them with only the first letter capital while the
// box keeps the typed case.
TEST_F(PestanaGeneralTest, SiglaYObservacionesAlSalir) {
    GuionMensajes cajas;
    cajas
        .Esperar("Han cambiado la SIGLA del S.U., ¿desea mantener dicho cambio?", kPreguntaSiNo,
                 "¡Atención!", Plataforma::RES_NO)
        .Esperar("Han cambiado las Observaciones, ¿desea mantener dicho cambio?", kPreguntaSiNo,
                 "¡Atención!", Plataforma::RES_SI);
    Escribir(c.TxtSiglaUnid, " m ");
    EXPECT_EQ(c.TxtSiglaUnid->text(), "");
    EXPECT_EQ(s.Entradas[0].UndSigla, original.Entradas[0].UndSigla);
    // Enter in the observations is a new line, not a check.
    Escribir(c.TxtObservaciones, "SENSOR de", true, false);
    // Still in the box, the rest of the text goes after the new line; leaving then raises the
    // single observations question.
    QTest::keyClicks(c.TxtObservaciones, "PRESION");
    otra->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(s.Entradas[0].Observaciones.trimmed(), "Sensor de\npresion");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(c.TxtObservaciones)->toPlainText(),
              "SENSOR de\nPRESION");
}

// 160 typed characters are cut to 150 in the box, and the stored text takes those 150 with the
// first one made capital.
TEST_F(PestanaGeneralTest, LasObservacionesAdmitenCientoCincuentaCaracteres) {
    GuionMensajes cajas;
    cajas.Esperar("Han cambiado las Observaciones, ¿desea mantener dicho cambio?", kPreguntaSiNo,
                  "¡Atención!", Plataforma::RES_SI);
    Escribir(c.TxtObservaciones, QString(160, 'a'));
    EXPECT_EQ(static_cast<QPlainTextEdit*>(c.TxtObservaciones)->toPlainText(), QString(150, 'a'));
    EXPECT_EQ(s.Entradas[0].Observaciones.trimmed(), "A" + QString(149, 'a'));
}

// Enter alone, without leaving, renames and asks CAMBIO_NOMBRE once; rule terms take the new name
// in capitals while the box shows each word capitalised.
TEST_F(PestanaGeneralTest, RenombrarAlPulsarEnter) {
    Escribir(c.TxtNombre, "velocidad del viento", true, false);
    EXPECT_EQ(implicaciones, QList<int>{CAMBIO_NOMBRE});
    EXPECT_EQ(c.TxtNombre->text(), "Velocidad Del Viento");
    EXPECT_EQ(s.Reglas[0].Antecedentes[0].Variable.trimmed(), "VELOCIDAD DEL VIENTO");
    // The tab itself redraws no other window: its editor's closing brings them up to date.
    EXPECT_EQ(ventanas.arboles, 0);
    // Leaving afterwards asks nothing more.
    otra->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(implicaciones.size(), 1);

    // Refused: the stored name comes back, selected.
    respuestaImplicacion = false;
    Escribir(c.TxtNombre, "otro", true, false);
    EXPECT_EQ(c.TxtNombre->text(), "Velocidad Del Viento");
    EXPECT_EQ(c.TxtNombre->selectedText(), "Velocidad Del Viento");
    // The refused attempt is still logged, as a second question.
    EXPECT_EQ(implicaciones.size(), 2);
}

// A refused change of state snaps the options back; an accepted one, with two warnings answered
// AceptarTodas, stores EV_PASIVA and swaps the state picture for the 16-pixel Pasiva image.
TEST_F(PestanaGeneralTest, EstadoRechazadoVuelveALaOpcionGuardada) {
    respuestaImplicacion = false;
    c.OBotPasivar->click();
    EXPECT_EQ(implicaciones, QList<int>{CAMBIO_ESTADO});
    EXPECT_TRUE(c.OBotActivar->isChecked());
    EXPECT_EQ(s.Entradas[0].Estado, EV_ACTIVA);
    GuionAdvertencias avisos;
    avisos.Responder(GuionAdvertencias::AceptarTodas).Responder(GuionAdvertencias::AceptarTodas);
    respuestaImplicacion = true;
    c.OBotPasivar->click();
    EXPECT_TRUE(c.OBotPasivar->isChecked());
    EXPECT_EQ(s.Entradas[0].Estado, EV_PASIVA);
    EXPECT_EQ(c.ImgEstado->pixmap().toImage(), Recursos::Imagen("Pasiva", 16).toImage());
}

// Stored bounds sit 0.001 outside the shown ones, as the fixture stores [−0.001, 10.001] for [0,
// 10]: a shown minimum of 2 is stored as 1.999. In the moving mode the crisp value keeps its
// relative place: 5, the middle of [0, 10], becomes 2 + 5/10 × 8 = 6, the middle of [2, 10].
TEST_F(PestanaGeneralTest, UniversoPorTecladoYFlechas) {
    // Enter applies, leaving applies the same text again and changes nothing more.
    Escribir(c.TxtMin, "2", true, false);
    EXPECT_NEAR(s.Entradas[0].UniversoDiscurso[0], 1.999, 1e-12);
    EXPECT_EQ(c.TxtVCrisp->text(), "6");
    const Sistema antes = s;
    otra->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(s, antes);
    // A refused text puts the stored bound back without a message.
    Escribir(c.TxtMax, "1");
    EXPECT_EQ(c.TxtMax->text(), "10");
    // Up-down: shown universe [2, 10], step 1.
    pestana->UDMax_UpClick();
    // With step 1 the up click takes the maximum from 10 to 11, stored 11.001, and the down click
    // the minimum from 2 to 1, stored 0.999.
    EXPECT_EQ(c.LblFIncrementoUD->text(), "Incr.: +/- 1");
    EXPECT_EQ(c.TxtMax->text(), "11");
    EXPECT_NEAR(s.Entradas[0].UniversoDiscurso[1], 11.001, 1e-12);
    pestana->UDMin_DownClick();
    EXPECT_EQ(c.TxtMin->text(), "1");
    EXPECT_NEAR(s.Entradas[0].UniversoDiscurso[0], 0.999, 1e-12);
}

// 0,3 is typed with the decimal comma that the Spanish locale fixture reads; the one scripted
// message must be shown exactly once and s must end equal to its state before typing.
TEST_F(PestanaGeneralTest, UnLimiteQueElArchivoNoGuardariaSeExplicaUnaVez) {
    // Shown [0, 30], an extended point 0.001 from its corner: a maximum of 0,3 would leave a
    // file that does not open again.
    s.Entradas[0].UniversoDiscurso = {-0.001, 30.001};
    s.Entradas[0].ConjDifusos[EXT].PExtendidos = {2.501, 0.5, 8, 0.25};
    c.TxtMax->setText("30");
    const Sistema antes = s;
    GuionMensajes cajas;
    cajas.Esperar(Guardable::MensajeNoGuardable(), Plataforma::MB_EXCLAMACION,
                  QStringLiteral("¡Atención!"), Plataforma::RES_ACEPTAR);
    // Enter explains and puts the bound back; leaving then applies the bound itself, silently.
    Escribir(c.TxtMax, "0,3", true);
    EXPECT_EQ(c.TxtMax->text(), "30");
    EXPECT_EQ(cajas.Mostrados().size(), 1);
    EXPECT_EQ(s, antes);
}

// Choosing the fixed mode brings up the FrmMsgVariacionUDiscurso note, closed by the hook with
// BotAceptar; a minimum of 2 then leaves MEDIO, which starts at 0, outside the universe, and
// cancelling its deletion question restores the minimum, the crisp value and the whole system.
TEST_F(PestanaGeneralTest, ModoFijoCanceladoYNotaDeLosModos) {
    bool nota = false;
    AlAparecerModal([&](QWidget* w) {
        nota = qobject_cast<FrmMsgVariacionUDiscurso*>(w) != nullptr;
        static_cast<FrmMsgVariacionUDiscurso*>(w)->BotAceptar->click();
    });
    c.OBotFijarCD->click();
    EXPECT_TRUE(nota);
    ASSERT_TRUE(c.OBotFijarCD->isChecked());
    // Made active again after the modal note closed, so the focus moves in Escribir reach the
    // boxes.
    QApplication::setActiveWindow(&ventana);
    GuionMensajes cajas;
    cajas.Esperar(PreguntaEliminacion("MEDIO"), kEstiloPregunta, kTituloPregunta,
                  Plataforma::RES_CANCELAR);
    Escribir(c.TxtMin, "2");
    EXPECT_EQ(c.TxtMin->text(), "0");
    EXPECT_EQ(c.TxtVCrisp->text(), "5");
    EXPECT_EQ(s, original);
}

// The generate button asks for the sequence of input 0 and then reloads the general data once.
TEST_F(PestanaGeneralTest, SecuenciaAbreLaVentanaYRecargaLaPestana) {
    c.BotGenerar->click();
    EXPECT_EQ(ventanas.secuencias, QList<int>{0});
    EXPECT_EQ(cargas, 1);
}
