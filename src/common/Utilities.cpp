#include "common/Utilities.h"

#include "common/Plataforma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Utilities {

namespace {

SondaCarpeta gSonda;

int SondaReal(const QString& carpeta) {
    struct stat st {};
    if (::stat(QFile::encodeName(carpeta).constData(), &st) != 0)
        return errno;
    return 0;
}

// The failures of a device that is not there right now (a removed medium, a network folder
// that dropped), as opposed to a path that simply does not exist.
bool DispositivoInaccesible(int error) {
    switch (error) {
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ESTALE:
    case ENOTCONN:
    case EHOSTDOWN:
    case ETIMEDOUT:
        return true;
    default:
        return false;
    }
}

} // namespace

SondaCarpeta InstalarSondaCarpeta(SondaCarpeta sonda) {
    return std::exchange(gSonda, std::move(sonda));
}

bool ExisteArchivo(const QString& Ruta, bool Avisar) {
    // A path that ends in "/" names a folder, never a file.
    if (Ruta.isEmpty() || Ruta.endsWith(QLatin1Char('/')))
        return false;
    const qsizetype barra = Ruta.lastIndexOf(QLatin1Char('/'));
    const QString nombre = Ruta.mid(barra + 1).toUpper();
    if (nombre.contains(QLatin1Char('*')) || nombre.contains(QLatin1Char('?')))
        return false;
    const QString carpeta = barra < 0 ? QStringLiteral(".") : Ruta.left(barra + 1);

    for (;;) {
        const int error = gSonda ? gSonda(carpeta) : SondaReal(carpeta);
        if (error == 0)
            break;
        if (!Avisar || !DispositivoInaccesible(error))
            return false;
        const QString texto = QStringLiteral("No se puede tener acceso a ") + carpeta +
                              QStringLiteral("\r\nCompruebe que el dispositivo está disponible");
        if (Plataforma::MsgBox(texto, Plataforma::MB_REINTENTAR_CANCELAR | Plataforma::MB_CRITICO,
                               QStringLiteral("Explorando")) != Plataforma::RES_REINTENTAR)
            return false;
    }

    // The usual case costs one look at the path; only a name in other capitals needs the
    // folder listed.
    const QFileInfo directo(Ruta);
    if (directo.fileName().toUpper() == nombre && EsArchivoNormal(Ruta))
        return true;
    // Devices, FIFOs and links are listed too, so each name that matches is looked at.
    const QStringList archivos =
        QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString& a : archivos)
        if (a.toUpper() == nombre && EsArchivoNormal(QDir(carpeta).filePath(a)))
            return true;
    return false;
}

bool EsArchivoNormal(const QString& Ruta) {
    struct stat st {};
    return !Ruta.isEmpty() && ::stat(QFile::encodeName(Ruta).constData(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

ResultadoLectura LeerArchivo(const QString& Ruta, QByteArray& Datos) {
    Datos.clear();
    if (!EsArchivoNormal(Ruta))
        return LECTURA_NO_ES_ARCHIVO;
    // Non-blocking, so a FIFO put in place of the file after the look above cannot hang
    // the open; the type is checked again on what was opened.
    const int fd = ::open(QFile::encodeName(Ruta).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return LECTURA_FALLIDA;
    struct stat st {};
    ResultadoLectura r = LECTURA_CORRECTA;
    if (::fstat(fd, &st) != 0)
        r = LECTURA_FALLIDA;
    else if (!S_ISREG(st.st_mode))
        r = LECTURA_NO_ES_ARCHIVO;
    else if (st.st_size > TamanoMaximoArchivo)
        r = LECTURA_DEMASIADO_GRANDE;
    if (r == LECTURA_CORRECTA) {
        // One byte more than the limit tells a file that grew past it while being read.
        Datos.resize(qsizetype(st.st_size) + 1);
        qint64 leidos = 0;
        for (;;) {
            if (leidos == Datos.size()) {
                if (Datos.size() > TamanoMaximoArchivo) {
                    r = LECTURA_DEMASIADO_GRANDE;
                    break;
                }
                Datos.resize(
                    qsizetype(std::min<qint64>(TamanoMaximoArchivo + 1, Datos.size() * 2 + 4096)));
            }
            const ssize_t n = ::read(fd, Datos.data() + leidos, size_t(Datos.size() - leidos));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                r = LECTURA_FALLIDA;
                break;
            }
            if (n == 0)
                break;
            leidos += n;
        }
        Datos.resize(r == LECTURA_CORRECTA ? qsizetype(leidos) : 0);
    }
    ::close(fd);
    return r;
}

QString MensajeDemasiadoGrande(const QString& Ruta) {
    return QStringLiteral("El archivo ") + Ruta +
           QStringLiteral(" ocupa más de 64 MB y no se puede abrir.");
}

QString AbreviarRuta(const QString& Ruta) {
    const qsizetype a = Ruta.indexOf(QLatin1Char('/'));
    if (a < 0)
        return Ruta;
    qsizetype b = Ruta.indexOf(QLatin1Char('/'), a + 1);
    if (b < 0)
        b = a;
    const qsizetype n = Ruta.size() > 1 ? Ruta.lastIndexOf(QLatin1Char('/'), -2) : a;
    if (n > b)
        return Ruta.left(b + 1) + QStringLiteral(" ... ") + Ruta.mid(n);
    return Ruta;
}

void DescomponerRuta(const QString& Ruta, QString& Carpeta, QString& Archivo, QString& Extension) {
    if (Ruta.isEmpty())
        return;
    const qsizetype n = Ruta.lastIndexOf(QLatin1Char('/'));
    Carpeta = Ruta.left(n + 1);
    Archivo = Ruta.mid(n + 1);
    Extension = Archivo.right(3);
}

QString NombreSinExtension(const QString& Ruta) {
    QString carpeta, archivo, extension;
    DescomponerRuta(Ruta, carpeta, archivo, extension);
    const qsizetype punto = archivo.lastIndexOf(QLatin1Char('.'));
    return punto < 0 ? archivo : archivo.left(punto);
}

QString RutaCopiaSeguridad(const QString& Ruta) {
    const QString carpeta = Plataforma::CarpetaPrograma() + QStringLiteral("/COPSEG");
    QDir().mkpath(carpeta);
    return carpeta + QLatin1Char('/') + NombreSinExtension(Ruta) + QStringLiteral(".BAK");
}

void Esperar(int Segundos) {
    if (Segundos > 0)
        Plataforma::EsperarSegundos(Segundos);
}

} // namespace Utilities
