/*
 * Checks Numeros' text and number conversions. General writes a value rounded to four decimals
 * with the decimal sign of the locale that LocaleFijo sets. Redondear sends exact halves to the
 * even digit. Leer takes a comma or a dot but rejects grouping, blanks and non-finite words, and
 * LeerEntero takes only plain integers. Any finite value is written without an exponent and reads
 * back either as its four-decimal rounding or exactly.
 */
#include "common/Numeros.h"
#include "support/EstadoGlobal.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(Numeros, GeneralRedondeaACuatroDecimalesConSignoDelLocale) {
    LocaleFijo espanol(QLocale(QLocale::Spanish, QLocale::Spain));
    // -0.0 and -0.00001 print "0" with no minus sign. 0.00005 falls to 0 while 0.00015 gives
    // "0,0002". Trailing zeros go, so 2.10000 gives "2,1".
    const struct {
        double v;
        const char* esperado;
    } casos[] = {{0, "0"},          {-0.0, "0"},        {1.5, "1,5"},     {10.001, "10,001"},
                 {0.00005, "0"},    {0.00015, "0,0002"}, {-1.23456, "-1,2346"},
                 {-0.00001, "0"},   {1234567.0, "1234567"}, {2.10000, "2,1"}};
    for (const auto& c : casos)
        EXPECT_EQ(Numeros::General(c.v), QString::fromUtf8(c.esperado)) << c.v;
    // Declared after espanol, this LocaleFijo is the one in force, so the decimal sign becomes a
    // dot.
    LocaleFijo c(QLocale::c());
    EXPECT_EQ(Numeros::General(1.5), QStringLiteral("1.5"));
}

// The last case is too large to scale: it already is its own rounding.
TEST(Numeros, RedondearLlevaLasMitadesAlParEnCualquierNumeroDeDecimales) {
    // 0.125 goes to 0.12 but 0.375 to 0.38, each to the even digit. 0.00025 gives 0.0002 by the
    // same rule. 2.675 is taken as a decimal half, so it gives 2.68.
    const struct {
        double v;
        int decimales;
        double esperado;
    } casos[] = {{0.125, 2, 0.12},   {0.375, 2, 0.38},     {-0.125, 2, -0.12}, {2.675, 2, 2.68},
                 {1.0049, 2, 1.0},   {0.00015, 4, 0.0002}, {0.00025, 4, 0.0002},
                 {-0.00001, 4, 0.0}, {2.5, 0, 2.0},        {3.5, 0, 4.0},
                 {1.5e307, 2, 1.5e307}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(Numeros::Redondear(c.v, c.decimales), c.esperado)
            << c.v << " a " << c.decimales;
}

TEST(Numeros, LeerAceptaAmbosSignosDecimalesYNadaMas) {
    double v = 0;
    EXPECT_TRUE(Numeros::Leer(QStringLiteral("2,5"), v));
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_TRUE(Numeros::Leer(QStringLiteral(" -3.25 "), v));
    EXPECT_DOUBLE_EQ(v, -3.25);
    // "1.000,5" fails because a grouping separator is not a decimal sign. "nan" and "inf" fail as
    // not finite.
    for (const char* malo : {"", "abc", "1.000,5", "1,2,3", "1 2", "nan", "inf"})
        EXPECT_FALSE(Numeros::Leer(QString::fromUtf8(malo), v)) << malo;
    int n = 0;
    EXPECT_TRUE(Numeros::LeerEntero(QStringLiteral("12"), n));
    EXPECT_EQ(n, 12);
    // An integral value written as "2.0" or "1e3" is still not an integer text.
    for (const char* malo : {"2.5", "2,5", "2.0", "", "x", "1e3"})
        EXPECT_FALSE(Numeros::LeerEntero(QString::fromUtf8(malo), n)) << malo;
}

// Every finite value, however large or small, is written in plain digits and reads back as
// its 4-decimal rounding; rounding twice changes nothing, so a saved file saves again the same.
TEST(Numeros, CualquierValorFinitoSeEscribeSinExponenteYSeReleeIgual) {
    LocaleFijo espanol(QLocale(QLocale::Spanish, QLocale::Spain));
    const double valores[] = {1e305,
                              -1e305,
                              1.7976931348623157e308,
                              1e15,
                              -1e15 + 0.5,
                              5e11,
                              549755813888.0001,
                              123456789.98765,
                              0.00015,
                              1e-300,
                              -1e-5,
                              2.5e-4,
                              33.33335,
                              4.00004,
                              987654.32105};
    for (double v : valores) {
        for (const QString& texto :
             {Numeros::General(v), Numeros::Edicion(v), Numeros::SinRedondeo(v)}) {
            EXPECT_FALSE(texto.contains(QLatin1Char('e'))) << v << " " << texto.toStdString();
            EXPECT_FALSE(texto.contains(QLatin1String("inf"))) << v;
        }
        // Rounding a second time must change nothing; otherwise a file saved twice would drift.
        const double r = Numeros::Redondear4(v);
        EXPECT_EQ(Numeros::Redondear4(r), r) << v;
        double leido = 0;
        ASSERT_TRUE(Numeros::Leer(Numeros::General(v), leido)) << v;
        EXPECT_EQ(leido, r) << v;
        ASSERT_TRUE(Numeros::Leer(Numeros::SinRedondeo(v), leido)) << v;
        // SinRedondeo writes enough digits for the text to read back as exactly v.
        EXPECT_EQ(leido, v) << v;
    }
    // The text is 1 followed by 305 zeros, not the longer exact decimal of the double nearest
    // 1e305.
    EXPECT_EQ(Numeros::General(1e305), QLatin1String("1") + QString(305, QLatin1Char('0')));
    EXPECT_EQ(Numeros::Edicion(1e-20), QStringLiteral("0,00000000000000000001"));
    EXPECT_EQ(Numeros::SinRedondeo(0.123456789), QStringLiteral("0,123456789"));
}
