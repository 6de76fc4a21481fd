// One evaluation behind every window: the output computation, the step windows and a state of
// the sequence computation give the same values, bit for bit, for the same crisp values.

#include "common/AreaDibujo.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"
#include "files/Analisis.h"
#include "workbench/CalculoSalidas.h"
#include "workbench/PasoAPaso.h"
#include "workbench/Secuencias.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Sistema Cargar(const QString& ruta) {
    Sistema s;
    EXPECT_TRUE(Analisis::CargarSistema(ruta, s)) << ruta.toStdString();
    return s;
}

Sistema Cargar(const char* fichero) {
    return Cargar(QStringLiteral(QOR_TEST_DATA "/") + fichero);
}

// The system with state j of every input's sequence as its current value.
Sistema EnEstado(const Sistema& s, int j) {
    Sistema r = s;
    for (Entrada& e : r.Entradas)
        e.VCrisps[0] = e.VCrisps.value(j, e.VCrisps.value(0));
    return r;
}

// What the output computation window shows for output o: the whole evaluation, then the
// output it draws.
Sistema VentanaCalculo(const Sistema& s, int o) {
    Sistema r = s;
    CalculoSalidas::CalcularSalidas(r);
    AreaDibujoRegistro area;
    CalculoSalidas::ActualizarSalida(r, o, area);
    return r;
}

// Compares what a step window or a sequence state (b, its values at element jb) computed with
// what the output computation (a) did, for output o and everything the rules read.
void CompararConCalculo(const Sistema& a, const Sistema& b, int o, int jb, bool conAgregacion) {
    for (int r : PasoAPaso::ReglasListadas(a)) {
        EXPECT_EQ(b.Reglas[r].GradoActivacion, a.Reglas[r].GradoActivacion) << "regla " << r;
        for (const Termino& t : a.Reglas[r].Antecedentes)
            for (int e = 0; e < a.Entradas.size(); ++e)
                for (int l = 0; l < a.Entradas[e].ConjDifusos.size(); ++l)
                    if (MismoNombre(a.Entradas[e].Nombre, t.Variable) &&
                        MismoNombre(a.Entradas[e].ConjDifusos[l].Etiqueta, t.Etiqueta)) {
                        EXPECT_EQ(b.Entradas[e].ConjDifusos[l].Posibilidad,
                                  a.Entradas[e].ConjDifusos[l].Posibilidad)
                            << "entrada " << e << " etiqueta " << l;
                    }
    }
    const Salida& sa = a.Salidas[o];
    const Salida& sb = b.Salidas[o];
    for (int k = 0; k < sa.ConjDifusos.size(); ++k) {
        EXPECT_EQ(sb.ConjDifusos[k].GradoActivacion, sa.ConjDifusos[k].GradoActivacion) << k;
        // The aggregation gives the implied sets common ends in place.
        if (conAgregacion) {
            EXPECT_EQ(sb.ConjDifusos[k].XImplicacion, sa.ConjDifusos[k].XImplicacion) << k;
            EXPECT_EQ(sb.ConjDifusos[k].YImplicacion, sa.ConjDifusos[k].YImplicacion) << k;
        }
    }
    if (conAgregacion) {
        EXPECT_EQ(sb.XAgregacion, sa.XAgregacion);
        EXPECT_EQ(sb.YAgregacion, sa.YAgregacion);
    }
    EXPECT_EQ(sb.VCrisps.value(jb), sa.VCrisps.value(0));
}

// Every state (the current value and the 24 of the sequence) of a system, through the three
// paths: the output computation, the step windows (each step as its window computes it) and
// the sequence computation.
void CompararCaminos(const Sistema& cargado) {
    Sistema secuencia = cargado;
    Secuencias::CalcularEstado(secuencia, 0);
    Secuencias::CalcularEstados(secuencia, nullptr);
    for (int j = 0; j <= Secuencias::NumEstados; ++j) {
        SCOPED_TRACE(testing::Message() << "estado " << j);
        const Sistema estado = EnEstado(cargado, j);
        for (int o : PasoAPaso::SalidasListadas(estado)) {
            SCOPED_TRACE(testing::Message() << "salida " << o);
            const Sistema calculo = VentanaCalculo(estado, o);

            // Step 1: each label's comparison, drawn.
            for (int e : PasoAPaso::EntradasActivas(estado))
                for (int l = 0; l < estado.Entradas[e].ConjDifusos.size(); ++l) {
                    Sistema paso1 = estado;
                    AreaDibujoRegistro area;
                    QString difusor, etiqueta, comparacion;
                    Fuzzy::PasoDifuminacion(paso1, e, l, 0, &difusor, &etiqueta, &comparacion,
                                            &area, true);
                    EXPECT_EQ(paso1.Entradas[e].ConjDifusos[l].Posibilidad,
                              calculo.Entradas[e].ConjDifusos[l].Posibilidad)
                        << "paso 1, entrada " << e << " etiqueta " << l;
                }
            // Step 2, rule by rule.
            for (int r : PasoAPaso::ReglasListadas(estado)) {
                Sistema paso2 = estado;
                PasoAPaso::CalcularRegla(paso2, r);
                EXPECT_EQ(paso2.Reglas[r].GradoActivacion, calculo.Reglas[r].GradoActivacion)
                    << "paso 2, regla " << r;
            }
            // Step 3, label by label, drawn; step 4 draws the same implied sets before it
            // aggregates them.
            Sistema paso4 = estado;
            PasoAPaso::InferirSalida(paso4, o);
            for (int k = 0; k < estado.Salidas[o].ConjDifusos.size(); ++k) {
                Sistema paso3 = estado;
                PasoAPaso::ActivarEtiqueta(paso3, o, k);
                AreaDibujoRegistro area;
                QString etiqueta, grado, operador;
                InferEngine::ImplicarEtiqueta(paso3.MotorInferencia.OpImplicacion, paso3.Salidas[o],
                                              k, true, &etiqueta, &grado, &operador, &area);
                const ConjuntoDifuso& p = paso3.Salidas[o].ConjDifusos[k];
                const ConjuntoDifuso& q = paso4.Salidas[o].ConjDifusos[k];
                EXPECT_EQ(p.GradoActivacion, calculo.Salidas[o].ConjDifusos[k].GradoActivacion)
                    << "paso 3, etiqueta " << k;
                EXPECT_EQ(q.GradoActivacion, p.GradoActivacion) << "paso 4, etiqueta " << k;
                EXPECT_EQ(q.XImplicacion, p.XImplicacion) << "paso 4, etiqueta " << k;
                EXPECT_EQ(q.YImplicacion, p.YImplicacion) << "paso 4, etiqueta " << k;
            }
            // Steps 4 and 5.
            Sistema paso5 = estado;
            PasoAPaso::ConcretarSalida(paso5, o);
            CompararConCalculo(calculo, paso5, o, 0, true);
            for (int k = 0; k < estado.Salidas[o].ConjDifusos.size(); ++k)
                EXPECT_EQ(paso5.Salidas[o].ConjDifusos[k].Caracteristicas,
                          calculo.Salidas[o].ConjDifusos[k].Caracteristicas)
                    << "paso 5, etiqueta " << k;

            // The state as the sequence computation computes it; it aggregates only for the
            // methods that read the set.
            Sistema estadoSecuencia = cargado;
            Secuencias::CalcularEstado(estadoSecuencia, j);
            CompararConCalculo(calculo, estadoSecuencia, o, j,
                               InferEngine::RequiereAgregacion(calculo, o));
            // And the state as a whole run leaves it.
            EXPECT_EQ(secuencia.Salidas[o].VCrisps.value(j), calculo.Salidas[o].VCrisps.value(0));
        }
    }
}

TEST(UnaEvaluacion, ElCalculoLosPasosYLaSecuenciaDanLosMismosValores) {
    QStringList rutas;
    for (const char* fichero :
         {"calefactor-enorme.QOR", "placement.QOR", "plateau.QOR", "endalign.QOR"})
        rutas << QStringLiteral(QOR_TEST_DATA "/") + fichero;
    for (const char* fichero : {"calefactor.QOR", "formas.QOR", "ventilacion.QOR"})
        rutas << QStringLiteral(QOR_EXAMPLES "/") + fichero;
    for (const QString& ruta : rutas) {
        SCOPED_TRACE(ruta.toStdString());
        const Sistema s = Cargar(ruta);
        ASSERT_FALSE(PasoAPaso::SalidasListadas(s).isEmpty());
        CompararCaminos(s);
    }
    // The exactness cases at the inputs their results were worked out for.
    const struct {
        const char* fichero;
        double entrada;
    } casos[] = {{"placement.QOR", 18.6696},
                 {"plateau.QOR", 4.7606},
                 {"plateau.QOR", 4.7624},
                 {"endalign.QOR", 2.5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.fichero << " " << c.entrada);
        Sistema s = Cargar(c.fichero);
        for (double& v : s.Entradas[0].VCrisps)
            v = c.entrada;
        CompararCaminos(s);
    }
}

// A crisp value on the universe's bound at a magnitude where the stored bound, the L label's
// first two points and the placed singleton are one double: the label is 1 there by its
// membership, so its rule fires and the output is the centre of gravity of ALTA, the triangle
// (0.2 M, M, M) with M = 999999999999999.
TEST(UnaEvaluacion, UnValorEnElLimiteDeUnUniversoEnormeActivaLaEtiquetaL) {
    Sistema s = Cargar("calefactor-enorme.QOR");
    const double M = 999999999999999;
    ASSERT_EQ(s.Entradas[0].VCrisps[0], -M);
    ASSERT_EQ(s.Entradas[0].ConjDifusos[0].PBasicos[0], s.Entradas[0].ConjDifusos[0].PBasicos[1]);
    CalculoSalidas::CalcularSalidas(s);
    EXPECT_EQ(s.Entradas[0].ConjDifusos[0].Posibilidad, 1);
    EXPECT_EQ(s.Reglas[0].GradoActivacion, 1);
    const double esperado = (0.2 * M + 2 * M) / 3;
    EXPECT_LE(std::abs(s.Salidas[0].VCrisps[0] - esperado), 1e-9 * esperado)
        << s.Salidas[0].VCrisps[0];
}

} // namespace
