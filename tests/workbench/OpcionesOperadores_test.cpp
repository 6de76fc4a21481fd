/*
 * Checks the operator options table: which t-norm and s-norm operators each inference phase offers
 * and in what order, and the code and starting p each name maps to. It also checks which p options
 * each code enables, and the summaries, comments and formulas shown for the operators. kOfrecidos
 * is the expected table; the first test walks it and rebuilds the per-phase name lists to compare
 * with NombresOfrecidos. Implication names are looked up through CodigoImplicacion instead, and an
 * unknown name must leave the caller's code and p untouched.
 */
#include "workbench/OpcionesOperadores.h"

#include "engine/InferEngine.h"

#include <gtest/gtest.h>

using namespace OpcionesOperadores;

namespace {

// Every operator each phase offers, in list order, with the p options it enables and the p it
// starts with when picked.
struct Ofrecido {
    int Fase, Codigo;
    const char* Nombre;
    // Activas and P0 are compared with the fields of the same names returned by OpcionesDeP.
    // PInicial is the p that CodigoOperadorTS returns along with the code.
    bool Activas, P0;
    double PInicial;
};
// The order within each phase is the exact order NombresOfrecidos must give: families first, then
// the plain operators.
const Ofrecido kOfrecidos[] = {
    {0, 0, "Minimo", false, false, 0},
    {1, 6, "T-Familia Dubois Prade", true, true, 0},
    {1, 7, "T-Familia Frank", true, false, 0.25},
    {1, 5, "T-Familia Yager", true, false, 0.25},
    {1, 0, "Minimo", false, false, 0},
    {1, 3, "Producto Acotado", true, true, 0},
    {1, 1, "Producto Algebraico", false, false, 0},
    {1, 2, "Producto Drastico", false, false, 0},
    {1, 8, "Producto Einstein", false, false, 0},
    {1, 4, "Producto Hamacher", true, true, 0},
    {2, 16, "S-Familia Dubois Prade", true, true, 0},
    {2, 17, "S-Familia Frank", true, false, 0.25},
    {2, 14, "S-Familia Sugeno", true, true, 0},
    {2, 15, "S-Familia Yager", true, false, 0.25},
    {2, 10, "Maximo", false, false, 0},
    {2, 13, "Suma Acotada", true, true, 0},
    {2, 12, "Suma Drastica", false, false, 0},
    {2, 11, "Suma Producto", false, false, 0},
    {3, 40, "T-Minimo", false, false, 0},
    {4, 10, "Maximo", false, false, 0},
};

} // namespace

TEST(OpcionesOperadores, CadaFaseOfreceSusOperadoresConSuPYSusOpciones) {
    QList<QList<QString>> nombres(NumFases);
    for (const Ofrecido& o : kOfrecidos) {
        nombres[o.Fase] << QString::fromUtf8(o.Nombre);
        // Implication entries carry no p, so only their code is checked before moving on.
        if (o.Fase == FASE_IMPLICACION) {
            int codigo = -1;
            EXPECT_TRUE(CodigoImplicacion(QString::fromUtf8(o.Nombre), codigo));
            EXPECT_EQ(codigo, o.Codigo);
            continue;
        }
        int codigo = -1;
        double p = -1;
        EXPECT_TRUE(CodigoOperadorTS(QString::fromUtf8(o.Nombre), codigo, p)) << o.Nombre;
        EXPECT_EQ(codigo, o.Codigo) << o.Nombre;
        EXPECT_EQ(p, o.PInicial) << o.Nombre;
        EXPECT_EQ(OpcionesDeP(o.Codigo).Activas, o.Activas) << o.Nombre;
        EXPECT_EQ(OpcionesDeP(o.Codigo).P0, o.P0) << o.Nombre;
        EXPECT_TRUE(DeLaFase(o.Fase, o.Codigo)) << o.Nombre;
        EXPECT_FALSE(FormulaOperadorTS(o.Codigo).isEmpty()) << o.Nombre;
    }
    for (int f = 0; f < NumFases; ++f)
        EXPECT_EQ(NombresOfrecidos(f), nombres[f]) << f;
}

TEST(OpcionesOperadores, UnNombreDesconocidoDejaElCodigoComoEstaba) {
    int codigo = 4;
    double p = 0.5;
    // Names must match exactly: a trailing space is rejected, and so is an implication name given
    // to CodigoOperadorTS.
    EXPECT_FALSE(CodigoOperadorTS("Minimo ", codigo, p));
    EXPECT_FALSE(CodigoOperadorTS("T-Minimo", codigo, p));
    EXPECT_EQ(codigo, 4);
    EXPECT_EQ(p, 0.5);
    int imp = 40;
    // CodigoImplicacion rejects this name, so the implication code stays 40.
    EXPECT_FALSE(CodigoImplicacion("Minimo", imp));
    EXPECT_EQ(imp, 40);
    // Every implication of the table is found by its name, the unoffered ones too.
    for (int c : InferEngine::CodigosImplicacion()) {
        EXPECT_TRUE(CodigoImplicacion(InferEngine::NombreImplicacion(c), imp));
        EXPECT_EQ(imp, c);
    }
}

TEST(OpcionesOperadores, ResumenesComentariosYDibujos) {
    // p is printed with a comma and at most two decimals, so 0.125 becomes 0,12 and 0.675 becomes
    // 0,68. An operator without p options prints its name alone, whatever p it holds.
    const struct {
        Operador op;
        const char* resumen;
    } resumenes[] = {
        {{0, 0}, "Minimo"},
        {{0, 0.5}, "Minimo"}, // no p: no line for it
        {{7, 0.25}, "T-Familia Frank\np = 0,25"},
        {{4, 0.3}, "Producto Hamacher\np = 0,3"},
        {{13, 0.125}, "Suma Acotada\np = 0,12"},
        {{16, 0.675}, "S-Familia Dubois Prade\np = 0,68"},
    };
    for (const auto& r : resumenes)
        EXPECT_EQ(Resumen(r.op), QString::fromUtf8(r.resumen)) << r.resumen;

    EXPECT_EQ(ComentarioOperadorTS(8), "Norma Triangular o T-Norma.");
    EXPECT_EQ(ComentarioOperadorTS(10), "CoNorma Triangular o T-CoNorma o S-Norma.");
    EXPECT_EQ(ComentarioOperadorTS(9), "");
    EXPECT_EQ(FormulaOperadorTS(18), "");

    const QString s1 = QString::fromUtf8(
        "Implicación FUERTE o S-Implicación, generada a partir de la t-conorma del Máximo.");
    const struct {
        int codigo;
        QString comentario;
        const char* formula;
    } implicaciones[] = {
        {0, s1, ""},
        {20, s1, ""},
        {11,
         QString::fromUtf8("Implicación RESIDUAL o R-Implicación, generada por la t-norma del "
                           "mínimo y la t-conorma del Mínimo."),
         ""},
        {40, QString::fromUtf8("T-Norma como función de Implicación."), "TN_MINIMO"},
        {41, QString::fromUtf8("T-Norma como función de Implicación."), "TN_PRODUCTO"},
        {42, QString::fromUtf8("T-Norma como función de Implicación."), "TN_PRODUCTO_ACOTADO"},
        {43, QString(), ""},
    };
    // Codes 0 and 20 share the same strong-implication comment. Code 43 must give an empty comment
    // and an empty formula.
    for (const auto& i : implicaciones) {
        EXPECT_EQ(ComentarioImplicacion(i.codigo), i.comentario) << i.codigo;
        EXPECT_EQ(FormulaImplicacion(i.codigo), QString::fromLatin1(i.formula)) << i.codigo;
    }
}

TEST(OpcionesOperadores, OperadoresDeLaClaseDeCadaFase) {
    for (int c : InferEngine::CodigosOperadorTS()) {
        // Codes 0 to 8 belong to the comparison and AND phases, the higher codes to OR and
        // aggregation, and none belongs to implication.
        const bool t = c <= 8;
        EXPECT_EQ(DeLaFase(FASE_COMPARACION, c), t) << c;
        EXPECT_EQ(DeLaFase(FASE_AND, c), t) << c;
        EXPECT_EQ(DeLaFase(FASE_OR, c), !t) << c;
        EXPECT_EQ(DeLaFase(FASE_AGREGACION, c), !t) << c;
        EXPECT_FALSE(DeLaFase(FASE_IMPLICACION, c)) << c;
    }
    OperadoresInferencia ops;
    ops.OpDifuminacion = {1, 0};
    ops.OpAND = {2, 0};
    ops.OpOR = {11, 0};
    ops.OpAgregacion = {12, 0};
    // Implication is a plain code, unlike the other phases' {code, p} pairs.
    ops.OpImplicacion = 30;
    EXPECT_EQ(NombreActual(ops, FASE_COMPARACION), "Producto Algebraico");
    EXPECT_EQ(NombreActual(ops, FASE_AND), "Producto Drastico");
    EXPECT_EQ(NombreActual(ops, FASE_OR), "Suma Producto");
    EXPECT_EQ(NombreActual(ops, FASE_IMPLICACION), "QM-EarlyZadeh");
    EXPECT_EQ(NombreActual(ops, FASE_AGREGACION), "Suma Drastica");
    // OpcionDeP maps only the exact values 0, 0.25, 0.5 and 0.75 to options 0 to 3. Any other p,
    // even one a hair away from 0.25, gives -1.
    for (const auto& [p, opcion] :
         {std::pair{0.0, 0}, {0.25, 1}, {0.5, 2}, {0.75, 3}, {0.3, -1}, {0.2500001, -1}})
        EXPECT_EQ(OpcionDeP(p), opcion) << p;
}
