#include "common/ArchivoIni.h"

#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes keep
// their Latin-1 meaning so that no byte is lost.
constexpr char16_t kCp1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The name between the brackets of a header line ("[ E0 ]" -> "E0"), or nothing.
std::optional<QString> NombreSeccion(const QString& linea) {
    const QString t = linea.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype fin = t.lastIndexOf(QLatin1Char(']'));
    return (fin > 0 ? t.mid(1, fin - 1) : t.mid(1)).trimmed();
}

} // namespace

QString ArchivoIni::DecodificarWindows1252(const QByteArray& bytes) {
    QString s;
    s.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        s.append(b >= 0x80 && b < 0xA0 ? QChar(kCp1252[b - 0x80]) : QChar(b));
    }
    return s;
}

ArchivoIni ArchivoIni::Desde(const QByteArray& entrada) {
    QByteArray bytes = entrada;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError())
        texto = DecodificarWindows1252(bytes);

    ArchivoIni ini;
    const qsizetype primerSalto = texto.indexOf(QLatin1Char('\n'));
    ini.crlf = primerSalto > 0 && texto.at(primerSalto - 1) == QLatin1Char('\r');
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QList<QStringView> lineas = QStringView(texto).split(QLatin1Char('\n'));
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast(); // the line end after the last line starts no line of its own

    for (const QStringView vista : lineas) {
        const QString linea = vista.toString();
        if (const auto nombre = NombreSeccion(linea)) {
            ini.secciones.push_back({linea, {}, {}, {}});
            const QString n = Normalizar(*nombre);
            if (!ini.indice.contains(n)) // a repeated section is never read: the first one wins
                ini.indice.insert(n, int(ini.secciones.size()) - 1);
            continue;
        }
        Linea l;
        l.texto = linea;
        const qsizetype igual = linea.indexOf(QLatin1Char('='));
        if (igual >= 0) {
            l.esClave = true;
            l.clave = linea.left(igual).trimmed();
            l.valor = linea.mid(igual + 1).trimmed();
        }
        if (ini.secciones.empty()) {
            ini.preambulo.push_back(std::move(l));
            continue;
        }
        Seccion& sec = ini.secciones.back();
        if (linea.trimmed().isEmpty()) {
            sec.finales.push_back(std::move(l));
            continue;
        }
        for (auto& blanca : sec.finales)
            ini.Anadir(sec, std::move(blanca));
        sec.finales.clear();
        ini.Anadir(sec, std::move(l));
    }
    return ini;
}

void ArchivoIni::Anadir(Seccion& s, Linea linea) {
    if (linea.esClave) {
        // insert() would let a later duplicate win; the first one is the key.
        const QString n = Normalizar(linea.clave);
        if (!s.indice.contains(n))
            s.indice.insert(n, int(s.lineas.size()));
    }
    s.lineas.push_back(std::move(linea));
}

std::optional<QString> ArchivoIni::Leer(const QString& seccion, const QString& clave) const {
    const auto s = indice.constFind(Normalizar(seccion));
    if (s == indice.constEnd())
        return std::nullopt;
    const Seccion& sec = secciones[size_t(*s)];
    const auto c = sec.indice.constFind(Normalizar(clave));
    if (c == sec.indice.constEnd())
        return std::nullopt;
    return sec.lineas[size_t(*c)].valor;
}

void ArchivoIni::Escribir(const QString& seccion, const QString& clave, const QString& valor) {
    const QString nombreSeccion = Normalizar(seccion);
    auto s = indice.constFind(nombreSeccion);
    if (s == indice.constEnd()) {
        secciones.push_back({QLatin1Char('[') + seccion.trimmed() + QLatin1Char(']'), {}, {}, {}});
        s = indice.insert(nombreSeccion, int(secciones.size()) - 1);
    }
    Seccion& sec = secciones[size_t(*s)];
    const QString v = valor.trimmed();
    const auto c = sec.indice.constFind(Normalizar(clave));
    if (c != sec.indice.constEnd()) {
        Linea& l = sec.lineas[size_t(*c)];
        l.valor = v;
        l.texto = l.clave + QLatin1Char('=') + v;
        return;
    }
    Linea nueva;
    nueva.esClave = true;
    nueva.clave = clave.trimmed();
    nueva.valor = v;
    nueva.texto = nueva.clave + QLatin1Char('=') + v;
    Anadir(sec, std::move(nueva));
}

QByteArray ArchivoIni::Bytes() const {
    const QLatin1String fin(crlf ? "\r\n" : "\n");
    QString texto;
    for (const auto& l : preambulo)
        texto += l.texto + fin;
    for (const auto& s : secciones) {
        texto += s.cabecera + fin;
        for (const auto& l : s.lineas)
            texto += l.texto + fin;
        for (const auto& l : s.finales)
            texto += l.texto + fin;
    }
    return texto.toUtf8();
}
