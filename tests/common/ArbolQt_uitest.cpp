// A tree brought to a new list of nodes keeps, for every node that stays, its item, its
// expansion (of the node and of its branches), the current node, the selection and the scroll
// position, whether the node moved, stayed while nodes before it went, or only changed its key.
#include "common/ArbolQt.h"

#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Nodo {
    QString Clave;
    QString Padre;
};

// "A", "A/a1", "A/a1/x": a node per path, its key the last name, its parent the one before.
QList<Nodo> Nodos(const QStringList& Rutas) {
    QList<Nodo> l;
    for (const QString& r : Rutas) {
        const QStringList partes = r.split(QLatin1Char('/'));
        l.append({partes.last(), partes.size() > 1 ? partes.at(partes.size() - 2) : QString()});
    }
    return l;
}

class ArbolQtTest : public ::testing::Test {
protected:
    void Actualizar(const QList<Nodo>& Lista) {
        ArbolQt::Actualizar(&arbol, indice, Lista, [](QTreeWidgetItem* item, const Nodo& n, bool) {
            ArbolQt::FijarTexto(item, n.Clave);
            ArbolQt::FijarDato(item, Qt::UserRole, n.Clave);
        });
    }
    // The whole tree as "key" rows, children indented, the expanded marked "+".
    QStringList Forma() const {
        QStringList l;
        std::function<void(QTreeWidgetItem*, int)> recorrer = [&](QTreeWidgetItem* n, int nivel) {
            l << QString(nivel, QLatin1Char(' ')) + n->text(0) +
                     (n->isExpanded() ? QStringLiteral("+") : QString());
            for (int i = 0; i < n->childCount(); ++i)
                recorrer(n->child(i), nivel + 1);
        };
        for (int i = 0; i < arbol.topLevelItemCount(); ++i)
            recorrer(arbol.topLevelItem(i), 0);
        return l;
    }
    QTreeWidgetItem* N(const char* Clave) const { return indice.Nodo(QString::fromLatin1(Clave)); }

    QTreeWidget arbol;
    ArbolQt::Indice indice;
};

} // namespace

TEST_F(ArbolQtTest, UnNodoQueCambiaDeSitioSigueAbierto) {
    Actualizar(Nodos({"A", "A/a1", "B", "B/b1"}));
    N("B")->setExpanded(true);
    QTreeWidgetItem* b = N("B");
    Actualizar(Nodos({"B", "B/b1", "A", "A/a1"}));
    EXPECT_EQ(N("B"), b);
    EXPECT_EQ(Forma(), (QStringList{"B+", " b1", "A", " a1"}));
}

TEST_F(ArbolQtTest, LoQueSeVaDelanteNoMueveLoQueQueda) {
    arbol.resize(200, 120);
    arbol.show();
    auto rutas = [](bool antes) {
        QStringList l = antes ? QStringList{"X", "X/x1"} : QStringList{"N"};
        l << "A" << "A/a1" << "A/a1/a11";
        for (int i = 0; i < 30; ++i)
            l << QStringLiteral("A/a1/h%1").arg(i);
        return l << "B";
    };
    Actualizar(Nodos(rutas(true)));
    N("A")->setExpanded(true);
    N("a1")->setExpanded(true);
    QTreeWidgetItem* a11 = N("a11");
    arbol.setCurrentItem(a11);
    arbol.verticalScrollBar()->setValue(arbol.verticalScrollBar()->maximum() / 2);
    const int desplazamiento = arbol.verticalScrollBar()->value();
    ASSERT_GT(desplazamiento, 0);

    // X goes from before them, and a new node comes before them.
    Actualizar(Nodos(rutas(false)));
    EXPECT_EQ(N("X"), nullptr);
    EXPECT_EQ(N("a11"), a11);
    ASSERT_TRUE(N("A") && N("a1"));
    EXPECT_TRUE(N("A")->isExpanded());
    EXPECT_TRUE(N("a1")->isExpanded());
    EXPECT_EQ(arbol.currentItem(), a11);
    EXPECT_TRUE(a11->isSelected());
    EXPECT_EQ(arbol.verticalScrollBar()->value(), desplazamiento);
    EXPECT_EQ(Forma().mid(0, 4), (QStringList{"N", "A+", " a1+", "  a11"}));
}

TEST_F(ArbolQtTest, UnNodoPasaDeUnPadreQueSeVaAOtroNuevo) {
    Actualizar(Nodos({"P", "P/c", "P/d"}));
    QTreeWidgetItem* c = N("c");
    Actualizar(Nodos({"Q", "Q/c"}));
    EXPECT_EQ(N("c"), c);
    EXPECT_EQ(c->parent(), N("Q"));
    EXPECT_EQ(N("P"), nullptr);
    EXPECT_EQ(Forma(), (QStringList{"Q", " c"}));
}

TEST_F(ArbolQtTest, ClavesCambiadasConservanSusElementos) {
    Actualizar(Nodos({"R1", "R1/V1", "R1/V1/A1", "R1/U1", "R1/Z1"}));
    N("R1")->setExpanded(true);
    N("V1")->setExpanded(true);
    QTreeWidgetItem* u = N("U1");
    arbol.setCurrentItem(u);
    // The variable became the first one: every key ends in 0 now, and Z is no node any more.
    indice.CambiarClaves([](const QString& clave) {
        return clave.startsWith(QLatin1Char('Z')) ? QString() : clave.chopped(1) + "0";
    });
    EXPECT_EQ(N("U0"), u);
    EXPECT_EQ(N("Z1"), nullptr);
    Actualizar(Nodos({"R0", "R0/V0", "R0/V0/A0", "R0/U0"}));
    EXPECT_EQ(N("U0"), u);
    EXPECT_EQ(u->data(0, Qt::UserRole).toString(), "U0");
    EXPECT_EQ(arbol.currentItem(), u);
    EXPECT_EQ(Forma(), (QStringList{"R0+", " V0+", "  A0", " U0"}));
}

// A node that comes in before the last one: the last one makes way rather than being taken out
// and made again (every node that stays counts, the last one too).
TEST_F(ArbolQtTest, UnNodoNuevoAntesDelUltimoNoRehaceElUltimo) {
    Actualizar(Nodos({"A", "B"}));
    QTreeWidgetItem* b = N("B");
    arbol.setCurrentItem(b);
    Actualizar(Nodos({"A", "N", "B"}));
    ASSERT_EQ(arbol.topLevelItemCount(), 3);
    EXPECT_EQ(arbol.topLevelItem(2), b);
    EXPECT_EQ(arbol.currentItem(), b);
    EXPECT_EQ(Forma(), (QStringList{"A", "N", "B"}));
}
