/*
 * Tests the implications dialog: TextosImplicacion fills a title, a shared header and a list of
 * lines for kinds 0 to 5 and refuses any other kind, Mensaje joins those lines with CRLF, and
 * Confirmar shows the dialog through an installed presenter and reports whether the answer given
 * was accept. The presenter is a plain function that calls Responder; the Respuesta guard scripts
 * it for one test and restores the previous one, so no test leaks its answer into another.
 */
#include "editors/Implicaciones.h"

#include "model/InOut.h"

#include <gtest/gtest.h>

namespace {

// Installs a scripted answer for the implications dialog and puts the old presenter back.
class Respuesta {
public:
    // InstalarPresentador returns the presenter it replaces; keeping it lets the destructor put it
    // back.
    explicit Respuesta(std::function<void()> f)
        : anterior(Implicaciones::InstalarPresentador(std::move(f))) {}
    ~Respuesta() { Implicaciones::InstalarPresentador(anterior); }

private:
    std::function<void()> anterior;
};

} // namespace

TEST(Implicaciones, CadaTipoTieneSuTituloYSusLineas) {
    struct Caso {
        int Tipo;
        const char* Titulo;
        int Lineas;
        QList<int> Vacias; // 0-based empty lines
    };
    const Caso casos[] = {
        {0, " ¿Desea realmente cambiar de estado? ", 7, {3}},
        {1, " ¿Desea realmente cambiar el nombre? ", 2, {}},
        {2, " ¿Desea realmente eliminar el Conjunto Difuso? ", 3, {}},
        {3, " ¿Desea realmente cambiar el tipo de Difusor? ", 7, {1, 4}},
        {4, " ¿Desea realmente cambiar la Etiqueta? ", 2, {}},
        {5, " ¿Desea realmente cambiar el tipo de Conjunto Difuso? ", 7, {1, 4}},
    };
    for (const Caso& c : casos) {
        Implicaciones::Textos t;
        ASSERT_TRUE(Implicaciones::TextosImplicacion(c.Tipo, t)) << c.Tipo;
        EXPECT_EQ(t.Titulo, QString::fromUtf8(c.Titulo));
        EXPECT_EQ(t.Cabecera,
                  "Si es así las posibles implicaciones sobre la Base de Conocimiento son:");
        ASSERT_EQ(t.Lineas.size(), c.Lineas) << c.Tipo;
        for (int i = 0; i < t.Lineas.size(); ++i)
            EXPECT_EQ(t.Lineas[i].isEmpty(), c.Vacias.contains(i)) << c.Tipo << " " << i;
    }
    Implicaciones::Textos t;
    ASSERT_TRUE(Implicaciones::TextosImplicacion(5, t));
    EXPECT_EQ(t.Lineas[2], "El nuevo Tipo de Conjunto Difuso generará unos valores por defecto "
                           "de forma que este se centrará");
    EXPECT_EQ(Implicaciones::Mensaje(t).count("\r\n"), 6);
    // The joined message has no trailing break, so a caller appending text does not get an empty
    // line.
    EXPECT_FALSE(Implicaciones::Mensaje(t).endsWith("\r\n"));
    Implicaciones::Textos fuera;
    // A kind outside 0 to 5 returns false and leaves the output untouched, hence the empty title
    // checked below.
    EXPECT_FALSE(Implicaciones::TextosImplicacion(6, fuera));
    EXPECT_FALSE(Implicaciones::TextosImplicacion(-1, fuera));
    EXPECT_TRUE(fuera.Titulo.isEmpty());
}

TEST(Implicaciones, ConfirmarSirveAlEditorDeSuClaseYSoloAceptarCuenta) {
    int tipoVisto = -1;
    int respuesta = Implicaciones::RD_ACEPTAR;
    Respuesta r([&] {
        tipoVisto = Implicaciones::TipoServido();
        Implicaciones::Responder(respuesta);
    });
    // The first argument selects the editor: it is copied to InOut::TipoVariable and picks the
    // slot of OpcionImplicacion that keeps the answer; the second is the kind the presenter reads
    // back through TipoServido.
    EXPECT_TRUE(Implicaciones::Confirmar(1, 2));
    EXPECT_EQ(tipoVisto, 2);
    EXPECT_EQ(InOut::TipoVariable, 1);
    EXPECT_EQ(Implicaciones::OpcionImplicacion[1], Implicaciones::RD_ACEPTAR);

    respuesta = Implicaciones::RD_CANCELAR;
    EXPECT_FALSE(Implicaciones::Confirmar(0, 4));
    EXPECT_EQ(tipoVisto, 4);
    EXPECT_EQ(Implicaciones::OpcionImplicacion[0], Implicaciones::RD_CANCELAR);
    // The output editor's answer is untouched by a question to the input editor.
    EXPECT_EQ(Implicaciones::OpcionImplicacion[1], Implicaciones::RD_ACEPTAR);
}

// A presenter that returns without calling Responder counts as not accepted; Confirmar must not
// reuse the accept left by the previous call.
TEST(Implicaciones, UnDialogoCerradoSinRespuestaNoHeredaElAceptarAnterior) {
    bool responder = true;
    Respuesta r([&] {
        if (responder)
            Implicaciones::Responder(Implicaciones::RD_ACEPTAR);
    });
    ASSERT_TRUE(Implicaciones::Confirmar(0, 0));
    responder = false;
    EXPECT_FALSE(Implicaciones::Confirmar(0, 0));
}
