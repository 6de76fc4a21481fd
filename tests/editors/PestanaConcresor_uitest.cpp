/*
 * UI tests for the defuzzifier tab. The fixture lays the tab's list, picture, comment and info
 * button in a plain window, fills the list, binds a PestanaConcresorQt to a two-output system
 * whose edited output is chosen by id, and loads the current method. Tests check that exactly the
 * stored method is ticked and shown, that a tick on another method asks the scripted question once
 * and changes the stored code only when accepted, how codes with no list item are shown, and that
 * the info button opens the legend over the window.
 */
#include "editors/FrmMasInf.h"
#include "editors/InfoConcresores.h"
#include "editors/PestanaConcresorQt.h"
#include "resources/Recursos.h"
#include "support/Dobles.h"
#include "support/ui/Modales.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The question and style every change must raise; GuionMensajes matches each shown box against
// text, style and title, in order, and returns the scripted answer.
const QString kPregunta = QStringLiteral(
    "¿Desea realmente cambiar el tipo de Concresor o Defuzzificador actualmente seleccionado?");
const int kEstilo = Plataforma::MB_OK_CANCELAR | Plataforma::MB_PREGUNTA;

// The tab's controls on a plain window, over a system with two outputs.
class PestanaConcresorTest : public ::testing::Test {
protected:
    PestanaConcresorTest() {
        // Output 0 keeps the default code, shown by the first test to be CoG (0); output 1 is
        // given 101 to be told apart.
        s.Salidas.resize(2);
        s.Salidas[1].Concresor = 101;
        auto* capa = new QVBoxLayout(&ventana);
        for (QWidget* w : {static_cast<QWidget*>(lista), static_cast<QWidget*>(imagen),
                           static_cast<QWidget*>(comentario), static_cast<QWidget*>(botInf)})
            capa->addWidget(w);
        // The editor fills its list before it wires it.
        PestanaConcresorQt::LlenarLista(lista);
        // The lambda reads id at call time, so a test switches the edited output by setting id and
        // calling CargarConcresor again.
        pestana = std::make_unique<PestanaConcresorQt>(lista, imagen, comentario, botInf, s,
                                                       [this] { return id; });
        ventana.resize(700, 700);
        ventana.show();
        pestana->CargarConcresor();
    }

    QStringList Marcados() const {
        QStringList r;
        for (int k = 0; k < lista->topLevelItemCount(); ++k)
            if (lista->topLevelItem(k)->checkState(0) == Qt::Checked)
                r << lista->topLevelItem(k)->text(0);
        return r;
    }
    QTreeWidgetItem* Item(int posicion) const { return lista->topLevelItem(posicion); }
    // Compared as images, since QPixmap itself offers no equality.
    bool MuestraFormula(const char* nombre) const {
        return imagen->pixmap().toImage() == Recursos::Formula(nombre).toImage();
    }
    // Where the tick box of an item is drawn.
    QPoint Casilla(QTreeWidgetItem* item) const {
        // Builds the style option a view uses for a checkable item, so the style returns where it
        // paints the tick box; its centre hits the box rather than the text.
        QStyleOptionViewItem opcion;
        opcion.initFrom(lista);
        opcion.rect = lista->visualItemRect(item);
        opcion.features |= QStyleOptionViewItem::HasCheckIndicator;
        return lista->style()
            ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcion, lista)
            .center();
    }

    Sistema s;
    int id = 0;
    QWidget ventana;
    // Created without a parent; the layout reparents them to ventana, which deletes them. pestana,
    // declared last, is destroyed first, before the widgets it points to.
    QTreeWidget* lista = new QTreeWidget;
    QLabel* imagen = new QLabel;
    QLabel* comentario = new QLabel;
    QPushButton* botInf = new QPushButton(QStringLiteral("Más información..."));
    std::unique_ptr<PestanaConcresorQt> pestana;
};

} // namespace

TEST_F(PestanaConcresorTest, AlCargarSeMarcaSoloElMetodoDeLaSalida) {
    EXPECT_EQ(Marcados(), QStringList{"Centro de Gravedad (CoG)"});
    EXPECT_EQ(lista->currentItem(), Item(0));
    EXPECT_TRUE(MuestraFormula("COG"));
    EXPECT_EQ(comentario->text(), InfoConcresores::DescripcionConcresor(0));
    ASSERT_EQ(lista->topLevelItemCount(), 12);
    EXPECT_EQ(Item(6)->text(0), "PMC de Mayor Area");

    // The other output: its own method, and the weighted pair tells apart by picture only.
    id = 1;
    pestana->CargarConcresor();
    EXPECT_EQ(Marcados(), QStringList{"CoG ponderado por la Altura"});
    EXPECT_TRUE(MuestraFormula("COG_P_AL"));
    const QString texto101 = comentario->text();
    s.Salidas[1].Concresor = 100;
    pestana->CargarConcresor();
    EXPECT_TRUE(MuestraFormula("COG_P_AR"));
    EXPECT_EQ(comentario->text(), texto101);
}

TEST_F(PestanaConcresorTest, CambioAceptadoYCancelado) {
    GuionMensajes cajas;
    // Two boxes in order: the first change is cancelled, the second accepted.
    cajas.Esperar(kPregunta, kEstilo, "¡Atención!", Plataforma::RES_CANCELAR)
        .Esperar(kPregunta, kEstilo, "¡Atención!", Plataforma::RES_ACEPTAR);
    // The user ticks "PMC de Mayor Area" and cancels.
    Item(6)->setCheckState(0, Qt::Checked);
    // The cancelled tick is undone: the stored code and the single tick on CoG remain.
    EXPECT_EQ(s.Salidas[0].Concresor, 0);
    EXPECT_EQ(Marcados(), QStringList{"Centro de Gravedad (CoG)"});
    EXPECT_TRUE(MuestraFormula("COG"));
    // Again, accepted.
    Item(6)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(s.Salidas[0].Concresor, 114);
    EXPECT_EQ(Marcados(), QStringList{"PMC de Mayor Area"});
    EXPECT_EQ(lista->currentItem(), Item(6));
    EXPECT_TRUE(MuestraFormula("PMC_M_AR"));
    EXPECT_EQ(comentario->text(), InfoConcresores::DescripcionConcresor(114));
    EXPECT_EQ(cajas.Pendientes(), 0);
}

TEST_F(PestanaConcresorTest, ElMetodoActualNoSeDesmarcaNiPregunta) {
    // No message script is installed here; unticking or clicking the current method must leave its
    // tick and its code 0.
    Item(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Marcados(), QStringList{"Centro de Gravedad (CoG)"});
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(Item(0)).center());
    EXPECT_EQ(Marcados(), QStringList{"Centro de Gravedad (CoG)"});
    EXPECT_EQ(s.Salidas[0].Concresor, 0);
}

TEST_F(PestanaConcresorTest, UnClicEnLaCasillaOEnElTextoPreguntaUnaVez) {
    GuionMensajes cajas;
    // Three boxes: one per click, each cancelled until the last; a press on the tick box must not
    // ask twice.
    cajas.Esperar(kPregunta, kEstilo, "¡Atención!", Plataforma::RES_CANCELAR)
        .Esperar(kPregunta, kEstilo, "¡Atención!", Plataforma::RES_CANCELAR)
        .Esperar(kPregunta, kEstilo, "¡Atención!", Plataforma::RES_ACEPTAR);
    // On the tick box: the tick and the click of one press are one choice.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, Casilla(Item(3)));
    EXPECT_EQ(cajas.Pendientes(), 2);
    EXPECT_EQ(Marcados(), QStringList{"Centro de Gravedad (CoG)"});
    // On the text: the same question.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(Item(3)).center());
    EXPECT_EQ(cajas.Pendientes(), 1);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, Casilla(Item(3)));
    EXPECT_EQ(cajas.Pendientes(), 0);
    // List position 3 holds code 101, so accepting stores it.
    EXPECT_EQ(s.Salidas[0].Concresor, 101);
    EXPECT_EQ(Marcados(), QStringList{"CoG ponderado por la Altura"});
}

TEST_F(PestanaConcresorTest, CodigosSinElementoEnLaLista) {
    // A description without a picture: the previous formula does not stay, nor does the
    // previous method stay highlighted.
    s.Salidas[0].Concresor = 20;
    pestana->CargarConcresor();
    EXPECT_TRUE(Marcados().isEmpty());
    EXPECT_EQ(lista->currentItem(), nullptr);
    EXPECT_TRUE(lista->selectedItems().isEmpty());
    EXPECT_TRUE(imagen->pixmap().isNull());
    EXPECT_EQ(comentario->text(), "Centro de Área (CoA).");
    // Neither picture nor description.
    s.Salidas[0].Concresor = 1;
    pestana->CargarConcresor();
    EXPECT_TRUE(comentario->text().isEmpty());
    // Choosing a listed method from there, cancelled: still nothing ticked.
    GuionMensajes cajas;
    // Two cancels: the tick and the later click on the text each ask once.
    cajas.Esperar(kPregunta, kEstilo, "¡Atención!", Plataforma::RES_CANCELAR)
        .Esperar(kPregunta, kEstilo, "¡Atención!", Plataforma::RES_CANCELAR);
    Item(2)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(Marcados().isEmpty());
    EXPECT_EQ(s.Salidas[0].Concresor, 1);
    // Clicked on its text: nothing stays highlighted either.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(Item(2)).center());
    EXPECT_TRUE(Marcados().isEmpty());
    EXPECT_TRUE(lista->selectedItems().isEmpty());
    EXPECT_EQ(cajas.Pendientes(), 0);
}

TEST_F(PestanaConcresorTest, MasInformacionAbreLaLeyenda) {
    // Opened twice, so the legend can be shown again after closing; its parent must be the window
    // holding the button.
    for (int vez = 0; vez < 2; ++vez) {
        QWidget* duena = nullptr;
        AlAparecerModal([&](QWidget* w) {
            ASSERT_NE(qobject_cast<FrmMasInf*>(w), nullptr);
            duena = w->parentWidget();
            w->close();
        });
        botInf->click();
        EXPECT_EQ(duena, &ventana);
    }
}
