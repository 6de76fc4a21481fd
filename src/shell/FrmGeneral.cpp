#include "shell/FrmGeneral.h"

#include "common/ArbolQt.h"
#include "common/AreaDibujoWidget.h"
#include "common/ColocacionQt.h"
#include "common/Plataforma.h"
#include "common/Proceso.h"
#include "common/TextoElididoWidget.h"
#include "common/UtilitiesQt.h"
#include "geometry/Graphs.h"
#include "model/Kernel.h"
#include "model/Rules.h"
#include "resources/Recursos.h"
#include "shell/SubMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <functional>

namespace {

FrmGeneral* gInstancia = nullptr;

using Plataforma::Pixeles;

const QString kBienvenida = QStringLiteral("Bienvenido a QOR - VLAR");

// Twips of the progress bar as each section begins: description done, inputs, outputs, rules.
int AvanceSeccion(const QString& Clave) {
    if (Clave == QStringLiteral("ENTRADA\\"))
        return 900;
    if (Clave == QStringLiteral("SALIDA\\"))
        return 1800;
    if (Clave == QStringLiteral("REGLA\\"))
        return 2700;
    if (Clave == QStringLiteral("MOTORINFERENCIA\\"))
        return 4050;
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------------------

FrmGeneral::FrmGeneral(VentanasPrograma& Ventanas, QWidget* parent)
    : QWidget(parent), ventanas(Ventanas) {
    gInstancia = this;
    Utilities::AlActivarse(this, [this] { Form_Activate(); });
    setWindowTitle(QStringLiteral(" General"));
    setWindowIcon(Recursos::Icono(QStringLiteral("GENERAL")));
    setMinimumSize(Pixeles(4000), Pixeles(4800));

    for (const QString& clave : ArbolGeneral::ClavesListaIconos())
        ListaIconos.insert(clave, Recursos::Icono(clave));

    ArbolDatosGenerales = new QTreeWidget(this);
    ArbolDatosGenerales->setObjectName(QStringLiteral("ArbolDatosGenerales"));
    ArbolDatosGenerales->setHeaderHidden(true);
    ArbolDatosGenerales->setColumnCount(1);
    // One row height for all: the tree of a large system is laid out without measuring each row.
    ArbolDatosGenerales->setUniformRowHeights(true);
    ArbolDatosGenerales->installEventFilter(this);

    StaBarGeneral = new QStatusBar(this);
    StaBarGeneral->setObjectName(QStringLiteral("StaBarGeneral"));
    StaBarGeneral->setSizeGripEnabled(false);
    // One panel, "Inf": a label that keeps its text until the next node is chosen.
    // Long help texts end in "…" rather than mid-word; the tooltip holds the whole text.
    auto* inf = new TextoElididoWidget(kBienvenida, StaBarGeneral);
    inf->setObjectName(QStringLiteral("Inf"));
    StaBarGeneral->addWidget(inf, 1);

    PBoxGeneral = new QLabel(this);
    PBoxGeneral->setObjectName(QStringLiteral("PBoxGeneral"));
    PBoxGeneral->setAlignment(Qt::AlignCenter);
    PBoxGeneral->setFrameShape(QFrame::StyledPanel);
    PBoxGeneral->setPixmap(Recursos::Imagen(QStringLiteral("A"), 64));

    PBoxDifusor = new AreaDibujoWidget(this);
    PBoxDifusor->setObjectName(QStringLiteral("PBoxDifusor"));
    PBoxVariable = new AreaDibujoWidget(this);
    PBoxVariable->setObjectName(QStringLiteral("PBoxVariable"));

    LblMinD = PBoxDifusor->NuevoRotulo(QStringLiteral("LblMinD"));
    LblMedD = PBoxDifusor->NuevoRotulo(QStringLiteral("LblMedD"));
    LblMaxD = PBoxDifusor->NuevoRotulo(QStringLiteral("LblMaxD"));
    LblEtiquetaSeleccionada = PBoxVariable->NuevoRotulo(QStringLiteral("LblEtiquetaSeleccionada"));
    LblMin = PBoxVariable->NuevoRotulo(QStringLiteral("LblMin"));
    LblMed = PBoxVariable->NuevoRotulo(QStringLiteral("LblMed"));
    LblMax = PBoxVariable->NuevoRotulo(QStringLiteral("LblMax"));

    auto nuevoTexto = [this](const char* nombre) {
        auto* t = new QPlainTextEdit(this);
        t->setObjectName(QString::fromLatin1(nombre));
        t->setReadOnly(true);
        t->hide();
        return t;
    };
    TxtBoxAnt = nuevoTexto("TxtBoxAnt");
    TxTBoxCons = nuevoTexto("TxTBoxCons");

    auto nuevoBoton = [this](const char* nombre, const QString& texto) {
        // A narrow view shortens a caption with "…" and shows it whole as its tool tip.
        auto* l = new TextoElididoWidget(texto, this);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setTextFormat(Qt::PlainText);
        l->setCursor(Qt::PointingHandCursor);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Raised);
        l->installEventFilter(this);
        return l;
    };
    LblEntradas = nuevoBoton("LblEntradas", QStringLiteral("ENTRADAS"));
    LblSalidas = nuevoBoton("LblSalidas", QStringLiteral("SALIDAS"));
    LblReglas = nuevoBoton("LblReglas", QStringLiteral("B. CONOCIMIENTO -REGLAS-"));
    LblInferencia = nuevoBoton("LblInferencia", QStringLiteral("MOTOR DE INFERENCIA"));

    EstadoGeneral();
    resize(Pixeles(5850), Pixeles(8200));

    connect(ArbolDatosGenerales, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* actual) {
                if (actual && !reconstruyendo)
                    ArbolDatosGenerales_NodeClick(actual);
            });
    connect(ArbolDatosGenerales, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* nodo) { ArbolDatosGenerales_NodeClick(nodo); });
    connect(ArbolDatosGenerales, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* nodo) {
                ArbolDatosGenerales_NodeClick(nodo);
                ArbolDatosGenerales_DblClick();
            });
    // A section shows its open picture while it is expanded.
    connect(ArbolDatosGenerales, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* n) {
        if (n->data(0, Qt::UserRole + 1).toBool())
            n->setIcon(0, ListaIconos.value(QStringLiteral("CA")));
    });
    connect(ArbolDatosGenerales, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* n) {
        if (n->data(0, Qt::UserRole + 1).toBool())
            n->setIcon(0, ListaIconos.value(QStringLiteral("CC")));
    });
}

FrmGeneral::~FrmGeneral() {
    if (gInstancia == this)
        gInstancia = nullptr;
}

FrmGeneral* FrmGeneral::Instancia() {
    return gInstancia;
}

void FrmGeneral::CargarArbolDatosGenerales() {
    // The progress window lets events run, and an activation among them must not start a
    // second rebuild of the tree being built.
    if (reconstruyendo)
        return;
    reconstruyendo = true;
    ++reconstrucciones;
    revision = Kernel::RevisionSistema();
    const QList<ArbolGeneral::Nodo> lista =
        ArbolGeneral::NodosArbol(Kernel::SistemaActual, Kernel::ArchivoActual, textosReglas);
    // Inputs and outputs are keyed by their index: when one before them is deleted, their
    // nodes and the node recorded follow them, and a recorded node that went names nothing.
    if (const ClavesVariables::Renumeracion claves(variablesArbol, Kernel::SistemaActual,
                                                   ArbolGeneral::LugarVariable);
        claves.Cambiada()) {
        nodos.CambiarClaves([&claves](const QString& clave) { return claves(clave); });
        const QString recordado = claves(seccionNodo + elementoNodo);
        if (recordado.isEmpty())
            elementoNodo.clear();
        else
            ArbolGeneral::PartirClave(recordado, seccionNodo, elementoNodo);
    }
    variablesArbol = ClavesVariables::NombresDe(Kernel::SistemaActual);

    // Building the tree from nothing shows its progress; bringing it up to date after a
    // command takes a moment and shows none (the window would flash after every command).
    const bool desdeCero = !nodos.Nodo(QStringLiteral("RAIZ\\"));
    if (desdeCero) {
        Proceso::Mostrar();
        Plataforma::ProcesarEventos();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Proceso::FijarTexto(QStringLiteral("Actualizando sistema..."));
    }

    // The tree is brought to the system as it is, keeping what the user opened, chose and
    // scrolled to; the root and the sections open when they are first made.
    QTreeWidgetItem* raizNueva = nullptr;
    ArbolQt::Actualizar(ArbolDatosGenerales, nodos, lista,
                        [&](QTreeWidgetItem* item, const ArbolGeneral::Nodo& n, bool nuevo) {
                            // The bar advances as each section begins.
                            if (const int ancho = AvanceSeccion(n.Clave); desdeCero && ancho > 0)
                                Proceso::FijarAncho(ancho);
                            ArbolQt::FijarTexto(item, n.Texto);
                            ArbolQt::FijarDato(item, Qt::UserRole, n.Clave);
                            if (nuevo)
                                item->setData(0, Qt::UserRole + 1, n.EsSeccion);
                            ArbolQt::FijarIcono(item, n.Icono, [this](const QString& clave) {
                                return ListaIconos.value(clave);
                            });
                            if (!nuevo)
                                return;
                            if (n.EsSeccion) {
                                QFont negrita = item->font(0);
                                negrita.setBold(true);
                                item->setFont(0, negrita);
                            }
                            if (n.Padre.isEmpty())
                                raizNueva = item;
                            if (n.Padre.isEmpty() || n.EsSeccion)
                                item->setExpanded(true);
                        });
    if (raizNueva)
        ArbolDatosGenerales->scrollToItem(raizNueva);

    if (desdeCero) {
        Proceso::FijarAncho(Proceso::AnchoCompleto);
        Proceso::Cerrar();
        QApplication::restoreOverrideCursor();
    }
    reconstruyendo = false;
    // The first tree of this view decides the size it opens at; later rebuilds keep the size
    // the user gave it.
    if (!tamanoAjustado) {
        tamanoAjustado = true;
        AjustarAlContenido();
    }
    // A rebuild asked for by another window (an editor that changed a variable) must not leave
    // the detail panel drawing the variable as it was, nor the status line naming it as it was.
    if (isVisible())
        MostrarDetalle();
    if (!seccionNodo.isEmpty())
        MostrarAyudaNodo();
}

bool FrmGeneral::Atrasada() const {
    return revision != Kernel::RevisionSistema();
}

void FrmGeneral::ActualizarSiAtrasada() {
    if (reconstruyendo || !Atrasada())
        return;
    CargarArbolDatosGenerales();
    PBoxDifusor->hide();
    PBoxVariable->hide();
    MostrarDetalle();
}

QSize FrmGeneral::TamanoContenido() const {
    const QFontMetrics fm = ArbolDatosGenerales->fontMetrics();
    // The tree: every row at its depth, icon and text.
    int anchoArbol = 0, filas = 0, altoFila = 0;
    std::function<void(QTreeWidgetItem*, int)> medir = [&](QTreeWidgetItem* n, int nivel) {
        ++filas;
        QFont f = n->font(0);
        const int texto = QFontMetrics(f).horizontalAdvance(n->text(0));
        const int icono = ArbolDatosGenerales->iconSize().isValid()
                              ? ArbolDatosGenerales->iconSize().width()
                              : 16;
        anchoArbol = std::max(anchoArbol,
                              (nivel + 1) * ArbolDatosGenerales->indentation() + icono + 8 + texto);
        altoFila = std::max(altoFila, ArbolDatosGenerales->sizeHintForRow(0));
        if (n->isExpanded())
            for (int i = 0; i < n->childCount(); ++i)
                medir(n->child(i), nivel + 1);
    };
    for (int i = 0; i < ArbolDatosGenerales->topLevelItemCount(); ++i)
        medir(ArbolDatosGenerales->topLevelItem(i), 0);
    // A row is as high as its text or its icon, with the item's padding.
    altoFila = std::max(altoFila, std::max(fm.height(), 16) + 4);
    const int marcoArbol = 2 * ArbolDatosGenerales->frameWidth() + 4;
    const int barra = ArbolDatosGenerales->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    anchoArbol += marcoArbol + barra;
    const int altoArbol = filas * altoFila + marcoArbol;
    // The command captions, two to a row.
    int anchoBoton = 0;
    for (QLabel* l : {LblEntradas, LblSalidas, LblReglas, LblInferencia})
        anchoBoton = std::max(anchoBoton, l->fontMetrics().horizontalAdvance(l->text()) + 16);
    const int altoBoton = fontMetrics().height() + 6;
    // Colocar: the tree takes 3/5 of the height below the margins, less the two caption rows.
    const int ancho = std::max(anchoArbol, 2 * anchoBoton) + Pixeles(185);
    const int alto = (altoArbol + 2 * altoBoton) * 5 / 3 + Pixeles(700);
    return {ancho, alto};
}

void FrmGeneral::AjustarAlContenido() {
    auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget());
    QSize limite = Colocacion::AreaPantalla(this).size();
    QSize decoracion(0, 0);
    if (marco) {
        decoracion = marco->size() - size();
        if (QMdiArea* area = marco->mdiArea()) {
            // The frame may not have laid itself out yet (the view is built while it opens).
            if (QLayout* l = area->window()->layout())
                l->activate();
            limite = area->viewport()->size();
        }
    }
    const QSize tam = QSize(Pixeles(5850), Pixeles(8200))
                          .expandedTo(TamanoContenido())
                          .boundedTo((limite - decoracion).expandedTo(minimumSize()));
    if (marco)
        marco->resize(tam + decoracion);
    else
        resize(tam);
    Colocacion::AnotarTamanoApertura(this);
}

void FrmGeneral::ArbolDatosGenerales_NodeClick(QTreeWidgetItem* nodo) {
    if (!nodo)
        return;
    ArbolGeneral::PartirClave(nodo->data(0, Qt::UserRole).toString(), seccionNodo, elementoNodo);
    MostrarAyudaNodo();
    MostrarDetalle();
}

void FrmGeneral::MostrarAyudaNodo() {
    if (auto* inf = StaBarGeneral->findChild<TextoElididoWidget*>(QStringLiteral("Inf")))
        inf->FijarTexto(ArbolGeneral::TextoAyuda(Kernel::SistemaActual, seccionNodo, elementoNodo));
}

void FrmGeneral::EstadoGeneral() {
    TxtBoxAnt->hide();
    TxTBoxCons->hide();
    PBoxDifusor->hide();
    PBoxVariable->hide();
    PBoxGeneral->show();
}

void FrmGeneral::MostrarDetalle() {
    EstadoGeneral();
    const ArbolGeneral::Detalle d =
        ArbolGeneral::DetalleNodo(Kernel::SistemaActual, seccionNodo, elementoNodo);
    const QRect arbol = ArbolDatosGenerales->geometry();
    const QRect panel = PBoxGeneral->geometry();
    switch (d.Tipo) {
    case ArbolGeneral::Panel::General:
        break;
    case ArbolGeneral::Panel::Entrada: {
        PBoxGeneral->hide();
        const int anchoDifusor = arbol.width() * 35 / 100;
        PBoxDifusor->setGeometry(arbol.left(), panel.top(), anchoDifusor, panel.height());
        PBoxVariable->setGeometry(arbol.left() + anchoDifusor + Pixeles(9), panel.top(),
                                  arbol.width() * 65 / 100, panel.height());
        PBoxDifusor->show();
        PBoxVariable->show();
        PBoxDifusor->Limpiar();
        PBoxVariable->Limpiar();
        Graphs::DibujarConjuntosDifusos(
            CLASE_ENTRADA, d.Indice, *PBoxVariable, *LblEtiquetaSeleccionada, *LblMin, *LblMed,
            *LblMax, PBoxDifusor, LblMinD, LblMedD, LblMaxD, -1, false, SubMain::AjustesEnVigor());
        PBoxDifusor->ColocarRotulos(nullptr, {LblMinD, LblMedD, LblMaxD});
        PBoxVariable->ColocarRotulos(LblEtiquetaSeleccionada, {LblMin, LblMed, LblMax});
        break;
    }
    case ArbolGeneral::Panel::Salida:
        PBoxGeneral->hide();
        PBoxVariable->setGeometry(arbol.left(), panel.top(), arbol.width(), panel.height());
        PBoxVariable->show();
        PBoxVariable->Limpiar();
        Graphs::DibujarConjuntosDifusos(
            CLASE_SALIDA, d.Indice, *PBoxVariable, *LblEtiquetaSeleccionada, *LblMin, *LblMed,
            *LblMax, nullptr, nullptr, nullptr, nullptr, -1, false, SubMain::AjustesEnVigor());
        PBoxVariable->ColocarRotulos(LblEtiquetaSeleccionada, {LblMin, LblMed, LblMax});
        break;
    case ArbolGeneral::Panel::Regla: {
        PBoxGeneral->hide();
        QString antecedente, consecuente;
        Rules::TextoReglaLineas(Kernel::SistemaActual, d.Indice, antecedente, consecuente);
        TxtBoxAnt->setPlainText(antecedente);
        TxTBoxCons->setPlainText(consecuente);
        TxtBoxAnt->setReadOnly(true);
        TxTBoxCons->setReadOnly(true);
        TxtBoxAnt->show();
        TxTBoxCons->show();
        ArbolDatosGenerales->setFocus();
        break;
    }
    }
}

void FrmGeneral::ArbolDatosGenerales_DblClick() {
    const ArbolGeneral::Orden orden =
        ArbolGeneral::OrdenNodo(Kernel::SistemaActual, seccionNodo, elementoNodo);
    VentanasPrograma& destino = ventanas;
    switch (orden.Tipo) {
    case ArbolGeneral::Accion::Nada:
        break;
    case ArbolGeneral::Accion::GuardarComo:
        destino.GuardarComo();
        break;
    case ArbolGeneral::Accion::Descripcion:
        destino.Descripcion();
        break;
    case ArbolGeneral::Accion::AbrirEntrada:
        destino.AbrirVentanaEntrada(orden.Indice);
        break;
    case ArbolGeneral::Accion::AbrirSalida:
        destino.AbrirVentanaSalida(orden.Indice);
        break;
    case ArbolGeneral::Accion::MostrarRegla:
        destino.MostrarRegla(orden.Indice);
        break;
    case ArbolGeneral::Accion::OpcionesInferencia:
        destino.OpcionesInferencia(orden.Indice);
        break;
    case ArbolGeneral::Accion::OpcionesInferenciaUltima:
        destino.OpcionesInferencia(-1);
        break;
    }
    // What the dialog or window changed, every window shows.
    destino.ActualizarVentanas();
}

void FrmGeneral::LblEntradas_Click() {
    ventanas.NuevaEntrada();
}

void FrmGeneral::LblSalidas_Click() {
    ventanas.NuevaSalida();
}

void FrmGeneral::LblReglas_Click() {
    ventanas.MostrarReglas();
}

void FrmGeneral::LblInferencia_Click() {
    ventanas.OpcionesInferencia(-1);
}

void FrmGeneral::Form_Activate() {
    if (reconstruyendo)
        return;
    // Only a system that changed since the tree was drawn is drawn again: a rebuild between the
    // two clicks of a double click would lose the second one.
    ActualizarSiAtrasada();
    ventanas.ActualizarMenus();
}

bool FrmGeneral::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ArbolDatosGenerales) {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            MostrarDetalle();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                ArbolDatosGenerales_DblClick();
                return true;
            }
        } else if (evento->type() == QEvent::KeyRelease) {
            MostrarDetalle();
        }
    } else if (evento->type() == QEvent::MouseButtonRelease) {
        if (objeto == LblEntradas)
            LblEntradas_Click();
        else if (objeto == LblSalidas)
            LblSalidas_Click();
        else if (objeto == LblReglas)
            LblReglas_Click();
        else if (objeto == LblInferencia)
            LblInferencia_Click();
    }
    return QWidget::eventFilter(objeto, evento);
}

void FrmGeneral::Colocar() {
    const int w = std::max(width() - Pixeles(185), 10);
    const int h = std::max(height() - Pixeles(700), 10);
    const int x = Pixeles(90);
    // The four command captions, two by two above the tree. Each column is as wide as its
    // wider caption needs where the view has room, the room left over shared half and half;
    // where it has not, the columns share the width in proportion to what they need.
    const int altoBoton = fontMetrics().height() + 6;
    QLabel* botones[] = {LblEntradas, LblSalidas, LblReglas, LblInferencia};
    auto necesita = [](const QLabel* l) {
        return l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->frameWidth() + 8;
    };
    const int izquierda = std::max(necesita(LblEntradas), necesita(LblReglas));
    const int derecha = std::max(necesita(LblSalidas), necesita(LblInferencia));
    const int anchoBoton = izquierda + derecha <= w
                               ? izquierda + (w - izquierda - derecha) / 2
                               : int(qint64(w) * izquierda / std::max(1, izquierda + derecha));
    int y = 4;
    for (int i = 0; i < 4; ++i)
        botones[i]->setGeometry(x + (i % 2) * anchoBoton, y + (i / 2) * (altoBoton + 2),
                                i % 2 ? w - anchoBoton : anchoBoton, altoBoton);
    y += 2 * (altoBoton + 2);
    const int altoArbol = 3 * h / 5 - 2 * altoBoton;
    ArbolDatosGenerales->setGeometry(x, y, w, std::max(altoArbol, 20));
    const int arriba = ArbolDatosGenerales->geometry().bottom() + 1 + Pixeles(10);
    const int altoPanel = 2 * h / 5;
    PBoxGeneral->setGeometry(x, arriba, w, altoPanel);
    PBoxDifusor->setGeometry(x, arriba, w / 3, altoPanel);
    PBoxVariable->setGeometry(x + w / 3, arriba, 2 * w / 3, altoPanel);
    TxtBoxAnt->setGeometry(x, arriba, w / 2, altoPanel);
    TxTBoxCons->setGeometry(x + w / 2 + Pixeles(10), arriba, w / 2 - Pixeles(10), altoPanel);
    const int altoBarra = StaBarGeneral->sizeHint().height();
    StaBarGeneral->setGeometry(0, height() - altoBarra, width(), altoBarra);
}

void FrmGeneral::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (isMinimized())
        return;
    Colocar();
    MostrarDetalle();
}

void FrmGeneral::closeEvent(QCloseEvent* e) {
    if (descargando) {
        e->accept();
        return;
    }
    // The close box only hides the view; showing it again rebuilds it from the system.
    e->ignore();
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
        marco->hide();
    else
        hide();
}

void FrmGeneral::Descargar() {
    descargando = true;
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        marco->close();
        marco->deleteLater();
    } else {
        close();
        deleteLater();
    }
}
