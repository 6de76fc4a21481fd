#pragma once

// The legend of the symbols used by the defuzzifiers' formulas and descriptions: a fixed
// picture, closed with the window's close box. Each opening builds it anew.

#include <QDialog>

class QLabel;

class FrmMasInf : public QDialog {
    Q_OBJECT
public:
    explicit FrmMasInf(QWidget* parent = nullptr);

    // Shows a new window modally over Propietario and returns when it is closed.
    static void Mostrar(QWidget* Propietario);

    QLabel* PBoxEquation;

protected:
    void showEvent(QShowEvent* e) override;
};
