#pragma once

// The closing screen shown while the program unloads its windows. Centred and kept above
// every window while it exists.

#include <QWidget>

class QLabel;

class FrmFinalizacion : public QWidget {
    Q_OBJECT
public:
    explicit FrmFinalizacion(QWidget* parent = nullptr);
    ~FrmFinalizacion() override;

    QLabel* LblNombreAutorCompañia;
    QLabel* LblComentarios;
    QLabel* Imagen;

    static QString Comentarios();

private:
    void Form_Load();
};
