#include "common/APIs.h"

#include "common/ArchivoIni.h"
#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "common/Utilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace APIs {

namespace {

// What identifies one state of a file on disk: a write by anyone (even of the same size
// within the same second) changes the change time, and a replace changes the inode.
struct Firma {
    bool existe = false;
    qint64 tamano = 0;
    qint64 inodo = 0;
    qint64 modificado = 0;
    qint64 cambiado = 0;
    bool operator==(const Firma&) const = default;
};

Firma FirmaDe(const QString& ruta) {
    struct stat st {};
    Firma f;
    if (::stat(QFile::encodeName(ruta).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return f;
    f.existe = true;
    f.tamano = st.st_size;
    f.inodo = qint64(st.st_ino);
    f.modificado = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    f.cambiado = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return f;
}

struct Abierto {
    ArchivoIni ini;
    Firma firma;
    int lotes = 0;         // batches in progress: while > 0 the memory copy is the truth
    bool ilegible = false; // there but unreadable: a batch on it must not overwrite it
    bool cambiado = false; // the batch has something to save
};

// Files kept parsed. The program reads a handful (settings, log, one system file), so the
// cache is small; it is emptied when it grows past a few dozen files.
QHash<QString, Abierto>& Abiertos() {
    static QHash<QString, Abierto> abiertos;
    return abiertos;
}

QString RutaCanonica(const QString& fichero) {
    if (QDir::isAbsolutePath(fichero))
        return QDir::cleanPath(fichero);
    return QDir::cleanPath(QDir::currentPath() + QLatin1Char('/') + fichero);
}

// The parsed file, read again when it changed on disk; nullptr when it cannot be read.
Abierto* Abrir(const QString& ruta) {
    auto& abiertos = Abiertos();
    auto it = abiertos.find(ruta);
    if (it != abiertos.end() && it->lotes > 0)
        return &*it;
    const Firma firma = FirmaDe(ruta);
    if (it != abiertos.end() && it->firma == firma)
        return &*it;
    if (it != abiertos.end())
        abiertos.erase(it);
    if (!firma.existe)
        return nullptr;
    QByteArray bytes;
    if (Utilities::LeerArchivo(ruta, bytes) != Utilities::LECTURA_CORRECTA)
        return nullptr;
    if (abiertos.size() > 32)
        abiertos.removeIf([](const auto& e) { return e.value().lotes == 0; });
    // The signature taken before reading: a change made while reading shows up as a
    // different signature at the next call, never as stale text taken for current.
    return &*abiertos.insert(ruta, {ArchivoIni::Desde(bytes), firma});
}

// Writes the whole file through a temporary file renamed over it: a failure leaves the old
// file as it was.
qint64 gGuardados = 0;

bool Salvar(const QString& ruta, Abierto& a) {
    ++gGuardados;
    const bool ok = GuardarArchivo(ruta, a.ini.Bytes());
    if (ok)
        a.firma = FirmaDe(ruta);
    return ok;
}

// The whole buffer, retried on interruptions; false as soon as the disk takes less.
bool EscribirTodo(int fd, const QByteArray& datos) {
    const char* p = datos.constData();
    qint64 resta = datos.size();
    while (resta > 0) {
        const ssize_t n = ::write(fd, p, size_t(resta));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        resta -= n;
    }
    return true;
}

QString SinSaltos(QString valor) {
    // One blank per character, so a CR LF becomes two blanks and the length never changes.
    for (QChar& c : valor)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return valor;
}

} // namespace

QString LeerINI(const QString& Fichero, const QString& Seccion, const QString& Clave,
                const QString& PorDefecto) {
    if (Fichero.isEmpty())
        return PorDefecto;
    const Abierto* a = Abrir(RutaCanonica(Fichero));
    if (!a)
        return PorDefecto;
    return a->ini.Leer(Seccion, Clave).value_or(PorDefecto);
}

void LeerINIEntero(const QString& Fichero, const QString& Seccion, const QString& Clave,
                   int PorDefecto, int& Valor) {
    Valor = PorDefecto;
    if (!ExisteClaveINI(Fichero, Seccion, Clave))
        return;
    double v = 0;
    if (!Numeros::Leer(LeerINI(Fichero, Seccion, Clave, QStringLiteral("?")), v) ||
        !std::isfinite(v))
        return;
    // Whole-number conversion rounds halves to even; anything that does not then fit a
    // positive 16-bit number keeps the default instead of ending the program.
    const double entero = std::nearbyint(v);
    if (entero >= 1 && entero <= 32767)
        Valor = int(entero);
}

bool ExisteClaveINI(const QString& Fichero, const QString& Seccion, const QString& Clave) {
    if (Fichero.isEmpty())
        return false;
    const Abierto* a = Abrir(RutaCanonica(Fichero));
    return a && a->ini.Leer(Seccion, Clave).has_value();
}

bool EscribirINI(const QString& Fichero, const QString& Seccion, const QString& Clave,
                 const QString& Valor) {
    if (Fichero.isEmpty())
        return false;
    const QString ruta = RutaCanonica(Fichero);
    Abierto* a = Abrir(ruta);
    if (!a) {
        if (FirmaDe(ruta).existe || QFileInfo(ruta).isDir())
            return false; // there but unreadable: rewriting it would lose its contents
        a = &*Abiertos().insert(ruta, {});
    }
    if (a->ilegible)
        return false;
    a->ini.Escribir(Seccion, Clave, SinSaltos(Valor));
    if (a->lotes > 0) {
        a->cambiado = true;
        return true;
    }
    if (Salvar(ruta, *a))
        return true;
    Abiertos().remove(ruta); // memory no longer matches the file
    return false;
}

LoteINI::LoteINI(const QString& Fichero, bool Nuevo) : fichero(RutaCanonica(Fichero)) {
    auto& abiertos = Abiertos();
    Abierto* a = Abrir(fichero);
    if (!a) {
        a = &*abiertos.insert(fichero, {});
        a->ilegible = FirmaDe(fichero).existe || QFileInfo(fichero).isDir();
    }
    exterior = a->lotes == 0;
    ++a->lotes;
    if (Nuevo) {
        a->ini = ArchivoIni();
        a->ilegible = false;
        a->cambiado = true;
    }
}

LoteINI::~LoteINI() {
    if (!guardado)
        Guardar();
}

bool LoteINI::Guardar() {
    if (guardado)
        return resultado;
    guardado = true;
    auto& abiertos = Abiertos();
    auto it = abiertos.find(fichero);
    if (it == abiertos.end())
        return resultado = false;
    --it->lotes;
    if (!exterior)
        return resultado = true;
    if (!it->ilegible && (!it->cambiado || Salvar(fichero, *it))) {
        it->cambiado = false;
        return resultado = true;
    }
    abiertos.erase(it);
    return resultado = false;
}

qint64 GuardadosINI() {
    return gGuardados;
}

void OlvidarArchivosINI() {
    Abiertos().removeIf([](const auto& e) { return e.value().lotes == 0; });
}

bool GuardarArchivo(const QString& Ruta, const QByteArray& Datos,
                    const std::function<bool()>& Confirmar) {
    if (Ruta.isEmpty())
        return false;
    // A link is followed, so the file it names is replaced and the link stays; a link that
    // leads nowhere is itself replaced.
    QString destino = RutaCanonica(Ruta);
    const QFileInfo info(destino);
    if (info.isSymLink() && info.exists())
        destino = info.canonicalFilePath();
    const QByteArray ruta = QFile::encodeName(destino);
    struct stat st {};
    const bool existe = ::stat(ruta.constData(), &st) == 0;
    if (existe && !S_ISREG(st.st_mode))
        return false;
    if (!existe && errno != ENOENT)
        return false;

    const qsizetype barra = ruta.lastIndexOf('/');
    QByteArray temporal = ruta.left(barra + 1) + '.' + ruta.mid(barra + 1) + ".XXXXXX";
    const int fd = ::mkostemp(temporal.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    mode_t modo = 0;
    if (existe) {
        modo = st.st_mode & 07777;
    } else {
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        modo = 0666 & ~mascara;
    }
    bool ok = ::fchmod(fd, modo) == 0 && EscribirTodo(fd, Datos);
    // A file system that cannot sync (EINVAL) still has the bytes; any other failure means
    // they may not be on the disk.
    ok = ok && (::fsync(fd) == 0 || errno == EINVAL);
    ok = (::close(fd) == 0) && ok;
    ok = ok && (!Confirmar || Confirmar());
    ok = ok && ::rename(temporal.constData(), ruta.constData()) == 0;
    if (!ok)
        ::unlink(temporal.constData());
    return ok;
}

bool CopiarArchivo(const QString& Origen, const QString& Destino) {
    QByteArray datos;
    return Utilities::LeerArchivo(Origen, datos) == Utilities::LECTURA_CORRECTA &&
           GuardarArchivo(Destino, datos);
}

bool EjecutarYEsperar(const QString& Programa, const QStringList& Argumentos) {
    if (Programa.isEmpty())
        return false;
    QProcess proceso;
    proceso.setProgram(Programa);
    proceso.setArguments(Argumentos);
    proceso.setProcessChannelMode(QProcess::ForwardedChannels);
    proceso.start();
    if (!proceso.waitForStarted(-1))
        return false;
    proceso.waitForFinished(-1);
    return proceso.exitStatus() == QProcess::NormalExit;
}

namespace {
ManejadorInfoSistema gInfoSistema;
}

ManejadorInfoSistema InstalarInfoSistema(ManejadorInfoSistema manejador) {
    return std::exchange(gInfoSistema, std::move(manejador));
}

void MostrarInfoSistema() {
    if (gInfoSistema && gInfoSistema())
        return;
    Plataforma::MsgBox(
        QStringLiteral("La información del sistema no está disponible en este momento"),
        Plataforma::MB_OK, QCoreApplication::applicationName());
}

bool LeerValorRegistro(quint32, const QString&, const QString&, QString& Dato) {
    Dato.clear();
    return false;
}

} // namespace APIs
