// How large the knowledge-base window is: the size it is laid out at, grown where the screen
// has room until the names of the system show whole in its tree and in the terms of its rules.

#include "rules/FrmReglas.h"

#include "common/ColocacionQt.h"
#include "common/FilasQt.h"
#include "common/LimitesMarcoQt.h"
#include "common/Plataforma.h"
#include "model/Kernel.h"
#include "rules/ListaReglasQt.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

namespace {

// Rows a list of terms shows when the two lists stand one above the other: the first row and
// four terms.
constexpr int kFilasApiladas = 5;

} // namespace

void FrmReglas::FijarTamanoDiseno() {
    // The tree is as wide as its classification needs in the font in force (its root and its
    // group counts whole beside a scroll bar, for up to 99,999 rules), and the window, of fixed
    // size, is wider by as much as the tree grows past its design width.
    const QFontMetrics fm(ArbolReglas->font());
    const int icono = ArbolReglas->iconSize().width() > 0 ? ArbolReglas->iconSize().width() : 16;
    const int sangria = ArbolReglas->indentation();
    int arbol = 0;
    for (const auto& [texto, nivel] : {std::pair{QStringLiteral("Clasificación de Reglas:"), 1},
                                       {QStringLiteral("Semi-Activas: 99999"), 2},
                                       {QStringLiteral("Regla [99999]"), 3}})
        arbol = std::max(arbol, nivel * sangria + icono + fm.horizontalAdvance(texto) + 16);
    arbol += 2 * ArbolReglas->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int crece = std::max(0, arbol - Plataforma::Pixeles(2900));
    anchoArbolDiseno = Plataforma::Pixeles(2900) + crece;
    ArbolReglas->setFixedWidth(anchoArbolDiseno);
    // Never wider than the main window's area leaves it with its frame: on a small screen
    // with a large font the rule beside the tree scrolls instead.
    tamanoDiseno = QSize(
        std::min(Plataforma::Pixeles(11040) + crece, Colocacion::SitioEnPantalla(this).width()),
        Plataforma::Pixeles(6240));
    setFixedSize(tamanoDiseno);
}

bool FrmReglas::ColocarListas(bool Apiladas, const QSize& Sitio) {
    listasRegla->setDirection(Apiladas ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    ArbolReglas->setFixedWidth(anchoArbol);
    for (auto [lista, ancho] : {std::pair{LstVistaAntecedente, anchoAntecedente},
                                std::pair{LstVistaConsecuente, anchoConsecuente}}) {
        lista->setMinimumWidth(ancho);
        // Side by side they take the height of the rule's view; one above the other, each
        // keeps room for a few terms.
        const int fila = lista->topLevelItemCount() > 0 ? lista->sizeHintForRow(0)
                                                        : lista->fontMetrics().height() + 4;
        lista->setMinimumHeight(Apiladas ? lista->header()->sizeHint().height() +
                                               kFilasApiladas * fila + 2 * lista->frameWidth()
                                         : 0);
    }
    return Colocacion::TamanoQueFalta(this, Sitio).isNull();
}

void FrmReglas::AjustarAncho() {
    // What the names ask for: the tree's nodes as it shows them (its variables' names), and
    // the longest terms of all the rules as the lists show them.
    const VistaReglas::ContenidoArbol& arbolMostrado = contenidoArbol.Sistema;
    const bool nombres = !arbolMedido || arbolMedido->Entradas != arbolMostrado.Entradas ||
                         arbolMedido->Salidas != arbolMostrado.Salidas;
    const bool terminos = filasLargas.Leer(Kernel::SistemaActual, Filas::Medidas);
    // The room: the main window's area that shows the window, which the user may resize; and
    // the whole screen's, for which the window is laid out.
    const QSize sitio = Colocacion::SitioEnPantalla(this);
    const QSize pantalla = Colocacion::SitioSinArea(this);
    if (!nombres && !terminos && sitio == sitioMedido && pantalla == pantallaMedida)
        return;
    sitioMedido = sitio;
    pantallaMedida = pantalla;
    if (nombres) {
        arbolMedido = arbolMostrado;
        anchoArbol = std::max(anchoArbolDiseno, Filas::AnchoFilas(ArbolReglas));
    }
    if (terminos) {
        anchoAntecedente =
            ListaReglas::AnchoFilas(LstVistaAntecedente, filasLargas.Filas(PARTE_ANTECEDENTE));
        anchoConsecuente =
            ListaReglas::AnchoFilas(LstVistaConsecuente, filasLargas.Filas(PARTE_CONSECUENTE));
    }
    // Laid out for the screen: side by side where that fits, else one above the other where
    // that fits; else side by side, each part giving up width down to its laid-out width, the
    // names ending in "…". The area never changes which, so a smaller one never makes the
    // window taller.
    const QList<std::pair<QWidget*, int>> partes{
        {ArbolReglas, anchoArbolDiseno}, {LstVistaAntecedente, 0}, {LstVistaConsecuente, 0}};
    if (!ColocarListas(false, pantalla) && !ColocarListas(true, pantalla)) {
        ColocarListas(false, pantalla);
        Colocacion::CederAncho(this, partes, pantalla);
    }
    // The window keeps one size: the larger of its laid-out size, the size the names ask for
    // on the screen and a larger size it had (longer names of another system), held to the
    // room the area leaves it, where its parts give up width and the names end in "…", so that
    // a main window made smaller never leaves part of it out of reach and a smaller area never
    // makes it larger; in a larger area it grows back. Its frame in the main window's area takes
    // the size at once.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Colocacion::AjustarAlMinimo(this, tamanoDiseno, pantalla);
    tamanoNatural = tamanoNatural.expandedTo(size());
    // Held to an area too short for it and one title bar more, it leaves that bar free for the
    // windows arranged with it.
    const QSize tam = Colocacion::TamanoQueCabe(this, tamanoNatural, sitio);
    if (tam.width() < size().width())
        Colocacion::CederAncho(this, partes);
    setFixedSize(tam);
    Colocacion::LimitarMarco(this);
    if (isVisible())
        Colocacion::MantenerEnPantalla(this);
}
