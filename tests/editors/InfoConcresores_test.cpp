/*
 * Tests the fixed catalogue of defuzzification methods: the twelve codes in the order the list
 * shows them, their display names, and for each code a picture key and a description. Names map
 * back to codes through Defuzzy::CodigoConcresor, so the list position, the name and the stored
 * code stay aligned. Codes a file may store but the list does not offer give no picture key and,
 * for some, no description either.
 */
#include "editors/InfoConcresores.h"
#include "engine/Defuzzy.h"

#include <gtest/gtest.h>

TEST(InfoConcresores, LosDoceMetodosEnElOrdenDeLaLista) {
    // The order is not numeric: position i of the list holds the code at position i here, so
    // position 6 is code 114, which the tab tests rely on.
    EXPECT_EQ(InfoConcresores::CodigosLista(),
              (QList<int>{0, 103, 102, 101, 100, 115, 114, 110, 11, 111, 113, 112}));
    const QStringList nombres = InfoConcresores::NombresLista();
    ASSERT_EQ(nombres.size(), 12);
    EXPECT_EQ(nombres.first(), "Centro de Gravedad (CoG)");
    EXPECT_EQ(nombres[7], "Media de los Puntos de Máximo Criterio (PMC)");
    EXPECT_EQ(nombres.last(), "PMC ponderado por el Area");
    // Every name leads back to its code.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Defuzzy::CodigoConcresor(nombres[i]), InfoConcresores::CodigosLista()[i]);
}

TEST(InfoConcresores, ImagenYDescripcionPorCodigo) {
    // Preamble shared by the methods that work on the sets before aggregation; in the cases below
    // it prefixes the texts of 103, 114 and 111, followed by the sentence of that method.
    const QString comun =
        "Método basado directamente en los conjuntos difusos previos a la fase de agregación y "
        "sus características (G: MoM (PMC), S: ÁREA, W: CoG, H: ALTURA). ";
    const struct {
        int codigo;
        const char* imagen;
        QString descripcion;
    } casos[] = {
        {0, "COG",
         "Cálculo del centro de gravedad sobre el conjunto difuso resultante de la fase de "
         "agregación."},
        {103, "COG_M_AL",
         comun + "Este método está basado en el conjunto de mayor ALTURA, de éste se devolverá "
                 "su CoG."},
        {114, "PMC_M_AR",
         comun + "Este método está basado en el conjunto más importante de AREA, de éste se "
                 "devolverá su G."},
        {11, "PMC_MED_MAX",
         "Cálculo de la media de los valores que maximizan al conjunto difuso resultante de la "
         "fase de agregación."},
        {111, "PMC_MED_MINMAX",
         comun + "Este método está basado en el PMC, devuelve el valor medio del G mínimo y "
                 "máximo."},
        // Stored codes the list does not offer: a description without a picture, or nothing.
        {10, "",
         "Cálculo del menor valor de los que maximizan al conjunto difuso resultante de la fase "
         "de agregación."},
        {21, "", "CoA de valores importantes."},
        {1, "", ""},
        {999, "", ""},
    };
    for (const auto& c : casos) {
        // An empty picture key means no image; codes 1 and 999 yield both an empty key and an
        // empty description.
        EXPECT_EQ(InfoConcresores::ImagenConcresor(c.codigo), c.imagen) << c.codigo;
        EXPECT_EQ(InfoConcresores::DescripcionConcresor(c.codigo), c.descripcion) << c.codigo;
    }
    // The weighted pairs share their text but not their picture.
    for (auto [a, b] : {std::pair{100, 101}, std::pair{112, 113}}) {
        EXPECT_EQ(InfoConcresores::DescripcionConcresor(a),
                  InfoConcresores::DescripcionConcresor(b));
        EXPECT_NE(InfoConcresores::ImagenConcresor(a), InfoConcresores::ImagenConcresor(b));
    }
}
