/*
 * Holds the confirmation state of the two variable editors and the texts of its dialog. Confirmar
 * records the kind of change in NImplicacion, the served editor in InOut::TipoVariable and a
 * cleared answer, then calls the installed presenter. The presenter reads the kind through
 * TipoServido, builds its texts with TextosImplicacion and Mensaje, and answers through Responder.
 * Confirmar reads the answer only after the presenter returns, so the whole exchange runs inside
 * that one call.
 */
#include "editors/Implicaciones.h"

#include "model/InOut.h"

#include <utility>

namespace Implicaciones {

// Indexed by editor class, 0 input and 1 output; every function below checks the class before
// indexing.
int NImplicacion[2] = {0, 0};
// Both start at RD_NINGUNA, so a slot that was never answered never reads as "Aceptar".
int OpcionImplicacion[2] = {RD_NINGUNA, RD_NINGUNA};

namespace {

// A function-local static is built on first use, so it exists before any InstalarPresentador or
// Confirmar call, whatever the order of static initialization; it stays empty until something is
// installed.
std::function<void()>& Presentador() {
    static std::function<void()> p;
    return p;
}

// Kinds 3 and 5 end alike; only the object named changes.
QStringList LineasTipo(const QString& objeto, const QString& tipo) {
    // Seven lines in all, and the two empty elements become blank lines once Mensaje joins them.
    return {
        QStringLiteral("La información del actual tipo de %1 no podrá ser recuperada.").arg(objeto),
        QString(),
        QStringLiteral("El nuevo %1 generará unos valores por defecto de forma que este se "
                       "centrará")
            .arg(tipo),
        QStringLiteral("(simétrico); posteriormente usted podrá modificar dichos parámetros."),
        QString(),
        QStringLiteral("En el caso de que el tipo seleccionado sea el T.Extendido este"),
        QStringLiteral("se generará con dos puntos simétricos de altura 0,3.")};
}

} // namespace

QString TituloDiseño() {
    return QStringLiteral(" Mensaje");
}

QString CabeceraDiseño() {
    return QStringLiteral(
        "Si es así las posibles implicaciones sobre la Base de Conocimiento son:");
}

// The default branch returns before T is written, so an unknown kind leaves the caller's earlier
// texts as they were.
bool TextosImplicacion(int Tipo, Textos& T) {
    switch (Tipo) {
    case 0:
        T.Titulo = QStringLiteral(" ¿Desea realmente cambiar de estado? ");
        T.Lineas = {QStringLiteral("Todos aquellos términos que conforman la Base de Conocimiento"),
                    QStringLiteral("en las respectivas reglas que hagan mención a la presente"),
                    QStringLiteral("variable serán actualizados al nuevo estado."),
                    QString(),
                    QStringLiteral("Como consecuencia de dicha variación de estado de los"),
                    QStringLiteral("términos que conforman la reglas, estas posiblemente"),
                    QStringLiteral("varien su estado ante la nueva configuración.")};
        break;
    case 1:
        T.Titulo = QStringLiteral(" ¿Desea realmente cambiar el nombre? ");
        T.Lineas = {
            QStringLiteral("Las referencias sobre el nombre anterior serán actualizadas"),
            QStringLiteral("al nuevo nombre en aquella reglas que hagan mención a tal variable.")};
        break;
    case 2:
        T.Titulo = QStringLiteral(" ¿Desea realmente eliminar el Conjunto Difuso? ");
        T.Lineas = {QStringLiteral("Las referencias en la Base de Conocimiento sobre dicho "
                                   "Conjunto Difuso, serán eliminadas,"),
                    QStringLiteral("es decir, EL TÉRMINO QUE CONTENGA DICHA ETIQUETA SERÁ "
                                   "ELIMINADO DE LA REGLA y NO PODRÁ SER"),
                    QStringLiteral("RECUPERADO.")};
        break;
    case 3:
        T.Titulo = QStringLiteral(" ¿Desea realmente cambiar el tipo de Difusor? ");
        T.Lineas = LineasTipo(QStringLiteral("Difusor"), QStringLiteral("tipo de Difusor"));
        break;
    case 4:
        T.Titulo = QStringLiteral(" ¿Desea realmente cambiar la Etiqueta? ");
        T.Lineas = {QStringLiteral("En caso de que existan referencias sobre la Etiqueta "
                                   "modificada, éstas"),
                    QStringLiteral("serán actualizadas sobre la Base de Conocimiento.")};
        break;
    case 5:
        T.Titulo = QStringLiteral(" ¿Desea realmente cambiar el tipo de Conjunto Difuso? ");
        T.Lineas = LineasTipo(QStringLiteral("Conjunto Difuso"),
                              QStringLiteral("Tipo de Conjunto Difuso"));
        break;
    default:
        return false;
    }
    // The header is set only once the kind has been recognised.
    T.Cabecera = CabeceraDiseño();
    return true;
}

QString Mensaje(const Textos& T) {
    // For example, the lines "a", "" and "b" give "a\r\n\r\nb".
    return T.Lineas.join(QStringLiteral("\r\n"));
}

// After Confirmar(1, 4), TipoVariable is 1 and this returns NImplicacion[1], which is 4; a class
// of 2 gives -1.
int TipoServido() {
    const int clase = InOut::TipoVariable;
    return clase == 0 || clase == 1 ? NImplicacion[clase] : -1;
}

// An answer given while a class other than 0 or 1 is served is dropped.
void Responder(int Respuesta) {
    const int clase = InOut::TipoVariable;
    if (clase == 0 || clase == 1)
        OpcionImplicacion[clase] = Respuesta;
}

bool Confirmar(int Clase, int Tipo) {
    if (Clase != 0 && Clase != 1)
        return false;
    // The kind and the class are stored before the presenter runs, because the presenter reads
    // them back through TipoServido.
    NImplicacion[Clase] = Tipo;
    InOut::TipoVariable = Clase;
    OpcionImplicacion[Clase] = RD_NINGUNA;
    // With no presenter installed, the answer stays RD_NINGUNA and the call returns false.
    if (Presentador())
        Presentador()();
    // RD_CANCELAR, an untouched RD_NINGUNA or any other value all give false.
    return OpcionImplicacion[Clase] == RD_ACEPTAR;
}

std::function<void()> InstalarPresentador(std::function<void()> P) {
    // The old presenter is returned, so a caller can put it back later.
    return std::exchange(Presentador(), std::move(P));
}

} // namespace Implicaciones
