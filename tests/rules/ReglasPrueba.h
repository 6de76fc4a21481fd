#pragma once

// What the rule window tests share: the fixture system loaded as SistemaActual, a frame that
// records what the window tells it, and small helpers to click rows and read lists.

#include "model/Kernel.h"
#include "model/SistemaPrueba.h"
#include "rules/FrmReglas.h"
#include "rules/FrmReglasConstructor.h"
#include "rules/VentanasReglasQt.h"
#include "shell/VentanasPrograma.h"
#include "support/Dobles.h"
#include "support/VentanasPrueba.h"
#include "support/ui/Modales.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace ReglasPrueba {

// The frame as the rule windows see it: it records the calls. Like the general view's
// progress window, its rebuild lets pending events run.
class MarcoGrabado : public ParteDePrueba {
public:
    void ActualizarMenus() override { llamadas << QStringLiteral("Menus"); }
    void ActualizarMenuReglas() override { llamadas << QStringLiteral("MenuReglas"); }
    void CargarArbolDatosGenerales() override {
        llamadas << QStringLiteral("General");
        QCoreApplication::processEvents();
    }
    void ActualizarVentanas() override {
        llamadas << QStringLiteral("Ventanas");
        QCoreApplication::processEvents();
    }
    QStringList llamadas;
};

// Loads the fixture system and puts every global back afterwards.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Kernel::SistemaActual = SistemaPrueba::Crear();
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
        Rules::HayReglaEliminada = false;
        Rules::ReglaEliminada = Regla{};
        Rules::IdReglaEliminada = 0;
    }
    void TearDown() override {
        Kernel::ArchivoActual = ArchivoSistema{};
        Rules::EntradasActivar.clear();
        Rules::SalidasActivar.clear();
        Rules::NumEntradasActivar = Rules::NumSalidasActivar = 0;
        Rules::EliminarReglaAceptado = false;
    }
    Sistema& S() { return Kernel::SistemaActual; }
    SistemaPrueba::GlobalesGuardados guardados;
    MarcoGrabado marco;
};

inline QStringList Textos(const QTreeWidget* lista) {
    QStringList l;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        l << lista->topLevelItem(i)->text(0);
    return l;
}

inline QTreeWidgetItem* FilaConTexto(const QTreeWidget* lista, const QString& texto) {
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(0) == texto)
            return lista->topLevelItem(i);
    ADD_FAILURE() << "No hay fila " << texto.toStdString();
    return nullptr;
}

// A click on the row's text, as the user makes it.
inline void Clic(QTreeWidget* lista, QTreeWidgetItem* fila) {
    ASSERT_NE(fila, nullptr);
    lista->scrollToItem(fila);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(fila).center());
}

// A click on the row's check box.
inline void ClicCasilla(QTreeWidget* lista, QTreeWidgetItem* fila) {
    ASSERT_NE(fila, nullptr);
    const QRect r = lista->visualItemRect(fila);
    const QPoint casilla(r.left() + lista->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2 + 4,
                         r.center().y());
    QTest::mousePress(lista->viewport(), Qt::LeftButton, {}, casilla);
    QTest::mouseRelease(lista->viewport(), Qt::LeftButton, {}, casilla);
}

// The constructor on part Parte of rule IdRegla, as the rules window opens it, shown as a
// window of its own.
inline std::unique_ptr<FrmReglasConstructor> AbrirConstructor(FrmReglas& Reglas, int IdRegla,
                                                              int Parte) {
    Reglas.RegActual = IdRegla;
    Reglas.QConstruir = Parte;
    auto c = std::make_unique<FrmReglasConstructor>(Reglas);
    c->show();
    return c;
}

// The rule base editor's part of the window interface, its window kept in a document area of
// that size, shown, as the main window keeps it.
struct ReglasEnArea {
    explicit ReglasEnArea(const QSize& Tamano) {
        area.resize(Tamano);
        area.show();
        parte.CrearVentanasReglas();
    }
    FrmReglas* Reglas() { return parte.Reglas(); }
    QMdiArea area;
    VentanasReglasQt parte{VentanasDePrueba(), &area};
};

inline void Pulsar(QWidget* ventana, const QString& texto) {
    QAbstractButton* b = BotonConTexto(ventana, texto);
    ASSERT_NE(b, nullptr) << texto.toStdString();
    ASSERT_TRUE(b->isEnabled()) << texto.toStdString();
    b->click();
}

} // namespace ReglasPrueba

namespace ReglasPrueba {

// Runs Accion on the next modal window other than Anterior (the one open now, if any).
inline void AlAparecerOtroModal(QWidget* Anterior, std::function<void(QWidget*)> Accion) {
    AlAparecerModal(std::move(Accion), Anterior);
}

} // namespace ReglasPrueba
