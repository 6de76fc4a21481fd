#include "shell/VentanasPrograma.h"

#include <utility>

namespace {
VentanasPrograma gNinguna;
VentanasPrograma* gInstalada = nullptr;
} // namespace

VentanasPrograma& VentanasPrograma::Actual() { return gInstalada ? *gInstalada : gNinguna; }

VentanasPrograma* VentanasPrograma::Instalar(VentanasPrograma* Ventanas) {
    return std::exchange(gInstalada, Ventanas);
}
