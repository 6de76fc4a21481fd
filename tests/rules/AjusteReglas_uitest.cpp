// The rules window and every rule dialog, opened as the program opens them, on the small and
// the large screen: nothing outside its window or the screen, no text cut without "…".
#include "common/ElisionQt.h"
#include "common/TextoElididoWidget.h"
#include "engine/Construccion.h"
#include "rules/ComandosReglas.h"
#include "rules/FrmReglaEliminar.h"
#include "rules/FrmReglas.h"
#include "rules/FrmReglasActivarSemiActivar.h"
#include "rules/FrmReglasConstructor.h"
#include "rules/FrmReglasOrganizar.h"
#include "rules/FrmReglasPosicion.h"
#include "rules/ReglasPrueba.h"
#include "support/Montajes.h"
#include "support/ui/Capturas.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTreeWidget>

#include <functional>

using namespace ReglasPrueba;

namespace {

class AjusteReglasTest : public Fixture {
protected:
    void Revisar();
};

} // namespace

void AjusteReglasTest::Revisar() {
    // TEMPERATURA passive: the activation dialog of rule 1 shows its refusal of semi-activation.
    S().Entradas[0].Estado = EV_PASIVA;
    S().Reglas[1].Antecedentes[0].Estado = ET_PASIVO;
    S().Reglas[1].Estado = ER_PASIVA;
    Rules::IdReglaEliminada = 2;
    for (const QSize& tam : PantallasDePrueba()) {
        PantallaSimulada pantalla(tam);
        FrmReglas f(marco);
        f.show();
        f.Form_Activate();
        EXPECT_TRUE(Ajusta(&f, "FrmReglas"));

        for (int parte : {PARTE_ANTECEDENTE, PARTE_CONSECUENTE}) {
            auto constructor = AbrirConstructor(f, 0, parte);
            FrmReglasConstructor& c = *constructor;
            // A variable and a label chosen: the negation, the term and ">>" on show.
            Clic(c.LstEoS, c.LstEoS->topLevelItem(0));
            Clic(c.LstEtiquetas, c.LstEtiquetas->topLevelItem(0));
            ASSERT_FALSE(c.LblTermino->text().isEmpty());
            EXPECT_TRUE(
                Ajusta(&c, QStringLiteral("FrmReglasConstructor") + QString::number(parte)));
        }
        {
            FrmReglasDeshacerEliminar d(f);
            d.show();
            EXPECT_TRUE(Ajusta(&d, "FrmReglasDeshacerEliminar"));
        }
        {
            FrmReglasAñadir d(f);
            d.show();
            EXPECT_TRUE(Ajusta(&d, "FrmReglasAñadir"));
        }
        {
            f.RegActual = 1;
            ASSERT_TRUE(ComandosReglas::RecogerVariablesActivar(S(), 1));
            FrmReglasActivarSemiActivar d(f);
            d.show();
            ASSERT_TRUE(d.LblNoSemiActivar->isVisible());
            EXPECT_TRUE(Ajusta(&d, "FrmReglasActivarSemiActivar"));
        }
        {
            FrmReglaEliminar d(f);
            d.show();
            EXPECT_TRUE(Ajusta(&d, "FrmReglaEliminar"));
        }
        {
            FrmReglasOrganizar o;
            o.show();
            EXPECT_TRUE(Ajusta(&o, "FrmReglasOrganizar"));
        }
    }
}

TEST_F(AjusteReglasTest, LaVentanaYSusDialogosCabenEnAmbasPantallas) {
    Revisar();
}

TEST_F(AjusteReglasTest, ConLetraGrande) {
    LetraGrande grande;
    Revisar();
}

namespace {

// Whether every row the list shows (a tree's rows under its open nodes too) is whole in its
// column, within the list's width.
::testing::AssertionResult FilasEnteras(const QTreeWidget* lista) {
    std::function<::testing::AssertionResult(const QModelIndex&)> revisar =
        [&](const QModelIndex& padre) {
            const QAbstractItemModel* m = lista->model();
            for (int i = 0; i < m->rowCount(padre); ++i) {
                const QModelIndex fila = m->index(i, 0, padre);
                const QRect r = lista->visualRect(fila);
                if (lista->sizeHintForIndex(fila).width() > r.width() ||
                    r.right() >= lista->viewport()->width())
                    return ::testing::AssertionFailure()
                           << lista->objectName().toStdString() << ": "
                           << fila.data().toString().toStdString();
                if (lista->isExpanded(fila))
                    if (auto hijas = revisar(fila); !hijas)
                        return hijas;
            }
            return ::testing::AssertionSuccess();
        };
    return revisar(QModelIndex());
}

} // namespace

// Two thousand rules and one of eight terms: the tree's classification stays whole beside
// its scroll bar, and the deletion and organiser dialogs show the long rule whole where the
// large screen has room; everything fits with either font.
TEST_F(AjusteReglasTest, MuchasReglasYUnaLarga) {
    QList<Termino> terminos;
    for (int k = 0; k < 4; ++k)
        terminos << Montajes::Term(QStringLiteral("TEMPERATURA"), QStringLiteral("ALTA"))
                 << Montajes::Term(QStringLiteral("PRESIÓN"), QStringLiteral("BAJA"), true);
    S().Reglas.insert(
        0, Montajes::NuevaRegla(
               terminos, {Montajes::Term(QStringLiteral("VÁLVULA"), QStringLiteral("ABIERTA"))}));
    while (S().Reglas.size() < 2000)
        S().Reglas.append(S().Reglas.at(1));
    auto revisar = [this](const QString& letra) {
        for (const QSize& tam : PantallasDePrueba()) {
            PantallaSimulada pantalla(tam);
            FrmReglas f(marco);
            f.show();
            f.Form_Activate();
            QApplication::processEvents();
            EXPECT_TRUE(Ajusta(&f, "FrmReglas-2000" + letra));
            const QTreeWidgetItem* raiz = f.ArbolReglas->topLevelItem(0);
            ASSERT_NE(raiz, nullptr);
            const QModelIndex i = f.ArbolReglas->model()->index(0, 0);
            EXPECT_LE(f.ArbolReglas->sizeHintForIndex(i).width(),
                      f.ArbolReglas->visualRect(i).width())
                << raiz->text(0).toStdString();
            FrmReglaEliminar d(f);
            d.show();
            EXPECT_TRUE(Ajusta(&d, "FrmReglaEliminar-larga" + letra));
            FrmReglasOrganizar o;
            o.show();
            EXPECT_TRUE(Ajusta(&o, "FrmReglasOrganizar-larga" + letra));
            if (tam.width() >= 1600 && letra.isEmpty()) {
                EXPECT_TRUE(FilasEnteras(d.LstReglas));
                EXPECT_TRUE(FilasEnteras(o.LstReglas));
            }
        }
    };
    ConAmbasLetras(revisar);
}

// Names of 40 characters: the constructor's term shows each name whole or ended in "…" with
// the whole term in its tool tip, never cut at the edge, and the window keeps its size as the
// term is formed and as the negation's warning shows, so nothing scrolls where the screen has
// room.
TEST_F(AjusteReglasTest, ElTerminoDeNombresLargosSeLeeEntero) {
    using namespace Construccion;
    Sistema s = NombresLargos();
    s.Entradas << UnaEntrada("ENTRADA_SIN_ETIQUETAS_NNNNNNNNNNNNNNNNNNN", 0, 10, 0, {});
    S() = s;
    ConAmbasLetras([this](const QString& letra) {
        for (const QSize& tam : PantallasDePrueba()) {
            PantallaSimulada pantalla(tam);
            FrmReglas f(marco);
            for (int parte : {PARTE_ANTECEDENTE, PARTE_CONSECUENTE}) {
                auto constructor = AbrirConstructor(f, 1, parte);
                FrmReglasConstructor& c = *constructor;
                QApplication::processEvents();
                const QSize antes = c.size();
                Clic(c.LstEoS, c.LstEoS->topLevelItem(1));
                Clic(c.LstEtiquetas, c.LstEtiquetas->topLevelItem(0));
                if (parte == PARTE_ANTECEDENTE)
                    c.OpNot->click();
                const QString termino = c.LblTermino->text();
                ASSERT_TRUE(termino.contains(c.LstEoS->topLevelItem(1)->text(0)));
                EXPECT_EQ(c.size(), antes);
                const QString nombre =
                    QStringLiteral("FrmReglasConstructor-largo%1%2").arg(parte).arg(letra);
                EXPECT_TRUE(Ajusta(&c, nombre));
                // Every word of the term shows, each whole or ended in "…".
                const QStringList vistas = c.LblTermino->TextoVisible().split(
                    QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
                const QStringList palabras = termino.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                ASSERT_EQ(vistas.size(), palabras.size())
                    << c.LblTermino->TextoVisible().toStdString();
                bool acortado = false;
                for (qsizetype i = 0; i < vistas.size(); ++i) {
                    if (vistas[i] == palabras[i])
                        continue;
                    acortado = true;
                    EXPECT_TRUE(vistas[i].endsWith(QStringLiteral("…"))) << nombre.toStdString();
                    EXPECT_TRUE(palabras[i].startsWith(vistas[i].chopped(1)));
                }
                if (acortado) {
                    EXPECT_EQ(AyudaMostrada(c.LblTermino), termino) << nombre.toStdString();
                }
                if (parte == PARTE_ANTECEDENTE) {
                    // The negation of an input without labels explains itself below the part.
                    Clic(c.LstEoS, c.LstEoS->topLevelItem(2));
                    c.OpNot->click();
                    ASSERT_FALSE(c.LblMsg->text().isEmpty());
                    EXPECT_EQ(c.size(), antes);
                    EXPECT_TRUE(Ajusta(&c, nombre + QStringLiteral("-aviso")));
                }
            }
        }
    });
}

namespace {

// The terms of every rule, shown one rule after another: whole in both lists of the window.
::testing::AssertionResult TerminosEnteros(FrmReglas& f) {
    for (int r = 0; r < int(Kernel::SistemaActual.Reglas.size()); ++r) {
        f.CargarRegla(r);
        for (const QTreeWidget* l : {f.LstVistaAntecedente, f.LstVistaConsecuente})
            if (auto enteras = FilasEnteras(l); !enteras)
                return enteras << " (regla " << r << ")";
    }
    return ::testing::AssertionSuccess();
}

// Every variable, label and term the constructor offers, each variable chosen in turn and the
// term formed with each of its labels (negated in the antecedent): rows and preview whole.
::testing::AssertionResult ConstructorEntero(FrmReglasConstructor& c) {
    if (auto enteras = FilasEnteras(c.LstEoS); !enteras)
        return enteras;
    for (int v = 0; v < c.LstEoS->topLevelItemCount(); ++v) {
        Clic(c.LstEoS, c.LstEoS->topLevelItem(v));
        if (auto enteras = FilasEnteras(c.LstEtiquetas); !enteras)
            return enteras;
        for (int e = 0; e < c.LstEtiquetas->topLevelItemCount(); ++e) {
            Clic(c.LstEtiquetas, c.LstEtiquetas->topLevelItem(e));
            if (c.OpNot->isVisible() && !c.OpNot->isChecked())
                c.OpNot->click();
            if (Elision::Acortado(c.LblTermino->text(), c.LblTermino->TextoVisible()))
                return ::testing::AssertionFailure() << c.LblTermino->TextoVisible().toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// Names of 40 characters: where the large screen has room, the rules window opens wide enough
// for every name of its tree and every term of every rule, and the constructor for every
// variable, label and term it can form; on the smallest screen both stay inside it and end
// the names in "…".
TEST_F(AjusteReglasTest, NombresLargosEnterosDondeHaySitio) {
    S() = Construccion::NombresLargos();
    for (const QSize& tam : PantallasDePrueba()) {
        PantallaSimulada pantalla(tam);
        const QString sufijo = QStringLiteral("-%1x%2").arg(tam.width()).arg(tam.height());
        FrmReglas f(marco);
        f.show();
        f.Form_Activate();
        // The variables' nodes list their rules.
        for (const char* clave : {"0\\EN", "1\\SA"})
            f.Nodo(QString::fromLatin1(clave))->setExpanded(true);
        QApplication::processEvents();
        EXPECT_TRUE(Ajusta(&f, "FrmReglas-nombres" + sufijo));
        const ::testing::AssertionResult arbol = FilasEnteras(f.ArbolReglas);
        const ::testing::AssertionResult terminos = TerminosEnteros(f);
        std::vector<::testing::AssertionResult> constructor;
        for (int parte : {PARTE_ANTECEDENTE, PARTE_CONSECUENTE}) {
            auto c = AbrirConstructor(f, 0, parte);
            QApplication::processEvents();
            const QString nombre = QStringLiteral("FrmReglasConstructor-nombres%1").arg(parte);
            EXPECT_TRUE(Ajusta(c.get(), nombre + sufijo));
            constructor.push_back(ConstructorEntero(*c));
            EXPECT_TRUE(Ajusta(c.get(), nombre + QStringLiteral("-termino") + sufijo));
        }
        if (tam == QSize(1600, 1000)) {
            EXPECT_TRUE(arbol);
            EXPECT_TRUE(terminos);
            for (const auto& enteros : constructor)
                EXPECT_TRUE(enteros);
        } else if (tam.width() < 1024) {
            // Too small for the names: they end in "…" (which Ajusta checks).
            EXPECT_FALSE(arbol && terminos);
            for (const auto& enteros : constructor)
                EXPECT_FALSE(enteros);
        }
    }
}

// A variable given a 40-character name while the window shows: its node in the tree shows the
// whole name where the screen has room, an output's as an input's (the rules that name it
// change with it, or, for a variable no rule names, nothing but the tree does).
TEST_F(AjusteReglasTest, UnaVariableRenombradaSeVeEnteraEnElArbol) {
    PantallaSimulada pantalla(QSize(1600, 1000));
    const QString largo = QStringLiteral("NOMBRE_DE_CUARENTA_CARACTERES_") + QString(10, u'N');
    ASSERT_EQ(largo.size(), 40);
    const struct {
        const char* nombre;
        int tipo;
        int id;
        bool conReglas;
    } casos[] = {
        {"salida", CLASE_SALIDA, 0, true},
        {"salida sin reglas", CLASE_SALIDA, 1, false},
        {"entrada", CLASE_ENTRADA, 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        S() = SistemaPrueba::Crear();
        if (!c.conReglas)
            S().Salidas << S().Salidas.at(0);
        Kernel::SistemaCambiado();
        FrmReglas f(marco);
        f.show();
        f.Form_Activate();
        QApplication::processEvents();
        auto& nombre =
            c.tipo == CLASE_SALIDA ? S().Salidas[c.id].Nombre : S().Entradas[c.id].Nombre;
        if (c.conReglas)
            Rules::RenombrarVariableEnReglas(S(), c.tipo, nombre.trimmed(), largo);
        nombre = largo;
        Kernel::SistemaCambiado();
        f.ActualizarSiAtrasada();
        QApplication::processEvents();
        const QString clave = QStringLiteral("%1\\%2").arg(c.id).arg(
            c.tipo == CLASE_SALIDA ? QStringLiteral("SA") : QStringLiteral("EN"));
        ASSERT_NE(f.Nodo(clave), nullptr);
        ASSERT_TRUE(f.Nodo(clave)->text(0).contains(largo));
        EXPECT_TRUE(FilasEnteras(f.ArbolReglas));
        EXPECT_TRUE(Ajusta(&f, QStringLiteral("FrmReglas-renombrada-%1").arg(c.id)));
    }
}

// The window inside the main window's area grows for the longer names of a system loaded
// while it was closed, and for a longer term made while it shows at the area's edge, staying
// inside the area; a system of short names afterwards leaves it as large as it was while the
// area holds it. An area made smaller, while the window shows or while it is closed, leaves it
// inside with every control in sight, the names ending in "…"; shown again in a larger area,
// it shows them whole again.
TEST_F(AjusteReglasTest, CreceConNombresMasLargosYCabeEnSuArea) {
    PantallaSimulada pantalla(QSize(1600, 1000));
    ReglasEnArea enArea(QSize(1600, 900));
    VentanasReglasQt& parte = enArea.parte;
    QMdiArea& area = enArea.area;
    FrmReglas* f = enArea.Reglas();
    QWidget* marcoReglas = f->parentWidget();
    auto dentro = [&area, marcoReglas] {
        const QRect r = marcoReglas->geometry();
        if (area.viewport()->rect().contains(r))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " en "
               << area.viewport()->width() << "x" << area.viewport()->height();
    };
    auto enteros = [f] { return FilasEnteras(f->ArbolReglas) && TerminosEnteros(*f); };
    parte.MostrarReglas();
    QApplication::processEvents();
    const QSize corto = f->size();
    EXPECT_TRUE(dentro());

    parte.DescargarReglas();
    S() = Construccion::NombresLargos();
    Kernel::SistemaCambiado();
    parte.MostrarReglas();
    QApplication::processEvents();
    EXPECT_GT(f->width(), corto.width());
    EXPECT_TRUE(enteros());
    EXPECT_TRUE(dentro());

    // A negated term is longer by "NO ": the window grows while it shows, at the area's
    // bottom right corner, and stays inside.
    marcoReglas->move(area.viewport()->width() - marcoReglas->width(),
                      area.viewport()->height() - marcoReglas->height());
    const QSize antes = f->size();
    S().Reglas[0].Antecedentes[0].OpNot = true;
    Kernel::SistemaCambiado();
    parte.ActualizarVentanas();
    QApplication::processEvents();
    EXPECT_GT(f->width(), antes.width());
    EXPECT_TRUE(enteros());
    EXPECT_TRUE(dentro());

    const QSize largo = f->size();
    parte.DescargarReglas();
    S() = SistemaPrueba::Crear();
    Kernel::SistemaCambiado();
    parte.MostrarReglas();
    QApplication::processEvents();
    EXPECT_EQ(f->size(), largo);
    EXPECT_TRUE(dentro());

    // The area made smaller while the window shows the long names.
    S() = Construccion::NombresLargos();
    Kernel::SistemaCambiado();
    parte.ActualizarVentanas();
    QApplication::processEvents();
    ASSERT_GT(marcoReglas->width(), 900);
    auto cabe = [&](const char* nombre) {
        SCOPED_TRACE(nombre);
        QApplication::processEvents();
        EXPECT_TRUE(marcoReglas->isVisible());
        EXPECT_TRUE(dentro());
        EXPECT_TRUE(Ajusta(f, QStringLiteral("FrmReglas-area-") + QString::fromLatin1(nombre)));
        EXPECT_TRUE(SinDesplazarDeLado(f));
    };
    area.resize(900, 600);
    cabe("menor");
    // Closed and shown again, it still fits.
    f->close();
    parte.MostrarReglas();
    cabe("menor-otra-vez");
    // Closed while the area grows: shown again, the names show whole.
    f->close();
    area.resize(1600, 900);
    parte.MostrarReglas();
    QApplication::processEvents();
    EXPECT_TRUE(enteros());
    EXPECT_TRUE(dentro());
    // Closed while the area shrinks: shown again, it fits.
    f->close();
    area.resize(900, 600);
    parte.MostrarReglas();
    cabe("menor-al-mostrarse");
}
