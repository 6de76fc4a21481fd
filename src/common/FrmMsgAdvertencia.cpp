/*
 * Shows the batch warning in a fixed twip layout whose texts come from Messages when it loads.
 * Either button sets the flag of the current warning kind through Messages::AceptarTodas, false
 * for Aceptar and true for Aceptar TODAS, then accepts; Mostrar builds a fresh dialog each time
 * and runs it modally over the main window.
 */
#include "common/FrmMsgAdvertencia.h"

#include "common/APIsQt.h"
#include "common/ColocacionQt.h"
#include "common/Messages.h"
#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"
#include "common/VentanaPrincipalQt.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using Plataforma::Pixeles;
using Plataforma::RectTwips;

FrmMsgAdvertencia::FrmMsgAdvertencia(QWidget* parent)
    : QDialog(parent), LblMensaje(new QLabel(this)), Fra(new QFrame(this)),
      BotAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      BotAceptarTodas(new QPushButton(QStringLiteral("Aceptar TODAS"), this)) {
    setObjectName(QStringLiteral("FrmMsgAdvertencia"));
    setModal(true);
    // The design size in twips, converted to pixels; Form_Load may make it taller afterwards.
    setFixedSize(Pixeles(6435), Pixeles(1635));
    LblMensaje->setObjectName(QStringLiteral("LblMensaje"));
    LblMensaje->setGeometry(RectTwips(60, 150, 6345, 795));
    LblMensaje->setFont(QFont(QStringLiteral("Verdana"), 8));
    // Names of variables and labels are shown as typed, never as markup.
    LblMensaje->setTextFormat(Qt::PlainText);
    LblMensaje->setWordWrap(true);
    LblMensaje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Fra->setObjectName(QStringLiteral("Fra"));
    Fra->setFrameShape(QFrame::HLine);
    Fra->setFrameShadow(QFrame::Sunken);
    Fra->setGeometry(RectTwips(60, 1050, 6345, 30));
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    BotAceptar->setGeometry(RectTwips(1290, 1170, 1920, 390));
    BotAceptar->setDefault(true);
    BotAceptarTodas->setObjectName(QStringLiteral("BotAceptarTodas"));
    BotAceptarTodas->setGeometry(RectTwips(3210, 1170, 1920, 390));
    connect(BotAceptar, &QPushButton::clicked, this, &FrmMsgAdvertencia::BotAceptar_Click);
    connect(BotAceptarTodas, &QPushButton::clicked, this,
            &FrmMsgAdvertencia::BotAceptarTodas_Click);
    Form_Load();
}

void FrmMsgAdvertencia::Form_Load() {
    setWindowTitle(Messages::TituloAdvertencia);
    LblMensaje->setText(Messages::MensajeAdvertencia);
    // A long message or a large desktop font makes the dialog taller, not the text cut.
    Colocacion::AjustarAlTexto(this);
    // Runs after the height is adjusted, so it works on the label's final geometry; centring comes
    // last so it uses the final size.
    Utilities::EvitarPalabrasSueltas(LblMensaje);
    Utilities::CentrarFormulario(this, 0);
}

void FrmMsgAdvertencia::AceptarTodas(bool Valor) {
    Messages::AceptarTodas(Valor);
}

void FrmMsgAdvertencia::BotAceptar_Click() {
    // Aceptar sets the flag to false rather than leaving it untouched.
    AceptarTodas(false);
    accept();
}

void FrmMsgAdvertencia::BotAceptarTodas_Click() {
    AceptarTodas(true);
    accept();
}

void FrmMsgAdvertencia::Mostrar() {
    // Loaded afresh for every warning; closing it by its frame touches no flag.
    const APIs::ApartarVentanasEncima delante;
    // The guard lives until Mostrar returns, so it covers the whole modal run; the dialog is
    // parented to the main window and destroyed on return.
    FrmMsgAdvertencia dialogo(Plataforma::VentanaPrincipal());
    dialogo.exec();
}
