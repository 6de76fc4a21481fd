#include "rules/VistaReglas.h"

#include "model/SistemaPrueba.h"

#include <gtest/gtest.h>

using SistemaPrueba::Regl;
using SistemaPrueba::Term;
using VistaReglas::Nodo;

namespace {

// The shared fixture plus a passive rule that names TEMPERATURA in its terms 0 and 2 and a
// semi-active one; PRESIÓN is passive.
Sistema Fixture() {
    Sistema s = SistemaPrueba::Crear();
    s.Entradas[1].Estado = EV_PASIVA;
    s.Reglas << Regl(
        {Term("temperatura ", "BAJA"), Term("PRESIÓN", "ALTA"), Term("TEMPERATURA", "ALTA")},
        {Term("VÁLVULA", "CERRADA")});
    s.Reglas[3].Estado = ER_PASIVA;
    s.Reglas[2].Estado = ER_SEMIACTIVA;
    return s;
}

QStringList Hijos(const QList<Nodo>& nodos, const QString& padre) {
    QStringList claves;
    for (const Nodo& n : nodos)
        if (n.Padre == padre)
            claves << n.Clave;
    return claves;
}

const Nodo* Buscar(const QList<Nodo>& nodos, const QString& clave) {
    for (const Nodo& n : nodos)
        if (n.Clave == clave)
            return &n;
    return nullptr;
}

} // namespace

TEST(VistaReglas, ArbolAgrupaPorEstadoYPorVariable) {
    const Sistema s = Fixture();
    const QList<Nodo> nodos = VistaReglas::NodosArbol(s);

    ASSERT_FALSE(nodos.isEmpty());
    EXPECT_EQ(nodos.first(),
              (Nodo{"CL", "", "Clasificación de Reglas:", "CL", false, true, false}));
    EXPECT_EQ(Hijos(nodos, "CL"), (QStringList{"PA", "SE", "AC", "0\\EN", "1\\EN", "0\\SA"}));
    EXPECT_EQ(Buscar(nodos, "PA")->Texto, "Pasivas: 1");
    EXPECT_EQ(Buscar(nodos, "SE")->Texto, "Semi-Activas: 1");
    EXPECT_EQ(Buscar(nodos, "AC")->Texto, "Activas: 2");
    EXPECT_TRUE(Buscar(nodos, "AC")->EsGrupo && Buscar(nodos, "AC")->Expandido);

    EXPECT_EQ(Hijos(nodos, "AC"), (QStringList{"0\\RE", "1\\RE"}));
    EXPECT_EQ(Hijos(nodos, "SE"), (QStringList{"2\\RE"}));
    EXPECT_EQ(Hijos(nodos, "PA"), (QStringList{"3\\RE"}));
    EXPECT_EQ(Buscar(nodos, "3\\RE")->Texto, "Regla [3]");
    EXPECT_EQ(Buscar(nodos, "3\\RE")->Icono, "RPasiva");
    EXPECT_EQ(Buscar(nodos, "2\\RE")->Icono, "RSemi-Activa");

    // Each rule once under an input, at its first term on it; the variables stay closed.
    const Nodo* temp = Buscar(nodos, "0\\EN");
    EXPECT_EQ(temp->Texto, "TEMPERATURA en:");
    EXPECT_EQ(temp->Icono, "EActiva");
    EXPECT_FALSE(temp->Expandido);
    EXPECT_EQ(Hijos(nodos, "0\\EN"), (QStringList{"0\\0\\AN", "1\\0\\AN", "2\\1\\AN", "3\\0\\AN"}));
    EXPECT_EQ(Buscar(nodos, "1\\EN")->Icono, "EPasiva");
    EXPECT_EQ(Hijos(nodos, "1\\EN"), (QStringList{"0\\1\\AN", "2\\0\\AN", "3\\1\\AN"}));
    EXPECT_EQ(Buscar(nodos, "3\\1\\AN")->Icono, "RPasiva");
    EXPECT_EQ(Hijos(nodos, "0\\SA"), (QStringList{"0\\0\\CO", "1\\0\\CO", "2\\0\\CO", "3\\0\\CO"}));
    EXPECT_EQ(Buscar(nodos, "0\\SA")->Texto, "VÁLVULA en:");
}

// A window that moves a few rule nodes builds each piece as the whole tree has it.
TEST(VistaReglas, GruposYNodosDeReglaComoEnElArbol) {
    const Sistema s = Fixture();
    const QList<Nodo> nodos = VistaReglas::NodosArbol(s);
    for (int estado : {ER_ACTIVA, ER_SEMIACTIVA, ER_PASIVA}) {
        const Nodo* grupo = Buscar(nodos, VistaReglas::ClaveGrupo(estado));
        ASSERT_NE(grupo, nullptr) << estado;
        EXPECT_EQ(VistaReglas::TextoGrupo(s, estado), grupo->Texto);
    }
    for (int k = 0; k < s.Reglas.size(); ++k) {
        EXPECT_EQ(VistaReglas::ClaveRegla(k), QString::number(k) + "\\RE");
        const Nodo* regla = Buscar(nodos, VistaReglas::ClaveRegla(k));
        ASSERT_NE(regla, nullptr) << k;
        EXPECT_EQ(VistaReglas::NodoRegla(s, k), *regla) << k;
    }
}

TEST(VistaReglas, SoloLasVariablesAbiertasListanSusReglas) {
    // An output that no rule names: its node, open or closed, has nothing to open.
    Sistema s = Fixture();
    s.Salidas << s.Salidas.at(0);
    s.Salidas[1].Nombre = QStringLiteral("BOMBA");
    const QList<Nodo> todos = VistaReglas::NodosArbol(s);
    QList<bool> conReglas;
    for (const char* variable : {"0\\EN", "1\\EN", "0\\SA", "1\\SA"})
        conReglas << Buscar(todos, variable)->ConReglas;
    EXPECT_EQ(conReglas, (QList<bool>{true, true, true, false}));
    for (const QSet<QString>& abiertas : {QSet<QString>{}, QSet<QString>{"1\\EN"},
                                          QSet<QString>{"0\\EN", "0\\SA", "1\\SA", "7\\EN"}}) {
        // The whole list without the rules of the variables left closed, in the same order.
        QList<Nodo> esperados;
        for (const Nodo& n : todos) {
            const Nodo* padre = Buscar(todos, n.Padre);
            const bool deVariable =
                padre && (padre->Clave.endsWith("\\EN") || padre->Clave.endsWith("\\SA"));
            if (!deVariable || abiertas.contains(n.Padre))
                esperados << n;
        }
        EXPECT_EQ(VistaReglas::NodosArbol(s, abiertas), esperados) << abiertas.size();
    }
}

TEST(VistaReglas, ArbolDeUnaBaseVacia) {
    Sistema s = SistemaPrueba::Crear();
    s.Reglas.clear();
    const QList<Nodo> nodos = VistaReglas::NodosArbol(s);
    EXPECT_EQ(nodos.size(), 7);
    EXPECT_EQ(Buscar(nodos, "PA")->Texto, "Pasivas: 0");
    EXPECT_EQ(Buscar(nodos, "SE")->Texto, "Semi-Activas: 0");
    EXPECT_EQ(Buscar(nodos, "AC")->Texto, "Activas: 0");
    EXPECT_TRUE(Hijos(nodos, "0\\EN").isEmpty());
    EXPECT_TRUE(Hijos(nodos, "0\\SA").isEmpty());
}

TEST(VistaReglas, ClavesDeNodoYSuEfecto) {
    const Sistema s = Fixture();
    using S = VistaReglas::Seleccion;
    struct Caso {
        const char* clave;
        S::Tipo accion;
        const char* texto;
        int regla;
    };
    const Caso casos[] = {
        {"CL", S::Ayuda, "Agrupación de las reglas según distintos criterios.", -1},
        {"AC", S::Ayuda, "Reglas activas al proceso de inferencia.", -1},
        {"SE", S::Ayuda,
         "Reglas en donde alguno de sus términos está desactivado al proceso de inferencia.", -1},
        {"PA", S::Ayuda, "Reglas desactivadas al proceso de inferencia.", -1},
        {"1\\EN", S::Ayuda, "Reglas que contienen la variable de entrada PRESIÓN", -1},
        {"0\\SA", S::Ayuda, "Reglas que contienen la variable de salida VÁLVULA", -1},
        {"3\\RE", S::Regla, "", 3},
        {"12\\1\\AN", S::Regla, "", 12},
        {"2\\0\\CO", S::Regla, "", 2},
        {"7\\EN", S::Nada, "", -1}, // an input that no longer exists
        {"XY", S::Nada, "", -1},
    };
    for (const Caso& c : casos) {
        const S sel = VistaReglas::SeleccionarNodo(s, c.clave);
        EXPECT_EQ(sel.Accion, c.accion) << c.clave;
        EXPECT_EQ(sel.Texto, QString::fromUtf8(c.texto)) << c.clave;
        EXPECT_EQ(sel.IdRegla, c.regla) << c.clave;
    }
    EXPECT_EQ(VistaReglas::LeerClave("CL").Numero, 0);
    EXPECT_EQ(VistaReglas::LeerClave("3\\1\\AN").Numero, 3);
    EXPECT_EQ(VistaReglas::LeerClave("3\\1\\AN").Codigo, "AN");
    EXPECT_EQ(VistaReglas::ReglaDeClave("R12"), 12);
    EXPECT_EQ(VistaReglas::ReglaDeClave("R"), -1);
}

TEST(VistaReglas, NodoDeUnaReglaBajoUnaVariable) {
    const Sistema s = Fixture();
    const struct {
        int regla;
        const char* variable;
        const char* clave;
    } casos[] = {
        {2, "0\\EN", "2\\1\\AN"}, // at its first term on the input, as the tree lists it
        {3, "0\\EN", "3\\0\\AN"},
        {0, "0\\SA", "0\\0\\CO"},
        {1, "1\\EN", ""}, // a rule that does not name the input
        {0, "5\\EN", ""}, // an input that does not exist
        {9, "0\\EN", ""}, // a rule that does not exist
        {0, "AC", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(VistaReglas::ClaveReglaEnVariable(s, c.regla, c.variable), c.clave)
            << c.regla << " " << c.variable;
}

TEST(VistaReglas, LasClavesSiguenALasVariablesRenumeradasYALosTerminos) {
    const Sistema s = Fixture();
    const VistaReglas::ContenidoArbol antes = VistaReglas::Contenido(s);

    // TEMPERATURA deleted with its terms: rule 1 named nothing else and went with it.
    Sistema sin = s;
    sin.Entradas.removeFirst();
    for (Regla& r : sin.Reglas)
        r.Antecedentes.removeIf(
            [](const Termino& t) { return MismoNombre(t.Variable, "TEMPERATURA"); });
    sin.Reglas.removeAt(1);
    const ClavesVariables::Renumeracion variablesSin = VistaReglas::Renumeracion(antes, sin);
    EXPECT_TRUE(variablesSin.Cambiada());
    auto borrada = [&](const char* clave) {
        return VistaReglas::ClaveTrasCambio(antes, sin, variablesSin, clave);
    };
    const struct {
        const char* antes;
        const char* ahora;
    } tras[] = {
        {"CL", "CL"},
        {"AC", "AC"},
        {"2\\RE", "2\\RE"},
        {"0\\EN", ""}, // the deleted input
        {"1\\EN", "0\\EN"},
        {"0\\SA", "0\\SA"},
        {"0\\1\\AN", "0\\0\\AN"}, // PRESIÓN was its second term and is now its first
        {"0\\0\\AN", ""},       // that term named TEMPERATURA
        {"2\\0\\AN", "2\\0\\AN"}, // rule 2 now is the former rule 3
        {"3\\1\\AN", ""},       // no rule 3 any more
        {"0\\0\\CO", "0\\0\\CO"},
    };
    for (const auto& t : tras)
        EXPECT_EQ(borrada(t.antes), t.ahora) << t.antes;

    // A variable renamed keeps its place; its rules, which follow the name, keep their keys.
    Sistema renombrada = s;
    renombrada.Entradas[0].Nombre = "CALOR";
    Rules::RenombrarVariableEnReglas(renombrada, CLASE_ENTRADA, "TEMPERATURA", "CALOR");
    const ClavesVariables::Renumeracion variables = VistaReglas::Renumeracion(antes, renombrada);
    EXPECT_FALSE(variables.Cambiada());
    for (const char* clave : {"0\\EN", "1\\EN", "2\\1\\AN", "3\\0\\AN", "3\\1\\AN"})
        EXPECT_EQ(VistaReglas::ClaveTrasCambio(antes, renombrada, variables, clave), clave);
}

TEST(VistaReglas, FilasDeUnaReglaOConElConsecuenteUnidoPorY) {
    Sistema s = Fixture();
    s.Salidas << s.Salidas.at(0);
    s.Salidas[1].Nombre = QStringLiteral("BOMBA");
    s.Salidas[1].Estado = EV_PASIVA;
    s.Reglas[2].Consecuentes << Term("BOMBA", "CERRADA") << Term("GRIFO", "X");
    s.Reglas[2].Antecedentes[1].Etiqueta = QStringLiteral("TIBIA");

    using F = VistaReglas::Fila;
    EXPECT_EQ(VistaReglas::FilasAntecedente(s, 2),
              (QList<F>{{"SI", "SI", "N", false},
                        {"0\\1\\1", "PRESIÓN ES ALTA O", "TP", true},
                        {"1\\0\\-1", "TEMPERATURA ES TIBIA", "", true}}));
    // A term whose variable or label is gone keeps its text, gets no picture and no look-up.
    EXPECT_EQ(VistaReglas::FilasConsecuente(s, 2),
              (QList<F>{{"ENTONCES", "ENTONCES", "N", false},
                        {"0\\0\\1", "VÁLVULA ES ABIERTA Y", "TA", true},
                        {"1\\1\\0", "BOMBA ES CERRADA Y", "TP", true},
                        {"2\\-1\\-1", "GRIFO ES X", "", true}}));
    EXPECT_EQ(VistaReglas::FilasAntecedente(s, 0).at(2).Texto, "PRESIÓN NO ES BAJA");
    EXPECT_EQ(VistaReglas::FilasAntecedente(s, 9).size(), 1);
}

TEST(VistaReglas, EstadoNavegacionYTextos) {
    using O = VistaReglas::OpcionEstado;
    const O desactivar{"Desactivar", "Desactivar", "Desactivar"};
    EXPECT_EQ(VistaReglas::Estado(ER_ACTIVA).Texto, "ACTIVA");
    EXPECT_EQ(VistaReglas::Estado(ER_ACTIVA).Opciones, QList<O>{desactivar});
    EXPECT_EQ(VistaReglas::Estado(ER_SEMIACTIVA).Imagen, "RSemi-Activa");
    EXPECT_EQ(VistaReglas::Estado(ER_SEMIACTIVA).Opciones,
              (QList<O>{{"AoSemi", "Activar", "Activar"}, desactivar}));
    EXPECT_EQ(VistaReglas::Estado(ER_PASIVA).Opciones,
              (QList<O>{{"AoSemi", "Activar/Semi-Activar", "AoSemi"}}));
    EXPECT_FALSE(VistaReglas::Estado(7).Valido);
    EXPECT_TRUE(VistaReglas::Estado(7).Opciones.isEmpty());

    struct Caso {
        int regla, n;
        bool atras, sgte, org;
    };
    for (const Caso& c : {Caso{0, 1, false, false, false}, Caso{0, 2, false, true, true},
                          Caso{1, 2, true, false, true}, Caso{2, 5, true, true, true}}) {
        const VistaReglas::Navegacion nav = VistaReglas::NavegacionRegla(c.regla, c.n);
        EXPECT_EQ(nav.Atras, c.atras) << c.regla << "/" << c.n;
        EXPECT_EQ(nav.Siguiente, c.sgte) << c.regla << "/" << c.n;
        EXPECT_EQ(nav.Organizar, c.org) << c.regla << "/" << c.n;
    }

    // A stale index is clamped into the list (an empty base gives 0).
    const Sistema s = Fixture();
    EXPECT_EQ(VistaReglas::ReglaValida(s, 9), 3);
    EXPECT_EQ(VistaReglas::ReglaValida(s, -2), 0);
    EXPECT_EQ(VistaReglas::ReglaValida(Sistema{}, 4), 0);

    EXPECT_EQ(VistaReglas::TextoSinReglas(true), "BASE DE CONOCIMIENTO SIN REGLAS");
    EXPECT_EQ(VistaReglas::TextoSinReglas(false),
              "BASE DE CONOCIMIENTO SIN REGLAS\r\n\r\nHan de existir al menos una entrada y una "
              "salida, con\r\nal menos una etiqueta por variable,\r\npara poder añadir reglas al "
              "sistema.");
    EXPECT_EQ(VistaReglas::EntradasComboReglas(0), QStringList{"<Ninguna>"});
    EXPECT_EQ(VistaReglas::EntradasComboReglas(3), (QStringList{"0", "1", "2"}));

    EXPECT_EQ(VistaReglas::TextoPanelRegla(2, 5, true), "Regla [2] ");
    EXPECT_EQ(VistaReglas::TextoPanelNumero(5, true), "Nº Reglas: 5");
    EXPECT_EQ(VistaReglas::TextoPanelRegla(2, 5, false), " Regla [2] ");
    EXPECT_EQ(VistaReglas::TextoPanelNumero(5, false), " Nº Reglas: 5 ");
    EXPECT_EQ(VistaReglas::TextoPanelRegla(2, 0, false), " Actual: Ninguna ");
    EXPECT_EQ(VistaReglas::TextoPanelNumero(0, false), " Nº Reglas: 0 ");
}

TEST(VistaReglas, FilasDeLasListasDeReglas) {
    const Sistema s = Fixture();
    const QList<VistaReglas::FilaLista> filas = VistaReglas::FilasListaReglas(s);
    ASSERT_EQ(filas.size(), 4);
    EXPECT_EQ(filas[1].Clave, "R1");
    EXPECT_EQ(filas[1].Texto, "R[1]: SI TEMPERATURA ES BAJA ENTONCES VÁLVULA ES CERRADA ");
    EXPECT_EQ(filas[1].Icono, "Activa");
    EXPECT_EQ(filas[2].Icono, "Semi-Activa");
    EXPECT_EQ(filas[3].Icono, "Pasiva");
}

// The longest term rows of all the rules, as the rows of their rules give them (keys and
// pictures included). After a change only the rules whose terms changed are read again; a
// row read stays among the longest, also once its rule is gone, until the next system.
TEST(VistaReglas, FilasMasLargasDeTodasLasReglas) {
    using VistaReglas::FilasAntecedente;
    using VistaReglas::FilasConsecuente;
    using F = QList<VistaReglas::Fila>;
    Sistema s = Fixture();
    VistaReglas::FilasMasLargas largas;
    EXPECT_TRUE(largas.Leer(s, 2));
    // "TEMPERATURA ES ALTA Y" and "TEMPERATURA ES BAJA Y", the longest, in rule order.
    const F antes{FilasAntecedente(s, 0).at(1), FilasAntecedente(s, 3).at(1)};
    EXPECT_EQ(largas.Filas(PARTE_ANTECEDENTE), antes);
    EXPECT_EQ(largas.Filas(PARTE_CONSECUENTE),
              (F{FilasConsecuente(s, 0).at(1), FilasConsecuente(s, 1).at(1)}));

    // Nothing changed, or a rule gone: the same rows.
    EXPECT_FALSE(largas.Leer(s, 2));
    s.Reglas.removeAt(3);
    EXPECT_FALSE(largas.Leer(s, 2));
    EXPECT_EQ(largas.Filas(PARTE_ANTECEDENTE), antes);

    // A term negated under a new connective: its rule is read again.
    s.Reglas[0].Antecedentes[0].OpNot = true;
    s.Reglas[0].Operador = OP_OR;
    EXPECT_TRUE(largas.Leer(s, 2));
    EXPECT_EQ(largas.Filas(PARTE_ANTECEDENTE), (F{FilasAntecedente(s, 0).at(1), antes.at(0)}));
    EXPECT_EQ(largas.Filas(PARTE_ANTECEDENTE).first().Texto, "TEMPERATURA NO ES ALTA O");

    largas.Olvidar();
    EXPECT_TRUE(largas.Filas(PARTE_ANTECEDENTE).isEmpty());
    EXPECT_FALSE(largas.Leer(Sistema{}, 2));
}
