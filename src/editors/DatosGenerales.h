#pragma once

// What the general tab of the variable editors does with the record, apart from its widgets:
// the state with its confirmation and rule propagation, the rename with its checks, the
// units, abbreviation and observations with their questions, and the universe of discourse.
// The window forwards the user's actions and shows the text each call hands back; questions
// go through the message-box seam and the implications dialog through the view.

#include "model/Registros.h"

#include <QString>

namespace DatosGenerales {

// What the tab needs of its window.
class Vista {
public:
    virtual ~Vista() = default;
    // Shows the implications dialog for a change of that kind (TipoCambio) of this editor's
    // variable; true only when the user accepted it.
    virtual bool ConfirmarImplicacion(int NImplicacion) = 0;
};

// The outcome of a check on a name box: what it must show and whether its text is selected.
struct Caja {
    QString Texto;
    bool Seleccionar = false;
};

class Pestana {
public:
    // Tipo: 0 the input editor, 1 the output editor. The system is the one the editor edits.
    // The editor may keep the two change flags itself (they are its private state); without
    // them the tab keeps its own.
    Pestana(Sistema& s, int Tipo, Vista& vista, bool* CambioNombreEditor = nullptr,
            bool* CambioDatosEditor = nullptr)
        : CambioNombre(CambioNombreEditor ? *CambioNombreEditor : propioNombre),
          CambioDatos(CambioDatosEditor ? *CambioDatosEditor : propioDatos), sistema(s), tipo(Tipo),
          vista(vista) {}

    int Tipo() const { return tipo; }

    // ---- State: the state the options must show after a click asking for Pedido ----
    // (0 active, 1 passive). A click on the state already stored does nothing.
    int ClickEstado(int Id, int Pedido);

    // ---- Name ----
    void NombreConFoco() { CambioNombre = false; }
    void NombreEditado() { CambioNombre = true; }
    // The check on leaving the box or on Enter, with the box's text.
    Caja ComprobarNombre(int Id, const QString& Texto);

    // ---- Units, abbreviation and observations (they share one flag) ----
    // A key typed in one of the three boxes (Enter excepted).
    void DatoTecleado() { CambioDatos = true; }
    // Each check returns what the box must show.
    QString ComprobarUnidades(int Id, const QString& Texto);
    QString ComprobarSigla(int Id, const QString& Texto);
    QString ComprobarObservaciones(int Id, const QString& Texto);

    // ---- Universe of discourse ----
    // The mode of the sets: fixed or moved with the universe (moved when the editor is made).
    bool FijarConjuntos = false;
    // What the minimum (maximum) box must show after its apply: its own text when the bound
    // was stored, the stored bound otherwise. A bound refused because the variable would no
    // longer save is explained in a message box.
    QString AplicarMinimo(int Id, const QString& Texto);
    QString AplicarMaximo(int Id, const QString& Texto);

private:
    bool propioNombre = false;
    bool propioDatos = false;

public:
    // Whether the name box or the other three were edited since their last check.
    bool& CambioNombre;
    bool& CambioDatos;

private:
    Sistema& sistema;
    int tipo;
    Vista& vista;
};

// The record's fields the tab edits, for either kind (nullptr / empty when Id names none).
struct Campos {
    TextoFijo<40>* Nombre = nullptr;
    TextoFijo<20>* Unidades = nullptr;
    TextoFijo<10>* UndSigla = nullptr;
    TextoFijo<200>* Observaciones = nullptr;
    int* Estado = nullptr;
    bool Existe() const { return Nombre != nullptr; }
};
Campos CamposDe(Sistema& s, int Tipo, int Id);

} // namespace DatosGenerales
