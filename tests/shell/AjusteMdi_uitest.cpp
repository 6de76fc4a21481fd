// The child windows of the main window in each state the user puts them in: maximised,
// minimised and lined up as icons, tiled both ways and cascaded, with five and with seven
// windows open, on every test screen, and in a main window the user makes smaller. Each state
// must leave them whole: a maximised window fills the area, a minimised one is an icon along
// the bottom, no title bar is hidden, and no window lies outside the area.
#include "common/ColocacionQt.h"
#include "engine/Construccion.h"
#include "files/Analisis.h"
#include "model/Kernel.h"
#include "rules/FrmReglas.h"
#include "rules/VentanasReglasQt.h"
#include "shell/FrmGeneral.h"
#include "shell/FrmMdi.h"
#include "shell/OrdenVentanasQt.h"
#include "shell/SubMain.h"
#include "support/Dobles.h"
#include "support/Geometria.h"
#include "support/VentanasPrueba.h"
#include "support/ui/Capturas.h"
#include "support/ui/CapturasMdi.h"
#include "support/ui/PrincipalEnPantalla.h"
#include "windows/FrmEntrada.h"
#include "windows/FrmSalida.h"
#include "windows/VentanasVariablesQt.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>

using Kernel::ArchivoActual;

namespace {

class AjusteMdi : public ::testing::Test {
protected:
    void SetUp() override {
        SubMain::OpcionesActuales = Opciones{};
        SubMain::CargarINI();
        // Room for every variable of the sample: two inputs and four outputs.
        SubMain::OpcionesActuales.MaxVentanasSalida = 4;
        ArchivoActual = ArchivoSistema{};
        const QString ejemplo = QStringLiteral(QOR_EXAMPLES "/formas.QOR");
        ASSERT_TRUE(Analisis::CargarSistema(ejemplo, Kernel::SistemaActual));
        ASSERT_EQ(Kernel::SistemaActual.Entradas.size(), 2);
        ASSERT_EQ(Kernel::SistemaActual.Salidas.size(), 4);
        ArchivoActual.Ruta = ejemplo;
        ArchivoActual.Abierto = true;
    }
    void TearDown() override {
        Kernel::LimpiarSistema(Kernel::SistemaActual);
        ArchivoActual = ArchivoSistema{};
        SubMain::OpcionesActuales = Opciones{};
    }
    CarpetaProgramaTemporal carpeta;
    EsperaInstantanea espera;
};

QMdiSubWindow* MarcoDe(QWidget* w) {
    return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
}

} // namespace

TEST_F(AjusteMdi, VentanasMaximizadasMinimizadasEnMosaicoYEnCascada) {
    ConAmbasLetras([](const QString& letra) {
        for (const int n : {5, 7}) {
            for (const QSize& tam : PantallasDePrueba()) {
                SCOPED_TRACE(QStringLiteral("%1 ventanas en %2x%3%4")
                                 .arg(n)
                                 .arg(tam.width())
                                 .arg(tam.height())
                                 .arg(letra)
                                 .toStdString());
                PrincipalEnPantalla programa(tam);
                FrmMdi& mdi = programa.mdi;
                mdi.CargarSistema();
                // The general view and the inputs, then as many outputs as make n windows.
                VentanasPrograma& v = VentanasDePrueba();
                v.AbrirVentanaEntrada(0);
                v.AbrirVentanaEntrada(1);
                for (int i = 0; i < n - 3; ++i)
                    v.AbrirVentanaSalida(i);
                QApplication::processEvents();
                QMdiSubWindow* general = MarcoDe(FrmGeneral::Instancia());
                QMdiSubWindow* entrada = MarcoDe(mdi.findChild<FrmEntrada*>());
                QMdiSubWindow* salida = MarcoDe(mdi.findChild<FrmSalida*>());
                ASSERT_TRUE(general && entrada && salida);
                int abiertas = 0;
                for (QMdiSubWindow* w : mdi.Area()->subWindowList())
                    abiertas += w->isVisible() ? 1 : 0;
                ASSERT_EQ(abiertas, n);
                const QString sufijo = QStringLiteral("-%1v").arg(n) + letra;
                auto revisar = [&](const QString& estado) {
                    QApplication::processEvents();
                    EXPECT_TRUE(Ajusta(&mdi, QStringLiteral("FrmMdi-") + estado + sufijo));
                };
                // In the desktop's font every bar stays whole and every title has room; in
                // the larger one a cascade may leave buttons under the next column where that
                // keeps a title whole, and a tiling's lines may be narrower than a title.
                auto ordenada = [&](const QString& nombre) {
                    QApplication::processEvents();
                    if (!letra.isEmpty()) {
                        EXPECT_TRUE(EtiquetasALaVista(&mdi, nombre));
                        return;
                    }
                    EXPECT_TRUE(AjustaOrdenada(&mdi, nombre));
                    EXPECT_EQ(TitulosAcortados(&mdi), QStringList()) << nombre.toStdString();
                };
                auto ordenar = [&](const QString& estado) {
                    mdi.mnuVentanaMhorizontal_Click();
                    ordenada(QStringLiteral("FrmMdi-mosaico-horizontal") + estado + sufijo);
                    mdi.mnuVentanaMvertical_Click();
                    ordenada(QStringLiteral("FrmMdi-mosaico-vertical") + estado + sufijo);
                    mdi.mnuVentanaCascada_Click();
                    ordenada(QStringLiteral("FrmMdi-cascada") + estado + sufijo);
                    // Out of the tiles, each window that has room above the icons and left of
                    // the next column of the cascade gets back its opening size.
                    QSize area = mdi.Area()->viewport()->size();
                    for (QMdiSubWindow* w : mdi.Area()->subWindowList())
                        if (w->isVisible() && w->isMinimized())
                            area.setHeight(std::min(area.height(), w->y()));
                    const QList<QMdiSubWindow*> abiertas =
                        mdi.Area()->subWindowList(QMdiArea::StackingOrder);
                    for (qsizetype i = 0; i < abiertas.size(); ++i) {
                        QMdiSubWindow* w = abiertas[i];
                        if (!w->isVisible() || w->isMinimized())
                            continue;
                        int derecha = area.width();
                        for (qsizetype j = i + 1; j < abiertas.size(); ++j)
                            if (abiertas[j]->x() > w->x() && abiertas[j]->y() <= w->y())
                                derecha = std::min(derecha, abiertas[j]->x());
                        const QSize apertura = Colocacion::TamanoAperturaAnotado(w);
                        ASSERT_TRUE(apertura.isValid()) << w->windowTitle().toStdString();
                        if (w->x() + apertura.width() <= derecha &&
                            w->y() + apertura.height() <= area.height()) {
                            EXPECT_TRUE(w->width() >= apertura.width() &&
                                        w->height() >= apertura.height())
                                << w->windowTitle().toStdString() << " en " << w->x() << ","
                                << w->y() << " mide " << w->width() << "x" << w->height()
                                << " y abrió con " << apertura.width() << "x" << apertura.height();
                        }
                    }
                };

                for (QMdiSubWindow* w : {general, entrada, salida}) {
                    const QRect normal = w->geometry();
                    const QSize maximo = w->widget()->maximumSize();
                    w->showMaximized();
                    revisar(QStringLiteral("maximizada-") + w->widget()->metaObject()->className());
                    // Restored, it is where it was, held to its largest size again.
                    w->showNormal();
                    EXPECT_FALSE(w->isMaximized());
                    EXPECT_EQ(w->geometry(), normal);
                    EXPECT_EQ(w->widget()->maximumSize(), maximo);
                }
                ordenar(QString());
                general->showMinimized();
                entrada->showMinimized();
                revisar(QStringLiteral("minimizadas"));
                // Lined up, the icons show over the cascaded windows, whose titles stay in sight.
                mdi.mnuVentanaOrganizar_Click();
                ordenada(QStringLiteral("FrmMdi-iconos") + sufijo);
                ordenar(QStringLiteral("-con-iconos"));

                for (int i = 0; i < 2; ++i)
                    v.CerrarVentanaEntrada(i);
                for (int i = 0; i < 4; ++i)
                    v.CerrarVentanaSalida(i);
                mdi.DescargarReglasYGeneral();
            }
        }
    });
}

// The system of long names open in its four windows (the general view, an input, an output and
// the rules, each as wide as the names ask for) on the whole screen; the main window then made
// smaller, with every child shown, with one maximised and with one minimised. Each child fits
// the smaller area, or comes back inside it, with every control in sight, also the one
// restored afterwards, and the arranging commands keep every window inside the area.
TEST_F(AjusteMdi, AlEncogerseLaVentanaPrincipalSusVentanasCabenEnElArea) {
    Kernel::SistemaActual = Construccion::NombresLargos();
    const std::pair<QSize, QSize> casos[] = {{QSize(1600, 1000), QSize(1000, 720)},
                                             {QSize(1024, 700), QSize(800, 540)},
                                             {QSize(819, 560), QSize(640, 440)}};
    for (const auto& [tam, menor] : casos) {
        for (const QString& estado : {QStringLiteral("normales"), QStringLiteral("maximizada"),
                                      QStringLiteral("minimizada")}) {
            const QString nombre = QStringLiteral("FrmMdi-menor-%1-%2x%3")
                                       .arg(estado)
                                       .arg(menor.width())
                                       .arg(menor.height());
            SCOPED_TRACE(nombre.toStdString());
            PrincipalEnPantalla programa(tam, true);
            FrmMdi& mdi = programa.mdi;
            // Opened as the open command leaves it: the main window starts with none.
            ArchivoActual.Abierto = true;
            mdi.CargarSistema();
            VentanasPrograma& v = VentanasDePrueba();
            v.AbrirVentanaEntrada(0);
            v.AbrirVentanaSalida(0);
            ASSERT_TRUE(mdi.Accion(QStringLiteral("mnuVerReglas"))->isEnabled());
            mdi.Accion(QStringLiteral("mnuVerReglas"))->trigger();
            QApplication::processEvents();
            QMdiSubWindow* entrada = MarcoDe(mdi.findChild<FrmEntrada*>());
            QMdiSubWindow* salida = MarcoDe(mdi.findChild<FrmSalida*>());
            ASSERT_TRUE(entrada && salida && MarcoDe(programa.reglas->Reglas()));
            ASSERT_TRUE(MarcoDe(programa.reglas->Reglas())->isVisible());
            // The window in another state while the area shrinks, restored afterwards.
            QMdiSubWindow* aparte = nullptr;
            if (estado == QStringLiteral("maximizada")) {
                aparte = salida;
                aparte->showMaximized();
            } else if (estado == QStringLiteral("minimizada")) {
                aparte = entrada;
                aparte->showMinimized();
            }
            QApplication::processEvents();

            const QSize antes = mdi.Area()->viewport()->size();
            mdi.resize(menor - (mdi.frameGeometry().size() - mdi.size()));
            QApplication::processEvents();
            ASSERT_LT(mdi.Area()->viewport()->width(), antes.width());
            ASSERT_LT(mdi.Area()->viewport()->height(), antes.height());
            auto cabenTodas = [&](const QString& paso) {
                QApplication::processEvents();
                EXPECT_TRUE(Ajusta(&mdi, nombre + paso));
                for (QMdiSubWindow* w : mdi.Area()->subWindowList()) {
                    if (!w->isVisible() || w->isMinimized())
                        continue;
                    const QString hija =
                        nombre + paso + QLatin1Char('-') + w->widget()->objectName();
                    EXPECT_TRUE(Ajusta(w->widget(), hija));
                    EXPECT_TRUE(SinDesplazarDeLado(w->widget())) << hija.toStdString();
                }
            };
            cabenTodas(QString());
            if (aparte) {
                aparte->showNormal();
                cabenTodas(QStringLiteral("-restaurada"));
            }
            // Arranged in the smaller area, every window stays inside it and whole. (Where the
            // rules window, of one size, is as wide as the area, it lies over title bars of
            // the others: where the arrangements put a window of fixed size is theirs.)
            mdi.mnuVentanaMhorizontal_Click();
            cabenTodas(QStringLiteral("-mosaico-horizontal"));
            mdi.mnuVentanaMvertical_Click();
            cabenTodas(QStringLiteral("-mosaico-vertical"));
            mdi.mnuVentanaCascada_Click();
            cabenTodas(QStringLiteral("-cascada"));

            v.CerrarVentanaEntrada(0);
            v.CerrarVentanaSalida(0);
            mdi.DescargarReglasYGeneral();
        }
    }
}

// Eleven and twelve windows, the general view, eight inputs and two or three outputs, cascaded on
// every test screen with the general view, an input or the last output active: every title shows
// whole, and in the desktop's font every bar, its buttons too.
TEST_F(AjusteMdi, CascadaDeOnceYDoceVentanasConservaCadaBarra) {
    SubMain::OpcionesActuales.MaxVentanasEntrada = 8;
    Sistema& s = Kernel::SistemaActual;
    while (s.Entradas.size() < 8) {
        Entrada e = s.Entradas[0];
        e.Nombre = QStringLiteral("COPIA%1").arg(s.Entradas.size());
        s.Entradas.append(e);
    }
    ConAmbasLetras([](const QString& letra) {
        for (const QSize& tam : PantallasDePrueba()) {
            PrincipalEnPantalla programa(tam);
            FrmMdi& mdi = programa.mdi;
            mdi.CargarSistema();
            VentanasPrograma& v = VentanasDePrueba();
            for (int i = 0; i < 8; ++i)
                v.AbrirVentanaEntrada(i);
            for (int i = 0; i < 3; ++i)
                v.AbrirVentanaSalida(i);
            for (const int n : {12, 11}) {
                if (n == 11)
                    v.CerrarVentanaSalida(2);
                QApplication::processEvents();
                QList<QMdiSubWindow*> abiertas;
                for (QMdiSubWindow* w : mdi.Area()->subWindowList(QMdiArea::CreationOrder))
                    if (w->isVisible())
                        abiertas << w;
                ASSERT_EQ(abiertas.size(), n);
                for (const qsizetype activa : {qsizetype(0), qsizetype(4), abiertas.size() - 1}) {
                    const QString nombre = QStringLiteral("FrmMdi-cascada-%1v-activa%2%3")
                                               .arg(n)
                                               .arg(activa)
                                               .arg(letra);
                    SCOPED_TRACE(nombre.toStdString());
                    mdi.Area()->setActiveSubWindow(abiertas[activa]);
                    mdi.mnuVentanaCascada_Click();
                    QApplication::processEvents();
                    // In the larger font two columns hold every title whole only where one
                    // reaches over the next one's buttons.
                    EXPECT_TRUE(letra.isEmpty() ? AjustaOrdenada(&mdi, nombre)
                                                : EtiquetasALaVista(&mdi, nombre));
                    EXPECT_EQ(TitulosAcortados(&mdi), QStringList()) << nombre.toStdString();
                }
            }
            for (int i = 0; i < 8; ++i)
                v.CerrarVentanaEntrada(i);
            for (int i = 0; i < 2; ++i)
                v.CerrarVentanaSalida(i);
            mdi.DescargarReglasYGeneral();
        }
    });
}

namespace {

// The shown child frames of the main window in the order they were opened, and where they lie.
QList<QMdiSubWindow*> Abiertas(FrmMdi& Mdi) {
    QList<QMdiSubWindow*> r;
    for (QMdiSubWindow* w : Mdi.Area()->subWindowList(QMdiArea::CreationOrder))
        if (w->isVisible())
            r << w;
    return r;
}
QList<QRect> Lugares(FrmMdi& Mdi) {
    QList<QRect> r;
    for (QMdiSubWindow* w : Abiertas(Mdi))
        r << w->geometry();
    return r;
}

// The main window's inside made that size as the window manager makes it when the user drags
// its edges, past the smallest size its widgets ask for.
void Redimensionar(FrmMdi& Mdi, const QSize& Tamano) {
    Mdi.windowHandle()->resize(Tamano);
    QApplication::processEvents();
}

// The system loaded and the general view and the rules window shown, as F7 and F8 show them.
void MostrarGeneralYReglas(FrmMdi& Mdi) {
    ArchivoActual.Abierto = true;
    Mdi.CargarSistema();
    Mdi.Accion(QStringLiteral("mnuVerGeneral"))->trigger();
    Mdi.Accion(QStringLiteral("mnuVerReglas"))->trigger();
    QApplication::processEvents();
}

// Each window active in turn, both tilings and the cascade, each result checked by Revisar
// under a name that says which.
void OrdenarConCadaActiva(
    FrmMdi& Mdi, const QString& Nombre,
    const std::function<::testing::AssertionResult(QWidget*, const QString&)>& Revisar) {
    const std::pair<const char*, void (FrmMdi::*)()> ordenes[] = {
        {"mosaico-horizontal", &FrmMdi::mnuVentanaMhorizontal_Click},
        {"mosaico-vertical", &FrmMdi::mnuVentanaMvertical_Click},
        {"cascada", &FrmMdi::mnuVentanaCascada_Click}};
    const QList<QMdiSubWindow*> abiertas = Abiertas(Mdi);
    for (qsizetype activa = 0; activa < abiertas.size(); ++activa) {
        Mdi.Area()->setActiveSubWindow(abiertas[activa]);
        for (const auto& [orden, clic] : ordenes) {
            (Mdi.*clic)();
            QApplication::processEvents();
            EXPECT_TRUE(Revisar(&Mdi, QStringLiteral("FrmMdi-reglas-%1%2-activa%3")
                                          .arg(QString::fromLatin1(orden), Nombre)
                                          .arg(activa)));
        }
    }
}

} // namespace

// The main window made smaller in steps, as the user does it (narrower only, then shorter, then
// much smaller, then larger again), with the general view, the rules window and four variable
// windows open, the last output active. At each step no window gets larger and every window
// lies inside the area; the cascade in the large area keeps every bar whole, and in the small
// one every title; and cascading again, or after going through a smaller area, gives the same
// places.
TEST_F(AjusteMdi, CascadaTrasEncogerLaVentanaPrincipal) {
    PrincipalEnPantalla programa(QSize(1600, 1000), true);
    FrmMdi& mdi = programa.mdi;
    ArchivoActual.Abierto = true;
    mdi.CargarSistema();
    mdi.Accion(QStringLiteral("mnuVerGeneral"))->trigger();
    mdi.Accion(QStringLiteral("mnuVerReglas"))->trigger();
    VentanasPrograma& v = VentanasDePrueba();
    for (int i = 0; i < 2; ++i)
        v.AbrirVentanaEntrada(i);
    for (int i = 0; i < 2; ++i)
        v.AbrirVentanaSalida(i);
    QApplication::processEvents();
    ASSERT_EQ(Abiertas(mdi).size(), 6);

    QList<QRect> antes = Lugares(mdi);
    auto encoger = [&](const QSize& tamano) {
        const std::string paso =
            "dentro de " + std::to_string(tamano.width()) + "x" + std::to_string(tamano.height());
        Redimensionar(mdi, tamano);
        const QRect area = mdi.Area()->viewport()->rect();
        const QList<QRect> ahora = Lugares(mdi);
        for (qsizetype i = 0; i < ahora.size(); ++i) {
            SCOPED_TRACE(paso + ": " + Abiertas(mdi)[i]->windowTitle().toStdString());
            EXPECT_TRUE(area.contains(ahora[i]))
                << ahora[i].x() << "," << ahora[i].y() << " " << ahora[i].width() << "x"
                << ahora[i].height() << " en " << area.width() << "x" << area.height();
            EXPECT_LE(ahora[i].width(), antes[i].width());
            EXPECT_LE(ahora[i].height(), antes[i].height());
        }
        antes = ahora;
    };
    auto cascada = [&](const QString& nombre, bool barras) {
        mdi.mnuVentanaCascada_Click();
        QApplication::processEvents();
        EXPECT_TRUE(barras ? AjustaOrdenada(&mdi, nombre) : EtiquetasALaVista(&mdi, nombre));
        antes = Lugares(mdi);
        return antes;
    };
    // The right edge dragged: only narrower.
    const QSize entero = mdi.size();
    encoger(QSize(798, entero.height()));
    encoger(QSize(798, 950));
    cascada(QStringLiteral("FrmMdi-cascada-798x950"), true);
    encoger(QSize(560, 520));
    const QList<QRect> pequena = cascada(QStringLiteral("FrmMdi-cascada-560x520"), false);
    EXPECT_EQ(cascada(QStringLiteral("FrmMdi-cascada-560x520-otra-vez"), false), pequena);
    encoger(QSize(420, 420));
    Redimensionar(mdi, QSize(560, 520));
    EXPECT_EQ(cascada(QStringLiteral("FrmMdi-cascada-560x520-de-vuelta"), false), pequena);

    for (int i = 0; i < 2; ++i) {
        v.CerrarVentanaEntrada(i);
        v.CerrarVentanaSalida(i);
    }
    mdi.DescargarReglasYGeneral();
}

// The rules window, of one size, leaves the other windows little room in a main window made
// smaller: 57 px beside it and 51 px above or below its bar, as at 125 % on 1024x700. With
// the general view, an input and an output, both tilings and the cascade keep every bar whole,
// whichever window is active; with three more, every title whole, buttons lying under the
// window to the right.
TEST_F(AjusteMdi, OrdenesConLaVentanaDeReglas) {
    PrincipalEnPantalla programa(QSize(1024, 700), true);
    FrmMdi& mdi = programa.mdi;
    MostrarGeneralYReglas(mdi);
    VentanasPrograma& v = VentanasDePrueba();
    v.AbrirVentanaEntrada(0);
    v.AbrirVentanaSalida(0);
    QApplication::processEvents();
    const QSize reglas = MarcoDe(programa.reglas->Reglas())->size();
    Redimensionar(mdi, mdi.size() - mdi.Area()->viewport()->size() + reglas + QSize(57, 51));
    ASSERT_EQ(MarcoDe(programa.reglas->Reglas())->size(), reglas);
    ASSERT_EQ(Abiertas(mdi).size(), 4);
    OrdenarConCadaActiva(mdi, QStringLiteral("-4v"), AjustaOrdenada);
    v.AbrirVentanaEntrada(1);
    v.AbrirVentanaSalida(1);
    v.AbrirVentanaSalida(2);
    QApplication::processEvents();
    ASSERT_EQ(Abiertas(mdi).size(), 7);
    OrdenarConCadaActiva(mdi, QStringLiteral("-7v"), EtiquetasALaVista);
    for (int i = 0; i < 2; ++i)
        v.CerrarVentanaEntrada(i);
    for (int i = 0; i < 3; ++i)
        v.CerrarVentanaSalida(i);
    mdi.DescargarReglasYGeneral();
}

// An area too short for the rules window (a main window made smaller, at 125 %): it is held to
// the area less one title bar, so that whichever of it and the general view is active, tiled or
// cascaded, the other's bar stays whole.
TEST_F(AjusteMdi, LaVentanaDeReglasEnUnAreaMasBajaDejaVerLaOtraBarra) {
    PrincipalEnPantalla programa(QSize(1024, 700), true);
    FrmMdi& mdi = programa.mdi;
    MostrarGeneralYReglas(mdi);
    QMdiSubWindow* reglas = MarcoDe(programa.reglas->Reglas());
    const QSize natural = reglas->size();
    Redimensionar(mdi, mdi.size() - mdi.Area()->viewport()->size() + natural - QSize(60, 40));
    QApplication::processEvents();
    const QSize area = mdi.Area()->viewport()->size();
    ASSERT_LT(area.height(), natural.height());
    EXPECT_EQ(reglas->height(), area.height() - reglas->contentsMargins().top());
    ASSERT_EQ(Abiertas(mdi).size(), 2);
    OrdenarConCadaActiva(mdi, QStringLiteral("-baja"), AjustaOrdenada);
    // Room enough again: it takes its whole size back.
    Redimensionar(mdi, mdi.size() - area + natural + QSize(0, 80));
    QApplication::processEvents();
    EXPECT_EQ(reglas->size(), natural);
    mdi.DescargarReglasYGeneral();
}

// Thirteen windows (the general view, eight inputs and four outputs) cascaded in the area the
// main window has at 125 % on 1024x700 (819x495), the first, a middle or the last one active:
// their bars do not all fit whole, and no frame lies over another's title, only over buttons.
TEST_F(AjusteMdi, CascadaDeTreceVentanasDejaVerCadaTitulo) {
    SubMain::OpcionesActuales.MaxVentanasEntrada = 8;
    Sistema& s = Kernel::SistemaActual;
    while (s.Entradas.size() < 8) {
        Entrada e = s.Entradas[0];
        e.Nombre = QStringLiteral("COPIA%1").arg(s.Entradas.size());
        s.Entradas.append(e);
    }
    PrincipalEnPantalla programa(QSize(1024, 700));
    FrmMdi& mdi = programa.mdi;
    mdi.CargarSistema();
    VentanasPrograma& v = VentanasDePrueba();
    for (int i = 0; i < 8; ++i)
        v.AbrirVentanaEntrada(i);
    for (int i = 0; i < 4; ++i)
        v.AbrirVentanaSalida(i);
    Redimensionar(mdi, mdi.size() - mdi.Area()->viewport()->size() + QSize(819, 495));
    ASSERT_EQ(mdi.Area()->viewport()->size(), QSize(819, 495));
    ASSERT_EQ(Abiertas(mdi).size(), 13);
    for (const qsizetype activa : {0, 6, 12}) {
        const QString nombre = QStringLiteral("FrmMdi-cascada-13v-activa%1").arg(activa);
        mdi.Area()->setActiveSubWindow(Abiertas(mdi)[activa]);
        mdi.mnuVentanaCascada_Click();
        QApplication::processEvents();
        EXPECT_FALSE(AjustaOrdenada(&mdi, nombre)) << "every bar whole: a test of nothing";
        EXPECT_TRUE(EtiquetasALaVista(&mdi, nombre));
    }
    for (int i = 0; i < 8; ++i)
        v.CerrarVentanaEntrada(i);
    for (int i = 0; i < 4; ++i)
        v.CerrarVentanaSalida(i);
    mdi.DescargarReglasYGeneral();
}

// The checker itself: a maximised frame that does not fill its area, a minimised one that keeps
// an empty frame around its title, a title or a button that another frame covers, and a title
// its bar shortens; each mended.
TEST(CapturasMdi, VeMarcosQueNoLlenanIconosVaciosYTitulosTapados) {
    PantallaSimulada pantalla(QSize(1024, 700));
    QWidget principal;
    principal.resize(800, 600);
    auto* area = new QMdiArea(&principal);
    area->setGeometry(0, 0, 800, 600);
    QList<QMdiSubWindow*> m;
    for (const char* titulo : {"A", "B", "C", "D"}) {
        m << area->addSubWindow(new QWidget);
        m.last()->setWindowTitle(QString::fromLatin1(titulo));
    }
    principal.show();
    for (QMdiSubWindow* w : m)
        w->show();
    auto todos = [&] {
        QApplication::processEvents();
        return (ProblemasDeAjuste(&principal, QStringLiteral("mdi")) + TitulosTapados(&principal))
            .join(QLatin1Char('\n'));
    };

    m[0]->setMaximumSize(300, 200);
    m[0]->showMaximized();
    EXPECT_TRUE(todos().contains(QStringLiteral("\"A\" maximizada"))) << todos().toStdString();
    m[0]->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m[0]->showNormal();
    m[0]->showMaximized();
    EXPECT_FALSE(todos().contains(QStringLiteral("maximizada"))) << todos().toStdString();
    m[0]->showNormal();

    // An icon held to its window's smallest size, then one in the middle of the area.
    m[1]->showMinimized();
    m[1]->setMinimumSize(300, 200);
    EXPECT_TRUE(todos().contains(QStringLiteral("\"B\" minimizada deja un marco")))
        << todos().toStdString();
    m[1]->setMinimumSize(0, 0);
    m[1]->resize(m[1]->minimumSizeHint());
    m[1]->move(100, 100);
    EXPECT_TRUE(todos().contains(QStringLiteral("el icono de \"B\" queda en 100,100")))
        << todos().toStdString();
    m[1]->move(0, area->viewport()->height() - m[1]->height());

    // A frame lying over the start of another's title, then over its buttons only, then
    // below its title bar; and a title longer than its bar.
    m[0]->setGeometry(0, 300, 300, 150);
    m[2]->setGeometry(10, 10, 300, 200);
    m[3]->setGeometry(40, 15, 300, 200);
    m[3]->raise();
    EXPECT_TRUE(
        todos().contains(QStringLiteral("el título de \"C\" en 30,10 queda tapado por \"D\"")))
        << todos().toStdString();
    m[3]->move(260, 15);
    EXPECT_FALSE(todos().contains(QStringLiteral("el título de \"C\""))) << todos().toStdString();
    for (const char* boton : {"minimizar", "maximizar", "cerrar"})
        EXPECT_TRUE(todos().contains(
            QStringLiteral("el botón de %1 de \"C\"").arg(QString::fromUtf8(boton))))
            << todos().toStdString();
    m[3]->move(260, 10 + m[2]->contentsMargins().top());
    EXPECT_TRUE(todos().isEmpty()) << todos().toStdString();
    // A title longer than its bar is shortened, as the frame paints it, and no more than the
    // width the arrangements count on for it says: wide enough for it, it is whole.
    m[2]->setWindowTitle(QStringLiteral("C, con un título más largo que su barra de título"));
    EXPECT_EQ(TitulosAcortados(&principal),
              QStringList{QStringLiteral("el título de \"C, con un título más largo que su barra "
                                         "de título\" se acorta en su barra de 300 px")});
    EXPECT_TRUE(todos().isEmpty()) << todos().toStdString();
    const int entero = OrdenVentanasQt::AnchoTituloEntero(m[2]);
    EXPECT_GT(entero, 300);
    m[2]->resize(entero, m[2]->height());
    QApplication::processEvents();
    EXPECT_TRUE(TitulosAcortados(&principal).isEmpty());
    m[2]->resize(entero - 1, m[2]->height());
    QApplication::processEvents();
    EXPECT_EQ(TitulosAcortados(&principal).size(), 1);
    m[2]->setWindowTitle(QStringLiteral("C"));
    EXPECT_TRUE(todos().isEmpty()) << todos().toStdString();
    EXPECT_TRUE(TitulosAcortados(&principal).isEmpty());
}

namespace {

// How many open frames of the main window's area show their title label whole, and how many at
// least the start of their bar (the icon's stretch), as Qt stacks and lays them out.
std::pair<int, int> EtiquetasEIconos(FrmMdi& Mdi) {
    const QStringList tapados = TitulosTapados(&Mdi);
    int etiquetas = 0, iconos = 0;
    const QList<QMdiSubWindow*> pila = Mdi.Area()->subWindowList(QMdiArea::StackingOrder);
    for (qsizetype i = 0; i < pila.size(); ++i) {
        QMdiSubWindow* w = pila[i];
        if (!w->isVisible() || w->isMinimized())
            continue;
        const QString nombre =
            QStringLiteral("el título de \"%1\"").arg(w->windowTitle().trimmed());
        bool etiqueta = true;
        for (const QString& p : tapados)
            etiqueta = etiqueta && !p.contains(nombre + QStringLiteral(" en "));
        etiquetas += etiqueta ? 1 : 0;
        // The start of the bar: what the area shows there is this frame.
        const QPoint inicio = w->geometry().topLeft() + QPoint(w->contentsMargins().top() / 2,
                                                               w->contentsMargins().top() / 2);
        const QWidget* visto = Mdi.Area()->viewport()->childAt(inicio);
        while (visto && !qobject_cast<const QMdiSubWindow*>(visto))
            visto = visto->parentWidget();
        iconos += visto == w ? 1 : 0;
    }
    return {etiquetas, iconos};
}

} // namespace

// Random sets of windows of the sample (the general view, inputs and outputs, and always the
// rules window, of one size) in a main window of random size: after each of the three commands,
// with each window active in turn, the active one stays active, on top, under no other frame;
// and no command leaves fewer labels whole or fewer bars' starts in sight than another, as Qt
// lays them out.
TEST_F(AjusteMdi, CadaOrdenDejaLaActivaEncimaYMuestraLoMismo) {
    std::mt19937 azar(48);
    auto entre = [&azar](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    PrincipalEnPantalla programa(QSize(1600, 1000), true);
    FrmMdi& mdi = programa.mdi;
    MostrarGeneralYReglas(mdi);
    VentanasPrograma& v = VentanasDePrueba();
    for (int caso = 0; caso < 8; ++caso) {
        QList<int> entradas, salidas;
        for (int i = 0; i < 2; ++i)
            if (entre(0, 1))
                entradas << i;
        for (int i = 0; i < 4; ++i)
            if (entre(0, 1))
                salidas << i;
        for (const int i : entradas)
            v.AbrirVentanaEntrada(i);
        for (const int i : salidas)
            v.AbrirVentanaSalida(i);
        const QSize dentro(entre(560, 1580), entre(420, 900));
        Redimensionar(mdi, mdi.size() - mdi.Area()->viewport()->size() + dentro);
        const std::string caso_ = "caso " + std::to_string(caso) + ": " +
                                  std::to_string(Abiertas(mdi).size()) + " ventanas en " +
                                  std::to_string(mdi.Area()->viewport()->width()) + "x" +
                                  std::to_string(mdi.Area()->viewport()->height());
        const std::pair<const char*, void (FrmMdi::*)()> ordenes[] = {
            {"mosaico horizontal", &FrmMdi::mnuVentanaMhorizontal_Click},
            {"mosaico vertical", &FrmMdi::mnuVentanaMvertical_Click},
            {"cascada", &FrmMdi::mnuVentanaCascada_Click}};
        for (QMdiSubWindow* activa : Abiertas(mdi)) {
            QList<std::pair<int, int>> vistos;
            for (const auto& [orden, clic] : ordenes) {
                SCOPED_TRACE(caso_ + ", " + orden + " con " +
                             activa->windowTitle().trimmed().toStdString() + " activa");
                mdi.Area()->setActiveSubWindow(activa);
                (mdi.*clic)();
                QApplication::processEvents();
                EXPECT_EQ(mdi.Area()->activeSubWindow(), activa);
                EXPECT_TRUE(ActivaEncima(mdi.Area()));
                vistos << EtiquetasEIconos(mdi);
            }
            SCOPED_TRACE(caso_ + " con " + activa->windowTitle().trimmed().toStdString());
            EXPECT_EQ(vistos[1], vistos[0]);
            EXPECT_EQ(vistos[2], vistos[0]);
        }
        for (const int i : entradas)
            v.CerrarVentanaEntrada(i);
        for (const int i : salidas)
            v.CerrarVentanaSalida(i);
        if (HasFailure())
            break;
    }
    mdi.DescargarReglasYGeneral();
}

// The system of long names on the large screen, in the desktop's font and in a larger one: its
// windows cascaded have room for their whole titles (wider than some of the windows in the
// larger font), and show them whole as they are painted, not shortened with "…", whichever is
// active.
TEST_F(AjusteMdi, CascadaConNombresLargosMuestraCadaTituloEntero) {
    Kernel::SistemaActual = Construccion::NombresLargos();
    ConAmbasLetras([](const QString& letra) {
        PrincipalEnPantalla programa(QSize(1600, 1000), true);
        FrmMdi& mdi = programa.mdi;
        MostrarGeneralYReglas(mdi);
        VentanasPrograma& v = VentanasDePrueba();
        v.AbrirVentanaEntrada(0);
        v.AbrirVentanaSalida(1);
        QApplication::processEvents();
        ASSERT_EQ(Abiertas(mdi).size(), 4);
        for (QMdiSubWindow* activa : Abiertas(mdi)) {
            const QString nombre = QStringLiteral("FrmMdi-cascada-nombres-largos-") +
                                   activa->widget()->objectName() + letra;
            mdi.Area()->setActiveSubWindow(activa);
            mdi.mnuVentanaCascada_Click();
            QApplication::processEvents();
            EXPECT_TRUE(AjustaOrdenada(&mdi, nombre));
            EXPECT_EQ(TitulosAcortados(&mdi), QStringList()) << nombre.toStdString();
        }
        v.CerrarVentanaEntrada(0);
        v.CerrarVentanaSalida(1);
        mdi.DescargarReglasYGeneral();
    });
}
