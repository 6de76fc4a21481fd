#pragma once

// The defuzzifier tab of the output editor: the list of the twelve methods with one tick,
// the formula picture and the description of the output's method, the confirmed change of
// method and the legend window. The editor owns the controls; this object wires them to the
// output record and holds the tab's procedures, which the editor's own members call.

#include "model/Registros.h"

#include <QObject>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class PestanaConcresorQt : public QObject {
    Q_OBJECT
public:
    // IdSalida gives the output being edited at the time of each call.
    PestanaConcresorQt(QTreeWidget* LstTConcresores, QLabel* PBoxEquation, QLabel* LblCom,
                       QPushButton* BotInf, Sistema& Sistema, std::function<int()> IdSalida);

    // Fills the list with the twelve methods in their order, each keyed by its name.
    static void LlenarLista(QTreeWidget* Lista);

    // Loads the tab from the output's record.
    void CargarConcresor();
    void MostrarInfoConcresor(int Codigo);
    void MarcarUnicoConcresor(QTreeWidgetItem* Item);
    void FijarConcresor(const QString& Nombre);

    void LstTConcresores_ItemCheck(QTreeWidgetItem* Item);
    void LstTConcresores_ItemClick(QTreeWidgetItem* Item);
    void BotInf_Click();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    Salida* SalidaActual() const;
    QTreeWidgetItem* ItemDe(const QString& Nombre) const;
    void Marcar(QTreeWidgetItem* Item, bool Seleccionar);
    // Item becomes the highlighted item; none (nullptr) leaves nothing highlighted.
    void Resaltar(QTreeWidgetItem* Item);

    QTreeWidget* lista;
    QLabel* imagen;
    QLabel* comentario;
    QPushButton* botInf;
    Sistema& sistema;
    std::function<int()> idSalida;
    // True while the program itself sets ticks, so their change signals are not the user's.
    bool cargando = false;
    // A tick changed by this mouse click: its click must not ask a second time.
    QTreeWidgetItem* marcadoPorClic = nullptr;
};
