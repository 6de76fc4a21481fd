/*
 * Wires the general tab's boxes and options to DatosGenerales::Pestana. The constructor connects
 * clicks and edits, and an event filter on the boxes turns leaving a box or pressing Enter into a
 * check (name, units, abbreviation, observations) or an apply (minimum, maximum). Each check
 * writes back whatever text the data object returns. The flag ocupado is set while a check runs,
 * so a dialog it raises cannot start another. Applying a bound compares the input's first current
 * value before and after, so the value box follows a rescaled universe.
 */
#include "editors/PestanaGeneralQt.h"

#include "common/FocoQt.h"
#include "common/Numeros.h"
#include "common/Textos.h"
#include "editors/EdicionUniverso.h"
#include "editors/FrmMsgVariacionUDiscurso.h"
#include "model/InOut.h"
#include "resources/Recursos.h"
#include "shell/VentanasPrograma.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTextEdit>

namespace {

// Reads whichever of the three text box kinds Caja is; any other widget, or null, gives an empty
// string.
QString Texto(const QWidget* Caja) {
    if (auto* l = qobject_cast<const QLineEdit*>(Caja))
        return l->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(Caja))
        return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(Caja))
        return t->toPlainText();
    return QString();
}

// Writes only a text that differs, so a box whose text comes back unchanged keeps its cursor and
// selection.
void PonerTexto(QWidget* Caja, const QString& Texto) {
    if (auto* l = qobject_cast<QLineEdit*>(Caja)) {
        if (l->text() != Texto)
            l->setText(Texto);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(Caja)) {
        if (p->toPlainText() != Texto)
            p->setPlainText(Texto);
    } else if (auto* t = qobject_cast<QTextEdit*>(Caja)) {
        if (t->toPlainText() != Texto)
            t->setPlainText(Texto);
    }
}

// Return is the main keyboard's key and Enter the keypad's; both count.
bool EsEnter(const QKeyEvent* k) {
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

} // namespace

PestanaGeneralQt::PestanaGeneralQt(const Controles& Controles, Sistema& Sistema, int Tipo,
                                   Editor Editor, VentanasPrograma& Ventanas, QObject* Padre)
    : QObject(Padre), c(Controles), sistema(Sistema), editor(std::move(Editor)), ventanas(Ventanas),
      datos(Sistema, Tipo, *this) {
    // The options act on the user's clicks only: loading the tab never asks anything.
    connect(c.OBotActivar, &QRadioButton::clicked, this, &PestanaGeneralQt::OBotActivar_Click);
    connect(c.OBotPasivar, &QRadioButton::clicked, this, &PestanaGeneralQt::OBotPasivar_Click);
    // textEdited, unlike textChanged, fires only for the user's typing, so the tab's own
    // PonerTexto writes are not counted as edits.
    connect(c.TxtNombre, &QLineEdit::textEdited, this, [this] { datos.NombreEditado(); });
    for (QLineEdit* caja : {c.TxtSUnid, c.TxtSiglaUnid})
        connect(caja, &QLineEdit::textEdited, this, [this] { datos.DatoTecleado(); });
    connect(c.OBotMoverCD, &QRadioButton::clicked, this, &PestanaGeneralQt::OBotModo_Click);
    connect(c.OBotFijarCD, &QRadioButton::clicked, this, &PestanaGeneralQt::OBotModo_Click);
    // The observations box takes at most 150 characters, as each one-line box has its limit.
    if (auto* obs = qobject_cast<QPlainTextEdit*>(c.TxtObservaciones))
        connect(obs, &QPlainTextEdit::textChanged, this, [obs] {
            // Trimming back to the limit changes the text again and re-enters this slot, which
            // then returns at the size check.
            constexpr int limite = 150;
            if (obs->toPlainText().size() <= limite)
                return;
            obs->setPlainText(obs->toPlainText().left(limite));
            // setPlainText leaves the cursor at the start; moving it to the end lets typing go on
            // where it stopped.
            obs->moveCursor(QTextCursor::End);
        });
    // Any edit of the observations counts, the context menu's too.
    Foco::AlEditar(c.TxtObservaciones, [this] { datos.DatoTecleado(); });
    // Only the input editor has the sequence button; without it the pointer stays null and nothing
    // is connected.
    if (c.BotGenerar)
        connect(c.BotGenerar, &QPushButton::clicked, this, &PestanaGeneralQt::BotGenerar_Click);
    // The filter below gets the focus, key and mouse events of these six boxes.
    for (QWidget* w : {static_cast<QWidget*>(c.TxtNombre), static_cast<QWidget*>(c.TxtSUnid),
                       static_cast<QWidget*>(c.TxtSiglaUnid), c.TxtObservaciones,
                       static_cast<QWidget*>(c.TxtMin), static_cast<QWidget*>(c.TxtMax)})
        w->installEventFilter(this);
}

bool PestanaGeneralQt::eventFilter(QObject* Objeto, QEvent* Evento) {
    const QEvent::Type tipo = Evento->type();
    if (tipo == QEvent::FocusIn && Objeto == c.TxtNombre) {
        datos.NombreConFoco();
    } else if (tipo == QEvent::FocusOut && !ocupado) {
        // Leaving a box checks or applies it. A dialog coming up takes the focus from the
        // window, not from the box: that is no leaving, or a question would ask itself again.
        if (!Foco::SalioDeLaCaja(static_cast<QWidget*>(Objeto), Evento))
            return QObject::eventFilter(Objeto, Evento);
        // ocupado goes back to its previous value when this block ends, whichever check ran.
        QScopedValueRollback<bool> enCurso(ocupado, true);
        if (Objeto == c.TxtNombre)
            TxtNombre_Comprobar();
        else if (Objeto == c.TxtSUnid)
            TxtSUnid_Comprobar();
        else if (Objeto == c.TxtSiglaUnid)
            TxtSiglaUnid_Comprobar();
        else if (Objeto == c.TxtObservaciones)
            TxtObservaciones_LostFocus();
        else if (Objeto == c.TxtMin)
            TxtMin_Aplicar();
        else if (Objeto == c.TxtMax)
            TxtMax_Aplicar();
    } else if (tipo == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        // The observations box may be multi-line, so Enter there is left to type a new line.
        if (EsEnter(k) && Objeto != c.TxtObservaciones) {
            // Enter checks at once and does not count as typing.
            QScopedValueRollback<bool> enCurso(ocupado, true);
            if (Objeto == c.TxtNombre)
                TxtNombre_Comprobar();
            else if (Objeto == c.TxtSUnid)
                TxtSUnid_Comprobar();
            else if (Objeto == c.TxtSiglaUnid)
                TxtSiglaUnid_Comprobar();
            else if (Objeto == c.TxtMin)
                TxtMin_Aplicar();
            else if (Objeto == c.TxtMax)
                TxtMax_Aplicar();
            // Consuming the key keeps it from the box itself.
            return true;
        }
    } else if (tipo == QEvent::MouseButtonRelease &&
               (Objeto == c.TxtNombre || Objeto == c.TxtSUnid || Objeto == c.TxtSiglaUnid)) {
        // A click that leaves nothing selected selects the whole text, so the next key replaces
        // it; a selection made by dragging is kept.
        auto* caja = static_cast<QLineEdit*>(Objeto);
        if (!caja->hasSelectedText())
            caja->selectAll();
    }
    return QObject::eventFilter(Objeto, Evento);
}

bool PestanaGeneralQt::ConfirmarImplicacion(int NImplicacion) {
    // Without a confirmation callback from the editor the change counts as not confirmed.
    return editor.ConfirmarImplicacion && editor.ConfirmarImplicacion(NImplicacion);
}

void PestanaGeneralQt::MostrarEstado(int Estado) {
    const bool activa = Estado == EV_ACTIVA;
    c.OBotActivar->setText(QStringLiteral("Activa"));
    c.OBotPasivar->setText(QStringLiteral("Inactiva"));
    // Setting an option from here raises no click: only the user's clicks ask.
    (activa ? c.OBotActivar : c.OBotPasivar)->setChecked(true);
    if (c.ImgEstado) {
        const QString clave = activa ? QStringLiteral("Activa") : QStringLiteral("Pasiva");
        // The chosen key is also stored on the label as its "clave" property, beside the 16-pixel
        // picture.
        c.ImgEstado->setPixmap(Recursos::Imagen(clave, 16));
        c.ImgEstado->setProperty("clave", clave);
    }
}

void PestanaGeneralQt::ClickEstado(int Pedido) {
    // The options then show the state datos returns, not the one clicked, so a refused change puts
    // the earlier option back.
    MostrarEstado(datos.ClickEstado(editor.Id(), Pedido));
}

void PestanaGeneralQt::OBotActivar_Click() {
    ClickEstado(EV_ACTIVA);
}

void PestanaGeneralQt::OBotPasivar_Click() {
    ClickEstado(EV_PASIVA);
}

void PestanaGeneralQt::TxtNombre_Comprobar() {
    // The box shows the proper case before anything is asked.
    PonerTexto(c.TxtNombre, Textos::NombrePropio(c.TxtNombre->text()));
    // The box then shows the text datos hands back, and is fully selected when datos asks for it.
    const DatosGenerales::Caja caja = datos.ComprobarNombre(editor.Id(), c.TxtNombre->text());
    PonerTexto(c.TxtNombre, caja.Texto);
    if (caja.Seleccionar)
        c.TxtNombre->selectAll();
}

void PestanaGeneralQt::TxtSUnid_Comprobar() {
    // Proper case first, then the text datos accepts for the units.
    PonerTexto(c.TxtSUnid, Textos::NombrePropio(c.TxtSUnid->text()));
    PonerTexto(c.TxtSUnid, datos.ComprobarUnidades(editor.Id(), c.TxtSUnid->text()));
}

void PestanaGeneralQt::TxtSiglaUnid_Comprobar() {
    // Unlike the name and units, the abbreviation is not put in proper case.
    PonerTexto(c.TxtSiglaUnid, datos.ComprobarSigla(editor.Id(), c.TxtSiglaUnid->text()));
}

void PestanaGeneralQt::TxtObservaciones_LostFocus() {
    PonerTexto(c.TxtObservaciones,
               datos.ComprobarObservaciones(editor.Id(), Texto(c.TxtObservaciones)));
}

void PestanaGeneralQt::BotGenerar_Click() {
    ventanas.SecuenciaEntrada(editor.Id());
    if (editor.CargarDatosGenerales)
        editor.CargarDatosGenerales();
}

void PestanaGeneralQt::TxtMin_Aplicar() {
    // The value is read before the universe changes, so MostrarValorReescalado can tell whether it
    // moved.
    const double antes = ValorActual();
    // The mode option is read at the moment of applying, so the bound uses whichever of moving or
    // fixed sets is ticked now.
    datos.FijarConjuntos = c.OBotFijarCD->isChecked();
    PonerTexto(c.TxtMin, datos.AplicarMinimo(editor.Id(), c.TxtMin->text()));
    MostrarValorReescalado(antes);
}

void PestanaGeneralQt::TxtMax_Aplicar() {
    const double antes = ValorActual();
    datos.FijarConjuntos = c.OBotFijarCD->isChecked();
    PonerTexto(c.TxtMax, datos.AplicarMaximo(editor.Id(), c.TxtMax->text()));
    MostrarValorReescalado(antes);
}

double PestanaGeneralQt::ValorActual() const {
    const int id = editor.Id();
    // Only an input with at least one current value has one to show; outputs, an id out of range
    // and an empty list give 0.
    if (datos.Tipo() != CLASE_ENTRADA || id < 0 || id >= sistema.Entradas.size() ||
        sistema.Entradas.at(id).VCrisps.isEmpty())
        return 0;
    return sistema.Entradas.at(id).VCrisps.at(0);
}

void PestanaGeneralQt::MostrarValorReescalado(double Antes) {
    // The current value follows the universe, and the box shows where it went; a bound put
    // back leaves the box as the user left it.
    const double ahora = ValorActual();
    // An exact comparison: any change refreshes the box, and an unchanged value leaves the typed
    // text alone.
    if (c.TxtVCrisp && ahora != Antes) {
        PonerTexto(c.TxtVCrisp, Numeros::General(ahora));
        // What the box shows now is the record's value, not one the user typed.
        if (editor.CambioVCrisp)
            *editor.CambioVCrisp = false;
    }
}

void PestanaGeneralQt::Paso(QLineEdit* Caja, int Signo, bool Minimo) {
    // The step comes from the box's current text and sign; the label shows the step, and the
    // stepped text is then applied as if typed and confirmed.
    const EdicionUniverso::Paso p =
        EdicionUniverso::PasoUpDown(sistema, datos.Tipo(), editor.Id(), Caja->text(), Signo);
    c.LblFIncrementoUD->setText(p.Etiqueta);
    Caja->setText(p.Texto);
    if (Minimo)
        TxtMin_Aplicar();
    else
        TxtMax_Aplicar();
}

void PestanaGeneralQt::OBotModo_Click() {
    // Either mode option shows the universe variation message, then sets the editor's events flag
    // when the editor keeps one.
    FrmMsgVariacionUDiscurso::Mostrar(ventanas.Propietario());
    if (editor.EventosActivos)
        *editor.EventosActivos = true;
}
