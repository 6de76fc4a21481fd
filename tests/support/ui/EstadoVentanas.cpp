// What a window test may change for a while and must put back: the application's font, the
// main window the program's windows place themselves by, the simulated screen, and no window
// of its own left on screen, where it would take the activation and the focus that the next
// test's windows expect. Checked after every test (the fixture already destroyed); the
// test that leaves one behind fails, and the state is put back for the tests that follow.

#include "common/ColocacionQt.h"
#include "common/VentanaPrincipalQt.h"

#include <QApplication>
#include <QFont>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class VentanasIntactas : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        letra = QApplication::font();
        principal = Plataforma::VentanaPrincipal();
        pantalla = Colocacion::AreaPantalla();
        antes = Visibles();
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        if (QApplication::font() != letra) {
            ADD_FAILURE() << "La prueba deja cambiada la letra de la aplicación";
            QApplication::setFont(letra);
        }
        if (Plataforma::VentanaPrincipal() != principal) {
            ADD_FAILURE() << "La prueba deja cambiada la ventana principal";
            Plataforma::FijarVentanaPrincipal(principal);
        }
        if (Colocacion::AreaPantalla() != pantalla) {
            ADD_FAILURE() << "La prueba deja simulada otra pantalla";
            Colocacion::FijarAreaPantalla(QRect());
        }
        for (QWidget* w : Visibles())
            if (!antes.contains(w)) {
                ADD_FAILURE() << "La prueba deja abierta la ventana "
                              << w->metaObject()->className() << " \""
                              << w->windowTitle().toStdString() << "\"";
                w->hide();
            }
    }

    static QList<QWidget*> Visibles() {
        QList<QWidget*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                r.append(w);
        return r;
    }

    QFont letra;
    QWidget* principal = nullptr;
    QRect pantalla;
    QList<QWidget*> antes;
};

const bool gVentanasIntactas = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new VentanasIntactas);
    return true;
}();

} // namespace
