#pragma once

// The about window: the program's name, version and purpose, and the machine's details.

#include <QDialog>

class QLabel;
class QPushButton;

class FrmAcercade : public QDialog {
    Q_OBJECT
public:
    explicit FrmAcercade(QWidget* parent = nullptr);

    // The program's own version numbers.
    static constexpr int VersionMayor = 1;
    static constexpr int VersionMenor = 0;
    static constexpr int VersionRevision = 1;

    QLabel* imgTitle;
    QLabel* lblTitle;
    QLabel* LblVersion;
    QLabel* LblInf;
    QPushButton* BotAceptar;
    QPushButton* BotInformacion;

public Q_SLOTS:
    void BotAceptar_Click();
    void BotInformacion_Click();
};
