// The rules tree after changes made elsewhere: the node of the rule on show is the tree's
// current node whenever the user's node went or a rule was asked for, and a variable's node
// shows that it opens only while some rule names the variable.
#include "rules/FrmReglas.h"

#include "rules/ReglasPrueba.h"
#include "rules/VistaReglas.h"

#include <QGroupBox>
#include <QToolBar>
#include <QToolButton>

#include <functional>

using namespace ReglasPrueba;

namespace {

class ArbolReglas : public Fixture {};

// The input deleted with its terms as the deletion command does it: the rules left without
// an antecedent go, each with its message (Borradas, as numbered when it goes), and the
// warnings on the terms and on the rules' states are answered "Aceptar TODAS".
void BorrarEntrada(Sistema& s, int Id, const QList<int>& Borradas) {
    GuionMensajes mensajes;
    for (int k : Borradas)
        mensajes.EsperarQueContenga(QStringLiteral("regla nº %1,").arg(k), Plataforma::RES_ACEPTAR);
    GuionAdvertencias avisos;
    avisos.Responder(GuionAdvertencias::AceptarTodas).Responder(GuionAdvertencias::AceptarTodas);
    Rules::EliminarTerminosVariable(s, CLASE_ENTRADA, Id);
    s.Entradas.removeAt(Id);
}

QString Actual(const FrmReglas& f) {
    QTreeWidgetItem* n = f.ArbolReglas->currentItem();
    return n ? n->data(0, Qt::UserRole).toString() : QString();
}

// Whether the tree shows the node as one that opens (the view draws its indicator).
bool SeAbre(const FrmReglas& f, const char* Clave) {
    QTreeWidgetItem* n = f.Nodo(QString::fromLatin1(Clave));
    return n && f.ArbolReglas->model()->hasChildren(f.ArbolReglas->indexFromItem(n));
}

} // namespace

TEST_F(ArbolReglas, TrasUnCambioFueraElArbolQuedaEnLaReglaMostrada) {
    // The fixture's rules: 0 names TEMPERATURA then PRESIÓN, 1 only TEMPERATURA, 2 PRESIÓN then
    // TEMPERATURA. A base is made of copies of them.
    const QList<Regla> tres = SistemaPrueba::Crear().Reglas;
    const QList<int> seis{0, 1, 2, 0, 1, 2};
    // The changes made elsewhere.
    using Cambio = std::function<void(Sistema&)>;
    const Cambio sinTemperatura = [](Sistema& s) { BorrarEntrada(s, 0, {2, 3}); };
    const Cambio sinTemperatura6 = [](Sistema& s) { BorrarEntrada(s, 0, {1, 3}); };
    const Cambio sinPresion = [](Sistema& s) { BorrarEntrada(s, 1, {}); };
    const Cambio quedanDos = [](Sistema& s) { s.Reglas.remove(2, 4); };
    const Cambio quedanTres = [](Sistema& s) { s.Reglas.remove(3, 3); };
    const Cambio sinLaUltima = [](Sistema& s) { s.Reglas.removeLast(); };
    const Cambio activaLa4 = [](Sistema& s) { s.Reglas[4].Estado = ER_ACTIVA; };
    struct Caso {
        const char* nombre;
        QList<int> copias;   // the fixture's rule each rule of the base copies
        QList<int> pasivas;  // the passive rules
        const char* elegido; // the node the user clicked, PRESIÓN's rules listed
        const char* actual;  // the current node afterwards
        int regla;           // the rule on show afterwards
        Cambio cambio;
    };
    const Caso casos[] = {
        // The rules that named only TEMPERATURA go, and PRESIÓN, now input 0, lists the rule
        // then shown: where the user's node was, or before it.
        {"entrada borrada", {0, 0, 1, 0, 1}, {}, "3\\1\\AN", "2\\0\\AN", 2, sinTemperatura},
        {"entrada borrada, seis reglas", seis, {4, 5}, "5\\0\\AN", "3\\0\\AN", 3, sinTemperatura6},
        // Rule 1, shown now, names no PRESIÓN: it is shown in its state group.
        {"la mostrada fuera de la rama", seis, {4, 5}, "5\\0\\AN", "1\\RE", 1, quedanDos},
        {"la mostrada en la rama", seis, {4, 5}, "5\\0\\AN", "2\\0\\AN", 2, quedanTres},
        // The only passive rule goes (an output deleted with it): its group is left empty.
        {"la única pasiva borrada", seis, {5}, "5\\RE", "4\\RE", 4, sinLaUltima},
        {"la variable del usuario borrada", seis, {4, 5}, "5\\0\\AN", "5\\RE", 5, sinPresion},
        // Nothing the user stood on went: the node stays where it moved.
        {"la regla pasa a otro grupo", seis, {4, 5}, "4\\RE", "4\\RE", 4, activaLa4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        S() = SistemaPrueba::Crear();
        S().Reglas.clear();
        for (int k : c.copias)
            S().Reglas << tres.at(k);
        for (int k : c.pasivas)
            S().Reglas[k].Estado = ER_PASIVA;
        Kernel::SistemaCambiado();
        FrmReglas f(marco);
        f.show();
        f.Form_Activate();
        f.Nodo("1\\EN")->setExpanded(true);
        Clic(f.ArbolReglas, f.Nodo(QString::fromLatin1(c.elegido)));
        ASSERT_EQ(Actual(f), QString::fromLatin1(c.elegido));

        c.cambio(S());
        Kernel::SistemaCambiado();
        f.ActualizarSiAtrasada();

        EXPECT_EQ(f.RegActual, c.regla);
        EXPECT_EQ(f.FraRegla->title(), QStringLiteral(" REGLA [%1] : ").arg(c.regla));
        EXPECT_EQ(Actual(f), QString::fromLatin1(c.actual));
        EXPECT_EQ(VistaReglas::LeerClave(Actual(f)).Numero, f.RegActual);
    }
}

// The general view, the deletion dialog and the rule dialogs set RegActual and show the
// window: the tree goes to that rule, on its first showing too.
TEST_F(ArbolReglas, UnaReglaPedidaEsElNodoActualDelArbol) {
    FrmReglas f(marco);
    f.show();
    f.RegActual = 2;
    f.Form_Activate();
    EXPECT_EQ(Actual(f), "2\\RE");
    EXPECT_EQ(f.FraRegla->title(), " REGLA [2] : ");
    // Asked for while the window shows the system as it is, and while it is behind.
    f.RegActual = 1;
    f.Form_Activate();
    EXPECT_EQ(Actual(f), "1\\RE");
    f.RegActual = 0;
    S().Reglas[2].Observaciones = QStringLiteral("Otra");
    Kernel::SistemaCambiado();
    f.Form_Activate();
    EXPECT_EQ(Actual(f), "0\\RE");
    EXPECT_EQ(f.FraRegla->title(), " REGLA [0] : ");
}

// A variable's rules are listed when its node is opened: the node shows that it opens while a
// rule names the variable, whether the tree is made, brought up to date with a variable's
// rules listed, or with only the state groups to change.
TEST_F(ArbolReglas, SoloSeAbreLaVariableQueTieneReglas) {
    S().Entradas << S().Entradas.at(0);
    S().Entradas[2].Nombre = QStringLiteral("CAUDAL");
    FrmReglas f(marco);
    f.show();
    f.Form_Activate();
    EXPECT_TRUE(SeAbre(f, "0\\EN"));
    EXPECT_TRUE(SeAbre(f, "1\\EN"));
    EXPECT_TRUE(SeAbre(f, "0\\SA"));
    EXPECT_FALSE(SeAbre(f, "2\\EN"));
    auto cambio = [&](const std::function<void()>& Hacer) {
        Hacer();
        Kernel::SistemaCambiado();
        f.ActualizarSiAtrasada();
    };

    // A rule names CAUDAL (no variable's rules listed), then a new input comes.
    cambio([&] { S().Reglas[1].Antecedentes << SistemaPrueba::Term("CAUDAL", "ALTA"); });
    EXPECT_TRUE(SeAbre(f, "2\\EN"));
    cambio([&] {
        S().Entradas << S().Entradas.at(0);
        S().Entradas[3].Nombre = QStringLiteral("NIVEL");
    });
    EXPECT_FALSE(SeAbre(f, "3\\EN"));
    EXPECT_TRUE(SeAbre(f, "2\\EN"));

    // TEMPERATURA's rules listed; the rule that named CAUDAL names it no longer.
    f.Nodo("0\\EN")->setExpanded(true);
    cambio([&] { S().Reglas[1].Antecedentes.removeLast(); });
    EXPECT_FALSE(SeAbre(f, "2\\EN"));
    EXPECT_TRUE(SeAbre(f, "0\\EN"));
    EXPECT_EQ(f.Nodo("0\\EN")->childCount(), 3);
    // The last rule that named PRESIÓN loses that term: nothing to open under it.
    cambio([&] {
        S().Reglas[0].Antecedentes.removeLast();
        S().Reglas[2].Antecedentes.removeFirst();
    });
    EXPECT_FALSE(SeAbre(f, "1\\EN"));
}

// With no variable's rules listed, a deletion touches only the state groups: the group of the
// deleted rule counts and lists one rule less, whichever rule went, and the node of the rule
// that is no longer there goes with it.
TEST_F(ArbolReglas, UnaReglaEliminadaDejaSuGrupoConUnaMenos) {
    for (int borrada : {0, 1, 2}) {
        SCOPED_TRACE(borrada);
        S() = SistemaPrueba::Crear();
        Kernel::SistemaCambiado();
        FrmReglas f(marco);
        f.show();
        f.RegActual = borrada;
        f.Form_Activate();
        ASSERT_EQ(f.Nodo("AC")->childCount(), 3);
        QToolButton* er = nullptr;
        for (QToolButton* b : f.ToolbarReglas->findChildren<QToolButton*>())
            if (b->defaultAction() == f.Accion(QStringLiteral("ER")))
                er = b;
        ASSERT_NE(er, nullptr);
        GuionMensajes mensajes;
        mensajes.EsperarQueContenga(QStringLiteral("eliminar la actual regla [%1]").arg(borrada),
                                    Plataforma::RES_SI);
        er->click();
        ASSERT_EQ(S().Reglas.size(), 2);
        QTreeWidgetItem* activas = f.Nodo("AC");
        EXPECT_EQ(activas->text(0), "Activas: 2");
        QStringList listadas;
        for (int i = 0; i < activas->childCount(); ++i)
            listadas << activas->child(i)->text(0);
        EXPECT_EQ(listadas.join(QStringLiteral(", ")).toStdString(), "Regla [0], Regla [1]");
        EXPECT_EQ(f.Nodo("2\\RE"), nullptr);
    }
}
