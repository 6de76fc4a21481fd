// The five step windows, walked through as the program opens them, fit a small and a large
// screen: nothing outside its window or the screen, no text cut.

#include "engine/Construccion.h"
#include "files/Analisis.h"
#include "model/Kernel.h"
#include "support/Dobles.h"
#include "support/VentanasPrueba.h"
#include "support/ui/Capturas.h"
#include "support/ui/Modales.h"
#include "workbench/VentanasPasosQt.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks each window shown (and runs Extra on it), then leaves it by the button named (Esc
// when the name is empty).
void Revisar(std::vector<const char*> botones, QStringList& revisadas,
             std::function<void(QWidget*)> Extra = {}) {
    if (botones.empty())
        return;
    AlAparecerModal([botones, &revisadas, Extra](QWidget* w) mutable {
        EXPECT_TRUE(Ajusta(w, w->objectName()));
        if (Extra)
            Extra(w);
        revisadas.append(w->objectName());
        const char* boton = botones.front();
        botones.erase(botones.begin());
        Revisar(botones, revisadas, Extra);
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

// Long names and rules of three terms, with the desktop's font and a large one: every window
// fits, the rules of step 2 show whole on the large screen in the desktop's font (wider than
// a window of the smallest size), and walking through the labels of steps 1 and 3 never
// changes a window's size.
TEST(AjustePasos, NombresYReglasLargos) {
    using namespace Construccion;
    const QByteArray a(24, 'A'), b(24, 'B'), o(24, 'O');
    Sistema s;
    s.MotorInferencia = MotorEstandar();
    s.Entradas = {UnaEntrada(a.constData(), 0, 10, 2.5,
                             {Triangulo("ETIQUETA BAJA LARGA", 0, 2, 5),
                              Triangulo("ETIQUETA ALTA LARGA", 4, 7, 10)}),
                  UnaEntrada(b.constData(), -1e6, 1e6, -333333.333333333,
                             {Triangulo("OTRA ETIQUETA LARGA", -1e6, 0, 1e6)})};
    s.Salidas = {UnaSalida(
        o.constData(), 0, 1,
        {Triangulo("SALIDA BAJA", 0, 0.2, 0.5), Triangulo("SALIDA ALTA Y LARGA", 0.4, 0.7, 1)},
        110)};
    s.Reglas = {
        Si({Term(a.constData(), "ETIQUETA BAJA LARGA"), Term(b.constData(), "OTRA ETIQUETA LARGA")},
           Term(o.constData(), "SALIDA BAJA")),
        Si({Term(a.constData(), "ETIQUETA ALTA LARGA"), Term(b.constData(), "OTRA ETIQUETA LARGA")},
           Term(o.constData(), "SALIDA ALTA Y LARGA"))};
    Kernel::SistemaActual = s;
    VentanasPasosQt pasos{VentanasDePrueba()};
    auto recorrer = [](QWidget* w) {
        auto* siguiente = w->findChild<QPushButton*>(QStringLiteral("BotSgte"));
        if (!siguiente || w->objectName() == QLatin1String("FrmPasoAndOr"))
            return;
        const QSize tam = w->size();
        for (int k = 0; k < 3; ++k) {
            siguiente->click();
            QApplication::processEvents();
            EXPECT_EQ(w->size(), tam) << w->objectName().toStdString();
            EXPECT_TRUE(Ajusta(w, w->objectName() + QString::number(k)));
        }
    };
    auto revisar = [&](const QString& letra) {
        for (const QSize& tam : PantallasDePrueba()) {
            PantallaSimulada pantalla(tam);
            QStringList revisadas;
            Revisar({"BotPasoSgte", "BotPasoSgte", "BotPasoSgte", "BotPasoPosterior", ""},
                    revisadas, [&](QWidget* w) {
                        recorrer(w);
                        auto* reglas = w->findChild<QTreeWidget*>(QStringLiteral("LstReglas"));
                        if (!reglas || tam.width() < 1600 || !letra.isEmpty())
                            return;
                        for (int i = 0; i < reglas->topLevelItemCount(); ++i) {
                            const QModelIndex fila = reglas->model()->index(i, 0);
                            EXPECT_LE(reglas->sizeHintForIndex(fila).width(),
                                      reglas->visualRect(fila).width())
                                << fila.data().toString().toStdString();
                        }
                    });
            VentanasDePrueba().PasoAPaso(1);
            EXPECT_EQ(revisadas.size(), 5);
        }
    };
    ConAmbasLetras(revisar);
    Kernel::LimpiarSistema(Kernel::SistemaActual);
    Kernel::EntradaPaso.clear();
    Kernel::SalidaPaso.clear();
    Kernel::PasoSiguiente = PASO_NINGUNO;
}
