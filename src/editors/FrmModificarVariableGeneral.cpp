// The general tab of both editors: its handlers live in PestanaGeneralQt, wired here to the
// editor's controls, flags and confirmation protocol.

#include "editors/FrmModificarVariable.h"

#include "editors/Implicaciones.h"
#include "editors/PestanaGeneralQt.h"
#include "editors/UpDownWidget.h"
#include "model/Kernel.h"

#include <QPlainTextEdit>

void FrmModificarVariable::ConectarGenerales() {
    // The controls go over as they stand; TxtVCrisp and BotGenerar start as nullptr and are set
    // only by the input editor.
    PestanaGeneralQt::Controles c;
    c.TxtNombre = TxtNombre;
    c.TxtSUnid = TxtSUnid;
    c.TxtSiglaUnid = TxtSiglaUnid;
    c.TxtObservaciones = TxtObservaciones;
    c.OBotActivar = OBotActivar;
    c.OBotPasivar = OBotPasivar;
    c.ImgEstado = ImgEstado;
    c.TxtMin = TxtMin;
    c.TxtMax = TxtMax;
    c.LblFIncrementoUD = LblFIncrementoUD;
    c.OBotMoverCD = OBotMoverCD;
    c.OBotFijarCD = OBotFijarCD;
    c.TxtVCrisp = TxtVCrisp;
    c.BotGenerar = BotGenerar;
    PestanaGeneralQt::Editor e;
    // Read through a lambda at each call, so the tab's handlers follow IdVariable when the window
    // is reopened on another variable.
    e.Id = [this] { return IdVariable; };
    e.ConfirmarImplicacion = [this](int n) { return Implicaciones::Confirmar(Diseno.Clase, n); };
    e.CargarDatosGenerales = [this] { CargarDatosGenerales(); };
    // These flags are shared by address: what the tab's handlers set is what the editor itself
    // reads, and the reverse.
    e.CambioNombre = &CambioNombre;
    e.CambioDatos = &CambioDatos;
    e.CambioVCrisp = &CambioVCrisp;
    e.EventosActivos = &EventosActivos;
    // Parented to the editor, the tab object is deleted with it under Qt's ownership.
    General = new PestanaGeneralQt(c, Kernel::SistemaActual, Diseno.Clase, e, ventanas, this);
    connect(UDMin, &UpDownWidget::Abajo, General, &PestanaGeneralQt::UDMin_DownClick);
    connect(UDMin, &UpDownWidget::Arriba, General, &PestanaGeneralQt::UDMin_UpClick);
    connect(UDMax, &UpDownWidget::Abajo, General, &PestanaGeneralQt::UDMax_DownClick);
    connect(UDMax, &UpDownWidget::Arriba, General, &PestanaGeneralQt::UDMax_UpClick);
}
