#include "common/Textos.h"

#include <gtest/gtest.h>

#include <vector>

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

// A message's lines go on with the sentence above them when they start in lower case; a line
// in upper case, an empty line and the indentation of a first line stay as written.
TEST(Textos, ParrafosDeUnMensaje) {
    const struct {
        const char* texto;
        QStringList parrafos;
    } casos[] = {
        {"Uno que sigue\r\n                  en la línea de abajo\r\n   y en otra.",
         {"Uno que sigue en la línea de abajo y en otra."}},
        {"El punto (1:2) NO ES VÁLIDO pues \r\nsu coordenada Y: 2 está fuera",
         {"El punto (1:2) NO ES VÁLIDO pues su coordenada Y: 2 está fuera"}},
        {"No se encuentra el archivo\r\nCompruebe que el dispositivo está disponible",
         {"No se encuentra el archivo", "Compruebe que el dispositivo está disponible"}},
        {"Término eliminado: \r\n\r\n        SI A ES B",
         {"Término eliminado: ", "", "        SI A ES B"}},
        {"       ¿Desea eliminar la regla?\r\n\r\nsí o no",
         {"       ¿Desea eliminar la regla?", "", "sí o no"}},
        {"una\rdos\nÚltima", {"una dos", "Última"}},
        {"", {""}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Textos::ParrafosMensaje(QString::fromUtf8(c.texto)), c.parrafos) << c.texto;
}

// The longest texts first; of texts as long, the earlier; all of them, in order, when there
// are no more than asked for.
TEST(Textos, LosMasLargos) {
    const QStringList textos{"ab", "abcd", "a", "abcd", "abc", ""};
    const struct {
        qsizetype n;
        QList<qsizetype> lugares;
    } casos[] = {
        {1, {1}},
        {2, {1, 3}},
        {4, {1, 3, 4, 0}},
        {0, {}},
        {6, {0, 1, 2, 3, 4, 5}},
        {9, {0, 1, 2, 3, 4, 5}},
    };
    // Compared as vectors: Qt's own comparison of two empty lists hands memcmp a null pointer.
    auto vector = [](const QList<qsizetype>& l) {
        return std::vector<qsizetype>(l.begin(), l.end());
    };
    for (const auto& c : casos)
        EXPECT_EQ(vector(Textos::MasLargos(textos, c.n)), vector(c.lugares)) << c.n;
}
