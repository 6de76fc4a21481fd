#pragma once

// Start-up of the program, the settings kept between runs (QOR.INI) and the log (QORREG.TXT),
// both in the program folder (Plataforma::CarpetaPrograma).

#include "geometry/Graphs.h"
#include "model/TextoFijo.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// The settings in force. The lists are indexed 1 to 5 as the settings file numbers them;
// element 0 is never used.
struct Opciones {
    std::array<QString, 6> ArchivosRecientes;
    std::array<TextoFijo<50>, 6> UsuariosRecientes;
    std::array<TextoFijo<80>, 6> TitulosRecientes;
    int MaxVentanasEntrada = 2;
    int MaxVentanasSalida = 2;
    int DivisionesHorizontales = 4;
    int DivisionesVerticales = 10;
};

namespace SubMain {

extern Opciones OpcionesActuales;
// What every drawing takes from the settings in force (the grid divisions).
Graphs::AjustesDibujo AjustesEnVigor();

// Section and key names of the settings file.
inline const QString SeccionRecientes = QStringLiteral("RECIENTES");
inline const QString SeccionMemoria = QStringLiteral("GESTIÓN DE MEMORIA");
inline const QString SeccionGraficos = QStringLiteral("GRÁFICOS");
inline const QString ClaveMaxEntrada = QStringLiteral("Nº MAX. VENTANAS ENTRADA");
inline const QString ClaveMaxSalida = QStringLiteral("Nº MAX. VENTANAS SALIDA");
inline const QString ClaveDivVerticales = QStringLiteral("Nº DIVISIONES VERTICALES");
inline const QString ClaveDivHorizontales = QStringLiteral("Nº DIVISIONES HORIZONTALES");
QString ClaveArchivo(int i); // "ARCHIVO#i"
QString ClaveUsuario(int i); // "USUARIO#i"
QString ClaveTitulo(int i);  // "TITULO#i"

// Program folder & "/QOR.INI", "/QORREG.TXT", "/NUEVO.QOR".
QString RutaINI();
QString RutaRegistro();
QString RutaPlantilla();

// Reads the settings into OpcionesActuales, writing the default file first when it is
// missing. Nonsense numbers take their defaults; nothing here can end the program.
void CargarINI();
// Writes the 19 default entries in their order. Returns whether the file was saved.
bool GenerarINIPorDefecto();
// Writes ARCHIVO#1 to ARCHIVO#5 from OpcionesActuales.
bool GuardarArchivosRecientes();

// One log entry in today's section: key = operation in capitals and a blank,
// value = " << " & result in capitals & " >>".
void EscribirRegistro(const QString& Operacion, const QString& Resultado);
// The day's section name "ddd, dd-MMM-yy" in the user's locale.
QString SeccionDia(const QDate& Fecha);
// Tests fix the clock; an empty function goes back to the real date.
std::function<QDate()> FijarReloj(std::function<QDate()> Reloj);

// A run-time error that a procedure does not handle itself: the start-up trap shows it.
struct ErrorEjecucion {
    QString Descripcion;
    int Numero = 0;
};

// What the start-up needs of the windows; the application implements it, the tests fake it.
class Aplicacion {
public:
    virtual ~Aplicacion() = default;
    virtual void CursorEspera(bool Activo) = 0;
    // The splash: shown, its step caption and bar width, unloaded.
    virtual void MostrarInicializacion() = 0;
    virtual void PasoInicializacion(const QString& Texto) = 0;
    virtual void AnchoInicializacion(int Twips) = 0;
    virtual void CerrarInicializacion() = 0;
    virtual void ProcesarEventos() = 0;
    // Creates the main window (its load handler runs) and returns its title.
    virtual QString CrearPrincipal() = 0;
    // True when another copy runs: it has been warned and raised, and this copy must end.
    virtual bool InstanciaPrevia(const QString& Titulo) = 0;
    // Creates the long-lived windows of a module without showing them: "Análisis",
    // "General", "Entradas", "Salidas", "Inferencia", "Reglas".
    virtual void CrearModulo(const QString& Modulo) = 0;
    virtual void MostrarPrincipal() = 0;
    // The check window and the main window's display of a loaded system.
    virtual bool Analisis(bool ConCarga, const QString& Fichero) = 0;
    virtual void CargarSistema() = 0;
    // Leaves every window (start-up error and second copy).
    virtual void Terminar() = 0;
};

// Result of Main.
enum ResultadoMain { MAIN_ARRANCADO = 0, MAIN_COPIA_EXTRA = 1, MAIN_ERROR = 2 };

// Brings the program up in its fixed order under one error trap ("Error al cargar la
// aplicación"). Linea: the command line as LineaComandos gives it.
int Main(Aplicacion& App, const QString& Linea);

// The command line as one text (the arguments after the program's name joined by blanks),
// trimmed, without its first two double quotes.
QString LineaComandos();
QString LineaComandos(const QString& Linea);

} // namespace SubMain
