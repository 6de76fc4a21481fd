// The rule commands of the knowledge-base window: toolbar, state list, constructor buttons
// and observations.

#include "rules/FrmReglas.h"

#include "common/Plataforma.h"
#include "common/Textos.h"
#include "model/Kernel.h"
#include "model/Rules.h"
#include "rules/ComandosReglas.h"
#include "rules/FrmReglasActivarSemiActivar.h"
#include "rules/FrmReglasConstructor.h"
#include "rules/FrmReglasOrganizar.h"
#include "rules/FrmReglasPosicion.h"
#include "rules/VistaReglas.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {

Sistema& S() {
    return Kernel::SistemaActual;
}

} // namespace

void FrmReglas::FinComando() {
    Kernel::ArchivoActual.Modificado = true;
    // This window already shows what its command did.
    revision = Kernel::RevisionSistema();
    ventanas.ActualizarVentanas();
    ventanas.ActualizarMenus();
}

void FrmReglas::ReglaRestaurada(int Posicion) {
    PosicionDeshacer = Posicion;
    Accion(QStringLiteral("UNDO"))->setEnabled(false);
}

void FrmReglas::NuevaReglaDescartada(int NuevaActual) {
    NuevaReglaSinTerminos = true;
    RegActual = NuevaActual;
}

void FrmReglas::ToolbarReglas_ButtonClick(const QString& Clave) {
    if (Clave == QStringLiteral("AR"))
        AñadirRegla();
    else if (Clave == QStringLiteral("ER"))
        EliminarRegla();
    else if (Clave == QStringLiteral("UNDO"))
        DeshacerEliminarRegla();
    else if (Clave == QStringLiteral("ORG"))
        OrganizarReglas();
    FinComando();
}

bool FrmReglas::AbrirConstructor(int Parte) {
    // A click on a rule list opens the constructor once that click is over, so a second click
    // already waiting (a double click) would open another constructor over the first, whose
    // working copy would then be written over the second one's work.
    if (construyendo)
        return false;
    construyendo = true;
    QConstruir = Parte;
    {
        FrmReglasConstructor constructor(*this, ventanas.Propietario());
        constructor.exec();
    }
    construyendo = false;
    return true;
}

bool FrmReglas::Construir(int Parte) {
    if (!AbrirConstructor(Parte))
        return false;
    CargarArbolReglas();
    Navegar(RegActual);
    Kernel::ArchivoActual.Modificado = true;
    return true;
}

void FrmReglas::BotAntecedente_Click() {
    if (Rules::NumReglas(S()) >= 1 && Construir(PARTE_ANTECEDENTE))
        FinComando();
}

void FrmReglas::BotConsecuente_Click() {
    if (Rules::NumReglas(S()) >= 1 && Construir(PARTE_CONSECUENTE))
        FinComando();
}

void FrmReglas::AñadirRegla() {
    // With no input or output to name, the constructor could build nothing.
    if (!Rules::ReglasConstruibles(S()))
        return;
    Accion(QStringLiteral("AR"))->setEnabled(true);
    S().Reglas.append(Regla{});
    RegActual = int(S().Reglas.size()) - 1;
    if (S().Reglas.size() == 1)
        CargarRegla(0);
    Plataforma::MsgBox(ComandosReglas::TextoNuevaRegla(),
                       Plataforma::MB_OK | Plataforma::MB_INFORMACION,
                       QStringLiteral("Nueva Regla"));
    AbrirConstructor(PARTE_ANTECEDENTE);
    // The new rule on show while its consequent is built, or, when it is gone, the rule left;
    // the tree marks it either way.
    CargarArbolReglas();
    Navegar(RegActual);
    if (!NuevaReglaSinTerminos)
        Construir(PARTE_CONSECUENTE);
    CargarComboReglas();
    if (Rules::NumReglas(S()) >= 1)
        Accion(QStringLiteral("ER"))->setEnabled(true);
    ActualizarBarraEstadoReglas();
}

bool FrmReglas::EliminarRegla() {
    if (Rules::NumReglas(S()) < 1)
        return false;
    const int r = VistaReglas::ReglaValida(S(), RegActual);
    const ComandosReglas::Pregunta p =
        ComandosReglas::ConfirmacionEliminar(r, Accion(QStringLiteral("UNDO"))->isEnabled());
    if (Plataforma::MsgBox(p.Texto, p.Estilo, p.Titulo) != Plataforma::RES_SI)
        return false;
    Rules::IdReglaEliminada = r;
    Rules::QuitarRegla(S().Reglas, r, Rules::ReglaEliminada);
    Accion(QStringLiteral("UNDO"))->setEnabled(true);
    const int n = Rules::NumReglas(S());
    if (n >= 1) {
        RegActual = ComandosReglas::ReglaTrasEliminar(r, n);
        CargarArbolReglas();
        CargarComboReglas();
        Navegar(RegActual);
    } else {
        Plataforma::MsgBox(ComandosReglas::TextoBaseSinReglas(),
                           Plataforma::MB_OK | Plataforma::MB_EXCLAMACION,
                           QStringLiteral("Base de Conocimiento"));
        CargarArbolReglas();
        CargarComboReglas();
        MostrarVacia();
    }
    ActualizarBarraEstadoReglas();
    return true;
}

void FrmReglas::DeshacerEliminarRegla() {
    if (!Rules::HayReglaEliminada)
        return;
    if (!ComandosReglas::ReglaEliminadaCompatible(S(), Rules::ReglaEliminada)) {
        Plataforma::MsgBox(ComandosReglas::TextoReglaIncompatible(), Plataforma::MB_OK,
                           QStringLiteral("Bremlat"));
        Accion(QStringLiteral("UNDO"))->setEnabled(false);
        return;
    }
    {
        FrmReglasDeshacerEliminar dialogo(*this, ventanas.Propietario());
        dialogo.exec();
    }
    CargarArbolReglas();
    CargarComboReglas();
    Navegar(PosicionDeshacer);
    if (Rules::NumReglas(S()) >= 1)
        Accion(QStringLiteral("ER"))->setEnabled(true);
    ActualizarBarraEstadoReglas();
}

void FrmReglas::OrganizarReglas() {
    {
        FrmReglasOrganizar dialogo(ventanas.Propietario());
        dialogo.exec();
    }
    CargarRegla(RegActual);
    CargarArbolReglas();
    ResaltarRegla();
}

// ---- State list ---------------------------------------------------------------------------

void FrmReglas::ActivarVariablesRegla(int IdRegla) {
    if (!ComandosReglas::RecogerVariablesActivar(S(), IdRegla)) {
        S().Reglas[IdRegla].Estado = ER_ACTIVA;
        return;
    }
    FrmReglasActivarSemiActivar dialogo(*this, ventanas.Propietario());
    dialogo.exec();
}

bool FrmReglas::CambiarEstado(QTreeWidgetItem* Fila) {
    if (!Fila || Rules::NumReglas(S()) < 1)
        return false;
    const QString clave = Fila->data(0, Qt::UserRole).toString();
    const int respuesta =
        Plataforma::MsgBox(QStringLiteral("¿Desea realmente cambiar el estado de la actual regla?"),
                           Plataforma::MB_SI_NO | Plataforma::MB_PREGUNTA | Plataforma::MB_BOTON2,
                           QStringLiteral("¡Atención!"));
    if (respuesta != Plataforma::RES_SI) {
        cargando = true;
        Fila->setCheckState(0, Qt::Unchecked);
        Fila->setSelected(false);
        cargando = false;
        return false;
    }
    const int r = VistaReglas::ReglaValida(S(), RegActual);
    // The activation dialog may be cancelled: a system left as it was is no change of it (a
    // click on the row, box or text, still marks the file: LstOpcEstado_ItemClick).
    const Sistema antes = S();
    if (clave == QStringLiteral("AoSemi"))
        ActivarVariablesRegla(r);
    else if (clave == QStringLiteral("Desactivar"))
        S().Reglas[r].Estado = ER_PASIVA;
    cargando = true;
    Fila->setCheckState(0, Qt::Checked);
    Fila->setSelected(true);
    cargando = false;
    MarcarUnico(Fila);
    CargarOpcionesEstado(r);
    CargarRegla(r);
    CargarArbolReglas();
    if (!(S() == antes))
        FinComando();
    return true;
}

void FrmReglas::MarcarUnico(QTreeWidgetItem* Fila) {
    cargando = true;
    for (int i = 0; i < LstOpcEstado->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* f = LstOpcEstado->topLevelItem(i); f != Fila)
            f->setCheckState(0, Qt::Unchecked);
    cargando = false;
}

void FrmReglas::BorrarFilasRetiradas() {
    if (enFilaEstado > 0)
        return;
    qDeleteAll(filasRetiradas);
    filasRetiradas.clear();
}

void FrmReglas::FinFilaEstado() {
    // Qt goes on with the row after its handler returns: the rows go once that event is over.
    if (--enFilaEstado == 0 && !filasRetiradas.isEmpty())
        QTimer::singleShot(0, this, &FrmReglas::BorrarFilasRetiradas);
}

void FrmReglas::LstOpcEstado_ItemCheck(QTreeWidgetItem* Fila) {
    ++enFilaEstado;
    // A tick by the mouse is followed by the click on the same row: that click must not ask
    // a second time. The next press of a mouse button starts a new action.
    checkAtendido = true;
    CambiarEstado(Fila);
    FinFilaEstado();
}

void FrmReglas::LstOpcEstado_ItemClick(QTreeWidgetItem* Fila) {
    ++enFilaEstado;
    // A click on the row marks the file whatever the answer, on its box (whose tick has just
    // asked) or on its text (which asks now), and whether or not the state changed.
    if (!checkAtendido)
        CambiarEstado(Fila);
    Kernel::ArchivoActual.Modificado.MarcarSinCambio();
    checkAtendido = false;
    FinFilaEstado();
}

// ---- Observations -------------------------------------------------------------------------

void FrmReglas::TxtObservaciones_LostFocus() {
    if (!ObservacionesCambiadas)
        return;
    ObservacionesCambiadas = false;
    if (Rules::NumReglas(S()) < 1)
        return;
    const int r = VistaReglas::ReglaValida(S(), RegActual);
    const QString texto = Textos::PrimeraMayuscula(TxtObservaciones->toPlainText());
    const int respuesta = Plataforma::MsgBox(
        QStringLiteral("Han cambiado las Observaciones, ¿desea mantener dicho cambio?"),
        Plataforma::MB_SI_NO | Plataforma::MB_PREGUNTA, QStringLiteral("¡Atención!"));
    if (respuesta == Plataforma::RES_SI) {
        S().Reglas[r].Observaciones = texto;
        FinComando();
    } else {
        cargando = true;
        TxtObservaciones->setPlainText(S().Reglas.at(r).Observaciones.trimmed());
        cargando = false;
    }
}
