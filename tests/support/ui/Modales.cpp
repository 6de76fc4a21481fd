#include "support/ui/Modales.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <utility>

namespace {

// The hooks whose modal window has not appeared yet.
QList<QPointer<QTimer>>& Pendientes() {
    static QList<QPointer<QTimer>> pendientes;
    return pendientes;
}

// A hook still waiting when its test ends fails that test and goes with it: it never acts on
// a window of a later test.
class ModalesPendientes : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const QPointer<QTimer>& t : std::exchange(Pendientes(), {})) {
            if (!t)
                continue;
            if (t->isActive())
                ADD_FAILURE() << "No apareció ninguna ventana modal";
            delete t;
        }
    }
};

const bool gModalesPendientes = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ModalesPendientes);
    return true;
}();

} // namespace

void AlAparecerModal(std::function<void(QWidget*)> Accion, QWidget* Salvo) {
    auto* temporizador = new QTimer;
    temporizador->setInterval(10);
    Pendientes().append(temporizador);
    QObject::connect(temporizador, &QTimer::timeout, temporizador,
                     [temporizador, Accion = std::move(Accion), Salvo] {
                         // The window system activates a window some time after showing it; until
                         // then the focus and the keys would not go where they go for the user. The
                         // action waits for that activation, however long the machine takes, so
                         // that every activation the window system reported before it has been
                         // handled too.
                         QWidget* modal = QApplication::activeModalWidget();
                         if (!modal || modal == Salvo || !modal->isVisible() ||
                             !modal->windowHandle() ||
                             QGuiApplication::focusWindow() != modal->windowHandle())
                             return;
                         // A window hidden and shown again between two events of the window system
                         // is reported active without a change, and the widgets are not told: tell
                         // them here.
                         if (!modal->isActiveWindow())
                             QApplication::setActiveWindow(modal);
                         temporizador->stop();
                         temporizador->deleteLater();
                         Accion(modal);
                     });
    temporizador->start();
}

QAbstractButton* BotonConTexto(QWidget* Ventana, const QString& Texto) {
    for (auto* b : Ventana->findChildren<QAbstractButton*>())
        if (b->text().remove(QLatin1Char('&')) == Texto)
            return b;
    return nullptr;
}

QStringList TextosDeBotones(QWidget* Ventana) {
    QStringList t;
    for (auto* b : Ventana->findChildren<QAbstractButton*>())
        if (b->isVisible())
            t.append(b->text().remove(QLatin1Char('&')));
    return t;
}
