// The edits that could leave a system its own file check refuses (an output without sets, a
// number beyond 1e15, a rescale or rounding past a bound, a point picked on a set that changed
// since) save a file that opens again, and every box refuses a number no file may hold.

#include "common/Messages.h"
#include "editors/ConjuntosEditor.h"
#include "editors/EdicionPuntos.h"
#include "editors/EdicionUniverso.h"
#include "editors/FormasDefecto.h"
#include "editors/Implicaciones.h"
#include "editors/NuevoPunto.h"
#include "editors/UniversoPrueba.h"
#include "files/Analisis.h"
#include "files/Files.h"
#include "model/Kernel.h"
#include "support/Dobles.h"
#include "windows/NuevaVariable.h"
#include "workbench/CalculoSalidas.h"
#include "workbench/PasoAPaso.h"
#include "workbench/Secuencias.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace UniversoPrueba;

namespace {

// The fixture on [0, 10], with a fuzzifier for CAUDAL so that it saves.
Sistema Base() {
    Sistema s = Crear();
    s.Entradas[1].Difusor.Tipo = DF_SINGLETON;
    s.Entradas[1].Difusor.PBasicos = {-0.0015, -0.0005, 0.0005, 0.0015};
    return s;
}

// Saved and checked: the key of the row that failed, empty when the file opens.
QString FilaFallida(const Sistema& s) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("s.QOR"));
    if (!Files::EscribirSistema(s, ruta))
        return QStringLiteral("(no se escribió)");
    Sistema leido;
    QList<Analisis::Fila> filas;
    return Analisis::CargarSistema(ruta, leido, &filas) ? QString() : filas.last().Clave;
}

// Every question answered yes, every implications dialog accepted.
class TodoAceptado {
public:
    TodoAceptado() {
        mensajes = Plataforma::InstalarMensajes([](const QString&, int estilo, const QString&) {
            return (estilo & 7) == Plataforma::MB_SI_NO ? int(Plataforma::RES_SI)
                                                        : int(Plataforma::RES_ACEPTAR);
        });
        implicaciones = Implicaciones::InstalarPresentador(
            [] { Implicaciones::Responder(Implicaciones::RD_ACEPTAR); });
        // The warnings of the rules that lose terms: "Aceptar".
        advertencias = Messages::InstalarPresentador([] {});
    }
    ~TodoAceptado() {
        Plataforma::InstalarMensajes(mensajes);
        Implicaciones::InstalarPresentador(implicaciones);
        Messages::InstalarPresentador(advertencias);
    }

private:
    Plataforma::ManejadorMensaje mensajes;
    std::function<void()> implicaciones;
    std::function<void()> advertencias;
};

bool Confirmar(int Tipo) {
    return Implicaciones::Confirmar(Tipo, CAMBIO_ELIMINAR_CONJUNTO);
}

} // namespace

TEST(GuardarYAbrir, UnaSalidaSinConjuntosSeGuardaYVuelveAAbrir) {
    struct Caso {
        const char* Que;
        std::function<void(Sistema&)> Editar;
    };
    const Caso casos[] = {
        {"salida nueva vacía",
         [](Sistema& s) { NuevaVariable::AñadirVariable(s, CLASE_SALIDA, "S1", -1); }},
        {"último conjunto eliminado",
         [](Sistema& s) {
             for (int vez = 0; vez < 2; ++vez) {
                 ConjuntoDifuso copia;
                 int k = 0, n = 0;
                 ASSERT_TRUE(ConjuntosEditor::EliminarConjDif(s, CLASE_SALIDA, 0, k, copia, n));
             }
             ConjuntosEditor::AvisoSinConjuntos(s, CLASE_SALIDA, 0);
         }},
        {"purga",
         [](Sistema& s) {
             ASSERT_EQ(EdicionUniverso::AplicarMinimo(s, CLASE_SALIDA, 0, "9,5", true, Confirmar),
                       EdicionUniverso::LIMITE_GUARDADO);
         }},
    };
    for (const Caso& c : casos) {
        TodoAceptado usuario;
        Kernel::SistemaActual = Base();
        c.Editar(Kernel::SistemaActual);
        const Sistema& s = Kernel::SistemaActual;
        ASSERT_TRUE(s.Salidas.last().ConjDifusos.isEmpty()) << c.Que;
        EXPECT_EQ(FilaFallida(s), QString()) << c.Que;
    }
    Kernel::SistemaActual = Sistema{};
}

TEST(GuardarYAbrir, UnNumeroMasAllaDe1e15SeRechazaComoUnoQueNoLoEs) {
    // A universe as wide as a file may hold, so that no bound refuses the values by itself.
    Sistema s = Base();
    Entrada& e = s.Entradas[0];
    e.UniversoDiscurso = {-1e15, 1e15};
    e.Difusor.Tipo = DF_TRAPECIO;
    e.Difusor.PBasicos = {-2, -1, 1, 2};
    const Sistema antes = s;
    struct Caja {
        const char* Que;
        std::function<bool(const QString&)> Acepta;
    };
    const Caja cajas[] = {
        {"cálculo de salidas",
         [&](const QString& t) {
             double v = 0;
             return CalculoSalidas::ValorValido(e, t, v);
         }},
        {"paso 1",
         [&](const QString& t) {
             double v = 0;
             return PasoAPaso::ComprobarValor(t, e, v) == PasoAPaso::VALOR_ACEPTADO;
         }},
        {"estado de una secuencia",
         [&](const QString& t) {
             double v = 0;
             return Secuencias::NumeroEnLimites(t, -1e300, 1e300, v);
         }},
        {"extremo de una secuencia",
         [&](const QString& t) {
             double v = 0;
             return Secuencias::RespuestaExtremo(t, 0, -1e300, 1e300, v);
         }},
        {"mínimo del universo",
         [&](const QString& t) {
             return EdicionUniverso::AplicarMinimo(s, 0, 0, t, false, Confirmar) ==
                    EdicionUniverso::LIMITE_GUARDADO;
         }},
        {"máximo del universo",
         [&](const QString& t) {
             return EdicionUniverso::AplicarMaximo(s, 0, 0, t, false, Confirmar) ==
                    EdicionUniverso::LIMITE_GUARDADO;
         }},
        {"valor actual",
         [&](const QString& t) {
             return EdicionUniverso::GuardarValorActual(s, 0, t) ==
                    EdicionUniverso::VALOR_ACTUAL_GUARDADO;
         }},
        {"primer punto del difuminador",
         [&](const QString& t) {
             PuntoSeleccionado p;
             EdicionPuntos::Firma f;
             EdicionPuntos::Elegir(s, 0, 0, OBJ_DIFUSOR, -1, "A", p, f);
             QString m;
             return EdicionPuntos::ComprobarX(s, f, p, t, m) == EdicionPuntos::ACEPTADA;
         }},
        {"último punto del difuminador",
         [&](const QString& t) {
             PuntoSeleccionado p;
             EdicionPuntos::Firma f;
             EdicionPuntos::Elegir(s, 0, 0, OBJ_DIFUSOR, -1, "D", p, f);
             QString m;
             return EdicionPuntos::ComprobarX(s, f, p, t, m) == EdicionPuntos::ACEPTADA;
         }},
        {"X de un punto extendido nuevo",
         [&](const QString& t) {
             double x = 0;
             return NuevoPunto::LadoTecleado(t, {-1e16, -1, 1, 1e16}, x) !=
                    NuevoPunto::LADO_NINGUNO;
         }},
        {"Y de un punto extendido nuevo",
         [&](const QString& t) {
             double y = 0;
             return NuevoPunto::GradoTecleado(t, y);
         }},
    };
    for (const Caja& c : cajas) {
        for (const char* t : {"1e16", "-1e16", "1e20", "-1e308", "1e309",
                              "1234567890123456789012345678901234567890"})
            EXPECT_FALSE(c.Acepta(QString::fromLatin1(t))) << c.Que << " " << t;
        EXPECT_EQ(s, antes) << c.Que;
    }
    // The largest magnitude itself is a number: the bound reaches it.
    EXPECT_TRUE(cajas[5].Acepta(QStringLiteral("1e15")));
}

// What no box can refuse, a rescale or a rounding can still make: the edit is refused and
// nothing changes.
TEST(GuardarYAbrir, UnaEdicionCuyoResultadoNoSeGuardariaSeRechaza) {
    // An extended point one gap from its corner: the universe narrowed in the move mode to a
    // ten-thousandth would round the two onto one abscissa in the file.
    Sistema s = Base();
    s.Entradas[0].ConjDifusos[EXT].PExtendidos = {2.501, 0.5, 8, 0.25};
    Sistema antes = s;
    EXPECT_EQ(EdicionUniverso::AplicarMaximo(s, 0, 0, "0,0003", false, Confirmar),
              EdicionUniverso::LIMITE_NO_GUARDABLE);
    EXPECT_EQ(s, antes);
    // Wide enough, the same change is made and saves.
    EXPECT_EQ(EdicionUniverso::AplicarMaximo(s, 0, 0, "5", false, Confirmar),
              EdicionUniverso::LIMITE_GUARDADO);
    EXPECT_EQ(FilaFallida(s), QString());

    // On a universe that narrow, the default points of a new shape would run together.
    s = Base();
    Entrada& e = s.Entradas[0];
    e.UniversoDiscurso = {-0.001, 0.0013};
    e.VCrisps = QList<double>(25, 0.0);
    e.ConjDifusos = {Montajes::Conjunto("UNO", CD_TRAPECIO, 0, 0.0001, 0.0002, 0.0003)};
    s.Reglas.clear();
    antes = s;
    EXPECT_EQ(FormasDefecto::CambiarForma(s, 0, 0, OBJ_CONJUNTO, 0, "Trapecio Extendido"),
              FormasDefecto::FORMA_NO_GUARDABLE);
    EXPECT_EQ(s, antes);
    EXPECT_EQ(FilaFallida(s), QString());
}

// A bound moved near the largest magnitude: rounding at that size maps what sits on the moved
// bound past it, crisp values as well as set points, and only the check of each against the
// universe catches it: the bound is refused as one the file could not hold, and nothing changes.
TEST(GuardarYAbrir, UnLimiteCercaDe1e15QueSacariaValoresOConjuntosDelUniversoSeRechaza) {
    struct Caso {
        const char* Que;
        std::function<void(Entrada&)> Preparar;
        bool Minimo;
        const char* Texto;
    };
    const Caso casos[] = {
        // Crisp values on the bound moved; the set stays well inside.
        {"valores en el mínimo",
         [](Entrada& e) { e.VCrisps = QList<double>(25, e.UniversoDiscurso[0]); }, true,
         "-999999999999999"},
        {"valores en el máximo",
         [](Entrada& e) { e.VCrisps = QList<double>(25, e.UniversoDiscurso[1]); }, false,
         "999999999999999"},
        // The sets stay ordered, but the L's corners on the minimum are mapped below it.
        {"L y Gamma en los extremos",
         [](Entrada& e) {
             e.UniversoDiscurso = {-9.9003, 9.4514};
             e.ConjDifusos = {Montajes::Conjunto("BAJO", CD_L, -9.9003, -9.9003, -2, 0),
                              Montajes::Conjunto("ALTO", CD_GAMMA, 0, 2, 9.4514, 9.4514)};
             e.VCrisps = QList<double>(25, 0.5);
         },
         false, "999999999999999,88"},
    };
    for (const Caso& c : casos) {
        Sistema s = Base();
        s.Reglas.clear();
        c.Preparar(s.Entradas[1]);
        ASSERT_EQ(FilaFallida(s), QString()) << c.Que;
        const Sistema antes = s;
        const auto r = c.Minimo
                           ? EdicionUniverso::AplicarMinimo(s, 0, 1, c.Texto, false, Confirmar)
                           : EdicionUniverso::AplicarMaximo(s, 0, 1, c.Texto, false, Confirmar);
        EXPECT_EQ(r, EdicionUniverso::LIMITE_NO_GUARDABLE) << c.Que;
        EXPECT_EQ(s, antes) << c.Que;
    }
}
