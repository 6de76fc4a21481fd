// The rules window and every rule dialog, opened as the program opens them, on the small and
// the large screen: nothing outside its window or the screen, no text cut without "…".
#include "common/TextoElididoWidget.h"
#include "engine/Construccion.h"
#include "rules/ComandosReglas.h"
#include "rules/FrmReglaEliminar.h"
#include "rules/FrmReglas.h"
#include "rules/FrmReglasActivarSemiActivar.h"
#include "rules/FrmReglasConstructor.h"
#include "rules/FrmReglasOrganizar.h"
#include "rules/FrmReglasPosicion.h"
#include "rules/ReglasPrueba.h"
#include "support/Montajes.h"
#include "support/ui/Capturas.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTreeWidget>

using namespace ReglasPrueba;

namespace {

class AjusteReglasTest : public Fixture {
protected:
    void Revisar();
};

} // namespace

void AjusteReglasTest::Revisar() {
    // TEMPERATURA passive: the activation dialog of rule 1 shows its refusal of semi-activation.
    S().Entradas[0].Estado = EV_PASIVA;
    S().Reglas[1].Antecedentes[0].Estado = ET_PASIVO;
    S().Reglas[1].Estado = ER_PASIVA;
    Rules::IdReglaEliminada = 2;
    for (const QSize& tam : PantallasDePrueba()) {
        PantallaSimulada pantalla(tam);
        FrmReglas f(marco);
        f.show();
        f.Form_Activate();
        EXPECT_TRUE(Ajusta(&f, "FrmReglas"));

        for (int parte : {PARTE_ANTECEDENTE, PARTE_CONSECUENTE}) {
            f.RegActual = 0;
            f.QConstruir = parte;
            FrmReglasConstructor c(f);
            c.show();
            // A variable and a label chosen: the negation, the term and ">>" on show.
            Clic(c.LstEoS, c.LstEoS->topLevelItem(0));
            Clic(c.LstEtiquetas, c.LstEtiquetas->topLevelItem(0));
            ASSERT_FALSE(c.LblTermino->text().isEmpty());
            EXPECT_TRUE(
                Ajusta(&c, QStringLiteral("FrmReglasConstructor") + QString::number(parte)));
        }
        {
            FrmReglasDeshacerEliminar d(f);
            d.show();
            EXPECT_TRUE(Ajusta(&d, "FrmReglasDeshacerEliminar"));
        }
        {
            FrmReglasAñadir d(f);
            d.show();
            EXPECT_TRUE(Ajusta(&d, "FrmReglasAñadir"));
        }
        {
            f.RegActual = 1;
            ASSERT_TRUE(ComandosReglas::RecogerVariablesActivar(S(), 1));
            FrmReglasActivarSemiActivar d(f);
            d.show();
            ASSERT_TRUE(d.LblNoSemiActivar->isVisible());
            EXPECT_TRUE(Ajusta(&d, "FrmReglasActivarSemiActivar"));
        }
        {
            FrmReglaEliminar d(f);
            d.show();
            EXPECT_TRUE(Ajusta(&d, "FrmReglaEliminar"));
        }
        {
            FrmReglasOrganizar o;
            o.show();
            EXPECT_TRUE(Ajusta(&o, "FrmReglasOrganizar"));
        }
    }
}

TEST_F(AjusteReglasTest, LaVentanaYSusDialogosCabenEnAmbasPantallas) {
    Revisar();
}

TEST_F(AjusteReglasTest, ConLetraGrande) {
    LetraGrande grande;
    Revisar();
}

namespace {

// Whether every shown row of the list is whole in its column.
::testing::AssertionResult FilasEnteras(const QTreeWidget* lista) {
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QModelIndex fila = lista->model()->index(i, 0);
        if (lista->sizeHintForIndex(fila).width() > lista->visualRect(fila).width())
            return ::testing::AssertionFailure() << fila.data().toString().toStdString();
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// Two thousand rules and one of eight terms: the tree's classification stays whole beside
// its scroll bar, and the deletion and organiser dialogs show the long rule whole where the
// large screen has room; everything fits with either font.
TEST_F(AjusteReglasTest, MuchasReglasYUnaLarga) {
    QList<Termino> terminos;
    for (int k = 0; k < 4; ++k)
        terminos << Montajes::Term(QStringLiteral("TEMPERATURA"), QStringLiteral("ALTA"))
                 << Montajes::Term(QStringLiteral("PRESIÓN"), QStringLiteral("BAJA"), true);
    S().Reglas.insert(
        0, Montajes::NuevaRegla(
               terminos, {Montajes::Term(QStringLiteral("VÁLVULA"), QStringLiteral("ABIERTA"))}));
    while (S().Reglas.size() < 2000)
        S().Reglas.append(S().Reglas.at(1));
    auto revisar = [this](const QString& letra) {
        for (const QSize& tam : PantallasDePrueba()) {
            PantallaSimulada pantalla(tam);
            FrmReglas f(marco);
            f.show();
            f.Form_Activate();
            QApplication::processEvents();
            EXPECT_TRUE(Ajusta(&f, "FrmReglas-2000" + letra));
            const QTreeWidgetItem* raiz = f.ArbolReglas->topLevelItem(0);
            ASSERT_NE(raiz, nullptr);
            const QModelIndex i = f.ArbolReglas->model()->index(0, 0);
            EXPECT_LE(f.ArbolReglas->sizeHintForIndex(i).width(),
                      f.ArbolReglas->visualRect(i).width())
                << raiz->text(0).toStdString();
            FrmReglaEliminar d(f);
            d.show();
            EXPECT_TRUE(Ajusta(&d, "FrmReglaEliminar-larga" + letra));
            FrmReglasOrganizar o;
            o.show();
            EXPECT_TRUE(Ajusta(&o, "FrmReglasOrganizar-larga" + letra));
            if (tam.width() >= 1600 && letra.isEmpty()) {
                EXPECT_TRUE(FilasEnteras(d.LstReglas));
                EXPECT_TRUE(FilasEnteras(o.LstReglas));
            }
        }
    };
    ConAmbasLetras(revisar);
}

// Names of 40 characters: the constructor's term shows each name whole or ended in "…" with
// the whole term in its tool tip, never cut at the edge, and the window keeps its size as the
// term is formed and as the negation's warning shows, so nothing scrolls where the screen has
// room.
TEST_F(AjusteReglasTest, ElTerminoDeNombresLargosSeLeeEntero) {
    using namespace Construccion;
    Sistema s = NombresLargos();
    s.Entradas << UnaEntrada("ENTRADA_SIN_ETIQUETAS_NNNNNNNNNNNNNNNNNNN", 0, 10, 0, {});
    S() = s;
    ConAmbasLetras([this](const QString& letra) {
        for (const QSize& tam : PantallasDePrueba()) {
            PantallaSimulada pantalla(tam);
            FrmReglas f(marco);
            for (int parte : {PARTE_ANTECEDENTE, PARTE_CONSECUENTE}) {
                f.RegActual = 1;
                f.QConstruir = parte;
                FrmReglasConstructor c(f);
                c.show();
                QApplication::processEvents();
                const QSize antes = c.size();
                Clic(c.LstEoS, c.LstEoS->topLevelItem(1));
                Clic(c.LstEtiquetas, c.LstEtiquetas->topLevelItem(0));
                if (parte == PARTE_ANTECEDENTE)
                    c.OpNot->click();
                const QString termino = c.LblTermino->text();
                ASSERT_TRUE(termino.contains(c.LstEoS->topLevelItem(1)->text(0)));
                EXPECT_EQ(c.size(), antes);
                const QString nombre =
                    QStringLiteral("FrmReglasConstructor-largo%1%2").arg(parte).arg(letra);
                EXPECT_TRUE(Ajusta(&c, nombre));
                // Every word of the term shows, each whole or ended in "…".
                const QStringList vistas = c.LblTermino->TextoVisible().split(
                    QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
                const QStringList palabras = termino.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                ASSERT_EQ(vistas.size(), palabras.size())
                    << c.LblTermino->TextoVisible().toStdString();
                bool acortado = false;
                for (qsizetype i = 0; i < vistas.size(); ++i) {
                    if (vistas[i] == palabras[i])
                        continue;
                    acortado = true;
                    EXPECT_TRUE(vistas[i].endsWith(QStringLiteral("…"))) << nombre.toStdString();
                    EXPECT_TRUE(palabras[i].startsWith(vistas[i].chopped(1)));
                }
                if (acortado) {
                    EXPECT_EQ(AyudaMostrada(c.LblTermino), termino) << nombre.toStdString();
                }
                if (parte == PARTE_ANTECEDENTE) {
                    // The negation of an input without labels explains itself below the part.
                    Clic(c.LstEoS, c.LstEoS->topLevelItem(2));
                    c.OpNot->click();
                    ASSERT_FALSE(c.LblMsg->text().isEmpty());
                    EXPECT_EQ(c.size(), antes);
                    EXPECT_TRUE(Ajusta(&c, nombre + QStringLiteral("-aviso")));
                }
            }
        }
    });
}
