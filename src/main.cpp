#include "common/PlataformaQt.h"
#include "common/UtilitiesQt.h"
#include "programa/AplicacionQt.h"
#include "shell/SubMain.h"

#include <QApplication>

#include <csignal>

int main(int argc, char** argv) {
    // A write past the file-size limit then fails and is reported like a full disk, instead of
    // ending the program with the file half saved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QOR"));
    Plataforma::InstalarTraduccionesQt();
    Plataforma::InstalarPlataformaQt();
    Utilities::InstalarAyudaDeFilasCortadas();
    AplicacionQt qor;
    switch (SubMain::Main(qor, SubMain::LineaComandos())) {
    case SubMain::MAIN_ARRANCADO:
        return app.exec();
    case SubMain::MAIN_COPIA_EXTRA:
        return 0;
    default:
        return 1;
    }
}
