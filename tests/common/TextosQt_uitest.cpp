// Qt's own texts (file dialogs, context menus, key names) come out in Spanish.
#include "common/PlataformaQt.h"
#include "support/ui/Capturas.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Collects the texts of a menu's actions as a user reads them. Separators are skipped, mnemonic
// ampersands are removed, and everything from a tab on (the shortcut) is cut off, so
// "&Copiar\tCtrl+C" becomes "Copiar".
QStringList TextosMenu(QMenu* menu) {
    QStringList textos;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            textos << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    return textos;
}
} // namespace

TEST(TextosQt, ElDialogoDeGuardarHablaEspañol) {
    // Installing the translations must succeed first, or every check below would only see English
    // texts.
    ASSERT_TRUE(Plataforma::InstalarTraduccionesQt());
    QFileDialog dialogo;
    // This forces Qt's own widget dialog, since a native dialog has no QDialogButtonBox or QLabel
    // children to look up.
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
    // Only the absence of the English captions is checked, so any Spanish wording of these labels
    // passes.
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
    // The caller owns the menu that createStandardContextMenu returns, so it is held in a
    // unique_ptr and deleted when the test ends.
    std::unique_ptr<QMenu> menuLinea(linea.createStandardContextMenu());
    const QStringList textos = TextosMenu(menuLinea.get());
    EXPECT_TRUE(textos.contains(QStringLiteral("Copiar"))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Pegar"))) << textos.join(u'|').toStdString();
    EXPECT_FALSE(textos.contains(QStringLiteral("Select All")));
    QPlainTextEdit caja(QStringLiteral("texto"));
    std::unique_ptr<QMenu> menuCaja(caja.createStandardContextMenu());
    EXPECT_TRUE(TextosMenu(menuCaja.get()).contains(QStringLiteral("Copiar")));
    // NativeText gives the key names as a user sees them, and the Spanish translation writes Shift
    // as "Mayús".
    EXPECT_EQ(QKeySequence(Qt::SHIFT | Qt::Key_F2).toString(QKeySequence::NativeText),
              QStringLiteral("Mayús+F2"));
}

// The detailed view of the program's file dialogs: each row's kind in Spanish ("Carpeta",
// not "Folder"), whatever the desktop's language, and every column whole where the screen
// has room: its caption ("Última modificación") and the size, kind and date of each row.
TEST(TextosQt, LosDialogosDeArchivosNombranSusFilasYSusColumnasEnEspañol) {
    ASSERT_TRUE(Plataforma::InstalarTraduccionesQt());
    PantallaSimulada pantalla(QSize(1024, 700));
    QTemporaryDir carpeta;
    // One folder and one empty file, so the view must end up with exactly two rows.
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("sistemas")));
    QFile archivo(QDir(carpeta.path()).filePath(QStringLiteral("calefactor.QOR")));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    QFileDialog dialogo(nullptr, QStringLiteral("Abrir"), carpeta.path());
    Plataforma::PrepararDialogoArchivo(dialogo);
    dialogo.setViewMode(QFileDialog::Detail);
    dialogo.show();
    // "treeView" is the object name of QFileDialog's own detail view.
    auto* vista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(vista, nullptr);
    // The folder is read in the background.
    ASSERT_TRUE(QTest::qWaitFor(
        [vista] { return vista->model()->rowCount(vista->rootIndex()) == 2; }, 10000));
    QStringList tipos;
    // Column 2 of the file system model holds each row's kind. The two texts are sorted so that
    // the order of the rows does not matter.
    for (int f = 0; f < 2; ++f)
        tipos << vista->model()->index(f, 2, vista->rootIndex()).data().toString();
    tipos.sort();
    EXPECT_EQ(tipos, (QStringList{QStringLiteral("Archivo QOR"), QStringLiteral("Carpeta")}));
    QHeaderView* cabecera = vista->header();
    // The header margin applies on both sides of a caption, so it is counted twice.
    const int margen =
        2 * cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
    QStringList titulos;
    for (int c = 0; c < cabecera->count(); ++c) {
        const QString titulo = vista->model()->headerData(c, Qt::Horizontal).toString();
        titulos << titulo;
        // Each section must be at least as wide as its caption's text plus both margins, so that
        // no caption is cut off.
        EXPECT_GE(cabecera->sectionSize(c),
                  cabecera->fontMetrics().horizontalAdvance(titulo) + margen)
            << titulo.toStdString();
    }
    EXPECT_TRUE(titulos.contains(QStringLiteral("Última modificación")))
        << titulos.join(u'|').toStdString();
    int columnas = 0;
    for (int c = 0; c < cabecera->count(); ++c) {
        columnas += cabecera->sectionSize(c);
        // The names column is skipped (c > 0). In every other column, each row's size hint must
        // fit within its section.
        for (int f = 0; c > 0 && f < 2; ++f) {
            const QModelIndex i = vista->model()->index(f, c, vista->rootIndex());
            EXPECT_LE(vista->sizeHintForIndex(i).width(), cabecera->sectionSize(c))
                << i.data().toString().toStdString();
        }
    }
    // All the sections together must fit the viewport, so the columns show side by side without
    // sideways scrolling.
    EXPECT_LE(columnas, vista->viewport()->width());
}
