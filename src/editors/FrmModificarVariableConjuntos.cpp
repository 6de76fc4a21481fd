// The fuzzy-set tab of the editors: loading a set, moving between sets, renaming the label,
// adding, deleting and restoring sets.

#include "editors/FrmModificarVariable.h"

#include "common/FocoQt.h"
#include "common/Textos.h"
#include "editors/ConjuntosEditor.h"
#include "editors/FrmNuevoCDifuso.h"
#include "editors/Implicaciones.h"
#include "model/InOut.h"
#include "model/Inputs.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The keys with which a list toggles the tick of its current item.
bool EsTeclaMarca(const QEvent* Evento) {
    const int tecla = static_cast<const QKeyEvent*>(Evento)->key();
    return tecla == Qt::Key_Space || tecla == Qt::Key_Select;
}

} // namespace

void FrmModificarVariable::CargarConjDif(int n) {
    HabilitarMarco(2);
    FraIdConjDif->setVisible(true);
    const Sistema& s = Kernel::SistemaActual;
    const int c = VariableValida() ? InOut::NumEtiquetasEoS(s, Diseno.Clase, IdVariable) : 0;
    if (c == 0) {
        FraIdConjDif->setVisible(false);
        BotEliminarConjDif->setEnabled(false);
        BotAnteriorCD->setVisible(false);
        BotSgteCD->setVisible(false);
        return;
    }
    if (n < 0 || n >= c) {
        // Sets removed while another tab was shown: back to the first one.
        n = 0;
        IdConjDif = 0;
    }
    // A variable with sets can always lose one, whatever an earlier variable left behind.
    BotEliminarConjDif->setEnabled(true);
    const ConjuntosEditor::Navegacion nav = ConjuntosEditor::BotonesNavegacion(c, n);
    BotAnteriorCD->setVisible(nav.Anterior);
    BotSgteCD->setVisible(nav.Siguiente);
    FraIdConjDif->setTitle(ConjuntosEditor::TituloConjunto(n));
    // The label as stored, in its own letter case.
    const ConjuntoDifuso& cd = Diseno.Clase == CLASE_ENTRADA ? s.Entradas[IdVariable].ConjDifusos[n]
                                                             : s.Salidas[IdVariable].ConjDifusos[n];
    TxtEtiqueta->setText(cd.Etiqueta.trimmed());
    const QString forma = InOut::TipoConjDifEoS(s, Diseno.Clase, IdVariable, n);
    MarcarForma(1, forma);
    LblTipoIconoConjDif->setPixmap(Recursos::Imagen(forma, 40));
    CargarPuntos(OBJ_CONJUNTO, n, forma);
}

void FrmModificarVariable::BotAnteriorCD_Click() {
    --IdConjDif;
    CargarConjDif(IdConjDif);
    LimpiarCoordenadas(OBJ_CONJUNTO);
}

void FrmModificarVariable::BotSgteCD_Click() {
    ++IdConjDif;
    CargarConjDif(IdConjDif);
    LimpiarCoordenadas(OBJ_CONJUNTO);
}

bool FrmModificarVariable::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() == QEvent::KeyPress && EsTeclaMarca(Evento)) {
        // The tick shows the stored shape: a key that would toggle it is a choice of shape,
        // asked for as a click is, never a second tick.
        for (int lista : {0, 1})
            if (Objeto == ListaFormas(lista)) {
                CambiarForma(lista, ListaFormas(lista)->currentItem());
                return true;
            }
    }
    if (Objeto == TxtEtiqueta) {
        if (Evento->type() == QEvent::FocusIn) {
            CambioEtiqueta = false;
            if (static_cast<QFocusEvent*>(Evento)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, TxtEtiqueta, &QLineEdit::selectAll);
        } else if (Foco::SalioDeLaCaja(TxtEtiqueta, Evento)) {
            TxtEtiqueta_LostFocus();
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}

void FrmModificarVariable::TxtEtiqueta_LostFocus() {
    // The confirmation and the warning take the focus; the procedure runs once.
    if (enEtiqueta || !VariableValida())
        return;
    enEtiqueta = true;
    const bool cambio = CambioEtiqueta;
    // The box shows the proper case before anything is asked or refused.
    const QString propio = Textos::NombrePropio(TxtEtiqueta->text());
    if (propio != TxtEtiqueta->text())
        TxtEtiqueta->setText(propio);
    CambioEtiqueta = false;
    const ConjuntosEditor::ResultadoEtiqueta r = ConjuntosEditor::CambiarEtiqueta(
        Kernel::SistemaActual, Diseno.Clase, IdVariable, IdConjDif, TxtEtiqueta->text(), cambio);
    TxtEtiqueta->setText(r.Caja);
    if (r.Restaurada)
        TxtEtiqueta->selectAll();
    CambioEtiqueta = false;
    enEtiqueta = false;
}

void FrmModificarVariable::BotAñadirConjDif_Click() {
    if (!VariableValida())
        return;
    Inputs::QEntradaCD = Diseno.Clase == CLASE_ENTRADA;
    {
        FrmNuevoCDifuso dialogo(IdVariable, IdConjDif, this);
        dialogo.exec();
    }
    if (InOut::NumEtiquetasEoS(Kernel::SistemaActual, Diseno.Clase, IdVariable) > 0)
        BotEliminarConjDif->setEnabled(true);
    CargarConjDif(IdConjDif);
    LimpiarCoordenadas(OBJ_CONJUNTO);
}

void FrmModificarVariable::BotEliminarConjDif_Click() {
    if (!VariableValida())
        return;
    Sistema& s = Kernel::SistemaActual;
    if (Implicaciones::Confirmar(Diseno.Clase, CAMBIO_ELIMINAR_CONJUNTO) &&
        ConjuntosEditor::EliminarConjDif(s, Diseno.Clase, IdVariable, IdConjDif, CDEliminado,
                                         NumCDEliminado)) {
        CargarConjDif(IdConjDif);
        BotDeshacerECD->setEnabled(true);
        LimpiarCoordenadas(OBJ_CONJUNTO);
    }
    ConjuntosEditor::AvisoSinConjuntos(s, Diseno.Clase, IdVariable);
}

void FrmModificarVariable::BotDeshacerECD_Click() {
    if (!VariableValida())
        return;
    switch (ConjuntosEditor::Restaurar(Kernel::SistemaActual, Diseno.Clase, IdVariable, CDEliminado,
                                       NumCDEliminado, IdConjDif)) {
    case ConjuntosEditor::RESTAURAR_HECHO:
        CargarConjDif(IdConjDif);
        BotDeshacerECD->setEnabled(false);
        BotEliminarConjDif->setEnabled(true);
        break;
    case ConjuntosEditor::RESTAURAR_FUERA:
        BotDeshacerECD->setEnabled(false);
        break;
    case ConjuntosEditor::RESTAURAR_NO:
        break;
    }
}
