/*
 * The file menu's commands, all working on the shared Kernel::ArchivoActual record and
 * Kernel::SistemaActual and reaching windows only through Marco. Each command that replaces the
 * system first calls CerrarSistemaPrevio, which asks about unsaved changes and runs Cerrar and
 * then PasosCierre. The open commands then let Marco::Analisis check and load a file, and they set
 * the Abierto, Nuevo and Modificado flags only when it succeeds. Guardar sends a new system, or a
 * missing file the user wants relocated, to GuardarComo. It overwrites an existing file only after
 * a confirmation and a backup copy.
 */
#include "shell/Comandos.h"

#include "common/APIs.h"
#include "common/Plataforma.h"
#include "common/Proceso.h"
#include "common/Utilities.h"
#include "engine/InferEngine.h"
#include "files/Files.h"
#include "model/Inputs.h"
#include "model/Kernel.h"
#include "model/Outputs.h"
#include "model/Rules.h"
#include "shell/DialogosArchivo.h"
#include "shell/SubMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Plataforma;

namespace Comandos {

namespace {
// The one shared record every command reads and changes; its flags and Ruta decide which branch
// each command takes.
ArchivoSistema& Archivo() {
    return Kernel::ArchivoActual;
}

QString NombreActual() {
    return Utilities::NombreSinExtension(Archivo().Ruta);
}

// Callers act on RES_SI and RES_NO and treat any other result as a cancel of the whole command.
int PreguntarGuardar() {
    return MsgBox(PreguntaGuardar(), MB_SI_NO_CANCELAR + MB_PREGUNTA, QStringLiteral("QOR"));
}

// "El fichero ya existe, ¿desea modificarlo?"; true on OK.
bool ConfirmarSobrescribir() {
    // Any answer other than OK counts as a refusal.
    return MsgBox(QStringLiteral("El fichero ya existe, ¿desea modificarlo?"),
                  MB_OK_CANCELAR + MB_PREGUNTA, QStringLiteral(" ¡Atención!")) == RES_ACEPTAR;
}

void AvisarNoGuardado(const QString& ruta) {
    MsgBox(QStringLiteral("No se ha podido guardar el sistema en el archivo ") + ruta +
               QStringLiteral(". El archivo queda como estaba y los cambios siguen sin guardar."),
           MB_OK + MB_EXCLAMACION, QStringLiteral("¡Atención!"));
}

void AvisarSinCopia(const QString& ruta) {
    MsgBox(QStringLiteral("No se ha podido hacer la copia de seguridad de ") + ruta +
               QStringLiteral(" en ") + Utilities::RutaCopiaSeguridad(ruta) +
               QStringLiteral(". El sistema no se ha guardado."),
           MB_OK + MB_EXCLAMACION, QStringLiteral("¡Atención!"));
}

// The writer replaces the file as a whole (written aside and renamed over it), so the old
// file needs no deleting first and survives a failed write.
bool Escribir(const QString& ruta) {
    if (Files::GuardarSistema(ruta))
        return true;
    // A failed write leaves Modificado set, because only the callers clear it after a success.
    AvisarNoGuardado(ruta);
    return false;
}

// Absolute paths are compared as text, so a relative and an absolute spelling of one file match,
// while a different letter case does not.
bool MismaRuta(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}
} // namespace

QString PreguntaGuardar() {
    return QStringLiteral("¿Desea guardar los cambios efectuados en ") + NombreActual() +
           QStringLiteral("?");
}

// A new system counts as present, even though it lives in the template file.
bool HaySistema() {
    return Archivo().Abierto || Archivo().Nuevo;
}

QString InvocarAbrir(const QString& Archivo) {
    return DialogosArchivo::AbrirSistema(Archivo);
}

QString InvocarGuardarComo(const QString& Carpeta, const QString& Nombre) {
    return DialogosArchivo::GuardarSistema(Carpeta, Nombre);
}

bool CerrarSistemaPrevio(Marco& m, bool Abrir) {
    // A modified system gets the save question whichever command called. Yes saves and then closes
    // through Cerrar, which asks again if the save left changes unsaved.
    if (Archivo().Abierto && Archivo().Modificado) {
        switch (PreguntarGuardar()) {
        case RES_SI:
            Guardar(m);
            Cerrar(m);
            break;
        case RES_NO:
            // Clearing the flag first stops Cerrar from asking the same question a second time.
            Archivo().Modificado = false;
            Cerrar(m);
            break;
        default:
            // A cancel returns false at once, so the calling command does nothing.
            return false;
        }
        return !HaySistema();
    }
    if (HaySistema()) {
        // An unchanged system closes silently, except for the open command, where any answer but
        // Yes keeps it open.
        if (Abrir) {
            const int r =
                MsgBox(QStringLiteral("¡Previamente debe ser cerrado el actual archivo ") +
                           NombreActual() + QStringLiteral("!"),
                       MB_SI_NO + MB_INFORMACION, QStringLiteral("QOR"));
            if (r != RES_SI)
                return false;
        }
        Cerrar(m);
    }
    // With no system at all, neither branch runs and the command goes on straight away.
    return !HaySistema();
}

void Cerrar(Marco& m) {
    // The question comes again while the changes stay unsaved (a refused or failed save);
    // the closing steps run once.
    while (Archivo().Modificado) {
        switch (PreguntarGuardar()) {
        case RES_SI:
            Guardar(m);
            break;
        case RES_NO:
            Archivo().Modificado = false;
            break;
        // Cancel leaves the system loaded and skips the closing steps entirely.
        default:
            return;
        }
    }
    PasosCierre(m);
}

// Each window is closed by index before the kernel's window lists are emptied. The system is then
// cleared and every file flag reset, so ActualizarMenus sees no system. Each stage sets the
// progress window's width before its text.
void PasosCierre(Marco& m) {
    Proceso::Mostrar();
    ProcesarEventos();
    m.CursorEspera(true);
    Proceso::FijarTexto(QStringLiteral("Cerrando conjunto de entradas..."));
    // The loop bounds read SistemaActual's counts, so these loops must run before LimpiarSistema
    // empties the system.
    for (int i = 0; i < int(Kernel::SistemaActual.Entradas.size()); ++i)
        m.CerrarVentanaEntrada(i);
    Kernel::VentanasEntrada.clear();
    Proceso::FijarAncho(1350);
    Proceso::FijarTexto(QStringLiteral("Cerrando conjunto de salidas..."));
    for (int i = 0; i < int(Kernel::SistemaActual.Salidas.size()); ++i)
        m.CerrarVentanaSalida(i);
    Kernel::VentanasSalida.clear();
    Proceso::FijarAncho(2700);
    Proceso::FijarTexto(QStringLiteral("Cerrando, liberando memoria..."));
    m.DescargarReglasYGeneral();
    // The next dialog starts where the closed system was, not in the template's folder.
    if (!Archivo().Nuevo)
        DialogosArchivo::RecordarCarpeta(Archivo().Ruta);
    Kernel::LimpiarSistema(Kernel::SistemaActual);
    Kernel::SistemaSustituido();
    // The flags and Ruta are reset only after RecordarCarpeta has read them.
    Archivo().Nuevo = false;
    Archivo().Abierto = false;
    Archivo().Modificado = false;
    Archivo().Ruta.clear();
    m.ActualizarMenus();
    Proceso::FijarAncho(Proceso::AnchoCompleto);
    Proceso::Cerrar();
    m.CursorEspera(false);
}

// The general view is shown inside the progress window, and the menus are updated after the wait
// cursor ends.
void CargarSistema(Marco& m) {
    Proceso::Mostrar();
    ProcesarEventos();
    m.CursorEspera(true);
    Proceso::FijarAncho(450);
    Proceso::FijarTexto(QStringLiteral("Cargando datos generales..."));
    m.MostrarGeneral();
    Proceso::FijarAncho(Proceso::AnchoCompleto);
    Proceso::Cerrar();
    m.CursorEspera(false);
    m.ActualizarMenus();
}

bool EscribirPlantilla(const QString& Ruta) {
    // The old template is removed, so the batch starts from an empty file rather than merging with
    // old entries.
    QFile::remove(Ruta);
    APIs::LoteINI lote(Ruta, true);
    auto e = [&](const QString& s, const QString& k, const QString& v) {
        APIs::EscribirINI(Ruta, s, k, v);
    };
    const QString general = QStringLiteral("GENERAL");
    const QString motor = QStringLiteral("MOTOR DE INFERENCIA");
    const QString cero = QStringLiteral("0");
    // A block title is written with an empty key and a row of '=' signs as its value.
    e(QStringLiteral("BLOQUE DE DATOS GENERALES DEL QOR"), QString(), QString(37, u'='));
    e(general, QStringLiteral("Usuario"), QStringLiteral("¿Qué usuario?"));
    e(general, QStringLiteral("Título"), QStringLiteral("¿Qué título?"));
    e(general, QStringLiteral("Observaciones"),
      QStringLiteral("Aquí van las observaciones generales..."));
    e(general, QStringLiteral("NumEntradas"), cero);
    e(general, QStringLiteral("NumSalidas"), cero);
    e(general, QStringLiteral("NumReglas"), cero);
    e(QStringLiteral("BLOQUE DE VARIABLES DE ENTRADA"), QString(), QString(36, u'='));
    e(QStringLiteral("BLOQUE DE VARIABLES DE SALIDA"), QString(), QString(36, u'='));
    e(QStringLiteral("BLOQUE DE REGLAS - B.CONOCIMIENTO"), QString(), QString(34, u'='));
    e(QStringLiteral("BLOQUE DEL MOTOR DE INFERENCIA"), QString(), QString(34, u'='));
    // Operators are stored by the names InferEngine gives their codes, and each "-P" entry is
    // written as "0".
    e(motor, QStringLiteral("OpImplicacion"), InferEngine::NombreImplicacion(40));
    e(motor, QStringLiteral("OpDifuminacion"), InferEngine::NombreOperadorTS(0));
    e(motor, QStringLiteral("OpDf-P"), cero);
    e(motor, QStringLiteral("OpAgregacion"), InferEngine::NombreOperadorTS(10));
    e(motor, QStringLiteral("OpAg-P"), cero);
    e(motor, QStringLiteral("OpAND"), InferEngine::NombreOperadorTS(0));
    e(motor, QStringLiteral("OpAnd-P"), cero);
    e(motor, QStringLiteral("OpOR"), InferEngine::NombreOperadorTS(10));
    e(motor, QStringLiteral("OpOr-P"), cero);
    // The result depends only on the batch's save; the single EscribirINI calls report nothing.
    return lote.Guardar();
}

bool GenerarNuevo(Marco& m) {
    const QString ruta = SubMain::RutaPlantilla();
    // A template that could not be written is missing, and the loader says so.
    EscribirPlantilla(ruta);
    // The flags are set only when the template loaded. On failure nothing is marked open, since
    // CerrarSistemaPrevio has already emptied the system.
    if (!m.Analisis(true, ruta))
        return false;
    Archivo().Abierto = true;
    Archivo().Modificado = false;
    Archivo().Nuevo = true;
    Archivo().Ruta = ruta;
    return true;
}

void Nuevo(Marco& m) {
    // Unlike Abrir, this passes false, so an unchanged system closes without a question.
    if (!CerrarSistemaPrevio(m, false))
        return;
    GenerarNuevo(m);
    m.CargarSistema();
    m.ActualizarMenus();
}

void Abrir(Marco& m) {
    if (!CerrarSistemaPrevio(m, true))
        return;
    const QString ruta = InvocarAbrir(QString());
    // Ruta is set before the cancel test, so a cancelled dialog leaves it empty with no system
    // present.
    Archivo().Ruta = ruta;
    if (ruta.isEmpty())
        return;
    if (m.Analisis(true, ruta)) {
        Archivo().Abierto = true;
        // Only a file that loaded enters the recent list.
        m.AñadirArrayMenuRecientes(ruta);
        Archivo().Modificado = false;
        Archivo().Nuevo = false;
        m.CargarSistema();
    }
    m.ActualizarMenus();
}

void AnalizarActual(Marco& m) {
    m.Analisis(false, Archivo().Ruta);
}

void AnalizarDisco(Marco& m) {
    // A new system's dialog starts in the start folder rather than on the template.
    const QString ruta = InvocarAbrir(Archivo().Nuevo ? QString() : Archivo().Ruta);
    if (!ruta.isEmpty())
        m.Analisis(false, ruta);
}

bool Salir(Marco& m) {
    return CerrarSistemaPrevio(m, false);
}

void AbrirReciente(Marco& m, int Index) {
    // Valid items are 1 to 5, matching AñadirReciente's slots; index 0 is never read.
    if (Index < 1 || Index > 5)
        return;
    if (!CerrarSistemaPrevio(m, false))
        return;
    // Ruta is set before loading, so a failed load leaves it set while Abierto stays false.
    Archivo().Ruta = SubMain::OpcionesActuales.ArchivosRecientes[Index];
    if (m.Analisis(true, Archivo().Ruta)) {
        Archivo().Abierto = true;
        Archivo().Modificado = false;
        Archivo().Nuevo = false;
        m.CargarSistema();
    }
    m.ActualizarMenus();
}

bool CopiaSeguridad(const QString& Ruta) {
    const QString copia = Utilities::RutaCopiaSeguridad(Ruta);
    // The result of mkpath is not checked, so a folder that cannot be made shows up as a failed
    // copy.
    QDir().mkpath(QFileInfo(copia).absolutePath());
    // The older backup is replaced only by a whole copy.
    return APIs::CopiarArchivo(Ruta, copia);
}

bool Guardar(Marco& m) {
    // A new system lives in the template, which the next "Nuevo" writes afresh: it is saved
    // under a name of the user's choice instead.
    if (Archivo().Nuevo)
        return GuardarComo(m);
    // The steps run in order: overwrite confirmation, backup, then write. Any refusal or failure
    // returns false and leaves Modificado unchanged.
    bool guardado = false;
    const QString ruta = Archivo().Ruta;
    if (!Utilities::ExisteArchivo(ruta, true)) {
        const int r = MsgBox(QStringLiteral("No se encuentra ") + ruta +
                                 QStringLiteral(" ,¿desea establecer una nueva ubicación donde "
                                                "almacenar los datos?"),
                             MB_SI_NO + MB_EXCLAMACION, QStringLiteral("¡Atención!"));
        // Answering No falls through, so the menu is updated and false is returned.
        if (r == RES_SI)
            return GuardarComo(m);
    } else {
        if (!ConfirmarSobrescribir())
            return false;
        if (!CopiaSeguridad(ruta)) {
            AvisarSinCopia(ruta);
            return false;
        }
        if (Escribir(ruta)) {
            Archivo().Modificado = false;
            guardado = true;
        }
    }
    m.ActualizarMenuArchivo();
    return guardado;
}

bool GuardarComo(Marco& m) {
    const QString ruta = DialogosArchivo::GuardarSistema();
    if (ruta.isEmpty())
        return false;
    // The template is refused by absolute path, because Nuevo rewrites it and would lose the saved
    // system.
    if (MismaRuta(ruta, SubMain::RutaPlantilla())) {
        MsgBox(QStringLiteral("El archivo ") + ruta +
                   QStringLiteral(" es la plantilla de los sistemas nuevos y se rehace con cada "
                                  "sistema nuevo; elija otro nombre."),
               MB_OK + MB_EXCLAMACION, QStringLiteral("¡Atención!"));
        return false;
    }
    bool guardado = false;
    if (Archivo().Nuevo) {
        // A new system written under a name becomes an ordinary open file: Nuevo is cleared and
        // Abierto is set.
        if (Escribir(ruta)) {
            m.AñadirArrayMenuRecientes(ruta);
            Archivo().Ruta = ruta;
            Archivo().Nuevo = false;
            Archivo().Abierto = true;
            Archivo().Modificado = false;
            guardado = true;
        }
    } else {
        // Confirmation and backup apply only when the chosen name equals the current Ruta as exact
        // text. A backup is made only if the file still exists.
        if (ruta == Archivo().Ruta) {
            if (!ConfirmarSobrescribir())
                return false;
            if (QFileInfo::exists(ruta) && !CopiaSeguridad(ruta)) {
                AvisarSinCopia(ruta);
                return false;
            }
        }
        if (Escribir(ruta)) {
            Archivo().Modificado = false;
            m.AñadirArrayMenuRecientes(ruta);
            Archivo().Ruta = ruta;
            guardado = true;
        }
    }
    // The tree is rebuilt on every path past the template check, whether or not anything was
    // written.
    m.CargarArbolDatosGenerales();
    m.ActualizarMenuArchivo();
    return guardado;
}

bool PruebaInferencia() {
    const Sistema& s = Kernel::SistemaActual;
    // The test needs at least one output, at least one rule that is not passive, and at least one
    // active input. For example, three rules that are all passive make NumReglas equal
    // NumReglasPasivas, so the message appears.
    if (Outputs::NumSalidas(s) != 0 && Rules::NumReglas(s) != Rules::NumReglasPasivas(s) &&
        Inputs::NumEntradasActivas(s) != 0)
        return true;
    MsgBox(QStringLiteral("¡El proceso de inferencia sólo podrá ser realizado cuando al\r\n"
                          "  menos exista una entrada, salida y regla activa o semiactiva en el "
                          "sistema.!"),
           MB_OK + MB_EXCLAMACION, QStringLiteral("Proceso de Inferencia"));
    return false;
}

int ListaRecientes::NumItems() const {
    // Until the ring first wraps, Siguiente equals the number of filled slots.
    return Completa ? 5 : Siguiente;
}

// Duplicates are checked only over existing items and by exact text. For example, with Siguiente 4
// the path goes to item 5, Siguiente wraps to 0 and Completa becomes true. The next new path then
// overwrites item 1.
int AñadirReciente(ListaRecientes& Lista, std::array<QString, 6>& Ranuras, const QString& Ruta) {
    if (!Utilities::ExisteArchivo(Ruta, false))
        return 0;
    for (int i = 1; i <= Lista.NumItems(); ++i)
        if (Ranuras[i] == Ruta)
            return 0;
    const int item = Lista.Siguiente + 1;
    Ranuras[item] = Ruta;
    Lista.Siguiente = item % 5;
    if (Lista.Siguiente == 0)
        Lista.Completa = true;
    return item;
}

// For example, item 3 gives "&3 " followed by the shortened path. The leading "&" makes the digit
// the access key.
QString TextoReciente(int Item, const QString& Ruta) {
    // A "&" of the path is shown as itself, not taken as the item's access key.
    return QStringLiteral("&%1 ").arg(Item) +
           Utilities::AbreviarRuta(Ruta).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace Comandos
