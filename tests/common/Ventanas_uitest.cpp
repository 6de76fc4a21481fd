// The warning dialog and the progress window, driven through the seams they serve.
#include "common/FrmMsgAdvertencia.h"
#include "common/FrmProceso.h"
#include "common/Messages.h"
#include "common/Plataforma.h"
#include "common/PlataformaQt.h"
#include "common/Proceso.h"
#include "support/ui/Modales.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The Aceptar-todas flags are static, so SetUp clears all three before each test. TearDown
// uninstalls the message sink, the presenter and the progress hook by installing nullptr.
class Ventanas : public ::testing::Test {
protected:
    void SetUp() override {
        Plataforma::InstalarPlataformaQt();
        Messages::AceptarTodasEliminacion = false;
        Messages::AceptarTodasEstadoTermino = false;
        Messages::AceptarTodasEstadoRegla = false;
    }
    void TearDown() override {
        Plataforma::InstalarMensajes(nullptr);
        Messages::InstalarPresentador(nullptr);
        Proceso::Instalar(nullptr);
    }
    // Shows a warning of the kind and presses the button (nullptr: closes it by its frame);
    // returns the texts the dialog showed.
    QStringList Advertir(int tipo, const char* boton, const QString& mensaje = QStringLiteral("m"),
                         const QString& titulo = QStringLiteral("t")) {
        QStringList visto;
        // The handler is registered before the warning is shown, because it is what answers the
        // dialog.
        AlAparecerModal([&](QWidget* w) {
            auto* dlg = qobject_cast<FrmMsgAdvertencia*>(w);
            if (!dlg) {
                ADD_FAILURE() << "no es el diálogo de advertencia";
                // A widget of any other kind is closed, so the call that showed it can return.
                w->close();
                return;
            }
            // Records the title and the message exactly as the dialog displays them.
            visto << dlg->windowTitle() << dlg->LblMensaje->text();
            if (boton)
                QTest::mouseClick(dlg->findChild<QPushButton*>(QLatin1String(boton)),
                                  Qt::LeftButton);
            else
                dlg->reject();
        });
        // The kind must be set before the warning is shown, since it picks which flag Aceptar
        // TODAS sets.
        Messages::TipoAdvertencia = tipo;
        Messages::MostrarAdvertencia(mensaje, titulo);
        return visto;
    }
};

TEST_F(Ventanas, AdvertenciaMuestraSusTextosYAceptarTodasSoloCallaSuClase) {
    // Kind 0 goes with AceptarTodasEliminacion, 1 with AceptarTodasEstadoTermino, and 2 with
    // AceptarTodasEstadoRegla, as the checks below show.
    const QString mensaje = QStringLiteral("Se eliminará el término <B>Alta</B> de la regla 3");
    EXPECT_EQ(Advertir(0, "BotAceptar", mensaje, QStringLiteral("¡Aviso!: Eliminación de término")),
              (QStringList{QStringLiteral("¡Aviso!: Eliminación de término"), mensaje}));
    EXPECT_FALSE(Messages::AceptarTodasEliminacion);

    Advertir(0, "BotAceptarTodas");
    EXPECT_TRUE(Messages::AceptarTodasEliminacion);
    EXPECT_FALSE(Messages::AceptarTodasEstadoTermino);
    EXPECT_FALSE(Messages::AceptarTodasEstadoRegla);

    Advertir(1, "BotAceptarTodas");
    EXPECT_TRUE(Messages::AceptarTodasEstadoTermino);
    Advertir(2, "BotAceptarTodas");
    EXPECT_TRUE(Messages::AceptarTodasEstadoRegla);
    // A plain Aceptar on kind 1 clears that kind's flag again and leaves the flag of kind 0 set.
    Advertir(1, "BotAceptar");
    EXPECT_FALSE(Messages::AceptarTodasEstadoTermino);
    EXPECT_TRUE(Messages::AceptarTodasEliminacion);

    // A kind outside 0 to 2, or a dialog closed by its frame, changes no flag.
    Advertir(7, "BotAceptar");
    Advertir(2, nullptr);
    EXPECT_TRUE(Messages::AceptarTodasEliminacion);
    EXPECT_TRUE(Messages::AceptarTodasEstadoRegla);
}

TEST_F(Ventanas, AdvertenciaTieneElAspectoDelDiseno) {
    // The dialog reads these static texts, so they are set before it is built.
    Messages::TituloAdvertencia = QStringLiteral("T");
    Messages::MensajeAdvertencia = QStringLiteral("<i>x</i>");
    FrmMsgAdvertencia dlg;
    // The layout in twips: 6435 by 1635, "Aceptar TODAS" at (3210, 1170), 1920 by 390.
    EXPECT_EQ(dlg.size(), QSize(Plataforma::Pixeles(6435), Plataforma::Pixeles(1635)));
    // Plain text format shows "<i>x</i>" literally instead of as markup.
    EXPECT_EQ(dlg.LblMensaje->textFormat(), Qt::PlainText);
    EXPECT_EQ(dlg.BotAceptar->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(dlg.BotAceptarTodas->text(), QStringLiteral("Aceptar TODAS"));
    EXPECT_EQ(dlg.BotAceptarTodas->geometry(), Plataforma::RectTwips(3210, 1170, 1920, 390));
}

TEST_F(Ventanas, ProgresoArrancaVacioSeEnsanchaYSeQuitaDeEncima) {
    // The loop runs twice to check that a second showing starts again from the design rather than
    // from the last state.
    for (int vez = 0; vez < 2; ++vez) {
        Proceso::Mostrar();
        auto ventanas = QApplication::topLevelWidgets();
        FrmProceso* p = nullptr;
        // Picks the visible progress window among the top-level widgets, since Proceso::Mostrar
        // creates it.
        for (QWidget* w : ventanas)
            if (auto* f = qobject_cast<FrmProceso*>(w); f && f->isVisible())
                p = f;
        ASSERT_NE(p, nullptr);
        // Every showing starts from the design: an empty step line and the narrowest bar.
        EXPECT_EQ(p->LblCargando->text(), QString());
        EXPECT_EQ(p->AnchoBarra(), Proceso::AnchoMinimo);
        EXPECT_EQ(p->ShapeRectangulo->width(), 1);
        EXPECT_TRUE(p->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(p->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                  QStringLiteral("Espere por favor..."));

        Proceso::FijarTexto(QStringLiteral("Almacenando conjunto de salidas..."));
        // A width of 2250 gives a 150-pixel rectangle, and AnchoCompleto gives 300.
        Proceso::FijarAncho(2250);
        EXPECT_EQ(p->LblCargando->text(), QStringLiteral("Almacenando conjunto de salidas..."));
        EXPECT_EQ(p->ShapeRectangulo->width(), 150);
        Proceso::FijarAncho(Proceso::AnchoCompleto);
        EXPECT_EQ(p->ShapeRectangulo->width(), 300);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

        QPointer<FrmProceso> vigia(p);
        Proceso::Cerrar();
        // Runs any pending deleteLater, so the QPointer is null if Cerrar deleted the window.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(vigia.isNull() || !vigia->isVisible());
        if (vigia) {
            EXPECT_FALSE(vigia->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        }
        // Closing removes the wait cursor that was shown during the process.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(Ventanas, ProgresoDirectoDejaDeEstarEncimaAlCerrar) {
    FrmProceso p;
    p.Mostrar();
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(p.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // A width beyond the full bar is limited to AnchoCompleto.
    p.FijarAncho(99999);
    EXPECT_EQ(p.AnchoBarra(), Proceso::AnchoCompleto);
    p.Cerrar();
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(p.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
