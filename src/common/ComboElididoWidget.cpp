/*
 * Paints a combo box whose current text is shortened to the room its label has, while it asks its
 * layout for the width of its widest text. sizeHint measures the placeholder, the reserved texts
 * and every item, and Medida turns that text width into the box's size, adding icon room and the
 * style's frame. minimumSizeHint asks only for minimumContentsLength average characters. Changes
 * to the model and Reservar call updateGeometry so that layouts read the hints again. paintEvent
 * and event both use TextoVisible, so the painted text and the whole-text tool tip agree.
 */
#include "common/ComboElididoWidget.h"

#include "common/ColocacionQt.h"
#include "common/ElisionQt.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

ComboElididoWidget::ComboElididoWidget(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Twelve characters is the floor minimumSizeHint asks for: with an average character width of
    // 7 pixels, 84 pixels of text before the icon and frame.
    setMinimumContentsLength(12);
    // The names it holds change what it asks for.
    auto releer = [this] { updateGeometry(); };
    // The connections are to the model the box has when it is built.
    connect(model(), &QAbstractItemModel::rowsInserted, this, releer);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, releer);
    connect(model(), &QAbstractItemModel::dataChanged, this, releer);
    connect(model(), &QAbstractItemModel::modelReset, this, releer);
}

void ComboElididoWidget::Reservar(const QStringList& Textos) {
    reservados = Textos;
    updateGeometry();
}

QString ComboElididoWidget::TextoMostrado() const {
    return currentIndex() < 0 ? placeholderText() : currentText();
}

int ComboElididoWidget::AnchoTexto() const {
    QStyleOptionComboBox opcion;
    initStyleOption(&opcion);
    // The edit field the style gives the box, less the icon and the label's inset, is what the
    // shortened text must fit in.
    int ancho =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, this)
            .width();
    // The icon and its 4-pixel gap come out of the field here, just as Medida adds them back.
    if (!opcion.currentIcon.isNull())
        ancho -= opcion.iconSize.width() + 4;
    // The style draws the label one pixel in from each side.
    return ancho - 2;
}

QString ComboElididoWidget::TextoVisible() const {
    return Elision::Acortar(fontMetrics(), TextoMostrado(), AnchoTexto());
}

QSize ComboElididoWidget::Medida(int AnchoTexto, bool Iconos) const {
    const QFontMetrics fm = fontMetrics();
    // Medida goes the other way from AnchoTexto: a text 100 pixels wide with a 16-pixel icon
    // becomes 120 pixels, then 122 with the inset, before the style adds its frame and arrow.
    if (Iconos)
        AnchoTexto += iconSize().width() + 4;
    QStyleOptionComboBox opcion;
    initStyleOption(&opcion);
    // The two pixels the label is drawn in from the sides.
    const QSize texto(AnchoTexto + 2, std::max(fm.height(), 14) + 2);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opcion, texto, this);
}

bool ComboElididoWidget::ConIconos() const {
    for (int i = 0; i < count(); ++i)
        if (!itemIcon(i).isNull())
            return true;
    return false;
}

QSize ComboElididoWidget::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    int ancho = fm.horizontalAdvance(placeholderText());
    for (const QString& t : reservados)
        ancho = std::max(ancho, fm.horizontalAdvance(t));
    for (int i = 0; i < count(); ++i)
        ancho = std::max(ancho, fm.horizontalAdvance(itemText(i)));
    // expandedTo keeps short names from asking for less than minimumSizeHint's twelve characters.
    return Medida(ancho, ConIconos()).expandedTo(minimumSizeHint());
}

QSize ComboElididoWidget::minimumSizeHint() const {
    // Its least number of characters, of the font's average width.
    return Medida(fontMetrics().averageCharWidth() * std::max(1, minimumContentsLength()),
                  ConIconos());
}

void ComboElididoWidget::showPopup() {
    // The list shows whole names, as far as the screen allows.
    QAbstractItemView* lista = view();
    int ancho = 0;
    for (int i = 0; i < count(); ++i)
        ancho = std::max(ancho, lista->sizeHintForIndex(model()->index(i, modelColumn())).width());
    // Both sides of the list's frame, a vertical scroll bar and 8 pixels of margin are added to
    // the widest row.
    ancho += 2 * lista->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    const int pantalla = Colocacion::AreaPantalla(this).width();
    // Only a minimum width is set, so a box wider than its longest name still opens a list at
    // least as wide as itself.
    lista->setMinimumWidth(std::min(ancho, pantalla));
    QComboBox::showPopup();
}

bool ComboElididoWidget::event(QEvent* e) {
    // When the tool tip is answered with the whole text, QComboBox does not see the event.
    if (Elision::AyudaConTextoEntero(this, e, TextoMostrado(), TextoVisible()))
        return true;
    return QComboBox::event(e);
}

void ComboElididoWidget::paintEvent(QPaintEvent*) {
    // As the box paints itself, with its text shortened to what fits.
    QStylePainter pintor(this);
    pintor.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opcion;
    initStyleOption(&opcion);
    pintor.drawComplexControl(QStyle::CC_ComboBox, opcion);
    // The placeholder colour is set after the frame is drawn, so only the label is drawn in it.
    if (currentIndex() < 0 && !placeholderText().isEmpty())
        opcion.palette.setBrush(QPalette::ButtonText, opcion.palette.placeholderText());
    opcion.currentText = TextoVisible();
    pintor.drawControl(QStyle::CE_ComboBoxLabel, opcion);
}
