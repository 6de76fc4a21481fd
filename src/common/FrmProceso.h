#pragma once

// The small waiting window of long operations: a fixed request to wait, the current step and
// a bar that the caller widens (in twips, 15 to 4500). It stays above every window while
// shown.

#include "common/Proceso.h"

#include <QWidget>

class QFrame;
class QLabel;

class FrmProceso : public QWidget, public Proceso::Vista {
    Q_OBJECT
public:
    explicit FrmProceso(QWidget* parent = nullptr);

    void Mostrar() override;
    void FijarTexto(const QString& texto) override;
    void FijarAncho(int twips) override;
    void Cerrar() override;

    // The bar's width in twips as the caller last set it.
    int AnchoBarra() const { return anchoTwips; }

    QLabel* Label1;
    QLabel* LblCargando;
    QFrame* ShapeRectangulo;
    QLabel* Label2Inicio; // "0%"
    QLabel* Label2Fin;    // "100%"

public Q_SLOTS:
    void Form_Load();
    void Form_Unload();

private:
    int anchoTwips = Proceso::AnchoMinimo;
};
