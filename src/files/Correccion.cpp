#include "files/Correccion.h"

#include "common/APIs.h"
#include "common/ArchivoIni.h"
#include "common/Utilities.h"

#include <QFileInfo>

#include <array>
#include <utility>

namespace Correccion {

namespace {

// A text cut at its line ends (CR LF, LF or a lone CR): one more line than ends, the last one
// what follows the last end (empty when the text ends with one).
struct Lineas {
    QList<QStringView> lineas;
    QList<QStringView> fines;
};

Lineas Partir(QStringView texto) {
    Lineas l;
    qsizetype desde = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] != QLatin1Char('\n') && texto[i] != QLatin1Char('\r'))
            continue;
        const qsizetype largo =
            texto[i] == QLatin1Char('\r') && texto.sliced(i + 1).startsWith(QLatin1Char('\n')) ? 2
                                                                                               : 1;
        l.lineas.append(texto.sliced(desde, i - desde));
        l.fines.append(texto.sliced(i, largo));
        i += largo - 1;
        desde = i + 1;
    }
    l.lineas.append(texto.sliced(desde));
    return l;
}

// What laying out a line costs the text box, counted in characters of plain Latin text (the
// weights come from timing the box): a mark, a character of another script and a control or
// format character (a tab, a direction mark) take longer to shape and draw than a letter, and
// each change of script or of writing direction starts a run that is shaped on its own.
constexpr qsizetype PesoMarca = 6, PesoOtraEscritura = 3, PesoControl = 5, PesoCorte = 10;

// The cost of the line, or more than LineaMaxima as soon as it goes past it or has more than
// MarcasSeguidas marks in a row.
qsizetype PesoDeLinea(QStringView linea) {
    qsizetype peso = 0;
    int marcas = 0;
    QChar::Script escritura = QChar::Script_Common; // of the last letter that has one of its own
    QChar::Direction sentido = QChar::DirON;        // of the last strong character
    for (qsizetype i = 0; i < linea.size() && peso <= LineaMaxima;) {
        char32_t c = linea[i].unicode();
        qsizetype p = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < linea.size() && linea[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(linea[i], linea[i + 1]);
            p = 2;
        }
        i += p;
        marcas = QChar::isMark(c) ? marcas + 1 : 0;
        if (marcas > MarcasSeguidas)
            return LineaMaxima + 1;
        if (marcas > 0)
            p = PesoMarca;
        const QChar::Category categoria = QChar::category(c);
        if (categoria == QChar::Other_Control || categoria == QChar::Other_Format)
            p = PesoControl;
        bool corte = false;
        const QChar::Script s = QChar::script(c);
        if (s != QChar::Script_Common && s != QChar::Script_Inherited) {
            if (s != QChar::Script_Latin)
                p = std::max(p, PesoOtraEscritura);
            corte = escritura != QChar::Script_Common && escritura != s;
            escritura = s;
        }
        switch (const QChar::Direction d = QChar::direction(c)) {
        case QChar::DirAL:
        case QChar::DirR:
        case QChar::DirL: {
            const QChar::Direction fuerte = d == QChar::DirL ? QChar::DirL : QChar::DirR;
            corte = corte || (sentido != QChar::DirON && sentido != fuerte);
            sentido = fuerte;
            break;
        }
        case QChar::DirLRE:
        case QChar::DirRLE:
        case QChar::DirLRO:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            corte = true;
            break;
        default:
            break;
        }
        peso += p + (corte ? PesoCorte : 0);
    }
    return peso;
}

// Whether every line is within LineaMaxima and every screen of lines within PantallaMaxima: a
// page down lays out a screen of lines at once.
bool SeMuestraEnSeguida(QStringView texto) {
    std::array<qsizetype, LineasPorPantalla> pantalla{};
    qsizetype enPantalla = 0, n = 0;
    for (const QStringView linea : Partir(texto).lineas) {
        const qsizetype peso = PesoDeLinea(linea);
        if (peso > LineaMaxima)
            return false;
        enPantalla += peso - std::exchange(pantalla[n++ % LineasPorPantalla], peso);
        if (enPantalla > PantallaMaxima)
            return false;
    }
    return true;
}

// The corrected text with the line ends of the file it replaces. The lines before and after
// the part the user changed keep the ends they had, and so do changed lines while their count
// is the file's; a line the user added takes the end most lines of the file have.
QString ConFinesDelArchivo(QStringView original, QStringView corregido) {
    const Lineas o = Partir(original);
    const Lineas n = Partir(corregido);
    QStringView usual = u"\n";
    qsizetype vecesUsual = 0;
    for (const QStringView fin : {QStringView(u"\r\n"), QStringView(u"\n"), QStringView(u"\r")}) {
        const qsizetype veces = o.fines.count(fin);
        if (veces > vecesUsual) {
            usual = fin;
            vecesUsual = veces;
        }
    }
    const qsizetype no = o.lineas.size(), nn = n.lineas.size();
    const qsizetype comunes = std::min(no, nn);
    qsizetype antes = 0;
    while (antes < comunes && o.lineas[antes] == n.lineas[antes])
        ++antes;
    qsizetype despues = 0;
    while (despues < comunes - antes && o.lineas[no - 1 - despues] == n.lineas[nn - 1 - despues])
        ++despues;

    QString r;
    r.reserve(corregido.size() + n.fines.size());
    for (qsizetype k = 0; k < nn; ++k) {
        r += n.lineas[k];
        if (k == nn - 1)
            break;
        // The line of the file that line k stands for, if any.
        qsizetype enArchivo = -1;
        if (k < antes || no == nn)
            enArchivo = k;
        else if (k >= nn - despues)
            enArchivo = k - nn + no;
        r += enArchivo >= 0 && enArchivo < o.fines.size() ? o.fines[enArchivo] : usual;
    }
    return r;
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
    // A file too large for the box is refused before its text is decoded and measured.
    if (l.Bytes.size() > ArchivoMaximo) {
        l.Estado = CORRECCION_ARCHIVO_LARGO;
        return l;
    }
    QString texto = ArchivoIni::Decodificar(l.Bytes);
    if (SeMuestraEnSeguida(texto)) {
        l.Estado = CORRECCION_POSIBLE;
        l.Texto = std::move(texto);
    } else {
        l.Estado = CORRECCION_LINEA_LARGA;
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
               QStringLiteral(" tiene líneas demasiado largas o complejas para mostrarlas con "
                              "rapidez") +
               enUnEditor +
               QStringLiteral(" (Esta ventana muestra líneas de hasta 10.000 caracteres, y de "
                              "hasta 2.500 de media en 40 líneas seguidas; los acentos "
                              "combinados, los caracteres de control y los cambios de alfabeto "
                              "o de sentido de escritura cuentan como varios caracteres.)");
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
    // Only what the user changed differs from the file: its line ends and its byte-order mark
    // stay.
    const QByteArray marca = "\xEF\xBB\xBF";
    const QByteArray datos = (Leidos.startsWith(marca) ? marca : QByteArray()) +
                             ConFinesDelArchivo(ArchivoIni::Decodificar(Leidos), Texto).toUtf8();
    // The file is compared once the new text is whole on disk, right before the rename, so a
    // save by another program while the text was being written is seen. What another program
    // saves between this comparison and the rename (a few system calls) is still replaced.
    bool cambiado = false;
    const bool escrito = APIs::GuardarArchivo(Fichero, datos, [&] {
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
