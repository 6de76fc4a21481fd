// Each action of the knowledge-base window on a 2,000-rule system (8 inputs, 3 outputs), as
// the user makes it in the running program: the window inside the main window, the general
// view open beside it, the progress window and the menus of the frame. The time that counts is
// the processor time of the whole process for one action (the "CPU" column); the dialogs an
// action opens are answered at once, so what is measured is the program's own work.

#include "BancoComun.h"

#include "common/Messages.h"
#include "common/Plataforma.h"
#include "common/PlataformaQt.h"
#include "model/Kernel.h"
#include "rules/FrmReglas.h"
#include "rules/FrmReglasConstructor.h"
#include "rules/VentanasReglasQt.h"
#include "shell/FrmGeneral.h"
#include "shell/FrmMdi.h"
#include "shell/VentanasPrograma.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr int kReglas = 2000;

// Answers the dialogs that open while an action runs: Accion gets each modal window as it
// comes up.
class Respuestas : public QObject {
public:
    explicit Respuestas(std::function<void(QWidget*)> Accion) : accion(std::move(Accion)) {
        qApp->installEventFilter(this);
    }
    ~Respuestas() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::Show && w && w->isWindow() && w->isModal())
            QTimer::singleShot(0, w, [this, w] { accion(w); });
        return false;
    }

private:
    std::function<void(QWidget*)> accion;
};

void Pulsar(QWidget* Ventana, const QString& Texto) {
    for (QAbstractButton* b : Ventana->findChildren<QAbstractButton*>())
        if (b->text() == Texto) {
            b->click();
            return;
        }
}

// The program as the user has it: the main window with the general view and the rules window
// showing the system.
struct Escena {
    Escena() {
        Kernel::SistemaActual = Controlador(8, 7, kReglas, 3);
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
        Kernel::ArchivoActual.Ruta = QStringLiteral("/tmp/grande.QOR");
        Kernel::SistemaCambiado();
        mdi = std::make_unique<FrmMdi>(todas);
        reglas = std::make_unique<VentanasReglasQt>(todas, mdi->Area());
        mdi->show();
        mdi->CargarSistema();
        reglas->MostrarReglas();
        f = reglas->Reglas();
        // Every question is answered "Sí" / "Aceptar", every warning "Aceptar TODAS".
        Plataforma::InstalarMensajes(
            [](const QString&, int, const QString&) { return int(Plataforma::RES_SI); });
        Messages::InstalarPresentador([] { Messages::AceptarTodas(true); });
        QApplication::processEvents();
    }
    ~Escena() {
        reglas.reset();
        mdi.reset();
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
    }
    VentanasCompuestas todas;
    std::unique_ptr<FrmMdi> mdi;
    std::unique_ptr<VentanasReglasQt> reglas;
    FrmReglas* f = nullptr;
};

// Made by the first benchmark that runs and taken away by main while the application object
// still lives: windows destroyed after it take a display connection that is already gone.
std::unique_ptr<Escena> escena;

Escena& LaEscena() {
    if (!escena)
        escena = std::make_unique<Escena>();
    return *escena;
}

void RSiguiente(benchmark::State& state) {
    FrmReglas* f = LaEscena().f;
    f->CargarRegla(0);
    for (auto _ : state) {
        if (!f->BotSgte->isEnabled())
            f->CargarRegla(0);
        f->BotSgte->click();
    }
}

void RAnterior(benchmark::State& state) {
    FrmReglas* f = LaEscena().f;
    f->CargarRegla(kReglas - 1);
    for (auto _ : state) {
        if (!f->BotAtras->isEnabled())
            f->CargarRegla(kReglas - 1);
        f->BotAtras->click();
    }
}

void IrARegla(benchmark::State& state) {
    FrmReglas* f = LaEscena().f;
    int k = 0;
    for (auto _ : state) {
        k = (k + 997) % kReglas;
        f->CBoxNReglas->setCurrentIndex(k);
        f->CBoxNReglas_Click(k);
    }
}

void NodoDelArbol(benchmark::State& state) {
    FrmReglas* f = LaEscena().f;
    int k = 0;
    for (auto _ : state) {
        k = (k + 997) % kReglas;
        f->ArbolReglas_NodeClick(f->Nodo(QString::number(k) + QStringLiteral("\\RE")));
    }
}

// Going back to the rules window from the general view, and back again: two activations, of
// windows that show the system as it is.
void Activar(benchmark::State& state) {
    Escena& e = LaEscena();
    QMdiArea* area = e.mdi->Area();
    auto* reglas = qobject_cast<QMdiSubWindow*>(e.f->parentWidget());
    auto* general = qobject_cast<QMdiSubWindow*>(FrmGeneral::Instancia()->parentWidget());
    for (auto _ : state) {
        area->setActiveSubWindow(general);
        area->setActiveSubWindow(reglas);
    }
    state.counters["acciones"] = benchmark::Counter(2.0 * state.iterations());
}

// Deleting the rule shown with the toolbar ("ER", its question answered "Sí") and putting it
// back with "UNDO" (the position dialog accepted as it opens): two actions per iteration.
void EliminarYDeshacer(benchmark::State& state) {
    FrmReglas* f = LaEscena().f;
    Respuestas respuestas([](QWidget* w) { Pulsar(w, QStringLiteral("Aceptar")); });
    int k = 0;
    for (auto _ : state) {
        k = (k + 997) % kReglas;
        f->CargarRegla(k);
        f->Accion(QStringLiteral("ER"))->trigger();
        f->Accion(QStringLiteral("UNDO"))->trigger();
    }
    state.counters["acciones"] = benchmark::Counter(2.0 * state.iterations());
}

// Adding a rule with the toolbar ("AR"): the constructor opens on the antecedent and then on
// the consequent, and each time takes the first label of the first variable and "Aceptar".
// The new rule is taken away again outside the measure.
void Anadir(benchmark::State& state) {
    FrmReglas* f = LaEscena().f;
    Respuestas respuestas([](QWidget* w) {
        if (auto* c = qobject_cast<FrmReglasConstructor*>(w)) {
            c->LstEoS_ItemClick(c->LstEoS->topLevelItem(0));
            c->LstEtiquetas_ItemClick(c->LstEtiquetas->topLevelItem(0));
            c->BotAgregar_Click();
            c->BotAceptar_Click();
        }
    });
    for (auto _ : state) {
        f->Accion(QStringLiteral("AR"))->trigger();
        state.PauseTiming();
        Kernel::SistemaActual.Reglas.removeLast();
        Kernel::SistemaCambiado();
        f->ActualizarSiAtrasada();
        state.ResumeTiming();
    }
}

// The organizer ("ORG"), closed without a change: the window shows its rule and tree again.
void Organizar(benchmark::State& state) {
    FrmReglas* f = LaEscena().f;
    Respuestas respuestas([](QWidget* w) { w->close(); });
    for (auto _ : state)
        f->Accion(QStringLiteral("ORG"))->trigger();
}

} // namespace

BENCHMARK(RSiguiente)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(RAnterior)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(IrARegla)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(NodoDelArbol)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(Activar)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(EliminarYDeshacer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(Anadir)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(Organizar)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

int main(int argc, char** argv) {
    // Windows are drawn off the screen unless a display is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Plataforma::InstalarPlataformaQt();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    escena.reset();
    benchmark::Shutdown();
    return 0;
}
