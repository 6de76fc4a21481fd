/*
 * Drives the FrmOpciones dialog through its widgets and checks what it shows, how each box
 * validates typed text, and what Aceptar and Cancelar do. Every test starts and ends with default
 * Opciones in SubMain::OpcionesActuales and runs in a fresh temporary program folder, so the INI
 * file at RutaINI() starts absent. Message boxes are scripted with GuionMensajes, giving the
 * expected text, style and title and the answer to return. Edits live in Editadas() until Aceptar
 * puts them in force, writes four INI keys and closes variable windows above the new limits;
 * RegistroFalso records those closings.
 */
#include "shell/FrmOpciones.h"
#include "support/VentanasPrueba.h"

#include "common/APIs.h"
#include "common/AreaDibujoWidget.h"
#include "geometry/Graphs.h"
#include "model/Kernel.h"
#include "shell/SubMain.h"
#include "shell/VentanasPrograma.h"
#include "support/Dobles.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The warning any box shows for a refused entry, always paired with kExclamacion and the title
// "¡Atención!".
const QString kInvalido = QStringLiteral("¡Debe introducir un valor numérico mayor de cero!");
const int kExclamacion = Plataforma::MB_OK | Plataforma::MB_EXCLAMACION;

// The registry of open variable windows as the options dialog sees it: windows in
// Kernel::VentanasEntrada / VentanasSalida carrying their variable's index; closing one takes
// it out of the list.
class RegistroFalso : public ParteDePrueba {
public:
    // The body runs before ventanas is destroyed, so the Kernel lists are emptied before their
    // objects die and no later test sees dangling pointers.
    ~RegistroFalso() override {
        Kernel::VentanasEntrada.clear();
        Kernel::VentanasSalida.clear();
    }
    // Windows are appended in call order, so the last one opened sits at the end of its Kernel
    // list; the property carries the id that Cerrar looks up.
    void Abrir(bool entrada, int id) {
        // The object is owned by ventanas; the Kernel list only holds its raw pointer.
        auto v = std::make_unique<QObject>();
        v->setProperty(entrada ? "IdEntrada" : "IdSalida", id);
        (entrada ? Kernel::VentanasEntrada : Kernel::VentanasSalida).append(v.get());
        ventanas.push_back(std::move(v));
    }
    void CerrarVentanaEntrada(int id) override {
        Cerrar(Kernel::VentanasEntrada, "IdEntrada", id, "E");
    }
    void CerrarVentanaSalida(int id) override {
        Cerrar(Kernel::VentanasSalida, "IdSalida", id, "S");
    }
    // Closings in the order they happened, as the class letter plus id, e.g. "E2" or "S1".
    QStringList cerradas;

private:
    // Removes only the first window whose property equals id and records it; an unknown id changes
    // nothing. The object itself stays alive in ventanas until the destructor.
    void Cerrar(QList<QObject*>& lista, const char* propiedad, int id, const char* clase) {
        for (qsizetype i = 0; i < lista.size(); ++i)
            if (lista[i]->property(propiedad).toInt() == id) {
                lista.removeAt(i);
                cerradas << QStringLiteral("%1%2").arg(clase).arg(id);
                return;
            }
    }
    std::vector<std::unique_ptr<QObject>> ventanas;
};

class FrmOpcionesTest : public ::testing::Test {
protected:
    // Tests rely on the defaults (two windows of each kind, four horizontal divisions); TearDown
    // resets again so an accepted dialog cannot leak its options into the next test.
    void SetUp() override { SubMain::OpcionesActuales = Opciones{}; }
    void TearDown() override { SubMain::OpcionesActuales = Opciones{}; }
    // "?" is returned when the key is absent, so a missing key never equals an expected number.
    static QString Ini(const QString& seccion, const QString& clave) {
        return APIs::LeerINI(SubMain::RutaINI(), seccion, clave, "?");
    }
    CarpetaProgramaTemporal carpeta;
};

} // namespace

TEST_F(FrmOpcionesTest, MuestraLasOpcionesEnVigor) {
    SubMain::OpcionesActuales.MaxVentanasEntrada = 3;
    SubMain::OpcionesActuales.DivisionesVerticales = 7;
    // Only the two changed options show the new values; TxtVES[1] and TxtNDH keep the defaults 2
    // and 4.
    FrmOpciones d(VentanasDePrueba());
    EXPECT_EQ(d.windowTitle(), " Opciones");
    EXPECT_EQ(d.TxtVES[0]->text(), "3");
    EXPECT_EQ(d.TxtVES[1]->text(), "2");
    EXPECT_EQ(d.TxtNDH->text(), "4");
    EXPECT_EQ(d.TxtNDV->text(), "7");
    EXPECT_EQ(d.TabOpciones->count(), 2);
    EXPECT_EQ(d.TabOpciones->tabText(0), "Gestión de la Memoria:");
    EXPECT_EQ(d.TabOpciones->tabText(1), "Gráficos");
}

TEST_F(FrmOpcionesTest, CadaCajaRechazaLoQueNoEsUnNumeroMayorDeCero) {
    struct Caso {
        QString texto;
        bool valido;
        int valor;
    } casos[] = {{"0", false, 0},     {"-1", false, 0}, {"abc", false, 0}, {"", false, 0},
                 {"40000", false, 0}, {"2.5", true, 2}, {"3,5", true, 4},  {"12", true, 12}};
    // "3,5" shows a comma is taken as the decimal mark; 3.5 rounds to the even 4.
    FrmOpciones d(VentanasDePrueba());
    QLineEdit* cajas[] = {d.TxtVES[0], d.TxtVES[1], d.TxtNDH, d.TxtNDV};
    // Maps a box index to the field it edits in the pending options, in the same order as cajas.
    auto campo = [&d](int i) {
        const Opciones& o = d.Editadas();
        return i == 0   ? o.MaxVentanasEntrada
               : i == 1 ? o.MaxVentanasSalida
               : i == 2 ? o.DivisionesHorizontales
                        : o.DivisionesVerticales;
    };
    for (int i = 0; i < 4; ++i) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("caja %1, texto '%2'").arg(i).arg(c.texto).toStdString());
            const int antes = campo(i);
            const QString textoAntes = cajas[i]->text();
            // A new script per case; only invalid texts expect the warning, answered with Aceptar.
            GuionMensajes guion;
            if (!c.valido)
                guion.Esperar(kInvalido, kExclamacion, "¡Atención!", Plataforma::RES_ACEPTAR);
            // Validation runs inside setText, so the checks just below already see its result: a
            // refused text restores the previous box text and leaves the field unchanged.
            cajas[i]->setText(c.texto);
            if (c.valido) {
                EXPECT_EQ(campo(i), c.valor);
                EXPECT_EQ(cajas[i]->text(), c.texto);
            } else {
                EXPECT_EQ(campo(i), antes);
                EXPECT_EQ(cajas[i]->text(), textoAntes);
            }
        }
    }
    // Nothing is in force before "Aceptar".
    EXPECT_EQ(SubMain::OpcionesActuales.MaxVentanasEntrada, 2);
}

TEST_F(FrmOpcionesTest, TeclearCaracterACaracterRestauraAlPrimerCaracterInvalido) {
    FrmOpciones d(VentanasDePrueba());
    d.show();
    GuionMensajes guion;
    guion.Esperar(kInvalido, kExclamacion, "¡Atención!", Plataforma::RES_ACEPTAR);
    // Selecting first makes the typed "5" replace the default "4"; the following "x" turns the
    // text into "5x", which is refused, so the box goes back to "5".
    d.TxtNDH->selectAll();
    QTest::keyClicks(d.TxtNDH, "5x");
    EXPECT_EQ(d.TxtNDH->text(), "5");
    EXPECT_EQ(d.Editadas().DivisionesHorizontales, 5);
}

TEST_F(FrmOpcionesTest, AceptarPoneEnVigorYEscribeLasCuatroOpciones) {
    FrmOpciones d(VentanasDePrueba());
    d.TxtVES[0]->setText("3");
    d.TxtVES[1]->setText("5");
    d.TxtNDH->setText("6");
    d.TxtNDV->setText("8");
    // Clicking Aceptar is what copies the pending values into OpcionesActuales and writes the INI
    // keys checked below.
    QTest::mouseClick(d.BotAceptar, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const Opciones& o = SubMain::OpcionesActuales;
    EXPECT_EQ(o.MaxVentanasEntrada, 3);
    EXPECT_EQ(o.MaxVentanasSalida, 5);
    EXPECT_EQ(o.DivisionesHorizontales, 6);
    EXPECT_EQ(o.DivisionesVerticales, 8);
    EXPECT_EQ(Ini("GESTIÓN DE MEMORIA", "Nº MAX. VENTANAS ENTRADA"), "3");
    EXPECT_EQ(Ini("GESTIÓN DE MEMORIA", "Nº MAX. VENTANAS SALIDA"), "5");
    EXPECT_EQ(Ini("GRÁFICOS", "Nº DIVISIONES HORIZONTALES"), "6");
    EXPECT_EQ(Ini("GRÁFICOS", "Nº DIVISIONES VERTICALES"), "8");
    // Drawings made from now on use the new grid.
    EXPECT_EQ(SubMain::AjustesEnVigor(), (Graphs::AjustesDibujo{8, 6}));
}

namespace {
// The grid lines of a preview, as fractions of the area.
QList<QRectF> Rejilla(const AreaDibujo& a) {
    // Keeps only Linea operations, each as a rectangle spanned by its two end points, in drawing
    // order, so comparing two lists compares the drawn grids.
    QList<QRectF> l;
    for (const OperacionDibujo& op : a.Operaciones())
        if (op.Tipo == OperacionDibujo::Linea)
            l << QRectF(QPointF(op.FX1, op.FY1), QPointF(op.FX2, op.FY2));
    return l;
}
} // namespace

TEST_F(FrmOpcionesTest, LaMuestraEnsenaLoTecleadoHastaVolverALaPestana) {
    FrmOpciones d(VentanasDePrueba());
    d.show();
    // Opening the Gráficos tab draws the preview with the grid in force.
    d.TabOpciones->setCurrentIndex(1);
    const QList<QRectF> enVigor = Rejilla(*d.PBoxCuadricula);
    ASSERT_FALSE(enVigor.isEmpty());

    // Typed divisions are not in force: the preview keeps the grid in force...
    d.TxtNDV->setText("3");
    d.TxtNDH->setText("2");
    EXPECT_EQ(Rejilla(*d.PBoxCuadricula), enVigor);
    // ...until the button shows them.
    QTest::mouseClick(d.BotAplicarCuadricula, Qt::LeftButton);
    // With 3 vertical and 2 horizontal divisions the preview draws fewer lines than the grid in
    // force.
    const QList<QRectF> muestra = Rejilla(*d.PBoxCuadricula);
    EXPECT_NE(muestra, enVigor);
    EXPECT_LT(muestra.size(), enVigor.size());

    // Leaving and re-entering the tab redraws from the options in force and drops the typed
    // preview.
    d.TabOpciones->setCurrentIndex(0);
    d.TabOpciones->setCurrentIndex(1);
    EXPECT_EQ(Rejilla(*d.PBoxCuadricula), enVigor);
}

TEST_F(FrmOpcionesTest, CancelarNoCambiaNadaNiEscribe) {
    FrmOpciones d(VentanasDePrueba());
    d.TxtVES[0]->setText("7");
    QTest::mouseClick(d.BotCancelar, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(SubMain::OpcionesActuales.MaxVentanasEntrada, 2);
    // Cancel must not create the INI file at all.
    EXPECT_FALSE(QFile::exists(SubMain::RutaINI()));
}

TEST_F(FrmOpcionesTest, BajarElLimiteCierraLasVentanasMasRecientesConUnMensaje) {
    // Inputs open in the order 4, 0, 2; with the limit lowered to 1, closing starts from the end:
    // 2, then 0, leaving 4. The two outputs equal their limit of 2, so none closes.
    RegistroFalso registro;
    registro.Abrir(true, 4);
    registro.Abrir(true, 0);
    registro.Abrir(true, 2);
    registro.Abrir(false, 1);
    registro.Abrir(false, 0);
    SubMain::OpcionesActuales.MaxVentanasEntrada = 3;
    FrmOpciones d(VentanasDePrueba());
    d.TxtVES[0]->setText("1");
    d.TxtVES[1]->setText("2"); // equal to the open ones: nothing to close, no message
    GuionMensajes guion;
    // Continuation lines after each CRLF are indented by 18 spaces.
    const QString sangria(18, QLatin1Char(' '));
    guion.Esperar(
        "¡Atención!: Dado que el número máximo de ventanas de variables de entrada\r\n" + sangria +
            "es inferior al número actualmente de variables de entrada cargadas\r\n" + sangria +
            "se procede a la descarga de variables de entrada hasta el número\r\n" + sangria +
            "máximo permitido empezando por las últimas variables cargadas.",
        kExclamacion, "Excedido el número máximo de ventanas abiertas", Plataforma::RES_ACEPTAR);
    QTest::mouseClick(d.BotAceptar, Qt::LeftButton);
    EXPECT_EQ(registro.cerradas, (QStringList{"E2", "E0"}));
    ASSERT_EQ(Kernel::VentanasEntrada.size(), 1);
    EXPECT_EQ(Kernel::VentanasEntrada[0]->property("IdEntrada").toInt(), 4);
    EXPECT_EQ(Kernel::VentanasSalida.size(), 2);
}

TEST_F(FrmOpcionesTest, BajarElLimiteDeSalidasUsaSuPropioMensaje) {
    RegistroFalso registro;
    // Outputs open in the order 3, 1; a limit of 1 closes the last one, 1. No inputs are open, so
    // only the output message is expected, matched by substring.
    registro.Abrir(false, 3);
    registro.Abrir(false, 1);
    FrmOpciones d(VentanasDePrueba());
    d.TxtVES[1]->setText("1");
    GuionMensajes guion;
    guion.EsperarQueContenga("ventanas de variables de salida\r\n", Plataforma::RES_ACEPTAR,
                             kExclamacion, "Excedido el número máximo de ventanas abiertas");
    QTest::mouseClick(d.BotAceptar, Qt::LeftButton);
    EXPECT_EQ(registro.cerradas, QStringList{"S1"});
}
