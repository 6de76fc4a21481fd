/*
 * Gives windows and controls behaviour by attaching small QObject helpers that take the widget as
 * parent and install themselves as its event filters, so they live and die with it. Dynamic
 * properties on the widget record that a helper is already attached, so calling again does not add
 * another. The placing calls only forward to Colocacion. The width helpers measure wrapped
 * paragraphs through Elision::Renglones. The tool tip for rows cut short is a single
 * application-wide filter.
 */
#include "common/UtilitiesQt.h"

#include "common/ColocacionQt.h"
#include "common/ElisionQt.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace Utilities {

void CentrarFormulario(QWidget* Formulario, int Modo) {
    Colocacion::Centrar(Formulario, Modo);
}

void PosicionarFormulario(QWidget* Formulario, int Modo, int Izquierda, int Arriba) {
    Colocacion::Posicionar(Formulario, Modo, Izquierda, Arriba);
}

void MostrarFormulario(QWidget* Formulario, bool SinCentrar) {
    Colocacion::Mostrar(Formulario, SinCentrar);
}

namespace {

// Follows a window's frame: a child frame is known only once the window is shown or moved
// into it, and each frame is connected once.
class Activacion : public QObject {
public:
    // Parented to the window, so the helper is destroyed with it.
    Activacion(QWidget* Ventana, std::function<void()> Activar)
        : QObject(Ventana), ventana(Ventana), activar(std::move(Activar)) {
        Ventana->installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == ventana) {
            const QEvent::Type t = evento->type();
            // A window put into an MDI frame gets ParentChange, and Show covers a frame assigned
            // before the window appears.
            if (t == QEvent::Show || t == QEvent::ParentChange)
                Conectar();
            else if (t == QEvent::ActivationChange && ventana->isWindow() &&
                     ventana->isActiveWindow())
                activar();
        }
        // Returning false lets the window handle every event as usual.
        return false;
    }

private:
    void Conectar() {
        auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
        // Repeated Show events for the same frame would otherwise connect it again and run Activar
        // several times per activation.
        if (!marco || marco == conectado)
            return;
        conectado = marco;
        // The helper is the connection's context, so the connection ends when the helper or the
        // frame is destroyed.
        connect(marco, &QMdiSubWindow::aboutToActivate, this, [this] { activar(); });
    }

    QWidget* ventana;
    std::function<void()> activar;
    QMdiSubWindow* conectado = nullptr;
};

} // namespace

// Ownership passes to Ventana through the QObject parent; each call attaches its own helper.
void AlActivarse(QWidget* Ventana, std::function<void()> Activar) {
    new Activacion(Ventana, std::move(Activar));
}

namespace {

// Cifras 0: a text box, whose width is its window's business.
class PrincipioDelNumero : public QObject {
public:
    PrincipioDelNumero(QLineEdit* Caja, int Cifras) : QObject(Caja), caja(Caja), cifras(Cifras) {
        Caja->installEventFilter(this);
        connect(Caja, &QLineEdit::textChanged, this, [this] {
            // Set by the program (a typed change leaves the box modified).
            if (!caja->isModified())
                caja->setCursorPosition(0);
        });
        // The same text set again moves the cursor to the end without a change of text;
        // outside the user's editing (nothing typed, no focus, nothing selected) the start
        // comes back.
        connect(Caja, &QLineEdit::cursorPositionChanged, this, [this](int, int nueva) {
            // The reset to 0 emits this signal again with nueva 0, which does nothing, so there is
            // no loop.
            if (nueva != 0 && !caja->isModified() && !caja->hasFocus() && !caja->hasSelectedText())
                caja->setCursorPosition(0);
        });
        Medir();
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == caja) {
            if (evento->type() == QEvent::FocusOut)
                caja->setCursorPosition(0);
            else if (evento->type() == QEvent::FontChange)
                Medir();
        }
        return false;
    }

private:
    void Medir() {
        // Cifras 0, used by MostrarPrincipio, leaves the width to the window.
        if (cifras <= 0)
            return;
        const QFontMetrics fm(caja->font());
        // The sample has a sign, a decimal comma and Cifras eights: Cifras 17 gives "-8," plus 16
        // eights; Cifras 1 still gives "-8,8".
        const QString muestra = QStringLiteral("-8,") + QString(std::max(1, cifras - 1), u'8');
        QStyleOptionFrame opcion;
        opcion.initFrom(caja);
        opcion.lineWidth =
            caja->hasFrame() ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QMargins t = caja->textMargins();
        // The box's own margin of 2 pixels each side, and the cursor.
        const QSize texto(fm.horizontalAdvance(muestra) + 4 + 2 + t.left() + t.right(),
                          fm.height());
        // sizeFromContents adds the style's frame and padding to the text size.
        caja->setMinimumWidth(
            caja->style()->sizeFromContents(QStyle::CT_LineEdit, &opcion, texto, caja).width());
    }

    QLineEdit* caja;
    int cifras;
};

} // namespace

void CajaNumero(QLineEdit* Caja, int Cifras) {
    // The property marks a box that already has its helper, so a second call adds nothing.
    if (!Caja || Caja->property("qorCifras").isValid())
        return;
    Caja->setProperty("qorCifras", Cifras);
    new PrincipioDelNumero(Caja, Cifras);
}

void MostrarPrincipio(QLineEdit* Caja) {
    // A number box already shows its start, so it needs no second helper.
    if (!Caja || Caja->property("qorCifras").isValid() || Caja->property("qorPrincipio").toBool())
        return;
    Caja->setProperty("qorPrincipio", true);
    new PrincipioDelNumero(Caja, 0);
}

namespace {

// The width of the widest paragraph laid out on one line, before any wrapping.
int AnchoNatural(const QStringList& Parrafos, const QFont& Letra) {
    const QFontMetrics fm(Letra);
    int ancho = 0;
    for (const QString& p : Parrafos)
        ancho = std::max(ancho, fm.horizontalAdvance(p));
    return ancho;
}

} // namespace

bool RenglonesSueltos(const QStringList& Parrafos, const QFont& Letra, int Ancho) {
    for (const QString& p : Parrafos) {
        const QStringList renglones = Elision::Renglones(Letra, p, Ancho);
        // A paragraph that fits on one line cannot leave a word alone.
        if (renglones.size() < 2)
            continue;
        for (const QString& r : renglones)
            if (!r.isEmpty() && !r.contains(QLatin1Char(' ')))
                return true;
    }
    return false;
}

int AnchoLectura(const QStringList& Parrafos, const QFont& Letra, int Maximo) {
    // With paragraphs 300 px wide and Maximo 400, the result is 301.
    const int natural = AnchoNatural(Parrafos, Letra) + 1;
    if (natural <= Maximo)
        return natural;
    // Tries every second width downward: Maximo 600 tries 600, 598, … down to 400.
    for (int ancho = Maximo; ancho >= Maximo * 2 / 3; ancho -= 2)
        if (!RenglonesSueltos(Parrafos, Letra, ancho))
            return ancho;
    return Maximo;
}

namespace {

// The label's own right margin, to which the narrowing is added.
constexpr char kMargenDerecho[] = "qorMargenDerecho";

void EstrecharSiHaceFalta(QLabel* Etiqueta) {
    QMargins m = Etiqueta->contentsMargins();
    // Starts from the saved original right margin, so earlier narrowing does not pile up.
    m.setRight(Etiqueta->property(kMargenDerecho).toInt());
    // The width the text really has, inside the margins and the label's own margin on both sides.
    const int ancho = Etiqueta->width() - m.left() - m.right() - 2 * Etiqueta->margin();
    const QStringList parrafos = Etiqueta->text().split(QLatin1Char('\n'));
    int estrechar = 0;
    if (ancho > 0 && RenglonesSueltos(parrafos, Etiqueta->font(), ancho)) {
        const QFontMetrics fm(Etiqueta->font());
        // In a layout the label grows to the height it asks for; laid out at a fixed size,
        // only as far as the text, one line longer or not, still has room.
        const bool fijo = !Etiqueta->parentWidget() || !Etiqueta->parentWidget()->layout();
        const int alto = Etiqueta->height() - m.top() - m.bottom() - 2 * Etiqueta->margin();
        // From 200 px the search tries 198, 196, … down to 150, and keeps only the first width
        // that leaves no word alone.
        for (int a = ancho - 2; a >= ancho * 3 / 4; a -= 2) {
            if (RenglonesSueltos(parrafos, Etiqueta->font(), a))
                continue;
            const QRect necesita =
                fm.boundingRect(QRect(0, 0, a, 100000), Qt::TextWordWrap, Etiqueta->text());
            // At a fixed size the narrower text must still fit the height; otherwise estrechar
            // stays 0 and the text keeps its width.
            if (!fijo || necesita.height() <= alto)
                estrechar = ancho - a;
            break;
        }
    }
    m.setRight(m.right() + estrechar);
    Etiqueta->setContentsMargins(m);
}

class PalabrasSueltas : public QObject {
public:
    explicit PalabrasSueltas(QLabel* Etiqueta) : QObject(Etiqueta), etiqueta(Etiqueta) {
        Etiqueta->installEventFilter(this);
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == etiqueta && evento->type() == QEvent::Resize)
            EstrecharSiHaceFalta(etiqueta);
        return false;
    }

private:
    QLabel* etiqueta;
};

} // namespace

void EvitarPalabrasSueltas(QLabel* Etiqueta) {
    if (!Etiqueta || !Etiqueta->wordWrap())
        return;
    // The property both saves the original right margin and marks the label as already followed.
    if (!Etiqueta->property(kMargenDerecho).isValid()) {
        Etiqueta->setProperty(kMargenDerecho, Etiqueta->contentsMargins().right());
        new PalabrasSueltas(Etiqueta);
    }
    // Run now as well, since the text or width may already need narrowing.
    EstrecharSiHaceFalta(Etiqueta);
}

namespace {

// Answers the tool-tip request of a list's or tree's viewport over a row cut short.
class AyudaFilasCortadas : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // As an application filter it sees every event of every object, so anything but a tool-tip
        // request passes straight through.
        if (evento->type() != QEvent::ToolTip)
            return false;
        auto* vista = qobject_cast<QWidget*>(objeto);
        // A view's viewport has the view as its parent widget.
        auto* lista = vista ? qobject_cast<QAbstractItemView*>(vista->parentWidget()) : nullptr;
        if (!lista || lista->viewport() != vista)
            return false;
        auto* ayuda = static_cast<QHelpEvent*>(evento);
        const QModelIndex i = lista->indexAt(ayuda->pos());
        // A row that has its own tool tip keeps it.
        if (!i.isValid() || !i.data(Qt::ToolTipRole).toString().isEmpty())
            return false;
        const QString texto = i.data(Qt::DisplayRole).toString();
        const QRect fila = lista->visualRect(i);
        // The row is cut short when the width it asks for exceeds the rectangle it is given.
        if (texto.isEmpty() || lista->sizeHintForIndex(i).width() <= fila.width())
            return false;
        // Passing the row's rectangle keeps the tip only while the pointer stays over the row;
        // returning true stops the view's own handling.
        QToolTip::showText(ayuda->globalPos(), texto, vista, fila);
        return true;
    }
};

} // namespace

void InstalarAyudaDeFilasCortadas() {
    // Static, so at most one filter is ever installed; it is owned by the application object.
    static AyudaFilasCortadas* filtro = nullptr;
    if (filtro || !QCoreApplication::instance())
        return;
    filtro = new AyudaFilasCortadas(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filtro);
}

} // namespace Utilities
