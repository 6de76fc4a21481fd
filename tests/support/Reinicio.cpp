#include "support/Reinicio.h"

#include "common/Messages.h"
#include "editors/Implicaciones.h"
#include "model/InOut.h"
#include "model/Inputs.h"
#include "model/Kernel.h"
#include "model/Outputs.h"
#include "model/Points.h"
#include "model/Rules.h"
#include "shell/DialogosArchivo.h"
#include "shell/SubMain.h"

void ReiniciarEstadoPrograma() {
    // The loaded system and what the windows exchange with their dialogs.
    Kernel::SistemaActual = Sistema{};
    Kernel::ArchivoActual = ArchivoSistema{};
    Kernel::DialogoEoS = ParametrosEoS{};
    Kernel::VentanasEntrada.clear();
    Kernel::VentanasSalida.clear();
    Kernel::PasoSiguiente = PASO_NINGUNO;
    Kernel::EntradaPaso.clear();
    Kernel::SalidaPaso.clear();
    Kernel::VistaAgregacion = VisualizacionAgregacion{};
    Kernel::DesdeCalculoSecuencia = false;

    // Undo buffers and the values the editors hand back.
    Inputs::EntradaEliminada = Entrada{};
    Inputs::HayEntradaEliminada = false;
    Inputs::QEntradaCD = false;
    Outputs::SalidaEliminada = Salida{};
    Outputs::HaySalidaEliminada = false;
    Rules::ReglaEliminada = Regla{};
    Rules::HayReglaEliminada = false;
    Rules::IdReglaEliminada = 0;
    Rules::EliminarReglaAceptado = false;
    Rules::ReglaNueva = Regla{};
    Rules::ResultadoActivarRegla = 0;
    Rules::NumEntradasActivar = 0;
    Rules::NumSalidasActivar = 0;
    Rules::EntradasActivar.clear();
    Rules::SalidasActivar.clear();
    Points::QDifusor = false;
    Points::QEntrada = false;
    InOut::TipoVariable = CLASE_ENTRADA;
    for (int clase : {0, 1}) {
        Implicaciones::NImplicacion[clase] = 0;
        Implicaciones::OpcionImplicacion[clase] = Implicaciones::RD_NINGUNA;
    }

    // Warnings and settings.
    Messages::AceptarTodasEliminacion = false;
    Messages::AceptarTodasEstadoTermino = false;
    Messages::AceptarTodasEstadoRegla = false;
    Messages::TipoAdvertencia = 0;
    Messages::TituloAdvertencia.clear();
    Messages::MensajeAdvertencia.clear();
    SubMain::OpcionesActuales = Opciones{};
    // The file dialogs start where the user works, not where an earlier test chose a file.
    DialogosArchivo::OlvidarCarpeta();
}
