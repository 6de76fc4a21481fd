#include "editors/UniversoPrueba.h"
#include "model/InOut.h"
#include "support/Dobles.h"

#include <gtest/gtest.h>
#include <vector>

using namespace UniversoPrueba;

namespace {

// The stored bounds of the fixture and the new stored minimum 1.999 (typed 2).
constexpr double kMin = -0.001;
constexpr double kMax = 10.001;

class CambioUniverso : public ::testing::Test {
protected:
    Sistema s = Crear();
    const Sistema original = Crear();

    std::array<double, 4> P(int conjunto, int tipo = CLASE_ENTRADA) const {
        return tipo == CLASE_ENTRADA ? s.Entradas.at(0).ConjDifusos.at(conjunto).PBasicos
                                     : s.Salidas.at(0).ConjDifusos.at(conjunto).PBasicos;
    }
    QStringList Etiquetas() const {
        QStringList r;
        for (const ConjuntoDifuso& c : s.Entradas.at(0).ConjDifusos)
            r << c.Etiqueta.trimmed();
        return r;
    }
};

// The implications dialog: answers from a script and counts how often it was shown.
struct Implicaciones {
    std::vector<bool> respuestas;
    QList<int> tipos;
    InOut::ConfirmarEliminacionConjDif Confirmar() {
        return [this](int Tipo) {
            tipos << Tipo;
            const bool r = !respuestas.empty() && respuestas.front();
            if (!respuestas.empty())
                respuestas.erase(respuestas.begin());
            return r;
        };
    }
};

} // namespace

TEST_F(CambioUniverso, LosMapasLlevanElLimiteViejoAlNuevoYDejanElOtro) {
    const struct {
        double v, nuevoMin, nuevoMax; // the map of a new minimum, then of a new maximum
    } casos[] = {
        {5, 6, 4},           // typed 2 as minimum / 8 as maximum
        {kMin, 1.999, kMin}, // the old minimum goes to the new one / stays
        {kMax, kMax, 8.001}, // the maximum stays / goes to the new one
        // No clamping outside the universe: the same proportions beyond it.
        {12, kMax + 1.999 * 8.002 / 10.002, kMin + 12.001 * 8.002 / 10.002},
    };
    for (const auto& c : casos) {
        Sistema a = Crear(), b = Crear();
        a.Entradas[0].VCrisps = {c.v};
        b.Entradas[0].VCrisps = {c.v};
        InOut::EscalarVCrispsMin(a, CLASE_ENTRADA, 0, 1.999);
        InOut::EscalarVCrispsMax(b, CLASE_ENTRADA, 0, 8.001);
        EXPECT_NEAR(a.Entradas[0].VCrisps[0], c.nuevoMin, 1e-9) << c.v;
        EXPECT_NEAR(b.Entradas[0].VCrisps[0], c.nuevoMax, 1e-9) << c.v;
    }
    // The bound given again maps every value onto itself.
    InOut::EscalarVCrispsMin(s, CLASE_ENTRADA, 0, kMin);
    InOut::EscalarVCrispsMax(s, CLASE_ENTRADA, 0, kMax);
    for (int i = 0; i < 25; ++i)
        EXPECT_NEAR(s.Entradas[0].VCrisps[i], original.Entradas[0].VCrisps[i], 1e-12);
    EXPECT_EQ(s.Entradas[0].UniversoDiscurso, original.Entradas[0].UniversoDiscurso);
}

TEST_F(CambioUniverso, EscalarCrispsRecorreTodosLosValoresDeLaEntrada) {
    InOut::EscalarVCrispsMin(s, CLASE_ENTRADA, 0, 1.999);
    ASSERT_EQ(s.Entradas[0].VCrisps.size(), 25);
    EXPECT_NEAR(s.Entradas[0].VCrisps[0], 6, 1e-12);
    EXPECT_NEAR(s.Entradas[0].VCrisps[1], 1.999, 1e-12);
    EXPECT_NEAR(s.Entradas[0].VCrisps[2], kMax, 1e-12);
    EXPECT_NEAR(s.Entradas[0].VCrisps[24], 6, 1e-12);
    // Nothing else: the other input, the sets, the bounds.
    EXPECT_EQ(s.Entradas[1], original.Entradas[1]);
    EXPECT_EQ(s.Entradas[0].ConjDifusos, original.Entradas[0].ConjDifusos);
    EXPECT_EQ(s.Entradas[0].UniversoDiscurso, original.Entradas[0].UniversoDiscurso);
}

TEST_F(CambioUniverso, MoverConjuntosMapeaPuntosYAbscisasExtendidas) {
    InOut::EscalarConjDifMin(s, CLASE_ENTRADA, 0, 1.999);
    const auto mapa = [](double v) {
        return ((1.999 - kMax) * v + (kMin - 1.999) * kMax) / (kMin - kMax);
    };
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ(P(i)[k], mapa(original.Entradas[0].ConjDifusos[i].PBasicos[k]));
    EXPECT_NEAR(P(BAJO)[0], 1.999, 1e-12); // L sets move like the others
    EXPECT_NEAR(P(ALTO)[3], kMax, 1e-12);
    const QList<double>& ext = s.Entradas[0].ConjDifusos[EXT].PExtendidos;
    EXPECT_DOUBLE_EQ(ext[0], mapa(3));
    EXPECT_EQ(ext[1], 0.5);
    EXPECT_DOUBLE_EQ(ext[2], mapa(8));
    EXPECT_EQ(ext[3], 0.25);
    // The fuzzifier, the crisp values and the bounds stay.
    EXPECT_EQ(s.Entradas[0].Difusor, original.Entradas[0].Difusor);
    EXPECT_EQ(s.Entradas[0].VCrisps, original.Entradas[0].VCrisps);
    EXPECT_EQ(s.Entradas[0].UniversoDiscurso, original.Entradas[0].UniversoDiscurso);

    // An output's sets through the map of a new maximum.
    InOut::EscalarConjDifMax(s, CLASE_SALIDA, 0, 5.001);
    EXPECT_NEAR(P(1, CLASE_SALIDA)[3], 5.001, 1e-12);
    EXPECT_NEAR(P(0, CLASE_SALIDA)[0], (0 - kMin) * (5.001 - kMin) / (kMax - kMin) + kMin, 1e-12);
    EXPECT_EQ(s.Salidas[0].VCrisps, original.Salidas[0].VCrisps);
}

TEST_F(CambioUniverso, AjustarEstiraSoloLosLYLosGamma) {
    InOut::AjustarConjDifLMin(s, CLASE_ENTRADA, 0, -5.001);
    EXPECT_EQ(P(BAJO), (std::array<double, 4>{-5.001, -5.001, 2.5, 4}));
    InOut::AjustarConjDifGammaMax(s, CLASE_ENTRADA, 0, 20.001);
    EXPECT_EQ(P(ALTO), (std::array<double, 4>{6, 8, 20.001, 20.001}));
    for (int i : {MEDIO, EXT})
        EXPECT_EQ(s.Entradas[0].ConjDifusos[i], original.Entradas[0].ConjDifusos[i]);
    // An output's Gamma too; its L-less list is left alone by the L stretch.
    InOut::AjustarConjDifLMin(s, CLASE_SALIDA, 0, -5.001);
    InOut::AjustarConjDifGammaMax(s, CLASE_SALIDA, 0, 20.001);
    EXPECT_EQ(P(0, CLASE_SALIDA), original.Salidas[0].ConjDifusos[0].PBasicos);
    EXPECT_EQ(P(1, CLASE_SALIDA), (std::array<double, 4>{5, 7, 20.001, 20.001}));
}

TEST_F(CambioUniverso, DepurarMinimoAceptadoQuitaElConjuntoConSusTerminosYFijaLaL) {
    GuionMensajes cajas;
    cajas.Esperar(PreguntaEliminacion("MEDIO"), kEstiloPregunta, kTituloPregunta,
                  Plataforma::RES_ACEPTAR);
    GuionAdvertencias avisos;
    avisos.Responder(GuionAdvertencias::AceptarTodas);
    Implicaciones dialogo{{true}, {}};
    bool cancelado = true;
    InOut::DepurarConjDifMin(s, CLASE_ENTRADA, 0, 1.999, cancelado, dialogo.Confirmar());
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(dialogo.tipos, QList<int>{CLASE_ENTRADA});
    EXPECT_EQ(Etiquetas(), (QStringList{"BAJO", "ALTO", "EXT"}));
    EXPECT_FALSE(HayTermino(s, "NIVEL", "MEDIO"));
    EXPECT_EQ(s.Reglas.size(), 3); // the rule keeps its CAUDAL term
    EXPECT_EQ(P(0), (std::array<double, 4>{1.999, 1.999, 2.5, 4}));
    // EXT begins at 2.5, inside; the bound and the crisp values are the caller's.
    EXPECT_EQ(s.Entradas[0].ConjDifusos[1], original.Entradas[0].ConjDifusos[ALTO]);
    EXPECT_EQ(s.Entradas[0].ConjDifusos[2], original.Entradas[0].ConjDifusos[EXT]);
    EXPECT_EQ(s.Entradas[0].UniversoDiscurso, original.Entradas[0].UniversoDiscurso);
    EXPECT_EQ(s.Entradas[0].VCrisps, original.Entradas[0].VCrisps);
}

TEST_F(CambioUniverso, DepurarCanceladoNoDejaNadaCambiado) {
    // Cancel in the message box, then "Cancelar" in the implications dialog.
    for (bool enElDialogo : {false, true}) {
        Sistema t = Crear();
        GuionMensajes cajas;
        cajas.Esperar(PreguntaEliminacion("MEDIO"), kEstiloPregunta, kTituloPregunta,
                      enElDialogo ? Plataforma::RES_ACEPTAR : Plataforma::RES_CANCELAR);
        Implicaciones dialogo{{false}, {}};
        bool cancelado = false;
        InOut::DepurarConjDifMin(t, CLASE_ENTRADA, 0, 1.999, cancelado, dialogo.Confirmar());
        EXPECT_TRUE(cancelado);
        EXPECT_EQ(dialogo.tipos.size(), enElDialogo ? 1 : 0);
        // The L set is not pinned when the scan did not end.
        EXPECT_EQ(t, original) << enElDialogo;
    }
}

TEST_F(CambioUniverso, DepurarEmpiezaDeNuevoTrasCadaEliminacion) {
    // Typed 3 (N = 2.999): BAJO (C = 2.5 <= N), MEDIO and EXT are cut, in index order; the
    // first accepted, the second cancelled.
    GuionMensajes cajas;
    cajas
        .Esperar(PreguntaEliminacion("BAJO"), kEstiloPregunta, kTituloPregunta,
                 Plataforma::RES_ACEPTAR)
        .Esperar(PreguntaEliminacion("MEDIO"), kEstiloPregunta, kTituloPregunta,
                 Plataforma::RES_CANCELAR);
    GuionAdvertencias avisos;
    avisos.Responder(GuionAdvertencias::AceptarTodas);
    Implicaciones dialogo{{true}, {}};
    bool cancelado = false;
    InOut::DepurarConjDifMin(s, CLASE_ENTRADA, 0, 2.999, cancelado, dialogo.Confirmar());
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(Etiquetas(), (QStringList{"MEDIO", "ALTO", "EXT"}));
    EXPECT_FALSE(HayTermino(s, "NIVEL", "BAJO"));
    EXPECT_TRUE(HayTermino(s, "NIVEL", "MEDIO"));
    EXPECT_EQ(P(0), original.Entradas[0].ConjDifusos[MEDIO].PBasicos);
}

TEST_F(CambioUniverso, DepurarLimitesExactos) {
    // A set that begins at N exactly stays; an L set whose C equals N is offered when its A
    // lies below N; a variable without sets asks nothing.
    s.Entradas[0].ConjDifusos = {
        Montajes::Conjunto("JUSTO", CD_TRAPECIO, 2, 3, 4, 5),
        Montajes::Conjunto("L", CD_L, 0, 0, 2, 6),
    };
    s.Reglas.clear();
    GuionMensajes cajas;
    cajas.Esperar(PreguntaEliminacion("L"), kEstiloPregunta, kTituloPregunta,
                  Plataforma::RES_ACEPTAR);
    Implicaciones dialogo{{true}, {}};
    bool cancelado = true;
    InOut::DepurarConjDifMin(s, CLASE_ENTRADA, 0, 2, cancelado, dialogo.Confirmar());
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(Etiquetas(), QStringList{"JUSTO"});
    EXPECT_EQ(P(0), (std::array<double, 4>{2, 3, 4, 5}));

    s.Entradas[0].ConjDifusos.clear();
    cancelado = true;
    InOut::DepurarConjDifMin(s, CLASE_ENTRADA, 0, 5, cancelado, dialogo.Confirmar());
    InOut::DepurarConjDifMax(s, CLASE_ENTRADA, 0, 5, cancelado, dialogo.Confirmar());
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(s.Entradas[0].Estado, original.Entradas[0].Estado);
}

TEST_F(CambioUniverso, DepurarMaximoEsElEspejo) {
    // Output, typed 6 as maximum (N = 6.001): POCO ends at 3 and stays; MUCHO (Gamma, B = 7)
    // is reached on its slope and offered; accepting it removes its consequent terms and the
    // rules left without a consequent.
    GuionMensajes cajas;
    cajas.Esperar(PreguntaEliminacion("MUCHO"), kEstiloPregunta, kTituloPregunta,
                  Plataforma::RES_ACEPTAR);
    cajas.EsperarQueContenga("se procede a la eliminación de la misma", Plataforma::RES_ACEPTAR)
        .EsperarQueContenga("se procede a la eliminación de la misma", Plataforma::RES_ACEPTAR);
    GuionAdvertencias avisos;
    avisos.Responder(GuionAdvertencias::AceptarTodas);
    Implicaciones dialogo{{true}, {}};
    bool cancelado = true;
    InOut::DepurarConjDifMax(s, CLASE_SALIDA, 0, 6.001, cancelado, dialogo.Confirmar());
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(dialogo.tipos, QList<int>{CLASE_SALIDA});
    ASSERT_EQ(s.Salidas[0].ConjDifusos.size(), 1);
    EXPECT_EQ(s.Salidas[0].ConjDifusos[0], original.Salidas[0].ConjDifusos[0]);
    EXPECT_EQ(s.Reglas.size(), 1);

    // A Gamma set whose B lies below N is cut back to C = D = N, without a question.
    Sistema t = Crear();
    InOut::DepurarConjDifMax(t, CLASE_SALIDA, 0, 8.001, cancelado, dialogo.Confirmar());
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(t.Salidas[0].ConjDifusos[1].PBasicos, (std::array<double, 4>{5, 7, 8.001, 8.001}));
    EXPECT_EQ(t.Salidas[0].VCrisps, original.Salidas[0].VCrisps);
}

TEST_F(CambioUniverso, UnaCopiaTomadaDuranteLaPreguntaNoCambiaConLaDepuracion) {
    // Something that copies the system while the confirmation is shown keeps what it copied.
    GuionMensajes cajas;
    cajas.Esperar(PreguntaEliminacion("MUCHO"), kEstiloPregunta, kTituloPregunta,
                  Plataforma::RES_ACEPTAR);
    cajas.EsperarQueContenga("se procede a la eliminación de la misma", Plataforma::RES_ACEPTAR)
        .EsperarQueContenga("se procede a la eliminación de la misma", Plataforma::RES_ACEPTAR);
    GuionAdvertencias avisos;
    avisos.Responder(GuionAdvertencias::AceptarTodas);
    Sistema copia;
    bool cancelado = true;
    InOut::DepurarConjDifMax(s, CLASE_SALIDA, 0, 6.001, cancelado, [&](int) {
        copia = s;
        return true;
    });
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(s.Salidas[0].ConjDifusos.size(), 1);
    EXPECT_EQ(copia.Salidas[0].ConjDifusos, original.Salidas[0].ConjDifusos);
}
