#include "files/Correccion.h"

#include "common/APIs.h"
#include "common/ArchivoIni.h"
#include "common/Utilities.h"
#include "files/DiferenciaLineas.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace Correccion {

namespace {

// A text cut at its line ends (CR LF, LF or a lone CR): one more line than ends, the last one
// what follows the last end (empty when the text ends with one). The same cut serves the
// decoded text and the file's bytes, whose line ends are the same ASCII bytes.
inline char16_t Unidad(QChar c) {
    return c.unicode();
}
inline char16_t Unidad(char c) {
    return char16_t(static_cast<unsigned char>(c));
}

template <typename Texto> struct Cortes {
    QList<Texto> lineas;
    QList<Texto> fines;
};

template <typename Texto> Cortes<Texto> Partir(Texto texto) {
    Cortes<Texto> l;
    qsizetype desde = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = Unidad(texto[i]);
        if (c != u'\n' && c != u'\r')
            continue;
        const qsizetype largo =
            c == u'\r' && i + 1 < texto.size() && Unidad(texto[i + 1]) == u'\n' ? 2 : 1;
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

// Where the text box breaks a line of the file that is no line end there: a Qt text document
// starts a new paragraph at U+2029, U+FDD0 and U+FDD1 and breaks the line at U+2028.
constexpr char16_t SaltosDeLaCaja[] = {0x2028, 0x2029, 0xFDD0, 0xFDD1};
// The signs the box shows for them, in the same order, each by order of preference: the first
// one the file's text does not hold stands for its character, so that the sign, kept or typed,
// always means that character. Each is a symbol the box's fonts draw.
constexpr char16_t Signos[][2] = {
    {0x21B5, 0x23CE}, // ↵ ⏎ for the line separator
    {0x204B, 0x2761}, // ⁋ ❡ for the paragraph separator
    {0x2B1A, 0x25C8}, // ⬚ ◈ for U+FDD0
    {0x2327, 0x2756}, // ⌧ ❖ for U+FDD1
};
// Where a text holds every sign of a character, the first code point from the private use planes
// on, through the other planes past the first, that it does not hold stands for it: a text of
// less than 4 MB cannot hold them all.
constexpr char32_t PrimerPrivado = 0xF0000, PrimerSuplementario = 0x10000, Ultimo = 0x10FFFF;

// The sign that stands for each of the characters in a text, 0 for those it does not hold.
using Sustitucion = std::array<char32_t, std::size(SaltosDeLaCaja)>;

Sustitucion SustitucionDe(QStringView texto) {
    Sustitucion s{};
    QSet<char32_t> privados;
    bool privadosVistos = false;
    for (size_t i = 0; i < std::size(SaltosDeLaCaja); ++i) {
        if (!texto.contains(QChar(SaltosDeLaCaja[i])))
            continue;
        for (const char16_t signo : Signos[i])
            if (!texto.contains(QChar(signo))) {
                s[i] = signo;
                break;
            }
        if (s[i] != 0)
            continue;
        if (!privadosVistos) {
            for (const char32_t c : texto.toUcs4())
                if (c >= PrimerSuplementario)
                    privados.insert(c);
            privadosVistos = true;
        }
        const auto libre = [&](char32_t c) {
            return !privados.contains(c) && std::find(s.begin(), s.end(), c) == s.end();
        };
        char32_t c = PrimerPrivado;
        for (char32_t vistos = 0; !libre(c) && vistos <= Ultimo - PrimerSuplementario; ++vistos)
            c = c == Ultimo ? PrimerSuplementario : c + 1;
        // None free, in a text far larger than the box is given: the box breaks the line there.
        s[i] = libre(c) ? c : 0;
    }
    return s;
}

// The text with each character of De replaced by the one in the same place in A.
bool Vacia(const Sustitucion& s) {
    return std::all_of(s.begin(), s.end(), [](char32_t c) { return c == 0; });
}

QString Sustituir(QStringView texto, const Sustitucion& De, const Sustitucion& A) {
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size();) {
        char32_t c = texto[i].unicode();
        qsizetype p = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(texto[i], texto[i + 1]);
            p = 2;
        }
        const auto it = c != 0 ? std::find(De.begin(), De.end(), c) : De.end();
        if (it != De.end()) {
            const char32_t a = A[size_t(it - De.begin())];
            r += QStringView(QChar::fromUcs4(a));
        } else {
            r += texto.sliced(i, p);
        }
        i += p;
    }
    return r;
}

Sustitucion Caracteres(const Sustitucion& s) {
    Sustitucion c{};
    for (size_t i = 0; i < s.size(); ++i)
        c[i] = s[i] != 0 ? SaltosDeLaCaja[i] : 0;
    return c;
}

// The corrected text as the file is to hold it, one line of the file for each line of the box.
// The lines the user did not change, wherever they now stand, are written as they were read: their
// bytes and their line end. A changed line keeps the end of the line it replaces while the user
// replaced as many lines as there were; a line the user added takes the end most lines of the
// file have.
QByteArray ConFinesDelArchivo(QByteArrayView bytes, QStringView texto, QStringView corregido) {
    const Cortes<QByteArrayView> b = Partir(bytes);
    const Cortes<QStringView> t = Partir(texto);
    // Each line's bytes are used only where they cut as the text does (they always do: line
    // ends are single ASCII bytes in every encoding the files are read in).
    const bool conBytes = b.lineas.size() == t.lineas.size();
    QByteArray usual = "\n";
    qsizetype vecesUsual = 0;
    for (const QStringView fin : {QStringView(u"\r\n"), QStringView(u"\n"), QStringView(u"\r")}) {
        const qsizetype veces = t.fines.count(fin);
        if (veces > vecesUsual) {
            usual = fin.toLatin1();
            vecesUsual = veces;
        }
    }
    const QList<QStringView> nuevas = Partir(corregido).lineas;
    const qsizetype nn = nuevas.size(), nv = t.lineas.size();
    const QList<qsizetype> conservada = DiferenciaLineas::Conservadas(t.lineas, nuevas);

    // For each new line, the line of the file it stands for: the one it keeps, or in a run of
    // changed lines as long as the run it replaces, the one in its place.
    QList<qsizetype> en(nn, -1);
    for (qsizetype k = 0; k < nn;) {
        if (conservada[k] >= 0) {
            en[k] = conservada[k];
            ++k;
            continue;
        }
        qsizetype fin = k;
        while (fin < nn && conservada[fin] < 0)
            ++fin;
        const qsizetype antes = k > 0 ? conservada[k - 1] : -1;
        const qsizetype despues = fin < nn ? conservada[fin] : nv;
        if (despues - antes - 1 == fin - k)
            for (qsizetype j = k; j < fin; ++j)
                en[j] = antes + 1 + (j - k);
        k = fin;
    }

    QByteArray r;
    r.reserve(bytes.size() + corregido.size() / 4);
    for (qsizetype k = 0; k < nn; ++k) {
        const qsizetype o = conservada[k];
        if (o >= 0 && conBytes)
            r += b.lineas[o];
        else
            r += nuevas[k].toUtf8();
        if (k + 1 == nn)
            break;
        // What follows line k: its line's end, where it has one.
        const QByteArray fin =
            en[k] >= 0 && en[k] < t.fines.size() ? t.fines[en[k]].toLatin1() : usual;
        // A lone CR right before an LF (an empty line whose neighbours changed) would read as
        // one line end and lose the empty line: the CR becomes CR LF.
        if (fin.startsWith('\n') && r.endsWith('\r'))
            r += '\n';
        r += fin;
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
    QString texto = ComoLoMuestraLaCaja(l.Bytes);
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

bool CortaLaCaja(QChar c) {
    return std::find(std::begin(SaltosDeLaCaja), std::end(SaltosDeLaCaja), c.unicode()) !=
           std::end(SaltosDeLaCaja);
}

QString LineasDeLaCaja(QString Crudo) {
    for (QChar& c : Crudo)
        if (CortaLaCaja(c))
            c = QLatin1Char('\n');
    return Crudo;
}

QString ComoLoMuestraLaCaja(const QByteArray& Leidos) {
    QString texto = ArchivoIni::Decodificar(Leidos);
    const Sustitucion signos = SustitucionDe(texto);
    return Vacia(signos) ? texto : Sustituir(texto, Caracteres(signos), signos);
}

QByteArray Corregido(const QByteArray& Leidos, QStringView Texto) {
    const QByteArrayView marca = "\xEF\xBB\xBF";
    const bool conMarca = Leidos.startsWith(marca);
    const QByteArrayView bytes = QByteArrayView(Leidos).sliced(conMarca ? marca.size() : 0);
    const QString texto = ArchivoIni::Decodificar(Leidos);
    const Sustitucion signos = SustitucionDe(texto);
    // A file without the characters the box breaks a line at is given to it as it reads.
    const QString corregido =
        Vacia(signos) ? QString() : Sustituir(Texto, signos, Caracteres(signos));
    return (conMarca ? marca.toByteArray() : QByteArray()) +
           ConFinesDelArchivo(bytes, texto, Vacia(signos) ? Texto : QStringView(corregido));
}

ResultadoGuardado Guardar(const QString& Fichero, const QByteArray& Leidos, const QString& Texto,
                          const std::function<void()>& TrasEscribir) {
    // Only what the user changed differs from the file: its line ends and its byte-order mark
    // stay.
    const QByteArray datos = Corregido(Leidos, Texto);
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
