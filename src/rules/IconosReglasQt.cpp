/*
 * Maps the keys the rule windows use to the names of the program's resources, then asks Recursos
 * for the icon or the pixmap of that name. A key found in the alias table is replaced by its
 * entry, and any other key is passed on unchanged, so a key can also be a resource name in its own
 * right.
 */
#include "rules/IconosReglasQt.h"

#include "resources/Recursos.h"

#include <QHash>

namespace IconosReglas {

namespace {

QString Recurso(const QString& Clave) {
    // Built once, on the first call, as a function-local static. Several keys share one resource:
    // "RActiva", "Activar" and "TA" all give "Activa".
    static const QHash<QString, QString> alias{
        {QStringLiteral("CL"), QStringLiteral("REGLAS")},
        {QStringLiteral("RActiva"), QStringLiteral("Activa")},
        {QStringLiteral("RSemi-Activa"), QStringLiteral("Semi-Activa")},
        {QStringLiteral("RPasiva"), QStringLiteral("Pasiva")},
        {QStringLiteral("EActiva"), QStringLiteral("ENA")},
        {QStringLiteral("EPasiva"), QStringLiteral("ENP")},
        {QStringLiteral("SActiva"), QStringLiteral("SAA")},
        {QStringLiteral("SPasiva"), QStringLiteral("SAP")},
        {QStringLiteral("Desactivar"), QStringLiteral("Pasiva")},
        {QStringLiteral("Activar"), QStringLiteral("Activa")},
        {QStringLiteral("AoSemi"), QStringLiteral("Semi-Activa")},
        {QStringLiteral("TA"), QStringLiteral("Activa")},
        {QStringLiteral("TP"), QStringLiteral("Pasiva")},
        {QStringLiteral("N"), QStringLiteral("FLECHA")},
        {QStringLiteral("Ant"), QStringLiteral("ENTRADAS")},
        {QStringLiteral("Con"), QStringLiteral("SALIDAS")},
        {QStringLiteral("E"), QStringLiteral("ENA")},
        {QStringLiteral("S"), QStringLiteral("SAA")},
        {QStringLiteral("A"), QStringLiteral("ENTRADAS")},
        {QStringLiteral("C"), QStringLiteral("SALIDAS")},
        {QStringLiteral("CONSTRUCTOR_ANTECEDENTE"), QStringLiteral("REGLAS")},
        {QStringLiteral("CONSTRUCTOR_CONSECUENTE"), QStringLiteral("REGLAS")},
    };
    // Clave is also the default value, so a key that is not in the table goes to Recursos as it
    // stands. For example, "AR" is asked for as "AR".
    return alias.value(Clave, Clave);
}

} // namespace

QIcon Icono(const QString& Clave) {
    return Recursos::Icono(Recurso(Clave));
}

// Lado is passed to Recursos unchanged. The header makes it 16 when the caller gives none.
QPixmap Imagen(const QString& Clave, int Lado) {
    return Recursos::Imagen(Recurso(Clave), Lado);
}

} // namespace IconosReglas
