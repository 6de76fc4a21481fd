#include "common/UtilitiesQt.h"

#include "common/AreaDesplazableWidget.h"
#include "common/Plataforma.h"
#include "common/PlataformaQt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QToolTip>
#include <QTreeView>
#include <QWidget>

#include <algorithm>

namespace Utilities {

namespace {

// The widget that actually moves: a window inside the main window's MDI area is framed by
// its sub-window.
QWidget* Marco(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        return sub;
    return w;
}

QRect gAreaSimulada;

QRect Pantalla(QWidget* w) {
    if (!gAreaSimulada.isEmpty())
        return gAreaSimulada;
    QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 800, 600);
}

// The usual title bar and borders around a window.
constexpr QSize kDecoracionUsual(16, 40);

// The outer size of a window of its own: its frame as the window system reports it, and
// never less than the usual title bar and borders, since a window system may report none yet
// (or none at all) and add them later: the window still lies inside the screen then. A
// maximised window is placed by the window system.
QSize TamanoConMarco(const QWidget* marco) {
    const QSize f = marco->frameGeometry().size();
    if (!marco->isWindow() || (marco->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return f;
    return f.expandedTo(marco->size() + kDecoracionUsual);
}

// Moves the window to p, then back inside the area (origin, size) as far as it fits there
// with its frame.
void MoverDentro(QWidget* marco, QPoint p, QSize area, QPoint origen) {
    const QSize tamano = TamanoConMarco(marco);
    p.setX(std::max(origen.x(), std::min(p.x(), origen.x() + area.width() - tamano.width())));
    p.setY(std::max(origen.y(), std::min(p.y(), origen.y() + area.height() - tamano.height())));
    marco->move(p);
}

// Mode 0 centres the window in an area of the given size, mode 1 places it at random within
// it; the origin is added by the caller.
bool Colocar(QWidget* marco, int Modo, QSize area, QPoint origen) {
    const QSize tamano = marco->frameGeometry().size();
    const int libreX = area.width() - tamano.width();
    const int libreY = area.height() - tamano.height();
    if (Modo == 0) {
        MoverDentro(marco, origen + QPoint(libreX / 2, libreY / 2), area, origen);
        return true;
    }
    if (Modo == 1) {
        // One generator for the run (seeded once); seeding from the clock here would give
        // equal places to windows placed within the same second.
        const double r1 = Plataforma::Aleatorio();
        const double r2 = Plataforma::Aleatorio();
        MoverDentro(marco, origen + QPoint(int(libreX * r1), int(libreY * r2)), area, origen);
        return true;
    }
    return false;
}

} // namespace

QRect AreaPantalla(const QWidget* Formulario) {
    if (!gAreaSimulada.isEmpty())
        return gAreaSimulada;
    QScreen* s = Formulario && Formulario->screen() ? Formulario->screen()
                                                    : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 800, 600);
}

void FijarAreaPantalla(const QRect& Area) {
    gAreaSimulada = Area;
}

namespace {
// The part of the window that scrolls where the content does not fit, if it has one.
AreaDesplazableWidget* Desplazable(const QWidget* Formulario) {
    return Formulario ? Formulario->findChild<AreaDesplazableWidget*>(QString(),
                                                                      Qt::FindDirectChildrenOnly)
                      : nullptr;
}

// What the window asks of its layout now: an area that scrolls caches the content's size in
// its window's layout until told that the content changed.
void ReleerDesplazable(QWidget* Ventana) {
    if (AreaDesplazableWidget* a = Desplazable(Ventana))
        a->updateGeometry();
}
} // namespace

QSize TamanoApertura(QSize Disenado, QSize Contenido, const QWidget* Formulario, QSize Decoracion) {
    const QSize limite = (AreaPantalla(Formulario).size() - Decoracion).expandedTo(QSize(1, 1));
    QSize tam = Disenado.expandedTo(Contenido);
    if (AreaDesplazableWidget* a = Desplazable(Formulario)) {
        // Held to the screen, the content scrolls: room for the bar across the other way, so
        // that it does not have to scroll both ways.
        const int barra = a->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, a);
        const bool alto = tam.height() > limite.height(), ancho = tam.width() > limite.width();
        if (alto)
            tam.rwidth() += barra;
        if (ancho)
            tam.rheight() += barra;
    }
    return tam.boundedTo(limite);
}

QSize DecoracionVentana(const QWidget* Formulario) {
    if (Formulario && Formulario->isVisible()) {
        const QSize medida =
            (Formulario->frameGeometry().size() - Formulario->size()).expandedTo(QSize(0, 0));
        // A window of its own may get a larger frame than the one reported so far.
        return Formulario->isWindow() ? medida.expandedTo(kDecoracionUsual) : medida;
    }
    return kDecoracionUsual;
}

namespace {
// The size a child's text needs, or its own size when it needs no more.
QSize TamanoTexto(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return w->size();
        if (l->wordWrap())
            return {w->width(), std::max(w->height(), l->heightForWidth(w->width()))};
        const QStringList lineas = l->text().split(QLatin1Char('\n'));
        int ancho = 0;
        for (const QString& linea : lineas)
            ancho = std::max(ancho, fm.horizontalAdvance(linea));
        const int marco = 2 * (l->frameWidth() + l->margin());
        return {std::max(w->width(), ancho + marco),
                std::max(w->height(), int(lineas.size()) * fm.height() + marco)};
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty())
            return w->size();
        const int ancho = fm.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) +
                          (b->icon().isNull() ? 0 : b->iconSize().width() + 4) + 12;
        return {std::max(w->width(), ancho), std::max(w->height(), fm.height() + 6)};
    }
    return w->size();
}
} // namespace

void AjustarAlTexto(QWidget* Formulario) {
    if (!Formulario)
        return;
    const QList<QWidget*> hijos = Formulario->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    auto ocupado = [&hijos] {
        QRect todo;
        for (QWidget* c : hijos)
            if (!c->isHidden())
                todo |= c->geometry();
        return todo;
    };
    // The window keeps the margins it was laid out with around what grows.
    const QRect antesTodo = ocupado();
    const QSize margen(std::max(0, Formulario->width() - antesTodo.right() - 1),
                       std::max(0, Formulario->height() - antesTodo.bottom() - 1));
    for (QWidget* c : hijos) {
        const QSize falta = TamanoTexto(c) - c->size();
        if (falta.width() <= 0 && falta.height() <= 0)
            continue;
        const QRect antes = c->geometry();
        for (QWidget* o : hijos) {
            if (o == c)
                continue;
            const QRect g = o->geometry();
            if (falta.height() > 0 && g.top() > antes.bottom())
                o->move(o->x(), o->y() + falta.height());
            else if (falta.width() > 0 && g.left() > antes.right() && g.top() <= antes.bottom() &&
                     g.bottom() >= antes.top())
                o->move(o->x() + falta.width(), o->y());
        }
        c->resize(c->size().expandedTo(antes.size() + falta));
    }
    const QRect todo = ocupado();
    const QSize necesario =
        QSize(todo.right() + 1 + margen.width(), todo.bottom() + 1 + margen.height())
            .expandedTo(Formulario->size());
    const QSize tam =
        necesario.boundedTo(AreaPantalla(Formulario).size() - DecoracionVentana(Formulario));
    if (tam == Formulario->size())
        return;
    if (Formulario->minimumSize() == Formulario->maximumSize())
        Formulario->setFixedSize(tam);
    else
        Formulario->resize(tam);
}

namespace {

// Follows a window's frame: a child frame is known only once the window is shown or moved
// into it, and each frame is connected once.
class Activacion : public QObject {
public:
    Activacion(QWidget* Ventana, std::function<void()> Activar)
        : QObject(Ventana), ventana(Ventana), activar(std::move(Activar)) {
        Ventana->installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == ventana) {
            const QEvent::Type t = evento->type();
            if (t == QEvent::Show || t == QEvent::ParentChange)
                Conectar();
            else if (t == QEvent::ActivationChange && ventana->isWindow() &&
                     ventana->isActiveWindow())
                activar();
        }
        return false;
    }

private:
    void Conectar() {
        auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
        if (!marco || marco == conectado)
            return;
        conectado = marco;
        connect(marco, &QMdiSubWindow::aboutToActivate, this, [this] { activar(); });
    }

    QWidget* ventana;
    std::function<void()> activar;
    QMdiSubWindow* conectado = nullptr;
};

} // namespace

void AlActivarse(QWidget* Ventana, std::function<void()> Activar) {
    new Activacion(Ventana, std::move(Activar));
}

void MantenerEnPantalla(QWidget* Formulario) {
    if (!Formulario)
        return;
    QWidget* marco = Marco(Formulario);
    if (!marco->isWindow())
        return;
    const QRect area = AreaPantalla(marco);
    QRect f(marco->frameGeometry().topLeft(), TamanoConMarco(marco));
    // Larger than the screen (opened on a larger one, or in a larger font): as small as the
    // screen, or as its smallest size allows; its content scrolls where it has a part that does.
    const QSize sobra = (f.size() - area.size()).expandedTo(QSize(0, 0));
    if (!sobra.isNull() && !(marco->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        marco->resize(TamanoApertura(marco->size(), marco->size(), marco,
                                     TamanoConMarco(marco) - marco->size())
                          .expandedTo(marco->minimumSize()));
        f.setSize(TamanoConMarco(marco));
    }
    QPoint p = f.topLeft();
    if (f.right() > area.right())
        p.setX(area.right() - f.width() + 1);
    if (f.bottom() > area.bottom())
        p.setY(area.bottom() - f.height() + 1);
    p.setX(std::max(p.x(), area.left()));
    p.setY(std::max(p.y(), area.top()));
    if (p != f.topLeft())
        marco->move(p);
}

namespace {
constexpr char kTamanoApertura[] = "qorTamanoApertura";

class LimitesMarco : public QObject {
public:
    explicit LimitesMarco(QMdiSubWindow* Marco) : QObject(Marco), marco(Marco) {
        Marco->installEventFilter(this);
        // Restored, the limits come back once the frame has taken its normal place.
        connect(Marco, &QMdiSubWindow::windowStateChanged, this, [this] { Aplicar(); });
        Aplicar();
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != marco)
            return false;
        const QEvent::Type t = evento->type();
        if (t == QEvent::WindowStateChange) {
            // A change of state reaches this filter before the frame acts on it, so a frame
            // being minimised or maximised is free of the limits when it takes its new size.
            if (!static_cast<QWindowStateChangeEvent*>(evento)->isOverride() &&
                (marco->isMinimized() || marco->isMaximized()))
                Aplicar();
        } else if (t == QEvent::LayoutRequest || t == QEvent::ContentsRectChange ||
                   t == QEvent::Show) {
            Aplicar();
        }
        return false;
    }

private:
    void Aplicar() {
        QWidget* c = marco->widget();
        if (!c)
            return;
        const QSize sinLimite(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (marco->isMinimized()) {
            // An icon: as small as the frame makes it, whatever the window's limits.
            marco->setMinimumSize(0, 0);
            marco->setMaximumSize(sinLimite);
            return;
        }
        if (marco->isMaximized()) {
            // The whole area, the window's largest size set aside until it is restored.
            if (c->maximumSize() != sinLimite) {
                maximoNormal = c->maximumSize();
                c->setMaximumSize(sinLimite);
            }
            marco->setMaximumSize(sinLimite);
        } else if (maximoNormal.isValid()) {
            c->setMaximumSize(maximoNormal);
            maximoNormal = QSize();
        }
        const QMargins m = marco->contentsMargins();
        const QSize borde(m.left() + m.right(), m.top() + m.bottom());
        QSize minimo = c->minimumSize();
        if (minimo.width() == 0)
            minimo.setWidth(c->minimumSizeHint().width());
        if (minimo.height() == 0)
            minimo.setHeight(c->minimumSizeHint().height());
        marco->setMinimumSize(minimo.expandedTo(QSize(0, 0)) + borde);
        if (marco->isMaximized())
            return;
        const QSize maximo = c->maximumSize();
        auto mas = [](int v, int b) { return v >= QWIDGETSIZE_MAX - b ? QWIDGETSIZE_MAX : v + b; };
        marco->setMaximumSize(mas(maximo.width(), borde.width()),
                              mas(maximo.height(), borde.height()));
    }

    QMdiSubWindow* marco;
    // The window's largest size while its frame is maximised, to give back on restoring.
    QSize maximoNormal;
};

} // namespace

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
        if (cifras <= 0)
            return;
        const QFontMetrics fm(caja->font());
        const QString muestra = QStringLiteral("-8,") + QString(std::max(1, cifras - 1), u'8');
        QStyleOptionFrame opcion;
        opcion.initFrom(caja);
        opcion.lineWidth =
            caja->hasFrame() ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QMargins t = caja->textMargins();
        // The box's own margin of 2 pixels each side, and the cursor.
        const QSize texto(fm.horizontalAdvance(muestra) + 4 + 2 + t.left() + t.right(),
                          fm.height());
        caja->setMinimumWidth(
            caja->style()->sizeFromContents(QStyle::CT_LineEdit, &opcion, texto, caja).width());
    }

    QLineEdit* caja;
    int cifras;
};

} // namespace

QSize TamanoParaTextos(QWidget* Ventana, const QList<std::pair<QWidget*, QStringList>>& Textos) {
    auto texto = [](QWidget* w) {
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            return g->title();
        return QString();
    };
    auto poner = [](QWidget* w, const QString& t) {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(t);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(t);
    };
    QList<QString> antes;
    for (const auto& [w, candidatos] : Textos) {
        antes << texto(w);
        const QFontMetrics fm(w->font());
        QString largo;
        for (const QString& c : candidatos)
            if (fm.horizontalAdvance(c) > fm.horizontalAdvance(largo))
                largo = c;
        poner(w, largo);
    }
    ReleerDesplazable(Ventana);
    if (Ventana->layout())
        Ventana->layout()->activate();
    const QSize tam = Ventana->sizeHint();
    for (qsizetype k = 0; k < Textos.size(); ++k)
        poner(Textos[k].first, antes[k]);
    if (Ventana->layout())
        Ventana->layout()->activate();
    return tam;
}

namespace {

// The width a column's rows need. A long list is measured on its longest texts: measuring
// every row of a large rule base would cost more than opening the window.
int AnchoColumna(QAbstractItemView* Lista, int Columna) {
    constexpr int kMedidas = 64;
    const QAbstractItemModel* m = Lista->model();
    const int filas = m->rowCount();
    if (filas <= kMedidas)
        return Lista->sizeHintForColumn(Columna);
    QList<std::pair<qsizetype, int>> largos; // text length, row
    largos.reserve(filas);
    for (int f = 0; f < filas; ++f)
        largos.append({m->index(f, Columna).data().toString().size(), f});
    std::partial_sort(largos.begin(), largos.begin() + kMedidas, largos.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    int ancho = 0;
    for (int k = 0; k < kMedidas; ++k)
        ancho =
            std::max(ancho, Lista->sizeHintForIndex(m->index(largos[k].second, Columna)).width());
    return ancho;
}

} // namespace

void AnchoParaFilas(QAbstractItemView* Lista, QWidget* Ventana) {
    if (!Lista || !Ventana)
        return;
    const int maximo = AreaPantalla(Ventana).width() - DecoracionVentana(Ventana).width() - 40;
    int ancho = 0;
    for (int c = 0; Lista->model() && c < Lista->model()->columnCount(); ++c)
        ancho += AnchoColumna(Lista, c);
    if (auto* arbol = qobject_cast<QTreeView*>(Lista); arbol && arbol->rootIsDecorated())
        ancho += arbol->indentation();
    ancho += 2 * Lista->frameWidth() + Lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    Lista->setMinimumWidth(std::max(Lista->minimumWidth(), std::min(ancho, maximo)));
}

void AltoParaFilas(QAbstractItemView* Lista, QWidget* Ventana) {
    if (!Lista || !Ventana || !Lista->model())
        return;
    int alto = 2 * Lista->frameWidth();
    for (int f = 0; f < Lista->model()->rowCount(); ++f)
        alto += Lista->sizeHintForRow(f);
    const int resto =
        Ventana->sizeHint().height() - std::max(Lista->sizeHint().height(), Lista->minimumHeight());
    const int disponible =
        AreaPantalla(Ventana).height() - DecoracionVentana(Ventana).height() - resto;
    Lista->setMinimumHeight(std::max(Lista->minimumHeight(), std::min(alto, disponible)));
}

namespace {
// Lays the window out as it will show, with its style's sizes, and with the limits its parts
// were given just now (a list's smallest height inside a frame) in force.
void Medir(QWidget* Ventana) {
    Ventana->ensurePolished();
    // A hidden window's layouts wait for it to show: the inner ones first, then the window's.
    QList<std::pair<int, QLayout*>> capas;
    for (QWidget* w : Ventana->findChildren<QWidget*>()) {
        int fondo = 0;
        for (QWidget* p = w; p && p != Ventana; p = p->parentWidget())
            ++fondo;
        if (w->layout() && !w->isWindow())
            capas.append({fondo, w->layout()});
    }
    std::sort(capas.begin(), capas.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [fondo, capa] : capas) {
        capa->invalidate();
        capa->activate();
    }
    ReleerDesplazable(Ventana);
    if (QLayout* l = Ventana->layout()) {
        l->invalidate();
        l->activate();
    }
}
} // namespace

void AjustarAlContenido(QWidget* Ventana, QSize Minimo) {
    Medir(Ventana);
    Ventana->resize(TamanoApertura(Minimo.isValid() ? Minimo : Ventana->size(),
                                   Ventana->sizeHint().expandedTo(Ventana->minimumSize()), Ventana,
                                   DecoracionVentana(Ventana)));
}

void AjustarAlMinimo(QWidget* Ventana, QSize Minimo) {
    Medir(Ventana);
    QSize contenido = Ventana->minimumSizeHint();
    if (AreaDesplazableWidget* a = Desplazable(Ventana)) {
        // What scrolls at its smallest, and what lies around it as the window asks for it.
        const QSize alrededor = Ventana->sizeHint() - a->sizeHint();
        contenido = a->widget() ? a->widget()->minimumSizeHint() + alrededor : contenido;
    }
    Ventana->resize(TamanoApertura(Minimo.isValid() ? Minimo : Ventana->size(),
                                   contenido.expandedTo(Ventana->minimumSize()), Ventana,
                                   DecoracionVentana(Ventana)));
}

namespace {

class CentroAlCrecer : public QObject {
public:
    explicit CentroAlCrecer(QWidget* Ventana)
        : QObject(Ventana), ventana(Ventana), conocido(Ventana->size()) {
        Ventana->installEventFilter(this);
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // Measured against the size last seen here, so a resize made before the window was
        // placed (whose event may come later) moves nothing.
        if (objeto == ventana && evento->type() == QEvent::Resize) {
            const QSize ahora = static_cast<QResizeEvent*>(evento)->size();
            const QSize crece = (ahora - conocido).expandedTo(QSize(0, 0));
            conocido = ahora;
            if (ventana->isVisible() && !crece.isNull()) {
                ventana->move(ventana->pos() - QPoint(crece.width() / 2, crece.height() / 2));
                MantenerEnPantalla(ventana);
            }
        }
        return false;
    }

private:
    QWidget* ventana;
    QSize conocido;
};

} // namespace

void CentrarAlCrecer(QWidget* Ventana) {
    if (Ventana && Ventana->isWindow())
        new CentroAlCrecer(Ventana);
}

void CajaNumero(QLineEdit* Caja, int Cifras) {
    if (!Caja || Caja->property("qorCifras").isValid())
        return;
    Caja->setProperty("qorCifras", Cifras);
    new PrincipioDelNumero(Caja, Cifras);
}

void MostrarPrincipio(QLineEdit* Caja) {
    if (!Caja || Caja->property("qorCifras").isValid() || Caja->property("qorPrincipio").toBool())
        return;
    Caja->setProperty("qorPrincipio", true);
    new PrincipioDelNumero(Caja, 0);
}

void LimitarMarco(QWidget* Ventana) {
    auto* marco = Ventana ? qobject_cast<QMdiSubWindow*>(Ventana->parentWidget()) : nullptr;
    if (!marco || marco->property("qorLimitado").toBool())
        return;
    marco->setProperty("qorLimitado", true);
    new LimitesMarco(marco);
}

void AnotarTamanoApertura(QWidget* Formulario) {
    if (!Formulario)
        return;
    QWidget* marco = Marco(Formulario);
    marco->setProperty(kTamanoApertura, marco->size());
}

QSize TamanoAperturaAnotado(const QWidget* Marco) {
    return Marco ? Marco->property(kTamanoApertura).toSize() : QSize();
}

namespace {

// The lines of a paragraph wrapped at word boundaries to that width, as a label wraps it.
QStringList Renglones(const QString& Parrafo, const QFont& Letra, int Ancho) {
    QTextLayout capa(Parrafo, Letra);
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WordWrap);
    capa.setTextOption(opcion);
    QStringList renglones;
    capa.beginLayout();
    for (QTextLine r = capa.createLine(); r.isValid(); r = capa.createLine()) {
        r.setLineWidth(Ancho);
        renglones << Parrafo.mid(r.textStart(), r.textLength()).trimmed();
    }
    capa.endLayout();
    return renglones;
}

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
        const QStringList renglones = Renglones(p, Letra, Ancho);
        if (renglones.size() < 2)
            continue;
        for (const QString& r : renglones)
            if (!r.isEmpty() && !r.contains(QLatin1Char(' ')))
                return true;
    }
    return false;
}

int AnchoLectura(const QStringList& Parrafos, const QFont& Letra, int Maximo) {
    const int natural = AnchoNatural(Parrafos, Letra) + 1;
    if (natural <= Maximo)
        return natural;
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
    m.setRight(Etiqueta->property(kMargenDerecho).toInt());
    const int ancho = Etiqueta->width() - m.left() - m.right() - 2 * Etiqueta->margin();
    const QStringList parrafos = Etiqueta->text().split(QLatin1Char('\n'));
    int estrechar = 0;
    if (ancho > 0 && RenglonesSueltos(parrafos, Etiqueta->font(), ancho)) {
        const QFontMetrics fm(Etiqueta->font());
        // In a layout the label grows to the height it asks for; laid out at a fixed size,
        // only as far as the text, one line longer or not, still has room.
        const bool fijo = !Etiqueta->parentWidget() || !Etiqueta->parentWidget()->layout();
        const int alto = Etiqueta->height() - m.top() - m.bottom() - 2 * Etiqueta->margin();
        for (int a = ancho - 2; a >= ancho * 3 / 4; a -= 2) {
            if (RenglonesSueltos(parrafos, Etiqueta->font(), a))
                continue;
            const QRect necesita =
                fm.boundingRect(QRect(0, 0, a, 100000), Qt::TextWordWrap, Etiqueta->text());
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
    if (!Etiqueta->property(kMargenDerecho).isValid()) {
        Etiqueta->setProperty(kMargenDerecho, Etiqueta->contentsMargins().right());
        new PalabrasSueltas(Etiqueta);
    }
    EstrecharSiHaceFalta(Etiqueta);
}

namespace {

// Answers the tool-tip request of a list's or tree's viewport over a row cut short.
class AyudaFilasCortadas : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::ToolTip)
            return false;
        auto* vista = qobject_cast<QWidget*>(objeto);
        auto* lista = vista ? qobject_cast<QAbstractItemView*>(vista->parentWidget()) : nullptr;
        if (!lista || lista->viewport() != vista)
            return false;
        auto* ayuda = static_cast<QHelpEvent*>(evento);
        const QModelIndex i = lista->indexAt(ayuda->pos());
        if (!i.isValid() || !i.data(Qt::ToolTipRole).toString().isEmpty())
            return false;
        const QString texto = i.data(Qt::DisplayRole).toString();
        const QRect fila = lista->visualRect(i);
        if (texto.isEmpty() || lista->sizeHintForIndex(i).width() <= fila.width())
            return false;
        QToolTip::showText(ayuda->globalPos(), texto, vista, fila);
        return true;
    }
};

} // namespace

void InstalarAyudaDeFilasCortadas() {
    static AyudaFilasCortadas* filtro = nullptr;
    if (filtro || !QCoreApplication::instance())
        return;
    filtro = new AyudaFilasCortadas(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filtro);
}

void CentrarFormulario(QWidget* Formulario, int Modo) {
    if (!Formulario)
        return;
    QWidget* marco = Marco(Formulario);
    const QRect pantalla = Pantalla(marco);
    Colocar(marco, Modo, pantalla.size(), pantalla.topLeft());
}

void PosicionarFormulario(QWidget* Formulario, int Modo, int Izquierda, int Arriba) {
    if (!Formulario)
        return;
    QWidget* marco = Marco(Formulario);
    if (Modo == 2) {
        marco->move(Plataforma::Pixeles(Izquierda), Plataforma::Pixeles(Arriba));
        return;
    }
    QWidget* principal = Plataforma::VentanaPrincipal();
    const QSize area = principal ? principal->frameGeometry().size() : Pantalla(marco).size();
    Colocar(marco, Modo, area, QPoint(0, 0));
}

void MostrarFormulario(QWidget* Formulario, bool SinCentrar) {
    if (!Formulario)
        return;
    QWidget* marco = Marco(Formulario);
    marco->setWindowState(marco->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    marco->show();
    marco->raise();
    marco->activateWindow();
    Formulario->setFocus();
    if (!SinCentrar)
        CentrarFormulario(Formulario, 0);
}

} // namespace Utilities
