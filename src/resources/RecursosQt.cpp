#include "resources/Recursos.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

// The resource file lives in a static library: nothing would pull it into the program unless
// someone asks for it by name.
static void IniciarRecursos() {
    static const bool iniciado = [] {
        Q_INIT_RESOURCE(recursos);
        return true;
    }();
    (void)iniciado;
}

namespace Recursos {

namespace {
// File names keep to plain letters; the keys keep their Spanish spelling.
QString Ruta(const QString& clave) {
    QString nombre = clave;
    nombre.replace(QChar(u'Ñ'), QLatin1Char('N'));
    return QStringLiteral(":/iconos/%1.svg").arg(nombre);
}
} // namespace

bool ExisteIcono(const QString& clave) {
    IniciarRecursos();
    return !clave.isEmpty() && QFile::exists(Ruta(clave));
}

QPixmap Imagen(const QString& clave, int lado) {
    // A picture is drawn from its file once per size: windows ask for the same ones at every
    // showing of a rule or a dialog.
    static QHash<QPair<QString, int>, QPixmap> dibujadas;
    const QPair<QString, int> cual(clave, lado);
    if (const auto it = dibujadas.constFind(cual); it != dibujadas.constEnd())
        return *it;
    if (!ExisteIcono(clave))
        return {};
    QSvgRenderer svg(Ruta(clave));
    if (!svg.isValid())
        return {};
    QPixmap imagen(lado, lado);
    imagen.fill(Qt::transparent);
    {
        QPainter pintor(&imagen);
        svg.render(&pintor);
    }
    dibujadas.insert(cual, imagen);
    return imagen;
}

QPixmap Dibujo(const QString& clave) {
    if (!ExisteIcono(clave))
        return {};
    QSvgRenderer svg(Ruta(clave));
    if (!svg.isValid())
        return {};
    QPixmap imagen(svg.defaultSize());
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    svg.render(&pintor);
    return imagen;
}

QIcon Icono(const QString& clave) {
    static QHash<QString, QIcon> cache;
    auto it = cache.constFind(clave);
    if (it != cache.constEnd())
        return *it;
    QIcon icono;
    for (int lado : {16, 24, 32, 48}) {
        QPixmap p = Imagen(clave, lado);
        if (!p.isNull())
            icono.addPixmap(p);
    }
    cache.insert(clave, icono);
    return icono;
}

namespace {
QString RutaFormula(const QString& nombre) {
    return QStringLiteral(":/formulas/%1.svg").arg(nombre);
}
} // namespace

bool ExisteFormula(const QString& nombre) {
    IniciarRecursos();
    return !nombre.isEmpty() && QFile::exists(RutaFormula(nombre));
}

QPixmap Formula(const QString& nombre) {
    if (!ExisteFormula(nombre))
        return {};
    QSvgRenderer svg(RutaFormula(nombre));
    if (!svg.isValid())
        return {};
    QPixmap imagen(svg.defaultSize());
    imagen.fill(QColor(192, 192, 192));
    QPainter pintor(&imagen);
    svg.render(&pintor);
    return imagen;
}

QStringList NombresFormulas() {
    IniciarRecursos();
    QStringList nombres;
    for (const QString& f : QDir(QStringLiteral(":/formulas")).entryList(QDir::Files))
        nombres << f.chopped(4);
    return nombres;
}

} // namespace Recursos
