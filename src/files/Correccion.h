#pragma once

// The text of a system file that the analysis window offers for correction, and its save.
// The window shows only a text it read whole, and only one its text box shows at once (a box
// that lays out a line of millions of characters at every click stops answering); it writes
// the corrected text only over the file it read, unchanged since (or where that file is gone).

#include <QByteArray>
#include <QString>
#include <functional>

namespace Correccion {

// What the text box shows at once: lines that cost it no more to lay out than LineaMaxima
// characters of plain text (marks, other scripts, control characters and changes of script or
// writing direction cost more), screens (LineasPorPantalla lines in a row) that cost no more than
// PantallaMaxima, no more than MarcasSeguidas marks in a row (a box lays out a longer run ever
// more slowly; Unicode's stream-safe text never has more than 30), and files of at most
// ArchivoMaximo bytes.
constexpr qsizetype LineaMaxima = 10000;
constexpr int LineasPorPantalla = 40;
constexpr qsizetype PantallaMaxima = 100000;
constexpr int MarcasSeguidas = 30;
constexpr qsizetype ArchivoMaximo = qsizetype(2) * 1024 * 1024;

enum Resultado {
    CORRECCION_POSIBLE = 0,
    CORRECCION_ILEGIBLE = 1,         // missing, no regular file, or unreadable
    CORRECCION_DEMASIADO_GRANDE = 2, // over the largest file the program reads
    CORRECCION_LINEA_LARGA = 3,      // a line the box cannot show at once
    CORRECCION_ARCHIVO_LARGO = 4     // a file larger than ArchivoMaximo
};

struct Lectura {
    Resultado Estado = CORRECCION_ILEGIBLE;
    QByteArray Bytes; // the file as read, which a save must find again
    QString Texto;    // as the box shows it (ComoLoMuestraLaCaja); empty unless it can be corrected
};

// The characters a Qt text box breaks a line at besides CR and LF: its document starts a new
// paragraph at U+2029, U+FDD0 and U+FDD1 and breaks the line at U+2028.
bool CortaLaCaja(QChar c);
// The text of the box (its raw text: paragraphs ended by U+2029, lines broken inside one with
// Shift+Enter by U+2028) as the lines it shows, each ended by LF.
QString LineasDeLaCaja(QString Crudo);
// The text of a file as the box is given it: decoded as the check reads it, and every
// character the box would break a line at shown as a visible sign of its own, on its line (one
// the file's text does not hold), so each line the box shows is a line of the file and what the
// user types on it stays on it. Corregido gives each sign back as the character it stands for.
QString ComoLoMuestraLaCaja(const QByteArray& Leidos);

// Reads the file and decides whether its text can be offered for correction.
Lectura LeerParaCorregir(const QString& Fichero);
// Why the text of Fichero is not offered (empty for CORRECCION_POSIBLE).
QString MotivoSinCorreccion(Resultado Estado, const QString& Fichero);

enum ResultadoGuardado {
    GUARDADO = 0,
    ARCHIVO_CAMBIADO = 1, // the file there no longer holds what was read: it is left alone
    GUARDADO_FALLIDO = 2  // the write failed: the file is as it was
};
// The bytes that replace Leidos when the text box, given ComoLoMuestraLaCaja(Leidos), gives back
// Texto (LineasDeLaCaja): each line of Texto is one line of the file, the lines the user did not
// change as they were read (bytes and line end), the changed ones in UTF-8 with the file's line
// ends and the signs the box showed as the characters they stand for, and its byte-order mark;
// Texto as the box showed it gives back Leidos.
QByteArray Corregido(const QByteArray& Leidos, QStringView Texto);
// Writes Corregido(Leidos, Texto) over Fichero, so that only what the user changed differs. It
// writes only while the file still holds Leidos, byte for byte, or anew when there is no file there
// any more; the file is looked at once the new text is whole on disk, right before it takes the
// file's place. TrasEscribir runs just before that look (tests change the file there).
ResultadoGuardado Guardar(const QString& Fichero, const QByteArray& Leidos, const QString& Texto,
                          const std::function<void()>& TrasEscribir = {});
// What the user is told when the file changed since it was read.
QString MensajeArchivoCambiado(const QString& Fichero);

} // namespace Correccion
