/*
 * Loads a fuzzy-system initialisation file into the staging system SistemaLeido and records each
 * check as a row of Filas, told to the optional Vista as it happens. CargarYChequear reads the
 * file once into an ArchivoIni and clears the rows and key caches. Pasada then runs the general
 * data, the three section counts, every input, every output, every rule and the inference-engine
 * section, in that order. Each step adds a row that becomes the current one and is marked good
 * when its values parse. The first failing step ends the pass, and the current row is marked
 * failed unless a stop was asked. Rules are read last because their terms are looked up among the
 * inputs and outputs already staged. CargarSistema runs all of this without a window.
 */
#include "files/Analisis.h"

#include "common/ArchivoIni.h"
#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "common/Proceso.h"
#include "common/Utilities.h"
#include "engine/Defuzzy.h"
#include "engine/InferEngine.h"
#include "files/Files.h"
#include "model/Kernel.h"

#include <QFile>

namespace Analisis {

namespace {

// Leer puts this value in place of a missing key, so callers tell a missing key from a present "?"
// only by Leer's return value.
const QString Falta = QStringLiteral("?");
// State text of a row that has been added but not yet marked; Marcar replaces it with the correct
// or incorrect state.
const QString Cargando = QStringLiteral("Carga y Chequeo");
// The counting loops stop after index MaxIndice, so a counted number of sections, sets or terms
// never exceeds MaxIndice + 1.
constexpr int MaxIndice = 32767; // lists, counts and indices are 16-bit
// Entrada_ pads every input's VCrisps to at least this many values.
constexpr int NumVCrispsCargados = 25;

// Decimal text of an index, used to build section names and row keys: 3 gives "3", so input 3
// reads section "E3".
QString Indice(int i) {
    return QString::number(i);
}

// The name padded with blanks to the width of the record's fixed text, so that storing it
// there takes it as it is instead of padding a copy.
QString& Rellenado(QString& nombre, int ancho) {
    // A name already at or above the width is returned as it is; "TEMP" at width 8 becomes "TEMP
    // ". The string is changed in place and the same reference is returned.
    if (nombre.size() < ancho)
        nombre.resize(ancho, QLatin1Char(' '));
    return nombre;
}

// QString::toUpper, without its tables for the ASCII names nearly every file holds.
QString Mayusculas(QStringView s) {
    // A single character outside ASCII sends the whole text to QString::toUpper, so accented names
    // are still put in capitals.
    for (const QChar c : s)
        if (c.unicode() >= 128)
            return s.toString().toUpper();
    // ASCII path: only 'a' to 'z' move down by 32, so "Alta1" becomes "ALTA1" and digits, blanks
    // and signs stay as they are.
    QString r(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s.at(i).unicode();
        r[i] = QChar(u >= 'a' && u <= 'z' ? char16_t(u - 32) : u);
    }
    return r;
}

// A count is a whole number (both "2.5" and "2,5" are refused, not read as 2).
bool LeerCuenta(bool presente, const QString& valor, int& n) {
    // A missing key fails here without trying to parse the "?" that Leer put in its place.
    return presente && Numeros::LeerEntero(valor, n);
}

} // namespace

// ---- Rows and progress -----------------------------------------------------------------

int Chequeo::AnadirFila(const QString& clave, const QString& texto, const QString& icono,
                        const QString& estado, bool desplazar, bool cabecera) {
    Filas.append(Fila{clave, texto, icono, estado, cabecera});
    const int indice = int(Filas.size()) - 1;
    // Header rows never become the current row, so a failure always marks the last step row and
    // never a section title.
    if (!cabecera)
        actual = indice;
    // Without a view the rows only build up in Filas, which is how CargarSistema collects them.
    if (Vista)
        Vista->FilaAnadida(indice, desplazar);
    return indice;
}

// A step row scrolls the view into sight and starts in the Cargando state until Marcar settles it.
int Chequeo::AñadirPaso(const QString& clave, const QString& texto, const QString& icono) {
    return AnadirFila(clave, texto, icono, Cargando, true);
}

void Chequeo::Cabecera(const QString& clave, const QString& texto, const QString& icono,
                       bool desplazar) {
    // A header starts with an empty state and is never marked.
    AnadirFila(clave, texto, icono, QString(), desplazar, true);
}

// The index must come from AnadirFila in this run; Filas is indexed directly.
void Chequeo::Marcar(int indice, bool bien, bool desplazar) {
    Fila& f = Filas[indice];
    // Icon and state always change together, so a row never shows a good icon with a failed state
    // or the other way round.
    f.Icono = bien ? IcoOk : IcoStop;
    f.Estado = bien ? EstadoCorrecto : EstadoIncorrecto;
    if (Vista)
        Vista->FilaMarcada(indice, desplazar);
}

void Chequeo::FijarProgreso(int progreso) {
    Progreso = progreso;
    if (Vista)
        Vista->ProgresoCambiado(Progreso);
}

// pausa is 0 when loading and 1 when only checking (set in CargarYChequear), so a check shows each
// general step for a second.
void Chequeo::Pausa() {
    if (pausa > 0)
        Plataforma::EsperarSegundos(pausa);
}

// Each general-data and count step moves the bar on by 2.
void Chequeo::MarcarCorrecto(int indice) {
    Marcar(indice, true);
    FijarProgreso(Progreso + 2);
    Pausa();
}

// Pending events run at most every 20 ms: often enough for the window to answer, seldom
// enough not to cost more than the check itself on a file of thousands of rules.
bool Chequeo::Eventos() {
    // The first call finds the timer invalid, so events always run once at the start of a run.
    if (!relojEventos.isValid() || relojEventos.elapsed() >= 20) {
        Plataforma::ProcesarEventos();
        relojEventos.start();
    }
    // Detener is read after the events ran, so a stop handled in them takes effect on this very
    // call and the caller returns false.
    return !Detener;
}

// After each variable or rule section the bar moves on by 5 until it reaches the share of
// that kind of section.
void Chequeo::AvanceSeccion(int umbral) {
    // The bar can pass the threshold: from 47 with threshold 50 it goes to 52 and then stops
    // moving for that kind of section.
    if (Progreso < umbral) {
        FijarProgreso(Progreso + 5);
        Pausa();
    }
}

// ---- Reading keys ----------------------------------------------------------------------

// Whether the key is there; a missing key reads "?", and a present "?" is
// data. The pass reads the file once into the initialisation-file layer's own parser and asks
// it for every key, so a file of thousands of rules is not looked up on disk key by key.
bool Chequeo::Leer(const QString& seccion, const QString& clave, QString& valor) const {
    // Without a parsed file every key reads as missing.
    std::optional<QString> v = ini ? ini->Leer(seccion, clave) : std::nullopt;
    if (!v) {
        valor = Falta;
        return false;
    }
    valor = std::move(*v);
    return true;
}

// A missing key and a present empty value both give the default; a present "?" is returned as "?".
QString Chequeo::LeerODefecto(const QString& seccion, const QString& clave,
                              const QString& defecto) const {
    QString v;
    if (!Leer(seccion, clave, v) || v.isEmpty())
        return defecto;
    return v;
}

// The view does not own its text; on a missing key it refers to the static Falta.
bool Chequeo::LeerVista(QStringView seccion, QStringView clave, QStringView& valor) const {
    const std::optional<QStringView> v = ini ? ini->LeerVista(seccion, clave) : std::nullopt;
    valor = v ? *v : QStringView(Falta);
    return v.has_value();
}

// Presence only, without copying the value.
bool Chequeo::Existe(const QString& seccion, const QString& clave) const {
    return ini && ini->LeerVista(seccion, clave).has_value();
}

// ---- The run ---------------------------------------------------------------------------

void Chequeo::CargarYChequear(bool cargar, const QString& fichero_, bool& error, QString& mensaje) {
    // fichero and pausa are kept for the whole run; loading runs without pauses and checking
    // pauses after each general step.
    fichero = fichero_;
    pausa = cargar ? 0 : 1;
    // In load mode the progress window is shown and given its text before any reading.
    if (cargar) {
        Proceso::Mostrar();
        Plataforma::ProcesarEventos();
        Proceso::FijarTexto(QStringLiteral("Cargando archivo..."));
        Proceso::FijarAncho(3825);
    }
    // A missing file leaves this status in Lectura.
    Lectura = Utilities::LECTURA_NO_ES_ARCHIVO;
    // A missing file returns before the rows and caches are cleared, and mensaje is left as the
    // caller passed it.
    if (!Utilities::ExisteArchivo(fichero, true)) {
        error = true;
        if (cargar)
            Proceso::Cerrar();
        return;
    }
    // ini is dropped first so that a failed read leaves it null, which sends the run to NoLeido
    // below.
    ini.reset();
    {
        QByteArray bytes;
        // The text is parsed only when the read is fully correct; any other status leaves ini
        // null.
        Lectura = Utilities::LeerArchivo(fichero, bytes);
        if (Lectura == Utilities::LECTURA_CORRECTA)
            ini = std::make_shared<const ArchivoIni>(ArchivoIni::Desde(bytes));
    }
    FijarProgreso(0);
    Filas.clear();
    // About one row per line of the file, plus a few for the general rows.
    Filas.reserve(ini ? ini->NumLineas() + 16 : 1); // about one row per line of the file
    // The key caches are rebuilt only when a list length changes, so without this clear a new file
    // whose lists had the old lengths would reuse the old run's keys.
    for (int t = 0; t < 2; ++t) {
        clavesVariables[t].clear();
        clavesEtiquetas[t].clear();
    }
    // With no current row, a failure before the first step marks nothing.
    actual = -1;
    filaFallida = -1;
    if (Vista)
        Vista->FilasVaciadas();
    if (!ini) {
        NoLeido(cargar, mensaje);
        error = true;
        return;
    }

    // On success the bar is set to 100, the view is told, and a final "Análisis de datos" row is
    // added in the satisfactory state.
    const bool ok = Pasada(mensaje);
    if (ok) {
        FijarProgreso(100);
        if (Vista)
            Vista->AnalisisSatisfactorio();
        AnadirFila(QStringLiteral("Final"), QStringLiteral("      Análisis de datos"), IcoFlecha,
                   EstadoSatisfactorio, true);
        error = false;
    } else {
        // A run stopped through Detener is an error but marks no row failed, and filaFallida stays
        // -1.
        if (actual >= 0 && !Detener) {
            filaFallida = actual;
            Marcar(actual, false, true);
        }
        error = true;
    }
    // The parsed file is dropped after every run that got this far, good or failed.
    ini.reset();
    if (cargar)
        Proceso::Cerrar();
}

// The file is there but its text could not be read: the first row says why, and nothing of
// the file is checked (an empty text would fail a later row for a reason that is not the
// file's).
void Chequeo::NoLeido(bool cargar, QString& mensaje) {
    // Only a file that is too large gets a message box; every other read failure gets only the row
    // and the message.
    const bool grande = Lectura == Utilities::LECTURA_DEMASIADO_GRANDE;
    if (cargar)
        Proceso::Cerrar(); // nothing more is loaded
    if (grande)
        Plataforma::MsgBox(Utilities::MensajeDemasiadoGrande(fichero),
                           Plataforma::MB_OK + Plataforma::MB_EXCLAMACION,
                           QStringLiteral("¡Atención!"));
    // A single row tells the reason and is marked failed at once, so filaFallida points at it.
    const int f =
        AñadirPaso(QStringLiteral("Lectura"), grande ? QStringLiteral("Ocupa más de 64 MB")
                                                     : QStringLiteral("No se puede leer"));
    filaFallida = f;
    Marcar(f, false, true);
    mensaje = grande ? QStringLiteral("El archivo ocupa más de 64 MB y el programa no lee "
                                      "archivos tan grandes.")
                     : QStringLiteral("Compruebe que el archivo existe y que tiene permiso para "
                                      "leerlo.");
}

// Inputs are read before outputs and both before rules, since Terminos looks rule terms up among
// the variables and labels already staged.
bool Chequeo::Pasada(QString& mensaje) {
    if (!DatosGenerales())
        return false;
    int nE = 0, nS = 0, nR = 0;
    const QString msg = QStringLiteral("Compruebe que la clave <%1> existe y su valor es igual al "
                                       "nº de secciones [%2#].");
    // The count key must match the sections present: with NumEntradas=3 and sections E0, E1, E2
    // each holding Nombre, nE is 3.
    if (!Cuenta(QStringLiteral("NEntradas"), QStringLiteral("Nº de Variables de Entrada"),
                QStringLiteral("NumEntradas"), QStringLiteral("Nombre"), QStringLiteral("E"), nE)) {
        mensaje = msg.arg(QStringLiteral("NumEntradas"), QStringLiteral("E"));
        return false;
    }
    Pausa();
    if (!Cuenta(QStringLiteral("NSalidas"), QStringLiteral("Nº de Variables de Salida"),
                QStringLiteral("NumSalidas"), QStringLiteral("Nombre"), QStringLiteral("S"), nS)) {
        mensaje = msg.arg(QStringLiteral("NumSalidas"), QStringLiteral("S"));
        return false;
    }
    if (!Cuenta(QStringLiteral("NReglas"), QStringLiteral("Nº de Reglas"),
                QStringLiteral("NumReglas"), QStringLiteral("Estado"), QStringLiteral("R"), nR)) {
        mensaje = msg.arg(QStringLiteral("NumReglas"), QStringLiteral("R"));
        return false;
    }
    // Only Entrada_ can set a message; failures in outputs, rules and the engine section leave
    // mensaje as it was.
    for (int i = 0; i < nE; ++i)
        if (!Entrada_(i, mensaje))
            return false;
    for (int j = 0; j < nS; ++j)
        if (!Salida_(j))
            return false;
    for (int r = 0; r < nR; ++r)
        if (!Regla_(r))
            return false;
    // The engine section is read only after every rule has passed.
    return Motor();
}

// Each general field takes its default when missing or empty, so this step fails only on a stop.
bool Chequeo::DatosGenerales() {
    const QString general = QStringLiteral("GENERAL");
    int f = AñadirPaso(QStringLiteral("Usuario"), QStringLiteral("Usuario"));
    SistemaLeido.Usuario =
        LeerODefecto(general, QStringLiteral("Usuario"), QStringLiteral("Sin nombre"));
    MarcarCorrecto(f);
    // A stop is checked after each general step, so the run ends at the next step once Detener is
    // set.
    if (Detener)
        return false;
    f = AñadirPaso(QStringLiteral("Titulo"), QStringLiteral("Titulo"));
    SistemaLeido.Titulo =
        LeerODefecto(general, QStringLiteral("Título"), QStringLiteral("Sin título"));
    MarcarCorrecto(f);
    if (Detener)
        return false;
    f = AñadirPaso(QStringLiteral("Observaciones"), QStringLiteral("Observaciones"));
    SistemaLeido.Observaciones = LeerODefecto(general, QStringLiteral("Observaciones"),
                                              QStringLiteral("Sin observaciones generales"));
    MarcarCorrecto(f);
    return !Detener;
}

// The count key must equal the number of consecutive sections prefix0, prefix1, ... that
// hold the presence key; sections after the first gap are never looked at.
bool Chequeo::Cuenta(const QString& claveFila, const QString& textoFila, const QString& claveCuenta,
                     const QString& claveSeccion, const QString& prefijo, int& cuenta) {
    // The row is added before reading so that a failed count is the row marked failed.
    const int f = AñadirPaso(claveFila, textoFila);
    QString v;
    int n = 0;
    // Counts are whole numbers read from the GENERAL section.
    if (!LeerCuenta(Leer(QStringLiteral("GENERAL"), claveCuenta, v), v, n))
        return false;
    int c = 0;
    QString seccion;
    QStringView vista;
    // Sections are counted while they are consecutive: with E0, E1 and E3 present c is 2, so
    // NumEntradas=3 fails and E3 is never read.
    for (; c <= MaxIndice; ++c) {
        seccion.truncate(0);
        seccion += prefijo;
        seccion += QString::number(c);
        if (!LeerVista(seccion, claveSeccion, vista))
            break;
    }
    if (n != c)
        return false;
    cuenta = c;
    MarcarCorrecto(f);
    return !Detener;
}

bool Chequeo::Entrada_(int i, QString& mensaje) {
    // Every input section starts by letting pending events run and by honouring a stop.
    if (!Eventos())
        return false;
    const QString sec = QStringLiteral("E") + Indice(i);
    Cabecera(sec + QStringLiteral("General"), QStringLiteral("Entrada [%1] :").arg(i),
             QStringLiteral("ICO_ENTRADA"));
    int f = AñadirPaso(sec + QStringLiteral("NUyO"),
                       QStringLiteral("    Estado, Nombre, Unidades y Observaciones"));
    // The input is appended before its keys are read, so a failure leaves a partly filled input in
    // SistemaLeido; CargarSistema never copies a failed run.
    SistemaLeido.Entradas.append(Entrada());
    Entrada& e = SistemaLeido.Entradas.last();
    QString v;
    Leer(sec, QStringLiteral("Estado"), v);
    // "ACTIVADA" or "ACTIVA" in any case makes the input active; anything else, a missing key
    // included, makes it passive.
    const QString estado = v.toUpper();
    e.Estado = (estado == QLatin1String("ACTIVADA") || estado == QLatin1String("ACTIVA"))
                   ? EV_ACTIVA
                   : EV_PASIVA;
    e.Nombre = LeerODefecto(sec, QStringLiteral("Nombre"), QStringLiteral("Sin nombre"));
    e.Unidades = LeerODefecto(sec, QStringLiteral("Unidades"),
                              QStringLiteral("Sin unidades, ¿adimensional?"));
    e.UndSigla = LeerODefecto(sec, QStringLiteral("UndSigla"), QStringLiteral(" "));
    e.Observaciones =
        LeerODefecto(sec, QStringLiteral("Observaciones"),
                     QStringLiteral("Aquí van las observaciones sobre esta variable"));
    // Plain Marcar: unlike the general steps, this moves the bar on by nothing and has no pause.
    Marcar(f, true);

    f = AñadirPaso(sec + QStringLiteral("UD"), QStringLiteral("    Universo de Discurso"));
    QList<double> valores;
    // error starts true, so the step fails unless LeerLista leaves it false.
    bool error = true;
    Leer(sec, QStringLiteral("UniversoDiscurso"), v);
    // Two ordered values, written as [Min; Max] according to the message below.
    Files::LeerLista(v, Files::LISTA_ORDENADA, 2, {}, valores, error);
    if (error) {
        mensaje = QStringLiteral("Compruebe que la clave <UniversoDiscurso> existe y su valor es "
                                 "igual a un rango ordenado de valores Ej:.[Min; Max].");
        return false;
    }
    e.UniversoDiscurso = {valores.at(0), valores.at(1)};
    Marcar(f, true);
    // The sequence's name is the raw text of the Secuencia key, defaulted when missing or empty.
    e.Secuencia.Nombre =
        LeerODefecto(sec, QStringLiteral("Secuencia"), QStringLiteral("Sin nombre"));
    Leer(sec, QStringLiteral("Secuencia"), v);
    const QString sq = v.toUpper();
    // The same key read as a word in any case: "LINEAL", "ALEATORIA", or SEC_OTRA for anything
    // else, a missing key included.
    e.Secuencia.Tipo = sq == QLatin1String("LINEAL")      ? SEC_LINEAL
                       : sq == QLatin1String("ALEATORIA") ? SEC_ALEATORIA
                                                          : SEC_OTRA;
    // f still names the universe row, so the sequence is recorded under that row, which is marked
    // a second time.
    Marcar(f, true);

    const QString msgCrisps =
        QStringLiteral("Compruebe que la clave <VCrisps> existe y que contiene "
                       "tantos valores como los indicados en la clave "
                       "<NumVCrisps>.");
    f = AñadirPaso(sec + QStringLiteral("NVCrisps"),
                   QStringLiteral("    Nº de Valores Concretos (Tamaño Secuencia)"));
    int n = 0;
    // A missing or non-whole NumVCrisps fails with the VCrisps message.
    if (!LeerCuenta(Leer(sec, QStringLiteral("NumVCrisps"), v), v, n)) {
        mensaje = msgCrisps;
        return false;
    }
    Marcar(f, true);

    f = AñadirPaso(sec + QStringLiteral("VCrisps"),
                   QStringLiteral("    Valores Concretos (Secuencia)"));
    // Whether the key is present matters only for the empty-list case below.
    const bool presente = Leer(sec, QStringLiteral("VCrisps"), v);
    const QList<double> limites{e.UniversoDiscurso[0], e.UniversoDiscurso[1]};
    // A count of 0 with the key present and empty is the one way to write no crisp values; a
    // missing key with count 0 still goes through LeerList.
    if (n == 0 && presente && v.isEmpty()) {
        valores.clear(); // an input without crisp values is written this way
    } else {
        // The list is accepted only when reading n values within the universe succeeds and reading
        // n + 1 fails; with NumVCrisps=3, "1; 2; 3" inside the universe passes. valores keeps the
        // result of the second read.
        bool errorMas = false;
        Files::LeerLista(v, Files::LISTA_EN_LIMITES, qint64(n) + 1, limites, valores, errorMas);
        Files::LeerLista(v, Files::LISTA_EN_LIMITES, n, limites, valores, error);
        if (!errorMas || error) {
            mensaje = msgCrisps;
            return false;
        }
    }
    // Every reader of sequence states counts on the current value and the 24 states. The
    // missing ones repeat the first value (or the lowest value the universe shows), so they
    // stay inside the universe; values past the 25th are kept for the next save.
    if (valores.size() < NumVCrispsCargados) {
        // Three values [5, 6, 7] get 22 copies of 5 appended; an empty list is filled with
        // MinimoMostrado of the universe.
        const double relleno =
            valores.isEmpty() ? MinimoMostrado(e.UniversoDiscurso) : valores.first();
        valores.resize(NumVCrispsCargados, relleno);
    }
    e.VCrisps = valores;
    Marcar(f, true);

    // The fuzzifier is read before the fuzzy sets, and a failure in either ends the input.
    if (!Difusor_(i) || !Conjuntos(CLASE_ENTRADA, i, sec))
        return false;
    // Input sections carry the bar up to 50.
    AvanceSeccion(50);
    return !Detener;
}

// Same layout as an input, but no failure here writes a message.
bool Chequeo::Salida_(int i) {
    if (!Eventos())
        return false;
    const QString sec = QStringLiteral("S") + Indice(i);
    Cabecera(sec + QStringLiteral("General"), QStringLiteral("Salida [%1] :").arg(i),
             QStringLiteral("ICO_SALIDA"), true);
    // Output rows do not scroll the view; only the section header does.
    int f = AnadirFila(sec + QStringLiteral("NUyO"),
                       QStringLiteral("    Estado, Nombre, Unidades y Observaciones"), IcoFlecha,
                       Cargando, false);
    SistemaLeido.Salidas.append(Salida());
    Salida& s = SistemaLeido.Salidas.last();
    QString v;
    Leer(sec, QStringLiteral("Estado"), v);
    const QString estado = v.toUpper();
    s.Estado = (estado == QLatin1String("ACTIVADA") || estado == QLatin1String("ACTIVA"))
                   ? EV_ACTIVA
                   : EV_PASIVA;
    s.Nombre = LeerODefecto(sec, QStringLiteral("Nombre"), QStringLiteral("Sin nombre"));
    s.Unidades = LeerODefecto(sec, QStringLiteral("Unidades"),
                              QStringLiteral("Sin unidades, ¿adimensional?"));
    s.UndSigla = LeerODefecto(sec, QStringLiteral("UndSigla"), QStringLiteral(" "));
    s.Observaciones =
        LeerODefecto(sec, QStringLiteral("Observaciones"),
                     QStringLiteral("Aquí van las observaciones sobre esta variable"));
    Marcar(f, true);

    f = AnadirFila(sec + QStringLiteral("UD"), QStringLiteral("    Universo de Discurso"),
                   IcoFlecha, Cargando, false);
    QList<double> valores;
    bool error = true;
    Leer(sec, QStringLiteral("UniversoDiscurso"), v);
    Files::LeerLista(v, Files::LISTA_ORDENADA, 2, {}, valores, error);
    // A bad universe fails with no message, unlike the inputs.
    if (error)
        return false;
    s.UniversoDiscurso = {valores.at(0), valores.at(1)};
    Marcar(f, true);

    Cabecera(sec + QStringLiteral("Conc"), QStringLiteral("    Concresor :"),
             QStringLiteral("ICO_PB"), true);
    f = AnadirFila(sec + QStringLiteral("TipoCon"), QStringLiteral("      Tipo"), IcoFlecha,
                   Cargando, false);
    // The defuzzifier name must equal one of Defuzzy's names exactly, case and blanks included,
    // unlike the state words read in any case.
    if (!Leer(sec, QStringLiteral("Concresor"), v))
        return false;
    bool hallado = false;
    // The first code whose name matches is taken.
    for (int codigo : Defuzzy::CodigosConcresor()) {
        if (Defuzzy::NombreConcresor(codigo) == v) {
            s.Concresor = codigo;
            hallado = true;
            break;
        }
    }
    if (!hallado)
        return false;
    Marcar(f, true);

    if (!Conjuntos(CLASE_SALIDA, i, sec))
        return false;
    // Output sections carry the bar up to 80.
    AvanceSeccion(80);
    return !Detener;
}

// The fuzzifier shares the input's section and is read by Forma with k = -1.
bool Chequeo::Difusor_(int i) {
    const QString sec = QStringLiteral("E") + Indice(i);
    Cabecera(sec + QStringLiteral("Dif"), QStringLiteral("    Difuminador :"),
             QStringLiteral("ICO_PM"));
    return Forma(CLASE_ENTRADA, i, -1, sec);
}

bool Chequeo::Conjuntos(int tipo, int i, const QString& sec) {
    const int f =
        AnadirFila(sec + QStringLiteral("NConjDif"), QStringLiteral("    Nº de Conjuntos Difusos"),
                   IcoFlecha, Cargando, false);
    QString v;
    int n = 0;
    // A missing or non-whole NumConjDifusos fails with no message.
    if (!LeerCuenta(Leer(sec, QStringLiteral("NumConjDifusos"), v), v, n))
        return false;
    int c = 0;
    // Sets are counted by consecutive CD<k>_Etiqueta keys: CD0_Etiqueta and CD1_Etiqueta give 2,
    // and CD3 after a gap is not counted.
    while (c <= MaxIndice && Existe(sec, QStringLiteral("CD%1_Etiqueta").arg(c)))
        ++c;
    // An output may have no fuzzy set, as an input may: the program makes one (the empty new
    // output, deleting its last set, a purge), and a file it writes always opens again.
    if (n != c)
        return false;
    Marcar(f, true);

    // tipo selects whose list the sets go into; i is the index of the variable just appended.
    QList<ConjuntoDifuso>& conjuntos = tipo == CLASE_ENTRADA ? SistemaLeido.Entradas[i].ConjDifusos
                                                             : SistemaLeido.Salidas[i].ConjDifusos;
    for (int k = 0; k < c; ++k) {
        if (!Eventos())
            return false;
        Cabecera(sec + QStringLiteral("General") + Indice(k),
                 QStringLiteral("    Conjunto Difuso [%1] :").arg(k), QStringLiteral("ICO_PV"));
        const int fe = AnadirFila(sec + QStringLiteral("Etiqueta") + Indice(k),
                                  QStringLiteral("      Etiqueta"), IcoFlecha, Cargando, false);
        // The set is appended before Forma runs because Forma writes into ConjDifusos[k].
        conjuntos.append(ConjuntoDifuso());
        Leer(sec, QStringLiteral("CD%1_Etiqueta").arg(k), v);
        // Every k here has its key present (counted through Existe), so only a present empty label
        // takes the default.
        conjuntos.last().Etiqueta = v.isEmpty() ? QStringLiteral("Etiqueta sin nombre") : v;
        Marcar(fe, true);
        if (!Forma(tipo, i, k, sec))
            return false;
    }
    return true;
}

// Shape word, basic points and, for the extended shape, its points: the same pattern for a
// fuzzifier (k = -1) and for fuzzy set k.
bool Chequeo::Forma(int tipo, int i, int k, const QString& sec) {
    // A negative k means the input's fuzzifier: its keys have no CD<k>_ prefix and its row keys no
    // index.
    const bool difusor = k < 0;
    const QString sk = difusor ? QString() : Indice(k);
    const QString claveCD = difusor ? QString() : QStringLiteral("CD%1_").arg(k);
    // A copy of the universe, used to bound a fuzzy set's basic points.
    const std::array<double, 2> universo = tipo == CLASE_ENTRADA
                                               ? SistemaLeido.Entradas[i].UniversoDiscurso
                                               : SistemaLeido.Salidas[i].UniversoDiscurso;
    // The fuzzifier's type row is a step that scrolls; a set's type row does not.
    int f = difusor ? AñadirPaso(sec + QStringLiteral("TipoDif"), QStringLiteral("      Tipo"))
                    : AnadirFila(sec + QStringLiteral("Tipo") + sk, QStringLiteral("      Tipo"),
                                 IcoFlecha, Cargando, false);
    QString v;
    Leer(sec, difusor ? QStringLiteral("Difusor") : claveCD + QStringLiteral("Tipo"), v);
    const QString palabra = v.toUpper();
    int codigo = -1;
    // The fuzzifier and the fuzzy sets have separate code ranges, each ending with the extended
    // trapezoid.
    const int desde = difusor ? int(DF_SINGLETON) : int(CD_SINGLETON);
    const int hasta = difusor ? int(DF_TRAPECIO_EXTENDIDO) : int(CD_TRAPECIO_EXTENDIDO);
    // The shape word is compared in any case against Files::NombreTipoArchivo; the loop does not
    // stop at a match, so the last matching code in the range is kept.
    for (int c = desde; c <= hasta; ++c)
        if (palabra == Files::NombreTipoArchivo(c).toUpper())
            codigo = c;
    if (codigo < 0)
        return false;
    int& tipoDestino = difusor                 ? SistemaLeido.Entradas[i].Difusor.Tipo
                       : tipo == CLASE_ENTRADA ? SistemaLeido.Entradas[i].ConjDifusos[k].Tipo
                                               : SistemaLeido.Salidas[i].ConjDifusos[k].Tipo;
    tipoDestino = codigo;
    Marcar(f, true);

    // This row starts with an empty state instead of Cargando.
    f = AnadirFila(sec + QStringLiteral("PBasicos") + sk,
                   QStringLiteral("      Parámetros Básicos"), IcoFlecha, QString(), false);
    if (!Leer(sec, difusor ? QStringLiteral("PBasicos") : claveCD + QStringLiteral("PBasicos"), v))
        return false;
    QList<double> basicos;
    bool error = true;
    // A fuzzifier's four basic points need only be ordered; a fuzzy set's must also lie within the
    // variable's universe.
    if (difusor)
        Files::LeerLista(v, Files::LISTA_ORDENADA, 4, {}, basicos, error);
    else
        Files::LeerLista(v, Files::LISTA_ORDENADA_EN_LIMITES, 4, {universo[0], universo[1]},
                         basicos, error);
    if (error)
        return false;
    const std::array<double, 4> pb{basicos.at(0), basicos.at(1), basicos.at(2), basicos.at(3)};
    if (difusor)
        SistemaLeido.Entradas[i].Difusor.PBasicos = pb;
    else if (tipo == CLASE_ENTRADA)
        SistemaLeido.Entradas[i].ConjDifusos[k].PBasicos = pb;
    else
        SistemaLeido.Salidas[i].ConjDifusos[k].PBasicos = pb;
    Marcar(f, true);

    // Only the last code of the range, the extended trapezoid, has extended points; every other
    // shape ends here.
    if (codigo != hasta)
        return true;

    f = AnadirFila(sec + QStringLiteral("NPExtendidos") + sk,
                   QStringLiteral("      Nº de Parámetros Extendidos"), IcoFlecha, Cargando, false);
    int m = 0;
    if (!LeerCuenta(Leer(sec,
                         difusor ? QStringLiteral("NumPExtendidos")
                                 : claveCD + QStringLiteral("NumPExtendidos"),
                         v),
                    v, m))
        return false;
    Marcar(f, true);

    // Extended-point rows scroll the view for the fuzzifier and for output sets, not for input
    // sets.
    const bool desplazar = difusor || tipo == CLASE_SALIDA;
    f = AnadirFila(sec + QStringLiteral("PExtendidos") + sk,
                   QStringLiteral("      Parámetros Extendidos"), IcoFlecha, Cargando, desplazar);
    const bool presente = Leer(
        sec, difusor ? QStringLiteral("PExtendidos") : claveCD + QStringLiteral("PExtendidos"), v);
    QList<double> extendidos;
    // As with VCrisps, a count of 0 with the key present and empty means no extended points.
    if (!(m == 0 && presente && v.isEmpty())) {
        // The extended points are bounded by the four basic points.
        const QList<double> limites(pb.begin(), pb.end());
        bool errorMas = false;
        // Points come in pairs: m = 2 needs 4 numbers, and the list is accepted only when 4
        // numbers read well and 6 do not.
        Files::LeerLista(v, Files::LISTA_PARES, 2 * qint64(m) + 2, limites, extendidos, errorMas);
        Files::LeerLista(v, Files::LISTA_PARES, 2 * qint64(m), limites, extendidos, error);
        if (!errorMas || error)
            return false;
    }
    if (difusor)
        SistemaLeido.Entradas[i].Difusor.PExtendidos = extendidos;
    else if (tipo == CLASE_ENTRADA)
        SistemaLeido.Entradas[i].ConjDifusos[k].PExtendidos = extendidos;
    else
        SistemaLeido.Salidas[i].ConjDifusos[k].PExtendidos = extendidos;
    Marcar(f, true, desplazar);
    return true;
}

bool Chequeo::Regla_(int r) {
    if (!Eventos())
        return false;
    // Rule sections are named R0, R1, ... in the order counted by Pasada.
    const QString sec = QStringLiteral("R") + Indice(r);
    Cabecera(sec + QStringLiteral("General"),
             QStringLiteral("Regla [") + Indice(r) + QStringLiteral("] :"),
             QStringLiteral("ICO_REGLA"));
    const int f = AnadirFila(sec + QStringLiteral("Estado"), QStringLiteral("    Estado"),
                             IcoFlecha, Cargando, false);
    SistemaLeido.Reglas.append(Regla());
    Regla& regla = SistemaLeido.Reglas.last();
    QString v;
    Leer(sec, QStringLiteral("Estado"), v);
    const QString estado = v.toUpper();
    // Semi-active and passive take several spellings in any case; anything else, a missing key
    // included, makes the rule active, unlike a variable, which defaults to passive.
    if (estado == QLatin1String("SEMI-ACTIVO") || estado == QLatin1String("SEMI-ACTIVA") ||
        estado == QLatin1String("SEMIACTIVA") || estado == QLatin1String("SEMIACTIVO"))
        regla.Estado = ER_SEMIACTIVA;
    else if (estado == QLatin1String("PASIVA") || estado == QLatin1String("PASIVO") ||
             estado == QLatin1String("DESACTIVADA"))
        regla.Estado = ER_PASIVA;
    else
        regla.Estado = ER_ACTIVA;
    Leer(sec, QStringLiteral("Operador"), v);
    const QString op = v.toUpper();
    // "O" or "OR" in any case gives OR; anything else, a missing key included, gives AND.
    regla.Operador = (op == QLatin1String("O") || op == QLatin1String("OR")) ? OP_OR : OP_AND;
    regla.Observaciones =
        LeerODefecto(sec, QStringLiteral("Observaciones"),
                     QStringLiteral("Aquí van las observaciones sobre esta regla"));
    Marcar(f, true);

    // Antecedents are read before consequents, and a failure in either ends the rule.
    if (!Terminos(r, true) || !Terminos(r, false))
        return false;
    // Rule sections carry the bar up to 90.
    AvanceSeccion(90);
    return !Detener;
}

bool Chequeo::Terminos(int r, bool antecedente) {
    const QString sec = QStringLiteral("R") + Indice(r);
    const QString T = antecedente ? QStringLiteral("ANT") : QStringLiteral("CON");
    const QString nombreVar = antecedente ? QStringLiteral("Entrada") : QStringLiteral("Salida");
    const int f = AnadirFila(antecedente ? sec + QStringLiteral("NAntecedentes")
                                         : sec + QStringLiteral("NConsecuentes "),
                             antecedente ? QStringLiteral("    Nº de términos en el antecedente")
                                         : QStringLiteral("    Nº de términos en el consecuente"),
                             IcoFlecha, Cargando, false);
    QString v;
    int n = 0;
    // A missing or non-whole count key fails with no message.
    if (!LeerCuenta(Leer(sec,
                         antecedente ? QStringLiteral("NumAntecedentes")
                                     : QStringLiteral("NumConsecuentes"),
                         v),
                    v, n))
        return false;
    // The keys of a term are built in one buffer and their values read as views: a file of
    // thousands of rules has tens of thousands of terms.
    QString k;
    QString st;
    // Builds a term key in k: with T "ANT", st "2" and suffix "Etiqueta" it gives "ANT2_Etiqueta".
    // The view points into k, so each call replaces the text of the one before, and each is used
    // before the next call.
    const auto clave = [&](QStringView sufijo) -> QStringView {
        k.truncate(0);
        k += T;
        k += st;
        k += QLatin1Char('_');
        k += sufijo;
        return k;
    };
    // A rule needs at least one term on each side.
    int c = 0;
    QStringView vista;
    // Terms are counted by consecutive ANT<c>_Entrada or CON<c>_Salida keys.
    for (; c <= MaxIndice; ++c) {
        st.setNum(c);
        if (!LeerVista(sec, clave(nombreVar), vista))
            break;
    }
    // A side with no terms fails even when its count key says 0.
    if (c == 0 || n != c)
        return false;
    Marcar(f, true);

    const int tipo = antecedente ? CLASE_ENTRADA : CLASE_SALIDA;
    const QString titulo = antecedente ? QStringLiteral("    Término de entrada [")
                                       : QStringLiteral("    Término de salida [");
    (antecedente ? SistemaLeido.Reglas[r].Antecedentes : SistemaLeido.Reglas[r].Consecuentes)
        .reserve(c);
    // Label and negation rows are keyed by the rule section for antecedents and by the section
    // plus "CON" for consequents, so the two sides' row keys stay apart.
    const QString fila = antecedente ? sec : sec + QStringLiteral("CON");
    const QString textoVariable = QStringLiteral("      ") + nombreVar;
    for (int t = 0; t < c; ++t) {
        if (!Eventos())
            return false;
        // The counting loop left st at c, so it is set again for each term.
        st.setNum(t);
        Cabecera(sec + T + st + QStringLiteral("General"), titulo + st + QStringLiteral("] :"),
                 QStringLiteral("ICO_PA"));
        int fe = AnadirFila(sec + T + st + QStringLiteral("Estado"), QStringLiteral("      Estado"),
                            IcoFlecha, Cargando, false);
        QList<Termino>& lista =
            antecedente ? SistemaLeido.Reglas[r].Antecedentes : SistemaLeido.Reglas[r].Consecuentes;
        lista.append(Termino());
        // Only "NO" in any case makes the term passive; anything else, a missing key included,
        // leaves it active.
        LeerVista(sec, clave(u"Activo"), vista);
        lista.last().Estado =
            vista.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0 ? ET_PASIVO : ET_ACTIVO;
        Marcar(fe, true);

        fe = AnadirFila(sec + nombreVar + st, textoVariable, IcoFlecha, Cargando, false);
        int indice = -1;
        // The variable key is required; missing, the term fails.
        if (!LeerVista(sec, clave(nombreVar), vista))
            return false;
        QString nombre = Mayusculas(vista); // values are read trimmed: this is its name key
        // Antecedents must name an input and consequents an output already staged; the first match
        // gives the index used for the label.
        if (!BuscarClaveVariable(tipo, nombre, indice))
            return false;
        // The term stores the name key in capitals, padded to the fixed text's width, not the
        // variable's own spelling.
        lista.last().Variable = Rellenado(nombre, lista.last().Variable.Ancho);
        Marcar(fe, true);

        fe = AnadirFila(fila + QStringLiteral("Etiqueta") + st, QStringLiteral("      Etiqueta"),
                        IcoFlecha, Cargando, false);
        if (!LeerVista(sec, clave(u"Etiqueta"), vista))
            return false;
        nombre = Mayusculas(vista);
        // The label must be one of that variable's fuzzy sets.
        if (!BuscarClaveEtiqueta(tipo, indice, nombre))
            return false;
        lista.last().Etiqueta = Rellenado(nombre, lista.last().Etiqueta.Ancho);
        Marcar(fe, true);

        fe = AnadirFila(fila + QStringLiteral("Op.Not") + st, QStringLiteral("      Op.Negación"),
                        IcoFlecha, Cargando, !antecedente);
        LeerVista(sec, clave(u"OpNot"), vista);
        // Negation is on only for "SI" in any case.
        lista.last().OpNot = vista.compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
        Marcar(fe, true);
    }
    return true;
}

bool Chequeo::Motor() {
    const QString sec = QStringLiteral("MOTOR DE INFERENCIA");
    Cabecera(QStringLiteral("MotorInferencia"), QStringLiteral("Motor de Inferencia:"),
             QStringLiteral("ICO_MOTOR"));
    OperadoresInferencia& m = SistemaLeido.MotorInferencia;
    QString v;

    int f = AnadirFila(QStringLiteral("MIOpImp"), QStringLiteral("  Op. Implicación"), IcoFlecha,
                       QString(), false);
    // The implication name must equal a table name exactly; any code of the implication table is
    // accepted here.
    if (!Leer(sec, QStringLiteral("OpImplicacion"), v))
        return false;
    bool hallado = false;
    for (int codigo : InferEngine::CodigosImplicacion()) {
        if (InferEngine::NombreImplicacion(codigo) == v) {
            m.OpImplicacion = codigo;
            hallado = true;
            break;
        }
    }
    if (!hallado)
        return false;
    Marcar(f, true);

    // One entry per norm operator: its row key, row text, name key, parameter key, whether the
    // operator must be a t-norm (else an s-norm), and the field it fills.
    struct Paso {
        const char* fila;
        QString texto;
        const char* clave;
        const char* claveP;
        bool tNorma;
        Operador* destino;
    };
    // Read in this order: aggregation, AND, OR, fuzzification; the first failure ends the section.
    const Paso pasos[] = {
        {"MIOpAg", QStringLiteral("  Op. Agregación (S-Norma)"), "OpAgregacion", "OpAg-P", false,
         &m.OpAgregacion},
        {"MIOpAnd", QStringLiteral("  Op. And (T-Norma)"), "OpAND", "OpAnd-P", true, &m.OpAND},
        {"MIOpOr", QStringLiteral("  Op. Or (S-Norma)"), "OpOR", "OpOr-P", false, &m.OpOR},
        {"MIOpDif", QStringLiteral("  Op. Difuminación (T-Norma)"), "OpDifuminacion", "OpDf-P",
         true, &m.OpDifuminacion},
    };
    for (const Paso& p : pasos) {
        f = AnadirFila(QLatin1String(p.fila), p.texto, IcoFlecha, QString(), false);
        if (!Leer(sec, QLatin1String(p.clave), v))
            return false;
        int codigo = -1;
        // A name is taken only from the right family: a t-norm name under OpOR fails although it
        // is in the table.
        for (int c : InferEngine::CodigosOperadorTS()) {
            if ((p.tNorma ? InferEngine::EsTNorma(c) : InferEngine::EsSNorma(c)) &&
                InferEngine::NombreOperadorTS(c) == v) {
                codigo = c;
                break;
            }
        }
        if (codigo < 0)
            return false;
        p.destino->Codigo = codigo;
        double valorP = 0;
        // The parameter key is required and must be a number for every operator, whether or not
        // its formula uses p.
        if (!Leer(sec, QLatin1String(p.claveP), v) || !Numeros::Leer(v, valorP))
            return false;
        p.destino->P = valorP;
        Marcar(f, true);
    }
    return true;
}

// ---- Look-ups in the staging system ----------------------------------------------------

// The comparison keys of the staging system's names, made once per variable and label: the
// rules name them thousands of times. Made again whenever the lists changed length; a run
// starts with them empty.
const QList<QString>& Chequeo::ClavesVariables(int tipo) {
    // Generic over the input and output lists, which share Nombre.
    auto hacer = [&](auto& variables) -> const QList<QString>& {
        QList<QString>& claves = clavesVariables[tipo];
        // Rebuilt only when the lengths differ; rebuilding also trims every name stored in the
        // staging system.
        if (claves.size() != variables.size()) {
            claves.clear();
            for (auto& v : variables) {
                v.Nombre = v.Nombre.trimmed();
                claves.append(NombreClave(v.Nombre));
            }
        }
        return claves;
    };
    // Any tipo other than CLASE_ENTRADA is taken as the outputs here; BuscarClaveVariable checks
    // tipo before calling.
    return tipo == CLASE_ENTRADA ? hacer(SistemaLeido.Entradas) : hacer(SistemaLeido.Salidas);
}

bool Chequeo::BuscarVariable(int tipo, const QString& nombre, int& indice) {
    // Takes a plain name and turns it into its key with NombreClave.
    return BuscarClaveVariable(tipo, NombreClave(nombre), indice);
}

// The first matching key wins; on failure indice is left as it was.
bool Chequeo::BuscarClaveVariable(int tipo, const QString& buscada, int& indice) {
    if (tipo != CLASE_ENTRADA && tipo != CLASE_SALIDA)
        return false;
    const QList<QString>& claves = ClavesVariables(tipo);
    for (qsizetype i = 0; i < claves.size(); ++i) {
        if (claves.at(i) == buscada) {
            indice = int(i);
            return true;
        }
    }
    return false;
}

bool Chequeo::BuscarEtiqueta(int tipo, int indiceVariable, const QString& etiqueta) {
    return BuscarClaveEtiqueta(tipo, indiceVariable, NombreClave(etiqueta));
}

bool Chequeo::BuscarClaveEtiqueta(int tipo, int indiceVariable, const QString& buscada) {
    QList<ConjuntoDifuso>* conjuntos = nullptr;
    // A variable index outside the staged list fails the search.
    if (tipo == CLASE_ENTRADA && indiceVariable >= 0 &&
        indiceVariable < SistemaLeido.Entradas.size())
        conjuntos = &SistemaLeido.Entradas[indiceVariable].ConjDifusos;
    else if (tipo == CLASE_SALIDA && indiceVariable >= 0 &&
             indiceVariable < SistemaLeido.Salidas.size())
        conjuntos = &SistemaLeido.Salidas[indiceVariable].ConjDifusos;
    if (!conjuntos)
        return false;
    auto& porVariable = clavesEtiquetas[tipo];
    // The per-variable key lists grow on demand up to the variable asked for.
    if (porVariable.size() <= indiceVariable)
        porVariable.resize(indiceVariable + 1);
    QList<QString>& claves = porVariable[indiceVariable];
    // As for the variables, keys are rebuilt when the number of sets changes, and rebuilding trims
    // every stored label.
    if (claves.size() != conjuntos->size()) {
        claves.clear();
        for (ConjuntoDifuso& cd : *conjuntos) {
            cd.Etiqueta = cd.Etiqueta.trimmed();
            claves.append(NombreClave(cd.Etiqueta));
        }
    }
    // Only presence matters; the label's position is not returned.
    for (const QString& c : claves)
        if (c == buscada)
            return true;
    return false;
}

// ---- Loading without a window ----------------------------------------------------------

bool CargarSistema(const QString& fichero, Sistema& destino, QList<Fila>* filas, QString* mensaje) {
    Chequeo chequeo;
    // The staging system gets destino's engine operators before Kernel::LimpiarSistema runs on it.
    chequeo.SistemaLeido.MotorInferencia = destino.MotorInferencia;
    Kernel::LimpiarSistema(chequeo.SistemaLeido);
    bool error = true;
    QString texto;
    // Load mode: no pauses, with the progress window shown and closed.
    chequeo.CargarYChequear(true, fichero, error, texto);
    // Rows and message are handed back even on failure, so the caller can show which row failed
    // and why.
    if (filas)
        *filas = chequeo.Filas;
    if (mensaje)
        *mensaje = texto;
    // On failure destino is left as it was.
    if (error)
        return false;
    destino = chequeo.SistemaLeido;
    return true;
}

} // namespace Analisis
