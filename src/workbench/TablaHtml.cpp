/*
 * Builds the HTML table of a sequence computation and saves it as a page. TextoTabla assembles the
 * page as a list of lines: a header, the table from Tabla (a row of state numbers, then one row
 * per active input and per active output), a blank line, a summary of counts and operator names,
 * and the date. Exportar runs the steps in order: the dialog, then the write through
 * GenerarTablaHtml, then the desktop opening. A cancelled dialog ends it at once, a failed write
 * ends it with a message, and a failed opening only informs the user.
 */
#include "workbench/TablaHtml.h"

#include "common/APIs.h"
#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "engine/InferEngine.h"
#include "model/Inputs.h"
#include "model/Outputs.h"
#include "model/Rules.h"
#include "shell/DialogosArchivo.h"
#include "workbench/Secuencias.h"

#include <QFileInfo>
#include <QLocale>

using namespace Plataforma;

namespace TablaHtml {

namespace {

const QString kFinLinea = QStringLiteral("\r\n");

QString Escapar(const QString& Texto) {
    return Texto.toHtmlEscaped();
}

QString Numero(double v) {
    return Numeros::General(v);
}

// Element j of the crisp values, or element 0's value when the list is shorter, or 0 when it is
// empty; with VCrisps {3.5}, state 7 shows 3.5.
double Estado(const QList<double>& v, int j) {
    return v.value(j, v.value(0, 0));
}

// "<p>" and 20 blanks: the indent of the summary lines.
QString P() {
    return QStringLiteral("<p>") + QString(20, QLatin1Char(' '));
}

// The header row is "ESTADO:" padded with 45 blanks, then one cell for each state from 1 to 24;
// the opening <table> tag comes from TextoTabla.
QString Tabla(const Sistema& s) {
    QString t = QStringLiteral("<tr><th><right>ESTADO:") + QString(45, QLatin1Char(' '));
    for (int j = 1; j <= Secuencias::NumEstados; ++j)
        t += QStringLiteral("<th><center>") + QString::number(j);
    for (int i = 0; i < s.Entradas.size(); ++i) {
        const Entrada& e = s.Entradas[i];
        // Passive inputs are skipped, but each row keeps the variable's index in the whole list,
        // so E(3) stays E(3) when E(1) is passive.
        if (e.Estado != EV_ACTIVA)
            continue;
        t += QStringLiteral("<tr><td><center>E(") + QString::number(i) + QStringLiteral(") ") +
             Escapar(e.Nombre.trimmed()) + QStringLiteral(" [") + Escapar(e.UndSigla.trimmed()) +
             QStringLiteral("]:");
        for (int j = 1; j <= Secuencias::NumEstados; ++j)
            t += QStringLiteral("<td><center>") + Numero(Estado(e.VCrisps, j));
    }
    for (int k = 0; k < s.Salidas.size(); ++k) {
        const Salida& o = s.Salidas[k];
        // Only active outputs get a row, labelled with their index in the whole list of outputs.
        if (o.Estado != EV_ACTIVA)
            continue;
        t += QStringLiteral("<tr><td><center>S(") + QString::number(k) + QStringLiteral(") ") +
             Escapar(o.Nombre.trimmed()) + QStringLiteral(" [") + Escapar(o.UndSigla.trimmed()) +
             QStringLiteral("]:</center>");
        for (int j = 1; j <= Secuencias::NumEstados; ++j)
            t += QStringLiteral("<td><center>") + Numero(Estado(o.VCrisps, j)) +
                 QStringLiteral("</center>");
    }
    return t + QStringLiteral("</table>");
}

// Cuenta(5, "REGLAS", {"3 ACTIVAS", "1 SEMIACTIVAS", "1 PASIVAS"}) gives the indent, then "5
// REGLAS (3 ACTIVAS / 1 SEMIACTIVAS / 1 PASIVAS)</p>".
QString Cuenta(int Total, const QString& Que, const QStringList& Partes) {
    return P() + QString::number(Total) + QLatin1Char(' ') + Que + QStringLiteral(" (") +
           Partes.join(QStringLiteral(" / ")) + QStringLiteral(")</p>");
}

} // namespace

QString TextoFecha(const QDate& Fecha) {
    return QLocale(QLocale::Spanish, QLocale::Spain)
        .toString(Fecha, QStringLiteral("ddd, dd-MMM-yy"));
}

QString TextoTabla(const Sistema& s, const QString& RutaSistema, const QString& Ruta,
                   const QDate& Fecha) {
    const OperadoresInferencia& m = s.MotorInferencia;
    // The suffix shared by the active counts of inputs, outputs and rules.
    const QString activas = QStringLiteral(" ACTIVAS");
    // Tabla's whole text is a single element of this list, and the empty QString after it becomes
    // a blank line before the summary.
    const QStringList lineas = {
        QStringLiteral("<html>"),
        QStringLiteral("<head><title>") + Escapar(Ruta) + QStringLiteral("</title></head>"),
        QStringLiteral("<body BGCOLOR=\"##404040\" TEXT=\"##FFFFFF\">"),
        QStringLiteral("<center><h1>TABLA DE SECUENCA DE VALORES DE E/S</h1>"),
        QStringLiteral("<h2><b><center>QOR - VLAR<b></h2></<center>"),
        QStringLiteral("<h2><b><center>") + Escapar(s.Titulo.trimmed()) +
            QStringLiteral("<b></h2></<center>"),
        QStringLiteral("<center>"),
        QStringLiteral("<font size=-1>"),
        QStringLiteral("<table BORDER=4>"),
        Tabla(s),
        QString(),
        QStringLiteral("<p>Datos obtenidos de:</p>"),
        P() + Escapar(RutaSistema.trimmed()) + QStringLiteral("</p>"),
        Cuenta(Inputs::NumEntradas(s), QStringLiteral("VARIABLES DE ENTRADA"),
               {QString::number(Inputs::NumEntradasActivas(s)) + activas,
                QString::number(Inputs::NumEntradasPasivas(s)) + QStringLiteral(" PASIVAS")}),
        Cuenta(Outputs::NumSalidas(s), QStringLiteral("VARIABLES DE SALIDA"),
               {QString::number(Outputs::NumSalidasActivas(s)) + activas,
                QString::number(Outputs::NumSalidasPasivas(s)) + QStringLiteral(" PASIVAS")}),
        Cuenta(Rules::NumReglas(s), QStringLiteral("REGLAS"),
               {QString::number(Rules::NumReglasActivas(s)) + activas,
                QString::number(Rules::NumReglasSemiActivas(s)) + QStringLiteral(" SEMIACTIVAS"),
                QString::number(Rules::NumReglasPasivas(s)) + QStringLiteral(" PASIVAS")}),
        P() + QStringLiteral("OPERADOR COMPARACIÓN: ") +
            InferEngine::NombreOperadorTS(m.OpDifuminacion.Codigo) + QStringLiteral("</p>"),
        P() + QStringLiteral("OPERADOR AND: ") + InferEngine::NombreOperadorTS(m.OpAND.Codigo) +
            QStringLiteral("</p>"),
        P() + QStringLiteral("OPERADOR OR: ") + InferEngine::NombreOperadorTS(m.OpOR.Codigo) +
            QStringLiteral("</p>"),
        P() + QStringLiteral("OPERADOR AGREGACIÓN: ") +
            InferEngine::NombreOperadorTS(m.OpAgregacion.Codigo) + QStringLiteral("</p>"),
        P() + QStringLiteral("OPERADOR IMPLICACIÓN: ") +
            InferEngine::NombreImplicacion(m.OpImplicacion) + QStringLiteral("</p>"),
        P() + Escapar(TextoFecha(Fecha)) + QStringLiteral("</p>"),
        QStringLiteral("</font>"),
        QStringLiteral("</html>"),
    };
    // The join puts CR LF between the lines and the extra kFinLinea ends the last one too.
    return lineas.join(kFinLinea) + kFinLinea;
}

bool GenerarTablaHtml(const QString& Ruta, const QString& Texto) {
    // The one writer of whole files: on a full disk the old page stays as it was, and a target
    // that is not a regular file is refused.
    return APIs::GuardarArchivo(Ruta, QByteArrayLiteral("\xEF\xBB\xBF") + Texto.toUtf8());
}

QString DialogoGuardarHtml() {
    return DialogosArchivo::GuardarTablaHtml();
}

Resultado Exportar(const Sistema& s, const ArchivoSistema& Archivo, const QDate& Fecha) {
    const QString ruta = DialogoGuardarHtml();
    if (ruta.isEmpty())
        return Cancelada;
    // This is recorded before the write because the failure message says the old file stays only
    // when a file already existed at that path.
    const bool habia = QFileInfo(ruta).isFile();
    if (!GenerarTablaHtml(ruta, TextoTabla(s, Archivo.Ruta, ruta, Fecha))) {
        MsgBox(
            QStringLiteral("No se ha podido guardar la tabla de valores en el archivo ") + ruta +
                (habia ? QStringLiteral(". El archivo queda como estaba.") : QStringLiteral(".")),
            MB_OK + MB_EXCLAMACION, QStringLiteral("¡Atención!"));
        // After a failed write, nothing is opened with the desktop.
        return Fallida;
    }
    // The page is saved either way; the user is told where when no program shows it.
    if (!AbrirConEscritorio(ruta))
        MsgBox(QStringLiteral("La tabla de valores se ha guardado en ") + ruta +
                   QStringLiteral(", pero no se ha podido abrir con el navegador."),
               MB_OK + MB_INFORMACION, QStringLiteral("Tabla de valores"));
    // Exportada is returned even when the desktop could not open the page, since the file is
    // already on disk.
    return Exportada;
}

} // namespace TablaHtml
