#include "common/Textos.h"

#include <gtest/gtest.h>

TEST(Textos, NombrePropioPorPalabras) {
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"velocidad del viento", "Velocidad Del Viento"},
        {"GRADOS CENTIGRADOS", "Grados Centigrados"},
        {"ñandú ÁGIL", "Ñandú Ágil"},
        // Runs of blanks, tabs and blanks around the text are kept as typed.
        {"  dos   espacios\tY tab ", "  Dos   Espacios\tY Tab "},
        // Only white space separates words.
        {"km/h-media", "Km/h-media"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Textos::NombrePropio(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado))
            << c.texto;
}

TEST(Textos, PrimeraMayusculaYElRestoMinusculas) {
    EXPECT_EQ(Textos::PrimeraMayuscula("SENSOR de presión"), "Sensor de presión");
    EXPECT_EQ(Textos::PrimeraMayuscula("ñandú ÁGIL"), "Ñandú ágil");
    EXPECT_EQ(Textos::PrimeraMayuscula(" hola"), " hola");
    EXPECT_EQ(Textos::PrimeraMayuscula(""), "");
}
