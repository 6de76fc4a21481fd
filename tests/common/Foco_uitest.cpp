/*
 * Checks the Foco helpers on real Qt widgets. The first test covers which focus reasons count as
 * the user leaving or entering a line edit, and which boxes never count as left: those in a window
 * marked by Saliendo, those in a window never shown, and a null box. The second checks that the
 * callback given to AlEditar fires for the user's own edits (paste, cut, undo, delete) but not for
 * text the program sets or clears. That test borrows the application clipboard and puts its text
 * back at the end.
 */
#include "common/FocoQt.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

TEST(Foco, SoloElUsuarioQueSeVaDeLaCajaLaDeja) {
    QWidget ventana;
    auto* caja = new QLineEdit(&ventana);
    auto* otra = new QLineEdit(&ventana);
    auto* capas = new QVBoxLayout(&ventana);
    capas->addWidget(caja);
    capas->addWidget(otra);
    ventana.show();
    // Only the five reasons a user causes count. A popup, the menu bar or the window being
    // activated move the focus without the user leaving the box, so Qt::PopupFocusReason gives
    // false for both questions.
    const struct {
        Qt::FocusReason razon;
        bool sale;
    } casos[] = {
        {Qt::MouseFocusReason, true},    {Qt::TabFocusReason, true},
        {Qt::BacktabFocusReason, true},  {Qt::ShortcutFocusReason, true},
        {Qt::OtherFocusReason, true},    {Qt::PopupFocusReason, false},
        {Qt::MenuBarFocusReason, false}, {Qt::ActiveWindowFocusReason, false},
    };
    for (const auto& c : casos) {
        QFocusEvent fuera(QEvent::FocusOut, c.razon);
        QFocusEvent dentro(QEvent::FocusIn, c.razon);
        // Streaming c.razon prints the reason's number, so a failure names its case.
        EXPECT_EQ(Foco::SalioDeLaCaja(caja, &fuera), c.sale) << c.razon;
        EXPECT_EQ(Foco::EntroEnLaCaja(caja, &dentro), c.sale) << c.razon;
        // Each question answers its own event only.
        EXPECT_FALSE(Foco::SalioDeLaCaja(caja, &dentro)) << c.razon;
        EXPECT_FALSE(Foco::EntroEnLaCaja(caja, &fuera)) << c.razon;
    }
    QFocusEvent fuera(QEvent::FocusOut, Qt::MouseFocusReason);
    // A window on its way out (hidden, closing, being destroyed) leaves no box.
    Foco::Saliendo(&ventana);
    EXPECT_FALSE(Foco::SalioDeLaCaja(otra, &fuera));
    // This window is never shown, so its box counts as not left either.
    QWidget oculta;
    auto* suya = new QLineEdit(&oculta);
    EXPECT_FALSE(Foco::SalioDeLaCaja(suya, &fuera));
    EXPECT_FALSE(Foco::SalioDeLaCaja(nullptr, &fuera));
}

TEST(Foco, CualquierEdicionDelUsuarioCuentaYElTextoDelProgramaNo) {
    QClipboard* portapapeles = QApplication::clipboard();
    const QString guardado = portapapeles->text();
    portapapeles->setText(QStringLiteral("pegado"));
    QLineEdit linea;
    QPlainTextEdit texto;
    int editadas = 0;
    Foco::AlEditar(&linea, [&] { ++editadas; });
    Foco::AlEditar(&texto, [&] { ++editadas; });

    // The cases run in order and each builds on the last. setText gives linea "uno" for the paste
    // and cut to act on. The cut empties it, the undo brings "uno" back, and selectAll plus del
    // then has text to delete.
    const struct {
        const char* accion;
        std::function<void()> hacer;
        bool cuenta;
    } casos[] = {
        {"texto del programa", [&] { linea.setText("uno"); }, false},
        {"texto del programa", [&] { texto.setPlainText("uno"); }, false},
        {"vaciado del programa", [&] { texto.clear(); }, false},
        {"pegar", [&] { linea.paste(); }, true},
        {"pegar", [&] { texto.paste(); }, true},
        {"cortar",
         [&] {
             linea.selectAll();
             linea.cut();
         },
         true},
        {"cortar",
         [&] {
             texto.selectAll();
             texto.cut();
         },
         true},
        {"deshacer", [&] { linea.undo(); }, true},
        {"deshacer", [&] { texto.undo(); }, true},
        {"borrar",
         [&] {
             linea.selectAll();
             linea.del();
         },
         true},
    };
    for (const auto& c : casos) {
        const int antes = editadas;
        c.hacer();
        // Any rise in the counter counts, so an action that reports its edit twice still passes.
        EXPECT_EQ(editadas > antes, c.cuenta) << c.accion;
    }
    portapapeles->setText(guardado);
}
