#pragma once

// The services of APIs that work on windows or end the program.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace APIs {

// Single instance: the first copy keeps a lock and a local server in the user's private
// runtime folder (no other user can block or impersonate it); the server accepts nothing but
// the request to raise its main window and drops a connection silent for 5 seconds. A second copy
// shows the warning, sends that request, sets Titulo (and the application's name) to "Nueva Copia"
// and ends.
void ComprobarInstanciaPrevia(QString& Titulo);
// How the second copy ends (tests record it instead); empty restores the immediate exit.
std::function<void()> InstalarTerminacion(std::function<void()> terminar);
// The per-user name of the lock and the server; tests use their own. Empty restores it.
void FijarNombreInstancia(const QString& nombre);
// The private runtime folder & "/" & the name: the server's socket, and with ".lock" the lock.
// Empty when the user has no private runtime folder (the program then runs unguarded).
QString RutaInstancia();
// How long a connection may stay silent; tests shorten it, 0 restores the 5 seconds.
void FijarEsperaPeticion(int Milisegundos);
// Stops being the first copy (releases the lock and the server).
void LiberarInstancia();

// Keeps the window above every other window (Activar) or puts it back among them, where it
// is and as large as it is. Returns non-zero on success.
int SiempreEncima(QWidget* Formulario, bool Activar);

// While it lives, the windows kept above every other one (the start-up, progress and closing
// screens) step aside, so a message or a question shown meanwhile is in front of them all and
// whole. Each comes back afterwards unless it was closed, or let down among the others,
// meanwhile.
class ApartarVentanasEncima {
public:
    ApartarVentanasEncima();
    ~ApartarVentanasEncima();
    ApartarVentanasEncima(const ApartarVentanasEncima&) = delete;
    ApartarVentanasEncima& operator=(const ApartarVentanasEncima&) = delete;

private:
    QList<QPointer<QWidget>> apartadas;
};

// The dialog of the machine's details that MostrarInfoSistema shows.
bool MostrarDialogoInfoSistema();

} // namespace APIs
