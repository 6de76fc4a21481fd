#include "common/APIsQt.h"

#include "common/Plataforma.h"
#include "common/VentanaPrincipalQt.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace APIs {

namespace {

// The one request the first copy understands; anything else is dropped unread.
const QByteArray kPeticionActivar("QOR-ACTIVAR\n");

QString gNombre;
std::function<void()> gTerminar;
std::unique_ptr<QLockFile> gCerrojo;
QPointer<QLocalServer> gServidor;

int gEsperaPeticion = 5000; // ms a connection may stay silent before it is dropped

QString NombreInstancia() {
    return gNombre.isEmpty() ? QStringLiteral("qor-instancia-%1").arg(::getuid()) : gNombre;
}

// The user's private runtime folder, or empty when there is none that only this user can
// enter: a lock or a socket anywhere others can write could be taken over by them.
QString CarpetaPrivada() {
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (carpeta.isEmpty())
        return QString();
    struct stat st {};
    const QByteArray ruta = QFile::encodeName(carpeta);
    if (::lstat(ruta.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return QString();
    if ((st.st_mode & 077) != 0 && ::chmod(ruta.constData(), 0700) != 0)
        return QString();
    return carpeta;
}

void ActivarVentanaPrincipal() {
    QWidget* w = Plataforma::VentanaPrincipal();
    if (!w)
        return;
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->show();
    w->raise();
    w->activateWindow();
}

void Atender(QLocalSocket* s) {
    QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
    // A client that says nothing is not kept waiting on forever.
    QTimer::singleShot(gEsperaPeticion, s, [s] {
        s->abort();
        s->deleteLater();
    });
    QObject::connect(s, &QLocalSocket::readyRead, s, [s] {
        if (s->bytesAvailable() < kPeticionActivar.size())
            return;
        const QByteArray peticion = s->read(kPeticionActivar.size());
        if (peticion == kPeticionActivar)
            ActivarVentanaPrincipal();
        s->disconnectFromServer();
    });
}

bool SerPrimeraCopia() {
    const QString nombre = RutaInstancia();
    // Without a private folder this copy runs unguarded rather than refusing to start.
    if (nombre.isEmpty())
        return true;
    auto cerrojo = std::make_unique<QLockFile>(nombre + QStringLiteral(".lock"));
    // Only a lock left by a copy that is no longer running is stale, however old the lock.
    cerrojo->setStaleLockTime(0);
    if (!cerrojo->tryLock(0) && cerrojo->error() == QLockFile::LockFailedError)
        return false;
    // A lock that cannot be made at all is no proof of another copy: this copy runs,
    // unguarded, rather than refusing to start.
    // The lock is ours, so a server of that name is a leftover of a copy that crashed.
    QLocalServer::removeServer(nombre);
    auto* servidor = new QLocalServer(qApp);
    servidor->setSocketOptions(QLocalServer::UserAccessOption);
    if (servidor->listen(nombre)) {
        QObject::connect(servidor, &QLocalServer::newConnection, servidor, [servidor] {
            while (QLocalSocket* s = servidor->nextPendingConnection())
                Atender(s);
        });
    }
    gServidor = servidor;
    gCerrojo = std::move(cerrojo);
    return true;
}

} // namespace

std::function<void()> InstalarTerminacion(std::function<void()> terminar) {
    return std::exchange(gTerminar, std::move(terminar));
}

void FijarNombreInstancia(const QString& nombre) {
    gNombre = nombre;
}

QString RutaInstancia() {
    const QString carpeta = CarpetaPrivada();
    return carpeta.isEmpty() ? QString() : carpeta + QLatin1Char('/') + NombreInstancia();
}

void FijarEsperaPeticion(int Milisegundos) {
    gEsperaPeticion = Milisegundos > 0 ? Milisegundos : 5000;
}

void LiberarInstancia() {
    delete gServidor.data();
    gCerrojo.reset();
}

void ComprobarInstanciaPrevia(QString& Titulo) {
    if (gCerrojo || SerPrimeraCopia())
        return;
    Plataforma::MsgBox(QStringLiteral("¡No se puede arrancar copias extras de la aplicación dado "
                                      "que podría ocasionar conflictos de memoria!"),
                       Plataforma::MB_OK | Plataforma::MB_EXCLAMACION,
                       QStringLiteral("¡Atención!"));
    Titulo = QStringLiteral("Nueva Copia");
    // The title only: the application's name also names its data folder.
    QGuiApplication::setApplicationDisplayName(Titulo);
    QLocalSocket s;
    s.connectToServer(RutaInstancia());
    if (s.waitForConnected(2000)) {
        s.write(kPeticionActivar);
        s.waitForBytesWritten(2000);
        s.disconnectFromServer();
    }
    // The second copy ends here, with none of the ordinary shut-down steps.
    if (gTerminar)
        gTerminar();
    else
        std::_Exit(0);
}

int SiempreEncima(QWidget* Formulario, bool Activar) {
    if (!Formulario)
        return 0;
    Formulario = Formulario->window(); // only a window can be above other windows
    const bool visible = Formulario->isVisible();
    const QRect donde = Formulario->geometry();
    // Changing the flag re-creates the native window, hidden: put it back as it was.
    Formulario->setWindowFlag(Qt::WindowStaysOnTopHint, Activar);
    Formulario->setGeometry(donde);
    if (visible)
        Formulario->show();
    return 1;
}

ApartarVentanasEncima::ApartarVentanasEncima() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            apartadas.append(w);
            w->hide();
        }
}

ApartarVentanasEncima::~ApartarVentanasEncima() {
    for (const QPointer<QWidget>& w : apartadas)
        if (w && w->isHidden() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            w->show();
}

bool MostrarDialogoInfoSistema() {
    QDialog dialogo(Plataforma::VentanaPrincipal());
    dialogo.setObjectName(QStringLiteral("DlgInfoSistema"));
    dialogo.setWindowTitle(QStringLiteral("Información del sistema"));
    auto* texto = new QPlainTextEdit(&dialogo);
    texto->setObjectName(QStringLiteral("TxtInfoSistema"));
    texto->setReadOnly(true);
    texto->setPlainText(
        QStringLiteral("Sistema operativo: %1\nNúcleo: %2 %3\nArquitectura: %4\nEquipo: %5\n"
                       "Biblioteca Qt: %6")
            .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
                 QSysInfo::currentCpuArchitecture(), QSysInfo::machineHostName(),
                 QString::fromLatin1(qVersion())));
    auto* botones = new QDialogButtonBox(&dialogo);
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("BotAceptar"));
    QObject::connect(botones, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    auto* capa = new QVBoxLayout(&dialogo);
    capa->addWidget(texto);
    capa->addWidget(botones);
    dialogo.resize(420, 200);
    dialogo.exec();
    return true;
}

} // namespace APIs
