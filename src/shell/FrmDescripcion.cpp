/*
 * Edits the loaded system's user, title and observations, and writes them back to
 * Kernel::SistemaActual when Aceptar is pressed. The constructor fills the two editable combo
 * boxes from the recent lists in SubMain::OpcionesActuales and then shows the system's current
 * values, with cargando set so that these programmatic changes do not count as edits. Key presses
 * and focus changes in the boxes go through eventFilter. Enter in a combo box stores a new text in
 * the next recent slot, Delete drops an existing entry from the list, and leaving a box records
 * its trimmed text. done runs on every way out and saves the recent lists once.
 */
#include "shell/FrmDescripcion.h"

#include "common/APIs.h"
#include "common/FocoQt.h"
#include "common/UtilitiesQt.h"
#include "model/Kernel.h"
#include "shell/SubMain.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

FrmDescripcion::FrmDescripcion(VentanasPrograma& Ventanas, QWidget* parent)
    : QDialog(parent), ventanas(Ventanas) {
    setWindowTitle(QStringLiteral(" Descripción del Sistema"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto nuevoCombo = [this](const char* nombre) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nombre));
        c->setEditable(true);
        // The dialog decides what enters the list, never the combo box by itself.
        c->setInsertPolicy(QComboBox::NoInsert);
        // Duplicates are allowed at the widget level because the dialog checks findText itself
        // before every addItem.
        c->setDuplicatesEnabled(true);
        // With no completer, typed text is never completed from the list's entries, so currentText
        // is exactly what the user wrote.
        c->setCompleter(nullptr);
        // The filter sits on both the line edit and the combo box, because key presses reach the
        // line edit while focus events may arrive at either.
        c->lineEdit()->installEventFilter(this);
        c->installEventFilter(this);
        return c;
    };
    CBoxUsuario = nuevoCombo("CBoxUsuario");
    // These limits cap only what can be typed; values loaded from the system or the recent lists
    // are not cut.
    CBoxUsuario->lineEdit()->setMaxLength(50);
    CBoxTitulo = nuevoCombo("CBoxTitulo");
    CBoxTitulo->lineEdit()->setMaxLength(80);

    TxtObservaciones = new QPlainTextEdit(this);
    TxtObservaciones->setObjectName(QStringLiteral("TxtObservaciones"));
    TxtObservaciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtObservaciones->installEventFilter(this);

    BotAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    BotCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BotCancelar->setObjectName(QStringLiteral("BotCancelar"));
    // Enter belongs to the boxes (a new recent entry, or accepting from the observations).
    BotAceptar->setAutoDefault(false);
    BotCancelar->setAutoDefault(false);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(new QLabel(QStringLiteral("  Usuario:"), this), 0, 0);
    rejilla->addWidget(CBoxUsuario, 0, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("  Título:"), this), 1, 0);
    rejilla->addWidget(CBoxTitulo, 1, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("  Observaciones:"), this), 2, 0, Qt::AlignTop);
    rejilla->addWidget(TxtObservaciones, 2, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BotAceptar);
    botones->addWidget(BotCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(rejilla);
    todo->addLayout(botones);
    resize(520, 300);

    connect(BotAceptar, &QPushButton::clicked, this, &FrmDescripcion::BotAceptar_Click);
    connect(BotCancelar, &QPushButton::clicked, this, &FrmDescripcion::BotCancelar_Click);
    connect(TxtObservaciones, &QPlainTextEdit::textChanged, this,
            &FrmDescripcion::ObservacionesCambiadas);

    // Opening: centred on the screen, the recent entries, then the system's description.
    Utilities::CentrarFormulario(this, 0);
    // While cargando is true, the textChanged signal raised by setPlainText in MostrarDescripcion
    // returns early, so opening the dialog does not mark the description as changed.
    cargando = true;
    CargarRecientes();
    MostrarDescripcion();
    cargando = false;
}

void FrmDescripcion::CargarRecientes() {
    const Opciones& o = SubMain::OpcionesActuales;
    // The recent lists are used at indexes 1 to 5, and blank or all-space slots are skipped.
    for (int k = 1; k <= 5; ++k) {
        const QString u = o.UsuariosRecientes[k].trimmed();
        if (!u.isEmpty())
            CBoxUsuario->addItem(u);
    }
    for (int k = 1; k <= 5; ++k) {
        const QString t = o.TitulosRecientes[k].trimmed();
        if (!t.isEmpty())
            CBoxTitulo->addItem(t);
    }
}

void FrmDescripcion::MostrarDescripcion() {
    const Sistema& s = Kernel::SistemaActual;
    // The text is set again after addItem in case adding the item changed the current entry and
    // rewrote the edit text.
    auto mostrar = [](QComboBox* combo, const QString& texto) {
        combo->setEditText(texto);
        if (combo->findText(texto) < 0) {
            combo->addItem(texto);
            combo->setEditText(texto);
        }
    };
    UsuarioDescripcion = s.Usuario.trimmed();
    mostrar(CBoxUsuario, UsuarioDescripcion);
    TituloDescripcion = s.Titulo.trimmed();
    mostrar(CBoxTitulo, TituloDescripcion);
    ObservacionesDescripcion = s.Observaciones.trimmed();
    TxtObservaciones->setPlainText(ObservacionesDescripcion);
}

void FrmDescripcion::ObservacionesCambiadas() {
    if (cargando)
        return;
    const QString texto = TxtObservaciones->toPlainText();
    // For example, pasting text that makes 250 characters with the cursor at 250 leaves the first
    // 200 characters and puts the cursor at 200.
    if (texto.size() > MaxObservaciones) {
        // The box holds no more than the field: what was typed past it is dropped.
        QTextCursor cursor = TxtObservaciones->textCursor();
        const int posicion = std::min<int>(cursor.position(), MaxObservaciones);
        // The guard stops the textChanged raised by this setPlainText from running this method
        // again.
        cargando = true;
        TxtObservaciones->setPlainText(texto.left(MaxObservaciones));
        cargando = false;
        cursor = TxtObservaciones->textCursor();
        cursor.setPosition(posicion);
        TxtObservaciones->setTextCursor(cursor);
    }
    // ObservacionesEditadas makes BotAceptar_Click rewrite the letter case; text that was only
    // loaded keeps its case.
    DescripcionCambiada = true;
    ObservacionesEditadas = true;
}

bool FrmDescripcion::TeclaCombo(QComboBox* combo, int tecla) {
    const bool esUsuario = combo == CBoxUsuario;
    const QString texto = combo->currentText();
    // A result below zero means the typed text is not yet an entry of the list.
    const int item = combo->findText(texto);
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        if (item < 0) {
            DescripcionCambiada = true;
            const QString nuevo = texto.trimmed();
            combo->addItem(nuevo);
            combo->setEditText(nuevo);
            Opciones& o = SubMain::OpcionesActuales;
            if (esUsuario) {
                UsuarioDescripcion = nuevo;
                // The position runs 0 to 4 and is written at slots 1 to 5. After slot 5 it wraps
                // to 1, so a sixth new entry in one opening overwrites the first one.
                o.UsuariosRecientes[PosicionUsuario + 1] = nuevo;
                PosicionUsuario = (PosicionUsuario + 1) % 5;
            } else {
                TituloDescripcion = nuevo;
                o.TitulosRecientes[PosicionTitulo + 1] = nuevo;
                PosicionTitulo = (PosicionTitulo + 1) % 5;
            }
        }
        // Enter is consumed even when the text is already listed, so it never triggers a button or
        // closes the dialog.
        return true; // Enter never reaches the dialog's buttons from here
    }
    if (tecla == Qt::Key_Delete && item >= 0) {
        // The item leaves the drop-down list only; the text being edited stays as it is and
        // the key then deletes in it as usual.
        QLineEdit* edicion = combo->lineEdit();
        // The cursor and selection are read before removeItem, since removing the current item can
        // change the edited text, which is then put back.
        const int cursor = edicion->cursorPosition();
        const int inicio = edicion->selectionStart();
        const int largo = edicion->selectedText().size();
        combo->removeItem(item);
        edicion->setText(texto);
        if (inicio >= 0)
            edicion->setSelection(inicio, largo);
        else
            edicion->setCursorPosition(cursor);
    }
    // Other keys, including Delete after its entry is removed, go on to the box's normal handling.
    return false;
}

bool FrmDescripcion::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (objeto == CBoxUsuario->lineEdit() || objeto == CBoxUsuario)
            return TeclaCombo(CBoxUsuario, tecla);
        if (objeto == CBoxTitulo->lineEdit() || objeto == CBoxTitulo)
            return TeclaCombo(CBoxTitulo, tecla);
        if (objeto == TxtObservaciones) {
            // Any key press in the observations marks the description as changed, even before
            // textChanged fires.
            DescripcionCambiada = true;
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                BotAceptar_Click();
                return true;
            }
        }
    } else if (Foco::SalioDeLaCaja(static_cast<QWidget*>(objeto), evento)) {
        if (objeto == CBoxUsuario->lineEdit() || objeto == CBoxUsuario)
            CBoxUsuario_LostFocus();
        else if (objeto == CBoxTitulo->lineEdit() || objeto == CBoxTitulo)
            CBoxTitulo_LostFocus();
    }
    // Every event also goes to the base filter, and the method returns whatever it returns.
    return QDialog::eventFilter(objeto, evento);
}

void FrmDescripcion::CBoxUsuario_LostFocus() {
    const QString texto = CBoxUsuario->currentText().trimmed();
    // Only a trimmed text that differs from the recorded one counts as a change.
    if (texto != UsuarioDescripcion) {
        DescripcionCambiada = true;
        UsuarioDescripcion = texto;
    }
}

void FrmDescripcion::CBoxTitulo_LostFocus() {
    const QString texto = CBoxTitulo->currentText().trimmed();
    if (texto != TituloDescripcion) {
        DescripcionCambiada = true;
        TituloDescripcion = texto;
    }
}

void FrmDescripcion::BotAceptar_Click() {
    // What is typed in a box counts even when the focus has not left it yet.
    CBoxUsuario_LostFocus();
    CBoxTitulo_LostFocus();
    Sistema& s = Kernel::SistemaActual;
    s.Usuario = UsuarioDescripcion;
    s.Titulo = TituloDescripcion;
    if (ObservacionesEditadas) {
        const QString texto = TxtObservaciones->toPlainText();
        // The first letter is capitalised and the rest lowercased, so "hola MUNDO" becomes "Hola
        // mundo".
        ObservacionesDescripcion = texto.left(1).toUpper() + texto.mid(1).toLower();
    }
    s.Observaciones = ObservacionesDescripcion;
    // The file is marked modified on every Aceptar, even when nothing was changed.
    Kernel::ArchivoActual.Modificado = true;
    // The general tree is rebuilt so that it shows the new user, title and observations.
    ventanas.CargarArbolDatosGenerales();
    accept();
}

void FrmDescripcion::BotCancelar_Click() {
    reject();
}

void FrmDescripcion::done(int r) {
    // Every way out (buttons, Enter in the observations, Escape, the close box) passes here.
    if (!recientesGuardados) {
        recientesGuardados = true;
        GuardarRecientes();
    }
    QDialog::done(r);
}

void FrmDescripcion::GuardarRecientes() {
    const Opciones& o = SubMain::OpcionesActuales;
    const QString ini = SubMain::RutaINI();
    APIs::LoteINI lote(ini);
    // All five slots are written, empty ones included, with their text untrimmed, and lote.Guardar
    // runs after all ten writes.
    for (int k = 1; k <= 5; ++k)
        APIs::EscribirINI(ini, SubMain::SeccionRecientes, SubMain::ClaveUsuario(k),
                          o.UsuariosRecientes[k]);
    for (int k = 1; k <= 5; ++k)
        APIs::EscribirINI(ini, SubMain::SeccionRecientes, SubMain::ClaveTitulo(k),
                          o.TitulosRecientes[k]);
    lote.Guardar();
}
