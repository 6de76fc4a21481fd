/*
 * Gives every test the same window interface, created on first use.
 */
#include "support/VentanasPrueba.h"

VentanasCompuestas& VentanasDePrueba() {
    // Built on the first call and kept until the program ends, so each ParteDePrueba joins this
    // one object.
    static VentanasCompuestas todas;
    return todas;
}
