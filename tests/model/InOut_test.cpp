/*
 * Checks the InOut helpers that look up, describe, count and edit the input and output variables
 * of a Sistema built by SistemaPrueba::Crear. Lookups by name or label ignore surrounding blanks
 * and case. They return -1 for a missing name, an empty list or a class code other than input or
 * output. Warnings about repeated names and labels are checked with a GuionMensajes script, where
 * each Esperar call gives the text, flags, title and reply of one box the code is expected to
 * show. Kernel's window lists are global, so the test that fills them empties them again before
 * its local QObjects are destroyed.
 */
#include "common/Plataforma.h"
#include "model/InOut.h"
#include "model/Kernel.h"
#include "model/SistemaPrueba.h"
#include "support/Dobles.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Flags of each scripted warning in this file: an OK button with an exclamation icon.
const int kAviso = Plataforma::MB_OK | Plataforma::MB_EXCLAMACION;

class InOutTest : public ::testing::Test {
protected:
    // Each test gets a fresh fixture system, so edits such as clearing Salidas or a set list do
    // not carry into the next test.
    Sistema s = SistemaPrueba::Crear();
};

} // namespace

TEST_F(InOutTest, BuscarVariablesPorNombre) {
    // The search trims and ignores case, so "  presión " finds the input stored at index 1.
    EXPECT_EQ(InOut::IndiceEoS(s, CLASE_ENTRADA, QStringLiteral("  presión ")), 1);
    EXPECT_EQ(InOut::IndiceEoS(s, CLASE_ENTRADA, QStringLiteral("Temperatura")), 0);
    EXPECT_EQ(InOut::IndiceEoS(s, CLASE_ENTRADA, QStringLiteral("caudal")), -1);
    EXPECT_EQ(InOut::IndiceEoS(s, CLASE_SALIDA, QStringLiteral("válvula")), 0);
    // Only an input holds this name, so searching the outputs for it gives -1.
    EXPECT_EQ(InOut::IndiceEoS(s, CLASE_SALIDA, QStringLiteral("PRESIÓN")), -1);
    // Class code 2 is neither input nor output and yields -1.
    EXPECT_EQ(InOut::IndiceEoS(s, 2, QStringLiteral("PRESIÓN")), -1);
    // An empty output list gives -1 for a name that existed a moment before.
    s.Salidas.clear();
    EXPECT_EQ(InOut::IndiceEoS(s, CLASE_SALIDA, QStringLiteral("VÁLVULA")), -1);
}

TEST_F(InOutTest, BuscarEtiquetasPorNombre) {
    // The label is stored as "Alta" padded with blanks.
    for (const char* buscada : {"ALTA", "alta", " Alta"})
        EXPECT_EQ(InOut::IndiceEtiquetaEoS(s, CLASE_ENTRADA, 0, QString::fromUtf8(buscada)), 1)
            << buscada;
    // A label that input 0 does not have gives -1.
    EXPECT_EQ(InOut::IndiceEtiquetaEoS(s, CLASE_ENTRADA, 0, QStringLiteral("MEDIA")), -1);
    EXPECT_EQ(InOut::IndiceEtiquetaEoS(s, CLASE_SALIDA, 0, QStringLiteral("abierta")), 1);
    // Output 3 does not exist in the fixture, so the label lookup returns -1.
    EXPECT_EQ(InOut::IndiceEtiquetaEoS(s, CLASE_SALIDA, 3, QStringLiteral("ABIERTA")), -1);
    // With no sets left in input 1, any label search on it returns -1.
    s.Entradas[1].ConjDifusos.clear();
    EXPECT_EQ(InOut::IndiceEtiquetaEoS(s, CLASE_ENTRADA, 1, QStringLiteral("BAJA")), -1);
}

TEST_F(InOutTest, NombreRepetidoAvisaConLaPosicion) {
    {
        // This first script expects no boxes at all and is destroyed at the end of the block,
        // before the second one is created.
        GuionMensajes guion;
        // With the last argument false, a found name returns true without a box; a missing name or
        // an unknown class shows nothing even when asked to warn.
        EXPECT_TRUE(InOut::ExisteNombreEoS(s, CLASE_ENTRADA, QStringLiteral("Presión"), false));
        EXPECT_FALSE(InOut::ExisteNombreEoS(s, CLASE_ENTRADA, QStringLiteral("Caudal"), true));
        EXPECT_FALSE(InOut::ExisteNombreEoS(s, 3, QStringLiteral("Presión"), true));
        EXPECT_TRUE(guion.Mostrados().isEmpty());
    }
    GuionMensajes guion;
    // The message cites where the clash is, E[1] for the second input, and echoes the name as it
    // was typed.
    guion.Esperar(QStringLiteral("El nombre de la entrada <Presión> ya existe\r\nen E[1], por "
                                 "favor, modifíquelo por otro distinto."),
                  kAviso, QStringLiteral("¡Atención! - Nombre repetido"), Plataforma::RES_ACEPTAR);
    // The typed leading blank survives in "< válvula>", while the match itself ignores it and
    // finds S[0].
    guion.Esperar(QStringLiteral("El nombre de la salida < válvula> ya existe\r\nen S[0], por "
                                 "favor, modifíquelo por otro distinto."),
                  kAviso, QStringLiteral("¡Atención! - Nombre repetido"), Plataforma::RES_ACEPTAR);
    EXPECT_TRUE(InOut::ExisteNombreEoS(s, CLASE_ENTRADA, QStringLiteral("Presión"), true));
    EXPECT_TRUE(InOut::ExisteNombreEoS(s, CLASE_SALIDA, QStringLiteral(" válvula"), true));
}

// ExisteEtiquetaEoS takes no warn flag: each duplicate found raises one scripted box, and labels
// match case-insensitively within the given variable.
TEST_F(InOutTest, EtiquetaRepetidaAvisaSiempre) {
    GuionMensajes guion;
    guion.Esperar(QStringLiteral("La etiqueta <alta> ya existe en la actual entrada, por "
                                 "favor\r\nmodifíquela por otra distinta"),
                  kAviso, QStringLiteral("¡Atención!"), Plataforma::RES_ACEPTAR);
    guion.Esperar(QStringLiteral("La etiqueta <CERRADA> ya existe en en la actual salida, por "
                                 "favor\r\nmodifíquela por otra distinta"),
                  kAviso, QStringLiteral("¡Atención!"), Plataforma::RES_ACEPTAR);
    EXPECT_TRUE(InOut::ExisteEtiquetaEoS(s, CLASE_ENTRADA, 0, QStringLiteral("alta")));
    EXPECT_TRUE(InOut::ExisteEtiquetaEoS(s, CLASE_SALIDA, 0, QStringLiteral("CERRADA")));
    // A missing label and class code 2 return false without a box, since only two boxes were
    // scripted.
    EXPECT_FALSE(InOut::ExisteEtiquetaEoS(s, CLASE_ENTRADA, 0, QStringLiteral("MEDIA")));
    EXPECT_FALSE(InOut::ExisteEtiquetaEoS(s, 2, 0, QStringLiteral("ALTA")));
}

TEST_F(InOutTest, TextosDeLaVariable) {
    EXPECT_EQ(InOut::NombreEoS(s, CLASE_ENTRADA, 1), QStringLiteral("PRESIÓN"));
    // Class code 2 gives an empty name.
    EXPECT_EQ(InOut::NombreEoS(s, 2, 0), QString());
    EXPECT_EQ(InOut::EtiquetaEoS(s, CLASE_ENTRADA, 0, 1), QStringLiteral("ALTA"));
    // The set type comes back as a display name: input 0 set 1 is an extended trapezoid and input
    // 1 set 1 a Gamma set.
    EXPECT_EQ(InOut::TipoConjDifEoS(s, CLASE_ENTRADA, 0, 1), QStringLiteral("Trapecio Extendido"));
    EXPECT_EQ(InOut::TipoConjDifEoS(s, CLASE_ENTRADA, 1, 1), QStringLiteral("Gamma"));
    // Type code 17 has no display name, so the text is empty.
    s.Salidas[0].ConjDifusos[0].Tipo = 17;
    EXPECT_EQ(InOut::TipoConjDifEoS(s, CLASE_SALIDA, 0, 0), QString());

    // The universe is shown 0.001 inside its stored bounds, with the locale's decimal sign.
    EXPECT_EQ(InOut::TextoUDiscursoEoS(s, CLASE_ENTRADA, 1), QStringLiteral("[-1; 1]"));
    EXPECT_EQ(InOut::TextoUDiscursoEoS(s, CLASE_SALIDA, 0), QStringLiteral("[-10; 250]"));
    s.Entradas[1].UniversoDiscurso = {-0.5015, 2.25};
    // Worked example: -0.5015 + 0.001 = -0.5005 and 2.25 - 0.001 = 2.249, printed with a decimal
    // comma.
    EXPECT_EQ(InOut::TextoUDiscursoEoS(s, CLASE_ENTRADA, 1), QStringLiteral("[-0,5005; 2,249]"));

    // Units are wrapped in brackets; input 1 has none, which gives an empty string rather than
    // "[]".
    EXPECT_EQ(InOut::TextoUnidadesEoS(s, CLASE_ENTRADA, 0), QStringLiteral("[ºC]"));
    EXPECT_EQ(InOut::TextoUnidadesEoS(s, CLASE_ENTRADA, 1), QString());

    s.Entradas[1].Estado = EV_PASIVA;
    // Rules have a third, semi-active state; TextoEstado reads both inputs and rules and returns
    // empty for any other class code.
    s.Reglas[1].Estado = ER_SEMIACTIVA;
    s.Reglas[2].Estado = ER_PASIVA;
    EXPECT_EQ(InOut::TextoEstado(s, CLASE_ENTRADA, 0), QStringLiteral("Activa"));
    EXPECT_EQ(InOut::TextoEstado(s, CLASE_ENTRADA, 1), QStringLiteral("Pasiva"));
    EXPECT_EQ(InOut::TextoEstado(s, CLASE_REGLA, 0), QStringLiteral("Activa"));
    EXPECT_EQ(InOut::TextoEstado(s, CLASE_REGLA, 1), QStringLiteral("Semi-Activa"));
    EXPECT_EQ(InOut::TextoEstado(s, CLASE_REGLA, 2), QStringLiteral("Pasiva"));
    EXPECT_EQ(InOut::TextoEstado(s, 3, 0), QString());
    EXPECT_EQ(InOut::EstadoEoS(s, CLASE_ENTRADA, 1), EV_PASIVA);
    // EstadoEoS returns 0 for an unknown class code.
    EXPECT_EQ(InOut::EstadoEoS(s, 5, 1), 0);
}

TEST_F(InOutTest, RecuentosDeEtiquetasValoresYVentanas) {
    EXPECT_EQ(InOut::NumEtiquetasEoS(s, CLASE_ENTRADA, 0), 2);
    EXPECT_EQ(InOut::NumEtiquetasEoS(s, CLASE_SALIDA, 0), 2);
    EXPECT_EQ(InOut::NumEtiquetasEoS(s, CLASE_SALIDA, 1), 0);
    // Input 0 holds 25 crisp values in the fixture, input 1 none.
    EXPECT_EQ(InOut::NumVCrispsEoS(s, CLASE_ENTRADA, 0), 25);
    EXPECT_EQ(InOut::NumVCrispsEoS(s, CLASE_ENTRADA, 1), 0);

    QObject a, b;
    // Kernel::VentanasEntrada and VentanasSalida are global; they are pointed at two objects local
    // to this test.
    Kernel::VentanasEntrada = {&a, &b};
    Kernel::VentanasSalida.clear();
    EXPECT_EQ(InOut::NumVentanasEoS(CLASE_ENTRADA), 2);
    EXPECT_EQ(InOut::NumVentanasEoS(CLASE_SALIDA), 0);
    // Emptied before a and b go out of scope, so no later test finds pointers to destroyed
    // objects.
    Kernel::VentanasEntrada.clear();
}

TEST_F(InOutTest, EliminarYAnadirConjuntos) {
    QList<ConjuntoDifuso>& l = s.Entradas[0].ConjDifusos;
    ConjuntoDifuso fuera;
    // Removing set 0 copies it into fuera and shifts ALTA down to index 0.
    ASSERT_TRUE(InOut::EliminarConjDif(l, 0, fuera));
    EXPECT_EQ(fuera.Etiqueta.trimmed(), QStringLiteral("BAJA"));
    EXPECT_EQ(InOut::EtiquetaEoS(s, CLASE_ENTRADA, 0, 0), QStringLiteral("ALTA"));
    // Adding appends at the end, so BAJA comes back at index 1 and the two sets have swapped
    // places.
    InOut::AñadirConjDif(l, fuera);
    EXPECT_EQ(InOut::EtiquetaEoS(s, CLASE_ENTRADA, 0, 1), QStringLiteral("BAJA"));

    ConjuntoDifuso otro;
    // Index 1 goes first so both indexes still exist; removing 0 first would shift the other set
    // to 0 and leave index 1 out of range.
    InOut::EliminarConjDif(l, 1, otro);
    InOut::EliminarConjDif(l, 0, otro);
    EXPECT_EQ(InOut::NumEtiquetasEoS(s, CLASE_ENTRADA, 0), 0);
    // Adding to an emptied list gives one set.
    InOut::AñadirConjDif(l, fuera);
    EXPECT_EQ(InOut::NumEtiquetasEoS(s, CLASE_ENTRADA, 0), 1);
}

TEST(InOut, IncrementoUpDownPorAnchura) {
    const struct {
        double mayor, menor, paso;
    } casos[] = {{10, 9, 0.1}, {1, 0, 0.1}, {5, 0, 0.5},    {10, 0, 1},   {10, -0.5, 2},
                 {50, 0, 2},   {100, 0, 5}, {100.5, 0, 10}, {200, 0, 10}, {0, 3, 0.1}};
    // The step depends on the width mayor - menor: 1 gives 0.1, 10 gives 1, 10.5 gives 2, 100
    // gives 5, 100.5 gives 10, and the reversed range (0, 3) gives 0.1.
    for (const auto& c : casos)
        EXPECT_EQ(InOut::IncrementoUpDown(c.mayor, c.menor), c.paso) << c.mayor << " " << c.menor;
}

TEST(InOut, PosicionesDeLasVariablesTrasUnCambio) {
    const struct {
        const char* caso;
        QStringList antes, ahora;
        QList<int> posiciones;
    } casos[] = {
        {"nada cambia", {"A", "B"}, {" a ", "B"}, {0, 1}},
        {"borrada la primera", {"A", "B", "C"}, {"B", "C"}, {-1, 0, 1}},
        {"borrada la última", {"A", "B", "C"}, {"A", "B"}, {0, 1, -1}},
        {"añadida al final", {"A", "B"}, {"A", "B", "C"}, {0, 1}},
        {"renombrada en su sitio", {"A", "B"}, {"A", "X"}, {0, 1}},
        // Deleted and another added before the window looked again: the position of the one
        // deleted is the moved one's, not the deleted one's under a new name.
        {"borrada y otra añadida", {"A", "B"}, {"B", "C"}, {-1, 0}},
        {"borrada y otra con su nombre", {"A", "B"}, {"B", "A"}, {1, 0}},
        {"sin variables", {"A"}, {}, {-1}},
    };
    // The result has one entry per old name, with its index in the new list or -1 if it is gone,
    // matched without blanks or case (" a " finds A); a name added later gets no entry. A renamed
    // variable keeps its old index when the name now in that slot, X here, matches no old name.
    for (const auto& c : casos)
        EXPECT_EQ(InOut::PosicionesTrasCambio(c.antes, c.ahora), c.posiciones) << c.caso;
}
