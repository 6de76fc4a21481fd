#include "files/DiferenciaLineas.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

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

// Past the most edits it looks for, only the common head and tail are kept.
TEST(DiferenciaLineas, MasAllaDelMaximoSoloCabezaYCola) {
    const QStringList a = {"x", "1", "2", "3", "4", "y"};
    const QStringList b = {"x", "4", "3", "2", "1", "y"};
    EXPECT_EQ(DiferenciaLineas::Conservadas(Vistas(a), Vistas(b), 2),
              (QList<qsizetype>{0, -1, -1, -1, -1, 5}));
    const QList<qsizetype> sinLimite = DiferenciaLineas::Conservadas(Vistas(a), Vistas(b));
    EXPECT_EQ(sinLimite.size() - sinLimite.count(-1), 3);
}

} // namespace
