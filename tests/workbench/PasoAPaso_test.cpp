#include "workbench/PasoAPaso.h"

#include "Pasos.h"
#include "common/Numeros.h"
#include "engine/Defuzzy.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"
#include "model/Kernel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace PasoAPaso;

namespace {

// What a fake step window does before it closes.
enum Cierre { Boton, CuadroCerrar, PorCodigo };
struct Accion {
    Cierre Como;
    int Codigo = 0; // the step a button names
};

struct CasoCadena {
    const char* Nombre;
    int Inicio;
    int PasoSiguienteAntes;
    std::vector<Accion> Acciones;
    std::vector<int> Mostradas;
    int PasoSiguienteDespues;
};

} // namespace

TEST(PasoAPasoCadena, LasVentanasSeSucedenComoLasDejaCadaCierre) {
    const CasoCadena casos[] = {
        {"1 a 2 a 3 y cuadro de cierre",
         1,
         0,
         {{Boton, 2}, {Boton, 3}, {CuadroCerrar}},
         {1, 2, 3},
         0},
        {"3 a 2 a 1 a 2 y cuadro de cierre",
         3,
         0,
         {{Boton, 2}, {Boton, 1}, {Boton, 2}, {CuadroCerrar}},
         {3, 2, 1, 2},
         0},
        {"4 y 5 de ida y vuelta",
         4,
         0,
         {{Boton, 5}, {Boton, 4}, {Boton, 5}, {CuadroCerrar}},
         {4, 5, 4, 5},
         0},
        // A window closed by code leaves PasoSiguiente as it was: it names the window itself
        // after a button led there, which ends the chain.
        {"cerrada por codigo tras un boton", 1, 0, {{Boton, 2}, {PorCodigo}}, {1, 2}, 2},
        {"cerrada por codigo al empezar", 2, 0, {{PorCodigo}}, {2}, 0},
        // A value left by an earlier chain is followed, as the commands read it.
        {"valor anterior seguido", 5, 3, {{PorCodigo}, {CuadroCerrar}}, {5, 3}, 0},
        {"paso que no existe", 6, 0, {}, {}, 0},
        {"ningun paso", 0, 0, {}, {}, 0},
    };
    for (const CasoCadena& c : casos) {
        SCOPED_TRACE(c.Nombre);
        Kernel::PasoSiguiente = c.PasoSiguienteAntes;
        std::vector<int> mostradas;
        size_t siguiente = 0;
        EjecutarCadena(c.Inicio, [&](int paso) {
            mostradas.push_back(paso);
            ASSERT_LT(siguiente, c.Acciones.size()) << "ventana de más: " << paso;
            const Accion& a = c.Acciones[siguiente++];
            if (a.Como == Boton)
                Kernel::PasoSiguiente = a.Codigo;
            else if (a.Como == CuadroCerrar)
                Kernel::PasoSiguiente = PASO_NINGUNO;
        });
        EXPECT_EQ(mostradas, c.Mostradas);
        EXPECT_EQ(siguiente, c.Acciones.size());
        EXPECT_EQ(Kernel::PasoSiguiente, c.PasoSiguienteDespues);
    }
    Kernel::PasoSiguiente = PASO_NINGUNO;
}

TEST(PasoAPasoEtiquetas, LaSiguienteYLaAnteriorDanLaVuelta) {
    const struct {
        int Actual, N, Siguiente, Anterior;
    } casos[] = {
        {0, 3, 1, 2}, {1, 3, 2, 0}, {2, 3, 0, 1}, // three labels, both ends wrap
        {0, 1, 0, 0},                             // one label stays
        {0, 0, 0, 0},                             // none: never an index outside
        {5, 3, 0, 2},                             // an index left from a longer list
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Actual << " de " << c.N);
        EXPECT_EQ(EtiquetaSiguiente(c.Actual, c.N), c.Siguiente);
        EXPECT_EQ(EtiquetaAnterior(c.Actual, c.N), c.Anterior);
    }
}

TEST(PasoAPasoValor, SoloAceptaNumerosDentroDelUniversoVisible) {
    Entrada e = Construccion::UnaEntrada("T", -1, 1, 0, {});
    const struct {
        const char* Texto;
        ComprobacionValor Esperado;
        double Valor;
    } casos[] = {
        {"-1", VALOR_ACEPTADO, -1}, // the shown bound, although -1.001 + 0.001 is not -1
        {"1", VALOR_ACEPTADO, 1},
        {"0,25", VALOR_ACEPTADO, 0.25},
        {"0.25", VALOR_ACEPTADO, 0.25},
        {"1,0001", VALOR_FUERA_LIMITES, 0},
        {"-1.0001", VALOR_FUERA_LIMITES, 0},
        {"abc", VALOR_NO_NUMERO, 0},
        {"", VALOR_NO_NUMERO, 0},
        {"inf", VALOR_NO_NUMERO, 0},
        {"1e400", VALOR_NO_NUMERO, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        double v = 99;
        EXPECT_EQ(ComprobarValor(QString::fromUtf8(c.Texto), e, v), c.Esperado);
        EXPECT_EQ(v, c.Esperado == VALOR_ACEPTADO ? c.Valor : 99.0);
    }
    EXPECT_EQ(MensajeValor(VALOR_NO_NUMERO), "El valor introducido no es un número");
    EXPECT_EQ(MensajeValor(VALOR_FUERA_LIMITES),
              "El valor introducido está fuera de los límites del universo de discurso");
    EXPECT_EQ(MensajeValor(VALOR_ACEPTADO), "");
}

TEST(PasoAPasoTextos, LimitesYUnidadesDeLaComparacion) {
    Entrada e = Construccion::UnaEntrada("T", 0, 30, 17, {});
    e.UndSigla = " ºC ";
    EXPECT_EQ(TextoMinMax(e), "MIN: 0   MAX: 30 [ºC]");
    e.Difusor.PBasicos = {-2.5, 0, 0, 2.5};
    const struct {
        double Valor, Izquierda, Derecha;
    } casos[] = {
        {17, 0, 30},   // the fuzzifier inside: the bounds the user sees
        {1, -1.5, 30}, // its left foot past the stored minimum
        {29.5, 0, 32}, // its right foot past the stored maximum
        {0, -2.5, 30},
    };
    for (const auto& c : casos) {
        e.VCrisps[0] = c.Valor;
        double izq = 99, der = 99;
        LimitesComparacion(e, izq, der);
        EXPECT_EQ(izq, c.Izquierda) << c.Valor;
        EXPECT_EQ(der, c.Derecha) << c.Valor;
    }
}

TEST(PasoAPasoListas, OfreceLoQueTomaParteYVuelveALaVariableRecordada) {
    Sistema s = Pasos::SistemaPasos();
    EXPECT_EQ(ReglasListadas(s), (QList<int>{0, 1, 2}));
    EXPECT_EQ(SalidasListadas(s), (QList<int>{0})); // Q is concluded by no rule
    s.Entradas[0].Estado = EV_PASIVA;
    EXPECT_EQ(EntradasActivas(s), (QList<int>{1}));
    // The remembered name wins also for a passive input; a name that is gone gives the default.
    EXPECT_EQ(VariableRecordada(s, CLASE_ENTRADA, "T", 1), 0);
    EXPECT_EQ(VariableRecordada(s, CLASE_ENTRADA, " h ", 0), 1);
    EXPECT_EQ(VariableRecordada(s, CLASE_ENTRADA, "OTRA", 1), 1);
    EXPECT_EQ(VariableRecordada(s, CLASE_SALIDA, "", 0), 0);
    s.Salidas[0].Estado = EV_PASIVA;
    EXPECT_TRUE(SalidasListadas(s).isEmpty());
}

// What every step computes equals what a whole evaluation computes from the same inputs.
TEST(PasoAPasoCalculo, CadaPasoDaLoMismoQueLaEvaluacion) {
    for (double t : {17.0, 5.0, 24.5, 0.0}) {
        SCOPED_TRACE(t);
        Sistema evaluado = Pasos::SistemaPasos();
        evaluado.Entradas[0].VCrisps[0] = t;
        Sistema pasos = evaluado;
        Fuzzy::Difuminar(evaluado, 0, true, 0);
        InferEngine::Inferir(evaluado);
        Defuzzy::Concretar(evaluado, 0, true, 0);
        Defuzzy::CalcularParametrosEtiquetas(evaluado, 0);

        // Step 1 draws each label's comparison: the degree drawn is the evaluation's.
        for (int e = 0; e < 2; ++e)
            for (int l = 0; l < pasos.Entradas[e].ConjDifusos.size(); ++l) {
                Sistema paso1 = pasos;
                AreaDibujoRegistro area;
                QString difusor, etiqueta, comparacion;
                Fuzzy::PasoDifuminacion(paso1, e, l, 0, &difusor, &etiqueta, &comparacion, &area,
                                        true);
                EXPECT_EQ(paso1.Entradas[e].ConjDifusos[l].Posibilidad,
                          evaluado.Entradas[e].ConjDifusos[l].Posibilidad)
                    << e << " " << l;
                EXPECT_FALSE(area.Operaciones().isEmpty());
            }
        // Step 2, rule by rule.
        for (int r : ReglasListadas(pasos)) {
            Sistema paso2 = pasos;
            CalcularRegla(paso2, r);
            EXPECT_EQ(paso2.Reglas[r].GradoActivacion, evaluado.Reglas[r].GradoActivacion) << r;
        }
        // Step 3, label by label (a fresh system each time: nothing is carried over).
        for (int k = 0; k < 3; ++k) {
            Sistema paso3 = pasos;
            ActivarEtiqueta(paso3, 0, k);
            InferEngine::ImplicarEtiqueta(paso3.MotorInferencia.OpImplicacion, paso3.Salidas[0], k);
            const ConjuntoDifuso& a = paso3.Salidas[0].ConjDifusos[k];
            const ConjuntoDifuso& b = evaluado.Salidas[0].ConjDifusos[k];
            EXPECT_EQ(a.GradoActivacion, b.GradoActivacion) << k;
            EXPECT_EQ(a.XImplicacion, b.XImplicacion) << k;
            EXPECT_EQ(a.YImplicacion, b.YImplicacion) << k;
            // The window draws it: the drawn implied set is the same one.
            Sistema dibujado = pasos;
            ActivarEtiqueta(dibujado, 0, k);
            AreaDibujoRegistro area;
            QString etiqueta, grado, operador;
            InferEngine::ImplicarEtiqueta(dibujado.MotorInferencia.OpImplicacion,
                                          dibujado.Salidas[0], k, true, &etiqueta, &grado,
                                          &operador, &area);
            EXPECT_EQ(dibujado.Salidas[0].ConjDifusos[k].XImplicacion, b.XImplicacion) << k;
            EXPECT_EQ(dibujado.Salidas[0].ConjDifusos[k].YImplicacion, b.YImplicacion) << k;
        }
        // Step 5 (and so step 4's aggregated set).
        ConcretarSalida(pasos, 0);
        for (int k = 0; k < 2; ++k)
            for (int l = 0; l < pasos.Entradas[k].ConjDifusos.size(); ++l)
                EXPECT_EQ(pasos.Entradas[k].ConjDifusos[l].Posibilidad,
                          evaluado.Entradas[k].ConjDifusos[l].Posibilidad)
                    << k << " " << l;
        const Salida& p = pasos.Salidas[0];
        const Salida& e = evaluado.Salidas[0];
        EXPECT_EQ(p.XAgregacion, e.XAgregacion);
        EXPECT_EQ(p.YAgregacion, e.YAgregacion);
        EXPECT_EQ(p.VCrisps, e.VCrisps);
        ASSERT_EQ(p.VCrisps.size(), 1);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(p.ConjDifusos[k].Caracteristicas, e.ConjDifusos[k].Caracteristicas) << k;
    }
}

TEST(PasoAPasoCalculo, ValoresDelSistemaDeEjemplo) {
    Sistema s = Pasos::SistemaPasos();
    ConcretarSalida(s, 0);
    const Entrada& t = s.Entradas[0];
    // The fuzzifier (16, 17, 18) rises as x - 16 and meets FRIA's side (18 - x) / 8 at 2/9;
    // it falls as 18 - x and meets TEMPLADA's side (x - 14) / 6 at 4/7.
    EXPECT_NEAR(t.ConjDifusos[0].Posibilidad, 2.0 / 9.0, 1e-12);
    EXPECT_NEAR(t.ConjDifusos[1].Posibilidad, 4.0 / 7.0, 1e-12);
    EXPECT_EQ(t.ConjDifusos[2].Posibilidad, 0);
    // H = 70 lies on HUMEDA's core and far from SECA.
    EXPECT_NEAR(s.Entradas[1].ConjDifusos[1].Posibilidad, 1, 1e-12);
    EXPECT_EQ(s.Entradas[1].ConjDifusos[0].Posibilidad, 0);
    EXPECT_NEAR(s.Reglas[0].GradoActivacion, 2.0 / 9.0, 1e-12);
    EXPECT_NEAR(s.Reglas[1].GradoActivacion, 4.0 / 7.0, 1e-12); // min(4/7, 1)
    EXPECT_EQ(s.Reglas[2].GradoActivacion, 0);                  // max(0, 0)
    const Salida& p = s.Salidas[0];
    EXPECT_NEAR(p.ConjDifusos[2].GradoActivacion, 2.0 / 9.0, 1e-12);
    EXPECT_NEAR(p.ConjDifusos[1].GradoActivacion, 4.0 / 7.0, 1e-12);
    // The aggregated set reaches the highest activation; the crisp value lies in the universe.
    double alto = 0;
    for (double y : p.YAgregacion)
        alto = std::max(alto, y);
    EXPECT_NEAR(alto, 4.0 / 7.0, 1e-12);
    ASSERT_EQ(p.VCrisps.size(), 1);
    EXPECT_GT(p.VCrisps[0], 40);
    EXPECT_LT(p.VCrisps[0], 80);
}

TEST(PasoAPasoCalculo, ReglaSemiActivaNoRecalculaSusTerminosPasivos) {
    Sistema s = Pasos::SistemaPasos();
    s.Reglas[1].Antecedentes[1].Estado = ET_PASIVO; // H HUMEDA
    s.Reglas[1].Estado = ER_SEMIACTIVA;
    s.Entradas[1].ConjDifusos[1].Posibilidad = 0.77; // left from some earlier computation
    s.Entradas[0].ConjDifusos[1].Posibilidad = 0.05;
    const QString texto = CalcularRegla(s, 1);
    EXPECT_EQ(s.Entradas[1].ConjDifusos[1].Posibilidad, 0.77);
    EXPECT_NEAR(s.Entradas[0].ConjDifusos[1].Posibilidad, 4.0 / 7.0, 1e-12);
    EXPECT_NEAR(s.Reglas[1].GradoActivacion, 4.0 / 7.0, 1e-12); // the active term alone
    EXPECT_TRUE(texto.startsWith("REGLA [1]\r\n<SI>")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("[variable PASIVA]"));
    EXPECT_TRUE(texto.contains(Numeros::General(4.0 / 7.0)));
}

TEST(PasoAPasoCalculo, ConTerminosSinVariableOSalidaSinEtiquetasNoFalla) {
    Sistema s = Pasos::SistemaPasos();
    s.Reglas[0].Antecedentes[0].Variable = "NO EXISTE";
    CalcularRegla(s, 0);
    EXPECT_EQ(s.Reglas[0].GradoActivacion, 0);
    s.Salidas[1].ConjDifusos.clear();
    ConcretarSalida(s, 1);
    ActivarEtiqueta(s, 1, 0);
    ActivarEtiqueta(s, 0, 7);
    ConcretarSalida(s, 9);
    EXPECT_EQ(s.Salidas[1].VCrisps.size(), 1);
}

TEST(PasoAPasoColor, ColoresDesdeElBlancoHaciaArriba) {
    EXPECT_EQ(ColorAleatorio(0), 16777215u);
    EXPECT_EQ(ColorAleatorio(0.5), 16777215u + 6291456u);
    EXPECT_EQ(ColorAleatorio(0.9999999), 16777215u + 12582911u);
}
