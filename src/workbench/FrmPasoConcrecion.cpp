/*
 * Shows the final result for one output that the rules conclude. It draws the aggregated set in
 * yellow with a red mark at the crisp value and, when the box is checked, one label's implied set
 * in a random colour, beside that label's PMC, area, CoG and height. Choosing an output goes
 * through ElegirSalida, which refills the label list and redraws; choosing a label or clicking the
 * check box only redraws. Dibujar recomputes everything through PasoAPaso::ConcretarSalida on
 * Kernel::SistemaActual before reading it back. Activar picks the output to show, and AlCerrar
 * remembers it by name in Kernel::SalidaPaso.
 */
#include "workbench/FrmPasoConcrecion.h"

#include "common/AreaDibujoWidget.h"
#include "common/ComboElididoWidget.h"
#include "common/Numeros.h"
#include "common/Plataforma.h"
#include "engine/Defuzzy.h"
#include "geometry/Graphs.h"
#include "model/InOut.h"
#include "model/Kernel.h"
#include "workbench/PasoAPaso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmPasoConcrecion::FrmPasoConcrecion(VentanasPrograma& Ventanas, QWidget* parent)
    : VentanaPasoQt(Ventanas, parent) {
    setObjectName(QStringLiteral("FrmPasoConcrecion"));
    setWindowTitle(QString::fromUtf8("(5) Paso a paso [Concreción]"));

    Label3 = Rotulo("Label3", QStringLiteral("Seleccione la variable activa de salida:"));
    CBoxSalidas = ListaVariables("CBoxSalidas", CLASE_SALIDA,
                                 PasoAPaso::SalidasListadas(Kernel::SistemaActual));
    PBoxGrafico = new AreaDibujoWidget(this);
    PBoxGrafico->setObjectName(QStringLiteral("PBoxGrafico"));
    PBoxGrafico->setMinimumSize(520, 220);
    PBoxGrafico->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    LblMin = Rotulo("LblMin", QString());
    LblMax = Rotulo("LblMax", QString());
    LblOp = Rotulo("LblOp", QString());
    LblValor = Rotulo("LblValor", QString());
    Label2 = Rotulo("Label2", QString::fromUtf8(" Características de la etiqueta: "));
    auto* etiquetas = new ComboElididoWidget(this);
    etiquetas->setObjectName(QStringLiteral("CBoxEtiqueta"));
    etiquetas->setMinimumContentsLength(8);
    // Room for the labels of every output it may show, so the window keeps its size.
    etiquetas->Reservar(PasoAPaso::EtiquetasDeSalidasListadas(Kernel::SistemaActual));
    CBoxEtiqueta = etiquetas;
    CheckMostrar = new QCheckBox(QString::fromUtf8("Mostrar gráfico etiqueta"), this);
    CheckMostrar->setObjectName(QStringLiteral("CheckMostrar"));
    LblA = Rotulo("LblA", QString::fromUtf8("Punto de Máximo Criterio (PMC): "));
    LblG = Rotulo("LblG", QStringLiteral("valor..."), true);
    Label6 = Rotulo("Label6", QString::fromUtf8("Área (S): "));
    LblS = Rotulo("LblS", QStringLiteral("valor..."), true);
    Label5 = Rotulo("Label5", QStringLiteral("Centro de Gravedad (CoG):"));
    LblW = Rotulo("LblW", QStringLiteral("valor..."), true);
    Label4 = Rotulo("Label4", QStringLiteral("Altura (H):"));
    LblH = Rotulo("LblH", QStringLiteral("valor..."), true);
    BotPasoAnterior =
        BotonPaso("BotPasoAnterior", QString::fromUtf8(" (4) Ir a Paso a paso [Agregación]..."),
                  PASO_AGREGACION);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Label3);
    arriba->addWidget(CBoxSalidas);
    arriba->addStretch();
    auto* ejes = new QHBoxLayout;
    ejes->addWidget(LblMin);
    ejes->addStretch();
    ejes->addWidget(LblMax);
    auto* etiqueta = new QHBoxLayout;
    etiqueta->addWidget(Label2);
    etiqueta->addWidget(CBoxEtiqueta);
    etiqueta->addSpacing(12);
    etiqueta->addWidget(CheckMostrar);
    etiqueta->addStretch();
    auto* medidas = new QGridLayout;
    const QList<std::pair<QLabel*, QLabel*>> filas = {
        {LblA, LblG}, {Label6, LblS}, {Label5, LblW}, {Label4, LblH}};
    // The four caption/value pairs go into two rows of four columns: i / 2 is the row and (i % 2)
    // * 2 the caption column. So i = 0 goes to (0,0)-(0,1), i = 1 to (0,2)-(0,3), i = 2 to
    // (1,0)-(1,1) and i = 3 to (1,2)-(1,3).
    for (int i = 0; i < filas.size(); ++i) {
        filas[i].second->setFrameShape(QFrame::Panel);
        filas[i].second->setFrameShadow(QFrame::Sunken);
        filas[i].second->setMinimumWidth(100);
        medidas->addWidget(filas[i].first, i / 2, (i % 2) * 2);
        medidas->addWidget(filas[i].second, i / 2, (i % 2) * 2 + 1);
    }
    // Only the value columns 1 and 3 stretch, so the captions keep their natural width.
    medidas->setColumnStretch(1, 1);
    medidas->setColumnStretch(3, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(BotPasoAnterior);
    botones->addStretch();
    auto* todo = new QVBoxLayout;
    todo->addLayout(arriba);
    todo->addWidget(PBoxGrafico, 1);
    todo->addLayout(ejes);
    todo->addWidget(LblOp);
    todo->addWidget(LblValor);
    todo->addLayout(etiqueta);
    todo->addLayout(medidas);
    Disponer(todo, botones);

    connect(CBoxSalidas, &QComboBox::activated, this,
            [this](int i) { ElegirSalida(CBoxSalidas->itemData(i).toInt()); });
    connect(CBoxEtiqueta, &QComboBox::activated, this, &FrmPasoConcrecion::ElegirEtiqueta);
    connect(CheckMostrar, &QCheckBox::clicked, this, &FrmPasoConcrecion::Dibujar);

    // This fills the labels of output IdSalida = 0 before any output is chosen; Activar disables
    // them again when no output gets shown.
    LlenarEtiquetas();
}

void FrmPasoConcrecion::LlenarEtiquetas() {
    CBoxEtiqueta->clear();
    const Sistema& s = Kernel::SistemaActual;
    // The range check leaves the list empty for a system with no output at that index, instead of
    // indexing past the end.
    if (IdSalida >= 0 && IdSalida < s.Salidas.size())
        for (const ConjuntoDifuso& c : s.Salidas.at(IdSalida).ConjDifusos)
            CBoxEtiqueta->addItem(c.Etiqueta.trimmed());
    // Every refill starts at the first label, so a label index from a previous output can never be
    // carried over.
    IdEtiqueta = 0;
    CBoxEtiqueta->setCurrentIndex(CBoxEtiqueta->count() > 0 ? 0 : -1);
    CBoxEtiqueta->setEnabled(CBoxEtiqueta->count() > 0);
    CheckMostrar->setEnabled(CBoxEtiqueta->count() > 0);
}

void FrmPasoConcrecion::Activar() {
    const Sistema& s = Kernel::SistemaActual;
    const QList<int> listadas = PasoAPaso::SalidasListadas(s);
    // The first listed output is chosen, then the remembered one replaces it when
    // VariableRecordada finds it (a negative result, the -1 default, keeps the first).
    if (!listadas.isEmpty())
        ElegirSalida(listadas.first());
    const int recordada = PasoAPaso::VariableRecordada(s, CLASE_SALIDA, Kernel::SalidaPaso, -1);
    if (recordada >= 0)
        ElegirSalida(recordada);
    // haySalida is set only by a successful ElegirSalida, so here it means neither choice above
    // was in range.
    if (!haySalida) {
        // No output to show: the labels filled on loading belong to none.
        CBoxEtiqueta->setEnabled(false);
        CheckMostrar->setEnabled(false);
    }
}

void FrmPasoConcrecion::ElegirSalida(int Id) {
    const Sistema& s = Kernel::SistemaActual;
    // An id outside s.Salidas is ignored, and the output already shown stays.
    if (Id < 0 || Id >= s.Salidas.size())
        return;
    MostrarVariable(CBoxSalidas, Id, s.Salidas.at(Id).Nombre);
    haySalida = true;
    IdSalida = Id;
    // The labels are refilled before drawing, so IdEtiqueta is back to 0 and in range for the new
    // output when Dibujar reads it.
    LlenarEtiquetas();
    Dibujar();
}

void FrmPasoConcrecion::ElegirEtiqueta(int Indice) {
    if (!haySalida || Indice < 0)
        return;
    // The combo text is mapped back to the label's index among the output's labels; a negative
    // result (no match) is clamped to 0, the first label.
    IdEtiqueta = std::max(0, InOut::IndiceEtiquetaEoS(Kernel::SistemaActual, CLASE_SALIDA, IdSalida,
                                                      CBoxEtiqueta->itemText(Indice)));
    Dibujar();
}

void FrmPasoConcrecion::Dibujar() {
    // The area is cleared before the haySalida test, so with no output the drawing is left empty.
    PBoxGrafico->Limpiar();
    if (!haySalida)
        return;
    Sistema& s = Kernel::SistemaActual;
    // Nothing is cached: inference, aggregation, crisp value and characteristics all again.
    PasoAPaso::ConcretarSalida(s, IdSalida);
    const Salida& o = s.Salidas.at(IdSalida);
    // An output without labels has no aggregated set of its own to show (the engine leaves
    // the one it had); its crisp value is shown all the same.
    const bool conEtiquetas = !o.ConjDifusos.isEmpty();
    // With the index out of range, nothing is drawn for the label and the four value boxes keep
    // their previous text.
    if (IdEtiqueta >= 0 && IdEtiqueta < o.ConjDifusos.size()) {
        const ConjuntoDifuso& c = o.ConjDifusos.at(IdEtiqueta);
        // A new random colour is drawn on every redraw, so the label's polygon changes colour each
        // time.
        if (CheckMostrar->isChecked())
            Graphs::DibujarPoligonal(c.XImplicacion, c.YImplicacion,
                                     PasoAPaso::ColorAleatorio(Plataforma::Aleatorio()), 4,
                                     *PBoxGrafico, false, 0, 0);
        LblG->setText(Numeros::General(c.Caracteristicas.PMC));
        LblS->setText(Numeros::General(c.Caracteristicas.Area));
        LblW->setText(Numeros::General(c.Caracteristicas.CoG));
        LblH->setText(Numeros::General(c.Caracteristicas.Altura));
    }
    // The crisp value is the first entry of VCrisps, or 0 when the list is empty.
    const double valor = o.VCrisps.value(0, 0);
    if (conEtiquetas)
        Graphs::DibujarPoligonal(o.XAgregacion, o.YAgregacion, Colores::Amarillo, 2, *PBoxGrafico,
                                 false, 0, 0);
    // The mark is placed between the first and last x of the aggregated set, so it needs at least
    // one point.
    if (conEtiquetas && !o.XAgregacion.isEmpty())
        Graphs::DibujarMarcaValor(o.XAgregacion.first(), o.XAgregacion.last(), valor, Colores::Rojo,
                                  4, *PBoxGrafico);
    LblOp->setText(QStringLiteral("CONCRESOR o DEFUZZIFICADOR: ") +
                   Defuzzy::NombreConcresor(o.Concresor));
    const QString sigla = PasoAPaso::TextoSigla(o.UndSigla);
    // The unit abbreviation is appended to the minimum and the crisp value, not to the maximum.
    LblMin->setText(Numeros::General(MinimoMostrado(o.UniversoDiscurso)) + sigla);
    LblMax->setText(Numeros::General(MaximoMostrado(o.UniversoDiscurso)));
    LblValor->setText(QStringLiteral("VALOR ACTUAL (V.CRISP): ") + Numeros::General(valor) + sigla);
}

void FrmPasoConcrecion::AlCerrar() {
    if (haySalida)
        Kernel::SalidaPaso = InOut::NombreEoS(Kernel::SistemaActual, CLASE_SALIDA, IdSalida);
}
