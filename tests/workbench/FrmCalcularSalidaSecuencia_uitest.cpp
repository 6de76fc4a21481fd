#include "workbench/FrmCalcularSalidaSecuencia.h"

#include "common/AreaDibujoWidget.h"
#include "engine/Construccion.h"
#include "model/Kernel.h"
#include "support/Dobles.h"
#include "support/ui/Modales.h"
#include "workbench/Secuencias.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>
#include <cmath>
#include <gtest/gtest.h>

using namespace Construccion;

namespace {

// The windows as the computation window reaches them (no owner); an input's window may
// "accept" new states.
class AperturaGrabada : public VentanasPrograma {
public:
    void MostrarSecuenciaEntrada(int IdEntrada) override {
        Entradas.append(IdEntrada);
        Desde.append(Kernel::DesdeCalculoSecuencia);
        if (NuevoEstado >= 0)
            Kernel::SistemaActual.Entradas[IdEntrada].VCrisps[1] = NuevoEstado;
    }
    void MostrarSecuenciaSalida(int IdSalida) override {
        Salidas.append(IdSalida);
        Desde.append(Kernel::DesdeCalculoSecuencia);
    }
    void TablaSecuencia() override { ++Tablas; }
    QList<int> Entradas, Salidas;
    QList<bool> Desde;
    double NuevoEstado = -1;
    int Tablas = 0;
};

QSet<ColorDibujo> ColoresDeLineas(const AreaDibujo& a) {
    QSet<ColorDibujo> r;
    for (const OperacionDibujo& o : a.Operaciones())
        if (o.Tipo == OperacionDibujo::Linea && o.Color != Colores::Blanco)
            r.insert(o.Color);
    return r;
}

// Three inputs, the middle one passive; X and W drive the outputs Y and V under four rules.
// The states of X and W run over their universes.
Sistema Fixture() {
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    const QList<ConjuntoDifuso> x = {Triangulo("BAJO", -10, 0, 10), Triangulo("ALTO", 0, 10, 20)};
    s.Entradas = {UnaEntrada("X", 0, 10, 3, x), UnaEntrada("P", 0, 10, 0, x),
                  UnaEntrada("W", 0, 10, 6, x)};
    s.Entradas[1].Estado = EV_PASIVA;
    s.Entradas[2].VCrisps = {6}; // a short list from a hand-written file: padded
    for (int j = 1; j <= 24; ++j)
        s.Entradas[0].VCrisps[j] = std::fmod(j * 3.7, 10.0);
    const QList<ConjuntoDifuso> y = {Triangulo("POCO", 0, 2, 5), Triangulo("MUCHO", 4, 8, 10)};
    s.Salidas = {UnaSalida("Y", 0, 10, y), UnaSalida("V", 0, 10, y, 11)};
    s.Reglas = {Si({Term("X", "BAJO"), Term("W", "BAJO")}, Term("Y", "POCO")),
                Si({Term("X", "ALTO")}, Term("Y", "MUCHO")),
                Si({Term("X", "ALTO")}, Term("V", "POCO")),
                Si({Term("W", "ALTO")}, Term("V", "MUCHO"))};
    return s;
}

// The outputs' 25 values as the engine gives them, state by state.
QList<QList<double>> Esperados(Sistema s) {
    Secuencias::CompletarEntradas(s);
    Secuencias::CalcularEstado(s, 0);
    Secuencias::CalcularEstados(s);
    return {s.Salidas[0].VCrisps, s.Salidas[1].VCrisps};
}

class FrmCalcularSalidaSecuenciaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kernel::SistemaActual = Fixture();
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
        Kernel::DesdeCalculoSecuencia = false;
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::DesdeCalculoSecuencia = false;
    }
    static QStringList Textos(QTreeWidget* l) {
        QStringList r;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            r << l->topLevelItem(i)->text(0);
        return r;
    }
    static QList<double> Salida(int o) { return Kernel::SistemaActual.Salidas[o].VCrisps; }
    AperturaGrabada apertura;
};

} // namespace

TEST_F(FrmCalcularSalidaSecuenciaTest, AlCargarListaLasActivasYCalculaLosEstados) {
    const QList<QList<double>> esperados = Esperados(Kernel::SistemaActual);
    FrmCalcularSalidaSecuencia w(apertura);
    w.show();
    EXPECT_EQ(w.windowTitle(), " Calcular secuencia de datos de salida");
    EXPECT_EQ(Textos(w.LstEntradas), (QStringList{"X E[0]", "W E[2]"}));
    EXPECT_EQ(Textos(w.LstSalidas), (QStringList{"YS[0]", "VS[1]"}));
    EXPECT_EQ(w.LstEntradas->topLevelItem(1)->data(0, Qt::UserRole).toString(), "E2");
    for (QTreeWidget* l : {w.LstEntradas, w.LstSalidas})
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            EXPECT_EQ(l->topLevelItem(i)->checkState(0), Qt::Checked);
    EXPECT_EQ(w.LblEstadosE->text(), "Estados: 24");
    EXPECT_EQ(w.LblEstadosS->text(), "Estados: 24");
    EXPECT_EQ(Kernel::SistemaActual.Entradas[2].VCrisps, QList<double>(25, 6));
    EXPECT_EQ(Salida(0), esperados[0]);
    EXPECT_EQ(Salida(1), esperados[1]);
    // The inputs are drawn, the outputs wait for a run.
    EXPECT_FALSE(ColoresDeLineas(*w.PBoxEntrada).isEmpty());
    EXPECT_TRUE(w.PBoxSalida->Operaciones().isEmpty());
    EXPECT_FALSE(w.Calculado());
    EXPECT_FALSE(w.BotTabla->isEnabled());
}

TEST_F(FrmCalcularSalidaSecuenciaTest, AntesDeInferirLasSalidasNoSeDibujanNiAbren) {
    FrmCalcularSalidaSecuencia w(apertura);
    w.show();
    QTreeWidgetItem* y = w.LstSalidas->topLevelItem(0);
    w.LstSalidas_ItemClick(y);
    y->setCheckState(0, Qt::Unchecked);
    w.LstSalidas_DblClick(y);
    EXPECT_TRUE(w.PBoxSalida->Operaciones().isEmpty());
    EXPECT_TRUE(apertura.Salidas.isEmpty());
}

TEST_F(FrmCalcularSalidaSecuenciaTest, InferirMuestraElProgresoYDibujaCadaSalida) {
    FrmCalcularSalidaSecuencia w(apertura);
    w.show();
    // The bound is for a stalled machine: the wait ends as soon as the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 30000));
    const QList<QList<double>> esperados = Esperados(Kernel::SistemaActual);
    Kernel::SistemaActual.Salidas[0].VCrisps = {0}; // as an output computation leaves it

    // What the label shows at each of its paints, and the bar's width then.
    struct Pintado : QObject {
        QLabel* etiqueta;
        QFrame* barra;
        QStringList textos;
        QList<int> anchos;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) {
                textos << etiqueta->text();
                anchos << barra->width();
            }
            return false;
        }
    } pintado;
    pintado.etiqueta = w.LblCargando;
    pintado.barra = w.ShapeRectangulo;
    w.LblCargando->installEventFilter(&pintado);

    // The one pass of events at the start: closing and double clicks are refused then.
    bool durante = false;
    auto anterior = Plataforma::InstalarProcesarEventos([&] {
        durante = w.Calculando();
        EXPECT_FALSE(w.BotInferir->isEnabled());
        w.close();
        w.LstEntradas_DblClick(w.LstEntradas->topLevelItem(0));
    });
    AleatorioFijo colores({0.0, 0.5});
    w.BotInferir->click();
    Plataforma::InstalarProcesarEventos(std::move(anterior));
    w.LblCargando->removeEventFilter(&pintado);

    EXPECT_TRUE(durante);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(apertura.Entradas.isEmpty());
    ASSERT_GE(pintado.textos.size(), 24);
    EXPECT_EQ(pintado.textos[0], "PROCESANDO DATOS... [ESTADO: 1]");
    EXPECT_EQ(pintado.textos[23], "PROCESANDO DATOS... [ESTADO: 24]");
    EXPECT_EQ(pintado.anchos[23], 300); // 4500 twips
    EXPECT_EQ(pintado.anchos[11], 150);

    EXPECT_EQ(w.LblCargando->text(), " ");
    EXPECT_EQ(w.ShapeRectangulo->width(), 0);
    EXPECT_TRUE(w.Calculado());
    EXPECT_FALSE(w.Calculando());
    EXPECT_TRUE(w.BotInferir->isEnabled());
    EXPECT_TRUE(w.BotTabla->isEnabled());
    // States 1 to 24 again; state 0 is not computed by a run.
    EXPECT_EQ(Salida(0).mid(1), esperados[0].mid(1));
    EXPECT_EQ(Salida(0)[0], 0);
    EXPECT_EQ(Salida(1), esperados[1]);
    // Both outputs drawn, each in its own colour: from the scripted start (0), the two hues
    // that split the arc clear of the marker's yellow, 105 and 240 degrees.
    EXPECT_EQ(ColoresDeLineas(*w.PBoxSalida),
              (QSet<ColorDibujo>{Secuencias::ColorAleatorio(105 / 360.0),
                                 Secuencias::ColorAleatorio(240 / 360.0)}));

    // After the run, an output's click marks it in yellow and its double click opens it.
    w.LstSalidas_ItemClick(w.LstSalidas->topLevelItem(1));
    EXPECT_EQ(w.SalidaActual(), 1);
    EXPECT_TRUE(ColoresDeLineas(*w.PBoxSalida).contains(Colores::Amarillo));
    w.LstSalidas_DblClick(w.LstSalidas->topLevelItem(1));
    EXPECT_EQ(apertura.Salidas, QList<int>{1});
    EXPECT_EQ(apertura.Desde, QList<bool>{true});

    // Once the run is over the window closes.
    w.close();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(FrmCalcularSalidaSecuenciaTest, ElDobleClicAbreLaEntradaDelItemYRecalcula) {
    FrmCalcularSalidaSecuencia w(apertura);
    w.show();
    // The last input drawn is W; the click on X's item must open X.
    ASSERT_EQ(w.EntradaActual(), 2);
    apertura.NuevoEstado = 9.5;
    w.LstEntradas_DblClick(w.LstEntradas->topLevelItem(0));
    EXPECT_EQ(apertura.Entradas, QList<int>{0});
    EXPECT_EQ(apertura.Desde, QList<bool>{true});
    // The outputs follow the new state at once.
    const QList<QList<double>> esperados = Esperados(Kernel::SistemaActual);
    EXPECT_EQ(Salida(0), esperados[0]);
    EXPECT_EQ(Salida(1), esperados[1]);

    // Unticking an input leaves it out of the drawing; clicking it marks it all the same.
    w.LstEntradas->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    const int lineasConUna = w.PBoxEntrada->Operaciones().size();
    w.LstEntradas->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_GT(w.PBoxEntrada->Operaciones().size(), lineasConUna);
    w.LstEntradas_ItemClick(w.LstEntradas->topLevelItem(0));
    EXPECT_TRUE(ColoresDeLineas(*w.PBoxEntrada).contains(Colores::Amarillo));
}

TEST_F(FrmCalcularSalidaSecuenciaTest, LaTablaSeAbreTrasUnaEjecucion) {
    FrmCalcularSalidaSecuencia w(apertura);
    w.show();
    w.BotInferir->click();
    w.BotTabla->click();
    EXPECT_EQ(apertura.Tablas, 1);
}
