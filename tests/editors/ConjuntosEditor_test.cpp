#include "editors/ConjuntosEditor.h"

#include "common/Textos.h"
#include "editors/Implicaciones.h"
#include "support/Dobles.h"
#include "support/Montajes.h"

#include <gtest/gtest.h>

using namespace ConjuntosEditor;
using Montajes::Conjunto;
using Montajes::NuevaRegla;
using Montajes::Term;

namespace {

// Answers the implications dialog with Aceptar (or Cancelar) and counts the questions.
class Confirmaciones {
public:
    explicit Confirmaciones(bool Aceptar) {
        // Every implications question records the kind it serves and gets the fixed answer. The
        // destructor puts back the previous presenter, so each block gets its own count.
        anterior = Implicaciones::InstalarPresentador([this, Aceptar] {
            tipos << Implicaciones::TipoServido();
            Implicaciones::Responder(Aceptar ? Implicaciones::RD_ACEPTAR
                                             : Implicaciones::RD_CANCELAR);
        });
    }
    ~Confirmaciones() { Implicaciones::InstalarPresentador(anterior); }
    QList<int> tipos;

private:
    std::function<void()> anterior;
};

// Takes at most four sets, the size of etiquetas. Set i has points i to i+3, so with sets = 2,
// TIBIO spans 1, 2, 3, 4.
Sistema Ejemplo(int sets) {
    Sistema s;
    Entrada e;
    e.Nombre = "TEMP";
    e.UniversoDiscurso = {-0.001, 10.001};
    const char* etiquetas[] = {"FRIO", "TIBIO", "CALIDO", "CALOR"};
    for (int i = 0; i < sets; ++i)
        e.ConjDifusos << Conjunto(etiquetas[i], CD_TRAPECIO, i, i + 1, i + 2, i + 3);
    Entrada otra;
    otra.Nombre = "HUMEDAD";
    // HUMEDAD also has a set labelled FRIO, so renaming TEMP's FRIO can be checked to leave it
    // alone.
    otra.ConjDifusos = {Conjunto("FRIO", CD_TRAPECIO, 0, 1, 2, 3)};
    Salida o;
    o.Nombre = "VALVULA";
    o.ConjDifusos = {Conjunto("ABIERTA", CD_TRAPECIO, 0, 1, 2, 3)};
    s.Entradas = {e, otra};
    s.Salidas = {o};
    return s;
}

} // namespace

TEST(ConjuntosEditor, NombrePropioYNavegacion) {
    EXPECT_EQ(Textos::NombrePropio("frio  ALTO ñandú"), "Frio  Alto Ñandú");
    EXPECT_EQ(Textos::PrimeraMayuscula("hOLA mUNDO"), "Hola mundo");
    struct Caso {
        int c, n;
        bool a, s;
    };
    // With one set, neither button is enabled. With three sets, index 0 enables only Siguiente,
    // index 1 enables both, and index 2 enables only Anterior.
    for (const Caso& k : {Caso{1, 0, false, false}, Caso{3, 0, false, true}, Caso{3, 1, true, true},
                          Caso{3, 2, true, false}}) {
        const Navegacion nav = BotonesNavegacion(k.c, k.n);
        EXPECT_EQ(nav.Anterior, k.a) << k.c << " " << k.n;
        EXPECT_EQ(nav.Siguiente, k.s) << k.c << " " << k.n;
    }
    EXPECT_EQ(TituloConjunto(0), " Conjunto Difuso Nº 0 ");
}

TEST(ConjuntosEditor, LaEtiquetaSeRenombraEnElConjuntoYEnSusReglas) {
    Sistema s = Ejemplo(2);
    s.Reglas = {
        NuevaRegla({Term("TEMP", "FRIO"), Term("HUMEDAD", "FRIO")}, {Term("VALVULA", "ABIERTA")})};
    GuionMensajes mensajes;
    {
        // Only the letter case: nothing asked, nothing changed.
        Confirmaciones c(true);
        const ResultadoEtiqueta r = CambiarEtiqueta(s, 0, 0, 0, "FRIO", true);
        // The text box shows the label in proper-name case, "Frio", while the stored label stays
        // "FRIO".
        EXPECT_EQ(r.Caja, "Frio");
        EXPECT_FALSE(r.Renombrada);
        EXPECT_EQ(s.Entradas[0].ConjDifusos[0].Etiqueta.trimmed(), "FRIO");
        EXPECT_TRUE(c.tipos.isEmpty());
    }
    {
        Confirmaciones c(true);
        const ResultadoEtiqueta r = CambiarEtiqueta(s, 0, 0, 0, "muy frio", true);
        EXPECT_TRUE(r.Renombrada);
        EXPECT_EQ(r.Caja, "Muy Frio");
        EXPECT_EQ(c.tipos, QList<int>({CAMBIO_ETIQUETA}));
        EXPECT_EQ(s.Entradas[0].ConjDifusos[0].Etiqueta.trimmed(), "Muy Frio");
        // The rule term of TEMP takes the new label in upper case, while the set itself keeps "Muy
        // Frio".
        EXPECT_EQ(s.Reglas[0].Antecedentes[0].Etiqueta.trimmed(), "MUY FRIO");
        // The other input's term with the same label stays.
        EXPECT_EQ(s.Reglas[0].Antecedentes[1].Etiqueta.trimmed(), "FRIO");
    }
    // A copy taken here lets the end of the test show that the three failed attempts changed
    // nothing.
    const Sistema antes = s;
    {
        // Taken, empty, or not confirmed: the stored label comes back.
        mensajes.EsperarQueContenga("La etiqueta <TIBIO> ya existe en la actual entrada",
                                    Plataforma::RES_ACEPTAR);
        Confirmaciones c(false);
        for (const char* t : {"tibio", "   ", "otra"}) {
            const ResultadoEtiqueta r = CambiarEtiqueta(s, 0, 0, 0, t, true);
            EXPECT_TRUE(r.Restaurada) << t;
            EXPECT_EQ(r.Caja, "Muy Frio") << t;
        }
        // Only one of the three attempts reaches the implications question, whose Cancelar brings
        // the old label back.
        EXPECT_EQ(c.tipos.size(), 1);
    }
    EXPECT_EQ(s, antes);
}

TEST(ConjuntosEditor, EliminarEligeElSiguienteYQuitaSusTerminos) {
    struct Caso {
        int c, i, siguiente;
    };
    for (const Caso& k :
         {Caso{2, 0, 0}, Caso{3, 0, 1}, Caso{3, 2, 1}, Caso{3, 1, 0}, Caso{1, 0, 0}})
        EXPECT_EQ(IndiceTrasEliminar(k.c, k.i), k.siguiente) << k.c << " " << k.i;

    Sistema s = Ejemplo(3);
    s.Reglas = {
        NuevaRegla({Term("TEMP", "TIBIO"), Term("HUMEDAD", "FRIO")}, {Term("VALVULA", "ABIERTA")}),
        NuevaRegla({Term("TEMP", "FRIO")}, {Term("VALVULA", "ABIERTA")})};
    GuionAdvertencias advertencias;
    advertencias.Responder(GuionAdvertencias::Aceptar);
    int id = 1;
    ConjuntoDifuso copia;
    int num = -1;
    // With id 1, the deleted set is TIBIO, which copia keeps for a later Restaurar. Rule 0 loses
    // the TEMP term and keeps its HUMEDAD term, and no rule is removed.
    ASSERT_TRUE(EliminarConjDif(s, 0, 0, id, copia, num));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(num, 1);
    EXPECT_EQ(copia.Etiqueta.trimmed(), "TIBIO");
    EXPECT_EQ(s.Entradas[0].ConjDifusos.size(), 2);
    ASSERT_EQ(s.Reglas[0].Antecedentes.size(), 1);
    EXPECT_EQ(s.Reglas[0].Antecedentes[0].Variable.trimmed(), "HUMEDAD");
    EXPECT_EQ(s.Reglas.size(), 2);

    // The last set: the message, and the variable turns passive.
    Sistema una = Ejemplo(1);
    GuionMensajes mensajes;
    mensajes.Esperar("Dado que no existen conjuntos difusos, la variable pasa a ser desactivada",
                     Plataforma::MB_OK + Plataforma::MB_EXCLAMACION, " ¡Atención! ",
                     Plataforma::RES_ACEPTAR);
    id = 0;
    ASSERT_TRUE(EliminarConjDif(una, 0, 0, id, copia, num));
    // The message about having no sets left is shown by this separate call, and it turns the input
    // passive.
    AvisoSinConjuntos(una, 0, 0);
    EXPECT_EQ(una.Entradas[0].Estado, EV_PASIVA);
    // No scripted message is left over, so the message was shown exactly once.
    EXPECT_EQ(mensajes.Pendientes(), 0);
}

TEST(ConjuntosEditor, RestaurarPideOtraEtiquetaHastaQueEsteLibre) {
    Sistema s = Ejemplo(3);
    // The copy's label carries trailing blanks, yet the question names it as "TIBIO".
    ConjuntoDifuso copia = Conjunto("TIBIO  ", CD_TRAPECIO, 1, 2, 3, 4);
    GuionMensajes mensajes;
    const QString pregunta = "¿Desea proceder a restaurar el último C.Difuso eliminado: TIBIO?";
    mensajes
        .Esperar(pregunta, Plataforma::MB_SI_NO + Plataforma::MB_PREGUNTA,
                 "Restaurar C.Difuso eliminado", Plataforma::RES_SI)
        .EsperarQueContenga("<TIBIO>", Plataforma::RES_ACEPTAR)
        .EsperarQueContenga("<TIBIO>", Plataforma::RES_ACEPTAR)
        .EsperarQueContenga("<FRIO>", Plataforma::RES_ACEPTAR);
    GuionTextos r;
    // "tibio" and "frio" are taken, and each brings a further message before "Templado" is
    // accepted and appended as set 3.
    r.Responder("tibio").Responder("frio").Responder("Templado");
    int id = 0;
    EXPECT_EQ(Restaurar(s, 0, 0, copia, 1, id), RESTAURAR_HECHO);
    EXPECT_EQ(id, 3);
    EXPECT_EQ(s.Entradas[0].ConjDifusos[3].Etiqueta.trimmed(), "Templado");
    ASSERT_EQ(r.Pedidos().size(), 3);
    // The first prompt proposes the copy's own label.
    EXPECT_EQ(r.Pedidos()[0].Titulo, "Etiqueta repetida");
    EXPECT_EQ(r.Pedidos()[0].Propuesto, "TIBIO");

    // Cancel gives the numbered fallback; when that one is taken too, " (2)".
    s.Entradas[0].ConjDifusos[0].Etiqueta = "Etiqueta Eliminada Nº 1";
    mensajes
        .Esperar(pregunta, Plataforma::MB_SI_NO + Plataforma::MB_PREGUNTA,
                 "Restaurar C.Difuso eliminado", Plataforma::RES_SI)
        .EsperarQueContenga("<TIBIO>", Plataforma::RES_ACEPTAR);
    GuionTextos cancelar;
    cancelar.Cancelar();
    EXPECT_EQ(Restaurar(s, 0, 0, copia, 1, id), RESTAURAR_HECHO);
    EXPECT_EQ(s.Entradas[0].ConjDifusos.last().Etiqueta.trimmed(), "Etiqueta Eliminada Nº 1 (2)");

    // No, and a set outside the universe.
    const Sistema antes = s;
    mensajes.Esperar(pregunta, Plataforma::MB_SI_NO + Plataforma::MB_PREGUNTA,
                     "Restaurar C.Difuso eliminado", Plataforma::RES_NO);
    // Answering No leaves the system as it was.
    EXPECT_EQ(Restaurar(s, 0, 0, copia, 1, id), RESTAURAR_NO);
    // -0.0011 lies below the universe's lower bound of -0.001, so the set cannot be restored, and
    // an information message says so.
    copia.PBasicos[0] = -0.0011;
    mensajes
        .Esperar(pregunta, Plataforma::MB_SI_NO + Plataforma::MB_PREGUNTA,
                 "Restaurar C.Difuso eliminado", Plataforma::RES_SI)
        .EsperarQueContenga("no podrá ser restaurado", Plataforma::RES_ACEPTAR,
                            Plataforma::MB_OK + Plataforma::MB_INFORMACION);
    EXPECT_EQ(Restaurar(s, 0, 0, copia, 1, id), RESTAURAR_FUERA);
    EXPECT_EQ(s, antes);
    EXPECT_EQ(mensajes.Pendientes(), 0);
}

TEST(ConjuntosEditor, ElConjuntoNuevoProponeEtiquetaYFormaPorElNumeroDeConjuntos) {
    const QString formas[] = {"L",     "Triangulo", "Trapecio",  "Triangulo",
                              "Gamma", "Triangulo", "Triangulo", "Triangulo"};
    // The proposed shape depends only on how many sets already exist, from 0 to 7.
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(FormaPropuesta(n), formas[n]) << n;
    Sistema s = Ejemplo(3);
    // With three sets, the label proposed is "ETIQUETA 3".
    EXPECT_EQ(EtiquetaPropuesta(s, 0, 0), "ETIQUETA 3");
    // Taken: the warning, then a random label, drawn again while it is taken too.
    s.Entradas[0].ConjDifusos[0].Etiqueta = "Etiqueta 3";
    s.Entradas[0].ConjDifusos[1].Etiqueta = "ETIQUETA 25";
    GuionMensajes mensajes;
    mensajes.EsperarQueContenga("<ETIQUETA 3>", Plataforma::RES_ACEPTAR);
    QList<double> sorteo = {0.25, 0.5};
    auto anterior = Plataforma::InstalarAleatorio([&sorteo] { return sorteo.takeFirst(); });
    EXPECT_EQ(EtiquetaPropuesta(s, 0, 0), "ETIQUETA 50");
    // Puts back the previous random source.
    Plataforma::InstalarAleatorio(anterior);
}

TEST(ConjuntosEditor, LosPuntosDelConjuntoNuevoSeReparten) {
    struct Caso {
        const char* Forma;
        int Tipo;
        std::array<double, 4> P;
    };
    const Caso casos[] = {
        {"L", CD_L, {0, 0.001, 4, 8}},
        {"Gamma", CD_GAMMA, {4, 8, 11.999, 12}},
        {"Intervalo", CD_INTERVALO, {3.999, 4, 8, 8.001}},
        {"Triangulo", CD_TRIANGULO, {3, 5.9995, 6.0005, 9}},
        {"Trapecio", CD_TRAPECIO, {2, 4, 8, 10}},
        {"Singleton", CD_SINGLETON, {5.9985, 5.9995, 6.0005, 6.0015}},
        {"Trapecio Extendido", CD_TRAPECIO_EXTENDIDO, {0, 4.8, 7.2, 12}},
    };
    for (const Caso& c : casos) {
        ConjuntoDifuso cd;
        // Extended points set beforehand show that every other shape clears them and that the
        // extended trapezoid replaces them.
        cd.PExtendidos = {1, 0.2};
        // Over the universe 0 to 12, the trapezoid takes 1/6, 1/3, 2/3 and 5/6 of it (2, 4, 8,
        // 10). The extended trapezoid puts its extra points at 2.4 and 9.6, each at 0.3.
        GenerarConjDif(c.Forma, {0, 12}, cd);
        EXPECT_EQ(cd.Tipo, c.Tipo) << c.Forma;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(cd.PBasicos[i], c.P[i], 1e-9) << c.Forma << " " << i;
        if (c.Tipo == CD_TRAPECIO_EXTENDIDO)
            EXPECT_EQ(cd.PExtendidos, QList<double>({2.4, 0.3, 9.6, 0.3}));
        else
            EXPECT_TRUE(cd.PExtendidos.isEmpty()) << c.Forma;
    }
}

TEST(ConjuntosEditor, UnaCopiaTomadaDuranteLaPreguntaConservaLaEtiqueta) {
    Sistema s = Ejemplo(2);
    const Sistema original = s;
    QList<Sistema> copias;
    // The copy is taken while the question is open, so it shows the state that other code would
    // see at that moment.
    const auto anterior = Implicaciones::InstalarPresentador([&] {
        copias << s;
        Implicaciones::Responder(Implicaciones::RD_ACEPTAR);
    });
    const ResultadoEtiqueta r = CambiarEtiqueta(s, 0, 0, 0, "muy frio", true);
    Implicaciones::InstalarPresentador(anterior);
    EXPECT_TRUE(r.Renombrada);
    EXPECT_EQ(s.Entradas[0].ConjDifusos[0].Etiqueta.trimmed(), "Muy Frio");
    ASSERT_EQ(copias.size(), 1);
    // While the question was pending, the sets still held their old labels. The new label is
    // stored only after the answer.
    EXPECT_EQ(copias[0].Entradas[0].ConjDifusos, original.Entradas[0].ConjDifusos);
}
