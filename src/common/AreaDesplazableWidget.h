#pragma once

// The part of a window that scrolls when the window cannot be as large as its content: on a
// small screen every control stays reachable, and where the screen has room nothing scrolls.
// It asks its window's layout for the content's whole size (a window sized to its layout
// opens as large as its content, within the screen) but needs little room itself, so the
// content never makes its window larger than the screen.

#include <QScrollArea>

class QLayout;

class AreaDesplazableWidget : public QScrollArea {
    Q_OBJECT
public:
    explicit AreaDesplazableWidget(QWidget* parent = nullptr);

    // A new area of Padre that shows Contenido (a layout not yet set on a widget), for the
    // caller to put in its layout; the layout takes its widgets along.
    static AreaDesplazableWidget* Nueva(QWidget* Padre, QLayout* Contenido);
    // The window shows Contenido inside a new area that fills it; Pie, when given, stays
    // below the area with the window's margins (the window's buttons). Call it once the
    // layouts are filled and before the window is sized.
    static AreaDesplazableWidget* Envolver(QWidget* Ventana, QLayout* Contenido,
                                           QLayout* Pie = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
};
