#include "common/ArchivoIni.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes keep
// their Latin-1 meaning so that no byte is lost.
constexpr char16_t kCp1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Trimmed and upper-cased into destino, reusing its memory: names made only of ASCII (nearly
// every key) need no allocation and give what QString::toUpper gives.
void NormalizarEn(QStringView nombre, QString& destino) {
    nombre = nombre.trimmed();
    for (const QChar c : nombre) {
        if (c.unicode() >= 128) {
            destino = nombre.toString().toUpper();
            return;
        }
    }
    destino.resize(nombre.size());
    QChar* d = destino.data();
    for (const QChar c : nombre) {
        const char16_t u = c.unicode();
        *d++ = QChar(u >= 'a' && u <= 'z' ? char16_t(u - 32) : u);
    }
}

// QString::toUpper of the whole text, with ASCII done in place and only the runs of other
// characters handed to Qt. Empty when some letter becomes more than one character (the
// caller then upper-cases each name by itself).
QString MayusculasAlineadas(const QString& texto) {
    QString r(texto.size(), Qt::Uninitialized);
    const QChar* o = texto.constData();
    QChar* d = r.data();
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t u = o[i].unicode();
        if (u < 128) {
            d[i] = QChar(u >= 'a' && u <= 'z' ? char16_t(u - 32) : u);
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && o[j].unicode() >= 128)
            ++j;
        const QString tramo = QStringView(o + i, j - i).toString().toUpper();
        if (tramo.size() != j - i)
            return QString();
        std::copy(tramo.constData(), tramo.constData() + tramo.size(), d + i);
        i = j;
    }
    return r;
}

QChar CaracterWindows1252(unsigned char b) {
    return b >= 0x80 && b < 0xA0 ? QChar(kCp1252[b - 0x80]) : QChar(b);
}

// The length of the well-formed UTF-8 sequence that starts at p (n bytes there), with its
// code point, or 0 when none starts there: Unicode's table of well-formed byte sequences, so
// overlong forms, encoded surrogates, code points past U+10FFFF and cut sequences are none.
int SecuenciaUtf8(const unsigned char* p, qsizetype n, char32_t& punto) {
    const unsigned char b = p[0];
    if (b < 0x80) {
        punto = b;
        return 1;
    }
    int largo = 0;
    unsigned char min = 0x80, max = 0xBF; // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        largo = 2;
        punto = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        largo = 3;
        punto = b & 0x0F;
        if (b == 0xE0)
            min = 0xA0;
        else if (b == 0xED)
            max = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        largo = 4;
        punto = b & 0x07;
        if (b == 0xF0)
            min = 0x90;
        else if (b == 0xF4)
            max = 0x8F;
    } else {
        return 0;
    }
    if (n < largo)
        return 0;
    for (int k = 1; k < largo; ++k) {
        const unsigned char c = p[k];
        if (k == 1 ? (c < min || c > max) : (c < 0x80 || c > 0xBF))
            return 0;
        punto = (punto << 6) | (c & 0x3F);
    }
    return largo;
}

const QString& Normalizado(QStringView nombre, int cual) {
    thread_local QString buffers[2];
    NormalizarEn(nombre, buffers[cual]);
    return buffers[cual];
}

} // namespace

QString ArchivoIni::DecodificarMixto(QByteArrayView bytes) {
    QString s;
    s.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        char32_t punto = 0;
        const int largo = SecuenciaUtf8(p + i, n - i, punto);
        if (largo == 0) {
            s.append(CaracterWindows1252(p[i]));
            ++i;
            continue;
        }
        if (punto >= 0x10000) {
            s.append(QChar::highSurrogate(punto));
            s.append(QChar::lowSurrogate(punto));
        } else {
            s.append(QChar(char16_t(punto)));
        }
        i += largo;
    }
    return s;
}

QString ArchivoIni::Decodificar(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    if (!utf8.hasError())
        return texto;
    // Only the bytes that begin no UTF-8 sequence read otherwise, so one stray byte (or one
    // line pasted from a Windows file) changes nothing around it: every line that is valid
    // UTF-8 reads as UTF-8, and line ends are ASCII in both encodings.
    return DecodificarMixto(bytes);
}

ArchivoIni ArchivoIni::Desde(const QByteArray& entrada) {
    QString texto = Decodificar(entrada);

    ArchivoIni ini;
    const qsizetype primerSalto = texto.indexOf(QLatin1Char('\n'));
    ini.crlf = primerSalto > 0 && texto.at(primerSalto - 1) == QLatin1Char('\r');
    if (texto.contains(QLatin1Char('\r'))) {
        texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    // Lines, keys and values are views into the text held by the file (no copy per line);
    // the names in the indices are views into its upper-case copy, when upper-casing keeps
    // every character in its place (it does unless a letter such as ß becomes two).
    ini.texto = std::move(texto);
    ini.mayusculas = MayusculasAlineadas(ini.texto);
    const bool alineado = ini.mayusculas.size() == ini.texto.size();
    const QChar* base = ini.texto.constData();
    const QChar* baseMayusculas = ini.mayusculas.constData();
    const auto vista = [](QStringView v) { return QString::fromRawData(v.data(), v.size()); };
    const auto normalizado = [&](QStringView v) {
        return alineado ? QStringView(baseMayusculas + (v.data() - base), v.size())
                        : ini.Propio(v.toString().toUpper());
    };

    const qsizetype total = ini.texto.size();
    for (qsizetype desde = 0; desde < total;) {
        qsizetype fin = ini.texto.indexOf(QLatin1Char('\n'), desde);
        if (fin < 0)
            fin = total;
        const QStringView linea(base + desde, fin - desde);
        desde = fin + 1;
        ++ini.numLineas;
        const QStringView recortada = linea.trimmed();
        if (recortada.startsWith(QLatin1Char('['))) {
            const qsizetype cierre = recortada.lastIndexOf(QLatin1Char(']'));
            const QStringView nombre =
                (cierre > 0 ? recortada.mid(1, cierre - 1) : recortada.mid(1)).trimmed();
            ini.secciones.push_back({vista(linea), {}, {}, 0, 0, 0});
            // Sections of a file tend to be alike: room for as many lines as the last one.
            if (ini.secciones.size() > 1)
                ini.secciones.back().lineas.reserve(
                    ini.secciones[ini.secciones.size() - 2].lineas.size());
            // A repeated section is never read: the first one wins.
            ini.indice.try_emplace(normalizado(nombre), int(ini.secciones.size()) - 1);
            continue;
        }
        Linea l;
        l.texto = vista(linea);
        const qsizetype igual = linea.indexOf(QLatin1Char('='));
        if (igual >= 0) {
            l.esClave = true;
            const QStringView c = linea.left(igual).trimmed();
            l.clave = vista(c);
            l.valor = vista(linea.mid(igual + 1).trimmed());
            l.normal = normalizado(c);
        }
        if (ini.secciones.empty()) {
            ini.preambulo.push_back(std::move(l));
            continue;
        }
        Seccion& sec = ini.secciones.back();
        if (recortada.isEmpty()) {
            sec.finales.push_back(std::move(l));
            continue;
        }
        const int n = int(ini.secciones.size()) - 1;
        for (auto& blanca : sec.finales)
            ini.Anadir(n, std::move(blanca));
        sec.finales.clear();
        ini.Anadir(n, std::move(l));
    }
    return ini;
}

int ArchivoIni::BuscarClave(int seccion, QStringView normal) const {
    const Seccion& sec = secciones[size_t(seccion)];
    if (sec.tamTabla == 0)
        return -1;
    const quint32* t = tablas.data() + sec.tabla;
    const size_t mascara = size_t(sec.tamTabla) - 1;
    for (size_t i = HashVista()(normal) & mascara;; i = (i + 1) & mascara) {
        if (t[i] == 0)
            return -1;
        if (sec.lineas[t[i] - 1].normal == normal)
            return int(t[i] - 1);
    }
}

void ArchivoIni::Anadir(int seccion, Linea linea) {
    Seccion& sec = secciones[size_t(seccion)];
    sec.lineas.push_back(std::move(linea));
    const Linea& l = sec.lineas.back();
    if (!l.esClave)
        return;
    if (2 * (sec.claves + 1) > sec.tamTabla) {
        // A larger table at the end of tablas (in place when it is already the last one).
        const std::vector<quint32> antigua(tablas.begin() + sec.tabla,
                                           tablas.begin() + sec.tabla + sec.tamTabla);
        if (sec.tabla + sec.tamTabla != qsizetype(tablas.size()) || sec.tamTabla == 0)
            sec.tabla = qsizetype(tablas.size());
        sec.tamTabla = std::max<qsizetype>(16, sec.tamTabla * 2);
        tablas.resize(size_t(sec.tabla + sec.tamTabla));
        std::fill(tablas.begin() + sec.tabla, tablas.end(), 0u);
        const size_t mascara = size_t(sec.tamTabla) - 1;
        for (const quint32 e : antigua) {
            if (e == 0)
                continue;
            size_t i = HashVista()(sec.lineas[e - 1].normal) & mascara;
            while (tablas[size_t(sec.tabla) + i] != 0)
                i = (i + 1) & mascara;
            tablas[size_t(sec.tabla) + i] = e;
        }
    }
    quint32* t = tablas.data() + sec.tabla;
    const size_t mascara = size_t(sec.tamTabla) - 1;
    size_t i = HashVista()(l.normal) & mascara;
    for (; t[i] != 0; i = (i + 1) & mascara)
        if (sec.lineas[t[i] - 1].normal == l.normal)
            return; // a later duplicate is never read: the first one is the key
    t[i] = quint32(sec.lineas.size());
    ++sec.claves;
}

QStringView ArchivoIni::Propio(QString nombre) {
    propios.push_back(std::move(nombre));
    return propios.back();
}

std::optional<QStringView> ArchivoIni::LeerVista(QStringView seccion, QStringView clave) const {
    const auto s = indice.find(QStringView(Normalizado(seccion, 0)));
    if (s == indice.end())
        return std::nullopt;
    const int c = BuscarClave(s->second, Normalizado(clave, 1));
    if (c < 0)
        return std::nullopt;
    return QStringView(secciones[size_t(s->second)].lineas[size_t(c)].valor);
}

std::optional<QString> ArchivoIni::Leer(const QString& seccion, const QString& clave) const {
    // A copy of its own: the value may be a view into this file's text.
    const std::optional<QStringView> v = LeerVista(seccion, clave);
    return v ? std::optional<QString>(v->toString()) : std::nullopt;
}

void ArchivoIni::Escribir(const QString& seccion, const QString& clave, const QString& valor) {
    auto s = indice.find(QStringView(Normalizado(seccion, 0)));
    if (s == indice.end()) {
        secciones.push_back(
            {QLatin1Char('[') + seccion.trimmed() + QLatin1Char(']'), {}, {}, 0, 0, 0});
        s = indice.try_emplace(Propio(Normalizar(seccion)), int(secciones.size()) - 1).first;
    }
    const int n = s->second;
    const QString v = valor.trimmed();
    const int c = BuscarClave(n, Normalizado(clave, 1));
    if (c >= 0) {
        Linea& l = secciones[size_t(n)].lineas[size_t(c)];
        l.valor = v;
        l.texto = l.clave + QLatin1Char('=') + v;
        return;
    }
    Linea nueva;
    nueva.esClave = true;
    nueva.clave = clave.trimmed();
    nueva.valor = v;
    nueva.texto = nueva.clave + QLatin1Char('=') + v;
    nueva.normal = Propio(Normalizar(clave));
    Anadir(n, std::move(nueva));
}

QByteArray ArchivoIni::Bytes() const {
    const QLatin1String fin(crlf ? "\r\n" : "\n");
    QString texto;
    texto.reserve(this->texto.size() + 1024);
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
