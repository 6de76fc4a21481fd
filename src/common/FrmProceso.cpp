/*
 * Draws a borderless tool window that never takes the focus, with a fixed prompt, a step label and
 * a dark blue bar inside a sunken frame drawn from four one-pixel lines. Callers go through the
 * Proceso::Vista calls: Mostrar resets text and bar and shows the window above all others,
 * FijarTexto and FijarAncho update it, and Cerrar hides it and lifts the always-on-top.
 */
#include "common/FrmProceso.h"

#include "common/APIsQt.h"
#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

#include <algorithm>

using Plataforma::Pixeles;
using Plataforma::RectTwips;

namespace {

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, QRect donde) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    l->setTextFormat(Qt::PlainText);
    l->setFont(QFont(QStringLiteral("Verdana"), 8));
    l->setGeometry(donde);
    return l;
}

// A solid rectangle: auto-fill paints it with its palette's Window colour.
QFrame* Linea(QWidget* padre, QRect donde, const QColor& color) {
    auto* f = new QFrame(padre);
    f->setGeometry(donde);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, color);
    f->setPalette(p);
    return f;
}

} // namespace

FrmProceso::FrmProceso(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("FrmProceso"));
    setFixedSize(Pixeles(4965), Pixeles(1545));
    // Together with WindowDoesNotAcceptFocus, showing it leaves the focus and activation where
    // they were.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    // Without a title bar, a raised border keeps the window apart from what lies beneath.
    auto* borde = new QFrame(this);
    borde->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Fills rect() as setFixedSize left it above, so that call must come first.
    borde->setGeometry(rect());
    Label1 =
        Etiqueta(this, "Label1", QStringLiteral("Espere por favor..."), RectTwips(180, 270, 4545, 210));
    LblCargando = Etiqueta(this, "LblCargando", QString(), RectTwips(180, 555, 4545, 210));
    // The sunken frame of the bar: grey top and left sides, white right and bottom sides.
    Linea(this, QRect(Pixeles(180), Pixeles(810), Pixeles(4575), 1), Qt::gray);
    Linea(this, QRect(Pixeles(180), Pixeles(810), 1, Pixeles(255)), Qt::gray);
    // One pixel taller than the grey left side so that it meets the bottom line at the corner.
    Linea(this, QRect(Pixeles(4755), Pixeles(810), 1, Pixeles(255) + 1), Qt::white);
    Linea(this, QRect(Pixeles(180), Pixeles(1065), Pixeles(4575), 1), Qt::white);
    ShapeRectangulo = Linea(this, RectTwips(210, 870, Proceso::AnchoMinimo, 150), QColor(0, 0, 128));
    ShapeRectangulo->setObjectName(QStringLiteral("ShapeRectangulo"));
    Label2Inicio = Etiqueta(this, "Label2", QStringLiteral("0%"), RectTwips(180, 1170, 400, 210));
    Label2Fin = Etiqueta(this, "Label2", QStringLiteral("100%"), RectTwips(4290, 1155, 500, 210));
}

void FrmProceso::Form_Load() {
    Utilities::CentrarFormulario(this, 0);
    APIs::SiempreEncima(this, true);
}

void FrmProceso::Form_Unload() {
    APIs::SiempreEncima(this, false);
}

void FrmProceso::Mostrar() {
    // Every showing starts from the design layout.
    LblCargando->clear();
    FijarAncho(Proceso::AnchoMinimo);
    Form_Load();
    show();
    Plataforma::ProcesarEventos();
}

void FrmProceso::FijarTexto(const QString& texto) {
    LblCargando->setText(texto);
}

void FrmProceso::FijarAncho(int twips) {
    // Example: 9000 twips gives AnchoCompleto; the pixel width stays at least 1 so the bar never
    // collapses to nothing.
    anchoTwips = std::clamp(twips, Proceso::AnchoMinimo, Proceso::AnchoCompleto);
    ShapeRectangulo->resize(std::max(1, Pixeles(anchoTwips)), Pixeles(150));
}

void FrmProceso::Cerrar() {
    hide();
    Form_Unload();
}
