// evaluar: a developer tool, not part of the program. It loads a system file through the
// same check run as the analysis window (without any window), then reads lines of input
// values from standard input (one number per input, in input order, "." as decimal sign)
// and prints for each line the crisp value of every output with 15 significant digits.
// With --repeat N it prints instead the mean time of one evaluation of each line.
//
//   echo "12.5" | evaluar examples/calefactor.QOR
//   evaluar --repeat 10000 examples/ventilacion.QOR < valores.txt

#include "common/Plataforma.h"
#include "engine/Defuzzy.h"
#include "engine/Fuzzy.h"
#include "engine/InferEngine.h"
#include "files/Analisis.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

int Uso() {
    std::fprintf(stderr, "uso: evaluar [--repeat N] archivo.QOR < valores\n");
    return 2;
}

void Evaluar(Sistema& s) {
    Fuzzy::Difuminar(s, 0, true, 0);
    InferEngine::Inferir(s);
    Defuzzy::Concretar(s, 0, true, 0);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Files hold the user's decimal sign; the tool itself reads and prints with ".".
    QLocale::setDefault(QLocale::c());
    QStringList args = app.arguments().mid(1);
    long long repeticiones = 0;
    if (args.size() >= 2 && args.first() == QLatin1String("--repeat")) {
        bool ok = false;
        repeticiones = args.at(1).toLongLong(&ok);
        if (!ok || repeticiones < 1)
            return Uso();
        args = args.mid(2);
    }
    if (args.size() != 1)
        return Uso();

    // Some failures are told in a message box before any row is checked (a file over 64 MB,
    // a folder that cannot be reached): the tool says what the box says. Every question gets
    // its negative answer, so nothing is retried for ever.
    QString aviso;
    Plataforma::InstalarMensajes([&aviso](const QString& texto, int estilo, const QString&) {
        aviso = texto.simplified();
        switch (estilo & 7) {
        case Plataforma::MB_OK_CANCELAR:
        case Plataforma::MB_SI_NO_CANCELAR:
        case Plataforma::MB_REINTENTAR_CANCELAR:
            return int(Plataforma::RES_CANCELAR);
        case Plataforma::MB_SI_NO:
            return int(Plataforma::RES_NO);
        case Plataforma::MB_ANULAR_REINTENTAR_IGNORAR:
            return int(Plataforma::RES_ANULAR);
        default:
            return int(Plataforma::RES_ACEPTAR);
        }
    });

    Sistema s;
    QList<Analisis::Fila> filas;
    QString mensaje;
    if (!Analisis::CargarSistema(args.first(), s, &filas, &mensaje)) {
        // A box says it all (the file's row, when there is one, says it again in short).
        if (!aviso.isEmpty())
            mensaje.clear();
        QString donde = !aviso.isEmpty()   ? aviso
                        : !filas.isEmpty() ? filas.last().Clave + QStringLiteral(" (") +
                                                 filas.last().Texto.trimmed() + QLatin1Char(')')
                                           : QStringLiteral("el archivo no existe");
        std::fprintf(stderr, "evaluar: %s no pasa la comprobación: %s%s%s\n",
                     qPrintable(args.first()), qPrintable(donde), mensaje.isEmpty() ? "" : " - ",
                     qPrintable(mensaje));
        return 1;
    }

    QTextStream entrada(stdin);
    QTextStream salida(stdout);
    const QRegularExpression blancos(QStringLiteral("\\s+"));
    int linea = 0;
    int errores = 0;
    while (!entrada.atEnd()) {
        const QString texto = entrada.readLine().trimmed();
        ++linea;
        if (texto.isEmpty())
            continue;
        const QStringList partes = texto.split(blancos);
        if (partes.size() != s.Entradas.size()) {
            std::fprintf(stderr, "evaluar: línea %d: %lld valores para %lld entradas\n", linea,
                         static_cast<long long>(partes.size()),
                         static_cast<long long>(s.Entradas.size()));
            ++errores;
            continue;
        }
        bool bien = true;
        for (qsizetype i = 0; i < partes.size() && bien; ++i) {
            const double v = partes.at(i).toDouble(&bien);
            if (bien)
                s.Entradas[i].VCrisps[0] = v;
        }
        if (!bien) {
            std::fprintf(stderr, "evaluar: línea %d: valor no numérico\n", linea);
            ++errores;
            continue;
        }
        if (repeticiones > 0) {
            QElapsedTimer reloj;
            reloj.start();
            for (long long n = 0; n < repeticiones; ++n)
                Evaluar(s);
            const double us = double(reloj.nsecsElapsed()) / 1000.0 / double(repeticiones);
            salida << QString::number(us, 'f', 3) << " us\n";
            continue;
        }
        Evaluar(s);
        QStringList valores;
        for (const Salida& sa : s.Salidas)
            valores.append(QString::number(sa.VCrisps.value(0), 'g', 15));
        salida << valores.join(QLatin1Char(' ')) << '\n';
        salida.flush();
    }
    return errores == 0 ? 0 : 1;
}
