// The point groups of the editors: lists, selection, arrows, typed checks, applying, and the
// extended points added, deleted and restored. Object 0 is the input's fuzzifier (its tab),
// object 1 the fuzzy set shown on the set tab.

#include "editors/FrmModificarVariable.h"

#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "editors/FrmNuevoPExtendido.h"
#include "editors/UpDownWidget.h"
#include "model/Kernel.h"
#include "model/Points.h"
#include "resources/Recursos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

using EdicionPuntos::Objeto;

namespace {

void LlenarLista(QTreeWidget* Lista, const QList<EdicionPuntos::Item>& Items) {
    for (const EdicionPuntos::Item& i : Items) {
        auto* it = new QTreeWidgetItem(Lista);
        it->setText(0, i.Texto);
        it->setData(0, Qt::UserRole, i.Clave);
        it->setIcon(0, Recursos::Icono(QStringLiteral("FLECHA")));
    }
}

void MensajePunto(const QString& Texto, const QString& Titulo) {
    Plataforma::MsgBox(Texto, Plataforma::MB_OK + Plataforma::MB_EXCLAMACION, Titulo);
}

} // namespace

GrupoPuntos* FrmModificarVariable::Grupo(int Objeto) {
    if (Objeto == OBJ_CONJUNTO)
        return &GrupoConjDif;
    if (Objeto == OBJ_DIFUSOR)
        return grupoDifusor;
    return nullptr;
}

void FrmModificarVariable::ConectarGrupo(int Obj) {
    GrupoPuntos* g = Grupo(Obj);
    if (!g)
        return;
    connect(g->UDX, &UpDownWidget::Arriba, this, [this, Obj] { FlechaX(Obj, true); });
    connect(g->UDX, &UpDownWidget::Abajo, this, [this, Obj] { FlechaX(Obj, false); });
    connect(g->UDY, &UpDownWidget::Arriba, this, [this, Obj] { FlechaY(Obj, true); });
    connect(g->UDY, &UpDownWidget::Abajo, this, [this, Obj] { FlechaY(Obj, false); });
    connect(g->BotAplicar, &QPushButton::clicked, this, [this, Obj] { Aplicar(Obj); });
    auto clic = [this, Obj](QTreeWidgetItem* it) {
        if (it)
            SeleccionarPunto(Obj, Obj == OBJ_CONJUNTO ? IdConjDif : -1,
                             it->data(0, Qt::UserRole).toString());
    };
    connect(g->LstPB, &QTreeWidget::itemClicked, this, clic);
    connect(g->LstPE, &QTreeWidget::itemClicked, this, clic);
    // A row selected from the keyboard (the arrows, the space bar) is picked as a click picks
    // it, so the highlight, the boxes and "Eliminar" always agree.
    for (QTreeWidget* lista : {g->LstPB, g->LstPE})
        connect(lista, &QTreeWidget::itemSelectionChanged, this, [lista, clic] {
            const QList<QTreeWidgetItem*> elegidos = lista->selectedItems();
            if (elegidos.size() == 1)
                clic(elegidos.first());
        });
    connect(g->BotAñadir, &QPushButton::clicked, this, [this, Obj] { AñadirPExtendido(Obj); });
    connect(g->BotEliminar, &QPushButton::clicked, this, [this, Obj] { EliminarPExtendido(Obj); });
    connect(g->BotDeshacer, &QPushButton::clicked, this, [this, Obj] { DeshacerEPExtendido(Obj); });
    // Enter in a box applies, as the button does.
    connect(g->TxtX, &QLineEdit::returnPressed, this, [this, Obj] { Aplicar(Obj); });
    connect(g->TxtY, &QLineEdit::returnPressed, this, [this, Obj] { Aplicar(Obj); });
}

void FrmModificarVariable::LstPBConjDif_ItemClick(QTreeWidgetItem* Item) {
    if (Item)
        SeleccionarPunto(OBJ_CONJUNTO, IdConjDif, Item->data(0, Qt::UserRole).toString());
}

void FrmModificarVariable::LstPEConjDif_ItemClick(QTreeWidgetItem* Item) {
    LstPBConjDif_ItemClick(Item);
}

void FrmModificarVariable::RecargarObjeto(int Obj) {
    if (Obj == OBJ_DIFUSOR)
        CargarSegunda();
    else
        CargarConjDif(IdConjDif);
}

void FrmModificarVariable::CargarPuntos(int Obj, int IdConj, const QString& Forma) {
    GrupoPuntos* g = Grupo(Obj);
    if (!g)
        return;
    g->LstPB->clear();
    g->LstPE->clear();
    g->BotAñadir->setEnabled(false);
    g->BotEliminar->setEnabled(false);
    if (Obj == OBJ_CONJUNTO)
        g->BotDeshacer->setEnabled(false);
    // A point picked on an object that has changed since (a universe change, a purge) or in a
    // system closed since is dropped, with its typed text, whenever its tab shows again.
    if (g->BotAplicar->isEnabled() && !SeleccionVigente(Obj))
        LimpiarCoordenadas(Obj);
    Objeto o;
    if (!EdicionPuntos::Leer(Kernel::SistemaActual, Diseno.Clase, IdVariable, Obj, IdConj, o))
        return;
    o.Forma = Forma;
    g->BotAñadir->setEnabled(Forma == QLatin1String("Trapecio Extendido"));
    LlenarLista(g->LstPB, EdicionPuntos::ItemsBasicos(o));
    LlenarLista(g->LstPE, EdicionPuntos::ItemsExtendidos(o));
}

void FrmModificarVariable::LimpiarCoordenadas(int Obj) {
    GrupoPuntos* g = Grupo(Obj);
    if (!g)
        return;
    g->Coord->clear();
    g->TxtX->clear();
    g->TxtX->setEnabled(false);
    g->UDX->setEnabled(false);
    g->UDY->setEnabled(false);
    g->TxtY->setEnabled(false);
    g->TxtY->clear();
    g->LblXmax->setText(QStringLiteral("X MÁX:"));
    g->LblXmin->setText(QStringLiteral("X MIN:"));
    g->LblFIncremento->clear();
    g->BotAplicar->setEnabled(false);
    // The tab's selection goes with its boxes.
    if (PuntoActual.Objeto == Obj)
        firma = EdicionPuntos::Firma{};
}

void FrmModificarVariable::SeleccionarPunto(int Obj, int IdConj, const QString& Clave) {
    GrupoPuntos* g = Grupo(Obj);
    if (!g)
        return;
    g->TxtX->setEnabled(true);
    g->UDX->setEnabled(true);
    g->TxtY->setEnabled(false);
    g->UDY->setEnabled(false);
    g->BotAplicar->setEnabled(true);
    const EdicionPuntos::Seleccion s = EdicionPuntos::Elegir(
        Kernel::SistemaActual, Diseno.Clase, IdVariable, Obj, IdConj, Clave, PuntoActual, firma);
    cargaFirma = Kernel::CargaSistema();
    if (!firma.Valida()) {
        LimpiarCoordenadas(Obj);
        return;
    }
    if (!s.XEditable) {
        g->TxtX->setEnabled(false);
        g->UDX->setEnabled(false);
    }
    // One point at a time: the other list highlights nothing, and "Eliminar" deletes only an
    // extended point that is the one selected.
    QTreeWidget* otra = s.Extendido ? g->LstPB : g->LstPE;
    otra->setCurrentItem(nullptr);
    otra->clearSelection();
    g->BotEliminar->setEnabled(s.Extendido);
    if (s.Extendido) {
        g->TxtY->setEnabled(true);
        g->UDY->setEnabled(true);
    }
    if (!s.Letra.isNull())
        g->Coord->setText(s.Letra);
    if (!s.TextoX.isNull())
        g->TxtX->setText(s.TextoX);
    if (!s.TextoY.isNull())
        g->TxtY->setText(s.TextoY);
    if (!s.TextoMin.isNull())
        g->LblXmin->setText(s.TextoMin);
    if (!s.TextoMax.isNull())
        g->LblXmax->setText(s.TextoMax);
    // The input editor shares one point between its two tabs: the other tab's boxes no longer
    // show the selected point.
    LimpiarCoordenadas(Obj == OBJ_DIFUSOR ? OBJ_CONJUNTO : OBJ_DIFUSOR);
}

bool FrmModificarVariable::SeleccionVigente(int Obj) {
    if (PuntoActual.Objeto != Obj)
        return false;
    if (Obj == OBJ_CONJUNTO && PuntoActual.IdConjDif != IdConjDif)
        return false;
    return cargaFirma == Kernel::CargaSistema() && firma.Clase == Diseno.Clase &&
           firma.IdVariable == IdVariable && EdicionPuntos::Vigente(Kernel::SistemaActual, firma);
}

bool FrmModificarVariable::ValidarX(int Obj) {
    GrupoPuntos* g = Grupo(Obj);
    if (!g || !SeleccionVigente(Obj))
        return false;
    QString mensaje;
    const EdicionPuntos::Comprobacion c = EdicionPuntos::ComprobarX(
        Kernel::SistemaActual, firma, PuntoActual, g->TxtX->text(), mensaje);
    if (c == EdicionPuntos::RECHAZADA) {
        if (!mensaje.isEmpty())
            MensajePunto(mensaje, QStringLiteral("¡Punto no válido!"));
        g->TxtX->setText(Numeros::Edicion(PuntoActual.X));
    }
    return c == EdicionPuntos::ACEPTADA;
}

bool FrmModificarVariable::ValidarY(int Obj) {
    GrupoPuntos* g = Grupo(Obj);
    if (!g || !SeleccionVigente(Obj))
        return false;
    QString mensaje;
    const EdicionPuntos::Comprobacion c = EdicionPuntos::ComprobarY(
        Kernel::SistemaActual, firma, PuntoActual, g->TxtY->text(), mensaje);
    if (c == EdicionPuntos::RECHAZADA) {
        if (!mensaje.isEmpty())
            MensajePunto(mensaje, QStringLiteral("¡Punto no válido!"));
        g->TxtY->setText(Numeros::Edicion(PuntoActual.Y));
    }
    return c == EdicionPuntos::ACEPTADA;
}

void FrmModificarVariable::FlechaX(int Obj, bool Arriba) {
    GrupoPuntos* g = Grupo(Obj);
    double candidato = 0, paso = 0;
    if (!g || !SeleccionVigente(Obj) ||
        !EdicionPuntos::Flecha(Kernel::SistemaActual, firma, PuntoActual, Arriba, candidato,
                               paso)) {
        LimpiarCoordenadas(Obj);
        return;
    }
    g->LblFIncremento->setText(QStringLiteral("Incr.: +/- ") + Numeros::General(paso));
    g->TxtX->setText(Numeros::Edicion(candidato));
    ValidarX(Obj);
}

void FrmModificarVariable::FlechaY(int Obj, bool Arriba) {
    GrupoPuntos* g = Grupo(Obj);
    if (!g || !SeleccionVigente(Obj)) {
        LimpiarCoordenadas(Obj);
        return;
    }
    g->TxtY->setText(Numeros::Edicion(EdicionPuntos::CandidatoY(PuntoActual.Y, Arriba)));
    ValidarY(Obj);
}

void FrmModificarVariable::Aplicar(int Obj) {
    GrupoPuntos* g = Grupo(Obj);
    if (!g || !g->BotAplicar->isEnabled())
        return;
    // A point picked on an object that is no longer as it was (another set, shape, variable or
    // system, a rescale, a purge) is never written.
    if (!SeleccionVigente(Obj)) {
        LimpiarCoordenadas(Obj);
        return;
    }
    // A Singleton fuzzifier has no point to edit.
    if (g->TxtX->isEnabled()) {
        // Both boxes are checked, each with its own message; a refused value writes nothing.
        const bool x = ValidarX(Obj);
        const bool y = ValidarY(Obj);
        if (x && y && !EdicionPuntos::AplicarSeleccion(Kernel::SistemaActual, firma, PuntoActual)) {
            g->TxtX->setText(Numeros::Edicion(PuntoActual.X));
            if (g->TxtY->isEnabled())
                g->TxtY->setText(Numeros::Edicion(PuntoActual.Y));
        }
    }
    RecargarObjeto(Obj);
    ResaltarPunto(Obj);
}

void FrmModificarVariable::ResaltarPunto(int Obj) {
    GrupoPuntos* g = Grupo(Obj);
    if (!g || !SeleccionVigente(Obj))
        return;
    // The reload rebuilt the lists: the point still selected is highlighted again, and an
    // extended point can still be deleted.
    const bool extendido = PuntoActual.Punto == PP_EXTENDIDO;
    const QString clave = extendido ? QStringLiteral("E%1").arg(PuntoActual.NumPExtendido)
                                    : QString(QChar(u'A' + PuntoActual.Punto));
    QTreeWidget* lista = extendido ? g->LstPE : g->LstPB;
    // Highlighting the point again is no new pick: the boxes keep what the apply left.
    const QSignalBlocker sinElegir(lista);
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->data(0, Qt::UserRole).toString() == clave)
            lista->setCurrentItem(lista->topLevelItem(i));
    g->BotEliminar->setEnabled(extendido && lista->currentItem());
}

void FrmModificarVariable::AñadirPExtendido(int Obj) {
    Points::QDifusor = Obj == OBJ_DIFUSOR;
    Points::QEntrada = Diseno.Clase == CLASE_ENTRADA;
    {
        FrmNuevoPExtendido dialogo(IdVariable, IdConjDif, this);
        dialogo.exec();
    }
    RecargarObjeto(Obj);
    LimpiarCoordenadas(Obj);
}

void FrmModificarVariable::EliminarPExtendido(int Obj) {
    GrupoPuntos* g = Grupo(Obj);
    QTreeWidgetItem* it = g ? g->LstPE->currentItem() : nullptr;
    if (!it)
        return;
    bool ok = false;
    const int i = it->data(0, Qt::UserRole).toString().mid(1).toInt(&ok);
    if (!ok ||
        !EdicionPuntos::EliminarPExtendido(Kernel::SistemaActual, Diseno.Clase, IdVariable, Obj,
                                           Obj == OBJ_CONJUNTO ? IdConjDif : -1, i, PEEliminado))
        return;
    RecargarObjeto(Obj);
    g->BotDeshacer->setEnabled(true);
    LimpiarCoordenadas(Obj);
}

void FrmModificarVariable::DeshacerEPExtendido(int Obj) {
    GrupoPuntos* g = Grupo(Obj);
    if (!g)
        return;
    const QString titulo = Obj == OBJ_DIFUSOR ? QStringLiteral("P.Extendido Repetido")
                                              : QStringLiteral("P.Extendido no válido");
    QString mensaje;
    if (EdicionPuntos::InsertarPExtendido(Kernel::SistemaActual, Diseno.Clase, IdVariable, Obj,
                                          Obj == OBJ_CONJUNTO ? IdConjDif : -1, PEEliminado[0],
                                          PEEliminado[1], mensaje))
        RecargarObjeto(Obj);
    else if (!mensaje.isEmpty())
        // Nothing is repeated when the shape takes no extended point, whichever tab asks.
        MensajePunto(mensaje, mensaje == EdicionPuntos::MensajeSinPExtendidos()
                                  ? QStringLiteral("P.Extendido no válido")
                                  : titulo);
    g->BotDeshacer->setEnabled(false);
    LimpiarCoordenadas(Obj);
}
