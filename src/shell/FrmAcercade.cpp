/*
 * Builds the about dialog: an icon and an enlarged bold title at the top, a version line made from
 * the class's version constants and a wrapped description below, with two buttons stacked on the
 * right. All widgets are created and laid out in the constructor, and the two slots only react to
 * clicks. Aceptar closes the dialog through accept, while Información asks APIs to show the
 * machine's details and leaves the dialog open.
 */
#include "shell/FrmAcercade.h"

#include "common/APIs.h"
#include "resources/Recursos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmAcercade::FrmAcercade(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Acerca de ") + QStringLiteral("QOR") + QStringLiteral(" - ") +
                   QStringLiteral("VLAR"));
    setWindowIcon(Recursos::Icono(QStringLiteral("A")));

    imgTitle = new QLabel(this);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    imgTitle->setPixmap(Recursos::Imagen(QStringLiteral("A"), 32));

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setTextFormat(Qt::PlainText);
    // The text format is plain, so the two lines are shown as typed and the leading spaces set
    // them off from the icon.
    lblTitle->setText(QStringLiteral("  Bremlat (QOR)\r\n  Tessaly (VLAR)"));
    QFont titulo = lblTitle->font();
    titulo.setBold(true);
    // The title grows to 1.3 times the label's default size, so a 9 pt font becomes 11.7 pt.
    titulo.setPointSizeF(titulo.pointSizeF() * 1.3);
    lblTitle->setFont(titulo);

    LblVersion = new QLabel(this);
    LblVersion->setObjectName(QStringLiteral("LblVersion"));
    LblVersion->setTextFormat(Qt::PlainText);
    // With the header's constants 1, 0 and 1 this reads "Versión 1.0.1, para Linux."
    LblVersion->setText(QStringLiteral("Versión %1.%2.%3, para Linux.")
                            .arg(VersionMayor)
                            .arg(VersionMenor)
                            .arg(VersionRevision));

    LblInf = new QLabel(this);
    LblInf->setObjectName(QStringLiteral("LblInf"));
    LblInf->setTextFormat(Qt::PlainText);
    LblInf->setWordWrap(true);
    LblInf->setText(QStringLiteral("QOR") + QStringLiteral(" - ") + QStringLiteral("VLAR") +
                    QStringLiteral(": ") +
                    QStringLiteral("Programa que permite desarrollar y evaluar Sistemas basados "
                                   "en Lógica Difusa."));

    BotAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    // As the default button, Aceptar is the one Enter presses in this dialog.
    BotAceptar->setDefault(true);
    BotInformacion = new QPushButton(QStringLiteral("&Información..."), this);
    BotInformacion->setObjectName(QStringLiteral("BotInformacion"));

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(imgTitle, 0, Qt::AlignTop);
    // Stretch 1 gives the title the spare width of the header row, while the icon keeps its size
    // and stays at the top.
    cabecera->addWidget(lblTitle, 1);
    auto* botones = new QVBoxLayout;
    botones->addWidget(BotAceptar);
    botones->addWidget(BotInformacion);
    botones->addStretch();
    auto* textos = new QVBoxLayout;
    textos->addLayout(cabecera);
    textos->addWidget(LblVersion);
    textos->addWidget(LblInf);
    textos->addStretch();
    auto* todo = new QHBoxLayout(this);
    // The text column takes the spare width, and the button column keeps its own width on the
    // right.
    todo->addLayout(textos, 1);
    todo->addLayout(botones);
    resize(480, 200);

    connect(BotAceptar, &QPushButton::clicked, this, &FrmAcercade::BotAceptar_Click);
    connect(BotInformacion, &QPushButton::clicked, this, &FrmAcercade::BotInformacion_Click);
}

void FrmAcercade::BotAceptar_Click() {
    accept();
}

void FrmAcercade::BotInformacion_Click() {
    // The dialog stays open, so the user can come back to it after reading the details.
    APIs::MostrarInfoSistema();
}
