/*
 * Tests the export of a system's sequence results as an HTML page. TablaHtml::TextoTabla builds
 * the page text from a system, the system file's path, the page's path and a date.
 * GenerarTablaHtml writes that text to disk, and Exportar runs the whole path: it asks for a file
 * name, writes the page, then opens it or reports the failure. The fixture points
 * Kernel::ArchivoActual at a file in a temporary folder. Scripted doubles answer the save dialog,
 * the message boxes and the desktop, so the tests can check what was asked, shown and opened.
 */
#include "workbench/TablaHtml.h"

#include "engine/Construccion.h"
#include "model/Kernel.h"
#include "shell/DialogosArchivo.h"
#include "support/Dobles.h"
#include "support/EstadoGlobal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Construccion;
using namespace Plataforma;

namespace {

// Returns an empty array when the file cannot be opened, so a missing reference page fails the
// isEmpty assertion rather than only a comparison.
QByteArray Contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Index 0, the current value, stays 0 and only states 1 to 24 come from f; for example, f(j) = j /
// 2 gives 12 at state 24.
QList<double> Estados(double (*f)(int)) {
    QList<double> v(25, 0);
    for (int j = 1; j <= 24; ++j)
        v[j] = f(j);
    return v;
}

// Inputs 0 and 2 active around the passive input 1, the second with a blank abbreviation;
// outputs 0 and 2 active around a passive one; rules in every state; the product as AND.
Sistema Horno() {
    Sistema s;
    s.Titulo = QStringLiteral("Horno de pruebas");
    s.MotorInferencia = MotorEstandar();
    s.MotorInferencia.OpAND = {1, 0};
    const QList<ConjuntoDifuso> a = {Triangulo("A", 0, 5, 10)};
    s.Entradas = {UnaEntrada("TEMPERATURA", 0, 100, 0, a), UnaEntrada("HUMEDAD", 0, 100, 0, a),
                  UnaEntrada("PRESION", 0, 100, 0, a)};
    s.Entradas[0].UndSigla = QStringLiteral("ºC");
    s.Entradas[0].VCrisps = Estados([](int j) { return j / 2.0; });
    s.Entradas[1].Estado = EV_PASIVA;
    s.Entradas[2].UndSigla = QStringLiteral("");
    s.Entradas[2].VCrisps = Estados([](int j) { return j / 4.0; });
    // CAUDAL spans [-5, 0], and its states -j / 8 stay inside that range: state 24 is -3.
    s.Salidas = {UnaSalida("POTENCIA", 0, 10, a), UnaSalida("VENTILADOR", 0, 10, a),
                 UnaSalida("CAUDAL", -5, 0, a)};
    s.Salidas[0].UndSigla = QStringLiteral("W");
    s.Salidas[0].VCrisps = Estados([](int j) { return j / 3.0; });
    s.Salidas[1].Estado = EV_PASIVA;
    s.Salidas[2].UndSigla = QStringLiteral("l/s");
    s.Salidas[2].VCrisps = Estados([](int j) { return -j / 8.0; });
    const Regla r = Si({Term("TEMPERATURA", "A")}, Term("POTENCIA", "A"));
    s.Reglas = {r, r, r, r};
    s.Reglas[1].Estado = ER_SEMIACTIVA;
    s.Reglas[3].Estado = ER_PASIVA;
    return s;
}

// A fixed date keeps the page text the same whatever day the tests run; it prints as "sáb,
// 12-dic-26".
const QDate kFecha(2026, 12, 12);

} // namespace

TEST(TablaHtml, LaPaginaEsLaEsperada) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("Tabla.HTML"));
    const QString texto = TablaHtml::TextoTabla(Horno(), QStringLiteral("/datos/horno.QOR"),
                                                QStringLiteral("/datos/Tabla.HTML"), kFecha);
    // The page separates its lines with CRLF, and exactly 24 separators are expected.
    EXPECT_EQ(texto.count(QStringLiteral("\r\n")), 24);
    ASSERT_TRUE(TablaHtml::GenerarTablaHtml(ruta, texto));
    const QByteArray esperado = Contenido(QStringLiteral(QOR_TEST_DATA "/tabla_secuencia.html"));
    ASSERT_FALSE(esperado.isEmpty());
    const QByteArray escrito = Contenido(ruta);
    // The comparison is byte for byte, so the encoding and any prefix written by GenerarTablaHtml
    // must match the reference as well as the text.
    EXPECT_EQ(escrito, esperado);
    // Line by line, so a difference names its line.
    const QList<QByteArray> a = escrito.split('\n'), b = esperado.split('\n');
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].toStdString(), b[i].toStdString()) << "línea " << i + 1;
}

// The page is Spanish whatever language the machine speaks; the decimal sign stays the user's.
TEST(TablaHtml, LaFechaEnEspanolConCualquierIdioma) {
    // On each pass, LocaleFijo makes l the locale while the checks for that pass run.
    for (const QLocale& l : {QLocale(QLocale::English, QLocale::UnitedStates),
                             QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        LocaleFijo idioma(l);
        EXPECT_EQ(TablaHtml::TextoFecha(kFecha), "sáb, 12-dic-26") << l.name().toStdString();
        const QStringList lineas = TablaHtml::TextoTabla(Horno(), QString(), QString(), kFecha)
                                       .split(QStringLiteral("\r\n"));
        // The date line is indented by 20 spaces inside its paragraph.
        EXPECT_EQ(lineas[21], QStringLiteral("<p>") + QString(20, QLatin1Char(' ')) +
                                  QStringLiteral("sáb, 12-dic-26</p>"));
        // The first cell holds TEMPERATURA's state 1, which is 1 / 2 = 0.5. It is written with the
        // locale's decimal sign: "0.5" for English and C, "0,5" for German.
        EXPECT_TRUE(lineas[9].contains(QStringLiteral("<td><center>") + l.toString(0.5) +
                                       QStringLiteral("<td>")))
            << l.name().toStdString();
    }
}

TEST(TablaHtml, LosTextosDelSistemaSeEscapan) {
    Sistema s = Horno();
    s.Titulo = QStringLiteral("Horno & <b>negrita</b>");
    s.Entradas[0].Nombre = QStringLiteral("T<1");
    s.Salidas[2].UndSigla = QStringLiteral("\"q\"");
    const QString t = TablaHtml::TextoTabla(s, QStringLiteral("/a<b>/h.QOR"),
                                            QStringLiteral("/c&d/Tabla.HTML"), kFecha);
    const QStringList l = t.split(QStringLiteral("\r\n"));
    // The page path in the title is escaped: & becomes &amp;.
    EXPECT_EQ(l[1], "<head><title>/c&amp;d/Tabla.HTML</title></head>");
    // Only the title text is escaped; the tags around it are the page's own and are expected
    // exactly as written.
    EXPECT_EQ(l[5], "<h2><b><center>Horno &amp; &lt;b&gt;negrita&lt;/b&gt;<b></h2></<center>");
    EXPECT_TRUE(l[9].contains("<tr><td><center>E(0) T&lt;1 [ºC]:<td>")) << l[9].toStdString();
    EXPECT_TRUE(l[9].contains("S(2) CAUDAL [&quot;q&quot;]:</center>"));
    // The raw name must appear nowhere in the line, not just in the checked cell.
    EXPECT_FALSE(l[9].contains("T<1"));
    EXPECT_TRUE(l[12].endsWith("/a&lt;b&gt;/h.QOR</p>"));
}

class ExportarTabla : public ::testing::Test {
protected:
    // The temporary folder holds the current system file. OlvidarCarpeta drops any folder
    // DialogosArchivo kept, so the save dialog's starting folder comes from this file.
    void SetUp() override {
        ASSERT_TRUE(carpeta.isValid());
        archivo.Ruta = carpeta.filePath(QStringLiteral("horno.QOR"));
        archivo.Abierto = true;
        Kernel::ArchivoActual = archivo;
        DialogosArchivo::OlvidarCarpeta();
    }
    // Resets the global so that later tests do not see a file inside a deleted temporary folder.
    void TearDown() override { Kernel::ArchivoActual = ArchivoSistema{}; }
    CarpetaProgramaTemporal programa;
    QTemporaryDir carpeta;
    ArchivoSistema archivo;
    GuionArchivos dialogos;
    GuionEscritorio escritorio;
};

TEST_F(ExportarTabla, EscribeYAbreLaPaginaElegida) {
    // A name typed without the extension gets it.
    dialogos.ResponderGuardar(carpeta.filePath(QStringLiteral("resultado")));
    EXPECT_EQ(TablaHtml::Exportar(Horno(), archivo, kFecha), TablaHtml::Exportada);
    // The added extension is ".HTML", the same as in the dialog's filter.
    const QString ruta = carpeta.filePath(QStringLiteral("resultado.HTML"));
    EXPECT_EQ(escritorio.Abiertos(), QStringList{ruta});
    const QByteArray escrito = Contenido(ruta);
    EXPECT_EQ(escrito,
              "\xEF\xBB\xBF" + TablaHtml::TextoTabla(Horno(), archivo.Ruta, ruta, kFecha).toUtf8());

    // The dialog was asked exactly once, and the request carries the title, the filter and the
    // default name "Tabla".
    ASSERT_EQ(dialogos.Pedidas().size(), 1);
    const PeticionArchivo& p = dialogos.Pedidas()[0].Peticion;
    EXPECT_EQ(p.Titulo, "Guardar Tabla de valores en formato HTML como...");
    EXPECT_EQ(p.Filtro, "Archivos de HTML (*.HTML)");
    EXPECT_EQ(p.Nombre, "Tabla");
    EXPECT_EQ(QDir(p.Carpeta), QDir(carpeta.path())); // the system file's folder

    // A name with the extension in another letter case keeps it; the dialog starts in the
    // system file's folder again.
    dialogos.ResponderGuardar(carpeta.filePath(QStringLiteral("otra.html")));
    EXPECT_EQ(TablaHtml::Exportar(Horno(), archivo, kFecha), TablaHtml::Exportada);
    EXPECT_EQ(escritorio.Abiertos().last(), carpeta.filePath(QStringLiteral("otra.html")));
}

TEST_F(ExportarTabla, CancelarNoEscribeNiAbreNada) {
    // An empty answer is how the scripted dialog reports a cancel.
    dialogos.ResponderGuardar(QString());
    EXPECT_EQ(TablaHtml::Exportar(Horno(), archivo, kFecha), TablaHtml::Cancelada);
    EXPECT_TRUE(escritorio.Abiertos().isEmpty());
    // Nothing was written into the folder: it has no files at all.
    EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files).isEmpty());
}

// A failed write says the old file is intact only where there was one.
TEST_F(ExportarTabla, UnaEscrituraFallidaAvisaYNoAbreNada) {
    // A folder where the page should go: not a regular file, refused.
    const QString estorbo = carpeta.filePath(QStringLiteral("Tabla.HTML"));
    // Creates a directory at the exact path where the page would be written.
    ASSERT_TRUE(QDir().mkpath(estorbo));
    // A folder that does not exist: there was no file at all.
    const QString sinCarpeta = carpeta.filePath(QStringLiteral("no/existe/Tabla.HTML"));
    GuionMensajes mensajes;
    // Neither case had an old file, so the expected message lacks the sentence saying the file
    // stays as it was. Each message is scripted before its own export.
    for (const QString& ruta : {estorbo, sinCarpeta}) {
        mensajes.Esperar(
            QStringLiteral("No se ha podido guardar la tabla de valores en el archivo ") + ruta +
                QLatin1Char('.'),
            MB_OK + MB_EXCLAMACION, QStringLiteral("¡Atención!"), RES_ACEPTAR);
        dialogos.ResponderGuardar(ruta);
        EXPECT_EQ(TablaHtml::Exportar(Horno(), archivo, kFecha), TablaHtml::Fallida);
    }
    EXPECT_TRUE(escritorio.Abiertos().isEmpty());
    EXPECT_TRUE(QFileInfo(estorbo).isDir());
    // The export must not create the missing parent folders.
    EXPECT_FALSE(QFileInfo::exists(carpeta.filePath(QStringLiteral("no"))));
    EXPECT_EQ(mensajes.Pendientes(), 0);
}

TEST_F(ExportarTabla, EnUnaCarpetaSinPermisoElArchivoQuedaComoEstaba) {
    CarpetaSoloLectura bloqueada;
    bloqueada.Crear(QStringLiteral("Tabla.HTML"), "antes");
    // The test is skipped where write permission cannot be removed, since the write would then
    // succeed.
    if (!bloqueada.Bloquear())
        GTEST_SKIP() << "no se puede quitar el permiso de escritura aquí";
    const QString ruta = bloqueada.Ruta(QStringLiteral("Tabla.HTML"));
    GuionMensajes mensajes;
    // A file already existed here, so the message adds that it is left as it was.
    mensajes.Esperar(QStringLiteral("No se ha podido guardar la tabla de valores en el archivo ") +
                         ruta + QStringLiteral(". El archivo queda como estaba."),
                     MB_OK + MB_EXCLAMACION, QStringLiteral("¡Atención!"), RES_ACEPTAR);
    dialogos.ResponderGuardar(ruta);
    EXPECT_EQ(TablaHtml::Exportar(Horno(), archivo, kFecha), TablaHtml::Fallida);
    EXPECT_TRUE(escritorio.Abiertos().isEmpty());
    EXPECT_EQ(Contenido(ruta), "antes");
}

// A disk that takes fewer bytes than the page needs: the old page stays whole, nothing is left
// beside it, the failure is told and nothing is opened.
TEST_F(ExportarTabla, EnUnDiscoLlenoLaPaginaAnteriorQuedaEntera) {
    const QString ruta = carpeta.filePath(QStringLiteral("tabla.html"));
    const QByteArray antes("<html>tabla anterior</html>");
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(antes), antes.size());
    }
    const qint64 pagina =
        TablaHtml::TextoTabla(Horno(), archivo.Ruta, ruta, kFecha).toUtf8().size();
    // The page is over 2000 bytes, so a 1000-byte limit surely cuts the write short.
    ASSERT_GT(pagina, 2000);
    // The lambda returns true only when Exportar reports Fallida, and the check below expects 1.
    const int r = EnDiscoLimitado(1000, [&] {
        dialogos.ResponderGuardar(ruta);
        GuionMensajes mensajes;
        // Only part of the message text is fixed here; the test requires OK with an exclamation
        // icon.
        mensajes.EsperarQueContenga(QStringLiteral("No se ha podido guardar la tabla de valores"),
                                    RES_ACEPTAR, MB_OK + MB_EXCLAMACION);
        const auto hecho = TablaHtml::Exportar(Horno(), archivo, kFecha);
        EXPECT_EQ(mensajes.Pendientes(), 0);
        EXPECT_TRUE(escritorio.Abiertos().isEmpty());
        return hecho == TablaHtml::Fallida;
    });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(Contenido(ruta), antes);
    // Hidden files are listed too, so any partial or temporary file left beside the page would
    // fail this check.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"tabla.html"});
}

TEST_F(ExportarTabla, SinProgramaQueLaMuestreSeDiceDondeQuedo) {
    // This desktop double fails to open anything, but it still records the attempt.
    GuionEscritorio sinNavegador(false);
    const QString ruta = carpeta.filePath(QStringLiteral("Tabla.HTML"));
    GuionMensajes mensajes;
    mensajes.Esperar(QStringLiteral("La tabla de valores se ha guardado en ") + ruta +
                         QStringLiteral(", pero no se ha podido abrir con el navegador."),
                     MB_OK + MB_INFORMACION, QStringLiteral("Tabla de valores"), RES_ACEPTAR);
    dialogos.ResponderGuardar(ruta);
    // The result is still Exportada, because the page was written; only opening it failed, which
    // is reported as information.
    EXPECT_EQ(TablaHtml::Exportar(Horno(), archivo, kFecha), TablaHtml::Exportada);
    EXPECT_EQ(sinNavegador.Abiertos(), QStringList{ruta});
    EXPECT_TRUE(QFileInfo(ruta).isFile());
}
