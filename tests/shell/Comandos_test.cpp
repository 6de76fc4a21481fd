/*
 * Exercises the file commands of Comandos (close, new, open, save, save as, exit, recent files)
 * and the inference check. Each runs against MarcoFalso, which loads files for real through
 * Analisis and only records the other frame calls. GuionMensajes and GuionArchivos script the
 * message boxes and file dialogs, supplying answers and recording what was asked, so each test
 * states the questions it expects. The fixture writes a system with user ORIGINAL to Motor.QOR in
 * a temporary folder and resets the global file, system, options and remembered dialog folder, all
 * of which the commands read and write. Backups are looked for in the COPSEG folder of a temporary
 * program folder.
 */
#include "common/APIs.h"
#include "files/Analisis.h"
#include "files/Files.h"
#include "model/Kernel.h"
#include "shell/Comandos.h"
#include "shell/DialogosArchivo.h"
#include "shell/SubMain.h"
#include "support/Dobles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

using namespace Plataforma;
using Kernel::ArchivoActual;
using Kernel::SistemaActual;

namespace {

// The frame as the commands see it: loads for real, records the rest.
class MarcoFalso : public Comandos::Marco {
public:
    // Names of the frame calls in the order the commands made them; tests check their counts,
    // contents and last entries.
    QStringList Llamadas;
    // The ring that the real AñadirReciente updates together with the options' recent-file slots.
    Comandos::ListaRecientes Recientes;

    // Without ConCarga, nothing is read and the call succeeds. With it, the file is parsed into
    // the global system and the result tells whether that load worked.
    bool Analisis(bool ConCarga, const QString& Fichero) override {
        Llamadas << QStringLiteral("Analisis %1").arg(ConCarga);
        if (!ConCarga)
            return true;
        return Analisis::CargarSistema(Fichero, SistemaActual);
    }
    void CargarSistema() override { Llamadas << "CargarSistema"; }
    void ActualizarMenus() override { Llamadas << "ActualizarMenus"; }
    void ActualizarMenuArchivo() override { Llamadas << "ActualizarMenuArchivo"; }
    void AñadirArrayMenuRecientes(const QString& Ruta) override {
        Llamadas << "Reciente";
        // Passing through to the real function leaves ArchivosRecientes as the program would, and
        // later tests read it.
        Comandos::AñadirReciente(Recientes, SubMain::OpcionesActuales.ArchivosRecientes, Ruta);
    }
    void CargarArbolDatosGenerales() override { Llamadas << "Arbol"; }
    void MostrarGeneral() override { Llamadas << "General"; }
    void DescargarReglasYGeneral() override { Llamadas << "Descargar"; }
    // Counts entries equal to the whole name, not entries that merely contain it.
    int Veces(const QString& llamada) const { return int(Llamadas.count(llamada)); }
};

QByteArray Contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A minimal system whose user text is what tests look for in the written bytes; its engine codes
// match the tree fixtures.
Sistema SistemaDe(const QString& usuario) {
    Sistema s;
    s.Usuario = usuario;
    s.Titulo = QStringLiteral("Prueba");
    s.MotorInferencia.OpImplicacion = 40;
    s.MotorInferencia.OpAgregacion.Codigo = 10;
    s.MotorInferencia.OpOR.Codigo = 10;
    return s;
}

// Only the start of the save question, because its end carries the file name, so it is matched
// with EsperarQueContenga.
const QString Pregunta = QStringLiteral("¿Desea guardar los cambios efectuados en ");
// The overwrite question asked before writing over an existing file.
const QString Sobrescribir = QStringLiteral("El fichero ya existe, ¿desea modificarlo?");

class ComandosArchivo : public ::testing::Test {
protected:
    void SetUp() override {
        ArchivoActual = ArchivoSistema{};
        SistemaActual = Sistema{};
        SubMain::OpcionesActuales = Opciones{};
        // Forgets the last dialog folder so a start folder chosen in one test does not carry into
        // the next.
        DialogosArchivo::OlvidarCarpeta();
        ruta = datos.filePath(QStringLiteral("Motor.QOR"));
        // Every test starts from this file on disk, with user ORIGINAL.
        ASSERT_TRUE(Files::EscribirSistema(SistemaDe(QStringLiteral("ORIGINAL")), ruta));
    }
    void TearDown() override {
        ArchivoActual = ArchivoSistema{};
        SistemaActual = Sistema{};
    }
    // The file loaded as an open system; with cambios, changed in memory and marked.
    void AbrirSistema(bool cambios) {
        // Loaded through the real parser, so the system matches the file's contents.
        ASSERT_TRUE(Analisis::CargarSistema(ruta, SistemaActual));
        ArchivoActual.Ruta = ruta;
        ArchivoActual.Abierto = true;
        // The change is only in memory, so the disk keeps ORIGINAL until a save succeeds.
        if (cambios) {
            SistemaActual.Usuario = QStringLiteral("CAMBIADO");
            ArchivoActual.Modificado = true;
        }
    }
    // Backups take the file's base name with .BAK, so Motor.QOR is backed up as COPSEG/Motor.BAK.
    QString Copia() const { return programa.Ruta(QStringLiteral("COPSEG/Motor.BAK")); }

    CarpetaProgramaTemporal programa;
    QTemporaryDir datos;
    QString ruta;
    MarcoFalso marco;
    // Records every progress text and bar width the commands show.
    VistaProcesoGrabada proceso;
};

} // namespace

// The closing procedure and the save question: (state, command, answers) -> (questions,
// file on disk, system in memory, flags).
TEST_F(ComandosArchivo, CierreYPreguntaDeGuardarComoTabla) {
    enum Orden { Cerrar, Nuevo, Abrir, Salir };
    const int SI = RES_SI, NO = RES_NO, CANCELAR = RES_CANCELAR, ACEPTAR = RES_ACEPTAR;
    const struct {
        const char* caso;
        bool cambios;
        Orden orden;
        // Each expected message is given by a fragment of its text plus the answer to return, and
        // every one must be asked.
        std::vector<std::pair<QString, int>> preguntas; // fragment, answer
        bool quedaSistema;
        bool quedaModificado;
        // Text looked for in the file's bytes afterwards.
        const char* enDisco; // user stored in the file afterwards
        // Counted as the frame's Descargar calls.
        int cierres;         // times the closing steps ran
    } casos[] = {
        {"cerrar sin cambios", false, Cerrar, {}, false, false, "ORIGINAL", 1},
        {"cerrar y cancelar", true, Cerrar, {{Pregunta, CANCELAR}}, true, true, "ORIGINAL", 0},
        {"cerrar sin guardar", true, Cerrar, {{Pregunta, NO}}, false, false, "ORIGINAL", 1},
        {"cerrar guardando",
         true,
         Cerrar,
         {{Pregunta, SI}, {Sobrescribir, ACEPTAR}},
         false,
         false,
         "CAMBIADO",
         1},
        {"guardar rehusado, luego cancelar",
         true,
         Cerrar,
         {{Pregunta, SI}, {Sobrescribir, CANCELAR}, {Pregunta, CANCELAR}},
         true,
         true,
         "ORIGINAL",
         0},
        {"guardar rehusado, luego no",
         true,
         Cerrar,
         {{Pregunta, SI}, {Sobrescribir, CANCELAR}, {Pregunta, NO}},
         false,
         false,
         "ORIGINAL",
         1},
        {"nuevo sin guardar: una sola pregunta",
         true,
         Nuevo,
         {{Pregunta, NO}},
         true,
         false,
         "ORIGINAL",
         1},
        {"nuevo guardando",
         true,
         Nuevo,
         {{Pregunta, SI}, {Sobrescribir, ACEPTAR}},
         true,
         false,
         "CAMBIADO",
         1},
        {"nuevo cancelado", true, Nuevo, {{Pregunta, CANCELAR}}, true, true, "ORIGINAL", 0},
        {"abrir sin cambios: no",
         false,
         Abrir,
         {{QStringLiteral("¡Previamente debe ser cerrado el actual archivo Motor!"), NO}},
         true,
         false,
         "ORIGINAL",
         0},
        {"abrir sin cambios: si, dialogo cancelado",
         false,
         Abrir,
         {{QStringLiteral("¡Previamente debe ser cerrado"), SI}},
         false,
         false,
         "ORIGINAL",
         1},
        {"salir cancelado", true, Salir, {{Pregunta, CANCELAR}}, true, true, "ORIGINAL", 0},
        {"salir sin guardar", true, Salir, {{Pregunta, NO}}, false, false, "ORIGINAL", 1},
        // "Sí" to saving, Cancel at the overwrite question and again at the repeated save
        // question: every command that closes first stops with the system as it was.
        {"salir: guardar rehusado, luego cancelar",
         true,
         Salir,
         {{Pregunta, SI}, {Sobrescribir, CANCELAR}, {Pregunta, CANCELAR}},
         true,
         true,
         "ORIGINAL",
         0},
        {"nuevo: guardar rehusado, luego cancelar",
         true,
         Nuevo,
         {{Pregunta, SI}, {Sobrescribir, CANCELAR}, {Pregunta, CANCELAR}},
         true,
         true,
         "ORIGINAL",
         0},
        {"abrir: guardar rehusado, luego cancelar",
         true,
         Abrir,
         {{Pregunta, SI}, {Sobrescribir, CANCELAR}, {Pregunta, CANCELAR}},
         true,
         true,
         "ORIGINAL",
         0},
    };
    // A refused overwrite counts as a failed save, and the save question is asked again. Its
    // second answer then decides, so "No" still closes and Cancel keeps the system, its changes
    // and the file untouched.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The file is rewritten each round because the saving cases leave CAMBIADO on disk.
        ASSERT_TRUE(Files::EscribirSistema(SistemaDe(QStringLiteral("ORIGINAL")), ruta));
        const QByteArray antes = Contenido(ruta);
        // A new-system case leaves the template path in the global file, so it is cleared before
        // the next case.
        ArchivoActual = ArchivoSistema{};
        AbrirSistema(c.cambios);
        marco.Llamadas.clear();
        GuionArchivos archivos;
        // Only an Abrir that closes the system reaches the open dialog, and the empty answer acts
        // as a cancelled dialog, so no system is left.
        if (c.orden == Abrir && c.quedaSistema == false)
            archivos.ResponderAbrir(QString());
        {
            GuionMensajes mensajes;
            for (const auto& [fragmento, respuesta] : c.preguntas)
                mensajes.EsperarQueContenga(fragmento, respuesta);
            switch (c.orden) {
            case Cerrar:
                Comandos::Cerrar(marco);
                break;
            case Nuevo:
                Comandos::Nuevo(marco);
                break;
            case Abrir:
                Comandos::Abrir(marco);
                break;
            case Salir:
                // Salir reports true exactly when the system was closed.
                EXPECT_EQ(Comandos::Salir(marco), !c.quedaSistema);
                break;
            }
            EXPECT_EQ(mensajes.Pendientes(), 0);
        }
        EXPECT_EQ(Comandos::HaySistema(), c.quedaSistema);
        EXPECT_EQ(ArchivoActual.Modificado, c.quedaModificado);
        EXPECT_EQ(marco.Veces("Descargar"), c.cierres);
        EXPECT_TRUE(Contenido(ruta).contains(c.enDisco));
        // Cases that leave ORIGINAL must match byte for byte, so the file was not even rewritten
        // with the same content.
        if (QByteArray(c.enDisco) == "ORIGINAL") {
            EXPECT_EQ(Contenido(ruta), antes); // not written at all
        }
        // A new system that went through has replaced the old one with the template, loaded
        // through the frame.
        if (c.orden == Nuevo && c.quedaSistema && !c.quedaModificado) {
            EXPECT_TRUE(ArchivoActual.Nuevo);
            EXPECT_EQ(ArchivoActual.Ruta, SubMain::RutaPlantilla());
            EXPECT_TRUE(marco.Llamadas.contains("CargarSistema"));
        } else if (c.quedaSistema) {
            // A cancelled command leaves the system, its file and its changes.
            EXPECT_EQ(ArchivoActual.Ruta, ruta);
            EXPECT_EQ(SistemaActual.Usuario.trimmed(),
                      c.quedaModificado ? QStringLiteral("CAMBIADO") : QStringLiteral("ORIGINAL"));
        } else {
            EXPECT_TRUE(SistemaActual.Entradas.isEmpty());
            EXPECT_TRUE(SistemaActual.Usuario.trimmed().isEmpty());
        }
    }
}

// Closing shows three progress steps whose bar widths grow to 4500, hides the progress view,
// empties the path, and tells the frame to unload and then refresh the menus.
TEST_F(ComandosArchivo, LosPasosDeCierreMuestranSuProgresoYVacianElSistema) {
    AbrirSistema(false);
    // Loading adds its own progress entries, so only those after this count are compared.
    const qsizetype antes = proceso.Textos().size(); // the load shows its own steps
    Comandos::Cerrar(marco);
    EXPECT_EQ(proceso.Textos().mid(antes),
              (QStringList{QStringLiteral("Cerrando conjunto de entradas..."),
                           QStringLiteral("Cerrando conjunto de salidas..."),
                           QStringLiteral("Cerrando, liberando memoria...")}));
    // Only the last three widths belong to the closing.
    EXPECT_EQ(proceso.Anchos().mid(proceso.Anchos().size() - 3), (QList<int>{1350, 2700, 4500}));
    EXPECT_FALSE(proceso.Visible());
    EXPECT_TRUE(ArchivoActual.Ruta.isEmpty());
    EXPECT_EQ(marco.Llamadas, (QStringList{"Descargar", "ActualizarMenus"}));
}

TEST_F(ComandosArchivo, GuardarSobreElArchivoDejaElContenidoAnteriorEnLaCopiaDeSeguridad) {
    // An older backup of the same name is replaced.
    QDir(programa.Ruta()).mkpath(QStringLiteral("COPSEG"));
    // An existing backup with other bytes shows that the new backup overwrites it instead of being
    // skipped.
    QFile viejo(Copia());
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("copia antigua");
    viejo.close();

    AbrirSistema(true);
    const QByteArray antes = Contenido(ruta);
    GuionMensajes mensajes;
    mensajes.Esperar(Sobrescribir, MB_OK_CANCELAR + MB_PREGUNTA, QStringLiteral(" ¡Atención!"),
                     RES_ACEPTAR);
    EXPECT_TRUE(Comandos::Guardar(marco));
    // The backup holds the file as it was before this save, not the old backup's text.
    EXPECT_EQ(Contenido(Copia()), antes);
    EXPECT_TRUE(Contenido(ruta).contains("CAMBIADO"));
    EXPECT_FALSE(ArchivoActual.Modificado);
    // Refreshing the File menu is the last frame call after a save.
    EXPECT_EQ(marco.Llamadas.last(), QStringLiteral("ActualizarMenuArchivo"));
}

TEST_F(ComandosArchivo, UnaEscrituraFallidaNoCambiaNada) {
    // A folder whose write permission can be removed; where that fails, the test is skipped.
    CarpetaSoloLectura bloqueada;
    const QString protegido = bloqueada.Ruta(QStringLiteral("Motor.QOR"));
    bloqueada.Crear(QStringLiteral("Motor.QOR"), Contenido(ruta));
    if (!bloqueada.Bloquear())
        GTEST_SKIP() << "no se puede quitar el permiso de escritura aquí";
    // The fixture path is replaced by the protected copy, so AbrirSistema opens that one.
    ruta = protegido;
    AbrirSistema(true);
    const QByteArray antes = Contenido(ruta);

    GuionMensajes mensajes;
    mensajes.EsperarQueContenga(Sobrescribir, RES_ACEPTAR);
    // After the overwrite is accepted, the failure is reported with OK and the exclamation icon.
    mensajes.EsperarQueContenga(
        QStringLiteral("No se ha podido guardar el sistema en el archivo ") + protegido,
        RES_ACEPTAR, MB_OK + MB_EXCLAMACION);
    // A failed write returns false and leaves the bytes, the modified flag, the user change and
    // the path as they were.
    EXPECT_FALSE(Comandos::Guardar(marco));
    EXPECT_EQ(Contenido(ruta), antes);
    EXPECT_TRUE(ArchivoActual.Modificado);
    EXPECT_EQ(SistemaActual.Usuario.trimmed(), QStringLiteral("CAMBIADO"));
    EXPECT_EQ(ArchivoActual.Ruta, protegido);
}

// On a disk that fills up: when the save itself does not fit, the file and the backup made
// before it stay whole, the message is shown and the changes stay unsaved; when not even the
// backup fits, the older backup is kept and nothing is written.
TEST_F(ComandosArchivo, UnDiscoLlenoNoPierdeNiElArchivoNiLaCopia) {
    QDir(programa.Ruta()).mkpath(QStringLiteral("COPSEG"));
    AbrirSistema(true);
    // 4000 extra characters make the new content much larger than the file on disk.
    SistemaActual.Observaciones = QString(4000, QLatin1Char('o'));
    const QByteArray antes = Contenido(ruta);
    const QByteArray copiaAntigua("copia antigua");
    // A limit 100 bytes above the old size lets the backup (a copy of the old file) be written but
    // not the larger new content, while half the old size stops even the backup. For a 1000-byte
    // file, 1100 lets the backup through and 500 does not.
    const struct {
        qint64 limite;
        const char* aviso;
        bool copiaNueva;
    } casos[] = {
        {antes.size() + 100, "No se ha podido guardar el sistema en el archivo ", true},
        {antes.size() / 2, "No se ha podido hacer la copia de seguridad de ", false},
    };
    for (const auto& c : casos) {
        // The old backup is restored each round so the second case can show it was kept.
        QFile viejo(Copia());
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        viejo.write(copiaAntigua);
        viejo.close();
        // The lambda returns true when the save failed, and the limited run is expected to yield
        // 1.
        const int r = EnDiscoLimitado(c.limite, [&] {
            GuionMensajes mensajes;
            mensajes.EsperarQueContenga(Sobrescribir, RES_ACEPTAR);
            mensajes.EsperarQueContenga(QString::fromUtf8(c.aviso) + ruta, RES_ACEPTAR);
            const bool guardado = Comandos::Guardar(marco);
            EXPECT_EQ(mensajes.Pendientes(), 0);
            EXPECT_TRUE(ArchivoActual.Modificado);
            return !guardado;
        });
        EXPECT_EQ(r, 1) << c.aviso;
        EXPECT_EQ(Contenido(ruta), antes) << c.aviso;
        // A backup that was written equals the old file; one that could not be written leaves the
        // older backup untouched.
        EXPECT_EQ(Contenido(Copia()), c.copiaNueva ? antes : copiaAntigua) << c.aviso;
    }
}

// A number that is not finite cannot be written: the save says so, the file keeps what it
// held and the changes stay unsaved.
TEST_F(ComandosArchivo, UnNumeroNoFinitoNoSeGuardaYSeAvisa) {
    AbrirSistema(true);
    // An infinite parameter cannot be written as a number, so the save fails with the ordinary
    // save-failure message.
    SistemaActual.MotorInferencia.OpAND.P = std::numeric_limits<double>::infinity();
    const QByteArray antes = Contenido(ruta);
    GuionMensajes mensajes;
    mensajes.EsperarQueContenga(Sobrescribir, RES_ACEPTAR);
    mensajes.EsperarQueContenga(
        QStringLiteral("No se ha podido guardar el sistema en el archivo ") + ruta, RES_ACEPTAR);
    EXPECT_FALSE(Comandos::Guardar(marco));
    EXPECT_EQ(mensajes.Pendientes(), 0);
    EXPECT_EQ(Contenido(ruta), antes);
    EXPECT_TRUE(ArchivoActual.Modificado);
}

TEST_F(ComandosArchivo, SinCopiaDeSeguridadNoSeEscribe) {
    // A file where the backup folder should be: the copy cannot be made.
    QFile estorbo(programa.Ruta(QStringLiteral("COPSEG")));
    ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
    estorbo.close();
    AbrirSistema(true);
    const QByteArray antes = Contenido(ruta);
    GuionMensajes mensajes;
    mensajes.EsperarQueContenga(Sobrescribir, RES_ACEPTAR);
    mensajes.EsperarQueContenga(
        QStringLiteral("No se ha podido hacer la copia de seguridad de ") + ruta, RES_ACEPTAR);
    // With no backup there is no write: the save stops and the file keeps its bytes.
    EXPECT_FALSE(Comandos::Guardar(marco));
    EXPECT_EQ(Contenido(ruta), antes);
    EXPECT_TRUE(ArchivoActual.Modificado);
}

TEST_F(ComandosArchivo, GuardarUnArchivoDesaparecidoOfreceOtraUbicacion) {
    AbrirSistema(true);
    // The file disappears after loading, so saving has nothing to overwrite.
    ASSERT_TRUE(QFile::remove(ruta));
    const QString otra = datos.filePath(QStringLiteral("Nuevo sitio.QOR"));
    const QString texto = QStringLiteral("No se encuentra ") + ruta +
                          QStringLiteral(" ,¿desea establecer una nueva ubicación donde "
                                         "almacenar los datos?");
    {
        GuionMensajes mensajes;
        // Answering No leaves the file uncreated and the changes unsaved.
        mensajes.Esperar(texto, MB_SI_NO + MB_EXCLAMACION, QStringLiteral("¡Atención!"), RES_NO);
        EXPECT_FALSE(Comandos::Guardar(marco));
        EXPECT_FALSE(QFile::exists(ruta));
        EXPECT_TRUE(ArchivoActual.Modificado);
    }
    GuionMensajes mensajes;
    mensajes.Esperar(texto, MB_SI_NO + MB_EXCLAMACION, QStringLiteral("¡Atención!"), RES_SI);
    GuionArchivos archivos;
    // Answering Yes opens the save-as dialog, titled for QOR and proposing the old file name, and
    // saving there moves the system's path to it.
    archivos.ResponderGuardar(otra);
    EXPECT_TRUE(Comandos::Guardar(marco));
    EXPECT_EQ(archivos.Pedidas().at(0).Peticion.Titulo, QStringLiteral("Guardar QOR como..."));
    EXPECT_EQ(archivos.Pedidas().at(0).Peticion.Nombre, QStringLiteral("Motor.QOR"));
    EXPECT_TRUE(Contenido(otra).contains("CAMBIADO"));
    EXPECT_EQ(ArchivoActual.Ruta, otra);
    EXPECT_FALSE(ArchivoActual.Modificado);
}

TEST_F(ComandosArchivo, GuardarUnSistemaNuevoPideUnNombreYNuncaUsaLaPlantilla) {
    // GenerarNuevo loads the template as a new, unsaved system.
    ASSERT_TRUE(Comandos::GenerarNuevo(marco));
    ASSERT_TRUE(ArchivoActual.Nuevo);
    SistemaActual.Usuario = QStringLiteral("MIO");
    ArchivoActual.Modificado = true;
    const QByteArray plantilla = Contenido(SubMain::RutaPlantilla());

    { // Cancelled dialog: still new and modified.
        GuionArchivos archivos;
        // An empty answer acts as a cancelled dialog.
        archivos.ResponderGuardar(QString());
        EXPECT_FALSE(Comandos::Guardar(marco));
        EXPECT_TRUE(ArchivoActual.Nuevo);
        EXPECT_TRUE(ArchivoActual.Modificado);
    }
    { // The template itself is refused.
        GuionArchivos archivos;
        // Choosing the template's own path is refused with a message, and the template keeps its
        // bytes.
        archivos.ResponderGuardar(SubMain::RutaPlantilla());
        GuionMensajes mensajes;
        mensajes.EsperarQueContenga(QStringLiteral("es la plantilla"), RES_ACEPTAR);
        EXPECT_FALSE(Comandos::Guardar(marco));
        EXPECT_EQ(Contenido(SubMain::RutaPlantilla()), plantilla);
        EXPECT_TRUE(ArchivoActual.Nuevo);
    }
    const QString elegido = datos.filePath(QStringLiteral("Propio.QOR"));
    GuionArchivos archivos;
    archivos.ResponderGuardar(elegido);
    EXPECT_TRUE(Comandos::Guardar(marco));
    EXPECT_TRUE(Contenido(elegido).contains("MIO"));
    EXPECT_EQ(Contenido(SubMain::RutaPlantilla()), plantilla);
    EXPECT_FALSE(ArchivoActual.Nuevo);
    EXPECT_TRUE(ArchivoActual.Abierto);
    EXPECT_FALSE(ArchivoActual.Modificado);
    EXPECT_EQ(ArchivoActual.Ruta, elegido);
    // The saved file joins the recent list, and on an empty ring the first entry takes slot 1.
    EXPECT_EQ(SubMain::OpcionesActuales.ArchivosRecientes[1], elegido);
    // Saving a new system makes no backup.
    EXPECT_FALSE(QFile::exists(programa.Ruta(QStringLiteral("COPSEG/NUEVO.BAK"))));
}

TEST_F(ComandosArchivo, GuardarComoSobreSiMismoHaceCopiaYSobreOtroNo) {
    AbrirSistema(true);
    const QString otro = datos.filePath(QStringLiteral("Otro.QOR"));
    // A different existing file, with user AJENO, to save over.
    ASSERT_TRUE(Files::EscribirSistema(SistemaDe(QStringLiteral("AJENO")), otro));
    {
        GuionArchivos archivos;
        // Saving as onto another existing file makes no backup of it, and the frame reloads the
        // tree for the new path.
        archivos.ResponderGuardar(otro);
        EXPECT_TRUE(Comandos::GuardarComo(marco));
        EXPECT_TRUE(Contenido(otro).contains("CAMBIADO"));
        EXPECT_FALSE(QFile::exists(programa.Ruta(QStringLiteral("COPSEG/Otro.BAK"))));
        EXPECT_EQ(ArchivoActual.Ruta, otro);
        EXPECT_TRUE(marco.Llamadas.contains("Arbol"));
    }
    SistemaActual.Usuario = QStringLiteral("OTRA VEZ");
    ArchivoActual.Modificado = true;
    const QByteArray antes = Contenido(otro);
    // The target is now the current file, so the overwrite question is asked and its old bytes go
    // to the backup.
    GuionArchivos archivos;
    archivos.ResponderGuardar(otro);
    GuionMensajes mensajes;
    mensajes.Esperar(Sobrescribir, MB_OK_CANCELAR + MB_PREGUNTA, QStringLiteral(" ¡Atención!"),
                     RES_ACEPTAR);
    EXPECT_TRUE(Comandos::GuardarComo(marco));
    EXPECT_EQ(Contenido(programa.Ruta(QStringLiteral("COPSEG/Otro.BAK"))), antes);
    EXPECT_TRUE(Contenido(otro).contains("OTRA VEZ"));
}

TEST_F(ComandosArchivo, LaPlantillaLlevaSusVeinteEntradasEnOrdenYSeCargaComoNueva) {
    // A leftover path, to show that GenerarNuevo replaces it with the template's.
    ArchivoActual.Ruta = QStringLiteral("quedaba");
    ASSERT_TRUE(Comandos::GenerarNuevo(marco));
    const QString texto = QString::fromUtf8(Contenido(SubMain::RutaPlantilla()));
    const QStringList claves{"[BLOQUE DE DATOS GENERALES DEL QOR]",
                             "=" + QString(37, '='),
                             "[GENERAL]",
                             "Usuario=¿Qué usuario?",
                             "Título=¿Qué título?",
                             "Observaciones=Aquí van las observaciones generales...",
                             "NumEntradas=0",
                             "NumSalidas=0",
                             "NumReglas=0",
                             "[BLOQUE DE VARIABLES DE ENTRADA]",
                             "[BLOQUE DE VARIABLES DE SALIDA]",
                             "[BLOQUE DE REGLAS - B.CONOCIMIENTO]",
                             "[BLOQUE DEL MOTOR DE INFERENCIA]",
                             "[MOTOR DE INFERENCIA]",
                             "OpImplicacion=T-Minimo",
                             "OpDifuminacion=Minimo",
                             "OpDf-P=0",
                             "OpAgregacion=Maximo",
                             "OpAg-P=0",
                             "OpAND=Minimo",
                             "OpAnd-P=0",
                             "OpOR=Maximo",
                             "OpOr-P=0"};
    // Each key is searched from just after the previous match, so the keys must appear in this
    // order. A key that is not found is reported but does not move the search start.
    qsizetype desde = 0;
    for (const QString& c : claves) {
        const qsizetype p = texto.indexOf(c, desde);
        EXPECT_GE(p, 0) << qPrintable(c) << "\n" << qPrintable(texto);
        if (p >= 0)
            desde = p + c.size();
    }
    EXPECT_TRUE(ArchivoActual.Nuevo);
    EXPECT_TRUE(ArchivoActual.Abierto);
    EXPECT_FALSE(ArchivoActual.Modificado);
    EXPECT_EQ(ArchivoActual.Ruta, SubMain::RutaPlantilla());
    // The loaded user comes from the template's Usuario line.
    EXPECT_EQ(SistemaActual.Usuario.trimmed(), QStringLiteral("¿Qué usuario?"));
}

TEST_F(ComandosArchivo, AbrirCargaElArchivoElegidoYLoAnotaEnRecientes) {
    GuionArchivos archivos;
    // The dialog answers with the fixture file.
    archivos.ResponderAbrir(ruta);
    Comandos::Abrir(marco);
    EXPECT_EQ(archivos.Pedidas().at(0).Peticion.Titulo, QStringLiteral("Archivo de QOR"));
    // The open dialog does not start in the program folder.
    EXPECT_NE(archivos.Pedidas().at(0).Peticion.Carpeta, programa.Ruta());
    EXPECT_TRUE(ArchivoActual.Abierto);
    EXPECT_FALSE(ArchivoActual.Nuevo);
    EXPECT_EQ(ArchivoActual.Ruta, ruta);
    EXPECT_EQ(SistemaActual.Usuario.trimmed(), QStringLiteral("ORIGINAL"));
    // The first entry in an empty ring, so it takes slot 1.
    EXPECT_EQ(SubMain::OpcionesActuales.ArchivosRecientes[1], ruta);
    EXPECT_EQ(marco.Llamadas.mid(marco.Llamadas.size() - 2),
              (QStringList{"CargarSistema", "ActualizarMenus"}));

    // A recent file that vanished: nothing loaded, the path kept for "Del disco...".
    SubMain::OpcionesActuales.ArchivosRecientes[2] = datos.filePath(QStringLiteral("Ido.QOR"));
    Comandos::AbrirReciente(marco, 2);
    EXPECT_FALSE(Comandos::HaySistema());
    EXPECT_EQ(ArchivoActual.Ruta, datos.filePath(QStringLiteral("Ido.QOR")));
}

// Recent files live in slots 1 to 5 of a six-slot array, and slot 0 is never read here.
// AñadirReciente returns the slot it wrote, or 0 when nothing changed.
TEST(Recientes, AnilloDeCincoConDuplicadosYArchivosInexistentes) {
    QTemporaryDir dir;
    auto crear = [&](const QString& n) {
        QFile f(dir.filePath(n));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return dir.filePath(n);
    };
    std::array<QString, 6> ranuras;
    Comandos::ListaRecientes lista;
    QStringList rutas;
    for (int i = 1; i <= 6; ++i)
        rutas << crear(QStringLiteral("S%1.QOR").arg(i));

    // A file that does not exist and an empty path are not added.
    EXPECT_EQ(Comandos::AñadirReciente(lista, ranuras, dir.filePath("Falta.QOR")), 0);
    EXPECT_EQ(Comandos::AñadirReciente(lista, ranuras, QString()), 0);
    EXPECT_EQ(Comandos::AñadirReciente(lista, ranuras, rutas[0]), 1);
    EXPECT_EQ(Comandos::AñadirReciente(lista, ranuras, rutas[0]), 0); // same text: unchanged
    // rutas[1] to rutas[4] fill slots 2 to 5, then rutas[5] wraps around to slot 1, replacing
    // rutas[0].
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(Comandos::AñadirReciente(lista, ranuras, rutas[i]), i == 5 ? 1 : i + 1);
    EXPECT_EQ(ranuras[1], rutas[5]);
    EXPECT_EQ(ranuras[2], rutas[1]);
    EXPECT_EQ(ranuras[5], rutas[4]);
    // The ring counts five items once full.
    EXPECT_EQ(lista.NumItems(), 5);
    // An entry of the full ring is found wherever it stands.
    EXPECT_EQ(Comandos::AñadirReciente(lista, ranuras, rutas[4]), 0);
    // Another letter case is another text: it is a new entry (taking item 2).
    const QString otraCaja = crear(QStringLiteral("s3.QOR"));
    // Equal to S3.QOR when case is ignored, yet matched case-sensitively below.
    EXPECT_EQ(otraCaja.compare(rutas[2], Qt::CaseInsensitive), 0);
    // Slot 1 was written last, so the new entry takes slot 2, replacing rutas[1].
    EXPECT_EQ(Comandos::AñadirReciente(lista, ranuras, otraCaja), 2);
    // The number becomes a menu accelerator, and the middle of a long path is replaced by " ... ".
    EXPECT_EQ(Comandos::TextoReciente(3, QStringLiteral("/home/ana/sistemas/Motor.QOR")),
              QStringLiteral("&3 /home/ ... /Motor.QOR"));
    // A literal ampersand is doubled so the menu shows it instead of treating it as an
    // accelerator.
    EXPECT_EQ(Comandos::TextoReciente(1, QStringLiteral("/a/I&D.QOR")),
              QStringLiteral("&1 /a/I&&D.QOR"));
}

// Inference needs at least one active input, an output and a rule that is not passive. A default
// Entrada counts as active, and a semiactive rule is enough.
TEST(PruebaInferencia, PideEntradaActivaSalidaYReglaNoPasiva) {
    const QString aviso = QStringLiteral(
        "¡El proceso de inferencia sólo podrá ser realizado cuando al\r\n  menos exista una "
        "entrada, salida y regla activa o semiactiva en el sistema.!");
    Sistema s;
    s.Entradas.append(Entrada{});
    s.Salidas.append(Salida{});
    Regla r;
    r.Estado = ER_SEMIACTIVA;
    s.Reglas.append(r);
    SistemaActual = s;
    EXPECT_TRUE(Comandos::PruebaInferencia());

    // Each lambda takes away exactly one requirement from the passing system.
    const std::function<void(Sistema&)> faltas[] = {
        [](Sistema& x) { x.Reglas[0].Estado = ER_PASIVA; },
        [](Sistema& x) { x.Entradas[0].Estado = EV_PASIVA; },
        [](Sistema& x) { x.Salidas.clear(); },
    };
    for (const auto& falta : faltas) {
        SistemaActual = s;
        falta(SistemaActual);
        GuionMensajes mensajes;
        mensajes.Esperar(aviso, MB_OK + MB_EXCLAMACION, QStringLiteral("Proceso de Inferencia"),
                         RES_ACEPTAR);
        EXPECT_FALSE(Comandos::PruebaInferencia());
    }
    // SistemaActual is global, and this test has no fixture to reset it.
    SistemaActual = Sistema{};
}

// Where the file dialogs start and the extension of what they return.
namespace {
// The user's home (and so the documents folder) moved to a temporary folder.
class CasaTemporal {
public:
    // Points HOME to a temporary folder holding Documents so the dialogs' start folder is
    // predictable, keeping the old value.
    CasaTemporal() : antes(qgetenv("HOME")) {
        QDir(casa.path()).mkpath(QStringLiteral("Documents"));
        qputenv("HOME", casa.path().toUtf8());
    }
    // Restores the previous HOME value when the object is destroyed.
    ~CasaTemporal() { qputenv("HOME", antes); }
    QString Documentos() const { return QDir(casa.path()).filePath(QStringLiteral("Documents")); }

private:
    QTemporaryDir casa;
    QByteArray antes;
};
} // namespace

// ConExtension appends a dot and the extension unless the name already ends with a dot and that
// extension, in any case. A dot earlier in the path, or the extension letters without a dot, do
// not count, and an empty path stays empty.
TEST(DialogosArchivo, ElNombreEscritoLlevaLaExtension) {
    const struct {
        const char* ruta;
        const char* extension;
        const char* esperada;
    } casos[] = {
        {"/d/mi sistema", "QOR", "/d/mi sistema.QOR"},
        {"/d/a.QOR", "QOR", "/d/a.QOR"},
        {"/d/a.qor", "QOR", "/d/a.qor"},
        {"/d/a.Qor", "QOR", "/d/a.Qor"},
        {"/d/a.sistema", "QOR", "/d/a.sistema.QOR"},
        {"/d/aQOR", "QOR", "/d/aQOR.QOR"},
        {"/d.QOR/b", "QOR", "/d.QOR/b.QOR"},
        {"/d/Tabla", "HTML", "/d/Tabla.HTML"},
        {"/d/t.html", "HTML", "/d/t.html"},
        {"", "QOR", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DialogosArchivo::ConExtension(QString::fromUtf8(c.ruta),
                                                QString::fromUtf8(c.extension)),
                  QString::fromUtf8(c.esperada))
            << c.ruta;
}

// The first open dialog starts in Documents with no name. Once a system from the temporary folder
// is open, the next open dialog and "Del disco..." start in that folder, the latter on the file's
// name.
TEST_F(ComandosArchivo, AbrirEmpiezaEnDocumentosYLuegoDondeEstabaElSistema) {
    CasaTemporal casa;
    GuionArchivos archivos;
    archivos.ResponderAbrir(ruta);
    Comandos::Abrir(marco);
    ASSERT_TRUE(ArchivoActual.Abierto);
    // The open system closes first; the next dialog starts in its folder.
    GuionMensajes mensajes;
    // With a system open, Abrir first asks to close it; Yes closes it, and the dialog is then
    // cancelled.
    mensajes.EsperarQueContenga(QStringLiteral("Previamente debe ser cerrado"), RES_SI);
    archivos.ResponderAbrir(QString());
    Comandos::Abrir(marco);
    // "Del disco..." on a system stored under a name starts on that file.
    AbrirSistema(false);
    archivos.ResponderAbrir(QString());
    Comandos::AnalizarDisco(marco);
    ASSERT_EQ(archivos.Pedidas().size(), 3);
    EXPECT_EQ(archivos.Pedidas().at(0).Peticion.Carpeta, casa.Documentos());
    EXPECT_TRUE(archivos.Pedidas().at(0).Peticion.Nombre.isEmpty());
    EXPECT_EQ(archivos.Pedidas().at(1).Peticion.Carpeta, datos.path());
    EXPECT_EQ(archivos.Pedidas().at(2).Peticion.Carpeta, datos.path());
    EXPECT_EQ(archivos.Pedidas().at(2).Peticion.Nombre, QStringLiteral("Motor.QOR"));
}

// Both dialogs for a new system start in Documents with no proposed name.
TEST_F(ComandosArchivo, UnSistemaNuevoNoProponeNombreNiLaCarpetaDeDatos) {
    CasaTemporal casa;
    ASSERT_TRUE(Comandos::GenerarNuevo(marco));
    ArchivoActual.Modificado = true;
    GuionArchivos archivos;
    // Answers queue per dialog kind, and ResponderAbrir returns the script so the calls chain.
    archivos.ResponderAbrir(QString()).ResponderGuardar(
        datos.filePath(QStringLiteral("mi sistema")));
    Comandos::AnalizarDisco(marco);
    EXPECT_TRUE(Comandos::Guardar(marco));
    ASSERT_EQ(archivos.Pedidas().size(), 2);
    for (const auto& pedida : archivos.Pedidas()) {
        EXPECT_EQ(pedida.Peticion.Carpeta, casa.Documentos());
        EXPECT_TRUE(pedida.Peticion.Nombre.isEmpty());
    }
    // The save dialog is given QOR as its extension, so the typed name gets .QOR appended and no
    // file with the bare name is written.
    EXPECT_EQ(archivos.Pedidas().at(1).Peticion.Extension, QStringLiteral("QOR"));
    const QString guardado = datos.filePath(QStringLiteral("mi sistema.QOR"));
    EXPECT_EQ(ArchivoActual.Ruta, guardado);
    EXPECT_TRUE(QFile::exists(guardado));
    EXPECT_FALSE(QFile::exists(datos.filePath(QStringLiteral("mi sistema"))));
    // The next "Guardar como..." starts on the file just written.
    archivos.ResponderGuardar(QString());
    EXPECT_FALSE(Comandos::GuardarComo(marco));
    EXPECT_EQ(archivos.Pedidas().at(2).Peticion.Carpeta, datos.path());
    EXPECT_EQ(archivos.Pedidas().at(2).Peticion.Nombre, QStringLiteral("mi sistema.QOR"));
}

// A typed name that becomes an existing file once .QOR is appended gets its own replace question,
// with the second button as default. No leaves that file and the current path alone; Yes writes
// over it and moves the path there.
TEST_F(ComandosArchivo, UnNombreQueLaExtensionConvierteEnOtroArchivoExistentePregunta) {
    AbrirSistema(true);
    const QString otro = datos.filePath(QStringLiteral("Otro.QOR"));
    ASSERT_TRUE(Files::EscribirSistema(SistemaDe(QStringLiteral("AJENO")), otro));
    const QByteArray antes = Contenido(otro);
    const QString pregunta =
        QStringLiteral("El archivo ") + otro + QStringLiteral(" ya existe. ¿Desea reemplazarlo?");
    {
        GuionArchivos archivos;
        archivos.ResponderGuardar(datos.filePath(QStringLiteral("Otro")));
        GuionMensajes mensajes;
        mensajes.Esperar(pregunta, MB_SI_NO + MB_EXCLAMACION + MB_BOTON2,
                         QStringLiteral("¡Atención!"), RES_NO);
        EXPECT_FALSE(Comandos::GuardarComo(marco));
        EXPECT_EQ(Contenido(otro), antes);
        EXPECT_EQ(ArchivoActual.Ruta, ruta);
    }
    GuionArchivos archivos;
    archivos.ResponderGuardar(datos.filePath(QStringLiteral("Otro")));
    GuionMensajes mensajes;
    mensajes.Esperar(pregunta, MB_SI_NO + MB_EXCLAMACION + MB_BOTON2, QStringLiteral("¡Atención!"),
                     RES_SI);
    EXPECT_TRUE(Comandos::GuardarComo(marco));
    EXPECT_TRUE(Contenido(otro).contains("CAMBIADO"));
    EXPECT_EQ(ArchivoActual.Ruta, otro);
}

// A name typed with either extension of a web page, in any letter case, keeps it.
TEST_F(ComandosArchivo, LaTablaHtmlConservaLaExtensionEscrita) {
    const struct {
        const char* escrito;
        const char* guardado;
    } casos[] = {
        {"x.htm", "x.htm"},
        {"x.HTM", "x.HTM"},
        {"x.html", "x.html"},
        {"x.Html", "x.Html"},
        {"x", "x.HTML"},
        {"x.htmx", "x.htmx.HTML"},
        {"x.htm.txt", "x.htm.txt.HTML"},
        {"xhtm", "xhtm.HTML"},
    };
    // One script serves every case, each ResponderGuardar answering the next save dialog.
    GuionArchivos archivos;
    for (const auto& c : casos) {
        archivos.ResponderGuardar(datos.filePath(QString::fromUtf8(c.escrito)));
        EXPECT_EQ(DialogosArchivo::GuardarTablaHtml(),
                  datos.filePath(QString::fromUtf8(c.guardado)))
            << c.escrito;
    }
}

TEST_F(ComandosArchivo, LaTablaHtmlSeGuardaJuntoAlSistemaConSuExtension) {
    // With a system open, the table dialog starts in the system's folder, proposes Tabla and
    // filters on HTML files.
    AbrirSistema(false);
    GuionArchivos archivos;
    archivos.ResponderGuardar(datos.filePath(QStringLiteral("valores")));
    EXPECT_EQ(DialogosArchivo::GuardarTablaHtml(), datos.filePath(QStringLiteral("valores.HTML")));
    ASSERT_EQ(archivos.Pedidas().size(), 1);
    const PeticionArchivo& p = archivos.Pedidas().at(0).Peticion;
    EXPECT_EQ(p.Carpeta, datos.path());
    EXPECT_EQ(p.Nombre, QStringLiteral("Tabla"));
    EXPECT_EQ(p.Titulo, QStringLiteral("Guardar Tabla de valores en formato HTML como..."));
    EXPECT_EQ(p.Filtro, QStringLiteral("Archivos de HTML (*.HTML)"));
}
