#pragma once

// The start-up of the real program: the splash, the main window and the long-lived windows
// that SubMain::Main creates in its fixed order. It stands above every part of the program:
// it owns the program's window interface and installs into it the part of each subsystem,
// which the subsystems themselves never reach but through the interface they are given.

#include "shell/SubMain.h"
#include "shell/VentanasPrograma.h"

#include <memory>

class FrmInicializacion;
class FrmMdi;
class VentanasVariablesQt;
class VentanasCalculoQt;
class VentanasPasosQt;
class VentanasSecuenciasQt;
class VentanasReglasQt;
class VentanasEditoresQt;

class AplicacionQt : public SubMain::Aplicacion {
public:
    AplicacionQt();
    ~AplicacionQt() override;

    void CursorEspera(bool Activo) override;
    void MostrarInicializacion() override;
    void PasoInicializacion(const QString& Texto) override;
    void AnchoInicializacion(int Twips) override;
    void CerrarInicializacion() override;
    void ProcesarEventos() override;
    QString CrearPrincipal() override;
    bool InstanciaPrevia(const QString& Titulo) override;
    void CrearModulo(const QString& Modulo) override;
    void MostrarPrincipal() override;
    bool Analisis(bool ConCarga, const QString& Fichero) override;
    void CargarSistema() override;
    void Terminar() override;

    FrmMdi* Principal() const { return principal.get(); }
    VentanasPrograma& Ventanas() { return todas; }

private:
    // Declared first: it outlives every part installed into it.
    VentanasCompuestas todas;
    std::unique_ptr<FrmInicializacion> inicializacion;
    std::unique_ptr<FrmMdi> principal;
    // The parts of the window interface that the other modules implement.
    std::unique_ptr<VentanasCalculoQt> calculo;
    std::unique_ptr<VentanasPasosQt> pasos;
    std::unique_ptr<VentanasSecuenciasQt> secuencias;
    std::unique_ptr<VentanasEditoresQt> editores;
    // The variable windows' part, in the frame's area.
    std::unique_ptr<VentanasVariablesQt> variables;
    // The rules window's part, in the frame's area.
    std::unique_ptr<VentanasReglasQt> reglas;
    int cursores = 0;
};
