/*
 * Builds the startup splash: a frameless, fixed-size window with plain-text labels at set pixel
 * positions, a dark blue bar and "0%" and "100%" captions under the bar's two ends. The
 * constructor creates every widget and then calls Form_Load, which fills in the texts and icon,
 * fits the window to its text, centres it and keeps it above other windows. FijarAncho changes
 * only the bar's width; the destructor turns the always-on-top state off again.
 */
#include "shell/FrmInicializacion.h"

#include "common/APIsQt.h"
#include "common/ColocacionQt.h"
#include "common/Plataforma.h"
#include "common/Proceso.h"
#include "common/UtilitiesQt.h"
#include "resources/Recursos.h"
#include "shell/FrmAcercade.h"

#include <QFrame>
#include <QLabel>

using Plataforma::Pixeles;
using Plataforma::RectTwips;

QString FrmInicializacion::NombreAplicacion() {
    return QStringLiteral("Bremlat (QOR)\nTessaly (VLAR)");
}

QString FrmInicializacion::TextoVersion() {
    return QStringLiteral("Versión %1.%2, para Linux")
        .arg(FrmAcercade::VersionMayor)
        .arg(FrmAcercade::VersionMenor);
}

FrmInicializacion::FrmInicializacion(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FrmInicializacion"));
    // The fixed size is given in twips and converted by Pixeles. The window fills its own
    // background because it has no frame.
    setFixedSize(Pixeles(4965), Pixeles(3435));
    setAutoFillBackground(true);

    // Each label is parented to the splash, so it is deleted with it. PlainText makes sure no
    // caption is ever read as rich text.
    auto etiqueta = [this](const QString& nombre, const QString& texto, int x, int y, int w,
                           int h) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(nombre);
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(x, y, w, h);
        return l;
    };
    // This label and LblVersion start empty; Form_Load gives them their text.
    LblNombreAplicacion = etiqueta(QStringLiteral("LblNombreAplicacion"), QString(), 80, 20, 240, 44);
    QFont grande = LblNombreAplicacion->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 3);
    LblNombreAplicacion->setFont(grande);
    LblVersion = etiqueta(QStringLiteral("LblVersion"), QString(), 80, 70, 240, 20);
    Imagen = etiqueta(QStringLiteral("Imagen"), QString(), 20, 24, 48, 48);
    Label1 = etiqueta(QStringLiteral("Label1"), QStringLiteral("Espere por favor..."), 20, 110,
                      300, 20);
    LblCargando = etiqueta(QStringLiteral("LblCargando"), QStringLiteral("Cargando..."), 20, 135,
                           300, 20);
    ShapeRectangulo = new QFrame(this);
    ShapeRectangulo->setObjectName(QStringLiteral("ShapeRectangulo"));
    ShapeRectangulo->setAutoFillBackground(true);
    QPalette p = ShapeRectangulo->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    ShapeRectangulo->setPalette(p);
    // This must come after ShapeRectangulo is created, since FijarAncho sets its geometry; the bar
    // starts at its narrowest.
    FijarAncho(15);
    Label2[0] = etiqueta(QStringLiteral("Label2(0)"), QStringLiteral("0%"), Pixeles(210),
                         Pixeles(2460) + 12, 40, 16);
    // The left edge is 30 pixels before the end of the full-width bar, so the 40-pixel caption
    // sits over the bar's right end.
    Label2[1] = etiqueta(QStringLiteral("Label2(1)"), QStringLiteral("100%"),
                         Pixeles(210 + Proceso::AnchoCompleto) - 30, Pixeles(2460) + 12, 40, 16);
    // Form_Load runs last because it sets texts on the labels above and sizes the window from
    // them.
    Form_Load();
}

FrmInicializacion::~FrmInicializacion() { APIs::SiempreEncima(this, false); }

void FrmInicializacion::Form_Load() {
    LblNombreAplicacion->setText(NombreAplicacion());
    LblVersion->setText(TextoVersion());
    Imagen->setPixmap(Recursos::Imagen(QStringLiteral("A"), 48));
    Colocacion::AjustarAlTexto(this);
    Utilities::CentrarFormulario(this, 0);
    APIs::SiempreEncima(this, true);
}

void FrmInicializacion::FijarAncho(int Twips_) {
    // Any request is clamped, so FijarAncho(0) gives Proceso::AnchoMinimo and a huge value gives
    // Proceso::AnchoCompleto; Ancho() returns the clamped value.
    anchoTwips = qBound(Proceso::AnchoMinimo, Twips_, Proceso::AnchoCompleto);
    const QRect barra = RectTwips(210, 2460, anchoTwips, 150);
    // qMax keeps the bar at least one pixel wide even when a small twip width converts to zero
    // pixels.
    ShapeRectangulo->setGeometry(barra.x(), barra.y(), qMax(1, barra.width()), barra.height());
}
