/*
 * Opens the input and output editors and the implications dialog over a small two-input,
 * one-output system and checks their layout, what each opening shows, when typed values are
 * accepted or refused, and which refreshes they ask for. Refrescos logs the refresh calls, and
 * ActualizarVentanas records the system revision so that a test can tell whether closing an editor
 * bumped it. EnEntrada arms the modal handler before the blocking open and closes the window
 * without accepting unless the action did. Message boxes are answered from the mensajes script.
 */
#include "editors/FrmEntradaModificar.h"
#include "editors/FrmMsgImplicaciones.h"
#include "editors/FrmSalidaModificar.h"
#include "editors/Implicaciones.h"
#include "editors/VentanasEditoresQt.h"
#include "support/VentanasPrueba.h"

#include "model/InOut.h"
#include "model/Kernel.h"
#include "support/Dobles.h"
#include "support/Montajes.h"
#include "support/ui/Modales.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using Montajes::Conjunto;

namespace {

// Records the refreshes of the variable windows that the editors ask for.
class Refrescos : public ParteDePrueba {
public:
    void ActualizarVentanaEntrada(int i) override { llamadas << QStringLiteral("E%1").arg(i); }
    void ActualizarVentanaSalida(int i) override { llamadas << QStringLiteral("S%1").arg(i); }
    void CargarArbolDatosGenerales() override { llamadas << QStringLiteral("General"); }
    void ActualizarVentanas() override {
        // The revision recorded with each call shows whether the editor changed the system before
        // it asked for the refresh.
        llamadas << QStringLiteral("Ventanas r%1").arg(Kernel::RevisionSistema());
    }
    QStringList llamadas;
};

Sistema Ejemplo() {
    Sistema s;
    Entrada e;
    e.Nombre = "temperatura";
    e.Unidades = "Grados";
    e.UndSigla = "ºC";
    e.Observaciones = "Sala";
    // Universes are stored 0.001 wider on each side than the editors show, so this one appears as
    // [-10, 10].
    e.UniversoDiscurso = {-10.001, 10.001};
    e.Difusor.Tipo = DF_TRIANGULO;
    e.Difusor.PBasicos = {-2, -0.0005, 0.0005, 2};
    e.ConjDifusos = {Conjunto("FRIO", CD_L, -10.001, -10, -5, 0),
                     Conjunto("TEMPLADO", CD_TRIANGULO, -5, -0.0005, 0.0005, 5),
                     Conjunto("CALOR", CD_GAMMA, 0, 5, 10, 10.001)};
    // One crisp value for each of the 25 slots; the editor shows slot 0.
    e.VCrisps = QList<double>(25, 1.5);
    e.Secuencia.Nombre = "Rampa";
    // A passive input with no sets, used to check the editor when there is no set to show.
    Entrada vacia;
    vacia.Nombre = "VACIA";
    vacia.Estado = EV_PASIVA;
    vacia.UniversoDiscurso = {-0.001, 1.001};
    vacia.Difusor.Tipo = DF_SINGLETON;
    vacia.VCrisps = QList<double>(25, 0.5);
    s.Entradas = {e, vacia};
    Salida o;
    o.Nombre = "VALVULA";
    o.Estado = EV_PASIVA;
    o.UniversoDiscurso = {-0.001, 100.001};
    // The output test expects the stored code 11 to appear checked as Media de Máximos (MoM).
    o.Concresor = 11;
    o.ConjDifusos = {Conjunto("CERRADA", CD_TRAPECIO, 0, 1, 10, 50)};
    s.Salidas = {o};
    return s;
}

class Editores : public ::testing::Test {
protected:
    void SetUp() override {
        Kernel::SistemaActual = Ejemplo();
        Kernel::ArchivoActual = ArchivoSistema{};
        Kernel::ArchivoActual.Abierto = true;
        parte.CrearVentanasEntrada();
        parte.CrearVentanasSalida();
    }
    void TearDown() override {
        Kernel::SistemaActual = Sistema{};
        Kernel::ArchivoActual = ArchivoSistema{};
    }
    // Opens the input editor through the interface and runs Accion inside it.
    void EnEntrada(int Id, const QString& Clave, int Conj,
                   std::function<void(FrmEntradaModificar*)> Accion) {
        AlAparecerModal([Accion](QWidget* w) {
            auto* f = qobject_cast<FrmEntradaModificar*>(w);
            ASSERT_NE(f, nullptr);
            Accion(f);
            // close instead of Aceptar, so nothing is accepted unless the action does it itself.
            if (f->isVisible())
                f->close();
        });
        VentanasDePrueba().ModificarEntrada(Id, Clave, Conj);
    }

    Refrescos refrescos;
    VentanasEditoresQt parte{VentanasDePrueba()};
    // Scripted answers for the message boxes the editors raise.
    GuionMensajes mensajes;
};

} // namespace

TEST_F(Editores, LasVentanasTienenSusPestanasYControlesConNombre) {
    // Both editors exist as soon as the windows are created, before any opening.
    FrmEntradaModificar* e = parte.EditorEntrada();
    FrmSalidaModificar* s = parte.EditorSalida();
    ASSERT_NE(e, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(e->objectName(), "FrmEntradaModificar");
    EXPECT_EQ(e->TabEntrada->objectName(), "TabEntrada");
    EXPECT_EQ(s->TabSalida->objectName(), "TabSalida");
    const QStringList titulosE = {"General:", "Difuminador:", "Conjuntos Difusos:"};
    const QStringList titulosS = {"General:", "Concresor:", "Conjuntos Difusos:"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e->TabEntrada->tabText(i), titulosE[i]);
        EXPECT_EQ(s->TabSalida->tabText(i), titulosS[i]);
    }
    EXPECT_EQ(e->TabEntrada->tabToolTip(1), "Características del Difusor");
    EXPECT_EQ(s->TabSalida->tabToolTip(0), "Características generales de la variable de entrada");
    // Every named control of both designs, found by its objectName.
    const QStringList comunes = {"TxtNombre",
                                 "TxtObservaciones",
                                 "TxtSUnid",
                                 "TxtSiglaUnid",
                                 "OBotActivar",
                                 "OBotPasivar",
                                 "LblEstado",
                                 "TxtMin",
                                 "TxtMax",
                                 "UDMin",
                                 "UDMax",
                                 "LblFIncrementoUD",
                                 "OBotMoverCD",
                                 "OBotFijarCD",
                                 "FraIdConjDif",
                                 "TxtEtiqueta",
                                 "BotAnteriorCD",
                                 "BotSgteCD",
                                 "BotAñadirConjDif",
                                 "BotEliminarConjDif",
                                 "BotDeshacerECD",
                                 "LblSinConjDif",
                                 "LstTConjDif",
                                 "LblTipoIconoConjDif",
                                 "LstPBConjDif",
                                 "LstPEConjDif",
                                 "TxtCD_X",
                                 "TxtCD_Y",
                                 "UDCD_X",
                                 "UDCD_Y",
                                 "LblCDXmin",
                                 "LblCDXmax",
                                 "LblFIncrementoCD",
                                 "BotAplicarCD",
                                 "BotAñadirPECD",
                                 "BotEliminarPECD",
                                 "BotDeshacerEPECD",
                                 "CoordCD",
                                 "BotAceptar",
                                 "FraCaracteristicas(0)",
                                 "FraCaracteristicas(2)"};
    const QStringList soloEntrada = {"TxtVCrisp",
                                     "LblNSecuencia",
                                     "BotGenerar",
                                     "LstTDifusores",
                                     "LblTipoIconoDifusor",
                                     "LstPBDifusor",
                                     "LstPEDifusor",
                                     "TxtD_X",
                                     "TxtD_Y",
                                     "UDD_X",
                                     "UDD_Y",
                                     "LblDXmin",
                                     "LblDXmax",
                                     "LblFIncrementoD",
                                     "BotAplicarD",
                                     "BotAñadirPED",
                                     "BotEliminarPED",
                                     "BotDeshacerEPED",
                                     "CoordD"};
    const QStringList soloSalida = {"LstTConcresores", "PBoxEquation", "LblCom", "BotInf"};
    // Each named control must be in its own editor and in neither of the other's exclusive lists.
    for (const QString& n : comunes + soloEntrada)
        EXPECT_NE(e->findChild<QWidget*>(n), nullptr) << n.toStdString();
    for (const QString& n : comunes + soloSalida)
        EXPECT_NE(s->findChild<QWidget*>(n), nullptr) << n.toStdString();
    for (const QString& n : soloSalida)
        EXPECT_EQ(e->findChild<QWidget*>(n), nullptr) << n.toStdString();
    for (const QString& n : soloEntrada)
        EXPECT_EQ(s->findChild<QWidget*>(n), nullptr) << n.toStdString();

    // The lists: one column "Tipos"; the shapes and methods in their order.
    EXPECT_EQ(e->LstTConjDif->columnCount(), 1);
    EXPECT_EQ(e->LstTConjDif->headerItem()->text(0), "Tipos");
    QStringList formas;
    for (int i = 0; i < e->LstTDifusores->topLevelItemCount(); ++i)
        formas << e->LstTDifusores->topLevelItem(i)->text(0);
    EXPECT_EQ(formas, QStringList({"Singleton", "Intervalo", "Triangulo", "Trapecio",
                                   "Trapecio Extendido"}));
    // The output editor lists 12 methods; rows 1 and 11 pin the first and last of the order.
    ASSERT_EQ(s->LstTConcresores->topLevelItemCount(), 12);
    EXPECT_EQ(s->LstTConcresores->topLevelItem(1)->text(0), "CoG de Mayor Altura");
    EXPECT_EQ(s->LstTConcresores->topLevelItem(11)->text(0), "PMC ponderado por el Area");
    // The coordinate group starts empty and disabled.
    EXPECT_FALSE(e->BotAplicarD->isEnabled());
    EXPECT_FALSE(e->TxtCD_X->isEnabled());
    EXPECT_EQ(e->LblCDXmin->text(), "X MIN:");
    EXPECT_FALSE(e->BotDeshacerECD->isEnabled());
}

TEST_F(Editores, ElBotonDeLaVentanaAbreLaPestanaGeneralConElNombreEnMayusculas) {
    const quint64 revision = Kernel::RevisionSistema();
    EnEntrada(0, "G", -1, [](FrmEntradaModificar* f) {
        // The title and the name box show the stored lower-case name in capitals.
        EXPECT_EQ(f->windowTitle(), " Modificador de Parámetros - E[0]: TEMPERATURA");
        EXPECT_EQ(f->PestanaActual(), "G");
        EXPECT_EQ(f->TxtNombre->text(), "TEMPERATURA");
        EXPECT_EQ(f->TxtSUnid->text(), "Grados");
        EXPECT_EQ(f->TxtSiglaUnid->text(), "ºC");
        EXPECT_EQ(f->TxtObservaciones->toPlainText(), "Sala");
        EXPECT_EQ(f->TxtMin->text(), "-10");
        EXPECT_EQ(f->TxtMax->text(), "10");
        // The value is shown with a decimal comma.
        EXPECT_EQ(f->TxtVCrisp->text(), "1,5");
        EXPECT_EQ(f->LblNSecuencia->text(), "Rampa");
        EXPECT_TRUE(f->OBotActivar->isChecked());
        EXPECT_TRUE(f->FraCaracteristicas[0]->isEnabled());
        // On the general tab the characteristics frame of set 0 is enabled and the frame of set 2
        // is not.
        EXPECT_FALSE(f->FraCaracteristicas[2]->isEnabled());
    });
    EXPECT_EQ(Kernel::SistemaActual.Entradas[0].Nombre.trimmed(), "TEMPERATURA");
    // The name written in capitals is a change: closing tells every window, once.
    EXPECT_EQ(refrescos.llamadas, QStringList{QStringLiteral("Ventanas r%1").arg(revision + 1)});
}

TEST_F(Editores, ElConjuntoPedidoSeMuestraYUnIndiceFueraVuelveACero) {
    // A set node of the tree: the set tab on that set.
    EnEntrada(0, "C", 2, [](FrmEntradaModificar* f) {
        EXPECT_EQ(f->PestanaActual(), "C");
        EXPECT_EQ(f->TxtEtiqueta->text(), "CALOR");
        EXPECT_TRUE(f->FraCaracteristicas[2]->isEnabled());
    });
    // The fuzzifier node: the fuzzifier tab.
    EnEntrada(0, "D", -1, [](FrmEntradaModificar* f) {
        EXPECT_EQ(f->PestanaActual(), "D");
        // The set chosen in the previous opening stays in the editor's IdConjDif.
        EXPECT_EQ(f->IdConjDif, 2);
    });
    // Three sets and IdConjDif 5: set 0. An input without sets keeps 5 and shows none.
    EnEntrada(0, "C", 5, [](FrmEntradaModificar* f) {
        EXPECT_EQ(f->IdConjDif, 0);
        EXPECT_EQ(f->TxtEtiqueta->text(), "FRIO");
    });
    EnEntrada(1, "C", 5, [](FrmEntradaModificar* f) {
        EXPECT_EQ(f->IdConjDif, 5);
        // The frame for the set is hidden and the "no sets" label is shown.
        EXPECT_FALSE(f->FraIdConjDif->isVisible());
        EXPECT_TRUE(f->LblSinConjDif->isVisible());
    });
}

TEST_F(Editores, AceptarCompruebaElValorActualTecleado) {
    mensajes
        .Esperar("El valor actual no es un número", Plataforma::MB_OK + Plataforma::MB_EXCLAMACION,
                 "¡Atención!", Plataforma::RES_ACEPTAR)
        .Esperar("El valor actual está fuera de los límites del universo de discurso",
                 Plataforma::MB_OK + Plataforma::MB_EXCLAMACION, "¡Atención!",
                 Plataforma::RES_ACEPTAR);
    EnEntrada(0, "G", -1, [](FrmEntradaModificar* f) {
        // "abc" is not a number and "-10,5" falls below the shown bound -10; each one raises its
        // scripted message in that order and leaves the typed text in place.
        for (const char* refusado : {"abc", "-10,5"}) {
            f->TxtVCrisp->clear();
            QTest::keyClicks(f->TxtVCrisp, refusado);
            f->BotAceptar->click();
            EXPECT_TRUE(f->isVisible()) << refusado;
            EXPECT_EQ(f->TxtVCrisp->text(), refusado);
        }
        // The shown bound itself (stored -10.001 + 0.001) is accepted.
        f->TxtVCrisp->clear();
        QTest::keyClicks(f->TxtVCrisp, "-10");
        f->BotAceptar->click();
        EXPECT_FALSE(f->isVisible());
    });
    // The typed -10 is stored as it is, not moved out to the stored bound -10.001.
    EXPECT_EQ(Kernel::SistemaActual.Entradas[0].VCrisps[0], -10.0);
    EXPECT_EQ(mensajes.Pendientes(), 0);
}

TEST_F(Editores, ElCierreNoGuardaElValorYUnValorNoTecleadoNoSeComprueba) {
    // A stored value between the shown and the stored bound is not the user's to refuse.
    Kernel::SistemaActual.Entradas[0].VCrisps[0] = 10.0005;
    EnEntrada(0, "G", -1, [](FrmEntradaModificar* f) {
        // The typed 7 is dropped when the window closes, so the stored value stays.
        QTest::keyClicks(f->TxtVCrisp, "7");
        f->close();
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_EQ(Kernel::SistemaActual.Entradas[0].VCrisps[0], 10.0005);
    EnEntrada(0, "G", -1, [](FrmEntradaModificar* f) {
        EXPECT_EQ(f->TxtVCrisp->text(), "10,0005");
        // The value was loaded and never typed, so Aceptar takes it without checking it against
        // the shown bound 10.
        f->BotAceptar->click();
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_EQ(Kernel::SistemaActual.Entradas[0].VCrisps[0], 10.0005);
}

TEST_F(Editores, CambiarDePestanaRecargaLaGeneralYElEditorDeSalidaMarcaSuConcresor) {
    EnEntrada(0, "G", -1, [](FrmEntradaModificar* f) {
        // Switching to the set tab and back reloads the general tab from the record, so the
        // unconfirmed text is lost.
        f->TxtSUnid->setText("sin confirmar");
        f->SeleccionarPestana("C");
        f->SeleccionarPestana("G");
        EXPECT_EQ(f->TxtSUnid->text(), "Grados");
    });
    AlAparecerModal([](QWidget* w) {
        auto* f = qobject_cast<FrmSalidaModificar*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), " Modificador de Parámetros - S[0]: VALVULA");
        EXPECT_EQ(f->PestanaActual(), "O");
        // The passive output opens with Pasivar checked.
        EXPECT_TRUE(f->OBotPasivar->isChecked());
        int marcados = 0;
        for (int i = 0; i < f->LstTConcresores->topLevelItemCount(); ++i)
            if (f->LstTConcresores->topLevelItem(i)->checkState(0) == Qt::Checked) {
                ++marcados;
                EXPECT_EQ(f->LstTConcresores->topLevelItem(i)->text(0), "Media de Máximos (MoM)");
            }
        EXPECT_EQ(marcados, 1);
        f->BotAceptar->click();
    });
    // Read after the handler is armed but before the open call, so it is the revision the editor
    // starts from.
    const quint64 revision = Kernel::RevisionSistema();
    VentanasDePrueba().ModificarSalida(0, "O", -1);
    // Nothing changed in the output editor: the windows are told, and have nothing to catch up.
    EXPECT_EQ(refrescos.llamadas.last(), QStringLiteral("Ventanas r%1").arg(revision));
}

// ---- The implications dialog ---------------------------------------------------------------

TEST_F(Editores, ElDialogoDeImplicacionesResponde) {
    // Each case opens the dialog for a class and type, acts on it, and gives the result Confirmar
    // must return.
    struct Caso {
        int Clase;
        int Tipo;
        std::function<void(FrmMsgImplicaciones*)> Accion;
        bool Aceptado;
    };
    const QList<Caso> casos = {
        {1, 2, [](FrmMsgImplicaciones* d) { d->BotCancelar->click(); }, false},
        {1, 2, [](FrmMsgImplicaciones* d) { d->BotAceptar->click(); }, true},
        {0, 3, [](FrmMsgImplicaciones* d) { QTest::keyClick(d, Qt::Key_Return); }, true},
        {0, 4, [](FrmMsgImplicaciones* d) { QTest::keyClick(d, Qt::Key_Escape); }, false},
        {0, 0, [](FrmMsgImplicaciones* d) { d->close(); }, false},
    };
    for (const Caso& c : casos) {
        QString titulo;
        AlAparecerModal([&](QWidget* w) {
            auto* d = qobject_cast<FrmMsgImplicaciones*>(w);
            ASSERT_NE(d, nullptr);
            titulo = d->windowTitle();
            if (c.Tipo == 3) {
                // Type 3's message has seven lines under a fixed lead-in.
                EXPECT_EQ(d->LblMensaje->text().split('\n').size(), 7);
                EXPECT_EQ(d->LblTi->text(), "Si es así las posibles implicaciones sobre la Base "
                                            "de Conocimiento son:");
            }
            c.Accion(d);
        });
        EXPECT_EQ(Implicaciones::Confirmar(c.Clase, c.Tipo), c.Aceptado) << c.Tipo;
        Implicaciones::Textos t;
        Implicaciones::TextosImplicacion(c.Tipo, t);
        EXPECT_EQ(titulo, t.Titulo);
        // The answer is also kept in OpcionImplicacion for the class that was asked about.
        EXPECT_EQ(Implicaciones::OpcionImplicacion[c.Clase],
                  c.Aceptado ? Implicaciones::RD_ACEPTAR : Implicaciones::RD_CANCELAR);
    }
    // The members of the editors are the ones the dialog writes.
    EXPECT_EQ(&parte.EditorSalida()->OpcionImplicacion, &Implicaciones::OpcionImplicacion[1]);
    // The input editor's NImplicacion reads 0 after these calls.
    EXPECT_EQ(parte.EditorEntrada()->NImplicacion, 0);
}

TEST_F(Editores, UnTipoFueraDeLaTablaDejaElTextoDeDiseno) {
    // Type 9 is outside the table, so the dialog keeps its design title and an empty message until
    // MostrarImplicaciones loads type 1.
    InOut::TipoVariable = 0;
    Implicaciones::NImplicacion[0] = 9;
    FrmMsgImplicaciones d;
    EXPECT_EQ(d.windowTitle(), " Mensaje");
    EXPECT_TRUE(d.LblMensaje->text().isEmpty());
    d.MostrarImplicaciones(1);
    EXPECT_EQ(d.windowTitle(), " ¿Desea realmente cambiar el nombre? ");
}
