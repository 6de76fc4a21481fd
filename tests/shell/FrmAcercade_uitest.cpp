/*
 * Checks the about dialog's fixed texts and image. It then checks the information button: when the
 * installed system-info routine reports failure, a notice is shown and the dialog stays open. When
 * the routine succeeds, it is called once per click, and Aceptar hides the dialog.
 */
#include "shell/FrmAcercade.h"

#include "common/APIs.h"
#include "support/Dobles.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(FrmAcercade, MuestraNombreVersionYProposito) {
    FrmAcercade f;
    EXPECT_EQ(f.windowTitle(), "Acerca de QOR - VLAR");
    EXPECT_EQ(f.lblTitle->text(), "  Bremlat (QOR)\r\n  Tessaly (VLAR)");
    EXPECT_EQ(f.LblVersion->text(), "Versión 1.0.1, para Linux.");
    EXPECT_EQ(f.LblInf->text(), "QOR - VLAR: Programa que permite desarrollar y evaluar "
                                "Sistemas basados en Lógica Difusa.");
    EXPECT_EQ(f.BotAceptar->text(), "&Aceptar");
    EXPECT_EQ(f.BotInformacion->text(), "&Información...");
    EXPECT_FALSE(f.imgTitle->pixmap().isNull());
}

TEST(FrmAcercade, InformacionNoDisponibleAvisaYLaVentanaSigueAbierta) {
    // Installs a routine that reports failure and keeps the previous one, so the last line can
    // restore it for later tests.
    auto anterior = APIs::InstalarInfoSistema([] { return false; });
    FrmAcercade f;
    f.show();
    {
        // Scoped to the click it covers; the expected notice is answered with RES_ACEPTAR.
        GuionMensajes guion;
        guion.EsperarQueContenga("La información del sistema no está disponible en este momento",
                                 Plataforma::RES_ACEPTAR);
        QTest::mouseClick(f.BotInformacion, Qt::LeftButton);
    }
    EXPECT_TRUE(f.isVisible());

    int mostradas = 0;
    // The counter starts at 0, so ++mostradas > 0 reports success and also counts calls: one click
    // must leave 1.
    APIs::InstalarInfoSistema([&mostradas] { return ++mostradas > 0; });
    QTest::mouseClick(f.BotInformacion, Qt::LeftButton);
    EXPECT_EQ(mostradas, 1);

    QTest::mouseClick(f.BotAceptar, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    // Restores the routine saved at the start.
    APIs::InstalarInfoSistema(anterior);
}
