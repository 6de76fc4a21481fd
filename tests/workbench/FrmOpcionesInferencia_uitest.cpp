#include "workbench/FrmOpcionesInferencia.h"

#include "common/ColocacionQt.h"
#include "engine/InferEngine.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"
#include "support/Dobles.h"
#include "support/Montajes.h"
#include "workbench/OpcionesOperadores.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace OpcionesOperadores;

namespace {

class GeneralFalsa : public VentanasPrograma {
public:
    void CargarArbolDatosGenerales() override { ++Reconstrucciones; }
    int Reconstrucciones = 0;
};

class FrmOpcionesInferenciaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::SistemaActual.MotorInferencia = Montajes::MotorEstandar();
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
    }
    static QStringList Items(const QTreeWidget* l) {
        QStringList r;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            r << l->topLevelItem(i)->text(0);
        return r;
    }
    static QStringList Marcados(const QTreeWidget* l) {
        QStringList r;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->checkState(0) == Qt::Checked)
                r << l->topLevelItem(i)->text(0);
        return r;
    }
    static QTreeWidgetItem* Item(const QTreeWidget* l, const QString& texto) {
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->text(0) == texto)
                return l->topLevelItem(i);
        return nullptr;
    }
    // A click on the item's text, as the user makes it.
    static void Pulsar(QTreeWidget* l, QTreeWidgetItem* i) {
        ASSERT_NE(i, nullptr);
        l->scrollToItem(i);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(i).center());
    }
    static QList<bool> OpcionesP(const FrmOpcionesInferencia& d) {
        return {d.OBotP0->isEnabled(), d.OBotP1->isEnabled(), d.OBotP2->isEnabled(),
                d.OBotP3->isEnabled()};
    }
    static const OperadoresInferencia& Motor() { return Kernel::SistemaActual.MotorInferencia; }
    GeneralFalsa ventanas;
};

} // namespace

TEST_F(FrmOpcionesInferenciaTest, AlAbrirMuestraLaComparacionYLosResumenes) {
    FrmOpcionesInferencia d(ventanas);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Opciones de Inferencia");
    EXPECT_EQ(d.LblSeleccionado->text(), QString::fromUtf8(" Op. COMPARACIÓN:"));
    EXPECT_TRUE(d.OBotDifuminacion->isChecked());
    EXPECT_TRUE(d.OBotDifuminacion->font().bold());
    EXPECT_FALSE(d.OBotAnd->font().bold());
    EXPECT_EQ(Items(d.LstOp), (QStringList{"Minimo"}));
    EXPECT_EQ(Marcados(d.LstOp), (QStringList{"Minimo"}));
    EXPECT_EQ(OpcionesP(d), (QList<bool>{false, false, false, false}));
    EXPECT_EQ(d.FormulaMostrada(), "TN_MINIMO");
    EXPECT_FALSE(d.PBoxEquation->pixmap().isNull());
    EXPECT_EQ(d.LblCom->text(), "Norma Triangular o T-Norma.");
    EXPECT_EQ(d.LblTipoDf->text(), "Minimo");
    EXPECT_EQ(d.LblTipoAnd->text(), "Minimo");
    EXPECT_EQ(d.LblTipoOr->text(), "Maximo");
    EXPECT_EQ(d.LblTipoImp->text(), "T-Minimo");
    EXPECT_EQ(d.LblTipoAg->text(), "Maximo");
    EXPECT_FALSE(d.HayCambios());
}

// Each operator of the AND and OR lists picked by a click: its code and starting p go into the
// copy, its p options, picture, comment and summary are shown; the system is not touched.
TEST_F(FrmOpcionesInferenciaTest, CadaOperadorOfrecidoTomaSuPInicialYSusOpciones) {
    FrmOpcionesInferencia d(ventanas);
    d.OpSeleccionado = FASE_AND;
    d.show();
    for (int fase : {FASE_AND, FASE_OR}) {
        d.BotonFase(fase)->click();
        ASSERT_EQ(Items(d.LstOp), NombresOfrecidos(fase));
        for (int codigo : CodigosOfrecidos(fase)) {
            const QString nombre = InferEngine::NombreOperadorTS(codigo);
            Pulsar(d.LstOp, Item(d.LstOp, nombre));
            const Operador& op = OperadorDeFase(d.CopiaOperadores(), fase);
            EXPECT_EQ(op.Codigo, codigo) << nombre.toStdString();
            EXPECT_EQ(op.P, PInicial(codigo)) << nombre.toStdString();
            EXPECT_EQ(Marcados(d.LstOp), QStringList{nombre});
            const OpcionesOperadores::OpcionesP p = OpcionesDeP(codigo);
            EXPECT_EQ(OpcionesP(d), (QList<bool>{p.P0, p.Activas, p.Activas, p.Activas}))
                << nombre.toStdString();
            if (p.Activas) {
                EXPECT_TRUE(d.BotonP(OpcionDeP(PInicial(codigo)))->isChecked());
            }
            EXPECT_EQ(d.FormulaMostrada(), InferEngine::FormulaOperadorTS(codigo));
            EXPECT_EQ(d.LblCom->text(), ComentarioOperadorTS(codigo));
            EXPECT_EQ(d.ResumenFase(fase)->text(), Resumen(op));
        }
    }
    EXPECT_TRUE(d.HayCambios());
    EXPECT_EQ(Motor(), Montajes::MotorEstandar());
}

TEST_F(FrmOpcionesInferenciaTest, ElOperadorActualNoCambiaNadaYUnaOpcionPCambiaP) {
    FrmOpcionesInferencia d(ventanas);
    d.OpSeleccionado = FASE_AND;
    d.show();
    Pulsar(d.LstOp, Item(d.LstOp, "Minimo"));
    EXPECT_FALSE(d.HayCambios());
    EXPECT_EQ(Marcados(d.LstOp), (QStringList{"Minimo"}));
    // A click on the tick box of another item changes it once, as a click on its text does.
    QTreeWidgetItem* hamacher = Item(d.LstOp, "Producto Hamacher");
    ASSERT_NE(hamacher, nullptr);
    hamacher->setCheckState(0, Qt::Checked); // what the list does with the user's tick
    EXPECT_EQ(d.CopiaOperadores().OpAND, (Operador{4, 0}));
    EXPECT_EQ(Marcados(d.LstOp), (QStringList{"Producto Hamacher"}));
    d.OBotP3->click();
    EXPECT_EQ(d.CopiaOperadores().OpAND, (Operador{4, 0.75}));
    EXPECT_EQ(d.LblTipoAnd->text(), "Producto Hamacher\np = 0,75");
    // Unticking the current operator ticks it again.
    hamacher->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Marcados(d.LstOp), (QStringList{"Producto Hamacher"}));
    EXPECT_EQ(d.CopiaOperadores().OpAND, (Operador{4, 0.75}));
}

TEST_F(FrmOpcionesInferenciaTest, AceptarEscribeLaCopiaYCancelarNo) {
    {
        FrmOpcionesInferencia d(ventanas);
        d.OpSeleccionado = FASE_OR;
        d.show();
        Pulsar(d.LstOp, Item(d.LstOp, "Suma Producto"));
        d.BotCancelar->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Motor(), Montajes::MotorEstandar());
        EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
        // The next opening shows the system's operators again, on the phase viewed last.
        d.show();
        EXPECT_EQ(d.LblSeleccionado->text(), " Op. OR:");
        EXPECT_EQ(Marcados(d.LstOp), (QStringList{"Maximo"}));
        EXPECT_EQ(d.LblTipoOr->text(), "Maximo");
        Pulsar(d.LstOp, Item(d.LstOp, "S-Familia Yager"));
        d.BotAceptar->click();
    }
    EXPECT_EQ(Motor().OpOR, (Operador{15, 0.25}));
    EXPECT_EQ(ventanas.Reconstrucciones, 1);
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
}

TEST_F(FrmOpcionesInferenciaTest, AceptarSinCambiosMarcaElArchivoSinReconstruir) {
    FrmOpcionesInferencia d(ventanas);
    d.show();
    d.BotAceptar->click();
    EXPECT_EQ(Motor(), Montajes::MotorEstandar());
    EXPECT_EQ(ventanas.Reconstrucciones, 0);
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
    // A p option in the implication phase counts as a change: the same block is written.
    // (The options stay as the OR phase, shown last in the summary, left them.)
    Kernel::ArchivoActual.Modificado = false;
    Kernel::SistemaActual.MotorInferencia.OpOR = {13, 0.25};
    const OperadoresInferencia antes = Motor();
    d.OpSeleccionado = FASE_IMPLICACION;
    d.show();
    EXPECT_EQ(Items(d.LstOp), (QStringList{"T-Minimo"}));
    ASSERT_TRUE(d.OBotP2->isEnabled());
    d.OBotP2->click();
    EXPECT_TRUE(d.HayCambios());
    d.BotAceptar->click();
    EXPECT_EQ(Motor(), antes);
    EXPECT_EQ(ventanas.Reconstrucciones, 1);
}

TEST_F(FrmOpcionesInferenciaTest, LaCajaDeCierrePreguntaSoloConCambios) {
    FrmOpcionesInferencia d(ventanas);
    d.OpSeleccionado = FASE_AND;
    d.show();
    d.close(); // no change: no question (an unexpected box fails the test)
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.OpSeleccionado, FASE_COMPARACION); // the next opening starts over
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);

    const QString pregunta = QStringLiteral("¿Desea guardar los cambios realizados?");
    const int estilo = Plataforma::MB_SI_NO + Plataforma::MB_EXCLAMACION;
    GuionMensajes mensajes;
    mensajes.Esperar(pregunta, estilo, QStringLiteral("¡Atención!"), Plataforma::RES_NO)
        .Esperar(pregunta, estilo, QStringLiteral("¡Atención!"), Plataforma::RES_SI);
    d.OpSeleccionado = FASE_AND;
    d.show();
    Pulsar(d.LstOp, Item(d.LstOp, "Producto Einstein"));
    d.close();
    EXPECT_EQ(Motor(), Montajes::MotorEstandar());
    EXPECT_FALSE(Kernel::ArchivoActual.Modificado);
    d.OpSeleccionado = FASE_AND;
    d.show();
    Pulsar(d.LstOp, Item(d.LstOp, "Producto Einstein"));
    d.close();
    EXPECT_EQ(Motor().OpAND, (Operador{8, 0}));
    EXPECT_EQ(ventanas.Reconstrucciones, 1);
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
    EXPECT_EQ(mensajes.Pendientes(), 0);
}

// Hidden by "Cancelar" the dialog stays where the user put it; closed from its close box it
// opens again as a freshly loaded one, centred.
TEST_F(FrmOpcionesInferenciaTest, TrasLaCajaDeCierreVuelveCentrado) {
    Colocacion::FijarAreaPantalla(QRect(0, 0, 1600, 1000));
    FrmOpcionesInferencia d(ventanas);
    d.show();
    const QPoint centrado = d.pos();
    const QPoint movido = centrado + QPoint(40, 30);
    d.move(movido);
    d.BotCancelar->click();
    d.show();
    EXPECT_EQ(d.pos(), movido);
    d.close();
    d.show();
    const QSize tam = d.frameGeometry().size();
    EXPECT_EQ(d.frameGeometry().topLeft(),
              QPoint((1600 - tam.width()) / 2, (1000 - tam.height()) / 2));
    d.hide();
    Colocacion::FijarAreaPantalla(QRect());
}

// Operators a file may carry that the phases do not offer: nothing is ticked, the operator is
// shown all the same, and a summary is written only for an operator of the phase's kind.
TEST_F(FrmOpcionesInferenciaTest, UnOperadorDeArchivoFueraDeLaLista) {
    OperadoresInferencia& m = Kernel::SistemaActual.MotorInferencia;
    m.OpDifuminacion = {1, 0}; // a t-norm other than "Minimo"
    m.OpAND = {12, 0};         // an s-norm as AND
    m.OpImplicacion = 11;      // "R-Godel"
    m.OpOR = {13, 0.3};        // a p no option has
    FrmOpcionesInferencia d(ventanas);
    d.show();
    EXPECT_TRUE(Marcados(d.LstOp).isEmpty());
    EXPECT_EQ(d.LblTipoDf->text(), "Producto Algebraico");
    EXPECT_EQ(d.FormulaMostrada(), "TN_PRODUCTO");
    EXPECT_EQ(d.LblTipoAnd->text(), "Tipo Op. AND"); // keeps its designed caption
    EXPECT_EQ(d.LblTipoImp->text(), "R-Godel");
    EXPECT_EQ(d.LblTipoOr->text(), "Suma Acotada\np = 0,3");

    d.BotonFase(FASE_AND)->click();
    EXPECT_TRUE(Marcados(d.LstOp).isEmpty());
    EXPECT_EQ(d.FormulaMostrada(), "SN_SUMA_DRASTICA");
    EXPECT_EQ(d.LblTipoAnd->text(), "Tipo Op. AND");
    d.BotonFase(FASE_IMPLICACION)->click();
    EXPECT_TRUE(Marcados(d.LstOp).isEmpty());
    EXPECT_EQ(d.LblCom->text(), ComentarioImplicacion(11));
    d.BotonFase(FASE_OR)->click();
    EXPECT_EQ(Marcados(d.LstOp), (QStringList{"Suma Acotada"}));
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(d.BotonP(k)->isChecked()) << k;
    EXPECT_FALSE(d.HayCambios());
    d.BotCancelar->click();
    EXPECT_EQ(m.OpAND, (Operador{12, 0}));
}

TEST_F(FrmOpcionesInferenciaTest, CadaDibujoQueMuestraElDialogoEstaIncluido) {
    for (int c : InferEngine::CodigosOperadorTS())
        EXPECT_TRUE(Recursos::ExisteFormula(FormulaOperadorTS(c))) << c;
    for (int c : {40, 41, 42})
        EXPECT_TRUE(Recursos::ExisteFormula(FormulaImplicacion(c))) << c;
    for (int f = 0; f < NumFases; ++f) {
        EXPECT_TRUE(Recursos::ExisteIcono(Datos(f).ClaveImagen)) << f;
        EXPECT_TRUE(Recursos::ExisteIcono(Datos(f).IconoLista)) << f;
    }
    for (const char* clave : {"NADA", "E", "S", "N"})
        EXPECT_TRUE(Recursos::ExisteIcono(QString::fromLatin1(clave))) << clave;
}
