#include "common/Utilities.h"
#include "files/Correccion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The text is offered only when it was read whole and the text box shows it at once: no line
// longer than LineaMaxima characters, no file larger than ArchivoMaximo bytes.
TEST(Correccion, SoloSeOfreceUnTextoLeidoQueLaCajaMuestraEnSeguida) {
    QTemporaryDir dir;
    const QByteArray larga(Correccion::LineaMaxima, 'x');
    QByteArray grande;
    while (grande.size() <= Correccion::ArchivoMaximo)
        grande += "CON0_Etiqueta=TEMPLADA\r\n";
    const struct {
        const char* caso;
        QByteArray bytes;
        Correccion::Resultado estado;
    } casos[] = {
        {"corto", "[GENERAL]\r\nT\xC3\xADtulo=a\xFF\r\n", Correccion::CORRECCION_POSIBLE},
        {"línea en el límite", "A=" + larga.left(larga.size() - 2) + "\nB=1\n",
         Correccion::CORRECCION_POSIBLE},
        {"línea larga", "B=1\r\nA=" + larga.left(larga.size() - 1) + "\r\n",
         Correccion::CORRECCION_LINEA_LARGA},
        {"archivo largo", grande, Correccion::CORRECCION_ARCHIVO_LARGO},
    };
    for (const auto& c : casos) {
        const QString ruta = dir.filePath(QStringLiteral("s.QOR"));
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(c.bytes), c.bytes.size());
        f.close();
        const Correccion::Lectura l = Correccion::LeerParaCorregir(ruta);
        EXPECT_EQ(l.Estado, c.estado) << c.caso;
        EXPECT_EQ(l.Bytes, c.bytes) << c.caso;
        // The text as the check reads it (one bad byte as Windows-1252), or none.
        if (c.estado == Correccion::CORRECCION_POSIBLE)
            EXPECT_EQ(l.Texto, c.bytes.endsWith("\xFF\r\n")
                                   ? QString::fromUtf8("[GENERAL]\r\nTítulo=aÿ\r\n")
                                   : QString::fromLatin1(c.bytes))
                << c.caso;
        else
            EXPECT_TRUE(l.Texto.isEmpty()) << c.caso;
        EXPECT_EQ(Correccion::MotivoSinCorreccion(l.Estado, ruta).isEmpty(),
                  c.estado == Correccion::CORRECCION_POSIBLE)
            << c.caso;
    }
    // What cannot be read is never offered.
    const QString enorme = dir.filePath(QStringLiteral("enorme.QOR"));
    {
        QFile f(enorme);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(Utilities::TamanoMaximoArchivo + 1));
    }
    EXPECT_EQ(Correccion::LeerParaCorregir(enorme).Estado, Correccion::CORRECCION_DEMASIADO_GRANDE);
    EXPECT_EQ(Correccion::MotivoSinCorreccion(Correccion::CORRECCION_DEMASIADO_GRANDE, enorme),
              Utilities::MensajeDemasiadoGrande(enorme));
    for (const QString& r : {dir.filePath(QStringLiteral("no.QOR")), dir.path()})
        EXPECT_EQ(Correccion::LeerParaCorregir(r).Estado, Correccion::CORRECCION_ILEGIBLE)
            << r.toStdString();
}

} // namespace
