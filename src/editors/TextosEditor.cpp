#include "editors/TextosEditor.h"

#include <utility>

namespace TextosEditor {

namespace {
using Pedir = std::function<QString(const QString&, const QString&, const QString&)>;
Pedir& Manejador() {
    static Pedir m;
    return m;
}
} // namespace

QString NombrePropio(const QString& Texto) {
    QString r = Texto;
    bool inicio = true;
    for (QChar& c : r) {
        if (c.isSpace()) {
            inicio = true;
            continue;
        }
        c = inicio ? c.toUpper() : c.toLower();
        inicio = false;
    }
    return r;
}

QString PrimeraMayuscula(const QString& Texto) {
    return Texto.left(1).toUpper() + Texto.mid(1).toLower();
}

QString PedirTexto(const QString& Titulo, const QString& Pregunta, const QString& Propuesta) {
    return Manejador() ? Manejador()(Titulo, Pregunta, Propuesta) : QString();
}

Pedir InstalarPedirTexto(Pedir f) {
    return std::exchange(Manejador(), std::move(f));
}

} // namespace TextosEditor
