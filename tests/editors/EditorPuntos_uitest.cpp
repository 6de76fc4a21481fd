/*
 * Exercises point editing in the input editor and the dialog that adds an extended point: choosing
 * corners and extended points by mouse or keyboard, moving them within their limits, applying,
 * deleting and restoring them, and checking that a pick never carries over to another input or
 * system. Ejemplo builds a system of two identical inputs whose second set is an extended
 * trapezoid 0, 4, 6, 10 with one extended point (2, 0.5). Most tests queue a handler with
 * AlAparecerModal and then open the editor, so every check runs while it is modal, and
 * GuionMensajes scripts the message boxes expected. The PuntoYSistema fixture instead drives the
 * whole MDI shell over files written to a temporary directory.
 */
#include "editors/FrmEntradaModificar.h"
#include "editors/FrmNuevoPExtendido.h"
#include "editors/FrmSalidaModificar.h"
#include "editors/UpDownWidget.h"
#include "editors/VentanasEditoresQt.h"
#include "support/VentanasPrueba.h"

#include "common/AreaDibujoWidget.h"
#include "common/Plataforma.h"
#include "files/Files.h"
#include "model/Kernel.h"
#include "model/Points.h"
#include "shell/FrmMdi.h"
#include "shell/SubMain.h"
#include "support/Dobles.h"
#include "support/Montajes.h"
#include "support/ui/Modales.h"
#include "windows/FrmEntrada.h"
#include "windows/VentanasVariablesQt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using Montajes::Conjunto;

namespace {

// Both inputs are copies, so the same set and point keys exist in each and only the input index
// tells them apart; extended points are held as a flat list of x, y pairs.
Sistema Ejemplo() {
    Sistema s;
    Entrada e;
    e.Nombre = "NIVEL";
    e.UniversoDiscurso = {-0.001, 10.001};
    e.Difusor.Tipo = DF_TRAPECIO_EXTENDIDO;
    e.Difusor.PBasicos = {-2, -1, 1, 2};
    e.Difusor.PExtendidos = {-1.5, 0.5};
    e.ConjDifusos = {Conjunto("BAJO", CD_TRAPECIO, 1, 2, 3, 4),
                     Conjunto("ALTO", CD_TRAPECIO_EXTENDIDO, 0, 4, 6, 10, {2, 0.5})};
    e.VCrisps = QList<double>(25, 5.0);
    Entrada otra = e;
    otra.Nombre = "OTRA";
    s.Entradas = {e, otra};
    return s;
}

// Row texts in list order, in the key->(x:y) form with decimal commas.
QStringList Textos(QTreeWidget* l) {
    QStringList t;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        t << l->topLevelItem(i)->text(0);
    return t;
}

// Finds the row by the key stored under Qt::UserRole rather than by its visible text, makes it
// current and clicks its centre; when no row has the key the test records a failure but goes on.
void Clic(QTreeWidget* l, const QString& clave) {
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = l->topLevelItem(i);
        if (it->data(0, Qt::UserRole).toString() == clave) {
            l->setCurrentItem(it);
            const QRect r = l->visualItemRect(it);
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
            return;
        }
    }
    ADD_FAILURE() << "sin elemento " << clave.toStdString();
}

// Selecting everything first makes the typed text replace the box's content instead of adding to
// it.
void Teclear(QLineEdit* caja, const QString& texto) {
    caja->selectAll();
    QTest::keyClicks(caja, texto);
}

class EditorPuntos : public ::testing::Test {
protected:
    // Clearing the window lists and options and marking a file as open gives each test the same
    // starting state.
    void SetUp() override {
        Kernel::SistemaActual = Ejemplo();
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
        Kernel::VentanasEntrada.clear();
        Kernel::VentanasSalida.clear();
        SubMain::OpcionesActuales = Opciones{};
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
    }
    // The handler is queued before ModificarEntrada opens the editor for input Id, tab Clave and
    // set Conj; the editor is closed afterwards only if Accion left it visible, so an Accion that
    // closes it itself also works.
    void EnEntrada(int Id, const QString& Clave, int Conj,
                   std::function<void(FrmEntradaModificar*)> Accion) {
        AlAparecerModal([Accion](QWidget* w) {
            auto* f = qobject_cast<FrmEntradaModificar*>(w);
            ASSERT_NE(f, nullptr);
            Accion(f);
            if (f->isVisible())
                f->close();
        });
        VentanasDePrueba().ModificarEntrada(Id, Clave, Conj);
    }
    // Set i of the first input, read from the kernel so it shows what has really been written.
    const ConjuntoDifuso& Conj(int i) { return Kernel::SistemaActual.Entradas[0].ConjDifusos[i]; }

    VentanasEditoresQt parte{VentanasDePrueba()};
    GuionMensajes mensajes;
};

} // namespace

TEST_F(EditorPuntos, UnPuntoSeEligeSeMueveYSeAplica) {
    EnEntrada(0, "C", 0, [this](FrmEntradaModificar* f) {
        EXPECT_EQ(Textos(f->LstPBConjDif),
                  QStringList({"A->(1:0)", "B->(2:1)", "C->(3:1)", "D->(4:0)"}));
        EXPECT_FALSE(f->BotAñadirPECD->isEnabled());
        Clic(f->LstPBConjDif, "C");
        EXPECT_EQ(f->CoordCD->text(), "C");
        EXPECT_EQ(f->TxtCD_X->text(), "3");
        EXPECT_EQ(f->TxtCD_Y->text(), "1");
        // The limits are the neighbours B at 2 and D at 4 moved inward by 0.001, so C can never
        // reach or pass them.
        EXPECT_EQ(f->LblCDXmin->text(), "X MIN: 2,001");
        EXPECT_EQ(f->LblCDXmax->text(), "X MÁX: 3,999");
        EXPECT_TRUE(f->BotAplicarCD->isEnabled());
        EXPECT_FALSE(f->TxtCD_Y->isEnabled());
        // Up arrow: step 0.5 of the limits' width, within the upper limit.
        f->UDCD_X->BotArriba->click();
        EXPECT_EQ(f->TxtCD_X->text(), "3,5");
        EXPECT_EQ(f->LblFIncrementoCD->text(), "Incr.: +/- 0,5");
        f->UDCD_X->BotArriba->click();
        // 3.5 plus 0.5 would give 4, so the step stops at the upper limit 3.999.
        EXPECT_EQ(f->TxtCD_X->text(), "3,999");
        // Typed beyond the limit: refused silently, the box shows the point again, and nothing
        // is written (the arrows only proposed 3.999).
        Teclear(f->TxtCD_X, "4,5");
        f->BotAplicarCD->click();
        EXPECT_EQ(f->TxtCD_X->text(), "3,999");
        EXPECT_EQ(Conj(0).PBasicos[2], 3);
        Teclear(f->TxtCD_X, "2,5");
        f->BotAplicarCD->click();
        // 2.5 lies inside [2.001, 3.999], so it is written and the row text follows it.
        EXPECT_EQ(Conj(0).PBasicos, (std::array<double, 4>{1, 2, 2.5, 4}));
        EXPECT_EQ(Textos(f->LstPBConjDif)[2], "C->(2,5:1)");
        // The point stays selected after the reload.
        EXPECT_TRUE(f->BotAplicarCD->isEnabled());
        EXPECT_EQ(f->TxtCD_X->text(), "2,5");
    });
}

TEST_F(EditorPuntos, UnaSeleccionDeOtroConjuntoOVariableNoSeEscribe) {
    // B of input 0 picked and the editor closed without applying.
    EnEntrada(0, "C", 0, [](FrmEntradaModificar* f) { Clic(f->LstPBConjDif, "B"); });
    const Sistema antes = Kernel::SistemaActual;
    // Opened again for the other input: the old point is dropped as the tab shows, and
    // "Aplicar" has nothing to write.
    EnEntrada(1, "C", 0, [](FrmEntradaModificar* f) {
        EXPECT_FALSE(f->BotAplicarCD->isEnabled());
        EXPECT_TRUE(f->TxtCD_X->text().isEmpty());
        EXPECT_EQ(f->LblCDXmin->text(), "X MIN:");
        f->BotAplicarCD->click();
    });
    EXPECT_EQ(Kernel::SistemaActual, antes);
    // A point of the fuzzifier clears the set tab's boxes: one point at a time.
    EnEntrada(0, "C", 0, [](FrmEntradaModificar* f) {
        Clic(f->LstPBConjDif, "B");
        f->SeleccionarPestana("D");
        Clic(f->LstPBDifusor, "B");
        EXPECT_TRUE(f->BotAplicarD->isEnabled());
        EXPECT_FALSE(f->BotAplicarCD->isEnabled());
        // The fuzzifier's extended point at -1.5 lies between A at -2 and B at -1, so B's lower
        // limit is -1.5 + 0.001.
        EXPECT_EQ(f->LblDXmin->text(), "X MIN: -1,499");
    });
}

TEST_F(EditorPuntos, PuntosExtendidosSeAnadenEliminanYRestauran) {
    // Only the last restore below should raise this message; Pendientes at the end checks that it
    // was consumed.
    mensajes.Esperar("El punto extendido solo puede restaurarse en un Trapecio Extendido.",
                     Plataforma::MB_OK + Plataforma::MB_EXCLAMACION, "P.Extendido no válido",
                     Plataforma::RES_ACEPTAR);
    EnEntrada(0, "C", 1, [this](FrmEntradaModificar* f) {
        EXPECT_EQ(Textos(f->LstPEConjDif), QStringList({"E0->(2:0,5)"}));
        EXPECT_TRUE(f->BotAñadirPECD->isEnabled());
        // Added through the dialog: (8, 0.25) on the falling side.
        AlAparecerModal([](QWidget* w) {
            auto* d = qobject_cast<FrmNuevoPExtendido*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->LblEntre->text(), "X entre [A,B]");
            // The proposed X starts between A at 0 and B at 4, as the label says.
            EXPECT_GE(d->XNuevo, 0);
            EXPECT_LE(d->XNuevo, 4);
            // The mirror of (2, 0.5) about 5 is (8, 0.5).
            ASSERT_EQ(d->LstPtoSimetricos->count(), 2);
            Teclear(d->Txt_X, "8");
            Teclear(d->Txt_Y, "0,25");
            d->BotAceptar->click();
        });
        f->BotAñadirPECD->click();
        // Points stay ordered by x, and each row key follows the index of its x in the flat list,
        // hence E0 and E2.
        EXPECT_EQ(Conj(1).PExtendidos, QList<double>({2, 0.5, 8, 0.25}));
        EXPECT_EQ(Textos(f->LstPEConjDif), QStringList({"E0->(2:0,5)", "E2->(8:0,25)"}));

        Clic(f->LstPEConjDif, "E0");
        EXPECT_TRUE(f->BotEliminarPECD->isEnabled());
        EXPECT_TRUE(f->TxtCD_Y->isEnabled());
        EXPECT_EQ(f->CoordCD->text(), "E0");
        f->BotEliminarPECD->click();
        EXPECT_EQ(Conj(1).PExtendidos, QList<double>({8, 0.25}));
        EXPECT_FALSE(f->BotAplicarCD->isEnabled());
        ASSERT_TRUE(f->BotDeshacerEPECD->isEnabled());
        f->BotDeshacerEPECD->click();
        EXPECT_EQ(Conj(1).PExtendidos, QList<double>({2, 0.5, 8, 0.25}));
        EXPECT_FALSE(f->BotDeshacerEPECD->isEnabled());

        // A kept point is not put into a shape that shows no extended points.
        Clic(f->LstPEConjDif, "E0");
        f->BotEliminarPECD->click();
        // The kind is changed straight in the kernel behind the editor, so the undo meets a shape
        // without extended points and answers with the expected message.
        Kernel::SistemaActual.Entradas[0].ConjDifusos[1].Tipo = CD_TRAPECIO;
        f->BotDeshacerEPECD->click();
        EXPECT_EQ(Conj(1).PExtendidos, QList<double>({8, 0.25}));
    });
    EXPECT_EQ(mensajes.Pendientes(), 0);
}

// "Eliminar" deletes the extended point selected, and only while one is.
TEST_F(EditorPuntos, EliminarSigueAlPuntoExtendidoElegido) {
    EnEntrada(0, "C", 1, [this](FrmEntradaModificar* f) {
        Clic(f->LstPEConjDif, "E0");
        ASSERT_TRUE(f->BotEliminarPECD->isEnabled());
        // A corner chosen next: no extended point is selected or highlighted any more.
        Clic(f->LstPBConjDif, "B");
        EXPECT_FALSE(f->BotEliminarPECD->isEnabled());
        EXPECT_TRUE(f->LstPEConjDif->selectedItems().isEmpty());
        // An extended point applied stays selected, highlighted and deletable.
        Clic(f->LstPEConjDif, "E0");
        EXPECT_TRUE(f->LstPBConjDif->selectedItems().isEmpty());
        Teclear(f->TxtCD_X, "2,5");
        f->BotAplicarCD->click();
        // Only X was typed; Y keeps 0.5.
        ASSERT_EQ(Conj(1).PExtendidos, QList<double>({2.5, 0.5}));
        EXPECT_EQ(f->CoordCD->text(), "E0");
        ASSERT_NE(f->LstPEConjDif->currentItem(), nullptr);
        EXPECT_EQ(f->LstPEConjDif->currentItem()->data(0, Qt::UserRole).toString(), "E0");
        EXPECT_TRUE(f->BotEliminarPECD->isEnabled());
        f->BotEliminarPECD->click();
        EXPECT_TRUE(Conj(1).PExtendidos.isEmpty());
    });
}

// The current row moved by the keyboard picks its point as a click does, in either list of
// either tab: one point highlighted, the boxes showing it, "Eliminar" only for an extended one.
TEST_F(EditorPuntos, LasFlechasDelTecladoEligenElPuntoComoUnClic) {
    EnEntrada(0, "C", 1, [](FrmEntradaModificar* f) {
        // Each step names the list given Down, the other list that must lose its selection, and
        // the label, box and delete button of that tab, with the key and X expected.
        const struct {
            QTreeWidget* Lista;
            QTreeWidget* Otra;
            QLabel* Letra;
            QLineEdit* X;
            QPushButton* Eliminar;
            const char* Clave;
            const char* TextoX;
        } pasos[] = {
            {f->LstPBConjDif, f->LstPEConjDif, f->CoordCD, f->TxtCD_X, f->BotEliminarPECD, "A",
             "0"},
            {f->LstPBConjDif, f->LstPEConjDif, f->CoordCD, f->TxtCD_X, f->BotEliminarPECD, "B",
             "4"},
            {f->LstPEConjDif, f->LstPBConjDif, f->CoordCD, f->TxtCD_X, f->BotEliminarPECD, "E0",
             "2"},
            {f->LstPEDifusor, f->LstPBDifusor, f->CoordD, f->TxtD_X, f->BotEliminarPED, "E0",
             "-1,5"},
            {f->LstPBDifusor, f->LstPEDifusor, f->CoordD, f->TxtD_X, f->BotEliminarPED, "A", "-2"},
        };
        // E0 of the set picked first, as in a click.
        Clic(f->LstPEConjDif, "E0");
        for (const auto& p : pasos) {
            // The fuzzifier lists are on tab D, which is shown before they take keys; the last
            // step stays on it.
            if (p.Lista == f->LstPEDifusor)
                f->SeleccionarPestana("D");
            // The expected keys run A then B in the set's corner list, E0 in each one-row extended
            // list, and A at -2 in the fuzzifier's corners.
            QTest::keyClick(p.Lista, Qt::Key_Down);
            const QString clave = QString::fromLatin1(p.Clave);
            ASSERT_EQ(p.Lista->selectedItems().size(), 1) << p.Clave;
            EXPECT_EQ(p.Lista->selectedItems().first()->data(0, Qt::UserRole).toString(), clave);
            EXPECT_TRUE(p.Otra->selectedItems().isEmpty()) << p.Clave;
            EXPECT_EQ(p.Letra->text(), clave);
            EXPECT_EQ(p.X->text(), p.TextoX) << p.Clave;
            // Only keys starting with E, the extended points, may enable deleting.
            EXPECT_EQ(p.Eliminar->isEnabled(), clave.startsWith(u'E')) << p.Clave;
        }
    });
}

// The fuzzifier's kept point offered to a shape without extended points: the message says
// why under a title that fits it. The restore buttons name what they restore.
TEST_F(EditorPuntos, RestaurarEnUnDifusorSinPuntosExtendidos) {
    mensajes.Esperar("El punto extendido solo puede restaurarse en un Trapecio Extendido.",
                     Plataforma::MB_OK + Plataforma::MB_EXCLAMACION, "P.Extendido no válido",
                     Plataforma::RES_ACEPTAR);
    EnEntrada(0, "D", 0, [](FrmEntradaModificar* f) {
        EXPECT_EQ(f->BotDeshacerEPED->toolTip(), "Deshacer última eliminación P.Extendido");
        EXPECT_EQ(f->BotDeshacerEPECD->toolTip(), "Deshacer última eliminación P.Extendido");
        EXPECT_EQ(f->BotDeshacerECD->toolTip(), "Deshacer última eliminación C.Difuso");
        Clic(f->LstPEDifusor, "E0");
        f->BotEliminarPED->click();
        ASSERT_TRUE(Kernel::SistemaActual.Entradas[0].Difusor.PExtendidos.isEmpty());
        // The fuzzifier made a plain trapezoid in the kernel, so the kept point has nowhere to go
        // back to.
        Kernel::SistemaActual.Entradas[0].Difusor.Tipo = DF_TRAPECIO;
        f->BotDeshacerEPED->click();
        // The refused restore still uses up the kept point.
        EXPECT_FALSE(f->BotDeshacerEPED->isEnabled());
    });
    EXPECT_TRUE(Kernel::SistemaActual.Entradas[0].Difusor.PExtendidos.isEmpty());
    EXPECT_EQ(mensajes.Pendientes(), 0);
}

// Each mirror candidate picked is checked at once: its refusal shows, and a good one clears
// the message an earlier value left.
TEST_F(EditorPuntos, ElDialogoDePuntoNuevoCompruebaCadaSimetricoElegido) {
    // Set ALTO: A 0, B 4, C 6, D 10; the mirrors about 5 of (2, 0.5), (3, 0.7) and (8, 0.5)
    // are (8, 0.5), which exists, (7, 0.7), free, and (2, 0.5), which exists.
    Kernel::SistemaActual.Entradas[0].ConjDifusos[1].PExtendidos = {2, 0.5, 3, 0.7, 8, 0.5};
    // Both flags are set before the dialog is built on input 0, set 1, here without the editor
    // around it.
    Points::QEntrada = true;
    Points::QDifusor = false;
    FrmNuevoPExtendido d(0, 1);
    // Three extended points give four entries.
    ASSERT_EQ(d.LstPtoSimetricos->count(), 4);
    // X 4 is vertex B and is refused, leaving a message for the next pick to clear.
    Teclear(d.Txt_X, "4");
    d.BotAceptar->click();
    ASSERT_FALSE(d.LblMensaje->text().isEmpty());
    d.LstPtoSimetricos->setCurrentIndex(2);
    // The handler is called directly after moving the current index, standing for a click on that
    // entry.
    d.LstPtoSimetricos_Click(2);
    EXPECT_EQ(d.CoordPE->text(), " E (7 : 0,7) ");
    EXPECT_TRUE(d.LblMensaje->text().isEmpty()) << d.LblMensaje->text().toStdString();
    d.LstPtoSimetricos->setCurrentIndex(1);
    d.LstPtoSimetricos_Click(1);
    EXPECT_TRUE(d.LblMensaje->text().startsWith("El punto E(8:0,5) NO ES VÁLIDO pues"))
        << d.LblMensaje->text().toStdString();
    d.LstPtoSimetricos->setCurrentIndex(2);
    d.LstPtoSimetricos_Click(2);
    EXPECT_TRUE(d.LblMensaje->text().isEmpty());
    d.BotAceptar->click();
    // (7, 0.7) is inserted in x order between (3, 0.7) and (8, 0.5).
    EXPECT_EQ(Conj(1).PExtendidos, QList<double>({2, 0.5, 3, 0.7, 7, 0.7, 8, 0.5}));
}

TEST_F(EditorPuntos, ElDialogoDePuntoNuevoRechazaElNucleoYCancelarNoCambiaNada) {
    EnEntrada(0, "C", 1, [this](FrmEntradaModificar* f) {
        AlAparecerModal([](QWidget* w) {
            auto* d = qobject_cast<FrmNuevoPExtendido*>(w);
            ASSERT_NE(d, nullptr);
            // X 5 lies in the core between B at 4 and C at 6.
            Teclear(d->Txt_X, "5");
            d->BotAceptar->click();
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->LblEntre->text(), "X no válido");
            d->BotCancelar->click();
        });
        // A corner is picked first so that its clearing after the cancelled dialog can be checked.
        Clic(f->LstPBConjDif, "A");
        f->BotAñadirPECD->click();
        EXPECT_EQ(Conj(1).PExtendidos, QList<double>({2, 0.5}));
        // Cancelling still clears the coordinates.
        EXPECT_FALSE(f->BotAplicarCD->isEnabled());
    });
}

TEST_F(EditorPuntos, DesdeLaVentanaDeEntradaUnPuntoMovidoCambiaElDibujo) {
    // The input window opens inside this shown MDI area.
    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    VentanasVariablesQt variables(VentanasDePrueba(), &area);
    VentanasDePrueba().AbrirVentanaEntrada(0);
    auto* ventana = qobject_cast<FrmEntrada*>(Kernel::VentanasEntrada.value(0));
    ASSERT_NE(ventana, nullptr);
    // The x ends of each line drawn for the sets; 2.5 appears only once C of BAJO has moved there.
    auto xs = [ventana] {
        QList<double> x;
        for (const OperacionDibujo& op : ventana->PBoxConjDif->Operaciones())
            if (op.Tipo == OperacionDibujo::Linea)
                x << op.X1 << op.X2;
        return x;
    };
    ASSERT_FALSE(xs().contains(2.5));
    // Cleared so that its later value can only come from the edit.
    Kernel::ArchivoActual.Modificado = false;
    AlAparecerModal([](QWidget* w) {
        auto* f = qobject_cast<FrmEntradaModificar*>(w);
        ASSERT_NE(f, nullptr);
        f->SeleccionarPestana("C");
        Clic(f->LstPBConjDif, "C");
        Teclear(f->TxtCD_X, "2,5");
        f->BotAplicarCD->click();
        f->BotAceptar->click();
    });
    // The button opens the editor modally; the handler above does the edit and accepts.
    ventana->BotModParametros->click();
    EXPECT_DOUBLE_EQ(Kernel::SistemaActual.Entradas[0].ConjDifusos[0].PBasicos[2], 2.5);
    EXPECT_TRUE(xs().contains(2.5));
    EXPECT_TRUE(Kernel::ArchivoActual.Modificado);
}

TEST_F(EditorPuntos, ElDialogoDePuntoNuevoAvanzaSaltaElNucleoYOfreceSimetricos) {
    // Set ALTO: A 0, B 4, C 6, D 10 with (2, 0.5); the steps are 0.5 on both sides.
    Points::QEntrada = true;
    Points::QDifusor = false;
    // The previous generator is put back right after construction, so only this dialog's starting
    // point uses 0.9.
    auto anterior = Plataforma::InstalarAleatorio([] { return 0.9; });
    FrmNuevoPExtendido d(0, 1);
    Plataforma::InstalarAleatorio(anterior);
    EXPECT_DOUBLE_EQ(d.YNuevo, 0.9);
    // 3.6 is 0.9 of the way from A at 0 to B at 4.
    EXPECT_DOUBLE_EQ(d.XNuevo, 3.6);
    EXPECT_EQ(d.LblA->text(), "A: 0");
    EXPECT_EQ(d.CoordPE->text(), " E (3,6 : 0,9) ");
    // 3.6 + 0.5 = 4.1 falls in the core [4, 6], so X moves on to C at 6.
    d.UD_X->BotArriba->click();
    EXPECT_DOUBLE_EQ(d.XNuevo, 6); // the core is jumped
    EXPECT_EQ(d.LblEntre->text(), "X entre [C,D]");
    EXPECT_EQ(d.LblFIncremento->text(), "X Incr.: +/- 0,5");
    d.UD_Y->BotArriba->click();
    d.UD_Y->BotArriba->click();
    EXPECT_DOUBLE_EQ(d.YNuevo, 1.0);
    // The mirror of (2, 0.5) about 5.
    ASSERT_EQ(d.LstPtoSimetricos->count(), 2);
    // Index 1 holds the mirror; its text names the source point and its interval.
    EXPECT_EQ(d.LstPtoSimetricos->itemText(1), "E0->(2:0,5) entre [A,B]");
    d.LstPtoSimetricos->setCurrentIndex(1);
    d.LstPtoSimetricos_Click(1);
    EXPECT_DOUBLE_EQ(d.XNuevo, 8);
    EXPECT_DOUBLE_EQ(d.YNuevo, 0.5);
    EXPECT_EQ(d.Txt_X->text(), "8");
    d.BotAceptar->click();
    EXPECT_EQ(Conj(1).PExtendidos, QList<double>({2, 0.5, 8, 0.5}));
    // A point on a vertex is refused in the dialog, which stays open.
    FrmNuevoPExtendido otro(0, 1);
    otro.show();
    Teclear(otro.Txt_X, "4");
    otro.BotAceptar->click();
    EXPECT_TRUE(otro.isVisible());
    EXPECT_TRUE(otro.LblMensaje->text().contains("limitador"))
        << otro.LblMensaje->text().toStdString();
    // Still the two points written by the first dialog.
    EXPECT_EQ(Conj(1).PExtendidos.size(), 4);
}

namespace {

// The editor within the program: systems opened, closed and made new through the menus.
class PuntoYSistema : public ::testing::Test {
public:
    // Writes file A with the example and a standard inference engine, then file B with the first
    // input renamed, and shows the MDI shell over the test windows.
    void SetUp() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
        SubMain::OpcionesActuales = Opciones{};
        Sistema s = Ejemplo();
        s.MotorInferencia = Montajes::MotorEstandar();
        rutaA = datos.filePath(QStringLiteral("A.QOR"));
        rutaB = datos.filePath(QStringLiteral("B.QOR"));
        ASSERT_TRUE(Files::EscribirSistema(s, rutaA));
        // The same input under another name.
        s.Entradas[0].Nombre = "HUMEDAD";
        ASSERT_TRUE(Files::EscribirSistema(s, rutaB));
        mdi = std::make_unique<FrmMdi>(VentanasDePrueba());
        mdi->show();
    }
    void TearDown() override {
        // The shell is destroyed before the kernel is reset.
        mdi.reset();
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
    }
    // The file dialog is scripted to answer Ruta before the open action runs; the script lives
    // only for this call.
    void Abrir(const QString& Ruta) {
        GuionArchivos archivos;
        archivos.ResponderAbrir(Ruta);
        mdi->Accion(QStringLiteral("mnuArchivoAbrir"))->trigger();
    }
    // Opens set 1 of input 0 on tab C; an editor that Accion leaves open is ended with Aceptar,
    // not by closing.
    void EnConjunto1(std::function<void(FrmEntradaModificar*)> Accion) {
        AlAparecerModal([Accion](QWidget* w) {
            auto* f = qobject_cast<FrmEntradaModificar*>(w);
            ASSERT_NE(f, nullptr);
            Accion(f);
            if (f->isVisible())
                f->BotAceptar->click();
        });
        VentanasDePrueba().ModificarEntrada(0, "C", 1);
    }

    CarpetaProgramaTemporal programa;
    EsperaInstantanea espera;
    QTemporaryDir datos;
    QString rutaA, rutaB;
    VentanasEditoresQt parte{VentanasDePrueba()};
    std::unique_ptr<FrmMdi> mdi;
};

} // namespace

// A point picked, with the value typed for it, belongs to the system it was picked in: once
// that system is closed, another with the same input never shows it nor takes it.
TEST_F(PuntoYSistema, UnPuntoElegidoNoPasaAOtroSistema) {
    const struct {
        const char* Que;
        std::function<void(PuntoYSistema&)> Cambiar;
    } casos[] = {
        {"cerrar y abrir el mismo archivo",
         [](PuntoYSistema& t) {
             t.mdi->Accion(QStringLiteral("mnuArchivoCerrar"))->trigger();
             t.Abrir(t.rutaA);
         }},
        {"abrir otro archivo",
         [](PuntoYSistema& t) {
             // Opening while a system is open asks to close it first; the script answers yes.
             GuionMensajes previo;
             previo.EsperarQueContenga(QStringLiteral("¡Previamente debe ser cerrado el actual "),
                                       Plataforma::RES_SI);
             t.Abrir(t.rutaB);
         }},
        {"sistema nuevo con la misma entrada",
         [](PuntoYSistema& t) {
             // The input is copied before Nuevo replaces the system, then put into the new one.
             const Entrada e = Kernel::SistemaActual.Entradas.at(0);
             t.mdi->Accion(QStringLiteral("mnuArchivoNuevo"))->trigger();
             ASSERT_TRUE(Kernel::ArchivoActual.Nuevo);
             Kernel::SistemaActual.Entradas = {e};
         }},
    };
    for (const auto& c : casos) {
        // Each case starts from A freshly opened, whatever the previous case left open.
        if (Kernel::ArchivoActual.Abierto)
            mdi->Accion(QStringLiteral("mnuArchivoCerrar"))->trigger();
        Abrir(rutaA);
        ASSERT_TRUE(Kernel::ArchivoActual.Abierto) << c.Que;
        // C of set 1 picked and 7 typed, not applied; "Aceptar".
        EnConjunto1([](FrmEntradaModificar* f) {
            Clic(f->LstPBConjDif, "C");
            ASSERT_TRUE(f->BotAplicarCD->isEnabled());
            Teclear(f->TxtCD_X, "7");
        });
        c.Cambiar(*this);
        ASSERT_FALSE(Kernel::SistemaActual.Entradas.isEmpty()) << c.Que;
        // Snapshot of set 1 for the check that the second Aplicar writes nothing.
        const ConjuntoDifuso antes = Kernel::SistemaActual.Entradas[0].ConjDifusos[1];
        EnConjunto1([&c](FrmEntradaModificar* f) {
            EXPECT_TRUE(f->TxtCD_X->text().isEmpty()) << c.Que;
            EXPECT_TRUE(f->CoordCD->text().isEmpty()) << c.Que;
            EXPECT_FALSE(f->BotAplicarCD->isEnabled()) << c.Que;
            f->BotAplicarCD->click();
        });
        EXPECT_EQ(Kernel::SistemaActual.Entradas[0].ConjDifusos[1], antes) << c.Que;
    }
}

// A refused Y ("1,5" beyond 1, "1e16" no number a box takes) is put back to the previous Y and
// keeps the dialog open at the first "Aceptar", clicked or pressed with Enter alike; the second
// one inserts the point with that Y.
TEST_F(EditorPuntos, UnaYRechazadaDejaAbiertoElDialogoAlPrimerAceptarPorClicOPorIntro) {
    Points::QEntrada = true;
    Points::QDifusor = false;
    // Both ways of pressing Aceptar with both refused values, each on a fresh system and dialog.
    for (const bool clic : {true, false}) {
        for (const char* y : {"1,5", "1e16"}) {
            SCOPED_TRACE(std::string(clic ? "clic " : "Intro ") + y);
            // Reset each round, as the previous round inserted (1, 0.9).
            Kernel::SistemaActual = Ejemplo();
            auto anterior = Plataforma::InstalarAleatorio([] { return 0.9; });
            FrmNuevoPExtendido d(0, 1);
            Plataforma::InstalarAleatorio(anterior);
            const auto aceptar = [&] {
                if (clic)
                    QTest::mouseClick(d.BotAceptar, Qt::LeftButton);
                else
                    QTest::keyClick(d.Txt_Y, Qt::Key_Return);
            };
            bool abierto = false;
            QString yVista, mensaje;
            QList<double> puntos;
            // Runs inside exec once the dialog shows; it presses Aceptar up to twice and rejects
            // only if the dialog is still open, so exec always returns.
            AlAparecerModal([&](QWidget*) {
                Teclear(d.Txt_X, "1");
                d.Txt_Y->setFocus();
                Teclear(d.Txt_Y, QString::fromLatin1(y));
                aceptar();
                abierto = d.isVisible();
                // Read after the first press: 0,9 is the random Y the dialog started with.
                yVista = d.Txt_Y->text();
                mensaje = d.LblMensaje->text();
                puntos = Conj(1).PExtendidos;
                if (d.isVisible())
                    aceptar();
                if (d.isVisible())
                    d.reject();
            });
            d.exec();
            EXPECT_TRUE(abierto);
            EXPECT_EQ(yVista, "0,9");
            EXPECT_EQ(mensaje, "");
            EXPECT_EQ(puntos, QList<double>({2, 0.5}));
            // (1, 0.9) goes before (2, 0.5) in x order.
            EXPECT_EQ(Conj(1).PExtendidos, QList<double>({1, 0.9, 2, 0.5}));
        }
    }
}

// Reaching "Aceptar" with Tab leaves the box as any other move does: the refused Y is put back
// at once, before the button is pressed.
TEST_F(EditorPuntos, UnaYRechazadaSeDevuelveAlLlegarConTabulacionAAceptar) {
    Points::QEntrada = true;
    Points::QDifusor = false;
    Kernel::SistemaActual = Ejemplo();
    auto anterior = Plataforma::InstalarAleatorio([] { return 0.9; });
    FrmNuevoPExtendido d(0, 1);
    Plataforma::InstalarAleatorio(anterior);
    QString yVista;
    bool abierto = false;
    AlAparecerModal([&](QWidget*) {
        Teclear(d.Txt_X, "1");
        d.Txt_Y->setFocus();
        Teclear(d.Txt_Y, QStringLiteral("1,5"));
        // Focus moves to the button with the Tab reason, without pressing it.
        d.BotAceptar->setFocus(Qt::TabFocusReason);
        yVista = d.Txt_Y->text();
        abierto = d.isVisible();
        // Rejected so that exec returns; the point list must be unchanged.
        d.reject();
    });
    d.exec();
    EXPECT_TRUE(abierto);
    EXPECT_EQ(yVista, "0,9");
    EXPECT_EQ(Conj(1).PExtendidos, QList<double>({2, 0.5}));
}
