/*
 * Brings the program up and keeps its settings and its log. Main drives an Aplicacion through a
 * fixed order: splash, settings, main window, a check for a running copy, the six modules, and
 * then the file named on the command line. CargarINI fills the shared OpcionesActuales from
 * QOR.INI, writing the default file first when it is missing or fails INILegible. EscribirRegistro
 * adds entries to QORREG.TXT under a section for the day, taken from a clock that tests can
 * replace through FijarReloj. Any exception thrown by a start-up step becomes a text "description
 * - number", which is shown and logged, and the run ends with MAIN_ERROR.
 */
#include "shell/SubMain.h"


#include "common/APIs.h"
#include "common/Plataforma.h"
#include "common/Utilities.h"
#include "model/Kernel.h"

#include <QCoreApplication>
#include <QLocale>

#include <exception>
#include <new>
#include <utility>

namespace SubMain {

// CargarINI overwrites these, and GuardarArchivosRecientes writes their recent-file slots back.
Opciones OpcionesActuales;

Graphs::AjustesDibujo AjustesEnVigor() {
    return {OpcionesActuales.DivisionesVerticales, OpcionesActuales.DivisionesHorizontales};
}

namespace {
// This is empty until a test sets it through FijarReloj; EscribirRegistro then falls back to
// QDate::currentDate.
std::function<QDate()> gReloj;

// The name is joined with a forward slash, so RutaINI gives the program folder followed by
// "/QOR.INI".
QString EnCarpeta(const QString& nombre) {
    return Plataforma::CarpetaPrograma() + QLatin1Char('/') + nombre;
}

// A settings file is usable when it is text (no control characters but tabs and line ends)
// and at least one of the program's keys can be read from it; a file missing only some keys
// keeps them as defaults.
bool INILegible(const QString& ini) {
    QByteArray bytes;
    // A file that cannot be read counts as unusable, so CargarINI writes the defaults over it.
    if (Utilities::LeerArchivo(ini, bytes) != Utilities::LECTURA_CORRECTA)
        return false;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes of 0x80 and above pass this test, so keys with accented letters still count as
        // text.
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
            return false;
    }
    const std::pair<QString, QString> claves[] = {{SeccionMemoria, ClaveMaxEntrada},
                                                  {SeccionMemoria, ClaveMaxSalida},
                                                  {SeccionGraficos, ClaveDivVerticales},
                                                  {SeccionGraficos, ClaveDivHorizontales}};
    // Finding one key is enough.
    for (const auto& [seccion, clave] : claves)
        if (APIs::ExisteClaveINI(ini, seccion, clave))
            return true;
    // These are the same five slots GenerarINIPorDefecto writes, so a file that holds only
    // USUARIO#3 is still accepted.
    for (int i = 1; i <= 5; ++i)
        for (const QString& clave : {ClaveArchivo(i), ClaveUsuario(i), ClaveTitulo(i)})
            if (APIs::ExisteClaveINI(ini, SeccionRecientes, clave))
                return true;
    return false;
}
} // namespace

// The slot number follows the "#": ClaveArchivo(2) gives "ARCHIVO#2".
QString ClaveArchivo(int i) { return QStringLiteral("ARCHIVO#%1").arg(i); }
QString ClaveUsuario(int i) { return QStringLiteral("USUARIO#%1").arg(i); }
QString ClaveTitulo(int i) { return QStringLiteral("TITULO#%1").arg(i); }

QString RutaINI() { return EnCarpeta(QStringLiteral("QOR.INI")); }
QString RutaRegistro() { return EnCarpeta(QStringLiteral("QORREG.TXT")); }
QString RutaPlantilla() { return EnCarpeta(QStringLiteral("NUEVO.QOR")); }

bool GenerarINIPorDefecto() {
    const QString ini = RutaINI();
    APIs::LoteINI lote(ini, true); // whatever was there is replaced whole
    for (int i = 1; i <= 5; ++i)
        APIs::EscribirINI(ini, SeccionRecientes, ClaveArchivo(i), QString());
    for (int i = 1; i <= 5; ++i)
        APIs::EscribirINI(ini, SeccionRecientes, ClaveUsuario(i), QString());
    for (int i = 1; i <= 5; ++i)
        APIs::EscribirINI(ini, SeccionRecientes, ClaveTitulo(i), QString());
    // The four numbers match the defaults that CargarINI passes and the initial values in
    // Opciones: 2, 2, 10 and 4.
    APIs::EscribirINI(ini, SeccionMemoria, ClaveMaxEntrada, QStringLiteral("2"));
    APIs::EscribirINI(ini, SeccionMemoria, ClaveMaxSalida, QStringLiteral("2"));
    APIs::EscribirINI(ini, SeccionGraficos, ClaveDivVerticales, QStringLiteral("10"));
    APIs::EscribirINI(ini, SeccionGraficos, ClaveDivHorizontales, QStringLiteral("4"));
    return lote.Guardar();
}

void CargarINI() {
    const QString ini = RutaINI();
    // A missing file and an unreadable one are both logged and regenerated. The result of
    // GenerarINIPorDefecto is ignored, so reading goes on, and each key that cannot be found takes
    // the default given below.
    if (!Utilities::ExisteArchivo(ini, false)) {
        EscribirRegistro(QStringLiteral("Inicialización"),
                         QStringLiteral("No se encuentra el archivo de inicialización QOR.INI, "
                                        "por tanto se procede a su generación por defecto"));
        GenerarINIPorDefecto();
    } else if (!INILegible(ini)) {
        EscribirRegistro(QStringLiteral("Inicialización"),
                         QStringLiteral("No se puede leer el archivo de inicialización QOR.INI, "
                                        "por tanto se procede a su generación por defecto"));
        GenerarINIPorDefecto();
    }
    Opciones& o = OpcionesActuales;
    // A missing recent key reads as "?", and GuardarArchivosRecientes turns it back into an empty
    // value.
    const QString q = QStringLiteral("?");
    for (int i = 1; i <= 5; ++i) {
        o.ArchivosRecientes[i] = APIs::LeerINI(ini, SeccionRecientes, ClaveArchivo(i), q);
        o.UsuariosRecientes[i] = APIs::LeerINI(ini, SeccionRecientes, ClaveUsuario(i), q);
        o.TitulosRecientes[i] = APIs::LeerINI(ini, SeccionRecientes, ClaveTitulo(i), q);
    }
    APIs::LeerINIEntero(ini, SeccionMemoria, ClaveMaxEntrada, 2, o.MaxVentanasEntrada);
    APIs::LeerINIEntero(ini, SeccionMemoria, ClaveMaxSalida, 2, o.MaxVentanasSalida);
    APIs::LeerINIEntero(ini, SeccionGraficos, ClaveDivVerticales, 10, o.DivisionesVerticales);
    APIs::LeerINIEntero(ini, SeccionGraficos, ClaveDivHorizontales, 4,
                        o.DivisionesHorizontales);
}

bool GuardarArchivosRecientes() {
    const QString ini = RutaINI();
    // Unlike in GenerarINIPorDefecto, the batch is opened without the replace flag, and only the
    // ARCHIVO keys are written; users and titles are not saved here.
    APIs::LoteINI lote(ini);
    for (int i = 1; i <= 5; ++i) {
        // A slot read from a missing key holds "?", which names no file.
        const QString& ruta = OpcionesActuales.ArchivosRecientes[i];
        APIs::EscribirINI(ini, SeccionRecientes, ClaveArchivo(i),
                          ruta == QLatin1String("?") ? QString() : ruta);
    }
    return lote.Guardar();
}

QString SeccionDia(const QDate& Fecha) {
    // The day and month names come from the user's locale and the year has two digits, so the same
    // day gets a different section name under another locale.
    return QLocale().toString(Fecha, QStringLiteral("ddd, dd-MMM-yy"));
}

std::function<QDate()> FijarReloj(std::function<QDate()> Reloj) {
    // The previous clock is returned, so a test can put it back when it ends.
    return std::exchange(gReloj, std::move(Reloj));
}

void EscribirRegistro(const QString& Operacion, const QString& Resultado) {
    const QString log = RutaRegistro();
    const QDate hoy = gReloj ? gReloj() : QDate::currentDate();
    APIs::LoteINI lote(log);
    // The header section comes first because the first write of the file creates it.
    APIs::EscribirINI(log, QStringLiteral("REGISTRO DEL ") + QStringLiteral("Bremlat (QOR)").toUpper(),
                      QString(), QString(44, QLatin1Char('=')));
    // With Operacion "Inicio" and Resultado "Satisfactorio", the key is "INICIO " and the value is
    // " << SATISFACTORIO >>".
    APIs::EscribirINI(log, SeccionDia(hoy), Operacion.toUpper() + QLatin1Char(' '),
                      QStringLiteral(" << ") + Resultado.toUpper() + QStringLiteral(" >>"));
    // A log that cannot be written must not stop the program.
    lote.Guardar();
}

QString LineaComandos(const QString& Linea) {
    QString t = Linea.trimmed();
    // Only the first two double quotes are removed, wherever they stand: "\"/a b/x.qor\"" becomes
    // "/a b/x.qor", but a line with two quoted paths keeps the quotes of the second.
    for (int veces = 0; veces < 2; ++veces) {
        const qsizetype p = t.indexOf(QLatin1Char('"'));
        if (p < 0)
            break;
        t.remove(p, 1);
    }
    return t;
}

QString LineaComandos() {
    const QStringList args = QCoreApplication::arguments();
    // Joining with single blanks rebuilds a path that the shell split into several arguments. Any
    // run of blanks between those arguments comes back as one blank.
    return LineaComandos(args.mid(1).join(QLatin1Char(' ')));
}

} // namespace SubMain

namespace SubMain {

namespace {
// Each step sets the caption and creates the module's windows. It then lets pending events run so
// the splash repaints, and widens the bar to the step's width in twips.
void Paso(Aplicacion& app, const QString& modulo, int ancho) {
    app.PasoInicializacion(QStringLiteral("Cargando: Módulo [") + modulo +
                           QStringLiteral("...]"));
    app.CrearModulo(modulo);
    app.ProcesarEventos();
    app.AnchoInicializacion(ancho);
}
} // namespace

int Main(Aplicacion& App, const QString& Linea) {
    QString error;
    try {
        App.CursorEspera(true);
        App.MostrarInicializacion();
        App.ProcesarEventos();
        App.PasoInicializacion(QStringLiteral("Cargando: Módulo [Inicio -> QOR.INI...]"));
        CargarINI();
        App.ProcesarEventos();
        App.AnchoInicializacion(675);
        const QString titulo = App.CrearPrincipal();
        // This check comes after CrearPrincipal because it needs the window title, and it returns
        // before any module is created.
        if (App.InstanciaPrevia(titulo)) {
            App.CerrarInicializacion();
            App.CursorEspera(false);
            App.Terminar();
            return MAIN_COPIA_EXTRA;
        }
        // The bar widths grow with each step: 675, 1575, 2025, and so on up to 4500.
        Paso(App, QStringLiteral("Análisis"), 1575);
        Paso(App, QStringLiteral("General"), 2025);
        Paso(App, QStringLiteral("Entradas"), 2925);
        Paso(App, QStringLiteral("Salidas"), 3375);
        Paso(App, QStringLiteral("Inferencia"), 3825);
        Paso(App, QStringLiteral("Reglas"), 4275);
        App.PasoInicializacion(QStringLiteral("Cargando: Módulo [Principal...]"));
        App.MostrarPrincipal();
        App.AnchoInicializacion(4500);
        App.CerrarInicializacion();
        App.CursorEspera(false);

        const QString ruta = LineaComandos(Linea);
        // A command line that names no existing file is ignored silently. The path is stored
        // before Analisis runs, but the flags change only when the analysis succeeds.
        if (Utilities::ExisteArchivo(ruta, false)) {
            Kernel::ArchivoActual.Ruta = ruta;
            if (App.Analisis(true, ruta)) {
                Kernel::ArchivoActual.Abierto = true;
                Kernel::ArchivoActual.Modificado = false;
                Kernel::ArchivoActual.Nuevo = false;
                App.CargarSistema();
            }
        }
        // "Satisfactorio" is logged even when no file was opened or the analysis failed.
        EscribirRegistro(QStringLiteral("Inicio"), QStringLiteral("Satisfactorio"));
        return MAIN_ARRANCADO;
    } catch (const ErrorEjecucion& e) {
        error = e.Descripcion + QStringLiteral(" - ") + QString::number(e.Numero);
    } catch (const std::bad_alloc&) {
        error = QStringLiteral("Memoria insuficiente - 7");
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what()) + QStringLiteral(" - 0");
    } catch (...) {
        error = QStringLiteral("Error desconocido - 0");
    }
    // This runs whichever step threw, so CerrarInicializacion and CursorEspera(false) may be
    // called when the splash was never shown or is already closed.
    App.CerrarInicializacion();
    App.CursorEspera(false);
    Plataforma::MsgBox(error, Plataforma::MB_OK + Plataforma::MB_CRITICO,
                       QStringLiteral("Error al cargar la aplicación"));
    EscribirRegistro(QStringLiteral("Error General"), error);
    App.Terminar();
    return MAIN_ERROR;
}

} // namespace SubMain
