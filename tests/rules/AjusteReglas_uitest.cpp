// The rules window and every rule dialog, opened as the program opens them, on the small and
// the large screen: nothing outside its window or the screen, no text cut without "…".
#include "rules/ComandosReglas.h"
#include "rules/FrmReglaEliminar.h"
#include "rules/FrmReglas.h"
#include "rules/FrmReglasActivarSemiActivar.h"
#include "rules/FrmReglasConstructor.h"
#include "rules/FrmReglasOrganizar.h"
#include "rules/FrmReglasPosicion.h"
#include "rules/ReglasPrueba.h"
#include "support/ui/Capturas.h"

#include <QLabel>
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
    const QFont antes = QApplication::font();
    QFont grande = antes;
    grande.setPointSize(13);
    QApplication::setFont(grande);
    Revisar();
    QApplication::setFont(antes);
}
