#pragma once

// One initialisation file held in memory: sections of "key=value" lines, read and written
// the way the settings and the system files need (sections and keys matched trimmed and
// without regard to case, first match wins, untouched lines left as they are).

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

class ArchivoIni {
public:
    // Decodes the bytes of a file: UTF-8 (with or without byte-order mark) when they are
    // valid UTF-8, otherwise Windows-1252. CR LF, LF and lone CR all end a line.
    static ArchivoIni Desde(const QByteArray& bytes);
    // The file as written: UTF-8 without byte-order mark, the line ends the file had
    // (LF for a new file), a line end after the last line.
    QByteArray Bytes() const;

    // The value of the key, or nothing when the section or the key is missing.
    std::optional<QString> Leer(const QString& seccion, const QString& clave) const;
    // Replaces the value of the first matching key in place, or appends the key at the end of
    // its section, or appends the section at the end of the file. Line breaks in the value
    // must already be blanks (one line per key).
    void Escribir(const QString& seccion, const QString& clave, const QString& valor);

    static QString Normalizar(const QString& nombre) { return nombre.trimmed().toUpper(); }
    static QString DecodificarWindows1252(const QByteArray& bytes);

private:
    struct Linea {
        QString texto; // the line as read, for lines that are not keys
        bool esClave = false;
        QString clave; // trimmed, as written in the file
        QString valor; // trimmed
    };
    struct Seccion {
        QString cabecera; // the header line as read
        std::vector<Linea> lineas;
        std::vector<Linea> finales; // blank lines that close the section: new keys go before
        QHash<QString, int> indice; // normalised key -> first line with it
    };
    void Anadir(Seccion& s, Linea linea);

    std::vector<Linea> preambulo; // lines before the first section: never read by anyone
    std::vector<Seccion> secciones;
    QHash<QString, int> indice; // normalised section name -> first section with it
    bool crlf = false;
};
