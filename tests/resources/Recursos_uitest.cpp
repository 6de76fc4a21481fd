#include "resources/Recursos.h"

#include "shell/ArbolGeneral.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {
// Pixels that are not transparent: the picture draws something.
int PixelesPintados(const QPixmap& p) {
    const QImage img = p.toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 0;
    return n;
}
} // namespace

TEST(Recursos, CadaClaveQueUsanLasVentanasTieneSuDibujo) {
    QStringList claves = ArbolGeneral::ClavesListaIconos();
    // The program's picture and the variable windows' pictures.
    claves << "A"
           << "ENTRADA_ACTIVA"
           << "ENTRADA_PASIVA"
           << "SALIDA_ACTIVA"
           << "SALIDA_PASIVA"
           << "NUEVA_ENTRADA"
           << "NUEVA_SALIDA"
           << "ELIMINAR_ENTRADA"
           << "ELIMINAR_SALIDA";
    // The toolbar's pictures.
    claves << "ABRIR"
           << "CALCULARSALIDA"
           << "SECUENCIA"
           << "MOTOR"
           << "ANALIZAR"
           << "DESHENT"
           << "DESHSAL"
           << "GUARDAR"
           << "QOR"
           << "GENERAL"
           << "REGLAS"
           << "ENTRADAS"
           << "AÑADIRE"
           << "ELIMINARE"
           << "SALIDAS"
           << "AÑADIRS"
           << "ELIMINARS";
    // The variable windows and editors, the rules and the operator dialog.
    claves << "EN"
           << "SA"
           << "NOM"
           << "UNID"
           << "OBS"
           << "VALORES"
           << "VACTUAL"
           << "UNIV"
           << "PBASICOS"
           << "PEXTENDIDOS"
           << "ETI"
           << "CON"
           << "CO"
           << "FLECHA"
           << "FLE"
           << "Activa"
           << "Semi-Activa"
           << "Pasiva"
           << "Singleton"
           << "Intervalo"
           << "L"
           << "Triangulo"
           << "Trapecio"
           << "Gamma"
           << "Trapecio Extendido"
           << "TNORMA"
           << "SNORMA"
           << "TIMP"
           << "QMIMP"
           << "RIMP"
           << "SIMP"
           << "RSIMP"
           << "DF"
           << "AND"
           << "OR"
           << "IP"
           << "AG";
    for (const QString& clave : claves) {
        SCOPED_TRACE(clave.toStdString());
        EXPECT_TRUE(Recursos::ExisteIcono(clave));
        const QPixmap p = Recursos::Imagen(clave, 16);
        ASSERT_FALSE(p.isNull());
        EXPECT_EQ(p.size(), QSize(16, 16));
        EXPECT_GT(PixelesPintados(p), 10);
        EXPECT_FALSE(Recursos::Icono(clave).isNull());
    }
}

TEST(Recursos, LosDibujosDeLasNotasConservanSuTamano) {
    const struct {
        const char* clave;
        QSize tamano;
    } dibujos[] = {{"UD_VARIACION", {77, 71}},
                   {"UD_FIJAR", {36, 33}},
                   {"UD_RECORTE", {40, 35}},
                   {"UD_EJEMPLO_FIJAR", {87, 69}},
                   {"UD_EJEMPLO_MOVER", {87, 61}}};
    for (const auto& d : dibujos) {
        const QPixmap p = Recursos::Dibujo(d.clave);
        EXPECT_EQ(p.size(), d.tamano) << d.clave;
        EXPECT_GT(PixelesPintados(p), 100) << d.clave;
    }
    EXPECT_TRUE(Recursos::Dibujo("NO_EXISTE").isNull());
}

TEST(Recursos, LasImagenesDeEstadoSeDistinguen) {
    // Active, semi-active and passive rules (and active and passive variables) must not look
    // the same in the tree.
    const auto imagen = [](const char* c) { return Recursos::Imagen(c, 16).toImage(); };
    EXPECT_NE(imagen("REA"), imagen("RES"));
    EXPECT_NE(imagen("RES"), imagen("REP"));
    EXPECT_NE(imagen("ENA"), imagen("ENP"));
    EXPECT_NE(imagen("SAA"), imagen("SAP"));
    EXPECT_NE(imagen("CC"), imagen("CA"));
}

TEST(Recursos, UnaClaveDesconocidaNoTieneDibujo) {
    EXPECT_FALSE(Recursos::ExisteIcono("NO_EXISTE"));
    EXPECT_FALSE(Recursos::ExisteIcono(""));
    EXPECT_TRUE(Recursos::Imagen("NO_EXISTE").isNull());
    EXPECT_TRUE(Recursos::Icono("NO_EXISTE").isNull());
}

TEST(Recursos, CadaFormulaTieneSuDibujoDelTamanoDadoSobreFondoGris) {
    const QStringList nombres = {"TN_MINIMO",
                                 "TN_PRODUCTO",
                                 "TN_PRODUCTO_DRASTICO",
                                 "TN_PRODUCTO_ACOTADO",
                                 "TN_PRODUCTO_HAMACHER",
                                 "TN_FAMILIA_YAGER",
                                 "TN_FAMILIA_DUBOIS_PRADE",
                                 "TN_FAMILIA_FRANK",
                                 "TN_PRODUCTO_EINSTEIN",
                                 "SN_MAXIMO",
                                 "SN_SUMA_PRODUCTO",
                                 "SN_SUMA_DRASTICA",
                                 "SN_SUMA_ACOTADA",
                                 "SN_FAMILIA_SUGENO",
                                 "SN_FAMILIA_YAGER",
                                 "SN_FAMILIA_DUBOIS_PRADE",
                                 "SN_FAMILIA_FRANK",
                                 "COG",
                                 "COG_M_AL",
                                 "COG_M_AR",
                                 "COG_P_AL",
                                 "COG_P_AR",
                                 "PMC_M_AL",
                                 "PMC_M_AR",
                                 "PMC_MED",
                                 "PMC_MED_MAX",
                                 "PMC_MED_MINMAX",
                                 "PMC_P_AL",
                                 "PMC_P_AR"};
    ASSERT_EQ(nombres.size(), 29);
    for (const QString& n : nombres) {
        SCOPED_TRACE(n.toStdString());
        ASSERT_TRUE(Recursos::ExisteFormula(n));
        const QImage img = Recursos::Formula(n).toImage();
        EXPECT_EQ(img.size(), QSize(693, 349));
        EXPECT_EQ(QColor(img.pixel(680, 340)), QColor(192, 192, 192));
        // Something is written in black near the top-left corner.
        int negros = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 300; ++x)
                negros += qGray(img.pixel(x, y)) < 60;
        EXPECT_GT(negros, 50);
    }
    EXPECT_TRUE(Recursos::NombresFormulas().contains("PMC_P_AR"));
    EXPECT_EQ(Recursos::Formula("LEYENDA_CONCRESION").size(), QSize(727, 335));
    EXPECT_TRUE(Recursos::Formula("NO_EXISTE").isNull());
}
