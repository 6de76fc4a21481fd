#include "shell/VentanasPrograma.h"

#include <QList>

namespace {

QList<VentanasPrograma*> gPartes;

// Forwards each call to every installed part. A part may install or retire parts while it
// runs (a window created by a command), so each call walks a copy of the list.
class Todas final : public VentanasPrograma {
public:
    template <typename... P, typename... A>
    void Cada(void (VentanasPrograma::*llamada)(P...), A&&... args) {
        const QList<VentanasPrograma*> partes = gPartes;
        for (VentanasPrograma* parte : partes)
            if (gPartes.contains(parte))
                (parte->*llamada)(args...);
    }

    QWidget* Propietario() override {
        for (VentanasPrograma* parte : gPartes)
            if (QWidget* w = parte->Propietario())
                return w;
        return nullptr;
    }
    void ActualizarMenus() override { Cada(&VentanasPrograma::ActualizarMenus); }
    void ActualizarMenuVariables() override { Cada(&VentanasPrograma::ActualizarMenuVariables); }
    void ActualizarMenuReglas() override { Cada(&VentanasPrograma::ActualizarMenuReglas); }
    void ActualizarMenuInferencia() override {
        Cada(&VentanasPrograma::ActualizarMenuInferencia);
    }
    void CargarArbolDatosGenerales() override {
        Cada(&VentanasPrograma::CargarArbolDatosGenerales);
    }
    void VerGeneral() override { Cada(&VentanasPrograma::VerGeneral); }
    void Descripcion() override { Cada(&VentanasPrograma::Descripcion); }
    void GuardarComo() override { Cada(&VentanasPrograma::GuardarComo); }

    void CrearVentanasEntrada() override { Cada(&VentanasPrograma::CrearVentanasEntrada); }
    void CrearVentanasSalida() override { Cada(&VentanasPrograma::CrearVentanasSalida); }
    void CrearVentanasInferencia() override { Cada(&VentanasPrograma::CrearVentanasInferencia); }
    void CrearVentanasReglas() override { Cada(&VentanasPrograma::CrearVentanasReglas); }
    void DescargarVentanas() override { Cada(&VentanasPrograma::DescargarVentanas); }

    void AbrirVentanaEntrada(int i) override { Cada(&VentanasPrograma::AbrirVentanaEntrada, i); }
    void AbrirVentanaSalida(int i) override { Cada(&VentanasPrograma::AbrirVentanaSalida, i); }
    void ActualizarVentanaEntrada(int i) override {
        Cada(&VentanasPrograma::ActualizarVentanaEntrada, i);
    }
    void ActualizarVentanaSalida(int i) override {
        Cada(&VentanasPrograma::ActualizarVentanaSalida, i);
    }
    void CerrarVentanaEntrada(int i) override {
        Cada(&VentanasPrograma::CerrarVentanaEntrada, i);
    }
    void CerrarVentanaSalida(int i) override { Cada(&VentanasPrograma::CerrarVentanaSalida, i); }
    void NuevaEntrada() override { Cada(&VentanasPrograma::NuevaEntrada); }
    void EliminarEntrada() override { Cada(&VentanasPrograma::EliminarEntrada); }
    void DeshacerEliminarEntrada() override { Cada(&VentanasPrograma::DeshacerEliminarEntrada); }
    void NuevaSalida() override { Cada(&VentanasPrograma::NuevaSalida); }
    void EliminarSalida() override { Cada(&VentanasPrograma::EliminarSalida); }
    void DeshacerEliminarSalida() override { Cada(&VentanasPrograma::DeshacerEliminarSalida); }

    void ModificarEntrada(int i, const QString& clave, int conjunto) override {
        Cada(&VentanasPrograma::ModificarEntrada, i, clave, conjunto);
    }
    void ModificarSalida(int i, const QString& clave, int conjunto) override {
        Cada(&VentanasPrograma::ModificarSalida, i, clave, conjunto);
    }

    void CalcularSalidas() override { Cada(&VentanasPrograma::CalcularSalidas); }
    void CalcularSalidaSecuencia() override { Cada(&VentanasPrograma::CalcularSalidaSecuencia); }
    void OpcionesInferencia(int Fase) override {
        Cada(&VentanasPrograma::OpcionesInferencia, Fase);
    }
    void PasoAPaso(int Paso) override { Cada(&VentanasPrograma::PasoAPaso, Paso); }
    void SecuenciaEntrada(int i) override { Cada(&VentanasPrograma::SecuenciaEntrada, i); }
    void MostrarSecuenciaEntrada(int i) override {
        Cada(&VentanasPrograma::MostrarSecuenciaEntrada, i);
    }
    void MostrarSecuenciaSalida(int i) override {
        Cada(&VentanasPrograma::MostrarSecuenciaSalida, i);
    }
    void TablaSecuencia() override { Cada(&VentanasPrograma::TablaSecuencia); }

    void MostrarReglas() override { Cada(&VentanasPrograma::MostrarReglas); }
    void MostrarRegla(int i) override { Cada(&VentanasPrograma::MostrarRegla, i); }
    void DescargarReglas() override { Cada(&VentanasPrograma::DescargarReglas); }
    void AñadirRegla() override { Cada(&VentanasPrograma::AñadirRegla); }
    bool EliminarRegla() override {
        // The part that owns the command answers; the others keep the default "not accepted".
        bool aceptada = false;
        const QList<VentanasPrograma*> partes = gPartes;
        for (VentanasPrograma* parte : partes)
            if (gPartes.contains(parte))
                aceptada = parte->EliminarRegla() || aceptada;
        return aceptada;
    }
    void DeshacerEliminarRegla() override { Cada(&VentanasPrograma::DeshacerEliminarRegla); }
    void OrganizarReglas() override { Cada(&VentanasPrograma::OrganizarReglas); }
};

Todas gTodas;

} // namespace

VentanasPrograma& VentanasPrograma::Actual() { return gTodas; }

void VentanasPrograma::Instalar(VentanasPrograma* Parte) {
    if (Parte && Parte != &gTodas && !gPartes.contains(Parte))
        gPartes.append(Parte);
}

void VentanasPrograma::Retirar(VentanasPrograma* Parte) { gPartes.removeAll(Parte); }
