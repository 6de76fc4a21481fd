// A status text narrower than its words ends in "…" and keeps the whole text for the tooltip.
#include "common/ElisionQt.h"
#include "common/TextoElididoWidget.h"
#include "support/ui/Capturas.h"

#include <QStatusBar>
#include <gtest/gtest.h>

TEST(TextoElidido, AcortaConPuntosSuspensivosYConservaElTexto) {
    const QString ayuda =
        QStringLiteral("Ubicación del archivo actualmente cargado (doble click para modificarla).");
    QStatusBar barra;
    auto* texto = new TextoElididoWidget(QString(), &barra);
    barra.addWidget(texto, 1);
    texto->FijarTexto(ayuda);
    const int completo = texto->fontMetrics().horizontalAdvance(ayuda);
    // The bar does not grow for the text: it may be narrower than the text.
    EXPECT_LT(texto->minimumSizeHint().width(), completo / 4);
    for (int ancho : {completo / 3, completo + 40}) {
        barra.resize(ancho, 30);
        barra.show();
        texto->resize(ancho, texto->height());
        EXPECT_EQ(texto->text(), ayuda);
        EXPECT_EQ(texto->toolTip(), ayuda);
        if (ancho < completo) {
            EXPECT_TRUE(texto->TextoVisible().endsWith(QStringLiteral("…")));
            EXPECT_TRUE(ayuda.startsWith(texto->TextoVisible().chopped(1)));
            EXPECT_LE(texto->fontMetrics().horizontalAdvance(texto->TextoVisible()), ancho);
        } else {
            EXPECT_EQ(texto->TextoVisible(), ayuda);
        }
    }
}

// Over several lines the text breaks at its blanks; a word wider than a line and the last
// line, when words are left over, end in "…", and the tool tip then gives the whole text.
TEST(TextoElidido, VariosRenglonesPartenEnBlancosYAcortanLoQueNoCabe) {
    TextoElididoWidget texto;
    texto.FijarRenglones(3);
    const QFontMetrics fm = texto.fontMetrics();
    const int ancho = fm.horizontalAdvance(QStringLiteral("TEMPERATURA NO ES")) + 2;
    texto.resize(ancho, texto.sizeHint().height());
    texto.show();
    const QString largo = QStringLiteral("VARIABLE_CON_UN_NOMBRE_MUY_LARGO");
    const struct {
        QString texto;
        QStringList lineas;
    } casos[] = {
        {QStringLiteral("AGUA ES FRIA"), {QStringLiteral("AGUA ES FRIA")}},
        {QStringLiteral("TEMPERATURA NO ES MUY ALTA"),
         {QStringLiteral("TEMPERATURA NO ES"), QStringLiteral("MUY ALTA")}},
        {largo + QStringLiteral(" ES ALTA"),
         {Elision::Acortar(fm, largo, ancho), QStringLiteral("ES ALTA")}},
        {QStringLiteral("TEMPERATURA NO ES ") + largo + QLatin1Char(' ') + largo +
             QStringLiteral(" ALTA"),
         {QStringLiteral("TEMPERATURA NO ES"), Elision::Acortar(fm, largo, ancho),
          Elision::Acortar(fm, largo + QStringLiteral(" ALTA"), ancho)}},
    };
    // Three lines of the font always fit, whatever the text.
    EXPECT_GE(texto.minimumSizeHint().height(), fm.height() + 2 * fm.lineSpacing());
    for (const auto& c : casos) {
        texto.setText(c.texto);
        const QStringList vistas = texto.TextoVisible().split(QLatin1Char('\n'));
        EXPECT_EQ(texto.TextoVisible().toStdString(),
                  c.lineas.join(QLatin1Char('\n')).toStdString());
        for (const QString& l : vistas)
            EXPECT_LE(fm.horizontalAdvance(l), ancho) << l.toStdString();
        const bool acortado = texto.TextoVisible().contains(QStringLiteral("…"));
        EXPECT_EQ(AyudaMostrada(&texto), acortado ? c.texto : QString()) << c.texto.toStdString();
    }
    // The last line allowed takes all that follows, though each of its own words fits.
    const QString frase = QStringLiteral("TEMPERATURA NO ES MUY ALTA HOY NI MAÑANA");
    const QStringList dos = Elision::Renglones(texto.font(), frase, ancho, 2);
    EXPECT_EQ(dos,
              (QStringList{QStringLiteral("TEMPERATURA NO ES"),
                           Elision::Acortar(fm, QStringLiteral("MUY ALTA HOY NI MAÑANA"), ancho)}));
    ASSERT_EQ(dos.size(), 2);
    EXPECT_TRUE(dos[1].endsWith(QStringLiteral("…"))) << dos[1].toStdString();
}

// Its lines break where a label's would, after a hyphen too: a name joined by hyphens shows
// whole over two lines, with no tool tip, where a line cannot hold it.
TEST(TextoElidido, ParteComoUnaEtiquetaTambienTrasUnGuion) {
    TextoElididoWidget texto;
    texto.FijarRenglones(3);
    const QFontMetrics fm = texto.fontMetrics();
    const QString nombre = QStringLiteral("TEMPERATURA-AMBIENTE");
    const int ancho = fm.horizontalAdvance(nombre) - 1;
    texto.resize(ancho, texto.sizeHint().height());
    texto.show();
    texto.setText(nombre + QStringLiteral(" NO ES"));
    EXPECT_EQ(texto.TextoVisible(), QStringLiteral("TEMPERATURA-\nAMBIENTE NO ES"));
    EXPECT_EQ(AyudaMostrada(&texto), QString());
    EXPECT_EQ(Elision::Renglones(texto.font(), nombre + QStringLiteral(" NO ES"), ancho),
              (QStringList{QStringLiteral("TEMPERATURA-"), QStringLiteral("AMBIENTE NO ES")}));
}

// It asks for a width at which it shows the whole text; over several lines, the least such
// width: a pixel less and something ends in "…".
TEST(TextoElidido, PideElAnchoDeSusRenglones) {
    const QString largo = QStringLiteral("VARIABLE_CON_UN_NOMBRE_MUY_LARGO");
    const QString textos[] = {
        QStringLiteral("AGUA ES FRIA"),
        largo + QStringLiteral(" NO ES ") + largo + QStringLiteral("_Y_ALGO"),
        QStringLiteral("TEMPERATURA NO ES MUY ALTA PERO TAMPOCO BAJA"),
    };
    for (int renglones : {1, 3}) {
        TextoElididoWidget texto;
        texto.FijarRenglones(renglones);
        for (const QString& t : textos) {
            texto.setText(t);
            const int ancho = texto.sizeHint().width();
            texto.resize(ancho, texto.sizeHint().height());
            EXPECT_FALSE(Elision::Acortado(t, texto.TextoVisible()))
                << renglones << " " << t.toStdString();
            if (renglones == 1)
                continue;
            texto.resize(ancho - 1, texto.sizeHint().height());
            EXPECT_TRUE(Elision::Acortado(t, texto.TextoVisible())) << t.toStdString();
        }
    }
}
