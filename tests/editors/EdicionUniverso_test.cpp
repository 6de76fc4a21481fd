#include "editors/DatosGenerales.h"
#include "editors/EdicionUniverso.h"
#include "editors/UniversoPrueba.h"
#include "files/Guardable.h"
#include "support/Dobles.h"
#include "support/EstadoGlobal.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace UniversoPrueba;

namespace {

// The implications dialog answered from a script; every showing is recorded by its kind.
class VistaGuionada : public DatosGenerales::Vista {
public:
    QList<bool> respuestas;
    QList<int> mostradas;
    bool ConfirmarImplicacion(int NImplicacion) override {
        mostradas << NImplicacion;
        return !respuestas.isEmpty() && respuestas.takeFirst();
    }
};

class EdicionUniversoTest : public ::testing::Test {
protected:
    LocaleFijo espanol{QLocale(QLocale::Spanish, QLocale::Spain)};
    Sistema s = Crear();
    const Sistema original = Crear();
    VistaGuionada vista;
    DatosGenerales::Pestana entrada{s, CLASE_ENTRADA, vista};
    DatosGenerales::Pestana salida{s, CLASE_SALIDA, vista};

    const Entrada& Nivel() const { return s.Entradas.at(0); }

    // NIVEL on [0, K] with every crisp value on K (minimo: the mirror, on [-K, 0]), at a
    // magnitude where 0.001 is below the spacing of doubles and a box's 15 significant digits
    // leave out the decimals. BAJO lies at the other end, MEDIO near the bound.
    static constexpr double K = 206000000000431.375;
    void UniversoEnorme(bool minimo) {
        s = original;
        Entrada& e = s.Entradas[0];
        const double signo = minimo ? -1 : 1;
        e.UniversoDiscurso = minimo ? std::array<double, 2>{-K - 0.001, 0.001}
                                    : std::array<double, 2>{-0.001, K + 0.001};
        e.VCrisps = QList<double>(25, signo * K);
        auto trapecio = [signo](const char* etiqueta, std::array<double, 4> p) {
            if (signo < 0)
                p = {-p[3], -p[2], -p[1], -p[0]};
            return Montajes::Conjunto(etiqueta, CD_TRAPECIO, p[0], p[1], p[2], p[3]);
        };
        e.ConjDifusos = {trapecio("BAJO", {0, 1, 2, 3}),
                         trapecio("MEDIO", {2e14, 2.01e14, 2.05e14, K})};
    }
};

} // namespace

TEST_F(EdicionUniversoTest, LasCajasMuestranLosLimitesSinElMargen) {
    EXPECT_EQ(EdicionUniverso::TextoMinimo(s, CLASE_ENTRADA, 0), "0");
    EXPECT_EQ(EdicionUniverso::TextoMaximo(s, CLASE_ENTRADA, 0), "10");
    s.Salidas[0].UniversoDiscurso = {-1.501, 2.251};
    EXPECT_EQ(EdicionUniverso::TextoMinimo(s, CLASE_SALIDA, 0), "-1,5");
    EXPECT_EQ(EdicionUniverso::TextoMaximo(s, CLASE_SALIDA, 0), "2,25");
    EXPECT_EQ(EdicionUniverso::TextoMinimo(s, CLASE_SALIDA, 3), "");
}

TEST_F(EdicionUniversoTest, MoverEscalaConjuntosYValoresDeLaEntrada) {
    EXPECT_EQ(entrada.AplicarMinimo(0, "2"), "2");
    EXPECT_NEAR(Nivel().UniversoDiscurso[0], 1.999, 1e-12);
    EXPECT_EQ(Nivel().UniversoDiscurso[1], 10.001);
    EXPECT_NEAR(Nivel().VCrisps[0], 6, 1e-12);
    EXPECT_NEAR(Nivel().VCrisps[1], 1.999, 1e-12);
    EXPECT_NEAR(Nivel().ConjDifusos[BAJO].PBasicos[0], 1.999, 1e-12);
    EXPECT_NEAR(Nivel().ConjDifusos[ALTO].PBasicos[3], 10.001, 1e-12);
    EXPECT_EQ(Nivel().ConjDifusos.size(), 4);
    // The same text applied again (Enter, then leaving the box) changes nothing.
    const Sistema antes = s;
    EXPECT_EQ(entrada.AplicarMinimo(0, "2"), "2");
    EXPECT_EQ(s, antes);

    // An output's sets move, its crisp values never do.
    EXPECT_EQ(salida.AplicarMaximo(0, "20"), "20");
    EXPECT_NEAR(s.Salidas[0].UniversoDiscurso[1], 20.001, 1e-12);
    EXPECT_NEAR(s.Salidas[0].ConjDifusos[1].PBasicos[3], 20.001, 1e-12);
    EXPECT_EQ(s.Salidas[0].VCrisps, original.Salidas[0].VCrisps);
    EXPECT_TRUE(vista.mostradas.isEmpty());
}

TEST_F(EdicionUniversoTest, FijarAlAmpliarSoloEstiraLosLYGamma) {
    entrada.FijarConjuntos = true;
    EXPECT_EQ(entrada.AplicarMinimo(0, "-5"), "-5");
    EXPECT_EQ(entrada.AplicarMaximo(0, "12,5"), "12,5");
    EXPECT_NEAR(Nivel().UniversoDiscurso[0], -5.001, 1e-12);
    EXPECT_NEAR(Nivel().UniversoDiscurso[1], 12.501, 1e-12);
    const auto& b = Nivel().ConjDifusos[BAJO].PBasicos;
    EXPECT_NEAR(b[0], -5.001, 1e-12);
    EXPECT_NEAR(b[1], -5.001, 1e-12);
    EXPECT_EQ(b[2], 2.5);
    EXPECT_NEAR(Nivel().ConjDifusos[ALTO].PBasicos[2], 12.501, 1e-12);
    for (int i : {MEDIO, EXT})
        EXPECT_EQ(Nivel().ConjDifusos[i], original.Entradas[0].ConjDifusos[i]);
    // The crisp values follow the universe also in the fix mode: 5 on [−0.001, 10.001] lies
    // where 5 * 17.502 / 10.002 − 5.001 lies on the new one.
    EXPECT_NEAR(Nivel().VCrisps[0], (5 + 0.001) * 17.502 / 10.002 - 5.001, 1e-9);
}

// Narrowed in fix mode, MEDIO [0; 3; 3,001; 6] is the first set offered for deletion: a higher
// minimum cuts it on its left, and a lower maximum on its right slope only (a set is cut by the
// ends of its support, not of its core); cancelled, the box shows the bound again and nothing
// changes.
TEST_F(EdicionUniversoTest, FijarAlEstrecharCanceladoDevuelveLaCajaYNoCambiaNada) {
    entrada.FijarConjuntos = true;
    const struct {
        bool minimo;
        const char* texto;
        const char* vuelve;
    } casos[] = {{true, "2", "0"}, {false, "5,5", "10"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        GuionMensajes cajas;
        cajas.Esperar(PreguntaEliminacion("MEDIO"), kEstiloPregunta, kTituloPregunta,
                      Plataforma::RES_CANCELAR);
        EXPECT_EQ(c.minimo ? entrada.AplicarMinimo(0, c.texto) : entrada.AplicarMaximo(0, c.texto),
                  c.vuelve);
        // Bound, crisp values and the L set's pin all as they were.
        EXPECT_EQ(s, original);
        EXPECT_TRUE(vista.mostradas.isEmpty());
    }
}

TEST_F(EdicionUniversoTest, FijarAlEstrecharAceptadoQuitaElConjuntoYGuardaElLimite) {
    entrada.FijarConjuntos = true;
    vista.respuestas = {true};
    GuionMensajes cajas;
    cajas.Esperar(PreguntaEliminacion("MEDIO"), kEstiloPregunta, kTituloPregunta,
                  Plataforma::RES_ACEPTAR);
    GuionAdvertencias avisos;
    avisos.Responder(GuionAdvertencias::AceptarTodas);
    EXPECT_EQ(entrada.AplicarMinimo(0, "2"), "2");
    EXPECT_EQ(vista.mostradas, QList<int>{CAMBIO_ELIMINAR_CONJUNTO});
    EXPECT_NEAR(Nivel().UniversoDiscurso[0], 1.999, 1e-12);
    ASSERT_EQ(Nivel().ConjDifusos.size(), 3);
    EXPECT_NEAR(Nivel().ConjDifusos[0].PBasicos[0], 1.999, 1e-12);
    EXPECT_NEAR(Nivel().ConjDifusos[0].PBasicos[1], 1.999, 1e-12);
    EXPECT_FALSE(HayTermino(s, "NIVEL", "MEDIO"));
    EXPECT_NEAR(Nivel().VCrisps[0], 6, 1e-12);
}

TEST_F(EdicionUniversoTest, TextosRechazadosDevuelvenElLimiteGuardado) {
    // Shown universe [0, 10]: a minimum at the shown maximum or above it, a maximum at the
    // shown minimum or below it, and anything that is not a number.
    const struct {
        bool minimo;
        const char* texto;
        const char* caja;
    } casos[] = {
        {true, "10", "0"},  {true, "10,01", "0"}, {true, "abc", "0"},    {true, "", "0"},
        {false, "0", "10"}, {false, "-3", "10"},  {false, "1..2", "10"},
    };
    for (const auto& c : casos) {
        const QString caja =
            c.minimo ? entrada.AplicarMinimo(0, c.texto) : entrada.AplicarMaximo(0, c.texto);
        EXPECT_EQ(caja, c.caja) << c.texto;
        EXPECT_EQ(s, original) << c.texto;
    }
    // Just inside is accepted; a shown bound computed in doubles still refuses itself.
    EXPECT_EQ(entrada.AplicarMinimo(0, "9,99"), "9,99");
    s = original;
    s.Entradas[0].UniversoDiscurso = {-1.001, 1.001};
    EXPECT_EQ(entrada.AplicarMinimo(0, "1"), "-1");
    EXPECT_EQ(entrada.AplicarMinimo(0, "-1"), "-1");
    EXPECT_EQ(s.Entradas[0].UniversoDiscurso[0], -1.001);
}

TEST_F(EdicionUniversoTest, UnLimiteQueElArchivoNoGuardariaSeDevuelveConSuMensaje) {
    // Shown universe [0, 30], an extended point 0.001 from its corner A: narrowed that far,
    // the two would run together in the file.
    Entrada& e = s.Entradas[0];
    e.UniversoDiscurso = {-0.001, 30.001};
    e.ConjDifusos[EXT].PExtendidos = {2.501, 0.5, 8, 0.25};
    const Sistema antes = s;
    {
        GuionMensajes cajas;
        cajas.Esperar(Guardable::MensajeNoGuardable(), Plataforma::MB_EXCLAMACION,
                      QStringLiteral("¡Atención!"), Plataforma::RES_ACEPTAR);
        EXPECT_EQ(entrada.AplicarMaximo(0, "0,3"), "30");
        EXPECT_EQ(cajas.Pendientes(), 0);
        EXPECT_EQ(s, antes);
    }
    // A text that is no number is put back without a word (an unscripted box fails).
    EXPECT_EQ(entrada.AplicarMaximo(0, "0,3x"), "30");
    EXPECT_EQ(entrada.AplicarMinimo(0, "30"), "0");
    EXPECT_EQ(s, antes);
}

TEST_F(EdicionUniversoTest, PasoDeLasFlechasSegunElUniversoMostrado) {
    const struct {
        double min, max, paso;
        const char* etiqueta;
    } casos[] = {
        {0, 1, 0.1, "Incr.: +/- 0,1"}, {0, 1.5, 0.5, "Incr.: +/- 0,5"},
        {0, 10, 1, "Incr.: +/- 1"},    {0, 10.5, 2, "Incr.: +/- 2"},
        {-50, 50, 5, "Incr.: +/- 5"},  {0, 100.5, 10, "Incr.: +/- 10"},
    };
    for (const auto& c : casos) {
        s.Entradas[0].UniversoDiscurso = {c.min - 0.001, c.max + 0.001};
        const EdicionUniverso::Paso p = EdicionUniverso::PasoUpDown(s, CLASE_ENTRADA, 0, "3", +1);
        EXPECT_EQ(p.Incremento, c.paso) << c.max;
        EXPECT_EQ(p.Etiqueta, c.etiqueta);
    }
    s.Entradas[0].UniversoDiscurso = {-0.001, 1.001};
    EXPECT_EQ(EdicionUniverso::PasoUpDown(s, CLASE_ENTRADA, 0, "0,2", +1).Texto, "0,3");
    EXPECT_EQ(EdicionUniverso::PasoUpDown(s, CLASE_ENTRADA, 0, "0,2", -1).Texto, "0,1");
    EXPECT_EQ(EdicionUniverso::PasoUpDown(s, CLASE_ENTRADA, 0, "x", -1).Texto, "x");
}

TEST_F(EdicionUniversoTest, UnaCopiaTomadaDuranteLaPreguntaNoSeLlevaElLimite) {
    // Something that copies the system while the confirmation is shown keeps what it copied,
    // and the system edited gets the new bound with its purged sets.
    GuionMensajes cajas;
    cajas.Esperar(PreguntaEliminacion("MEDIO"), kEstiloPregunta, kTituloPregunta,
                  Plataforma::RES_ACEPTAR);
    GuionAdvertencias avisos;
    avisos.Responder(GuionAdvertencias::AceptarTodas);
    Sistema copia;
    EXPECT_EQ(EdicionUniverso::AplicarMinimo(s, CLASE_ENTRADA, 0, "2", true,
                                             [&](int) {
                                                 copia = s;
                                                 return true;
                                             }),
              EdicionUniverso::LIMITE_GUARDADO);
    EXPECT_NEAR(Nivel().UniversoDiscurso[0], 1.999, 1e-12);
    EXPECT_EQ(Nivel().ConjDifusos.size(), 3);
    ASSERT_EQ(copia.Entradas.size(), original.Entradas.size());
    EXPECT_EQ(copia.Entradas[0].UniversoDiscurso, original.Entradas[0].UniversoDiscurso);
    EXPECT_EQ(copia.Entradas[0].ConjDifusos, original.Entradas[0].ConjDifusos);
}

TEST_F(EdicionUniversoTest, UnLimiteQueNoSeGuardariaNoPreguntaNiBorraNada) {
    // The map carries the crisp values one unit in the last place (0.0078) past the new bound,
    // more than the file allows. MEDIO lies beyond the new bound, in fix mode a set to delete
    // with its rule term.
    for (const bool minimo : {false, true}) {
        const QString texto = minimo ? "-67568906640581" : "67568906640581";
        SCOPED_TRACE(texto.toStdString());
        UniversoEnorme(minimo);
        ASSERT_TRUE(Guardable::UniversoYConjuntosGuardables(s, CLASE_ENTRADA, 0));
        const Sistema antes = s;
        // Every question that comes is accepted, as a user who wants the bound would.
        QStringList preguntas;
        auto anterior = Plataforma::InstalarMensajes([&](const QString& t, int, const QString&) {
            preguntas << t;
            return int(Plataforma::RES_ACEPTAR);
        });
        QList<int> confirmaciones;
        const auto aceptar = [&](int Tipo) {
            confirmaciones << Tipo;
            return true;
        };
        // The fix mode would delete MEDIO first; the move mode moves the sets.
        for (const bool fijar : {true, false}) {
            const EdicionUniverso::Aplicacion r =
                minimo ? EdicionUniverso::AplicarMinimo(s, CLASE_ENTRADA, 0, texto, fijar, aceptar)
                       : EdicionUniverso::AplicarMaximo(s, CLASE_ENTRADA, 0, texto, fijar, aceptar);
            EXPECT_EQ(r, EdicionUniverso::LIMITE_NO_GUARDABLE) << fijar;
            EXPECT_EQ(s, antes) << fijar;
        }
        Plataforma::InstalarMensajes(std::move(anterior));
        EXPECT_TRUE(preguntas.isEmpty()) << preguntas.value(0).toStdString();
        EXPECT_TRUE(confirmaciones.isEmpty());
        EXPECT_TRUE(HayTermino(s, "NIVEL", "MEDIO"));
    }
}

TEST_F(EdicionUniversoTest, ElTextoQueLaCajaMuestraEsElLimiteGuardado) {
    // Leaving the box as the program filled it, or as a refusal put it back, keeps the bound
    // instead of moving it by what the text leaves out, and in fix mode offers no set for
    // deletion.
    for (const bool minimo : {false, true}) {
        UniversoEnorme(minimo);
        const Sistema antes = s;
        const QString caja = minimo ? EdicionUniverso::TextoMinimo(s, CLASE_ENTRADA, 0)
                                    : EdicionUniverso::TextoMaximo(s, CLASE_ENTRADA, 0);
        EXPECT_EQ(caja, minimo ? "-206000000000431" : "206000000000431");
        for (const bool fijar : {true, false}) {
            entrada.FijarConjuntos = fijar;
            EXPECT_EQ(minimo ? entrada.AplicarMinimo(0, caja) : entrada.AplicarMaximo(0, caja),
                      caja);
            EXPECT_EQ(s, antes) << minimo << fijar;
        }
    }
    EXPECT_TRUE(vista.mostradas.isEmpty());
}
