#pragma once

// The splash shown while the program starts: name, version, icon, the caption of the current
// step and a bar that grows with the steps. Centred and kept above every window while it
// exists.

#include <QWidget>
#include <array>

class QFrame;
class QLabel;

class FrmInicializacion : public QWidget {
    Q_OBJECT
public:
    explicit FrmInicializacion(QWidget* parent = nullptr);
    ~FrmInicializacion() override;

    // The width of the bar in twips (15 to 4500).
    void FijarAncho(int Twips);
    int Ancho() const { return anchoTwips; }

    QLabel* LblNombreAplicacion;
    QLabel* LblVersion;
    QLabel* Imagen;
    QLabel* Label1;
    QLabel* LblCargando;
    QFrame* ShapeRectangulo;
    std::array<QLabel*, 2> Label2;

    // "Bremlat (QOR)" and "Tessaly (VLAR)" on two lines.
    static QString NombreAplicacion();
    // "Versión 1.0, para Linux".
    static QString TextoVersion();

private:
    void Form_Load();
    int anchoTwips = 15;
};
