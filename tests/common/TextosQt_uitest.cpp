// Qt's own texts (file dialogs, context menus, key names) come out in Spanish.
#include "common/PlataformaQt.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {
QStringList TextosMenu(QMenu* menu) {
    QStringList textos;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            textos << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    return textos;
}
} // namespace

TEST(TextosQt, ElDialogoDeGuardarHablaEspañol) {
    ASSERT_TRUE(Plataforma::InstalarTraduccionesQt());
    QFileDialog dialogo;
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.show();
    auto* caja = dialogo.findChild<QDialogButtonBox*>();
    ASSERT_NE(caja, nullptr);
    QStringList botones;
    for (QAbstractButton* b : caja->buttons())
        botones << b->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(botones.contains(QStringLiteral("Guardar"))) << botones.join(u'|').toStdString();
    EXPECT_TRUE(botones.contains(QStringLiteral("Cancelar"))) << botones.join(u'|').toStdString();
    QStringList rotulos;
    for (QLabel* l : dialogo.findChildren<QLabel*>())
        rotulos << l->text();
    EXPECT_FALSE(rotulos.contains(QStringLiteral("File name:")));
    EXPECT_FALSE(rotulos.contains(QStringLiteral("Look in:")));
    // The question the dialog asks before replacing a file.
    EXPECT_NE(QCoreApplication::translate("QFileDialog",
                                          "%1 already exists.\nDo you want to replace it?"),
              QStringLiteral("%1 already exists.\nDo you want to replace it?"));
}

TEST(TextosQt, MenusContextualesYTeclasEnEspañol) {
    ASSERT_TRUE(Plataforma::InstalarTraduccionesQt());
    QLineEdit linea(QStringLiteral("texto"));
    std::unique_ptr<QMenu> menuLinea(linea.createStandardContextMenu());
    const QStringList textos = TextosMenu(menuLinea.get());
    EXPECT_TRUE(textos.contains(QStringLiteral("Copiar"))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Pegar"))) << textos.join(u'|').toStdString();
    EXPECT_FALSE(textos.contains(QStringLiteral("Select All")));
    QPlainTextEdit caja(QStringLiteral("texto"));
    std::unique_ptr<QMenu> menuCaja(caja.createStandardContextMenu());
    EXPECT_TRUE(TextosMenu(menuCaja.get()).contains(QStringLiteral("Copiar")));
    EXPECT_EQ(QKeySequence(Qt::SHIFT | Qt::Key_F2).toString(QKeySequence::NativeText),
              QStringLiteral("Mayús+F2"));
}
