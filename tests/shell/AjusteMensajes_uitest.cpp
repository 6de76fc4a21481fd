// The program's long messages, shown by its message box on a small and a large screen and
// with a large desktop font: every text whole and no word alone on a line.
#include "common/FrmMensaje.h"
#include "common/PlataformaQt.h"
#include "editors/ConjuntosEditor.h"
#include "model/InOut.h"
#include "model/SistemaPrueba.h"
#include "rules/ComandosReglas.h"
#include "shell/Comandos.h"
#include "shell/FrmOpciones.h"
#include "support/Dobles.h"
#include "support/Montajes.h"
#include "support/ui/Capturas.h"
#include "support/ui/Modales.h"
#include "windows/ManagementWindows.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The texts as the program composes them; the ones built inside a procedure are taken from
// the message it shows.
QStringList MensajesLargos() {
    QStringList textos = {
        FrmOpciones::MensajeExceso(true),     FrmOpciones::MensajeExceso(false),
        ComandosReglas::TextoBaseSinReglas(), ComandosReglas::TextoReglaIncompatible(),
        ComandosReglas::TextoNuevaRegla(),    ComandosReglas::ConfirmacionEliminar(3, true).Texto,
        ManagementWindows::MensajeLimite(0),
    };
    Sistema s = SistemaPrueba::Crear();
    GuionMensajes mensajes;
    mensajes.EsperarQueContenga(QStringLiteral("restaurar"), Plataforma::RES_SI)
        .EsperarQueContenga(QStringLiteral("no podrá ser restaurado"), Plataforma::RES_ACEPTAR)
        .EsperarQueContenga(QStringLiteral("ya existe"), Plataforma::RES_ACEPTAR)
        .EsperarQueContenga(QStringLiteral("proceso de inferencia"), Plataforma::RES_ACEPTAR);
    ConjuntoDifuso fuera =
        Montajes::Conjunto(QStringLiteral("LEJOS"), CD_TRAPECIO, 1e6, 2e6, 3e6, 4e6);
    int id = 0;
    ConjuntosEditor::Restaurar(s, CLASE_ENTRADA, 0, fuera, 1, id);
    InOut::ExisteNombreEoS(s, CLASE_ENTRADA, s.Entradas[0].Nombre, true);
    Kernel::LimpiarSistema(Kernel::SistemaActual);
    Comandos::PruebaInferencia();
    for (const MensajeMostrado& m : mensajes.Mostrados())
        if (m.Texto.size() > 60)
            textos << m.Texto;
    return textos;
}

void Revisar(const QStringList& textos) {
    for (const QSize& tam : PantallasDePrueba()) {
        PantallaSimulada pantalla(tam);
        for (qsizetype k = 0; k < textos.size(); ++k) {
            AlAparecerModal([k](QWidget* w) {
                EXPECT_TRUE(Ajusta(w, QStringLiteral("FrmMensaje-%1").arg(k)));
                QTest::keyClick(w, Qt::Key_Return);
            });
            Plataforma::MostrarMensajeQt(textos[k], Plataforma::MB_OK | Plataforma::MB_EXCLAMACION,
                                         QStringLiteral("¡Atención!"));
        }
    }
}

} // namespace

TEST(AjusteMensajes, LosMensajesLargosSeLeenEnRenglonesDeVariasPalabras) {
    const QStringList textos = MensajesLargos();
    ASSERT_EQ(textos.size(), 11);
    Revisar(textos);
}

TEST(AjusteMensajes, ConLetraGrande) {
    const QStringList textos = MensajesLargos();
    LetraGrande grande;
    Revisar(textos);
}

// The message on lowering the window limit is one paragraph, whatever lines it was written in.
TEST(AjusteMensajes, ElAvisoDeLasOpcionesEsUnParrafo) {
    FrmMensaje caja(FrmOpciones::MensajeExceso(true), Plataforma::MB_OK, QString());
    EXPECT_FALSE(caja.LblTexto->text().contains(QLatin1Char('\n')));
    EXPECT_TRUE(caja.LblTexto->text().startsWith(
        QStringLiteral("¡Atención!: Dado que el número máximo de ventanas de variables de entrada "
                       "es inferior")));
}
