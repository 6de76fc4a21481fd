#include "workbench/CalculoSalidas.h"

#include "common/AreaDibujo.h"
#include "engine/Construccion.h"
#include "engine/Defuzzy.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"
#include "files/Analisis.h"
#include "model/InOut.h"

#include <gtest/gtest.h>

using namespace Construccion;

namespace {

// Texts use the pinned Spanish locale (decimal comma).
class CalculoSalidasTest : public ::testing::Test {};

// Inputs 0 and 3 are listed (1 is passive, 2 has no labels); outputs 0 and 2 (1 is passive).
Sistema SistemaListas() {
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    const QList<ConjuntoDifuso> eti = {Triangulo("A", 0, 5, 10)};
    s.Entradas = {UnaEntrada(" presion ", 0, 10, 2.5, eti), UnaEntrada("PASIVA", 0, 10, 1, eti),
                  UnaEntrada("SINETIQUETAS", 0, 10, 1, {}), UnaEntrada("CAUDAL", 0, 10, 7, eti)};
    s.Entradas[1].Estado = EV_PASIVA;
    s.Entradas[3].UndSigla = "";
    s.Salidas = {UnaSalida("POTENCIA", 0, 10, eti), UnaSalida("PASIVA", 0, 10, eti),
                 UnaSalida("NIVEL", 0, 10, eti)};
    s.Salidas[0].UndSigla = "%";
    s.Salidas[1].Estado = EV_PASIVA;
    s.Salidas[2].UndSigla = "   ";
    for (Salida& o : s.Salidas)
        o.VCrisps = {1.23456};
    return s;
}

// One input, one output, one rule: IF X IS A THEN Y IS B, a singleton fuzzifier.
Sistema UnaRegla(double valor, int concresor) {
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    s.Entradas = {UnaEntrada("X", 0, 10, valor, {Triangulo("A", 0, 5, 10)}, {0, 0, 0, 0})};
    s.Salidas = {UnaSalida("Y", 0, 10, {Triangulo("B", 0, 4, 10)}, concresor)};
    s.Reglas = {Si({Term("X", "A")}, Term("Y", "B"))};
    return s;
}

// What the output frame computes, phase by phase as the window's first design did it after
// the whole inference: every rule's terms fuzzified and the rule evaluated, each label of the
// output activated and implied, then aggregation, defuzzification and the characteristics.
void PorFases(Sistema& s, int o) {
    CalculoSalidas::CalcularSalidas(s);
    for (int r = 0; r < s.Reglas.size(); ++r) {
        if (s.Reglas[r].Estado == ER_PASIVA)
            continue;
        for (const Termino& t : s.Reglas[r].Antecedentes) {
            if (t.Estado != ET_ACTIVO)
                continue;
            const int e = InOut::IndiceEoS(s, CLASE_ENTRADA, t.Variable);
            const int k = InOut::IndiceEtiquetaEoS(s, CLASE_ENTRADA, e, t.Etiqueta);
            Fuzzy::PasoDifuminacion(s, e, k, 0, nullptr, nullptr, nullptr, nullptr, false);
        }
        InferEngine::EvaluarAntecedentes(s, false, r);
    }
    Salida& salida = s.Salidas[o];
    for (int k = 0; k < salida.ConjDifusos.size(); ++k) {
        InferEngine::ActivarConsecuentes(s, Operador{10, 0}, false,
                                         InOut::NombreEoS(s, CLASE_SALIDA, o),
                                         InOut::EtiquetaEoS(s, CLASE_SALIDA, o, k));
        InferEngine::ImplicarEtiqueta(s.MotorInferencia.OpImplicacion, s.Salidas[o], k);
    }
    InferEngine::Agregar(s, s.MotorInferencia.OpAgregacion, false, o);
    Defuzzy::Concretar(s, 0, false, o);
    Defuzzy::CalcularParametrosEtiquetas(s, o);
}

} // namespace

TEST_F(CalculoSalidasTest, ListaSoloVariablesActivasConEtiquetasYSusTextos) {
    const Sistema s = SistemaListas();
    const QList<CalculoSalidas::ItemLista> e = CalculoSalidas::ItemsEntradas(s);
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e[0].Clave, "0\\");
    EXPECT_EQ(e[0].Texto, "PRESION: 2,5 [m]");
    // The key keeps the input's own index across the gap; a blank abbreviation leaves a blank.
    EXPECT_EQ(e[1].Clave, "3\\");
    EXPECT_EQ(e[1].Texto, "CAUDAL: 7 ");
    const QList<CalculoSalidas::ItemLista> o = CalculoSalidas::ItemsSalidas(s);
    ASSERT_EQ(o.size(), 2);
    EXPECT_EQ(o[0].Clave, "0\\");
    EXPECT_EQ(o[0].Texto, "POTENCIA: 1,2346 [%]");
    EXPECT_EQ(o[1].Clave, "2\\");
    EXPECT_EQ(o[1].Texto, "NIVEL: 1,2346 []"); // the brackets stay for a blank abbreviation
    for (const auto& [clave, id] :
         {std::pair{"3\\", 3}, {"12\\", 12}, {"0\\", 0}, {"x\\", -1}, {"", -1}})
        EXPECT_EQ(CalculoSalidas::IdDeClave(QString::fromLatin1(clave)), id) << clave;
    // The output frame keeps a listed output and otherwise shows the first one listed.
    for (const auto& [actual, mostrada] : {std::pair{2, 2}, {0, 0}, {1, 0}, {-1, 0}, {7, 0}})
        EXPECT_EQ(CalculoSalidas::SalidaMostrada(s, actual), mostrada) << actual;
    Sistema sinSalidas = s;
    for (Salida& o : sinSalidas.Salidas)
        o.Estado = EV_PASIVA;
    EXPECT_EQ(CalculoSalidas::SalidaMostrada(sinSalidas, 0), -1);
}

TEST_F(CalculoSalidasTest, TextosDeLosMarcos) {
    Sistema s = SistemaListas();
    s.Entradas[0].UniversoDiscurso = {-1.001, 1.001};
    s.Entradas[0].VCrisps[0] = 0.25;
    const CalculoSalidas::VistaEntrada e = CalculoSalidas::TextosEntrada(s, 0);
    EXPECT_EQ(e.Marco, " PRESION: ");
    EXPECT_EQ(e.Nombre, "PRESION");
    EXPECT_EQ(e.Min, "MIN: -1 [m]");
    EXPECT_EQ(e.Max, "MAX: 1 [m]");
    EXPECT_EQ(e.Valor, "0,25");
    EXPECT_EQ(e.Unidades, "[m]");
    EXPECT_EQ(e.Slider, 62); // 1.251 / 2.002 * 100 = 62.48...
    s.Salidas[2].Concresor = 11;
    const CalculoSalidas::VistaSalida o = CalculoSalidas::TextosSalida(s, 2);
    EXPECT_EQ(o.Marco, " NIVEL: ");
    EXPECT_EQ(o.Valor, "1,2346");
    EXPECT_EQ(o.Unidades, " []");
    EXPECT_EQ(o.Concresor, Defuzzy::NombreConcresor(11).toUpper());
    EXPECT_FALSE(o.Concresor.isEmpty());
}

TEST_F(CalculoSalidasTest, ValorValidoDentroDelUniversoGuardado) {
    Entrada e = UnaEntrada("X", -1, 1, 0, {Triangulo("A", -1, 0, 1)}); // stored [-1.001, 1.001]
    const struct {
        const char* texto;
        bool valido;
        double valor;
    } casos[] = {
        {"1", true, 1},         {"1.001", true, 1.001}, {"-1.001", true, -1.001},
        {"1.0021", false, 0},   {"-1.0021", false, 0},  {"0,5", true, 0.5},
        {" 0.25 ", true, 0.25}, {"abc", false, 0},      {"", false, 0},
        {"1e400", false, 0},    {"nan", false, 0},
    };
    for (const auto& c : casos) {
        double v = -99;
        EXPECT_EQ(CalculoSalidas::ValorValido(e, QString::fromLatin1(c.texto), v), c.valido)
            << c.texto;
        EXPECT_DOUBLE_EQ(v, c.valido ? c.valor : -99) << c.texto;
    }
}

TEST_F(CalculoSalidasTest, SliderEnAmbosExtremosYIdaYVuelta) {
    const Entrada e = UnaEntrada("X", -1, 1, 0, {}); // stored [-1.001, 1.001]
    const struct {
        double valor;
        int posicion;
    } casos[] = {{-1.001, 0}, {1.001, 100}, {1, 99}, {-1, 0}, {0, 50}, {5, 100}, {-5, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(CalculoSalidas::PosicionSlider(e, c.valor), c.posicion) << c.valor;
    EXPECT_DOUBLE_EQ(CalculoSalidas::ValorSlider(e, 0), -1.001);
    EXPECT_DOUBLE_EQ(CalculoSalidas::ValorSlider(e, 100), 1.001);
    // Every position made into a value gives the same position back, on a few universes.
    for (const auto& [min, max] : {std::pair{-1.0, 1.0}, {0.0, 30.0}, {-7.3, 123.45}, {0.0, 0.1}}) {
        const Entrada u = UnaEntrada("U", min, max, 0, {});
        for (int p = 0; p <= 100; ++p)
            EXPECT_EQ(CalculoSalidas::PosicionSlider(u, CalculoSalidas::ValorSlider(u, p)), p)
                << min << " " << max << " " << p;
    }
    Entrada vacia = e;
    vacia.UniversoDiscurso = {2, 2};
    EXPECT_EQ(CalculoSalidas::PosicionSlider(vacia, 2), 0);
}

TEST_F(CalculoSalidasTest, ValorAleatorioRedondeadoADosDecimalesYDentroDelUniverso) {
    const Entrada e = UnaEntrada("X", 0, 1, 0, {});         // stored [-0.001, 1.001]
    const Entrada borde = UnaEntrada("X", 0, 1.005, 0, {}); // stored [-0.001, 1.006]
    const struct {
        const Entrada* entrada;
        double r, valor;
    } casos[] = {
        {&e, 0.0, 0}, // -0.001 rounds to 0
        {&e, 0.5, 0.5},
        {&e, 0.12675324675, 0.13}, // 0.12675 -> 0.13
        {&borde, 0.99999, 1.006},  // 1.00599 rounds to 1.01, beyond the stored bound
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(CalculoSalidas::ValorAleatorio(*c.entrada, c.r), c.valor) << c.r;
}

TEST_F(CalculoSalidasTest, UnaReglaDaElResultadoCalculadoAMano) {
    // At 2.5 the label A has 0.5; B = (0, 4, 10) cut at 0.5 is the polygon (0,0) (2,.5)
    // (7,.5) (10,0): area 3.75, moment 0.5*4/3 + 2.5*4.5 + 0.75*8 = 215/12.
    Sistema s = UnaRegla(2.5, 0);
    AreaDibujoRegistro pe, ps;
    CalculoSalidas::Actualizar(s, 0, 0, pe, ps);
    EXPECT_DOUBLE_EQ(s.Entradas[0].ConjDifusos[0].Posibilidad, 0.5);
    EXPECT_DOUBLE_EQ(s.Reglas[0].GradoActivacion, 0.5);
    ASSERT_EQ(s.Salidas[0].VCrisps.size(), 1);
    EXPECT_NEAR(s.Salidas[0].VCrisps[0], 43.0 / 9.0, 1e-12);
    // Mean of maxima: the plateau from 2 to 7.
    Sistema m = UnaRegla(2.5, 11);
    CalculoSalidas::Actualizar(m, 0, 0, pe, ps);
    EXPECT_NEAR(m.Salidas[0].VCrisps[0], 4.5, 1e-12);
}

TEST_F(CalculoSalidasTest, ElDibujoDeLaSalidaMuestraElConjuntoAgregadoYElResultado) {
    Sistema s = UnaRegla(2.5, 0);
    AreaDibujoRegistro pe, ps;
    CalculoSalidas::Actualizar(s, 0, 0, pe, ps);
    const Salida& o = s.Salidas[0];
    const QList<OperacionDibujo> amarillas = ps.Lineas(Colores::Amarillo);
    ASSERT_EQ(amarillas.size(), o.XAgregacion.size() - 1);
    for (qsizetype i = 0; i < amarillas.size(); ++i) {
        EXPECT_EQ(amarillas[i].X1, o.XAgregacion[i]);
        EXPECT_EQ(amarillas[i].Y1, o.YAgregacion[i]);
        EXPECT_EQ(amarillas[i].Ancho, 2);
    }
    const QList<OperacionDibujo> rojas = ps.Lineas(Colores::Rojo);
    ASSERT_GE(rojas.size(), 4); // the label is red too; the marker's four dashes come last
    for (const OperacionDibujo& op : rojas.mid(rojas.size() - 4)) {
        EXPECT_EQ(op.X1, o.VCrisps[0]);
        EXPECT_EQ(op.Ancho, 3);
    }
    // The input's picture: the fuzzifier placed on 2.5 and the label's degree there.
    ASSERT_FALSE(pe.Puntos().isEmpty());
    EXPECT_DOUBLE_EQ(pe.Puntos().last().Y1, 0.5);
}

TEST_F(CalculoSalidasTest, SinSalidaMostradaNoSeDibujaNada) {
    Sistema s = UnaRegla(2.5, 0);
    AreaDibujoRegistro pe, ps;
    ps.Linea(0, 0, 1, 1, Colores::Blanco);
    pe.Linea(0, 0, 1, 1, Colores::Blanco);
    CalculoSalidas::Actualizar(s, -1, -1, pe, ps);
    EXPECT_TRUE(ps.Operaciones().isEmpty());
    EXPECT_EQ(pe.Operaciones().size(), 1); // no input shown: its picture is left alone
    EXPECT_DOUBLE_EQ(s.Salidas[0].VCrisps[0], 43.0 / 9.0); // the outputs are still computed
}

// The update reads rule and label activation from the whole inference instead of running
// them again for the shown output: the records come out bit for bit as the phase-by-phase
// computation leaves them, on the sample systems, several values and every listed output
// (defuzzifiers on the aggregated set and on the labels).
TEST_F(CalculoSalidasTest, LaActualizacionDejaLoMismoQueElCalculoPorFases) {
    for (const char* nombre : {"calefactor.QOR", "ventilacion.QOR", "formas.QOR"}) {
        Sistema base;
        ASSERT_TRUE(Analisis::CargarSistema(QStringLiteral(QOR_EXAMPLES "/") + nombre, base));
        for (const CalculoSalidas::ItemLista& it : CalculoSalidas::ItemsSalidas(base)) {
            for (int concresor : {0, 11, 100, 113}) {
                for (double fraccion : {0.0, 0.13, 0.5, 0.77, 1.0}) {
                    Sistema a = base;
                    a.Salidas[it.Id].Concresor = concresor;
                    for (Entrada& e : a.Entradas)
                        e.VCrisps[0] = CalculoSalidas::ValorSlider(e, int(fraccion * 100));
                    Sistema b = a;
                    AreaDibujoRegistro pe, ps;
                    CalculoSalidas::Actualizar(a, 0, it.Id, pe, ps);
                    PorFases(b, it.Id);
                    EXPECT_TRUE(a == b)
                        << nombre << " S" << it.Id << " " << concresor << " " << fraccion;
                }
            }
        }
    }
}
