#include "editors/PestanaConcresorQt.h"

#include "common/Plataforma.h"
#include "editors/FrmMasInf.h"
#include "editors/InfoConcresores.h"
#include "engine/Defuzzy.h"
#include "resources/Recursos.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

namespace {

QString Clave(const QTreeWidgetItem* Item) {
    const QVariant clave = Item->data(0, Qt::UserRole);
    return clave.isValid() ? clave.toString() : Item->text(0);
}

} // namespace

PestanaConcresorQt::PestanaConcresorQt(QTreeWidget* LstTConcresores, QLabel* PBoxEquation,
                                       QLabel* LblCom, QPushButton* BotInf, Sistema& Sistema,
                                       std::function<int()> IdSalida)
    : QObject(LstTConcresores), lista(LstTConcresores), imagen(PBoxEquation), comentario(LblCom),
      botInf(BotInf), sistema(Sistema), idSalida(std::move(IdSalida)) {
    imagen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The area shows the formula band at the top left of the picture, whatever its size: the
    // picture does not widen the window.
    imagen->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    imagen->installEventFilter(this);
    // Room for the formula and its line of symbols at a readable size.
    imagen->setMinimumWidth(440);
    comentario->setTextFormat(Qt::PlainText);
    comentario->setWordWrap(true);
    // A click on a tick box changes the tick and then reports the click: the tick decides, and
    // the click that follows it is not a second choice.
    lista->viewport()->installEventFilter(this);
    connect(lista, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Item) {
        if (cargando)
            return;
        marcadoPorClic = Item;
        LstTConcresores_ItemCheck(Item);
    });
    connect(lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* Item) {
        if (Item && Item == marcadoPorClic) {
            marcadoPorClic = nullptr;
            return;
        }
        LstTConcresores_ItemClick(Item);
    });
    connect(botInf, &QPushButton::clicked, this, &PestanaConcresorQt::BotInf_Click);
}

void PestanaConcresorQt::LlenarLista(QTreeWidget* Lista) {
    Lista->clear();
    const QIcon icono = Recursos::Icono(QStringLiteral("CO"));
    for (const QString& nombre : InfoConcresores::NombresLista()) {
        auto* item = new QTreeWidgetItem(Lista, {nombre});
        item->setData(0, Qt::UserRole, nombre);
        item->setIcon(0, icono);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
}

bool PestanaConcresorQt::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == imagen && Evento->type() == QEvent::Paint) {
        // A picture wider than the area is drawn to its width, so the formula and its line of
        // symbols show whole; the picture itself stays as loaded.
        const QPixmap p = imagen->pixmap();
        QPainter pintor(imagen);
        pintor.fillRect(imagen->rect(), QColor(192, 192, 192));
        if (!p.isNull()) {
            pintor.setRenderHint(QPainter::SmoothPixmapTransform);
            const double escala = qMin(1.0, double(imagen->width()) / p.width());
            pintor.drawPixmap(QRectF(0, 0, p.width() * escala, p.height() * escala), p,
                              QRectF(p.rect()));
        }
        return true;
    }
    if (Evento->type() == QEvent::MouseButtonPress)
        marcadoPorClic = nullptr;
    return QObject::eventFilter(Objeto, Evento);
}

Salida* PestanaConcresorQt::SalidaActual() const {
    const int id = idSalida();
    return id >= 0 && id < sistema.Salidas.size() ? &sistema.Salidas[id] : nullptr;
}

QTreeWidgetItem* PestanaConcresorQt::ItemDe(const QString& Nombre) const {
    if (Nombre.isEmpty())
        return nullptr;
    for (int k = 0; k < lista->topLevelItemCount(); ++k)
        if (Clave(lista->topLevelItem(k)) == Nombre)
            return lista->topLevelItem(k);
    return nullptr;
}

void PestanaConcresorQt::Marcar(QTreeWidgetItem* Item, bool Seleccionar) {
    if (!Item)
        return;
    cargando = true;
    Item->setCheckState(0, Qt::Checked);
    cargando = false;
    if (Seleccionar) {
        lista->setCurrentItem(Item);
        lista->scrollToItem(Item);
    }
}

void PestanaConcresorQt::CargarConcresor() {
    const Salida* s = SalidaActual();
    if (!s)
        return;
    // A method the list does not offer (from a file) ticks and highlights nothing.
    QTreeWidgetItem* item = ItemDe(Defuzzy::NombreConcresor(s->Concresor));
    Marcar(item, true);
    MarcarUnicoConcresor(item);
    if (!item)
        Resaltar(nullptr);
    MostrarInfoConcresor(s->Concresor);
}

void PestanaConcresorQt::MostrarInfoConcresor(int Codigo) {
    // The editor lives on between outputs: what a method lacks is cleared, never left from the
    // previous one.
    const QString clave = InfoConcresores::ImagenConcresor(Codigo);
    imagen->setPixmap(clave.isEmpty() ? QPixmap() : Recursos::Formula(clave));
    comentario->setText(InfoConcresores::DescripcionConcresor(Codigo));
}

void PestanaConcresorQt::MarcarUnicoConcresor(QTreeWidgetItem* Item) {
    cargando = true;
    for (int k = 0; k < lista->topLevelItemCount(); ++k) {
        QTreeWidgetItem* i = lista->topLevelItem(k);
        if (i != Item)
            i->setCheckState(0, Qt::Unchecked);
    }
    cargando = false;
}

void PestanaConcresorQt::FijarConcresor(const QString& Nombre) {
    if (Salida* s = SalidaActual())
        s->Concresor = Defuzzy::CodigoConcresor(Nombre);
}

void PestanaConcresorQt::LstTConcresores_ItemCheck(QTreeWidgetItem* Item) {
    const Salida* s = SalidaActual();
    if (!Item || !s)
        return;
    const QString actual = Defuzzy::NombreConcresor(s->Concresor);
    if (Item->text(0) == actual) {
        Marcar(Item, true);
        MarcarUnicoConcresor(Item);
        return;
    }
    const int respuesta = Plataforma::MsgBox(
        QStringLiteral("¿Desea realmente cambiar el tipo de Concresor o Defuzzificador "
                       "actualmente seleccionado?"),
        Plataforma::MB_OK_CANCELAR | Plataforma::MB_PREGUNTA, QStringLiteral("¡Atención!"));
    if (respuesta == Plataforma::RES_ACEPTAR) {
        MarcarUnicoConcresor(Item);
        FijarConcresor(Clave(Item));
        CargarConcresor();
        return;
    }
    QTreeWidgetItem* item = ItemDe(actual);
    MarcarUnicoConcresor(item);
    Resaltar(item);
}

void PestanaConcresorQt::Resaltar(QTreeWidgetItem* Item) {
    if (Item) {
        lista->setCurrentItem(Item);
        return;
    }
    lista->setCurrentItem(nullptr);
    lista->clearSelection();
}

void PestanaConcresorQt::LstTConcresores_ItemClick(QTreeWidgetItem* Item) {
    LstTConcresores_ItemCheck(Item);
}

void PestanaConcresorQt::BotInf_Click() {
    FrmMasInf::Mostrar(botInf->window());
}
