// The seam doubles themselves: every other test trusts them to fail on what was not scripted.
#include "common/Messages.h"
#include "common/Plataforma.h"
#include "common/Proceso.h"
#include "editors/Implicaciones.h"
#include "model/InOut.h"
#include "model/Inputs.h"
#include "model/Kernel.h"
#include "model/Outputs.h"
#include "model/Rules.h"
#include "shell/SubMain.h"
#include "support/Dobles.h"
#include "support/Reinicio.h"

#include <QDir>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace Plataforma;

// Scripted expectations are consumed as matching boxes appear: Esperar matches text, style and
// title exactly, while EsperarQueContenga matches any text that contains its fragment.
TEST(Dobles, GuionMensajesRespondeLoEsperadoYRegistraTodo) {
    GuionMensajes guion;
    guion
        .Esperar(QStringLiteral("¿Guardar?"), MB_SI_NO_CANCELAR | MB_PREGUNTA,
                 QStringLiteral("¡Atención!"), RES_NO)
        .EsperarQueContenga(QStringLiteral("Motor.QOR"), RES_REINTENTAR, MB_REINTENTAR_CANCELAR);
    EXPECT_EQ(MsgBox(QStringLiteral("¿Guardar?"), 35, QStringLiteral("¡Atención!")), RES_NO);
    // The second box matches only through the fragment "Motor.QOR" inside a longer path, and it is
    // answered with the scripted RES_REINTENTAR.
    EXPECT_EQ(MsgBox(QStringLiteral("No se puede leer /x/Motor.QOR"), 5, QStringLiteral("X")),
              RES_REINTENTAR);
    // Mostrados keeps every box shown, in call order, so index 1 is the second MsgBox and its
    // title "X" comes from that call.
    ASSERT_EQ(guion.Mostrados().size(), 2);
    EXPECT_EQ(guion.Mostrados()[1].Titulo, QStringLiteral("X"));
    // Zero pending means both expectations were used up, so the script's destructor reports
    // nothing.
    EXPECT_EQ(guion.Pendientes(), 0);
}

// With an empty script, each unexpected box records a nonfatal failure and returns the most
// negative answer its style offers: cancel where there is one, otherwise no, and accept for a
// plain OK box.
TEST(Dobles, GuionMensajesFallaConLoInesperadoYRespondeNegativo) {
    const struct {
        int estilo;
        int respuesta;
    } casos[] = {{MB_OK, RES_ACEPTAR},
                 {MB_OK_CANCELAR, RES_CANCELAR},
                 {MB_SI_NO_CANCELAR | MB_EXCLAMACION, RES_CANCELAR},
                 {MB_SI_NO | MB_PREGUNTA, RES_NO},
                 {MB_REINTENTAR_CANCELAR | MB_CRITICO, RES_CANCELAR}};
    for (const auto& c : casos) {
        GuionMensajes guion;
        // Starts at -1 so that a call that never assigned would not pass for a real answer.
        int r = -1;
        // The assignment sits inside the macro so the returned value is kept while the failure is
        // captured.
        EXPECT_NONFATAL_FAILURE(r = MsgBox(QStringLiteral("sorpresa"), c.estilo, QString()),
                                "Mensaje inesperado");
        EXPECT_EQ(r, c.respuesta) << c.estilo;
    }
    // A box that differs in its style is not the expected one and is refused.
    GuionMensajes guion;
    guion.Esperar(QStringLiteral("a"), MB_SI_NO, QStringLiteral("t"), RES_SI);
    // A box with a different style fails with "distinto" and gets cancel, but the expectation
    // stays pending: the matching call that follows still receives RES_SI.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(MsgBox(QStringLiteral("a"), MB_OK_CANCELAR, QStringLiteral("t")), RES_CANCELAR),
        "distinto");
    EXPECT_EQ(MsgBox(QStringLiteral("a"), MB_SI_NO, QStringLiteral("t")), RES_SI);
}

// An expectation left unused is reported when its script is destroyed, and the message names what
// was left, so each case is matched on its own word.
TEST(Dobles, ExpectativasSinConsumirFallanAlDestruirYSeRestauraElManejador) {
    EXPECT_NONFATAL_FAILURE(
        {
            GuionMensajes guion;
            guion.Esperar(QStringLiteral("nunca"), MB_OK, QString(), RES_ACEPTAR);
        },
        "nunca");
    EXPECT_NONFATAL_FAILURE(
        {
            GuionArchivos archivos;
            archivos.ResponderGuardar(QStringLiteral("/tmp/x.QOR"));
        },
        "guardar");
    EXPECT_NONFATAL_FAILURE(
        {
            GuionAdvertencias adv;
            adv.Responder(GuionAdvertencias::Aceptar);
        },
        "advertencia");
    {
        GuionMensajes externo;
        externo.Esperar(QStringLiteral("fuera"), MB_OK, QString(), RES_ACEPTAR);
        { GuionMensajes interno; }
        // Proves the outer script is active again, because its expectation is still answered.
        EXPECT_EQ(MsgBox(QStringLiteral("fuera"), MB_OK, QString()), RES_ACEPTAR);
    }
}

// With no script installed, every seam fails with "sin guion" and returns its negative result:
// RES_NO, an empty path, or false.
TEST(Dobles, SinGuionCualquierMensajeOAdvertenciaFalla) {
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(MsgBox(QStringLiteral("suelto"), MB_SI_NO, QString()), RES_NO), "sin guion");
    EXPECT_NONFATAL_FAILURE(Messages::MostrarAdvertencia(QStringLiteral("suelta"), QString()),
                            "sin guion");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(DialogoAbrir({}), QString()), "sin guion");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(DialogoGuardar({}), QString()), "sin guion");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(AbrirConEscritorio(QStringLiteral("/x.html"))),
                            "sin guion");
}

TEST(Dobles, GuionAdvertenciasFijaLasBanderasComoElDialogo) {
    Messages::AceptarTodasEliminacion = false;
    GuionAdvertencias adv;
    // The answers are used in order. AceptarTodas sets the delete-all flag, as the real dialog
    // would, and Aceptar clears it.
    adv.Responder(GuionAdvertencias::AceptarTodas).Responder(GuionAdvertencias::Aceptar);
    Messages::TipoAdvertencia = 0;
    Messages::MostrarAdvertencia(QStringLiteral("m1"), QStringLiteral("t1"));
    EXPECT_TRUE(Messages::AceptarTodasEliminacion);
    Messages::MostrarAdvertencia(QStringLiteral("m2"), QStringLiteral("t2"));
    EXPECT_FALSE(Messages::AceptarTodasEliminacion);
    ASSERT_EQ(adv.Mostradas().size(), 2);
    EXPECT_EQ(adv.Mostradas()[0].Mensaje, QStringLiteral("m1"));
    EXPECT_EQ(adv.Mostradas()[1].Titulo, QStringLiteral("t2"));
    // A third warning beyond the two scripted answers is reported as "inesperada".
    EXPECT_NONFATAL_FAILURE(Messages::MostrarAdvertencia(QStringLiteral("m3"), QString()),
                            "inesperada");
}

TEST(Dobles, ArchivosEscritorioCarpetaEsperaYAleatorio) {
    {
        GuionArchivos archivos;
        archivos.ResponderAbrir(QStringLiteral("/a.QOR")).ResponderGuardar(QString());
        // The save dialog is asked first even though the open answer was scripted first, so
        // answers are kept per dialog kind rather than in one shared queue.
        EXPECT_EQ(DialogoGuardar({QStringLiteral("Guardar"), {}, {}, {}, {}}), QString());
        EXPECT_EQ(DialogoAbrir({QStringLiteral("Abrir"), {}, {}, {}, {}}),
                  QStringLiteral("/a.QOR"));
        // Pedidas records both requests in call order, with the Guardar flag and the full request
        // for each.
        ASSERT_EQ(archivos.Pedidas().size(), 2);
        EXPECT_TRUE(archivos.Pedidas()[0].Guardar);
        EXPECT_EQ(archivos.Pedidas()[1].Peticion.Titulo, QStringLiteral("Abrir"));
    }
    {
        // Built with false, it makes AbrirConEscritorio report failure, but it still records the
        // path that was asked for.
        GuionEscritorio escritorio(false);
        EXPECT_FALSE(AbrirConEscritorio(QStringLiteral("/t.html")));
        EXPECT_EQ(escritorio.Abiertos(), QStringList{QStringLiteral("/t.html")});
    }
    const QString antes = CarpetaPrograma();
    {
        // While it lives, the program folder resolves to its temporary directory as an absolute
        // path; leaving the scope restores the earlier folder, as checked below.
        CarpetaProgramaTemporal carpeta;
        EXPECT_EQ(CarpetaPrograma(), QDir(carpeta.Ruta()).absolutePath());
        EXPECT_NE(CarpetaPrograma(), antes);
    }
    EXPECT_EQ(CarpetaPrograma(), antes);
    {
        // Records the requested seconds instead of waiting.
        EsperaInstantanea espera;
        EsperarSegundos(2);
        EXPECT_EQ(espera.Esperas(), QList<int>{2});
    }
    {
        // A list of values is replayed in a cycle: the third call wraps back to 0.25.
        AleatorioFijo fijo({0.25, 0.5});
        EXPECT_EQ(Aleatorio(), 0.25);
        EXPECT_EQ(Aleatorio(), 0.5);
        EXPECT_EQ(Aleatorio(), 0.25);
    }
    double a, b;
    {
        // A seed gives a reproducible sequence: two holders with seed 7 yield the same first
        // value, which lies in [0, 1).
        AleatorioFijo semilla(7u);
        a = Aleatorio();
    }
    {
        AleatorioFijo semilla(7u);
        b = Aleatorio();
    }
    EXPECT_EQ(a, b);
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 1.0);
}

TEST(Dobles, VistaProcesoGrabadaRegistraYSeRetira) {
    {
        // Installs a recording view and turns each Proceso call into one text line in Llamadas.
        VistaProcesoGrabada vista;
        Proceso::Mostrar();
        Proceso::FijarTexto(QStringLiteral("Cargando archivo..."));
        // The width is recorded as 4500, so the requested 99999 is capped before it reaches the
        // view.
        Proceso::FijarAncho(99999);
        EXPECT_TRUE(vista.Visible());
        Proceso::Cerrar();
        EXPECT_EQ(
            vista.Llamadas(),
            (QStringList{QStringLiteral("Mostrar"), QStringLiteral("Texto Cargando archivo..."),
                         QStringLiteral("Ancho 4500"), QStringLiteral("Cerrar")}));
        EXPECT_FALSE(vista.Visible());
    }
    // Destroying the recorder uninstalls it, so no view is left behind for later tests.
    EXPECT_EQ(Proceso::VistaInstalada(), nullptr);
}

// What the listener runs before every test: whatever a test leaves in the module state, the
// next one starts from the state at start-up.
TEST(Dobles, ElReinicioDejaElEstadoDeArranque) {
    // Every piece of module state below is set away from its start-up value, so each check after
    // the reset proves that this field was reset.
    Kernel::SistemaActual.Titulo = QStringLiteral("sucio");
    Kernel::SistemaActual.Entradas.append(Entrada{});
    Kernel::ArchivoActual = {QStringLiteral("/tmp/x.QOR"), false, true, true};
    Kernel::DialogoEoS.NuevaAceptada = true;
    Kernel::VentanasEntrada.append(nullptr);
    Kernel::VentanasSalida.append(nullptr);
    Kernel::PasoSiguiente = PASO_AGREGACION;
    Kernel::EntradaPaso = QStringLiteral("E");
    Kernel::VistaAgregacion.Modo = 2;
    Kernel::DesdeCalculoSecuencia = true;
    Inputs::HayEntradaEliminada = true;
    Inputs::EntradaEliminada.Nombre = QStringLiteral("BORRADA");
    Outputs::HaySalidaEliminada = true;
    Rules::HayReglaEliminada = true;
    Rules::ReglaEliminada.Consecuentes.append(Termino{});
    Rules::EntradasActivar = {1, 2};
    Messages::AceptarTodasEliminacion = true;
    InOut::TipoVariable = CLASE_SALIDA;
    Implicaciones::OpcionImplicacion[1] = Implicaciones::RD_ACEPTAR;
    SubMain::OpcionesActuales.DivisionesVerticales = 3;

    // This is the reset the listener runs before each test.
    ReiniciarEstadoPrograma();

    EXPECT_EQ(Kernel::SistemaActual, Sistema{});
    EXPECT_FALSE(Kernel::ArchivoActual.Abierto || Kernel::ArchivoActual.Modificado);
    EXPECT_TRUE(Kernel::ArchivoActual.Ruta.isEmpty());
    EXPECT_FALSE(Kernel::DialogoEoS.NuevaAceptada);
    EXPECT_TRUE(Kernel::VentanasEntrada.isEmpty() && Kernel::VentanasSalida.isEmpty());
    EXPECT_EQ(Kernel::PasoSiguiente, PASO_NINGUNO);
    EXPECT_TRUE(Kernel::EntradaPaso.isEmpty());
    EXPECT_EQ(Kernel::VistaAgregacion.Modo, 0);
    EXPECT_FALSE(Kernel::DesdeCalculoSecuencia);
    EXPECT_FALSE(Inputs::HayEntradaEliminada || Outputs::HaySalidaEliminada ||
                 Rules::HayReglaEliminada);
    EXPECT_EQ(Inputs::EntradaEliminada, Entrada{});
    EXPECT_EQ(Rules::ReglaEliminada, Regla{});
    EXPECT_TRUE(Rules::EntradasActivar.isEmpty());
    EXPECT_FALSE(Messages::AceptarTodasEliminacion);
    EXPECT_EQ(InOut::TipoVariable, CLASE_ENTRADA);
    EXPECT_EQ(Implicaciones::OpcionImplicacion[1], Implicaciones::RD_NINGUNA);
    // 10 is the start-up value, so the option is restored to a concrete default, not just zeroed.
    EXPECT_EQ(SubMain::OpcionesActuales.DivisionesVerticales, 10);
}
