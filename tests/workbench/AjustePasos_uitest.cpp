// The five step windows, walked through as the program opens them, fit a small and a large
// screen: nothing outside its window or the screen, no text cut.

#include "files/Analisis.h"
#include "model/Kernel.h"
#include "support/Dobles.h"
#include "support/VentanasPrueba.h"
#include "support/ui/Capturas.h"
#include "support/ui/Modales.h"
#include "workbench/VentanasPasosQt.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks each window shown, then leaves it by the button named (Esc when the name is empty).
void Revisar(std::vector<const char*> botones, QStringList& revisadas) {
    if (botones.empty())
        return;
    AlAparecerModal([botones, &revisadas](QWidget* w) mutable {
        EXPECT_TRUE(Ajusta(w, w->objectName()));
        revisadas.append(w->objectName());
        const char* boton = botones.front();
        botones.erase(botones.begin());
        Revisar(botones, revisadas);
        if (*boton)
            w->findChild<QPushButton*>(QString::fromLatin1(boton))->click();
        else
            QTest::keyClick(w, Qt::Key_Escape);
    });
}

} // namespace

TEST(AjustePasos, LasCincoVentanasCabenEnPantalla) {
    ASSERT_TRUE(Analisis::CargarSistema(QStringLiteral(QOR_EXAMPLES "/calefactor.QOR"),
                                        Kernel::SistemaActual));
    Kernel::VistaAgregacion = {2, 0}; // the view with the most curves
    VentanasPasosQt pasos{VentanasDePrueba()};
    for (const QSize& tam : PantallasDePrueba()) {
        PantallaSimulada pantalla(tam);
        QStringList revisadas;
        Revisar({"BotPasoSgte", "BotPasoSgte", "BotPasoSgte", "BotPasoPosterior", ""}, revisadas);
        VentanasDePrueba().PasoAPaso(1);
        EXPECT_EQ(revisadas,
                  (QStringList{"FrmPasoDifuminacion", "FrmPasoAndOr", "FrmPasoImplicacion",
                               "FrmPasoAgregacion", "FrmPasoConcrecion"}));
    }
    Kernel::LimpiarSistema(Kernel::SistemaActual);
    Kernel::VistaAgregacion = {};
    Kernel::EntradaPaso.clear();
    Kernel::SalidaPaso.clear();
    Kernel::PasoSiguiente = PASO_NINGUNO;
}
