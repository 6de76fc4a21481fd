/*
 * Covers the read-only side of Rules: rule counts by state, term counts, and the one-line and
 * block texts of a rule. It also covers the antecedent text with possibility values and the short
 * keys and words the views use for terms and connectors. Every test edits its own copy of the
 * sample system from SistemaPrueba. The one test that sets Kernel::SistemaActual holds a
 * GlobalesGuardados and clears the current system before it ends.
 */
#include "model/Kernel.h"
#include "model/Rules.h"
#include "model/SistemaPrueba.h"

#include <gtest/gtest.h>

using SistemaPrueba::Regl;
using SistemaPrueba::Term;

TEST(RulesTextos, RecuentosPorEstado) {
    SistemaPrueba::GlobalesGuardados guardados;
    Sistema s = SistemaPrueba::Crear();
    Sistema vacio;
    EXPECT_EQ(Rules::NumReglas(vacio), 0);
    EXPECT_EQ(Rules::NumReglasActivas(vacio), 0);
    EXPECT_EQ(Rules::NumReglasSemiActivas(vacio), 0);
    EXPECT_EQ(Rules::NumReglasPasivas(vacio), 0);
    // With no rules, every count is 0, whatever rule index is asked for.
    EXPECT_EQ(Rules::NumTerminosAntecedente(vacio, 0), 0);

    // A state outside 0..2 counts as passive.
    s.Reglas[1].Estado = ER_SEMIACTIVA;
    s.Reglas[2].Estado = 9;
    // A copy of rule 0 made passive joins the rule with state 9, so the passive count is 2.
    s.Reglas << s.Reglas.at(0);
    s.Reglas.last().Estado = ER_PASIVA;
    EXPECT_EQ(Rules::NumReglas(s), 4);
    EXPECT_EQ(Rules::NumReglasActivas(s), 1);
    EXPECT_EQ(Rules::NumReglasSemiActivas(s), 1);
    EXPECT_EQ(Rules::NumReglasPasivas(s), 2);

    EXPECT_EQ(Rules::NumTerminosAntecedente(s, 0), 2);
    EXPECT_EQ(Rules::NumTerminosConsecuente(s, 0), 1);
    EXPECT_EQ(Rules::NumTerminos(s, PARTE_ANTECEDENTE, 1), 1);
    EXPECT_EQ(Rules::NumTerminos(s, PARTE_CONSECUENTE, 2), 1);
    // Part value 2 is neither antecedent nor consequent and gives 0, as does rule 4, which is past
    // the end.
    EXPECT_EQ(Rules::NumTerminos(s, 2, 2), 0);
    EXPECT_EQ(Rules::NumTerminosAntecedente(s, 4), 0);

    // The overloads without a system argument read Kernel::SistemaActual.
    Kernel::SistemaActual = s;
    EXPECT_EQ(Rules::NumReglas(), 4);
    EXPECT_EQ(Rules::NumReglasPasivas(), 2);
    Kernel::LimpiarSistema(Kernel::SistemaActual);
}

TEST(RulesTextos, TextoDeUnaReglaEnUnaLinea) {
    Sistema s = SistemaPrueba::Crear();
    // Stored names in lower case and with blanks around them are shown trimmed in capitals.
    s.Reglas[2].Consecuentes << Term("  válvula", "cerrada ", true);
    s.Reglas << Regl({}, {Term("VÁLVULA", "ABIERTA")});
    s.Reglas << Regl({Term(" nivel\t", "alto_2"), Term("caudal", "Ñu")}, {});
    // Each text ends with a blank after its last term, and an empty side leaves only SI or
    // ENTONCES.
    const char* esperados[] = {
        "SI TEMPERATURA ES ALTA Y PRESIÓN NO ES BAJA ENTONCES VÁLVULA ES ABIERTA ",
        "SI TEMPERATURA ES BAJA ENTONCES VÁLVULA ES CERRADA ",
        "SI PRESIÓN ES ALTA O TEMPERATURA ES ALTA ENTONCES VÁLVULA ES ABIERTA Y VÁLVULA NO ES "
        "CERRADA ",
        "SI ENTONCES VÁLVULA ES ABIERTA ",
        "SI NIVEL ES ALTO_2 Y CAUDAL ES ÑU ENTONCES ",
    };
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(Rules::TextoRegla(s, r), QString::fromUtf8(esperados[r])) << r;
        // Its beginning alone, as the views that cut it show it.
        for (int n : {0, 1, 12, 30, 200})
            EXPECT_EQ(Rules::InicioTextoRegla(s, r, n), QString::fromUtf8(esperados[r]).left(n))
                << r << " " << n;
    }
    EXPECT_EQ(Rules::TextoTerminoAntecedente(s, 0, 1), QStringLiteral("PRESIÓN NO ES BAJA"));
    EXPECT_EQ(Rules::TextoTerminoConsecuente(s, 2, 1), QStringLiteral("VÁLVULA NO ES CERRADA"));
    // An index past the end gives an empty string.
    EXPECT_EQ(Rules::TextoRegla(s, 7), QString());
}

// Each side opens with its tag and puts each term on its own CR LF line, with the connector kept
// at the end of the line before. An empty antecedent is just the tag.
TEST(RulesTextos, TextoEnBloquesDeLineas) {
    Sistema s = SistemaPrueba::Crear();
    s.Reglas[2].Consecuentes << Term("VÁLVULA", "CERRADA");
    s.Reglas << Regl({}, {Term("VÁLVULA", "ABIERTA")});
    QString a, c;
    Rules::TextoReglaLineas(s, 2, a, c);
    EXPECT_EQ(a, QStringLiteral("<SI>\r\nPRESIÓN ES ALTA O \r\nTEMPERATURA ES ALTA "));
    EXPECT_EQ(c, QStringLiteral("<ENTONCES>\r\nVÁLVULA ES ABIERTA Y \r\nVÁLVULA ES CERRADA "));
    Rules::TextoReglaLineas(s, 3, a, c);
    EXPECT_EQ(a, QStringLiteral("<SI>"));
    EXPECT_EQ(c, QStringLiteral("<ENTONCES>\r\nVÁLVULA ES ABIERTA "));
}

// Each term shows its label's Posibilidad with a comma decimal and at most four decimals. A
// negated term shows 1 minus it (0.25 gives 0,75), and a term with a passive state is marked.
TEST(RulesTextos, AntecedenteConPosibilidades) {
    Sistema s = SistemaPrueba::Crear();
    s.Entradas[0].ConjDifusos[1].Posibilidad = 0.6;     // TEMPERATURA ALTA
    s.Entradas[1].ConjDifusos[0].Posibilidad = 0.25;    // PRESIÓN BAJA, negated in rule 0
    s.Entradas[1].ConjDifusos[1].Posibilidad = 0.12345; // PRESIÓN ALTA
    s.Reglas[2].Antecedentes[0].Estado = ET_PASIVO;
    QString t;
    Rules::TextoReglaPosibilidades(s, 0, t);
    EXPECT_EQ(t, QStringLiteral("<SI>\r\nTEMPERATURA ES ALTA Y  --> POSS = 0,6"
                                "\r\nPRESIÓN NO ES BAJA  -->  POSS = 0,75"));
    Rules::TextoReglaPosibilidades(s, 2, t);
    EXPECT_EQ(t, QStringLiteral("<SI>\r\nPRESIÓN ES ALTA O  --> POSS = 0,1234 [variable PASIVA]"
                                "\r\nTEMPERATURA ES ALTA  -->  POSS = 0,6"));
}

TEST(RulesTextos, ClavesDeImagenPalabrasYConectores) {
    Sistema s = SistemaPrueba::Crear();
    s.Entradas[1].Estado = EV_PASIVA;
    // The variable's own state counts, not the term's copy.
    s.Reglas[0].Antecedentes[1].Estado = ET_ACTIVO;
    // Input 0 is active and input 1 passive, so their terms get different keys and Si/No words.
    EXPECT_EQ(Rules::ClaveImagenTerminoAntecedente(s, 0, 0), QStringLiteral("TA"));
    EXPECT_EQ(Rules::ClaveImagenTerminoAntecedente(s, 0, 1), QStringLiteral("TP"));
    EXPECT_EQ(Rules::ActivoTerminoAntecedente(s, 0, 0), QStringLiteral("Si"));
    EXPECT_EQ(Rules::ActivoTerminoAntecedente(s, 0, 1), QStringLiteral("No"));
    EXPECT_EQ(Rules::ClaveImagenTerminoConsecuente(s, 0, 0), QStringLiteral("TA"));
    s.Salidas[0].Estado = 5;
    // An output state of 5 is not one of the variable states, so both the key and the word are
    // empty.
    EXPECT_EQ(Rules::ClaveImagenTerminoConsecuente(s, 0, 0), QString());
    EXPECT_EQ(Rules::ActivoTerminoConsecuente(s, 0, 0), QString());
    s.Salidas[0].Estado = EV_PASIVA;
    EXPECT_EQ(Rules::ActivoTerminoConsecuente(s, 0, 0), QStringLiteral("No"));

    EXPECT_EQ(Rules::TextoConector(OP_AND), QStringLiteral("Y"));
    EXPECT_EQ(Rules::TextoConector(OP_OR), QStringLiteral("O"));
    // Connector values other than OP_AND and OP_OR give an empty text.
    EXPECT_EQ(Rules::TextoConector(2), QString());
    EXPECT_EQ(Rules::TextoSiNo(true), QStringLiteral("Si"));
    EXPECT_EQ(Rules::TextoSiNo(false), QStringLiteral("No"));
}
