// What a system file must keep exactly through a save and a load, and a rule the check must
// refuse.

#include "files/Analisis.h"
#include "files/Files.h"
#include "files/SistemasPrueba.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace SistemasPrueba;

namespace {

class ValoresExactos : public ::testing::Test {
protected:
    QString Ruta(const QString& n) const { return dir.filePath(n); }
    // Saves, checks and loads, and saves again: both texts must be the same.
    Sistema IdaYVuelta(const Sistema& s) {
        Sistema leido;
        EXPECT_TRUE(Files::EscribirSistema(s, Ruta("a.QOR")));
        QList<Analisis::Fila> filas;
        EXPECT_TRUE(Analisis::CargarSistema(Ruta("a.QOR"), leido, &filas))
            << (filas.isEmpty() ? std::string() : filas.last().Clave.toStdString());
        EXPECT_TRUE(Files::EscribirSistema(leido, Ruta("b.QOR")));
        EXPECT_EQ(LeerTexto(Ruta("a.QOR")), LeerTexto(Ruta("b.QOR")));
        return leido;
    }
    QTemporaryDir dir;
};

// Two extended points at one abscissa make a vertical edge, which a label may have.
TEST_F(ValoresExactos, PuntosExtendidosConUnaAbscisa) {
    Sistema s = Calefactor();
    ConjuntoDifuso& templada = s.Entradas[0].ConjDifusos[1]; // 14, 19.9995, 20.0005, 26
    templada.Tipo = CD_TRAPECIO_EXTENDIDO;
    templada.PExtendidos = {15, 0.3, 15, 0.7};
    const Sistema leido = IdaYVuelta(s);
    EXPECT_EQ(leido.Entradas.at(0).ConjDifusos.at(1).PExtendidos, templada.PExtendidos);
    EXPECT_TRUE(leido == s);
}

TEST_F(ValoresExactos, ParametroDeUnOperador) {
    Sistema s = Calefactor();
    s.MotorInferencia.OpAND = {3, 0.123456789}; // Producto Acotado reads p
    s.MotorInferencia.OpOR = {13, 0.987654321};
    const Sistema leido = IdaYVuelta(s);
    EXPECT_EQ(leido.MotorInferencia.OpAND.P, 0.123456789);
    EXPECT_EQ(leido.MotorInferencia.OpOR.P, 0.987654321);
}

// A rule with no consequent term at all, its count saying so, fails at its count's row.
TEST_F(ValoresExactos, ReglaSinConsecuentes) {
    ASSERT_TRUE(Files::EscribirSistema(Calefactor(), Ruta("base.QOR")));
    QString texto = LeerTexto(Ruta("base.QOR"));
    for (const char* k : {"CON0_Activo", "CON0_Salida", "CON0_Etiqueta", "CON0_OpNot"})
        texto = CambiarClave(texto, "R0", k, QString());
    texto = CambiarClave(texto, "R0", "NumConsecuentes", "0");
    ASSERT_FALSE(texto.section("[R1]", 0, 0).contains("CON0_"));
    ASSERT_TRUE(EscribirTexto(Ruta("c.QOR"), texto.toUtf8()));
    Sistema leido;
    QList<Analisis::Fila> filas;
    EXPECT_FALSE(Analisis::CargarSistema(Ruta("c.QOR"), leido, &filas));
    ASSERT_FALSE(filas.isEmpty());
    EXPECT_EQ(filas.last().Clave, "R0NConsecuentes ");
    EXPECT_EQ(filas.last().Estado, Analisis::EstadoIncorrecto);
}

} // namespace
