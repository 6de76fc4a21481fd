#pragma once

// The commands of the "&Archivo" menu (new, open, check, close, save, save as, recent files,
// exit) and the closing procedure that protects unsaved changes. They work on
// Kernel::ArchivoActual and Kernel::SistemaActual; what they need of the windows they reach
// through Marco, which the main window implements and the tests fake.

#include <QString>
#include <array>

namespace Comandos {

class Marco {
public:
    virtual ~Marco() = default;
    // The check window: checks Fichero and, with ConCarga, loads it into SistemaActual.
    virtual bool Analisis(bool ConCarga, const QString& Fichero) = 0;
    // Shows a system just loaded (FrmMdi.CargarSistema).
    virtual void CargarSistema() = 0;
    virtual void ActualizarMenus() = 0;
    virtual void ActualizarMenuArchivo() = 0;
    virtual void AñadirArrayMenuRecientes(const QString& Ruta) = 0;
    // The general view rebuilds its tree.
    virtual void CargarArbolDatosGenerales() = 0;
    // The general view shown at the top-left corner of the frame, with the focus.
    virtual void MostrarGeneral() = 0;
    // Closing a system: the rules window and the general view are unloaded, and the window
    // of each variable, when one is open, closes.
    virtual void DescargarReglasYGeneral() = 0;
    virtual void CerrarVentanaEntrada(int /*IdEntrada*/) {}
    virtual void CerrarVentanaSalida(int /*IdSalida*/) {}
    virtual void CursorEspera(bool /*Activo*/) {}
};

// "¿Desea guardar los cambios efectuados en NAME?"
QString PreguntaGuardar();
// A system is present: ArchivoActual.Abierto or ArchivoActual.Nuevo.
bool HaySistema();

// The open dialog (Archivo: a path to start on, or empty); the save dialog (Carpeta empty:
// where the dialogs start). Empty: cancelled. See DialogosArchivo.
QString InvocarAbrir(const QString& Archivo);
QString InvocarGuardarComo(const QString& Carpeta, const QString& Nombre);

// Closes the open system before another command. Abrir: the open command, which asks before
// closing an unchanged system. Returns whether the command goes on (no system is present).
bool CerrarSistemaPrevio(Marco& m, bool Abrir);

// The close command (save question while there are unsaved changes, then the closing steps).
void Cerrar(Marco& m);
// The closing steps alone.
void PasosCierre(Marco& m);
// Shows a loaded system: progress window, general view, menus.
void CargarSistema(Marco& m);

// Writes the template of a new system (program folder, NUEVO.QOR) and loads it; returns
// whether it was loaded.
bool GenerarNuevo(Marco& m);
// The template entries written afresh. Returns whether the file was saved.
bool EscribirPlantilla(const QString& Ruta);

void Nuevo(Marco& m);
void Abrir(Marco& m);
void AnalizarActual(Marco& m);
void AnalizarDisco(Marco& m);
// "&Salir": returns whether the main window may now be unloaded.
bool Salir(Marco& m);
void AbrirReciente(Marco& m, int Index);

// "&Guardar" and "G&uardar como...": return whether the system was written.
bool Guardar(Marco& m);
bool GuardarComo(Marco& m);

// The copy of Ruta into its backup path, replacing an older backup only when the new copy is
// complete. Returns whether it was made.
bool CopiaSeguridad(const QString& Ruta);

// The test before the two compute commands: some output, some active or semi-active rule and
// some active input; otherwise the message "Proceso de Inferencia" and false.
bool PruebaInferencia();

// The ring of the five recent files of the "&Archivo" menu.
struct ListaRecientes {
    int Siguiente = 0;     // position of the next slot to fill, 0 to 4
    bool Completa = false; // all five items exist
    int NumItems() const;  // items that exist, 0 to 5
};
// Adds Ruta to the slots (1 to 5): nothing for a file that does not exist or a text already
// shown by an item. Returns the item that now shows it (1 to 5), 0 when nothing changed.
int AñadirReciente(ListaRecientes& Lista, std::array<QString, 6>& Ranuras, const QString& Ruta);
// "&k shortened path".
QString TextoReciente(int Item, const QString& Ruta);

} // namespace Comandos
