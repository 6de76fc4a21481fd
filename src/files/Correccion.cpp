#include "files/Correccion.h"

#include "common/APIs.h"
#include "common/ArchivoIni.h"
#include "common/Utilities.h"

#include <QFileInfo>

namespace Correccion {

namespace {

qsizetype LineaMasLarga(const QString& texto) {
    qsizetype mayor = 0, largo = 0;
    for (const QChar c : texto) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            largo = 0;
        } else if (++largo > mayor) {
            mayor = largo;
        }
    }
    return mayor;
}

} // namespace

Lectura LeerParaCorregir(const QString& Fichero) {
    Lectura l;
    switch (Utilities::LeerArchivo(Fichero, l.Bytes)) {
    case Utilities::LECTURA_CORRECTA:
        break;
    case Utilities::LECTURA_DEMASIADO_GRANDE:
        l.Estado = CORRECCION_DEMASIADO_GRANDE;
        return l;
    default:
        l.Estado = CORRECCION_ILEGIBLE;
        return l;
    }
    QString texto = ArchivoIni::Decodificar(l.Bytes);
    if (LineaMasLarga(texto) > LineaMaxima)
        l.Estado = CORRECCION_LINEA_LARGA;
    else if (l.Bytes.size() > ArchivoMaximo)
        l.Estado = CORRECCION_ARCHIVO_LARGO;
    else {
        l.Estado = CORRECCION_POSIBLE;
        l.Texto = std::move(texto);
    }
    return l;
}

QString MotivoSinCorreccion(Resultado Estado, const QString& Fichero) {
    const QString enUnEditor = QStringLiteral(
        " y no se puede corregir en esta ventana; corríjalo con un editor de textos.");
    switch (Estado) {
    case CORRECCION_POSIBLE:
        return QString();
    case CORRECCION_DEMASIADO_GRANDE:
        return Utilities::MensajeDemasiadoGrande(Fichero);
    case CORRECCION_LINEA_LARGA:
        return QStringLiteral("El archivo ") + Fichero +
               QStringLiteral(" tiene líneas de más de 10.000 caracteres") + enUnEditor;
    case CORRECCION_ARCHIVO_LARGO:
        return QStringLiteral("El archivo ") + Fichero + QStringLiteral(" ocupa más de 2 MB") +
               enUnEditor;
    case CORRECCION_ILEGIBLE:
        break;
    }
    return QStringLiteral("No se puede leer el archivo ") + Fichero +
           QStringLiteral(" y no es posible corregirlo.");
}

ResultadoGuardado Guardar(const QString& Fichero, const QByteArray& Leidos, const QString& Texto,
                          const std::function<void()>& TrasEscribir) {
    // The file is compared once the new text is whole on disk, right before the rename, so a
    // save by another program while the text was being written is seen. What another program
    // saves between this comparison and the rename (a few system calls) is still replaced.
    bool cambiado = false;
    const bool escrito = APIs::GuardarArchivo(Fichero, Texto.toUtf8(), [&] {
        if (TrasEscribir)
            TrasEscribir();
        // A file that is gone (its folder removed and made again, say) is written anew: that
        // replaces nothing of anyone's.
        const QFileInfo info(Fichero);
        if (!info.exists() && !info.isSymLink())
            return true;
        QByteArray ahora;
        cambiado = Utilities::LeerArchivo(Fichero, ahora) != Utilities::LECTURA_CORRECTA ||
                   ahora != Leidos;
        return !cambiado;
    });
    if (cambiado)
        return ARCHIVO_CAMBIADO;
    return escrito ? GUARDADO : GUARDADO_FALLIDO;
}

QString MensajeArchivoCambiado(const QString& Fichero) {
    return QStringLiteral("El archivo ") + Fichero +
           QStringLiteral(" ha cambiado desde que se abrió para corregirlo, o ya no se puede "
                          "leer, y no se sobrescribe. El texto corregido se conserva en la "
                          "ventana.");
}

} // namespace Correccion
