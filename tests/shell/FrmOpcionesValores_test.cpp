/*
 * Checks FrmOpcionesValores::ValorOpcionValido against a table: each case gives a text, whether it
 * is accepted and the integer it yields. Halves round to even, so "2.5" gives 2 and "3.5" gives 4;
 * "0.5" rounds to 0 and "32767.5" to 32768, and both are refused.
 */
#include "shell/FrmOpcionesValores.h"

#include <gtest/gtest.h>

TEST(FrmOpcionesValores, AceptaEnterosPositivosDe16BitsRedondeandoAlPar) {
    struct Caso {
        const char* texto;
        bool valido;
        int valor;
    } casos[] = {
        {"3", true, 3},    {" 12 ", true, 12},  {"2.5", true, 2},       {"2,5", true, 2},
        {"3.5", true, 4},  {"1.4", true, 1},    {"32767", true, 32767}, {"0", false, 0},
        {"-1", false, 0},  {"0.4", false, 0},   {"0.5", false, 0},      {"abc", false, 0},
        {"", false, 0},    {"  ", false, 0},    {"40000", false, 0},    {"32767.5", false, 0},
        {"1e9", false, 0}, {"2,5,1", false, 0},
    };
    for (const Caso& c : casos) {
        int valor = -7;
        EXPECT_EQ(FrmOpcionesValores::ValorOpcionValido(c.texto, valor), c.valido) << c.texto;
        EXPECT_EQ(valor, c.valido ? c.valor : -7) << c.texto;
    }
}
