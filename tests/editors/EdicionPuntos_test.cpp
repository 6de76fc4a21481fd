/*
 * Exercises the point-editing helpers of EdicionPuntos on hand-built fuzzy-set and fuzzifier
 * shapes, in the order the editor uses them. The editor lists a shape's letters, selects one to
 * load its X, Y and limits into a PuntoSeleccionado, proposes arrow moves, checks typed values and
 * writes the point back with AplicarPunto. The last test wraps these steps in a Sistema and a
 * Firma taken at selection time. It checks that a selection expires when its own object changes
 * and that an expired selection writes nothing. Expected texts use a comma decimal separator, so
 * 0.401 reads "0,401".
 */
#include "editors/EdicionPuntos.h"

#include <functional>
#include <gtest/gtest.h>

using namespace EdicionPuntos;

namespace {

// Builds an Objeto from a shape name, four basic points, extended (x, y) pairs and a universe.
// With the default universe -0.001..10.001, a set's ends reach 0 and 10 once the 0.001 margin is
// taken off, as the limit cases below show.
Objeto Obj(const QString& forma, std::array<double, 4> pb, QList<double> pe = {},
           std::array<double, 2> ud = {-0.001, 10.001}, bool difusor = false) {
    Objeto o;
    o.Forma = forma;
    o.PB = pb;
    o.PE = pe;
    o.UD = ud;
    o.Difusor = difusor;
    return o;
}

// Flattens items to "Clave=Texto" so that a whole list compares in one EXPECT_EQ and a failure
// prints both key and label.
QStringList Textos(const QList<Item>& items) {
    QStringList t;
    for (const Item& i : items)
        t << i.Clave + QLatin1Char('=') + i.Texto;
    return t;
}

} // namespace

TEST(EdicionPuntos, LasListasNombranLasLetrasDeCadaForma) {
    struct Caso {
        Objeto O;
        QStringList Basicos;
    };
    const Caso casos[] = {
        {Obj("Trapecio", {1, 2, 3, 4}), {"A=A->(1:0)", "B=B->(2:1)", "C=C->(3:1)", "D=D->(4:0)"}},
        {Obj("Intervalo", {1.999, 2, 5, 5.001}), {"A=A->(2:1)", "B=B->(5:1)"}},
        {Obj("L", {-0.001, 0, 3, 4}), {"A=A->(3:1)", "B=B->(4:0)"}},
        {Obj("Gamma", {1, 2, 10, 10.001}), {"A=A->(1:0)", "B=B->(2:1)"}},
        // The peak and the Singleton show the centre of their core.
        {Obj("Triangulo", {-2, -0.0005, 0.0005, 2}, {}, {-10, 10}, true),
         {"A=A->(-2:0)", "B=B->(0:1)", "C=C->(2:0)"}},
        // A peak far from the middle of its feet (a set of the heater example).
        {Obj("Triangulo", {-0.001, -0.0005, 0.0005, 40}, {}, {-0.001, 40.001}),
         {"A=A->(-0,001:0)", "B=B->(0:1)", "C=C->(40:0)"}},
        {Obj("Singleton", {2.999, 3, 3, 3.001}), {"A=A->(3:1)"}},
        {Obj("Trapecio", {1.23456, 2, 3, 4}),
         {"A=A->(1,2346:0)", "B=B->(2:1)", "C=C->(3:1)", "D=D->(4:0)"}},
        // The fuzzifier has no L nor Gamma; an unknown name lists nothing.
        {Obj("Gamma", {1, 2, 3, 4}, {}, {0, 10}, true), {}},
        {Obj("", {1, 2, 3, 4}), {}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Textos(ItemsBasicos(c.O)), c.Basicos) << c.O.Forma.toStdString();
        // Only the extended trapezoid has extended items; every other shape gives none.
        EXPECT_TRUE(ItemsExtendidos(c.O).isEmpty());
    }
    // An extended key is the index of its pair's X in PE, so three pairs give E0, E2 and E4, each
    // labelled with its own (x:y).
    const Objeto te = Obj("Trapecio Extendido", {1, 2, 6, 8}, {1.5, 0.3, 2.5, 0.6, 7, 0.2});
    EXPECT_EQ(Textos(ItemsExtendidos(te)),
              QStringList({"E0=E0->(1,5:0,3)", "E2=E2->(2,5:0,6)", "E4=E4->(7:0,2)"}));
    EXPECT_EQ(ItemsBasicos(te).size(), 4);
}

TEST(EdicionPuntos, LaSeleccionCargaElPuntoYSusLimitesEnCadaForma) {
    struct Caso {
        Objeto O;
        QString Clave;
        int Punto;
        double X, Min, Max, Y;
    };
    // Neighbouring points stay 0.001 apart. L's A at 0.4 is held between 0 + 0.001 and 0.8 -
    // 0.001, which gives the expected 0.001 and 0.799.
    const Objeto l = Obj("L", {-0.001, 0, 0.4, 0.8}, {}, {-0.001, 1.001});
    const Objeto gamma = Obj("Gamma", {1, 2, 10, 10.001});
    const Objeto intervalo = Obj("Intervalo", {1.999, 2, 5, 5.001});
    // The peak B is the centre of a core 0.001 wide, so its neighbours are held 0.0015 from the
    // centre. A's maximum is 0.5 - 0.0015 = 0.4985 and C's minimum is 0.5015.
    const Objeto triangulo = Obj("Triangulo", {0, 0.4995, 0.5005, 1}, {}, {-0.001, 1.001});
    const Objeto trapecio = Obj("Trapecio", {1, 2, 3, 4});
    const Objeto singleton = Obj("Singleton", {2.9985, 2.9995, 3.0005, 3.0015});
    const Objeto te =
        Obj("Trapecio Extendido", {-10, -2, 2, 10}, {-6, 0.3, 6, 0.3}, {-10.001, 10.001});
    // te1 has only one pair, left of the core, so D's minimum comes from C at 6 plus 0.001.
    const Objeto te1 = Obj("Trapecio Extendido", {0, 4, 6, 10}, {2, 0.5});
    // te's A may not reach its first pair at -6, hence -6.001. E0 lies between A and B with limits
    // -9.999 and -2.001, and E2 lies between C and D.
    const Caso casos[] = {
        {l, "A", 0, 0.4, 0.001, 0.799, 1},      {l, "B", 1, 0.8, 0.401, 1, 0},
        {gamma, "A", 0, 1, 0, 1.999, 0},        {gamma, "B", 1, 2, 1.001, 10, 1},
        {intervalo, "A", 0, 2, 0, 4.998, 1},    {intervalo, "B", 1, 5, 2.002, 10, 1},
        {triangulo, "A", 0, 0, 0, 0.4985, 0},   {triangulo, "B", 1, 0.5, 0.0015, 0.9985, 1},
        {triangulo, "C", 2, 1, 0.5015, 1, 0},   {trapecio, "A", 0, 1, 0, 1.999, 0},
        {trapecio, "B", 1, 2, 1.001, 2.999, 1}, {trapecio, "C", 2, 3, 2.001, 3.999, 1},
        {trapecio, "D", 3, 4, 3.001, 10, 0},    {singleton, "A", 0, 3, 0, 10, 1},
        {te, "A", 0, -10, -10, -6.001, 0},      {te, "B", 1, -2, -5.999, 1.999, 1},
        {te, "C", 2, 2, -1.999, 5.999, 1},      {te, "D", 3, 10, 6.001, 10, 0},
        {te, "E0", 4, -6, -9.999, -2.001, 0.3}, {te, "E2", 4, 6, 2.001, 9.999, 0.3},
        {te1, "D", 3, 10, 6.001, 10, 0},
    };
    for (const Caso& c : casos) {
        PuntoSeleccionado p;
        // With id 2 the point belongs to a set (OBJ_CONJUNTO) and 2 is stored in IdConjDif; the
        // fuzzifier tests pass -1 instead.
        const Seleccion s = SeleccionarPunto(p, c.O, 2, c.Clave);
        const std::string at = (c.O.Forma + " " + c.Clave).toStdString();
        ASSERT_TRUE(s.Fila) << at;
        EXPECT_EQ(p.Objeto, OBJ_CONJUNTO) << at;
        EXPECT_EQ(p.IdConjDif, 2) << at;
        EXPECT_EQ(p.Punto, c.Punto) << at;
        EXPECT_NEAR(p.X, c.X, 1e-12) << at;
        EXPECT_NEAR(p.XLimitadorMin, c.Min, 1e-12) << at;
        EXPECT_NEAR(p.XLimitadorMax, c.Max, 1e-12) << at;
        EXPECT_EQ(p.Y, c.Y) << at;
        // Index 4 marks an extended point, and Extendido follows it.
        EXPECT_EQ(s.Extendido, c.Punto == 4) << at;
        EXPECT_EQ(s.Letra, c.Clave) << at;
    }
    // The labels of the set tab, rounded to 4 decimals; the box unrounded.
    PuntoSeleccionado p;
    Seleccion s = SeleccionarPunto(p, l, 0, "B");
    EXPECT_EQ(s.TextoMin, "X MIN: 0,401");
    EXPECT_EQ(s.TextoMax, "X MÁX: 1");
    EXPECT_EQ(s.TextoY, "0");
    // TextoX is not rounded, unlike the item labels, so 1.123456 stays whole.
    s = SeleccionarPunto(p, Obj("Trapecio", {1.123456, 2, 3, 4}), 0, "A");
    EXPECT_EQ(s.TextoX, "1,123456");
    // A letter the shape lacks has no row; the labels show what the point holds.
    p.XLimitadorMin = 7;
    s = SeleccionarPunto(p, l, 0, "C");
    EXPECT_FALSE(s.Fila);
    EXPECT_EQ(s.TextoMin, "X MIN: 7");
}

TEST(EdicionPuntos, ElDifusorNoLimitaSusExtremosYElSingletonNoSeEdita) {
    PuntoSeleccionado p;
    // The seeded minimum shows that the fuzzifier's outer end leaves XLimitadorMin untouched; only
    // its label says there is no limit.
    p.XLimitadorMin = -99;
    p.Punto = 2;
    const Objeto trapecio = Obj("Trapecio", {-2, -1, 1, 2}, {}, {-10.001, 10.001}, true);
    // A is limited only inwards: B at -1 less 0.001 gives -1.001.
    Seleccion s = SeleccionarPunto(p, trapecio, -1, "A");
    EXPECT_EQ(p.Objeto, OBJ_DIFUSOR);
    EXPECT_EQ(s.TextoMin, "Sin limitaciones");
    EXPECT_EQ(s.TextoMax, "X MÁX: -1,001");
    EXPECT_EQ(p.XLimitadorMin, -99);
    s = SeleccionarPunto(p, trapecio, -1, "D");
    EXPECT_EQ(s.TextoMax, "Sin limitaciones");
    EXPECT_EQ(s.TextoMin, "X MIN: 1,001");
    // Intervalo and Triangulo end at their own last letter.
    s = SeleccionarPunto(p, Obj("Intervalo", {-1.001, -1, 1, 1.001}, {}, {-5, 5}, true), -1, "B");
    EXPECT_EQ(s.TextoMax, "Sin limitaciones");
    // The extended fuzzifier's outer ends get the universe though the label says otherwise.
    const Objeto te = Obj("Trapecio Extendido", {-2, -1, 1, 2}, {}, {-10.001, 10.001}, true);
    s = SeleccionarPunto(p, te, -1, "A");
    EXPECT_EQ(s.TextoMin, "Sin limitaciones");
    // Unlike the plain trapezoid, XLimitadorMin here becomes the universe's -10.001 plus 0.001.
    EXPECT_NEAR(p.XLimitadorMin, -10, 1e-12);

    PuntoSeleccionado antes;
    antes.IdConjDif = 4;
    antes.Punto = 3;
    antes.XLimitadorMax = 8;
    // q is a copy of antes so the fields the fuzzifier's Singleton must leave alone can be
    // compared afterwards.
    PuntoSeleccionado q = antes;
    s = SeleccionarPunto(q, Obj("Singleton", {-0.0015, -0.0005, 0.0005, 0.0015}, {}, {-1, 1}, true),
                         -1, "A");
    // The fuzzifier's Singleton shows its centre at height 1 but cannot be moved, and it loads no
    // limit label.
    EXPECT_FALSE(s.XEditable);
    EXPECT_EQ(s.TextoX, "0");
    EXPECT_EQ(s.TextoY, "1");
    EXPECT_TRUE(s.TextoMin.isNull());
    // Objeto is copied back so it drops out of the comparison; the point index, maximum and set id
    // must be unchanged.
    q.Objeto = antes.Objeto;
    EXPECT_EQ(q.Punto, antes.Punto);
    EXPECT_EQ(q.XLimitadorMax, antes.XLimitadorMax);
    EXPECT_EQ(q.IdConjDif, 4);
}

TEST(EdicionPuntos, AplicarEscribeLosCamposDeSuFormaYElValorOfrecidoNoCambiaNada) {
    struct Caso {
        Objeto O;
        int Punto;
        double X;
        std::array<double, 4> Esperado;
    };
    // Each case writes X into the fields its letter moves. Intervalo's A sets PB[1] and a foot
    // 0.001 below it, Triangulo's B a 0.001 core centred on X, and Singleton all four points at
    // ±0.0005 and ±0.0015 around X.
    const Caso casos[] = {
        {Obj("Intervalo", {0, 1, 7, 8}), 0, 2, {1.999, 2, 7, 8}},
        {Obj("Intervalo", {0, 1, 7, 8}), 1, 5, {0, 1, 5, 5.001}},
        {Obj("Triangulo", {-1, 0.2, 0.3, 1}), 1, 0, {-1, -0.0005, 0.0005, 1}},
        {Obj("Triangulo", {-1, 0.2, 0.3, 1}), 2, 0.9, {-1, 0.2, 0.3, 0.9}},
        {Obj("Singleton", {0, 0, 0, 0}), 0, 3, {2.9985, 2.9995, 3.0005, 3.0015}},
        {Obj("L", {-1, 0, 2, 4}), 0, 1, {-1, 0, 1, 4}},
        {Obj("L", {-1, 0, 2, 4}), 1, 5, {-1, 0, 2, 5}},
        {Obj("Gamma", {1, 2, 9, 10}), 0, 0.5, {0.5, 2, 9, 10}},
        {Obj("Gamma", {1, 2, 9, 10}), 1, 3, {1, 3, 9, 10}},
        {Obj("Trapecio", {1, 2, 3, 4}), 2, 3.5, {1, 2, 3.5, 4}},
        // Letters a shape lacks and the fuzzifier's Singleton write nothing.
        {Obj("Intervalo", {0, 1, 7, 8}), 2, 5, {0, 1, 7, 8}},
        {Obj("Singleton", {0, 0, 0, 0}, {}, {0, 1}, true), 0, 3, {0, 0, 0, 0}},
        {Obj("L", {-1, 0, 2, 4}, {}, {0, 1}, true), 0, 3, {-1, 0, 2, 4}},
    };
    for (const Caso& c : casos) {
        Objeto o = c.O;
        PuntoSeleccionado p;
        p.Punto = c.Punto;
        p.X = c.X;
        AplicarPunto(p, o);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(o.PB[i], c.Esperado[i], 1e-12) << c.O.Forma.toStdString() << " " << i;
    }
    Objeto te = Obj("Trapecio Extendido", {0, 2, 3, 5}, {0.5, 0.2, 1, 0.5, 4, 0.5});
    PuntoSeleccionado p;
    // For an extended point, NumPExtendido holds the index of the pair's X in PE, so 2 rewrites
    // PE[2] and PE[3] with X and Y and leaves PB alone.
    p.Punto = PP_EXTENDIDO;
    p.NumPExtendido = 2;
    p.X = 0.7;
    p.Y = 0.4;
    ASSERT_TRUE(AplicarPunto(p, te));
    EXPECT_EQ(te.PE, QList<double>({0.5, 0.2, 0.7, 0.4, 4, 0.5}));
    EXPECT_EQ(te.PB, (std::array<double, 4>{0, 2, 3, 5}));

    // Every letter of every shape applied as selected leaves the object as it was.
    const Objeto todos[] = {Obj("Singleton", {2.9985, 2.9995, 3.0005, 3.0015}),
                            Obj("Intervalo", {1.999, 2, 5, 5.001}),
                            Obj("L", {-0.001, 0, 3, 4}),
                            Obj("Gamma", {1, 2, 10, 10.001}),
                            Obj("Triangulo", {0, 0.4995, 0.5005, 1}),
                            Obj("Triangulo", {-0.001, -0.0005, 0.0005, 40}, {}, {-0.001, 40.001}),
                            Obj("Trapecio", {1, 2, 3, 4}),
                            Obj("Trapecio Extendido", {0, 4, 6, 10}, {2, 0.5, 8, 0.25}),
                            Obj("Triangulo", {-2, -0.0005, 0.0005, 2}, {}, {-10, 10}, true)};
    // The Singleton a shape change writes keeps its position, its feet move to where applying
    // puts them.
    Objeto defecto = Obj("Singleton", {2.999, 3, 3, 3.001});
    // Applying a Singleton whose feet are 0.001 from its centre rewrites them to the ±0.0015
    // spacing. It is therefore checked only for its centre and kept out of the round-trip list.
    PuntoSeleccionado q;
    SeleccionarPunto(q, defecto, 0, "A");
    AplicarPunto(q, defecto);
    EXPECT_NEAR((defecto.PB[1] + defecto.PB[2]) / 2, 3, 1e-12);
    // Round trip over every listed key, extended ones included. Any mismatch between how
    // SeleccionarPunto reads a field and how AplicarPunto writes it shows up as a changed PB or
    // PE.
    for (const Objeto& o : todos) {
        for (const Item& it : ItemsBasicos(o) + ItemsExtendidos(o)) {
            Objeto copia = o;
            PuntoSeleccionado q;
            SeleccionarPunto(q, copia, 0, it.Clave);
            AplicarPunto(q, copia);
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(copia.PB[i], o.PB[i], 1e-12)
                    << o.Forma.toStdString() << " " << it.Clave.toStdString();
            EXPECT_EQ(copia.PE, o.PE);
        }
    }
}

TEST(EdicionPuntos, LasFlechasDanSuPasoYSeDetienenEnLosLimites) {
    PuntoSeleccionado p;
    double paso = 0;
    // An inner point one tenth below its upper limit with step 0.5 lands on the limit.
    const Objeto trapecio = Obj("Trapecio", {1, 2, 5.5, 6});
    SeleccionarPunto(p, trapecio, 0, "B");
    // B's upper limit is C at 5.5 less 0.001, so 5.399 + 0.5 = 5.899 is cut to 5.499. Below, 1.2 -
    // 0.5 is cut to the lower limit 1.001.
    p.X = 5.399;
    EXPECT_NEAR(CandidatoX(p, trapecio, true, paso), 5.499, 1e-12);
    EXPECT_EQ(paso, 0.5);
    p.X = 1.2;
    EXPECT_NEAR(CandidatoX(p, trapecio, false, paso), 1.001, 1e-12);
    // A set's A goes down unbounded here (the check refuses it later); its step uses the
    // distance from the stored minimum.
    SeleccionarPunto(p, trapecio, 0, "A");
    // The new selection puts X back at 1. Stepping down gives 1 - 0.5 = 0.5, below the shown
    // minimum 0, while stepping up stops at B's 2 - 0.001.
    EXPECT_NEAR(CandidatoX(p, trapecio, false, paso), 0.5, 1e-12);
    EXPECT_EQ(paso, 0.5);
    EXPECT_NEAR(CandidatoX(p, trapecio, true, paso), 1.5, 1e-12);
    p.X = 1.8;
    EXPECT_NEAR(CandidatoX(p, trapecio, true, paso), 1.999, 1e-12);
    // D's up arrow: step from X to the stored maximum, at most the shown maximum.
    SeleccionarPunto(p, trapecio, 0, "D");
    // 9.9 is 0.1 from the maximum 10, so the step is 0.1 and the candidate lands exactly on the
    // maximum.
    p.X = 9.9;
    EXPECT_NEAR(CandidatoX(p, trapecio, true, paso), 10, 1e-12);
    EXPECT_EQ(paso, 0.1);
    // The fuzzifier's ends move by the step of its whole span, unlimited outwards.
    const Objeto difusor = Obj("Trapecio", {-20, -1, 1, 20}, {}, {-10.001, 10.001}, true);
    SeleccionarPunto(p, difusor, -1, "A");
    // The fuzzifier spans 40, from -20 to 20, and its step is 2. A moves to -22 and D to 22 or 18
    // with no outer bound, even beyond the universe.
    EXPECT_NEAR(CandidatoX(p, difusor, false, paso), -22, 1e-12);
    EXPECT_EQ(paso, 2);
    SeleccionarPunto(p, difusor, -1, "D");
    EXPECT_NEAR(CandidatoX(p, difusor, true, paso), 22, 1e-12);
    EXPECT_NEAR(CandidatoX(p, difusor, false, paso), 18, 1e-12);
    // Y candidates are held inside [0, 1] at both ends.
    EXPECT_EQ(CandidatoY(0.95, true), 1.0);
    EXPECT_EQ(CandidatoY(1.0, true), 1.0);
    EXPECT_EQ(CandidatoY(0.05, false), 0.0);
}

TEST(EdicionPuntos, UnaXTecleadaSeCompruebaConSusLimitesIncluidos) {
    struct Caso {
        Objeto O;
        QString Clave;
        double X;
        bool Aceptada;
    };
    const Objeto trapecio = Obj("Trapecio", {1, 2, 3, 4});
    const Objeto l = Obj("L", {-0.001, 0, 3, 4});
    const Objeto difusor = Obj("Triangulo", {-2, -0.0005, 0.0005, 2}, {}, {-10.001, 10.001}, true);
    // Limits are inclusive. A set's A may reach the universe's own end -0.001 and D may reach
    // 10.001, wider than the 0 and 10 that SeleccionarPunto loads. The fuzzifier's A and C are
    // bounded only towards the core, and its peak centre must stay 0.0015 from A.
    const Caso casos[] = {
        {trapecio, "B", 2.999, true},  {trapecio, "B", 3.0, false},
        {trapecio, "B", 1.001, true},  {trapecio, "B", 1.0, false},
        {trapecio, "A", -0.001, true}, {trapecio, "A", -0.0011, false},
        {trapecio, "D", 10.001, true}, {trapecio, "D", 10.0011, false},
        {trapecio, "D", 3.001, true},  {l, "A", 0.001, true},
        {l, "A", 0.0, false},          {difusor, "A", -1000, true},
        {difusor, "A", -0.0015, true}, {difusor, "A", -0.001, false},
        {difusor, "C", 1000, true},    {difusor, "C", 0.0015, true},
        {difusor, "C", 0.001, false},  {difusor, "B", -1.9985, true},
        {difusor, "B", -1.999, false},
    };
    for (const Caso& c : casos) {
        PuntoSeleccionado p;
        SeleccionarPunto(p, c.O, 0, c.Clave);
        // m must stay empty in every basic case, whether the value is accepted or refused.
        QString m;
        EXPECT_EQ(ValidarX(p, c.O, c.X, m), c.Aceptada)
            << c.O.Forma.toStdString() << " " << c.Clave.toStdString() << " " << c.X;
        EXPECT_TRUE(m.isEmpty());
    }
    // The extended trapezoid gives its reason.
    const Objeto te = Obj("Trapecio Extendido", {0, 4, 6, 10}, {1, 0.5, 2, 0.5});
    PuntoSeleccionado p;
    // E2's Y must lie in [0, 1], so 1.5 is refused with a message that names the value.
    SeleccionarPunto(p, te, 0, "E2");
    QString m;
    EXPECT_FALSE(ValidarY(p, te, 1.5, m));
    EXPECT_TRUE(m.endsWith("su coordenada Y: 1,5 está fuera del intervalo válido [0.0, 1.0]"))
        << m.toStdString();
    EXPECT_FALSE(ValidarX(p, te, 1.001, m));
    EXPECT_TRUE(m.endsWith("existe un punto con las mismas coordenadas.")) << m.toStdString();
    // A basic point's Y is never checked.
    SeleccionarPunto(p, te, 0, "B");
    // The basic point B has no Y to edit, so even 7 passes.
    EXPECT_TRUE(ValidarY(p, te, 7, m));
}

TEST(EdicionPuntos, UnaSeleccionCaducaCuandoSuObjetoCambiaYEntoncesNoSeEscribe) {
    Sistema s;
    Entrada e;
    e.UniversoDiscurso = {-0.001, 10.001};
    e.Difusor.Tipo = DF_TRAPECIO;
    ConjuntoDifuso c;
    c.Tipo = CD_TRAPECIO_EXTENDIDO;
    c.PBasicos = {0, 4, 6, 10};
    c.PExtendidos = {2, 0.5, 8, 0.5};
    // Two inputs each hold two identical extended trapezoids, so a change to the twin set or the
    // twin input can be told apart from a change to the selected object.
    e.ConjDifusos = {c, c};
    e.VCrisps = QList<double>(25, 5.0);
    s.Entradas = {e, e};
    PuntoSeleccionado p;
    Firma f;
    // Selects E2 of set 1 on input 0; f records the state that Vigente compares against later.
    ASSERT_TRUE(Elegir(s, 0, 0, OBJ_CONJUNTO, 1, "E2", p, f).Fila);
    EXPECT_TRUE(Vigente(s, f));
    struct Caso {
        const char* Que;
        std::function<void(Sistema&)> Cambio;
        bool Vigente;
    };
    // Only changes to other sets or other inputs keep f current. Removing a pair, changing the
    // shape, shifting indexes by removing set 0, moving another point of the same set, changing
    // the universe or changing the inputs all expire it.
    const Caso casos[] = {
        {"otro conjunto", [](Sistema& t) { t.Entradas[0].ConjDifusos[0].PBasicos[1] = 3; }, true},
        {"otra variable", [](Sistema& t) { t.Entradas[1].UniversoDiscurso[1] = 20.001; }, true},
        {"par eliminado",
         [](Sistema& t) {
             // Dropping the second pair leaves E2 pointing past the end of PE.
             t.Entradas[0].ConjDifusos[1].PExtendidos = {2, 0.5};
         },
         false},
        {"otra forma", [](Sistema& t) { t.Entradas[0].ConjDifusos[1].Tipo = CD_TRAPECIO; }, false},
        {"conjunto eliminado", [](Sistema& t) { t.Entradas[0].ConjDifusos.removeFirst(); }, false},
        {"otro punto del objeto", [](Sistema& t) { t.Entradas[0].ConjDifusos[1].PBasicos[2] = 7; },
         false},
        // A universe change rescales every set without changing an index or a shape.
        {"universo", [](Sistema& t) { t.Entradas[0].UniversoDiscurso[1] = 20.001; }, false},
        {"otro sistema",
         [](Sistema& t) {
             t.Entradas[0].ConjDifusos[1].PExtendidos = {1, 0.25, 8, 0.5};
             t.Entradas.removeLast();
         },
         false},
    };
    for (const Caso& k : casos) {
        Sistema t = s;
        k.Cambio(t);
        EXPECT_EQ(Vigente(t, f), k.Vigente) << k.Que;
        // An expired selection writes nothing, whatever was accepted before.
        PuntoSeleccionado q = p;
        Firma g = f;
        QString m;
        const Sistema antes = t;
        if (!k.Vigente) {
            EXPECT_EQ(ComprobarX(t, g, q, "3", m), CADUCADA) << k.Que;
            q.X = 3;
            EXPECT_FALSE(AplicarSeleccion(t, g, q)) << k.Que;
            EXPECT_EQ(t, antes) << k.Que;
        }
    }
    // A current one is applied, and stays picked on its object as it now is.
    QString m;
    // 7 lies between C at 6 and D at 10, so it is accepted and written into PE[2].
    ASSERT_EQ(ComprobarX(s, f, p, "7", m), ACEPTADA);
    ASSERT_TRUE(AplicarSeleccion(s, f, p));
    EXPECT_EQ(s.Entradas[0].ConjDifusos[1].PExtendidos, QList<double>({2, 0.5, 7, 0.5}));
    // After the write, f still matches the changed object, so the selection stays current.
    EXPECT_TRUE(Vigente(s, f));
    // The limits are reloaded from the object as it now is: C at 6 plus 0.001 and D at 10 less
    // 0.001.
    EXPECT_EQ(p.XLimitadorMin, 6.001);
    EXPECT_EQ(p.XLimitadorMax, 9.999);
}
