#pragma once

// The program's window interface in the tests: the fakes a test installs and the real parts it
// builds are reached through it, as the program reaches its parts through the interface that
// its start-up owns.

#include "shell/VentanasPrograma.h"

VentanasCompuestas& VentanasDePrueba();

// A fake part, installed into the tests' interface for its lifetime.
class ParteDePrueba : public ParteVentanas {
public:
    ParteDePrueba() : ParteVentanas(VentanasDePrueba()) {}
};
