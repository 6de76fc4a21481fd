/*
 * Implements the start-up interface that SubMain drives: a splash form that can be shown, updated
 * and closed, then the MDI frame and each subsystem's window part, all built on the one shared
 * window interface `todas`. Wait cursors are counted so that every override pushed onto Qt's
 * cursor stack can be popped again. Modules are created by their name. Terminar releases every
 * part, the frame last.
 */
#include "programa/AplicacionQt.h"

#include "common/APIsQt.h"
#include "common/Plataforma.h"
#include "common/PlataformaQt.h"
#include "editors/VentanasEditoresQt.h"
#include "rules/VentanasReglasQt.h"
#include "shell/FrmGeneral.h"
#include "shell/FrmInicializacion.h"
#include "shell/FrmMdi.h"
#include "windows/VentanasVariablesQt.h"
#include "workbench/VentanasCalculoQt.h"
#include "workbench/VentanasPasosQt.h"
#include "workbench/VentanasSecuenciasQt.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

AplicacionQt::AplicacionQt() = default;

AplicacionQt::~AplicacionQt() {
    // Pops every wait cursor still pushed so Qt's override stack ends balanced, then releases the
    // windows through Terminar.
    while (cursores > 0)
        CursorEspera(false);
    Terminar();
}

// Each true call pushes one override cursor and counts it. A false call pops one only while the
// count is positive, so extra false calls do nothing. For example, true, true, false leaves one
// wait cursor and cursores at 1.
void AplicacionQt::CursorEspera(bool Activo) {
    if (Activo) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++cursores;
    } else if (cursores > 0) {
        QApplication::restoreOverrideCursor();
        --cursores;
    }
}

void AplicacionQt::MostrarInicializacion() {
    inicializacion = std::make_unique<FrmInicializacion>();
    inicializacion->show();
}

void AplicacionQt::PasoInicializacion(const QString& Texto) {
    // Calls made before MostrarInicializacion or after CerrarInicializacion are ignored, because
    // inicializacion is then null.
    if (inicializacion)
        inicializacion->LblCargando->setText(Texto);
}

void AplicacionQt::AnchoInicializacion(int Twips) {
    if (inicializacion)
        inicializacion->FijarAncho(Twips);
}

void AplicacionQt::CerrarInicializacion() {
    inicializacion.reset();
}

void AplicacionQt::ProcesarEventos() {
    Plataforma::ProcesarEventos();
}

QString AplicacionQt::CrearPrincipal() {
    // The frame's part comes first: it is the owner of the dialogs.
    principal = std::make_unique<FrmMdi>(todas);
    // The variables and rules parts are built on the frame's MDI area, so principal must exist
    // before them.
    variables = std::make_unique<VentanasVariablesQt>(todas, principal->Area());
    calculo = std::make_unique<VentanasCalculoQt>(todas);
    pasos = std::make_unique<VentanasPasosQt>(todas);
    reglas = std::make_unique<VentanasReglasQt>(todas, principal->Area());
    editores = std::make_unique<VentanasEditoresQt>(todas);
    // After the editors: each module's sequence window is created after its editor.
    secuencias = std::make_unique<VentanasSecuenciasQt>(todas);
    return principal->windowTitle();
}

bool AplicacionQt::InstanciaPrevia(const QString& Titulo) {
    // The check works on a copy, so the argument is never altered and the result compares the
    // title before and after the check.
    QString titulo = Titulo;
    APIs::ComprobarInstanciaPrevia(titulo);
    // A second copy has its title changed to "Nueva Copia" (when its end is not immediate).
    return titulo != Titulo;
}

// Module names must match exactly, and an unknown name does nothing. "General" is built only while
// FrmGeneral::Instancia() returns none. Its sub-window starts hidden.
void AplicacionQt::CrearModulo(const QString& Modulo) {
    VentanasPrograma& v = todas;
    if (Modulo == QStringLiteral("Análisis")) {
        if (principal)
            principal->VentanaAnalisis();
    } else if (Modulo == QStringLiteral("General")) {
        if (!FrmGeneral::Instancia() && principal) {
            QMdiSubWindow* marco = principal->AlojarGeneral(new FrmGeneral(todas));
            marco->hide();
        }
    } else if (Modulo == QStringLiteral("Entradas")) {
        v.CrearVentanasEntrada();
    } else if (Modulo == QStringLiteral("Salidas")) {
        v.CrearVentanasSalida();
    } else if (Modulo == QStringLiteral("Inferencia")) {
        v.CrearVentanasInferencia();
    } else if (Modulo == QStringLiteral("Reglas")) {
        v.CrearVentanasReglas();
    }
}

void AplicacionQt::MostrarPrincipal() {
    if (principal)
        principal->show();
}

bool AplicacionQt::Analisis(bool ConCarga, const QString& Fichero) {
    return principal && principal->Analisis(ConCarga, Fichero);
}

void AplicacionQt::CargarSistema() {
    if (principal)
        principal->CargarSistema();
}

// The frame is released last because the variables and rules parts were built on its area. Calling
// this twice is harmless: the destructor does so, and resetting empty pointers does nothing.
void AplicacionQt::Terminar() {
    inicializacion.reset();
    pasos.reset();
    secuencias.reset();
    reglas.reset();
    calculo.reset();
    editores.reset();
    variables.reset();
    principal.reset();
}
