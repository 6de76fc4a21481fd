#include "rules/ConstructorReglas.h"

#include "model/SistemaPrueba.h"
#include "support/Dobles.h"

#include <gtest/gtest.h>

using SistemaPrueba::Regl;
using SistemaPrueba::Term;

namespace {

QStringList Textos(const QList<VistaReglas::Fila>& filas) {
    QStringList l;
    for (const auto& f : filas)
        l << f.Clave + ": " + f.Texto;
    return l;
}

} // namespace

TEST(ConstructorReglas, AbreUnaReglaConSusTerminosYLaAceptaSinCambios) {
    SistemaPrueba::GlobalesGuardados guardados;
    Sistema s = SistemaPrueba::Crear();
    const Regla antes = s.Reglas.at(0);
    ConstructorReglas c(s, 0, PARTE_ANTECEDENTE);
    EXPECT_FALSE(c.NuevaRegla());
    EXPECT_EQ(Textos(c.Filas()),
              (QStringList{"SI: SI", "T0: TEMPERATURA ES ALTA Y", "T1: PRESIÓN NO ES BAJA"}));
    EXPECT_EQ(c.ReglaTrabajo().Consecuentes, antes.Consecuentes);
    c.Aceptar();
    EXPECT_EQ(s.Reglas.at(0), antes); // negation, names, connective and state kept
}

TEST(ConstructorReglas, ConectorTerminosYQuitarDelMedio) {
    Sistema s = SistemaPrueba::Crear();
    ConstructorReglas c(s, 1, PARTE_ANTECEDENTE);
    ASSERT_TRUE(c.AñadirTermino(1, 0, true));  // PRESIÓN NO ES BAJA
    ASSERT_TRUE(c.AñadirTermino(0, 1, false)); // TEMPERATURA ES ALTA
    EXPECT_FALSE(c.AñadirTermino(0, 5, false));
    EXPECT_FALSE(c.AñadirTermino(4, 0, false));
    c.CambiarOperador(OP_OR);
    EXPECT_EQ(Textos(c.Filas()),
              (QStringList{"SI: SI", "T0: TEMPERATURA ES BAJA O", "T1: PRESIÓN NO ES BAJA O",
                           "T2: TEMPERATURA ES ALTA"}));
    c.CambiarOperador(OP_AND);
    EXPECT_EQ(c.Filas().at(1).Texto, "TEMPERATURA ES BAJA Y");

    // The middle one removed: the last row is re-keyed and the copy keeps the other two.
    ASSERT_TRUE(c.QuitarTermino(1));
    EXPECT_EQ(Textos(c.Filas()),
              (QStringList{"SI: SI", "T0: TEMPERATURA ES BAJA Y", "T1: TEMPERATURA ES ALTA"}));
    // The last one removed: the new last row has no ending; a new term gives it back once.
    ASSERT_TRUE(c.QuitarTermino(1));
    EXPECT_EQ(c.Filas().at(1).Texto, "TEMPERATURA ES BAJA");
    c.AñadirTermino(0, 1, false);
    EXPECT_EQ(c.Filas().at(1).Texto, "TEMPERATURA ES BAJA Y");
    EXPECT_FALSE(c.QuitarTermino(5));
}

TEST(ConstructorReglas, ElConsecuenteSeUnePorYSinNegacion) {
    Sistema s = SistemaPrueba::Crear();
    s.Reglas[2].Operador = OP_OR;
    s.Salidas[0].Estado = EV_PASIVA;
    ConstructorReglas c(s, 2, PARTE_CONSECUENTE);
    c.AñadirTermino(0, 0, true);
    c.CambiarOperador(OP_AND); // not the consequent's business
    EXPECT_EQ(c.ReglaTrabajo().Operador, OP_OR);
    const auto filas = c.Filas();
    EXPECT_EQ(Textos(filas), (QStringList{"ENTONCES: ENTONCES", "T0: VÁLVULA ES ABIERTA Y",
                                          "T1: VÁLVULA ES CERRADA"}));
    EXPECT_EQ(filas.at(2).Icono, "TP");
    EXPECT_FALSE(c.Terminos().at(1).OpNot);
}

TEST(ConstructorReglas, AceptarEscribeLaCopiaYRecalculaElEstado) {
    SistemaPrueba::GlobalesGuardados guardados;
    Sistema s = SistemaPrueba::Crear();
    // Deactivated by hand with every term active: accepting makes it active with no warning.
    s.Reglas[1].Estado = ER_PASIVA;
    s.Reglas[1].GradoActivacion = 0.7;
    {
        ConstructorReglas c(s, 1, PARTE_ANTECEDENTE);
        c.Aceptar();
    }
    EXPECT_EQ(s.Reglas[1].Estado, ER_ACTIVA);
    EXPECT_EQ(s.Reglas[1].GradoActivacion, 0);

    // A term on a passive input makes the rule semi-active, with its warning.
    s.Entradas[1].Estado = EV_PASIVA;
    GuionAdvertencias avisos;
    avisos.Responder(GuionAdvertencias::Aceptar);
    ConstructorReglas c(s, 1, PARTE_ANTECEDENTE);
    c.AñadirTermino(1, 1, false);
    c.Aceptar();
    EXPECT_EQ(s.Reglas[1].Antecedentes.size(), 2);
    EXPECT_EQ(s.Reglas[1].Antecedentes[1].Estado, ET_PASIVO);
    EXPECT_EQ(s.Reglas[1].Estado, ER_SEMIACTIVA);
    ASSERT_EQ(avisos.Mostradas().size(), 1);
    EXPECT_EQ(avisos.Mostradas()[0].Mensaje, "REGLA Nº 1 >> [SEMI-ACTIVADA]");
}

TEST(ConstructorReglas, UnaReglaNuevaTomaObservacionesYSeDescartaPorSuIndice) {
    SistemaPrueba::GlobalesGuardados guardados;
    Sistema s = SistemaPrueba::Crear();
    s.Reglas.insert(1, Regla{});
    {
        ConstructorReglas c(s, 1, PARTE_ANTECEDENTE);
        EXPECT_TRUE(c.NuevaRegla());
        EXPECT_EQ(s.Reglas[1].Observaciones.trimmed(),
                  "Aquí van las observaciones sobre ésta regla.");
        EXPECT_EQ(c.ReglaTrabajo().Observaciones, s.Reglas[1].Observaciones);
        // The rule being built goes, not the last one; the window shows the new last rule.
        EXPECT_EQ(c.Descartar(1), 2);
    }
    EXPECT_EQ(s.Reglas, SistemaPrueba::Crear().Reglas);

    // Observations already written are kept.
    s.Reglas[2].Antecedentes.clear();
    s.Reglas[2].Observaciones = QStringLiteral("Mía");
    ConstructorReglas c(s, 2, PARTE_ANTECEDENTE);
    EXPECT_TRUE(c.NuevaRegla());
    EXPECT_EQ(s.Reglas[2].Observaciones.trimmed(), "Mía");

    // The only rule discarded: RegActual keeps its value.
    Sistema uno = SistemaPrueba::Crear();
    uno.Reglas = {Regla{}};
    ConstructorReglas d(uno, 0, PARTE_ANTECEDENTE);
    EXPECT_EQ(d.Descartar(0), 0);
    EXPECT_TRUE(uno.Reglas.isEmpty());
}

TEST(ConstructorReglas, UnTerminoSinVariableSeConservaTalCual) {
    SistemaPrueba::GlobalesGuardados guardados;
    Sistema s = SistemaPrueba::Crear();
    s.Reglas[0].Antecedentes[0].Variable = QStringLiteral("HUMEDAD");
    ConstructorReglas c(s, 0, PARTE_ANTECEDENTE);
    EXPECT_EQ(c.Filas().at(1).Texto, "HUMEDAD ES ALTA Y");
    EXPECT_EQ(c.Terminos().at(0), s.Reglas[0].Antecedentes[0]);
}
