#pragma once

// Start-up of the program, the settings kept between runs (QOR.INI) and the log (QORREG.TXT),
// both in the program folder (Plataforma::CarpetaPrograma).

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

// The command line as one text (the arguments after the program's name joined by blanks),
// trimmed, without its first two double quotes.
QString LineaComandos();
QString LineaComandos(const QString& Linea);

} // namespace SubMain
