#include "files/DiferenciaLineas.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

QList<QStringView> Vistas(const QStringList& lineas) {
    QList<QStringView> r;
    for (const QString& l : lineas)
        r << QStringView(l);
    return r;
}

// The length of the longest common subsequence, the plain way.
qsizetype Comun(const QStringList& a, const QStringList& b) {
    std::vector<std::vector<qsizetype>> t(size_t(a.size() + 1),
                                          std::vector<qsizetype>(size_t(b.size() + 1), 0));
    for (qsizetype i = a.size() - 1; i >= 0; --i)
        for (qsizetype j = b.size() - 1; j >= 0; --j)
            t[size_t(i)][size_t(j)] =
                a[i] == b[j] ? t[size_t(i + 1)][size_t(j + 1)] + 1
                             : std::max(t[size_t(i + 1)][size_t(j)], t[size_t(i)][size_t(j + 1)]);
    return t[0][0];
}

// On texts of few distinct lines (many repeated ones, where a search goes wrong first) the
// lines kept are equal in both, in the same order in both, and as many as any common
// subsequence can have.
TEST(DiferenciaLineas, ConservaTantasLineasComoSePuedeEnOrden) {
    QRandomGenerator azar(20261213);
    for (int caso = 0; caso < 2000; ++caso) {
        QStringList a, b;
        const int na = int(azar.bounded(14)), nb = int(azar.bounded(14));
        for (int i = 0; i < na; ++i)
            a << QString(QChar(u'a' + azar.bounded(3)));
        for (int i = 0; i < nb; ++i)
            b << QString(QChar(u'a' + azar.bounded(3)));
        SCOPED_TRACE((a.join(QString()) + QStringLiteral(" / ") + b.join(QString())).toStdString());
        const QList<qsizetype> r = DiferenciaLineas::Conservadas(Vistas(a), Vistas(b));
        ASSERT_EQ(r.size(), b.size());
        qsizetype anterior = -1, conservadas = 0;
        for (qsizetype j = 0; j < r.size(); ++j) {
            if (r[j] < 0)
                continue;
            ASSERT_GT(r[j], anterior);
            ASSERT_LT(r[j], a.size());
            EXPECT_EQ(a[r[j]], b[j]);
            anterior = r[j];
            ++conservadas;
        }
        EXPECT_EQ(conservadas, Comun(a, b));
    }
}

// Checks that r keeps lines equal in both texts, in the same order in both; the pairs kept.
std::vector<std::pair<qsizetype, qsizetype>> Pares(const QList<qsizetype>& r, const QStringList& a,
                                                   const QStringList& b) {
    std::vector<std::pair<qsizetype, qsizetype>> p;
    EXPECT_EQ(r.size(), b.size());
    for (qsizetype j = 0; j < r.size(); ++j) {
        if (r[j] < 0)
            continue;
        EXPECT_TRUE(p.empty() || r[j] > p.back().first) << j;
        EXPECT_LT(r[j], a.size());
        if (r[j] < a.size()) {
            EXPECT_EQ(a[r[j]], b[j]) << j;
        }
        p.emplace_back(r[j], j);
    }
    return p;
}

QStringList Llenas(const QStringList& l) {
    QStringList r;
    for (const QString& s : l)
        if (!s.trimmed().isEmpty())
            r << s;
    return r;
}

// A line with text counts before blank lines: as many lines with text as any common subsequence
// of those lines has, then between each two kept as many blank lines as fit there. So where two
// alignments keep as many lines, the one that keeps a line with text wins.
TEST(DiferenciaLineas, UnaLineaConTextoCuentaAntesQueLasEnBlanco) {
    QRandomGenerator azar(20270117);
    const QString piezas[] = {"a", "b", "c", "", "", " "};
    for (int caso = 0; caso < 2000; ++caso) {
        QStringList a, b;
        const int na = int(azar.bounded(14)), nb = int(azar.bounded(14));
        for (int i = 0; i < na; ++i)
            a << piezas[azar.bounded(6)];
        for (int i = 0; i < nb; ++i)
            b << piezas[azar.bounded(6)];
        SCOPED_TRACE((a.join('|') + QStringLiteral(" / ") + b.join('|')).toStdString());
        const auto p = Pares(DiferenciaLineas::Conservadas(Vistas(a), Vistas(b)), a, b);
        qsizetype llenas = 0, x = 0, y = 0;
        for (size_t k = 0; k <= p.size(); ++k) {
            const auto [i, j] = k < p.size() ? p[k] : std::pair(a.size(), b.size());
            if (k < p.size() && a[i].trimmed().isEmpty())
                continue;
            // Between two lines with text kept, the blank ones kept are as many as fit.
            qsizetype enBlanco = 0;
            for (size_t q = 0; q < p.size(); ++q)
                enBlanco +=
                    p[q].first >= x && p[q].first < i && p[q].second >= y && p[q].second < j;
            EXPECT_EQ(enBlanco, Comun(a.mid(x, i - x), b.mid(y, j - y)));
            llenas += k < p.size();
            x = i + 1;
            y = j + 1;
        }
        EXPECT_EQ(llenas, Comun(Llenas(a), Llenas(b)));
    }
    // The blank line at the end could stand for the new first one: the line with text is kept.
    EXPECT_EQ(DiferenciaLineas::Conservadas(Vistas({"A", "K=é", ""}), Vistas({"", "K=é"})),
              (QList<qsizetype>{-1, 1}));
}

// Sections of a file as the program writes them: a header found once, then lines that every
// section repeats.
QStringList Secciones(int desde, int hasta) {
    QStringList l;
    for (int i = desde; i < hasta; ++i)
        l << QStringLiteral("[R%1]").arg(i) << "Estado=Activa"
          << "Operador=Y"
          << ""
          << "NumAntecedentes=1"
          << "ANT0_Variable=0" << QStringLiteral("ANT0_Etiqueta=E%1").arg(i % 3)
          << "NumConsecuentes=1"
          << "CON0_Variable=0" << QStringLiteral("CON0_Etiqueta=E%1").arg(i % 5);
    return l;
}

// A block of sections removed, thousands of lines past the most edits searched at once, and a
// line changed above it: every other line is kept.
TEST(DiferenciaLineas, UnBloqueQuitadoNoPierdeNadaDeLoDemas) {
    // Past the most edits even without the blank lines.
    const int quitadas =
        int(DiferenciaLineas::MaximoCambios) / int(Llenas(Secciones(0, 1)).size()) + 3;
    const QStringList antes = QStringList{"[GENERAL]", "NumReglas=400", ""} + Secciones(0, 400);
    const QStringList despues = QStringList{"[GENERAL]", "NumReglas=300", ""} + Secciones(0, 150) +
                                Secciones(150 + quitadas, 400);
    const QList<qsizetype> r = DiferenciaLineas::Conservadas(Vistas(antes), Vistas(despues));
    EXPECT_EQ(r[1], -1);
    EXPECT_EQ(Pares(r, antes, despues).size(), size_t(despues.size() - 1));
}

QStringList Lineas(const char* letras) {
    QStringList l;
    for (const char* c = letras; *c; ++c)
        l << QString(QLatin1Char(*c));
    return l;
}

// The search for the fewest edits goes exactly as far as the most it is allowed, and so does the
// count that spares it where the lines that are not in the other text are already too many. Past
// it, in a part without a line found once in each text, only the common head and tail are kept.
TEST(DiferenciaLineas, LaBusquedaLlegaJustoAlMaximoDeCambios) {
    // A run of "b" lines and a run of "a" lines one longer trade places: the fewest edits are
    // twice the run of "b", and every line is in the other text.
    const auto cambiadas = [](int bes) {
        const QString b(bes, u'b'), a(bes + 1, u'a');
        return std::pair(Lineas(("x" + b + a + "y").toLatin1()),
                         Lineas(("x" + a + b + "y").toLatin1()));
    };
    const qsizetype maximo = DiferenciaLineas::MaximoCambios;
    const struct {
        std::pair<QStringList, QStringList> textos;
        qsizetype maximo;
        size_t conservadas;
    } casos[] = {
        {cambiadas(int(maximo / 2)), maximo, size_t(maximo / 2 + 3)},
        {cambiadas(int(maximo / 2) + 1), maximo, 2},
        {cambiadas(3), 6, 6},
        {cambiadas(3), 5, 2},
        // Six lines are in one text only, and six edits keep the two "c" lines.
        {{Lineas("xuuccuy"), Lineas("xvccvvy")}, 6, 4},
        {{Lineas("xuuccuy"), Lineas("xvccvvy")}, 5, 2},
    };
    for (const auto& c : casos) {
        const auto& [a, b] = c.textos;
        SCOPED_TRACE(std::to_string(a.size()) + " " + std::to_string(c.maximo));
        const QList<qsizetype> r = DiferenciaLineas::Conservadas(Vistas(a), Vistas(b), c.maximo);
        EXPECT_EQ(Pares(r, a, b).size(), c.conservadas);
        EXPECT_EQ(r.front(), 0);
        EXPECT_EQ(r.back(), a.size() - 1);
    }
}

} // namespace
