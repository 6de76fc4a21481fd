/*
 * Rewrites a tree's variable keys after the variables change. The constructor matches the names
 * the tree was built with against the system's current names and keeps, for each kind, where each
 * earlier index now stands. Posicion reads those tables. operator() uses the tree's own reader to
 * find the index digits in a key and swaps in the current index.
 */
#include "model/ClavesVariables.h"

#include "model/InOut.h"

namespace ClavesVariables {

Nombres NombresDe(const Sistema& s) {
    Nombres n;
    n.Entradas.reserve(s.Entradas.size());
    for (const Entrada& e : s.Entradas)
        n.Entradas.append(e.Nombre.texto());
    n.Salidas.reserve(s.Salidas.size());
    for (const Salida& o : s.Salidas)
        n.Salidas.append(o.Nombre.texto());
    return n;
}

Renumeracion::Renumeracion(const Nombres& Antes, const Sistema& Ahora, Lector Leer)
    : leer(std::move(Leer)) {
    const Nombres ahora = NombresDe(Ahora);
    entradas = InOut::PosicionesTrasCambio(Antes.Entradas, ahora.Entradas);
    salidas = InOut::PosicionesTrasCambio(Antes.Salidas, ahora.Salidas);
    // Each table has one entry per earlier variable, so a variable added at the end adds no entry
    // and leaves cambiada false. For example, [a,b,c] becoming [a,c] gives [0,-1,1], which sets
    // it.
    for (const QList<int>* posiciones : {&entradas, &salidas})
        for (int j = 0; j < posiciones->size(); ++j)
            cambiada = cambiada || posiciones->at(j) != j;
}

int Renumeracion::Posicion(int Tipo, int Antes) const {
    const QList<int>* posiciones = Tipo == CLASE_ENTRADA  ? &entradas
                                   : Tipo == CLASE_SALIDA ? &salidas
                                                          : nullptr;
    return posiciones ? posiciones->value(Antes, -1) : -1;
}

QString Renumeracion::operator()(const QString& Clave) const {
    const Lugar l = leer(Clave);
    if (l.Tipo < 0 || l.Largo <= 0)
        return Clave;
    bool ok = false;
    const int j = QStringView(Clave).mid(l.Desde, l.Largo).toInt(&ok);
    if (!ok)
        return Clave;
    const int i = Posicion(l.Tipo, j);
    // The variable is gone, so the key is dropped rather than kept.
    if (i < 0)
        return QString();
    QString clave = Clave;
    // The new number may have a different length (index 10 becoming 9), and replace() handles
    // that.
    return clave.replace(l.Desde, l.Largo, QString::number(i));
}

} // namespace ClavesVariables
