/*
 * Tests the general-data tab, each Pestana bound to the test system, an input or output class and
 * a scripted view. The view records every implication question it is asked and answers from a
 * queue. GuionMensajes and GuionAdvertencias script the message boxes and warnings a case expects.
 * The cases check that a state change or rename asks once and reaches the rule terms when
 * accepted, and that a refused or pointless edit leaves the system equal to a fresh one. The
 * units, acronym and observations boxes ask only after DatoTecleado marks them typed.
 */
#include "editors/DatosGenerales.h"
#include "editors/UniversoPrueba.h"
#include "support/Dobles.h"

#include <gtest/gtest.h>

using namespace UniversoPrueba;

namespace {

// Yes/no question style, the style every expected box in the units test is matched against.
const int kPreguntaSiNo = Plataforma::MB_SI_NO | Plataforma::MB_PREGUNTA;

// ConfirmarImplicacion logs the number it is asked and pops the next scripted answer; with the
// queue empty it answers false, so an unscripted question counts as a refusal.
class VistaGuionada : public DatosGenerales::Vista {
public:
    QList<bool> respuestas;
    QList<int> mostradas;
    bool ConfirmarImplicacion(int NImplicacion) override {
        mostradas << NImplicacion;
        return !respuestas.isEmpty() && respuestas.takeFirst();
    }
};

class DatosGeneralesTest : public ::testing::Test {
protected:
    Sistema s = Crear();
    // A second system from Crear; cases that expect no change compare s against it.
    const Sistema original = Crear();
    VistaGuionada vista;
    // Both tabs share one system and one view, so questions from either land in vista.mostradas.
    DatosGenerales::Pestana entrada{s, CLASE_ENTRADA, vista};
    DatosGenerales::Pestana salida{s, CLASE_SALIDA, vista};

    // Gathers the state of every term naming the variable, rule by rule, antecedents before
    // consequents; MismoNombre does the matching, so "NIVEL" matches however the stored name is
    // padded.
    QList<int> EstadosTerminos(const QString& variable) const {
        QList<int> r;
        for (const Regla& g : s.Reglas)
            for (const QList<Termino>* parte : {&g.Antecedentes, &g.Consecuentes})
                for (const Termino& t : *parte)
                    if (MismoNombre(t.Variable, variable))
                        r << t.Estado;
        return r;
    }
};

} // namespace

TEST_F(DatosGeneralesTest, CambioDeEstadoAceptadoPasaATodosLosTerminos) {
    GuionAdvertencias avisos;
    // Two warning presentations are scripted to accept all, ahead of the single yes given to the
    // implication question.
    avisos.Responder(GuionAdvertencias::AceptarTodas).Responder(GuionAdvertencias::AceptarTodas);
    vista.respuestas = {true};
    EXPECT_EQ(entrada.ClickEstado(0, EV_PASIVA), EV_PASIVA);
    EXPECT_EQ(vista.mostradas, QList<int>{CAMBIO_ESTADO});
    EXPECT_EQ(s.Entradas[0].Estado, EV_PASIVA);
    // The three NIVEL terms go passive, while CAUDAL's stay active, so only the clicked variable's
    // terms change.
    EXPECT_EQ(EstadosTerminos("NIVEL"), (QList<int>{ET_PASIVO, ET_PASIVO, ET_PASIVO}));
    EXPECT_EQ(EstadosTerminos("CAUDAL"), (QList<int>{ET_ACTIVO, ET_ACTIVO, ET_ACTIVO}));
    // The option already selected asks nothing.
    EXPECT_EQ(entrada.ClickEstado(0, EV_PASIVA), EV_PASIVA);
    EXPECT_EQ(vista.mostradas.size(), 1);
}

TEST_F(DatosGeneralesTest, CambioDeEstadoRechazadoDejaElRegistroYUnaSolaPregunta) {
    vista.respuestas = {false};
    // After a refusal the click returns the previous state, which the radio button shows again.
    EXPECT_EQ(salida.ClickEstado(0, EV_PASIVA), EV_ACTIVA);
    EXPECT_EQ(vista.mostradas.size(), 1);
    EXPECT_EQ(s, original);
}

// Activation without fuzzy sets is refused by a message box before any implication question; the
// returned EV_PASIVA puts the radio back.
TEST_F(DatosGeneralesTest, ActivarSinConjuntosSeRechaza) {
    s.Salidas[0].ConjDifusos.clear();
    s.Salidas[0].Estado = EV_PASIVA;
    const Sistema antes = s;
    GuionMensajes cajas;
    cajas.Esperar("¿Qué sentido tiene activar una variable que todavia no posee conjuntos "
                  "difusos?",
                  Plataforma::MB_OK | Plataforma::MB_PREGUNTA, " ¡Atención!",
                  Plataforma::RES_ACEPTAR);
    EXPECT_EQ(salida.ClickEstado(0, EV_ACTIVA), EV_PASIVA);
    EXPECT_EQ(s, antes);
    EXPECT_TRUE(vista.mostradas.isEmpty());
    // Passivating a variable without sets asks and changes nothing either.
    s.Salidas[0].Estado = EV_ACTIVA;
    EXPECT_EQ(salida.ClickEstado(0, EV_PASIVA), EV_ACTIVA);
    EXPECT_TRUE(vista.mostradas.isEmpty());
}

// Each row gives the typed text, whether it was edited since focus, the expected box text and
// selection, and whether the implications dialog appears.
TEST_F(DatosGeneralesTest, TablaDeRenombres) {
    const struct {
        const char* texto;
        bool editado;
        const char* caja;
        bool seleccionar;
        bool pregunta;
    } casos[] = {
        // Letter case only: no question, the box in proper case, the record unchanged.
        {"nivel", true, "Nivel", false, false},
        // Not edited since the box got the focus.
        {"otro nombre", false, "Otro Nombre", false, false},
        // Empty: silently back to the stored name, selected.
        {"   ", true, "NIVEL", true, false},
        // Taken by another input, in another letter case: its message, no question.
        {"caudal", true, "NIVEL", true, false},
        // Refused in the implications dialog.
        {"profundidad", true, "NIVEL", true, true},
    };
    for (const auto& c : casos) {
        GuionMensajes cajas;
        if (QString(c.texto) == "caudal")
            cajas.Esperar("El nombre de la entrada <CAUDAL> ya existe\r\nen E[1], por favor, "
                          "modifíquelo por otro distinto.",
                          Plataforma::MB_OK | Plataforma::MB_EXCLAMACION,
                          "¡Atención! - Nombre repetido", Plataforma::RES_ACEPTAR);
        vista.mostradas.clear();
        // Every row answers no, so the one row that asks is refused.
        vista.respuestas = {false};
        entrada.NombreConFoco();
        if (c.editado)
            entrada.NombreEditado();
        const DatosGenerales::Caja caja = entrada.ComprobarNombre(0, c.texto);
        EXPECT_EQ(caja.Texto, c.caja) << c.texto;
        EXPECT_EQ(caja.Seleccionar, c.seleccionar) << c.texto;
        EXPECT_EQ(vista.mostradas.size(), c.pregunta ? 1 : 0) << c.texto;
        EXPECT_EQ(s, original) << c.texto;
        // A refused rename must not leave CambioNombre set.
        EXPECT_FALSE(entrada.CambioNombre && c.editado && c.pregunta);
    }
}

TEST_F(DatosGeneralesTest, RenombreAceptadoLlevaElNombreALasReglas) {
    vista.respuestas = {true};
    entrada.NombreConFoco();
    entrada.NombreEditado();
    const DatosGenerales::Caja caja = entrada.ComprobarNombre(0, "velocidad del viento");
    EXPECT_EQ(caja.Texto, "Velocidad Del Viento");
    EXPECT_EQ(vista.mostradas, QList<int>{CAMBIO_NOMBRE});
    // The record keeps the proper-case name padded to 40 characters, while the rule terms hold it
    // in upper case.
    EXPECT_EQ(s.Entradas[0].Nombre.texto(), QString("Velocidad Del Viento").leftJustified(40));
    EXPECT_EQ(s.Reglas[0].Antecedentes[0].Variable.trimmed(), "VELOCIDAD DEL VIENTO");
    EXPECT_EQ(s.Reglas[2].Antecedentes[0].Variable.trimmed(), "VELOCIDAD DEL VIENTO");
    // The CAUDAL term of the same rule keeps its name.
    EXPECT_EQ(s.Reglas[0].Antecedentes[1].Variable.trimmed(), "CAUDAL");
    EXPECT_FALSE(entrada.CambioNombre);
    // Leaving the box again without typing asks nothing.
    EXPECT_EQ(entrada.ComprobarNombre(0, caja.Texto).Texto, "Velocidad Del Viento");
    EXPECT_EQ(vista.mostradas.size(), 1);
}

// Four boxes are scripted in order; the last is answered no to test the restore.
TEST_F(DatosGeneralesTest, UnidadesSiglaYObservaciones) {
    GuionMensajes cajas;
    cajas
        .Esperar("Ha cambiado el Sistema de Unidades, ¿desea mantener dicho cambio?", kPreguntaSiNo,
                 "¡Atención!", Plataforma::RES_SI)
        .Esperar("Han cambiado la SIGLA del S.U., ¿desea mantener dicho cambio?", kPreguntaSiNo,
                 "¡Atención!", Plataforma::RES_SI)
        .Esperar("Han cambiado las Observaciones, ¿desea mantener dicho cambio?", kPreguntaSiNo,
                 "¡Atención!", Plataforma::RES_SI)
        .Esperar("Ha cambiado el Sistema de Unidades, ¿desea mantener dicho cambio?", kPreguntaSiNo,
                 "¡Atención!", Plataforma::RES_NO);

    // Typed, Enter (one question), then leaving the box without typing: no second question.
    salida.DatoTecleado();
    // The first check asks because the box was typed; the second gets the same text without typing
    // and asks nothing.
    EXPECT_EQ(salida.ComprobarUnidades(0, "grados centigrados"), "Grados Centigrados");
    EXPECT_EQ(salida.ComprobarUnidades(0, "Grados Centigrados"), "Grados Centigrados");
    EXPECT_EQ(s.Salidas[0].Unidades.trimmed(), "Grados Centigrados");

    salida.DatoTecleado();
    // The box keeps the acronym as typed; the record stores it trimmed and padded to 10.
    EXPECT_EQ(salida.ComprobarSigla(0, "  ºC "), "  ºC ");
    EXPECT_EQ(s.Salidas[0].UndSigla.texto(), QString("ºC").leftJustified(10));

    salida.DatoTecleado();
    EXPECT_EQ(salida.ComprobarObservaciones(0, "SENSOR de presión"), "SENSOR de presión");
    // Observations are stored with only the first letter capitalised, while the box returns them
    // as typed.
    EXPECT_EQ(s.Salidas[0].Observaciones.trimmed(), "Sensor de presión");

    // No: the stored text comes back into the box.
    salida.DatoTecleado();
    EXPECT_EQ(salida.ComprobarUnidades(0, "metros"), "Grados Centigrados");
    EXPECT_EQ(s.Salidas[0].Unidades.trimmed(), "Grados Centigrados");
    // All four scripted boxes were consumed.
    EXPECT_EQ(cajas.Pendientes(), 0);

    // Focus in and out without typing: no question, though the units still go to proper case.
    EXPECT_EQ(salida.ComprobarUnidades(0, "metros"), "Metros");
    EXPECT_EQ(salida.ComprobarSigla(0, "m"), "m");
    EXPECT_EQ(salida.ComprobarObservaciones(0, "x"), "x");
}
