/*
 * Shows a frameless splash-style panel with the application's name in bold, a disclaimer text and
 * a picture. The constructor creates and lays out the labels at a fixed 360 by 200 size and then
 * runs Form_Load. Form_Load fills the labels, centres the panel and keeps it above other windows.
 * The destructor turns that stay-on-top setting off again.
 */
#include "shell/FrmFinalizacion.h"

#include "common/APIsQt.h"
#include "common/UtilitiesQt.h"
#include "resources/Recursos.h"
#include "shell/FrmInicializacion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QString FrmFinalizacion::Comentarios() {
    return QStringLiteral("El autor no se responsabiliza de aquellos problemas que se originen "
                          "por un mal uso de la aplicación así como los posibles fallos o "
                          "incompatibilidades que se presenten.");
}

FrmFinalizacion::FrmFinalizacion(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FrmFinalizacion"));
    // The background is filled because the panel has no frame of its own.
    setAutoFillBackground(true);
    Imagen = new QLabel(this);
    Imagen->setObjectName(QStringLiteral("Imagen"));
    LblNombreAutorCompañia = new QLabel(this);
    LblNombreAutorCompañia->setObjectName(QStringLiteral("LblNombreAutorCompañia"));
    LblNombreAutorCompañia->setTextFormat(Qt::PlainText);
    QFont grande = LblNombreAutorCompañia->font();
    grande.setBold(true);
    // The name is bold and three points larger than the label's default font, so 9 pt becomes 12
    // pt.
    grande.setPointSize(grande.pointSize() + 3);
    LblNombreAutorCompañia->setFont(grande);
    LblComentarios = new QLabel(this);
    LblComentarios->setObjectName(QStringLiteral("LblComentarios"));
    LblComentarios->setTextFormat(Qt::PlainText);
    LblComentarios->setWordWrap(true);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Imagen);
    arriba->addWidget(LblNombreAutorCompañia, 1);
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(20, 20, 20, 20);
    todo->addLayout(arriba);
    todo->addWidget(LblComentarios);
    setFixedSize(360, 200);
    // Form_Load runs last, once the fixed size is set, so the centring works from the final size.
    Form_Load();
}

// Stay-on-top is turned off here because Form_Load turned it on.
FrmFinalizacion::~FrmFinalizacion() { APIs::SiempreEncima(this, false); }

void FrmFinalizacion::Form_Load() {
    LblNombreAutorCompañia->setText(FrmInicializacion::NombreAplicacion());
    LblComentarios->setText(Comentarios());
    Utilities::EvitarPalabrasSueltas(LblComentarios);
    Imagen->setPixmap(Recursos::Imagen(QStringLiteral("A"), 48));
    Utilities::CentrarFormulario(this, 0);
    APIs::SiempreEncima(this, true);
}
