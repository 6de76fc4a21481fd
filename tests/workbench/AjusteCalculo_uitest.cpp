// The output computation window on a small and a large screen and with a large font, with
// texts as long as a system can give them: a universe bound of 309 digits, a value of 15
// significant digits, names of 40 characters and the longest defuzzifier name. The window
// stays inside the screen and keeps its size while the shown input and output change.
#include "common/TextoElididoWidget.h"
#include "engine/Construccion.h"
#include "model/Kernel.h"
#include "support/Dobles.h"
#include "support/ui/Capturas.h"
#include "workbench/FrmCalcularSalidas.h"
#include "workbench/FrmOpcionesInferencia.h"
#include "workbench/OpcionesOperadores.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace Construccion;

namespace {

class AjusteCalculo : public ::testing::Test {
protected:
    void SetUp() override {
        // Numbers shown with the decimal comma of the program's locale.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        Sistema s;
        s.MotorInferencia = MotorEstandar();
        const QByteArray largo(40, 'N');
        s.Entradas = {UnaEntrada("X", 0, 10, 2.5, {Triangulo("A", 0, 5, 10)}),
                      UnaEntrada(largo.constData(), -1e308, 1e308, -3.33333333333333,
                                 {Triangulo("C", -1e308, 0, 1e308)})};
        s.Salidas = {UnaSalida("Y", 0, 10, {Triangulo("B", 0, 4, 10)}, 0),
                     UnaSalida(largo.constData(), 0, 1, {Triangulo("D", 0, 0.5, 1)}, 110)};
        s.Reglas = {Si({Term("X", "A")}, Term("Y", "B")),
                    Si({Term(largo.constData(), "C")}, Term(largo.constData(), "D"))};
        Kernel::SistemaActual = s;
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
        QLocale::setDefault(localeAntes);
    }
    const QLocale localeAntes;
    VentanasPrograma ventanas;
};

} // namespace

TEST_F(AjusteCalculo, TextosLargosSinCrecerNiSalirDeLaPantalla) {
    ConAmbasLetras([this](const QString& letra) {
        for (const QSize& tam : PantallasDePrueba()) {
            PantallaSimulada pantalla(tam);
            FrmCalcularSalidas w(ventanas);
            w.show();
            QApplication::processEvents();
            const QSize tamano = w.size();
            for (int e = 0; e < w.LstEntradas->topLevelItemCount(); ++e) {
                w.LstEntradas_ItemClick(w.LstEntradas->topLevelItem(e));
                for (int s = 0; s < w.LstSalidas->topLevelItemCount(); ++s) {
                    w.LstSalidas_ItemClick(w.LstSalidas->topLevelItem(s));
                    QApplication::processEvents();
                    const QString nombre =
                        QStringLiteral("FrmCalcularSalidas-E%1S%2%3").arg(e).arg(s).arg(letra);
                    EXPECT_TRUE(Ajusta(&w, nombre));
                    EXPECT_EQ(w.size(), tamano) << nombre.toStdString();
                }
            }
            // The bound of 309 digits: its caption shows its start, and the whole in its help.
            EXPECT_TRUE(w.LblMin->text().startsWith(QStringLiteral("MIN: -1000000")));
            // Shortened: the fit check has seen its tool tip give the whole text.
            auto* min = qobject_cast<TextoElididoWidget*>(w.LblMin);
            ASSERT_NE(min, nullptr);
            EXPECT_NE(min->TextoVisible(), min->text());
            EXPECT_EQ(w.TboxValor->text(), QStringLiteral("-3,33333333333333"));
        }
    });
}

// The operator dialog through every phase and every operator it offers: it fits, and choosing
// never changes its size.
TEST_F(AjusteCalculo, LasOpcionesDeInferenciaNoCambianDeTamano) {
    ConAmbasLetras([this](const QString& letra) {
        for (const QSize& tam : PantallasDePrueba()) {
            PantallaSimulada pantalla(tam);
            FrmOpcionesInferencia d(ventanas);
            d.show();
            QApplication::processEvents();
            const QSize tamano = d.size();
            for (int f = 0; f < OpcionesOperadores::NumFases; ++f) {
                d.OBotFase_Click(f);
                for (int k = 0; k < d.LstOp->topLevelItemCount(); ++k) {
                    d.LstOp_ItemClick(d.LstOp->topLevelItem(k));
                    QApplication::processEvents();
                    const QString nombre =
                        QStringLiteral("FrmOpcionesInferencia-F%1O%2%3").arg(f).arg(k).arg(letra);
                    EXPECT_EQ(d.size(), tamano) << nombre.toStdString();
                    if (k == 0 || k + 1 == d.LstOp->topLevelItemCount()) {
                        EXPECT_TRUE(Ajusta(&d, nombre));
                    }
                }
            }
            d.BotCancelar_Click();
        }
    });
}
