#include "resources/Recursos.h"

#include "engine/InferEngine.h"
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
    // Every picture embedded: its size, the grey background and a formula written in black
    // from the top-left corner.
    QStringList nombres = Recursos::NombresFormulas();
    ASSERT_TRUE(nombres.removeOne("LEYENDA_CONCRESION")); // a legend, of its own size
    for (const QString& n : nombres) {
        SCOPED_TRACE(n.toStdString());
        ASSERT_TRUE(Recursos::ExisteFormula(n));
        const QImage img = Recursos::Formula(n).toImage();
        EXPECT_EQ(img.size(), QSize(693, 349));
        EXPECT_EQ(QColor(img.pixel(680, 340)), QColor(192, 192, 192));
        int negros = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 300; ++x)
                negros += qGray(img.pixel(x, y)) < 60;
        EXPECT_GT(negros, 50);
    }
    // Each operator row names a picture that is there; so does each defuzzification method
    // (the twelve pictures of the defuzzifier dialog, which no table of the engine holds).
    QStringList usadas;
    for (const InferEngine::FilaOperador& f : InferEngine::TablaOperadoresTS())
        usadas << QString::fromLatin1(f.Formula);
    usadas += QStringList{"COG",         "COG_M_AL",       "COG_M_AR", "COG_P_AL",
                          "COG_P_AR",    "PMC_M_AL",       "PMC_M_AR", "PMC_MED",
                          "PMC_MED_MAX", "PMC_MED_MINMAX", "PMC_P_AL", "PMC_P_AR"};
    for (const QString& n : usadas)
        EXPECT_TRUE(nombres.contains(n)) << n.toStdString();
    // Nothing embedded that nobody shows: 17 operators and 12 methods.
    usadas.removeDuplicates();
    EXPECT_EQ(usadas.size(), 29);
    EXPECT_EQ(nombres.size(), usadas.size());
    EXPECT_EQ(Recursos::Formula("LEYENDA_CONCRESION").size(), QSize(727, 335));
    EXPECT_TRUE(Recursos::Formula("NO_EXISTE").isNull());
}
