#pragma once

// Every test starts from the program's state at start-up: no system loaded, no file, no
// undo buffers, no open windows registered, no pending step, the default settings and no
// warning answered "Aceptar TODAS", file dialogs starting afresh. The listener that arms the seam
// doubles again before every test runs this too, so no test depends on what an earlier one left
// behind.

void ReiniciarEstadoPrograma();
