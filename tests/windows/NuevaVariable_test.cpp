/*
 * Tests for the NuevaVariable helpers: proposing a free name and judging a typed one, building
 * empty and copied variables, and deleting and restoring a variable. Each test starts from
 * SistemaPrueba::Crear() with the file marked open and both deleted-variable flags cleared. The
 * helpers work on Kernel::SistemaActual through the fixture's reference s. GuionMensajes and
 * GuionAdvertencias script the answers to the dialogs these helpers raise.
 */
#include "windows/NuevaVariable.h"

#include "common/Numeros.h"
#include "model/InOut.h"
#include "model/Inputs.h"
#include "model/Kernel.h"
#include "model/Outputs.h"
#include "model/Rules.h"
#include "model/SistemaPrueba.h"
#include "support/Dobles.h"

#include <gtest/gtest.h>

using namespace NuevaVariable;

namespace {

const int kExclamacion = Plataforma::MB_EXCLAMACION;

class NuevaVariableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kernel::SistemaActual = SistemaPrueba::Crear();
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
        Inputs::HayEntradaEliminada = false;
        Outputs::HaySalidaEliminada = false;
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
        Inputs::HayEntradaEliminada = false;
        Outputs::HaySalidaEliminada = false;
    }
    // This is a reference, not a copy, so edits made through s reach the helpers that read
    // Kernel::SistemaActual.
    Sistema& s = Kernel::SistemaActual;
    GuionMensajes mensajes;
};

// Names are trimmed, as everywhere in these tests, so the lists compare without padding.
QStringList Nombres(const QList<Entrada>& e) {
    QStringList n;
    for (const Entrada& x : e)
        n << x.Nombre.trimmed();
    return n;
}

} // namespace

TEST_F(NuevaVariableTest, NombreLibreYNombresAceptables) {
    // The proposed number starts at the count of variables of the class: two inputs give E2, one
    // output gives S1, an empty system gives S0.
    EXPECT_EQ(NombreLibre(s, CLASE_ENTRADA), "E2");
    EXPECT_EQ(NombreLibre(s, CLASE_SALIDA), "S1");
    // A proposed name already taken moves on to the next free one.
    s.Entradas[0].Nombre = "e2";
    s.Entradas[1].Nombre = "E3";
    // The name is compared ignoring case, so "e2" blocks E2, and E3 is taken too. The proposal
    // ends at E4.
    EXPECT_EQ(NombreLibre(s, CLASE_ENTRADA), "E4");
    EXPECT_EQ(NombreLibre(Sistema{}, CLASE_SALIDA), "S0");

    struct Caso {
        const char* Texto;
        bool Aceptable;
    } casos[] = {{"  caudal ", true}, {"", false}, {"    ", false}, {"e3", false}};
    for (const Caso& c : casos)
        EXPECT_EQ(NombreAceptable(s, CLASE_ENTRADA, QString::fromUtf8(c.Texto), false), c.Aceptable)
            << c.Texto;
    // A name in use, in another letter case: the user is told where it is.
    mensajes.Esperar("El nombre de la salida <VÁLVULA> ya existe\r\nen S[0], por favor, "
                     "modifíquelo por otro distinto.",
                     kExclamacion, "¡Atención! - Nombre repetido", Plataforma::RES_ACEPTAR);
    // Passing true as the last argument tells the user about the repeat. The calls above pass
    // false and expect no message.
    EXPECT_FALSE(NombreAceptable(s, CLASE_SALIDA, " válvula ", true));
    // The field holds 40 characters: a longer text is judged by what it keeps.
    s.Salidas[0].Nombre = QString(40, QLatin1Char('A'));
    // The 45 characters are cut to 40, and those match the existing 40 'A's once case is ignored.
    EXPECT_FALSE(NombreAceptable(s, CLASE_SALIDA, QString(45, QLatin1Char('a')), false));
    // " " followed by 39 'b', a space and "c": dropping the leading blank and keeping 40
    // characters leaves 39 'b' plus a space, and that trailing space is dropped too.
    EXPECT_EQ(NombreNormalizado(" " + QString(39, 'b') + " c"), QString(39, 'b'));
}

TEST_F(NuevaVariableTest, EntradaYSalidaVacias) {
    // The fixed draws 0, 0.25 and 0.99999 come out as the first three crisp values: -1, -0.5 and
    // 1. The last one is 0.99998 rounded to 4 decimals.
    AleatorioFijo azar(std::vector<double>{0.0, 0.25, 0.99999});
    const Entrada e = EntradaVacia("E2");
    EXPECT_EQ(e.Nombre.trimmed(), "E2");
    EXPECT_EQ(e.Estado, EV_PASIVA);
    EXPECT_EQ(e.Observaciones.trimmed(), "Anote aquí sus observaciones acerca de la variable.");
    EXPECT_EQ(e.Unidades.trimmed(), "S.U. en...");
    EXPECT_EQ(e.UndSigla.trimmed(), "SIGLA...");
    EXPECT_DOUBLE_EQ(e.UniversoDiscurso[0], -1.001);
    EXPECT_DOUBLE_EQ(e.UniversoDiscurso[1], 1.001);
    EXPECT_EQ(e.Secuencia.Tipo, SEC_ALEATORIA);
    EXPECT_TRUE(e.Secuencia.Nombre.isEmpty());
    EXPECT_EQ(e.Difusor.Tipo, DF_SINGLETON);
    EXPECT_DOUBLE_EQ(e.Difusor.PBasicos[0], -0.0015);
    EXPECT_DOUBLE_EQ(e.Difusor.PBasicos[1], -0.0005);
    EXPECT_DOUBLE_EQ(e.Difusor.PBasicos[2], 0.0005);
    EXPECT_DOUBLE_EQ(e.Difusor.PBasicos[3], 0.0015);
    EXPECT_TRUE(e.Difusor.PExtendidos.isEmpty());
    EXPECT_TRUE(e.ConjDifusos.isEmpty());
    ASSERT_EQ(e.VCrisps.size(), 25);
    // Every value inside the universe as shown, rounded to 4 decimals, and not all equal.
    EXPECT_DOUBLE_EQ(e.VCrisps[0], -1);
    EXPECT_DOUBLE_EQ(e.VCrisps[1], -0.5);
    EXPECT_DOUBLE_EQ(e.VCrisps[2], 1);
    for (double v : e.VCrisps) {
        EXPECT_GE(v, -1);
        EXPECT_LE(v, 1);
        EXPECT_DOUBLE_EQ(v, Numeros::Redondear4(v));
    }

    const Salida o = SalidaVacia("S0");
    EXPECT_EQ(o.Nombre.trimmed(), "S0");
    EXPECT_EQ(o.Estado, EV_PASIVA);
    EXPECT_EQ(o.Observaciones.trimmed(), e.Observaciones.trimmed());
    EXPECT_EQ(o.UniversoDiscurso, e.UniversoDiscurso);
    EXPECT_EQ(o.Unidades, e.Unidades);
    EXPECT_EQ(o.UndSigla, e.UndSigla);
    // An empty output gets a single crisp value of 0, unlike the 25 random values of an input.
    EXPECT_EQ(o.VCrisps, QList<double>{0.0});
    EXPECT_EQ(o.Concresor, 0);
    EXPECT_TRUE(o.ConjDifusos.isEmpty());
    EXPECT_TRUE(o.XAgregacion.isEmpty());
}

TEST_F(NuevaVariableTest, LaCopiaGuardaLosConjuntosYOlvidaLosResultados) {
    s.Entradas[0].ConjDifusos[1].Posibilidad = 0.7;
    s.Entradas[0].ConjDifusos[1].GradoActivacion = 0.3;
    s.Entradas[0].Secuencia = {QStringLiteral("LINEAL"), SEC_LINEAL};
    const Entrada origen = s.Entradas[0];
    const Entrada copia = CopiaEntrada(origen, "copia");
    EXPECT_EQ(copia.Nombre.trimmed(), "copia");
    EXPECT_EQ(copia.Estado, EV_PASIVA);
    ASSERT_EQ(copia.ConjDifusos.size(), 2);
    EXPECT_EQ(copia.ConjDifusos[1].PExtendidos, origen.ConjDifusos[1].PExtendidos);
    EXPECT_EQ(copia.ConjDifusos[1].PBasicos, origen.ConjDifusos[1].PBasicos);
    // The copy resets the computed results, possibility and activation degree, to 0. It keeps the
    // set parameters, the fuzzifier, the crisp values and the sequence.
    EXPECT_EQ(copia.ConjDifusos[1].Posibilidad, 0);
    EXPECT_EQ(copia.ConjDifusos[1].GradoActivacion, 0);
    EXPECT_EQ(copia.Difusor, origen.Difusor);
    EXPECT_EQ(copia.VCrisps, origen.VCrisps);
    EXPECT_EQ(copia.Secuencia, origen.Secuencia);
    // The source is left as it was.
    EXPECT_EQ(s.Entradas[0].ConjDifusos[1].Posibilidad, 0.7);

    s.Salidas[0].VCrisps = {4, 5};
    const Salida cs = CopiaSalida(s.Salidas[0], "otra");
    EXPECT_EQ(cs.Estado, EV_PASIVA);
    EXPECT_EQ(cs.VCrisps, s.Salidas[0].VCrisps);
    EXPECT_EQ(cs.ConjDifusos, s.Salidas[0].ConjDifusos);
}

TEST_F(NuevaVariableTest, BorrarUnaEntradaUsadaEnReglasQuitaSusTerminosYLasReglasVacias) {
    GuionAdvertencias avisos;
    // The two accepted warnings are used up by the deletion; Pendientes is checked to be 0 below.
    // The message about rule 1 must be shown as well.
    avisos.Responder(GuionAdvertencias::AceptarTodas).Responder(GuionAdvertencias::AceptarTodas);
    mensajes.EsperarQueContenga("regla nº 1,", Plataforma::RES_ACEPTAR, kExclamacion,
                                "Eliminación de Regla");
    const Entrada temperatura = s.Entradas[0];
    ASSERT_TRUE(EliminarVariable(CLASE_ENTRADA, 0));
    EXPECT_EQ(Nombres(s.Entradas), QStringList{"PRESIÓN"});
    // The deleted input is kept whole, so it can be restored.
    EXPECT_EQ(Inputs::EntradaEliminada, temperatura);
    EXPECT_TRUE(Inputs::HayEntradaEliminada);
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
    ASSERT_EQ(Rules::NumReglas(s), 2);
    // The terms that named TEMPERATURA have gone, and any rule left empty has been dropped, so two
    // rules remain.
    EXPECT_EQ(Rules::TextoRegla(s, 0), "SI PRESIÓN NO ES BAJA ENTONCES VÁLVULA ES ABIERTA ");
    EXPECT_EQ(Rules::TextoRegla(s, 1), "SI PRESIÓN ES ALTA ENTONCES VÁLVULA ES ABIERTA ");
    EXPECT_EQ(avisos.Pendientes(), 0);

    // Restoring appends it without its terms.
    mensajes.Esperar("¿Desea proceder a restaurar la última entrada <TEMPERATURA> eliminada?",
                     Plataforma::MB_OK_CANCELAR | kExclamacion, "¡Atención!",
                     Plataforma::RES_ACEPTAR);
    Kernel::ArchivoActual.Modificado = false;
    // Restoring appends the variable at the end, asks for confirmation, marks the file modified
    // and clears the flag.
    EXPECT_TRUE(RestaurarVariable(CLASE_ENTRADA));
    EXPECT_EQ(Nombres(s.Entradas), (QStringList{"PRESIÓN", "TEMPERATURA"}));
    EXPECT_EQ(s.Entradas[1], temperatura);
    EXPECT_FALSE(Inputs::HayEntradaEliminada);
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
    EXPECT_EQ(Rules::NumReglas(s), 2);
    // Nothing more to restore.
    EXPECT_FALSE(RestaurarVariable(CLASE_ENTRADA));

    // Index 2 is past the two inputs, and -1 is negative, so both deletions fail.
    EXPECT_FALSE(EliminarVariable(CLASE_ENTRADA, 2));
    EXPECT_FALSE(EliminarVariable(CLASE_SALIDA, -1));
}

TEST_F(NuevaVariableTest, RestaurarConElNombreOcupadoUsaUnNombreLibre) {
    // With no rules, deleting raises no rule warnings or messages.
    s.Reglas.clear();
    s.Salidas << s.Salidas[0];
    s.Salidas[1].Nombre = "S1";
    ASSERT_TRUE(EliminarVariable(CLASE_SALIDA, 0));
    // Meanwhile a new output takes its name, and S1 is in use too.
    s.Salidas << SalidaVacia("válvula");
    mensajes.Esperar("¡El nombre <VÁLVULA> ya existe en el conjunto de variables!.\r\n"
                     "Para poder deshacer la eliminación se introduce bajo\r\n"
                     "el nombre <S2> que posteriormente podrá modificar.",
                     Plataforma::MB_OK | kExclamacion, "¡Atención!", Plataforma::RES_ACEPTAR);
    // "válvula" clashes with VÁLVULA, case ignored. With two outputs the name proposed is S2, and
    // the restored output keeps its two sets.
    EXPECT_TRUE(RestaurarVariable(CLASE_SALIDA));
    ASSERT_EQ(s.Salidas.size(), 3);
    EXPECT_EQ(s.Salidas[2].Nombre.trimmed(), "S2");
    EXPECT_EQ(s.Salidas[2].ConjDifusos.size(), 2);
}

TEST_F(NuevaVariableTest, RestaurarCanceladoNoCambiaNadaYSigueDisponible) {
    s.Reglas.clear();
    ASSERT_TRUE(EliminarVariable(CLASE_ENTRADA, 1));
    // The second deletion replaces the first as the one kept for restoring.
    ASSERT_TRUE(EliminarVariable(CLASE_ENTRADA, 0));
    // Only the second deletion is kept.
    EXPECT_EQ(Inputs::EntradaEliminada.Nombre.trimmed(), "TEMPERATURA");
    EXPECT_TRUE(s.Entradas.isEmpty());
    Kernel::ArchivoActual.Modificado = false;
    mensajes.EsperarQueContenga("<TEMPERATURA>", Plataforma::RES_CANCELAR);
    // Cancelling leaves the list empty, keeps the deleted input available and does not mark the
    // file modified.
    EXPECT_FALSE(RestaurarVariable(CLASE_ENTRADA));
    EXPECT_TRUE(s.Entradas.isEmpty());
    EXPECT_TRUE(Inputs::HayEntradaEliminada);
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
}
