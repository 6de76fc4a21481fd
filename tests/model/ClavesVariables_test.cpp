// A tree's keys that carry a variable's index follow the variable, found again by its name,
// when variables are renumbered; every other key, and every part of the key around the index,
// stays as it is.
#include "model/ClavesVariables.h"

#include "model/SistemaPrueba.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Keys of a small tree: "E<j>:x" for input j, "S<j>:x" for output j, anything else for nodes of
// no variable.
ClavesVariables::Lugar Leer(const QString& Clave) {
    const int tipo = Clave.startsWith(QLatin1Char('E'))   ? CLASE_ENTRADA
                     : Clave.startsWith(QLatin1Char('S')) ? CLASE_SALIDA
                                                          : -1;
    const qsizetype fin = Clave.indexOf(QLatin1Char(':'));
    if (tipo < 0 || fin < 0)
        return {};
    return {tipo, 1, fin - 1};
}

} // namespace

TEST(ClavesVariables, LasClavesSiguenALaVariablePorSuNombre) {
    // Inputs TEMPERATURA and PRESIÓN, output VÁLVULA; a third input at the end.
    Sistema s = SistemaPrueba::Crear();
    s.Entradas << s.Entradas.at(0);
    s.Entradas[2].Nombre = QStringLiteral("CAUDAL");
    const ClavesVariables::Nombres antes = ClavesVariables::NombresDe(s);

    struct Tras {
        const char* antes;
        const char* ahora;
    };
    struct Caso {
        const char* nombre;
        std::function<void(Sistema&)> cambio;
        bool cambiada;
        QList<Tras> claves;
    };
    const Caso casos[] = {
        {"nada cambió",
         [](Sistema&) {},
         false,
         {{"E0:a", "E0:a"}, {"E2:a", "E2:a"}, {"S0:b", "S0:b"}}},
        {"la primera entrada borrada",
         [](Sistema& a) { a.Entradas.removeFirst(); },
         true,
         {{"E0:a", ""},
          {"E1:a", "E0:a"},
          {"E2:x:1", "E1:x:1"},
          {"S0:b", "S0:b"},
          {"E7:a", ""},     // no such input before
          {"Ex:a", "Ex:a"}, // no number where the index goes
          {"RAIZ", "RAIZ"}, // no variable's node
          {"E:a", "E:a"}}},
        {"un nombre cambiado en su sitio",
         [](Sistema& a) { a.Entradas[1].Nombre = QStringLiteral("FLUJO"); },
         false,
         {{"E1:a", "E1:a"}, {"E2:a", "E2:a"}}},
        {"una salida añadida al final",
         [](Sistema& a) {
             a.Salidas << a.Salidas.at(0);
             a.Salidas[1].Nombre = QStringLiteral("BOMBA");
         },
         false,
         {{"S0:b", "S0:b"}}},
        {"la única salida borrada",
         [](Sistema& a) { a.Salidas.clear(); },
         true,
         {{"S0:b", ""}, {"E1:a", "E1:a"}}},
        {"dos entradas que cambian de sitio",
         [](Sistema& a) { a.Entradas.swapItemsAt(0, 2); },
         true,
         {{"E0:a", "E2:a"}, {"E2:a", "E0:a"}, {"E1:a", "E1:a"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Sistema ahora = s;
        c.cambio(ahora);
        const ClavesVariables::Renumeracion r(antes, ahora, Leer);
        EXPECT_EQ(r.Cambiada(), c.cambiada);
        for (const Tras& t : c.claves)
            EXPECT_EQ(r(QString::fromUtf8(t.antes)), QString::fromUtf8(t.ahora)) << t.antes;
    }
    const ClavesVariables::Renumeracion r(antes, s, Leer);
    EXPECT_EQ(r.Posicion(CLASE_ENTRADA, 1), 1);
    EXPECT_EQ(r.Posicion(CLASE_REGLA, 0), -1);
}
