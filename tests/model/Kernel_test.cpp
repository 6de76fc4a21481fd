/*
 * Checks that LimpiarSistema empties a system's lists and resets its fixed-width texts to blanks
 * while keeping the inference operators, and how fixed-width text fields, copies of inputs and
 * name comparison behave.
 */
#include "model/Kernel.h"
#include "model/SistemaPrueba.h"

#include <gtest/gtest.h>

TEST(Kernel, LimpiarSistemaVaciaTextosYListasPeroConservaOperadores) {
    Sistema s = SistemaPrueba::Crear();
    s.Usuario = QStringLiteral("Ana");
    // Operator values that differ from the fixture's make the final comparison show that they
    // survive clearing.
    s.MotorInferencia.OpImplicacion = 40;
    s.MotorInferencia.OpAND = {3, 2.5};
    const OperadoresInferencia antes = s.MotorInferencia;

    Kernel::LimpiarSistema(s);

    EXPECT_TRUE(s.Entradas.isEmpty());
    EXPECT_TRUE(s.Salidas.isEmpty());
    EXPECT_TRUE(s.Reglas.isEmpty());
    // Each text is reset to blanks that fill its width: 50, 80 and 200 characters.
    EXPECT_EQ(s.Usuario.texto(), QString(50, QLatin1Char(' ')));
    EXPECT_EQ(s.Titulo.texto(), QString(80, QLatin1Char(' ')));
    EXPECT_EQ(s.Observaciones.texto(), QString(200, QLatin1Char(' ')));
    EXPECT_EQ(s.MotorInferencia, antes);
}

TEST(Registros, LosTextosFijosSeRellenanOSeCortanASuAncho) {
    Entrada e;
    // A 45-character name is cut to the 40-character field; a short one is padded with blanks to
    // 40.
    e.Nombre = QString(45, QLatin1Char('N'));
    EXPECT_EQ(e.Nombre.texto(), QString(40, QLatin1Char('N')));
    e.Nombre = QStringLiteral("caudal");
    EXPECT_EQ(e.Nombre.texto().size(), 40);
    EXPECT_TRUE(e.Nombre.texto().startsWith(QStringLiteral("caudal ")));
    EXPECT_EQ(e.Nombre.trimmed(), QStringLiteral("caudal"));
}

TEST(Registros, CopiarUnaEntradaCopiaSusListas) {
    const Sistema s = SistemaPrueba::Crear();
    Entrada copia = s.Entradas.at(0);
    // Editing the copy's nested lists leaves the original's 45 and BAJA intact.
    copia.ConjDifusos[1].PExtendidos[0] = 99;
    copia.ConjDifusos[0].Etiqueta = QStringLiteral("OTRA");
    EXPECT_EQ(s.Entradas.at(0).ConjDifusos.at(1).PExtendidos.at(0), 45);
    EXPECT_EQ(s.Entradas.at(0).ConjDifusos.at(0).Etiqueta.trimmed(), QStringLiteral("BAJA"));
}

TEST(Registros, LosNombresSeComparanSinBlancosYEnMayusculasConTildesYEnie) {
    EXPECT_TRUE(MismoNombre(QStringLiteral("  presión "), QStringLiteral("PRESIÓN")));
    EXPECT_TRUE(MismoNombre(QStringLiteral("año"), QStringLiteral("AÑO   ")));
    // Ñ and N differ, and a blank inside the name counts, so only the outer blanks are ignored.
    EXPECT_FALSE(MismoNombre(QStringLiteral("ano"), QStringLiteral("AÑO")));
    EXPECT_FALSE(MismoNombre(QStringLiteral("PRES ION"), QStringLiteral("PRESION")));
    // A trailing tab is trimmed as whitespace.
    EXPECT_EQ(NombreClave(QStringLiteral(" válvula\t")), QStringLiteral("VÁLVULA"));
}
