/*
 * Exercises the input sequence window, which edits a working copy of an input's 24 state values.
 * Aceptar writes that copy into the kernel's system, while Cancelar and the close box leave the
 * kernel as it was. Message boxes and text prompts are answered by GuionMensajes and GuionTextos,
 * and VentanasGrabadas records which input windows the sequence window asks to refresh. The
 * fixture builds a system whose second input X holds j / 2.4 at states 1 to 24 and the current
 * value 5 at index 0, and marks a file as open. The tests then check the list texts, the plot
 * operations, the kernel's input and the file's modified flag.
 */
#include "workbench/FrmSecuenciaEntrada.h"

#include "common/AreaDibujoWidget.h"
#include "engine/Construccion.h"
#include "model/Kernel.h"
#include "support/Dobles.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Construccion;
using namespace Plataforma;

namespace {

// The refreshes of variable windows that the sequence window asks for.
class VentanasGrabadas : public VentanasPrograma {
public:
    // Only the index is kept, so a test can check how many refreshes were asked for and for which
    // input.
    void ActualizarVentanaEntrada(int IdEntrada) override { Refrescadas.append(IdEntrada); }
    QList<int> Refrescadas;
};

// Counts the line operations of one colour. Each line joins two consecutive states, so 24 states
// give 23 lines.
int LineasDe(const AreaDibujo& a, ColorDibujo c) {
    int n = 0;
    for (const OperacionDibujo& o : a.Operaciones())
        n += o.Tipo == OperacionDibujo::Linea && o.Color == c;
    return n;
}

// Returns the last point drawn, or a default-constructed operation when none was drawn.
OperacionDibujo UltimoPunto(const AreaDibujo& a) {
    OperacionDibujo r;
    for (const OperacionDibujo& o : a.Operaciones())
        if (o.Tipo == OperacionDibujo::Punto)
            r = o;
    return r;
}

const QString kPregunta =
    QStringLiteral("¿Está seguro de que quiere modificar la actual secuencia de datos?");
const QString kInicial = QStringLiteral("Introduzca el punto inicial del segmento");
const QString kFinal = QStringLiteral("Introduzca el punto final del segmento");

// Input 1, X on [0, 10], holds the states 1, 2, ..., 24 and the current value 5; input 0 is
// another one.
class FrmSecuenciaEntradaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sistema s;
        s.MotorInferencia = MotorEstandar();
        s.Entradas = {UnaEntrada("OTRA", 0, 1, 0, {}), UnaEntrada("X", 0, 10, 5, {})};
        // State j holds j / 2.4, so state 24 is exactly 10, the universe maximum, and state 1
        // shows as 0,4167 once rounded.
        for (int j = 1; j <= 24; ++j)
            s.Entradas[1].VCrisps[j] = j / 2.4;
        s.Entradas[1].Secuencia = {QStringLiteral("MIA"), SEC_OTRA};
        Kernel::SistemaActual = s;
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
        Kernel::DesdeCalculoSecuencia = false;
        // The window is a fixture member, so IdEntrada is set before any show(), which is where
        // the input gets loaded.
        w.IdEntrada = 1;
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::DesdeCalculoSecuencia = false;
    }
    // Reads the kernel's stored input, which the tests expect to change only after Aceptar.
    static const Entrada& X() { return Kernel::SistemaActual.Entradas[1]; }
    QStringList Lista() const {
        QStringList r;
        for (int i = 0; i < w.LstValores->count(); ++i)
            r << w.LstValores->item(i)->text();
        return r;
    }
    void Elegir(int Estado) {
        w.LstValores->setCurrentRow(Estado - 1);
        // An ASSERT inside a void helper returns only from the helper, so the calling test goes on
        // after a failure.
        ASSERT_EQ(w.EstadoElegido(), Estado);
    }
    // Enter in the value box after typing Texto.
    void Teclear(const QString& Texto) {
        w.TxtValor->setText(Texto);
        // Return in the value box applies the typed text to the chosen state.
        QTest::keyClick(w.TxtValor, Qt::Key_Return);
    }

    VentanasGrabadas ventanas;
    // Takes ventanas at construction. It is declared after ventanas, so members are built in that
    // order and ventanas already exists.
    FrmSecuenciaEntrada w{ventanas};
};

} // namespace

TEST_F(FrmSecuenciaEntradaTest, CadaActivacionCargaLaEntrada) {
    w.show();
    EXPECT_EQ(w.windowTitle(), " Secuencia de datos de entrada");
    EXPECT_EQ(w.LblVariable->text(), "X [m]");
    EXPECT_EQ(w.LblSecuencia->text(), "Secuencia: MIA");
    EXPECT_EQ(w.TxtNombre->text(), "MIA");
    EXPECT_EQ(w.LblMin->text(), "0");
    EXPECT_EQ(w.LblMax->text(), "10");
    EXPECT_EQ(w.LblEstados->text(), "Estados: 24");
    const QStringList l = Lista();
    ASSERT_EQ(l.size(), 24);
    EXPECT_EQ(l[0], "V(1) = 0,4167");
    EXPECT_EQ(l[23], "V(24) = 10");
    // No state is chosen right after showing, so EstadoElegido returns 0.
    EXPECT_EQ(w.EstadoElegido(), 0);
    // The list taking the focus moves its current row without selecting: nothing is chosen.
    w.LstValores->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    EXPECT_EQ(w.EstadoElegido(), 0);
    EXPECT_TRUE(w.TxtValor->text().isEmpty());
    // The 24 states in green and their dots.
    EXPECT_EQ(LineasDe(*w.PBoxGrafico, Colores::Verde), 23);

    // A second showing on another input starts afresh.
    w.hide();
    Kernel::SistemaActual.Entradas[0].VCrisps = {0.5}; // a short list is padded
    w.IdEntrada = 0;
    w.show();
    EXPECT_EQ(w.LblVariable->text(), "OTRA [m]");
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(Lista()[i], QStringLiteral("V(%1) = 0,5").arg(i + 1));
}

TEST_F(FrmSecuenciaEntradaTest, LinealEntreDosPuntosYAceptar) {
    w.show();
    GuionMensajes mensajes;
    mensajes.Esperar(kPregunta, MB_OK_CANCELAR + MB_PREGUNTA, "¡Atención!", RES_ACEPTAR);
    GuionTextos textos;
    textos.Responder("0").Responder("10");
    // ObotL asks to confirm replacing the sequence, then prompts for the start and end points,
    // proposing the shown bounds 0 and 10. The 24 states are spread evenly between them, so state
    // 2 is 10 / 23, shown as 0,4348.
    w.ObotL->click();
    ASSERT_EQ(textos.Pedidos().size(), 2);
    EXPECT_EQ(textos.Pedidos()[0].Mensaje, kInicial);
    EXPECT_EQ(textos.Pedidos()[0].Titulo, "Parámetros");
    EXPECT_EQ(textos.Pedidos()[0].Propuesto, "0");
    EXPECT_EQ(textos.Pedidos()[1].Mensaje, kFinal);
    EXPECT_EQ(textos.Pedidos()[1].Propuesto, "10");
    EXPECT_EQ(w.TxtNombre->text(), "LINEAL");
    EXPECT_EQ(w.LblSecuencia->text(), "Secuencia: LINEAL");
    const QStringList l = Lista();
    EXPECT_EQ(l[0], "V(1) = 0");
    EXPECT_EQ(l[1], "V(2) = 0,4348");
    EXPECT_EQ(l[23], "V(24) = 10");
    // Nothing is written before "Aceptar".
    EXPECT_EQ(X().Secuencia.Nombre, "MIA");
    EXPECT_EQ(X().VCrisps[2], 2 / 2.4);

    w.BotAceptar->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(X().Secuencia, (Secuencia{QStringLiteral("LINEAL"), SEC_LINEAL}));
    // Index 0 holds the current value, which is outside the sequence and stays 5.
    EXPECT_EQ(X().VCrisps[0], 5);
    EXPECT_NEAR(X().VCrisps[2], 10.0 / 23, 1e-12);
    EXPECT_NEAR(X().VCrisps[24], 10, 1e-12);
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
}

TEST_F(FrmSecuenciaEntradaTest, RespuestasQueNoGeneranNada) {
    struct Caso {
        int Confirmacion;
        QStringList Respuestas; // a null text is Cancel
        const char* que;
    };
    // Every case stops generation somewhere in the dialog chain: at the question, at either
    // prompt, or with a value that is empty, not a number, or outside [0, 10].
    const Caso casos[] = {
        {RES_CANCELAR, {}, "la pregunta cancelada"},
        {RES_ACEPTAR, {QString()}, "el inicio cancelado"},
        {RES_ACEPTAR, {"abc"}, "un inicio no numérico"},
        {RES_ACEPTAR, {"-0,5"}, "un inicio fuera"},
        {RES_ACEPTAR, {"0", "11"}, "un final fuera"},
        {RES_ACEPTAR, {"0", ""}, "un final vacío"},
    };
    for (const Caso& c : casos) {
        w.show();
        const QStringList antes = Lista();
        {
            GuionMensajes mensajes;
            mensajes.Esperar(kPregunta, MB_OK_CANCELAR + MB_PREGUNTA, "¡Atención!", c.Confirmacion);
            GuionTextos textos;
            for (const QString& r : c.Respuestas)
                textos.Responder(r);
            w.ObotL->click();
        }
        EXPECT_EQ(Lista(), antes) << c.que;
        // The kind and the name box changed all the same.
        EXPECT_EQ(w.SecuenciaEditada().Tipo, SEC_LINEAL) << c.que;
        EXPECT_EQ(w.TxtNombre->text(), "LINEAL") << c.que;
        // Cancelar discards the kind and name that the failed attempt changed, so the final checks
        // still find MIA and an unmodified file.
        w.BotCancelar->click();
    }
    EXPECT_EQ(X().Secuencia.Nombre, "MIA");
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
}

TEST_F(FrmSecuenciaEntradaTest, LaPropuestaDevueltaSeAceptaSobreUnUniversoInexacto) {
    // Shown as [-1, 1] from the stored [-1.001, 1.001]: the shown bounds are a hair inside.
    Kernel::SistemaActual.Entradas[1].UniversoDiscurso = {-1.001, 1.001};
    w.show();
    GuionMensajes mensajes;
    mensajes.Esperar(kPregunta, MB_OK_CANCELAR + MB_PREGUNTA, "¡Atención!", RES_ACEPTAR);
    GuionTextos textos;
    textos.Responder("-1").Responder("1");
    w.ObotL->click();
    EXPECT_EQ(textos.Pedidos()[0].Propuesto, "-1");
    // The start is stored as the stored minimum plus 0.001, not as the typed -1, hence the exact
    // comparison with -1.001 + 0.001.
    EXPECT_EQ(w.ValoresEditados()[1], -1.001 + 0.001);
    EXPECT_NEAR(w.ValoresEditados()[24], 1, 1e-12);
}

TEST_F(FrmSecuenciaEntradaTest, AleatoriaYCancelarNoCambiaNada) {
    const Entrada antes = X();
    w.show();
    // The fixed seed makes the generated values repeatable. The test checks only that each one
    // lies in [-0.001, 9.999] and that two neighbours differ.
    AleatorioFijo semilla(7u);
    GuionMensajes mensajes;
    mensajes.Esperar(kPregunta, MB_OK_CANCELAR + MB_PREGUNTA, "¡Atención!", RES_ACEPTAR);
    w.ObotA->click();
    EXPECT_EQ(w.TxtNombre->text(), "ALEATORIA");
    EXPECT_EQ(w.LblSecuencia->text(), "Secuencia: ALEATORIA");
    EXPECT_EQ(w.SecuenciaEditada(), (Secuencia{QStringLiteral("ALEATORIA"), SEC_ALEATORIA}));
    const QList<double>& v = w.ValoresEditados();
    for (int i = 1; i <= 24; ++i) {
        EXPECT_GE(v[i], -0.001);
        EXPECT_LE(v[i], 9.999);
    }
    EXPECT_NE(v[1], v[2]);
    // Cancelar leaves the input, the file flag and the refresh list untouched.
    w.BotCancelar->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(X(), antes);
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
    EXPECT_TRUE(ventanas.Refrescadas.isEmpty());
}

TEST_F(FrmSecuenciaEntradaTest, CambiarUnEstadoEnLosLimitesGuardados) {
    w.show();
    // With no state chosen, Enter changes nothing.
    Teclear("3");
    EXPECT_EQ(w.ValoresEditados()[1], 1 / 2.4);

    Elegir(3);
    EXPECT_EQ(w.TxtValor->text(), "1,25");
    EXPECT_EQ(UltimoPunto(*w.PBoxGrafico).Color, Colores::Rojo); // the chosen state marked
    Teclear("10,0005"); // within the stored universe, beyond the shown one
    EXPECT_EQ(w.ValoresEditados()[3], 10.0005);
    EXPECT_EQ(Lista()[2], "V(3) = 10,0005");
    // Applying a value rebuilds the list and clears the choice, so EstadoElegido returns 0.
    EXPECT_EQ(w.EstadoElegido(), 0);
    // The list was rebuilt: a second Enter changes nothing until a state is chosen again.
    Teclear("4");
    EXPECT_EQ(w.ValoresEditados()[3], 10.0005);

    Elegir(4);
    // Two warnings are scripted: one for 10,002, which is beyond the stored maximum, and one for
    // the text x applied through BotAplicar.
    GuionMensajes mensajes;
    mensajes.Esperar("¡Debe introducir un valor numérico entre los límites del dominio!",
                     MB_OK + MB_EXCLAMACION, "¡Atención!", RES_ACEPTAR);
    mensajes.Esperar("¡Debe introducir un valor numérico entre los límites del dominio!",
                     MB_OK + MB_EXCLAMACION, "¡Atención!", RES_ACEPTAR);
    Teclear("10,002");
    // After a rejection, the box gets back the state's stored value 4 / 2.4 at full precision.
    EXPECT_EQ(w.TxtValor->text(), "1,66666666666667"); // the value back, unrounded
    w.TxtValor->setText("x");
    w.BotAplicar->click();
    EXPECT_EQ(w.ValoresEditados()[4], 4 / 2.4);
    // The kind of the sequence stays; the name is the box's.
    EXPECT_EQ(w.SecuenciaEditada().Tipo, SEC_OTRA);
}

TEST_F(FrmSecuenciaEntradaTest, AceptarConElNombreVacioGuardaElDeTrabajo) {
    w.show();
    Elegir(1);
    Teclear("7");
    // With the name box empty, Aceptar keeps the working name MIA instead of storing an empty
    // name.
    w.TxtNombre->clear();
    w.BotAceptar->click();
    EXPECT_EQ(X().Secuencia.Nombre, "MIA");
    EXPECT_EQ(X().VCrisps[1], 7);
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);

    // Accepting without a change marks nothing.
    Kernel::ArchivoActual.Modificado = false;
    w.show();
    w.BotAceptar->click();
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
    // A typed name is taken by "Aceptar".
    w.show();
    // The surrounding spaces are trimmed before the name is stored.
    w.TxtNombre->setText("  RAMPA ");
    w.BotAceptar->click();
    EXPECT_EQ(X().Secuencia.Nombre, "RAMPA");
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
}

TEST_F(FrmSecuenciaEntradaTest, LaCajaDeCierreNoEscribeYRefrescaLaVentanaDeLaEntrada) {
    const Entrada antes = X();
    w.show();
    Elegir(1);
    Teclear("7");
    // The close box discards the edit of state 1 and asks for a refresh of input 1's window.
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(X(), antes);
    EXPECT_EQ(ventanas.Refrescadas, QList<int>{1});

    // From the sequence computation no variable window is refreshed.
    Kernel::DesdeCalculoSecuencia = true;
    w.show();
    w.close();
    EXPECT_EQ(ventanas.Refrescadas, QList<int>{1});
}
