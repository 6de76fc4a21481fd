#include "workbench/Secuencias.h"

#include "engine/Construccion.h"
#include "support/Dobles.h"
#include "workbench/CalculoSalidas.h"

#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

using namespace Construccion;

namespace {

QList<double> Veinticinco(double v = 0) {
    return QList<double>(Secuencias::NumValores, v);
}

// Two inputs on [0, 10], the second passive, and two outputs under two rules, so that the
// states give different results on both outputs.
Sistema DosSalidas() {
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    const QList<ConjuntoDifuso> x = {Triangulo("BAJO", -10, 0, 10), Triangulo("ALTO", 0, 10, 20)};
    s.Entradas = {UnaEntrada("X", 0, 10, 3, x, {-1, 0, 0, 1}),
                  UnaEntrada("Z", 0, 10, 0, x, {0, 0, 0, 0})};
    s.Entradas[1].Estado = EV_PASIVA;
    for (int j = 1; j <= 24; ++j)
        s.Entradas[0].VCrisps[j] = std::fmod(j * 3.7, 10.0);
    const QList<ConjuntoDifuso> y = {Triangulo("POCO", 0, 2, 5), Triangulo("MUCHO", 4, 8, 10)};
    s.Salidas = {UnaSalida("Y", 0, 10, y, 0), UnaSalida("W", 0, 10, y, 11)};
    s.Reglas = {
        Si({Term("X", "BAJO")}, Term("Y", "POCO")), Si({Term("X", "ALTO")}, Term("Y", "MUCHO")),
        Si({Term("X", "ALTO")}, Term("W", "POCO")), Si({Term("X", "BAJO")}, Term("W", "MUCHO"))};
    return s;
}

} // namespace

TEST(Secuencias, LasPosicionesSeAcumulanDeCeroAUno) {
    const QList<double>& p = Secuencias::PosicionX();
    ASSERT_EQ(p.size(), 24);
    EXPECT_EQ(p[0], 0.0);
    for (int k = 1; k < 24; ++k)
        EXPECT_NEAR(p[k] - p[k - 1], 1.0 / 23, 1e-15);
    EXPECT_NEAR(p[23], 1.0, 1e-12);
}

TEST(Secuencias, LinealDeInicioAFin) {
    QList<double> v = Veinticinco(7);
    Secuencias::GenerarLineal(0, 10, v);
    EXPECT_EQ(v[0], 7); // the current value is not a state
    EXPECT_EQ(v[1], 0);
    for (int i = 1; i <= 24; ++i)
        EXPECT_NEAR(v[i], 10.0 * (i - 1) / 23, 1e-12) << i;
    EXPECT_NEAR(v[24], 10, 1e-12);
    const QStringList textos = Secuencias::TextosEstados(v);
    ASSERT_EQ(textos.size(), 24);
    EXPECT_EQ(textos[0], "V(1) = 0");
    EXPECT_EQ(textos[1], "V(2) = 0,4348");
    EXPECT_EQ(textos[23], "V(24) = 10");

    Secuencias::GenerarLineal(5, 5, v);
    for (int i = 1; i <= 24; ++i)
        EXPECT_EQ(v[i], 5);
    // Descending when the end lies below the start.
    Secuencias::GenerarLineal(10, 0, v);
    EXPECT_EQ(v[1], 10);
    EXPECT_NEAR(v[24], 0, 1e-12);
    EXPECT_GT(v[2], v[3]);
}

TEST(Secuencias, LaAleatoriaQuedaEnLosLimitesConCuatroDecimales) {
    AleatorioFijo semilla(20261212u);
    QList<double> v = Veinticinco(3);
    Secuencias::GenerarAleatoria(0, 10, v);
    EXPECT_EQ(v[0], 3);
    for (int i = 1; i <= 24; ++i) {
        EXPECT_GE(v[i], -0.001) << i;
        EXPECT_LE(v[i], 9.999) << i;
        EXPECT_NEAR(v[i] * 10000, std::round(v[i] * 10000), 1e-6) << v[i];
    }
    // One generator seeded once: the states differ from one another.
    EXPECT_GT(QSet<double>(v.begin() + 1, v.end()).size(), 20);

    // The ends of the draw: r = 0 gives the stored minimum, r close to 1 the shown maximum
    // less 0.001.
    AleatorioFijo extremos({0.0, 0.9999999});
    Secuencias::GenerarAleatoria(0, 10, v);
    EXPECT_EQ(v[1], -0.001);
    EXPECT_EQ(v[2], 9.999);
}

TEST(Secuencias, NumerosEnLimites) {
    struct Caso {
        const char* texto;
        double min, max;
        bool valido;
    };
    // The shown universe of [-1, 1] stored as [-1.001, 1.001]: its bounds as the program
    // computes them are a hair inside -1 and 1.
    const double minimo = MinimoMostrado({-1.001, 1.001});
    const double maximo = MaximoMostrado({-1.001, 1.001});
    const Caso casos[] = {
        {"0", 0, 10, true},
        {"10", 0, 10, true},
        {"11", 0, 10, false},
        {"-0,5", 0, 10, false},
        {"abc", 0, 10, false},
        {"", 0, 10, false},
        {"-1", minimo, maximo, true},
        {"1", minimo, maximo, true},
        {"1,01", minimo, maximo, false},
        // A state against the stored universe [-0.001, 10.001].
        {"10,0005", -0.001, 10.001, true},
        {"10,002", -0.001, 10.001, false},
        {"inf", 0, 10, false},
    };
    for (const Caso& c : casos) {
        double v = -99;
        EXPECT_EQ(Secuencias::NumeroEnLimites(c.texto, c.min, c.max, v), c.valido) << c.texto;
        if (!c.valido) {
            EXPECT_EQ(v, -99) << c.texto;
        }
    }
}

// The ends of a linear sequence on a universe shown as [0.00003, 9.99997] (stored
// [-0.00097, 10.00097]): the proposals round outside it, and given back they stand for the
// bounds themselves.
TEST(Secuencias, RespuestasALosExtremosDelSegmento) {
    const double minimo = MinimoMostrado({-0.00097, 10.00097});
    const double maximo = MaximoMostrado({-0.00097, 10.00097});
    EXPECT_EQ(Secuencias::TextoPropuesta(minimo), QStringLiteral("0"));
    EXPECT_EQ(Secuencias::TextoPropuesta(maximo), QStringLiteral("10"));
    const struct {
        const char* respuesta;
        double propuesta;
        bool valida;
        double valor;
    } casos[] = {
        {"0", minimo, true, minimo}, // the proposal given back
        {" 10 ", maximo, true, maximo}, {"5", minimo, true, 5},
        {"10", minimo, false, 0}, // not the proposal, and above the shown maximum
        {"0", maximo, false, 0},        {"", minimo, false, 0}, // the prompt cancelled
        {"cinco", minimo, false, 0},
    };
    for (const auto& c : casos) {
        double v = -99;
        EXPECT_EQ(Secuencias::RespuestaExtremo(QString::fromLatin1(c.respuesta), c.propuesta,
                                               minimo, maximo, v),
                  c.valida)
            << c.respuesta;
        EXPECT_DOUBLE_EQ(v, c.valida ? c.valor : -99) << c.respuesta;
    }
}

// What "Aceptar" writes, and whether the input changed: a list that only reads padded to the
// written one is no change.
TEST(Secuencias, GuardarDiceSiLaSecuenciaCambio) {
    Entrada e = UnaEntrada("X", 0, 10, 2, {});
    e.VCrisps = {2, 3};
    e.Secuencia = {QStringLiteral("MIA"), SEC_OTRA};
    QList<double> rellena = e.VCrisps;
    Secuencias::Completar(rellena, 0);
    QList<double> otra = rellena;
    otra[24] = 7;
    const struct {
        Secuencia editada;
        QList<double> valores;
        bool cambiada;
    } casos[] = {
        {{QStringLiteral("MIA"), SEC_OTRA}, rellena, false},
        {{QStringLiteral("OTRA"), SEC_OTRA}, rellena, true},
        {{QStringLiteral("MIA"), SEC_LINEAL}, rellena, true},
        {{QStringLiteral("MIA"), SEC_OTRA}, otra, true},
    };
    for (const auto& c : casos) {
        Entrada copia = e;
        EXPECT_EQ(Secuencias::Guardar(copia, c.editada, c.valores), c.cambiada)
            << c.editada.Nombre.toStdString();
        EXPECT_EQ(copia.Secuencia, c.editada);
        EXPECT_EQ(copia.VCrisps, c.valores);
    }
}

TEST(Secuencias, CompletarRellenaSinPerderNada) {
    QList<double> vacia;
    Secuencias::Completar(vacia, 2.5);
    EXPECT_EQ(vacia, Veinticinco(2.5));

    QList<double> corta = {4, 1, 2};
    Secuencias::Completar(corta, 0);
    ASSERT_EQ(corta.size(), 25);
    EXPECT_EQ(corta.mid(0, 3), (QList<double>{4, 1, 2}));
    EXPECT_EQ(corta[3], 4);
    EXPECT_EQ(corta[24], 4);

    QList<double> larga(30, 1);
    larga[29] = 9;
    Secuencias::Completar(larga, 0);
    EXPECT_EQ(larga.size(), 30);
    EXPECT_EQ(larga[29], 9);
}

TEST(Secuencias, CadaEstadoGuardaElResultadoDelMotor) {
    Sistema s = DosSalidas();
    QList<int> avisos;
    Secuencias::CalcularEstado(s, 0);
    Secuencias::CalcularEstados(s, [&avisos](int j) { avisos.append(j); });
    ASSERT_EQ(avisos.size(), 24);
    EXPECT_EQ(avisos.first(), 1);
    EXPECT_EQ(avisos.last(), 24);

    for (const Salida& o : s.Salidas)
        ASSERT_EQ(o.VCrisps.size(), 25);
    // Each state evaluated alone as the current value gives the same results, bit for bit.
    for (int j = 0; j <= 24; ++j) {
        Sistema uno = DosSalidas();
        uno.Entradas[0].VCrisps[0] = uno.Entradas[0].VCrisps[j];
        CalculoSalidas::CalcularSalidas(uno);
        for (int o = 0; o < 2; ++o)
            EXPECT_EQ(s.Salidas[o].VCrisps[j], uno.Salidas[o].VCrisps[0]) << o << " " << j;
    }
    // The states differ: the sequence is not one value repeated.
    EXPECT_NE(s.Salidas[0].VCrisps[1], s.Salidas[0].VCrisps[2]);
    EXPECT_NE(s.Salidas[1].VCrisps[1], s.Salidas[1].VCrisps[2]);
}

TEST(Secuencias, ItemsPorClaveConHuecosDePasivas) {
    Sistema s;
    for (int i = 0; i < 12; ++i) {
        Entrada e;
        e.Nombre = QStringLiteral("E%1").arg(i);
        e.Estado = (i == 0 || i == 11) ? EV_ACTIVA : EV_PASIVA;
        s.Entradas.append(e);
    }
    Salida o;
    o.Nombre = QStringLiteral("CAUDAL");
    s.Salidas = {o, o};
    s.Salidas[0].Estado = EV_PASIVA;

    const auto entradas = Secuencias::ItemsEntradas(s);
    ASSERT_EQ(entradas.size(), 2);
    EXPECT_EQ(entradas[1].Clave, "E11");
    EXPECT_EQ(entradas[1].Texto, "E11 E[11]");
    EXPECT_EQ(Secuencias::IdDeClave(entradas[1].Clave), 11);
    const auto salidas = Secuencias::ItemsSalidas(s);
    ASSERT_EQ(salidas.size(), 1);
    EXPECT_EQ(salidas[0].Clave, "S1");
    EXPECT_EQ(salidas[0].Texto, "CAUDALS[1]");
    EXPECT_EQ(Secuencias::IdDeClave("S1"), 1);
    EXPECT_EQ(Secuencias::IdDeClave("S"), -1);
}

TEST(Secuencias, LineasDeLaTablaPorEstado) {
    Sistema s = DosSalidas();
    s.Salidas[1].UndSigla = QStringLiteral("");
    s.Salidas[0].UndSigla = QStringLiteral("kW");
    s.Salidas[0].VCrisps = Veinticinco(1);
    s.Salidas[0].VCrisps[24] = 0.123456;
    s.Salidas[1].VCrisps = {2}; // never computed: read range-safe
    EXPECT_EQ(Secuencias::TextosEstadosTabla().last(), "ESTADO [24]");
    EXPECT_EQ(Secuencias::ValoresEntradas(s, 24), (QStringList{"X (8,8) [m]"})); // Z is passive
    EXPECT_EQ(Secuencias::ValoresSalidas(s, 24), (QStringList{"Y (0,1235) [kW]", "W (2) []"}));
}

TEST(Secuencias, ProgresoYColores) {
    EXPECT_EQ(Secuencias::TextoProgreso(7), "PROCESANDO DATOS... [ESTADO: 7]");
    EXPECT_EQ(Secuencias::AnchoProgreso(24), 4500);
    EXPECT_EQ(Secuencias::AnchoProgreso(12), 2250);
    // Colours drawn at random at opposite places of the circle stay apart; every one is light
    // (no channel below 89) with one channel at full strength.
    EXPECT_EQ(Secuencias::ColorAleatorio(0.0), 0x5959FFu);
    EXPECT_EQ(Secuencias::ColorAleatorio(0.5), 0xFFFF59u);
    for (double r : {0.1, 0.3, 0.45, 0.7, 0.9, 0.999}) {
        const ColorDibujo c = Secuencias::ColorAleatorio(r);
        const auto canales = {Colores::Rojo8(c), Colores::Verde8(c), Colores::Azul8(c)};
        EXPECT_EQ(std::max(canales), 255) << r;
        EXPECT_GE(std::min(canales), 89) << r;
    }
}

// Over many seeds and every count of sequences up to six: any two colours are far apart, and
// each is far from the yellow of the marker; the colours still change from one drawing to the
// next.
TEST(Secuencias, LosColoresAleatoriosQuedanSeparados) {
    auto distancia = [](ColorDibujo a, ColorDibujo b) {
        const double r = Colores::Rojo8(a) - Colores::Rojo8(b);
        const double v = Colores::Verde8(a) - Colores::Verde8(b);
        const double z = Colores::Azul8(a) - Colores::Azul8(b);
        return std::sqrt(r * r + v * v + z * z);
    };
    QSet<ColorDibujo> primeros;
    for (quint32 semilla = 1; semilla <= 400; ++semilla) {
        AleatorioFijo aleatorio(semilla);
        for (int n = 1; n <= 6; ++n) {
            const QList<ColorDibujo> colores = Secuencias::ColoresAleatorios(n);
            ASSERT_EQ(colores.size(), n);
            for (int i = 0; i < n; ++i) {
                EXPECT_GE(distancia(colores[i], Colores::Amarillo), 150)
                    << semilla << " " << n << " " << std::hex << colores[i];
                for (int j = i + 1; j < n; ++j)
                    EXPECT_GE(distancia(colores[i], colores[j]), 80)
                        << semilla << " " << n << " " << std::hex << colores[i] << " "
                        << colores[j];
            }
            if (n == 1)
                primeros.insert(colores[0]);
        }
    }
    EXPECT_GT(primeros.size(), 100);
    EXPECT_TRUE(Secuencias::ColoresAleatorios(0).isEmpty());
}
