/*
 * Modal dialog that deletes one input or output from the loaded system. The constructor reads the
 * kind from Kernel::DialogoEoS.EliminarEsEntrada, shows the warning beside two pictures and lists
 * the variables of that kind in index order. A row change stores the row as IdVariable. Aceptar
 * hands kind and index to NuevaVariable::EliminarVariable and closes the dialog as accepted only
 * when that returns true.
 */
#include "windows/FrmEliminarEoS.h"

#include "common/UtilitiesQt.h"
#include "model/InOut.h"
#include "model/Kernel.h"
#include "resources/Recursos.h"
#include "windows/NuevaVariable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

const QString FrmEliminarEoS::TextoAdvertencia = QStringLiteral(
    "¡Atención!: La implicación derivada tras la eliminación de una variable del sistema es:"
    "\r\n\r\n  - Todos aquellos términos que hagan mención a la correspondiente variable a "
    "eliminar serán eliminados y NO podrán ser recuperados si opta por recuperar\r\nla "
    "variable eliminada.");

FrmEliminarEoS::FrmEliminarEoS(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmEliminarEoS"));
    setModal(true);
    const Sistema& s = Kernel::SistemaActual;
    // 0 for an input and 1 for an output, the kind coding that InOut and NuevaVariable take.
    EsSalida = Kernel::DialogoEoS.EliminarEsEntrada ? 0 : 1;
    const bool entrada = EsSalida == 0;

    LblAdv = new QLabel(this);
    LblAdv->setObjectName(QStringLiteral("LblAdv"));
    LblAdv->setTextFormat(Qt::PlainText);
    LblAdv->setWordWrap(true);
    // Shown on screen with plain line breaks.
    LblAdv->setText(
        QString(TextoAdvertencia).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Utilities::EvitarPalabrasSueltas(LblAdv);
    // Two pictures beside the warning: the caution sign and the kind of variable deleted.
    auto* aviso = new QLabel(this);
    aviso->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* imagen = new QLabel(this);
    imagen->setPixmap(Recursos::Imagen(
        entrada ? QStringLiteral("ELIMINAR_ENTRADA") : QStringLiteral("ELIMINAR_SALIDA"), 32));
    LstVariables = new QListWidget(this);
    LstVariables->setObjectName(QStringLiteral("LstVariables"));
    BotAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    BotAceptar->setDefault(true);
    BotCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BotCancelar->setObjectName(QStringLiteral("BotCancelar"));

    auto* arriba = new QHBoxLayout;
    auto* imagenes = new QVBoxLayout;
    imagenes->addWidget(aviso);
    imagenes->addWidget(imagen);
    imagenes->addStretch();
    arriba->addLayout(imagenes);
    arriba->addWidget(LblAdv, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BotAceptar);
    botones->addWidget(BotCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(LstVariables, 1);
    todo->addLayout(botones);
    setMinimumWidth(480);

    setWindowTitle(entrada ? QStringLiteral(" Eliminar Variable de Entrada")
                           : QStringLiteral(" Eliminar Variable de Salida"));
    setWindowIcon(Recursos::Icono(entrada ? QStringLiteral("ELIMINAR_ENTRADA")
                                          : QStringLiteral("ELIMINAR_SALIDA")));
    // Rows follow the index order, so a row number is the variable index.
    const int n = entrada ? int(s.Entradas.size()) : int(s.Salidas.size());
    for (int i = 0; i < n; ++i)
        LstVariables->addItem(
            (entrada ? QStringLiteral("E[%1]: ") : QStringLiteral("S[%1]: ")).arg(i) +
            InOut::NombreEoS(s, EsSalida, i));
    if (n > 0)
        LstVariables->setCurrentRow(0);
    // Matches row 0; with an empty list Aceptar is disabled, so this 0 is never used for a
    // deletion.
    IdVariable = 0;
    BotAceptar->setEnabled(n > 0);

    // Connected after the list is filled, so selecting row 0 above does not run the slot, which is
    // why IdVariable is set by hand.
    connect(LstVariables, &QListWidget::currentRowChanged, this,
            &FrmEliminarEoS::LstVariables_Click);
    connect(BotAceptar, &QPushButton::clicked, this, &FrmEliminarEoS::BotAceptar_Click);
    connect(BotCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmEliminarEoS::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centred after the base class has shown the dialog.
    Utilities::CentrarFormulario(this, 0);
}

void FrmEliminarEoS::LstVariables_Click() {
    // A row of -1, meaning no selection, keeps the previous index.
    if (LstVariables->currentRow() >= 0)
        IdVariable = LstVariables->currentRow();
}

void FrmEliminarEoS::BotAceptar_Click() {
    // A failed deletion rejects the dialog, so the caller sees the outcome in the dialog's result.
    if (NuevaVariable::EliminarVariable(EsSalida, IdVariable))
        accept();
    else
        reject();
}
