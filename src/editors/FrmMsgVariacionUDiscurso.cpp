/*
 * Shows a fixed-layout note with word-wrapped texts and pictures. Each piece is placed at a
 * rectangle that Plataforma::RectTwips converts, and the pictures come from Recursos::Dibujo by
 * key. Mostrar builds the note on the stack and blocks in exec until "Aceptar" accepts it.
 * showEvent centres the window each time it appears. Nothing in the system is read or written.
 */
#include "editors/FrmMsgVariacionUDiscurso.h"

#include "common/ColocacionQt.h"
#include "common/Plataforma.h"
#include "common/UtilitiesQt.h"
#include "resources/Recursos.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The note's texts are in Verdana (or the closest family the system has).
QFont Letra(bool negrita) {
    // The SansSerif style hint tells font matching which kind of family to use when the named one
    // is missing; the fractional 7.5-point size needs setPointSizeF.
    QFont f(QStringLiteral("Verdana"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(7.5);
    f.setBold(negrita);
    return f;
}

// Makes a plain-text, top-left, word-wrapped label at a fixed rectangle; EvitarPalabrasSueltas
// runs last, once text, font and geometry are all set.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, bool negrita,
                 QRect twips) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(Letra(negrita));
    l->setText(texto);
    l->setGeometry(twips);
    Utilities::EvitarPalabrasSueltas(l);
    return l;
}

// A picture label with no text, its pixmap centred in the given rectangle.
QLabel* Dibujo(QWidget* padre, const char* nombre, const char* clave, QRect twips) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(Recursos::Dibujo(QString::fromLatin1(clave)));
    l->setGeometry(twips);
    return l;
}

} // namespace

FrmMsgVariacionUDiscurso::FrmMsgVariacionUDiscurso(QWidget* parent) : QDialog(parent) {
    using Plataforma::RectTwips;
    setObjectName(QStringLiteral("FrmMsgVariacionUDiscurso"));
    setWindowTitle(QStringLiteral(" Implicaciones sobre los C.Difusos en la variación del "
                                  "U.Discurso"));
    setModal(true);

    LblTipoIconoDifusor =
        Dibujo(this, "LblTipoIconoDifusor", "UD_VARIACION", RectTwips(30, 900, 1155, 1065));
    Label3 = Etiqueta(this, "Label3", QStringLiteral("Si varia el U.Discurso"), false,
                      RectTwips(105, 2010, 1005, 405));
    // Overrides the left alignment that Etiqueta set, so this caption is centred under the picture
    // above it: the picture ends at 900+1065 = 1965 and the caption starts at 2010, within about
    // the same horizontal span.
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label5 = Etiqueta(this, "Label5", QStringLiteral("Al FIJAR C.Difusos:"), true,
                      RectTwips(870, 60, 1905, 255));
    Label6 = Dibujo(this, "Label6", "UD_FIJAR", RectTwips(330, 330, 540, 495));
    Label8 = Etiqueta(
        this, "Label8",
        QStringLiteral("Estos quedan fijos sobre el universo discurso. Si el universo discurso "
                       "aumenta ya sea por el mínimo o máximo en caso de existir algún conjunto "
                       "difuso tipo L o Gamma estos serán ampliados (estirados) hasta el nuevo "
                       "mínimo o máximo."),
        false, RectTwips(1380, 240, 4320, 1200));
    // The leading spaces in this text and the next one indent their first line, because the labels
    // are plain text.
    Label9 = Etiqueta(
        this, "Label9",
        QStringLiteral("     En el caso de que el universo discurso disminuya puede suceder que "
                       "el nuevo valor corte algún conjunto difuso en tal caso se solicitará al "
                       "usuario la confirmación de eliminación."),
        false, RectTwips(1380, 1410, 4260, 1020));
    Label10 = Etiqueta(
        this, "Label10",
        QStringLiteral("     En este último caso si se trata de un conjunto difuso L o Gamma "
                       "que no sea cortado por su pendiente se mantendrá quedando reducida su "
                       "parte superior."),
        false, RectTwips(1380, 2400, 4260, 855));
    Label7 = Dibujo(this, "Label7", "UD_RECORTE", RectTwips(330, 2460, 600, 525));
    Label1 = Dibujo(this, "Label1", "UD_EJEMPLO_FIJAR", RectTwips(5670, 1065, 1305, 1035));
    Label4 = Etiqueta(this, "Label4", QStringLiteral("Al MOVER C.Difusos:"), true,
                      RectTwips(870, 3210, 2295, 255));
    LblMsg = Etiqueta(this, "LblMsg",
                      QStringLiteral("Estos mantienen la proporcionalidad anterior a la "
                                     "variación, de forma que se adaptan al nuevo universo "
                                     "discurso."),
                      false, RectTwips(1350, 3450, 4260, 615));
    Label2 = Dibujo(this, "Label2", "UD_EJEMPLO_MOVER", RectTwips(5670, 3180, 1305, 915));

    BotAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    BotAceptar->setDefault(true);
    BotAceptar->setGeometry(RectTwips(5850, 4200, 990, 390));

    setFixedSize(Plataforma::Pixeles(7140), Plataforma::Pixeles(4740));
    // The button speaks the desktop's font: it grows to its caption if that font is larger.
    Colocacion::AjustarAlTexto(this);
    connect(BotAceptar, &QPushButton::clicked, this, &FrmMsgVariacionUDiscurso::BotAceptar_Click);
}

void FrmMsgVariacionUDiscurso::Mostrar(QWidget* Propietario) {
    FrmMsgVariacionUDiscurso nota(Propietario);
    nota.exec();
}

void FrmMsgVariacionUDiscurso::showEvent(QShowEvent* e) {
    // Centring runs after the base show handling, so it works from the geometry the window ends up
    // with.
    QDialog::showEvent(e);
    Utilities::CentrarFormulario(this, 0);
}

void FrmMsgVariacionUDiscurso::BotAceptar_Click() {
    // The only way the note closes with acceptance; the result is not read by Mostrar.
    accept();
}
