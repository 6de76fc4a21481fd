/*
 * Checks the output sequence window, which shows an output's 24 computed states read-only and
 * marks the chosen state with a red point. The list rounds the values while the plot uses them
 * unrounded. The fixture sets POTENCIA on [-10, 10] with every state at 2.5, index 7 at 1.23456,
 * and index 0 at 9, which is not listed.
 */
#include "workbench/FrmSecuenciaSalida.h"

#include "common/AreaDibujoWidget.h"
#include "engine/Construccion.h"
#include "model/Kernel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace Construccion;

namespace {

class FrmSecuenciaSalidaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sistema s;
        s.Salidas = {UnaSalida("OTRA", 0, 1, {}), UnaSalida("POTENCIA", -10, 10, {})};
        s.Salidas[1].UndSigla = QStringLiteral("kW");
        // There are 25 values: index 0 is not a state, and indices 1 to 24 are states 1 to 24, so
        // list item 6 shows index 7.
        s.Salidas[1].VCrisps = QList<double>(25, 2.5);
        s.Salidas[1].VCrisps[0] = 9;
        s.Salidas[1].VCrisps[7] = 1.23456;
        Kernel::SistemaActual = s;
    }
    void TearDown() override { Kernel::SistemaActual = Sistema{}; }
    // Collects the lines of one colour in drawing order, so index 6 is the line that starts at
    // state 7.
    static QList<const OperacionDibujo*> Lineas(const AreaDibujo& a, ColorDibujo c) {
        QList<const OperacionDibujo*> r;
        for (const OperacionDibujo& o : a.Operaciones())
            if (o.Tipo == OperacionDibujo::Linea && o.Color == c)
                r.append(&o);
        return r;
    }
};

} // namespace

TEST_F(FrmSecuenciaSalidaTest, MuestraLosResultadosRedondeadosYMarcaElEstadoElegido) {
    FrmSecuenciaSalida w;
    w.IdSalida = 1;
    w.show();
    EXPECT_EQ(w.windowTitle(), " Secuencia de datos de salida");
    EXPECT_EQ(w.LblVariable->text(), "POTENCIA [kW]");
    EXPECT_EQ(w.LblMin->text(), "-10");
    EXPECT_EQ(w.LblMax->text(), "10");
    EXPECT_EQ(w.LblEstados->text(), "Estados: 24");
    EXPECT_TRUE(w.LblSecuencia->text().isEmpty());
    ASSERT_EQ(w.LstValores->count(), 24);
    EXPECT_EQ(w.LstValores->item(0)->text(), "V(1) = 2,5");
    EXPECT_EQ(w.LstValores->item(6)->text(), "V(7) = 1,2346");
    EXPECT_TRUE(w.TxtValor->isReadOnly());
    // The plot uses the values unrounded.
    const auto lineas = Lineas(*w.PBoxGrafico, Colores::Verde);
    ASSERT_EQ(lineas.size(), 23);
    EXPECT_EQ(lineas[6]->Y1, 1.23456);
    EXPECT_EQ(lineas[0]->Y1, lineas[0]->Y2); // equal states: a flat stretch

    // Choosing row 6 puts the rounded value in the box and appends a red point at the unrounded
    // height as the last operation.
    w.LstValores->setCurrentRow(6);
    EXPECT_EQ(w.TxtValor->text(), "1,2346");
    const OperacionDibujo marca = w.PBoxGrafico->Operaciones().last();
    EXPECT_EQ(marca.Tipo, OperacionDibujo::Punto);
    EXPECT_EQ(marca.Color, Colores::Rojo);
    EXPECT_EQ(marca.Y1, 1.23456);

    // A new showing reloads from the output and marks nothing.
    w.close();
    Kernel::SistemaActual.Salidas[1].VCrisps[1] = 4;
    w.show();
    EXPECT_EQ(w.LstValores->item(0)->text(), "V(1) = 4");
    EXPECT_TRUE(w.TxtValor->text().isEmpty());
    EXPECT_EQ(w.LstValores->currentRow(), -1);
    EXPECT_NE(w.PBoxGrafico->Operaciones().last().Color, Colores::Rojo);
}
