/*
 * Maps each of the five inference phases to its captions and offered operator codes, and converts
 * between codes and the names the engine gives them. Names come from InferEngine, so a lookup from
 * a shown name walks a fixed code order and compares each engine name; comments for t-norms and
 * s-norms depend only on the code range, while implications use a local table of comments and
 * formula keys. OperadorDeFase picks the Operador field a phase edits in an OperadoresInferencia
 * block; the implication phase keeps only a code, handled apart in NombreActual.
 */
#include "workbench/OpcionesOperadores.h"

#include "common/Numeros.h"
#include "engine/InferEngine.h"

namespace OpcionesOperadores {

namespace {

// The order in which names are looked up.
constexpr int kOrdenTS[] = {6, 7, 5, 0, 3, 1, 2, 8, 4, 16, 17, 14, 15, 10, 13, 12, 11};
// Every code of kImplicaciones appears here, so each tabled implication can be found by name;
// where names are shared, the code listed first here wins.
constexpr int kOrdenImplicaciones[] = {30, 12, 11, 10, 20, 0, 1, 2, 40, 42, 41};

// Codes 0 to 8 are t-norms and 10 to 17 s-norms; 9, 18 and every other value give false.
bool EnRangoTS(int Codigo) {
    return (Codigo >= 0 && Codigo <= 8) || (Codigo >= 10 && Codigo <= 17);
}

const QString kComentarioT = QStringLiteral("Norma Triangular o T-Norma.");
const QString kComentarioS = QStringLiteral("CoNorma Triangular o T-CoNorma o S-Norma.");

struct FilaImplicacion {
    int Codigo;
    const char* Comentario;
    const char* Formula;
};

// Shared by codes 0 and 20, which therefore show the same comment.
const char* const kS1 =
    "Implicación FUERTE o S-Implicación, generada a partir de la t-conorma del Máximo.";
const char* const kT = "T-Norma como función de Implicación.";

// Formula holds a key only for 40 to 42; the other rows keep an empty key, which
// FormulaImplicacion returns as it is.
const FilaImplicacion kImplicaciones[] = {
    {0, kS1, ""},
    {1,
     "Implicación FUERTE o S-Implicación, generada a partir de la t-conorma de la Suma "
     "Drástica.",
     ""},
    {2,
     "Implicación FUERTE o S-Implicación, generada a partir de la t-conorma de la Suma "
     "Producto.",
     ""},
    {10,
     "Implicación RESIDUAL o R-Implicación, generada por la t-norma del mínimo y la t-conorma "
     "del Producto Algebráico.",
     ""},
    {11,
     "Implicación RESIDUAL o R-Implicación, generada por la t-norma del mínimo y la t-conorma "
     "del Mínimo.",
     ""},
    {12,
     "Implicación RESIDUAL o R-Implicación, generada por la t-norma del mínimo y la t-conorma "
     "del Producto Drástico.",
     ""},
    {20, kS1, ""},
    {30,
     "Implicación de la MECÁNICA CUÁNTICA o QM-Implicación, generada por la t-norma del mínimo "
     "y la t-conorma del Máximo.",
     ""},
    {40, kT, "TN_MINIMO"},
    {41, kT, "TN_PRODUCTO"},
    {42, kT, "TN_PRODUCTO_ACOTADO"},
};

// Linear search over the rows; an unknown code gives nullptr, turned into empty texts by the
// callers below.
const FilaImplicacion* Implicacion(int Codigo) {
    for (const FilaImplicacion& f : kImplicaciones)
        if (f.Codigo == Codigo)
            return &f;
    return nullptr;
}

} // namespace

// Comparison and AND share the t-norm list icon, OR and aggregation the s-norm one; an unknown
// phase returns all four strings empty.
DatosFase Datos(int Fase) {
    switch (Fase) {
    case FASE_COMPARACION:
        return {QStringLiteral(" Op. COMPARACIÓN:"), QStringLiteral("DF"), QStringLiteral("TNORMA"),
                QStringLiteral("Tipo Op. Comparación")};
    case FASE_AND:
        return {QStringLiteral(" Op. AND:"), QStringLiteral("AND"), QStringLiteral("TNORMA"),
                QStringLiteral("Tipo Op. AND")};
    case FASE_OR:
        return {QStringLiteral(" Op. OR:"), QStringLiteral("OR"), QStringLiteral("SNORMA"),
                QStringLiteral("Tipo Op. OR")};
    case FASE_IMPLICACION:
        return {QStringLiteral(" Op. IMPLICACIÓN:"), QStringLiteral("IP"), QStringLiteral("TIMP"),
                QStringLiteral("Tipo Op. Implicación")};
    case FASE_AGREGACION:
        return {QStringLiteral(" Op. AGREGACIÓN:"), QStringLiteral("AG"), QStringLiteral("SNORMA"),
                QStringLiteral("Tipo Op. Agregación")};
    default:
        return {};
    }
}

// Comparison, implication and aggregation offer one code each, so their lists hold a single entry.
// The AND and OR lists follow the same order as kOrdenTS.
QList<int> CodigosOfrecidos(int Fase) {
    switch (Fase) {
    case FASE_COMPARACION:
        return {0};
    case FASE_AND:
        return {6, 7, 5, 0, 3, 1, 2, 8, 4};
    case FASE_OR:
        return {16, 17, 14, 15, 10, 13, 12, 11};
    case FASE_IMPLICACION:
        return {40};
    case FASE_AGREGACION:
        return {10};
    default:
        return {};
    }
}

// The implication phase takes its names from the implication table, every other phase from the
// t-norm and s-norm table; an unknown phase gives an empty list.
QList<QString> NombresOfrecidos(int Fase) {
    QList<QString> r;
    for (int c : CodigosOfrecidos(Fase))
        r << (Fase == FASE_IMPLICACION ? InferEngine::NombreImplicacion(c)
                                       : InferEngine::NombreOperadorTS(c));
    return r;
}

double PInicial(int Codigo) {
    return (Codigo == 5 || Codigo == 7 || Codigo == 15 || Codigo == 17) ? 0.25 : 0;
}

// The codes that start at p 0.25 (5, 7, 15, 17) get active options with P0 off, so their starting
// p is one of the options they enable.
OpcionesP OpcionesDeP(int Codigo) {
    OpcionesP r;
    switch (Codigo) {
    case 3:
    case 4:
    case 6:
    case 13:
    case 14:
    case 16:
        r.Activas = r.P0 = true;
        break;
    case 5:
    case 7:
    case 15:
    case 17:
        r.Activas = true;
        break;
    default:
        break;
    }
    return r;
}

// Exact equality: 0.5 gives 2, while 0.3 or 0.5000001 gives -1.
int OpcionDeP(double P) {
    for (int k = 0; k < 4; ++k)
        if (P == ValoresP[k])
            return k;
    return -1;
}

bool CodigoOperadorTS(const QString& Nombre, int& Codigo, double& P) {
    for (int c : kOrdenTS)
        if (Nombre == InferEngine::NombreOperadorTS(c)) {
            Codigo = c;
            // A match resets P to the family's starting value, dropping the p the caller held.
            P = PInicial(c);
            return true;
        }
    return false;
}

bool CodigoImplicacion(const QString& Nombre, int& Codigo) {
    for (int c : kOrdenImplicaciones)
        if (Nombre == InferEngine::NombreImplicacion(c)) {
            Codigo = c;
            return true;
        }
    return false;
}

bool DeLaFase(int Fase, int Codigo) {
    // The same ranges as EnRangoTS; the implication phase or any unknown phase gives false.
    const bool t = Codigo >= 0 && Codigo <= 8;
    const bool s = Codigo >= 10 && Codigo <= 17;
    switch (Fase) {
    case FASE_COMPARACION:
    case FASE_AND:
        return t;
    case FASE_OR:
    case FASE_AGREGACION:
        return s;
    default:
        return false;
    }
}

QString ComentarioOperadorTS(int Codigo) {
    if (!EnRangoTS(Codigo))
        return {};
    // Valid codes up to 8 are t-norms, the rest s-norms.
    return Codigo <= 8 ? kComentarioT : kComentarioS;
}

QString FormulaOperadorTS(int Codigo) {
    return EnRangoTS(Codigo) ? InferEngine::FormulaOperadorTS(Codigo) : QString();
}

QString ComentarioImplicacion(int Codigo) {
    const FilaImplicacion* f = Implicacion(Codigo);
    // Comments carry accented letters, hence UTF-8; formula keys are plain ASCII, hence Latin-1.
    return f ? QString::fromUtf8(f->Comentario) : QString();
}

QString FormulaImplicacion(int Codigo) {
    const FilaImplicacion* f = Implicacion(Codigo);
    return f ? QString::fromLatin1(f->Formula) : QString();
}

QString Resumen(const Operador& Op) {
    const QString nombre = InferEngine::NombreOperadorTS(Op.Codigo);
    // Only codes with active p options get the p line; e.g. code 5 with p 0.25 gives its name, a
    // line break and "p = " with the rounded value.
    if (!OpcionesDeP(Op.Codigo).Activas)
        return nombre;
    return nombre + QStringLiteral("\np = ") + Numeros::General(Numeros::Redondear(Op.P, 2));
}

QString ResumenImplicacion(int Codigo) {
    return InferEngine::NombreImplicacion(Codigo);
}

namespace {
// One body serves the const and non-const overloads; the default branch covers FASE_AGREGACION and
// any other value, including FASE_IMPLICACION, which therefore yields OpAgregacion.
template <class Bloque> auto& Elegido(Bloque& Ops, int Fase) {
    switch (Fase) {
    case FASE_COMPARACION:
        return Ops.OpDifuminacion;
    case FASE_AND:
        return Ops.OpAND;
    case FASE_OR:
        return Ops.OpOR;
    default:
        return Ops.OpAgregacion;
    }
}
} // namespace

Operador& OperadorDeFase(OperadoresInferencia& Ops, int Fase) {
    return Elegido(Ops, Fase);
}

const Operador& OperadorDeFase(const OperadoresInferencia& Ops, int Fase) {
    return Elegido(Ops, Fase);
}

QString NombreActual(const OperadoresInferencia& Ops, int Fase) {
    // The implication is read from its bare code OpImplicacion, since OperadorDeFase has no field
    // for it.
    return Fase == FASE_IMPLICACION
               ? InferEngine::NombreImplicacion(Ops.OpImplicacion)
               : InferEngine::NombreOperadorTS(OperadorDeFase(Ops, Fase).Codigo);
}

} // namespace OpcionesOperadores
