#include "workbench/VentanaPasoQt.h"

#include "common/AreaDesplazableWidget.h"
#include "common/ColocacionQt.h"
#include "common/ComboElididoWidget.h"
#include "common/TextoElididoWidget.h"
#include "common/UtilitiesQt.h"
#include "model/InOut.h"
#include "model/Kernel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

VentanaPasoQt::VentanaPasoQt(VentanasPrograma& Ventanas, QWidget* parent)
    : QDialog(parent), ventanas(Ventanas) {
    setModal(true);
    setSizeGripEnabled(true);
}

QPushButton* VentanaPasoQt::BotonPaso(const char* Nombre, const QString& Texto, int Paso) {
    auto* b = new QPushButton(Texto, this);
    b->setObjectName(QString::fromLatin1(Nombre));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, Paso] { IrAPaso(Paso); });
    return b;
}

QLabel* VentanaPasoQt::Rotulo(const char* Nombre, const QString& Texto, bool Cambia) {
    QLabel* l =
        Cambia || Texto.isEmpty() ? new TextoElididoWidget(Texto, this) : new QLabel(Texto, this);
    l->setObjectName(QString::fromLatin1(Nombre));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QComboBox* VentanaPasoQt::ListaVariables(const char* Nombre, int Tipo, const QList<int>& Ids) {
    auto* c = new ComboElididoWidget(this);
    c->setObjectName(QString::fromLatin1(Nombre));
    c->setMinimumContentsLength(10);
    const Sistema& s = Kernel::SistemaActual;
    for (int i : Ids)
        c->addItem(Tipo == CLASE_ENTRADA ? s.Entradas.at(i).Nombre.trimmed()
                                         : s.Salidas.at(i).Nombre.trimmed(),
                   i);
    c->setCurrentIndex(-1);
    return c;
}

void VentanaPasoQt::MostrarVariable(QComboBox* Lista, int Id, const QString& Nombre) {
    const int fila = Lista->findData(Id);
    Lista->setCurrentIndex(fila);
    if (fila < 0)
        Lista->setPlaceholderText(Nombre.trimmed());
}

void VentanaPasoQt::Disponer(QLayout* Contenido, QLayout* Botones) {
    AreaDesplazableWidget::Envolver(this, Contenido, Botones);
}

void VentanaPasoQt::IrAPaso(int Paso) {
    Kernel::PasoSiguiente = Paso;
    done(QDialog::Accepted);
}

void VentanaPasoQt::done(int r) {
    // Whatever closes the window, it leaves the name of what it showed; only the buttons and
    // the close box decide the next step.
    if (!cerrada) {
        cerrada = true;
        AlCerrar();
    }
    QDialog::done(r);
}

void VentanaPasoQt::setVisible(bool Visible) {
    if (Visible && !activada) {
        // Filled before it shows, so that it opens large enough for what it shows first,
        // within the screen; it keeps that size while its texts change.
        activada = true;
        Activar();
        Colocacion::AjustarAlContenido(this);
    }
    QDialog::setVisible(Visible);
}

void VentanaPasoQt::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (colocada)
        return;
    colocada = true;
    Utilities::PosicionarFormulario(this, 0);
    // A window larger than the main window would be centred partly off the screen.
    Colocacion::MantenerEnPantalla(this);
    // If it grows, its centre stays.
    Colocacion::CentrarAlCrecer(this);
}

void VentanaPasoQt::closeEvent(QCloseEvent* e) {
    // The close box, Alt+F4 and the window menu reach here from the window system; a close
    // asked by code does not, and leaves the next step as it is.
    if (e->spontaneous())
        Kernel::PasoSiguiente = PASO_NINGUNO;
    QDialog::closeEvent(e);
}

void VentanaPasoQt::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Esc is the close box.
        Kernel::PasoSiguiente = PASO_NINGUNO;
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}
