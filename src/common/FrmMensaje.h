#pragma once

// The program's message box: an icon, the text and the buttons of a message style, in
// Spanish. The text shows as typed (plain text), its paragraphs as Textos::ParrafosMensaje
// gives them, at a width where they read well (Utilities::AnchoLectura): as wide as the widest
// paragraph up to about seventy characters, and never with a word alone on a line.

#include <QDialog>
#include <QList>
#include <QStyle>

class QLabel;
class QPushButton;

class FrmMensaje : public QDialog {
    Q_OBJECT
public:
    // Estilo and the answers as Plataforma::MsgBox takes and gives them.
    FrmMensaje(const QString& Texto, int Estilo, const QString& Titulo, QWidget* parent = nullptr);

    // The answer of the button that closed the box; before that, the answer a close without
    // a button gives.
    int Respuesta() const { return respuesta; }
    // The style's icon, or QStyle::SP_CustomBase when the style has none.
    QStyle::StandardPixmap Icono() const { return icono; }

    QLabel* LblIcono;
    QLabel* LblTexto;
    QList<QPushButton*> Botones;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Responder(int Respuesta);

    QStyle::StandardPixmap icono = QStyle::SP_CustomBase;
    int respuesta = 0;
    // The answer of Esc and the close box, 0 when the box has no such button.
    int respuestaEscape = 0;
};
