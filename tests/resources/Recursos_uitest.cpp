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
    claves << "A" << "ENTRADA_ACTIVA" << "ENTRADA_PASIVA" << "SALIDA_ACTIVA" << "SALIDA_PASIVA"
           << "NUEVA_ENTRADA";
    // The toolbar's pictures.
    claves << "ABRIR" << "CALCULARSALIDA" << "SECUENCIA" << "MOTOR" << "ANALIZAR" << "DESHENT"
           << "DESHSAL" << "GUARDAR" << "QOR" << "GENERAL" << "REGLAS" << "ENTRADAS" << "AÑADIRE"
           << "ELIMINARE" << "SALIDAS" << "AÑADIRS" << "ELIMINARS";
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
