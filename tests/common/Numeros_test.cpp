#include "common/Numeros.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(Numeros, GeneralRedondeaACuatroDecimalesConSignoDelLocale) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const struct {
        double v;
        const char* esperado;
    } casos[] = {{0, "0"},          {-0.0, "0"},        {1.5, "1,5"},     {10.001, "10,001"},
                 {0.00005, "0"},    {0.00015, "0,0002"}, {-1.23456, "-1,2346"},
                 {-0.00001, "0"},   {1234567.0, "1234567"}, {2.10000, "2,1"}};
    for (const auto& c : casos)
        EXPECT_EQ(Numeros::General(c.v), QString::fromUtf8(c.esperado)) << c.v;
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Numeros::General(1.5), QStringLiteral("1.5"));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

TEST(Numeros, RedondearLlevaLasMitadesAlParEnCualquierNumeroDeDecimales) {
    const struct {
        double v;
        int decimales;
        double esperado;
    } casos[] = {{0.125, 2, 0.12},   {0.375, 2, 0.38},     {-0.125, 2, -0.12}, {2.675, 2, 2.68},
                 {1.0049, 2, 1.0},   {0.00015, 4, 0.0002}, {0.00025, 4, 0.0002},
                 {-0.00001, 4, 0.0}, {2.5, 0, 2.0},        {3.5, 0, 4.0}};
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
    for (const char* malo : {"", "abc", "1.000,5", "1,2,3", "1 2", "nan", "inf"})
        EXPECT_FALSE(Numeros::Leer(QString::fromUtf8(malo), v)) << malo;
    int n = 0;
    EXPECT_TRUE(Numeros::LeerEntero(QStringLiteral("12"), n));
    EXPECT_EQ(n, 12);
    for (const char* malo : {"2.5", "2,5", "2.0", "", "x", "1e3"})
        EXPECT_FALSE(Numeros::LeerEntero(QString::fromUtf8(malo), n)) << malo;
}
