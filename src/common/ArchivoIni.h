#pragma once

// One initialisation file held in memory: sections of "key=value" lines, read and written
// the way the settings and the system files need (sections and keys matched trimmed and
// without regard to case, first match wins, untouched lines left as they are).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

class ArchivoIni {
public:
    // Reads the bytes of a file as Decodificar does. CR LF, LF and lone CR all end a line.
    static ArchivoIni Desde(const QByteArray& bytes);
    // The file as written: UTF-8 without byte-order mark, the line ends the file had
    // (LF for a new file), a line end after the last line.
    QByteArray Bytes() const;

    // The value of the key, or nothing when the section or the key is missing.
    std::optional<QString> Leer(const QString& seccion, const QString& clave) const;
    // The same as a view into this file, valid while it lives unchanged.
    std::optional<QStringView> LeerVista(QStringView seccion, QStringView clave) const;
    // Replaces the value of the first matching key in place, or appends the key at the end of
    // its section, or appends the section at the end of the file. Line breaks in the value
    // must already be blanks (one line per key).
    void Escribir(const QString& seccion, const QString& clave, const QString& valor);

    // Lines read from the file (a measure of its size).
    qsizetype NumLineas() const { return numLineas; }

    static QString Normalizar(const QString& nombre) { return nombre.trimmed().toUpper(); }
    // The text of a file: its byte-order mark dropped, the rest UTF-8 when it is valid UTF-8,
    // else read by DecodificarMixto (files written on Windows), so one stray byte never
    // changes how the rest of the file, or the rest of its line, reads.
    static QString Decodificar(QByteArrayView bytes);
    // The well-formed UTF-8 sequences as UTF-8 and every other byte as Windows-1252: a line
    // that is valid UTF-8 reads as UTF-8, a line with no UTF-8 sequence as Windows-1252, and
    // a UTF-8 key keeps matching when its value holds a bad byte.
    static QString DecodificarMixto(QByteArrayView bytes);

private:
    // Names are looked up often (a check reads every key of a file of thousands of
    // sections): a plain FNV-1a hash over the characters of views, no copies.
    struct HashVista {
        size_t operator()(QStringView v) const noexcept {
            quint64 h = 14695981039346656037ull;
            for (const QChar c : v)
                h = (h ^ c.unicode()) * 1099511628211ull;
            return size_t(h);
        }
    };
    using Indice = std::unordered_map<QStringView, int, HashVista>;

    // Lines as read are views into texto (QString::fromRawData); a line that is written
    // gets strings of its own.
    struct Linea {
        QString texto; // the line as read, for lines that are not keys
        bool esClave = false;
        QString clave;      // trimmed, as written in the file
        QString valor;      // trimmed
        QStringView normal; // the key trimmed and upper-cased (in mayusculas or propios)
    };
    struct Seccion {
        QString cabecera; // the header line as read
        std::vector<Linea> lineas;
        std::vector<Linea> finales; // blank lines that close the section: new keys go before
        // Its keys' open-addressing table: tamTabla slots of tablas from tabla on, each the
        // first line with a key plus one (0: empty); at most half full.
        qsizetype tabla = 0;
        qsizetype tamTabla = 0;
        qsizetype claves = 0;
    };
    int BuscarClave(int seccion, QStringView normal) const;
    void Anadir(int seccion, Linea linea);
    // Keeps a name the indices look at (one that is not a view into mayusculas).
    QStringView Propio(QString nombre);

    // The text as read and its upper-case copy: the lines and the names in the indices look
    // into them, so they are never changed (copies of the file share them).
    QString texto;
    QString mayusculas;
    std::deque<QString> propios; // names written later, or that upper-casing lengthened

    std::vector<Linea> preambulo; // lines before the first section: never read by anyone
    std::vector<Seccion> secciones;
    Indice indice; // normalised section name -> first section with it
    // The sections' key tables side by side (a section's keys are looked up together, so
    // its table stays in the cache); no allocation per key.
    std::vector<quint32> tablas;
    bool crlf = false;
    qsizetype numLineas = 0;
};
