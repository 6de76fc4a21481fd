#pragma once

// Whether a window fits: on the screen, every child inside its window, every text whole.
//
// A window test calls it for each screen size, on the window opened as the program opens it:
//
//     for (const QSize& tam : PantallasDePrueba()) {
//         PantallaSimulada pantalla(tam);       // the windows size themselves for this screen
//         FrmMiVentana ventana;
//         ventana.show();
//         EXPECT_TRUE(Ajusta(&ventana, QStringLiteral("FrmMiVentana")));
//     }
//
// Ajusta fails with the list of problems that ProblemasDeAjuste finds. ProblemasDeAjuste
// renders the window and lists, one line each, what does not fit: the window
// larger than the screen or outside it, a visible child widget lying outside its parent (a
// child window of the main window outside the frame's area), a label whose text is cut
// without "…", a button or check box whose caption is cut. With the environment variable
// QOR_CAPTURAS naming a folder, the rendering is saved there as <nombre>-<ancho>x<alto>.png.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class QWidget;

// The two screens every window is checked on: 1024x700 and 1600x1000.
QList<QSize> PantallasDePrueba();

// While it lives, the program's windows see a screen of that size (Utilities::AreaPantalla).
class PantallaSimulada {
public:
    explicit PantallaSimulada(const QSize& Tamano);
    ~PantallaSimulada();
    PantallaSimulada(const PantallaSimulada&) = delete;
    PantallaSimulada& operator=(const PantallaSimulada&) = delete;
    QSize Tamano() const { return tamano; }

private:
    QSize tamano;
};

QStringList ProblemasDeAjuste(QWidget* Ventana, const QString& Nombre);
::testing::AssertionResult Ajusta(QWidget* Ventana, const QString& Nombre);
