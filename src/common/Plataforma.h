#pragma once

// The seams between the program and what it shows or asks outside itself. The core calls
// these functions; the user interface installs the Qt implementations at start-up and the
// tests install scripted doubles (tests/support).

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace Plataforma {

// Message box styles: buttons + icon, as the windows pass them.
enum EstiloMensaje : int {
    MB_OK = 0,
    MB_OK_CANCELAR = 1,
    MB_ANULAR_REINTENTAR_IGNORAR = 2,
    MB_SI_NO_CANCELAR = 3,
    MB_SI_NO = 4,
    MB_REINTENTAR_CANCELAR = 5,
    MB_CRITICO = 16,
    MB_PREGUNTA = 32,
    MB_EXCLAMACION = 48,
    MB_INFORMACION = 64,
    MB_BOTON2 = 256, // the second button is the default one (the first otherwise)
    MB_BOTON3 = 512
};
// Answers.
enum RespuestaMensaje : int {
    RES_ACEPTAR = 1,
    RES_CANCELAR = 2,
    RES_ANULAR = 3,
    RES_REINTENTAR = 4,
    RES_IGNORAR = 5,
    RES_SI = 6,
    RES_NO = 7
};

using ManejadorMensaje =
    std::function<int(const QString& texto, int estilo, const QString& titulo)>;
// Shows a message box and returns the answer. Without an installed handler the first
// button's answer is returned and nothing is shown (benchmarks, tools).
int MsgBox(const QString& texto, int estilo, const QString& titulo);
// Each Instalar* returns the handler it replaces, so a test double can put it back.
ManejadorMensaje InstalarMensajes(ManejadorMensaje manejador);

// File dialogs: return the chosen path, or an empty text when the user cancelled.
struct PeticionArchivo {
    QString Titulo;
    QString Filtro;  // Qt filter text, e.g. "Sistemas (*.QOR *.qor)"
    QString Carpeta; // initial folder
    QString Nombre;  // initial file name
    QString Extension; // save dialogs: added to a typed name without one (no dot), e.g. "QOR"
};
using ManejadorArchivo = std::function<QString(const PeticionArchivo&)>;
QString DialogoAbrir(const PeticionArchivo& peticion);
QString DialogoGuardar(const PeticionArchivo& peticion);
std::pair<ManejadorArchivo, ManejadorArchivo> InstalarDialogosArchivo(ManejadorArchivo abrir,
                                                                      ManejadorArchivo guardar);

// The input box: a prompt, a title and a proposed text. Returns the text the user left in the
// box, or a null text when the user cancelled (or nothing answers, as in benchmarks).
using ManejadorPedirTexto = std::function<QString(
    const QString& mensaje, const QString& titulo, const QString& propuesto)>;
QString PedirTexto(const QString& mensaje, const QString& titulo, const QString& propuesto);
ManejadorPedirTexto InstalarPedirTexto(ManejadorPedirTexto manejador);

// Opens a file with the desktop's program for it (never through a shell command line).
using ManejadorAbrirArchivo = std::function<bool(const QString& ruta)>;
bool AbrirConEscritorio(const QString& ruta);
ManejadorAbrirArchivo InstalarAbrirConEscritorio(ManejadorAbrirArchivo manejador);

// The program's own folder for the settings file, the log, the template and the backups:
// the per-user data folder, created when missing. Tests redirect it to a temporary folder.
QString CarpetaPrograma();
// Empty: back to the per-user folder. Returns the folder set before (empty when none was).
QString FijarCarpetaPrograma(const QString& carpeta);

// Lets pending user-interface events run (installed by the user interface).
void ProcesarEventos();
std::function<void()> InstalarProcesarEventos(std::function<void()> manejador);
// Waits the given number of seconds while events keep running; tests make it instant.
void EsperarSegundos(int segundos);
std::function<void(int)> InstalarEspera(std::function<void(int)> manejador);
// The wait that EsperarSegundos makes when no handler is installed, in milliseconds.
void EsperaReal(int milisegundos);

// Window positions and sizes are laid out in twips, 15 to a pixel.
constexpr int TwipsPorPixel = 15;
constexpr int Pixeles(int twips) {
    return twips >= 0 ? (twips + TwipsPorPixel / 2) / TwipsPorPixel
                      : -((-twips + TwipsPorPixel / 2) / TwipsPorPixel);
}
constexpr int Twips(int pixeles) {
    return pixeles * TwipsPorPixel;
}
// A rectangle laid out in twips, in pixels.
inline QRect RectTwips(int izquierda, int arriba, int ancho, int alto) {
    return QRect(Pixeles(izquierda), Pixeles(arriba), Pixeles(ancho), Pixeles(alto));
}

// One random generator for the whole run, seeded once; tests seed it.
double Aleatorio(); // uniform in [0, 1)
void SembrarAleatorio(quint32 semilla);
// Replaces the generator (tests script the values); an empty function restores it.
std::function<double()> InstalarAleatorio(std::function<double()> generador);

} // namespace Plataforma
