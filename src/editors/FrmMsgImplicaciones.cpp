/*
 * Builds a modal question whose title, header and message come from Implicaciones for the kind
 * that Implicaciones::TipoServido reports. The dialog then sizes itself to its widest message
 * line, within the screen, and freezes that size. Presentar builds one on the stack and runs exec.
 * The answer goes back through Implicaciones::Responder: RD_ACEPTAR from "Aceptar", and
 * RD_CANCELAR from "Cancelar", Escape or the close box. The respondido flag lets reject answer
 * only when no button has answered yet.
 */
#include "editors/FrmMsgImplicaciones.h"

#include "common/ColocacionQt.h"
#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"
#include "editors/Implicaciones.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

FrmMsgImplicaciones::FrmMsgImplicaciones(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmMsgImplicaciones"));
    // These default title and header texts stay on screen when MostrarImplicaciones below finds no
    // texts for the served kind.
    setWindowTitle(Implicaciones::TituloDiseño());
    Fra = new QFrame(this);
    Fra->setObjectName(QStringLiteral("Fra"));
    Fra->setFrameShape(QFrame::StyledPanel);
    LblTi = new QLabel(Implicaciones::CabeceraDiseño(), Fra);
    LblTi->setObjectName(QStringLiteral("LblTi"));
    LblTi->setTextFormat(Qt::PlainText);
    QFont negrita = LblTi->font();
    negrita.setBold(true);
    LblTi->setFont(negrita);
    LblMensaje = new QLabel(Fra);
    LblMensaje->setObjectName(QStringLiteral("LblMensaje"));
    LblMensaje->setTextFormat(Qt::PlainText);
    LblMensaje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* columnaMarco = new QVBoxLayout(Fra);
    columnaMarco->addWidget(LblTi);
    columnaMarco->addWidget(LblMensaje, 1);

    BotAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    BotAceptar->setDefault(true);
    BotAceptar->setAutoDefault(true);
    BotCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BotCancelar->setObjectName(QStringLiteral("BotCancelar"));
    BotCancelar->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(BotAceptar);
    botones->addWidget(BotCancelar);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(Fra, 1);
    columna->addLayout(botones);
    connect(BotAceptar, &QPushButton::clicked, this, &FrmMsgImplicaciones::BotAceptar_Click);
    connect(BotCancelar, &QPushButton::clicked, this, &FrmMsgImplicaciones::BotCancelar_Click);

    // Form_Load: the question of the served editor.
    MostrarImplicaciones(Implicaciones::TipoServido());
    // Each line whole where the screen has room; on a smaller screen a long line wraps
    // within the dialog instead of running past its edge.
    LblMensaje->setWordWrap(true);
    // Measures every message line in pixels and keeps the widest; for lines of 300 and 420 pixels,
    // linea ends at 420.
    QFontMetrics fm(LblMensaje->font());
    int linea = 0;
    for (const QString& l : LblMensaje->text().split(QLatin1Char('\n')))
        linea = std::max(linea, fm.horizontalAdvance(l));
    // Space the label cannot use: twice the sum of the outer layout margin, the frame layout
    // margin and the frame width, plus 24 spare; margins of 9 and 9 with a 1-pixel frame give
    // 2*19+24 = 62.
    const int alrededor = 2 * (columna->contentsMargins().left() +
                               columnaMarco->contentsMargins().left() + Fra->frameWidth()) +
                          24;
    const int hueco = Colocacion::SitioEnPantalla(this).width() - alrededor;
    // The widest line plus 2, capped by the room on screen and never below 1: linea 420 with hueco
    // 1800 gives 422, while hueco 300 gives 300 and the long lines wrap.
    LblMensaje->setMinimumWidth(std::max(1, std::min(linea + 2, hueco)));
    Utilities::EvitarPalabrasSueltas(LblMensaje);
    // The minimum comes first so that AjustarAlContenido grows from it; setFixedSize then freezes
    // whatever size that call left.
    setMinimumSize(Plataforma::Pixeles(6345), Plataforma::Pixeles(3030));
    Colocacion::AjustarAlContenido(this, minimumSize());
    setFixedSize(size());
    Utilities::CentrarFormulario(this, 0);
    BotAceptar->setFocus();
}

void FrmMsgImplicaciones::MostrarImplicaciones(int Tipo) {
    Implicaciones::Textos t;
    // An unknown kind returns at once, so the constructor's title and header stay and the message
    // label keeps its empty text.
    if (!Implicaciones::TextosImplicacion(Tipo, t))
        return;
    setWindowTitle(t.Titulo);
    LblTi->setText(t.Cabecera);
    // Qt breaks label lines at "\n"; the stored message keeps its "\r\n".
    LblMensaje->setText(t.Lineas.join(QLatin1Char('\n')));
}

void FrmMsgImplicaciones::BotAceptar_Click() {
    respondido = true;
    // respondido is set before Responder and done, so a later reject does not send a second
    // answer.
    Implicaciones::Responder(Implicaciones::RD_ACEPTAR);
    done(QDialog::Accepted);
}

void FrmMsgImplicaciones::BotCancelar_Click() {
    respondido = true;
    Implicaciones::Responder(Implicaciones::RD_CANCELAR);
    done(QDialog::Rejected);
}

void FrmMsgImplicaciones::reject() {
    // Escape and the close box answer "Cancelar".
    if (!respondido) {
        // Escape or the close box reach here with no answer given, so "Cancelar" is reported once
        // before the base class closes the dialog.
        respondido = true;
        Implicaciones::Responder(Implicaciones::RD_CANCELAR);
    }
    QDialog::reject();
}

void FrmMsgImplicaciones::Presentar(QWidget* Propietario) {
    FrmMsgImplicaciones dialogo(Propietario);
    dialogo.exec();
}
