/*
 * Builds a modal message box from a style word: its low three bits choose the buttons, bits 4 to 6
 * the icon and bits 8 and 9 the default button. Each button's click stores its answer and accepts
 * the dialog, so exec() returns Accepted whatever was pressed and the caller reads Respuesta().
 * Esc and the close box give the answer picked while the buttons are added, or do nothing when
 * there is none.
 */
#include "common/FrmMensaje.h"

#include "common/ColocacionQt.h"
#include "common/Plataforma.h"
#include "common/Textos.h"
#include "common/UtilitiesQt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Plataforma;

namespace {

// One button of a style: its Spanish caption, the role that places it in the button box, and the
// answer it gives.
struct Boton {
    const char* texto;
    QDialogButtonBox::ButtonRole papel;
    int respuesta;
};

std::vector<Boton> BotonesDe(int Estilo) {
    static const Boton aceptar{"Aceptar", QDialogButtonBox::AcceptRole, RES_ACEPTAR};
    static const Boton cancelar{"Cancelar", QDialogButtonBox::RejectRole, RES_CANCELAR};
    static const Boton anular{"Anular", QDialogButtonBox::RejectRole, RES_ANULAR};
    static const Boton reintentar{"Reintentar", QDialogButtonBox::AcceptRole, RES_REINTENTAR};
    static const Boton ignorar{"Ignorar", QDialogButtonBox::AcceptRole, RES_IGNORAR};
    static const Boton si{"Sí", QDialogButtonBox::YesRole, RES_SI};
    static const Boton no{"No", QDialogButtonBox::NoRole, RES_NO};
    // Only the low three bits count; any value without its own case gives a lone Aceptar.
    switch (Estilo & 7) {
    case MB_OK_CANCELAR:
        return {aceptar, cancelar};
    case MB_ANULAR_REINTENTAR_IGNORAR:
        return {anular, reintentar, ignorar};
    case MB_SI_NO_CANCELAR:
        return {si, no, cancelar};
    case MB_SI_NO:
        return {si, no};
    case MB_REINTENTAR_CANCELAR:
        return {reintentar, cancelar};
    default:
        return {aceptar};
    }
}

QStyle::StandardPixmap IconoDe(int Estilo) {
    switch (Estilo & 0x70) {
    case MB_CRITICO:
        return QStyle::SP_MessageBoxCritical;
    case MB_PREGUNTA:
        return QStyle::SP_MessageBoxQuestion;
    case MB_EXCLAMACION:
        return QStyle::SP_MessageBoxWarning;
    case MB_INFORMACION:
        return QStyle::SP_MessageBoxInformation;
    default:
        return QStyle::SP_CustomBase;
    }
}

} // namespace

FrmMensaje::FrmMensaje(const QString& Texto, int Estilo, const QString& Titulo, QWidget* parent)
    : QDialog(parent), LblIcono(new QLabel(this)), LblTexto(new QLabel(this)) {
    setObjectName(QStringLiteral("FrmMensaje"));
    setWindowTitle(Titulo.isEmpty() ? QCoreApplication::applicationName() : Titulo);
    setModal(true);

    icono = IconoDe(Estilo);
    LblIcono->setObjectName(QStringLiteral("LblIcono"));
    if (icono != QStyle::SP_CustomBase) {
        const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        LblIcono->setPixmap(style()->standardIcon(icono, nullptr, this).pixmap(lado, lado));
    } else {
        LblIcono->hide();
    }

    // A name such as "<B>" shows as typed.
    LblTexto->setObjectName(QStringLiteral("LblTexto"));
    LblTexto->setTextFormat(Qt::PlainText);
    LblTexto->setWordWrap(true);
    LblTexto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QStringList parrafos = Textos::ParrafosMensaje(Texto);
    LblTexto->setText(parrafos.join(QLatin1Char('\n')));
    // About seventy characters a line, and never wider than most of the screen.
    const QFontMetrics fm(LblTexto->font());
    // Example: an average character of 7 pixels on a 1920-pixel screen gives min(490, 1440) = 490;
    // on a 400-pixel area it gives max(140, 300) = 300, never under twenty characters.
    const int maximo = std::max(
        fm.averageCharWidth() * 20,
        std::min(fm.averageCharWidth() * 70, Colocacion::AreaPantalla(parent).width() * 3 / 4));
    LblTexto->setFixedWidth(Utilities::AnchoLectura(parrafos, LblTexto->font(), maximo));

    auto* caja = new QDialogButtonBox(this);
    const std::vector<Boton> botones = BotonesDe(Estilo);
    for (const Boton& b : botones) {
        QPushButton* p = caja->addButton(QString::fromUtf8(b.texto), b.papel);
        const int r = b.respuesta;
        connect(p, &QPushButton::clicked, this, [this, r] { Responder(r); });
        Botones.append(p);
        // Esc and the close box answer Cancel where there is one, and the only button of a
        // one-button box; a box without either cannot be closed but by its buttons.
        if (b.respuesta == RES_CANCELAR || botones.size() == 1)
            respuestaEscape = b.respuesta;
    }
    // The default button: the first, or the second / third when the style asks for it.
    const qsizetype porDefecto =
        std::min<qsizetype>((Estilo >> 8) & 3, qsizetype(Botones.size()) - 1);
    // Without autoDefault, moving the focus between buttons never changes which one Enter presses.
    for (QPushButton* p : Botones)
        p->setAutoDefault(false);
    // Example: bits 8 and 9 equal to 2 with two buttons give min(2, 1) = 1, the second button.
    Botones[porDefecto]->setDefault(true);
    Botones[porDefecto]->setFocus();
    // Before any button is pressed, the answer is the Esc answer; with none, it is No for a Yes/No
    // box and otherwise the last button's, such as Ignorar for Anular/Reintentar/Ignorar.
    respuesta = respuestaEscape ? respuestaEscape
                                : ((Estilo & 7) == MB_SI_NO ? RES_NO : botones.back().respuesta);

    auto* rejilla = new QGridLayout(this);
    // SetFixedSize holds the dialog to its layout's size hint, so the fixed-width text decides its
    // size and the user cannot resize it.
    rejilla->setSizeConstraint(QLayout::SetFixedSize);
    rejilla->setHorizontalSpacing(16);
    rejilla->addWidget(LblIcono, 0, 0, Qt::AlignTop);
    rejilla->addWidget(LblTexto, 0, 1);
    rejilla->addWidget(caja, 1, 0, 1, 2);
}

void FrmMensaje::Responder(int Respuesta) {
    respuesta = Respuesta;
    accept();
}

void FrmMensaje::keyPressEvent(QKeyEvent* e) {
    // Esc without modifiers never reaches QDialog, whose handling would reject the box without
    // setting an answer; with no Esc answer the key is swallowed.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (respuestaEscape)
            Responder(respuestaEscape);
        return;
    }
    QDialog::keyPressEvent(e);
}

void FrmMensaje::closeEvent(QCloseEvent* e) {
    if (!respuestaEscape) {
        e->ignore();
        return;
    }
    // The answer is stored before QDialog's handling closes the box, so Respuesta() reads it after
    // exec() returns.
    respuesta = respuestaEscape;
    QDialog::closeEvent(e);
}
